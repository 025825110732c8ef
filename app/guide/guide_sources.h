#pragma once

// Which guide belongs to which source, decided over the settings document.
//
// A guide source is keyed "playlist::<name>" or "xtream::<name>". Its guide
// address follows one of two rules:
// - a saved playlist uses its configured "epg_url"; only when that is empty
//   and "epg_auto" is on is the address derived from the playlist's own
//   address (an Xtream-style query with username and password);
// - an Xtream account uses the address derived from its server and
//   credentials whenever "epg_auto" is on, and also when "epg_url" is empty;
//   its "epg_url" counts only while "epg_auto" is off.
// A guide is stored in "<settings folder>/epg_cache/" under the first 16 hex
// digits of the SHA-1 of its address, with ".xml".
//
// Everything here is a pure function of its arguments (the cache path tests
// for the file); nothing is cached.

#include "config_json.h"

#include <QString>

#include <optional>

namespace guide {

using settings::Json;

inline constexpr char PLAYLIST_KEY_PREFIX[] = "playlist::";
inline constexpr char XTREAM_KEY_PREFIX[] = "xtream::";

// --- source keys ------------------------------------------------------------------

// What the main window has open, as far as the guide cares.
struct OpenSource
{
    bool xtream_mode = false;
    // The open account's name; none while no account is open.
    std::optional<QString> xtream_account_name;
    std::optional<QString> xtream_current_kind;
    QString current_playlist_key;
    QString current_playlist_name;
};

// The key of the open source: the account's while its live section is shown,
// else the playlist's (its key, else its name); none otherwise.
std::optional<QString> current_epg_key(const OpenSource &open);
// "<type>::<name>", the key of a download's source record.
QString source_key(const QString &type, const QString &name);

// --- guide addresses --------------------------------------------------------------

// The Xtream guide address derived from a source address and credentials: the
// source's scheme and network location with "/xmltv.php?username=…&password=…".
// Each credential is the argument when non-empty, else the first non-empty
// value of that name in the source's query. The values are percent-encoded.
// "" when no address can be derived.
QString compute_autodetect_epg_url(const QString &source_url, const QString &username = QString(),
    const QString &password = QString());
// The guide address of a saved playlist entry by the playlist rule; "".
QString playlist_guide_url(const Json &entry);
// The guide address of an Xtream account record by the account rule; "".
QString xtream_guide_url(const Json &account);

// --- guide cache files ------------------------------------------------------------

QString epg_cache_dir(const QString &config_dir);
// "<16 hex digits>.xml" for the address exactly as given.
QString guide_cache_file_name(const QString &url);
// The guide cache file of the address when something exists there; none for
// an empty address or a missing file.
std::optional<QString> epg_cached_path_for_url(const QString &config_dir, const QString &url);

// --- guide status in the saved sources -------------------------------------------

// The settings change that writes `fields` into the saved source named by
// (type, name): the top-level key ("savedPlaylists" or "xtreamAccounts") and
// its new value; none when no such source is saved. A playlist stored as a
// bare address becomes {"mode": "url", "value": address} first; an account is
// the first of that name among the accounts that count.
struct ConfigChange
{
    QString key;
    Json value;
};
std::optional<ConfigChange> guide_status_change(
    const Json &config, const QString &type, const QString &name, const Json &fields);

} // namespace guide
