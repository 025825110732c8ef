#pragma once

// The lists the user keeps (favourites and watch later) as JSON records, the
// texts of their rows, and what the channel list's row menu reads from a row.
// Plain rules over values, and the class in which the window holds the lists;
// the window stores them.
//
// A favourite is {"url", "name", "category", "logo"}, and "account" for a
// stream of a saved Xtream account (the account its password comes from);
// "url" is its identity.
// A watch-later entry is {"key", "type", "id", "name", "meta", "ext",
// "account"}, newest first, at most 50, unique by its account-qualified key
// (watch_later_key): two accounts' films of one id are two entries.

#include "channels/favorite_list.h"
#include "config_json.h"
#include "m3u_parser.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace channels {

using Json = settings::Json;

inline constexpr int WATCH_LATER_MAX = 50;

// --- Favourites ----------------------------------------------------------------

// The list from a stored "favorites" value: a bare text is an address (name =
// address); an object needs a non-empty text "url" and names itself by
// "name", else "title", else the address. Other elements, blanks and later
// duplicates are dropped.
FavoriteList load_favorites(const Json &stored);
bool is_favorite(const FavoriteList &favorites, const QString &url);
// `places` receives where the records left out stood.
FavoriteList favorites_without(
    const FavoriteList &favorites, const QString &url, std::vector<std::size_t> *places = nullptr);
// The entry that adding stores: each value given wins, then the loaded
// channel's, then the fallbacks (the address as name; no logo, which the row
// shows as the default one).
Json resolved_favorite(const QString &url, const QString &name, const QString &category,
    const QString &logo, const std::optional<Channel> &channel);
// The row text of a favourite: its name, with " (category)" when it has one.
QString favorite_row_text(const QString &name, const QString &category);

// --- Watch later ---------------------------------------------------------------

// The stored list; elements that are not objects are skipped (every rule
// below reads members of an entry).
Json get_watch_later(const Json &stored);
// The id an entry is added under: by its type, "series_id"/"stream_id"
// first, then "id" (untyped entries try all three); "" when none.
QString watch_later_add_id(const Json &entry);
// The key of an entry that lacks one: its type ("item" without one), ":" and
// the first non-empty of "series_id", "stream_id" and "id"; "" without an id.
QString watch_later_built_key(const Json &entry);
// The key a detail page adds a title under: "<server>|<user>|<type>:<id>"
// for an account with both (trimmed, as the resume keys name it), else
// "<type>:<id>".
QString watch_later_account_key(const std::optional<Json> &account, const QString &type_and_id);
// `key` named by the entry's own "account" copy: a key stored before the
// keys named the account ("movie:7") reads as "<server>|<user>|movie:7";
// a key that already names it, or an entry without an account, as it is.
QString watch_later_qualified(const Json &entry, const QString &key);
// The entry's identity: its "key" when non-empty, else the built key, named
// by its account.
QString watch_later_key(const Json &entry);
// The list with `entry` completed and put in front, in place of an entry of
// the same identity; nullopt when the entry has no id. `entry` receives
// "id", "key" (its identity) and "type" as stored.
std::optional<Json> watch_later_with(const Json &list, Json &entry);
// The list without the entries whose identity is `key`.
Json watch_later_without(const Json &list, const QString &key);
// The row text: "{name} ({type})" or the type text alone.
QString watch_later_row_text(const Json &entry);

// --- Row menu --------------------------------------------------------------------

// A row's metadata as a map: a map as it is, a Channel as {"name",
// "category", "logo", "tvg_id"}, anything else (a resume key) as an empty map.
QVariantMap row_meta(const QVariant &value);
// The address of an Xtream live row that carries none, made from its
// metadata's stream id, extension ("ts" last) and account; "" when it cannot.
QString xtream_live_row_url(const QVariantMap &meta);
// True when the value is a text starting with http://, https://, rtmp:// or
// rtsp:// (exactly, case-sensitive).
bool has_copyable_scheme(const QVariant &url);
// The first value that is not empty (Python's truthiness), as text.
QString first_set_text(std::initializer_list<QVariant> values);
// The title without every ⭐ and 🔒, trimmed.
QString copyable_stream_title(const QVariant &raw);

// --- Address index -----------------------------------------------------------------

// The first channel of a list by address, from an index built once per list.
// A list in another buffer or of another size is indexed again, and a hit is
// checked against the list; whoever replaces the list's contents in place
// calls invalidate().
class ChannelUrlIndex
{
public:
    std::optional<Channel> find(const QList<Channel> &list, const QString &url);
    void invalidate() { data_ = nullptr; }

private:
    QHash<QString, qsizetype> index_;
    const Channel *data_ = nullptr;
    qsizetype size_ = -1;
};

// --- The lists as the window holds them ----------------------------------------------

// Favourites (oldest first, one per address), watch later (newest first, at
// most 50, one per key) and the recent channels (newest first, at most ten,
// one per address; "epg_ctx" stays in memory); the watch-later entry the row
// menu last opened on; where a user-list view was opened from; and the
// address index of the loaded playlist.
class UserLists
{
public:
    FavoriteList favorites;
    Json watch_later = Json::array();
    Json recent_channels = Json::array();
    std::optional<Json> current_watch_later_entry;
    struct PreviousViewState
    {
        std::optional<QString> current_category;
        QString search_text;
    };
    std::optional<PreviousViewState> previous_view_state;
    mutable ChannelUrlIndex channel_url_index;
};

} // namespace channels
