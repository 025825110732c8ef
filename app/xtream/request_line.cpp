/*
 * Gives each request a token and a worker thread, and lets a report through only while its token
 * still equals token_. supersede() hands out the token, start() uses it, and reports come back as
 * signals delivered on this object's thread. The state therefore needs no lock as long as callers
 * stay on that thread too.
 */
#include "request_line.h"

#include "xtream_request_thread.h"

namespace xtream {

RequestLine::RequestLine(QObject *parent)
    : QObject(parent)
{ }

RequestLine::~RequestLine()
{
    // A worker still running ends by itself: cancelled, it emits nothing, and
    // it owns nothing of ours.
    for (XtreamRequestThread *worker : std::as_const(workers_)) {
        worker->cancel();
        QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        // Checked after connecting: a thread that ended before the connect has already emitted
        // `finished` and would otherwise never be deleted. A second deleteLater does no harm.
        if (worker->isFinished())
            worker->deleteLater();
    }
}

quint64 RequestLine::supersede()
{
    in_flight_ = false;
    for (XtreamRequestThread *worker : std::as_const(workers_))
        worker->cancel();
    // Cancelling cannot recall a report already queued; the changed token makes it fail the test
    // in start().
    return ++token_;
}

void RequestLine::start(quint64 token, const QString &action, Work work,
    std::function<void(const QVariant &)> apply, std::function<void(const QString &)> fail)
{
    // If 4 was handed out and events then led to 5, start(4) runs nothing and calls neither
    // `apply` nor `fail`.
    if (token != token_)
        return;
    auto *worker = new XtreamRequestThread(
        [work = std::move(work)](const QString &, const QVariantMap &,
            const std::atomic<bool> &cancelled) { return work(cancelled); },
        action);
    // True, once, for the answer or failure of the newest request.
    const auto newest = [this, token] {
        if (token != token_)
            return false;
        // Cleared before `apply`, which may start a follow-up request and set it true again.
        in_flight_ = false;
        emit answerArrived();
        return true;
    };
    connect(worker, &XtreamRequestThread::resultReady, this,
        [newest, apply = std::move(apply)](const QVariant &answer) {
            if (newest())
                apply(answer);
        });
    connect(worker, &XtreamRequestThread::error, this,
        [newest, fail = std::move(fail)](const QVariant &failure) {
            if (newest())
                fail(failure.toString());
        });
    connect(worker, &QThread::finished, this, [this, worker] {
        workers_.remove(worker);
        worker->deleteLater();
    });
    workers_.insert(worker);
    in_flight_ = true;
    worker->start();
}

void RequestLine::cancel_all(int msecs)
{
    supersede();
    wait_all(msecs);
}

void RequestLine::wait_all(int msecs)
{
    const QList<XtreamRequestThread *> snapshot = workers_.values();
    // The limit holds per worker: three busy workers and 500 ms can block for 1.5 s.
    for (XtreamRequestThread *worker : snapshot)
        if (worker->isRunning())
            worker->wait(msecs);
}

} // namespace xtream
