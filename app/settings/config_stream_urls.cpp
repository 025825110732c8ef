#include "config_stream_urls.h"

#include "config_keys.h"
#include "config_values.h"
#include "text_rules.h"


#include <vector>

namespace settings {

QString stream_path_segment(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('/'))
            out += QLatin1String("%2F");
        else if (c == QLatin1Char('?'))
            out += QLatin1String("%3F");
        else if (c == QLatin1Char('#'))
            out += QLatin1String("%23");
        else
            out += c;
    }
    return out;
}

QString decode_stream_path_segment(const QString &segment)
{
    if (!segment.contains(QLatin1Char('%')))
        return segment;
    QString out = segment;
    out.replace(QLatin1String("%2F"), QLatin1String("/"), Qt::CaseInsensitive);
    out.replace(QLatin1String("%3F"), QLatin1String("?"), Qt::CaseInsensitive);
    out.replace(QLatin1String("%23"), QLatin1String("#"), Qt::CaseInsensitive);
    return out;
}

QString StreamUrlParts::with_password_segment(const QString &segment) const
{
    return server + QLatin1Char('/') + section + QLatin1Char('/') + stream_path_segment(username)
        + QLatin1Char('/') + segment + QLatin1Char('/') + rest;
}

bool StreamUrlParts::is_masked() const
{
    return password_segment == QLatin1String(STREAM_PASSWORD_MARK);
}

QString StreamUrlParts::masked_url() const
{
    return with_password_segment(QLatin1String(STREAM_PASSWORD_MARK));
}

std::optional<StreamUrlParts> split_stream_url(const QString &url)
{
    // Every address of a settings file passes here on each save, most of
    // them of no such form: the segments are found in place, and only an
    // address of that form is copied.
    const qsizetype scheme_end = url.indexOf(QLatin1String("://"));
    if (scheme_end <= 0)
        return std::nullopt;
    const qsizetype host_start = scheme_end + 3;
    // The path ends where a query or fragment begins; credentials never hold
    // a bare "?" or "#".
    qsizetype path_end = url.size();
    for (qsizetype k = host_start; k < url.size(); ++k) {
        if (url.at(k) == QLatin1Char('?') || url.at(k) == QLatin1Char('#')) {
            path_end = k;
            break;
        }
    }
    // host, section, user, password, file at the least: the last four "/"
    // of the path start the last four segments.
    qsizetype slash[4];
    qsizetype from = path_end;
    for (int k = 3; k >= 0; --k) {
        const qsizetype at = from > host_start ? url.lastIndexOf(QLatin1Char('/'), from - 1) : -1;
        if (at < host_start)
            return std::nullopt;
        slash[k] = at;
        from = at;
    }
    const auto segment = [&](int k) {
        const qsizetype end = k < 3 ? slash[k + 1] : path_end;
        return QStringView(url).mid(slash[k] + 1, end - slash[k] - 1);
    };
    const QStringView section = segment(0);
    if (section != QLatin1String("live") && section != QLatin1String("movie")
        && section != QLatin1String("series"))
        return std::nullopt;
    if (segment(1).isEmpty() || segment(2).isEmpty() || segment(3).isEmpty())
        return std::nullopt;
    StreamUrlParts parts;
    parts.server = url.left(slash[0]);
    parts.section = section.toString();
    parts.username = decode_stream_path_segment(segment(1).toString());
    parts.password_segment = segment(2).toString();
    parts.rest = url.mid(slash[3] + 1);
    return parts;
}

QString normalized_server(const QString &server)
{
    QString s = textrules::strip(server);
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    if (s.isEmpty())
        return QString();
    if (!s.startsWith(QLatin1String("http://")) && !s.startsWith(QLatin1String("https://")))
        s.prepend(QLatin1String("http://"));
    return s;
}

bool is_masked_stream_url(const QString &url)
{
    const auto parts = split_stream_url(url);
    return parts && parts->is_masked();
}

namespace {

// Every account record of the document, in the order a password is looked
// for: the saved accounts, the account opened last, the watch-later copies.
std::vector<const Json *> account_records(const Json &doc)
{
    std::vector<const Json *> out;
    if (const Json *list = find_value(doc, keys::XTREAM_ACCOUNTS); list && list->is_array())
        for (const Json &acc : *list)
            out.push_back(&acc);
    if (const Json *last = find_value(doc, keys::LAST_XTREAM_ACCOUNT))
        out.push_back(last);
    if (const Json *list = find_value(doc, keys::WATCH_LATER); list && list->is_array())
        for (const Json &entry : *list)
            if (const Json *acc = find_value(entry, "account"))
                out.push_back(acc);
    return out;
}

bool has_login(const Json &acc, const QString &server, const QString &username)
{
    return acc.is_object() && !server.isEmpty() && get_text(acc, "username") == username
        && normalized_server(get_text(acc, "server")) == server;
}

} // namespace

QString recorded_account(const Json &doc, const QString &url)
{
    const auto named = [&](const Json &entry) {
        return entry.is_object() && get_text(entry, "url") == url
            && !get_text(entry, "account").isEmpty();
    };
    if (const Json *last = find_value(doc, keys::LAST_CHANNEL); last && named(*last))
        return get_text(*last, "account");
    for (const char *key : { keys::RECENT_CHANNELS, keys::FAVORITES })
        if (const Json *list = find_value(doc, key); list && list->is_array())
            for (const Json &entry : *list)
                if (named(entry))
                    return get_text(entry, "account");
    return QString();
}

const Json *stream_account(const Json &doc, const QString &server_text, const QString &username,
    const QString &account_name)
{
    const QString server = normalized_server(server_text);
    const std::vector<const Json *> records = account_records(doc);
    if (!account_name.isEmpty()) {
        const Json *named = nullptr;
        for (const Json *acc : records) {
            if (!has_login(*acc, server, username) || get_text(*acc, "name") != account_name)
                continue;
            if (!get_text(*acc, "password").isEmpty())
                return acc;
            if (!named)
                named = acc;
        }
        if (named)
            return named;
    }
    const Json *first = nullptr;
    for (const Json *acc : records) {
        if (!has_login(*acc, server, username))
            continue;
        if (!get_text(*acc, "password").isEmpty())
            return acc;
        if (!first)
            first = acc;
    }
    return first;
}

PlayableStream playable_stream_url(const Json &doc, const QString &url, const QString &account_name)
{
    const auto parts = split_stream_url(url);
    if (!parts || !parts->is_masked())
        return { url };
    const QString &name = account_name;
    PlayableStream out;
    out.account = stream_account(doc, parts->server, parts->username, name);
    const QString password = out.account ? get_text(*out.account, "password") : QString();
    if (!password.isEmpty()) {
        out.url = parts->with_password_segment(stream_path_segment(password));
        return out;
    }
    if (out.account && !get_text(*out.account, "name").isEmpty())
        out.missing_account = get_text(*out.account, "name");
    else if (!name.isEmpty())
        out.missing_account = name;
    else
        out.missing_account = parts->username + QLatin1Char('@') + parts->server;
    return out;
}

QString stream_url_account(const Json &doc, const QString &url)
{
    const auto parts = split_stream_url(url);
    if (!parts || parts->is_masked())
        return QString();
    const QString server = normalized_server(parts->server);
    const QString password = decode_stream_path_segment(parts->password_segment);
    for (const Json *acc : account_records(doc))
        if (has_login(*acc, server, parts->username) && get_text(*acc, "password") == password)
            return get_text(*acc, "name");
    return QString();
}

void record_stream_account(Json &entry, const Json &doc, const QString &url)
{
    if (const QString account = stream_url_account(doc, url); !account.isEmpty())
        entry["account"] = to_std(account);
}

QString stored_stream_url(const Json &doc, const QString &url)
{
    if (stream_url_account(doc, url).isEmpty())
        return url;
    return split_stream_url(url)->masked_url();
}

bool same_stream_url(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const auto pa = split_stream_url(a);
    const auto pb = split_stream_url(b);
    if (!pa || !pb)
        return false;
    return (pa->is_masked() || pb->is_masked()) && pa->masked_url() == pb->masked_url();
}

} // namespace settings
