#pragma once

// The recent channels (the ten streams played last, newest first) and the
// last channel, as JSON records: how they are read from the settings
// document, updated on every playback and written back. The window keeps the
// list and stores it; these rules touch no widget and no setting.
//
// An entry is {"name", "url"} plus "resume_key", "type", "category",
// "account" and "epg_ctx" when they were given. "url" is the identity of an
// entry (exact comparison; a stored address with its password masked is the
// same stream as the address with the password). "category" lets a replay
// ask for the parental PIN when no loaded playlist knows the address;
// "account" names the saved Xtream account whose password the address
// carries.

#include "config_json.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace channels {

using Json = settings::Json;

// Entries kept in the list.
inline constexpr int RECENT_CHANNELS_MAX = 10;

// The list from a stored "recentChannels" value: objects with a non-empty
// "url" (name defaults to the url; an empty name stays empty) and bare
// strings (an address used as url and name); anything else, including
// members that are not texts, is skipped. Only "url", "name" and a
// non-empty "category" and "account" are carried over. The earlier of two
// entries with the same url wins; at most ten.
Json load_recent_channels(const Json &stored);

// The list with a new entry in front: an empty url leaves the list as it
// is. The name defaults to the url; the optional members are added only
// when non-empty. Older entries with the same url go; ten are kept.
Json add_recent_entry(const Json &list, const QString &name, const QString &url,
    const std::optional<QString> &resume_key = std::nullopt,
    const std::optional<QString> &entry_type = std::nullopt, const Json &epg_ctx = Json());

// The list as the settings file holds it: "name", "url" and, when present,
// "resume_key", "type", "category" and "account". The guide context stays in
// memory only.
Json recent_channels_stored_form(const Json &list);

// The "lastChannel" record for a playback (the url stands in for an empty
// name); nothing for an empty url.
std::optional<Json> last_channel_record(const QString &name, const QString &url);

// One entry of the "Recent Streams" menu: its label, and the address and
// cleaned name its action carries.
struct RecentMenuEntry
{
    QString label;
    QString url;
    QString name;
};
// The menu's entries in list order: the name (else the address) without
// surrounding blanks, "&" shown literally, and on the newest entry the
// suffix " (<last_played>)"; entries without an address are left out.
QList<RecentMenuEntry> recent_menu_entries(const Json &list, const QString &last_played);
// An action's data as {"url", "name"}.
QVariantMap recent_action_data(const RecentMenuEntry &entry);
// What a chosen entry replays: a map gives its "url" and its "name" (the
// url when empty), a text is both; nothing without an address.
std::optional<RecentMenuEntry> recent_choice_from_data(const QVariant &data);

} // namespace channels
