#include "channels/playlist_history.h"

#include "config_values.h"
#include "menu_rules.h"
#include "playlist_policy.h"
#include "text_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace channels {

namespace {

// The last component of a path without its final extension; the whole
// component when that leaves nothing.
QString path_stem(const QString &path)
{
    const QString last = QFileInfo(QDir::cleanPath(path)).fileName();
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? last : last.left(dot);
    return stem.isEmpty() ? last : stem;
}

} // namespace

PlaylistHistory _normalize_history_entries(const Json &raw_list)
{
    PlaylistHistory out;
    if (!raw_list.is_array())
        return out;
    // Members of the wrong type (hand-edited files) read as "".
    for (const Json &item : raw_list) {
        if (item.is_object())
            out.append({ settings::get_text(item, "url"), settings::get_text(item, "name") });
        else if (item.is_string())
            out.append({ QString::fromStdString(item.get<std::string>()), QString() });
    }
    return dedupe_history(out);
}

Json history_to_json(const PlaylistHistory &history)
{
    Json out = Json::array();
    for (const PlaylistHistoryEntry &entry : history)
        out.push_back({ { "url", entry.url.toStdString() }, { "name", entry.name.toStdString() } });
    return out;
}

PlaylistHistory dedupe_history(const PlaylistHistory &history)
{
    PlaylistHistory out;
    QSet<QString> seen;
    for (const PlaylistHistoryEntry &entry : history) {
        if (entry.url.isEmpty() || seen.contains(entry.url))
            continue;
        seen.insert(entry.url);
        out.append(entry);
    }
    return out;
}

QString _resolve_playlist_name(const QString &source, const std::optional<QString> &provided_name,
    const Json &saved_playlists, const PlaylistHistory &history,
    const std::function<bool(const QString &)> &path_exists)
{
    if (provided_name) {
        const QString given = textrules::strip(*provided_name);
        if (!given.isEmpty())
            return given;
    }
    if (saved_playlists.is_object())
        for (auto it = saved_playlists.begin(); it != saved_playlists.end(); ++it)
            if (sources::_playlist_entry_source(it.value()) == source)
                return QString::fromStdString(it.key());
    for (const PlaylistHistoryEntry &entry : history)
        if (entry.url == source && !entry.name.isEmpty())
            return entry.name;
    // Only a path is named after its file: an address never is, even when a
    // file of that name happens to exist.
    if (!source.isEmpty() && !source.contains(QStringLiteral("://"))) {
        const bool exists = path_exists ? path_exists(source) : QFileInfo::exists(source);
        if (exists)
            return path_stem(source);
    }
    return QString();
}

PlaylistHistory history_with(
    const PlaylistHistory &history, const QString &url, const QString &display_name)
{
    PlaylistHistory out { { url, display_name } };
    for (const PlaylistHistoryEntry &entry : history)
        if (entry.url != url)
            out.append(entry);
    if (out.size() > PLAYLIST_HISTORY_MAX)
        out.resize(PLAYLIST_HISTORY_MAX);
    return out;
}

QString history_menu_label(const PlaylistHistoryEntry &entry)
{
    return menus::literal_menu_text(entry.name.isEmpty() ? entry.url : entry.name);
}

QVariantMap history_action_data(const PlaylistHistoryEntry &entry)
{
    return { { QStringLiteral("url"), entry.url }, { QStringLiteral("name"), entry.name } };
}

std::optional<PlaylistHistoryEntry> history_entry_from_data(const QVariant &data)
{
    PlaylistHistoryEntry entry;
    if (data.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = data.toMap();
        entry.url = map.value(QStringLiteral("url")).toString();
        entry.name = map.value(QStringLiteral("name")).toString();
    } else if (data.typeId() == QMetaType::QString) {
        entry.url = data.toString();
    }
    if (entry.url.isEmpty())
        return std::nullopt;
    return entry;
}

} // namespace channels
