// Small downloads that inflate into millions of entries, beside the largest
// real-sized input of the same kind: the peak memory each load takes above
// the idle process, and how the load ended. Each case runs in a fresh child
// process of its own, on the worker code the window runs for it.
//
//   xtream categories bomb: ~250 KB gzip inflating to 250 MB of [{},{},...]
//   xtream long category name: one category named by 200 million letters
//                           (~200 KB gzip)
//   xtream 2000 long category names: 2000 categories named by 100 KB each
//   xtream 200k films:      200,000 films of a category answer (~60 MB)
//   playlist bomb:          ~2 MB gzip inflating to just under 1 GiB of
//                           "#EXTINF:,\nhttp:\n"
//   playlist bare bomb:     ~2 MB gzip inflating to just under 1 GiB of
//                           "http://a" lines, no "#EXTINF" line at all
//   playlist no-channel bomb: ~1 MB gzip inflating to just under 1 GiB of
//                           lines that make no channel
//   playlist 200k:          200,000 channels of real shape (~35 MB)
//   playlist file bomb:     the text of the playlist bomb as a local file,
//                           opened as the window opens a playlist file
//   playlist file 2gb bomb: a local file of 2.1 GB in 28 million entries,
//                           opened the same way
//   playlist import 2gb bomb: the same file imported (copied into the
//                           playlist folder, then the copy opened)
//   guide bomb:             a gzip guide of 12 million programmes (~2 GB of XML)
//   guide 3m:               a gzip guide of 3 million programmes
//   guide empty bomb:       a downloaded gzip guide of 25 million programmes
//                           that are all dropped (~875 MB of XML)
//
// A bomb's one measured end is a cap's refusal in the cap's own words; a
// bomb taken in, a crash or any other end prints its figures as ERROR.
//
// Figures (MB above the idle process; seconds from start to the end of the
// load, for a bomb to its refusal):
//   <case>_peak_mb, and <case>_s for the bombs

#include "bench_caps.h"
#include "bench_common.h"
#include "bench_inputs.h"
#include "epg_index_thread.h"
#include "epg_xml_fetch_thread.h"
#include "guide_gen.h"
#include "loopback_server.h"
#include "playlist_fetch_thread.h"
#include "source_rules.h"
#include "xtream_catalog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <map>

namespace {

constexpr double MB = 1024.0 * 1024.0;

void reset_peak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A load: serves or writes its input, then loads it; returns how it ended.
using Case = std::function<QString(
    LoopbackServer &server, const QTemporaryDir &dir, const std::function<void()> &loading)>;

QString xtream_load(LoopbackServer &server, const std::function<void()> &loading,
    const std::function<void(const net::HttpResponse &)> &read)
{
    xtream::AccountConnection account;
    account.server = server.url("/").chopped(1);
    account.username = QStringLiteral("u");
    account.password = QStringLiteral("p");
    loading();
    try {
        read(xtream::fetch_answer(xtream::prepare_request(account, "get_x"), nullptr));
        return QStringLiteral("loaded");
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

// Runs `worker` to its end, `loading` called just before it starts; its
// error text, or how many channels it loaded.
QString worker_outcome(PlaylistFetchThread &worker, const std::function<void()> &loading)
{
    QString outcome = QStringLiteral("no report");
    QObject::connect(
        &worker, &PlaylistFetchThread::error, &worker,
        [&](const QVariant &v) { outcome = v.toString(); }, Qt::DirectConnection);
    QObject::connect(
        &worker, &PlaylistFetchThread::resultReady, &worker,
        [&](const QVariant &v) {
            outcome = QStringLiteral("loaded %1 channels")
                          .arg(v.value<PlaylistLoadResult>().playlist->channels.size());
        },
        Qt::DirectConnection);
    if (loading)
        loading();
    worker.start();
    bench::wait_bounded(worker);
    return outcome;
}

QString playlist_load(
    LoopbackServer &server, const QTemporaryDir &dir, const std::function<void()> &loading)
{
    PlaylistFetchThread worker(server.url("/list.m3u"), QStringLiteral("Bench"),
        PlaylistFetchThread::DEFAULT_TIMEOUT(), std::nullopt, std::nullopt, std::nullopt,
        dir.filePath("playlist_cache/list.m3u"));
    return worker_outcome(worker, loading);
}

// Opens the playlist file `path` on the worker the window runs for a local file.
QString playlist_file_load(const QString &path, const std::function<void()> &loading)
{
    PlaylistFetchThread worker(path, QStringLiteral("Bench"),
        PlaylistFetchThread::DEFAULT_TIMEOUT(), std::nullopt, std::nullopt, path);
    return worker_outcome(worker, loading);
}

// Import from file without the window: the copy into the playlist folder,
// then the copy opened.
QString playlist_import(
    const QString &path, const QTemporaryDir &dir, const std::function<void()> &loading)
{
    loading();
    const dialogs::CopyResult copy
        = dialogs::copy_playlist_file(path, dir.filePath("playlists"), QStringLiteral("Bench"));
    if (copy.path.isEmpty())
        return copy.error;
    return playlist_file_load(copy.path, {});
}

QString guide_load(const QTemporaryDir &dir, int days, const std::function<void()> &loading)
{
    const QString path = dir.filePath("guide.xml.gz");
    guidegen::GuideStats stats;
    if (!guidegen::write_guide(path, bench::inputs::guide(days), &stats))
        return QStringLiteral("guide not written");
    const std::atomic<bool> cancelled { false };
    loading();
    try {
        const auto built = guide::build_guide_index(path, 0, cancelled);
        if (!built)
            return QStringLiteral("no index");
        return QStringLiteral("indexed: %1 keys, %2 programmes (%3 MB of XML)")
            .arg(qint64(built->index->size()))
            .arg(stats.programmes)
            .arg(stats.bytes / (1024 * 1024));
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

// A guide download of what `server` serves at "/guide.xml", as the guide
// queue runs it.
QString guide_download(
    LoopbackServer &server, const QTemporaryDir &dir, const std::function<void()> &loading)
{
    EPGXmlFetchThread worker(server.url("/guide.xml"), dir.filePath("epg_cache/guide.xml"));
    QString outcome = QStringLiteral("no report");
    QObject::connect(
        &worker, &EPGXmlFetchThread::error, &worker,
        [&](const QString &message) { outcome = message; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &EPGXmlFetchThread::resultReady, &worker,
        [&](const guide::GuideFetchResult &r) {
            outcome = QStringLiteral("loaded %1 programmes").arg(r.programmes);
        },
        Qt::DirectConnection);
    loading();
    worker.start();
    bench::wait_bounded(worker);
    return outcome;
}

// The categories of an answer read as the window reads them.
void categories_read(const net::HttpResponse &r)
{
    const xtream::Json answer = xtream::decode_answer(r);
    xtream::check_refusal(answer);
    xtream::parse_categories(answer);
}

const std::map<QString, Case> &cases()
{
    static const std::map<QString, Case> table {
        { "xtream_categories_bomb",
            [](LoopbackServer &server, const QTemporaryDir &, const std::function<void()> &go) {
                server.route("/player_api.php", bench::inputs::categories_bomb());
                return xtream_load(server, go, categories_read);
            } },
        { "xtream_long_category_name",
            [](LoopbackServer &server, const QTemporaryDir &, const std::function<void()> &go) {
                server.route("/player_api.php", bench::inputs::long_category_names(1, 200000000));
                return xtream_load(server, go, categories_read);
            } },
        { "xtream_2000_long_category_names",
            [](LoopbackServer &server, const QTemporaryDir &, const std::function<void()> &go) {
                server.route("/player_api.php", bench::inputs::long_category_names(2000, 100000));
                return xtream_load(server, go, categories_read);
            } },
        { "xtream_200k_films",
            [](LoopbackServer &server, const QTemporaryDir &, const std::function<void()> &go) {
                server.route("/player_api.php", bench::inputs::films(200000));
                const xtream::StreamAddressing addressing { QStringLiteral("http://x"), "u", "p",
                    "ts" };
                return xtream_load(server, go, [&](const net::HttpResponse &r) {
                    const xtream::ItemList items
                        = xtream::read_items_answer(r.body, r.url, "vod", addressing);
                    const xtream::ItemList ordered = xtream::sort_items(items, "asc");
                    if (ordered.size() != 200000)
                        throw std::runtime_error("films lost");
                });
            } },
        { "playlist_bomb",
            [](LoopbackServer &server, const QTemporaryDir &dir, const std::function<void()> &go) {
                server.route(
                    "/list.m3u", bench::inputs::playlist_bomb(M3U_PLAYLIST_MAX_BYTES - 64));
                return playlist_load(server, dir, go);
            } },
        { "playlist_bare_bomb",
            [](LoopbackServer &server, const QTemporaryDir &dir, const std::function<void()> &go) {
                server.route(
                    "/list.m3u", bench::inputs::bare_playlist_bomb(M3U_PLAYLIST_MAX_BYTES - 64));
                return playlist_load(server, dir, go);
            } },
        { "playlist_no_channel_bomb",
            [](LoopbackServer &server, const QTemporaryDir &dir, const std::function<void()> &go) {
                server.route("/list.m3u",
                    bench::inputs::no_channel_playlist_bomb(M3U_PLAYLIST_MAX_BYTES - 64));
                return playlist_load(server, dir, go);
            } },
        { "guide_empty_bomb",
            [](LoopbackServer &server, const QTemporaryDir &dir, const std::function<void()> &go) {
                server.route("/guide.xml", bench::inputs::empty_guide_bomb(25000000));
                return guide_download(server, dir, go);
            } },
        { "playlist_200k",
            [](LoopbackServer &server, const QTemporaryDir &dir, const std::function<void()> &go) {
                server.route("/list.m3u", bench::inputs::playlist(200000));
                const QString out = playlist_load(server, dir, go);
                return out == QLatin1String("loaded 200000 channels") ? out
                                                                      : "channels lost: " + out;
            } },
        { "playlist_file_bomb",
            [](LoopbackServer &, const QTemporaryDir &dir, const std::function<void()> &go) {
                const QString path = dir.filePath("bomb.m3u");
                if (!bench::inputs::write_playlist_bomb_file(path, M3U_PLAYLIST_MAX_BYTES - 64))
                    return QStringLiteral("no report: the file was not written");
                return playlist_file_load(path, go);
            } },
        { "playlist_file_2gb_bomb",
            [](LoopbackServer &, const QTemporaryDir &dir, const std::function<void()> &go) {
                const QString path = dir.filePath("big.m3u");
                if (!bench::inputs::write_2gb_playlist_file(path))
                    return QStringLiteral("no report: the file was not written");
                return playlist_file_load(path, go);
            } },
        { "playlist_import_2gb_bomb",
            [](LoopbackServer &, const QTemporaryDir &dir, const std::function<void()> &go) {
                const QString path = dir.filePath("big.m3u");
                if (!bench::inputs::write_2gb_playlist_file(path))
                    return QStringLiteral("no report: the file was not written");
                return playlist_import(path, dir, go);
            } },
        { "guide_bomb",
            [](LoopbackServer &, const QTemporaryDir &dir, const std::function<void()> &go) {
                return guide_load(dir, 1000, go); // 500 x 1000 x 24 = 12 million
            } },
        { "guide_3m",
            [](LoopbackServer &, const QTemporaryDir &dir, const std::function<void()> &go) {
                return guide_load(dir, 250, go); // 500 x 250 x 24 = 3 million
            } },
    };
    return table;
}

// In the child: runs one case, prints "PEAK <bytes> <seconds>" and the outcome.
int run_case(const QString &name)
{
    const auto it = cases().find(name);
    if (it == cases().end())
        return 2;
    LoopbackServer server;
    QTemporaryDir dir;
    long idle_kib = 0;
    QElapsedTimer clock;
    const QString outcome = it->second(server, dir, [&] {
        malloc_trim(0);
        reset_peak();
        idle_kib = bench::status_kib("VmRSS");
        clock.start();
    });
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const long peak_kib = bench::status_kib("VmHWM");
    std::printf("PEAK %ld %.2f\n", (peak_kib - idle_kib) * 1024, seconds);
    std::printf("OUTCOME %s\n", qPrintable(outcome));
    return 0;
}

// Why a case's figures measure no load, or none when they do.
const char *unmeasured(const QProcess &child, double peak, const QByteArray &outcome, bool bomb)
{
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || peak < 0)
        return "the child failed";
    return bench::unmeasured_end(QString::fromUtf8(outcome), bomb);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--case")
        return run_case(QString::fromLocal8Bit(argv[2]));
    for (const auto &[name, run] : cases()) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { "--case", name });
        if (!child.waitForFinished(bench::WAIT_LIMIT_MS))
            child.kill();
        child.waitForFinished(5000);
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        double peak = -1, seconds = -1;
        QByteArray outcome = "child failed";
        for (const QByteArray &line : lines) {
            if (line.startsWith("PEAK ")) {
                const QList<QByteArray> f = line.split(' ');
                peak = f.value(1).toDouble();
                seconds = f.value(2).toDouble();
            } else if (line.startsWith("OUTCOME ")) {
                outcome = line.mid(8);
            }
        }
        std::printf("%s: %s\n", qPrintable(name), outcome.constData());
        const bool bomb = name.endsWith("_bomb");
        const char *why = unmeasured(child, peak, outcome, bomb);
        bench::figure(qPrintable(name + "_peak_mb"),
            why ? bench::Value::failed(why) : bench::Value(peak / MB), "MB");
        if (bomb)
            bench::figure(qPrintable(name + "_s"),
                why ? bench::Value::failed(why) : bench::Value(seconds), "s");
    }
    return 0;
}
