#pragma once

// The TV guide window's own downloads, run on its render worker: the channels
// of a saved playlist that is not open, and the live streams of an Xtream
// account. Each is held in memory, so each has a cap; `cancelled` ends the
// transfer (the window sets it when it closes or renders another source).

#include "config_json.h"
#include "m3u_parser.h"

#include <QString>

#include <atomic>

namespace tvguide {

// A playlist of 100,000 channels is some 40 MB; the multi-view picker reads
// playlists under the same cap.
inline constexpr qint64 GUIDE_PLAYLIST_MAX_BYTES = 256LL * 1024 * 1024;

// The channels of a playlist address, read in the charset its answer
// declares. Throws the failure; a body beyond `max_bytes` gives "The playlist
// is larger than N MB".
ChannelList fetch_playlist(const QString &url, const std::atomic<bool> &cancelled,
    qint64 max_bytes = GUIDE_PLAYLIST_MAX_BYTES);

// The decoded answer of the account's get_live_streams (null for an empty
// body), at most `max_bytes` long (default: the cap of every Xtream answer).
// Throws the failure.
settings::Json fetch_live_streams(
    const settings::Json &account, const std::atomic<bool> &cancelled, qint64 max_bytes = -1);

} // namespace tvguide
