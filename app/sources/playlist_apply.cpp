#include "playlist_apply.h"

namespace sources {

ChannelList ParsedPlaylist::channels_in(const std::optional<QString> &category) const
{
    const QList<qsizetype> *positions = &without_category;
    if (category) {
        auto it = channels_by_category.constFind(*category);
        if (it == channels_by_category.constEnd())
            return {};
        positions = &*it;
    }
    ChannelList out;
    out.reserve(positions->size());
    for (qsizetype i : *positions)
        out.append(channels.at(i));
    return out;
}

ParsedPlaylist group_playlist(ChannelList channels)
{
    ParsedPlaylist p;
    p.channels = std::move(channels);
    bool seen_none = false;
    // Neighbouring channels mostly share their category: remember the last group.
    const QString *last_key = nullptr;
    QList<qsizetype> *last_group = nullptr;
    for (qsizetype i = 0; i < p.channels.size(); ++i) {
        const std::optional<QString> &category = p.channels.at(i).category;
        if (!category) {
            if (!seen_none) {
                seen_none = true;
                p.category_order.append(std::nullopt);
            }
            p.without_category.append(i);
            continue;
        }
        if (!last_key || *last_key != *category) {
            auto it = p.channels_by_category.find(*category);
            if (it == p.channels_by_category.end()) {
                it = p.channels_by_category.insert(*category, QList<qsizetype>());
                p.category_order.append(*category);
                if (!category->isEmpty())
                    p.categories.append(*category);
            }
            last_key = &*category;
            last_group = &*it;
        }
        last_group->append(i);
    }
    p.only_default_category = p.categories.isEmpty();
    return p;
}

} // namespace sources
