#pragma once

// The running playlist workers of the main window and the timer that keeps
// the background download cap of the refreshes up to date.
//
// A worker enters the registry just before it starts and leaves it when its
// thread has finished; it is then disposed of with deleteLater. Everything
// here runs on the interface thread; the workers read their cap between
// chunks.

#include "playlist_fetch_thread.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <cstdint>
#include <functional>

class QTimer;

namespace sources {

class PlaylistWorkers : public QObject
{
    Q_OBJECT
public:
    static constexpr int RATE_UPDATE_INTERVAL_MS = 5000;

    explicit PlaylistWorkers(QObject *parent = nullptr);

    // The cap that applies now (0 while nothing plays).
    std::function<std::int64_t()> current_limit;
    // Guide downloads that follow the same cap (none until the guide engine
    // registers them): how many run, and setting their cap.
    std::function<qsizetype()> other_rate_worker_count;
    std::function<void(std::int64_t)> set_other_rate_limit;

    // Registers the worker (owned from now on) and starts it.
    void start(PlaylistFetchThread *worker);
    QList<PlaylistFetchThread *> snapshot() const;
    bool isEmpty() const { return _playlist_workers.isEmpty(); }

    // The background worker of `url` that is not cancelled, or null.
    PlaylistFetchThread *live_refresh(const QString &url) const;
    // A background download of `url` is running and not cancelled.
    bool refresh_running(const QString &url) const;
    // Cancels the background workers of `url`; returns how many.
    int cancel_refreshes(const QString &url);
    // Cancels every worker and waits up to `msecs` for each (shut-down).
    void cancel_all(int msecs);

    QTimer *_refresh_rate_timer = nullptr;
    void _ensure_refresh_rate_timer();
    void _update_playlist_refresh_rate_limits();
    void set_rate_update_interval(int msecs) { interval_ms_ = msecs; }

signals:
    // A worker's thread has ended and it has left the registry.
    void workerFinished(PlaylistFetchThread *worker);

private:
    QSet<PlaylistFetchThread *> _playlist_workers;
    int interval_ms_ = RATE_UPDATE_INTERVAL_MS;
};

} // namespace sources
