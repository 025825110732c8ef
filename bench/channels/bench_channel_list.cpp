// The channel list with 100,000 channels in 300 categories (one of them holding
// 50,000): opening the flat list and the big category in playlist order and in
// both natural orders (time to the first rows painted, longest interface-thread
// stall while the fill runs), one search over everything, sorting every name
// in natural order, and the playlist's orders that its worker computes.

#include "bench_common.h"
#include "channels/channel_search.h"
#include "channels/search_pipeline.h"
#include "channels/sidebar_fill.h"
#include "list_sort.h"
#include "platform/stall_watchdog.h"
#include "small_widgets.h"
#include "sources/playlist_apply.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace channels;

namespace {

constexpr int TOTAL_CHANNELS = 100000;
constexpr int CATEGORIES = 300;
constexpr int BIG_CATEGORY = 50000;
constexpr int FILL_WAIT_MS = 120000;

struct Playlist
{
    QList<Channel> channels;
    QStringList categories;
    // As the worker hands it to the window: grouped and ordered.
    sources::ParsedPlaylist parsed;
};

const Playlist &playlist()
{
    static const Playlist p = [] {
        Playlist p;
        QRandomGenerator rng(7);
        QString text = QStringLiteral("#EXTM3U\n");
        const char *words[] = { "Sport", "News", "Movies", "Kids", "Music", "Cinema", "Docs",
            "Comedy", "Drama", "Travel", "Food", "Science" };
        for (int c = 0; c < CATEGORIES; ++c)
            p.categories << QStringLiteral("%1 | %2").arg(words[c % 12]).arg(c);
        for (int i = 0; i < TOTAL_CHANNELS; ++i) {
            const int cat = i < BIG_CATEGORY ? 0 : 1 + int(rng.bounded(CATEGORIES - 1));
            QString name
                = QStringLiteral("%1 %2 HD").arg(words[rng.bounded(12)]).arg(rng.bounded(5000));
            if (i % 50 == 0) // some names too long for one line
                name
                    += QStringLiteral(" - the extended channel name that wraps onto a second line");
            text += QStringLiteral("#EXTINF:-1 group-title=\"%1\",%2\n"
                                   "http://example.test:8080/live/user/pass/%3.ts\n")
                        .arg(p.categories.at(cat), name)
                        .arg(100000 + i);
        }
        p.parsed = sources::group_playlist(parse_m3u(text));
        p.channels = p.parsed.channels;
        return p;
    }();
    return p;
}

// Records when the list's viewport is first painted after an open.
class PaintWatch : public QObject
{
public:
    qint64 first_paint_ns = -1;
    QElapsedTimer *clock = nullptr;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && clock && first_paint_ns < 0)
            first_paint_ns = clock->nsecsElapsed();
        return QObject::eventFilter(o, e);
    }
};

struct OpenFigures
{
    bench::Value first_rows_ms = 0;
    bench::Value worst_stall_ms = 0;
    bench::Value total_ms = 0;
};

// One view open as the window does it: clear, take the channels in their
// order, start the fill; then the event loop runs until the fill completes.
OpenFigures open_list(
    QListWidget &list, SidebarFill &fill, const QString &category, const QString &order)
{
    PaintWatch watch;
    QElapsedTimer clock;
    watch.clock = &clock;
    list.viewport()->installEventFilter(&watch);
    platform::StallMeter meter; // the longest gap between 16 ms ticks
    clock.start();
    fill.cancel();
    list.clear();
    const qint64 cleared = clock.nsecsElapsed();
    const Playlist &p = playlist();
    std::optional<std::vector<qint32>> rows;
    if (!category.isEmpty())
        rows = p.parsed.positions_in(category, order);
    const qint64 taken = clock.nsecsElapsed();
    fill.start(p.channels, std::move(rows));
    if (qEnvironmentVariableIsSet("BENCH_TRACE"))
        std::fprintf(stderr, "%s %s: clear %.1f take %.1f first slice %.1f ms\n",
            qPrintable(category), qPrintable(order), double(cleared) / 1e6,
            double(taken - cleared) / 1e6, double(clock.nsecsElapsed() - taken) / 1e6);
    const bool filled = bench::wait_until(
        [&] { return watch.first_paint_ns >= 0 && !fill.running(); }, FILL_WAIT_MS);
    OpenFigures f;
    f.total_ms = double(clock.nsecsElapsed()) / 1e6;
    f.first_rows_ms = double(watch.first_paint_ns) / 1e6;
    meter.stop();
    f.worst_stall_ms = double(meter.worst_ms());
    list.viewport()->removeEventFilter(&watch);
    const int expected = category.isEmpty() ? TOTAL_CHANNELS : BIG_CATEGORY;
    const char *why = !filled      ? "the fill did not end"
        : list.count() != expected ? "the list holds another number of rows"
                                   : nullptr;
    if (why)
        f = { bench::Value::failed(why), bench::Value::failed(why), bench::Value::failed(why) };
    return f;
}

// The work after the debounce: match everything, build the rows and add the
// first step of them.
void run_search(QListWidget &list, SearchPipeline &pipeline, const QString &text)
{
    const Playlist &p = playlist();
    pipeline.drop_pending();
    list.clear();
    ++pipeline.current_search_id;
    const PlaylistSearchResult r
        = search_playlist(p.channels, p.categories, text, "all", std::nullopt, {});
    pipeline.render_rows(make_search_rows(r, p.channels, QIcon()));
}

void BM_search_100k(benchmark::State &state)
{
    QListWidget list;
    SearchPipeline pipeline(&list);
    for (auto _ : state)
        run_search(list, pipeline, QStringLiteral("sport 12"));
}
BENCHMARK(BM_search_100k)->Unit(benchmark::kMillisecond);

// Picking the big category out of the playlist's natural order, as an open does.
void BM_category_50k_natural_positions(benchmark::State &state)
{
    const Playlist &p = playlist();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            p.parsed.positions_in(p.categories.at(0), QStringLiteral("natural_asc")));
}
BENCHMARK(BM_category_50k_natural_positions)->Unit(benchmark::kMillisecond);

void BM_natural_sort_100k(benchmark::State &state)
{
    QStringList names;
    for (const Channel &c : playlist().channels)
        names << c.name().value_or(QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(sort_list(names, QStringLiteral("natural_asc")));
}
BENCHMARK(BM_natural_sort_100k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    playlist(); // built once, outside every measurement
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const Playlist &p = playlist();
    QListWidget list;
    list.setMinimumWidth(360);
    list.setIconSize(QSize(48, 28));
    list.setItemDelegate(new EpgItemDelegate(&list));
    list.resize(380, 900);
    list.show();
    QCoreApplication::processEvents();
    SidebarFill fill(&list);

    const OpenFigures flat = open_list(list, fill, QString(), QStringLiteral("playlist"));
    const QString big = p.categories.at(0);
    const OpenFigures cat = open_list(list, fill, big, QStringLiteral("playlist"));
    const OpenFigures cat_sorted = open_list(list, fill, big, QStringLiteral("natural_asc"));
    const OpenFigures cat_desc = open_list(list, fill, big, QStringLiteral("natural_desc"));

    std::vector<double> search_ms, sort_ms, orders_ms;
    bool search_found = false;
    {
        QListWidget out;
        SearchPipeline pipeline(&out);
        for (int i = 0; i < 21; ++i) {
            QElapsedTimer t;
            t.start();
            run_search(out, pipeline, QStringLiteral("sport 12"));
            search_ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        search_found = out.count() > 0;
        QStringList names;
        for (const Channel &c : p.channels)
            names << c.name().value_or(QString());
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            const QStringList sorted = sort_list(names, QStringLiteral("natural_asc"));
            sort_ms.push_back(double(t.nsecsElapsed()) / 1e6);
            benchmark::DoNotOptimize(sorted);
        }
        // Both orders of the whole playlist, as its worker computes them.
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            const sources::ChannelOrder by_text = sources::order_channels(p.channels, false);
            const sources::ChannelOrder by_natural = sources::order_channels(p.channels, true);
            orders_ms.push_back(double(t.nsecsElapsed()) / 1e6);
            benchmark::DoNotOptimize(by_text);
            benchmark::DoNotOptimize(by_natural);
        }
    }

    bench::figure("channel_list_flat_100k_first_rows", flat.first_rows_ms, "ms", 1);
    bench::figure("channel_list_flat_100k_worst_stall", flat.worst_stall_ms, "ms", 0);
    bench::figure("channel_list_flat_100k_fill_total", flat.total_ms, "ms", 0);
    bench::figure("channel_list_category_50k_first_rows", cat.first_rows_ms, "ms", 1);
    bench::figure("channel_list_category_50k_worst_stall", cat.worst_stall_ms, "ms", 0);
    bench::figure("channel_list_category_50k_fill_total", cat.total_ms, "ms", 0);
    bench::figure(
        "channel_list_category_50k_natural_first_rows", cat_sorted.first_rows_ms, "ms", 1);
    bench::figure(
        "channel_list_category_50k_natural_worst_stall", cat_sorted.worst_stall_ms, "ms", 0);
    bench::figure(
        "channel_list_category_50k_natural_desc_first_rows", cat_desc.first_rows_ms, "ms", 1);
    bench::figure(
        "channel_list_category_50k_natural_desc_worst_stall", cat_desc.worst_stall_ms, "ms", 0);
    // A search that finds nothing takes no rows: not the time of this one.
    bench::figure("channel_search_100k",
        bench::Value(bench::median(search_ms))
            .unless_failed(search_found, "the search found nothing"),
        "ms", 1);
    bench::figure("channel_natural_sort_100k", bench::median(sort_ms), "ms", 1);
    bench::figure("playlist_orders_100k", bench::median(orders_ms), "ms", 1);
    return 0;
}
