/*
 * Calls the request operation once and turns its return or its exception into a single signal,
 * resultReady or error, sent through emit_unless_cancelled.
 */
#include "xtream_request_thread.h"

#include <exception>

XtreamRequestThread::XtreamRequestThread(
    RequestFn request_fn, const QString &action, const QVariantMap &params)
    : request_fn(std::move(request_fn))
    , action(action)
    , params(params)
{ }

void XtreamRequestThread::run()
{
    QVariant answer;
    QString failure;
    bool failed = false;
    try {
        answer = request_fn(action, params, _cancelled);
    } catch (const std::exception &e) {
        failed = true;
        // The text is copied here because the exception ends with this handler.
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failed = true;
        failure = QStringLiteral("Unknown error");
    }
    if (failed)
        emit_unless_cancelled([&] { emit error(QVariant(failure)); });
    else
        emit_unless_cancelled([&] { emit resultReady(answer); });
}
