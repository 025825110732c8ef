// Diagnostic lines, credential masking and stream ids.

#include "debug.h"
#include "stdout_capture.h"
#include "temp_home.h"

#include <QtTest>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace platform;

class TestDebug : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DEBUG = false; }
    void switch_values_data();
    void switch_values();
    void line_format();
    void nothing_written_when_off();
    void redact_data();
    void redact();
    void cut_lines_are_masked_first_data();
    void cut_lines_are_masked_first();
    void stream_id_data();
    void stream_id();
    // Last: what it holds stays held for the rest of the process.
    void held_secrets_in_any_form_data();
    void held_secrets_in_any_form();
    void many_held_secrets_are_each_masked();
    void secrets_held_on_other_threads_are_masked_at_once();
};

void TestDebug::switch_values_data()
{
    QTest::addColumn<QString>("value"); // "<unset>": no variable
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("true") << "true" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("01") << "01" << false;
    QTest::newRow("blank 1") << " 1" << false;
    QTest::newRow("1 blank") << "1 " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("unset") << "<unset>" << false;
}

void TestDebug::switch_values()
{
    QFETCH(QString, value);
    QFETCH(bool, on);
    EnvGuard env;
    if (value == QLatin1String("<unset>"))
        env.unset("TARKEL_DEBUG");
    else
        env.set("TARKEL_DEBUG", value);
    init_debug();
    QCOMPARE(DEBUG, on);

    StdoutCapture out;
    debug_print("[STARTUP] hello");
    QCOMPARE(out.take(), on ? QByteArray("[DEBUG] [STARTUP] hello\n") : QByteArray());

    // Read once: a later change of the variable does nothing by itself.
    env.set("TARKEL_DEBUG", on ? "0" : "1");
    QCOMPARE(DEBUG, on);
}

void TestDebug::line_format()
{
    DEBUG = true;
    StdoutCapture out;
    debug_print("[Config]", "saved");
    debug_print("[Config]", 42);
    debug_print(QStringLiteral("[STALL] GUI thread blocked "), 153, QStringLiteral(" ms"));
    debug_print();
    debug_print("[CACHE] Prune thread failed:", std::runtime_error("disk full"));
    debug_print("[X]", 0.5, true);
    // Each value is masked by itself: a name and its value in two values stay.
    debug_print("[Xtream] http://h/get.php?password=", "secret");
    debug_print("[Xtream] http://h/get.php?username=bob&password=secret&type=m3u");
    const QList<QByteArray> lines = out.take().split('\n');
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], QByteArray("[DEBUG] [Config] saved"));
    QCOMPARE(lines[1], QByteArray("[DEBUG] [Config] 42"));
    QCOMPARE(lines[2], QByteArray("[DEBUG] [STALL] GUI thread blocked  153  ms"));
    QCOMPARE(lines[3], QByteArray("[DEBUG]"));
    QCOMPARE(lines[4], QByteArray("[DEBUG] [CACHE] Prune thread failed: disk full"));
    QCOMPARE(lines[5], QByteArray("[DEBUG] [X] 0.5 True"));
    QCOMPARE(lines[6], QByteArray("[DEBUG] [Xtream] http://h/get.php?password= secret"));
    QCOMPARE(lines[7],
             QByteArray("[DEBUG] [Xtream] http://h/get.php?username=***&password=***&type=m3u"));
    QCOMPARE(lines[8], QByteArray());
}

void TestDebug::nothing_written_when_off()
{
    DEBUG = false;
    StdoutCapture out;
    debug_print("[Config]", "saved");
    debug_print();
    QCOMPARE(out.take(), QByteArray());
}

void TestDebug::redact_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("query credentials")
        << "http://h:8080/player_api.php?username=bob&password=s3cret&type=m3u"
        << "http://h:8080/player_api.php?username=***&password=***&type=m3u";
    QTest::newRow("PASSWORD capitals") << "login PASSWORD=Hunter2 ok" << "login PASSWORD=*** ok";
    QTest::newRow("all names") << "pass=a passwd=b pwd=c user=d token=e key=f"
                               << "pass=*** passwd=*** pwd=*** user=*** token=*** key=***";
    QTest::newRow("value ends at quote") << "{'token=abc'}" << "{'token=***'}";
    QTest::newRow("needs a word boundary") << "mykey=1 monkey=2 unsecret=3"
                                           << "mykey=1 monkey=2 unsecret=3";
    QTest::newRow("service key and secret names")
        << "http://h/list.m3u?api_key=k1&apikey=k2&x_api_key=k3&secret=s1&client_secret=s2"
           "&signature=g1&sig=g2&type=m3u"
        << "http://h/list.m3u?api_key=***&apikey=***&x_api_key=***&secret=***&client_secret=***"
           "&signature=***&sig=***&type=m3u";
    QTest::newRow("key names in any case, after a separator")
        << "?API_KEY=k1&X-Api-Key=k2&X-Amz-Signature=g1&api-key=k3"
        << "?API_KEY=***&X-Api-Key=***&X-Amz-Signature=***&api-key=***";
    // Names that merely hold a credential name are not secrets: settings
    // addresses shown to the user keep them.
    QTest::newRow("names holding a key name")
        << "?sigma=2&design=flat&signatures=3&secretary=4&keynote=5&apikeys=6"
        << "?sigma=2&design=flat&signatures=3&secretary=4&keynote=5&apikeys=6";
    // A percent-encoded password is masked whole, "#" and its escape included.
    QTest::newRow("encoded password in the path")
        << "http://h/live/user/n3w-pw%232/1.ts" << "http://h/live/***/***/1.ts";
    QTest::newRow("encoded password in the query")
        << "http://h/get.php?username=u&password=n3w-pw%232&type=m3u"
        << "http://h/get.php?username=***&password=***&type=m3u";
    QTest::newRow("raw # in a path password") << "http://h/live/user/pw#2/1.ts"
                                              << "http://h/live/***/***/1.ts";
    QTest::newRow("empty value kept") << "?password=&x=1" << "?password=&x=1";
    QTest::newRow("live") << "http://h:80/live/bob/s3cret/123.ts"
                          << "http://h:80/live/***/***/123.ts";
    QTest::newRow("movie") << "http://h/movie/bob/pw/9.mkv" << "http://h/movie/***/***/9.mkv";
    QTest::newRow("movies") << "http://h/movies/bob/pw/9.mkv" << "http://h/movies/***/***/9.mkv";
    QTest::newRow("SERIES capitals") << "http://h/SERIES/bob/pw/9.mp4"
                                     << "http://h/SERIES/***/***/9.mp4";
    QTest::newRow("timeshift") << "http://h/timeshift/bob/pw/60/2024-01-01:10-00/5.ts"
                               << "http://h/timeshift/***/***/60/2024-01-01:10-00/5.ts";
    QTest::newRow("no slash after password") << "http://h/live/bob/pw" << "http://h/live/bob/pw";
    QTest::newRow("other kind word") << "http://h/vod/bob/pw/1.ts" << "http://h/vod/bob/pw/1.ts";
    QTest::newRow("proxy user-info") << "socks5://alice:pw@proxy.example:1080"
                                     << "socks5://***@proxy.example:1080";
    // Proxy credentials are written into the address as they are, so a
    // password may hold "@": everything up to the last one is masked.
    QTest::newRow("password holding @") << "http://ann:p@ss:w@rd@gw.lan:3128"
                                        << "http://***@gw.lan:3128";
    QTest::newRow("two addresses") << "http://a:b@h1/x http://c:d@h2/y"
                                   << "http://***@h1/x http://***@h2/y";
    QTest::newRow("user-info needs no slash before @") << "http://h/path@x" << "http://h/path@x";
    QTest::newRow("both at once") << "http://bob:pw@h/get.php?username=bob&password=pw"
                                  << "http://***@h/get.php?username=***&password=***";
    QTest::newRow("plain text") << "nothing to hide" << "nothing to hide";
    QTest::newRow("access_token next to a password")
        << "http://h/s.m3u8?access_token=TOKSECRET42&password=pw&id=7"
        << "http://h/s.m3u8?access_token=***&password=***&id=7";
    QTest::newRow("auth and ACCESS_TOKEN, any case")
        << "http://h/logo.png?AUTH=a1&Access_Token=b2&size=3"
        << "http://h/logo.png?AUTH=***&Access_Token=***&size=3";
    // The whole name counts: another name ending or starting in one stays.
    QTest::newRow("names holding a credential name")
        << "?oauth=1&author=2&authority=3&my_token=4&tokens=5&keys=6&user_id=7"
        << "?oauth=1&author=2&authority=3&my_token=4&tokens=5&keys=6&user_id=7";
    // Shapes that once let a password through.
    QTest::newRow("word glued before the scheme") << "3http://u:p@h/x"
                                                  << "3http://***@h/x";
    QTest::newRow("apostrophe in the user name") << "http://o'brien:p@h/x"
                                                 << "http://***@h/x";
    QTest::newRow("address as a parameter value") << "token=http://a&b:p@h"
                                                  << "token=***";
    QTest::newRow("stream path before an address") << "http://h/live/a/http://u:p@h2/x"
                                                   << "http://h/live/***/***//***@h2/x";
    QTest::newRow("lone surrogate elsewhere in the text")
        << QString(QChar(0xD800)) + "http://u:p@h/get.php?password=x"
        << QString(QChar::ReplacementCharacter) + "http://***@h/get.php?password=***";
    QTest::newRow("surrogate pair kept")
        << QString::fromUtf8("📺 http://u:p@h") << QString::fromUtf8("📺 http://***@h");
}

void TestDebug::redact()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(platform::redact(in), out);
}

void TestDebug::cut_lines_are_masked_first_data()
{
    // A 200-character address: cut first, the "@" or the "&" after the secret
    // would be gone and neither rule would see a secret any more.
    const QString tail = QString(200, QLatin1Char('x'));
    QTest::addColumn<QString>("in");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("out");
    QTest::newRow("user-info") << "http://alice:0123456789abcdef0123456789abcdef@tv.example/" + tail
                               << 50 << "http://***@tv.example/" + tail.left(28);
    QTest::newRow("query")
        << "http://tv.example/get.php?username=alice&password=0123456789abcdef0123" + tail << 50
        << "http://tv.example/get.php?username=***&password=**";
    QTest::newRow("path") << "http://tv.example:8080/live/alice/0123456789abcdef/" + tail << 50
                          << "http://tv.example:8080/live/***/***/" + tail.left(14);
    QTest::newRow("short text kept") << "http://h/a.m3u" << 50 << "http://h/a.m3u";
    QTest::newRow("code points, not UTF-16 units") << QStringLiteral(
        "\U0001F4FA\U0001F4FA\U0001F4FA") << 2 << QStringLiteral("\U0001F4FA\U0001F4FA");
}

void TestDebug::cut_lines_are_masked_first()
{
    QFETCH(QString, in);
    QFETCH(int, n);
    QFETCH(QString, out);
    const QString cut = platform::redact_head(in, n);
    QCOMPARE(cut, out);
    QVERIFY(!cut.contains(QLatin1String("alice")));
    QVERIFY(!cut.contains(QLatin1String("0123")));
}

void TestDebug::stream_id_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("id");
    QTest::newRow("ts") << "http://h/live/u/p/12345.ts" << "12345";
    QTest::newRow("TS capitals") << "http://h/live/u/p/12345.TS" << "12345";
    QTest::newRow("m3u8 with query") << "http://h/live/u/p/987.m3u8?token=1" << "987";
    QTest::newRow("fragment") << "http://h/x/55.mp4#t=10" << "55";
    QTest::newRow("bare id") << "http://h/live/u/p/98765" << "98765";
    QTest::newRow("one extension only") << "http://h/clip.ts.ts" << "clip.ts";
    QTest::newRow("mpeg") << "http://h/video.mpeg" << "video";
    QTest::newRow("case kept") << "http://h/Video.MKV" << "Video";
    QTest::newRow("other extension") << "http://h/name.txt" << "name.txt";
    QTest::newRow("trailing slash") << "http://h/live/" << "";
    QTest::newRow("no slash") << "abc.ts" << "abc";
    QTest::newRow("slash in query") << "http://h/live/u/p/123.ts?next=/456" << "456";
    QTest::newRow("empty") << "" << "";
}

void TestDebug::stream_id()
{
    QFETCH(QString, url);
    QFETCH(QString, id);
    QCOMPARE(stream_id_from_url(url), id);
}

void TestDebug::held_secrets_in_any_form_data()
{
    // An account password with a blank and "&", a proxy password with "/"
    // (escapes of letters in either case) and a character outside ASCII.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("stream address as typed") << "[PLAY] http://h:8080/live/alice/p@ss w&rd/202.ts"
                                             << "[PLAY] http://h:8080/live/***/***/202.ts";
    QTest::newRow("stream address encoded") << "[PLAY] http://h/movie/alice/p%40ss%20w%26rd/7.mp4"
                                            << "[PLAY] http://h/movie/***/***/7.mp4";
    QTest::newRow("playlist address, no kind word") << "[M3U] http://h/alice/p@ss w&rd/202.ts"
                                                    << "[M3U] http://h/alice/***/202.ts";
    QTest::newRow("playlist address encoded") << "[M3U] http://h/alice/p%40ss%20w%26rd/202.ts"
                                              << "[M3U] http://h/alice/***/202.ts";
    QTest::newRow("access_token, blank as +")
        << "[M3U] http://h/hls/1.m3u8?access_token=p%40ss+w%26rd&q=1"
        << "[M3U] http://h/hls/1.m3u8?access_token=***&q=1";
    QTest::newRow("part encoded, lower-case escapes")
        << "[M3U] http://h/bob/Pr0xy%2fK%c3%a9%3ay/1.ts"
        << "[M3U] http://h/bob/***/1.ts";
    QTest::newRow("proxy user-info with a slash")
        << "[NET] socks5://bob:Pr0xy/K\u00e9:y@gw:1080 refused"
        << "[NET] socks5://***@gw:1080 refused";
    QTest::newRow("inside another address's query")
        << "[CAST] http://relay/?u=http%3A%2F%2Fh%2Falice%2Fp%2540ss%2520w%2526rd%2F1.ts"
        << "[CAST] http://relay/?u=http%3A%2F%2Fh%2Falice%2F***%2F1.ts";
    QTest::newRow("in words") << "[X] tried p@ss w&rd twice"
                              << "[X] tried *** twice";
    QTest::newRow("part of a password stays") << "[X] p@ss and w&rd"
                                              << "[X] p@ss and w&rd";
    QTest::newRow("a short one, not inside words") << "[X] http://h/u/pw7/1.ts upw7 pw7x"
                                                   << "[X] http://h/u/***/1.ts upw7 pw7x";
}

void TestDebug::held_secrets_in_any_form()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    platform::hold_secret(QStringLiteral("p@ss w&rd"));
    platform::hold_secret(QStringLiteral("Pr0xy/K\u00e9:y"));
    platform::hold_secret(QStringLiteral("pw7"));
    platform::hold_secret(QString());
    DEBUG = true;
    StdoutCapture out;
    debug_print(line);
    QCOMPARE(QString::fromUtf8(out.take()), "[DEBUG] " + shown + "\n");
    // A shortened line is masked before it is cut.
    QCOMPARE(platform::redact_head(line, 1000), shown);
}

// The passwords of a thousand accounts: each is still masked, the ones
// held before them too, and one too long to compile among them costs the
// others nothing.
void TestDebug::many_held_secrets_are_each_masked()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    constexpr int N = 1000;
    for (int i = 0; i < N; ++i) {
        platform::hold_secret(QStringLiteral("pw-%1 &x").arg(i));
        if (i == N / 2)
            platform::hold_secret(QString(5000, QLatin1Char('z')));
    }
    platform::hold_secret(QStringLiteral("p@ss w&rd"));
    DEBUG = true;
    for (const int i : { 0, N / 2, N - 1 }) {
        const QString pw = QStringLiteral("pw-%1 &x").arg(i);
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(pw));
        StdoutCapture out;
        debug_print("[M3U] http://h/u/" + pw + "/1.ts and http://h/u/" + encoded
            + "/2.ts by p%40ss%20w%26rd");
        QCOMPARE(QString::fromUtf8(out.take()),
            QStringLiteral("[DEBUG] [M3U] http://h/u/***/1.ts and http://h/u/***/2.ts by ***\n"));
    }
}

// Threads that each hold passwords and log them straight away, while the
// others do the same: no thread's line shows the password it just held.
void TestDebug::secrets_held_on_other_threads_are_masked_at_once()
{
    constexpr int THREADS = 4;
    constexpr int EACH = 25;
    std::atomic<int> shown { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([t, &shown] {
            for (int i = 0; i < EACH; ++i) {
                const QString pw = QStringLiteral("t%1 pw-%2").arg(t).arg(i);
                platform::hold_secret(pw);
                if (platform::redact_for_log("[NET] " + pw + " refused") != "[NET] *** refused")
                    ++shown;
            }
        });
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(shown.load(), 0);
}

QTEST_GUILESS_MAIN(TestDebug)
#include "test_debug.moc"
