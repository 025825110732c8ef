// The real program on a settings file whose values are each 50 million
// characters long where an address, a User-Agent, a proxy's host and a resume
// key stand (a favourite's address, a saved playlist's User-Agent, a saved
// proxy's host, the default User-Agent and a resume key: 250 MB, under the
// settings file's own cap): the time until its window shows, its peak memory
// above the same program's on an empty settings file until the start-up has
// settled, and the time from SIGTERM to its end. A run whose file no longer
// holds those values once the program ended gives no figures.
//
//   settings_program_50mb_values_window_s, settings_program_50mb_values_peak_above_empty_MB,
//   settings_program_50mb_values_sigterm_s

#include "bench_common.h"
#include "bench_program.h"
#include "config_json.h"
#include "config_store.h"
#include "temp_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <string>

using settings::Json;

namespace {

const std::initializer_list<const char *> NAMES = { "settings_program_50mb_values_window_s",
    "settings_program_50mb_values_peak_above_empty_MB", "settings_program_50mb_values_sigterm_s" };

constexpr size_t VALUE_CHARS = 50000000;

std::string long_text(const std::string &start)
{
    return start + std::string(VALUE_CHARS - start.size(), 'v');
}

Json document()
{
    Json doc = Json::object();
    doc["startupAction"] = "none";
    doc["favorites"]
        = Json::array({ { { "url", long_text("http://127.0.0.1:9/") }, { "name", "Long" } },
            { { "url", "http://127.0.0.1:9/a.ts" }, { "name", "Short" } } });
    doc["savedPlaylists"] = { { "P",
        { { "mode", "url" }, { "value", "http://127.0.0.1:9/list.m3u" }, { "epg_auto", false },
            { "userAgent", { { "enabled", true }, { "value", long_text("Agent/") } } } } } };
    doc["savedProxies"] = { { "Long", { { "host", long_text("proxy.") }, { "port", 3128 } } } };
    doc["defaultPlaylistUserAgent"] = long_text("Agent/");
    doc["resumePositions"]
        = { { long_text("http://s|u|movie|"), { { "position", 60.0 }, { "duration", 600.0 } } } };
    return doc;
}

// What the file must still hold after the run: every long value whole.
bool file_holds_the_values(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    try {
        const Json doc = settings::parse_json(f.readAll());
        const auto whole = [](const Json &v) {
            return v.is_string() && v.get_ref<const std::string &>().size() == VALUE_CHARS;
        };
        return whole(doc["favorites"][0]["url"])
            && whole(doc["savedPlaylists"]["P"]["userAgent"]["value"])
            && whole(doc["savedProxies"]["Long"]["host"]) && whole(doc["defaultPlaylistUserAgent"])
            && doc["resumePositions"].size() == 1;
    } catch (const std::exception &) {
        return false;
    }
}

struct Run
{
    double window_s = 0;
    double sigterm_s = 0;
    long peak_kib = 0;
    const char *failure = nullptr;
};

// Runs the program on `text` until its window shows and its start-up has
// settled, then ends it with SIGTERM; `check` looks at the file it leaves.
Run run_program(const QByteArray &text, bool check)
{
    Run r;
    TempHome home;
    if (!home.write_settings(text)) {
        r.failure = "the settings file was not written";
        return r;
    }
    bench::WatchedProgram player(QStringLiteral(TARKEL_PLAYER_BIN));
    if (!player.started()) {
        r.failure = "the program did not start";
        return r;
    }
    if (player.wait_for_window().isEmpty()) {
        r.failure = "the window never showed";
        return r;
    }
    r.window_s = player.elapsed_s();
    // What the start-up does right after the window shows, its first save
    // of the file included.
    player.settle(5000);
    r.sigterm_s = player.terminate(&r.failure);
    r.peak_kib = player.peak_kib();
    const QString path = QDir(home.configDir()).filePath(QLatin1String(settings::CONFIG_FILE_NAME));
    if (!r.failure && check && !file_holds_the_values(path))
        r.failure = "the settings file no longer holds the long values";
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    if (!bench::ensure_x_display(argc, argv)) {
        bench::figure_errors(NAMES, "no X display");
        return 1;
    }
    QCoreApplication app(argc, argv);
    const Run empty = run_program(R"({"startupAction": "none"})", false);
    if (empty.failure) {
        bench::figure_errors(NAMES, empty.failure);
        return 0;
    }
    const QByteArray text = settings::dump_json(document());
    std::printf("settings file of %.1f MB\n", double(text.size()) / (1024.0 * 1024.0));
    const Run values = run_program(text, true);
    if (values.failure) {
        bench::figure_errors(NAMES, values.failure);
        return 0;
    }
    bench::figure("settings_program_50mb_values_window_s", values.window_s, "s");
    bench::figure("settings_program_50mb_values_peak_above_empty_MB",
        double(values.peak_kib - empty.peak_kib) / 1024.0, "MB");
    bench::figure("settings_program_50mb_values_sigterm_s", values.sigterm_s, "s");
    return 0;
}
