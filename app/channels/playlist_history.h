#pragma once

// The playlist history: the sources loaded most recently, newest first, each
// with the name worked out when it was added. These rules need no window;
// the main window's history members call them and own the menu.

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace channels {

using Json = nlohmann::ordered_json;

// Entries kept after an addition (a longer stored list loads whole).
inline constexpr int PLAYLIST_HISTORY_MAX = 10;

struct PlaylistHistoryEntry
{
    QString url; // address or file path, never empty; the identity
    QString name; // display name, may be empty
    bool operator==(const PlaylistHistoryEntry &) const = default;
};
using PlaylistHistory = QList<PlaylistHistoryEntry>;

// Entries from a stored list: objects with a text "url" (a text "name" or
// none), bare address texts, anything else dropped; the first of two equal
// addresses wins. A value that is not an array gives an empty history.
PlaylistHistory _normalize_history_entries(const Json &raw_list);
// The stored form: an array of {"url", "name"} objects.
Json history_to_json(const PlaylistHistory &history);
// The history without empty or repeated addresses, order kept.
PlaylistHistory dedupe_history(const PlaylistHistory &history);

// The display name of a source: the given name stripped, else the saved
// playlist with that source (stored order), else the history's name, else a
// local path's file name without its last extension, else "".
// `path_exists` decides whether a path names a file or folder (tests may
// pass their own).
QString _resolve_playlist_name(const QString &source, const std::optional<QString> &provided_name,
    const Json &saved_playlists, const PlaylistHistory &history,
    const std::function<bool(const QString &)> &path_exists = {});

// `url` moved to the front under `display_name`, cut to PLAYLIST_HISTORY_MAX.
PlaylistHistory history_with(
    const PlaylistHistory &history, const QString &url, const QString &display_name);

// The menu text of an entry: its name, else its address, "&" shown literally.
QString history_menu_label(const PlaylistHistoryEntry &entry);
// The data map an entry action carries, and the entry read back from such
// data (a map, or a bare address text); none when it names no address.
QVariantMap history_action_data(const PlaylistHistoryEntry &entry);
std::optional<PlaylistHistoryEntry> history_entry_from_data(const QVariant &data);

} // namespace channels
