#pragma once

// The loaded playlist as the window keeps it: the channels in file order,
// grouped by category in order of first appearance.

#include "m3u_parser.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace sources {

struct ParsedPlaylist
{
    ChannelList channels;
    // Category keys in order of first appearance; ungrouped channels under "",
    // channels before the first "#EXTINF" line under none.
    QList<std::optional<QString>> category_order;
    QHash<QString, ChannelList> channels_by_category;  // named and "" groups
    ChannelList without_category;                      // the none group
    QStringList categories;                            // the non-empty names
    bool only_default_category = true;
};

ParsedPlaylist group_playlist(ChannelList channels);

} // namespace sources
