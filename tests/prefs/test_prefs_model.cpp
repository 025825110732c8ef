// The rules behind Preferences and Cleanup without their widgets: port and
// proxy records, what counts as a changed proxy, the saved-proxy library and
// the clean-up of sources naming a deleted proxy, the proxy test against a
// loopback proxy, and the measures and clearing of the storage sections.

#include "app_constants.h"
#include "prefs_model.h"
#include "proxy_test.h"

#include "connect_proxy.h"
#include "loopback_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using prefs::Json;

namespace {

// Fills the file with a repeated letter, since the tests here look only at sizes and names. A
// failed open marks the running test as failed but returns from this helper alone; the caller
// carries on.
void write_file(const QString &path, qsizetype bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

// A proxy test through `proxy` to the echo path there, one second per wait.
prefs::ProxyTestOutcome test_through(quint16 proxy_port, const QString &user = {},
    const QString &password = {}, const QByteArray &path = "/ip")
{
    // Builds on plain http, so the request reaches the proxy with the full address as its target
    // and no tunnel is opened.
    prefs::ProxyTestRequest request;
    request.host = QStringLiteral("127.0.0.1");
    request.port = proxy_port;
    request.username = user;
    request.password = password;
    // The target's host is never reached: the proxy answers by path.
    request.endpoint.url = QStringLiteral("http://echo.invalid") + QString::fromLatin1(path);
    // The /stall case depends on this limit to come to an end.
    request.endpoint.timeout_s = 1.0;
    return prefs::run_proxy_test(request);
}

} // namespace

// Qt Test runs each private slot as a test of its own. The class holds no fields and no set-up
// slot: every test builds its own records, servers and folders, so any one of them can be run
// alone or moved.
class TestPrefsModel : public QObject
{
    Q_OBJECT

private slots:
    void port_rules();
    void proxy_records_and_changes();
    void library_and_references();
    void proxy_test_texts();
    void rate_choices_read_as_their_labels();
    void proxy_test_through_a_proxy();
    void proxy_test_tunnels_https();
    void serialized_sizes();
    void folder_sizes_and_media_clearing();
};

void TestPrefsModel::port_rules()
{
    // text, global port (held in range), library port (as entered)
    const struct
    {
        // The same text goes through both rules. "70000" is pulled down to 65535 for the global
        // proxy but comes back as 70000 for the library; "0" becomes 1 in the first and stays 0 in
        // the second. Text that is not a number gives the default 8080 globally and no value at
        // all for the library, while empty text gives 8080 in both.
        const char *text;
        int global;
        std::optional<long long> library;
    } cases[] = {
        { "", 8080, 8080 },
        { " 3128 ", 3128, 3128 },
        { "0", 1, 0 },
        { "-5", 1, -5 },
        { "70000", 65535, 70000 },
        { "99999", 65535, 99999 },
        { "80a", 8080, std::nullopt },
        { "abc", 8080, std::nullopt },
    };
    for (const auto &c : cases) {
        QCOMPARE(prefs::global_proxy_port(QString::fromLatin1(c.text)), c.global);
        QCOMPARE(prefs::library_proxy_port(QString::fromLatin1(c.text)), c.library);
    }
}

void TestPrefsModel::proxy_records_and_changes()
{
    // Host and username lose their outer blanks, the password keeps them because they may be part
    // of it. Comparing the dumped text also pins the order of the keys, which is not alphabetical.
    const Json record = prefs::global_proxy_record(true, " gw ", 3128, " ann ", " p@ss ");
    QCOMPARE(QString::fromStdString(record.dump()),
        QStringLiteral(R"({"enabled":true,"type":"http","host":"gw","port":3128,)"
                       R"("username":"ann","password":" p@ss "})"));
    QVERIFY(!prefs::proxy_changed(record, record));

    // Starts from a fresh copy of the record on each call, so the cases do not pile up. A null
    // value means that the key is taken out instead of being set.
    const auto changed = [&](const char *key, const Json &value) {
        Json old = record;
        if (value.is_null())
            old.erase(key);
        else
            old[key] = value;
        return prefs::proxy_changed(old, record);
    };
    QVERIFY(changed("enabled", false));
    QVERIFY(changed("host", "other"));
    QVERIFY(changed("port", "3128")); // stored as text
    QVERIFY(changed("username", Json())); // missing
    // The record holds the password with a blank on either side, so the bare word counts as a
    // different one.
    QVERIFY(changed("password", "p@ss"));
    QVERIFY(!changed("type", "socks")); // not compared
    // An old value without any of the keys, or one that is not even an object, must count as
    // changed and not throw.
    QVERIFY(prefs::proxy_changed(Json::object(), record));
    QVERIFY(prefs::proxy_changed(Json::array(), record));
}

void TestPrefsModel::library_and_references()
{
    // Two playlists and one account name the proxy "gone", one of them with its proxy switched
    // off. The others name "kept", or are bare text where an object would be expected, and must
    // come through untouched.
    Json doc = Json::parse(R"({
        "savedProxies": {"b": {}, "A": {}, "a": {}},
        "savedPlaylists": {
            "one": {"value": "u1", "proxy": {"enabled": true, "name": "gone"}},
            "two": {"value": "u2", "proxy": {"enabled": false, "name": "gone"},
                    "userAgent": {"enabled": true, "value": "UA"}},
            "other": {"value": "u3", "proxy": {"enabled": true, "name": "kept"}},
            "bare": "http://old/list.m3u"},
        "xtreamAccounts": [
            {"name": "full", "server": "s", "username": "u", "proxy": {"enabled": true, "name": "gone"}},
            {"name": "incomplete", "proxy": {"enabled": true, "name": "kept"}},
            "junk"]
    })");
    // The names are stored as b, A, a and must come back sorted. A savedProxies value of the wrong
    // type gives an empty list.
    QCOMPARE(prefs::saved_proxy_names(doc), QStringList({ "A", "a", "b" }));
    QCOMPARE(prefs::saved_proxy_names(Json::parse(R"({"savedProxies": []})")), QStringList());
    QCOMPARE(QString::fromStdString(prefs::saved_proxy_record("h ", 0, " u", "").dump()),
        QStringLiteral(R"({"type":"http","host":"h","port":0,"username":"u","password":""})"));

    // Each section of the result is optional and is set only when something in it was replaced,
    // which tells a caller whether there is anything to write back.
    const prefs::StrippedReferences out = prefs::strip_saved_proxy_references(doc, "gone");
    QVERIFY(out.saved_playlists && out.xtream_accounts);
    const Json off = Json { { "enabled", false }, { "name", "" } };
    // The expected value is the stored section with just the proxy records swapped, and whole
    // sections are compared. "two" is reset although its proxy was already off, and its userAgent
    // has to survive.
    Json expected_playlists = doc["savedPlaylists"];
    expected_playlists["one"]["proxy"] = off;
    expected_playlists["two"]["proxy"] = off;
    QCOMPARE(*out.saved_playlists, expected_playlists);
    Json expected_accounts = doc["xtreamAccounts"];
    expected_accounts[0]["proxy"] = off;
    // The incomplete account and the odd entry survive as stored.
    QCOMPARE(*out.xtream_accounts, expected_accounts);

    // A name that nothing uses leaves both sections unset.
    const prefs::StrippedReferences none = prefs::strip_saved_proxy_references(doc, "unknown");
    QVERIFY(!none.saved_playlists && !none.xtream_accounts);
    QVERIFY(!prefs::strip_saved_proxy_references(doc, "").saved_playlists);
}

void TestPrefsModel::proxy_test_texts()
{
    // The text ends in "@" just as it stands before a host in an address, and the password is not
    // escaped. A password without a username gives nothing.
    QCOMPARE(prefs::proxy_userinfo("ann", "p@ss"), QStringLiteral("ann:p@ss@"));
    QCOMPARE(prefs::proxy_userinfo("ann", ""), QStringLiteral("ann@"));
    QCOMPARE(prefs::proxy_userinfo("", "p@ss"), QString());

    // The shown error is cut at 40 characters, the logged one is not. Exactly 40 pass whole; 41
    // become 40 and an ellipsis. With 39 letters, a blank and "f", the cut falls right after the
    // blank, which is dropped, so 39 letters and the ellipsis remain.
    const QString forty(40, QLatin1Char('e'));
    const struct
    {
        QString error;
        QString userinfo;
        QString shown;
        QString logged;
    } cases[] = {
        { forty, {}, "Error: " + forty, "[Proxy] Test failed: " + forty },
        { forty + "f", {}, "Error: " + forty + QChar(0x2026),
            "[Proxy] Test failed: " + forty + "f" },
        { forty.left(39) + " f", {}, "Error: " + forty.left(39) + QChar(0x2026),
            "[Proxy] Test failed: " + forty.left(39) + " f" },
        { "Read TIMED OUT, connection refused", {}, "Error: Connection timed out",
            "[Proxy] Test failed: Read TIMED OUT, connection refused" },
        { "Connection refused", {}, "Error: Connection refused",
            "[Proxy] Test failed: Connection refused" },
        { "bad http://ann:p@ss@gw:1 x", "ann:p@ss@", "Error: bad http://***@gw:1 x",
            "[Proxy] Test failed: bad http://***@gw:1 x" },
    };
    // The fourth case holds both a timeout and a refusal: the timeout wins, whatever its letter
    // case. The last one shows the userinfo masked as "***@" in the shown text and in the log
    // alike.
    for (const auto &c : cases) {
        const prefs::ProxyTestOutcome out = prefs::proxy_test_failure(c.error, c.userinfo);
        QVERIFY(!out.ok);
        QCOMPARE(out.text, c.shown);
        QCOMPARE(out.log, c.logged);
    }
    QCOMPARE(prefs::proxy_test_reply(200, "1.2.3.4").text, QStringLiteral("OK - IP: 1.2.3.4"));
    // A good status without an address still counts as success, with "OK" standing where the
    // address would be.
    QCOMPARE(prefs::proxy_test_reply(200, "").text, QStringLiteral("OK - IP: OK"));
    QCOMPARE(
        prefs::proxy_test_reply(404, "").log, QStringLiteral("[Proxy] Test failed - HTTP 404"));
}

// The list's texts are made in the interface's units; in English they are
// the labels the choices are known by.
void TestPrefsModel::rate_choices_read_as_their_labels()
{
    // Choices without a label have no fixed text to compare with and are passed over. A rate of 0
    // gives empty text.
    for (const BackgroundRateChoice &choice : BACKGROUND_RATE_CHOICES) {
        if (choice.label)
            QCOMPARE(prefs::rate_choice_text(choice.bytes_per_second),
                QString::fromLatin1(choice.label));
    }
    QCOMPARE(prefs::rate_choice_text(0), QString());
}

void TestPrefsModel::proxy_test_through_a_proxy()
{
    LoopbackServer proxy;
    proxy.route("/ip", { .body = R"({"origin": "10.0.0.7"})", .content_type = "application/json" });
    proxy.route("/bare", { .body = "{}", .content_type = "application/json" });
    proxy.route("/busy", { .status = 503 });
    // This body is no JSON, and the resulting error is longer than the 40 characters shown. The
    // check below therefore looks at its start and its ellipsis and leaves the wording open.
    proxy.route("/text", { .body = "<html>not json at all, certainly not</html>" });
    proxy.route("/stall", { .body = "{}", .stall_after = 0 });

    // The password holds both "@" and ":", the characters that separate the parts of a proxy
    // address. The header must still carry exactly what was typed.
    prefs::ProxyTestOutcome out = test_through(proxy.port(), "ann", "p@ss:w@rd");
    QVERIFY(out.ok);
    QCOMPARE(out.text, QStringLiteral("OK - IP: 10.0.0.7"));
    const LoopbackServer::Request seen = proxy.requests().last();
    QCOMPARE(seen.target, QByteArray("http://echo.invalid/ip"));
    QCOMPARE(seen.header("proxy-authorization"), "Basic " + QByteArray("ann:p@ss:w@rd").toBase64());

    QCOMPARE(test_through(proxy.port(), {}, {}, "/bare").text, QStringLiteral("OK - IP: OK"));
    QCOMPARE(test_through(proxy.port(), {}, {}, "/busy").text, QStringLiteral("Error: HTTP 503"));
    out = test_through(proxy.port(), {}, {}, "/text");
    QVERIFY(!out.ok);
    QVERIFY2(
        out.text.startsWith("Error: ") && out.text.endsWith(QChar(0x2026)), qPrintable(out.text));
    // Credentials are given here although the route does not need them, so that the log of a
    // failure can be searched for the password.
    out = test_through(proxy.port(), "ann", "s3cret", "/stall");
    QCOMPARE(out.text, QStringLiteral("Error: Connection timed out"));
    QVERIFY2(!out.log.contains("s3cret"), qPrintable(out.log));

    // A closed port.
    quint16 closed = 0;
    {
        // The server takes a port and gives it up at the closing brace, which leaves a number on
        // which nothing listens.
        LoopbackServer gone;
        closed = gone.port();
    }
    out = test_through(closed, "ann", "s3cret");
    QCOMPARE(out.text, QStringLiteral("Error: Connection refused"));
    QVERIFY2(!out.log.contains("s3cret"), qPrintable(out.log));
}

void TestPrefsModel::proxy_test_tunnels_https()
{
    // The echo service is an https address: the proxy under test carries it
    // as a tunnel, with the typed credentials, and sees nothing of it but
    // the CONNECT line.
    LoopbackServer echo;
    // TLS has to be on before the address is read from the server further down.
    QVERIFY2(echo.use_tls(), "openssl could not make a certificate");
    echo.route("/ip", { .body = R"({"origin": "10.0.0.9"})", .content_type = "application/json" });
    ConnectProxy proxy;
    proxy.require_credentials("ann:p@ss:w@rd");
    prefs::ProxyTestRequest request;
    request.host = QStringLiteral("127.0.0.1");
    request.port = proxy.port();
    request.username = QStringLiteral("ann");
    request.password = QStringLiteral("p@ss:w@rd");
    request.endpoint.url = echo.url("/ip");
    // The server's certificate is made for the test, so the request must be told which authority
    // to check it against.
    request.endpoint.ca_file = echo.ca_file();
    request.endpoint.timeout_s = 5.0;

    prefs::ProxyTestOutcome out = prefs::run_proxy_test(request);
    QVERIFY2(out.ok, qPrintable(out.text));
    QCOMPARE(out.text, QStringLiteral("OK - IP: 10.0.0.9"));
    // One request only: the credentials go out with the first CONNECT and do not wait for a 407 to
    // ask for them.
    QCOMPARE(proxy.requests().size(), 1);
    const ConnectProxy::Request connect = proxy.requests().first();
    QCOMPARE(connect.line, QStringLiteral("CONNECT 127.0.0.1:%1 HTTP/1.1").arg(echo.port()).toUtf8());
    QCOMPARE(connect.header("proxy-authorization"), "Basic " + QByteArray("ann:p@ss:w@rd").toBase64());
    // Inside the tunnel the origin gets a plain path, not a full address, and the proxy's
    // credentials must not travel on to it.
    QCOMPARE(echo.requests().last().target, QByteArray("/ip"));
    QVERIFY(echo.requests().last().header("proxy-authorization").isEmpty());

    // Refused credentials and an origin the proxy cannot reach: errors in
    // red that show and log no secret.
    request.password = QStringLiteral("s3cret@x");
    out = prefs::run_proxy_test(request);
    QVERIFY(!out.ok);
    QCOMPARE(proxy.requests().last().status, 407);
    QVERIFY2(out.text.startsWith("Error: "), qPrintable(out.text));
    QVERIFY2(!out.text.contains("s3cret") && !out.log.contains("s3cret"), qPrintable(out.log));
    quint16 closed = 0;
    {
        LoopbackServer gone;
        closed = gone.port();
    }
    // The right password is put back, so the next failure comes from the unreachable origin (502)
    // and not from the login.
    request.password = QStringLiteral("p@ss:w@rd");
    request.endpoint.url = QStringLiteral("https://127.0.0.1:%1/ip").arg(closed);
    out = prefs::run_proxy_test(request);
    QVERIFY(!out.ok);
    QCOMPARE(proxy.requests().last().status, 502);
    QVERIFY2(!out.text.contains("p@ss") && !out.log.contains("p@ss"), qPrintable(out.log));

    // A proxy whose rules forbid the target: it is the proxy that said no,
    // with its status, not a connection that broke.
    proxy.refuse_tunnels(403);
    request.endpoint.url = echo.url("/ip");
    out = prefs::run_proxy_test(request);
    QVERIFY(!out.ok);
    QCOMPARE(proxy.requests().last().status, 403);
    // The expected start alone runs past 40 characters, so this message has to arrive without the
    // cut that other errors get.
    QVERIFY2(
        out.text.startsWith("Error: The proxy refused the tunnel: 403 Forbidden for url: https://"),
        qPrintable(out.text));
    // A phrase of the proxy's own is told as it came.
    proxy.refuse_tunnels(403, "Blocked By Policy");
    out = prefs::run_proxy_test(request);
    QVERIFY2(out.text.startsWith(
                 "Error: The proxy refused the tunnel: 403 Blocked By Policy for url: https://"),
        qPrintable(out.text));
}

void TestPrefsModel::serialized_sizes()
{
    // Sizes are bytes of the text written with a blank after each comma and colon: {"a": 1} is 8.
    // The accented letter counts as its two UTF-8 bytes, so with quotes and brackets it makes 6;
    // an escaped form would be longer.
    const struct
    {
        Json value;
        qint64 size;
    } cases[] = {
        { Json::array(), 2 }, { Json::object(), 2 }, { "", 2 }, { Json { { "a", 1 } }, 8 },
        { Json::array({ "\xc3\xa9" }), 6 },
        { Json::array({ 1, Json::array({ 2, 3 }) }), 11 }, // "[1, [2, 3]]"
        { std::string("\xff"), 0 }, // not UTF-8: cannot be written
    };
    for (const auto &c : cases)
        QCOMPARE(prefs::serialized_size(c.value), c.size);
}

void TestPrefsModel::folder_sizes_and_media_clearing()
{
    QTemporaryDir tmp;
    const QDir root(tmp.path());
    // The tree holds 100 bytes at the top and 20 in a subfolder, hence 120. Following the link
    // would add the 5000 of the other folder.
    QVERIFY(root.mkpath("logos/sub"));
    write_file(root.filePath("logos/a.png"), 100);
    write_file(root.filePath("logos/sub/b.png"), 20);
    QVERIFY(root.mkpath("elsewhere"));
    write_file(root.filePath("elsewhere/big.bin"), 5000);
    QVERIFY(QFile::link(root.filePath("elsewhere"), root.filePath("logos/link")));
    // Links are never followed.
    QCOMPARE(prefs::tree_size(root.filePath("logos")), qint64(120));
    QCOMPARE(prefs::tree_size(root.filePath("missing")), qint64(0));

    // A media folder redirected to the user's own videos.
    QVERIFY(root.mkpath("media/keep"));
    const QString media = root.filePath("media");
    // Only these three names count as the program's own files: 10 + 20 + 30 = 60. The rest weigh
    // 400 each, so a single one counted by mistake would show in the sum.
    write_file(media + "/News_20240102_030405_000006.ts", 10);
    write_file(media + "/mpv-shot0001.jpg", 20);
    write_file(media + "/mpv-shot12345.png", 30);
    write_file(media + "/holiday.ts", 400); // the user's own
    write_file(media + "/notes.txt", 400);
    // A matching name in a subfolder is neither counted nor deleted, because only the top level is
    // looked at.
    write_file(media + "/keep/Old_20240102_030405_000006.ts", 400);
    write_file(root.filePath("elsewhere/Out_20240102_030405_000006.ts"), 400);
    QVERIFY(QFile::link(root.filePath("elsewhere/Out_20240102_030405_000006.ts"),
        media + "/Link_20240102_030405_000006.ts"));
    QCOMPARE(prefs::media_dir_size(media), qint64(60));

    QStringList log;
    // The callback takes lines to be logged; a clearing without trouble must leave the list empty.
    prefs::clear_media_dir(media, [&](const QString &line) { log << line; });
    QCOMPARE(log, QStringList());
    QStringList left
        = QDir(media).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // A plain sort puts capitals before small letters, hence "Link" ahead of "holiday" in the
    // expected list.
    left.sort();
    QCOMPARE(
        left, QStringList({ "Link_20240102_030405_000006.ts", "holiday.ts", "keep", "notes.txt" }));
    QVERIFY(QFile::exists(media + "/keep/Old_20240102_030405_000006.ts"));
    QVERIFY(QFile::exists(root.filePath("elsewhere/Out_20240102_030405_000006.ts")));
    // The size is 0 although four entries remain, since none of them is one the clearing would
    // touch.
    QCOMPARE(prefs::media_dir_size(media), qint64(0));
    // A missing folder: nothing, silently.
    prefs::clear_media_dir(root.filePath("missing"), [&](const QString &line) { log << line; });
    QCOMPARE(log, QStringList());
}

// Runs on a core application without a display, so nothing tested here may need widgets or fonts.
QTEST_GUILESS_MAIN(TestPrefsModel)
#include "test_prefs_model.moc"
