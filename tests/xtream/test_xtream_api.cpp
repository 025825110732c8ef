// The player API against the fake Xtream server: server addresses as stored,
// the query (order, form encoding, User-Agent), failures and their masking,
// stream addresses, and the request worker.

#include "fake_xtream.h"
#include "loopback_server.h"
#include "stdout_capture.h"

#include "debug.h"
#include "xtream_api.h"
#include "xtream_catalog.h"
#include "xtream_request_thread.h"

#include <QSignalSpy>
#include <QtTest>

using namespace xtream;

namespace {

// The address comes from the running fake, so a request made with this connection reaches that
// fake and no outside host. The tests pass the same user and password here as to add_account().
AccountConnection account(const FakeXtreamServer &fake, const QString &user, const QString &pass)
{
    AccountConnection a;
    a.server = fake.server_url();
    a.username = user;
    a.password = pass;
    a.user_agent = QStringLiteral("TestAgent/1.0");
    a.proxies = net::ProxyMap(); // direct
    return a;
}

// The error text of a request, or "" when it succeeded.
QString failure_of(const XtreamRequest &r)
{
    // The answer itself is dropped, as callers want only the message. Only XtreamError is turned
    // into text; an exception of another type leaves this helper and reaches the calling test.
    try {
        perform_request(r);
    } catch (const XtreamError &e) {
        return e.message();
    }
    return QString();
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data is not a test itself: it
// fills the table for the slot of the same name, which then runs once for each row.
class TestXtreamApi : public QObject
{
    Q_OBJECT
private slots:
    void normalises_server_addresses_data();
    void normalises_server_addresses();
    void query_order_encoding_and_headers_data();
    void query_order_encoding_and_headers();
    void request_log_masks_the_credentials();
    void no_account_sends_nothing();
    void failures_name_what_failed_without_the_password_data();
    void failures_name_what_failed_without_the_password();
    void stream_addresses_data();
    void stream_addresses();
    void worker_signals();
    void worker_cancel_ends_a_held_request_quietly();
};

void TestXtreamApi::normalises_server_addresses_data()
{
    // Column names and types have to match the QFETCH lines of the test, which look the values up
    // by name at run time.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("host port, blanks, two slashes") << "  tv.example:8080//  "
                                                    << "http://tv.example:8080";
    QTest::newRow("https keeps its scheme") << "https://tv.example/"
                                            << "https://tv.example";
    QTest::newRow("http unchanged") << "http://tv.example:80"
                                    << "http://tv.example:80";
    QTest::newRow("blanks only") << "   "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("slashes only") << "///"
                                  << "";
    QTest::newRow("other scheme gets http in front") << "ftp://x"
                                                     << "http://ftp://x";
}

void TestXtreamApi::normalises_server_addresses()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(normalize_xtream_server(typed), stored);
}

// Each password holds a character that would change the query if sent raw: "&" would start another
// parameter, "+" would be read as a blank and "#" would start the fragment.
void TestXtreamApi::query_order_encoding_and_headers_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("encoded");
    // Form encoding writes a blank as "+", not "%20". That is why a real plus sign has to become
    // "%2B" in the row further down.
    QTest::newRow("blank") << "a b" << QByteArray("a+b");
    QTest::newRow("ampersand") << "a&b" << QByteArray("a%26b");
    QTest::newRow("plus") << "a+b" << QByteArray("a%2Bb");
    QTest::newRow("hash") << "a#b" << QByteArray("a%23b");
}

void TestXtreamApi::query_order_encoding_and_headers()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, encoded);
    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", password);
    // The answer is filed under the action and the id 55, the pair that the request below asks
    // for.
    fake.set_answer("get_vod_info", "55", R"({"info":{"name":"Film"}})");

    // The caller's parameters name the action a second time. The query checked below must still
    // carry it once, between the password and vod_id.
    const Json answer = perform_request(prepare_request(account(fake, "joe", password),
        "get_vod_info", { { "vod_id", "55" }, { "action", "get_vod_info" } }));
    QCOMPARE(answer["info"]["name"], "Film");

    const QList<LoopbackServer::Request> seen = server.requests();
    // This check has to come before seen[0]: a failing QCOMPARE leaves the function, so an empty
    // list is never indexed.
    QCOMPARE(seen.size(), 1);
    // The raw bytes are compared first, then the decoded view. For "a&b" the wire must show
    // "username=joe&password=a%26b&action=get_vod_info&vod_id=55", and the fake must decode the
    // password back to "a&b".
    QCOMPARE(seen[0].query, "username=joe&password=" + encoded + "&action=get_vod_info&vod_id=55");
    QCOMPARE(fake.api_requests().first().names(),
        QStringList({ "username", "password", "action", "vod_id" }));
    QCOMPARE(fake.api_requests().first().param("password"), password);
    QCOMPARE(fake.api_requests().first().user_agent, QByteArray("TestAgent/1.0"));
}

void TestXtreamApi::request_log_masks_the_credentials()
{
    // The formatting function is checked alone first, without a server: both credentials become
    // "***" while the action stays readable. The second half then checks what a real request
    // prints.
    const QString line = request_log_line(
        "http://h/player_api.php", xtream_query("joe", "s3cret", "get_live_categories", {}));
    QCOMPARE(line,
        QStringLiteral("Xtream request: http://h/player_api.php params={'username': "
                       "'***', 'password': '***', 'action': 'get_live_categories'}"));

    LoopbackServer server;
    FakeXtreamServer fake(server);
    // A user name this unusual is unlikely to turn up in other output by chance, so finding it in
    // the capture points to the credentials.
    fake.add_account("xuser777", "s3cret");
    // The switch is global, so it is on only around the request. It goes back to false before the
    // checks, because a failing QVERIFY returns at once and would leave it on for the tests that
    // follow.
    platform::DEBUG = true;
    StdoutCapture capture;
    perform_request(prepare_request(account(fake, "xuser777", "s3cret"), "get_live_categories"));
    const QByteArray out = capture.take();
    platform::DEBUG = false;
    // Without this check the two below would also pass on an empty capture, when nothing was
    // logged at all.
    QVERIFY(out.contains("Xtream request: "));
    QVERIFY(!out.contains("s3cret"));
    QVERIFY2(!out.contains("xuser777"), out.constData());
}

void TestXtreamApi::no_account_sends_nothing()
{
    LoopbackServer server;
    try {
        // The refusal must come while the request is being prepared; perform_request() is not
        // called in this test. If nothing is thrown, QFAIL on the next line records the failure
        // and returns.
        prepare_request(std::nullopt, "get_live_categories");
        QFAIL("a request without an account was prepared");
    } catch (const XtreamError &e) {
        QCOMPARE(e.message(), QStringLiteral("Xtream account is not configured"));
    }
    QCOMPARE(server.requests().size(), 0);
}

void TestXtreamApi::failures_name_what_failed_without_the_password_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    // An expected text without "*" is searched for anywhere in the message, so more may follow it.
    // Rows that begin with "The server did not answer" are stricter and must match the whole
    // message.
    QTest::newRow("404") << 404 << QByteArray("nope") << "404 Client Error: Not Found";
    // The tags are dropped and the entity is decoded: "Hi &amp; bye" is reported as "Hi & bye".
    QTest::newRow("html 200") << 200 << QByteArray("<html><body>Hi &amp; bye</body></html>")
                              << "The server did not answer with data: Hi & bye";
    // The title comes first, then a colon and the body text. The style rule "p{}" must not show
    // up, which the exact comparison for this sentence makes sure of.
    QTest::newRow("titled page")
        << 200
        << QByteArray("<!DOCTYPE html><html><head><style>p{}</style><title>Account suspended"
                      "</title></head><body><p>Call us</p></body></html>")
        << "The server did not answer with data: Account suspended: Call us";
    // With no words to quote, the sentence ends in a full stop instead of a colon and text.
    QTest::newRow("empty 200") << 200 << QByteArray() << "The server did not answer with data.";
    // An error page names its status, then what the page says; a body that
    // is no page, or a page without words, gives the status line alone.
    QTest::newRow("html 500") << 500 << QByteArray("<html><body>Internal error</body></html>")
                              << "500 Server Error: Internal Server Error for url: * \u2014 "
                                 "Internal error";
    QTest::newRow("html 502") << 502 << QByteArray("<html>Bad gateway</html>")
                              << "502 Server Error: Bad Gateway for url: * \u2014 Bad gateway";
    QTest::newRow("suspended page 403")
        << 403
        << QByteArray("<!DOCTYPE html>\n<html><head><title>Account suspended</title></head>"
                      "<body><p>Contact your reseller.</p></body></html>")
        << "403 Client Error: Forbidden for url: * \u2014 Account suspended: Contact your reseller.";
    QTest::newRow("JSON 403") << 403 << QByteArray(R"({"error":"<html>banned</html>"})")
                              << "403 Client Error: Forbidden";
    QTest::newRow("wordless page 500") << 500 << QByteArray("<html><body> </body></html>")
                                       << "500 Server Error: Internal Server Error";
    QTest::newRow("empty 401") << 401 << QByteArray() << "401 Client Error: Unauthorized";
    // The body stops in the middle of a key. It is no HTML page, so the message speaks of JSON
    // rather than quoting the body.
    QTest::newRow("truncated") << 200 << QByteArray(R"([{"category_id":"1","category_na)")
                               << "Invalid JSON answer";
    // Copying a document this deep overflowed the stack: refused while read.
    QTest::newRow("nested 100,000 deep")
        << 200 << QByteArray(100000, '[') + QByteArray(100000, ']') << "Invalid JSON answer";
}

void TestXtreamApi::failures_name_what_failed_without_the_password()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    LoopbackServer server;
    FakeXtreamServer fake(server);
    // The blank and the "@" give this password different raw and encoded forms, so a leak could
    // appear in either one.
    fake.add_account("joe", "p@ss w0rd");
    fake.set_raw("get_live_streams", "3", { .status = status, .body = body });
    const QString text = failure_of(prepare_request(
        account(fake, "joe", "p@ss w0rd"), "get_live_streams", { { "category_id", "3" } }));
    // "*" stands for the address.
    const QStringList parts = expected.split(QLatin1Char('*'));
    // Each part must be found after the end of the one before it. For "html 500" the parts are the
    // status line up to "for url: " and then the dash with "Internal error"; whatever lies between
    // them is accepted as the address.
    qsizetype at = 0;
    for (const QString &part : parts) {
        at = text.indexOf(part, at);
        QVERIFY2(at >= 0, qPrintable(text + " | " + part));
        at += part.size();
    }
    // With a "*" in the row, the words of the page must also end the message: nothing may follow
    // them.
    if (parts.size() > 1)
        QVERIFY2(text.endsWith(parts.last()), qPrintable(text));
    // The plain sentence stands alone.
    if (expected.startsWith("The server did not answer"))
        QCOMPARE(text, expected);
    // "w0rd" follows the blank, so it is found whether the blank was written as is, as "+" or as
    // "%20". The other two cover the "@" raw and encoded.
    QVERIFY2(!text.contains("p@ss") && !text.contains("p%40ss") && !text.contains("w0rd"),
        qPrintable(text));
}

void TestXtreamApi::stream_addresses_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("url");
    // The password "a b&c/?#" as a path segment: blank %20, "&" %26, "/" %2F, "?" %3F, "#" %23.
    // Here the blank is "%20", unlike the "+" of the query. The tail ends in a dot, so each row
    // adds only its extension.
    const QString tail = "/joe/a%20b%26c%2F%3F%23/123.";
    // With neither a caller's extension nor a setting, live streams fall back to "ts".
    QTest::newRow("live ts") << "http://h:1"
                             << "live"
                             << ""
                             << ""
                             << "http://h:1/live" + tail + "ts";
    QTest::newRow("live setting m3u8") << "http://h:1"
                                       << "live"
                                       << ""
                                       << "m3u8"
                                       << "http://h:1/live" + tail + "m3u8";
    // The order of choice is the caller's extension, then the setting, then the default: "mkv"
    // beats "m3u8" here, while the row above shows the setting beating "ts".
    QTest::newRow("caller mkv wins") << "http://h:1"
                                     << "live"
                                     << "mkv"
                                     << "m3u8"
                                     << "http://h:1/live" + tail + "mkv";
    // The kind "vod" becomes the path segment "movie", and the default extension is "mp4" instead
    // of "ts".
    QTest::newRow("film") << "http://h:1"
                          << "vod"
                          << ""
                          << ""
                          << "http://h:1/movie" + tail + "mp4";
    QTest::newRow("episode") << "http://h:1"
                             << "series"
                             << ""
                             << ""
                             << "http://h:1/series" + tail + "mp4";
    // A kind with no stream path gives an empty address, not a guessed one.
    QTest::newRow("radio") << "http://h:1"
                           << "radio"
                           << ""
                           << ""
                           << "";
    QTest::newRow("trailing slash") << "http://h:1/"
                                    << "live"
                                    << ""
                                    << ""
                                    << "http://h:1/live" + tail + "ts";
}

void TestXtreamApi::stream_addresses()
{
    QFETCH(QString, server);
    QFETCH(QString, kind);
    QFETCH(QString, ext);
    QFETCH(QString, setting);
    QFETCH(QString, url);
    // Every character but letters, digits and "-._~" is encoded: "/", "?"
    // and "#" would break the path, the others reach the panel changed.
    QCOMPARE(build_stream_url(server, "joe", "a b&c/?#", kind, "123", ext, setting), url);
}

void TestXtreamApi::worker_signals()
{
    // Parameters as given, or an empty map; every answer, null included.
    QVariantMap seen_params { { "x", 1 } };
    XtreamRequestThread plain(
        [&](const QString &action, const QVariantMap &params, const std::atomic<bool> &) {
            seen_params = params;
            return action == "null" ? QVariant() : QVariant(action);
        },
        "null");
    // The spies record on the worker's thread: its end is the moment to look.
    QSignalSpy result(&plain, &XtreamRequestThread::resultReady);
    QSignalSpy finished(&plain, &QThread::finished);
    plain.start();
    // Once wait() returns true the thread has ended, so the spies and seen_params, both written on
    // the worker's thread, can be read here without a lock.
    QVERIFY(plain.wait(5000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(result.size(), 1);
    // The null answer still arrives as a signal; its argument is an invalid QVariant.
    QVERIFY(!result.first().first().isValid());
    // The map started with one entry, so finding it empty shows that the callable ran and was
    // given an empty map.
    QVERIFY(seen_params.isEmpty());

    // An HTTP error status becomes one error signal naming it; no retry.
    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", "pw");
    fake.set_raw("get_series_info", "9", { .status = 404 });
    const XtreamRequest prepared
        = prepare_request(account(fake, "joe", "pw"), "get_series_info", { { "series_id", "9" } });
    // The request is captured by value, so the worker has its own copy. The callable passes the
    // worker's flag on to perform_request(), and the XtreamError thrown there has to come out as
    // the error signal.
    XtreamRequestThread failing(
        [prepared](const QString &, const QVariantMap &, const std::atomic<bool> &c) {
            return QVariant::fromValue(perform_request(prepared, &c));
        },
        "get_series_info", { { "series_id", "9" } });
    QSignalSpy error(&failing, &XtreamRequestThread::error);
    QSignalSpy failing_result(&failing, &XtreamRequestThread::resultReady);
    failing.start();
    QVERIFY(failing.wait(5000));
    QCOMPARE(error.size(), 1);
    QVERIFY(error.first().first().toString().contains("404"));
    QCOMPARE(failing_result.size(), 0);
    // The fake counts requests for this action and id, so a silent second attempt would make this
    // 2.
    QCOMPARE(fake.hits("get_series_info", "9"), 1);

    // Cancelled before it starts: the request still goes out once, and only
    // finished follows.
    int calls = 0;
    // This callable ignores its flag and returns a valid value, so it is the worker that has to
    // hold the result back.
    XtreamRequestThread early(
        [&](const QString &, const QVariantMap &, const std::atomic<bool> &) {
            ++calls;
            return QVariant(1);
        },
        "a");
    QSignalSpy early_result(&early, &XtreamRequestThread::resultReady);
    QSignalSpy early_finished(&early, &QThread::finished);
    // The cancel must outlast start(): if starting cleared it, the result would be signalled and
    // the last check would fail.
    early.cancel();
    early.start();
    QVERIFY(early.wait(5000));
    QCOMPARE(early_finished.size(), 1);
    QCOMPARE(calls, 1);
    QCOMPARE(early_result.size(), 0);
}

void TestXtreamApi::worker_cancel_ends_a_held_request_quietly()
{
    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", "pw");
    // The fake leaves this request unanswered, so the transfer is still open when the cancel
    // comes.
    fake.hold("get_live_streams", "1");
    // A time-out far beyond the wait below: only the cancel can end the transfer in time.
    const XtreamRequest prepared = prepare_request(
        account(fake, "joe", "pw"), "get_live_streams", { { "category_id", "1" } }, 600);
    XtreamRequestThread worker(
        [prepared](const QString &, const QVariantMap &, const std::atomic<bool> &c) {
            return QVariant::fromValue(perform_request(prepared, &c));
        },
        "get_live_streams");
    QSignalSpy result(&worker, &XtreamRequestThread::resultReady);
    QSignalSpy error(&worker, &XtreamRequestThread::error);
    worker.start();
    // Cancelling waits until the request has reached the server. An earlier cancel would test the
    // case of a worker stopped before its transfer, not one stopped in the middle of it.
    QTRY_COMPARE(fake.hits("get_live_streams", "1"), 1);
    worker.cancel();
    // The transfer itself ends, well before its time-out.
    QVERIFY(worker.wait(60000));
    // Events still queued for this thread are handled before counting, so a late signal would not
    // be missed. Neither signal may come: a cancelled transfer is not reported as an error.
    QCoreApplication::processEvents();
    QCOMPARE(result.size() + error.size(), 0);
}

// This main creates a QCoreApplication, which the event handling above needs, but no GUI. The moc
// file is included below because a Q_OBJECT class defined in a .cpp file needs its generated code
// in the same unit.
QTEST_GUILESS_MAIN(TestXtreamApi)
#include "test_xtream_api.moc"
