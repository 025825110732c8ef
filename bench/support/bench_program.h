#pragma once

// The real program as the whole-process benchmarks watch it: started on the
// X display with the environment as it stands (the caller's temporary home),
// its main window, its peak memory sampled at each step, and its end on
// SIGTERM.

#include "bench_common.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QThread>

#include <signal.h>

#include <algorithm>

namespace bench {

// The id of a mapped window of process `pid` with that title, or "".
inline QString program_window(qint64 pid, const QByteArray &title = "Tarkel Player")
{
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), { "-root", "-tree" });
    tree.waitForFinished(10000);
    for (const QByteArray &line : tree.readAllStandardOutput().split('\n')) {
        if (!line.contains("\"" + title + "\""))
            continue;
        const QString id = QString::fromLatin1(line.trimmed().split(' ').value(0));
        QProcess prop;
        prop.start(QStringLiteral("xprop"), { "-id", id, "_NET_WM_PID" });
        prop.waitForFinished(10000);
        if (prop.readAllStandardOutput().trimmed().endsWith(" " + QByteArray::number(pid)))
            return id;
    }
    return QString();
}

// One run of the program; one that still runs when this goes is killed.
class WatchedProgram
{
public:
    explicit WatchedProgram(const QString &binary)
    {
        player_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        player_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        clock_.start();
        player_.start(binary, {});
        started_ = player_.waitForStarted();
    }
    ~WatchedProgram()
    {
        if (player_.state() != QProcess::NotRunning) {
            player_.kill();
            player_.waitForFinished();
        }
    }
    WatchedProgram(const WatchedProgram &) = delete;
    WatchedProgram &operator=(const WatchedProgram &) = delete;

    bool started() const { return started_; }
    bool running() const { return player_.state() == QProcess::Running; }
    // Seconds since the start.
    double elapsed_s() const { return double(clock_.elapsed()) / 1000.0; }
    // The highest resident memory seen so far, in KiB (0 when never read).
    long peak_kib() const { return peak_kib_; }
    void sample() { peak_kib_ = std::max(peak_kib_, status_kib(player_.processId(), "VmHWM")); }

    // Its window once it shows; "" when the program ended first or it did not
    // show within `limit_ms` of the start.
    QString wait_for_window(qint64 limit_ms = 300000)
    {
        QString window;
        while ((window = program_window(player_.processId())).isEmpty()) {
            if (!running() || clock_.elapsed() > limit_ms)
                return QString();
            sample();
            QThread::msleep(100);
        }
        return window;
    }
    // Watches it for `ms` (what the start-up does right after the window shows).
    void settle(int ms)
    {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < ms) {
            sample();
            QThread::msleep(100);
        }
        sample();
    }
    // SIGTERM and the wait for the end: the seconds it took, or a negative
    // number with `*why` set when it did not end normally within 120 s.
    double terminate(const char **why)
    {
        if (!running()) {
            *why = "the program ended before its SIGTERM";
            return -1;
        }
        ::kill(pid_t(player_.processId()), SIGTERM);
        QElapsedTimer exit_clock;
        exit_clock.start();
        while (!player_.waitForFinished(50) && exit_clock.elapsed() < 120000)
            sample();
        if (player_.state() != QProcess::NotRunning) {
            *why = "the program did not end within 120 s of its SIGTERM";
            return -1;
        }
        if (player_.exitStatus() != QProcess::NormalExit || player_.exitCode() != 0) {
            *why = "the program did not end normally";
            return -1;
        }
        if (peak_kib_ <= 0) {
            *why = "the program's memory was not read";
            return -1;
        }
        return double(exit_clock.elapsed()) / 1000.0;
    }

private:
    QProcess player_;
    QElapsedTimer clock_;
    bool started_ = false;
    long peak_kib_ = 0;
};

} // namespace bench
