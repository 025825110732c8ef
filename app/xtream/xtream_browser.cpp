#include "xtream_browser.h"

namespace xtream {

XtreamBrowser::XtreamBrowser(QObject *parent)
    : RequestLine(parent)
{ }

bool XtreamBrowser::reset(std::optional<Json> account)
{
    const bool was_in_flight = request_in_flight();
    supersede();
    account_ = std::move(account);
    categories_cache.clear();
    release_later(std::exchange(current_items, {}));
    release_later(std::exchange(ordered_items, std::nullopt));
    return was_in_flight;
}

ItemList XtreamBrowser::items_in_order(const ItemList &items, const QString &order)
{
    if (ordered_items && ordered_items->order == order && ordered_items->from.isSharedWith(items))
        return ordered_items->ordered;
    ItemList ordered = sort_items(items, order);
    if (items.isSharedWith(current_items))
        release_later(std::exchange(ordered_items, OrderedItems { items, order, ordered }));
    return ordered;
}

} // namespace xtream
