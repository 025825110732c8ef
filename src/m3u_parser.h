#pragma once

// Channels of an extended M3U playlist.
//
// parse_m3u reads the text in one pass over UTF-8 bytes and builds Qt texts
// only for what it keeps, so playlists of hundreds of thousands of entries
// parse in well under a second. It keeps no state between calls: a text cut
// just before lines that begin with "#EXTINF" parses, piece by piece, to the
// same channels as the whole text.

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>
#include <string_view>

// One channel of a playlist. name and category are absent only for an
// address that comes before the first "#EXTINF" line; category is "" when
// the entry names no group; logo and tvg_id are absent when not given.
struct Channel
{
    std::optional<QString> name;
    QString url;
    std::optional<QString> category;
    std::optional<QString> logo;
    std::optional<QString> tvg_id;

    bool operator==(const Channel &) const = default;
};
Q_DECLARE_TYPEINFO(Channel, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Channel)

using ChannelList = QList<Channel>;

// The channels of a playlist text in the order of their address lines.
// Never fails; text that is no playlist gives an empty list. Equal category
// names within one call share one stored text.
ChannelList parse_m3u(std::string_view utf8);
ChannelList parse_m3u(const QString &text);
// The same, appending to `out` (for texts parsed piece by piece).
void parse_m3u(std::string_view utf8, ChannelList &out);
