#include "playlist_policy.h"

#include "app_constants.h"
#include "config_values.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace sources {

namespace {

QString text_of(const Json &v)
{
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

} // namespace

QString _playlist_entry_source(const Json &entry)
{
    if (entry.is_object()) {
        for (const char *key : { "value", "url", "path" }) {
            auto it = entry.find(key);
            if (it == entry.end())
                continue;
            // A non-text value that is "not empty" still names no usable source.
            QString text = text_of(*it);
            if (!text.isEmpty())
                return text;
        }
        return QString();
    }
    return text_of(entry);
}

GuideSourceSettings _playlist_entry_epg_settings(const Json &entry)
{
    GuideSourceSettings out;
    if (!entry.is_object())
        return out;
    if (const auto it = entry.find("epg_url"); it != entry.end())
        out.epg_url = textrules::strip(text_of(*it));
    if (const auto it = entry.find("epg_auto"); it != entry.end())
        out.epg_auto = settings::truth(*it);
    if (const auto it = entry.find("epg_offset"); it != entry.end())
        out.epg_offset = whole_number_of(*it).value_or(0);
    return out;
}

QString friendly_source_label(const QString &source, const std::optional<QString> &name)
{
    if (name && !name->isEmpty())
        return *name;
    if (source.isEmpty())
        return QStringLiteral("Playlist");
    if (source.contains(QLatin1String("://"))) {
        const QUrl url(source);
        const QString host = url.host();
        if (host.isEmpty())
            return source;
        return url.port() >= 0 ? host + QLatin1Char(':') + QString::number(url.port()) : host;
    }
    const qsizetype cut
        = std::max(source.lastIndexOf(QLatin1Char('/')), source.lastIndexOf(QLatin1Char('\\')));
    const QString file = source.mid(cut + 1);
    return file.isEmpty() ? source : file;
}

bool _is_local_file(const QString &source)
{
    if (source.isEmpty())
        return false;
    QFileInfo info(source);
    return info.exists() && info.isFile();
}

std::optional<long long> whole_number_of(const Json &value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_number_integer())
        return value.get<long long>();
    if (value.is_number_float()) {
        double d = value.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            return std::nullopt;
        return static_cast<long long>(std::trunc(d));
    }
    if (value.is_string())
        return textrules::parse_int(text_of(value));
    return std::nullopt;
}

QString reload_policy_of(const Json &config, const char *key)
{
    if (config.is_object()) {
        auto it = config.find(key);
        if (it != config.end() && it->is_string()) {
            QString v = text_of(*it);
            for (const char *k : RELOAD_POLICY_KEYS)
                if (v == QLatin1String(k))
                    return v;
        }
    }
    return QString::fromLatin1(DEFAULT_RELOAD_POLICY);
}

QString _get_playlist_reload_policy(const Json &config)
{
    return reload_policy_of(config, "playlistReloadPolicy");
}

QString _get_epg_reload_policy(const Json &config)
{
    return reload_policy_of(config, "epgReloadPolicy");
}

std::optional<int> _reload_policy_interval_seconds(const QString &policy)
{
    if (policy == QLatin1String("startup") || policy == QLatin1String("24h"))
        return 86400;
    if (policy == QLatin1String("6h"))
        return 21600;
    if (policy == QLatin1String("12h"))
        return 43200;
    return std::nullopt;
}

QString _reload_option_label(const QString &key)
{
    static const struct
    {
        const char *key;
        const char *label;
    } labels[] = {
        { "startup", QT_TRANSLATE_NOOP("MainWindow", "On Startup") },
        { "6h", QT_TRANSLATE_NOOP("MainWindow", "Every 6 Hours") },
        { "12h", QT_TRANSLATE_NOOP("MainWindow", "Every 12 Hours") },
        { "24h", QT_TRANSLATE_NOOP("MainWindow", "Every 24 Hours") },
        { "manual", QT_TRANSLATE_NOOP("MainWindow", "Manual Only") },
    };
    for (const auto &l : labels)
        if (key == QLatin1String(l.key))
            return QCoreApplication::translate("MainWindow", l.label);
    return key;
}

int _get_default_epg_offset(const Json &config)
{
    if (!config.is_object() || !config.contains("defaultEpgOffset"))
        return 0;
    auto v = whole_number_of(config["defaultEpgOffset"]);
    if (!v || *v > INT32_MAX || *v < INT32_MIN)
        return 0;
    return int(*v);
}

std::int64_t _background_rate_limit(const Json &config)
{
    std::optional<long long> value = PLAYLIST_BACKGROUND_RATE_BPS;
    if (config.is_object()) {
        auto it = config.find("backgroundRateBps");
        if (it != config.end())
            value = whole_number_of(*it);
    }
    if (!value)
        return PLAYLIST_BACKGROUND_RATE_BPS;
    for (const auto &choice : BACKGROUND_RATE_CHOICES)
        if (choice.bytes_per_second == *value)
            return *value;
    return PLAYLIST_BACKGROUND_RATE_BPS;
}

std::int64_t _playlist_refresh_rate_limit(const Json &config, std::optional<bool> playing)
{
    if (playing && !*playing)
        return 0;
    return _background_rate_limit(config);
}

} // namespace sources
