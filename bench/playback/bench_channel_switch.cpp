// Channel switch latency: from the click on a channel row of the real main
// window to the player widget's playbackStarted, for ten switches between two
// loopback TS streams; against the floor of the same switches done on one
// libmpv player driven directly with loadfile (vo=null, ao=null), timed to
// the first time-pos above 0 after libmpv's playback-restart, the criterion
// the widget confirms a start by. Runs on an X display (Xvfb when none).
// A second window run with deinterlacing off shows what the default
// deinterlace filter costs; it is reported apart from the headline figures.

#include "main_window.h"

#include "bench_common.h"
#include "clips.h"
#include "loopback_server.h"
#include "mpv_player.h"
#include "mpv_widget.h"
#include "temp_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

using bench::median;

constexpr int SWITCHES = 10;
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
        return 1;
    }
    LoopbackServer server;
    server.serve_file("/a.ts", clip, "video/MP2T");
    server.serve_file("/b.ts", clip, "video/MP2T");
    const QString urls[2] = { server.url("/a.ts"), server.url("/b.ts") };

    // The window, with the settings as a new user has them, then once more
    // with deinterlacing switched off: on by default, it puts a deinterlace
    // filter into the new stream's chain, which the two other players lack.
    auto window_switches = [&](bool deinterlace, std::vector<double> &out) -> bool {
        MainWindow window;
        window.resize(1000, 640);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.videoWidget->player->set_property("ao", "null");
        if (!deinterlace)
            window._update_config_value(QStringLiteral("deinterlaceEnabled"), false);
        window.showing_categories = false;
        window.sidebar->clear();
        for (int i = 0; i < 2; ++i) {
            auto *item = new QListWidgetItem(QStringLiteral("Channel %1").arg(i), window.sidebar);
            item->setData(Qt::UserRole, urls[i]);
            item->setData(Qt::UserRole + 1, item->text());
        }
        for (int i = 0; i < WARMUP + SWITCHES; ++i) {
            QListWidgetItem *item = window.sidebar->item(i % 2);
            const QPoint at = window.sidebar->visualItemRect(item).center();
            QSignalSpy started(window.videoWidget, &MPVWidget::playbackStarted);
            QElapsedTimer t;
            t.start();
            QTest::mouseClick(window.sidebar->viewport(), Qt::LeftButton, {}, at);
            if (started.isEmpty() && !started.wait(WAIT_MS)) {
                std::fprintf(stderr, "window switch %d did not start\n", i);
                return false;
            }
            const double ms = double(t.nsecsElapsed()) / 1e6;
            if (i >= WARMUP)
                out.push_back(ms);
            QTest::qWait(300); // let the picture run a moment, as a viewer would
        }
        window.videoWidget->cleanup();
        return true;
    };
    std::vector<double> window_ms;
    std::vector<double> window_no_deint_ms;
    if (!window_switches(true, window_ms) || !window_switches(false, window_no_deint_ms))
        return 1;

    // The player widget alone in a plain window of the same size: what the
    // render surface and the start protocol cost without the main window.
    std::vector<double> widget_ms;
    {
        QWidget plain;
        auto *video = new MPVWidget(&plain);
        video->setGeometry(0, 0, 760, 600);
        plain.resize(1000, 640);
        plain.show();
        if (!QTest::qWaitForWindowExposed(&plain))
            return 1;
        video->player->set_property("ao", "null");
        for (int i = 0; i < WARMUP + SWITCHES; ++i) {
            QSignalSpy started(video, &MPVWidget::playbackStarted);
            QElapsedTimer t;
            t.start();
            video->play(urls[i % 2]);
            if (started.isEmpty() && !started.wait(WAIT_MS))
                return 1;
            if (i >= WARMUP)
                widget_ms.push_back(double(t.nsecsElapsed()) / 1e6);
            QTest::qWait(300);
        }
        video->cleanup();
    }

    // The floor.
    std::vector<double> raw_ms;
    {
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
        for (int i = 0; i < WARMUP + SWITCHES; ++i) {
            const double ms = raw_switch(*player, phase, urls[i % 2]);
            if (ms < 0) {
                std::fprintf(stderr, "direct switch %d did not start\n", i);
                return 1;
            }
            if (i >= WARMUP)
                raw_ms.push_back(ms);
            usleep(300 * 1000);
        }
        player->terminate();
    }

    const double a = median(window_ms);
    const double b = median(raw_ms);
    std::printf("FIGURE channel_switch_click_to_started_median %.1f ms\n", a);
    std::printf("FIGURE channel_switch_direct_loadfile_median %.1f ms\n", b);
    std::printf("FIGURE channel_switch_ratio %.2f x\n", a / b);
    std::printf("FIGURE channel_switch_player_widget_alone_median %.1f ms\n", median(widget_ms));
    std::printf("FIGURE channel_switch_window_over_widget_ratio %.2f x\n", a / median(widget_ms));
    // Diagnostic only: the headline figures above keep the default settings.
    const double c = median(window_no_deint_ms);
    std::printf("FIGURE channel_switch_no_deinterlace_click_to_started_median %.1f ms\n", c);
    std::printf("FIGURE channel_switch_no_deinterlace_ratio %.2f x\n", c / b);
    return 0;
}
