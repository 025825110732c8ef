#pragma once

// Small rules the playlist loading shares with the source dialogs and the
// guide engine: where a saved playlist comes from, whether a source is a
// local file, the reload policies and the background download cap. All are
// free functions over the settings document so each can be checked alone.

#include <nlohmann/json.hpp>

#include <QString>

#include <cstdint>
#include <optional>

namespace sources {

using Json = nlohmann::ordered_json;

// The source address or path of a saved playlist in any of its stored forms
// (a record with "value", "url" or "path", or a bare address); "" when none.
QString _playlist_entry_source(const Json &entry);
// The guide settings of a saved playlist: the guide address (trimmed), the
// automatic detection switch (on when absent) and the offset in whole hours
// (0 when absent, empty or unreadable). Entries that are not records give
// ("", true, 0).
struct GuideSourceSettings
{
    QString epg_url;
    bool epg_auto = true;
    long long epg_offset = 0;
};
GuideSourceSettings _playlist_entry_epg_settings(const Json &entry);
// The saved name when given, else the address's host (and port, never its
// user part), else the file name of a path ("/" or "\" separated), else the
// source itself; "Playlist" for an empty source.
QString friendly_source_label(const QString &source, const std::optional<QString> &name = {});

// True exactly when a regular file exists at `source`.
bool _is_local_file(const QString &source);

// int() of a stored value: whole numbers, numbers cut toward zero, booleans,
// and text holding a whole number; nothing for anything else.
std::optional<long long> whole_number_of(const Json &value);

// --- reload policies ------------------------------------------------------------
// The stored policy under `key` when it is one of the five keys, else the default.
QString reload_policy_of(const Json &config, const char *key);
QString _get_playlist_reload_policy(const Json &config);
QString _get_epg_reload_policy(const Json &config);
// Seconds a cached copy stays fresh; none for "manual" and unknown keys.
std::optional<int> _reload_policy_interval_seconds(const QString &policy);
// The translated label of a policy key; other keys come back unchanged.
QString _reload_option_label(const QString &key);
int _get_default_epg_offset(const Json &config);

// --- background download cap ----------------------------------------------------
// The cap the user chose (bytes per second, 0 for none), always a valid choice.
std::int64_t _background_rate_limit(const Json &config);
// The cap that applies now: 0 while nothing plays. `playing` is none when
// asking failed; in doubt the cap applies.
std::int64_t _playlist_refresh_rate_limit(const Json &config, std::optional<bool> playing);

} // namespace sources
