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
    return was_in_flight;
}

} // namespace xtream
