// The two worker kinds: waiting with a limit, cancelling, silence after a
// cancel, and what a download's rate limit makes a worker wait for.

#include "background_worker.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <condition_variable>
#include <mutex>

namespace {

// Something a worker can block on until the test releases it.
struct Gate
{
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    void release()
    {
        std::lock_guard l(m);
        open = true;
        cv.notify_all();
    }
    void pass()
    {
        std::unique_lock l(m);
        cv.wait(l, [this] { return open; });
    }
};

} // namespace

class GatedDaemon : public _DaemonWorker
{
    Q_OBJECT
public:
    explicit GatedDaemon(std::shared_ptr<Gate> gate)
        : gate_(std::move(gate))
    { }
signals:
    void resultReady(const QVariant &value);

protected:
    void run() override
    {
        _emit(&GatedDaemon::resultReady, QVariant(1));
        gate_->pass();
        _emit(&GatedDaemon::resultReady, QVariant(2));
    }

private:
    std::shared_ptr<Gate> gate_;
};

class GatedThread : public BackgroundWorker
{
    Q_OBJECT
public:
    explicit GatedThread(std::shared_ptr<Gate> gate)
        : gate_(std::move(gate))
    { }
signals:
    void resultReady(const QVariant &value);

protected:
    void run() override
    {
        gate_->pass();
        emit_unless_cancelled([this] { emit resultReady(QVariant(1)); });
    }

private:
    std::shared_ptr<Gate> gate_;
};

// The rate window of a download, driven by hand. Cancelled, the worker's
// wait returns at once, so a chunk's answer tells whether it had to wait.
class ThrottleProbe : public BackgroundWorker
{
public:
    using BackgroundWorker::RateWindow;
    using BackgroundWorker::throttle_chunk;

protected:
    void run() override { }
};

class TestBackgroundWorker : public QObject
{
    Q_OBJECT
private slots:
    void daemon_never_started();
    void daemon_wait_terminate_and_silence();
    void daemon_outlives_its_owner();
    void thread_cancel_silences();
    void exit_is_not_delayed_by_a_daemon();
    void throttle_owes_bytes_over_the_cap();
};

void TestBackgroundWorker::daemon_never_started()
{
    auto w = make_daemon_worker<GatedDaemon>(std::make_shared<Gate>());
    QVERIFY(!w->isRunning());
    QVERIFY(w->wait(30000)); // at once; only a hang reaches the deadline
}

void TestBackgroundWorker::daemon_wait_terminate_and_silence()
{
    auto gate = std::make_shared<Gate>();
    auto w = make_daemon_worker<GatedDaemon>(gate);
    QList<int> got;
    QObject ctx;
    connect(w.get(), &GatedDaemon::resultReady, &ctx,
        [&](const QVariant &v) { got.append(v.toInt()); });
    w->start();
    QVERIFY(w->isRunning());
    QElapsedTimer t;
    t.start();
    QVERIFY(!w->wait(100));
    // The gate is shut: the wait returned at its time-out, not at once.
    QVERIFY2(t.elapsed() >= 95, qPrintable(QString::number(t.elapsed())));
    QTRY_COMPARE(got, QList<int> { 1 });
    w->terminate();
    QVERIFY(w->isRunning()); // terminate only silences
    gate->release();
    QVERIFY(w->wait());
    QVERIFY(!w->isRunning());
    QCoreApplication::processEvents();
    QCOMPARE(got, QList<int> { 1 });
}

void TestBackgroundWorker::daemon_outlives_its_owner()
{
    auto gate = std::make_shared<Gate>();
    QPointer<GatedDaemon> watch;
    {
        auto w = make_daemon_worker<GatedDaemon>(gate);
        watch = w.get();
        w->start();
    } // the owner lets go while run() still waits
    QVERIFY(!watch.isNull());
    gate->release();
    QTRY_VERIFY(watch.isNull());
}

void TestBackgroundWorker::thread_cancel_silences()
{
    for (bool before_start : { true, false }) {
        auto gate = std::make_shared<Gate>();
        GatedThread w(gate);
        int results = 0;
        bool finished = false;
        QObject ctx;
        connect(&w, &GatedThread::resultReady, &ctx, [&] { ++results; });
        connect(&w, &QThread::finished, &ctx, [&] { finished = true; });
        if (before_start)
            w.cancel();
        w.start();
        QVERIFY(!w.wait(100));
        w.cancel();
        gate->release();
        QVERIFY(w.wait(30000));
        QTRY_VERIFY(finished);
        QCOMPARE(results, 0);
    }
}

void TestBackgroundWorker::exit_is_not_delayed_by_a_daemon()
{
    // A child process starts a daemon that never ends and returns from main.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARKEL_TEST_DAEMON_EXIT"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    // The daemon never ends: an exit that waited for it would not come at all.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestBackgroundWorker::throttle_owes_bytes_over_the_cap()
{
    constexpr qint64 MIB = 1024 * 1024;
    struct Case
    {
        const char *what;
        qint64 cap; // bytes per second
        double opened_ago; // seconds
        qint64 limit_now;
        bool waits;
    };
    // 4 MiB at 2 MiB/s are due 2 s after the window opened. A limit applied
    // twice over or counted in bits would still owe time at 2.5 s.
    const Case cases[] = {
        { "due: no wait", 2 * MIB, 2.5, 2 * MIB, false },
        { "ahead of the cap: waits", 2 * MIB, 1.0, 2 * MIB, true },
        { "no limit", 0, 0.0, 0, false },
        // A new limit opens a fresh window; the chunk in hand is not owed.
        { "limit lifted", 256 * 1024, 0.0, 0, false },
        { "limit changed", 256 * 1024, 0.0, 8 * MIB, false },
    };
    for (const Case &c : cases) {
        ThrottleProbe w;
        w.cancel();
        ThrottleProbe::RateWindow window;
        window.open(c.cap);
        window.start -= c.opened_ago;
        QVERIFY2(w.throttle_chunk(window, 4 * MIB, c.limit_now) != c.waits, c.what);
        QCOMPARE(w.throttle_waits(), c.waits ? 1 : 0);
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TARKEL_TEST_DAEMON_EXIT")) {
        auto w = make_daemon_worker<GatedDaemon>(std::make_shared<Gate>());
        w->start();
        return w->isRunning() ? 0 : 1;
    }
    TestBackgroundWorker test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_background_worker.moc"
