// The fast element count of a guide against the full XML reader's count:
// wherever the fast counter is sure of a document its counts must be the
// reader's, whatever pieces the document arrives in; the usual guide shapes
// must not need the reader; damaged and unusual documents either give the
// reader's counts or are left to it. A fuzz run of damaged guides holds the
// counter to that on shapes no table lists. The counting thread gives the
// counter's counts.

#include "epg_xml_fetch_thread.h"
#include "guide_element_count.h"
#include "guide_gen.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Counts = std::pair<qint64, qint64>;

Counts reader_counts(const QByteArray &doc)
{
    QBuffer buffer;
    buffer.setData(doc);
    buffer.open(QIODevice::ReadOnly);
    return guide::count_with_reader(buffer);
}

struct Fast
{
    bool unsure;
    Counts counts;
};

// The fast count of `doc` fed in pieces of `piece` bytes (0: all at once),
// or of random sizes up to -piece when negative.
Fast fast_counts(const QByteArray &doc, int piece = 0, quint32 seed = 1)
{
    guide::ElementCounter counter;
    QRandomGenerator random(seed);
    qsizetype at = 0;
    while (at < doc.size()) {
        qsizetype size = doc.size() - at;
        if (piece > 0)
            size = std::min<qsizetype>(size, piece);
        else if (piece < 0)
            size = std::min<qsizetype>(size, 1 + random.bounded(-piece));
        if (!counter.feed(doc.constData() + at, size))
            break;
        at += size;
    }
    counter.finish();
    return { counter.unsure(), { counter.channels(), counter.programmes() } };
}

const QByteArray PROLOG = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const QByteArray BODY = "<channel id=\"a\"><display-name>A &amp; B</display-name></channel>\n"
                        "<programme channel=\"a\" start=\"1\"><title lang='en'>T&#233;l&#xE9;"
                        "</title><desc><![CDATA[a <b> & c]]></desc></programme>\n"
                        "<programme channel=\"a\" start=\"2\" />\n";

QByteArray guide_of(const QByteArray &prolog, const QByteArray &inner)
{
    return prolog + "<tv>" + inner + "</tv>\n";
}

} // namespace

class TestGuideElementCount : public QObject
{
    Q_OBJECT

private slots:
    // Each document: the reader's counts, the fast counter's whether it is
    // sure or not, and whether it must be sure (the shapes real guides take).
    void matches_the_reader_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<bool>("sure");
        const QByteArray plain = guide_of(PROLOG, BODY);
        QTest::newRow("plain guide") << plain << true;
        QTest::newRow("bom, doctype, comments, stylesheet")
            << guide_of("\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8' standalone=\"yes\"?>"
                        "<!-- made by hand -->\n<?xml-stylesheet href=\"a.xsl\"?>\n"
                        "<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n",
                   BODY + "<!-- between -->")
            << true;
        QTest::newRow("no declaration") << guide_of("", BODY) << true;
        QTest::newRow("attribute values with > and ]]>")
            << guide_of(PROLOG, "<programme a=\"1 > 0\" b=']]>'/>") << true;
        QTest::newRow("blanks in tags") << guide_of(PROLOG, "<channel\n id = \"a\" ></channel >")
                                        << true;
        QTest::newRow("utf-8 text") << guide_of(PROLOG, "<channel>Ça — 日本 😀</channel>") << true;
        QTest::newRow("names ending in the words")
            << guide_of(PROLOG, "<MyChannel/><TVPROGRAMME/><program/><channels/>") << true;
        QTest::newRow("truncated in a programme") << plain.left(plain.indexOf("<desc>") + 3)
                                                  << true;
        QTest::newRow("truncated in a reference") << plain.left(plain.indexOf("&amp;") + 3)
                                                  << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("prolog only") << PROLOG << true;
        QTest::newRow("junk after the root") << plain + "junk<x/>" << true;
        QTest::newRow("root alone") << PROLOG + "<tv/>" << true;
        // Left to the reader, or faults it may take its own way.
        QTest::newRow("undeclared entity") << guide_of(PROLOG, "<channel>&nbsp;</channel>")
                                           << false;
        QTest::newRow("namespace prefix")
            << guide_of(PROLOG, "<x:channel xmlns:x=\"urn:x\"/><x:programme/>") << false;
        QTest::newRow("undeclared prefix") << guide_of(PROLOG, "<x:channel/>") << false;
        QTest::newRow("latin-1 declared")
            << guide_of("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "<channel>\xE9</channel>")
            << false;
        QTest::newRow("internal subset")
            << guide_of("<!DOCTYPE tv [<!ENTITY e \"<channel/>\">]>", "&e;<channel/>") << false;
        QTest::newRow("mismatched end tag")
            << guide_of(PROLOG, "<channel></programme><channel/>") << false;
        QTest::newRow("control character") << guide_of(PROLOG, "<channel>\x01</channel>") << false;
        QTest::newRow("]]> in text") << guide_of(PROLOG, "<channel>]]></channel>") << false;
        QTest::newRow("-- in a comment") << guide_of(PROLOG, "<!-- a -- b --><channel/>") << false;
        QTest::newRow("attribute twice") << guide_of(PROLOG, "<channel a=\"1\" a=\"2\"/>") << false;
        QTest::newRow("attributes not apart") << guide_of(PROLOG, "<channel a=\"1\"b=\"2\"/>")
                                              << false;
        QTest::newRow("< in a value") << guide_of(PROLOG, "<channel a=\"<\"/><channel/>") << false;
        QTest::newRow("text before the root") << "hello" + guide_of(PROLOG, BODY) << false;
        QTest::newRow("declaration not first") << " " + plain << false;
        QTest::newRow("broken utf-8") << guide_of(PROLOG, "<channel>\xC3(</channel><channel/>")
                                      << false;
        QTest::newRow("character reference zero")
            << guide_of(PROLOG, "<channel>&#0;</channel><channel/>") << false;
        QTest::newRow("second root") << PROLOG + "<tv/><tv><channel/></tv>" << true;
        QTest::newRow("utf-16 bom") << QByteArray("\xFF\xFE<\0t\0v\0/\0>\0", 12) << false;
    }
    void matches_the_reader()
    {
        QFETCH(QByteArray, doc);
        QFETCH(bool, sure);
        const Counts expected = reader_counts(doc);
        for (const int piece : { 0, 1, 7, -64 }) {
            const Fast fast = fast_counts(doc, piece);
            QCOMPARE(!fast.unsure, sure);
            if (!fast.unsure)
                QCOMPARE(fast.counts, expected);
        }
        // The counting pass of the download gives the reader's counts either way.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("guide.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(doc);
        file.close();
        QCOMPARE(guide::_quick_parse(path), expected);
    }

    // A generated guide (CDATA and plain descriptions, extras) is counted
    // without the reader, in pieces of any size.
    void generated_guide()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gen.xml"));
        guidegen::GuideSpec spec;
        spec.channels = 7;
        spec.days = 2;
        spec.per_day = 12;
        spec.extras = true;
        spec.varied = true;
        guidegen::GuideStats stats;
        QVERIFY(guidegen::write_guide(path, spec, &stats));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray doc = file.readAll();
        const Fast fast = fast_counts(doc, -5000);
        QVERIFY(!fast.unsure);
        QCOMPARE(fast.counts, Counts(7, stats.programmes));
        QCOMPARE(fast.counts, reader_counts(doc));
        // On a thread of its own, fed faster than it counts.
        guide::CountingThread thread;
        for (qsizetype at = 0; at < doc.size(); at += 1000)
            thread.feed(doc.constData() + at, std::min<qsizetype>(1000, doc.size() - at));
        const guide::ElementCounter &counted = thread.finish();
        QVERIFY(!counted.unsure());
        QCOMPARE(Counts(counted.channels(), counted.programmes()), fast.counts);
    }

    // Damaged guides (bytes deleted, replaced or inserted, cut short), fed in
    // random pieces: the counter is unsure or gives the reader's counts.
    void damaged_guides_match_the_reader()
    {
        const QByteArray bases[] = {
            guide_of(PROLOG + "<!DOCTYPE tv SYSTEM \"x.dtd\"><!-- c -->",
                BODY + BODY + "<channel a='x'>&lt;&gt;&quot;&apos;&#65;</channel>"),
            guide_of("\xEF\xBB\xBF<?xml version='1.0'?><?xml-stylesheet href='s'?>"
                     "<!DOCTYPE tv PUBLIC \"-//X//EN\" \"x.dtd\">",
                "<channel>\xC3\xA9\xE2\x80\x94</channel><programme/>" + BODY),
        };
        static const char alphabet[] = "<>/&;!?-[]'\"= \n#x:aAC\x01\x80\xC3\xA9\xEF\xBF\xBE\xF0\xED";
        QRandomGenerator random(20240101);
        int sure = 0;
        for (int round = 0; round < 6000; ++round) {
            QByteArray doc = bases[round % 2];
            const int edits = 1 + random.bounded(4);
            for (int e = 0; e < edits && !doc.isEmpty(); ++e) {
                const qsizetype at = random.bounded(doc.size());
                const char c = alphabet[random.bounded(int(sizeof(alphabet) - 1))];
                switch (random.bounded(4)) {
                case 0:
                    doc.remove(at, 1 + random.bounded(3));
                    break;
                case 1:
                    doc[at] = c;
                    break;
                case 2:
                    doc.insert(at, c);
                    break;
                default:
                    doc.truncate(at);
                }
            }
            const Fast fast = fast_counts(doc, -40, quint32(round));
            if (fast.unsure)
                continue;
            ++sure;
            const Counts expected = reader_counts(doc);
            QVERIFY2(fast.counts == expected,
                qPrintable(QStringLiteral("%1/%2 instead of %3/%4 in:\n%5")
                               .arg(fast.counts.first)
                               .arg(fast.counts.second)
                               .arg(expected.first)
                               .arg(expected.second)
                               .arg(QString::fromUtf8(doc))));
        }
        // Most damage lies in text or leaves a shorter document the counter
        // still vouches for; the run must test the sure side too.
        QVERIFY2(sure > 1000, qPrintable(QString::number(sure)));
    }
};

QTEST_GUILESS_MAIN(TestGuideElementCount)
#include "test_guide_element_count.moc"
