#pragma once

// A line of player API requests of which only the newest counts: each
// request runs on a worker thread of its own; a newer request (or
// supersede()) makes every earlier answer and failure silent. Workers have
// no parent: the line drops each on `finished` and hands it to deleteLater,
// and at its own end leaves those still running to delete themselves.

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>

class XtreamRequestThread;

namespace xtream {

class RequestLine : public QObject
{
    Q_OBJECT
public:
    explicit RequestLine(QObject *parent = nullptr);
    ~RequestLine() override;

    // Silences every earlier request and returns the token of the next one.
    // Called before anything of the new request can process events.
    quint64 supersede();
    quint64 token() const { return token_; }

    // Runs `work` on a worker thread; then, only while `token` is still the
    // newest, `apply` with its result or `fail` with the failure's text, on
    // this object's thread.
    using Work = std::function<QVariant(const std::atomic<bool> &cancelled)>;
    void start(quint64 token, const QString &action, Work work,
        std::function<void(const QVariant &)> apply, std::function<void(const QString &)> fail);

    bool request_in_flight() const { return in_flight_; }
    int running_workers() const { return int(workers_.size()); }
    // Shut-down: cancels every worker and waits up to `msecs` for each.
    void cancel_all(int msecs);
    // Waits up to `msecs` for each worker's thread to end, cancelling none;
    // what they report stays queued for this thread's event loop.
    void wait_all(int msecs);

signals:
    // The newest request's answer or failure is about to be applied.
    void answerArrived();

private:
    quint64 token_ = 0;
    bool in_flight_ = false;
    QSet<XtreamRequestThread *> workers_;
};

} // namespace xtream
