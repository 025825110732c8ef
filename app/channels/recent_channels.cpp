#include "recent_channels.h"

#include "config_stream_urls.h"
#include "config_values.h"
#include "menu_rules.h"
#include "text_rules.h"

#include <QVariantMap>

#include <set>
#include <string>

namespace channels {

namespace {

// The text of member `key`, or nothing when it is missing or not a text.
std::optional<std::string> text_member(const Json &obj, const char *key)
{
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

Json entry(const std::string &name, const std::string &url)
{
    Json e = Json::object();
    e["name"] = name;
    e["url"] = url;
    return e;
}

} // namespace

Json load_recent_channels(const Json &stored)
{
    Json result = Json::array();
    if (!stored.is_array())
        return result;
    std::set<std::string> seen;
    for (const Json &item : stored) {
        std::string name;
        std::string url;
        if (item.is_object()) {
            // Hand-edited members of the wrong type make the element unusable.
            const auto url_it = item.find("url");
            if (url_it != item.end() && !url_it->is_string())
                continue;
            const auto name_it = item.find("name");
            if (name_it != item.end() && !name_it->is_string())
                continue;
            url = text_member(item, "url").value_or(std::string());
            name = text_member(item, "name").value_or(url);
        } else if (item.is_string()) {
            url = name = item.get<std::string>();
        } else {
            continue;
        }
        if (url.empty() || !seen.insert(url).second)
            continue;
        Json kept = entry(name, url);
        if (item.is_object())
            for (const char *key : { "category", "account" })
                if (const auto value = text_member(item, key); value && !value->empty())
                    kept[key] = *value;
        result.push_back(std::move(kept));
        if (int(result.size()) == RECENT_CHANNELS_MAX)
            break;
    }
    return result;
}

Json add_recent_entry(const Json &list, const QString &name, const QString &url,
    const std::optional<QString> &resume_key, const std::optional<QString> &entry_type,
    const Json &epg_ctx)
{
    if (url.isEmpty())
        return list;
    const std::string u = url.toStdString();
    Json e = entry((name.isEmpty() ? url : name).toStdString(), u);
    if (resume_key && !resume_key->isEmpty())
        e["resume_key"] = resume_key->toStdString();
    if (entry_type && !entry_type->isEmpty())
        e["type"] = entry_type->toStdString();
    if (epg_ctx.is_object() && !epg_ctx.empty())
        e["epg_ctx"] = epg_ctx;

    Json result = Json::array();
    result.push_back(std::move(e));
    if (list.is_array()) {
        for (const Json &old : list) {
            if (int(result.size()) == RECENT_CHANNELS_MAX)
                break;
            if (old.is_object() && settings::same_stream_url(settings::get_text(old, "url"), url))
                continue;
            result.push_back(old);
        }
    }
    return result;
}

Json recent_channels_stored_form(const Json &list)
{
    Json stored = Json::array();
    if (!list.is_array())
        return stored;
    for (const Json &e : list) {
        if (!e.is_object())
            continue;
        Json out = entry(text_member(e, "name").value_or(std::string()),
            text_member(e, "url").value_or(std::string()));
        if (const auto key = text_member(e, "resume_key"))
            out["resume_key"] = *key;
        if (const auto type = text_member(e, "type"))
            out["type"] = *type;
        for (const char *key : { "category", "account" })
            if (const auto value = text_member(e, key))
                out[key] = *value;
        stored.push_back(std::move(out));
    }
    return stored;
}

std::optional<Json> last_channel_record(const QString &name, const QString &url)
{
    if (url.isEmpty())
        return std::nullopt;
    return entry((name.isEmpty() ? url : name).toStdString(), url.toStdString());
}

QList<RecentMenuEntry> recent_menu_entries(const Json &list, const QString &last_played)
{
    QList<RecentMenuEntry> entries;
    if (!list.is_array())
        return entries;
    for (std::size_t pos = 0; pos < list.size(); ++pos) {
        const Json &e = list[pos];
        if (!e.is_object())
            continue;
        const QString url = settings::get_text(e, "url");
        if (url.isEmpty())
            continue;
        QString name = settings::get_text(e, "name");
        if (name.isEmpty())
            name = url;
        name = textrules::strip(name);
        QString label = menus::literal_menu_text(name);
        if (pos == 0)
            label += QStringLiteral(" (") + last_played + QLatin1Char(')');
        entries << RecentMenuEntry { label, url, name };
    }
    return entries;
}

QVariantMap recent_action_data(const RecentMenuEntry &entry)
{
    return { { QStringLiteral("url"), entry.url }, { QStringLiteral("name"), entry.name } };
}

std::optional<RecentMenuEntry> recent_choice_from_data(const QVariant &data)
{
    RecentMenuEntry choice;
    if (data.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = data.toMap();
        choice.url = map.value(QStringLiteral("url")).toString();
        choice.name = map.value(QStringLiteral("name")).toString();
        if (choice.name.isEmpty())
            choice.name = choice.url;
    } else if (data.typeId() == QMetaType::QString) {
        choice.url = choice.name = data.toString();
    }
    if (choice.url.isEmpty())
        return std::nullopt;
    return choice;
}

} // namespace channels
