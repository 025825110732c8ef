// Start latency: from play() to playbackStarted for a TS clip served over
// loopback HTTP, against the mpv command (vo=null, ao=null) loading the same
// address in the same run.
//
// Both sides are measured with the same criterion: the load is issued, then
// the first time-pos above 0 after libmpv's playback-restart, which is what
// confirms a start in the widget. The mpv command runs once in --idle mode
// and is driven over its JSON IPC socket, so neither side pays for process
// start-up in the loop; a separate figure times a cold `mpv --frames=1` run.
// Runs on an X display (Xvfb is started when none is set).

#include "mpv_widget.h"

#include "bench_common.h"
#include "clips.h"
#include "loopback_server.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <vector>

namespace {

constexpr int ROUNDS = 20;
constexpr int WARMUP = 2;

// One mpv process in idle mode, driven over its IPC socket.
class MpvCommand
{
public:
    bool start(const QString &socket_path, const QStringList &extra = {})
    {
        proc.start(QStringLiteral("mpv"),
            QStringList { QStringLiteral("--idle=yes"), QStringLiteral("--vo=null"),
                QStringLiteral("--ao=null"), QStringLiteral("--no-config"),
                QStringLiteral("--keep-open=yes"), QStringLiteral("--really-quiet"),
                QStringLiteral("--input-ipc-server=") + socket_path }
                + extra);
        if (!proc.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            sock.connectToServer(socket_path);
            if (sock.waitForConnected(100))
                break;
            QThread::msleep(50);
        }
        if (sock.state() != QLocalSocket::ConnectedState)
            return false;
        send(QJsonObject { { "command", QJsonArray { "observe_property", 1, "time-pos" } } });
        return true;
    }

    // Milliseconds from the load to the first time-pos > 0 after playback-restart.
    double load(const QString &url)
    {
        QElapsedTimer t;
        bool restarted = false;
        buffer.clear();
        sock.readAll();
        t.start();
        send(QJsonObject { { "command", QJsonArray { "loadfile", url, "replace" } } });
        while (t.elapsed() < 15000) {
            if (!sock.waitForReadyRead(50))
                continue;
            buffer += sock.readAll();
            qsizetype nl;
            while ((nl = buffer.indexOf('\n')) >= 0) {
                const QJsonObject msg = QJsonDocument::fromJson(buffer.left(nl)).object();
                buffer.remove(0, nl + 1);
                const QString event = msg.value("event").toString();
                if (event == QLatin1String("start-file"))
                    restarted = false;
                else if (event == QLatin1String("playback-restart"))
                    restarted = true;
                else if (event == QLatin1String("property-change") && restarted
                    && msg.value("data").toDouble() > 0)
                    return double(t.nsecsElapsed()) / 1e6;
            }
        }
        return -1;
    }

    void stop()
    {
        send(QJsonObject { { "command", QJsonArray { "quit" } } });
        proc.waitForFinished(5000);
    }

private:
    void send(const QJsonObject &obj)
    {
        sock.write(QJsonDocument(obj).toJson(QJsonDocument::Compact) + '\n');
        sock.flush();
    }
    QProcess proc;
    QLocalSocket sock;
    QByteArray buffer;
};

// A cold mpv process showing one frame of the address, start to exit.
double cold_process_ms(const QString &url)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("mpv"),
        { QStringLiteral("--vo=null"), QStringLiteral("--ao=null"), QStringLiteral("--no-config"),
            QStringLiteral("--frames=1"), QStringLiteral("--really-quiet"), url });
    if (!p.waitForFinished(15000) || p.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e6;
}

// A run that ends before its figures: each says why.
int end_early(const char *why)
{
    bench::figure_errors(
        { "player_start_latency_median", "mpv_command_start_latency_median",
            "player_start_latency_ratio", "mpv_command_hwdec_auto_start_latency_median",
            "player_start_latency_ratio_same_hwdec", "mpv_command_cold_first_frame_median" },
        why);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    QApplication app(argc, argv);

    const QString clip = testclips::ts_clip(4);
    if (clip.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return end_early("ffmpeg could not make the clip");
    }
    LoopbackServer server;
    server.serve_file("/clip.ts", clip, "video/MP2T");
    const QString url = server.url("/clip.ts");

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *video = new MPVWidget(&window);
    layout->addWidget(video);
    window.resize(320, 240);
    window.show();
    video->player->set_property("ao", "null");
    QEventLoop().processEvents(QEventLoop::AllEvents, 500);

    QTemporaryDir dir;
    MpvCommand mpv, mpv_hwdec;
    // The second command decodes with the player's own hwdec setting ("auto"),
    // which probes the hardware decoders at every start.
    if (!mpv.start(dir.filePath("mpv.sock"))
        || !mpv_hwdec.start(dir.filePath("mpv-hwdec.sock"), { QStringLiteral("--hwdec=auto") })) {
        std::fprintf(stderr, "the mpv command did not start (is the mpv package installed?)\n");
        return end_early("the mpv command did not start");
    }

    std::vector<double> ours, theirs, theirs_hwdec;
    for (int i = 0; i < WARMUP + ROUNDS; ++i) {
        QSignalSpy started(video, &MPVWidget::playbackStarted);
        QElapsedTimer t;
        t.start();
        video->play(url);
        const bool ok = started.wait(15000);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        const double other = mpv.load(url);
        const double other_hwdec = mpv_hwdec.load(url);
        if (!ok || other < 0 || other_hwdec < 0) {
            std::fprintf(stderr, "a start failed in round %d\n", i);
            return end_early("a start failed");
        }
        if (i >= WARMUP) {
            ours.push_back(ms);
            theirs.push_back(other);
            theirs_hwdec.push_back(other_hwdec);
        }
    }
    mpv.stop();
    mpv_hwdec.stop();
    video->cleanup();

    bench::Rounds cold;
    for (int i = 0; i < 5; ++i) {
        const double ms = cold_process_ms(url);
        if (ms >= 0)
            cold.add(ms);
        else
            cold.fail("a cold mpv process failed");
    }

    using bench::figure;
    const double a = bench::median(ours), b = bench::median(theirs);
    figure("player_start_latency_median", a, "ms", 1);
    figure("mpv_command_start_latency_median", b, "ms", 1);
    figure("player_start_latency_ratio", a / b, "x", 2);
    const double c = bench::median(theirs_hwdec);
    figure("mpv_command_hwdec_auto_start_latency_median", c, "ms", 1);
    figure("player_start_latency_ratio_same_hwdec", a / c, "x", 2);
    figure("mpv_command_cold_first_frame_median", cold.median(), "ms", 1);
    return 0;
}
