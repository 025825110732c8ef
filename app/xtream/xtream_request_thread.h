#pragma once

// One player API request on a thread of its own. The answer (or the failure's
// text) comes back through a signal on the interface thread; once cancelled,
// nothing is emitted. The request operation gets the worker's cancel flag so
// a transfer that is no longer wanted ends early.

#include "background_worker.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <atomic>
#include <functional>

class XtreamRequestThread : public BackgroundWorker
{
    Q_OBJECT
public:
    // Returns the answer or throws; its exception's text is the failure.
    using RequestFn = std::function<QVariant(
        const QString &action, const QVariantMap &params, const std::atomic<bool> &cancelled)>;

    XtreamRequestThread(
        RequestFn request_fn, const QString &action, const QVariantMap &params = QVariantMap());

    const RequestFn request_fn;
    const QString action;
    const QVariantMap params;

signals:
    // The request's answer, exactly as the request operation returned it.
    void resultReady(const QVariant &answer);
    // The failure: a QString with its message.
    void error(const QVariant &failure);

protected:
    void run() override;
};
