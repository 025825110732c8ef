/*
 * Runs work off the interface thread, either on a QThread that can be woken and paced or on a
 * detached thread that can only be silenced. In both, the cancel flag is set under the mutex that
 * guards emissions, so a cancel waits for a signal being emitted and blocks later ones. That mutex
 * is not recursive: cancelling from a slot called directly by an emission would deadlock.
 */
#include "background_worker.h"

#include <chrono>
#include <thread>

#include <pthread.h>

BackgroundWorker::BackgroundWorker(QObject *parent)
    : QThread(parent)
{ }

void BackgroundWorker::cancel()
{
    {
        std::lock_guard lock(emit_mutex_);
        _cancelled.store(true);
    }
    // Taking the mutex before notifying closes the gap between a sleeper's check of the flag and
    // its wait, where the wake-up would be lost.
    std::lock_guard lock(sleep_mutex_);
    sleep_cv_.notify_all();
}

namespace {

// Throttle waits are cut into slices this long so that a cancel is seen soon.
constexpr double MAX_THROTTLE_SLEEP = 0.25;

double monotonic_seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

void BackgroundWorker::RateWindow::open(qint64 limit)
{
    cap = limit;
    start = monotonic_seconds();
    bytes = 0;
}

bool BackgroundWorker::throttle_chunk(RateWindow &window, qint64 size, qint64 limit)
{
    if (limit != window.cap) {
        window.open(limit);
        return true;
    }
    if (window.cap <= 0)
        return true;
    window.bytes += size;
    auto owed = [&] {
        // Seconds the window is ahead of its cap: 300000 bytes at 100000 per second should take 3
        // s, so after 2 s there is 1 s left to wait.
        return double(window.bytes) / double(window.cap) - (monotonic_seconds() - window.start);
    };
    double wait = owed();
    // Counted once per chunk, however many slices the wait takes.
    if (wait > 0)
        ++throttle_waits_;
    for (; wait > 0; wait = owed())
        if (!pause_unless_cancelled(std::min(wait, MAX_THROTTLE_SLEEP)))
            return false;
    return true;
}

bool BackgroundWorker::pause_unless_cancelled(double seconds)
{
    std::unique_lock lock(sleep_mutex_);
    sleep_cv_.wait_for(
        lock, std::chrono::duration<double>(seconds), [this] { return _cancelled.load(); });
    return !_cancelled.load();
}

_DaemonWorker::_DaemonWorker()
    : QObject(nullptr)
    , state_(std::make_shared<State>())
{ }

_DaemonWorker::~_DaemonWorker() = default;

void _DaemonWorker::start()
{
    {
        std::lock_guard lock(state_->mutex);
        if (state_->started)
            return; // started once only
        state_->started = true;
    }
    // Co-own the object when an owner holds it in a shared pointer.
    std::shared_ptr<_DaemonWorker> keep = weak_from_this().lock();
    // The thread uses its own reference to the state after run(), when the object may be gone. If
    // no shared pointer holds the object, keep is empty and the owner must keep it alive until
    // run() ends.
    std::shared_ptr<State> state = state_;
    // Linux limits a thread name to 15 bytes plus the terminator and refuses a longer one.
    const QByteArray name = QByteArray(metaObject()->className()).left(15);
    std::thread([this, keep = std::move(keep), state, name]() mutable {
        pthread_setname_np(pthread_self(), name.constData());
        try {
            run();
        } catch (...) {
            // A failure never leaves run(); subclasses report their own.
        }
        {
            std::lock_guard lock(state->mutex);
            state->done = true;
        }
        state->cv.notify_all();
        keep.reset();
    }).detach();
}

bool _DaemonWorker::isRunning() const
{
    std::lock_guard lock(state_->mutex);
    return state_->started && !state_->done;
}

void _DaemonWorker::terminate()
{
    std::lock_guard lock(state_->emit_mutex);
    _cancelled.store(true);
}

bool _DaemonWorker::wait(std::optional<double> msecs)
{
    std::unique_lock lock(state_->mutex);
    // Without a start nothing would ever set done, and an unlimited wait would block for good.
    if (!state_->started)
        return true;
    auto ended = [this] { return state_->done; };
    if (msecs)
        state_->cv.wait_for(
            lock, std::chrono::duration<double, std::milli>(std::max(0.0, *msecs)), ended);
    else
        state_->cv.wait(lock, ended);
    return state_->done;
}
