// Opening a saved playlist of 100,000 channels from its cached copy, the way
// the window does it: the loader reads, groups and orders the copy on its
// worker, and the flat list starts filling. Reports
// the time from the open request to the first rows painted and the longest
// interface-thread stall over the whole load, fill included.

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

constexpr int CHANNELS = 100000;
constexpr int RUNS = 5;

QByteArray playlist_text()
{
    QByteArray out = "#EXTM3U\n";
    out.reserve(CHANNELS * 110);
    for (int i = 0; i < CHANNELS; ++i)
        out += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(i) + "\" tvg-logo=\"\",Channel "
            + QByteArray::number(i) + " HD\nhttp://example.test:8080/live/u/p/"
            + QByteArray::number(100000 + i) + ".ts\n";
    return out;
}

struct Run
{
    double first_rows_ms = 0;
    qint64 worst_stall_ms = 0;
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
    hooks.config = [&] { return config; };
    hooks.store_saved_playlists = [&](const sources::Json &m) { config["savedPlaylists"] = m; };
    hooks.load_playlist_data = [&](const QString &, const std::optional<QString> &,
                                   const sources::ParsedPlaylistPtr &p) {
        QElapsedTimer t;
        t.start();
        const qint64 g = t.elapsed(); // grouped on the worker
        list.clear();
        fill.start(p->channels);
        const qint64 f = t.elapsed();
        list.viewport()->repaint();
        if (qEnvironmentVariableIsSet("BENCH_TRACE"))
            std::fprintf(stderr, "group %lld fill %lld paint %lld at %lld\n", (long long)g,
                (long long)(f - g), (long long)(t.elapsed() - f), (long long)clock.elapsed());
        run.first_rows_ms = double(clock.nsecsElapsed()) / 1e6;
        loaded = true;
    };
    sources::PlaylistLoader loader(config_dir, hooks);

    platform::StallMeter meter;
    QCoreApplication::processEvents();
    clock.start();
    loader.load_playlist_from_url(url, QStringLiteral("Big"));
    qint64 longest_turn = 0;
    QString longest_phase;
    while (!loaded || fill.running() || !loader.workers.isEmpty()) {
        const QString phase = !loaded ? QStringLiteral("before result")
            : fill.running()          ? QStringLiteral("filling")
                                      : QStringLiteral("after fill");
        const qint64 before = clock.elapsed();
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
    run.worst_stall_ms = meter.worst_ms();
    if (list.count() != CHANNELS)
        std::fprintf(stderr, "unexpected row count %d\n", list.count());
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    const QString url = QStringLiteral("http://127.0.0.1:9/big.m3u");
    sources::PlaylistCache cache(home.path());
    QDir().mkpath(cache._playlist_cache_dir());
    QFile f(*cache._playlist_cache_path(url));
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(playlist_text());
    f.close();

    std::vector<double> first;
    qint64 worst = 0;
    for (int i = 0; i < RUNS; ++i) {
        const Run r = open_once(home.path(), url);
        first.push_back(r.first_rows_ms);
        worst = std::max(worst, r.worst_stall_ms);
    }
    std::sort(first.begin(), first.end());
    std::printf("FIGURE playlist_open_cached_100k_first_rows %.0f ms\n", first[first.size() / 2]);
    std::printf(
        "FIGURE playlist_open_cached_100k_worst_stall %lld ms\n", static_cast<long long>(worst));
    return 0;
}
