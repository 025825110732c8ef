/*
 * Checks stall detection first with a hand-set clock, then with a real event loop. In the clock
 * tests a lambda returns a local `now`, so moving it and calling tick() or on_tick() gives an
 * exact gap, and gaps above 100 ms count as stalls. The real-time tests block the thread with
 * msleep() and use qWait() to let timers fire. The global DEBUG is switched on before each test
 * and off after it, because stall messages depend on it; CaptureStdout collects those messages by
 * swapping the output descriptor.
 */
#include "debug.h"
#include "stall_watchdog.h"

#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using namespace platform;

namespace {

// Standard output into a file while alive; text() gives what was written.
class CaptureStdout
{
public:
    CaptureStdout()
    {
        file_.open();
        // Text still buffered belongs to the real output, so it is flushed before the descriptor
        // is swapped.
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        dup2(file_.handle(), STDOUT_FILENO);
    }
    ~CaptureStdout() { restore(); }
    QByteArray text()
    {
        // Restoring first also flushes pending text into the file; reading earlier could miss it.
        // Capturing ends here for good.
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void restore()
    {
        // The saved descriptor doubles as a flag, so the destructor does nothing after text() has
        // already restored the output.
        if (saved_ < 0)
            return;
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

} // namespace

class TestStallWatchdog : public QObject
{
    Q_OBJECT

private slots:
    void init() { DEBUG = true; }
    void cleanup() { DEBUG = false; }

    void gaps_counted_over_threshold()
    {
        // A start far from zero shows that the first gap is measured from start(): 5016 - 5000 =
        // 16.
        qint64 now = 5000;
        StallMeasure m([&] { return now; });
        m.start();
        struct Step
        {
            qint64 gap;
            qint64 worst;
            int over;
        };
        const Step steps[] = {
            { 16, 16, 0 },
            { 100, 100, 0 }, // exactly the threshold: not a stall
            { 101, 101, 1 }, // one more: a stall
            { 1000, 1000, 2 },
            { 200, 1000, 3 }, // smaller stall after a larger one: counted, worst kept
            { 0, 1000, 3 },
        };
        CaptureStdout out;
        for (const Step &s : steps) {
            now += s.gap;
            QCOMPARE(m.tick(), s.gap);
            QCOMPARE(m.worst_ms(), s.worst);
            QCOMPARE(m.over_100(), s.over);
        }
        QCOMPARE(out.text(),
            QByteArray("[DEBUG] [STALL] GUI thread blocked 101 ms\n"
                       "[DEBUG] [STALL] GUI thread blocked 1000 ms\n"
                       "[DEBUG] [STALL] GUI thread blocked 200 ms\n"));
    }

    void counting_does_not_depend_on_debug_output()
    {
        DEBUG = false;
        qint64 now = 0;
        StallMeasure m([&] { return now; });
        m.start();
        CaptureStdout out;
        now += 150;
        m.tick();
        QCOMPARE(m.over_100(), 1);
        QCOMPARE(out.text(), QByteArray());
    }

    void reset_starts_a_new_period()
    {
        qint64 now = 0;
        StallMeasure m([&] { return now; });
        m.reset(); // never started: stays unstarted
        QVERIFY(!m.started());
        m.start();
        now += 300;
        m.tick();
        // The reset happens at 800 and the next tick at 810, so the gap is 10, not 510.
        now += 500; // time before the reset is not a gap
        m.reset();
        QCOMPARE(m.worst_ms(), 0);
        QCOMPARE(m.over_100(), 0);
        now += 10;
        QCOMPARE(m.tick(), 10);
        QCOMPARE(m.over_100(), 0);
    }

    void report_without_and_with_watchdog()
    {
        // Without a watchdog the stall figures are zero, but the given call count is still passed
        // through.
        QVariantMap r = stall_report(nullptr, 7);
        QCOMPARE(r.value(QStringLiteral("worst_ms")).toLongLong(), 0);
        QCOMPARE(r.value(QStringLiteral("over_100ms")).toInt(), 0);
        QCOMPARE(r.value(QStringLiteral("sizehint_calls")).toLongLong(), 7);
        QCOMPARE(r.size(), 3);

        qint64 now = 0;
        StallWatchdog w(nullptr, [&] { return now; });
        QCOMPARE(w.timer()->interval(), 16);
        QCOMPARE(w.timer()->timerType(), Qt::CoarseTimer); // Qt's default type
        w.start();
        now += 250;
        // Called by hand, as no event loop runs here to fire the timer.
        w.on_tick();
        r = stall_report(&w, 9);
        QCOMPARE(r.value(QStringLiteral("worst_ms")).toLongLong(), 250);
        QCOMPARE(r.value(QStringLiteral("over_100ms")).toInt(), 1);
        w.reset();
        r = stall_report(&w, 12);
        QCOMPARE(r.value(QStringLiteral("worst_ms")).toLongLong(), 0);
        QCOMPARE(r.value(QStringLiteral("sizehint_calls")).toLongLong(), 12);
    }

    void real_block_of_the_event_loop_is_seen()
    {
        DEBUG = false;
        StallWatchdog w;
        w.start();
        QTest::qWait(80);
        // A loaded machine may add stalls of its own; the block adds one more.
        const int before = w.over_100();
        QThread::msleep(300);
        // The loop must run again after the sleep, since only a later tick can measure the gap.
        QTest::qWait(80);
        QVERIFY(w.over_100() >= before + 1);
        QVERIFY2(w.worst_ms() >= 299, QByteArray::number(w.worst_ms()));
    }

    void meter_counts_a_stall_in_progress_at_stop()
    {
        DEBUG = false;
        StallMeter meter;
        QTest::qWait(40);
        QThread::msleep(150);
        // No event loop runs between the sleep and stop(), so stop() itself has to count the
        // unfinished gap.
        meter.stop();
        QVERIFY(meter.stalls() >= 1);
        QVERIFY(meter.worst_ms() >= 149);
        CaptureStdout out;
        meter.print_figures(QStringLiteral("demo"));
        const QByteArray text = out.text();
        QVERIFY(text.startsWith("FIGURE demo_worst_stall "));
        QVERIFY(text.contains(QByteArray("\nFIGURE demo_stalls_over_100ms ")
            + QByteArray::number(meter.stalls()) + " count\n"));
    }
};

QTEST_GUILESS_MAIN(TestStallWatchdog)
#include "test_stall_watchdog.moc"
