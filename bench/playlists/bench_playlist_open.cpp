// Opening a saved playlist of 100,000 channels from its cached copy, the way
// the window does it: the loader reads, groups and orders the copy on its
// worker, and the flat list starts filling. Reports
// the time from the open request to the first rows painted and the longest
// interface-thread stall over the whole load, fill included.

#include "bench_common.h"
#include "channels/sidebar_fill.h"
#include "platform/stall_watchdog.h"
#include "sources/playlist_apply.h"
#include "sources/playlist_loader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Writes one generated playlist to the cache path of a URL, then opens it several times, each
// round with its own list, fill and loader. A round starts the load and pumps the event loop by
// hand. The loader hands its result to a hook that starts the fill, paints and takes the first
// time, while a stall meter covers the whole round. A round that breaks off carries a reason in
// place of its numbers.
constexpr int CHANNELS = 100000;
constexpr int RUNS = 5;
constexpr int LOAD_WAIT_MS = 120000;

QByteArray playlist_text()
{
    QByteArray out = "#EXTM3U\n";
    // The longest entry, one with a five-digit index, takes 101 bytes, so 110 for each holds the
    // whole text without a regrowth.
    out.reserve(CHANNELS * 110);
    for (int i = 0; i < CHANNELS; ++i)
        out += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(i) + "\" tvg-logo=\"\",Channel "
            + QByteArray::number(i) + " HD\nhttp://example.test:8080/live/u/p/"
            + QByteArray::number(100000 + i) + ".ts\n";
    return out;
}

struct Run
{
    bench::Value first_rows_ms = 0;
    bench::Value worst_stall_ms = 0;
};

Run open_once(const QString &config_dir, const QString &url)
{
    QListWidget list;
    list.resize(320, 900);
    list.show();
    channels::SidebarFill fill(&list);
    sources::Json config = { { "savedPlaylists", { { "Big", url.toStdString() } } } };

    QElapsedTimer clock;
    Run run;
    bool loaded = false;
    sources::PlaylistWindowHooks hooks;
    hooks.config = [&]() -> const sources::Json & { return config; };
    hooks.store_saved_playlists = [&](const sources::Json &m) { config["savedPlaylists"] = m; };
    hooks.load_playlist_data = [&](const QString &, const std::optional<QString> &,
                                   const sources::ParsedPlaylistPtr &p) {
        QElapsedTimer t;
        t.start();
        const qint64 g = t.elapsed(); // grouped on the worker
        list.clear();
        fill.start(p->channels);
        const qint64 f = t.elapsed();
        // repaint() draws before it returns, so the time taken below includes the painting;
        // update() would only queue it.
        list.viewport()->repaint();
        if (qEnvironmentVariableIsSet("BENCH_TRACE"))
            std::fprintf(stderr, "group %lld fill %lld paint %lld at %lld\n", (long long)g,
                (long long)(f - g), (long long)(t.elapsed() - f), (long long)clock.elapsed());
        run.first_rows_ms = double(clock.nsecsElapsed()) / 1e6;
        loaded = true;
    };
    // The hooks refer to the locals above by reference, so the loader is declared after them and
    // destroyed before them.
    sources::PlaylistLoader loader(config_dir, hooks);

    platform::StallMeter meter;
    // Handles the events left from showing the list, which keeps them out of the first-rows time.
    QCoreApplication::processEvents();
    clock.start();
    loader.load_playlist_from_url(url, QStringLiteral("Big"));
    qint64 longest_turn = 0;
    QString longest_phase;
    QElapsedTimer wait;
    wait.start();
    // A result alone does not end the round: rows may still be filling and workers finishing. The
    // time limit is checked only between turns.
    while (
        (!loaded || fill.running() || !loader.workers.isEmpty()) && wait.elapsed() < LOAD_WAIT_MS) {
        // Read before the turn, since the turn may change it: the one that delivers the result
        // counts as "before result".
        const QString phase = !loaded ? QStringLiteral("before result")
            : fill.running()          ? QStringLiteral("filling")
                                      : QStringLiteral("after fill");
        const qint64 before = clock.elapsed();
        // The 5 ms only stops further events from being taken; a single handler of 40 ms still
        // makes a turn of 40 ms.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (clock.elapsed() - before > longest_turn) {
            longest_turn = clock.elapsed() - before;
            longest_phase = phase;
        }
    }
    if (qEnvironmentVariableIsSet("BENCH_TRACE"))
        std::fprintf(stderr, "longest turn %lld ms (%s)\n", static_cast<long long>(longest_turn),
            qPrintable(longest_phase));
    meter.stop();
    run.worst_stall_ms = double(meter.worst_ms());
    // The first match wins, so a load that never arrived is not reported as a wrong row count.
    const char *why = !loaded                         ? "the playlist did not load"
        : fill.running() || !loader.workers.isEmpty() ? "the load did not end"
        : list.count() != CHANNELS                    ? "the list holds another number of rows"
                                                      : nullptr;
    if (why) {
        std::fprintf(stderr, "%s (%d rows)\n", why, list.count());
        // Both values fail together, so a first-rows time from a broken round is dropped too.
        run = { bench::Value::failed(why), bench::Value::failed(why) };
    }
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    const QString url = QStringLiteral("http://127.0.0.1:9/big.m3u");
    sources::PlaylistCache cache(home.path());
    // QFile creates no missing folders, so opening the copy needs this one first.
    QDir().mkpath(cache._playlist_cache_dir());
    QFile f(*cache._playlist_cache_path(url));
    if (!f.open(QIODevice::WriteOnly)) {
        bench::figure_errors(
            { "playlist_open_cached_100k_first_rows", "playlist_open_cached_100k_worst_stall" },
            "the cached copy could not be written");
        return 1;
    }
    f.write(playlist_text());
    // Flushes the buffered text to disk before a loader reads it.
    f.close();

    bench::Rounds first, worst;
    for (int i = 0; i < RUNS; ++i) {
        const Run r = open_once(home.path(), url);
        first.add(r.first_rows_ms);
        worst.add(r.worst_stall_ms);
    }
    bench::figure("playlist_open_cached_100k_first_rows", first.median(), "ms", 0);
    // The largest stall of the rounds is reported, as a median would hide a single long one.
    bench::figure("playlist_open_cached_100k_worst_stall", worst.max(), "ms", 0);
    return 0;
}
