#pragma once

// What a settings document read from a file or taken in by an import holds,
// capped before anything reads it: its names cut, and the values too long for
// any real use held (HELD_VALUE_SUBTYPE) so that nothing shows them or sends
// them, while the file keeps them as they are.
//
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
// (addresses, ids, resume keys) stay as they are. The saved proxies' names
// and the choices that name one are cut alike too.
//
// Held, each with a line in the debug output (cap_stored_values):
// - an entry of the favourites, the recent channels, the playlist history,
//   watch later and the last multi-view's cells, the last channel record and
//   the last playlist's address, holding a text over STORED_ADDRESS_MAX_CHARS
//   (its address, or anything else): it is left out of the lists and views
//   as an entry of the wrong kind is;
// - a saved playlist holding such a text in what the user gave (its address
//   or file first of all), and an Xtream account (the saved ones and the last
//   one) whose server is over STORED_ADDRESS_MAX_CHARS or whose user name or
//   password is over STORED_LOGIN_FIELD_MAX_CHARS: it is left out of Manage
//   Playlists and of every source list;
// - of a saved playlist or an Xtream account, the guide address and the
//   guide file over STORED_ADDRESS_MAX_CHARS and the User-Agent over
//   STORED_USER_AGENT_MAX_CHARS alone: the source is used without them;
//   the status texts the program writes of a source (its last guide error
//   and update) are cut to STORED_STATUS_MAX_CHARS instead, as names are;
// - the default User-Agent over STORED_USER_AGENT_MAX_CHARS (the built-in
//   one is sent), a field of the global proxy over
//   STORED_PROXY_FIELD_MAX_CHARS (a proxy without a host is none), and a
//   saved proxy with such a field (left out of the library, as if deleted).
// What holds a held value writes it back unless the user replaces it: the
// dialogs that show a record keep a held field left empty (keep_held_fields),
// and the lists the user keeps put their held entries back (with_held_entries).

#include "config_json.h"

#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <string>

namespace settings {

// The longest address (of a stream, a playlist, a guide, a logo) in use. Real
// ones stay within a few thousand characters, as servers refuse request lines
// of more than 8 KB; and a dialog's line edit holds 32,767 UTF-16 units, so any
// address within the cap is shown and saved back whole.
inline constexpr qsizetype STORED_ADDRESS_MAX_CHARS = 16000;
static_assert(2 * STORED_ADDRESS_MAX_CHARS <= 32767);
// The longest User-Agent sent: real ones are a few hundred characters.
inline constexpr qsizetype STORED_USER_AGENT_MAX_CHARS = 4096;
// The longest host, user name or password of a proxy: a host name has at most
// 253 characters, and credentials a few hundred at the very most.
inline constexpr qsizetype STORED_PROXY_FIELD_MAX_CHARS = 4096;
// The longest user name or password of an Xtream account, for the same
// reason; its server is an address.
inline constexpr qsizetype STORED_LOGIN_FIELD_MAX_CHARS = 4096;
// The longest status text the program keeps of a source (the last guide
// error, the time of the last update): enough for a failure naming an
// address of a few thousand characters. Longer ones are cut, where they are
// stored and where they are read.
inline constexpr qsizetype STORED_STATUS_MAX_CHARS = 2000;

// `text` cut to STORED_STATUS_MAX_CHARS code points.
std::string cut_status_text(std::string text);
// The status texts of a source record (a saved playlist, an Xtream account)
// cut, in place; true when any was.
bool cut_status_fields(Json &source);

// Cuts the document's names in place; true when any was cut. Two saved
// playlists whose names only differ past the cut keep the second's name
// whole rather than lose one of them.
bool cap_stored_names(Json &doc);

// Holds the document's values that are over their caps, in place; true when
// any was held. Each held value is named in the debug output, and given to
// `before_holding` (when set) just before it is held.
bool cap_stored_values(Json &doc, const std::function<void(Json &)> &before_holding = {});

// What a document read from the settings file or an import goes through
// before it is used: cap_stored_names, cap_stored_values, and
// settle_non_finite_keys.
void cap_stored_document(Json &doc, const std::function<void(Json &)> &before_holding = {});

// The names of a map of named records (savedPlaylists, savedProxies) in
// its order, but for the records held: what every list of them shows.
QStringList shown_names(const Json &map);

// Puts the held values of `old_record` back into `record` where it has no
// value or an empty text in their place: a dialog that did not show a held
// field writes it back as it was, unless something was typed in its place.
void keep_held_fields(Json &record, const Json &old_record);

// `list` with the held entries of `stored` (the list as the document holds
// it) put back at their places: a list the user keeps, written from what it
// shows, keeps what it could not show.
Json with_held_entries(Json list, const Json &stored);

} // namespace settings
