#include "http_client.h"
#include "json_limit.h"
#include "text_codec.h"

#include "debug.h"
#include "text_rules.h"

#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace net {

namespace {

constexpr const char *ALLOWED_PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 30;
// How long one wait inside the transfer loop may last: bounds how late a
// cancel or a read time-out is noticed.
constexpr int POLL_MS = 50;
constexpr long RECEIVE_BUFFER = 128 * 1024;
constexpr long MAX_RECEIVE_BUFFER = 512 * 1024; // the most libcurl takes before 7.88
// A server that answers an error status but trickles its page ends the read
// after this wait: the status is the answer, the page only explains it.
constexpr auto ERROR_BODY_WAIT = std::chrono::seconds(2);

using Clock = std::chrono::steady_clock;

void global_init()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A proxy address with its credentials apart. Credentials are written into
// the address as they are, not percent-encoded, so they end at the last "@"
// (a password may hold one); libcurl would split at the first.
struct ProxyAddress
{
    QByteArray address;
    QByteArray user;
    QByteArray password;
};

ProxyAddress split_proxy(const QString &proxy)
{
    const qsizetype scheme_end = proxy.indexOf(QLatin1String("://"));
    const qsizetype start = scheme_end < 0 ? 0 : scheme_end + 3;
    const qsizetype at = proxy.lastIndexOf(QLatin1Char('@'));
    if (at < start)
        return { proxy.toUtf8(), {}, {} };
    const QString credentials = proxy.mid(start, at - start);
    const qsizetype colon = credentials.indexOf(QLatin1Char(':'));
    ProxyAddress out;
    out.address = (proxy.left(start) + proxy.mid(at + 1)).toUtf8();
    out.user = (colon < 0 ? credentials : credentials.left(colon)).toUtf8();
    out.password = colon < 0 ? QByteArray() : credentials.mid(colon + 1).toUtf8();
    return out;
}

std::mutex default_proxies_mutex;

// Never freed: a worker still running while the process exits may read it
// after static destructors have run.
std::optional<ProxyMap> &default_proxies_value()
{
    static auto *value = new std::optional<ProxyMap>();
    return *value;
}

QString seconds_text(double s)
{
    return QString::number(s, 'g', 6);
}

// State shared with libcurl's callbacks during one transfer.
struct Transfer
{
    const HttpRequest *request = nullptr;
    const ResponseFn *on_response = nullptr;
    const DataFn *on_data = nullptr;
    CURL *easy = nullptr;

    HttpResponse response;
    bool response_announced = false;
    bool error_status = false;
    bool cancelled = false;
    bool too_large = false;
    std::exception_ptr callback_failure;
    QString url; // as asked for, for failure texts
    qint64 received = 0;
    qint64 header_bytes = 0;
    QByteArray pending; // partial piece while chunk_size is set
    QByteArray error_body; // start of the body of an error status
    Clock::time_point last_activity = Clock::now();

    void fill_final_fields()
    {
        char *effective = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
            response.url = QString::fromUtf8(effective);
        long code = 0;
        if (curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code > 0)
            response.status = int(code);
        if (response.reason.isEmpty())
            response.reason = reason_phrase(response.status);
    }

    // Inside a catch block: keeps the failure to be thrown once libcurl has
    // returned (an exception must not cross its C frames). Running out of
    // memory is a failure of this transfer like any other.
    void keep_failure()
    {
        try {
            throw;
        } catch (const std::bad_alloc &) {
            callback_failure = std::make_exception_ptr(HttpError(HttpErrorKind::Other,
                QStringLiteral("Out of memory while receiving the response for url: %1")
                    .arg(platform::redact(url))));
        } catch (...) {
            callback_failure = std::current_exception();
        }
    }

    // True when the body may flow; false when the transfer must stop.
    bool announce()
    {
        if (response_announced)
            return !error_status;
        response_announced = true;
        fill_final_fields();
        if (response.status >= 400 && response.status < 600) {
            error_status = true;
            return false;
        }
        if (on_response && *on_response) {
            try {
                (*on_response)(response);
            } catch (...) {
                keep_failure();
                return false;
            }
        }
        return true;
    }

    // Keeps the start of an error status's body; false once enough is kept
    // (or when the body may not flow for another reason).
    bool keep_error_body(const char *data, qsizetype size)
    {
        if (!error_status)
            return false;
        const qsizetype room = ERROR_BODY_KEEP - error_body.size();
        error_body.append(data, std::min(room, size));
        return size < room;
    }

    bool deliver(const char *data, qsizetype size)
    {
        try {
            if (!on_data || !*on_data) {
                collect(data, size);
                return true;
            }
            if (!(*on_data)(data, size)) {
                cancelled = true;
                return false;
            }
        } catch (...) {
            keep_failure();
            return false;
        }
        return true;
    }

    // A collected body grows in blocks that are never copied while the
    // transfer runs, so no piece of it waits on the reallocation of a large
    // buffer; the blocks are joined once the transfer has ended.
    void collect(const char *data, qsizetype size)
    {
        if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < size) {
            const qsizetype last = blocks.empty() ? 0 : blocks.back().capacity();
            blocks.emplace_back();
            blocks.back().reserve(std::max({ size, FIRST_BLOCK, std::min(last * 2, MAX_BLOCK) }));
        }
        blocks.back().append(data, size);
    }

    // Once the transfer has ended: the first block grows to the whole body
    // and each other block is freed as soon as it is copied.
    void join_body()
    {
        if (blocks.empty())
            return;
        qsizetype total = 0;
        for (const QByteArray &b : blocks)
            total += b.size();
        response.body = std::move(blocks.front());
        response.body.reserve(total);
        for (size_t i = 1; i < blocks.size(); ++i) {
            response.body.append(blocks[i]);
            blocks[i] = QByteArray();
        }
        blocks.clear();
    }

    static constexpr qsizetype FIRST_BLOCK = 64 * 1024;
    static constexpr qsizetype MAX_BLOCK = 64 * 1024 * 1024;
    std::vector<QByteArray> blocks;
};

void keep_header(Transfer *t, const char *buffer, size_t n);

size_t on_header(char *buffer, size_t size, size_t nitems, void *userdata)
{
    auto *t = static_cast<Transfer *>(userdata);
    const size_t n = size * nitems;
    t->last_activity = Clock::now();
    t->header_bytes += qint64(n);
    try {
        keep_header(t, buffer, n);
    } catch (...) {
        t->keep_failure();
        return 0;
    }
    return n;
}

void keep_header(Transfer *t, const char *buffer, size_t n)
{
    QByteArray line(buffer, qsizetype(n));
    line = line.trimmed();
    if (line.startsWith("HTTP/")) {
        // A new response (after a redirect or an interim 1xx) starts afresh.
        t->response.headers.clear();
        const QList<QByteArray> parts = line.split(' ');
        t->response.status = parts.value(1).toInt();
        const qsizetype second_space = line.indexOf(' ', line.indexOf(' ') + 1);
        t->response.reason = second_space > 0 ? line.mid(second_space + 1).trimmed() : QByteArray();
    } else if (!line.isEmpty()) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            t->response.headers.append(
                { line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
    }
}

bool deliver_in_pieces(Transfer *t, const char *data, size_t n, int chunk);

size_t on_body(char *data, size_t size, size_t nmemb, void *userdata)
{
    auto *t = static_cast<Transfer *>(userdata);
    const size_t n = size * nmemb;
    t->last_activity = Clock::now();
    if (t->request->cancel && t->request->cancel->load()) {
        t->cancelled = true;
        return 0;
    }
    if (!t->announce())
        return t->keep_error_body(data, qsizetype(n)) ? n : 0;
    t->received += qint64(n);
    if (t->request->max_body >= 0 && t->received > t->request->max_body) {
        t->too_large = true;
        return 0;
    }
    const int chunk = t->request->chunk_size;
    if (chunk <= 0 || !t->on_data || !*t->on_data)
        return t->deliver(data, qsizetype(n)) ? n : 0;
    try {
        return deliver_in_pieces(t, data, n, chunk) ? n : 0;
    } catch (...) {
        t->keep_failure();
        return 0;
    }
}

bool deliver_in_pieces(Transfer *t, const char *data, size_t n, int chunk)
{
    const char *p = data;
    qsizetype left = qsizetype(n);
    while (left > 0) {
        if (t->pending.isEmpty() && left >= chunk) {
            if (!t->deliver(p, chunk))
                return false;
            p += chunk;
            left -= chunk;
            continue;
        }
        // One buffer serves every piece: a fresh one per piece would cost
        // page faults on every chunk of a large body.
        if (t->pending.capacity() < chunk)
            t->pending.reserve(chunk);
        const qsizetype take = std::min<qsizetype>(left, chunk - t->pending.size());
        t->pending.append(p, take);
        p += take;
        left -= take;
        if (t->pending.size() == chunk) {
            const bool go_on = t->deliver(t->pending.constData(), t->pending.size());
            t->pending.resize(0);
            if (!go_on)
                return false;
        }
    }
    return true;
}

QString host_of(const QString &url)
{
    return QUrl(url).host();
}

// libcurl refuses a header line over CURL_MAX_HTTP_HEADER with "out of
// memory" and no text of its own (CURLE_TOO_LARGE from 8.6 on), and a too
// large set of headers with a receive error that says so. Allocations of its
// own before the body are tiny: out of memory there means the headers.
bool headers_too_large(CURLcode code, const char *errbuf, bool before_body)
{
#if LIBCURL_VERSION_NUM >= 0x080600
    if (code == CURLE_TOO_LARGE)
        return true;
#endif
    if (code == CURLE_OUT_OF_MEMORY)
        return before_body;
    return code == CURLE_RECV_ERROR && errbuf
        && QByteArray(errbuf).contains("Too large response headers");
}

// `sent`: libcurl sent a request. The same codes name a request of ours it
// refused to build (a header or an address over its limit, 1 MB before 8.6):
// then nothing reached a server, and no server is blamed.
[[noreturn]] void raise_for_code(CURLcode code, const char *errbuf, const HttpRequest &req,
    const QString &url, bool connected, bool before_body = false, bool sent = true)
{
    const QString where = platform::redact(url);
    QString detail = platform::redact(
        QString::fromUtf8(errbuf && *errbuf ? errbuf : curl_easy_strerror(code)));
    if (!sent && headers_too_large(code, errbuf, true))
        throw HttpError(HttpErrorKind::Other,
            QStringLiteral("The request is too large to be sent for url: %1").arg(where));
    if (connected && headers_too_large(code, errbuf, before_body))
        throw HttpError(HttpErrorKind::HeadersTooLarge,
            QStringLiteral("The server's response headers are too large for url: %1").arg(where));
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        if (!connected)
            throw HttpError(HttpErrorKind::Timeout,
                QStringLiteral("Connection to %1 timed out. (connect timeout=%2) for url: %3")
                    .arg(host_of(url), seconds_text(req.connect_timeout), where));
        throw HttpError(HttpErrorKind::Timeout,
            QStringLiteral("Read timed out. (read timeout=%1) for url: %2")
                .arg(seconds_text(req.read_timeout), where));
    case CURLE_COULDNT_RESOLVE_PROXY:
        throw HttpError(HttpErrorKind::Resolve,
            QStringLiteral("Failed to resolve the proxy (%1) for url: %2").arg(detail, where));
    case CURLE_COULDNT_RESOLVE_HOST:
        throw HttpError(HttpErrorKind::Resolve,
            QStringLiteral("Failed to resolve '%1' (%2) for url: %3")
                .arg(host_of(url), detail, where));
    case CURLE_COULDNT_CONNECT:
        throw HttpError(HttpErrorKind::Connection,
            QStringLiteral("Failed to establish a new connection: %1 for url: %2")
                .arg(detail, where));
    case CURLE_UNSUPPORTED_PROTOCOL:
        throw HttpError(HttpErrorKind::Scheme,
            QStringLiteral("Refused to follow an address that is not http or https "
                           "(%1) for url: %2")
                .arg(detail, where));
    case CURLE_TOO_MANY_REDIRECTS:
        throw HttpError(HttpErrorKind::Redirects,
            QStringLiteral("Exceeded %1 redirects. for url: %2").arg(MAX_REDIRECTS).arg(where));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        throw HttpError(
            HttpErrorKind::Tls, QStringLiteral("SSL error: %1 for url: %2").arg(detail, where));
    case CURLE_BAD_CONTENT_ENCODING:
        throw HttpError(HttpErrorKind::Other,
            QStringLiteral("Received a response whose content encoding could not be "
                           "decoded (%1) for url: %2")
                .arg(detail, where));
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        throw HttpError(HttpErrorKind::Connection,
            QStringLiteral("The connection was broken: %1 for url: %2").arg(detail, where));
    default:
        throw HttpError(HttpErrorKind::Other, QStringLiteral("%1 for url: %2").arg(detail, where));
    }
}

struct EasyDeleter
{
    void operator()(CURL *e) const { curl_easy_cleanup(e); }
};
struct MultiDeleter
{
    void operator()(CURLM *m) const { curl_multi_cleanup(m); }
};
struct SlistDeleter
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

HttpResponse perform(const HttpRequest &req, const ResponseFn *on_response, const DataFn *on_data)
{
    global_init();
    const QString url = url_with_params(req.url, req.params);
    if (const std::optional<QString> refused = scheme_refusal(url, req.https_only))
        throw HttpError(HttpErrorKind::Scheme, *refused);
    const QString scheme = QUrl(url).scheme().toLower();

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi)
        throw HttpError(HttpErrorKind::Other, QStringLiteral("Could not start an HTTP request"));
    CURL *e = easy.get();

    Transfer t;
    t.url = url;
    t.request = &req;
    t.on_response = on_response;
    t.on_data = on_data;
    t.easy = e;

    char errbuf[CURL_ERROR_SIZE] = { 0 };
    const QByteArray url_bytes = url.toUtf8();
    curl_easy_setopt(e, CURLOPT_URL, url_bytes.constData());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    const char *protocols = req.https_only ? "https" : ALLOWED_PROTOCOLS;
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca_file = req.ca_file.toUtf8();
    if (!ca_file.isEmpty())
        curl_easy_setopt(e, CURLOPT_CAINFO, ca_file.constData());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(req.connect_timeout * 1000.0));
    // A receiver of large pieces gets them straight from a buffer of their
    // size where the data is there, without joining smaller reads.
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE,
        std::clamp<long>(req.chunk_size, RECEIVE_BUFFER, MAX_RECEIVE_BUFFER));
    if (req.accept_compressed)
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);

    // Exactly the proxy the request names, else the process-wide default; ""
    // keeps libcurl from reading the environment's proxy variables, and an
    // empty no-proxy list keeps it from reading NO_PROXY.
    const std::optional<ProxyMap> proxies = req.proxies ? req.proxies : default_proxies();
    const ProxyAddress proxy = split_proxy(proxies ? proxies->value(scheme) : QString());
    curl_easy_setopt(e, CURLOPT_PROXY, proxy.address.constData());
    curl_easy_setopt(e, CURLOPT_NOPROXY, "");
    if (!proxy.user.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_PROXYUSERNAME, proxy.user.constData());
        curl_easy_setopt(e, CURLOPT_PROXYPASSWORD, proxy.password.constData());
    }

    std::unique_ptr<curl_slist, SlistDeleter> header_list;
    for (auto it = req.headers.cbegin(); it != req.headers.cend(); ++it) {
        const QByteArray line = (it.key() + QStringLiteral(": ") + it.value()).toUtf8();
        header_list.reset(curl_slist_append(header_list.release(), line.constData()));
    }
    if (header_list)
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, header_list.get());

    curl_multi_add_handle(multi.get(), e);
    const auto read_limit = std::chrono::duration<double>(req.read_timeout);
    const Clock::time_point started = Clock::now();
    const auto total_limit = std::chrono::duration<double>(req.total_timeout);
    bool total_timed_out = false;
    // The span in which at least min_bytes_per_read_timeout must arrive.
    Clock::time_point span_start;
    qint64 span_base = 0;
    bool connected = false;
    bool read_timed_out = false;
    bool below_min_rate = false;
    bool cancelled = false;
    int running = 1;
    CURLcode result = CURLE_OK;
    while (running) {
        const qint64 received_before = t.received;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
            break;
        // Time the receiver spent with the data (writing, throttling) is no
        // wait for the server.
        if (t.received != received_before)
            t.last_activity = Clock::now();
        if (!running)
            break;
        if (req.cancel && req.cancel->load()) {
            cancelled = true;
            break;
        }
        if (req.total_timeout > 0 && Clock::now() - started > total_limit) {
            total_timed_out = true;
            break;
        }
        if (!connected) {
            curl_off_t connect_time = 0;
            curl_easy_getinfo(e, CURLINFO_CONNECT_TIME_T, &connect_time);
            if (connect_time > 0) {
                connected = true;
                t.last_activity = span_start = Clock::now();
            }
        } else if (t.error_status
            && Clock::now() - t.last_activity > std::min<Clock::duration>(
                   ERROR_BODY_WAIT, std::chrono::duration_cast<Clock::duration>(read_limit))) {
            break; // the error status with what of its page has come
        } else if (Clock::now() - t.last_activity > read_limit) {
            read_timed_out = true;
            break;
        } else if (req.min_bytes_per_read_timeout > 0) {
            const qint64 got = t.header_bytes + t.received;
            if (got - span_base >= req.min_bytes_per_read_timeout) {
                span_base = got;
                span_start = Clock::now();
            } else if (Clock::now() - span_start > read_limit) {
                below_min_rate = true;
                break;
            }
        }
        curl_multi_poll(multi.get(), nullptr, 0, POLL_MS, nullptr);
    }
    {
        int left = 0;
        while (CURLMsg *msg = curl_multi_info_read(multi.get(), &left)) {
            if (msg->msg == CURLMSG_DONE)
                result = msg->data.result;
        }
    }
    if (!connected) {
        curl_off_t connect_time = 0;
        curl_easy_getinfo(e, CURLINFO_CONNECT_TIME_T, &connect_time);
        connected = connect_time > 0;
    }
    curl_multi_remove_handle(multi.get(), e);

    if (t.callback_failure)
        std::rethrow_exception(t.callback_failure);
    if (cancelled || t.cancelled || (req.cancel && req.cancel->load()))
        throw HttpError(HttpErrorKind::Cancelled, QStringLiteral("The request was cancelled"));
    if (total_timed_out || (below_min_rate && !t.error_status)) {
        const QString where = platform::redact(t.response.url.isEmpty() ? url : t.response.url);
        HttpError error(HttpErrorKind::Timeout,
            total_timed_out
                ? QStringLiteral("Request timed out. (total timeout=%1) for url: %2")
                      .arg(seconds_text(req.total_timeout), where)
                : QStringLiteral("Read timed out. (read timeout=%1; less than %2 bytes in that "
                                 "time) for url: %3")
                      .arg(seconds_text(req.read_timeout))
                      .arg(req.min_bytes_per_read_timeout)
                      .arg(where));
        error.too_slow = true;
        throw error;
    }
    if (read_timed_out && !t.error_status)
        raise_for_code(CURLE_OPERATION_TIMEDOUT, nullptr, req,
            t.response.url.isEmpty() ? url : t.response.url, true);
    if (t.too_large) {
        t.fill_final_fields();
        throw HttpError(HttpErrorKind::TooLarge,
            QStringLiteral("Response body exceeds %1 bytes for url: %2")
                .arg(req.max_body)
                .arg(platform::redact(t.response.url)));
    }
    if (result == CURLE_OK || t.error_status) {
        if (!t.announce() || t.error_status) {
            if (t.callback_failure)
                std::rethrow_exception(t.callback_failure);
            const int s = t.response.status;
            HttpError error(HttpErrorKind::Status,
                QStringLiteral("%1 %2 Error: %3 for url: %4")
                    .arg(s)
                    .arg(s < 500 ? QStringLiteral("Client") : QStringLiteral("Server"),
                        QString::fromUtf8(t.response.reason), platform::redact(t.response.url)),
                s);
            error.body_start = std::move(t.error_body);
            throw error;
        }
        if (!t.pending.isEmpty()) {
            const QByteArray piece = std::move(t.pending);
            t.pending.clear();
            if (!t.deliver(piece.constData(), piece.size())) {
                if (t.callback_failure)
                    std::rethrow_exception(t.callback_failure);
                throw HttpError(
                    HttpErrorKind::Cancelled, QStringLiteral("The request was cancelled"));
            }
        }
        try {
            t.join_body();
        } catch (const std::bad_alloc &) {
            throw HttpError(HttpErrorKind::Other,
                QStringLiteral("Out of memory while receiving the response for url: %1")
                    .arg(platform::redact(url)));
        }
        return t.response;
    }
    char *effective = nullptr;
    QString answered = url;
    if (curl_easy_getinfo(e, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        answered = QString::fromUtf8(effective);
    long proxy_status = 0;
    curl_easy_getinfo(e, CURLINFO_HTTP_CONNECTCODE, &proxy_status);
    if (proxy_status >= 300 && proxy_status <= 599) {
        // libcurl words a CONNECT answered with an error as a broken
        // connection; the user has to know it was the proxy that said no,
        // in its own words when it gave some.
        const QByteArray reason
            = t.response.status == int(proxy_status) && !t.response.reason.isEmpty()
            ? t.response.reason
            : reason_phrase(int(proxy_status));
        throw HttpError(HttpErrorKind::ProxyRefused,
            QStringLiteral("The proxy refused the tunnel: %1 for url: %2")
                .arg(reason.isEmpty() ? QString::number(proxy_status)
                                      : QString::number(proxy_status) + QLatin1Char(' ')
                            + QString::fromUtf8(reason),
                    platform::redact(answered)),
            int(proxy_status));
    }
    long redirects = 0;
    curl_easy_getinfo(e, CURLINFO_REDIRECT_COUNT, &redirects);
    if (result == CURLE_UNSUPPORTED_PROTOCOL && redirects > 0) {
        // libcurl has moved on to the refused target: name it and the address asked for.
        throw HttpError(HttpErrorKind::Scheme,
            QStringLiteral("Refused a redirect to an address that is not http or "
                           "https: %1 (from url: %2)")
                .arg(platform::redact(answered), platform::redact(url)));
    }
    long request_bytes = 0;
    curl_easy_getinfo(e, CURLINFO_REQUEST_SIZE, &request_bytes);
    raise_for_code(
        result, errbuf, req, answered, connected, !t.response_announced, request_bytes > 0);
}

} // namespace

QByteArray HttpResponse::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

namespace {

// The "charset" parameter of a Content-Type value with its quotes removed:
// none when the parameter is missing, "" when it is empty.
std::optional<QString> charset_parameter(const QByteArray &content_type)
{
    const QList<QByteArray> parts = content_type.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray p = parts[i].trimmed();
        const qsizetype eq = p.indexOf('=');
        if (eq <= 0 || p.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray v = p.mid(eq + 1).trimmed();
        while (!v.isEmpty() && (v.front() == '"' || v.front() == '\''))
            v.remove(0, 1);
        while (!v.isEmpty() && (v.back() == '"' || v.back() == '\''))
            v.chop(1);
        return QString::fromLatin1(v);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> HttpResponse::declared_charset() const
{
    auto c = charset_parameter(content_type());
    if (c && c->isEmpty())
        return std::nullopt;
    return c;
}

bool HttpResponse::charset_from_body() const
{
    const QByteArray ct = content_type();
    return !ct.isEmpty() && !charset_parameter(ct) && ct.split(';').value(0).contains("text");
}

std::optional<QString> HttpResponse::text_encoding(std::string_view received_body) const
{
    if (charset_from_body())
        return is_valid_utf8(received_body) ? QStringLiteral("utf-8")
                                            : QStringLiteral("ISO-8859-1");
    const QByteArray ct = content_type();
    if (ct.isEmpty())
        return std::nullopt;
    if (auto c = charset_parameter(ct))
        return c->isEmpty() ? std::nullopt : c;
    const QByteArray media = ct.split(';').value(0);
    if (media.contains("application/json"))
        return QStringLiteral("utf-8");
    return std::nullopt;
}

HttpResponse http_get(const HttpRequest &request)
{
    return perform(request, nullptr, nullptr);
}

HttpResponse http_stream(
    const HttpRequest &request, const ResponseFn &on_response, const DataFn &on_data)
{
    return perform(request, &on_response, &on_data);
}

QByteArray form_encode(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*'
            || c == '-' || c == '.' || c == '_') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void set_default_proxies(const std::optional<ProxyMap> &proxies)
{
    const std::lock_guard<std::mutex> lock(default_proxies_mutex);
    default_proxies_value() = proxies;
}

std::optional<ProxyMap> default_proxies()
{
    const std::lock_guard<std::mutex> lock(default_proxies_mutex);
    return default_proxies_value();
}

QString url_with_params(const QString &url, const QueryParams &params)
{
    if (params.isEmpty())
        return url;
    QByteArray query;
    for (const auto &p : params) {
        if (!query.isEmpty())
            query += '&';
        query += form_encode(p.first) + '=' + form_encode(p.second);
    }
    QString base = url;
    QString fragment;
    const qsizetype hash = base.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        fragment = base.mid(hash);
        base.truncate(hash);
    }
    if (!base.contains(QLatin1Char('?')))
        base += QLatin1Char('?');
    else if (!base.endsWith(QLatin1Char('?')) && !base.endsWith(QLatin1Char('&')))
        base += QLatin1Char('&');
    return base + QString::fromLatin1(query) + fragment;
}

std::optional<QString> scheme_refusal(const QString &url, bool https_only)
{
    const QString scheme = QUrl(url).scheme().toLower();
    const bool fetched = https_only
        ? scheme == QLatin1String("https")
        : scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (fetched)
        return std::nullopt;
    // "not ''" would tell nothing: an address typed without its scheme says so.
    if (scheme.isEmpty())
        return https_only
            ? QStringLiteral("This address does not start with https://, and only such "
                             "addresses can be fetched here: %1")
                  .arg(platform::redact(url))
            : QStringLiteral("This address does not start with http:// or https://, and only "
                             "such addresses can be fetched: %1")
                  .arg(platform::redact(url));
    return https_only ? QStringLiteral("Only https addresses can be fetched here, not '%1': %2")
                            .arg(scheme, platform::redact(url))
                      : QStringLiteral("Only http and https addresses can be fetched, not '%1': %2")
                            .arg(scheme, platform::redact(url));
}

QByteArray reason_phrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 402:
        return "Payment Required";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 406:
        return "Not Acceptable";
    case 407:
        return "Proxy Authentication Required";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 413:
        return "Payload Too Large";
    case 414:
        return "URI Too Long";
    case 415:
        return "Unsupported Media Type";
    case 416:
        return "Range Not Satisfiable";
    case 429:
        return "Too Many Requests";
    case 451:
        return "Unavailable For Legal Reasons";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "";
    }
}

namespace {

// The library's own document builder, stopped at the first level past
// DECODE_MAX_DEPTH or the first value past DECODE_MAX_VALUES.
class DepthLimitedBuilder
{
public:
    using Json = nlohmann::ordered_json;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit DepthLimitedBuilder(Json &out)
        : dom_(out, true)
    { }
    bool too_deep = false;
    bool too_large = false;

    bool null() { return counted() && dom_.null(); }
    bool boolean(bool v) { return counted() && dom_.boolean(v); }
    bool number_integer(number_integer_t v) { return counted() && dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return counted() && dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t &s)
    {
        return counted() && dom_.number_float(v, s);
    }
    bool string(string_t &v) { return counted() && dom_.string(v); }
    bool binary(binary_t &v) { return counted() && dom_.binary(v); }
    bool start_object(std::size_t n) { return counted() && deeper() && dom_.start_object(n); }
    bool key(string_t &k) { return dom_.key(k); }
    bool end_object()
    {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return counted() && deeper() && dom_.start_array(n); }
    bool end_array()
    {
        --depth_;
        return dom_.end_array();
    }
    // A template, as the parser calls it: through the base class the
    // builder would throw a copy cut down to it, and the failure's kind
    // (cut short, out of range) would be lost.
    template <typename Exception>
    bool parse_error(std::size_t at, const std::string &token, const Exception &e)
    {
        return dom_.parse_error(at, token, e);
    }

private:
    bool deeper()
    {
        too_deep = ++depth_ > DECODE_MAX_DEPTH;
        return !too_deep;
    }
    bool counted()
    {
        too_large = ++values_ > DECODE_MAX_VALUES;
        return !too_large;
    }
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
    qint64 values_ = 0;
};

} // namespace

JsonTooDeep::JsonTooDeep()
    : std::runtime_error("it is nested deeper than " + std::to_string(DECODE_MAX_DEPTH) + " levels")
{ }

JsonTooLarge::JsonTooLarge()
    : std::runtime_error(
        "the document holds more than " + std::to_string(DECODE_MAX_VALUES) + " values")
{ }

nlohmann::ordered_json parse_json_limited(std::string_view text)
{
    nlohmann::ordered_json doc;
    DepthLimitedBuilder builder(doc);
    nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder);
    if (builder.too_deep)
        throw JsonTooDeep();
    if (builder.too_large)
        throw JsonTooLarge();
    return doc;
}

namespace {

// The code unit of the "\uXXXX" escape at `at`, or -1.
int escaped_unit(std::string_view text, size_t at)
{
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
        return -1;
    int unit = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        const int v = textrules::hex_value(text[i]);
        if (v < 0)
            return -1;
        unit = unit * 16 + v;
    }
    return unit;
}

// The offset of the next "\uXXXX" escape, from `from` on, of a surrogate
// without its partner; npos when there is none. A backslash stands only
// inside a string (elsewhere the document is broken anyway), so escapes are
// found by pairing backslashes, without following the strings.
size_t lone_surrogate_escape(std::string_view text, size_t from)
{
    for (size_t i = text.find('\\', from); i != std::string_view::npos; i = text.find('\\', i)) {
        const int unit = escaped_unit(text, i);
        if (unit < 0) {
            i += 2; // "\\", "\/" and the like: the next character is escaped
            continue;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const int next = escaped_unit(text, i + 6);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                i += 12;
                continue;
            }
            return i;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return i;
        i += 6;
    }
    return std::string_view::npos;
}

} // namespace

std::string_view well_formed_json_text(std::string_view text, std::string &mended)
{
    size_t lone = std::string_view::npos;
    if (is_valid_utf8(text)) {
        lone = lone_surrogate_escape(text, 0);
        if (lone == std::string_view::npos)
            return text;
        mended = std::string(text);
    } else {
        mended = clean_utf8(text, Utf8Errors::Replace);
        lone = lone_surrogate_escape(mended, 0);
    }
    // "\ufffd" is as long as the escape it replaces.
    for (; lone != std::string_view::npos; lone = lone_surrogate_escape(mended, lone + 6))
        mended.replace(lone, 6, "\\ufffd");
    return mended;
}

std::string json_failure_text(const std::exception &e, std::string_view text)
{
    if (const auto *parse = dynamic_cast<const nlohmann::json::parse_error *>(&e)) {
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        if (std::all_of(text.begin(), text.end(), blank))
            return "it is empty";
        // The parser counts the byte it stopped at from 1; past the last one
        // the document was cut short.
        const size_t at = parse->byte > 0 ? size_t(parse->byte - 1) : 0;
        const auto [line, column] = textrules::line_column(text, at);
        const std::string where
            = " at line " + std::to_string(line) + ", column " + std::to_string(column);
        if (parse->byte > text.size())
            return "it breaks off" + where;
        if (text[at] == '\0')
            return "it is not text: it holds binary data" + where;
        return "it is not valid JSON" + where;
    }
    if (dynamic_cast<const nlohmann::json::out_of_range *>(&e))
        return "a number in it is too large";
    if (dynamic_cast<const nlohmann::json::exception *>(&e))
        return "it cannot be read";
    return e.what(); // our own texts (too deep) are words already
}

nlohmann::ordered_json decode_json(const QByteArray &body)
{
    std::string mended;
    const std::string_view text
        = well_formed_json_text(std::string_view(body.constData(), size_t(body.size())), mended);
    try {
        return parse_json_limited(text);
    } catch (const nlohmann::json::exception &e) {
        throw std::runtime_error("Invalid JSON document: " + json_failure_text(e, text));
    } catch (const JsonTooDeep &e) {
        throw std::runtime_error("Invalid JSON document: " + json_failure_text(e, text));
    }
    // JsonTooLarge goes on as it is: the document is valid, only too big.
}

} // namespace net
