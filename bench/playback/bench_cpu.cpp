// Processor time of the real main window (1280x720, X display with software
// GL) against the mpv command and against the floor of this machine: a bare
// QOpenGLWidget drawing through libmpv's render API (bench_cpu_floor). All
// three are child processes run in turns (ours, mpv, floor, ours, mpv, ...)
// with the same video area (mpv's window and the floor's widget take the size
// of our video widget; the floor's window that of our window), the same
// hwdec value and the same video filter chain that our player reports.
//
// Per round: the window idle on its loop clip (mpv and floor play that clip),
// a progressive 25 fps clip, an interlaced one (fields of 50 fps woven into
// 25 frames, flagged interlaced), and ours minimised on the progressive clip.
// Each measured phase follows a warm-up; every ratio is the median of the
// rounds' own ratios, so a load that drifts between rounds cancels out.
//
// Also: the interface thread's share of a core while one channel plays, and
// the longest interface-thread stall while playing.
//
// BENCH_SECONDS sets the measured phase (default 10), BENCH_ROUNDS the rounds
// (default 3). With BENCH_PAINTS set, our window lists on standard error
// which widgets painted while measured ("PAINT paint <class> <name> <n>"):
// each such paint makes the whole window be composed through GL again.

#include "main_window.h"
#include "playback_controller.h"

#include "bench_common.h"
#include "mpv_player.h"
#include "mpv_render.h"
#include "mpv_widget.h"
#include "platform/paths.h"
#include "platform/stall_watchdog.h"
#include "temp_home.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int WARMUP_MS = 3000;
constexpr int START_WAIT_MS = 30000;
constexpr int WINDOW_W = 1280;
constexpr int WINDOW_H = 720;

int env_int(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// utime + stime in seconds from a /proc stat file (a process or one thread).
double stat_cpu_seconds(const QString &path)
{
    QFile f(path);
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

// ---- our window, in a child process ------------------------------------------

// With BENCH_PAINTS set: which widgets painted while measured, to stderr.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest)
            ++counts[QStringLiteral("%1 %2 %3")
                         .arg(e->type() == QEvent::Paint ? "paint" : "update-request",
                             o->metaObject()->className(), o->objectName())];
        return false;
    }
    void print() const
    {
        for (auto it = counts.begin(); it != counts.end(); ++it)
            std::fprintf(stderr, "PAINT %s %d\n", qPrintable(it->first), it->second);
    }
    std::map<QString, int> counts;
};

// bench_cpu --child-ours MODE [CLIP]; MODE idle, play or minimised. Prints
// "READY <video w> <video h>", "HWDEC <value>" and "VF <chain>" once playing;
// then "go" on standard input starts the stall meter and "stop" prints
// "STALL <ms>" and ends the process.
int child_ours(const QString &mode, const QString &clip)
{
    TempHome home;
    MainWindow window;
    window.resize(WINDOW_W, WINDOW_H);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    MPVWidget *video = window.videoWidget;
    if (mode != QLatin1String("idle")) {
        QSignalSpy started(video, &MPVWidget::playbackStarted);
        window._playback->play_single_source(clip, QStringLiteral("Bench clip"));
        video->player->set_property(QStringLiteral("ao"), QStringLiteral("null"));
        video->player->set_property(QStringLiteral("loop-file"), QStringLiteral("inf"));
        if (started.isEmpty() && !started.wait(START_WAIT_MS)) {
            std::fprintf(stderr, "the clip did not start\n");
            return 1;
        }
        if (mode == QLatin1String("minimised"))
            window.showMinimized();
    }
    // What the window's skip path reads: Qt's own state (a display without a
    // window manager keeps the window mapped).
    const bool minimised = bench::wait_until(
        [&] { return window.isMinimized(); }, mode == QLatin1String("minimised") ? 5000 : 0);
    QString vf;
    try {
        vf = video->player->get_property_string(QStringLiteral("vf"));
    } catch (const std::exception &) { }
    QString hwdec = QStringLiteral("auto");
    try {
        hwdec = video->player->get_property_string(QStringLiteral("hwdec"));
    } catch (const std::exception &) { }
    std::printf("READY %d %d\nHWDEC %s\nVF %s\nSTATE %s\n", video->width(), video->height(),
        qPrintable(hwdec), qPrintable(vf), minimised ? "minimised" : "normal");
    std::fflush(stdout);

    // Frames libmpv drew into the surface, and window compositions (each
    // redraws the whole window through GL, new frame or not).
    // Every visible surface hears of each composition: the most any heard.
    const QList<GLVideoSurface *> surfaces = window.findChildren<GLVideoSurface *>();
    std::vector<quint64> heard(size_t(surfaces.size()), 0);
    for (qsizetype i = 0; i < surfaces.size(); ++i)
        QObject::connect(surfaces[i], &QOpenGLWidget::frameSwapped, [&heard, i] { ++heard[i]; });
    const auto drawn = [&surfaces] {
        quint64 n = 0;
        for (const GLVideoSurface *s : surfaces)
            n += s->frames_drawn();
        return n;
    };
    quint64 drawn0 = 0;
    std::vector<quint64> heard0;
    PaintCounter paints;
    std::unique_ptr<platform::StallMeter> stalls;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[64];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            QCoreApplication::exit(1);
            return;
        }
        pending.append(buf, n);
        if (pending.contains("go\n") && !stalls) {
            stalls = std::make_unique<platform::StallMeter>();
            drawn0 = drawn();
            heard0 = heard;
            if (qEnvironmentVariableIsSet("BENCH_PAINTS"))
                qApp->installEventFilter(&paints);
        }
        if (pending.contains("stop\n")) {
            std::printf("DRAWN %llu %llu\n", static_cast<unsigned long long>(drawn() - drawn0),
                static_cast<unsigned long long>([&] {
                    quint64 most = 0;
                    for (size_t i = 0; i < heard.size(); ++i)
                        most = std::max(most, heard[i] - heard0[i]);
                    return most;
                }()));
            paints.print();
            std::printf("STALL %lld\n", static_cast<long long>(stalls ? stalls->worst_ms() : -1));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
    const int rc = QCoreApplication::exec();
    stalls.reset();
    window.showNormal();
    video->cleanup();
    return rc;
}

// ---- the runs, in the parent -------------------------------------------------

struct Size
{
    int w = 0, h = 0;
};

struct Run
{
    double cpu_pct = -1; // the whole process, % of one core
    double gui_pct = -1; // its main thread
    qint64 stall_ms = -1;
    Size video;
    qint64 drawn = -1, composed = -1; // frames drawn, window compositions
    QString hwdec, vf, state;
};

// mpv's own count of the frames it showed, read over its IPC socket: the
// advance of its estimated-frame-number (a loop of the clip starts it again)
// less the frames its video output dropped. A property mpv cannot give (no
// video, say) leaves the count unknown.
class MpvFrames
{
public:
    bool connect(const QString &path)
    {
        for (int i = 0; i < 100; ++i) {
            sock_.connectToServer(path);
            if (sock_.waitForConnected(100))
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    void begin()
    {
        drops0_ = get("frame-drop-count");
        sample();
    }
    void sample()
    {
        const double n = get("estimated-frame-number");
        if (n < 0)
            known_ = false;
        else if (last_ >= 0)
            shown_ += n >= last_ ? n - last_ : n;
        last_ = n;
    }
    // Frames shown since begin(), or -1 when mpv did not say.
    qint64 end()
    {
        sample();
        const double drops = get("frame-drop-count");
        if (!known_ || last_ < 0 || drops0_ < 0 || drops < 0)
            return -1;
        return qint64(shown_ - (drops >= drops0_ ? drops - drops0_ : drops));
    }

private:
    // The property's number, or -1 when mpv gave none within 2 s.
    double get(const char *name)
    {
        ++request_;
        sock_.write(QByteArray(R"({"command":["get_property",")") + name + R"("],"request_id":)"
            + QByteArray::number(request_) + "}\n");
        sock_.waitForBytesWritten(1000);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 2000) {
            qsizetype nl;
            while ((nl = buffer_.indexOf('\n')) >= 0) {
                const QJsonObject msg = QJsonDocument::fromJson(buffer_.left(nl)).object();
                buffer_.remove(0, nl + 1);
                if (msg.value("request_id").toInteger() == request_)
                    return msg.value("error").toString() == QLatin1String("success")
                        ? msg.value("data").toDouble(-1)
                        : -1;
            }
            if (sock_.state() != QLocalSocket::ConnectedState)
                return -1;
            if (sock_.waitForReadyRead(50))
                buffer_ += sock_.readAll();
        }
        return -1;
    }

    QLocalSocket sock_;
    QByteArray buffer_;
    qint64 request_ = 0;
    double drops0_ = -1, last_ = -1, shown_ = 0;
    bool known_ = true;
};

// The next line of the child's standard output that starts with `prefix`
// (without it), or a null string after `ms`.
QString wait_line(QProcess &p, const QByteArray &prefix, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        while (p.canReadLine()) {
            const QByteArray line = p.readLine().trimmed();
            if (line.startsWith(prefix))
                return QString::fromUtf8(line.mid(prefix.size()).trimmed());
        }
        if (p.state() == QProcess::NotRunning)
            return {};
        p.waitForReadyRead(100);
    }
    return {};
}

// Starts the child, waits for its READY, warms up, measures `ms`, ends it.
// A child that `talks` takes "go" and "stop" and reports its frames and
// stalls; ours also reports what it plays with. An `ipc` socket (mpv's) is
// asked for the frames it showed while measured.
Run measure(const QString &program, const QStringList &args, bool ours, bool talks, int ms,
    const QString &ipc = QString())
{
    Run run;
    QProcess p;
    // The players' complaints about missing hardware decoders and sound
    // servers would bury the figures.
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return run;
    const QString ready = wait_line(p, "READY", START_WAIT_MS);
    if (ready.isNull()) {
        std::fprintf(stderr, "%s did not start playing\n", qPrintable(program));
        p.kill();
        p.waitForFinished(5000);
        return run;
    }
    if (ours) {
        const QStringList wh = ready.split(QLatin1Char(' '));
        if (wh.size() == 2)
            run.video = { wh[0].toInt(), wh[1].toInt() };
        run.hwdec = wait_line(p, "HWDEC", 5000);
        run.vf = wait_line(p, "VF", 5000);
        run.state = wait_line(p, "STATE", 5000);
    }
    MpvFrames frames;
    const bool counted = !ipc.isEmpty() && frames.connect(ipc);
    QThread::msleep(WARMUP_MS);
    const qint64 pid = p.processId();
    const QString proc_stat = QStringLiteral("/proc/%1/stat").arg(pid);
    const QString main_stat = QStringLiteral("/proc/%1/task/%1/stat").arg(pid);
    if (talks) {
        p.write("go\n");
        p.waitForBytesWritten(1000);
    }
    if (counted)
        frames.begin();
    const double cpu0 = stat_cpu_seconds(proc_stat), gui0 = stat_cpu_seconds(main_stat);
    QElapsedTimer t;
    t.start();
    // mpv is asked a few times a second, so that a loop of the clip is seen.
    while (counted && t.elapsed() + 250 < ms) {
        QThread::msleep(250);
        frames.sample();
    }
    QThread::msleep(std::max<qint64>(0, ms - t.elapsed()));
    const double cpu1 = stat_cpu_seconds(proc_stat), gui1 = stat_cpu_seconds(main_stat);
    const double wall = double(t.nsecsElapsed()) / 1e9;
    if (cpu0 >= 0 && cpu1 >= 0) {
        run.cpu_pct = 100.0 * (cpu1 - cpu0) / wall;
        run.gui_pct = 100.0 * (gui1 - gui0) / wall;
    }
    if (talks) {
        p.write("stop\n");
        p.waitForBytesWritten(1000);
        const QStringList drawn = wait_line(p, "DRAWN", 10000).split(QLatin1Char(' '));
        if (drawn.size() == 2) {
            run.drawn = drawn[0].toLongLong();
            run.composed = drawn[1].toLongLong();
        }
        const QString stall = wait_line(p, "STALL", 10000);
        run.stall_ms = stall.isNull() ? -1 : stall.toLongLong();
        if (!p.waitForFinished(20000))
            p.kill();
    } else {
        if (counted)
            run.drawn = frames.end();
        p.terminate();
        if (!p.waitForFinished(5000))
            p.kill();
    }
    p.waitForFinished(5000);
    return run;
}

Run measure_mpv(const QString &clip, const Run &ours, int ms, const QString &ipc)
{
    QStringList args { QStringLiteral("--vo=gpu"), QStringLiteral("--gpu-sw=yes"),
        QStringLiteral("--hwdec=") + ours.hwdec, QStringLiteral("--ao=null"),
        QStringLiteral("--loop-file=inf"), QStringLiteral("--no-config"),
        QStringLiteral("--no-osc"),
        QStringLiteral("--geometry=%1x%2").arg(ours.video.w).arg(ours.video.h),
        QStringLiteral("--quiet"), QStringLiteral("--term-playing-msg=READY"),
        QStringLiteral("--input-ipc-server=") + ipc };
    if (!ours.vf.isEmpty())
        args << QStringLiteral("--vf=") + ours.vf;
    return measure(QStringLiteral("mpv"), args << clip, false, false, ms, ipc);
}

Run measure_floor(const QString &clip, const Run &ours, int ms)
{
    return measure(QStringLiteral(TARKEL_CPU_FLOOR),
        { QString::number(WINDOW_W), QString::number(WINDOW_H), QString::number(ours.video.w),
            QString::number(ours.video.h), ours.hwdec, ours.vf, clip },
        false, true, ms);
}

bool ffmpeg(const QStringList &args)
{
    QProcess ff;
    ff.start(QStringLiteral("ffmpeg"),
        QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y") } + args);
    return ff.waitForFinished(300000) && ff.exitStatus() == QProcess::NormalExit
        && ff.exitCode() == 0;
}

// 720x576 at 25 frames a second, 30 s, picture and tone: progressive, or
// fields of a 50 fps picture woven top field first and coded interlaced.
QString make_clip(const QString &dir, bool interlaced)
{
    const QString path = QDir(dir).filePath(
        interlaced ? QStringLiteral("interlaced.ts") : QStringLiteral("progressive.ts"));
    QStringList args { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("testsrc=size=720x576:duration=30:rate=") + (interlaced ? "50" : "25"),
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:sample_rate=48000:duration=30") };
    if (interlaced)
        args << QStringLiteral("-vf") << QStringLiteral("tinterlace=interleave_top,setfield=tff")
             << QStringLiteral("-flags") << QStringLiteral("+ildct+ilme");
    args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
         << QStringLiteral("veryfast") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
         << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-shortest") << path;
    return ffmpeg(args) ? path : QString();
}

// A run's processor share; a failure when the run did not measure it.
bench::Value cpu_of(const Run &run, const char *who)
{
    return run.cpu_pct >= 0 ? bench::Value(run.cpu_pct)
                            : bench::Value::failed(std::string(who) + " did not run its phase");
}

// A peer's processor share, taken only when it drew frames while measured
// (mpv counts its own, the floor reports its DRAWN): a peer that drew nothing
// did not do the work it is compared for.
bench::Value peer_cpu_of(const Run &run, const char *who)
{
    return cpu_of(run, who).unless_failed(run.drawn > 0,
        (std::string(who) + (run.drawn < 0 ? " reported no frame count" : " drew no frames"))
            .c_str());
}

// A stall a talking run reported; a failure when it reported none.
bench::Value stall_of(const Run &run, const char *who)
{
    return run.stall_ms >= 0 ? bench::Value(double(run.stall_ms))
                             : bench::Value::failed(std::string(who) + " reported no stall");
}

// Per-kind results of every round.
struct Series
{
    bench::Rounds ours, mpv, floor, ours_ratio, floor_ratio, gui, worst_stall, floor_worst_stall;

    void add(const Run &o, const Run &m, const Run &f)
    {
        const bench::Value ours_cpu = cpu_of(o, "our window"), mpv_cpu = peer_cpu_of(m, "mpv"),
                           floor_cpu = peer_cpu_of(f, "the floor");
        ours.add(ours_cpu);
        mpv.add(mpv_cpu);
        floor.add(floor_cpu);
        ours_ratio.add(ours_cpu / mpv_cpu);
        floor_ratio.add(floor_cpu / mpv_cpu);
        gui.add(o.gui_pct >= 0 ? bench::Value(o.gui_pct) : ours_cpu);
        worst_stall.add(stall_of(o, "our window"));
        floor_worst_stall.add(stall_of(f, "the floor"));
    }
    // A round whose window did not play: nothing of it is measured.
    void fail(const char *why)
    {
        for (bench::Rounds *r : { &ours, &mpv, &floor, &ours_ratio, &floor_ratio, &gui,
                 &worst_stall, &floor_worst_stall })
            r->fail(why);
    }
};

void load_line(const char *when)
{
    double avg[3] = {};
    if (getloadavg(avg, 3) == 3)
        std::printf("load average %s: %.2f %.2f %.2f (%ld cores)\n", when, avg[0], avg[1], avg[2],
            sysconf(_SC_NPROCESSORS_ONLN));
}

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    if (argc >= 3 && qstrcmp(argv[1], "--child-ours") == 0) {
        QApplication app(argc, argv);
        return child_ours(QString::fromLocal8Bit(argv[2]),
            argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    }
    QCoreApplication app(argc, argv);
    const int ms = env_int("BENCH_SECONDS", 10) * 1000;
    const int rounds = env_int("BENCH_ROUNDS", 3);
    QTemporaryDir dir;
    const QString progressive = make_clip(dir.path(), false);
    const QString interlaced = make_clip(dir.path(), true);
    const QString idle_clip = platform::get_resource_path(QStringLiteral("base.mp4"));
    if (progressive.isEmpty() || interlaced.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the clips\n");
        bench::figure_errors(
            { "cpu_idle_pct", "cpu_mpv_idle_clip_pct", "cpu_floor_idle_clip_pct", "cpu_playing_pct",
                "cpu_mpv_playing_pct", "cpu_floor_playing_pct", "cpu_playing_interlaced_pct",
                "cpu_mpv_playing_interlaced_pct", "cpu_floor_playing_interlaced_pct",
                "cpu_idle_ratio_mpv_idle_clip", "cpu_floor_idle_ratio_mpv_idle_clip",
                "cpu_idle_ratio_to_floor", "cpu_playing_ratio_mpv", "cpu_floor_playing_ratio_mpv",
                "cpu_playing_ratio_to_floor", "cpu_playing_interlaced_ratio_mpv",
                "cpu_floor_playing_interlaced_ratio_mpv", "cpu_playing_interlaced_ratio_to_floor",
                "cpu_playing_gui_thread_pct", "cpu_playing_interlaced_gui_thread_pct",
                "cpu_minimised_playing_pct", "playback_worst_stall_ms",
                "cpu_floor_worst_stall_ms" },
            "ffmpeg could not make the clips");
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString ipc = dir.filePath(QStringLiteral("mpv.sock"));
    const auto ours = [&](const char *mode, const QString &clip) {
        QStringList args { QStringLiteral("--child-ours"), QString::fromLatin1(mode) };
        if (!clip.isEmpty())
            args << clip;
        return measure(self, args, true, true, ms);
    };

    load_line("at start");
    std::map<std::string, Series> series;
    bench::Rounds minimised;
    for (int round = 0; round < rounds; ++round) {
        const std::pair<const char *, QString> kinds[] = { { "idle", idle_clip },
            { "progressive", progressive }, { "interlaced", interlaced } };
        for (const auto &[kind, clip] : kinds) {
            const bool idle = std::string(kind) == "idle";
            const Run o = ours(idle ? "idle" : "play", idle ? QString() : clip);
            if (o.cpu_pct < 0 || o.video.w <= 0) {
                // The others take their sizes from ours: no round of this kind.
                series[kind].fail("our window did not play");
                continue;
            }
            const Run m = measure_mpv(clip, o, ms, ipc);
            const Run f = measure_floor(clip, o, ms);
            std::printf("round %d %-11s ours %5.1f %% (interface thread %5.1f %%, worst stall %lld "
                        "ms, %lld frames drawn, %lld compositions)  mpv %5.1f %% (%lld frames)  "
                        "floor %5.1f %% "
                        "(%lld ms, %lld, %lld)  [video %dx%d, hwdec %s, vf %s]\n",
                round, kind, o.cpu_pct, o.gui_pct, static_cast<long long>(o.stall_ms),
                static_cast<long long>(o.drawn), static_cast<long long>(o.composed), m.cpu_pct,
                static_cast<long long>(m.drawn), f.cpu_pct, static_cast<long long>(f.stall_ms),
                static_cast<long long>(f.drawn), static_cast<long long>(f.composed), o.video.w,
                o.video.h, qPrintable(o.hwdec), o.vf.isEmpty() ? "none" : qPrintable(o.vf));
            std::fflush(stdout);
            series[kind].add(o, m, f);
        }
        const Run m = ours("minimised", progressive);
        minimised.add(cpu_of(m, "our minimised window")
                          .unless_failed(m.state == QLatin1String("minimised"),
                              "the window was not minimised"));
        std::printf(
            "round %d minimised ours %5.1f %% (%s)\n", round, m.cpu_pct, qPrintable(m.state));
        load_line("after the round");
    }

    const Series &idle = series["idle"], &prog = series["progressive"],
                 &inter = series["interlaced"];
    bench::figure("cpu_idle_pct", idle.ours.median(), "%");
    bench::figure("cpu_mpv_idle_clip_pct", idle.mpv.median(), "%");
    bench::figure("cpu_floor_idle_clip_pct", idle.floor.median(), "%");
    bench::figure("cpu_playing_pct", prog.ours.median(), "%");
    bench::figure("cpu_mpv_playing_pct", prog.mpv.median(), "%");
    bench::figure("cpu_floor_playing_pct", prog.floor.median(), "%");
    bench::figure("cpu_playing_interlaced_pct", inter.ours.median(), "%");
    bench::figure("cpu_mpv_playing_interlaced_pct", inter.mpv.median(), "%");
    bench::figure("cpu_floor_playing_interlaced_pct", inter.floor.median(), "%");

    const bench::Value idle_ratio = idle.ours_ratio.median(),
                       idle_floor = idle.floor_ratio.median();
    const bench::Value play_ratio = prog.ours_ratio.median(),
                       play_floor = prog.floor_ratio.median();
    const bench::Value int_ratio = inter.ours_ratio.median(),
                       int_floor = inter.floor_ratio.median();
    bench::figure("cpu_idle_ratio_mpv_idle_clip", idle_ratio, "x");
    bench::figure("cpu_floor_idle_ratio_mpv_idle_clip", idle_floor, "x");
    bench::figure("cpu_idle_ratio_to_floor", idle_ratio / idle_floor, "x");
    bench::figure("cpu_playing_ratio_mpv", play_ratio, "x");
    bench::figure("cpu_floor_playing_ratio_mpv", play_floor, "x");
    bench::figure("cpu_playing_ratio_to_floor", play_ratio / play_floor, "x");
    bench::figure("cpu_playing_interlaced_ratio_mpv", int_ratio, "x");
    bench::figure("cpu_floor_playing_interlaced_ratio_mpv", int_floor, "x");
    bench::figure("cpu_playing_interlaced_ratio_to_floor", int_ratio / int_floor, "x");
    bench::figure("cpu_playing_gui_thread_pct", prog.gui.median(), "%");
    bench::figure("cpu_playing_interlaced_gui_thread_pct", inter.gui.median(), "%");
    bench::figure("cpu_minimised_playing_pct", minimised.median(), "%");
    // The worst of both playing kinds; one failed fails it.
    const auto worst_of = [](const bench::Rounds &a, const bench::Rounds &b) {
        const bench::Value x = a.max(), y = b.max();
        return !x.ok() ? x : !y.ok() ? y : bench::Value(std::max(*x, *y));
    };
    bench::figure("playback_worst_stall_ms", worst_of(prog.worst_stall, inter.worst_stall), "ms");
    bench::figure("cpu_floor_worst_stall_ms",
        worst_of(prog.floor_worst_stall, inter.floor_worst_stall), "ms");
    load_line("at the end");
    return 0;
}
