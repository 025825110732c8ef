// The playlist fetch worker against real files and the loopback server:
// local reads (and what is no regular file within the cap), downloads into
// the cache file, charsets, refused bodies, failures and their texts, cancel,
// and the live rate limit.

#include "loopback_server.h"
#include "playlist_fetch_thread.h"
#include "playlist_file.h"
#include "text_codec.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {

struct Outcome
{
    QList<PlaylistLoadResult> results;
    QStringList errors;
    bool finished = false;
};

// Starts the worker and collects what reaches the interface thread until
// `finished` (plus anything queued before it).
Outcome run_worker(
    PlaylistFetchThread &w, int timeout_ms = 10000, const std::function<void()> &while_running = {})
{
    Outcome out;
    QEventLoop loop;
    QObject ctx;
    QObject::connect(&w, &PlaylistFetchThread::resultReady, &ctx,
        [&](const QVariant &v) { out.results.append(v.value<PlaylistLoadResult>()); });
    QObject::connect(&w, &PlaylistFetchThread::error, &ctx,
        [&](const QVariant &v) { out.errors.append(v.toString()); });
    QObject::connect(&w, &QThread::finished, &ctx, [&] {
        out.finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
    w.start();
    if (while_running)
        while_running();
    if (!out.finished)
        loop.exec();
    w.wait(2000);
    QCoreApplication::processEvents();
    return out;
}

QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write_file(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QByteArray playlist(int entries, const QByteArray &name_prefix = "Channel")
{
    QByteArray text = "#EXTM3U\n";
    for (int i = 0; i < entries; ++i)
        text += "#EXTINF:-1 tvg-id=\"c" + QByteArray::number(i) + "\" group-title=\"G"
            + QByteArray::number(i % 9) + "\"," + name_prefix + " " + QByteArray::number(i)
            + "\nhttp://s.example/" + QByteArray::number(i) + ".ts\n";
    return text;
}

QStringList leftovers(const QString &dir)
{
    return QDir(dir).entryList({ QStringLiteral("*.tmp") }, QDir::Files);
}

// The path of the download's temporary file, or "" while there is none.
QString first_leftover(const QString &dir)
{
    const QStringList names = leftovers(dir);
    return names.isEmpty() ? QString() : QDir(dir).filePath(names.first());
}

} // namespace

class TestPlaylistFetch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void construction_defaults();
    void cache_key_and_playlist_test();
    void local_file_read();
    void read_text_blocks();
    void local_file_refusals();
    void sliced_parse_equals_whole();
    void download_outcomes_data();
    void download_outcomes();
    void failures_keep_cache_data();
    void failures_keep_cache();
    void missing_cache_path_and_file();
    void cancel_during_download();
    void cancel_before_start();
    void rate_limit_followed_live();

private:
    LoopbackServer server_;
};

void TestPlaylistFetch::initTestCase()
{
    QVERIFY(server_.isListening());
}

void TestPlaylistFetch::construction_defaults()
{
    PlaylistFetchThread w(QStringLiteral("http://x/list.m3u"));
    QCOMPARE(w.name, std::nullopt);
    QCOMPARE(w.timeout, DownloadTimeout(15.0, 180.0));
    QVERIFY(w.headers.isEmpty());
    QVERIFY(!w.proxies);
    QVERIFY(!w.local_path && !w.cache_path);
    QCOMPARE(w.background, false);
    QCOMPARE(w.rate_limit_bps.load(), 0);
    QVERIFY(!w.charset());
    QVERIFY(!w.isCancelled());
    PlaylistFetchThread e(QStringLiteral("u"), std::nullopt, DownloadTimeout(1, 2),
        net::HeaderMap(), net::ProxyMap(), QString(), QString(""));
    QVERIFY(!e.local_path && !e.cache_path);
    QVERIFY(e.proxies && e.proxies->isEmpty());
}

void TestPlaylistFetch::cache_key_and_playlist_test()
{
    QCOMPARE(playlist_cache_key(QString()), QStringLiteral("da39a3ee5e6b4b0d"));
    QCOMPARE(playlist_cache_key(QStringLiteral("http://a/b")).size(), 16);

    const ChannelList none;
    const ChannelList one { Channel { QString("n"), QString("http://x"), QString(""), {}, {} } };
    struct Case
    {
        const char *text;
        bool with_channels;
        bool expected;
    };
    const Case cases[] = {
        { "\xEF\xBB\xBF \r\n<!DOCTYPE html><html>#EXTINF", true, false },
        { "<HTML><body>login</body></html>", true, false },
        { "<?xml version=\"1.0\"?><tv/>", true, false },
        { "{\"user_info\": {}}", true, false },
        { "[1,2]", true, false },
        { "\n\t#EXTM3U\n", false, true },
        { "#extm3u", false, true },
        { "garbage\n#ExtInf:-1,x\n", false, true },
        { "", false, false },
        { "http://a/1\nhttp://a/2\n", true, true },
        { "just text", false, false },
    };
    for (const Case &c : cases)
        QVERIFY2(looks_like_playlist(c.text, c.with_channels ? one : none) == c.expected, c.text);
    // "#EXTINF" past the first 8192 characters (counted as characters, not bytes).
    std::string far(8190, 'x');
    far += "\n#EXTINF:-1,a\n";
    QVERIFY(!looks_like_playlist(far, none));
    QVERIFY(looks_like_playlist(far, one));
    std::string wide;
    for (int i = 0; i < 4000; ++i)
        wide += "\xC3\xA9"; // 4000 characters, 8000 bytes
    wide += "#EXTINF";
    QVERIFY(looks_like_playlist(wide, none));
}

void TestPlaylistFetch::local_file_read()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.m3u"));
    write_file(path, "\xEF\xBB\xBF#EXTM3U\n#EXTINF:-1,Caf\xC3\xA9\xFF\nhttp://s/1\n");
    PlaylistFetchThread w(QStringLiteral("shown-url"), QStringLiteral("Mine"),
        PlaylistFetchThread::DEFAULT_TIMEOUT(), std::nullopt, std::nullopt, path, std::nullopt,
        true);
    const Outcome o = run_worker(w);
    QVERIFY(o.finished);
    QCOMPARE(o.errors, QStringList());
    QCOMPARE(o.results.size(), 1);
    const PlaylistLoadResult &r = o.results.first();
    QCOMPARE(r.url, QStringLiteral("shown-url"));
    QCOMPARE(r.name, std::optional<QString>(QStringLiteral("Mine")));
    QVERIFY(r.from_cache && r.background);
    QCOMPARE(r.playlist->channels.size(), 1);
    QCOMPARE(*r.playlist->channels[0].name(), QStringLiteral("Café")); // the stray byte vanished
}

void TestPlaylistFetch::read_text_blocks()
{
    QTemporaryDir dir;
    PlaylistFetchThread w(QStringLiteral("u"));
    const qint64 slice = PlaylistFetchThread::READ_SLICE;
    struct Case
    {
        QByteArray data;
        QByteArray expected;
    };
    QByteArray exact(slice, 'a');
    QByteArray plus_one = exact + 'b';
    // A three-byte character across the block boundary, a two-byte one just after,
    // a stray byte, and an unfinished sequence at the very end.
    QByteArray straddle(slice - 1, 'a');
    straddle += "\xE2\x82\xAC"
                "\xC3\xA9"
                "x\x80y"
                "\xE2\x82";
    QByteArray straddle_expected(slice - 1, 'a');
    straddle_expected += "\xE2\x82\xAC"
                         "\xC3\xA9"
                         "xy";
    QByteArray bom = "\xEF\xBB\xBF"
                     "#EXTM3U\r\n";
    const QList<Case> cases = { { exact, exact }, { plus_one, plus_one },
        { straddle, straddle_expected }, { bom, bom }, { "ok\xF0\x9F", "ok" } };
    int i = 0;
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::number(i++));
        write_file(path, c.data);
        const std::string text = w._read_text(path);
        QCOMPARE(QByteArray::fromStdString(text), c.expected);
    }
    QVERIFY_THROWS_EXCEPTION(std::exception, w._read_text(dir.filePath(QStringLiteral("missing"))));
}

void TestPlaylistFetch::local_file_refusals()
{
    // Only a regular file within the size cap is read; the rest ends in a
    // failure that names it, never in a worker that waits for a writer or
    // reads a device without end.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.m3u"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString list = dir.filePath(QStringLiteral("list.m3u"));
    const QByteArray text = playlist(2);
    write_file(list, text);
    const qint64 size = text.size();
    struct Case
    {
        QString path;
        qint64 max_bytes;
        QString error; // empty: loaded
    };
    const QList<Case> cases {
        { QStringLiteral("/dev/zero"), M3U_PLAYLIST_MAX_BYTES,
            QStringLiteral("/dev/zero is a device, not a playlist file") },
        { fifo, M3U_PLAYLIST_MAX_BYTES,
            fifo + QStringLiteral(" is a named pipe, not a playlist file") },
        { dir.path(), M3U_PLAYLIST_MAX_BYTES,
            dir.path() + QStringLiteral(" is a folder, not a playlist file") },
        { list, size - 1, playlist_too_large_text(size - 1) },
        { list, size, QString() },
    };
    for (const Case &c : cases) {
        PlaylistFetchThread w(c.path, std::nullopt, PlaylistFetchThread::DEFAULT_TIMEOUT(),
            std::nullopt, std::nullopt, c.path);
        w.max_bytes = c.max_bytes;
        const Outcome o = run_worker(w);
        QVERIFY2(o.finished, qPrintable(c.path));
        if (c.error.isEmpty()) {
            QCOMPARE(o.errors, QStringList());
            QCOMPARE(o.results.size(), 1);
        } else {
            QCOMPARE(o.errors, QStringList { c.error });
        }
    }

    // A file that grows past the cap while it is read is refused too.
    sources::PlaylistFileReader reader(list, size + 10);
    QFile grow(list);
    QVERIFY(grow.open(QIODevice::Append));
    grow.write(QByteArray(20, '#'));
    grow.close();
    std::string buffer(size_t(size + 30), '\0');
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, {
        size_t at = 0;
        while (const size_t n = reader.read(buffer.data() + at, buffer.size() - at))
            at += n;
    });
}

void TestPlaylistFetch::sliced_parse_equals_whole()
{
    PlaylistFetchThread w(QStringLiteral("u"));
    // About 3 slices of text with two-byte characters, so characters and bytes differ.
    QByteArray big = playlist(60000, "Kan\xC3\xA4l");
    QVERIFY(big.size() > 2 * PlaylistFetchThread::PARSE_SLICE);
    const std::string_view text(big.constData(), size_t(big.size()));
    const ChannelList whole = parse_m3u(text);
    QCOMPARE(w._parse(text), whole);
    QCOMPARE(whole.size(), 60000);
    // Indented "#EXTINF" lines give no cut before an entry: slices end at
    // line ends, the channels still complete.
    QByteArray indented = big;
    indented.replace("\n#EXTINF", "\n #EXTINF");
    QCOMPARE(w._parse(std::string_view(indented.constData(), size_t(indented.size()))), whole);
    // Bare addresses, one entry's values over millions of them: slices stay
    // about PARSE_SLICE long however few "#EXTINF" lines there are.
    QByteArray bare = "#EXTINF:-1 group-title=\"G\",One\n"
        + QByteArray("http://a\r\n").repeated(700000) + "#EXTINF:-1,Two\n"
        + QByteArray("http://b\n").repeated(300000);
    for (const QByteArray &text : { bare, indented }) {
        const std::string_view data(text.constData(), size_t(text.size()));
        size_t largest = 0;
        for (size_t pos = 0, end = 0; pos < data.size(); pos = end) {
            end = playlist_slice_end(data, pos);
            QVERIFY(end > pos && (end == data.size() || data[end - 1] == '\n'));
            largest = std::max(largest, end - pos);
        }
        QVERIFY2(largest <= size_t(PlaylistFetchThread::PARSE_SLICE) * 2 + 65536,
            qPrintable(QString::number(largest)));
    }
    const ChannelList bare_channels
        = w._parse(std::string_view(bare.constData(), size_t(bare.size())));
    QCOMPARE(bare_channels, parse_m3u(std::string_view(bare.constData(), size_t(bare.size()))));
    QCOMPARE(bare_channels.size(), 1000000);
    QCOMPARE(bare_channels.at(699999).name(), QStringLiteral("One"));
}

void TestPlaylistFetch::download_outcomes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("content_type");
    QTest::addColumn<bool>("gzip");
    QTest::addColumn<QString>("first_name"); // of the first channel
    QTest::addColumn<QByteArray>("cached"); // the cache file afterwards

    const QByteArray utf8 = "#EXTM3U\n#EXTINF:-1,Caf\xC3\xA9\nhttp://s/1\n";
    const QByteArray latin = "#EXTM3U\n#EXTINF:-1,Caf\xE9\nhttp://s/1\n";
    const QByteArray broken = "#EXTM3U\n#EXTINF:-1,Caf\xE9!\nhttp://s/1\n";
    QTest::newRow("no charset: stored as received")
        << utf8 << QByteArray("audio/x-mpegurl") << false << "Café" << utf8;
    QTest::newRow("no content type") << utf8 << QByteArray() << false << "Café" << utf8;
    QTest::newRow("ISO-8859-1 re-encoded")
        << latin << QByteArray("audio/mpegurl; charset=ISO-8859-1") << false << "Café" << utf8;
    // A text type without a charset: UTF-8 when the bytes are, else ISO-8859-1.
    QTest::newRow("text/plain, Latin-1 bytes")
        << latin << QByteArray("text/plain") << false << "Café" << utf8;
    QTest::newRow("text/plain, UTF-8 bytes")
        << utf8 << QByteArray("text/plain") << false << "Café" << utf8;
    QTest::newRow("declared ISO-8859-1 is taken at its word")
        << utf8 << QByteArray("text/plain; charset=ISO-8859-1") << false << "CafÃ©"
        << QByteArray("#EXTM3U\n#EXTINF:-1,Caf\xC3\x83\xC2\xA9\nhttp://s/1\n");
    QTest::newRow("US-ASCII declared, UTF-8 inside")
        << utf8 << QByteArray("text/plain; charset=US-ASCII") << false << "Café" << utf8;
    QTest::newRow("windows-1251") << QByteArray(
        "#EXTM3U\n#EXTINF:-1,\xCF\xE5\xF0\xE2\xFB\xE9\nhttp://s/1\n")
                                  << QByteArray("text/plain; charset=windows-1251") << false
                                  << "Первый"
                                  << QByteArray("#EXTM3U\n#EXTINF:-1,Первый\nhttp://s/1\n");
    QTest::newRow("invalid UTF-8 replaced, cache keeps the bytes")
        << broken << QByteArray("audio/x-mpegurl; charset=utf-8") << false << "Caf\uFFFD!"
        << broken;
    QTest::newRow("unknown charset falls back, stored re-encoded")
        << broken << QByteArray("text/plain; charset=x-no-such-set") << false << "Caf\uFFFD!"
        << QByteArray("#EXTM3U\n#EXTINF:-1,Caf\xEF\xBF\xBD!\nhttp://s/1\n");
    QTest::newRow("addresses only")
        << QByteArray("http://a/1\nhttp://a/2\n") << QByteArray("text/plain") << false << ""
        << QByteArray("http://a/1\nhttp://a/2\n");
    QTest::newRow("gzip") << utf8 << QByteArray("audio/x-mpegurl") << true << "Café" << utf8;
}

void TestPlaylistFetch::download_outcomes()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, content_type);
    QFETCH(bool, gzip);
    QFETCH(QString, first_name);
    QFETCH(QByteArray, cached);
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("playlist_cache/abc.m3u"));
    const QByteArray route = "/" + QByteArray(QTest::currentDataTag()).toPercentEncoding();
    server_.route(route, { .body = body, .content_type = content_type, .gzip = gzip });
    PlaylistFetchThread w(server_.url(QString::fromLatin1(route)), QStringLiteral("N"),
        DownloadTimeout(5, 5),
        net::HeaderMap { { QStringLiteral("User-Agent"), QStringLiteral("UA/1") } }, std::nullopt,
        std::nullopt, cache);
    const Outcome o = run_worker(w);
    QCOMPARE(o.errors, QStringList());
    QCOMPARE(o.results.size(), 1);
    const PlaylistLoadResult &r = o.results.first();
    QVERIFY(!r.from_cache && !r.background);
    QVERIFY(!r.playlist->channels.isEmpty());
    QCOMPARE(r.playlist->channels[0].name().value_or(QString()), first_name);
    QCOMPARE(read_file(cache), cached);
    // Provider playlists carry the account's password in every address.
    struct stat st
    {
    };
    QCOMPARE(::stat(QFile::encodeName(cache).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QCOMPARE(leftovers(dir.filePath(QStringLiteral("playlist_cache"))), QStringList());
    QCOMPARE(server_.requests().last().header("user-agent"), QByteArray("UA/1"));
}

void TestPlaylistFetch::failures_keep_cache_data()
{
    QTest::addColumn<QString>("address"); // relative to the server unless it has a scheme
    QTest::addColumn<QString>("expected"); // text the failure starts with
    QTest::addColumn<QString>("contains");

    QTest::newRow("HTML login page") << "/html"
                                     << "The server did not return a playlist"
                                     << "";
    QTest::newRow("XML document") << "/xml"
                                  << "The server did not return a playlist"
                                  << "";
    QTest::newRow("JSON array") << "/json"
                                << "The server did not return a playlist"
                                << "";
    QTest::newRow("empty body") << "/empty"
                                << "The server did not return a playlist"
                                << "";
    QTest::newRow("404 redacted") << "/missing?username=bob&password=hunter2"
                                  << "404 Client Error: Not Found for url: "
                                  << "password=***";
    QTest::newRow("500") << "/boom"
                         << "500 Server Error: Internal Server Error for url: "
                         << "";
    QTest::newRow("redirect to file") << "/to-file"
                                      << "Refused a redirect"
                                      << "file:///etc/passwd";
    QTest::newRow("stall") << "/stall"
                           << "Read timed out"
                           << "timed out";
    QTest::newRow("broken off") << "/cut"
                                << ""
                                << "connection";
    QTest::newRow("refused") << "http://bob:hunter2@127.0.0.1:1/list.m3u"
                             << ""
                             << "connection";
    QTest::newRow("not http") << "file:///etc/passwd"
                              << "Only http and https"
                              << "";
    // Hostile servers: the download ends with its text instead of filling
    // the disk or never ending (the cap is lowered to 4 MiB below).
    QTest::newRow("endless body") << "/endless"
                                  << "The playlist is larger than 4 MB"
                                  << "";
    QTest::newRow("gzip bomb") << "/bomb"
                               << "The playlist is larger than 4 MB"
                               << "";
    QTest::newRow("trickle") << "/trickle"
                             << "Read timed out"
                             << "timed out";
    QTest::newRow("no channels") << "/nothing"
                                 << "The playlist holds no channels"
                                 << "";
    QTest::newRow("huge header line") << "/huge-header"
                                      << "The server's response headers are too large"
                                      << "";
}

void TestPlaylistFetch::failures_keep_cache()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QFETCH(QString, contains);
    server_.route("/html",
        { .body = "<!DOCTYPE html><html><body>Login #EXTM3U</body></html>",
            .content_type = "text/html" });
    server_.route(
        "/xml", { .body = "<?xml version=\"1.0\"?><tv></tv>", .content_type = "text/xml" });
    server_.route("/json", { .body = "[{\"a\":1}]", .content_type = "application/json" });
    server_.route("/empty", { .body = "" });
    server_.route("/boom", { .status = 500, .body = "oops" });
    server_.redirect("/to-file", QStringLiteral("file:///etc/passwd"));
    server_.route("/stall", { .body = "#EXTM3U\n", .stall_after = 3 });
    server_.route("/cut", { .body = playlist(5000), .close_after = 50000 });
    server_.route("/endless", { .body = playlist(100), .endless = true });
    // 1 GiB of blanks after the header line, about 1 MB on the wire.
    server_.route("/bomb",
        { .body = QByteArray(1, ' ').prepend("#EXTM3U\n"),
            .gzip = true,
            .repeat_to = qint64(1) << 30 });
    // A playlist by its head whose lines make no channel.
    server_.route("/nothing",
        { .body = "#EXTINF:-1 group-title=\"G\",x\nrtmp://a\n",
            .gzip = true,
            .repeat_to = 3 << 20,
            .head = "#EXTM3U\n" });
    server_.route("/trickle", { .body = "#EXTM3U\n", .bytes_per_second = 20, .endless = true });
    server_.route("/huge-header",
        { .body = playlist(3), .headers = { { "X-Padding", QByteArray(200000, 'p') } } });

    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("c/key.m3u"));
    QDir().mkpath(dir.filePath(QStringLiteral("c")));
    write_file(cache, "#EXTM3U\nold copy\n");
    const QString url = address.contains(QStringLiteral("://")) ? address : server_.url(address);
    // A short read time-out only where the row is about one: on a loaded
    // machine a hostile body (the gzip bomb) may pause longer between reads.
    const double read_timeout = expected.startsWith(QStringLiteral("Read timed out")) ? 0.4 : 30.0;
    PlaylistFetchThread w(url, QStringLiteral("N"), DownloadTimeout(2, read_timeout), std::nullopt,
        std::nullopt, std::nullopt, cache, true);
    w.max_bytes = 4 << 20;
    const Outcome o = run_worker(w);
    QVERIFY(o.finished);
    QCOMPARE(o.results.size(), 0);
    QCOMPARE(o.errors.size(), 1);
    const QString text = o.errors.first();
    QVERIFY2(text.startsWith(expected), qPrintable(text));
    QVERIFY2(text.contains(contains), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("hunter2")), qPrintable(text));
    QCOMPARE(read_file(cache), QByteArray("#EXTM3U\nold copy\n"));
    QCOMPARE(leftovers(dir.filePath(QStringLiteral("c"))), QStringList());
}

void TestPlaylistFetch::missing_cache_path_and_file()
{
    PlaylistFetchThread a(server_.url(QStringLiteral("/x")));
    Outcome o = run_worker(a);
    QCOMPARE(o.errors, QStringList { QStringLiteral("playlist download requires a cache path") });
    PlaylistFetchThread b(QStringLiteral("u"), std::nullopt, PlaylistFetchThread::DEFAULT_TIMEOUT(),
        std::nullopt, std::nullopt, QStringLiteral("/nonexistent/dir/list.m3u"));
    o = run_worker(b);
    QCOMPARE(o.errors.size(), 1);
    QVERIFY2(o.errors.first().contains(QStringLiteral("/nonexistent/dir/list.m3u")),
        qPrintable(o.errors.first()));
    QVERIFY(o.results.isEmpty());
}

void TestPlaylistFetch::cancel_during_download()
{
    server_.route("/slow", { .body = playlist(40000), .bytes_per_second = 1 << 20 });
    server_.route("/stalled", { .body = playlist(100), .stall_after = 100 });
    for (const char *path : { "/slow", "/stalled" }) {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("key.m3u"));
        write_file(cache, "#EXTM3U\nold\n");
        PlaylistFetchThread w(server_.url(QString::fromLatin1(path)), std::nullopt,
            DownloadTimeout(5, 60), std::nullopt, std::nullopt, std::nullopt, cache);
        QElapsedTimer t;
        qint64 ended_after = -1;
        const Outcome o = run_worker(w, 40000, [&] {
            // Under way: the answer is in and its temporary file open.
            QTRY_VERIFY_WITH_TIMEOUT(!first_leftover(dir.path()).isEmpty(), 30000);
            t.start();
            w.cancel();
            w.wait(30000);
            ended_after = t.elapsed();
        });
        // Noticed at a look at the flag, not at the 60 s read time-out: only
        // a cancel left unseen misses this.
        QVERIFY2(ended_after >= 0 && ended_after < 30000, qPrintable(QString::number(ended_after)));
        QVERIFY(o.finished);
        QVERIFY(o.results.isEmpty());
        QVERIFY(o.errors.isEmpty());
        QCOMPARE(read_file(cache), QByteArray("#EXTM3U\nold\n"));
        QCOMPARE(leftovers(dir.path()), QStringList());
    }
}

void TestPlaylistFetch::cancel_before_start()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("l.m3u"));
    write_file(path, playlist(10));
    PlaylistFetchThread w(QStringLiteral("u"), std::nullopt, PlaylistFetchThread::DEFAULT_TIMEOUT(),
        std::nullopt, std::nullopt, path);
    w.cancel();
    const Outcome o = run_worker(w);
    QVERIFY(o.finished);
    QVERIFY(o.results.isEmpty() && o.errors.isEmpty());
}

void TestPlaylistFetch::rate_limit_followed_live()
{
    const QByteArray body = playlist(60000).left(4 * 1024 * 1024);
    QCOMPARE(body.size(), 4 * 1024 * 1024);
    server_.route("/big", { .body = body });
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("k.m3u"));

    // 4 MiB at 2 MiB/s: the first chunk passes at once, the rest takes about
    // 1.9 s. How close to the cap it runs is bench_m3u's figure; what a
    // chunk owes is checked in test_background_worker.
    {
        PlaylistFetchThread w(server_.url(QStringLiteral("/big")), std::nullopt,
            DownloadTimeout(5, 5), std::nullopt, std::nullopt, std::nullopt, cache);
        w.rate_limit_bps = 2 * 1024 * 1024;
        QElapsedTimer t;
        t.start();
        const Outcome o = run_worker(w);
        const qint64 ms = t.elapsed();
        QCOMPARE(o.results.size(), 1);
        // Paced: the download lasted at least what the cap asks.
        QVERIFY2(ms > 1800, qPrintable(QString::number(ms)));
        QVERIFY(w.throttle_waits() > 0);
        QCOMPARE(read_file(cache), body);
    }
    // At 256 KiB/s every chunk would owe a wait; once the cap is lifted no
    // further chunk waits, only the one in progress may finish its debt.
    {
        PlaylistFetchThread w(server_.url(QStringLiteral("/big")), std::nullopt,
            DownloadTimeout(5, 5), std::nullopt, std::nullopt, std::nullopt, cache);
        w.rate_limit_bps = 256 * 1024;
        int waits_at_lift = 0;
        const Outcome o = run_worker(w, 60000, [&] {
            // The first chunk is in: the worker now owes a second at the old cap.
            QTRY_VERIFY_WITH_TIMEOUT(
                QFileInfo(first_leftover(dir.path())).size() >= PlaylistFetchThread::CHUNK, 30000);
            waits_at_lift = w.throttle_waits();
            w.rate_limit_bps = 0;
        });
        QCOMPARE(o.results.size(), 1);
        QVERIFY2(w.throttle_waits() <= waits_at_lift + 1,
            qPrintable(QStringLiteral("%1 after %2").arg(w.throttle_waits()).arg(waits_at_lift)));
        QVERIFY(body.size() / PlaylistFetchThread::CHUNK > waits_at_lift + 2);
    }
}

QTEST_GUILESS_MAIN(TestPlaylistFetch)
#include "test_playlist_fetch.moc"
