#pragma once

// How long the interface thread goes without serving its event loop.
//
// A repeating 16 ms timer on the thread compares each tick with the previous
// one; a gap over 100 ms means the thread was busy or blocked that long. Gaps
// over the threshold are counted, the worst gap is kept, and each stall is
// logged as "[STALL] GUI thread blocked <n> ms".
//
// StallMeasure is the arithmetic with an injectable clock; StallWatchdog puts
// it on a timer of the calling thread; StallMeter is the scoped form that
// benchmarks and tests use as the measure of interface stalls.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace platform {

inline constexpr int STALL_TICK_INTERVAL_MS = 16;
inline constexpr qint64 STALL_THRESHOLD_MS = 100;

class StallMeasure
{
public:
    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    // Without a clock a QElapsedTimer started by start() is used.
    explicit StallMeasure(Clock clock = {});

    // Zeroes the figures and takes the first reading.
    void start();
    // One tick: the gap since the previous reading. Gaps over
    // STALL_THRESHOLD_MS are counted and logged. Returns the gap.
    qint64 tick();
    // A new measuring period: the figures go to 0 and, when started, the next
    // gap is measured from now. Does not start a measure that never started.
    void reset();

    bool started() const { return started_; }
    qint64 worst_ms() const { return worst_ms_; }
    int over_100() const { return over_100_; }

private:
    qint64 now();

    Clock clock_;
    QElapsedTimer elapsed_;
    bool started_ = false;
    qint64 last_ = 0;
    qint64 worst_ms_ = 0;
    int over_100_ = 0;
};

// The measure on a repeating timer of the thread that calls start().
class StallWatchdog : public QObject
{
    Q_OBJECT
public:
    explicit StallWatchdog(QObject *parent = nullptr, StallMeasure::Clock clock = {});

    void start();
    void stop();
    void reset() { measure_.reset(); }

    qint64 worst_ms() const { return measure_.worst_ms(); }
    int over_100() const { return measure_.over_100(); }
    const StallMeasure &measure() const { return measure_; }
    QTimer *timer() { return &timer_; }

public slots:
    void on_tick();

private:
    StallMeasure measure_;
    QTimer timer_;
};

// The window's stall report: "worst_ms", "over_100ms" (both 0 when no
// watchdog ran) and "sizehint_calls".
QVariantMap stall_report(const StallWatchdog *watchdog, qint64 sizehint_calls);

// Scoped measurement for benchmarks and tests: starts a watchdog on the
// calling thread (which must run its event loop for ticks to arrive) and stops
// it on stop() or destruction. stop() takes a last reading so a stall still in
// progress at the end is counted too.
class StallMeter
{
public:
    StallMeter();
    ~StallMeter();
    StallMeter(const StallMeter &) = delete;
    StallMeter &operator=(const StallMeter &) = delete;

    void stop();
    qint64 worst_ms() const { return watchdog_->worst_ms(); }
    int stalls() const { return watchdog_->over_100(); }

    // "FIGURE <prefix>_worst_stall <n> ms" and
    // "FIGURE <prefix>_stalls_over_100ms <n> count" on standard output.
    void print_figures(const QString &prefix) const;

private:
    std::unique_ptr<StallWatchdog> watchdog_;
    bool running_ = true;
};

} // namespace platform
