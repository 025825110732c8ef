// Frame gaps across entering and leaving picture-in-picture (ten cycles, a
// 25 fps 720p stream from the loopback server), the worst stall of an edge
// drag at 120 moves a second, and the watermark's hover test per move.

#include "bench_common.h"

#include "pip/pip_window.h"
#include "watermark/watermark_overlay.h"

#include "mpv_render.h"
#include "mpv_widget.h"

#include "clips.h"
#include "loopback_server.h"
#include "temp_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <atomic>

namespace {

// Waits `ms` while the event loop runs, recording the largest gap between
// presented frames.
struct GapMeter : QObject
{
    QElapsedTimer clock;
    qint64 last = -1;
    double worst = 0;
    void attach(GLVideoSurface *s)
    {
        clock.start();
        connect(s, &QOpenGLWidget::frameSwapped, this, [this] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                worst = std::max(worst, double(now - last) / 1e6);
            last = now;
        });
    }
    void reset()
    {
        last = clock.nsecsElapsed();
        worst = 0;
    }
};

void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    QApplication app(argc, argv);
    TempHome home;
    LoopbackServer server;
    const QString clip = testclips::sized_ts_clip(1280, 720, 60);
    if (clip.isEmpty())
        return 1;
    server.serve_file("/live.ts", clip, "video/MP2T");

    QWidget main;
    auto *layout = new QVBoxLayout(&main);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *video = new MPVWidget(&main);
    layout->addWidget(video);
    main.resize(960, 540);
    main.show();
    QTest::qWaitForWindowExposed(&main);
    video->player->set_property("ao", "null");
    std::atomic<int> start_files { 0 };
    video->player->register_event_callback(
        MPV_EVENT_START_FILE, [&](const MpvEvent &) { ++start_files; });
    QSignalSpy started(video, &MPVWidget::playbackStarted);
    video->play(server.url("/live.ts"));
    if (!started.wait(30000))
        return 1;
    spin(1500);

    GapMeter gaps;
    gaps.attach(video->_gl_surface);
    PiPWindow pip(&main);
    double enter_worst = 0, exit_worst = 0;
    for (int cycle = 0; cycle < 10; ++cycle) {
        gaps.reset();
        layout->removeWidget(video);
        pip.set_video_widget(video);
        pip.show();
        pip.raise();
        spin(1200);
        enter_worst = std::max(enter_worst, gaps.worst);
        gaps.reset();
        pip.take_video_widget();
        layout->addWidget(video);
        pip.hide();
        video->show();
        spin(1200);
        exit_worst = std::max(exit_worst, gaps.worst);
    }
    bench::figure("pip_enter_frame_gap_max_ms", enter_worst, "ms");
    bench::figure("pip_exit_frame_gap_max_ms", exit_worst, "ms");
    bench::figure("pip_cycles_extra_start_files", start_files.load() - 1, "loads");

    // An edge drag at 120 moves a second on the picture in the small window.
    layout->removeWidget(video);
    pip.set_video_widget(video);
    pip.show();
    pip.setGeometry(100, 100, 480, 270);
    spin(500);
    const QPoint start = pip.mapToGlobal(QPoint(479, 135));
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent ev(type, QPointF(video->mapFromGlobal(global)), QPointF(global),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(video, &ev);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    double resize_worst = 0;
    QElapsedTimer pace;
    pace.start();
    for (int i = 1; i <= 240; ++i) {
        while (pace.nsecsElapsed() < qint64(i) * 1000000000LL / 120)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QElapsedTimer one;
        one.start();
        send(QEvent::MouseMove, start + QPoint(i % 120, 0), Qt::LeftButton);
        QCoreApplication::processEvents();
        resize_worst = std::max(resize_worst, double(one.nsecsElapsed()) / 1e6);
    }
    send(QEvent::MouseButtonRelease, start, Qt::NoButton);
    bench::figure("pip_resize_worst_stall_ms", resize_worst, "ms");

    // The hover test the main window's filter makes per mouse move.
    QTemporaryDir dir;
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.save(dir.filePath("wm.png"));
    QWidget container;
    container.resize(1920, 1080);
    WatermarkOverlay::Hooks hooks;
    hooks.playback_started = [] { return true; };
    hooks.should_show_placeholder = [] { return false; };
    hooks.video_params = [video] { return video->snapshot().video_params; };
    WatermarkOverlay::Settings settings;
    settings.config_dir = dir.path();
    settings.default_image_path = dir.filePath("wm.png");
    settings.default_click_url = "https://tarkel.example/";
    WatermarkOverlay overlay(&container, settings, hooks, true);
    overlay._init_watermarks();
    const int moves = 200000;
    QElapsedTimer hit;
    hit.start();
    int hits = 0;
    for (int i = 0; i < moves; ++i)
        hits += overlay.hit_test(QPoint(i % 1920, (i / 1920) % 1080)) ? 1 : 0;
    bench::figure("watermark_hit_test_per_move_us", double(hit.nsecsElapsed()) / 1e3 / moves, "us");
    return hits >= 0 ? 0 : 1;
}
