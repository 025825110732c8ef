// The controls over the video in the real main window on an X display (Xvfb
// when none), with a loopback stream playing:
//
// - one tick of the 500 ms buffer poll and of the 120 ms hover poll (bar
//   shown and hidden, pointer in and out of the band), one overlay layout,
//   10,000 mouse moves through the event filter, and the synchronous libmpv
//   calls the two polls make in 60 s;
// - a drag of 200 moves on the buffer bar of the film played again from its
//   start, driven by a 16 ms timer: the longest gap between its ticks, and the
//   time from the release until the player shows the target;
// - 200 toolbar show/hide cycles 100 ms apart against a run without, three
//   pairs in turns: the extra frames libmpv dropped per run, the longest stall
//   of a 16 ms watchdog and the longest gap between two frames the render
//   surface swapped;
// - 1,000 key presses (shortcut rows and keys handed to libmpv): the share
//   whose effect is there after one turn of the event loop, and the time one
//   press takes.

#include "main_window.h"
#include "playback_controller.h"

#include "bench_common.h"
#include "bench_watch.h"
#include "clips.h"
#include "loopback_server.h"
#include "mpv_player.h"
#include "mpv_render.h"
#include "mpv_widget.h"
#include "overlay_controller.h"
#include "temp_home.h"
#include "floating_toolbar.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::median;
using bench::percentile;

constexpr int WAIT_MS = 20000;

double ms_of(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// Frames libmpv dropped so far (output and decoder); a failure when a counter
// cannot be read: an unread counter is no count of none.
bench::Value frame_drops(MPVWidget *w)
{
    double total = 0;
    for (const char *p : { "frame-drop-count", "decoder-frame-drop-count" }) {
        try {
            const QVariant v = w->player->get_property(p);
            bool ok = false;
            const double n = v.toDouble(&ok);
            if (!v.isValid() || !ok)
                return bench::Value::failed(std::string("libmpv gave no ") + p);
            total += n;
        } catch (...) {
            return bench::Value::failed(std::string("libmpv could not read ") + p);
        }
    }
    return total;
}

// A run that ends before its figures: each says why.
int end_early(const char *why)
{
    bench::figure_errors(
        { "overlay_buffer_poll_p99", "overlay_hover_poll_p99", "overlay_layout_median",
            "overlay_filter_move_p99", "overlay_poll_mpv_calls", "overlay_drag_worst_stall",
            "overlay_drag_settle_ms", "toolbar_toggle_extra_dropped_frames",
            "toolbar_toggle_worst_stall", "toolbar_toggle_worst_frame_gap",
            "toolbar_toggle_baseline_worst_frame_gap", "toolbar_toggle_baseline_worst_stall",
            "key_first_turn_share", "key_handling_p99" },
        why);
    return 1;
}

bool wait_playing(MainWindow &window, const QString &url)
{
    QSignalSpy started(window.videoWidget, &MPVWidget::playbackStarted);
    window._playback->play_single_source(url, QStringLiteral("Bench"));
    return started.wait(WAIT_MS) || started.count() > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    QApplication app(argc, argv);
    TempHome home;
    home.env().set("IPTV_SCREENSHOTS_DIR", home.filePath("shots"));
    const QString clip = testclips::mp4_clip(60);
    const QString ts = testclips::ts_clip(30);
    if (clip.isEmpty() || ts.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the clips\n");
        return end_early("ffmpeg could not make the clips");
    }
    LoopbackServer server;
    server.serve_file("/film.mp4", clip, "video/mp4");
    server.serve_file("/live.ts", ts, "video/MP2T");

    MainWindow window;
    window.resize(1280, 720);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return end_early("the window was never shown");
    window.videoWidget->player->set_property("ao", "null");
    if (!wait_playing(window, server.url("/film.mp4")))
        return end_early("the film did not play");
    QTest::qWait(1500);
    QWidget *container = window.video_container;
    const QPoint band
        = container->mapToGlobal(QPoint(container->width() / 2, container->height() - 30));
    const QPoint above = container->mapToGlobal(QPoint(container->width() / 2, 20));

    // The polls' own timers give way to timed calls of the same slots.
    window._overlay_ctl->buffer_poll_timer()->stop();
    window._overlay_ctl->hover_poll_timer()->stop();
    std::vector<double> buffer_ms, hover_ms, layout_ms;
    for (const QPoint &where : { band, above }) {
        QCursor::setPos(where);
        QTest::qWait(200);
        window._overlay_ctl->poll_hover();
        for (int i = 0; i < 300; ++i) {
            buffer_ms.push_back(ms_of([&] { window._overlay_ctl->poll_buffer(); }));
            hover_ms.push_back(ms_of([&] { window._overlay_ctl->poll_hover(); }));
            layout_ms.push_back(ms_of([&] { window._overlay_ctl->layout(); }));
            QCoreApplication::processEvents();
        }
    }

    // Mouse moves as the window system delivers them to the video: offered to
    // the player's mouse layer and, ignored there, to every widget up the
    // chain, each offer passing the filter.
    std::vector<double> move_ms;
    QWidget *layer = window.videoWidget->findChild<QWidget *>(QStringLiteral("mpvMouseOverlay"));
    QWidget *target = layer ? layer : static_cast<QWidget *>(window.videoWidget);
    ulong stamp = 1;
    for (int i = 0; i < 10000; ++i) {
        const QPoint local(
            40 + (i * 7) % (target->width() - 80), target->height() - 10 - (i * 13) % 500);
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(target->mapToGlobal(local)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        move.setTimestamp(++stamp);
        QSpontaneKeyEvent::setSpontaneous(&move);
        move_ms.push_back(ms_of([&] { QApplication::sendEvent(target, &move); }));
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }

    // Synchronous libmpv calls of the two polls over 60 s of their ticks.
    quint64 poll_calls = 0;
    {
        QTimer buffer_tick, hover_tick;
        buffer_tick.setInterval(500);
        hover_tick.setInterval(120);
        auto counted = [&](void (overlay::OverlayController::*poll)()) {
            const quint64 before = MpvPlayer::sync_calls_on_this_thread();
            (window._overlay_ctl->*poll)();
            poll_calls += MpvPlayer::sync_calls_on_this_thread() - before;
        };
        QObject::connect(
            &buffer_tick, &QTimer::timeout, [&] { counted(&overlay::OverlayController::poll_buffer); });
        QObject::connect(
            &hover_tick, &QTimer::timeout, [&] { counted(&overlay::OverlayController::poll_hover); });
        buffer_tick.start();
        hover_tick.start();
        for (int s = 0; s < 60; ++s) {
            QCursor::setPos(s % 2 ? band : above);
            QTest::qWait(1000);
        }
    }
    window._overlay_ctl->buffer_poll_timer()->start();
    window._overlay_ctl->hover_poll_timer()->start();

    // The film ended during the minute above: it is played again from its
    // start, so the drag seeks a running film whose length the bar knows.
    const char *unready = nullptr;
    if (!wait_playing(window, server.url("/film.mp4")))
        unready = "the film did not play again before the drag";
    else if (!QTest::qWaitFor(
                 [&] {
                     const QVariant pos = window.videoWidget->snapshot().time_pos;
                     return window._overlay_ctl->state().duration > 1 && pos.isValid()
                         && pos.toDouble() < window._overlay_ctl->state().duration / 2;
                 },
                 WAIT_MS))
        unready = "the bar knew no duration of the running film";

    // A drag of 200 moves on the bar, one per 16 ms tick.
    QCursor::setPos(band);
    QTest::qWait(500);
    QWidget *bar = window._overlay_ctl->widgets().bar;
    double drag_worst = 0;
    bench::Value settle = bench::Value::failed("not measured");
    {
        const int y = bar->height() / 2;
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(2, y));
        QTimer tick;
        tick.setInterval(16);
        tick.setTimerType(Qt::PreciseTimer);
        QElapsedTimer clock;
        qint64 last = -1;
        int moves = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                drag_worst = std::max(drag_worst, double(now - last) / 1e6);
            last = now;
            QTest::mouseMove(bar, QPoint(2 + (bar->width() - 4) * moves / 200, y));
            ++moves;
        });
        clock.start();
        tick.start();
        while (moves < 200)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        tick.stop();
        const QPoint end(bar->width() * 3 / 4, y);
        // The position the release asks for, as the bar reckons it.
        const double duration = window._overlay_ctl->state().duration;
        const double target = duration * end.x() / std::max(1, bar->width());
        const QVariant before = window.videoWidget->snapshot().time_pos;
        if (!unready && duration <= 1)
            unready = "the bar lost the film's duration during the drag";
        else if (!unready && before.isValid() && std::abs(before.toDouble() - target) < 0.5)
            unready = "the player stood at the target before the release";
        QElapsedTimer since;
        since.start();
        QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
        while (!unready && since.elapsed() < WAIT_MS) {
            const QVariant pos = window.videoWidget->snapshot().time_pos;
            if (pos.isValid() && std::abs(pos.toDouble() - target) < 0.5) {
                settle = double(since.nsecsElapsed()) / 1e6;
                break;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        if (unready)
            settle = bench::Value::failed(unready);
        else if (!settle.ok())
            settle = bench::Value::failed("the player never showed the target");
    }

    // Toolbar show/hide against runs without, on the 25 fps stream, in turns:
    // one run's dropped frames are a handful either way, so the extra count
    // is taken over several pairs.
    constexpr int TOOLBAR_PAIRS = 3;
    struct ToolbarRun
    {
        bench::Value drops = 0;
        double stall = 0;
        double frame_gap = 0;
        int frames = 0;
    };
    auto toolbar_run = [&](bool toggle, ToolbarRun &run) {
        if (!wait_playing(window, server.url("/live.ts")))
            return false;
        QCursor::setPos(above);
        QTest::qWait(1500);
        GLVideoSurface *surface = window.videoWidget->findChild<GLVideoSurface *>();
        QElapsedTimer clock;
        qint64 last = -1;
        QMetaObject::Connection swapped;
        if (surface)
            swapped = QObject::connect(surface, &QOpenGLWidget::frameSwapped, [&] {
                ++run.frames;
                const qint64 now = clock.nsecsElapsed();
                if (last >= 0)
                    run.frame_gap = std::max(run.frame_gap, double(now - last) / 1e6);
                last = now;
            });
        bench::TickWatchdog dog;
        const bench::Value before = frame_drops(window.videoWidget);
        clock.start();
        dog.start();
        for (int i = 0; i < 200; ++i) {
            if (toggle)
                window.floatingToolbar->setVisible(i % 2 == 0);
            QTest::qWait(100);
        }
        dog.stop();
        QObject::disconnect(swapped);
        window.floatingToolbar->hide();
        run.drops = frame_drops(window.videoWidget) - before;
        run.stall = std::max(0.0, dog.worst() - 16.0);
        return true;
    };
    bench::Value base_drops = 0, toggled_drops = 0;
    double base_stall = 0, base_gap = 0, stall = 0, gap = 0;
    bool base_framed = true, framed = true;
    window._overlay_ctl->hover_poll_timer()->stop(); // the pointer stays put; the cycles decide
    for (int pair = 0; pair < TOOLBAR_PAIRS; ++pair) {
        ToolbarRun base, toggled;
        if (!toolbar_run(false, base) || !toolbar_run(true, toggled))
            return end_early("the live stream did not play");
        auto add = [](const bench::Value &sum, const bench::Value &n) {
            return !sum.ok() ? sum : !n.ok() ? n : bench::Value(*sum + *n);
        };
        base_drops = add(base_drops, base.drops);
        toggled_drops = add(toggled_drops, toggled.drops);
        if (base.drops.ok() && toggled.drops.ok())
            std::printf("toolbar pair %d: %.0f dropped frames without the cycles, %.0f with them\n",
                pair, *base.drops, *toggled.drops);
        base_stall = std::max(base_stall, base.stall);
        base_gap = std::max(base_gap, base.frame_gap);
        base_framed = base_framed && base.frames >= 2;
        stall = std::max(stall, toggled.stall);
        gap = std::max(gap, toggled.frame_gap);
        framed = framed && toggled.frames >= 2;
    }
    window._overlay_ctl->hover_poll_timer()->start();

    // 1,000 key presses while playing: rows of the table (volume 0 and 9) and
    // a key handed to libmpv (Home). A row's effect is the window's; a handed
    // key's is libmpv taking the keypress, after which its own input queue
    // runs the binding.
    std::vector<double> key_ms;
    int first_turn = 0, presses = 0;
    window.videoWidget->player->command({ "keybind", "HOME", "add speed 0.001" });
    window.videoWidget->setFocus();
    for (int i = 0; i < 1000; ++i) {
        const bool row = i % 2 == 0;
        const int volume = window.floatingToolbar->volume_slider->value();
        int key = Qt::Key_Home;
        QString text;
        if (row) {
            key = volume >= 100 ? Qt::Key_9 : Qt::Key_0;
            text = key == Qt::Key_9 ? "9" : "0";
        }
        QKeyEvent press(QEvent::KeyPress, key, {}, text);
        const quint64 calls = MpvPlayer::sync_calls_on_this_thread();
        key_ms.push_back(ms_of([&] { QApplication::sendEvent(window.videoWidget, &press); }));
        const bool handed = MpvPlayer::sync_calls_on_this_thread() > calls && press.isAccepted();
        QCoreApplication::processEvents();
        ++presses;
        const bool done = row ? window.floatingToolbar->volume_slider->value() != volume : handed;
        first_turn += done ? 1 : 0;
        QTest::qWait(5);
    }
    window.videoWidget->cleanup();

    using bench::figure;
    figure("overlay_buffer_poll_p99", percentile(buffer_ms, 99), "ms", 3);
    figure("overlay_hover_poll_p99", percentile(hover_ms, 99), "ms", 3);
    figure("overlay_layout_median", median(layout_ms), "ms", 3);
    figure("overlay_filter_move_p99", percentile(move_ms, 99), "ms", 3);
    // Calls the two polls made on the interface thread: a guard that they keep
    // reading the snapshot (0 today), not a cost.
    figure("overlay_poll_mpv_calls", double(poll_calls), "calls", 0);
    figure("overlay_drag_worst_stall", drag_worst, "ms", 1);
    figure("overlay_drag_settle_ms", settle, "ms", 1);
    // Per run of 200 cycles: the pairs' toggled drops less their runs without,
    // over the pairs. Either way of zero is noise.
    figure("toolbar_toggle_extra_dropped_frames",
        (toggled_drops - base_drops) / bench::Value(TOOLBAR_PAIRS), "frames", 1);
    // The worst of every run of each kind.
    figure("toolbar_toggle_worst_stall", stall, "ms", 1);
    // Gaps between frames need frames: fewer than two swapped, there was no gap to take.
    figure("toolbar_toggle_worst_frame_gap",
        bench::Value(gap).unless_failed(framed, "the surface swapped no frames"), "ms", 1);
    figure("toolbar_toggle_baseline_worst_frame_gap",
        bench::Value(base_gap).unless_failed(base_framed, "the surface swapped no frames"), "ms",
        1);
    figure("toolbar_toggle_baseline_worst_stall", base_stall, "ms", 1);
    figure("key_first_turn_share", 100.0 * first_turn / std::max(1, presses), "%", 1);
    figure("key_handling_p99", percentile(key_ms, 99), "ms", 3);
    return 0;
}
