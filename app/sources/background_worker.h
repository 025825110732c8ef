#pragma once

// The two kinds of background worker. Both are built with all their inputs,
// started once, report only through signals (queued to the interface thread)
// and emit nothing once cancelled.
//
// - BackgroundWorker: a QThread. start/isRunning/wait come from QThread;
//   cancel() sets the flag. Owners keep it until `finished`, then deleteLater.
// - _DaemonWorker: a QObject whose run() executes on a detached thread that
//   never holds the process open. terminate() only silences it. Create it with
//   make_daemon_worker() so that the thread co-owns the object and an owner
//   may drop it while it still runs.

#include <QObject>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

class BackgroundWorker : public QThread
{
    Q_OBJECT
public:
    explicit BackgroundWorker(QObject *parent = nullptr);

    // Sets the cancel flag and returns at once; no signal is emitted by this
    // worker after the call returns.
    void cancel();
    bool isCancelled() const { return _cancelled.load(); }
    // Chunks after which the worker waited for its rate limit so far: shows
    // that a limit paced the body, whatever the machine's speed.
    int throttle_waits() const { return throttle_waits_.load(); }

protected:
    // Runs `emission` (which emits one signal) unless cancelled; cancel() waits
    // for an emission in progress, so none starts after cancel() returned.
    template <typename Fn> bool emit_unless_cancelled(Fn &&emission)
    {
        std::lock_guard lock(emit_mutex_);
        if (_cancelled.load())
            return false;
        emission();
        return true;
    }
    // Sleeps up to `seconds`; a cancel wakes it at once. False when cancelled.
    bool pause_unless_cancelled(double seconds);

    // The average-rate window of a throttled download. It opens when the
    // response status has been tested and opens anew whenever the limit
    // changes, so time spent waiting for data counts and a burst after a slow
    // stretch passes at full speed until the average reaches the limit.
    struct RateWindow
    {
        qint64 cap = 0; // bytes per second; 0 or less: no limit
        double start = 0; // monotonic seconds
        qint64 bytes = 0;
        void open(qint64 limit);
    };
    // Called after a chunk of `size` bytes has been written, with the limit
    // in force now: a changed limit opens a fresh window (the chunk is not
    // counted), else the worker waits, in slices of at most 0.25 s, while the
    // window is ahead of its cap. False when cancelled while waiting.
    bool throttle_chunk(RateWindow &window, qint64 size, qint64 limit);

    std::atomic<bool> _cancelled { false };

private:
    std::mutex emit_mutex_;
    std::atomic<int> throttle_waits_ { 0 };
    std::mutex sleep_mutex_;
    std::condition_variable sleep_cv_;
};

class _DaemonWorker : public QObject, public std::enable_shared_from_this<_DaemonWorker>
{
    Q_OBJECT
public:
    _DaemonWorker();
    ~_DaemonWorker() override;

    // Runs run() once on a new detached thread named after the class.
    void start();
    // True from start() until run() has returned.
    bool isRunning() const;
    // Sets the cancel flag; the thread runs on, but nothing it emits afterwards
    // reaches a receiver.
    void terminate();
    // Waits for the thread to end, at most msecs (fractions count), or without
    // limit; true when the thread has ended or was never started.
    bool wait(std::optional<double> msecs = std::nullopt);

protected:
    // Emits `signal` with `value` unless cancelled.
    template <typename Obj, typename Arg, typename Value>
    void _emit(void (Obj::*signal)(Arg), Value &&value)
    {
        std::lock_guard lock(state_->emit_mutex);
        if (_cancelled.load())
            return;
        (static_cast<Obj *>(this)->*signal)(std::forward<Value>(value));
    }

    virtual void run() = 0;

    std::atomic<bool> _cancelled { false };

private:
    // Shared with the thread, so that it outlives the object when need be.
    struct State
    {
        std::mutex mutex;
        std::condition_variable cv;
        std::mutex emit_mutex;
        bool started = false;
        bool done = false;
    };
    std::shared_ptr<State> state_;
};

// A daemon worker owned by a shared pointer that its thread also holds while
// it runs; the last owner hands the object to deleteLater on its own thread.
template <typename T, typename... Args> std::shared_ptr<T> make_daemon_worker(Args &&...args)
{
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T *w) { w->deleteLater(); });
}
