// Frame gaps across entering and leaving picture-in-picture (ten cycles, a
// 25 fps 720p stream from the loopback server), the worst stall of an edge
// drag at 120 moves a second, and the watermark's hover test per move.
//
// The process is prepared as the program prepares it (one GL share group), so
// the player keeps its render context across the move. A gap counts from the
// move to each of the next ten presented frames: what the move costs. Beside
// them: the longest gap of 5 s of playback without moves (the floor under
// software GL), how many new sizes a second the window takes during the drag
// (over the time the drag took), and the same drag on a bare GL widget (what a
// new window size costs Qt and the GL driver alone), in turns with the video's.
// BENCH_PIP_TRACE=1 logs every event delivery over 4 ms and every long gap.

#include "bench_common.h"

#include "pip/pip_window.h"
#include "watermark/watermark_overlay.h"

#include "mpv_render.h"
#include "mpv_widget.h"
#include "platform/runtime.h"

#include "clips.h"
#include "loopback_server.h"
#include "temp_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <atomic>
#include <functional>

namespace {

const bool TRACE = qEnvironmentVariableIsSet("BENCH_PIP_TRACE");

QElapsedTimer &clock_since_start()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

double now_ms()
{
    return double(clock_since_start().nsecsElapsed()) / 1e6;
}

// The gaps between presented frames: after start(n), the gaps up to the n-th
// frame count towards `worst`; between begin_steady() and end_steady(), a
// stretch without moves, towards `steady`.
struct GapMeter : QObject
{
    double last = -1;
    int counted = 0;
    double worst = 0;
    bool in_steady = false;
    double steady = 0;
    int steady_frames = 0;
    void attach(QOpenGLWidget *surface)
    {
        connect(surface, &QOpenGLWidget::frameSwapped, this, [this] {
            const double now = now_ms();
            const double gap = now - last;
            if (counted > 0) {
                worst = std::max(worst, gap);
                --counted;
            } else if (in_steady) {
                steady = std::max(steady, gap);
                ++steady_frames;
            }
            if (TRACE && gap > 50)
                std::fprintf(stderr, "  %8.1f frame gap %.1f ms\n", now, gap);
            last = now;
        });
    }
    void start(int frames)
    {
        last = now_ms();
        counted = frames;
        worst = 0;
    }
    void begin_steady()
    {
        last = now_ms();
        steady = 0;
        steady_frames = 0;
        in_steady = true;
    }
    void end_steady() { in_steady = false; }
};

// Under BENCH_PIP_TRACE, logs the event deliveries that take over 4 ms.
struct TracingApp : QApplication
{
    using QApplication::QApplication;
    int depth = 0;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!TRACE)
            return QApplication::notify(receiver, event);
        const double begin = now_ms();
        const int type = int(event->type());
        ++depth;
        const bool result = QApplication::notify(receiver, event);
        --depth;
        const double ms = now_ms() - begin;
        if (ms > 4)
            std::fprintf(stderr, "  %8.1f %*sevent %d -> %s %.1f ms\n", now_ms(), depth * 2, "",
                type, receiver->metaObject()->className(), ms);
        return result;
    }
};

void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Counts the resize events a widget receives.
struct ResizeCounter : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

void mark(const char *what)
{
    if (TRACE)
        std::fprintf(stderr, "  %8.1f %s\n", now_ms(), what);
}

struct DragResult
{
    bench::Value worst_stall = 0; // the longest pass of the event loop during the drag
    bench::Value sizes_per_s = 0; // new window sizes a second: how closely it follows
};

// A run that ends before its figures: each says why.
int end_early(const char *why)
{
    bench::figure_errors(
        { "pip_enter_frame_gap_max_ms", "pip_exit_frame_gap_max_ms", "pip_steady_frame_gap_max_ms",
            "pip_cycles_extra_start_files", "pip_resize_worst_stall_ms", "pip_resize_sizes_per_s",
            "pip_resize_bare_gl_worst_stall_ms", "watermark_hit_test_per_move_us" },
        why);
    return 1;
}

// An edge drag at 120 moves a second on `target`, hosted in `pip`.
DragResult edge_drag(PiPWindow &pip, QWidget *target)
{
    pip.setGeometry(100, 100, 480, 270);
    spin(500);
    const QPoint start = pip.mapToGlobal(QPoint(479, 135));
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent ev(type, QPointF(target->mapFromGlobal(global)), QPointF(global),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &ev);
    };
    ResizeCounter resizes;
    pip.installEventFilter(&resizes);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    std::vector<double> stalls;
    QElapsedTimer pace;
    pace.start();
    // 240 moves at 120 a second ask 2 s; a loaded machine takes longer.
    // Every pass of the loop counts, also those between two moves: work a
    // move leaves for later (a timer, a drawing pass) keeps the next one
    // waiting just the same.
    auto timed_pass = [&](const std::function<void()> &pass) {
        const double begin = now_ms();
        pass();
        stalls.push_back(now_ms() - begin);
        if (TRACE && stalls.back() > 10)
            std::fprintf(stderr, "  %8.1f pass took %.1f ms\n", now_ms(), stalls.back());
    };
    for (int i = 1; i <= 240; ++i) {
        while (pace.nsecsElapsed() < qint64(i) * 1000000000LL / 120)
            timed_pass([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 1); });
        timed_pass([&] {
            send(QEvent::MouseMove, start + QPoint(i % 120, 0), Qt::LeftButton);
            QCoreApplication::processEvents();
        });
    }
    const double drag_s = double(pace.nsecsElapsed()) / 1e9;
    std::fprintf(stderr, "edge drag: 240 moves in %.2f s, %d new sizes\n", drag_s, resizes.count);
    send(QEvent::MouseButtonRelease, start, Qt::NoButton);
    pip.removeEventFilter(&resizes);
    // A drag that gave the window no new size measured no resizing.
    if (resizes.count == 0) {
        const bench::Value none = bench::Value::failed("the window took no new size");
        return { none, none };
    }
    return { bench::percentile(stalls, 100), bench::Value(resizes.count) / bench::Value(drag_s) };
}

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    platform::prepare_process();
    TracingApp app(argc, argv);
    clock_since_start();
    TempHome home;
    LoopbackServer server;
    const QString clip = testclips::sized_ts_clip(1280, 720, 60);
    if (clip.isEmpty())
        return end_early("ffmpeg could not make the clip");
    server.serve_file("/live.ts", clip, "video/MP2T");

    QWidget main;
    auto *layout = new QVBoxLayout(&main);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *video = new MPVWidget(&main);
    layout->addWidget(video);
    main.resize(960, 540);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return end_early("the window was never shown");
    video->player->set_property("ao", "null");
    std::atomic<int> start_files { 0 };
    video->player->register_event_callback(
        MPV_EVENT_START_FILE, [&](const MpvEvent &) { ++start_files; });
    QSignalSpy started(video, &MPVWidget::playbackStarted);
    video->play(server.url("/live.ts"));
    if (!started.wait(30000))
        return end_early("the stream did not play");
    spin(1500);

    // The same steps as the main window's entering and leaving.
    constexpr int FRAMES_AFTER_MOVE = 10;
    GapMeter gaps;
    gaps.attach(video->_gl_surface);
    PiPWindow pip(&main);
    double enter_worst = 0, exit_worst = 0;
    // Every move is followed by its ten frames, or its gap is not taken.
    bool enter_framed = true, exit_framed = true;
    for (int cycle = 0; cycle < 10; ++cycle) {
        mark("enter");
        gaps.start(FRAMES_AFTER_MOVE);
        layout->removeWidget(video);
        pip.set_video_widget(video);
        pip.apply_video_aspect();
        pip.show();
        pip.raise();
        spin(1200);
        enter_framed = enter_framed && gaps.counted == 0;
        enter_worst = std::max(enter_worst, gaps.worst);
        mark("exit");
        gaps.start(FRAMES_AFTER_MOVE);
        pip.take_video_widget();
        layout->addWidget(video);
        pip.hide();
        video->show();
        spin(1200);
        exit_framed = exit_framed && gaps.counted == 0;
        exit_worst = std::max(exit_worst, gaps.worst);
    }
    // Steady playback: a stretch without moves, once the last move's frames
    // are in.
    gaps.begin_steady();
    spin(5000);
    gaps.end_steady();
    const char *too_few = "fewer than ten frames followed a move";
    bench::figure("pip_enter_frame_gap_max_ms",
        bench::Value(enter_worst).unless_failed(enter_framed, too_few), "ms");
    bench::figure("pip_exit_frame_gap_max_ms",
        bench::Value(exit_worst).unless_failed(exit_framed, too_few), "ms");
    bench::figure("pip_steady_frame_gap_max_ms",
        bench::Value(gaps.steady)
            .unless_failed(gaps.steady_frames >= 10, "too few frames of steady playback"),
        "ms");
    bench::figure("pip_cycles_extra_start_files", start_files.load() - 1, "loads");

    // An edge drag on the playing picture in the small window, and the same
    // drag with a bare GL widget in its place (the video paused), in turns.
    constexpr int DRAG_ROUNDS = 3;
    bench::Rounds video_stall, video_sizes, bare_stall;
    auto *bare = new QOpenGLWidget;
    for (int round = 0; round < DRAG_ROUNDS; ++round) {
        video->player->set_property("pause", "no");
        layout->removeWidget(video);
        pip.set_video_widget(video);
        pip.show();
        const DragResult drag = edge_drag(pip, video);
        video_stall.add(drag.worst_stall);
        video_sizes.add(drag.sizes_per_s);
        video->player->set_property("pause", "yes");
        pip.take_video_widget();
        layout->addWidget(video);
        video->show();
        pip.set_video_widget(bare);
        spin(500);
        bare_stall.add(edge_drag(pip, bare).worst_stall);
        pip.take_video_widget();
        bare->hide();
    }
    bench::figure("pip_resize_worst_stall_ms", video_stall.max(), "ms");
    bench::figure("pip_resize_sizes_per_s", video_sizes.median(), "sizes");
    bench::figure("pip_resize_bare_gl_worst_stall_ms", bare_stall.max(), "ms");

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
    const double per_move_us = double(hit.nsecsElapsed()) / 1e3 / moves;
    // No move over the mark: the test never got past its first check.
    bench::figure("watermark_hit_test_per_move_us",
        bench::Value(per_move_us).unless_failed(hits > 0, "no move was over the watermark"), "us");
    return hits >= 0 ? 0 : 1;
}
