#include "config_keys.h"

#include "config_values.h"
#include "constants.h"

namespace settings {

const std::vector<KeyInfo> &config_keys()
{
    using R = KeyReading;
    static const std::vector<KeyInfo> table = {
        {keys::VOLUME, R::Number, nullptr},
        {keys::MUTED, R::Bool, false},
        {keys::THEME, R::Direct, "light"},
        {keys::LANGUAGE, R::Direct, "en"},
        {keys::WATERMARK_ENABLED, R::Bool, true},
        {keys::SHOW_RECORD_INDICATOR, R::Bool, true},
        {keys::RECORD_ENABLED, R::Bool, false},
        {keys::LOW_LATENCY_RECORDING, R::Bool, true},
        {keys::XTREAM_LIVE_EXTENSION, R::Direct, "ts"},
        {keys::RESUME_POSITIONS, R::Map, Json::object()},
        {keys::FAVORITES, R::List, Json::array()},
        {keys::FAVORITE_CATEGORIES, R::List, Json::array()},
        {keys::XTREAM_FAVORITE_CATEGORIES, R::Direct, Json::array()},
        {keys::WATCH_LATER, R::Direct, Json::array()},
        {keys::RECENT_CHANNELS, R::List, Json::array()},
        {keys::PLAYLIST_HISTORY, R::List, Json::array()},
        {keys::LAST_CHANNEL, R::Direct, nullptr},
        {keys::LAST_PLAYLIST_TYPE, R::Direct, "playlist"},
        {keys::LAST_PLAYLIST_URL, R::Direct, ""},
        {keys::LAST_XTREAM_ACCOUNT, R::Direct, nullptr},
        {keys::LAST_MULTI_VIEW, R::Direct, nullptr},
        {keys::STARTUP_ACTION, R::Direct, "lastPlaylist"},
        {keys::CATEGORY_SORT_ORDER, R::Direct, "playlist"},
        {keys::CHANNEL_SORT_ORDER, R::Direct, "playlist"},
        {keys::SAVED_PLAYLISTS, R::Map, Json::object()},
        {keys::XTREAM_ACCOUNTS, R::Direct, Json::array()},
        {keys::PROXY_SETTINGS, R::Direct, Json::object()},
        {keys::SAVED_PROXIES, R::Map, Json::object()},
        {keys::DEFAULT_PLAYLIST_USER_AGENT, R::Direct, platform::DEFAULT_PLAYLIST_USER_AGENT},
        {keys::DEFAULT_EPG_OFFSET, R::Direct, 0},
        {keys::EPG_RELOAD_POLICY, R::Direct, "24h"},
        {keys::PLAYLIST_RELOAD_POLICY, R::Direct, "24h"},
        {keys::BACKGROUND_RATE_BPS, R::Direct, 2097152},
        {keys::DEINTERLACE_ENABLED, R::Bool, true},
        {keys::PARENTAL_PIN, R::Direct, ""},
        {keys::PROTECTED_CATEGORIES, R::Direct, Json::array()},
        {keys::LAST_LOCAL_DIR, R::Direct, ""},
        {keys::CHANNEL_PICKER_LAST_SOURCE, R::Direct, nullptr},
        {keys::RESTART_REQUEST, R::Direct, 0},
    };
    return table;
}

const KeyInfo *key_info(std::string_view name)
{
    for (const KeyInfo &k : config_keys())
        if (name == k.name)
            return &k;
    return nullptr;
}

Json read_key(const Json &doc, std::string_view name)
{
    const KeyInfo *info = key_info(name);
    const Json fallback = info ? info->default_value : Json();
    const Json *v = find_value(doc, name);
    if (!v)
        return fallback;
    switch (info ? info->reading : KeyReading::Direct) {
    case KeyReading::Bool:
        return bool_of(*v);
    case KeyReading::Number:
        if (auto n = number_of(*v))
            return *n;
        return fallback;
    case KeyReading::List:
        return v->is_array() ? *v : fallback;
    case KeyReading::Map:
        return v->is_object() ? *v : fallback;
    case KeyReading::Direct:
        // The kind the default has, where the default has one.
        if (fallback.is_null() || fallback.type() == v->type()
            || (fallback.is_number() && v->is_number()))
            return *v;
        return fallback;
    }
    return fallback;
}

QString read_theme(const Json &doc)
{
    return get_text(doc, keys::THEME) == QLatin1String("dark") ? QStringLiteral("dark")
                                                               : QStringLiteral("light");
}

QString read_startup_action(const Json &doc)
{
    const QString v = get_text(doc, keys::STARTUP_ACTION, QStringLiteral("lastPlaylist"));
    return v == QLatin1String("lastStream") ? QStringLiteral("lastChannel") : v;
}

QString read_xtream_live_extension(const Json &doc)
{
    const QString v = get_text(doc, keys::XTREAM_LIVE_EXTENSION);
    return v.isEmpty() ? QStringLiteral("ts") : v;
}

std::optional<Json> read_last_channel(const Json &doc)
{
    const Json *v = find_value(doc, keys::LAST_CHANNEL);
    if (!v || !v->is_object() || v->empty())
        return std::nullopt;
    return *v;
}

Json read_proxy_settings(const Json &doc)
{
    return get_map(doc, keys::PROXY_SETTINGS);
}

Json read_direct_list(const Json &doc, std::string_view name)
{
    return get_list(doc, name);
}

} // namespace settings
