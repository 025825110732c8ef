// The guide display in the real main window: a playlist of 100,000 channels,
// each with a guide channel of its own, indexed by the real guide engine.
// Measures refreshing 100 rows that carry cards, making the cards of 100
// rows, the longest interface stall while the list is scrolled from top to
// bottom with the cards following, and filling the guide panel with 2,000
// programmes. The list is also checked to stay where it was scrolled to.

#include "main_window.h"
#include "bench_common.h"
#include "channels/channel_list_controller.h"
#include "guide_display.h"
#include "guide_display_controller.h"
#include "guide_engine.h"
#include "guide_gen.h"
#include "loopback_server.h"
#include "platform/stall_watchdog.h"
#include "sources_controller.h"
#include "temp_home.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

// Each sampled block of rows must lie below this count; the last one timed in main ends at row
// 65,099.
constexpr int CHANNELS = 100000;
constexpr int ROUNDS = 7;
// An upper bound of five minutes for each wait on the index and on the list; none of this waiting
// enters a figure.
constexpr int WAIT_MS = 300000;
constexpr int SCROLL_STEPS = 400;

QByteArray playlist()
{
    QByteArray out = "#EXTM3U\n";
    // The longest entry, with a five-digit channel number, takes 93 bytes, so 110 for each leaves
    // room and the text grows without reallocating.
    out.reserve(CHANNELS * 110);
    for (int i = 0; i < CHANNELS; ++i)
        out += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(i)
            + ".example\" group-title=\"All\",Channel " + QByteArray::number(i)
            + "\nhttp://127.0.0.1:9/" + QByteArray::number(i) + "\n";
    return out;
}

// Both ends are inclusive: 100 rows run from first to first + 99. A last below first counts as 0.
int cards_in(MainWindow &w, int first, int last)
{
    int n = 0;
    for (int r = first; r <= last; ++r)
        n += guide::card_of(w.sidebar->item(r)) ? 1 : 0;
    return n;
}

// Works in a host window of its own, so it needs no main window, playlist or guide index and still
// gives a figure when those fail.
bench::Value panel_fill_2000()
{
    QWidget host;
    host.resize(1000, 700);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return bench::Value::failed("the panel's window was never shown");
    guide::GuidePanel panel(&host);
    panel.apply_theme(guide_theme_colors("dark"));
    auto arena = std::make_shared<guide::TextArena>();
    std::vector<guide::ProgrammeEntry> entries;
    // Programme 1000 starts at the current second and runs for 1800 s, with 0 to 999 already over.
    // One programme is therefore running in every round, provided the rounds end within half an
    // hour.
    const double start = double(QDateTime::currentSecsSinceEpoch()) - 1000 * 1800.0;
    for (int i = 0; i < 2000; ++i) {
        const std::string title = "Programme " + std::to_string(i);
        const std::string desc = "A description of programme " + std::to_string(i)
            + " long enough to wrap onto a second line of the panel.";
        entries.push_back({ start + i * 1800.0, start + (i + 1) * 1800.0, arena->add(title),
            arena->add(desc) });
    }
    const guide::ProgrammeList list(std::move(entries), arena);
    bench::Rounds times;
    for (int round = 0; round < ROUNDS; ++round) {
        // Each round starts from a hidden panel, and the events of hiding it are handled before
        // the clock starts.
        panel.hide();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        // As the window does it: fill, place, size the rows, show, and the
        // relayout the shown viewport's resize brings.
        const int running = panel.fill(list, double(QDateTime::currentSecsSinceEpoch()), 0);
        panel.place_in(host.rect());
        panel.relayout_items();
        panel.show();
        panel.raise();
        panel.scroll_to_current();
        // Inside the timed part on purpose: layout and paint events that the calls above only
        // posted are paid for here.
        QCoreApplication::processEvents();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (panel.epgList->count() != 2000) {
            std::fprintf(
                stderr, "round %d: the panel holds %d rows\n", round, int(panel.epgList->count()));
            times.fail("the panel does not hold the 2,000 rows");
        } else if (running < 0) {
            times.fail("the panel marked no programme as running");
        } else {
            times.add(ms);
        }
    }
    return times.median();
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes before QApplication, whose constructor already connects to the display.
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    QApplication app(argc, argv);
    // TARKEL_BENCH_PANEL_ONLY=1: the panel figure alone (quick, for profiling).
    if (qEnvironmentVariable("TARKEL_BENCH_PANEL_ONLY") == QLatin1String("1")) {
        bench::figure("guide_panel_fill_2000", panel_fill_2000(), "ms");
        return 0;
    }

    // Home and server are declared before the window, so they are destroyed after it. The settings
    // and the guide file are also written before the window is constructed.
    TempHome home;
    LoopbackServer server;
    server.route("/get.php", { .body = playlist() });
    const QString url = server.url("/get.php?username=u&password=p");
    settings::Json doc = settings::Json::object();
    doc["savedPlaylists"]["All"] = { { "mode", "url" }, { "value", url.toStdString() } };
    home.write_settings(QByteArray::fromStdString(doc.dump()));
    guidegen::GuideSpec spec;
    spec.channels = CHANNELS;
    spec.days = 2;
    spec.per_day = 6;
    spec.desc_chars = 20;
    // Two days from yesterday cover yesterday and today, so the current time falls inside the
    // generated guide.
    spec.first_day = QDate::currentDate().addDays(-1);
    const QString cache_dir = guide::epg_cache_dir(home.configDir());
    QDir().mkpath(cache_dir);
    // The file name is derived from the same playlist URL that is loaded below; change one without
    // the other and this guide no longer sits under the name computed for that playlist.
    guidegen::write_guide(cache_dir + "/"
            + guide::guide_cache_file_name(guide::compute_autodetect_epg_url(url)),
        spec);

    MainWindow w;
    w.resize(1280, 900);
    w.show();
    // Keeps the reason of a failed step. Once it is set, the later waits are skipped rather than
    // running to their own five-minute limits.
    const char *unready = nullptr;
    if (!QTest::qWaitForWindowExposed(&w))
        unready = "the window was never shown";
    w._sources->load_playlist_from_url(url, QStringLiteral("All"));
    if (!unready
        && !bench::wait_until(
            [&] { return w._guide->_epg_indices.contains("playlist::All"); }, WAIT_MS))
        unready = "the guide index was not ready";
    w._channel_list->show_channels_for(QStringLiteral("All"));
    if (!unready && !bench::wait_until([&] { return w.sidebar->count() == CHANNELS; }, WAIT_MS))
        unready = "the list did not fill";
    if (unready) {
        bench::figure_errors({ "guide_cards_refresh_100_rows", "guide_cards_create_100_rows",
                                 "guide_cards_scroll_100k_worst_stall" },
            unready);
        bench::figure("guide_panel_fill_2000", panel_fill_2000(), "ms");
        return 1;
    }
    QTest::qWait(500);

    // Making 100 cards, on rows far apart so each round starts without any.
    bench::Rounds create;
    bench::Rounds refresh;
    for (int round = 0; round < ROUNDS; ++round) {
        // Rounds 0 to 6 start at rows 5,000, 15,000 and so on up to 65,000.
        const int first = 5000 + round * 10000;
        w.sidebar->scrollToItem(w.sidebar->item(first), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        // Stopped after the scroll's events are handled and before the clock, so that its timeout
        // cannot come in a later processEvents of this round.
        w._guide_display->scroll_timer()->stop();
        // Cards made before the clock (the minute's refresh) are not this call's.
        if (const int before = cards_in(w, first, first + 99); before > 0) {
            std::fprintf(stderr, "round %d: %d cards before the call\n", round, before);
            create.fail("the rows had cards before the call");
        }
        QElapsedTimer t;
        t.start();
        // With updates off, the list does not repaint for each card. Turning them on again only
        // schedules a paint, which the processEvents after the reading carries out, so painting is
        // not in the figure.
        w.sidebar->setUpdatesEnabled(false);
        w._guide_display->refresh_visible_rows(first, first + 99, 0);
        w.sidebar->setUpdatesEnabled(true);
        create.add(double(t.nsecsElapsed()) / 1e6);
        if (cards_in(w, first, first + 99) != 100) {
            std::fprintf(stderr, "round %d: %d cards\n", round, cards_in(w, first, first + 99));
            create.fail("the rows did not all get a card");
            // The second call is a pure refresh only if all 100 rows already have cards, so a
            // shortfall spoils both figures.
            refresh.fail("the rows did not all get a card");
        }
        QCoreApplication::processEvents();
        t.restart();
        w.sidebar->setUpdatesEnabled(false);
        w._guide_display->refresh_visible_rows(first, first + 99, 0);
        w.sidebar->setUpdatesEnabled(true);
        refresh.add(double(t.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }

    // Scrolling top to bottom, the cards following after each pause.
    QScrollBar *bar = w.sidebar->verticalScrollBar();
    bar->setValue(0);
    // Lets the work caused by the jump back to the top finish before the stall meter exists.
    QTest::qWait(300);
    platform::StallMeter stalls;
    QElapsedTimer scroll_clock;
    scroll_clock.start();
    for (int step = 1; step <= SCROLL_STEPS; ++step) {
        // The product needs 64 bits: at step 400 a maximum above 5,368,709 would overflow an int.
        // The maximum is read anew at each step, so the last one goes to the end of the range as
        // it then stands.
        bar->setValue(int(qint64(bar->maximum()) * step / SCROLL_STEPS));
        // Waiting 30 ms beyond the debounce gives the cards time to follow at every step.
        QTest::qWait(guide::EPG_SCROLL_DEBOUNCE_MS + 30);
    }
    stalls.stop();
    // Looks at the row near the viewport's top left corner, which must be 99,900 or later. With no
    // item there the row is -1 and the check fails.
    const bool at_end = w.sidebar->row(w.sidebar->itemAt(QPoint(4, 4))) >= CHANNELS - 100;
    if (!at_end)
        std::fprintf(stderr, "the list did not stay at its end\n");
    const auto [first, last] = w._guide_display->visible_row_range();
    std::fprintf(stderr, "scrolled in %lld ms; last rows %d-%d with %d cards\n",
        scroll_clock.elapsed(), first, last, cards_in(w, first, last));

    // Runs after the stall meter has stopped, so filling the panel cannot count as a scrolling
    // stall.
    const bench::Value fill = panel_fill_2000();
    w.close();

    bench::figure("guide_cards_refresh_100_rows", refresh.median(), "ms");
    bench::figure("guide_cards_create_100_rows", create.median(), "ms");
    bench::figure("guide_cards_scroll_100k_worst_stall",
        bench::Value(double(stalls.worst_ms()))
            .unless_failed(at_end, "the list did not stay at its end"),
        "ms");
    bench::figure("guide_panel_fill_2000", fill, "ms");
    return 0;
}
