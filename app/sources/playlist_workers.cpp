/*
 * Keeps the set of playlist download threads from start to finish and answers questions about them
 * by address. Lookups, cancelling and cap updates walk a snapshot of that set, while removal
 * happens in the handler of each thread's finished signal. A timer, started on request, passes the
 * current cap to the throttled background workers and stops itself once no background work is
 * left.
 */
#include "playlist_workers.h"

#include "debug.h"

#include <QTimer>

#include <exception>

namespace sources {

PlaylistWorkers::PlaylistWorkers(QObject *parent)
    : QObject(parent)
{ }

void PlaylistWorkers::start(PlaylistFetchThread *worker)
{
    // Connected before the start, so even a very short run is noticed. The worker leaves the set
    // before the signal, so receivers find it gone from the registry, and deletion is deferred
    // until after it.
    connect(worker, &QThread::finished, this, [this, worker] {
        _playlist_workers.remove(worker);
        emit workerFinished(worker);
        worker->deleteLater();
    });
    _playlist_workers.insert(worker);
    worker->start();
}

QList<PlaylistFetchThread *> PlaylistWorkers::snapshot() const
{
    return QList<PlaylistFetchThread *>(_playlist_workers.begin(), _playlist_workers.end());
}

PlaylistFetchThread *PlaylistWorkers::live_refresh(const QString &url) const
{
    // Unlike refresh_running, this does not ask whether the thread is running.
    for (PlaylistFetchThread *w : snapshot())
        if (w->background && w->url == url && !w->isCancelled())
            return w;
    return nullptr;
}

bool PlaylistWorkers::refresh_running(const QString &url) const
{
    if (url.isEmpty())
        return false;
    for (PlaylistFetchThread *w : snapshot())
        if (w->background && w->url == url && w->isRunning() && !w->isCancelled())
            return true;
    return false;
}

int PlaylistWorkers::cancel_refreshes(const QString &url)
{
    int count = 0;
    for (PlaylistFetchThread *w : snapshot()) {
        if (w->background && w->url == url) {
            w->cancel();
            ++count;
        }
    }
    return count;
}

// The waits follow one another, so three workers that do not stop with 2000 ms each can block for
// 6 seconds.
void PlaylistWorkers::cancel_all(int msecs)
{
    for (PlaylistFetchThread *w : snapshot()) {
        w->cancel();
        w->wait(msecs);
    }
}

void PlaylistWorkers::_ensure_refresh_rate_timer()
{
    // The interval is read once, when the timer is created; a later set_rate_update_interval does
    // not alter it.
    if (!_refresh_rate_timer) {
        _refresh_rate_timer = new QTimer(this);
        _refresh_rate_timer->setInterval(interval_ms_);
        connect(_refresh_rate_timer, &QTimer::timeout, this,
            &PlaylistWorkers::_update_playlist_refresh_rate_limits);
    }
    if (!_refresh_rate_timer->isActive())
        _refresh_rate_timer->start();
}

void PlaylistWorkers::_update_playlist_refresh_rate_limits()
{
    // Runs as a timer slot, and exceptions must not escape into Qt's event loop.
    try {
        QList<PlaylistFetchThread *> background;
        for (PlaylistFetchThread *w : snapshot())
            if (w->background)
                background.append(w);
        const qsizetype others = other_rate_worker_count ? other_rate_worker_count() : 0;
        // With no work left the timer stops, and _ensure_refresh_rate_timer has to be called to
        // start it again.
        if (background.isEmpty() && others == 0) {
            if (_refresh_rate_timer)
                _refresh_rate_timer->stop();
            return;
        }
        const std::int64_t limit = current_limit ? current_limit() : 0;
        for (PlaylistFetchThread *w : background)
            if (w->throttled.load())
                w->rate_limit_bps.store(limit);
        if (others > 0 && set_other_rate_limit)
            set_other_rate_limit(limit);
    } catch (const std::exception &e) {
        platform::debug_print("[PLAYLIST] Could not update refresh rate limit: ", e);
    }
}

} // namespace sources
