#include "json_fetchers.h"

#include "http_client.h"
#include "json_limit.h"
#include "text_codec.h"
#include "text_rules.h"

#include <QRegularExpression>

namespace {

constexpr char UTF8_BOM[] = "\xEF\xBB\xBF";

bool starts_with_bom(const std::string &bytes)
{
    return bytes.rfind(UTF8_BOM, 0) == 0;
}

QString kind_name(net::HttpErrorKind kind)
{
    switch (kind) {
    case net::HttpErrorKind::Status:
        return QStringLiteral("Status");
    case net::HttpErrorKind::Timeout:
        return QStringLiteral("Timeout");
    case net::HttpErrorKind::Connection:
        return QStringLiteral("Connection");
    case net::HttpErrorKind::ProxyRefused:
        return QStringLiteral("ProxyRefused");
    case net::HttpErrorKind::Resolve:
        return QStringLiteral("Resolve");
    case net::HttpErrorKind::Scheme:
        return QStringLiteral("Scheme");
    case net::HttpErrorKind::TooLarge:
        return QStringLiteral("TooLarge");
    case net::HttpErrorKind::HeadersTooLarge:
        return QStringLiteral("HeadersTooLarge");
    case net::HttpErrorKind::Redirects:
        return QStringLiteral("Redirects");
    case net::HttpErrorKind::Tls:
        return QStringLiteral("Tls");
    case net::HttpErrorKind::Cancelled:
        return QStringLiteral("Cancelled");
    case net::HttpErrorKind::Other:
        break;
    }
    return QStringLiteral("Other");
}

net::HttpRequest plain_get(const QString &url, double timeout)
{
    net::HttpRequest req;
    req.url = url;
    req.connect_timeout = timeout;
    req.read_timeout = timeout;
    return req;
}

// The text form of a member's value: false, zero, null and empty values give
// "", a string itself, other values their JSON text.
QString value_text(const nlohmann::ordered_json &v)
{
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_null() || (v.is_boolean() && !v.get<bool>()) || (v.is_structured() && v.empty()))
        return QString();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return d == 0.0 ? QString() : textrules::float_repr(d);
    }
    if (v.is_number_integer() && v.dump() == "0")
        return QString();
    return QString::fromStdString(v.dump());
}

} // namespace

// --- JsonObjectFetcher ----------------------------------------------------------

JsonObjectFetcher::JsonObjectFetcher(const QString &url, double timeout)
    : url(url)
    , timeout(timeout)
{ }

void JsonObjectFetcher::run()
{
    std::string body;
    bool too_large = false;
    try {
        net::HttpRequest req = plain_get(url, timeout);
        req.chunk_size = int(CHUNK);
        req.https_only = https_only;
        req.ca_file = ca_file;
        req.min_bytes_per_read_timeout = MIN_BYTES_PER_TIMEOUT;
        req.total_timeout = deadline;
        // terminate() ends the transfer; nothing is emitted after it anyway.
        req.cancel = &_cancelled;
        net::http_stream(req, {}, [&](const char *data, qsizetype size) {
            if (size <= 0)
                return true;
            body.append(data, size_t(size));
            // The rest of an oversized body is never read.
            too_large = qsizetype(body.size()) > MAX_BYTES;
            return !too_large;
        });
    } catch (const net::HttpError &e) {
        _emit(&JsonObjectFetcher::error,
            too_large ? QStringLiteral("manifest too large") : e.message());
        return;
    } catch (const std::exception &e) {
        _emit(&JsonObjectFetcher::error, QString::fromUtf8(e.what()));
        return;
    }
    // The parser would skip a byte-order mark; a feed never has one.
    if (starts_with_bom(body)) {
        _emit(&JsonObjectFetcher::error, QStringLiteral("Unexpected UTF-8 byte-order mark"));
        return;
    }
    if (!net::is_valid_utf8(body)) {
        _emit(&JsonObjectFetcher::error, QStringLiteral("The document is not valid UTF-8"));
        return;
    }
    nlohmann::ordered_json doc;
    try {
        doc = net::decode_json(QByteArray::fromStdString(body));
    } catch (const std::exception &e) {
        _emit(&JsonObjectFetcher::error, QString::fromUtf8(e.what()));
        return;
    }
    _emit(
        &JsonObjectFetcher::resultReady, doc.is_object() ? doc : nlohmann::ordered_json::object());
}

// --- JsonKeyFetcher -------------------------------------------------------------

JsonKeyFetcher::JsonKeyFetcher(const QString &url, const QString &key, double timeout)
    : url(url)
    , key(key)
    , timeout(timeout)
{ }

QString JsonKeyFetcher::value_from_text(const std::string &text, const QString &key)
{
    if (!starts_with_bom(text)) {
        try {
            // Bounded in depth: printing the member recurses once per level.
            const auto doc = net::parse_json_limited(text);
            if (doc.is_object()) {
                const auto it = doc.find(key.toStdString());
                return it == doc.end() ? QString() : value_text(*it);
            }
        } catch (const std::exception &) {
            // Not JSON, or too deep to read: the textual search decides.
        }
    }
    const QRegularExpression pattern(QLatin1Char('"') + QRegularExpression::escape(key)
            + QStringLiteral("\"\\s*:\\s*\"([^\"]+)\""),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = pattern.match(QString::fromStdString(text));
    return m.hasMatch() ? m.captured(1) : QString();
}

void JsonKeyFetcher::run()
{
    try {
        net::HttpRequest req = plain_get(url, timeout);
        req.max_body = max_bytes;
        req.min_bytes_per_read_timeout = MIN_BYTES_PER_TIMEOUT;
        req.total_timeout = deadline;
        req.cancel = &_cancelled;
        const net::HttpResponse response = net::http_get(req);
        const std::string text = net::decode_text(
            std::string_view(response.body.constData(), size_t(response.body.size())),
            response.text_encoding());
        const QString value = value_from_text(text, key);
        emit_unless_cancelled([&] { emit resultReady(value); });
    } catch (const net::HttpError &e) {
        emit_unless_cancelled([&] {
            emit error(WorkerFailure { kind_name(e.kind), e.message() });
        });
    } catch (const std::exception &e) {
        emit_unless_cancelled([&] {
            emit error(WorkerFailure { QStringLiteral("Other"), QString::fromUtf8(e.what()) });
        });
    }
}
