// Reading guide documents byte by byte: characters and references cut by the
// reader's pieces, declared encodings, entities that must not be expanded or
// fetched, and nesting deep enough to matter (read or refused, and a cancel
// that ends a read in which no element ever ends).

#include "epg_index_thread.h"
#include "guide_index.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Times far ahead, so no cut-off drops them.
const QByteArray START = "21000101000000 +0000";
const QByteArray STOP = "21000101010000 +0000";

QByteArray programme(const QByteArray &inner, const QByteArray &channel = "c")
{
    return "<programme start=\"" + START + "\" stop=\"" + STOP + "\" channel=\"" + channel + "\">"
        + inner + "</programme>";
}

} // namespace

class TestGuideReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;
    int files_ = 0;

    QString write(const QByteArray &content, bool gzip = false)
    {
        const QString path = dir_.filePath(QStringLiteral("r%1.xml").arg(++files_));
        if (gzip) {
            gzFile gz = gzopen(QFile::encodeName(path).constData(), "wb");
            gzwrite(gz, content.constData(), unsigned(content.size()));
            gzclose(gz);
        } else {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(content);
        }
        return path;
    }
    // (title, desc) of the one programme of channel "c", or the failure.
    QStringList read(const QByteArray &document, bool gzip = false)
    {
        std::atomic<bool> cancelled { false };
        try {
            const auto built = guide::build_guide_index(write(document, gzip), 0, cancelled);
            const guide::ProgrammeListPtr list = built->index->find(QStringLiteral("c"));
            if (!list || list->size() != 1)
                return { QStringLiteral("no programme") };
            return { list->title(0), list->desc(0) };
        } catch (const std::exception &e) {
            return { QStringLiteral("error"), QString::fromUtf8(e.what()) };
        }
    }

private slots:
    void characters_and_references_cut_by_the_pieces()
    {
        // The text lands on every offset across the border of the reader's
        // first piece, plain and inflated from gzip.
        const QByteArray text = "A&amp;B<![CDATA[<C&D>]]>\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x8E\xAC"
                                "&#x1F3AC;&#233;&lt;&quot;";
        const QString expected = QStringLiteral("A&B<C&D>\u00e9\u6771\U0001F3AC\U0001F3AC\u00e9<\"");
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>";
        const QByteArray before = "<programme start=\"" + START + "\" stop=\"" + STOP
            + "\" channel=\"c\"><title>";
        for (qsizetype shift = 1; shift <= text.size(); ++shift) {
            const qsizetype pad = guide::GUIDE_READ_CHUNK - shift - head.size() - before.size()
                - qsizetype(std::strlen("<!---->"));
            const QByteArray doc = head + "<!--" + QByteArray(pad, 'x') + "-->" + before + text
                + "</title></programme></tv>\n";
            QCOMPARE(doc.indexOf(text), guide::GUIDE_READ_CHUNK - shift);
            for (const bool gzip : { false, true }) {
                const QStringList got = read(doc, gzip);
                QVERIFY2(got.value(0) == expected,
                    qPrintable(QStringLiteral("shift %1%2: %3")
                                   .arg(shift)
                                   .arg(gzip ? " gzip" : "")
                                   .arg(got.join(QLatin1Char('|')))));
            }
        }
    }

    void references_in_names_and_attributes()
    {
        const QByteArray doc = "<tv><channel id=\"a&amp;b\"><display-name>Caf&#xE9; &apos;1&apos;"
                               "</display-name><icon src=\"http://l/x?a=1&amp;b=2\"/></channel>"
            + programme("<title>T</title>", "a&amp;b") + "</tv>";
        std::atomic<bool> cancelled { false };
        const auto built = guide::build_guide_index(write(doc), 0, cancelled);
        QVERIFY(built->index->find(QStringLiteral("a&b")));
        QVERIFY(built->index->find(QStringLiteral("caf\u00e9 '1'")));
        QCOMPARE(*built->channel_logos->find(QStringLiteral("a&b")),
            QStringLiteral("http://l/x?a=1&b=2"));
    }

    void declared_encodings_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("title");
        const auto in = [](const QByteArray &encoding, const QByteArray &title) {
            return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<tv>"
                + programme("<title>" + title + "</title>") + "</tv>\n";
        };
        QTest::newRow("ISO-8859-1") << in("ISO-8859-1", "Caf\xE9 \xA4\xBC") << "Caf\u00e9 \u00a4\u00bc";
        QTest::newRow("iso-8859-1, lower case") << in("iso-8859-1", "\xFC\xDF") << "\u00fc\u00df";
        QTest::newRow("latin1 by another name") << in("latin1", "\xE9") << "\u00e9";
        QTest::newRow("windows-1252") << in("windows-1252", "\x80 \x93q\x94 \xE9")
                                      << "\u20ac \u201cq\u201d \u00e9";
        QTest::newRow("ISO-8859-15") << in("ISO-8859-15", "\xA4\xBC") << "\u20ac\u0152";
        QTest::newRow("KOI8-R") << in("KOI8-R", "\xEE\xCF\xD7\xCF\xD3\xD4\xC9")
                                << "\u041d\u043e\u0432\u043e\u0441\u0442\u0438";
        QTest::newRow("Shift_JIS") << in("Shift_JIS", "\x93\x8C\x8B\x9E") << "\u6771\u4eac";
        QTest::newRow("US-ASCII refuses a byte above 127") << in("US-ASCII", "a\xE9") << "error";
        QByteArray utf16 = "\xFF\xFE";
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><tv>")
            + QString::fromUtf8(programme("<title>X\u00e9</title>")) + QStringLiteral("</tv>");
        utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        QTest::newRow("UTF-16 with a byte-order mark") << utf16 << "X\u00e9";
        QTest::newRow("unknown encoding") << in("x-no-such", "a") << "error";
    }
    void declared_encodings()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, title);
        const QStringList got = read(document);
        QVERIFY2(got.value(0) == title, qPrintable(got.join(QLatin1Char('|'))));
    }

    void entities_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("title"); // "error" and a part of the message
        QTest::addColumn<QString>("message");
        const QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE tv [\n"
                                  "<!ENTITY a \"aaaaaaaaaa\">\n"
                                  "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                                  "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                                  "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
                                  "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
                                  "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
                                  "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n"
                                  "]>\n<tv>"
            + programme("<title>&g;</title>") + "</tv>";
        QTest::newRow("exponential expansion") << laughs << "error"
                                               << "expansion limit";
        QTest::newRow("a small internal entity")
            << "<!DOCTYPE tv [<!ENTITY nb \"&#160;\"><!ENTITY two \"&nb;&amp;&nb;\">]><tv>"
                + programme("<title>a&two;b</title>") + "</tv>"
            << "a\u00a0&\u00a0b"
            << "";
        QTest::newRow("external DTD named, not read")
            << "<!DOCTYPE tv SYSTEM \"http://127.0.0.1:9/xmltv.dtd\"><tv>"
                + programme("<title>ok</title>") + "</tv>"
            << "ok"
            << "";
        QTest::newRow("undeclared entity with an external DTD")
            << "<!DOCTYPE tv SYSTEM \"xmltv.dtd\"><tv>" + programme("<title>a&nbsp;</title>")
                + "</tv>"
            << "error"
            << "&nbsp;";
        QTest::newRow("external parameter entity")
            << "<!DOCTYPE tv [<!ENTITY % p SYSTEM \"file:///etc/passwd\"> %p;]><tv>"
                + programme("<title>x</title>") + "</tv>"
            << "error"
            << "%p;";
        QTest::newRow("unparsed entity")
            << "<!DOCTYPE tv [<!NOTATION n SYSTEM \"n\"><!ENTITY u SYSTEM \"u.png\" NDATA n>]><tv>"
                + programme("<title>x</title>") + "</tv>"
            << "error"
            << "&u;";
    }
    void entities()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, title);
        QFETCH(QString, message);
        const QStringList got = read(document);
        QVERIFY2(got.value(0) == title, qPrintable(got.join(QLatin1Char('|'))));
        QVERIFY2(got.value(1).contains(message), qPrintable(got.join(QLatin1Char('|'))));
    }

    void namespaces_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("title");
        // In a namespace, "title" is not the plain name: the first title in
        // document order wins over the direct child.
        const QByteArray inner = "<x><title>Deep</title></x><title>Direct</title>";
        QTest::newRow("no namespace") << "<tv>" + programme(inner) + "</tv>" << "Direct";
        QTest::newRow("default namespace")
            << "<tv xmlns=\"urn:x\">" + programme(inner) + "</tv>" << "Deep";
        QTest::newRow("default namespace undeclared again")
            << "<tv xmlns=\"urn:x\"><y xmlns=\"\">" + programme(inner) + "</y></tv>" << "Direct";
        QTest::newRow("declared prefix")
            << "<tv xmlns:p=\"urn:p\"><p:programme start=\"" + START + "\" stop=\"" + STOP
                + "\" channel=\"c\"><p:title>P</p:title></p:programme></tv>"
            << "P";
        QTest::newRow("prefix out of scope")
            << "<tv><a xmlns:p=\"urn:p\"/>" + programme("<p:title>P</p:title>") + "</tv>"
            << "error";
        QTest::newRow("undeclared prefix on an attribute")
            << "<tv>" + programme("<title q:lang=\"en\">T</title>") + "</tv>" << "error";
    }
    void namespaces()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, title);
        const QStringList got = read(document);
        QVERIFY2(got.value(0) == title, qPrintable(got.join(QLatin1Char('|'))));
    }

    void deep_nesting_is_read_or_refused()
    {
        // 100,000 levels inside a programme: read, the title found at the
        // bottom; one level more than the limit: refused.
        const int levels = 100000;
        QByteArray doc = "<tv><programme start=\"" + START + "\" stop=\"" + STOP
            + "\" channel=\"c\">";
        doc += QByteArray("<a>").repeated(levels) + "<title>Deep</title>"
            + QByteArray("</a>").repeated(levels) + "</programme></tv>";
        QCOMPARE(read(doc).value(0), QStringLiteral("Deep"));
        const int too_deep = int(guide::MAX_XML_DEPTH);
        const QByteArray deeper = "<tv>" + QByteArray("<a>").repeated(too_deep)
            + QByteArray("</a>").repeated(too_deep) + "</tv>";
        const QStringList refused = read(deeper);
        QCOMPARE(refused.value(0), QStringLiteral("error"));
        QVERIFY2(refused.value(1).contains(QStringLiteral("nested too deeply")),
            qPrintable(refused.value(1)));
    }

    void cancel_ends_a_read_in_which_no_element_ends()
    {
        // Fed through a pipe: deep start tags, then comments for as long as the
        // worker reads. A cancel must end the run although no element ends.
        std::signal(SIGPIPE, SIG_IGN);
        const QString path = dir_.filePath(QStringLiteral("pipe.xml"));
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        std::atomic<bool> stop { false };
        std::atomic<qint64> written { 0 };
        std::thread writer([&] {
            int fd = -1;
            while (!stop && fd < 0) {
                fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (fd < 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (fd < 0)
                return;
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            QByteArray data = "<tv><programme start=\"" + START + "\" stop=\"" + STOP
                + "\" channel=\"c\">" + QByteArray("<a>").repeated(50000);
            const QByteArray comment = "<!--" + QByteArray(64 * 1024, 'c') + "-->";
            while (!stop) {
                const ssize_t n = ::write(fd, data.constData(), size_t(data.size()));
                if (n <= 0)
                    break;
                written += n;
                data = n < data.size() ? data.mid(n) : comment;
            }
            ::close(fd);
        });
        EPGIndexThread worker(path, QStringLiteral("playlist::deep"));
        QSignalSpy ready(&worker, &EPGIndexThread::resultReady);
        QSignalSpy error(&worker, &EPGIndexThread::error);
        QSignalSpy finished(&worker, &QThread::finished);
        worker.start();
        // Well past the start tags and the pipe's own buffer: the worker reads.
        QTRY_VERIFY_WITH_TIMEOUT(written > 8 * 1024 * 1024, 60000);
        QVERIFY(worker.isRunning());
        worker.cancel();
        QVERIFY(finished.count() > 0 || finished.wait(60000));
        stop = true;
        writer.join();
        QCOMPARE(ready.count() + error.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestGuideReader)
#include "test_guide_reader.moc"
