#pragma once

// The program's one HTTP client (libcurl underneath).
//
//   net::HttpRequest req;
//   req.url = "https://example.com/get.php";
//   req.params = {{"username", user}, {"action", "get_live_streams"}};
//   req.headers = {{"User-Agent", ua}};
//   req.proxies = proxies;                 // scheme -> proxy address, or none: the default
//   net::HttpResponse r = net::http_get(req);          // body in memory
//   net::http_stream(req, on_response, on_data);       // body streamed
//
// Only http and https addresses are fetched, redirects included. Certificates
// are verified. The process environment's proxy variables are never read: a
// request goes through the proxy it names, else through the process-wide
// default proxy (the program's global proxy, set along with those variables),
// else none.
//
// Failures are thrown as HttpError, whose text keeps the words that callers
// classify on ("404 Client Error: Not Found for url: ...", "... timed out",
// "... connection ...", "... resolve ..."); every address in it is redacted.
// They are shown to the user through net::shown_failure (failure_text.h),
// which translates them; the forms written here are the ones it knows.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "json_limit.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace net {

// Scheme ("http", "https") to proxy address.
using ProxyMap = QMap<QString, QString>;
using HeaderMap = QMap<QString, QString>;
using QueryParams = QList<QPair<QString, QString>>;

struct HttpRequest
{
    QString url;
    QueryParams params; // appended to the address, form-encoded
    HeaderMap headers;
    std::optional<ProxyMap> proxies; // none: default_proxies(); no entry for the scheme: direct
    double connect_timeout = 15.0; // seconds to establish the connection
    double read_timeout = 180.0; // seconds any single wait for data may take
    // Fewer bytes than this within a read_timeout span is a read time-out as
    // well: a server trickling a few bytes per wait would hold the transfer
    // forever. 0: off.
    qint64 min_bytes_per_read_timeout = 0;
    // Seconds the whole exchange may take, connecting included; past it the
    // transfer fails as timed out however steadily the data comes. 0: none.
    double total_timeout = 0;
    qint64 max_body = -1; // body size cap in bytes (-1: none)
    int chunk_size = 0; // deliver the streamed body in pieces of this
                        // size (the last may be shorter); 0: as received
    const std::atomic<bool> *cancel = nullptr; // set -> the transfer ends within ~50 ms
    bool accept_compressed = true; // offer gzip/deflate; bodies arrive decoded
    QString ca_file; // certificates to verify against (empty: the system's)
    bool https_only = false; // refuse http, redirects included
};

struct HttpResponse
{
    int status = 0;
    QByteArray reason; // reason phrase of the status line
    QString url; // the address that answered, after redirects
    QList<QPair<QByteArray, QByteArray>> headers; // of the final response, as received
    QByteArray body; // http_get only

    // Value of a header (name compared without case), or empty.
    QByteArray header(const QByteArray &name) const;
    QByteArray content_type() const { return header("content-type"); }
    // The "charset" parameter of Content-Type without quotes; none when absent or empty.
    std::optional<QString> declared_charset() const;
    // The character set a text body is to be read in: the declared one (none
    // when declared empty); else, for a media type containing "text", the
    // body's own: "utf-8" when it is valid UTF-8, "ISO-8859-1" when it is not;
    // else "utf-8" for "application/json"; none otherwise. Servers send
    // "text/plain" without a charset for UTF-8 playlists all the time, and
    // reading those as Latin-1 garbles every name that is not ASCII.
    std::optional<QString> text_encoding() const
    {
        return text_encoding(std::string_view(body.constData(), size_t(body.size())));
    }
    // The same rule for a body received elsewhere (a streamed download).
    std::optional<QString> text_encoding(std::string_view received_body) const;
    // True when the rule above leaves the choice to the body's bytes.
    bool charset_from_body() const;
};

enum class HttpErrorKind {
    Status, // the server answered 400..599
    Timeout, // connect or read time-out
    Connection, // refused, reset, broken off
    ProxyRefused, // the proxy answered CONNECT with an error status (in `status`)
    Resolve, // name look-up failed
    Scheme, // not http/https, also as a redirect target
    TooLarge, // body over the request's cap
    HeadersTooLarge, // a response header line or the headers over libcurl's limit
    Redirects, // too many redirects
    Tls, // certificate or handshake failure
    Cancelled, // the request's cancel flag was set or the receiver stopped
    Other,
};

// How much of the body of an error status HttpError keeps.
inline constexpr qsizetype ERROR_BODY_KEEP = 16 * 1024;

class HttpError : public std::runtime_error
{
public:
    HttpError(HttpErrorKind kind, const QString &message, int status = 0)
        : std::runtime_error(message.toStdString())
        , kind(kind)
        , status(status)
    { }
    QString message() const { return QString::fromUtf8(what()); }

    HttpErrorKind kind;
    int status;
    // Kind Timeout: the request's minimum rate or total deadline ended it,
    // not a server that went silent.
    bool too_slow = false;
    // Kind Status: the first ERROR_BODY_KEEP bytes of the body (decoded),
    // such as the page that explains the status; reading stops there.
    QByteArray body_start;
};

// Called once with the final response's status and headers before the first
// body byte (also for an empty body). Not called for an error status.
using ResponseFn = std::function<void(const HttpResponse &)>;
// Called for each piece of the body; return false to stop the transfer (the
// call then throws HttpError with kind Cancelled).
using DataFn = std::function<bool(const char *data, qsizetype size)>;

// The proxies of requests that name none; none: direct. Safe from any
// thread; a request that has started keeps the proxy it started with.
void set_default_proxies(const std::optional<ProxyMap> &proxies);
std::optional<ProxyMap> default_proxies();

// GET with the body collected in memory.
HttpResponse http_get(const HttpRequest &request);
// GET with the body handed to on_data; returns the response without body.
HttpResponse http_stream(
    const HttpRequest &request, const ResponseFn &on_response, const DataFn &on_data);

// The address with the parameters appended, encoded as a browser encodes a
// form (application/x-www-form-urlencoded: blanks as "+", bytes other than
// letters, digits and "*-._" as %XX).
QString url_with_params(const QString &url, const QueryParams &params);
QByteArray form_encode(const QString &text);

// Why the client refuses to fetch `url` for its scheme (a failure text, its
// address redacted), or none: only http and https, or https alone.
std::optional<QString> scheme_refusal(const QString &url, bool https_only = false);

// The standard reason phrase of a status code ("Not Found"), or "".
QByteArray reason_phrase(int status);

// Thrown for a document of more than DECODE_MAX_VALUES values.
class JsonTooLarge : public std::runtime_error
{
public:
    JsonTooLarge();
};

// A JSON document from a body, read through well_formed_json_text; throws
// std::runtime_error saying in words what keeps it from being read (also
// for nesting deeper than DECODE_MAX_DEPTH), and JsonTooLarge past
// DECODE_MAX_VALUES values.
nlohmann::ordered_json decode_json(const QByteArray &body);

// The text of a JSON document from a server as its parser is given it: each
// ill-formed UTF-8 sequence becomes U+FFFD and each escaped lone surrogate
// "\ufffd", so a name stored in Latin-1 costs its odd letters, not the whole
// answer. Well-formed text comes back as it is, uncopied; otherwise the
// mended copy is kept in `mended`.
std::string_view well_formed_json_text(std::string_view text, std::string &mended);

// Why the parser stopped reading `text`, in words, with the line and column
// where it did: its own message quotes the raw bytes it stopped at and
// internal codes.
std::string json_failure_text(const std::exception &e, std::string_view text);

} // namespace net
