#pragma once

// The loaded playlist as the window keeps it: the channels in file order,
// grouped by category in order of first appearance. Groups hold positions in
// `channels`, so a playlist of any size is held once and grouping a large one
// costs one pass without copying a record.
//
// The channels' alphabetical orders are computed here once per playlist, on
// the worker that parsed it: opening a category in a sorted order then only
// picks its members out of a ready order instead of sorting on the interface
// thread.

#include "m3u_parser.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sources {

// All channels of a playlist sorted by one key of their names, ascending and
// stable (equal keys keep file order), with the runs of equal keys marked.
struct ChannelOrder
{
    std::vector<qint32> ascending;
    std::vector<bool> same_as_previous; // ascending[k]'s key equals ascending[k - 1]'s
};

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
    // Per channel, its group's index in category_order.
    std::vector<qint32> group_of;
    // By the lower-cased name ("asc", "desc") and by its natural key
    // ("natural_asc", "natural_desc"); an absent name counts as "".
    ChannelOrder by_text;
    ChannelOrder by_natural;

    // The channels of one group in file order (empty for an unknown one).
    ChannelList channels_in(const std::optional<QString> &category) const;
    // The same in a ListSortOrder by name, as channels::sort_list orders them:
    // stable in both directions; "playlist" and unknown orders keep file order.
    ChannelList channels_in(const std::optional<QString> &category, const QString &order) const;
    // Their positions in `channels`, without copying a record.
    std::vector<qint32> positions_in(
        const std::optional<QString> &category, const QString &order) const;
};

// A loaded playlist is handed from its worker to the window and never changed.
using ParsedPlaylistPtr = std::shared_ptr<const ParsedPlaylist>;

// Groups the channels and computes their orders.
ParsedPlaylist group_playlist(ChannelList channels);

// The order of the channels by a key of their names (exposed for tests).
ChannelOrder order_channels(const ChannelList &channels, bool natural);

} // namespace sources
