#include "playlist_apply.h"

namespace sources {

ParsedPlaylist group_playlist(ChannelList channels)
{
    ParsedPlaylist p;
    p.channels = std::move(channels);
    bool seen_none = false;
    for (const Channel &ch : std::as_const(p.channels)) {
        if (!ch.category) {
            if (!seen_none) {
                seen_none = true;
                p.category_order.append(std::nullopt);
            }
            p.without_category.append(ch);
            continue;
        }
        auto it = p.channels_by_category.find(*ch.category);
        if (it == p.channels_by_category.end()) {
            it = p.channels_by_category.insert(*ch.category, ChannelList());
            p.category_order.append(*ch.category);
            if (!ch.category->isEmpty())
                p.categories.append(*ch.category);
        }
        it->append(ch);
    }
    p.only_default_category = p.categories.isEmpty();
    return p;
}

} // namespace sources
