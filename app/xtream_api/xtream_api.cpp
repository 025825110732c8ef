#include "xtream_api.h"

#include "config_stream_urls.h"
#include "debug.h"
#include "failure_text.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace xtream {

namespace {

// Python's repr of a text, as the request line lists its parameters.
QString py_repr(const QString &text)
{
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

// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("xtream", text);
}

// Longest gist of a page without a title, in code points.
constexpr int GIST_MAX_CHARS = 80;
// Longest sentence of a page's own text shown after its title, in code points.
constexpr int SENTENCE_MAX_CHARS = 160;

// JSON documents of a panel are objects or lists; anything else is no data.
bool starts_as_json(const QByteArray &body)
{
    for (const char c : body) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '{' || c == '[';
    }
    return false;
}

// A body that names itself a web page: what a panel's refusal or a proxy's
// error page is, as opposed to a short plain text or a JSON error document.
bool is_web_page(const QByteArray &body)
{
    static const QRegularExpression tag(
        QStringLiteral("<(!doctype\\s+html|html|head|title|body)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return !starts_as_json(body) && tag.match(QString::fromUtf8(body)).hasMatch();
}

// The failure of an answer that is no data, named by the page's gist.
XtreamError no_data_error(const QString &gist)
{
    return XtreamError(
        platform::redact(gist.isEmpty() ? tr("The server did not answer with data.")
                                        : tr("The server did not answer with data: %1").arg(gist)));
}

// The lead of a failure ended by the minimum rate or the deadline.
QString too_slow_text()
{
    return tr("The server sent the answer too slowly");
}

// The page without what a browser does not show as text.
QString without_hidden(QString html)
{
    static const QRegularExpression hidden(
        QStringLiteral("<(script|style|head)\\b.*?</\\1\\s*>|<!--.*?-->"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return html.remove(hidden);
}

QString plain_text_of(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html = without_hidden(html);
    static const QRegularExpression entity(QStringLiteral("&(#x?[0-9a-fA-F]+|[a-zA-Z]+);"));
    html.replace(tag, QStringLiteral(" "));
    QString out;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString name = m.captured(1);
        bool ok = false;
        const uint cp = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
            ? name.mid(2).toUInt(&ok, 16)
            : name.startsWith(QLatin1Char('#')) ? name.mid(1).toUInt(&ok, 10)
                                                : 0;
        static const QList<std::pair<QString, QString>> named {
            { QStringLiteral("amp"), QStringLiteral("&") },
            { QStringLiteral("lt"), QStringLiteral("<") },
            { QStringLiteral("gt"), QStringLiteral(">") },
            { QStringLiteral("quot"), QStringLiteral("\"") },
            { QStringLiteral("apos"), QStringLiteral("'") },
            { QStringLiteral("nbsp"), QStringLiteral(" ") },
        };
        QString text = m.captured(0);
        if (ok && cp > 0 && cp <= 0x10ffff && !(cp >= 0xd800 && cp <= 0xdfff)) {
            const char32_t c = cp;
            text = QString::fromUcs4(&c, 1);
        }
        for (const auto &[key, value] : named)
            if (name == key)
                text = value;
        out += text;
    }
    out += html.mid(last);
    return out.simplified();
}

// At most `max` code points of the text, cut after the last word that fits.
QString cut_at_word(const QString &text, int max)
{
    if (textrules::codepoint_count(text) <= max)
        return text;
    const QString cut = textrules::cut_codepoints(text, max + 1);
    const qsizetype space = cut.lastIndexOf(QLatin1Char(' '));
    return (space > 0 ? cut.left(space) : textrules::cut_codepoints(text, max))
        + QStringLiteral("…");
}

// The first sentence of the page's own text: of its first block of text
// (paragraph, heading, cell...) that is not the title said again.
QString first_sentence(const QString &page, const QString &title)
{
    static const QRegularExpression block(
        QStringLiteral("</?(p|div|h[1-6]|br|li|ul|ol|dl|dt|dd|tr|td|th|table|pre|blockquote|"
                       "section|article|header|footer|main|center|hr|body|html)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression end(QStringLiteral("[.!?](\\s|$)"));
    for (const QString &piece : without_hidden(page).split(block)) {
        const QString text = plain_text_of(piece);
        if (text.isEmpty() || title.contains(text, Qt::CaseInsensitive))
            continue;
        const QRegularExpressionMatch m = end.match(text);
        return cut_at_word(
            m.hasMatch() ? text.left(m.capturedStart() + 1) : text, SENTENCE_MAX_CHARS);
    }
    return QString();
}

} // namespace

QString page_gist(const QByteArray &body)
{
    const QString page = QString::fromUtf8(body);
    static const QRegularExpression title(QStringLiteral("<title\\b[^>]*>(.*?)</title\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QString named = plain_text_of(title.match(page).captured(1));
    if (named.isEmpty())
        return cut_at_word(plain_text_of(page), GIST_MAX_CHARS);
    // The title names the trouble, the page's first sentence says what it is.
    const QString sentence = first_sentence(page, named);
    return sentence.isEmpty() ? named : named + QStringLiteral(": ") + sentence;
}

QString normalize_xtream_server(const QString &server)
{
    // The credential store files passwords under the same form.
    return settings::normalized_server(server);
}

net::QueryParams xtream_query(const QString &username, const QString &password,
    const QString &action, const ExtraParams &extra)
{
    net::QueryParams params { { QStringLiteral("username"), username },
        { QStringLiteral("password"), password }, { QStringLiteral("action"), action } };
    for (const auto &[name, value] : extra) {
        // Named in the capture: clang before 16 cannot capture a structured binding.
        auto it = std::find_if(params.begin(), params.end(),
            [&name = name](const auto &p) { return p.first == name; });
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
    for (const auto &[name, value] : params) {
        const bool secret = name == QLatin1String("username") || name == QLatin1String("password");
        pairs << py_repr(name) + QStringLiteral(": ")
                + py_repr(secret ? QStringLiteral("***") : value);
    }
    return QStringLiteral("Xtream request: ") + url + QStringLiteral(" params={")
        + pairs.join(QStringLiteral(", ")) + QLatin1Char('}');
}

void limit_answer_time(net::HttpRequest &http, const QString &action)
{
    bool list = false;
    for (const SectionNames &names : SECTIONS)
        list = list || action == QLatin1String(names.items_action);
    http.min_bytes_per_read_timeout = XTREAM_MIN_BYTES_PER_READ_TIMEOUT;
    http.total_timeout = list ? XTREAM_LIST_DEADLINE_S : XTREAM_ANSWER_DEADLINE_S;
}

XtreamRequest prepare_request(const std::optional<AccountConnection> &account,
    const QString &action, const ExtraParams &extra, double timeout)
{
    if (!account)
        throw no_account_error();
    XtreamRequest r;
    r.action = action;
    r.http.url = account->server + QStringLiteral("/player_api.php");
    r.http.params = xtream_query(account->username, account->password, action, extra);
    r.http.headers = { { QStringLiteral("User-Agent"), account->user_agent } };
    r.http.proxies = account->proxies;
    r.http.connect_timeout = timeout;
    r.http.read_timeout = timeout;
    r.http.max_body = XTREAM_MAX_ANSWER_BYTES;
    limit_answer_time(r.http, action);
    return r;
}

XtreamRequest account_request(const AccountConnection &account, double timeout, qint64 max_body)
{
    XtreamRequest r = prepare_request(account, QString(), {}, timeout);
    r.http.params.removeIf([](const auto &p) { return p.first == QLatin1String("action"); });
    r.http.max_body = max_body;
    return r;
}

net::HttpResponse fetch_answer(const XtreamRequest &request, const std::atomic<bool> *cancel)
{
    platform::debug_print(request_log_line(request.http.url, request.http.params));
    net::HttpRequest http = request.http;
    http.cancel = cancel;
    try {
        return net::http_get(http);
    } catch (const net::HttpError &e) {
        // An error page says what went wrong in words; the status comes first
        // all the same, as for every error status.
        QString text = e.message();
        // Said in words: the user may wonder why an answer that was coming
        // was given up.
        if (e.too_slow)
            text = too_slow_text() + QStringLiteral(": ") + text;
        if (e.kind == net::HttpErrorKind::Status && is_web_page(e.body_start)) {
            const QString gist = page_gist(e.body_start);
            if (!gist.isEmpty())
                text += QString::fromUtf8(" \u2014 ") + gist;
        }
        throw XtreamError(platform::redact(text));
    }
}

XtreamError no_account_error()
{
    return XtreamError(tr("Xtream account is not configured"));
}

XtreamError invalid_answer(const QByteArray &body, const QString &url, const QString &detail)
{
    if (!starts_as_json(body))
        return no_data_error(page_gist(body));
    return XtreamError(platform::redact(tr("Invalid JSON answer from %1: %2").arg(url, detail)));
}

Json decode_answer(const net::HttpResponse &response)
{
    try {
        return net::decode_json(response.body);
    } catch (const net::JsonTooLarge &) {
        throw XtreamError(platform::redact(tr("The answer from %1 holds more than %2 values")
                                               .arg(response.url)
                                               .arg(net::shown_figure(net::DECODE_MAX_VALUES))));
    } catch (const std::exception &e) {
        throw invalid_answer(response.body, response.url, QString::fromUtf8(e.what()));
    }
}

Json perform_request(const XtreamRequest &request, const std::atomic<bool> *cancel)
{
    return decode_answer(fetch_answer(request, cancel));
}

const SectionNames *section_names(const QString &kind)
{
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
    if (ext.isEmpty()) {
        if (kind == QLatin1String("live"))
            ext = live_extension.isEmpty() ? QStringLiteral("ts") : live_extension;
        else
            ext = QStringLiteral("mp4");
    }
    return settings::xtream_stream_url(
        server, section, username, password, stream_id + QLatin1Char('.') + ext);
}

} // namespace xtream
