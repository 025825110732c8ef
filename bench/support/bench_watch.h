#pragma once

// Watches the window benchmarks share: the longest gap of a 16 ms timer
// (fractions of a millisecond kept, unlike platform::StallMeter), and the
// first paint of a widget after a starting event.

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace bench {

// The longest gap between ticks of a 16 ms timer while it runs.
class TickWatchdog : public QObject
{
public:
    explicit TickWatchdog(QObject *parent = nullptr)
        : QObject(parent)
    {
        timer_.setInterval(16);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = clock_.nsecsElapsed();
            if (last_ >= 0)
                worst_ = std::max(worst_, double(now - last_) / 1e6);
            last_ = now;
        });
    }
    void start()
    {
        worst_ = 0;
        last_ = -1;
        clock_.start();
        timer_.start();
    }
    // Stops the timer; returns the longest gap in ms.
    double stop()
    {
        timer_.stop();
        return worst_;
    }
    double worst() const { return worst_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = -1;
    double worst_ = 0;
};

// Installed as an event filter: the time of the first paint after arm().
class PaintWatch : public QObject
{
public:
    QElapsedTimer clock;
    qint64 first_paint_ns = -1;
    bool armed = false;

    void arm()
    {
        clock.start();
        armed = true;
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (armed && e->type() == QEvent::Paint && first_paint_ns < 0)
            first_paint_ns = clock.nsecsElapsed();
        return QObject::eventFilter(o, e);
    }
};

} // namespace bench
