#pragma once

// The loaded playlist as the channel list's views read it. Playlist loading
// fills it; opening an Xtream account empties it.

#include "m3u_parser.h"
#include "playlist_apply.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace channels {

struct LoadedPlaylist
{
    QList<Channel> channels;
    QHash<QString, QList<Channel>> channels_by_category;
    QStringList categories;
    // The open playlist as its worker grouped and ordered it; `channels` is
    // its channel list while the two share their data.
    sources::ParsedPlaylistPtr parsed_playlist;

    // Forgets the channels and categories (the parsed playlist is replaced
    // with the next one loaded).
    void clear_channels()
    {
        channels.clear();
        channels_by_category.clear();
        categories.clear();
    }
};

} // namespace channels
