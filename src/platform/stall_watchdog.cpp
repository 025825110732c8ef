/*
 * Turns the time between successive timer ticks into stall figures. StallWatchdog's timer calls
 * StallMeasure::tick on the thread being watched, so a blocked thread delays the tick and the
 * delay shows up in the next gap. StallMeter wraps a watchdog for one measured stretch and prints
 * its result.
 */
#include "stall_watchdog.h"

#include "debug.h"

#include <cstdio>

namespace platform {

StallMeasure::StallMeasure(Clock clock)
    : clock_(std::move(clock))
{ }

qint64 StallMeasure::now()
{
    return clock_ ? clock_() : elapsed_.elapsed();
}

void StallMeasure::start()
{
    worst_ms_ = 0;
    over_100_ = 0;
    // Must precede the first reading, as a QElapsedTimer has no defined elapsed time before it
    // starts.
    if (!clock_)
        elapsed_.start();
    started_ = true;
    last_ = now();
}

qint64 StallMeasure::tick()
{
    // Gaps include the normal interval: readings 1000 and 1130 give 130, which is counted, while
    // exactly 100 is not.
    const qint64 reading = now();
    const qint64 gap = reading - last_;
    last_ = reading;
    if (gap > worst_ms_)
        worst_ms_ = gap;
    if (gap > STALL_THRESHOLD_MS) {
        ++over_100_;
        debug_print(QStringLiteral("[STALL] GUI thread blocked %1 ms").arg(gap));
    }
    return gap;
}

void StallMeasure::reset()
{
    worst_ms_ = 0;
    over_100_ = 0;
    if (started_)
        last_ = now();
}

StallWatchdog::StallWatchdog(QObject *parent, StallMeasure::Clock clock)
    : QObject(parent)
    , measure_(std::move(clock))
    , timer_(this)
{
    timer_.setInterval(STALL_TICK_INTERVAL_MS);
    connect(&timer_, &QTimer::timeout, this, &StallWatchdog::on_tick);
}

void StallWatchdog::start()
{
    measure_.start();
    timer_.start();
}

void StallWatchdog::stop()
{
    timer_.stop();
}

void StallWatchdog::on_tick()
{
    measure_.tick();
}

QVariantMap stall_report(const StallWatchdog *watchdog, qint64 sizehint_calls)
{
    QVariantMap report;
    report.insert(QStringLiteral("worst_ms"), watchdog ? watchdog->worst_ms() : qint64(0));
    report.insert(QStringLiteral("over_100ms"), watchdog ? watchdog->over_100() : 0);
    report.insert(QStringLiteral("sizehint_calls"), sizehint_calls);
    return report;
}

StallMeter::StallMeter()
    : watchdog_(std::make_unique<StallWatchdog>())
{
    watchdog_->start();
}

StallMeter::~StallMeter()
{
    stop();
}

void StallMeter::stop()
{
    // Keeps the destructor, after an explicit stop(), from counting the idle time since then as a
    // stall.
    if (!running_)
        return;
    running_ = false;
    watchdog_->stop();
    // Called by hand, since a blocked thread never delivered the pending tick.
    watchdog_->on_tick();
}

void StallMeter::print_figures(const QString &prefix) const
{
    const QByteArray p = prefix.toUtf8();
    std::printf(
        "FIGURE %s_worst_stall %lld ms\n", p.constData(), static_cast<long long>(worst_ms()));
    std::printf("FIGURE %s_stalls_over_100ms %d count\n", p.constData(), stalls());
    std::fflush(stdout);
}

} // namespace platform
