// Readers of JSON from a server or a file that had their own parse: each
// takes a document of 512 levels and refuses one of 513 with the depth
// limit's text, like every other reader of the program.

#include "json_fetchers.h"
#include "loopback_server.h"
#include "watermark_rules.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Json = nlohmann::ordered_json;

namespace {

// `levels` levels in all: the frame `open` ... `close` around arrays.
QByteArray nested(int levels, const QByteArray &open, const QByteArray &close, int frame_levels)
{
    const int arrays = levels - frame_levels;
    return open + QByteArray(arrays, '[') + QByteArray(arrays, ']') + close;
}

// The reader's failure text, or "" when it read the document.
using Reader = std::function<QString(const QByteArray &document)>;

QString read_as_feed(const QByteArray &document)
{
    static LoopbackServer server;
    server.route("/feed.json", { .body = document, .content_type = "application/json" });
    auto fetcher = make_daemon_worker<JsonObjectFetcher>(server.url("/feed.json"));
    QStringList reports;
    QObject ctx;
    QObject::connect(fetcher.get(), &JsonObjectFetcher::resultReady, &ctx,
        [&](const Json &) { reports << QString(); });
    QObject::connect(fetcher.get(), &JsonObjectFetcher::error, &ctx,
        [&](const QString &e) { reports << (e.isEmpty() ? QStringLiteral("?") : e); });
    fetcher->start();
    if (!QTest::qWaitFor([&] { return !reports.isEmpty(); }, 15000))
        return QStringLiteral("no report");
    fetcher->wait();
    return reports.first();
}

QString read_as_manifest_cache(const QByteArray &document)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("watermark_manifest.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size())
        return QStringLiteral("not written");
    file.close();
    QString error;
    if (watermark::load_manifest_cache(path, &error))
        return QString();
    return error.isEmpty() ? QStringLiteral("refused without a text") : error;
}

} // namespace

Q_DECLARE_METATYPE(Reader)

class TestJsonDepthReaders : public QObject
{
    Q_OBJECT

private slots:
    void refuses_past_512_levels_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("refused");
        for (const int levels : { 512, 513 }) {
            const bool refused = levels > 512;
            const QByteArray tag = QByteArray::number(levels);
            QTest::newRow("update feed " + tag)
                << Reader(read_as_feed) << nested(levels, "{\"a\":", "}", 1) << refused;
            QTest::newRow("watermark manifest cache " + tag)
                << Reader(read_as_manifest_cache)
                << nested(levels, "{\"fetched_at\": 1, \"block\": {\"a\":", "}}", 2) << refused;
        }
    }

    void refuses_past_512_levels()
    {
        QFETCH(Reader, reader);
        QFETCH(QByteArray, document);
        QFETCH(bool, refused);
        const QString failure = reader(document);
        if (refused)
            QVERIFY2(failure.contains("nested deeper than 512 levels"), qPrintable(failure));
        else
            QCOMPARE(failure, QString());
    }
};

QTEST_GUILESS_MAIN(TestJsonDepthReaders)
#include "test_json_depth_readers.moc"
