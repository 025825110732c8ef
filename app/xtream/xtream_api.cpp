/*
 * Builds player API requests, performs them, and composes stream addresses. prepare_request copies
 * what it needs from the account into a plain value; perform_request logs that value, blocks on
 * the HTTP call and decodes the body, so it can run on a worker without the account. A missing
 * account, an HTTP failure and an undecodable body all come out as XtreamError. Section kinds are
 * looked up in SECTIONS, and an unknown kind gives an empty result, not an error.
 */
#include "xtream_api.h"

#include "config_stream_urls.h"
#include "debug.h"
#include "text_rules.h"

#include <algorithm>

namespace xtream {

namespace {

// Python's repr of a text, as the request line lists its parameters.
QString py_repr(const QString &text)
{
    // Double quotes are chosen only for a text with ' and no ". With both present, a'b"c is
    // written 'a\'b"c'.
    const QChar quote = text.contains(QLatin1Char('\'')) && !text.contains(QLatin1Char('"'))
        ? QLatin1Char('"')
        : QLatin1Char('\'');
    QString out(quote);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == quote)
            out += QLatin1Char('\\');
        out += c;
    }
    out += quote;
    return out;
}

} // namespace

QString normalize_xtream_server(const QString &server)
{
    // `host//` loses both slashes and gains the http scheme, while `/` ends up empty and gives a
    // null string. Callers can then append a path that starts with a slash.
    QString s = textrules::strip(server);
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    if (s.isEmpty())
        return QString();
    if (!s.startsWith(QLatin1String("http://")) && !s.startsWith(QLatin1String("https://")))
        s.prepend(QLatin1String("http://"));
    return s;
}

net::QueryParams xtream_query(const QString &username, const QString &password,
    const QString &action, const ExtraParams &extra)
{
    net::QueryParams params { { QStringLiteral("username"), username },
        { QStringLiteral("password"), password }, { QStringLiteral("action"), action } };
    for (const auto &[name, value] : extra) {
        // An extra with a known name replaces the value in place, so names stay unique and the
        // order stays username, password, action, then new extras. An extra named `action` thus
        // overrides the argument.
        auto it = std::find_if(
            params.begin(), params.end(), [&](const auto &p) { return p.first == name; });
        if (it != params.end())
            it->second = value;
        else
            params.append({ name, value });
    }
    return params;
}

QString request_log_line(const QString &url, const net::QueryParams &params)
{
    QStringList pairs;
    // Only the value of a parameter named exactly `password` is replaced by ***; the others are
    // listed as given.
    for (const auto &[name, value] : params)
        pairs << py_repr(name) + QStringLiteral(": ")
                + py_repr(name == QLatin1String("password") ? QStringLiteral("***") : value);
    return QStringLiteral("Xtream request: ") + url + QStringLiteral(" params={")
        + pairs.join(QStringLiteral(", ")) + QLatin1Char('}');
}

XtreamRequest prepare_request(const std::optional<AccountConnection> &account,
    const QString &action, const ExtraParams &extra, double timeout)
{
    if (!account)
        throw XtreamError(QStringLiteral("Xtream account is not configured"));
    XtreamRequest r;
    r.action = action;
    r.http.url = account->server + QStringLiteral("/player_api.php");
    r.http.params = xtream_query(account->username, account->password, action, extra);
    r.http.headers = { { QStringLiteral("User-Agent"), account->user_agent } };
    r.http.proxies = account->proxies;
    // One value limits connecting and waiting for data separately, so a request can last longer
    // than `timeout`.
    r.http.connect_timeout = timeout;
    r.http.read_timeout = timeout;
    r.http.max_body = XTREAM_MAX_ANSWER_BYTES;
    return r;
}

Json perform_request(const XtreamRequest &request, const std::atomic<bool> *cancel)
{
    platform::debug_print(request_log_line(request.http.url, request.http.params));
    // Copied because the request is const and the cancel flag belongs to this call alone. The flag
    // must outlive the call.
    net::HttpRequest http = request.http;
    http.cancel = cancel;
    net::HttpResponse response;
    try {
        response = net::http_get(http);
    } catch (const net::HttpError &e) {
        throw XtreamError(platform::redact(e.message()));
    }
    try {
        return net::decode_json(response.body);
    } catch (const std::exception &e) {
        throw XtreamError(platform::redact(QStringLiteral("Invalid JSON answer from %1: %2")
                                               .arg(response.url, QString::fromUtf8(e.what()))));
    }
}

const SectionNames *section_names(const QString &kind)
{
    // Bound by reference so that the returned pointer leads into the table and not to a loop copy.
    for (const SectionNames &names : SECTIONS)
        if (kind == QLatin1String(names.kind))
            return &names;
    return nullptr;
}

QString stream_section(const QString &kind)
{
    const SectionNames *names = section_names(kind);
    return names ? QString::fromLatin1(names->stream_section) : QString();
}

QString build_stream_url(const QString &server, const QString &username, const QString &password,
    const QString &kind, const QString &stream_id, const QString &extension,
    const QString &live_extension)
{
    const QString section = stream_section(kind);
    if (section.isEmpty())
        return QString();
    QString ext = extension;
    // Item 7 without an extension ends in 7.mp4, or for live in 7. plus live_extension, with ts
    // when that is empty too.
    if (ext.isEmpty()) {
        if (kind == QLatin1String("live"))
            ext = live_extension.isEmpty() ? QStringLiteral("ts") : live_extension;
        else
            ext = QStringLiteral("mp4");
    }
    QString base = server;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // XtreamBrowser::take_password relies on this layout: everything up to the slash after the
    // password is the same for all live items of one account.
    return base + QLatin1Char('/') + section + QLatin1Char('/')
        + settings::stream_path_segment(username) + QLatin1Char('/')
        + settings::stream_path_segment(password) + QLatin1Char('/') + stream_id + QLatin1Char('.')
        + ext;
}

} // namespace xtream
