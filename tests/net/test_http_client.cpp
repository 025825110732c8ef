// The HTTP client against the loopback server: statuses, schemes, redirects,
// time-outs, cancel, charsets, compression, streaming and redaction.

#include "connect_proxy.h"
#include "http_client.h"
#include "loopback_server.h"

#include <QScopeGuard>
#include <QtTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <new>
#include <thread>

using namespace net;

namespace {

HttpRequest request_for(const QString &url)
{
    HttpRequest r;
    r.url = url;
    r.connect_timeout = 5;
    r.read_timeout = 5;
    return r;
}

// A port on which nothing listens: bound, then closed.
quint16 closed_port()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

QString failure_of(
    const HttpRequest &r, HttpErrorKind *kind = nullptr, QByteArray *body_start = nullptr)
{
    try {
        http_get(r);
    } catch (const HttpError &e) {
        if (kind)
            *kind = e.kind;
        if (body_start)
            *body_start = e.body_start;
        return e.message();
    }
    return QStringLiteral("<no failure>");
}

// A panel's refusal page, longer than the part of an error body that is kept.
QByteArray suspended_page()
{
    QByteArray page = "<html><head><title>Account suspended</title></head><body>";
    while (page.size() < 3 * ERROR_BODY_KEEP)
        page += "<p>This account is suspended.</p>";
    return page + "</body></html>";
}

} // namespace

class TestHttpClient : public QObject
{
    Q_OBJECT
private slots:
    void get_with_params_headers_and_body();
    void failures_data();
    void failures();
    void redirects_are_followed_within_http();
    void read_timeout_on_stall();
    void cancel_ends_transfer_quickly();
    void trickling_body_times_out();
    void hostile_responses_end_as_http_errors();
    void gzip_and_chunked_bodies_arrive_decoded();
    void streaming_in_fixed_pieces();
    void body_cap();
    void charset_rules_data();
    void charset_rules();
    void proxy_is_explicit();
    void https_goes_through_a_tunnel();
    void json_body();
    void json_body_mended_data();
    void json_body_mended();
    void json_failures_in_words_data();
    void json_failures_in_words();
};

void TestHttpClient::get_with_params_headers_and_body()
{
    LoopbackServer server;
    server.route("/get.php", { .body = "ok", .content_type = "text/plain; charset=utf-8" });
    HttpRequest r = request_for(server.url(QStringLiteral("/get.php?a=1")));
    r.params = { { QStringLiteral("username"), QStringLiteral("jo hn") },
        { QStringLiteral("q"), QStringLiteral("a&b=c/ä~*") } };
    r.headers = { { QStringLiteral("User-Agent"), QStringLiteral("TestAgent/1.0") } };
    const HttpResponse resp = http_get(r);
    QCOMPARE(resp.status, 200);
    QCOMPARE(resp.body, QByteArray("ok"));
    QCOMPARE(resp.url, r.url + QStringLiteral("&username=jo+hn&q=a%26b%3Dc%2F%C3%A4%7E*"));
    const auto reqs = server.requests();
    QCOMPARE(reqs.size(), 1);
    QCOMPARE(reqs[0].query, QByteArray("a=1&username=jo+hn&q=a%26b%3Dc%2F%C3%A4%7E*"));
    QCOMPARE(reqs[0].header("user-agent"), QByteArray("TestAgent/1.0"));
    QCOMPARE(resp.declared_charset(), std::optional<QString>(QStringLiteral("utf-8")));
}

void TestHttpClient::failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("starts"); // the text begins with this
    QTest::addColumn<QString>("contains"); // ...and contains this
    QTest::addColumn<QByteArray>("body_start"); // kept from the error's body

    const QByteArray not_found = "<html><body><h1>404 Not Found</h1></body></html>";
    QTest::newRow("404") << "/missing" << int(HttpErrorKind::Status)
                         << "404 Client Error: Not Found for url: http://"
                         << "/missing" << not_found;
    QTest::newRow("500") << "/boom" << int(HttpErrorKind::Status)
                         << "500 Server Error: Internal Server Error for url: http://"
                         << "/boom" << QByteArray("x");
    QTest::newRow("403 custom reason")
        << "/deny" << int(HttpErrorKind::Status) << "403 Client Error: Forbidden for url:"
        << "/deny" << QByteArray();
    QTest::newRow("credentials redacted") << "/secret?username=bob&password=hunter2"
                                          << int(HttpErrorKind::Status) << "404 Client Error"
                                          << "username=***&password=***" << not_found;
    QTest::newRow("error page kept up to the limit")
        << "/suspended" << int(HttpErrorKind::Status) << "403 Client Error: Forbidden for url:"
        << "/suspended" << suspended_page().left(ERROR_BODY_KEEP);
    QTest::newRow("error page that stalls: the status with what came")
        << "/suspended-stall" << int(HttpErrorKind::Status)
        << "403 Client Error: Forbidden for url:"
        << "/suspended-stall" << suspended_page().left(100);
    QTest::newRow("compressed error page arrives decoded")
        << "/suspended-gz" << int(HttpErrorKind::Status) << "403 Client Error: Forbidden for url:"
        << "/suspended-gz" << suspended_page().left(ERROR_BODY_KEEP);
    QTest::newRow("broken body") << "/cut" << int(HttpErrorKind::Connection) << ""
                                 << "connection" << QByteArray();
}

void TestHttpClient::failures()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, starts);
    QFETCH(QString, contains);
    QFETCH(QByteArray, body_start);
    LoopbackServer server;
    server.route("/boom", { .status = 500, .body = "x" });
    server.route("/deny", { .status = 403, .body = "" });
    server.route("/cut", { .body = QByteArray(100000, 'x'), .close_after = 1000 });
    server.route("/suspended", { .status = 403, .body = suspended_page() });
    server.route(
        "/suspended-stall", { .status = 403, .body = suspended_page(), .stall_after = 100 });
    server.route("/suspended-gz", { .status = 403, .body = suspended_page(), .gzip = true });
    HttpErrorKind got = HttpErrorKind::Other;
    QByteArray kept;
    const QString text = failure_of(request_for(server.url(path)), &got, &kept);
    QCOMPARE(kept, body_start);
    QVERIFY2(text.startsWith(starts), qPrintable(text));
    QVERIFY2(text.contains(contains), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("hunter2")), qPrintable(text));
    QCOMPARE(int(got), kind);
}

void TestHttpClient::redirects_are_followed_within_http()
{
    LoopbackServer server;
    server.route("/list", { .body = "#EXTM3U\n" });
    server.redirect("/old", server.url(QStringLiteral("/list")));
    server.redirect("/file", QStringLiteral("file:///etc/passwd"));
    server.redirect("/ftp", QStringLiteral("ftp://user:pw@127.0.0.1/x"));
    server.redirect("/loop", server.url(QStringLiteral("/loop")));

    const HttpResponse ok = http_get(request_for(server.url(QStringLiteral("/old"))));
    QCOMPARE(ok.body, QByteArray("#EXTM3U\n"));
    QCOMPARE(ok.url, server.url(QStringLiteral("/list")));

    HttpErrorKind kind = HttpErrorKind::Other;
    QString text = failure_of(request_for(server.url(QStringLiteral("/file"))), &kind);
    QCOMPARE(kind, HttpErrorKind::Scheme);
    QVERIFY2(text.contains(QStringLiteral("file:///etc/passwd")), qPrintable(text));
    text = failure_of(request_for(server.url(QStringLiteral("/ftp"))), &kind);
    QCOMPARE(kind, HttpErrorKind::Scheme);
    QVERIFY2(!text.contains(QStringLiteral("pw@")), qPrintable(text));

    // Addresses that are not http(s) are refused before any transfer.
    for (const char *bad :
        { "file:///etc/passwd", "ftp://127.0.0.1/", "/etc/passwd", "gopher://x" }) {
        text = failure_of(request_for(QString::fromLatin1(bad)), &kind);
        QCOMPARE(kind, HttpErrorKind::Scheme);
    }
    text = failure_of(request_for(server.url(QStringLiteral("/loop"))), &kind);
    QCOMPARE(kind, HttpErrorKind::Redirects);
}

void TestHttpClient::read_timeout_on_stall()
{
    LoopbackServer server;
    server.route("/stall", { .body = "never", .stall = true });
    server.route("/late", { .body = "x", .delay_ms = 5000 });
    server.route("/half", { .body = QByteArray(1000, 'x'), .stall_after = 10 });
    for (const char *path : { "/stall", "/late", "/half" }) {
        HttpRequest r = request_for(server.url(QString::fromLatin1(path)));
        r.read_timeout = 0.3;
        // Without the time-out these hang or succeed late.
        HttpErrorKind kind = HttpErrorKind::Other;
        const QString text = failure_of(r, &kind);
        QCOMPARE(kind, HttpErrorKind::Timeout);
        QVERIFY2(text.contains(QStringLiteral("timed out")), qPrintable(text));
    }
    // Nothing listening: refused, with "connection" in the text.
    HttpErrorKind kind = HttpErrorKind::Other;
    const QString refused = failure_of(
        request_for(QStringLiteral("http://user:pw@127.0.0.1:%1/x").arg(closed_port())), &kind);
    QCOMPARE(kind, HttpErrorKind::Connection);
    QVERIFY2(refused.contains(QStringLiteral("connection")), qPrintable(refused));
    QVERIFY2(!refused.contains(QStringLiteral("pw")), qPrintable(refused));
    const QString unresolved
        = failure_of(request_for(QStringLiteral("http://no-such-host.invalid/x")), &kind);
    QCOMPARE(kind, HttpErrorKind::Resolve);
    QVERIFY2(unresolved.contains(QStringLiteral("resolve")), qPrintable(unresolved));
}

void TestHttpClient::cancel_ends_transfer_quickly()
{
    LoopbackServer server;
    server.route("/stall", { .body = "never", .stall = true });
    server.route("/slow", { .body = QByteArray(10 << 20, 'x'), .bytes_per_second = 256 * 1024 });
    // Collected in memory, and growing fast.
    server.route("/endless", { .body = QByteArray(4096, 'e'), .endless = true });
    for (const char *path : { "/stall", "/slow", "/endless" }) {
        std::atomic<bool> cancel { false };
        HttpRequest r = request_for(server.url(QString::fromLatin1(path)));
        r.cancel = &cancel;
        HttpErrorKind kind = HttpErrorKind::Other;
        std::thread worker([&] { failure_of(r, &kind); });
        QTest::qSleep(300);
        cancel = true;
        // Left alone each would run 40 s and succeed, or run for ever: a
        // cancel left unseen ends otherwise or not at all. How soon it ends
        // is a benchmark's figure.
        worker.join();
        QCOMPARE(kind, HttpErrorKind::Cancelled);
    }
}

void TestHttpClient::trickling_body_times_out()
{
    LoopbackServer server;
    // A byte every 50 ms: each wait is short, but the body never ends.
    server.route("/trickle", { .body = "#", .bytes_per_second = 20, .endless = true });
    server.route("/steady", { .body = QByteArray(20000, 's'), .bytes_per_second = 20000 });
    HttpRequest r = request_for(server.url(QStringLiteral("/trickle")));
    r.read_timeout = 0.4;
    r.min_bytes_per_read_timeout = 1024;
    HttpErrorKind kind = HttpErrorKind::Other;
    const QString text = failure_of(r, &kind);
    QCOMPARE(kind, HttpErrorKind::Timeout);
    QVERIFY2(
        text.startsWith(QStringLiteral("Read timed out. (read timeout=0.4; less than 1024 bytes")),
        qPrintable(text));
    // A slow body that keeps up with the rule arrives whole.
    r.url = server.url(QStringLiteral("/steady"));
    QCOMPARE(http_get(r).body.size(), 20000);
}

void TestHttpClient::hostile_responses_end_as_http_errors()
{
    LoopbackServer server;
    server.route(
        "/huge-header", { .body = "x", .headers = { { "X-Big", QByteArray(200000, 'h') } } });
    HttpErrorKind kind = HttpErrorKind::Other;
    QString text = failure_of(request_for(server.url(QStringLiteral("/huge-header"))), &kind);
    QVERIFY2(kind == HttpErrorKind::HeadersTooLarge, qPrintable(text));
    QVERIFY2(
        text.startsWith(QStringLiteral("The server's response headers are too large for url: ")),
        qPrintable(text));

    // A request libcurl refuses to build (a header or an address over its
    // limit) reached no server: the failure says it is ours, not an answer.
    const int seen = server.requests().size();
    for (const qsizetype size : { qsizetype(2) << 20, qsizetype(50) << 20, qsizetype(0) }) {
        HttpRequest big = request_for(server.url(QStringLiteral("/body?password=hunter2")));
        if (size)
            big.headers.insert(QStringLiteral("User-Agent"), QString(size, QLatin1Char('u')));
        else
            big.params.append({ QStringLiteral("q"), QString(2 << 20, QLatin1Char('q')) });
        text = failure_of(big, &kind);
        QVERIFY2(text.startsWith(QStringLiteral("The request is too large to be sent for url: ")),
            qPrintable(text.left(300)));
        QCOMPARE(kind, HttpErrorKind::Other);
        QVERIFY(!text.contains(QStringLiteral("hunter2")));
    }
    QCOMPARE(server.requests().size(), seen);

    // Running out of memory inside the transfer is a failure of the request,
    // never an exception through libcurl.
    server.route("/body", { .body = QByteArray(100000, 'b') });
    HttpRequest r = request_for(server.url(QStringLiteral("/body?password=hunter2")));
    for (int chunk : { 0, 4096 }) {
        r.chunk_size = chunk;
        try {
            http_stream(r, {}, [](const char *, qsizetype) -> bool { throw std::bad_alloc(); });
            QFAIL("no failure");
        } catch (const HttpError &e) {
            QCOMPARE(e.kind, HttpErrorKind::Other);
            QVERIFY2(e.message().startsWith(
                         QStringLiteral("Out of memory while receiving the response")),
                qPrintable(e.message()));
            QVERIFY(!e.message().contains(QStringLiteral("hunter2")));
        }
    }
}

void TestHttpClient::gzip_and_chunked_bodies_arrive_decoded()
{
    LoopbackServer server;
    QByteArray text;
    for (int i = 0; i < 2000; ++i)
        text += "#EXTINF:-1,Channel " + QByteArray::number(i) + "\nhttp://x/"
            + QByteArray::number(i) + "\n";
    server.route("/gz", { .body = text, .gzip = true });
    server.route("/chunked", { .body = text, .chunked = true, .chunk_size = 777 });
    server.route("/both", { .body = text, .chunked = true, .gzip = true });
    for (const char *path : { "/gz", "/chunked", "/both" })
        QCOMPARE(http_get(request_for(server.url(QString::fromLatin1(path)))).body, text);
    QCOMPARE(server.requests().first().header("accept-encoding").contains("gzip"), true);
}

void TestHttpClient::streaming_in_fixed_pieces()
{
    LoopbackServer server;
    QByteArray body(1000 * 1000 + 17, 'a');
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = char('a' + i % 23);
    server.route("/big", { .body = body, .content_type = "audio/x-mpegurl" });
    HttpRequest r = request_for(server.url(QStringLiteral("/big")));
    r.chunk_size = 262144;
    QByteArray got;
    QList<qsizetype> sizes;
    int announced = 0;
    const HttpResponse resp = http_stream(
        r, [&](const HttpResponse &head) { announced += head.status == 200 ? 1 : 100; },
        [&](const char *d, qsizetype n) -> bool {
            if (announced != 1)
                return false;
            got.append(d, n);
            sizes.append(n);
            return true;
        });
    QCOMPARE(got, body);
    QCOMPARE(sizes, (QList<qsizetype> { 262144, 262144, 262144, 213585 }));
    QVERIFY(resp.body.isEmpty());

    // The receiver stopping the transfer is a cancel.
    HttpErrorKind kind = HttpErrorKind::Other;
    try {
        http_stream(r, {}, [](const char *, qsizetype) { return false; });
    } catch (const HttpError &e) {
        kind = e.kind;
    }
    QCOMPARE(kind, HttpErrorKind::Cancelled);
}

void TestHttpClient::body_cap()
{
    LoopbackServer server;
    server.route("/big", { .body = QByteArray(100000, 'x') });
    HttpRequest r = request_for(server.url(QStringLiteral("/big")));
    r.max_body = 99999;
    HttpErrorKind kind = HttpErrorKind::Other;
    failure_of(r, &kind);
    QCOMPARE(kind, HttpErrorKind::TooLarge);
    r.max_body = 100000;
    QCOMPARE(http_get(r).body.size(), 100000);
}

void TestHttpClient::charset_rules_data()
{
    QTest::addColumn<QByteArray>("content_type");
    QTest::addColumn<QString>("declared"); // "-" for none
    QTest::addColumn<QString>("encoding"); // "-" for none
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("none") << QByteArray() << "-"
                          << "-" << QByteArray();
    // A text type without a charset: the bytes decide.
    QTest::newRow("text plain, UTF-8 body") << QByteArray("text/plain") << "-"
                                            << "utf-8" << QByteArray("Z\xC3\xBCrich");
    QTest::newRow("text plain, Latin-1 body") << QByteArray("text/plain") << "-"
                                              << "ISO-8859-1" << QByteArray("Z\xFCrich");
    QTest::newRow("text plain, declared Latin-1, UTF-8 body")
        << QByteArray("text/plain; charset=ISO-8859-1") << "ISO-8859-1"
        << "ISO-8859-1" << QByteArray("Z\xC3\xBCrich");
    QTest::newRow("json, Latin-1 bytes") << QByteArray("application/json") << "-"
                                         << "utf-8" << QByteArray("Z\xFCrich");
    QTest::newRow("quoted") << QByteArray("audio/x-mpegurl; charset=\"UTF-8\"") << "UTF-8"
                            << "UTF-8" << QByteArray();
    QTest::newRow("empty charset") << QByteArray("text/plain; charset=") << "-"
                                   << "-" << QByteArray();
    QTest::newRow("json") << QByteArray("application/json") << "-"
                          << "utf-8" << QByteArray();
    QTest::newRow("octets") << QByteArray("application/octet-stream") << "-"
                            << "-" << QByteArray();
    QTest::newRow("other param") << QByteArray("text/html; boundary=x; Charset=koi8-r") << "koi8-r"
                                 << "koi8-r" << QByteArray();
}

void TestHttpClient::charset_rules()
{
    QFETCH(QByteArray, content_type);
    QFETCH(QString, declared);
    QFETCH(QString, encoding);
    QFETCH(QByteArray, body);
    HttpResponse r;
    r.body = body;
    if (!content_type.isEmpty())
        r.headers.append({ "Content-Type", content_type });
    QCOMPARE(r.declared_charset().value_or(QStringLiteral("-")), declared);
    QCOMPARE(r.text_encoding().value_or(QStringLiteral("-")), encoding);
}

void TestHttpClient::proxy_is_explicit()
{
    // A proxy in the environment is never used; a named one always is.
    LoopbackServer target, proxy;
    target.route("/direct", { .body = "direct" });
    proxy.route("/direct", { .body = "via proxy" });
    qputenv("http_proxy", proxy.url().toUtf8());
    qputenv("HTTP_PROXY", proxy.url().toUtf8());
    HttpRequest r = request_for(QStringLiteral("http://127.0.0.1:%1/direct").arg(target.port()));
    QCOMPARE(http_get(r).body, QByteArray("direct"));
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    r.proxies = ProxyMap { { QStringLiteral("http"), proxy.url() } };
    QCOMPARE(http_get(r).body, QByteArray("via proxy"));
    // The proxy saw the absolute address of the target.
    QVERIFY(proxy.requests().last().target.startsWith("http://127.0.0.1:"));

    // The process-wide default serves requests that name no proxy of their
    // own; a request's own map, even one without the scheme, still decides.
    LoopbackServer fallback;
    fallback.route("/direct", { .body = "via default" });
    set_default_proxies(ProxyMap {
        { QStringLiteral("http"), fallback.url() }, { QStringLiteral("https"), fallback.url() } });
    // A failed check must not leave later tests behind a dead proxy.
    const auto reset_default = qScopeGuard([] { set_default_proxies(std::nullopt); });
    QCOMPARE(http_get(r).body, QByteArray("via proxy"));
    r.proxies = ProxyMap { { QStringLiteral("https"), proxy.url() } };
    QCOMPARE(http_get(r).body, QByteArray("direct"));
    r.proxies.reset();
    QCOMPARE(http_get(r).body, QByteArray("via default"));
    QVERIFY(fallback.requests().last().target.startsWith("http://127.0.0.1:"));
    set_default_proxies(std::nullopt);
    QCOMPARE(http_get(r).body, QByteArray("direct"));

    // Credentials written into the address as they are: the host follows
    // the last "@", and user and password reach the proxy whole.
    r.proxies = ProxyMap { { QStringLiteral("http"),
        QStringLiteral("http://ann:p@ss:w@127.0.0.1:%1").arg(proxy.port()) } };
    QCOMPARE(http_get(r).body, QByteArray("via proxy"));
    QCOMPARE(proxy.requests().last().header("proxy-authorization"),
        "Basic " + QByteArray("ann:p@ss:w").toBase64());
    r.proxies = ProxyMap { { QStringLiteral("http"),
        QStringLiteral("http://bob@127.0.0.1:%1").arg(proxy.port()) } };
    QCOMPARE(http_get(r).body, QByteArray("via proxy"));
    QCOMPARE(proxy.requests().last().header("proxy-authorization"),
        "Basic " + QByteArray("bob:").toBase64());
}

void TestHttpClient::https_goes_through_a_tunnel()
{
    // An https address behind the process-wide proxy: the proxy sees only
    // CONNECT with the credentials, the origin only its own request.
    LoopbackServer origin;
    QVERIFY2(origin.use_tls(), "openssl could not make a certificate");
    origin.route("/list.m3u", { .body = "#EXTM3U\n" });
    ConnectProxy proxy;
    QVERIFY(proxy.isListening());
    proxy.require_credentials("ann:p@ss:w@rd");
    const QString with_credentials
        = QStringLiteral("http://ann:p@ss:w@rd@127.0.0.1:%1").arg(proxy.port());
    set_default_proxies(ProxyMap { { QStringLiteral("http"), with_credentials },
        { QStringLiteral("https"), with_credentials } });
    const auto reset_default = qScopeGuard([] { set_default_proxies(std::nullopt); });
    HttpRequest r = request_for(origin.url("/list.m3u"));
    r.ca_file = origin.ca_file();
    QCOMPARE(http_get(r).body, QByteArray("#EXTM3U\n"));

    const QList<ConnectProxy::Request> seen = proxy.requests();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(
        seen[0].line, QStringLiteral("CONNECT 127.0.0.1:%1 HTTP/1.1").arg(origin.port()).toUtf8());
    QCOMPARE(
        seen[0].header("proxy-authorization"), "Basic " + QByteArray("ann:p@ss:w@rd").toBase64());
    QCOMPARE(seen[0].status, 200);
    QVERIFY(proxy.bytes_tunnelled() > 0);
    const LoopbackServer::Request at_origin = origin.requests().last();
    QCOMPARE(at_origin.target, QByteArray("/list.m3u"));
    QVERIFY(at_origin.header("proxy-authorization").isEmpty());

    // Wrong credentials: the tunnel is refused and nothing reaches the origin;
    // the failure names no password.
    const int origin_hits = origin.hits("/list.m3u");
    const QString wrong = QStringLiteral("http://ann:n0pe@127.0.0.1:%1").arg(proxy.port());
    r.proxies = ProxyMap { { QStringLiteral("https"), wrong } };
    const QString failure = failure_of(r);
    QVERIFY2(
        failure != QLatin1String("<no failure>") && !failure.contains("n0pe"), qPrintable(failure));
    QCOMPARE(proxy.requests().last().status, 407);
    QVERIFY2(
        failure.contains(
            "The proxy refused the tunnel: 407 Proxy Authentication Required for url: https://"),
        qPrintable(failure));
    QCOMPARE(origin.hits("/list.m3u"), origin_hits);
}

void TestHttpClient::json_body()
{
    const auto doc = decode_json(R"({"b": 1, "a": [true, "x"]})");
    QCOMPARE(doc.begin().key(), std::string("b"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, decode_json("<html>"));
    // Nesting: as deep as allowed decodes; one level more is refused by name,
    // in lists as in objects (a copy of a deeper document overflowed the stack).
    const auto nested = [](int levels, const QByteArray &open, const QByteArray &close) {
        return open.repeated(levels) + close.repeated(levels);
    };
    QVERIFY(decode_json(nested(512, "[", "]")).is_array());
    QVERIFY(decode_json(nested(511, "{\"a\":", "}").replace("{\"a\":}", "{\"a\":{}}")).is_object());
    for (const QByteArray &deep : { nested(513, "[", "]"), nested(100000, "[", "]"),
             "{\"a\": " + nested(600, "{\"b\":[", "]}") + "}" }) {
        try {
            decode_json(deep);
            QFAIL("a body nested too deep was decoded");
        } catch (const std::runtime_error &e) {
            QVERIFY2(QByteArray(e.what()).contains("nested deeper than 512 levels"), e.what());
        }
    }
}

void TestHttpClient::json_body_mended_data()
{
    // A list of one string, and the string it reads as.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    const QString bad(QChar::ReplacementCharacter);
    QTest::newRow("Latin-1 letter")
        << QByteArray("[\"Caf\xe9 Sports\"]") << "Caf" + bad + " Sports";
    QTest::newRow("cut sequence") << QByteArray("[\"a\xe2\x82z\"]") << "a" + bad + "z";
    QTest::newRow("overlong form") << QByteArray("[\"\xc0\xaf\"]") << bad + bad;
    QTest::newRow("encoded surrogate") << QByteArray("[\"\xed\xa0\x80\"]") << bad + bad + bad;
    QTest::newRow("lone high escape") << QByteArray(R"(["a\ud800b"])") << "a" + bad + "b";
    QTest::newRow("lone low escape") << QByteArray(R"(["\uDC00"])") << bad;
    QTest::newRow("high before a pair")
        << QByteArray(R"(["\ud800\ud83d\udcfa"])") << bad + QString::fromUtf8("\U0001F4FA");
    QTest::newRow("escape at the end") << QByteArray(R"(["x\ud800"])") << "x" + bad;
    QTest::newRow("both kinds") << QByteArray("[\"\xff\\udbff\"]") << bad + bad;
    // Only escapes count: an escaped backslash before "u" is text.
    QTest::newRow("escaped backslash") << QByteArray(R"(["\\ud800"])") << "\\ud800";
    QTest::newRow("escaped slash before") << QByteArray(R"(["\/\ud800"])") << "/" + bad;
    QTest::newRow("pair kept") << QByteArray(R"(["\ud83d\udcfa"])")
                               << QString::fromUtf8("\U0001F4FA");
}

void TestHttpClient::json_body_mended()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    const auto doc = decode_json(body);
    QVERIFY(doc.is_array() && doc.size() == 1 && doc[0].is_string());
    QCOMPARE(QString::fromStdString(doc[0].get<std::string>()), text);
    // The rest of a list stays, whatever one entry holds.
    const auto longer = decode_json("[" + body.mid(1, body.size() - 2) + ", \"next\"]");
    QCOMPARE(longer.size(), size_t(2));
    QCOMPARE(longer[1], "next");
}

void TestHttpClient::json_failures_in_words_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::newRow("cut short") << QByteArray(R"([{"a":"x)")
                               << "Invalid JSON document: it breaks off at line 1, column 9";
    QTest::newRow("empty") << QByteArray() << "Invalid JSON document: it is empty";
    QTest::newRow("blank") << QByteArray(" \n\t") << "Invalid JSON document: it is empty";
    QTest::newRow("trailing text")
        << QByteArray("[1] x") << "Invalid JSON document: it is not valid JSON at line 1, column 5";
    // The column counts characters, not bytes; the line counts from 1.
    QTest::newRow("second line")
        << QByteArray("[\"\xc3\xa9\",\n \"\xc3\xa9\" x]")
        << "Invalid JSON document: it is not valid JSON at line 2, column 6";
    // The parser would quote the bytes it stopped at, the odd one among them.
    QTest::newRow("odd byte outside a string") << QByteArray(
        "[1, \xe9]") << "Invalid JSON document: it is not valid JSON at line 1, column 5";
    QTest::newRow("binary") << QByteArray("[1,\0\0]", 7)
                            << "Invalid JSON document: it is not text: it holds binary data at "
                               "line 1, column 4";
    QTest::newRow("huge number") << QByteArray("[1e999]")
                                 << "Invalid JSON document: a number in it is too large";
    QTest::newRow("too deep") << QByteArray(600, '[') + QByteArray(600, ']')
                              << "Invalid JSON document: it is nested deeper than 512 levels";
}

void TestHttpClient::json_failures_in_words()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    try {
        decode_json(body);
        QFAIL("a broken body was decoded");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromUtf8(e.what()), text);
    }
}

QTEST_GUILESS_MAIN(TestHttpClient)
#include "test_http_client.moc"
