// An Xtream live category of 50,000 streams (about 20 MB of JSON) served by
// the fake player API and opened in the real window:
// - the worker's part: the request, the JSON decoding and the item building;
// - from the answer reaching the interface thread to the first rows painted,
//   in the server's order and in natural order;
// - the longest interface-thread stall from the click to the last row added;
// - one search over the 50,000 loaded items (filter and first rows).

#include "main_window.h"

#include "bench_common.h"
#include "bench_prompts.h"
#include "bench_watch.h"
#include "channels/channel_list_controller.h"
#include "fake_xtream.h"
#include "loopback_server.h"
#include "temp_home.h"
#include "xtream_controller.h"

#include "channels/search_pipeline.h"
#include "platform/stall_watchdog.h"
#include "xtream_browser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>

#include <cstdio>
#include <thread>

namespace {

constexpr int STREAMS = 50000;
constexpr int RUNS = 5;
constexpr int WAIT_MS = 120000;

bool drawing(MainWindow &w)
{
    return w._channel_list->search_pipeline().chunk_timer.isActive();
}

struct Open
{
    bench::Value first_rows_ms;
    bench::Value worst_stall_ms;
};

// A click on the category row, as the user does it, until the last row is in.
Open open_category(MainWindow &w)
{
    w._xtream_controller->show_categories(
        QStringLiteral("live"), w._xtream_controller->categories_cache().value("live"));
    QCoreApplication::processEvents();
    bench::PaintWatch watch;
    w.sidebar->viewport()->installEventFilter(&watch);
    const auto arm = QObject::connect(w._xtream_controller->browser(),
        &xtream::XtreamBrowser::answerArrived, [&] { watch.arm(); });
    platform::StallMeter meter;
    emit w.sidebar->itemClicked(w.sidebar->item(0));
    const bool filled = bench::wait_until(
        [&] {
            return watch.first_paint_ns >= 0
                && w._channel_list->state().xtream_level == QLatin1String("items") && !drawing(w);
        },
        WAIT_MS);
    meter.stop();
    QObject::disconnect(arm);
    w.sidebar->viewport()->removeEventFilter(&watch);
    const char *why = !filled           ? "the category did not open"
        : w.sidebar->count() != STREAMS ? "the list holds another number of rows"
                                        : nullptr;
    if (why) {
        std::fprintf(stderr, "%s (%d rows)\n", why, w.sidebar->count());
        return { bench::Value::failed(why), bench::Value::failed(why) };
    }
    return { double(watch.first_paint_ns) / 1e6, double(meter.worst_ms()) };
}

} // namespace

int main(int argc, char **argv)
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    TempHome home;
    QApplication app(argc, argv);
    bench::QuietWindow quiet;

    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", "pw");
    fake.set_categories("live", R"([{"category_id":"1","category_name":"Everything"}])");
    const QByteArray answer = FakeXtreamServer::live_streams(STREAMS);
    std::fprintf(stderr, "answer: %.1f MB\n", double(answer.size()) / 1e6);
    fake.set_answer("get_live_streams", "1", answer);

    // The worker's part, on a thread of its own as in the window.
    bench::Rounds decode;
    {
        xtream::AccountConnection c { fake.server_url(), "joe", "pw", "Bench", net::ProxyMap() };
        const xtream::XtreamRequest r
            = xtream::prepare_request(c, "get_live_streams", { { "category_id", "1" } }, 30);
        for (int i = 0; i < RUNS; ++i) {
            std::thread worker([&] {
                QElapsedTimer t;
                t.start();
                try {
                    const net::HttpResponse answer = xtream::fetch_answer(r);
                    const auto items = xtream::read_items_answer(answer.body, answer.url, "live",
                        { c.server, c.username, c.password, "ts" });
                    const double ms = double(t.nsecsElapsed()) / 1e6;
                    if (items.size() == STREAMS) {
                        decode.add(ms);
                    } else {
                        std::fprintf(
                            stderr, "unexpected item count %lld\n", (long long)items.size());
                        decode.fail("the answer gave another number of items");
                    }
                } catch (const std::exception &e) {
                    std::fprintf(stderr, "the request failed: %s\n", e.what());
                    decode.fail("the request failed");
                }
            });
            worker.join();
        }
    }

    MainWindow w;
    w.resize(1280, 720);
    w.show();
    w._xtream_controller->load_account("Bench", "joe", "pw", fake.server_url());
    w._xtream_controller->load_categories("live");
    if (!bench::wait_until(
            [&] { return w._channel_list->state().xtream_level == QLatin1String("category_list"); },
            WAIT_MS)) {
        bench::figure("xtream_items_50k_decode", decode.median(), "ms", 0);
        bench::figure_errors({ "xtream_items_50k_first_rows", "xtream_items_50k_first_rows_natural",
                                 "xtream_items_50k_worst_stall", "xtream_search_50k",
                                 "xtream_window_repaint_floor_worst_stall" },
            "the categories were never listed");
        w.videoWidget->cleanup();
        return 1;
    }

    // For comparison: the same window doing nothing but repaint its list every
    // 10 ms for as long as a fill takes, on this machine at this moment.
    qint64 repaint_floor = 0;
    {
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { w.sidebar->viewport()->update(); });
        tick.start(10);
        platform::StallMeter meter;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        meter.stop();
        repaint_floor = meter.worst_ms();
    }

    bench::Rounds first_playlist, first_natural, worst;
    for (const char *order : { "playlist", "natural_asc" }) {
        w._channel_list->state().channel_sort_order = QString::fromLatin1(order);
        for (int i = 0; i < RUNS; ++i) {
            const Open o = open_category(w);
            (QLatin1String(order) == QLatin1String("playlist") ? first_playlist : first_natural)
                .add(o.first_rows_ms);
            worst.add(o.worst_stall_ms);
        }
    }

    // The search as the debounce runs it, with the whole category loaded. Its
    // rows are checked to be its own: a search that returned early would
    // leave the category's 50,000.
    w._channel_list->state().channel_sort_order = QStringLiteral("playlist");
    const QString needle = QStringLiteral("channel 4999");
    int matches = 0;
    for (int i = 1; i <= STREAMS; ++i)
        matches += QStringLiteral("Channel %1").arg(i).contains(needle, Qt::CaseInsensitive);
    auto shows_matches = [&] {
        if (w.sidebar->count() != matches)
            return false;
        for (int r = 0; r < w.sidebar->count(); ++r)
            if (!w.sidebar->item(r)->text().contains(needle, Qt::CaseInsensitive))
                return false;
        return true;
    };
    bench::Rounds search;
    for (int i = 0; i < RUNS; ++i) {
        for (const QString &text : { needle, QString() }) {
            QElapsedTimer t;
            t.start();
            w._xtream_controller->show_search_results(text);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            const bool first_rows = w.sidebar->count() > 0 && w.sidebar->count() < STREAMS;
            if (!bench::wait_until([&] { return !drawing(w); }, WAIT_MS))
                search.fail("the rows never stopped coming");
            if (text.isEmpty())
                continue;
            if (first_rows && shows_matches()) {
                search.add(ms);
            } else {
                std::fprintf(stderr, "the search showed %d rows, not its %d matches\n",
                    w.sidebar->count(), matches);
                search.fail("the list did not show the search's matches");
            }
        }
    }
    if (quiet.prompts.boxes)
        std::fprintf(stderr, "unexpected boxes: %d\n", quiet.prompts.boxes);
    w.videoWidget->cleanup();

    bench::figure("xtream_items_50k_decode", decode.median(), "ms", 0);
    bench::figure("xtream_items_50k_first_rows", first_playlist.median(), "ms", 1);
    bench::figure("xtream_items_50k_first_rows_natural", first_natural.median(), "ms", 1);
    bench::figure("xtream_items_50k_worst_stall", worst.max(), "ms", 0);
    bench::figure("xtream_search_50k", search.median(), "ms", 1);
    bench::figure("xtream_window_repaint_floor_worst_stall", double(repaint_floor), "ms", 0);
    return 0;
}
