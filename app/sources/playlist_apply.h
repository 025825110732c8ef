#pragma once

// The loaded playlist as the window keeps it: the channels in file order,
// grouped by category in order of first appearance. Groups hold positions in
// `channels`, so a playlist of any size is held once and grouping a large one
// costs one pass without copying a record.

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
    QHash<QString, QList<qsizetype>> channels_by_category; // named and "" groups
    QList<qsizetype> without_category; // the none group
    QStringList categories; // the non-empty names
    bool only_default_category = true;

    // The channels of one group in file order (empty for an unknown one).
    ChannelList channels_in(const std::optional<QString> &category) const;
};

ParsedPlaylist group_playlist(ChannelList channels);

} // namespace sources
