// One save of a realistic settings document (20 sources, 500 resume entries,
// 50 watch-later entries, 10 recent streams, about 200 KB) on the calling
// thread, and how often a save where no password changed asks the credential
// store; a save that finds the empty lock file a crash left; and the keys lost
// when two copies save back to back, 1500 saves each.

#include "bench_common.h"
#include "config_store.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <optional>

using settings::ConfigStore;
using settings::Json;

namespace {

double g_save_ms = 0;
int g_store_calls = -1;
bool g_saves_failed = false;
qint64 g_file_bytes = 0;

Json account(int i)
{
    return {{"name", "Provider " + std::to_string(i)},
            {"server", "http://iptv" + std::to_string(i) + ".example.com:8080"},
            {"username", "user" + std::to_string(i)},
            {"password", "secret-" + std::to_string(i)},
            {"epg_url", ""},
            {"user_agent", ""},
            {"proxy", ""}};
}

Json realistic_document()
{
    Json doc = Json::object();
    doc["theme"] = "dark";
    doc["language"] = "en";
    doc["volume"] = 65.0;
    doc["muted"] = false;
    Json playlists = Json::object();
    for (int i = 0; i < 20; ++i)
        playlists["Playlist " + std::to_string(i)] = {
            {"url", "https://lists.example.com/list" + std::to_string(i) + ".m3u"},
            {"epg_url", "https://epg.example.com/guide" + std::to_string(i) + ".xml.gz"},
            {"user_agent", ""},
            {"cache_status", "ok"},
            {"cache_updated", "2026-12-01 10:00:00"},
            {"epg_status", "ok"},
            {"epg_updated", "2026-12-01 10:05:00"}};
    doc["savedPlaylists"] = playlists;
    Json accounts = Json::array();
    for (int i = 0; i < 5; ++i)
        accounts.push_back(account(i));
    doc["xtreamAccounts"] = accounts;
    doc["lastXtreamAccount"] = account(0);
    Json resume = Json::object();
    for (int i = 0; i < 500; ++i)
        resume["http://iptv0.example.com:8080|user0|series|" + std::to_string(1000 + i) + "|ep|"
               + std::to_string(50000 + i)] = {{"position", 1234.5 + i},
                                               {"duration", 2700.25},
                                               {"updated", 1765000000.123456 + i}};
    doc["resumePositions"] = resume;
    Json watch = Json::array();
    for (int i = 0; i < 50; ++i)
        watch.push_back({{"key", "movie|" + std::to_string(i)},
                         {"type", "movie"},
                         {"id", std::to_string(7000 + i)},
                         {"name", "Film Nummer " + std::to_string(i) + " – Überlänge"},
                         {"info", {{"plot", std::string(300, 'x')}, {"rating", "7.5"}}},
                         {"extension", "mkv"},
                         {"account", account(i % 5)}});
    doc["watchLater"] = watch;
    Json recent = Json::array();
    for (int i = 0; i < 10; ++i)
        recent.push_back({{"name", "Channel " + std::to_string(i)},
                          {"url", "http://iptv0.example.com:8080/live/u/p/" + std::to_string(i) + ".ts"},
                          {"type", "live"}});
    doc["recentChannels"] = recent;
    Json favorites = Json::array();
    for (int i = 0; i < 400; ++i)
        favorites.push_back({{"url", "http://iptv1.example.com:8080/live/u/p/" + std::to_string(i) + ".ts"},
                             {"name", "Favourite channel " + std::to_string(i)},
                             {"category", "News"},
                             {"logo", "https://logos.example.com/" + std::to_string(i) + ".png"}});
    doc["favorites"] = favorites;
    return doc;
}

void BM_SaveRealisticDocument(benchmark::State &state)
{
    QTemporaryDir dir;
    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    ConfigStore::Options o;
    o.config_dir = dir.path();
    o.credentials = creds;
    ConfigStore store(o);
    store.load();
    store.replace_config(realistic_document());
    store.save(true); // the file exists, every password is in the store
    double total_ms = 0;
    int n = 0;
    for (auto _ : state) {
        const int calls_before = creds->calls();
        store.update_value("volume", 40.0 + n % 20);
        const auto t0 = std::chrono::steady_clock::now();
        if (!store.save())
            g_saves_failed = true;
        total_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++n;
        g_store_calls = creds->calls() - calls_before;
    }
    g_save_ms = total_ms / n;
    g_file_bytes = QFileInfo(store.config_path()).size();
    state.counters["file_KB"] = double(g_file_bytes) / 1024.0;
}
BENCHMARK(BM_SaveRealisticDocument)->Unit(benchmark::kMillisecond);

// Median milliseconds of a save that finds an empty lock file, as a copy that
// died between creating the lock and writing its owner leaves it; none when a
// save failed.
std::optional<double> save_with_empty_lock_ms()
{
    QTemporaryDir dir;
    ConfigStore::Options o;
    o.config_dir = dir.path();
    ConfigStore store(o);
    store.load();
    std::vector<double> ms;
    for (int i = 0; i < 20; ++i) {
        QFile lock(store.lock_path());
        lock.open(QIODevice::WriteOnly | QIODevice::Truncate);
        lock.close();
        store.update_value("volume", 40.0 + i);
        const auto t0 = std::chrono::steady_clock::now();
        if (!store.save())
            return std::nullopt;
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return bench::median(ms);
}

// Two copies each write `saves` new keys, one per save; the keys either wrote
// that the file lacks afterwards are lost. None when a copy could not run or
// reported a failed save.
std::optional<int> two_copies_keys_lost(int saves)
{
#ifdef SETTINGS_SAVER
    QTemporaryDir dir;
    QProcess a, b;
    const QString n_saves = QString::number(saves);
    a.start(QStringLiteral(SETTINGS_SAVER), { dir.path(), "a", n_saves });
    b.start(QStringLiteral(SETTINGS_SAVER), { dir.path(), "b", n_saves });
    if (!a.waitForFinished(600000) || !b.waitForFinished(60000))
        return std::nullopt;
    if (a.exitStatus() != QProcess::NormalExit || a.exitCode() != 0
        || b.exitStatus() != QProcess::NormalExit || b.exitCode() != 0)
        return std::nullopt;
    QFile f(QDir(dir.path()).filePath("config.json"));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const Json doc = settings::parse_json(f.readAll());
    int lost = 0;
    for (QProcess *p : {&a, &b}) {
        const QByteArray out = p->readAllStandardOutput();
        const std::string prefix = p == &a ? "a" : "b";
        if (!out.contains("saved " + n_saves.toLatin1()))
            return std::nullopt;
        for (int i = 0; i < saves; ++i)
            lost += doc.contains(prefix + std::to_string(i)) ? 0 : 1;
    }
    return lost;
#else
    (void)saves;
    return std::nullopt;
#endif
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (const std::optional<double> ms = save_with_empty_lock_ms())
        std::printf("FIGURE settings_save_with_empty_lock_ms %.2f ms\n", *ms);
    else
        bench::figure_error("settings_save_with_empty_lock_ms", "a save failed");
    if (const std::optional<int> lost = two_copies_keys_lost(1500))
        std::printf("FIGURE settings_two_copies_keys_lost %d keys\n", *lost);
    else
        bench::figure_error("settings_two_copies_keys_lost", "a copy failed or did not end");
    if (g_saves_failed || g_store_calls < 0) {
        // Not run (filtered out), or a save failed.
        const char *why = g_saves_failed ? "a save failed" : "the save benchmark did not run";
        bench::figure_error("settings_save_200kb", why);
        bench::figure_error("settings_save_file_size", why);
        bench::figure_error("settings_save_credential_calls_unchanged", why);
        return 0;
    }
    std::printf("FIGURE settings_save_200kb %.2f ms\n", g_save_ms);
    std::printf("FIGURE settings_save_file_size %.0f KB\n", double(g_file_bytes) / 1024.0);
    std::printf("FIGURE settings_save_credential_calls_unchanged %d calls\n", g_store_calls);
    return 0;
}
