/*
 * Maps each known setting name to how it is read, which JSON kind it must have and its default,
 * and reads settings out of a parsed document by that table. Lookups go through key_info, and the
 * kind test in has_key_kind is shared by the readers and by the check of a whole document. The
 * readers leave the document unchanged and put a default or an empty result in place of a missing
 * or unusable value; only settle_non_finite_keys edits it. The table is constant once built, so
 * pointers to its entries stay valid for the run.
 */
#include "config_keys.h"

#include "config_values.h"
#include "constants.h"

namespace settings {

const std::vector<KeyInfo> &config_keys()
{
    using R = KeyReading;
    using K = KeyKind;
    // Built once, at the first call. The last column serves twice: read_key returns it for an
    // absent or unusable value, and settle_non_finite_keys writes it over a non-finite one. A null
    // there means the key has no default to store, so that function erases the member instead.
    static const std::vector<KeyInfo> table = {
        { keys::VOLUME, R::Number, K::Number, nullptr },
        { keys::MUTED, R::Bool, K::Switch, false },
        { keys::THEME, R::Direct, K::Text, "light" },
        { keys::LANGUAGE, R::Direct, K::Text, "en" },
        { keys::WATERMARK_ENABLED, R::Bool, K::Switch, true },
        { keys::SHOW_RECORD_INDICATOR, R::Bool, K::Switch, true },
        { keys::RECORD_ENABLED, R::Bool, K::Switch, false },
        { keys::LOW_LATENCY_RECORDING, R::Bool, K::Switch, true },
        { keys::XTREAM_LIVE_EXTENSION, R::Direct, K::Text, "ts" },
        { keys::RESUME_POSITIONS, R::Map, K::Record, Json::object() },
        { keys::FAVORITES, R::List, K::List, Json::array() },
        { keys::FAVORITE_CATEGORIES, R::List, K::List, Json::array() },
        { keys::XTREAM_FAVORITE_CATEGORIES, R::Direct, K::List, Json::array() },
        { keys::WATCH_LATER, R::Direct, K::List, Json::array() },
        { keys::RECENT_CHANNELS, R::List, K::List, Json::array() },
        { keys::PLAYLIST_HISTORY, R::List, K::List, Json::array() },
        { keys::LAST_CHANNEL, R::Direct, K::Record, nullptr },
        { keys::LAST_PLAYLIST_TYPE, R::Direct, K::Text, "playlist" },
        { keys::LAST_PLAYLIST_URL, R::Direct, K::Text, "" },
        { keys::LAST_XTREAM_ACCOUNT, R::Direct, K::Record, nullptr },
        { keys::LAST_MULTI_VIEW, R::Direct, K::Record, nullptr },
        { keys::STARTUP_ACTION, R::Direct, K::Text, "lastPlaylist" },
        { keys::CATEGORY_SORT_ORDER, R::Direct, K::Text, "playlist" },
        { keys::CHANNEL_SORT_ORDER, R::Direct, K::Text, "playlist" },
        { keys::SAVED_PLAYLISTS, R::Map, K::Record, Json::object() },
        { keys::XTREAM_ACCOUNTS, R::Direct, K::List, Json::array() },
        { keys::PROXY_SETTINGS, R::Direct, K::Record, Json::object() },
        { keys::SAVED_PROXIES, R::Map, K::Record, Json::object() },
        { keys::DEFAULT_PLAYLIST_USER_AGENT, R::Direct, K::Text,
            platform::DEFAULT_PLAYLIST_USER_AGENT },
        { keys::DEFAULT_EPG_OFFSET, R::Direct, K::Number, 0 },
        { keys::EPG_RELOAD_POLICY, R::Direct, K::Text, "24h" },
        { keys::PLAYLIST_RELOAD_POLICY, R::Direct, K::Text, "24h" },
        { keys::BACKGROUND_RATE_BPS, R::Direct, K::Number, 2097152 },
        { keys::DEINTERLACE_ENABLED, R::Bool, K::Switch, true },
        { keys::PARENTAL_PIN, R::Direct, K::Text, "" },
        { keys::PROTECTED_CATEGORIES, R::Direct, K::List, Json::array() },
        { keys::LAST_LOCAL_DIR, R::Direct, K::Text, "" },
        { keys::CHANNEL_PICKER_LAST_SOURCE, R::Direct, K::Record, nullptr },
        { keys::RESTART_REQUEST, R::Direct, K::Number, 0 },
        { keys::PENDING_SECRET_REMOVALS, R::Direct, K::List, Json::array() },
    };
    return table;
}

const KeyInfo *key_info(std::string_view name)
{
    // A linear search by exact name; a name not in the table gives nullptr, which callers take as
    // an unknown key.
    for (const KeyInfo &k : config_keys())
        if (name == k.name)
            return &k;
    return nullptr;
}

bool has_key_kind(const KeyInfo &key, const Json &value)
{
    // NaN and the infinities are no value of any key (number_of).
    if (is_non_finite(value))
        return false;
    switch (key.kind) {
    case KeyKind::Switch:
        return value.is_boolean() || value.is_number() || value.is_string();
    // So the text "5" can pass for the volume, which has the Number reading, but not for the
    // default EPG offset, which is read directly and must be a JSON number.
    case KeyKind::Number:
        // The number reader also takes booleans and numbers written as text.
        return value.is_number() || (key.reading == KeyReading::Number && number_of(value));
    case KeyKind::Text:
        return value.is_string();
    case KeyKind::List:
        return value.is_array();
    case KeyKind::Record:
        return value.is_object();
    }
    return false;
}

const KeyInfo *first_key_of_wrong_kind(const Json &doc)
{
    if (!doc.is_object())
        return nullptr;
    // Unknown keys are passed over, and the first mismatch in document order ends the search. A
    // stored null counts as a mismatch for a record such as the last channel, though null is that
    // key's default.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (const KeyInfo *info = key_info(it.key()); info && !has_key_kind(*info, it.value()))
            return info;
    return nullptr;
}

bool settle_non_finite_keys(Json &doc)
{
    if (!doc.is_object())
        return false;
    bool changed = false;
    // The header has no increment because erase already returns the iterator to the next member;
    // advancing again would skip one.
    for (auto it = doc.begin(); it != doc.end();) {
        // The name is looked up only for a non-finite value, so unknown keys keep theirs. NaN as
        // the EPG offset becomes 0, while NaN as the volume removes the member.
        const KeyInfo *info = is_non_finite(it.value()) ? key_info(it.key()) : nullptr;
        if (!info) {
            ++it;
            continue;
        }
        changed = true;
        if (info->default_value.is_null()) {
            it = doc.erase(it);
        } else {
            it.value() = info->default_value;
            ++it;
        }
    }
    return changed;
}

namespace {

// The stored value of a known key when it is of the key's kind, else nullptr.
const Json *stored_of_kind(const Json &doc, std::string_view name)
{
    // Unlike read_key, this gives nothing for a name outside the table, even when the document has
    // a value there. The result is a pointer, so a long list is copied only if the caller copies
    // it.
    const KeyInfo *info = key_info(name);
    const Json *v = find_value(doc, name);
    return info && v && has_key_kind(*info, *v) ? v : nullptr;
}

} // namespace

Json read_key(const Json &doc, std::string_view name)
{
    const KeyInfo *info = key_info(name);
    const Json fallback = info ? info->default_value : Json();
    const Json *v = find_value(doc, name);
    if (!v)
        return fallback;
    // An unknown key has no kind to check against, so its value is returned as stored.
    if (!info)
        return *v;
    switch (info->reading) {
    case KeyReading::Bool:
        // Any value is a switch by its truth: a stored null is false.
        return is_non_finite(*v) ? fallback : Json(bool_of(*v));
    // The parsed number is returned, not the stored value, so a number kept as text reaches the
    // caller as a number.
    case KeyReading::Number:
        if (auto n = number_of(*v))
            return *n;
        return fallback;
    case KeyReading::List:
    case KeyReading::Map:
    case KeyReading::Direct:
        // A held value is binary, so it fails the kind test and reads as the default.
        return has_key_kind(*info, *v) ? *v : fallback;
    }
    return fallback;
}

QString read_theme(const Json &doc)
{
    // Anything but the exact text "dark", a missing key included, gives "light", so callers meet
    // just two values.
    return get_text(doc, keys::THEME) == QLatin1String("dark") ? QStringLiteral("dark")
                                                               : QStringLiteral("light");
}

QString read_startup_action(const Json &doc)
{
    const QString v = get_text(doc, keys::STARTUP_ACTION, QStringLiteral("lastPlaylist"));
    // Only "lastStream" is translated; other texts pass through unchecked, so callers must cope
    // with unknown ones.
    return v == QLatin1String("lastStream") ? QStringLiteral("lastChannel") : v;
}

QString read_xtream_live_extension(const Json &doc)
{
    const QString v = get_text(doc, keys::XTREAM_LIVE_EXTENSION);
    // A stored empty text also becomes "ts" here, whereas read_key would return it empty.
    return v.isEmpty() ? QStringLiteral("ts") : v;
}

std::optional<Json> read_last_channel(const Json &doc)
{
    const Json *v = stored_of_kind(doc, keys::LAST_CHANNEL);
    // An empty record counts as no channel, the same as a missing one.
    if (!v || v->empty())
        return std::nullopt;
    return *v;
}

Json read_proxy_settings(const Json &doc)
{
    const Json *v = stored_of_kind(doc, keys::PROXY_SETTINGS);
    return v ? *v : Json::object();
}

QStringList read_pending_secret_removals(const Json &doc)
{
    QStringList names;
    const Json *list = stored_of_kind(doc, keys::PENDING_SECRET_REMOVALS);
    if (!list)
        return names;
    for (const Json &item : *list) {
        // The limit counts accepted names, not list items, so rejected entries use up no room. It
        // also bounds the duplicate search below, which scans the names taken so far.
        if (names.size() >= PENDING_SECRET_REMOVALS_MAX)
            break;
        if (!item.is_string())
            continue;
        const QString name = to_qstring(item.get<std::string>());
        // Only entries of this program's own forms: a hand-edited file
        // removes nothing else.
        if (name.size() > PENDING_SECRET_REMOVAL_MAX_CHARS
            || !(name.startsWith(QLatin1String("xtream|"))
                || name.startsWith(QLatin1String("proxy|")))
            || names.contains(name))
            continue;
        names << name;
    }
    return names;
}

Json read_direct_list(const Json &doc, std::string_view name)
{
    const Json *v = stored_of_kind(doc, name);
    // The array test matters when the name belongs to a key of another kind: a valid record would
    // pass the kind check, and here it gives an empty list instead.
    return v && v->is_array() ? *v : Json::array();
}

} // namespace settings
