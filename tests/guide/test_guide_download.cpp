// The guide download worker against the loopback server: the content check,
// failures and what they leave on disk (a broken, endless or oversized guide
// never replaces the old one), the pace of a rate limit (also one changed
// while the worker runs), a cancel while the worker waits, a gzip body
// without a content coding, the counting pass, and the short guide worker.

#include "epg_xml_fetch_thread.h"
#include "guide_gen.h"
#include "guide_index.h"
#include "loopback_server.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using guide::GuideFetchResult;
using guide::Json;

namespace {

QByteArray padded(const QByteArray &head, int size = 200)
{
    QByteArray out = head;
    while (out.size() < size)
        out += "<!-- padding -->\n";
    return out;
}

// Its programmes lie ahead, so that they are kept whatever day the tests run.
QByteArray small_guide()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv xmlns:x=\"urn:x\">"
           "<channel id=\"a\"><display-name>A</display-name></channel>"
           "<x:Channel id=\"b\"/>"
           "<programme channel=\"a\" start=\"20400101000000 +0000\" stop=\"20400101010000 +0000\">"
           "<title>One</title><desc>D</desc></programme>"
           "<PROGRAMME channel=\"a\" start=\"20400101010000 +0000\" stop=\"20400101020000 +0000\"/>"
           "<program channel=\"a\"/>"
           "</tv>\n";
}

// A well-formed guide of exactly `size` bytes with one programme.
QByteArray sized_guide(qsizetype size)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n<tv><programme channel=\"a\" "
                            "start=\"20400101000000 +0000\" stop=\"20400101010000 +0000\">"
                            "<title>One</title></programme>\n<!--";
    const QByteArray tail = "-->\n</tv>\n";
    return head + QByteArray(size - head.size() - tail.size(), ' ') + tail;
}

} // namespace

class TestGuideDownload : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    LoopbackServer server_;

    QString dest(const QString &name = QStringLiteral("0123456789abcdef.xml")) const
    {
        return dir_.filePath(QStringLiteral("epg_cache/") + name);
    }
    QString tmp() const { return dir_.filePath(QStringLiteral("epg_cache/0123456789abcdef.tmp")); }

    // Runs a worker to its end; the spies hold what it emitted.
    struct Run
    {
        std::unique_ptr<EPGXmlFetchThread> worker;
        std::unique_ptr<QSignalSpy> results;
        std::unique_ptr<QSignalSpy> errors;
        std::unique_ptr<QSignalSpy> finished;
    };
    Run start(const QString &path, qint64 rate = 0, qint64 max_bytes = guide::EPG_MAX_GUIDE_BYTES)
    {
        Run run;
        run.worker = std::make_unique<EPGXmlFetchThread>(
            server_.url(path), dest(), Json { { "type", "playlist" }, { "name", "P" } });
        run.worker->rate_limit_bps = rate;
        run.worker->max_bytes = max_bytes;
        run.results
            = std::make_unique<QSignalSpy>(run.worker.get(), &EPGXmlFetchThread::resultReady);
        run.errors = std::make_unique<QSignalSpy>(run.worker.get(), &EPGXmlFetchThread::error);
        run.finished = std::make_unique<QSignalSpy>(run.worker.get(), &QThread::finished);
        run.worker->start();
        return run;
    }
    static void finish(Run &run)
    {
        QVERIFY(run.finished->count() > 0 || run.finished->wait(30000));
    }
    QString error_of(Run &run) const
    {
        return run.errors->isEmpty() ? QString() : run.errors->at(0).at(0).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(server_.isListening());
    }

    void cleanup() { QDir(dir_.filePath(QStringLiteral("epg_cache"))).removeRecursively(); }

    // The content check decides on the first 1024 bytes after a byte-order
    // mark and blank lines.
    void content_check_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("guide");
        QTest::newRow("63 bytes") << QByteArray("<?xml").leftJustified(63, ' ') << false;
        QTest::newRow("64 bytes") << QByteArray("<?xml").leftJustified(64, ' ') << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("bom and blank lines")
            << padded("\xEF\xBB\xBF\r\n\n  \t<?xml version=\"1.0\"?><tv>") << true;
        QTest::newRow("TV in capitals") << padded("<TV source=\"x\">") << true;
        QTest::newRow("html doctype") << padded("\n <!DocType HTML><tv>") << false;
        QTest::newRow("html") << padded("<HTML><tv>") << false;
        QTest::newRow("json object") << padded("  {\"tv\": 1}") << false;
        QTest::newRow("json array") << padded("[\"<tv\"]") << false;
        QTest::newRow("<tv after 1024 bytes")
            << (QByteArray("<root>") + QByteArray(1100, ' ') + padded("<tv>")) << false;
        QTest::newRow("any xml declaration") << padded("<?xml version=\"1.0\"?><rss>") << true;
    }
    void content_check()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, guide);
        QDir().mkpath(dir_.filePath(QStringLiteral("epg_cache")));
        const QString path = dir_.filePath(QStringLiteral("epg_cache/check.xml"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(body);
        f.close();
        QCOMPARE(guide::_looks_like_xmltv(path), guide);
    }

    // A download that is no guide fails with the known text, leaves no
    // temporary file and keeps the old guide whole.
    void refused_body_keeps_the_old_guide()
    {
        QDir().mkpath(dir_.filePath(QStringLiteral("epg_cache")));
        QFile old(dest());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old guide");
        old.close();
        server_.route("/page", { .body = padded("<!DOCTYPE html><html>") });
        Run run = start(QStringLiteral("/page"));
        finish(run);
        QCOMPARE(error_of(run), QStringLiteral("The server did not return a TV guide"));
        QVERIFY(run.results->isEmpty());
        QVERIFY(!QFile::exists(tmp()));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old guide"));
    }

    void status_failure_creates_no_file()
    {
        Run run = start(QStringLiteral("/missing.xml?username=u&password=secret"));
        finish(run);
        const QString err = error_of(run);
        QVERIFY2(err.startsWith(QStringLiteral("404 Client Error: ")), qPrintable(err));
        QVERIFY2(!err.contains(QStringLiteral("secret")), qPrintable(err));
        QVERIFY(!QFile::exists(tmp()));
        QVERIFY(!QFile::exists(dest()));
    }

    // The guide is stored as received and counted: channel and programme
    // tags with a namespace or in capitals count, "program" does not.
    void stored_and_counted()
    {
        server_.route("/g.xml", { .body = small_guide() });
        Run run = start(QStringLiteral("/g.xml"));
        finish(run);
        QCOMPARE(run.results->count(), 1);
        const auto r = run.results->at(0).at(0).value<GuideFetchResult>();
        QCOMPARE(r.path, dest());
        QCOMPARE(r.size, qint64(small_guide().size()));
        QCOMPARE(r.channels, qint64(2));
        QCOMPARE(r.programmes, qint64(2));
        QCOMPARE(r.context, (Json { { "type", "playlist" }, { "name", "P" } }));
        QFile f(dest());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), small_guide());
        QVERIFY(!QFile::exists(tmp()));
        // Indexed before it took its place: the index goes with the result
        // and its cache file lies beside the guide.
        QVERIFY(r.index && r.index->index);
        QCOMPARE(r.index->path, dest());
        QVERIFY(QFile::exists(guide::index_cache_path(dest())));
    }

    // A download that is cut off, malformed, empty, without programmes or
    // beyond the size bound (an endless body, gzip bombs with and without a
    // content coding) fails with a text that says why; the temporary file is
    // gone and the old guide and its index cache are as they were.
    void broken_guide_keeps_the_old_one_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("error");
        QByteArray cut = small_guide();
        cut.truncate(cut.indexOf("<PROGRAMME"));
        server_.route("/cut.xml", { .body = cut });
        QByteArray bad = small_guide();
        bad.replace("</title>", "</titel>");
        server_.route("/bad.xml", { .body = bad });
        server_.route("/empty.xml", { .body = QByteArray() });
        server_.route(
            "/bare.xml", { .body = padded("<?xml version=\"1.0\"?><tv><channel id=\"a\"/></tv>") });
        // Counted as programmes, kept as none: no stop, a bad start, an
        // undeclared channel.
        server_.route("/dropped.xml",
            { .body = "<programme start=\"1\" channel=\"c\"/>\n",
                .gzip = true,
                .repeat_to = 2000 * 35,
                .head = "<?xml version=\"1.0\"?>\n<tv>\n",
                .tail = "</tv>\n" });
        server_.route("/endless.xml", { .body = "<tv>\n", .endless = true });
        server_.route("/bomb.xml", { .body = " ", .gzip = true, .repeat_to = 64LL << 20 });
        server_.route("/bomb.xml.gz",
            { .body = gzip_compress(QByteArray(8 << 20, ' ')),
                .content_type = "application/gzip" });
        const QString unreadable = QStringLiteral("The TV guide could not be read: ");
        const QString too_large = QStringLiteral("The TV guide is larger than 1 MB");
        QTest::newRow("truncated") << QByteArray("/cut.xml") << unreadable;
        QTest::newRow("malformed") << QByteArray("/bad.xml") << unreadable;
        QTest::newRow("empty") << QByteArray("/empty.xml") << QString(guide::NOT_A_GUIDE_TEXT);
        QTest::newRow("no programmes")
            << QByteArray("/bare.xml") << QString(guide::NO_PROGRAMMES_TEXT);
        QTest::newRow("all programmes dropped")
            << QByteArray("/dropped.xml") << QString(guide::NO_PROGRAMMES_TEXT);
        QTest::newRow("endless") << QByteArray("/endless.xml") << too_large;
        QTest::newRow("gzip bomb in transfer") << QByteArray("/bomb.xml") << too_large;
        QTest::newRow("gzip bomb file") << QByteArray("/bomb.xml.gz") << too_large;
    }
    void broken_guide_keeps_the_old_one()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, error);
        QDir().mkpath(dir_.filePath(QStringLiteral("epg_cache")));
        const QString index = guide::index_cache_path(dest());
        for (const QString &file : { dest(), index }) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old " + file.toUtf8());
        }
        Run run = start(QString::fromLatin1(path), 0, 1 << 20);
        finish(run);
        QVERIFY2(error_of(run).startsWith(error), qPrintable(error_of(run)));
        QVERIFY(run.results->isEmpty());
        QVERIFY(!QFile::exists(tmp()));
        for (const QString &file : { dest(), index }) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), "old " + file.toUtf8());
        }
    }

    // The usual ".xml.gz" address: gzip data without a content coding is
    // inflated; so is a body compressed in transfer. A gzip body that would
    // inflate beyond the cap is refused.
    void gzip_bodies()
    {
        const QByteArray guide = padded(small_guide(), 4000);
        server_.route(
            "/g.xml.gz", { .body = gzip_compress(guide), .content_type = "application/gzip" });
        Run run = start(QStringLiteral("/g.xml.gz"));
        finish(run);
        QCOMPARE(run.results->count(), 1);
        QCOMPARE(run.results->at(0).at(0).value<GuideFetchResult>().size, qint64(guide.size()));
        QFile f(dest());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), guide);

        server_.route("/coded.xml", { .body = guide, .gzip = true });
        Run coded = start(QStringLiteral("/coded.xml"));
        finish(coded);
        QCOMPARE(coded.results->count(), 1);
        QCOMPARE(coded.results->at(0).at(0).value<GuideFetchResult>().size, qint64(guide.size()));

        server_.route("/broken.gz",
            { .body = QByteArray("\x1f\x8b\x08\x00garbage that is no deflate data")
                          .leftJustified(200, 'x') });
        Run broken = start(QStringLiteral("/broken.gz"));
        finish(broken);
        QVERIFY2(error_of(broken).startsWith(QStringLiteral("The TV guide could not be unpacked")),
            qPrintable(error_of(broken)));
    }

    // With 262144 B/s a 1 MiB body that arrives at once takes about 4 s.
    void rate_limit_paces_the_body()
    {
        // 1 MiB at 256 KiB/s: the worker must hold back after some chunks
        // however fast the machine delivers them.
        server_.route("/big.xml", { .body = sized_guide(1048576) });
        Run run = start(QStringLiteral("/big.xml"), 262144);
        finish(run);
        QCOMPARE(run.results->count(), 1);
        QCOMPARE(QFileInfo(dest()).size(), 1048576);
        QVERIFY(run.worker->throttle_waits() > 0);

        // Without a limit the same body is never held back.
        Run free = start(QStringLiteral("/big.xml"), 0);
        finish(free);
        QCOMPARE(free.results->count(), 1);
        QCOMPARE(free.worker->throttle_waits(), 0);
    }

    // A limit set while the body flows paces the chunks after the change:
    // none waited before it, some after it.
    void changed_limit_paces_later_chunks()
    {
        // 2 MiB at 1 MiB/s from the server; the limit comes when a quarter
        // MiB is in, so most of the body flows after it.
        server_.route("/paced.xml", { .body = sized_guide(2097152), .bytes_per_second = 1048576 });
        Run run = start(QStringLiteral("/paced.xml"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(tmp()).size() >= 262144, 30000);
        QCOMPARE(run.worker->throttle_waits(), 0);
        run.worker->rate_limit_bps = 262144;
        finish(run);
        QCOMPARE(run.results->count(), 1);
        QVERIFY(run.worker->throttle_waits() > 0);
    }

    // A cancel while the worker waits for the limit ends it before the body
    // is through: no signal but finished, no temporary file, the old guide
    // untouched.
    void cancel_during_a_throttle_wait()
    {
        server_.route("/slow.xml", { .body = sized_guide(1048576) });
        Run run = start(QStringLiteral("/slow.xml"), 262144);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(tmp()).size() >= 262144, 10000);
        run.worker->cancel();
        QVERIFY(run.worker->wait(30000));
        finish(run);
        QVERIFY(run.results->isEmpty());
        QVERIFY(run.errors->isEmpty());
        QVERIFY(!QFile::exists(tmp()));
        QVERIFY(!QFile::exists(dest()));
    }

    // A generated guide (plain and gzip) counts every channel and programme.
    void generated_guide_counts()
    {
        guidegen::GuideSpec spec;
        spec.channels = 5;
        spec.days = 2;
        spec.per_day = 10;
        guidegen::GuideStats stats;
        const QString path = dir_.filePath(QStringLiteral("gen.xml"));
        QVERIFY(guidegen::write_guide(path, spec, &stats));
        const auto [channels, programmes] = guide::_quick_parse(path);
        QCOMPARE(channels, qint64(5));
        QCOMPARE(programmes, qint64(stats.programmes));
        // Downloaded, it is counted as it is written: as sent, as gzip data
        // and with a content coding.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray body = file.readAll();
        server_.route("/gen.xml", { .body = body });
        server_.route("/gen.xml.gz", { .body = gzip_compress(body) });
        server_.route("/gen-coded.xml", { .body = body, .gzip = true });
        for (const char *address : { "/gen.xml", "/gen.xml.gz", "/gen-coded.xml" }) {
            Run run = start(QString::fromLatin1(address));
            finish(run);
            QCOMPARE(run.results->count(), 1);
            const auto r = run.results->at(0).at(0).value<GuideFetchResult>();
            QCOMPARE(r.size, qint64(body.size()));
            QCOMPARE(r.channels, qint64(5));
            QCOMPARE(r.programmes, qint64(stats.programmes));
        }
    }

    // The short guide: "epg_listings" of an object, an empty list otherwise;
    // a body that is no JSON and an error status are failures.
    void short_guide_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("listings"); // empty: an error
        QTest::newRow("listings") << 200 << QByteArray(R"({"epg_listings": [{"title": "x"}]})")
                                  << QByteArray(R"([{"title":"x"}])");
        QTest::newRow("empty object") << 200 << QByteArray("{}") << QByteArray("[]");
        QTest::newRow("array") << 200 << QByteArray("[1, 2]") << QByteArray("[]");
        QTest::newRow("not json") << 200 << QByteArray("<html>") << QByteArray();
        QTest::newRow("404") << 404 << QByteArray("{}") << QByteArray();
    }
    void short_guide()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, listings);
        server_.route(
            "/short", { .status = status, .body = body, .content_type = "application/json" });
        EPGFetchThread worker(server_.url(QStringLiteral("/short")));
        QSignalSpy results(&worker, &EPGFetchThread::resultReady);
        QSignalSpy errors(&worker, &EPGFetchThread::error);
        QSignalSpy finished(&worker, &QThread::finished);
        worker.start();
        QVERIFY(finished.wait(15000));
        if (listings.isEmpty()) {
            QCOMPARE(errors.count(), 1);
            QVERIFY(results.isEmpty());
        } else {
            QCOMPARE(results.count(), 1);
            QCOMPARE(QByteArray::fromStdString(results.at(0).at(0).value<Json>().dump()), listings);
        }
    }
};

QTEST_GUILESS_MAIN(TestGuideDownload)
#include "test_guide_download.moc"
