#pragma once

// The keys of the settings document, the default each reader uses when a key
// is absent or holds something unusable, and the readers whose rule belongs to
// the key itself rather than to the feature that uses it.

#include "config_json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace settings {

namespace keys {
inline constexpr const char VOLUME[] = "volume";
inline constexpr const char MUTED[] = "muted";
inline constexpr const char THEME[] = "theme";
inline constexpr const char LANGUAGE[] = "language";
inline constexpr const char WATERMARK_ENABLED[] = "watermarkEnabled";
inline constexpr const char SHOW_RECORD_INDICATOR[] = "showRecordIndicator";
inline constexpr const char RECORD_ENABLED[] = "recordEnabled";
inline constexpr const char LOW_LATENCY_RECORDING[] = "lowLatencyRecording";
inline constexpr const char XTREAM_LIVE_EXTENSION[] = "xtreamLiveExtension";
inline constexpr const char RESUME_POSITIONS[] = "resumePositions";
inline constexpr const char FAVORITES[] = "favorites";
inline constexpr const char FAVORITE_CATEGORIES[] = "favoriteCategories";
inline constexpr const char XTREAM_FAVORITE_CATEGORIES[] = "xtreamFavoriteCategories";
inline constexpr const char WATCH_LATER[] = "watchLater";
inline constexpr const char RECENT_CHANNELS[] = "recentChannels";
inline constexpr const char PLAYLIST_HISTORY[] = "playlistHistory";
inline constexpr const char LAST_CHANNEL[] = "lastChannel";
inline constexpr const char LAST_PLAYLIST_TYPE[] = "lastPlaylistType";
inline constexpr const char LAST_PLAYLIST_URL[] = "lastPlaylistURL";
inline constexpr const char LAST_XTREAM_ACCOUNT[] = "lastXtreamAccount";
inline constexpr const char LAST_MULTI_VIEW[] = "lastMultiView";
inline constexpr const char STARTUP_ACTION[] = "startupAction";
inline constexpr const char CATEGORY_SORT_ORDER[] = "categorySortOrder";
inline constexpr const char CHANNEL_SORT_ORDER[] = "channelSortOrder";
inline constexpr const char SAVED_PLAYLISTS[] = "savedPlaylists";
inline constexpr const char XTREAM_ACCOUNTS[] = "xtreamAccounts";
inline constexpr const char PROXY_SETTINGS[] = "proxySettings";
inline constexpr const char SAVED_PROXIES[] = "savedProxies";
inline constexpr const char DEFAULT_PLAYLIST_USER_AGENT[] = "defaultPlaylistUserAgent";
inline constexpr const char DEFAULT_EPG_OFFSET[] = "defaultEpgOffset";
inline constexpr const char EPG_RELOAD_POLICY[] = "epgReloadPolicy";
inline constexpr const char PLAYLIST_RELOAD_POLICY[] = "playlistReloadPolicy";
inline constexpr const char BACKGROUND_RATE_BPS[] = "backgroundRateBps";
inline constexpr const char DEINTERLACE_ENABLED[] = "deinterlaceEnabled";
inline constexpr const char PARENTAL_PIN[] = "parentalPin";
inline constexpr const char PROTECTED_CATEGORIES[] = "protectedCategories";
inline constexpr const char LAST_LOCAL_DIR[] = "lastLocalDir";
inline constexpr const char CHANNEL_PICKER_LAST_SOURCE[] = "channelPickerLastSource";
inline constexpr const char RESTART_REQUEST[] = "restartRequest";
// Names of credential-store entries whose removal the store has not made yet
// (never a password): the next start whose store answers makes them.
inline constexpr const char PENDING_SECRET_REMOVALS[] = "pendingSecretRemovals";
} // namespace keys

// How a key is read.
enum class KeyReading {
    Bool,   // the switch reader (bool_of)
    Number, // the number reader (number_of)
    List,   // an array, else empty
    Map,    // an object, else empty
    Direct, // a plain look-up; the feature that owns the key checks it
};

// The kind of value a key holds: what its reader takes, anything else being
// read as the default, and what an import must bring under that key.
enum class KeyKind {
    Switch, // true or false; numbers and the texts the switch reader knows
    Number, // a number; with the number reader also a text that reads as one
    Text,
    List,
    Record, // a JSON object
};

struct KeyInfo
{
    const char *name;
    KeyReading reading;
    KeyKind kind;
    // Null where "absent" is itself the default (volume, lastChannel ...).
    Json default_value;
};

// Every key of the document, in the order of the inventory.
const std::vector<KeyInfo> &config_keys();
// The entry of one key, or nullptr for a key the program does not know.
const KeyInfo *key_info(std::string_view name);

// Whether `value` is of the kind `key` holds.
bool has_key_kind(const KeyInfo &key, const Json &value);
// The first key of `doc`, in the document's order, that the program knows
// and that holds a value of another kind; nullptr when there is none.
const KeyInfo *first_key_of_wrong_kind(const Json &doc);

// Known keys holding NaN or an infinity, which read as their defaults, take
// them in the document (a key whose default is its absence goes), so that
// the file is written with what is read; true when any did.
bool settle_non_finite_keys(Json &doc);

// Value of one key as its reading rule gives it: the stored value when it has
// the right kind (Bool and Number converted), else the key's default.
Json read_key(const Json &doc, std::string_view name);

// "dark" or "light": anything but "dark" is applied as "light".
QString read_theme(const Json &doc);
// The start-up action as stored ("lastPlaylist" when absent or not text); the
// older "lastStream" reads as "lastChannel".
QString read_startup_action(const Json &doc);
// The Xtream live container extension: "ts" when absent, not text or empty.
QString read_xtream_live_extension(const Json &doc);
// lastChannel as a record, or nothing when absent, not a record or empty.
std::optional<Json> read_last_channel(const Json &doc);
// proxySettings as a record; anything else reads as an empty record.
Json read_proxy_settings(const Json &doc);
// The entry names of pendingSecretRemovals: texts naming an entry of an
// account or a proxy (the forms credential_store.h gives), each at most
// PENDING_SECRET_REMOVAL_MAX_CHARS long, the first PENDING_SECRET_REMOVALS_MAX
// of them, each once; anything else is left out.
inline constexpr qsizetype PENDING_SECRET_REMOVAL_MAX_CHARS = 32000;
inline constexpr int PENDING_SECRET_REMOVALS_MAX = 1000;
QStringList read_pending_secret_removals(const Json &doc);
// A directly read list (watchLater, protectedCategories,
// xtreamFavoriteCategories): anything but an array reads as empty.
Json read_direct_list(const Json &doc, std::string_view name);

} // namespace settings
