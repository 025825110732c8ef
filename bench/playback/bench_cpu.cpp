// Processor time of the whole process while the real main window (1280x720,
// X display with software GL) stays idle on its loop clip, plays a 640x360
// clip, and plays it minimised; against mpv itself (--vo=gpu --hwdec=no) on
// the same clips in the same run, in a window of the same size. Also the
// longest interface-thread stall while playing, and how many frames each
// phase drew into the player's surface.
//
// BENCH_SECONDS sets the length of each measured phase (default 30).

#include "main_window.h"

#include "bench_common.h"
#include "mpv_render.h"
#include "mpv_widget.h"
#include "placeholder_video.h"
#include "platform/paths.h"
#include "platform/stall_watchdog.h"
#include "temp_home.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int WARMUP_MS = 3000;
constexpr int START_WAIT_MS = 20000;

int phase_ms()
{
    bool ok = false;
    const int s = qEnvironmentVariableIntValue("BENCH_SECONDS", &ok);
    return (ok && s > 0 ? s : 30) * 1000;
}

double own_cpu_seconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
        + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// utime + stime of another process, in seconds.
double process_cpu_seconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (rest.size() < 13)
        return -1;
    return double(rest.at(11).toLongLong() + rest.at(12).toLongLong())
        / double(sysconf(_SC_CLK_TCK));
}

// Percent of one core the process used while the event loop ran `ms`.
double measure_own(int ms)
{
    QTest::qWait(WARMUP_MS);
    const double before = own_cpu_seconds();
    QElapsedTimer t;
    t.start();
    QTest::qWait(ms);
    return 100.0 * (own_cpu_seconds() - before) / (double(t.nsecsElapsed()) / 1e9);
}

double measure_mpv(const QString &clip, int ms)
{
    QProcess mpv;
    mpv.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mpv.setStandardOutputFile(QProcess::nullDevice());
    mpv.start(QStringLiteral("mpv"),
        { QStringLiteral("--vo=gpu"), QStringLiteral("--hwdec=no"), QStringLiteral("--ao=null"),
            QStringLiteral("--loop-file=inf"), QStringLiteral("--geometry=1280x720"),
            QStringLiteral("--no-config"), QStringLiteral("--really-quiet"), clip });
    if (!mpv.waitForStarted(5000))
        return -1;
    QTest::qWait(WARMUP_MS);
    const double before = process_cpu_seconds(mpv.processId());
    QElapsedTimer t;
    t.start();
    QTest::qWait(ms);
    const double after = process_cpu_seconds(mpv.processId());
    const double wall = double(t.nsecsElapsed()) / 1e9;
    mpv.terminate();
    if (!mpv.waitForFinished(5000))
        mpv.kill();
    if (before < 0 || after < 0)
        return -1;
    return 100.0 * (after - before) / wall;
}

// A 640x360 clip of 30 s (testsrc picture + sine tone), made once per run.
QString make_clip(const QString &dir)
{
    const QString path = QDir(dir).filePath(QStringLiteral("play_640x360.mp4"));
    QProcess ff;
    ff.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=640x360:rate=25:duration=30"), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:duration=30"), QStringLiteral("-c:v"),
            QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
            QStringLiteral("aac"), QStringLiteral("-shortest"), path });
    if (!ff.waitForFinished(120000) || ff.exitCode() != 0)
        return {};
    return path;
}

quint64 drawn(const QWidget *video)
{
    quint64 n = 0;
    for (const GLVideoSurface *s : video->findChildren<GLVideoSurface *>())
        n += s->frames_drawn();
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    QApplication app(argc, argv);
    TempHome home;
    const int ms = phase_ms();
    const QString clip = make_clip(home.path());
    const QString idle_clip = platform::get_resource_path(QStringLiteral("base.mp4"));
    if (clip.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }

    double idle = -1, playing = -1, minimised = -1;
    qint64 worst_stall = -1;
    quint64 drawn_playing = 0, drawn_minimised = 0;
    {
        MainWindow window;
        window.resize(1280, 720);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        idle = measure_own(ms);

        QSignalSpy started(window.videoWidget, &MPVWidget::playbackStarted);
        window._play_single_source(clip, QStringLiteral("Bench clip"));
        window.videoWidget->player->set_property(QStringLiteral("ao"), QStringLiteral("null"));
        window.videoWidget->player->set_property(
            QStringLiteral("loop-file"), QStringLiteral("inf"));
        if (started.isEmpty() && !started.wait(START_WAIT_MS)) {
            std::fprintf(stderr, "the clip did not start\n");
            return 1;
        }
        QTest::qWait(WARMUP_MS);
        platform::StallMeter stalls;
        const quint64 d0 = drawn(window.videoWidget);
        playing = measure_own(ms);
        worst_stall = stalls.worst_ms();
        drawn_playing = drawn(window.videoWidget) - d0;

        window.showMinimized();
        QTest::qWait(500);
        const quint64 d1 = drawn(window.videoWidget);
        minimised = measure_own(ms);
        drawn_minimised = drawn(window.videoWidget) - d1;
        window.showNormal();
        window.videoWidget->cleanup();
    }
    const double mpv_idle = measure_mpv(idle_clip, ms);
    const double mpv_playing = measure_mpv(clip, ms);

    std::printf("cpu (%% of one core over %d s): ours idle %.1f, playing %.1f, minimised %.1f; "
                "mpv idle clip %.1f, playing %.1f; frames drawn playing %llu, minimised %llu\n",
        ms / 1000, idle, playing, minimised, mpv_idle, mpv_playing,
        static_cast<unsigned long long>(drawn_playing),
        static_cast<unsigned long long>(drawn_minimised));
    std::printf("FIGURE cpu_idle_pct %.1f %%\n", idle);
    std::printf("FIGURE cpu_playing_pct %.1f %%\n", playing);
    std::printf("FIGURE cpu_mpv_idle_clip_pct %.1f %%\n", mpv_idle);
    std::printf("FIGURE cpu_mpv_playing_pct %.1f %%\n", mpv_playing);
    std::printf(
        "FIGURE cpu_idle_ratio_mpv_idle_clip %.2f x\n", mpv_idle > 0 ? idle / mpv_idle : -1);
    std::printf(
        "FIGURE cpu_playing_ratio_mpv %.2f x\n", mpv_playing > 0 ? playing / mpv_playing : -1);
    std::printf("FIGURE cpu_minimised_playing_pct %.1f %%\n", minimised);
    std::printf("FIGURE playback_worst_stall_ms %lld ms\n", static_cast<long long>(worst_stall));
    return 0;
}
