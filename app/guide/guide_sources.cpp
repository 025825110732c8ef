/*
 * Works out which guide address and which cached guide file belong to a playlist or account, and
 * prepares the settings edit that stores a guide's status. Both address rules can end in
 * compute_autodetect_epg_url, which takes the source address apart with split_address and fills in
 * missing credentials through query_value. The cache functions only turn an address into a path
 * and test for it. guide_status_change edits a copy and hands back the whole new value, so nothing
 * changes until the caller stores it.
 */
#include "guide_sources.h"

#include "config_names.h"
#include "config_values.h"
#include "playlist_fetch_thread.h"
#include "playlist_policy.h"
#include "xtream_accounts.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace guide {

namespace {

// The text under key of a record; "" when absent or not text.
QString member_text(const Json &record, const char *key)
{
    const Json *v = settings::find_value(record, key);
    return v && v->is_string() ? QString::fromStdString(v->get<std::string>()) : QString();
}

// The pieces of a source address that the derivation reads, split the way
// the generic URI syntax splits them.
struct SplitAddress
{
    QString scheme;
    QString netloc;
    QString query;
};

std::optional<SplitAddress> split_address(const QString &url)
{
    SplitAddress out;
    QString rest = url;
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (colon > 0 && rest[0].unicode() < 0x80 && rest[0].isLetter()) {
        bool scheme_chars = true;
        for (qsizetype i = 0; i < colon && scheme_chars; ++i) {
            const QChar c = rest[i];
            scheme_chars = c.unicode() < 0x80
                && (c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.');
        }
        // An address typed without a scheme can still pass: "host:8080/x" gives the scheme "host"
        // and no netloc, which compute_autodetect_epg_url then turns down.
        if (scheme_chars) {
            out.scheme = rest.left(colon).toLower();
            rest = rest.mid(colon + 1);
        }
    }
    if (rest.startsWith(QStringLiteral("//"))) {
        // The earliest of the three stops ends the netloc, so in "//host?x=/y" the "?" at 6 wins
        // over the "/" at 9. The search starts at 2 to step over the leading slashes.
        qsizetype end = rest.size();
        for (const QChar stop : { u'/', u'?', u'#' }) {
            const qsizetype at = rest.indexOf(stop, 2);
            if (at >= 0)
                end = std::min(end, at);
        }
        out.netloc = rest.mid(2, end - 2);
        rest = rest.mid(end);
        // An unbalanced bracket of an IPv6 literal makes the address unreadable.
        if (out.netloc.contains(u'[') != out.netloc.contains(u']'))
            return std::nullopt;
    }
    // The fragment goes first; otherwise a "?" inside it would be taken for the start of the
    // query, or its text would stick to the last value.
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        rest.truncate(hash);
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    if (question >= 0)
        out.query = rest.mid(question + 1);
    return out;
}

// A form value: "+" is a blank, then percent escapes as UTF-8 (undecodable
// bytes become the replacement character).
QString form_decode(const QString &text)
{
    QString plus = text;
    // Must come before the percent decoding, or an escaped plus would become a blank too:
    // "a%2Bb+c" has to give "a+b c".
    plus.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QString::fromUtf8(QByteArray::fromPercentEncoding(plus.toUtf8()));
}

// The first non-empty value of `name` in the query.
QString query_value(const QString &query, const QString &name)
{
    for (const QString &pair : query.split(QLatin1Char('&'))) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // Only the first "=" separates, so "password=a=b" yields "a=b".
        const QString value = pair.mid(eq + 1);
        if (value.isEmpty())
            continue;
        // The name is decoded as well, so an escaped spelling of it still matches. Empty values
        // were passed over above: "username=&username=bob" gives "bob".
        if (form_decode(pair.left(eq)) == name)
            return form_decode(value);
    }
    return QString();
}

} // namespace

std::optional<QString> current_epg_key(const OpenSource &open)
{
    if (open.xtream_mode) {
        if (open.xtream_account_name && open.xtream_current_kind
            && *open.xtream_current_kind == QLatin1String("live"))
            return QLatin1String(XTREAM_KEY_PREFIX) + *open.xtream_account_name;
        // Xtream mode never falls through to the playlist fields, even when they are filled.
        return std::nullopt;
    }
    if (!open.current_playlist_key.isEmpty())
        return QLatin1String(PLAYLIST_KEY_PREFIX) + open.current_playlist_key;
    if (!open.current_playlist_name.isEmpty())
        return QLatin1String(PLAYLIST_KEY_PREFIX) + open.current_playlist_name;
    return std::nullopt;
}

QString source_key(const QString &type, const QString &name)
{
    return type + QStringLiteral("::") + name;
}

QString compute_autodetect_epg_url(
    const QString &source_url, const QString &username, const QString &password)
{
    if (source_url.isEmpty())
        return QString();
    const std::optional<SplitAddress> parts = split_address(source_url);
    if (!parts)
        return QString();
    const QString user
        = !username.isEmpty() ? username : query_value(parts->query, QStringLiteral("username"));
    const QString pass
        = !password.isEmpty() ? password : query_value(parts->query, QStringLiteral("password"));
    // Without a scheme or a host there is nothing to download from.
    if (user.isEmpty() || pass.isEmpty() || parts->scheme.isEmpty() || parts->netloc.isEmpty())
        return QString();
    // Credentials holding "&", "#", "+" or blanks must not change the query.
    return parts->scheme + QStringLiteral("://") + parts->netloc
        + QStringLiteral("/xmltv.php?username=")
        + QString::fromLatin1(QUrl::toPercentEncoding(user)) + QStringLiteral("&password=")
        + QString::fromLatin1(QUrl::toPercentEncoding(pass));
}

QString playlist_guide_url(const Json &entry)
{
    const sources::GuideSourceSettings guide = sources::_playlist_entry_epg_settings(entry);
    if (!guide.epg_url.isEmpty())
        return guide.epg_url;
    // Only the address is passed on, so both credentials must be in its query.
    if (guide.epg_auto)
        return compute_autodetect_epg_url(sources::_playlist_entry_source(entry));
    return QString();
}

QString xtream_guide_url(const Json &account)
{
    const QString configured = member_text(account, "epg_url");
    const Json *auto_value = settings::find_value(account, "epg_auto");
    // A missing flag counts as on, so a configured "epg_url" is ignored until "epg_auto" is stored
    // as off.
    const bool automatic = auto_value ? settings::truth(*auto_value) : true;
    if (!automatic && !configured.isEmpty())
        return configured;
    return compute_autodetect_epg_url(member_text(account, "server"),
        member_text(account, "username"), member_text(account, "password"));
}

QString epg_cache_dir(const QString &config_dir)
{
    return QDir(config_dir).filePath(QStringLiteral("epg_cache"));
}

QString guide_cache_file_name(const QString &url)
{
    // The same hashed name as a cached playlist, with the guide's ending.
    return playlist_cache_key(url) + QStringLiteral(".xml");
}

std::optional<QString> epg_cached_path_for_url(const QString &config_dir, const QString &url)
{
    // Without this check an empty address would still get a file name ending in ".xml" and be
    // looked up.
    if (url.isEmpty())
        return std::nullopt;
    const QString path = QDir(epg_cache_dir(config_dir)).filePath(guide_cache_file_name(url));
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

std::optional<ConfigChange> guide_status_change(
    const Json &config, const QString &type, const QString &name, const Json &fields)
{
    const std::string key = name.toStdString();
    if (type == QLatin1String("playlist")) {
        // A copy of the whole map, because the returned value replaces the top-level key and must
        // carry the other playlists too.
        Json saved = settings::get_map(config, "savedPlaylists");
        const auto it = saved.find(key);
        if (it == saved.end())
            return std::nullopt;
        Json &entry = *it;
        if (entry.is_string())
            entry = Json { { "mode", "url" }, { "value", entry } };
        // Fields can be set only on an object; a number or a list here would make the assignment
        // below throw.
        if (!entry.is_object())
            return std::nullopt;
        for (const auto &[field, value] : fields.items())
            entry[field] = value;
        // Runs after the merge so that it also covers the values just written.
        settings::cut_status_fields(entry);
        return ConfigChange { QStringLiteral("savedPlaylists"), std::move(saved) };
    }
    if (type == QLatin1String("xtream")) {
        // The stored list is patched in place: elements the account reader
        // leaves out stay as they are.
        Json stored = settings::get_list(config, "xtreamAccounts");
        for (Json &account : stored) {
            // The first element that counts as an account of that name.
            const Json alone { { "xtreamAccounts", Json::array({ account }) } };
            // Wrapping one element as a settings document of its own lets the account reader judge
            // it by its own rules, while the loop keeps hold of the element to patch in the stored
            // list. The return below leaves later accounts of the same name untouched.
            if (!xtream::find_xtream_account(alone, name).is_object())
                continue;
            for (const auto &[field, value] : fields.items())
                account[field] = value;
            settings::cut_status_fields(account);
            return ConfigChange { QStringLiteral("xtreamAccounts"), std::move(stored) };
        }
    }
    return std::nullopt;
}

} // namespace guide
