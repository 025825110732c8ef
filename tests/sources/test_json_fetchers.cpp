// The small-document workers against the loopback server: the JSON document
// fetcher (size cap, non-objects, marks and bad bytes, errors, a stall, a
// terminate in flight, bodies that never finish), the JSON key fetcher
// (object member, textual search, failures) and the verified file downloader
// (messages, digests, part files).

#include "binary_downloader.h"
#include "json_fetchers.h"
#include "loopback_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Json = nlohmann::ordered_json;

namespace {

// What a finished daemon worker reported.
struct Outcome
{
    QList<Json> results;
    QStringList errors;
};

Outcome fetch(const QString &url, double timeout = 5.0)
{
    Outcome out;
    auto fetcher = make_daemon_worker<JsonObjectFetcher>(url, timeout);
    QObject ctx;
    QObject::connect(fetcher.get(), &JsonObjectFetcher::resultReady, &ctx,
        [&](const Json &doc) { out.results << doc; });
    QObject::connect(
        fetcher.get(), &JsonObjectFetcher::error, &ctx, [&](const QString &e) { out.errors << e; });
    fetcher->start();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(out.results.size() + out.errors.size() == 1, 15000); }();
    fetcher->wait();
    QCoreApplication::processEvents();
    return out;
}

// An object whose JSON text is exactly `size` bytes.
QByteArray object_of_size(int size)
{
    const QByteArray frame = "{\"pad\":\"\"}";
    return "{\"pad\":\"" + QByteArray(size - frame.size(), 'x') + "\"}";
}

QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestJsonFetchers : public QObject
{
    Q_OBJECT

private slots:
    void object_fetcher_data();
    void object_fetcher();
    void object_fetcher_stall_ends_after_its_timeout();
    void object_fetcher_terminated_in_flight();
    void object_fetcher_unfinished_bodies_end_data();
    void object_fetcher_unfinished_bodies_end();
    void key_from_text_data();
    void key_from_text();
    void key_fetcher_over_http();
    void downloader_puts_file_in_place();
    void downloader_failures_data();
    void downloader_failures();
    void downloader_terminated_still_replaces();

private:
    LoopbackServer server_;
};

void TestJsonFetchers::object_fetcher_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("result"); // JSON text of the result, or "" for an error
    QTest::addColumn<QString>("error"); // part of the error text

    QTest::newRow("object") << QByteArray("{\"a\": [1, 2]}") << 200 << "{\"a\":[1,2]}"
                            << "";
    QTest::newRow("65536 bytes") << object_of_size(65536) << 200 << "*"
                                 << "";
    QTest::newRow("65537 bytes") << object_of_size(65537) << 200 << ""
                                 << "manifest too large";
    QTest::newRow("megabyte") << object_of_size(1 << 20) << 200 << ""
                              << "manifest too large";
    QTest::newRow("array") << QByteArray("[]") << 200 << "{}"
                           << "";
    QTest::newRow("null") << QByteArray("null") << 200 << "{}"
                          << "";
    QTest::newRow("number") << QByteArray("7") << 200 << "{}"
                            << "";
    QTest::newRow("empty") << QByteArray() << 200 << ""
                           << "";
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{}") << 200 << ""
                                     << "mark";
    QTest::newRow("latin-1 bytes") << QByteArray("{\"a\": \"caf\xE9\"}") << 200 << ""
                                   << "UTF-8";
    QTest::newRow("not JSON") << QByteArray("<html>") << 200 << ""
                              << "";
    QTest::newRow("404") << QByteArray("{}") << 404 << ""
                         << "404 Client Error: Not Found";
    QTest::newRow("503") << QByteArray("{}") << 503 << ""
                         << "503 Server Error";
}

void TestJsonFetchers::object_fetcher()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, result);
    QFETCH(QString, error);
    server_.route(
        "/feed.json", { .status = status, .body = body, .content_type = "application/json" });
    const Outcome out = fetch(server_.url("/feed.json"));
    if (!result.isEmpty()) {
        QCOMPARE(out.errors, QStringList());
        QCOMPARE(out.results.size(), 1);
        if (result != QLatin1String("*"))
            QCOMPARE(QString::fromStdString(out.results[0].dump()), result);
        else
            QCOMPARE(out.results[0]["pad"].get<std::string>().size(), size_t(65536 - 10));
    } else {
        QCOMPARE(out.results.size(), 0);
        QCOMPARE(out.errors.size(), 1);
        QVERIFY2(out.errors[0].contains(error), qPrintable(out.errors[0]));
    }
}

void TestJsonFetchers::object_fetcher_stall_ends_after_its_timeout()
{
    server_.route("/stall.json", { .body = "{}", .stall = true });
    QElapsedTimer clock;
    clock.start();
    const Outcome out = fetch(server_.url("/stall.json"));
    QCOMPARE(out.results.size(), 0);
    QCOMPARE(out.errors.size(), 1);
    QVERIFY2(out.errors[0].contains(QLatin1String("timed out")), qPrintable(out.errors[0]));
    QVERIFY(clock.elapsed() >= 4500);
}

void TestJsonFetchers::object_fetcher_terminated_in_flight()
{
    server_.route("/held.json", { .body = "{\"a\": 1}" });
    server_.hold("/held.json");
    auto fetcher = make_daemon_worker<JsonObjectFetcher>(server_.url("/held.json"));
    QSignalSpy results(fetcher.get(), &JsonObjectFetcher::resultReady);
    QSignalSpy errors(fetcher.get(), &JsonObjectFetcher::error);
    fetcher->start();
    QTRY_COMPARE(server_.hits("/held.json"), 1);
    fetcher->terminate();
    // The transfer ends without waiting for the answer.
    QVERIFY(fetcher->wait(10000));
    server_.release("/held.json");
    QCoreApplication::processEvents();
    QCOMPARE(results.count(), 0);
    QCOMPARE(errors.count(), 0);
}

void TestJsonFetchers::object_fetcher_unfinished_bodies_end_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<double>("deadline"); // 0: the fetcher's own
    QTest::addColumn<bool>("terminate");
    QTest::newRow("drip below the useful rate") << QByteArray("/drip.json") << 0.0 << false;
    QTest::newRow("steady past the deadline") << QByteArray("/stream.json") << 1.0 << false;
    QTest::newRow("terminated mid-body") << QByteArray("/stream.json") << 0.0 << true;
}

void TestJsonFetchers::object_fetcher_unfinished_bodies_end()
{
    QFETCH(QByteArray, path);
    QFETCH(double, deadline);
    QFETCH(bool, terminate);
    // A byte a second never reaches the size cap; 2 KB a second reaches it
    // after half a minute.
    server_.route("/drip.json", { .body = " ", .bytes_per_second = 1, .endless = true });
    server_.route("/stream.json", { .body = " ", .bytes_per_second = 2048, .endless = true });
    auto fetcher = make_daemon_worker<JsonObjectFetcher>(server_.url(QString::fromLatin1(path)));
    if (deadline > 0)
        fetcher->deadline = deadline;
    QSignalSpy results(fetcher.get(), &JsonObjectFetcher::resultReady);
    QSignalSpy errors(fetcher.get(), &JsonObjectFetcher::error);
    const int hits = server_.hits(path);
    fetcher->start();
    if (terminate) {
        QTRY_COMPARE(server_.hits(path), hits + 1);
        fetcher->terminate();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!fetcher->isRunning(), 15000);
    QCoreApplication::processEvents();
    QCOMPARE(results.count(), 0);
    if (terminate) {
        QCOMPARE(errors.count(), 0);
    } else {
        QCOMPARE(errors.count(), 1);
        const QString text = errors.first().first().toString();
        QVERIFY2(text.contains(QLatin1String("timed out")), qPrintable(text));
    }
}

void TestJsonFetchers::key_from_text_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("string member") << QByteArray("{\"token\": \"abc\"}") << "token"
                                   << "abc";
    QTest::newRow("missing in object, named elsewhere")
        << QByteArray("{\"other\": {\"token\": \"x\"}, \"note\": \"\\\"token\\\": \\\"y\\\"\"}")
        << "token"
        << "";
    QTest::newRow("zero") << QByteArray("{\"n\": 0}") << "n"
                          << "";
    QTest::newRow("false") << QByteArray("{\"n\": false}") << "n"
                           << "";
    QTest::newRow("null") << QByteArray("{\"n\": null}") << "n"
                          << "";
    QTest::newRow("empty list") << QByteArray("{\"n\": []}") << "n"
                                << "";
    QTest::newRow("seven") << QByteArray("{\"n\": 7}") << "n"
                           << "7";
    QTest::newRow("escapes kept in a string")
        << QByteArray("{\"n\": \"a\\u00e9\"}") << "n" << QStringLiteral("a\u00e9");
    QTest::newRow("array, search") << QByteArray("[{\"token\" :\n \"raw\\value\"}]") << "token"
                                   << "raw\\value";
    QTest::newRow("not JSON, first wins")
        << QByteArray("x \"token\":\"one\" \"token\": \"two\"") << "token"
        << "one";
    QTest::newRow("search skips empty string") << QByteArray("[\"token\": \"\"]") << "token"
                                               << "";
    QTest::newRow("search skips number") << QByteArray("[\"token\": 5]") << "token"
                                         << "";
    QTest::newRow("key taken literally")
        << QByteArray("x \"aXb\": \"no\" \"a.b\": \"yes\"") << "a.b"
        << "yes";
    QTest::newRow("empty text") << QByteArray() << "token"
                                << "";
}

void TestJsonFetchers::key_from_text()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(JsonKeyFetcher::value_from_text(text.toStdString(), key), value);
}

void TestJsonFetchers::key_fetcher_over_http()
{
    server_.route(
        "/key.json", { .body = "{\"version\": \"1.2.3\"}", .content_type = "application/json" });
    server_.route("/latin.txt",
        { .body = "x \"name\": \"caf\xE9\"", .content_type = "text/plain; charset=iso-8859-1" });
    server_.route("/empty", { .body = "" });
    // Far below the size cap, far too deep to copy or print on a thread's stack.
    const QByteArray deep_list = QByteArray(100000, '[') + QByteArray(100000, ']');
    server_.route("/deep.json", { .body = "{\"version\": " + deep_list + "}" });
    server_.route("/deep-beside.json",
        { .body = "{\"version\": \"2.0\", \"x\": " + deep_list + "}" });
    struct Case
    {
        const char *path;
        const char *key;
        QString value;
        QString error;
    };
    const Case cases[] = {
        { "/key.json", "version", QStringLiteral("1.2.3"), {} },
        { "/latin.txt", "name", QStringLiteral("caf\u00e9"), {} },
        { "/empty", "version", QString(), {} },
        { "/deep.json", "version", QString(), {} },
        { "/deep-beside.json", "version", QStringLiteral("2.0"), {} },
        { "/missing", "version", {}, QStringLiteral("404 Client Error") },
    };
    for (const Case &c : cases) {
        JsonKeyFetcher fetcher(
            server_.url(QString::fromLatin1(c.path)), QString::fromLatin1(c.key));
        QSignalSpy results(&fetcher, &JsonKeyFetcher::resultReady);
        QSignalSpy errors(&fetcher, &JsonKeyFetcher::error);
        fetcher.start();
        QVERIFY(fetcher.wait(10000));
        QTRY_COMPARE(results.count() + errors.count(), 1);
        if (c.error.isEmpty()) {
            QCOMPARE(results.count(), 1);
            QCOMPARE(results[0][0].toString(), c.value);
        } else {
            QCOMPARE(errors.count(), 1);
            const auto failure = errors[0][0].value<WorkerFailure>();
            QCOMPARE(failure.kind, QStringLiteral("Status"));
            QVERIFY(failure.message.contains(c.error));
        }
    }
}

void TestJsonFetchers::downloader_puts_file_in_place()
{
    const QByteArray body(200000, 'z');
    server_.route("/file.bin", { .body = body, .chunked = true });
    QTemporaryDir dir;
    const QString dest = dir.filePath("new/deeper/file.bin");
    const QString digest
        = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
    for (const std::optional<QString> &expected : { std::optional<QString>(),
             std::optional<QString>(QString()), std::optional<QString>(digest.toUpper()) }) {
        auto d
            = make_daemon_worker<BinaryDownloader>(server_.url("/file.bin"), dest, 15.0, expected);
        QVERIFY(d->_part.startsWith(
            dest + "." + QString::number(QCoreApplication::applicationPid()) + "."));
        QVERIFY(d->_part.endsWith(".part"));
        QSignalSpy results(d.get(), &BinaryDownloader::resultReady);
        QSignalSpy errors(d.get(), &BinaryDownloader::error);
        d->start();
        QTRY_COMPARE_WITH_TIMEOUT(results.count() + errors.count(), 1, 15000);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(results[0][0].toString(), dest);
        QCOMPARE(read_all(dest), body);
        QCOMPARE(QDir(QFileInfo(dest).path()).entryList(QDir::Files), QStringList { "file.bin" });
        QFile::remove(dest);
    }
}

void TestJsonFetchers::downloader_failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<double>("timeout");
    QTest::addColumn<QString>("message"); // the start, with %1 for the url and %2 for the dest

    const QString sha_of_x
        = QString::fromLatin1(QCryptographicHash::hash("x", QCryptographicHash::Sha256).toHex());
    QTest::newRow("empty body") << "/empty"
                                << "" << 15.0
                                << "Failed to download '%1' to '%2': Exception: Download completed "
                                   "but file is empty";
    QTest::newRow("wrong digest") << "/x" << QString(64, QLatin1Char('0')) << 15.0
                                  << "Failed to download '%1' to '%2': Exception: Downloaded image "
                                     "failed its signed hash check";
    QTest::newRow("digest with blanks") << "/x"
                                        << " " + sha_of_x + " " << 15.0
                                        << "Failed to download '%1' to '%2': Exception: Downloaded "
                                           "image failed its signed hash check";
    QTest::newRow("404") << "/nothing"
                         << "" << 15.0
                         << "HTTP error 404 downloading '%1': 404 Client "
                            "Error: Not Found for url: %1";
    QTest::newRow("stall") << "/stall"
                           << "" << 0.5
                           << "Timeout downloading '%1' (timeout=0.5s): Read timed out.";
}

void TestJsonFetchers::downloader_failures()
{
    QFETCH(QString, path);
    QFETCH(QString, digest);
    QFETCH(double, timeout);
    QFETCH(QString, message);
    server_.route("/empty", { .body = "" });
    server_.route("/x", { .body = "x" });
    server_.route("/stall", { .body = "abc", .stall_after = 1 });
    QTemporaryDir dir;
    const QString dest = dir.filePath("file.bin");
    {
        QFile old(dest);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    const QString url = server_.url(path);
    auto d = make_daemon_worker<BinaryDownloader>(
        url, dest, timeout, digest.isEmpty() ? std::nullopt : std::optional<QString>(digest));
    QSignalSpy results(d.get(), &BinaryDownloader::resultReady);
    QSignalSpy errors(d.get(), &BinaryDownloader::error);
    d->start();
    QTRY_COMPARE_WITH_TIMEOUT(results.count() + errors.count(), 1, 15000);
    QCOMPARE(results.count(), 0);
    const QString got = errors[0][0].toString();
    const QString want = QString(message).replace("%1", url).replace("%2", dest);
    QVERIFY2(got.startsWith(want), qPrintable(got));
    QVERIFY(d->wait(5000));
    QCOMPARE(read_all(dest), QByteArray("old contents"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "file.bin" });
}

void TestJsonFetchers::downloader_terminated_still_replaces()
{
    server_.route("/late.bin", { .body = "fresh" });
    server_.hold("/late.bin");
    QTemporaryDir dir;
    const QString dest = dir.filePath("late.bin");
    auto d = make_daemon_worker<BinaryDownloader>(server_.url("/late.bin"), dest);
    QSignalSpy results(d.get(), &BinaryDownloader::resultReady);
    QSignalSpy errors(d.get(), &BinaryDownloader::error);
    d->start();
    QTRY_COMPARE(server_.hits("/late.bin"), 1);
    d->terminate();
    server_.release("/late.bin");
    QVERIFY(d->wait(10000));
    QCoreApplication::processEvents();
    QCOMPARE(results.count() + errors.count(), 0);
    QCOMPARE(read_all(dest), QByteArray("fresh"));
}

QTEST_GUILESS_MAIN(TestJsonFetchers)
#include "test_json_fetchers.moc"
