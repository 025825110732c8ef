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
#include "request_line.h"
#include "xtream_catalog.h"
#include "xtream_rows.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace xtream {

// A category's items as read on the worker, and the same items in the
// channel order the window had when the request started (sorting many
// thousand names is work the interface thread is spared).
struct LoadedItems
{
    ItemList items; // in the server's order
    QString order;
    ItemList ordered;
};

class XtreamBrowser : public RequestLine
{
    Q_OBJECT
public:
    explicit XtreamBrowser(QObject *parent = nullptr);

    // The current account (the activated record), none while no account is open.
    const std::optional<Json> &account() const { return account_; }
    // Section kind -> its categories, in the server's order.
    QHash<QString, CategoryList> categories_cache;
    // The items of the last category opened with success.
    ItemList current_items;
    // A list of items in one channel order, kept so that redrawing the same
    // items in the same order (a cleared search) does not sort them again.
    struct OrderedItems
    {
        ItemList from;
        QString order;
        ItemList ordered;
    };
    std::optional<OrderedItems> ordered_items;
    // `items` in `order`: the kept list when it was made from these items in
    // this order, else sorted now (and kept when they are current_items).
    ItemList items_in_order(const ItemList &items, const QString &order);
    // What the rows on screen read from; replaced with each drawing.
    std::shared_ptr<ItemRows> shown_rows;
    // Seconds a category list and an item list may wait for data (tests
    // shorten them).
    double categories_timeout = XTREAM_REQUEST_TIMEOUT;
    double items_timeout = XTREAM_CATEGORY_ITEMS_TIMEOUT;

    // Makes `account` current (or none), empties the caches and silences every
    // request in flight. True when a request was in flight: its loading
    // overlay is the caller's to hide.
    bool reset(std::optional<Json> account);
    // The open account's saved record was given another password: requests
    // from now on, and the stream addresses of the items already read (the
    // rows on screen included), use it.
    void take_password(const QString &password);

private:
    std::optional<Json> account_;
};

// Destroys a large value (a replaced item list) on a pool thread, so the
// interface thread does not spend its time freeing it.
template <typename T> void release_later(T value)
{
    QThreadPool::globalInstance()->start(
        [value = std::move(value)]() mutable { T gone = std::move(value); });
}

} // namespace xtream

Q_DECLARE_METATYPE(xtream::CategoryList)
Q_DECLARE_METATYPE(xtream::ItemList)
Q_DECLARE_METATYPE(xtream::LoadedItems)
