// The real window on settings near the size cap: a compact settings file of
// 2.4 million favourites (about 216 MB, as a script writes it), which the
// start reads and saves with its favourites as the file holds them, but
// whose indented form is past the 256 MiB cap.
//
// Each run is a fresh child process: the window on an empty settings file,
// then on the large one once its start-up save is done, either removing one
// favourite as the row menu does (its save is refused for size) until that
// save ended and its box showed, or exporting the settings through File ›
// Config › Export Config until its box showed. Figures: the peak memory of
// each step above the empty start's peak, and the longest the window did not
// answer from the removal to the end of its save, and during the export.
//
//   settings_refused_save_at_cap_peak_mb, settings_refused_save_at_cap_stall_ms,
//   settings_export_at_cap_peak_mb, settings_export_at_cap_stall_ms

#include "channels/user_lists_controller.h"
#include "main_window.h"
#include "transfer_controller.h"

#include "bench_common.h"
#include "config_store.h"
#include "credential_store.h"
#include "recording_prompts.h"
#include "temp_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

namespace {

constexpr long FAVOURITES = 2400000;
constexpr int WAIT_MS = 300000;

// The settings file on one line, as a script makes it.
QByteArray compact_file(long count)
{
    QByteArray text = R"({"startupAction":"none","volume":50.0,"favorites":[)";
    text.reserve(92 * count + 200);
    for (long i = 0; i < count; ++i) {
        const QByteArray id = QByteArray::number(qlonglong(i));
        if (i)
            text += ',';
        text += R"({"url":"http://tv.example.com/live/)" + id + R"(.ts","name":"Channel )" + id
            + R"(","category":"News"})";
    }
    return text + "]}";
}

// A file's inode, size and modification time.
using FileIdentity = std::tuple<ino_t, off_t, qint64>;
std::optional<FileIdentity> identity_of(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity(
        st.st_ino, st.st_size, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
}

void reset_peak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Runs the event loop until `done` holds or `limit_ms` passed; the longest
// the loop did not come round meanwhile goes to `longest_stall_ms`.
bool run_until(const std::function<bool()> &done, int limit_ms, qint64 *longest_stall_ms)
{
    QElapsedTimer since_tick, waited;
    since_tick.start();
    waited.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (longest_stall_ms)
            *longest_stall_ms = std::max(*longest_stall_ms, since_tick.restart());
        if (done() || waited.elapsed() > limit_ms)
            loop.quit();
    });
    tick.start();
    loop.exec();
    return done();
}

// The window's settings folder with its start-up done: no save to come.
bool settled(MainWindow &w)
{
    const settings::ConfigStore &store = *w._config_store;
    return !store.background_save_running() && store.dirty_keys().empty()
        && !(store.save_timer() && store.save_timer()->isActive());
}

// In the child: the window on the settings `what` asks for, and its step.
// Prints "PEAK <KiB> STALL <ms>"; status 1 when a step did not come as it
// should, saying why.
int child(const std::string &what)
{
    int argc = 1;
    char name[] = "bench_settings_cap";
    char *argv[] = { name, nullptr };
    QApplication app(argc, argv);
    TempHome home;
    settings::install_credential_store(std::make_shared<settings::MemoryCredentialStore>());
    RecordingPrompts prompts;
    Prompts::install(&prompts);
    const bool empty = what == "empty";
    if (!home.write_settings(
            empty ? QByteArray(R"({"startupAction":"none"})") : compact_file(FAVOURITES))) {
        std::fprintf(stderr, "the settings file was not written\n");
        return 1;
    }
    const auto fail = [](const char *why) {
        std::fprintf(stderr, "%s\n", why);
        return 1;
    };
    MainWindow w;
    w.show();
    if (!run_until([&] { return settled(w); }, WAIT_MS, nullptr))
        return fail("the start-up's save never ended");
    const QString config = w._config_store->config_path();
    if (empty) {
        std::printf("PEAK %ld STALL 0\n", bench::status_kib("VmHWM"));
        return 0;
    }
    const settings::Json &favourites = w._config_store->config()["favorites"];
    if (!favourites.is_array() || long(favourites.size()) != FAVOURITES)
        return fail("the start did not take in the favourites");
    std::printf("started at %ld MB, settings file %.1f MB\n", bench::status_kib("VmRSS") / 1024,
        double(QFileInfo(config).size()) / 1e6);
    // Its identity, not its bytes: 216 MB held here would count as the
    // window's.
    const std::optional<FileIdentity> file_before = identity_of(config);
    qint64 stall_ms = 0;
    malloc_trim(0);
    reset_peak();
    if (what == "save") {
        const QString url = QString::fromStdString(favourites[0]["url"].get<std::string>());
        bool ended = false, written = true;
        QObject::connect(w._config_store, &settings::ConfigStore::saveFinished, &app, [&](bool ok) {
            ended = true;
            written = ok;
        });
        QTimer::singleShot(0, &app, [&] {
            QElapsedTimer took;
            took.start();
            w._lists->remove_from_favorites(url);
            std::printf("removal: %lld ms, peak %ld MB, now %ld MB\n", qlonglong(took.elapsed()),
                bench::status_kib("VmHWM") / 1024, bench::status_kib("VmRSS") / 1024);
        });
        if (!run_until([&] { return ended && !prompts.seen.isEmpty(); }, WAIT_MS, &stall_ms))
            return fail("the save after the removal never ended with its box");
        if (written || !prompts.seen.last().startsWith("warning|Config Save Failed|"))
            return fail("the save after the removal was not refused for size");
        if (!file_before || identity_of(config) != file_before)
            return fail("the refused save changed the settings file");
    } else {
        prompts.save_answer = home.filePath("export.json");
        QTimer::singleShot(0, &app, [&] { w._transfer->export_config(); });
        if (!run_until([&] { return !prompts.seen.isEmpty(); }, WAIT_MS, &stall_ms))
            return fail("the export never ended with its box");
        std::printf("export: %s\n", qPrintable(prompts.seen.last().section('|', 0, 1)));
    }
    std::printf("PEAK %ld STALL %lld\n", bench::status_kib("VmHWM"), qlonglong(stall_ms));
    Prompts::install(nullptr);
    return 0;
}

struct Step
{
    bool ok = false;
    long peak_kib = 0;
    long stall_ms = 0;
};

Step run_child(const char *what)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), { "--child", what });
    if (!p.waitForFinished(bench::WAIT_LIMIT_MS)) {
        p.kill();
        p.waitForFinished(5000);
    }
    Step step;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(' ');
        if (f.value(0) == "PEAK" && f.value(2) == "STALL") {
            step.peak_kib = f.value(1).toLong();
            step.stall_ms = f.value(3).toLong();
        } else if (!line.trimmed().isEmpty()) {
            std::printf("%s: %s\n", what, line.trimmed().constData());
        }
    }
    step.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && step.peak_kib > 0;
    return step;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--child")
        return child(argv[2]);
    QCoreApplication app(argc, argv);
    const Step empty = run_child("empty");
    if (!empty.ok) {
        bench::figure_errors(
            { "settings_refused_save_at_cap_peak_mb", "settings_refused_save_at_cap_stall_ms",
                "settings_export_at_cap_peak_mb", "settings_export_at_cap_stall_ms" },
            "the window on empty settings did not start");
        return 1;
    }
    const Step save = run_child("save");
    if (save.ok) {
        bench::figure("settings_refused_save_at_cap_peak_mb",
            double(save.peak_kib - empty.peak_kib) / 1024.0, "MB");
        bench::figure("settings_refused_save_at_cap_stall_ms", double(save.stall_ms), "ms");
    } else {
        bench::figure_errors(
            { "settings_refused_save_at_cap_peak_mb", "settings_refused_save_at_cap_stall_ms" },
            "the removal's refused save did not run as it should");
    }
    const Step exported = run_child("export");
    if (exported.ok) {
        bench::figure("settings_export_at_cap_peak_mb",
            double(exported.peak_kib - empty.peak_kib) / 1024.0, "MB");
        bench::figure("settings_export_at_cap_stall_ms", double(exported.stall_ms), "ms");
    } else {
        bench::figure_errors(
            { "settings_export_at_cap_peak_mb", "settings_export_at_cap_stall_ms" },
            "the export did not run");
    }
    return 0;
}
