// The logo loader against the loopback server and a real cache folder: what
// is stored and reported, what is refused, inline addresses, local files,
// the size cap, an existing cache file, slow servers and cancelling.

#include "icon_loader.h"
#include "loopback_server.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

QByteArray png_bytes(int w = 20, int h = 10)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::red);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

struct Report
{
    int count = 0;
    QString url;
    QString path;
};

// Runs the loader to its end; `started` is called once it has started.
Report run_loader(IconLoader &loader, const std::function<void()> &started = {})
{
    Report r;
    QObject ctx;
    QObject::connect(
        &loader, &IconLoader::iconReady, &ctx, [&](const QString &u, const QString &p) {
            ++r.count;
            r.url = u;
            r.path = p;
        });
    loader.start();
    if (started)
        started();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(loader.isFinished(), 15000); }();
    QCoreApplication::processEvents();
    return r;
}

QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestIconLoader : public QObject
{
    Q_OBJECT

    LoopbackServer server;

private slots:
    void initTestCase()
    {
        server.route("/logo.png", { .body = png_bytes(), .content_type = "image/png" });
        server.route("/page",
            { .body = QByteArray(3000, 'h').prepend("<html>"), .content_type = "text/html" });
        server.route("/tiny", { .body = QByteArray(11, 'x'), .content_type = "image/png" });
        QByteArray ico("\0\0\1\0\1\0\x10\x10\0\0\1\0 \0\0\0", 16);
        server.route("/fav.ico", { .body = ico, .content_type = "image/x-icon" });
        server.route("/svg",
            { .body = "  \n<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
                .content_type = "image/svg+xml" });
        server.route("/svg-comment",
            { .body = "<!-- c --><svg xmlns=\"x\"/>", .content_type = "image/svg+xml" });
        server.route("/xml-as-png",
            { .body = "<?xml version=\"1.0\"?><doc/>", .content_type = "image/png" });
        server.route("/huge",
            { .body = png_bytes() + QByteArray(IconLoader::MAX_BODY_BYTES, '\0'),
                .content_type = "image/png" });
        server.route("/missing.png", { .status = 404, .body = "nope" });
        // A byte a second: every wait for data is short, the logo never comes.
        server.route("/drip.png",
            { .body = png_bytes(),
                .content_type = "image/png",
                .bytes_per_second = 1,
                .endless = true });
        // Fast enough for any wait, endless below the size cap for a minute.
        server.route("/stream.png",
            { .body = png_bytes(),
                .content_type = "image/png",
                .bytes_per_second = 64 * 1024,
                .endless = true });
    }

    // A server that never finishes a logo: the loader gives up (empty path,
    // no file), and a cancel ends the download at once and silently.
    void unfinished_downloads_end_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<double>("deadline"); // 0: the loader's own
        QTest::addColumn<bool>("cancel");
        QTest::newRow("drip below the useful rate") << QByteArray("/drip.png") << 0.0 << false;
        QTest::newRow("steady past the deadline") << QByteArray("/stream.png") << 1.0 << false;
        QTest::newRow("cancel mid-body") << QByteArray("/stream.png") << 0.0 << true;
    }

    void unfinished_downloads_end()
    {
        QFETCH(QByteArray, path);
        QFETCH(double, deadline);
        QFETCH(bool, cancel);
        QTemporaryDir cache;
        const QString url = server.url(
            path + "?" + QUrl::toPercentEncoding(QString::fromLatin1(QTest::currentDataTag())));
        IconLoader loader(url, cache.path());
        if (deadline > 0)
            loader.deadline_s = deadline;
        const int hits = server.hits(path);
        // The stream alone would run for a minute, the drip for ever.
        const Report r = run_loader(loader, [&] {
            if (cancel) {
                QTRY_COMPARE(server.hits(path), hits + 1);
                loader.cancel();
            }
        });
        QCOMPARE(r.count, cancel ? 0 : 1);
        if (!cancel)
            QCOMPARE(r.path, QString());
        QCOMPARE(server.hits(path), hits + 1);
        QVERIFY(QDir(cache.path()).isEmpty(QDir::Files | QDir::Hidden));
    }

    void downloads_and_stores_images_only_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("stored");
        QTest::newRow("png") << "/logo.png" << true;
        QTest::newRow("icon by content type") << "/fav.ico" << true;
        QTest::newRow("svg after blanks") << "/svg" << true;
        QTest::newRow("web page") << "/page" << false;
        QTest::newRow("11 bytes") << "/tiny" << false;
        QTest::newRow("svg behind a comment") << "/svg-comment" << false;
        QTest::newRow("xml without svg") << "/xml-as-png" << false;
        QTest::newRow("over the size cap") << "/huge" << false;
        QTest::newRow("404") << "/missing.png" << false;
    }
    void downloads_and_stores_images_only()
    {
        QFETCH(QString, path);
        QFETCH(bool, stored);
        QTemporaryDir cache;
        const QString url = server.url(path);
        IconLoader loader(url, cache.path());
        Report r = run_loader(loader);
        QCOMPARE(r.count, 1);
        QCOMPARE(r.url, url);
        const QString file = cache.filePath(IconLoader::cache_file_name(url));
        if (stored) {
            QCOMPARE(r.path, file);
            QVERIFY(!read_all(file).isEmpty());
        } else {
            QCOMPARE(r.path, QString());
            QVERIFY(!QFileInfo::exists(file));
        }
        // No temporary file is left behind.
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files | QDir::Hidden).size(), stored ? 1 : 0);
    }

    void cache_file_is_trusted_without_a_request()
    {
        QTemporaryDir cache;
        const QString url = server.url("/logo.png?cached");
        const QString file = cache.filePath(IconLoader::cache_file_name(url));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        const int before = server.requests().size();
        IconLoader loader(url, cache.path());
        QCOMPARE(run_loader(loader).path, file);
        QCOMPARE(server.requests().size(), before);
        QCOMPARE(
            IconLoader::cache_file_name("abc"), QString("900150983cd24fb0d6963f7d28e17f72.png"));
    }

    void inline_addresses()
    {
        QTemporaryDir cache;
        const QString png = "data:image/png;base64," + QString::fromLatin1(png_bytes().toBase64());
        IconLoader a(png, cache.path());
        Report r = run_loader(a);
        QCOMPARE(read_all(r.path), png_bytes());

        // Base64 with stray characters is still read.
        QByteArray b64 = png_bytes().toBase64();
        b64.insert(10, "\n !");
        QCOMPARE(
            *IconLoader::decode_data_url("data:;base64," + QString::fromLatin1(b64)), png_bytes());
        QVERIFY(!IconLoader::decode_data_url("data:image/png;base64,QUJDRA")); // incomplete group
        QCOMPARE(*IconLoader::decode_data_url("data:;base64,QUI=QUJD"), QByteArray("AB"));
        QVERIFY(!IconLoader::decode_data_url("data:image/png;base64,"));
        QVERIFY(!IconLoader::decode_data_url("data:image/png"));
        QCOMPARE(*IconLoader::decode_data_url("data:image/svg+xml,%3Csvg%20a%zz+b"),
            QByteArray("<svg a%zz+b"));

        IconLoader empty("data:image/png;base64,", cache.path());
        QCOMPARE(run_loader(empty).path, QString());

        // An icon file needs its content type, which an inline address lacks.
        QByteArray ico("\0\0\1\0\1\0\x10\x10\0\0\1\0 \0\0\0", 16);
        IconLoader inline_ico(
            "data:image/x-icon;base64," + QString::fromLatin1(ico.toBase64()), cache.path());
        QCOMPARE(run_loader(inline_ico).path, QString());

        const QString svg = "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg'/%3E";
        IconLoader inline_svg(svg, cache.path());
        QCOMPARE(read_all(run_loader(inline_svg).path),
            QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"));
    }

    void never_reads_local_files()
    {
        QTemporaryDir cache;
        QTemporaryDir elsewhere;
        const QString local = elsewhere.filePath("secret.png");
        QFile f(local);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(png_bytes());
        f.close();
        for (const QString &url : { local, "file://" + local }) {
            IconLoader loader(url, cache.path());
            Report r = run_loader(loader);
            QCOMPARE(r.count, 1);
            QCOMPARE(r.path, QString());
        }
        QVERIFY(QDir(cache.path()).isEmpty(QDir::Files | QDir::Hidden));
    }

    void empty_address_missing_folder_and_cancel()
    {
        QTemporaryDir cache;
        IconLoader empty("", cache.path());
        Report r = run_loader(empty);
        QCOMPARE(r.count, 1);
        QCOMPARE(r.url, QString());
        QCOMPARE(r.path, QString());

        IconLoader no_folder(server.url("/logo.png?nofolder"), cache.filePath("absent"));
        QCOMPARE(run_loader(no_folder).path, QString());
        QVERIFY(!QFileInfo::exists(cache.filePath("absent")));

        IconLoader cancelled(server.url("/logo.png?cancelled"), cache.path());
        cancelled.cancel();
        QCOMPARE(run_loader(cancelled).count, 0);
    }
};

QTEST_GUILESS_MAIN(TestIconLoader)
#include "test_icon_loader.moc"
