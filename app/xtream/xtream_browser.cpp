/*
 * Holds the open account and the lists read for it, and keeps them consistent when the account or
 * its password changes. reset() drops everything; take_password() rewrites the addresses already
 * built, so nothing needs fetching again. Large lists that are replaced go to release_later, and
 * sorted results are reused through ordered_items.
 */
#include "xtream_browser.h"

#include "config_values.h"
#include "json_variant.h"
#include "xtream_api.h"

namespace xtream {

XtreamBrowser::XtreamBrowser(QObject *parent)
    : RequestLine(parent)
{ }

bool XtreamBrowser::reset(std::optional<Json> account)
{
    // Read first, because supersede() clears the flag.
    const bool was_in_flight = request_in_flight();
    supersede();
    account_ = std::move(account);
    categories_cache.clear();
    release_later(std::exchange(current_items, {}));
    release_later(std::exchange(ordered_items, std::nullopt));
    return was_in_flight;
}

void XtreamBrowser::take_password(const QString &password)
{
    if (!account_)
        return;
    const QString server = settings::get_text(*account_, "server");
    const QString username = settings::get_text(*account_, "username");
    // What a live item's address starts with, made as the items' own are.
    const auto prefix = [&](const QString &pw) {
        const QString probe = build_stream_url(
            server, username, pw, QStringLiteral("live"), QStringLiteral("0"), QStringLiteral("x"));
        // Cutting off `0.x` leaves the address up to the slash after the password, so password
        // `ab` does not match an address made with `abc`.
        return probe.left(probe.size() - 3);
    };
    // Taken before the record is overwritten below; afterwards both prefixes would be equal.
    const QString from = prefix(settings::get_text(*account_, "password"));
    const QString to = prefix(password);
    (*account_)["password"] = settings::to_std(password);
    const auto repoint = [&](ItemList &items) {
        for (XtreamItem &item : items) {
            // An empty prefix would match every address, hence the first test.
            if (!from.isEmpty() && item.url.startsWith(from))
                item.url = to + item.url.mid(from.size());
            // A row's metadata carries a copy of the account: made again on
            // first use.
            *item.row_meta = QVariant();
        }
    };
    repoint(current_items);
    // The sorted copy still holds the old addresses, so the next drawing must sort again.
    release_later(std::exchange(ordered_items, std::nullopt));
    if (shown_rows) {
        repoint(shown_rows->items);
        shown_rows->account = settings::to_variant(*account_);
    }
}

ItemList XtreamBrowser::items_in_order(const ItemList &items, const QString &order)
{
    // isSharedWith compares the storage, not the elements, so the test is cheap. The kept `from`
    // holds a reference: changing current_items detaches it and the test then fails.
    if (ordered_items && ordered_items->order == order && ordered_items->from.isSharedWith(items))
        return ordered_items->ordered;
    ItemList ordered = sort_items(items, order);
    // Search results are not kept, so they cannot push out the sorted full list.
    if (items.isSharedWith(current_items))
        release_later(std::exchange(ordered_items, OrderedItems { items, order, ordered }));
    return ordered;
}

} // namespace xtream
