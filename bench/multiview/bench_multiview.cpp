// Multi-view in the real main window on an X display (Xvfb when none), nine
// loopback TS streams:
//
// - multiview_one_cell_first_frame_ms: a saved grid of one stream restored,
//   from the call until its cell confirms playback;
// - multiview_3x3_all_frames_ms: a saved 3x3 grid of nine streams restored,
//   until the last cell confirms playback; multiview_3x3_ratio of the two;
// - multiview_start_worst_stall_ms: the longest gap of a 16 ms watchdog
//   timer while the 3x3 grid starts;
// - multiview_layout_switch_frames_ms: 3x3 to 4x3 until the carried streams
//   play again in a grid that is 4x3 (the switch rebuilds the cells);
//   maximise, restore and fullscreen are checked to keep every stream running;
// - multiview_rss_per_stream_mb: resident memory of the 4x3 grid over the
//   window before any grid, per stream playing in it (freed memory handed
//   back to the system before each reading);
// - multiview_exit_worst_stall_ms: the longest gap of the watchdog while
//   leaving, until the last cell has ended.

#include "main_window.h"

#include "bench_common.h"
#include "bench_watch.h"
#include "clips.h"
#include "fullscreen_keys.h"
#include "loopback_server.h"
#include "mpv_widget.h"
#include "multiview_controller.h"
#include "multiview_widget.h"
#include "temp_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <cstdio>
#include <malloc.h>

namespace {

constexpr int WAIT_MS = 60000;

// A run that ends before its figures: each says why.
int end_early(const char *why)
{
    bench::figure_errors(
        { "multiview_one_cell_first_frame_ms", "multiview_3x3_all_frames_ms", "multiview_3x3_ratio",
            "multiview_start_worst_stall_ms", "multiview_layout_switch_frames_ms",
            "multiview_rss_per_stream_mb", "multiview_exit_worst_stall_ms" },
        why);
    return 1;
}

bool all_playing(MainWindow &w, int count)
{
    MultiViewWidget *grid = w._multiview->grid_view;
    if (!grid)
        return false;
    for (int i = 0; i < count && i < grid->cells.size(); ++i)
        if (!grid->cells[i]->player_widget->playback_started.load())
            return false;
    return true;
}

// Cells of the grid whose stream plays.
int playing_streams(MainWindow &w)
{
    MultiViewWidget *grid = w._multiview->grid_view;
    int n = 0;
    for (int i = 0; grid && i < grid->cells.size(); ++i)
        n += grid->cells[i]->player_widget && grid->cells[i]->player_widget->playback_started.load()
            ? 1
            : 0;
    return n;
}

// Resident memory once freed memory went back to the system: what is held.
long held_rss_kib()
{
    malloc_trim(0);
    return bench::status_kib("VmRSS");
}

bench::Value wait_all_playing(MainWindow &w, int count, const QElapsedTimer &since)
{
    if (!QTest::qWaitFor([&] { return all_playing(w, count); }, WAIT_MS))
        return bench::Value::failed("a cell did not play");
    return double(since.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    QApplication app(argc, argv);
    TempHome home;
    const QString ts = testclips::ts_clip(30);
    if (ts.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the clips\n");
        return end_early("ffmpeg could not make the clips");
    }
    LoopbackServer server;
    QList<MultiViewStream> nine;
    for (int i = 0; i < 9; ++i) {
        const QByteArray path = "/s" + QByteArray::number(i) + ".ts";
        server.serve_file(path, ts, "video/MP2T");
        nine.append({ server.url(QString::fromLatin1(path)), QStringLiteral("S%1").arg(i), QString() });
    }

    MainWindow window;
    window.resize(1280, 720);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return end_early("the window was never shown");
    window.videoWidget->player->set_property("ao", "null");
    window._multiview->player_created = [](MpvPlayer *p) { p->set_property("ao", "null"); };
    QTest::qWait(500);
    const long rss_before = held_rss_kib();
    bench::TickWatchdog watchdog;

    // One cell.
    QElapsedTimer clock;
    clock.start();
    window._multiview->restore_state({ "1x2_horizontal", { nine[0] }, 0 });
    const bench::Value one = wait_all_playing(window, 1, clock);
    window._multiview->leave(false, false);
    QTest::qWait(500);

    // Nine cells.
    watchdog.start();
    clock.restart();
    window._multiview->restore_state({ "3x3", nine, 0 });
    const qint64 restore_call_ms = clock.elapsed();
    if (!QTest::qWaitFor([&] { return !window._multiview->grid_view->players_pending(); }, WAIT_MS)) {
        std::fprintf(stderr, "the grid's players were not all made\n");
        return end_early("the grid's players were not all made");
    }
    std::printf("restoring the 3x3 grid returned after %lld ms; its players were all made after "
                "%lld ms, the worst stall until then %.0f ms\n",
        restore_call_ms, clock.elapsed(), watchdog.worst());
    const bench::Value all = wait_all_playing(window, 9, clock);
    // Until the last cell played, or until the wait gave up.
    const bench::Value start_stall
        = bench::Value(watchdog.stop()).unless_failed(all.ok(), all.why().c_str());
    QTest::qWait(1000);

    // Maximise, restore and fullscreen keep the streams running.
    QList<int> hits;
    for (int i = 0; i < 9; ++i)
        hits << server.hits("/s" + QByteArray::number(i) + ".ts");
    window._multiview->on_cell_double_click(4);
    QTest::qWait(500);
    window._multiview->on_cell_double_click(4);
    QTest::qWait(500);
    window._fullscreen_keys->toggle_fullscreen();
    QTest::qWait(500);
    window._fullscreen_keys->toggle_fullscreen();
    QTest::qWait(500);
    bool kept = all_playing(window, 9);
    for (int i = 0; i < 9; ++i)
        kept = kept && server.hits("/s" + QByteArray::number(i) + ".ts") == hits[i];
    if (!kept)
        std::fprintf(stderr, "maximise, restore or fullscreen restarted a stream\n");

    // Layout switch. The switch ignores a request while the grid is being
    // built or for the layout it has: the carried cells would play on.
    clock.restart();
    window._multiview->switch_layout("4x3");
    const bench::Value carried = wait_all_playing(window, 9, clock);
    MultiViewWidget *grid = window._multiview->grid_view;
    const QString layout_now = grid ? grid->get_layout_id() : QString();
    const bench::Value switched
        = carried.unless_failed(layout_now == QLatin1String("4x3") && grid->cells.size() == 12,
            "the grid did not become 4x3");
    if (layout_now != QLatin1String("4x3"))
        std::fprintf(stderr, "the grid's layout after the switch: %s\n", qPrintable(layout_now));
    QTest::qWait(1000);
    const long rss_grid = held_rss_kib();
    const int streams = playing_streams(window);
    // The memory of a grid whose streams play, per stream (its empty cells
    // hold no player of their own).
    const bench::Value rss_per_stream = !switched.ok()
        ? switched
        : (bench::Value((rss_grid - rss_before) / 1024.0) / bench::Value(streams))
              .unless_failed(streams == 9, "not the nine streams played in the grid");

    // Leaving: the longest stall while the cells end over the next turns.
    QPointer<MultiViewWidget> leaving = window._multiview->grid_view;
    watchdog.start();
    clock.restart();
    window._multiview->leave(false, false);
    const double exit_call_ms = double(clock.nsecsElapsed()) / 1e6;
    const bool gone = QTest::qWaitFor([&] { return leaving.isNull(); }, WAIT_MS);
    if (!gone)
        std::fprintf(stderr, "the grid was never gone\n");
    const double ended_ms = double(clock.nsecsElapsed()) / 1e6;
    const bench::Value exit_ms
        = bench::Value(watchdog.stop()).unless_failed(gone, "the grid was never gone");
    std::printf("leaving returned after %.0f ms; the grid was gone after %.0f ms\n", exit_call_ms,
        ended_ms);
    QTest::qWait(300);

    bench::figure("multiview_one_cell_first_frame_ms", one, "ms");
    bench::figure("multiview_3x3_all_frames_ms", all, "ms");
    bench::figure("multiview_3x3_ratio", all / one, "x");
    bench::figure("multiview_start_worst_stall_ms", start_stall, "ms");
    bench::figure("multiview_layout_switch_frames_ms", switched, "ms");
    bench::figure("multiview_rss_per_stream_mb", rss_per_stream, "MB");
    bench::figure("multiview_exit_worst_stall_ms", exit_ms, "ms");
    std::printf("maximise/restore/fullscreen kept the streams: %s\n", kept ? "yes" : "no");
    window.videoWidget->cleanup();
    return kept && gone ? 0 : 1;
}
