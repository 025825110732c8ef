#pragma once

// What a finished playlist load leaves behind: the status fields of the saved
// playlist, the short header line for a failed refresh and the age text.

#include "playlist_policy.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace sources {

// Longest failure text kept in "cache_last_error".
inline constexpr int CACHE_ERROR_MAX_CHARS = 300;

// A failure's message as it may be shown or stored: any address in it has
// its user name, password and tokens masked. The status words stay.
QString playlist_error_text(const QString &message);
// The short header line for a failed download.
QString _playlist_error_summary(const QString &error);
// What opening or reloading a saved playlist says when the entry holds no
// address or file (a number, a list, an empty text).
QString playlist_no_address_text();
// "Updated just now", "Updated 5 minutes ago", ...
QString _human_age(double seconds);

// Writes the success fields of `name` into the savedPlaylists map. With a
// cache file all four are written; without one (a local file) only a stale
// "cache_last_error" is cleared. False when nothing changed (no name, no
// record under it).
bool record_playlist_cache_meta(Json &saved, const QString &name,
    const std::optional<QString> &cache_path, qsizetype channel_count,
    const QDateTime &now = QDateTime::currentDateTime());
// Writes "cache_last_error" (the safe text, cut to 300 characters). False
// when `name` has no record.
bool note_playlist_cache_error(Json &saved, const QString &name, const QString &error);

} // namespace sources
