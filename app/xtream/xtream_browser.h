#pragma once

// The state of the Xtream catalogue browser of the main window: the open
// account, the categories fetched per section, the items of the open
// category, and the catalogue requests in flight.
//
// Catalogue requests (category and item lists) run on worker threads, the
// answer's decoding and item building included, so a slow server never
// freezes the window. Only the newest request for the account still open is
// applied: a newer request, a new account or closing the account makes every
// earlier answer and failure silent.

#include "app_constants.h"
#include "xtream_catalog.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <optional>

class XtreamRequestThread;

namespace xtream {

class XtreamBrowser : public QObject
{
    Q_OBJECT
public:
    explicit XtreamBrowser(QObject *parent = nullptr);
    ~XtreamBrowser() override;

    // The current account (the activated record), none while no account is open.
    const std::optional<Json> &account() const { return account_; }
    // Section kind -> its categories, in the server's order.
    QHash<QString, CategoryList> categories_cache;
    // The items of the last category opened with success.
    ItemList current_items;
    // Seconds a category list and an item list may wait for data (tests
    // shorten them).
    double categories_timeout = XTREAM_REQUEST_TIMEOUT;
    double items_timeout = XTREAM_CATEGORY_ITEMS_TIMEOUT;

    // Makes `account` current (or none), empties the caches and silences every
    // request in flight. True when a request was in flight: its loading
    // overlay is the caller's to hide.
    bool reset(std::optional<Json> account);

    // Silences every earlier request and returns the token of the next one.
    // Called before anything of the new request can process events.
    quint64 supersede();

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

signals:
    // The newest request's answer or failure is about to be applied.
    void answerArrived();

private:
    std::optional<Json> account_;
    quint64 token_ = 0;
    bool in_flight_ = false;
    QSet<XtreamRequestThread *> workers_;
};

} // namespace xtream

Q_DECLARE_METATYPE(xtream::CategoryList)
Q_DECLARE_METATYPE(xtream::ItemList)
