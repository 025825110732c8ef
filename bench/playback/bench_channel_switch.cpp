// Channel switch latency: from the click on a channel row of the real main
// window to the player widget's playbackStarted, for twenty switches between
// two loopback TS streams, against two floors of the same switches done on
// one libmpv player driven directly with loadfile, timed to the first
// time-pos above 0 after libmpv's playback-restart, the criterion the widget
// confirms a start by:
//   - the render floor: a player with the window player's options (hwdec,
//     deinterlace, cache) drawing through the render API into a bare
//     QOpenGLWidget of the video widget's size, as ours draws;
//   - the older floor that draws nothing (vo=null), kept for comparison.
// Runs on an X display (Xvfb when none). A second window run with
// deinterlacing off shows what the default deinterlace filter costs; it is
// reported apart from the headline figures.

#include "main_window.h"

#include "bench_common.h"
#include "channels/channel_list_controller.h"
#include "clips.h"
#include "config_store.h"
#include "loopback_server.h"
#include "mpv_player.h"
#include "mpv_widget.h"
#include "temp_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QTest>
#include <QTimer>

#include <mpv/render_gl.h>

#include <atomic>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr int SWITCHES = 20;
// The switches are made in turns (the window, the window without
// deinterlacing, the widget alone, the render floor, the bare floor, then the
// window again ...), so that a load that drifts over the run weighs on all
// of them alike; each turn starts its player afresh and warms it up.
constexpr int TURNS = 4;
constexpr int PER_TURN = SWITCHES / TURNS;
constexpr int WARMUP = 2;
constexpr int WAIT_MS = 20000;

// One switch on the bare player: loadfile, then the first time-pos > 0 after
// the restart of the new entry.
double raw_switch(MpvPlayer &p, std::atomic<int> &phase, const QString &url)
{
    phase = 1; // waiting for playback-restart
    QElapsedTimer t;
    t.start();
    p.command({ "loadfile", url, "replace" });
    while (phase.load() != 3) {
        if (t.elapsed() > WAIT_MS)
            return -1;
        usleep(200);
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// The least a render-API player needs: libmpv's update callback asks for a
// repaint, paintGL renders into the widget's framebuffer, each swap is
// reported back.
class FloorSurface : public QOpenGLWidget
{
public:
    explicit FloorSurface(MpvPlayer *player)
        : player_(player)
    {
        connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
            if (ctx_)
                mpv_render_context_report_swap(ctx_);
        });
    }
    ~FloorSurface() override
    {
        if (!ctx_)
            return;
        makeCurrent();
        mpv_render_context_free(ctx_);
        doneCurrent();
    }

protected:
    void initializeGL() override
    {
        mpv_opengl_init_params gl {};
        gl.get_proc_address = [](void *, const char *name) -> void * {
            QOpenGLContext *c = QOpenGLContext::currentContext();
            return c ? reinterpret_cast<void *>(c->getProcAddress(name)) : nullptr;
        };
        char api[] = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = { { MPV_RENDER_PARAM_API_TYPE, api },
            { MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl }, { MPV_RENDER_PARAM_INVALID, nullptr } };
        if (mpv_render_context_create(&ctx_, player_->handle(), params) < 0) {
            ctx_ = nullptr;
            return;
        }
        mpv_render_context_set_update_callback(
            ctx_,
            [](void *self) {
                auto *w = static_cast<FloorSurface *>(self);
                QMetaObject::invokeMethod(
                    w, [w] { w->update(); }, Qt::QueuedConnection);
            },
            this);
    }
    void paintGL() override
    {
        if (!ctx_)
            return;
        mpv_opengl_fbo fbo { int(defaultFramebufferObject()), int(width() * devicePixelRatioF()),
            int(height() * devicePixelRatioF()), 0 };
        int flip = 1;
        mpv_render_param params[] = { { MPV_RENDER_PARAM_OPENGL_FBO, &fbo },
            { MPV_RENDER_PARAM_FLIP_Y, &flip }, { MPV_RENDER_PARAM_INVALID, nullptr } };
        mpv_render_context_render(ctx_, params);
    }

private:
    MpvPlayer *player_;
    mpv_render_context *ctx_ = nullptr;
};

// The time on `clock` at which the widget reports its start, read as the
// signal is emitted on the interface thread (as the floors read theirs in
// the reaction that the start hands over): the turn of the event loop that
// returns from the wait is not counted.
class StartClock
{
public:
    StartClock(MPVWidget *widget, const QElapsedTimer &clock)
    {
        connection_ = QObject::connect(widget, &MPVWidget::playbackStarted, widget, [this, &clock] {
            if (ms_ < 0)
                ms_ = double(clock.nsecsElapsed()) / 1e6;
            loop_.quit();
        });
    }
    ~StartClock() { QObject::disconnect(connection_); }
    // Milliseconds to the start, or -1 when none came in time.
    double wait() const
    {
        if (ms_ < 0) {
            QTimer::singleShot(WAIT_MS, &loop_, &QEventLoop::quit);
            loop_.exec();
        }
        return ms_;
    }

private:
    QMetaObject::Connection connection_;
    mutable QEventLoop loop_;
    double ms_ = -1;
};

// The window player's settings the render floor copies: decoding, output
// timing, deinterlacing and the cache.
constexpr const char *COPIED_OPTIONS[] = { "hwdec", "keep-open", "keep-open-pause", "deinterlace",
    "cache", "cache-secs", "demuxer-max-bytes", "demuxer-max-back-bytes", "stream-lavf-o",
    "video-sync", "interpolation", "video-timing-offset" };

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    QApplication app(argc, argv);
    TempHome home;

    const QString clip = testclips::ts_clip(8);
    if (clip.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        bench::figure_errors(
            { "channel_switch_click_to_started_median", "channel_switch_direct_loadfile_median",
                "channel_switch_ratio", "channel_switch_render_floor_median",
                "channel_switch_ratio_render_floor", "channel_switch_player_widget_alone_median",
                "channel_switch_window_over_widget_ratio",
                "channel_switch_no_deinterlace_click_to_started_median",
                "channel_switch_no_deinterlace_ratio" },
            "ffmpeg could not make the clip");
        return 1;
    }
    LoopbackServer server;
    server.serve_file("/a.ts", clip, "video/MP2T");
    server.serve_file("/b.ts", clip, "video/MP2T");
    const QString urls[2] = { server.url("/a.ts"), server.url("/b.ts") };

    // The window, with the settings as a new user has them, then once more
    // with deinterlacing switched off: on by default, it puts a deinterlace
    // filter into the new stream's chain, which the two other players lack.
    platform::OptionSet window_options;
    QSize video_size;
    auto window_switches = [&](bool deinterlace, bench::Rounds &out) -> bool {
        MainWindow window;
        window.resize(1000, 640);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            out.fail("the window was never shown");
            return false;
        }
        window.videoWidget->player->set_property("ao", "null");
        if (!deinterlace)
            window._config_store->update_value("deinterlaceEnabled", false);
        window._channel_list->state().showing_categories = false;
        window.sidebar->clear();
        for (int i = 0; i < 2; ++i) {
            auto *item = new QListWidgetItem(QStringLiteral("Channel %1").arg(i), window.sidebar);
            item->setData(Qt::UserRole, urls[i]);
            item->setData(Qt::UserRole + 1, item->text());
        }
        for (int i = 0; i < WARMUP + PER_TURN; ++i) {
            QListWidgetItem *item = window.sidebar->item(i % 2);
            const QPoint at = window.sidebar->visualItemRect(item).center();
            QElapsedTimer t;
            const StartClock clock(window.videoWidget, t);
            t.start();
            QTest::mouseClick(window.sidebar->viewport(), Qt::LeftButton, {}, at);
            const double ms = clock.wait();
            if (ms < 0) {
                std::fprintf(stderr, "window switch %d did not start\n", i);
                out.fail("a switch did not start");
                return false;
            }
            if (i >= WARMUP)
                out.add(ms);
            QTest::qWait(300); // let the picture run a moment, as a viewer would
        }
        if (deinterlace) {
            for (const char *name : COPIED_OPTIONS) {
                try {
                    window_options.set(QString::fromLatin1(name),
                        window.videoWidget->player->get_property_string(QString::fromLatin1(name)));
                } catch (const std::exception &) { }
            }
            video_size = window.videoWidget->size();
        }
        window.videoWidget->cleanup();
        return true;
    };
    bench::Rounds window_ms;
    bench::Rounds window_no_deint_ms;

    // The player widget alone in a plain window of the same size: what the
    // render surface and the start protocol cost without the main window.
    bench::Rounds widget_ms;
    const auto widget_turn = [&] {
        QWidget plain;
        auto *video = new MPVWidget(&plain);
        video->setGeometry(0, 0, 760, 600);
        plain.resize(1000, 640);
        plain.show();
        if (!QTest::qWaitForWindowExposed(&plain))
            return widget_ms.fail("the window was never shown");
        video->player->set_property("ao", "null");
        for (int i = 0; i < WARMUP + PER_TURN; ++i) {
            QElapsedTimer t;
            const StartClock clock(video, t);
            t.start();
            video->play(urls[i % 2]);
            const double ms = clock.wait();
            if (ms < 0) {
                video->cleanup();
                return widget_ms.fail("a switch did not start");
            }
            if (i >= WARMUP)
                widget_ms.add(ms);
            QTest::qWait(300);
        }
        video->cleanup();
    };

    // The render floor: the same player options, drawing as ours does, with
    // nothing else on screen.
    bench::Rounds render_floor_ms;
    const auto render_floor_turn = [&] {
        platform::OptionSet options = window_options;
        options.set("vo", "libmpv");
        options.set("ao", "null");
        auto player = MpvPlayer::create(options);
        std::atomic<int> phase { 0 };
        QElapsedTimer t;
        double started_ms = -1;
        // Waited for in an event loop, so frames are drawn and reported while
        // it waits (QTest::qWaitFor would sleep between its turns).
        QEventLoop loop;
        QTimer give_up;
        give_up.setSingleShot(true);
        QObject::connect(&give_up, &QTimer::timeout, &loop, &QEventLoop::quit);
        player->register_event_callback(MPV_EVENT_PLAYBACK_RESTART, [&](const MpvEvent &) {
            if (phase.load() == 1)
                phase = 2;
        });
        player->observe_property("time-pos", [&](const QString &, const QVariant &v) {
            if (phase.load() == 2 && v.isValid() && !v.isNull() && v.toDouble() > 0) {
                phase = 3;
                // Handed to the interface thread, as the widget hands its confirmation.
                QMetaObject::invokeMethod(
                    &loop,
                    [&] {
                        started_ms = double(t.nsecsElapsed()) / 1e6;
                        loop.quit();
                    },
                    Qt::QueuedConnection);
            }
        });
        FloorSurface surface(player.get());
        surface.resize(video_size.isValid() ? video_size : QSize(760, 600));
        surface.show();
        if (!QTest::qWaitForWindowExposed(&surface))
            return render_floor_ms.fail("the window was never shown");
        for (int i = 0; i < WARMUP + PER_TURN; ++i) {
            started_ms = -1;
            phase = 1;
            t.start();
            player->command({ "loadfile", urls[i % 2], "replace" });
            give_up.start(WAIT_MS);
            loop.exec();
            give_up.stop();
            if (started_ms < 0) {
                std::fprintf(stderr, "render floor switch %d did not start\n", i);
                render_floor_ms.fail("a switch did not start");
                break;
            }
            if (i >= WARMUP)
                render_floor_ms.add(started_ms);
            QTest::qWait(300);
        }
        player->command({ "stop" });
        surface.hide();
    };

    // The floor that draws nothing.
    bench::Rounds raw_ms;
    const auto raw_turn = [&] {
        platform::OptionSet options;
        options.set("vo", "null");
        options.set("ao", "null");
        options.set("keep-open", true);
        options.set("hwdec", "auto");
        auto player = MpvPlayer::create(options);
        std::atomic<int> phase { 0 };
        player->register_event_callback(MPV_EVENT_PLAYBACK_RESTART, [&](const MpvEvent &) {
            if (phase.load() == 1)
                phase = 2;
        });
        player->observe_property("time-pos", [&](const QString &, const QVariant &v) {
            if (phase.load() == 2 && v.isValid() && !v.isNull() && v.toDouble() > 0)
                phase = 3;
        });
        for (int i = 0; i < WARMUP + PER_TURN; ++i) {
            const double ms = raw_switch(*player, phase, urls[i % 2]);
            if (ms < 0) {
                std::fprintf(stderr, "direct switch %d did not start\n", i);
                raw_ms.fail("a switch did not start");
                break;
            }
            if (i >= WARMUP)
                raw_ms.add(ms);
            usleep(300 * 1000);
        }
        player->terminate();
    };

    // The floors copy the window player's options: without them they are no
    // floor of it. A player that failed a turn takes no further turns.
    bool copied = false;
    for (int turn = 0; turn < TURNS; ++turn) {
        if (!window_ms.failed())
            copied = window_switches(true, window_ms) || copied;
        if (!window_no_deint_ms.failed())
            window_switches(false, window_no_deint_ms);
        if (!widget_ms.failed())
            widget_turn();
        if (!copied)
            render_floor_ms.fail("the window's options were not read");
        else if (!render_floor_ms.failed())
            render_floor_turn();
        if (!raw_ms.failed())
            raw_turn();
    }

    using bench::figure;
    const bench::Value a = window_ms.median();
    const bench::Value b = raw_ms.median();
    figure("channel_switch_click_to_started_median", a, "ms", 1);
    figure("channel_switch_direct_loadfile_median", b, "ms", 1);
    figure("channel_switch_ratio", a / b, "x", 2);
    const bench::Value r = render_floor_ms.median();
    figure("channel_switch_render_floor_median", r, "ms", 1);
    figure("channel_switch_ratio_render_floor", a / r, "x", 2);
    figure("channel_switch_player_widget_alone_median", widget_ms.median(), "ms", 1);
    figure("channel_switch_window_over_widget_ratio", a / widget_ms.median(), "x", 2);
    // Diagnostic only: the headline figures above keep the default settings.
    const bench::Value c = window_no_deint_ms.median();
    figure("channel_switch_no_deinterlace_click_to_started_median", c, "ms", 1);
    figure("channel_switch_no_deinterlace_ratio", c / b, "x", 2);
    const bool all_ran = window_ms.ok() && window_no_deint_ms.ok() && widget_ms.ok()
        && render_floor_ms.ok() && raw_ms.ok();
    return all_ran ? 0 : 1;
}
