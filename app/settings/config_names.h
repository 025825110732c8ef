#pragma once

// The names a settings document holds, cut to the length the readers of a
// server's or a playlist's text keep (textcaps::NAME_MAX_CHARS), when the
// document is read from a file or taken in by an import: a name of millions
// of characters in a hand-edited file would otherwise reach every list,
// menu and label that shows it.
//
// Cut: the names of favourites, recent entries, the last channel, watch-later
// entries, the playlist history entries, the multi-view cells, the starred
// and protected categories, the saved playlists (their keys), the Xtream
// accounts and every copy of or reference to one (the last account, the
// account of a favourite, a recent or a watch-later entry, the channel
// picker's last source). A name and each reference to it are cut alike, so
// what matched before matches after; identities that are no names
// (addresses, ids, resume keys) stay as they are.

#include "config_json.h"

namespace settings {

// Cuts the document's names in place; true when any was cut. Two saved
// playlists whose names only differ past the cut keep the second's name
// whole rather than lose one of them.
bool cap_stored_names(Json &doc);

} // namespace settings
