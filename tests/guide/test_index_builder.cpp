// The index builder: what a guide document becomes (keys, order, texts,
// names and logos), the history cut-off, bad documents, the index cache file
// and its reading back, and the worker's signals, cancel and cache writes.

#include "epg_index_thread.h"
#include "guide_gen.h"
#include "guide_index.h"
#include "guide_time.h"
#include "text_caps.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

using guide::GuideIndex;
using guide::ProgrammeListPtr;

namespace {

// Times far ahead, so the worker's own cut-off never drops them.
constexpr double T0 = 4102444800.0; // 2100-01-01 00:00 UTC
// The same moment as T0 in the guide's own notation, for documents put together without at().
const char T0_TEXT[] = "21000101000000 +0000";

// Counts from T0 in UTC: at(1, 59, 59) gives 21000101015959 +0000. The hours are widened before
// the multiplication, since 900000 hours are 3240000000 seconds, more than a 32-bit int holds.
QString at(int hours_after, int minutes = 0, int seconds = 0)
{
    const qint64 t = qint64(T0) + qint64(hours_after) * 3600 + minutes * 60 + seconds;
    return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss"))
        + QStringLiteral(" +0000");
}

// inner goes in as raw markup, so callers can pass child elements, CDATA or faulty text. All four
// values are filled in by one arg call, which leaves a percent sign inside inner alone. The
// closing line break puts each programme on its own line, which matters where an error's line
// number is checked.
QString programme(const QString &channel, int from, int to, const QString &inner)
{
    return QStringLiteral("<programme start=\"%1\" stop=\"%2\" channel=\"%3\">%4</programme>\n")
        .arg(at(from), at(to), channel, inner);
}

// An unknown key gives an empty list, so a missing channel shows up as a failed comparison and not
// as a null pointer being read.
QStringList titles(const GuideIndex &index, const QString &key)
{
    QStringList out;
    const ProgrammeListPtr list = index.find(key);
    if (list)
        for (qsizetype i = 0; i < list->size(); ++i)
            out << list->title(i);
    return out;
}

// Copies whole records out of the shared list, for checks on times and descriptions as well as
// titles. An unknown key gives an empty vector, so callers check the size before they read an
// element.
std::vector<guide::GuideProgramme> programmes(const GuideIndex &index, const QString &key)
{
    std::vector<guide::GuideProgramme> out;
    if (const ProgrammeListPtr list = index.find(key))
        for (qsizetype i = 0; i < list->size(); ++i)
            out.push_back(list->at(i));
    return out;
}

// What one worker run reported.
struct WorkerRun
{
    // Counts, not flags, so that a signal sent twice is noticed. payload and error stay empty
    // unless their signal came.
    int ready = 0;
    int errors = 0;
    guide::GuideIndexPayloadPtr payload;
    QString error;
};

// Runs one worker from start to finish and collects its signals. With cancel_first the worker is
// cancelled before it starts, so the request has to outlast start(). If the thread does not finish
// within 60 seconds, the returned run has zero counts.
WorkerRun run_worker(const QString &path, const QString &key, bool cancel_first = false)
{
    EPGIndexThread worker(path, key);
    // The spies are attached before start(), or a quick worker could send its signals unseen.
    QSignalSpy ready(&worker, &EPGIndexThread::resultReady);
    QSignalSpy error(&worker, &EPGIndexThread::error);
    QSignalSpy finished(&worker, &QThread::finished);
    if (cancel_first)
        worker.cancel();
    worker.start();
    WorkerRun run;
    if (!finished.wait(60000))
        return run;
    // Read only after finished, when the thread has nothing more to send.
    run.ready = int(ready.count());
    run.errors = int(error.count());
    if (run.ready)
        run.payload = ready.at(0).at(0).value<guide::GuideIndexPayloadPtr>();
    if (run.errors)
        run.error = error.at(0).at(0).toString();
    return run;
}

// The guide read in one piece, or in two parts at once whatever its size.
std::optional<guide::BuiltIndex> read_whole_or_parts(const QString &path, bool parts)
{
    std::atomic<bool> cancelled { false };
    // The last argument holds the number of threads and the size from which a guide is split. With
    // 2 and 1 even a tiny document is split; with 1 and 0 a single thread reads it whole. The
    // cut-off of 0 keeps all programmes of these tests.
    return guide::build_guide_index(path, 0, cancelled, { parts ? 2 : 1, parts ? 1 : 0 });
}

} // namespace

// The cases write small documents into one temporary folder, build an index from them and look up
// the result. Documents with a known fault go through failure(), which turns the exception into
// text. The worker cases run the same builder on its thread and look at the signals and files it
// leaves.
class TestIndexBuilder : public QObject
{
    Q_OBJECT

private:
    // Holds all documents and cache files of the run and removes them when the test object is
    // destroyed.
    QTemporaryDir dir_;
    int files_ = 0;

    // Returns the path of a new numbered file: g1.xml, g2.xml and so on, so no document overwrites
    // an earlier one. The file is closed when f goes out of scope, so its content is on disk
    // before the caller reads it.
    QString write(const QByteArray &content)
    {
        const QString path = dir_.filePath(QStringLiteral("g%1.xml").arg(++files_));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    guide::BuiltIndex build(const QString &body, double cutoff = T0)
    {
        const QString path = write(
            ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n" + body + "</tv>\n").toUtf8());
        std::atomic<bool> cancelled { false };
        std::optional<guide::BuiltIndex> built = guide::build_guide_index(path, cutoff, cancelled);
        if (!built)
            qFatal("cancelled");
        return *built;
    }
    // Gives the text of the error, or an empty string if the document was accepted. Callers look
    // for a message that is not empty, so an accepted document fails their check.
    QString failure(const QByteArray &document)
    {
        std::atomic<bool> cancelled { false };
        try {
            guide::build_guide_index(write(document), 0, cancelled);
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

private slots:
    // The declared id has blanks around it and the programmes use it without them, so both sides
    // meet only if the id is trimmed. The blank display name and the empty icon address must be
    // passed over for the next usable ones.
    void channels_keys_and_order()
    {
        const QString body
            = QStringLiteral(
                  "<channel id=\" BBC1.uk \"><display-name>BBC One</display-name>"
                  "<display-name> BBC 1 HD </display-name><display-name>  </display-name>"
                  "<icon src=\"\"/><icon src=\" http://l/bbc.png \"/></channel>\n")
            + programme(QStringLiteral("BBC1.uk"), 3, 4, QStringLiteral("<title>Third</title>"))
            + programme(QStringLiteral("BBC1.uk"), 1, 2, QStringLiteral("<title>First</title>"))
            + programme(QStringLiteral("BBC1.uk"), 1, 3, QStringLiteral("<title>Second</title>"))
            + programme(QStringLiteral("BBC1.uk"), 5, 5, QStringLiteral("<title>Empty</title>"))
            + programme(QStringLiteral("other"), 1, 2, QStringLiteral("<title>Alone</title>"))
            + programme(QStringLiteral("bbc1.UK"), 1, 2, QStringLiteral("<title>Case</title>"))
            + QStringLiteral("<channel id=\"nothing\"><display-name>No shows</display-name>"
                             "</channel>\n");
        const guide::BuiltIndex b = build(body);
        // Equal starts keep document order; a stop equal to its start drops.
        QCOMPARE(titles(*b.index, "bbc one"), QStringList({ "First", "Second", "Third" }));
        // Compares the pointers: two names of a channel lead to one shared list, not to two equal
        // copies.
        QVERIFY(b.index->find("bbc 1 hd") == b.index->find("bbc one"));
        // "bbc1.UK" differs from the id in case only: a list of its own,
        // without the channel's names, and it owns the common key as the
        // later one.
        QCOMPARE(titles(*b.index, "bbc1.uk"), QStringList({ "Case" }));
        // Unknown channel: its own key, no name or logo.
        QCOMPARE(titles(*b.index, "other"), QStringList({ "Alone" }));
        QVERIFY(!b.channel_names->contains("other"));
        // A channel without programmes has no key; key order is first use.
        QVERIFY(!b.index->find("nothing"));
        QVERIFY(!b.index->find("no shows"));
        // "bbc1.uk" stays first although the later channel took it over: a new owner replaces the
        // list under the key but not the key's place in the order.
        QCOMPARE(b.index->lists.keys(), QStringList({ "bbc1.uk", "bbc one", "bbc 1 hd", "other" }));
        // The channel that now owns this key has no name or logo of its own, so those of the
        // declared channel remain.
        QCOMPARE(*b.channel_names->find("bbc1.uk"), QStringLiteral("BBC One"));
        QCOMPARE(*b.channel_logos->find("bbc1.uk"), QStringLiteral("http://l/bbc.png"));
        QCOMPARE(b.channel_names->size(), 1);
    }

    // inner is the markup inside a single programme element; title and desc are what the index
    // must hold for it. Where the programme has no description, the title is expected in its
    // place.
    void titles_and_descriptions_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("desc");
        QTest::newRow("plain") << "<title> A </title><desc> About A </desc>"
                               << "A"
                               << "About A";
        QTest::newRow("no description: the title") << "<title>A</title>"
                                                   << "A"
                                                   << "A";
        QTest::newRow("nothing") << "<category>News</category>"
                                 << ""
                                 << "";
        // No element is called title here, so the one whose name ends in it is taken.
        QTest::newRow("sub-title only") << "<sub-title>Part 2</sub-title><desc>D</desc>"
                                        << "Part 2"
                                        << "D";
        // The deeper title comes first in the document, yet the direct child wins: depth counts
        // before position.
        QTest::newRow("direct child before a deeper one")
            << "<x><title>Deep</title></x><title>Direct</title>"
            << "Direct"
            << "Direct";
        // A title without text does not end the search; the expected result is the deeper one.
        QTest::newRow("empty direct child: first at any depth is that same one")
            << "<title></title><x><title>Deep</title></x>"
            << "Deep"
            << "Deep";
        // Blanks alone give no usable title either, so the result is the same as for the empty
        // element.
        QTest::newRow("blank direct child counts, then trims to empty")
            << "<title>  </title><x><title>Deep</title></x>"
            << "Deep"
            << "Deep";
        // Only the text up to the first child element counts: "bold" lies inside the child and
        // "tail" after it.
        QTest::newRow("text before the first child only") << "<title>Head<b>bold</b>tail</title>"
                                                          << "Head"
                                                          << "Head";
        // Entities, CDATA and plain text join into one title, and the comment between them does
        // not cut it short. The decimal 233 and the hexadecimal E9 are the same letter.
        QTest::newRow("CDATA, entities and a comment")
            << "<title>Tom &amp; <![CDATA[<Jerry>]]><!-- x --> &#233;t&#xE9;</title>"
            << "Tom & <Jerry> \u00e9t\u00e9"
            << "Tom & <Jerry> \u00e9t\u00e9";
        QTest::newRow("namespaced names are found by their ending")
            << "<t:title xmlns:t=\"urn:t\">NS</t:title><t:desc xmlns:t=\"urn:t\">ND</t:desc>"
            << "NS"
            << "ND";
        QTest::newRow("upper-case names are found by their ending") << "<TITLE>Up</TITLE>"
                                                                    << "Up"
                                                                    << "Up";
        // Letters that take several bytes in UTF-8 stand before the ending, so the comparison has
        // to line up with the end of the name and not with its start.
        QTest::newRow("letters outside ASCII before the ending")
            << "<überTitle>Loose</überTitle><時desc>D</時desc>"
            << "Loose"
            << "D";
        // Each of these names comes close to desc: too short, its tail without the d, or its
        // letters without the c. None may be taken, and the real desc after them must still be
        // found.
        QTest::newRow("a name shorter than the ending, or ending in other letters")
            << "<title>T</title><c>short</c><esc>esc</esc><xdes>xdes</xdes><é>acute</é>"
               "<desc>D</desc>"
            << "T"
            << "D";
        // Cut to their caps by code points, a pair never split.
        const QString pairs
            = "x" + QString::fromUtf8("\U0001F3AC").repeated(textcaps::NAME_MAX_CHARS);
        // The cap counts code points, while QString counts UTF-16 units. With a cap of 3 the
        // result is x and two emoji, 1 + 2 * 2 = 5 units, which is 2 * 3 - 1.
        const QString cut_title = pairs.left(2 * textcaps::NAME_MAX_CHARS - 1);
        // The blanks around the title must be gone before it is cut, or the leading one would use
        // up a place. The description is five characters over its own cap and loses exactly those.
        QTest::newRow("long title and description") << "<title> " + pairs + " </title><desc>"
                + QString(textcaps::DESCRIPTION_MAX_CHARS + 5, 'd')
                + "</desc>" << cut_title << QString(textcaps::DESCRIPTION_MAX_CHARS, 'd');
        QTest::newRow("long title, no description: the cut title")
            << "<title>" + pairs + "</title>" << cut_title << cut_title;
        // The character at the cap is the blank after the last t. It has to be trimmed after the
        // cut, which leaves one character less than the cap.
        QTest::newRow("blank where the title is cut")
            << "<title>" + QString(textcaps::NAME_MAX_CHARS - 1, 't') + " and more</title>"
            << QString(textcaps::NAME_MAX_CHARS - 1, 't')
            << QString(textcaps::NAME_MAX_CHARS - 1, 't');
        QTest::newRow("not ASCII") << "<title>Новости 東京 \U0001F3AC</title>"
                                   << "Новости 東京 \U0001F3AC"
                                   << "Новости 東京 \U0001F3AC";
    }
    void titles_and_descriptions()
    {
        QFETCH(QString, inner);
        QFETCH(QString, title);
        QFETCH(QString, desc);
        const guide::BuiltIndex b = build(programme(QStringLiteral("c"), 1, 2, inner));
        const auto p = programmes(*b.index, "c");
        // A programme without any title or description is still kept, so each row has one record.
        // The check also guards the p[0] below.
        QCOMPARE(int(p.size()), 1);
        QCOMPARE(p[0].title, title);
        QCOMPARE(p[0].desc, desc);
    }

    void history_cut_off_and_times()
    {
        // Ending exactly at the cut-off stays, a second earlier goes; a start
        // after its stop, a missing stop or an unreadable time drop the programme.
        const double cutoff = T0 + 7200;
        // The cut-off is 02:00. The first programme ends at that moment and the second at
        // 01:59:59.
        const QString body
            = programme(QStringLiteral("c"), 1, 2, QStringLiteral("<title>At cut-off</title>"))
            + QStringLiteral("<programme start=\"%1\" stop=\"%2\" channel=\"c\"><title>Second "
                             "early</title></programme>\n")
                  .arg(at(1), at(1, 59, 59))
            + programme(QStringLiteral("c"), 5, 4, QStringLiteral("<title>Backwards</title>"))
            + QStringLiteral("<programme start=\"%1\" channel=\"c\"><title>No stop</title>"
                             "</programme>\n")
                  .arg(at(3))
            + QStringLiteral("<programme start=\"soon\" stop=\"%1\" channel=\"c\"><title>Bad "
                             "start</title></programme>\n")
                  .arg(at(4))
            + QStringLiteral("<programme start=\"%1\" stop=\"%2\"><title>No channel</title>"
                             "</programme>\n")
                  .arg(at(3), at(4))
            + programme(QStringLiteral("c"), 900000, 900001, QStringLiteral("<title>Far</title>"));
        const guide::BuiltIndex b = build(body, cutoff);
        // Two of the seven programmes remain. "Far" starts 900000 hours after T0, more than a
        // century on, so a distant time alone is no reason to drop a programme.
        QCOMPARE(titles(*b.index, "c"), QStringList({ "At cut-off", "Far" }));
        const auto p = programmes(*b.index, "c");
        QCOMPARE(p[0].start, T0 + 3600);
        // Staying in the index does not change the times: the programme keeps its own start, an
        // hour before the cut-off, and its stop.
        QCOMPARE(p[0].stop, cutoff);
    }

    void shared_names_go_to_the_later_channel()
    {
        // B's first programme comes after A's, so B owns the common name;
        // A's display name equal to C's id goes to C, which comes later.
        const QString body
            = QStringLiteral("<channel id=\"A\"><display-name>Common</display-name>"
                             "<display-name>c</display-name></channel>"
                             "<channel id=\"B\"><display-name>Common</display-name></channel>\n")
            + programme(QStringLiteral("A"), 1, 2, QStringLiteral("<title>a</title>"))
            + programme(QStringLiteral("B"), 1, 2, QStringLiteral("<title>b</title>"))
            + programme(QStringLiteral("C"), 1, 2, QStringLiteral("<title>cc</title>"))
            + programme(QStringLiteral("A"), 2, 3, QStringLiteral("<title>a2</title>"));
        const guide::BuiltIndex b = build(body);
        QCOMPARE(titles(*b.index, "common"), QStringList({ "b" }));
        QCOMPARE(titles(*b.index, "c"), QStringList({ "cc" }));
        // Losing both display names costs A nothing under its own id. Its second programme comes
        // after those of B and C but does not win a name back, because the first programme settles
        // which channel is later.
        QCOMPARE(titles(*b.index, "a"), QStringList({ "a", "a2" }));
    }

    // The second element stands after the programme, so names can be tied to lists only once the
    // whole document has been read.
    void channel_declared_twice()
    {
        // The later element's names replace the earlier ones; its missing
        // logo keeps the earlier logo.
        const QString body = QStringLiteral("<channel id=\"D\"><icon src=\"http://l/d.png\"/>"
                                            "<display-name>Dee</display-name></channel>\n")
            + programme(QStringLiteral("D"), 1, 2, QStringLiteral("<title>d</title>"))
            + QStringLiteral("<channel id=\"D\"><display-name>Dee 2</display-name></channel>\n");
        const guide::BuiltIndex b = build(body);
        QCOMPARE(titles(*b.index, "dee 2"), QStringList({ "d" }));
        // The replaced name must not stay behind as a key to the same list.
        QVERIFY(!b.index->find("dee"));
        QCOMPARE(*b.channel_names->find("d"), QStringLiteral("Dee 2"));
        QCOMPARE(*b.channel_logos->find("d"), QStringLiteral("http://l/d.png"));
    }

    // message is a fragment the error must contain: "line" where the position is what helps, or
    // the entity's name where that is the cause.
    void bad_documents_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("message");
        const QByteArray head = "<?xml version=\"1.0\"?>\n<tv>\n";
        const QByteArray prog = programme("c", 1, 2, "<title>x</title>").toUtf8();
        // Thirty bytes of the last programme end inside its start attribute, after twelve of the
        // fourteen digits.
        QTest::newRow("truncated") << head + prog + prog.left(30) << "line";
        // nbsp is known from HTML, but XML predefines only amp, lt, gt, quot and apos.
        QTest::newRow("undeclared entity") << head + "<programme>&nbsp;</programme></tv>"
                                           << "nbsp";
        // The entity is declared, but its text lies in another file. The build must fail and name
        // the entity instead of putting that file's text into the title.
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE tv [<!ENTITY ext SYSTEM "
                          "\"file:///etc/passwd\">]>\n<tv><programme channel=\"c\">"
                          "<title>&ext;</title></programme></tv>")
            << "ext";
        // The bytes FF and FE do not occur in valid UTF-8. The programme before them is fine, so
        // the fault is met in the middle of reading.
        QTest::newRow("invalid UTF-8") << head + prog + "<title>\xff\xfe</title></tv>"
                                       << "line";
        // XML allows one root element, so the second tv is an error even though the first guide is
        // complete.
        QTest::newRow("content after the end") << head + prog + "</tv><tv/>"
                                               << "line";
        QTest::newRow("empty file") << QByteArray() << "line";
    }
    void bad_documents()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);
        const QString text = failure(document);
        QVERIFY2(text.contains(message), qPrintable(text));
    }

    void huge_text_is_refused()
    {
        // One text node of 40 MB: refused once 16 MB are pending, so the
        // memory the reader takes stays bounded.
        QByteArray doc = "<tv><programme channel=\"c\"><desc>";
        // Well over the 16 MB limit, so the refusal has to come while the text is still being read
        // and not at its end tag.
        doc.append(QByteArray(40 * 1024 * 1024, 'a'));
        doc.append("</desc></programme></tv>");
        const QString text = failure(doc);
        QVERIFY2(text.contains(QStringLiteral("too long")), qPrintable(text));
    }

    // Two outcomes that callers must keep apart: a file that cannot be read throws, while a
    // cancelled build returns an empty optional.
    void missing_file_and_cancel()
    {
        std::atomic<bool> cancelled { false };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
            guide::build_guide_index(dir_.filePath("absent.xml"), 0, cancelled));
        cancelled = true;
        // The document is valid and the flag was set before the call, so the empty result comes
        // from the cancel alone.
        QVERIFY(!guide::build_guide_index(write("<tv><a/></tv>"), 0, cancelled));
    }

    void generated_guides_plain_and_gzip()
    {
        // A varied guide (offsets, Z, local times and zone names, missing
        // stops, CDATA, entities, comments, sub-titles, names after their
        // programmes) as a file and as gzip.
        guidegen::GuideSpec spec;
        spec.channels = 4;
        spec.days = 3;
        spec.per_day = 24;
        spec.names_per_channel = 2;
        spec.varied = true;
        spec.first_day = QDate(2100, 1, 1);
        // One spec under two names, so both files hold the same programmes and the same
        // expectations apply to each.
        for (const QString &name : { QStringLiteral("v.xml"), QStringLiteral("v.xml.gz") }) {
            const QString path = dir_.filePath(name);
            guidegen::GuideStats stats;
            QVERIFY(guidegen::write_guide(path, spec, &stats));
            std::atomic<bool> cancelled { false };
            const auto built = guide::build_guide_index(path, 0, cancelled);
            QVERIFY(built);
            for (int c = 0; c < spec.channels; ++c) {
                const ProgrammeListPtr list = built->index->find(guidegen::channel_id(c));
                QVERIFY(list);
                // Second names are keyed in lower case and lead to the very list of the id, even
                // where the channel element follows its programmes.
                QVERIFY(built->index->find(guidegen::display_name(c, 1).toLower()) == list);
                QCOMPARE(*built->channel_names->find(guidegen::channel_id(c)),
                    guidegen::display_name(c, 0));
                // s counts the generated slots, 3 * 24 = 72 for each channel, and i the programmes
                // kept. They drift apart because programmes without a stop are dropped, so i moves
                // on only after a kept one.
                qsizetype i = 0;
                for (qint64 s = 0; s < spec.days * spec.per_day; ++s) {
                    if (guidegen::varied_without_stop(c, s))
                        continue;
                    QVERIFY(i < list->size());
                    QCOMPARE(list->start(i), guidegen::slot_start(spec, s));
                    QCOMPARE(list->title(i), guidegen::programme_title(c, s));
                    QCOMPARE(list->desc(i), guidegen::programme_desc(c, s, spec.desc_chars));
                    ++i;
                }
                // After the last slot i must equal the size, or the index holds programmes beyond
                // the expected ones.
                QCOMPARE(list->size(), i);
            }
        }
    }

    void reading_in_parts_gives_the_same_index()
    {
        // Cut into parts read at once, the guide gives what reading it whole
        // gives; guides that cannot be cut that way are read whole.
        guidegen::GuideSpec spec;
        spec.channels = 7;
        spec.days = 2;
        spec.names_per_channel = 2;
        spec.varied = true;
        spec.first_day = QDate(2100, 1, 1);
        const QString plain = dir_.filePath("parts.xml");
        QVERIFY(guidegen::write_guide(plain, spec));
        QFile in(plain);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        // The programmes one level deeper: cuts fall inside the wrapper.
        QByteArray wrapped = text;
        // The text must match the start tag the generator writes. If it did not, only the end tags
        // would change and the document would no longer be well-formed.
        wrapped.replace("<tv generator-info-name=\"test-guide\">", "<tv><wrap>");
        wrapped.replace("</tv>", "</wrap></tv>");
        const QString nested = write(wrapped);
        QByteArray cut = text;
        // Takes away the end of the document, including the closing tv tag.
        cut.chop(200);
        const QString truncated = write(cut);
        std::atomic<bool> cancelled { false };
        for (const QString &path : { plain, nested }) {
            // The reading by a single thread is the reference for all the split readings of the
            // same file.
            const auto whole = guide::build_guide_index(path, 0, cancelled, { 1, 0 });
            // Each thread count cuts the document at other places, so the cuts meet different
            // elements.
            for (int threads : { 2, 3, 5 }) {
                const auto parts = guide::build_guide_index(path, 0, cancelled, { threads, 0 });
                QVERIFY(whole && parts);
                // Compares the order as well as the keys: joining the parts must restore the order
                // in which the whole document first uses them.
                QCOMPARE(parts->index->lists.keys(), whole->index->lists.keys());
                for (const QString &key : whole->index->lists.keys())
                    QCOMPARE(titles(*parts->index, key), titles(*whole->index, key));
                QCOMPARE(parts->channel_names->keys(), whole->channel_names->keys());
                QCOMPARE(parts->channel_logos->keys(), whole->channel_logos->keys());
                // A channel's programmes and its names can lie in different parts, yet after
                // joining both keys must lead to one list.
                QVERIFY(parts->index->find(guidegen::display_name(3, 1).toLower())
                    == parts->index->find(guidegen::channel_id(3)));
            }
        }
        QString whole_error, parts_error;
        try {
            guide::build_guide_index(truncated, 0, cancelled, { 1, 0 });
        } catch (const std::exception &e) {
            whole_error = e.what();
        }
        try {
            guide::build_guide_index(truncated, 0, cancelled, { 4, 0 });
        } catch (const std::exception &e) {
            parts_error = e.what();
        }
        QVERIFY(!whole_error.isEmpty());
        // The messages must match in full, so a position found in a later part has to be counted
        // from the start of the document and not from the start of the part.
        QCOMPARE(parts_error, whole_error);
    }

    // Three readings a looser reader gets wrong, each read whole and in
    // parts (two threads, split from the first byte): the same result.
    void byte_order_mark_is_not_white_space()
    {
        // "\ufeffb" is a channel of its own: it neither loses the mark nor
        // takes the key of "b".
        const QString bom = QStringLiteral("\ufeff");
        // Two channels differ only in the leading mark, which also stands before the second one's
        // name, logo, title and description. Trimming it anywhere would merge keys or change one
        // of the texts checked below.
        const QString path
            = write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                                    "<channel id=\"b\"><display-name>Bee</display-name>"
                                    "<icon src=\"http://l/b\"/></channel>\n")
                + "<channel id=\"" + bom + "b\"><display-name>" + bom
                + "Bee2</display-name><icon src=\"" + bom + "http://l/fb\"/></channel>\n"
                + programme("b", 1, 2, "<title>B show</title>")
                + programme(bom + "b", 1, 2,
                    "<title>" + bom + "F show</title><desc>" + bom + "F desc</desc>")
                + programme("z", 1, 2, "<title>Z</title>") + "</tv>\n")
                        .toUtf8());
        for (const bool parts : { false, true }) {
            const auto built = read_whole_or_parts(path, parts);
            QVERIFY(built);
            const QString cache = dir_.filePath(QStringLiteral("bom%1.index.json").arg(parts));
            // The index also goes through its cache file, so the mark has to survive the writing
            // and the reading back too.
            guide::write_index_cache_file(
                cache, *built->index, *built->channel_names, *built->channel_logos);
            const guide::IndexCacheContent read = guide::read_index_cache_file(cache);
            // The same checks run on the built index and on the one read back. The map lookups
            // return pointers, so a missing entry is turned into an empty string that fails the
            // comparison.
            const auto check = [&](const GuideIndex &index, const guide::TextMap &names,
                                   const guide::TextMap &logos) {
                QCOMPARE(
                    index.lists.keys(), QStringList({ "b", "bee", bom + "b", bom + "bee2", "z" }));
                QCOMPARE(titles(index, "b"), QStringList { "B show" });
                const auto marked = programmes(index, bom + "b");
                QCOMPARE(marked.size(), size_t(1));
                QCOMPARE(marked[0].title, bom + "F show");
                QCOMPARE(marked[0].desc, bom + "F desc");
                QCOMPARE(titles(index, bom + "bee2"), QStringList { bom + "F show" });
                QCOMPARE(names.find(bom + "b") ? *names.find(bom + "b") : QString(), bom + "Bee2");
                QCOMPARE(names.find("b") ? *names.find("b") : QString(), QStringLiteral("Bee"));
                QCOMPARE(logos.find(bom + "b") ? *logos.find(bom + "b") : QString(),
                    bom + "http://l/fb");
            };
            check(*built->index, *built->channel_names, *built->channel_logos);
            // A failed QCOMPARE inside the lambda returns from the lambda only, so the slot has to
            // ask for the failure itself and stop.
            if (QTest::currentTestFailed())
                return;
            check(*read.index, *read.channel_names, *read.channel_logos);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void repeated_hour_reads_the_same_in_parts()
    {
        // 02:30 comes twice in Berlin on 25 October 2026: its first
        // occurrence (summer time) is taken, whatever local times were read
        // before it and on whichever thread. The first programme is long, so
        // the second part starts with the repeated hour.
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
        // Makes the first programme by far the longest, so a cut near the middle falls inside it
        // and the next part begins with the repeated hour.
        const QString padding(4000, QLatin1Char('x'));
        const QString path = write(
            ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
             "<programme start=\"20261026120000\" stop=\"20261026130000\" channel=\"a\"><title>"
                + padding
                + "</title></programme>\n"
                  "<programme start=\"20261025023000\" stop=\"20261025040000\" channel=\"b\">"
                  "<title>twice</title></programme>\n"
                  "<programme start=\"20261026140000\" stop=\"20261026150000\" channel=\"a\">"
                  "<title>later</title></programme>\n</tv>\n")
                .toUtf8());
        // Berlin is two hours ahead of UTC in summer time, so the first 02:30 is 00:30 UTC. The
        // second one, in winter time, would be 01:30 UTC.
        const double first
            = double(QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC).toSecsSinceEpoch());
        // Repeated because the threads may run in a different order each time, and the result must
        // not depend on which of them reads a local time first.
        for (int run = 0; run < 5; ++run)
            for (const bool parts : { false, true }) {
                const auto built = read_whole_or_parts(path, parts);
                QVERIFY(built);
                const auto twice = programmes(*built->index, "b");
                QCOMPARE(twice.size(), size_t(1));
                QCOMPARE(twice[0].start, first);
                // 04:00 is already winter time, one hour ahead of UTC, and so 03:00 UTC. The
                // programme lasts two and a half hours although the clock times are only one and a
                // half apart.
                QCOMPARE(twice[0].stop, first + 2.5 * 3600);
            }
    }

    void ascii_document_with_a_byte_above_127_is_refused()
    {
        // The byte E9 is a letter in Latin-1 but lies outside ASCII, so it contradicts the
        // declared encoding.
        const QByteArray body = "<programme start=\"" + QByteArray(T0_TEXT) + "\" stop=\""
            + at(1).toLatin1() + "\" channel=\"c\"><title>caf\xE9</title></programme>\n";
        for (const QByteArray &encoding : { QByteArray("US-ASCII"), QByteArray("ascii") }) {
            const QString path = write("<?xml version=\"1.0\" encoding=\"" + encoding
                + "\"?>\n<tv>\n" + programme("c", 2, 3, "<title>fine</title>").toLatin1() + body
                + programme("d", 2, 3, "<title>after</title>").toLatin1()
                + programme("d", 3, 4, "<title>after</title>").toLatin1() + "</tv>\n");
            // Gets one entry for each way of reading, the whole one first. A reading that succeeds
            // is noted as "read", so both places are filled and the checks below can compare them.
            QStringList failures;
            for (const bool parts : { false, true }) {
                try {
                    read_whole_or_parts(path, parts);
                    failures << QStringLiteral("read");
                } catch (const std::exception &e) {
                    failures << QString::fromUtf8(e.what());
                }
            }
            QVERIFY2(failures[0].startsWith("not well-formed (invalid token): line 4"),
                qPrintable(failures[0]));
            QCOMPARE(failures[1], failures[0]);
        }
    }

    void cache_file_format()
    {
        const QString body = QStringLiteral(
            "<channel id=\"X\"><display-name>Ex</display-name><icon src=\"http://l/x\"/></channel>"
            "<programme start=\"%1\" stop=\"%2\" channel=\"X\"><title>T\u00e9 \"q\" \\ "
            "\U0001F3AC</title><desc>line\nbreak\ttab</desc></programme>")
                                 .arg(QString::fromLatin1(T0_TEXT), at(1));
        const guide::BuiltIndex b = build(body);
        const QString path = dir_.filePath("format.index.json");
        guide::write_index_cache_file(path, *b.index, *b.channel_names, *b.channel_logos);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        const QByteArray expected
            = "{\"format\":3,\"index\":{\"x\":[[4102444800.0,4102448400.0,"
              "\"T\\u00e9 \\\"q\\\" \\\\ \\ud83c\\udfac\",\"line\\nbreak\\ttab\"]],"
              "\"ex\":[[4102444800.0,4102448400.0,"
              "\"T\\u00e9 \\\"q\\\" \\\\ \\ud83c\\udfac\",\"line\\nbreak\\ttab\"]]},"
              "\"channel_names\":{\"x\":\"Ex\"},\"channel_logos\":{\"x\":\"http://l/x\"}}";
        QCOMPARE(text, expected);
    }

    // Builds an index, writes it and reads it back. Keys and their order, times and texts must be
    // the same, and keys that shared a list before must share one again.
    void cache_file_reads_back_to_the_same_lookups()
    {
        guidegen::GuideSpec spec;
        spec.channels = 6;
        spec.days = 2;
        spec.names_per_channel = 3;
        spec.varied = true;
        spec.first_day = QDate(2100, 1, 1);
        const QString xml = dir_.filePath("round.xml");
        QVERIFY(guidegen::write_guide(xml, spec));
        std::atomic<bool> cancelled { false };
        const auto built = guide::build_guide_index(xml, 0, cancelled);
        const QString cache = guide::index_cache_path(xml);
        // The cache file lies beside the guide, with .index.json in place of .xml.
        QCOMPARE(cache, dir_.filePath("round.index.json"));
        guide::write_index_cache_file(
            cache, *built->index, *built->channel_names, *built->channel_logos);
        const guide::IndexCacheContent read = guide::read_index_cache_file(cache);
        QVERIFY(read.index && read.channel_names && read.channel_logos);
        QCOMPARE(read.index->lists.keys(), built->index->lists.keys());
        for (const QString &key : built->index->lists.keys()) {
            const auto a = programmes(*built->index, key);
            const auto b = programmes(*read.index, key);
            // The sizes are compared first, since the loop below reads b at the positions of a.
            QCOMPARE(a.size(), b.size());
            for (size_t i = 0; i < a.size(); ++i) {
                QCOMPARE(b[i].start, a[i].start);
                QCOMPARE(b[i].stop, a[i].stop);
                QCOMPARE(b[i].title, a[i].title);
                QCOMPARE(b[i].desc, a[i].desc);
            }
        }
        QCOMPARE(read.channel_names->keys(), built->channel_names->keys());
        QCOMPARE(read.channel_logos->keys(), built->channel_logos->keys());
        // A channel's names share its id's list again; channels stay apart.
        const QString id0 = guidegen::channel_id(0);
        // The file repeats the programmes under each key, so sharing has to be restored on
        // reading. Without it each further name of a channel would take the memory of another full
        // list.
        QVERIFY(read.index->find(guidegen::display_name(0, 2).toLower()) == read.index->find(id0));
        QVERIFY(read.index->find(guidegen::channel_id(1)) != read.index->find(id0));
    }

    // Some rows are broken as JSON, others are valid JSON of the wrong shape. Both kinds have to
    // be refused.
    void damaged_cache_files_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("{\"index\":{");
        QTest::newRow("a list") << QByteArray("[1,2]");
        QTest::newRow("index not a map") << QByteArray("{\"index\":[]}");
        // A programme needs at least a start, a stop and a title; this one ends after its stop.
        QTest::newRow("programme too short") << QByteArray("{\"index\":{\"a\":[[1.0,2.0]]}}");
        QTest::newRow("title not text") << QByteArray("{\"index\":{\"a\":[[1.0,2.0,3]]}}");
        QTest::newRow("time not a number") << QByteArray("{\"index\":{\"a\":[[\"1\",2.0,\"t\"]]}}");
        // The first object is acceptable taken alone, so the reader must go on to the end of the
        // file to notice the second one.
        QTest::newRow("data after the document") << QByteArray("{\"index\":{}} {}");
        QTest::newRow("invalid UTF-8") << QByteArray("{\"index\":{\"a\":[[1,2,\"\xff\"]]}}");
        QTest::newRow("empty file") << QByteArray();
    }
    void damaged_cache_files()
    {
        QFETCH(QByteArray, text);
        // All kinds of damage give the same exception type, so a caller needs only one handler for
        // them.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, guide::read_index_cache_file(write(text)));
    }

    void cache_records_of_three_values_and_missing_members()
    {
        // Covers what is tolerated: an unknown member is skipped, whole numbers serve as times,
        // the description may be missing and a fifth value is ignored.
        const guide::IndexCacheContent c = guide::read_index_cache_file(write(
            "{\"other\":{\"x\":[1]},\"index\":{\"a\":[[1,2.5,\"t\"],[3.0,4.0,\"u\",\"d\",9]]}}"));
        QVERIFY(c.index);
        // Maps that are not in the file stay null, which keeps "not there" apart from "there but
        // empty".
        QVERIFY(!c.channel_names);
        QVERIFY(!c.channel_logos);
        const auto p = programmes(*c.index, "a");
        QCOMPARE(int(p.size()), 2);
        QCOMPARE(p[0].stop, 2.5);
        // A missing description is read as empty here. Putting the title in its place happens when
        // a guide is built, not when the cache file is read.
        QCOMPARE(p[0].desc, QString());
        QCOMPARE(p[1].desc, QStringLiteral("d"));
        // A file without an index is not damaged: it is read without an exception, and the null
        // index tells the caller.
        QVERIFY(!guide::read_index_cache_file(write("{\"channel_names\":{}}")).index);
        // Written by hand: blanks, escapes, members of other kinds.
        const guide::IndexCacheContent hand = guide::read_index_cache_file(
            write(" {\n \"x\": [true, null, {\"y\": [1e3, -0.5]}],\n \"index\" : {\n"
                  "  \"b\" : [ [ 1 , 2 , \"\\u00e9\\ud83c\\udfac\\/\\\"\" , \"\\ud800\" ] ]\n"
                  " }, \"channel_names\": {\"b\": \"B\\n\"} }\n"));
        const auto q = programmes(*hand.index, "b");
        QCOMPARE(int(q.size()), 1);
        // The escapes come out as the letter, the emoji joined from its two halves, a slash and a
        // quotation mark.
        QCOMPARE(q[0].title, QStringLiteral("\u00e9\U0001F3AC/\""));
        // Half of a surrogate pair is not a character. It becomes the replacement character and
        // does not make the file unreadable.
        QCOMPARE(q[0].desc, QStringLiteral("\uFFFD"));
        QCOMPARE(*hand.channel_names->find("b"), QStringLiteral("B\n"));
    }

    // Display names are cut like titles and keyed cut; a logo address too long
    // to be one is none. Index cache files written before the caps read back
    // cut the same way.
    void long_names_and_old_cache_files_are_cut()
    {
        const qsizetype name_max = textcaps::NAME_MAX_CHARS;
        const QString name = QString(name_max, 'N') + "ame";
        // The prefix alone puts the address nine characters over the cap. It stands before a
        // usable icon, so the reader must pass over it and not settle for the first address.
        const QString logo = "http://l/" + QString(textcaps::ADDRESS_MAX_CHARS, 'p');
        const guide::BuiltIndex b = build("<channel id=\"c\"><display-name>" + name
            + "</display-name><icon src=\"" + logo + "\"/><icon src=\"http://l/ok\"/></channel>"
            + programme("c", 1, 2, "<title>T</title>"));
        QCOMPARE(*b.channel_names->find("c"), QString(name_max, 'N'));
        QCOMPARE(*b.channel_logos->find("c"), QStringLiteral("http://l/ok"));
        // The key is made from the cut name in lower case, so a name cut in the same way finds it.
        QVERIFY(b.index->find(QString(name_max, 'n')));

        const QString long_title = QString(name_max + 10, 't');
        const QString long_desc = QString(textcaps::DESCRIPTION_MAX_CHARS + 10, 'd');
        // The file is written by hand with uncut texts. The second record repeats its title as the
        // description, which is what the builder stores when a guide gives none.
        const guide::IndexCacheContent old = guide::read_index_cache_file(
            write("{\"index\":{\"c\":[[1.0,2.0,\"" + long_title.toUtf8() + "\",\""
                + long_desc.toUtf8() + "\"],[3.0,4.0,\"" + long_title.toUtf8() + "\",\""
                + long_title.toUtf8() + "\"]]},\"channel_names\":{\"c\":\"" + name.toUtf8()
                + "\"},\"channel_logos\":{\"c\":\"" + logo.toUtf8() + "\"}}"));
        const auto p = programmes(*old.index, "c");
        QCOMPARE(int(p.size()), 2);
        QCOMPARE(p[0].title, long_title.left(name_max));
        QCOMPARE(p[0].desc, long_desc.left(textcaps::DESCRIPTION_MAX_CHARS));
        // A description that repeats the title is cut to the title's length, just as it would be
        // in an index built now.
        QCOMPARE(p[1].desc, long_title.left(name_max));
        QCOMPARE(*old.channel_names->find("c"), QString(name_max, 'N'));
        // The address over the cap is dropped, not shortened: the first part of an address would
        // not lead to the picture.
        QVERIFY(!old.channel_logos->find("c"));
    }

    void worker_reports_and_writes_its_cache_file()
    {
        guidegen::GuideSpec spec;
        spec.channels = 2;
        spec.days = 1;
        // The worker applies its own cut-off, so the guide has to be a current one for its
        // programmes to stay.
        spec.first_day = QDate::currentDate();
        const QString xml = dir_.filePath("w.xml");
        QVERIFY(guidegen::write_guide(xml, spec));
        const WorkerRun run = run_worker(xml, QStringLiteral("playlist::W"));
        QCOMPARE(run.ready, 1);
        const guide::GuideIndexPayloadPtr payload = run.payload;
        QCOMPARE(payload->key, QStringLiteral("playlist::W"));
        QCOMPARE(payload->path, xml);
        QCOMPARE(payload->index->size(), 4); // two ids, two names
        QFile cache(guide::index_cache_path(xml));
        QVERIFY(cache.open(QIODevice::ReadOnly));
        const QByteArray text = cache.readAll();
        QVERIFY(!text.isEmpty());
        // Each byte must be ASCII; all other characters have to be escaped.
        for (char ch : text)
            QVERIFY(uchar(ch) < 0x80);
        // A leftover temporary file would mean that the cache file had not been put in place
        // completely.
        QVERIFY(!QFile::exists(guide::index_cache_path(xml) + ".tmp"));
    }

    void worker_cancel_and_failure()
    {
        guidegen::GuideSpec spec;
        spec.channels = 2;
        spec.first_day = QDate::currentDate();
        // Cancelled before it reads: no signal, no cache file, finished all the same.
        const QString xml = dir_.filePath("c.xml");
        QVERIFY(guidegen::write_guide(xml, spec));
        const WorkerRun cancelled = run_worker(xml, QStringLiteral("k"), true);
        // A cancel is neither a result nor an error, so both counts have to be zero.
        QCOMPARE(cancelled.ready + cancelled.errors, 0);
        QVERIFY(!QFile::exists(guide::index_cache_path(xml)));
        // A malformed tail: the error names where, the earlier cache file stays.
        const QString bad = dir_.filePath("bad.xml");
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<tv>");
        // The 2000 valid programmes put the fault far into the document: the worker has already
        // collected programmes when it fails and must not report or store them.
        f.write(programme("c", 1, 2, "<title>ok</title>").toUtf8().repeated(2000));
        f.write("<programme channel=\"c\"><title>cut");
        f.close();
        // Stands in for the cache file of an earlier good run. The same object is opened again
        // below to read what the worker left there.
        QFile old(guide::index_cache_path(bad));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("EARLIER");
        old.close();
        const WorkerRun failed = run_worker(bad, QStringLiteral("k"));
        QCOMPARE(failed.ready, 0);
        QCOMPARE(failed.errors, 1);
        // The worker passes on the builder's message with its position, so whoever shows the error
        // can say where the guide breaks off.
        QVERIFY(failed.error.contains(QStringLiteral("line")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("EARLIER"));
    }
};

// No widgets are used, so an application object without a GUI is enough; the signal spies need its
// event loop for their waiting.
QTEST_GUILESS_MAIN(TestIndexBuilder)
#include "test_index_builder.moc"
