/*
 * Turns the settings document into one start-up step and leaves carrying it out to the caller. The
 * action string picks the branch, and the step returned holds the address, label or account that
 * branch needs. The document may have been edited or damaged, so fields are checked for their type
 * before use and a wrong type counts as missing. Nothing here changes the document: the account is
 * completed in a copy.
 */
#include "startup_replay.h"

#include "debug.h"

#include <QCoreApplication>

namespace sources {

namespace {

// Gives `def` when `obj` is no object, the key is absent or its value is not a string, so callers
// may pass unchecked values. A stored empty string comes back empty, not as `def`.
QString text_at(const Json &obj, const char *key, const QString &def = QString())
{
    if (!obj.is_object())
        return def;
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string())
        return def;
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

QString normalise_startup_action(const QString &mode)
{
    const QString m = mode == QLatin1String("lastStream") ? QStringLiteral("lastChannel") : mode;
    for (const char *ok : { "none", "lastPlaylist", "lastChannel", "lastMultiView" })
        if (m == QLatin1String(ok))
            return m;
    return QStringLiteral("none");
}

QString read_startup_action(const Json &config)
{
    QString v = QStringLiteral("lastPlaylist");
    if (config.is_object() && config.contains("startupAction")) {
        const Json &stored = config["startupAction"];
        // A value of another type becomes "" instead of the default: a stored 3 matches no action
        // in decide_startup_step, so nothing is replayed, while a missing key replays the last
        // playlist.
        v = stored.is_string() ? QString::fromStdString(stored.get<std::string>()) : QString();
    }
    return v == QLatin1String("lastStream") ? QStringLiteral("lastChannel") : v;
}

Json last_xtream_account(const Json &config)
{
    Json account
        = config.is_object() ? config.value("lastXtreamAccount", Json::object()) : Json::object();
    // The lookup below only fills a gap; a password already in the account wins.
    if (!account.is_object() || !text_at(account, "password").isEmpty())
        return account;
    const Json saved = config.value("xtreamAccounts", Json::array());
    if (!saved.is_array())
        return account;
    for (const Json &entry : saved) {
        // A field missing on both sides compares as equal, since both read as "".
        if (text_at(entry, "name") != text_at(account, "name")
            || text_at(entry, "server") != text_at(account, "server")
            || text_at(entry, "username") != text_at(account, "username"))
            continue;
        const QString password = text_at(entry, "password");
        if (!password.isEmpty())
            account["password"] = password.toStdString();
        // The first matching entry ends the search even when it has no password, so a later
        // duplicate is not consulted.
        break;
    }
    return account;
}

StartupStep decide_startup_step(const QString &action, const Json &config)
{
    platform::debug_print("[STARTUP] Action: " + action);
    if (action == QLatin1String("none")) {
        platform::debug_print("[STARTUP] Action is 'none' - skipping");
        return {};
    }
    const QString type = text_at(config, "lastPlaylistType", QStringLiteral("playlist"));
    const QString last_url = text_at(config, "lastPlaylistURL");
    const Json account = last_xtream_account(config);
    const Json channel
        = config.is_object() ? config.value("lastChannel", Json::object()) : Json::object();
    const QString channel_url = channel.is_object() ? text_at(channel, "url") : QString();

    // Without a stored address "lastChannel" does not fall back to the playlist: it passes the
    // next two tests and ends as Nothing.
    if (action == QLatin1String("lastChannel") && !channel_url.isEmpty()) {
        QString label = text_at(channel, "name");
        if (label.isEmpty())
            label = QCoreApplication::translate("MainWindow", "Stream");
        return { StartupStep::PlaySingle, channel_url, label, {} };
    }
    if (action == QLatin1String("lastMultiView"))
        return { StartupStep::RestoreMultiView, {}, {}, {} };
    if (action != QLatin1String("lastPlaylist"))
        return {};

    platform::debug_print("[STARTUP] lastPlaylistType: " + type + ", lastPlaylistURL: "
        + (last_url.isEmpty() ? QStringLiteral("empty") : platform::redact_head(last_url, 50))
        + "...");
    // An empty password does not stop this step; the account goes out without one. An account
    // without a server falls through to the playlist address.
    if (type == QLatin1String("xtream") && account.is_object()
        && !text_at(account, "server").isEmpty())
        return { StartupStep::LoadXtream, {}, text_at(account, "name"), account };
    if (last_url.isEmpty()) {
        platform::debug_print("[STARTUP] lastPlaylistURL is empty - nothing to load");
        return {};
    }
    const Json saved
        = config.is_object() ? config.value("savedPlaylists", Json::object()) : Json::object();
    platform::debug_print("[STARTUP] Loading last playlist: " + last_url);
    QStringList names;
    if (saved.is_object())
        for (const auto &item : saved.items())
            names << QString::fromStdString(item.key());
    platform::debug_print("[STARTUP] Saved playlists: ", names);
    if (saved.is_object()) {
        for (const auto &item : saved.items()) {
            // The address identifies the playlist, the key only names it; with two entries for one
            // address the first in iteration order gives the name.
            if (_playlist_entry_source(item.value()) != last_url)
                continue;
            const QString name = QString::fromStdString(item.key());
            platform::debug_print("[STARTUP] Found playlist '" + name + "' - loading...");
            return { _is_local_file(last_url) ? StartupStep::LoadFile : StartupStep::LoadUrl,
                last_url, name, {} };
        }
    }
    platform::debug_print(
        "[STARTUP] Last playlist '" + last_url + "' not found in saved playlists - skipping load");
    return { StartupStep::PlaylistNotFound, last_url, {}, {} };
}

} // namespace sources
