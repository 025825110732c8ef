// The M3U parser: attribute rules, line breaks and white space, the order of
// entries, and cutting a text at "#EXTINF" lines.

#include "m3u_parser.h"
#include "text_caps.h"

#include <QtTest>

namespace {

using OptText = std::optional<QString>;

// A present text, even when empty. t("") and none are different results here: the parser gives an
// entry with no group an empty category, and an address with no "#EXTINF" line above it no
// category at all.
OptText t(const char *s)
{
    return QString::fromUtf8(s);
}

const OptText none = std::nullopt;

// `marks` byte-order marks followed by `s` (QString::fromUtf8 would drop one).
OptText bom(int marks, const char *s)
{
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(s);
}

// Category has no default, so each expected entry must say whether it is empty or absent; logo and
// id count as absent when left out.
Channel ch(OptText name, const char *url, OptText category, OptText logo = none, OptText id = none)
{
    return Channel { name, QString::fromUtf8(url), category, logo, id };
}

} // namespace

// The tests share no fields, so each one builds its own input and can run alone. QtTest calls
// entries() once for each row that entries_data() adds.
class TestM3uParser : public QObject
{
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void categories_share_one_text();
    void cut_at_extinf_equals_whole();
    void pieces_cut_anywhere_equal_whole();
    void qstring_input();
};

void TestM3uParser::entries_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<ChannelList>("expected");

    // Carries both a tvg-name and a title, so the expected "Channel One" shows that the attribute
    // wins over "Channel 1 HD". The blanks around "News" must go.
    const QByteArray full = "#EXTINF:-1 tvg-id=\"ch.one\" tvg-name=\"Channel One\" "
                            "tvg-logo=\"http://logo/1.png\" group-title=\"  News \",Channel 1 HD\n"
                            "http://s/1.ts\n";
    QTest::newRow("all attributes") << full
                                    << ChannelList { ch(t("Channel One"), "http://s/1.ts",
                                           t("News"), t("http://logo/1.png"), t("ch.one")) };
    // The group holds a comma of its own. Cutting at the first comma would give a name starting
    // with B", so the last comma counts.
    QTest::newRow("name after last comma keeps leading blank")
        << QByteArray("#EXTINF:-1 group-title=\"A,B\", Channel 1 HD\nhttp://s/1\n")
        << ChannelList { ch(t(" Channel 1 HD"), "http://s/1", t("A,B")) };
    QTest::newRow("no comma: whole line") << QByteArray(
        "#EXTINF:-1\nhttp://s/1\n") << ChannelList { ch(t("#EXTINF:-1"), "http://s/1", t("")) };
    // An attribute that is present but empty still wins: the name is empty and does not fall back
    // to "Title".
    QTest::newRow("empty tvg-name") << QByteArray("#EXTINF:-1 tvg-name=\"\",Title\nhttp://s/1\n")
                                    << ChannelList { ch(t(""), "http://s/1", t("")) };
    QTest::newRow("tvg-name without quote is no attribute")
        << QByteArray("#EXTINF:-1 tvg-name=X,Title\nhttp://s/1\n")
        << ChannelList { ch(t("Title"), "http://s/1", t("")) };
    // Only the id is matched without regard to case. GROUP-TITLE and TVG-LOGO are ignored, which
    // leaves an empty category and no logo.
    QTest::newRow("TVG-ID in capitals; other attributes exact case")
        << QByteArray("#EXTINF:-1 TVG-ID=\"X1\" GROUP-TITLE=\"G\" TVG-LOGO=\"L\",N\nhttp://s/1\n")
        << ChannelList { ch(t("N"), "http://s/1", t(""), none, t("X1")) };
    QTest::newRow("mixed-case id, empty value")
        << QByteArray("#EXTINF:-1 Tvg-Id=\"\",N\nhttp://s/1\n")
        << ChannelList { ch(t("N"), "http://s/1", t(""), none, t("")) };
    // The two attributes treat a missing closing quote differently. The logo swallows the rest of
    // the line, ",N" included, while the name is still read after the last comma; the id is
    // dropped.
    QTest::newRow("unterminated id is absent, unterminated logo runs to the end")
        << QByteArray("#EXTINF:-1 tvg-logo=\"http://l/x.png,N\nhttp://s/1\n#EXTINF:-1 "
                      "tvg-id=\"abc,N\nhttp://s/2\n")
        << ChannelList { ch(t("N"), "http://s/1", t(""), t("http://l/x.png,N")),
               ch(t("N"), "http://s/2", t("")) };
    QTest::newRow("empty group after trimming")
        << QByteArray("#EXTINF:-1 group-title=\"  \",N\nhttp://s/1\n")
        << ChannelList { ch(t("N"), "http://s/1", t("")) };
    // Attributes are searched for in the whole line, not just before the comma, and the title
    // keeps the attribute's text.
    QTest::newRow("attribute inside the title counts")
        << QByteArray("#EXTINF:-1,Show tvg-logo=\"L\" x\nhttp://s/1\n")
        << ChannelList { ch(t("Show tvg-logo=\"L\" x"), "http://s/1", t(""), t("L")) };
    // U+0131 is taken as an i, so the earlier "A" wins over the plain ASCII tvg-id that follows
    // with "B". The literal is split after \xB1 because the next character, d, is a hex digit and
    // would be read as part of the escape.
    QTest::newRow("dotless i matches in the id pattern once an ASCII opener exists")
        << QByteArray("#EXTINF:-1 tvg-\xC4\xB1"
                      "d=\"A\" tvg-id=\"B\",N\nhttp://s/1\n")
        << ChannelList { ch(t("N"), "http://s/1", t(""), none, t("A")) };
    QTest::newRow("address before the first EXTINF")
        << QByteArray("#EXTM3U\nhttp://s/0\n#EXTINF:-1,N\nhttp://s/1\n")
        << ChannelList { ch(none, "http://s/0", none), ch(t("N"), "http://s/1", t("")) };
    // An entry's data stays in force until the next "#EXTINF" line, so the second address repeats
    // name and logo. B is replaced by C before an address comes, so it leaves no channel.
    QTest::newRow("two addresses share one EXTINF; EXTINF then EXTINF gives nothing")
        << QByteArray("#EXTINF:-1 "
                      "tvg-logo=\"L\",A\nhttp://s/1\nhttps://s/"
                      "2\n#EXTINF:-1,B\n#EXTINF:-1,C\nhttp://s/3\n")
        << ChannelList { ch(t("A"), "http://s/1", t(""), t("L")),
               ch(t("A"), "https://s/2", t(""), t("L")), ch(t("C"), "http://s/3", t("")) };
    QTest::newRow("nothing inherited from an earlier EXTINF") << QByteArray(
        "#EXTINF:-1 tvg-logo=\"L\" group-title=\"G\",A\nhttp://s/1\n#EXTINF:-1,B\nhttp://s/2\n")
                                                              << ChannelList {
                                                                     ch(t("A"), "http://s/1",
                                                                         t("G"), t("L")),
                                                                     ch(t("B"), "http://s/2", t(""))
                                                                 };
    QTest::newRow("CRLF, tabs, blanks, non-http schemes, lower-case extinf")
        << QByteArray(
               "#EXTM3U\r\n\t #EXTINF:-1,A \r\n  http://s/1\t\r\nrtmp://s/2\r\nHTTP://s/3\r\n"
               "/local/file.ts\r\n#extinf:-1,B\r\nhttp://s/4\r\n")
        << ChannelList { ch(t("A"), "http://s/1", t("")), ch(t("A"), "http://s/4", t("")) };
    // U+2028, U+0085, U+2029 and the control characters 0B, 0C and 1C to 1E each end a line.
    // U+00A0, U+3000, U+2003 and U+1680 are only trimmed from its ends. No "#EXTINF" stands
    // between the last two addresses, so both are named D.
    QTest::newRow("Unicode line breaks and white space") << QByteArray(
        "#EXTINF:-1,A\xE2\x80\xA8http://s/1\xC2\x85#EXTINF:-1,B\x0B"
        "http://s/2\x0C"
        "#EXTINF:-1,C\x1C\xC2\xA0http://s/3\xE3\x80\x80\x1D#EXTINF:-1,D\xE2\x80\xA9http://s/4\x1E"
        "\xE2\x80\x83http://s/5\xE1\x9A\x80\r")
                                                         << ChannelList { ch(t("A"), "http://s/1",
                                                                              t("")),
                                                                ch(t("B"), "http://s/2", t("")),
                                                                ch(t("C"), "http://s/3", t("")),
                                                                ch(t("D"), "http://s/4", t("")),
                                                                ch(t("D"), "http://s/5", t("")) };
    // U+200B starts with the same two UTF-8 bytes as U+2028, and U+00A9 with the same byte as
    // U+0085. A parser that looked only at the leading bytes would cut or trim here.
    QTest::newRow("non-breaking characters that look alike stay in the line")
        << QByteArray("#EXTINF:-1,A\xE2\x80\x8B\nhttp://s/1\xC2\xA9\n")
        << ChannelList { ch(t("A\xE2\x80\x8B"), "http://s/1\xC2\xA9", t("")) };
    // The mark is not trimmed as white space, so the line does not begin with "#EXTINF" and the
    // address is treated like one before the first entry.
    QTest::newRow("byte-order mark before EXTINF hides that line") << QByteArray(
        "\xEF\xBB\xBF#EXTINF:-1,A\nhttp://s/1\n") << ChannelList { ch(none, "http://s/1", none) };
    QTest::newRow("non-ASCII names and groups") << QByteArray(
        "#EXTINF:-1 tvg-name=\"Первый канал\" group-title=\"Новости\",x\nhttp://s/\xE4\xB8\xAD\n")
                                                << ChannelList { ch(t("Первый канал"),
                                                       "http://s/\xE4\xB8\xAD", t("Новости")) };
    QTest::newRow("empty and garbage")
        << QByteArray("\n\r\n  \x01\x02 garbage\n#EXTINF") << ChannelList {};
    // A byte-order mark inside a line is text, not white space, and stays.
    QTest::newRow("U+FEFF at the start of each field")
        << QByteArray("#EXTINF:-1 tvg-id=\"\xEF\xBB\xBFid\" tvg-logo=\"\xEF\xBB\xBF\xEF\xBB\xBFl\" "
                      "group-title=\" \xEF\xBB\xBFG\",\xEF\xBB\xBFName\nhttp://s/1\n")
        << ChannelList { ch(bom(1, "Name"), "http://s/1", bom(1, "G"), bom(2, "l"), bom(1, "id")) };
    QTest::newRow("last line without break") << QByteArray("#EXTINF:-1,A\nhttp://s/1")
                                             << ChannelList { ch(t("A"), "http://s/1", t("")) };
    // Names and groups are cut to NAME_MAX_CHARS code points, a pair never
    // split; a logo address past ADDRESS_MAX_CHARS is no logo.
    const qsizetype name_max = textcaps::NAME_MAX_CHARS;
    // Each symbol takes two UTF-16 units, and the leading "x" puts the pairs at odd offsets. The
    // cap counts code points: x and name_max - 1 pairs remain, which is 1 + 2 * (name_max - 1) = 2
    // * name_max - 1 units, the length expected below.
    const QString pairs = "x" + QString::fromUtf8("\U0001F4FA").repeated(name_max);
    const QString logo = "http://l/" + QString(textcaps::ADDRESS_MAX_CHARS - 9, 'p');
    // Cutting the trimmed group to name_max characters leaves name_max - 1 times "g" and one
    // blank. The expected group lacks that blank, so the end must be trimmed again after the cut.
    QTest::newRow("long name, group and logo")
        << ("#EXTINF:-1 tvg-name=\"" + pairs + "\" group-title=\" " + QString(name_max - 1, 'g')
               + "  tail\" tvg-logo=\"" + logo + "p\",T\nhttp://s/1\n")
               .toUtf8()
        << ChannelList { ch(
               pairs.left(2 * name_max - 1), "http://s/1", QString(name_max - 1, 'g')) };
    QTest::newRow("long title after the comma, logo at the cap")
        << ("#EXTINF:-1 tvg-logo=\"" + logo + "\"," + QString(name_max + 7, 'n') + "\nhttp://s/1\n")
               .toUtf8()
        << ChannelList { ch(QString(name_max, 'n'), "http://s/1", t(""), logo) };
}

void TestM3uParser::entries()
{
    QFETCH(QByteArray, text);
    QFETCH(ChannelList, expected);
    const ChannelList got = parse_m3u(std::string_view(text.constData(), size_t(text.size())));
    // A failed QCOMPARE leaves the function, so the loop below never indexes past the end of the
    // shorter list. Comparing field by field lets a failure show which field differs.
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].name(), expected[i].name());
        QCOMPARE(got[i].url(), expected[i].url());
        QCOMPARE(got[i].category(), expected[i].category());
        QCOMPARE(got[i].logo(), expected[i].logo());
        QCOMPARE(got[i].tvg_id(), expected[i].tvg_id());
    }
}

void TestM3uParser::categories_share_one_text()
{
    const QByteArray text
        = "#EXTINF:-1 group-title=\"Sport\",A\nhttp://a\n#EXTINF:-1 group-title=\"News\",B\n"
          "http://b\n#EXTINF:-1 group-title=\" Sport\",C\nhttp://c\n";
    const ChannelList got = parse_m3u(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(got.size(), 3);
    QCOMPARE(*got[0].category(), QStringLiteral("Sport"));
    // Compares addresses, not characters: equal groups must share one buffer. " Sport" has to be
    // trimmed before it is looked up, or C would get a text of its own.
    QVERIFY(got[0].category()->constData() == got[2].category()->constData());
    QVERIFY(got[0].category()->constData() != got[1].category()->constData());
}

// Each piece is parsed by a separate call that knows nothing of the earlier ones. This works only
// because a piece starts at an "#EXTINF" line, which inherits nothing.
void TestM3uParser::cut_at_extinf_equals_whole()
{
    QByteArray text = "#EXTM3U\n";
    for (int i = 0; i < 300; ++i) {
        text += "#EXTINF:-1 tvg-id=\"id" + QByteArray::number(i) + "\" group-title=\"G"
            + QByteArray::number(i % 7) + "\",Name " + QByteArray::number(i)
            + (i % 3 ? "\r\n" : "\n") + "http://s/" + QByteArray::number(i) + "\n";
        // Every fifth entry gets a second address, 60 in all, which makes 360 channels from 300
        // entries. A cut must not part such an address from its entry.
        if (i % 5 == 0)
            text += "https://backup/" + QByteArray::number(i) + "\n";
    }
    const ChannelList whole = parse_m3u(std::string_view(text.constData(), size_t(text.size())));
    for (int step : { 1, 7, 50, 299 }) {
        ChannelList joined;
        qsizetype pos = 0;
        int seen = 0;
        while (pos < text.size()) {
            qsizetype cut = pos;
            // Cut just before every step-th "#EXTINF" line.
            for (int k = 0; k < step; ++k) {
                // Searching from cut + 1 steps past the match just found; without it the same line
                // break would be found again.
                cut = text.indexOf("\n#EXTINF", cut + 1);
                if (cut < 0)
                    break;
            }
            // cut is the index of the line break, so + 1 leaves the break in this piece and starts
            // the next one at "#". With no match left, the piece takes the rest of the text.
            const qsizetype end = cut < 0 ? text.size() : cut + 1;
            joined += parse_m3u(std::string_view(text.constData() + pos, size_t(end - pos)));
            pos = end;
            ++seen;
        }
        // Makes sure the text really was cut. Even step 299 gives two pieces: the header with 298
        // entries, then the last two.
        QVERIFY(seen > 1);
        QCOMPARE(joined, whole);
    }
    QCOMPARE(whole.size(), 360);
}

// One piece parser carries an entry over a cut between its lines, and stops
// once the list holds more channels than asked for.
void TestM3uParser::pieces_cut_anywhere_equal_whole()
{
    QByteArray text = "http://before/1\n";
    for (int i = 0; i < 40; ++i) {
        text += "#EXTINF:-1 tvg-logo=\"l" + QByteArray::number(i) + "\" group-title=\"G"
            + QByteArray::number(i % 3) + "\",N" + QByteArray::number(i) + "\r\n";
        // Entry i has i % 4 + 1 addresses, so four entries in a row give 1 + 2 + 3 + 4 = 10. Forty
        // entries give 100, and the address at the top makes the 101 checked at the end.
        for (int k = 0; k <= i % 4; ++k)
            text += "http://s/" + QByteArray::number(i) + "/" + QByteArray::number(k) + "\r\n";
    }
    const ChannelList whole = parse_m3u(std::string_view(text.constData(), size_t(text.size())));
    for (int step : { 1, 3, 11 }) {
        const ChannelTextPtr block = make_channel_text(text.toStdString());
        // One parser must serve all pieces of a round, since it holds the entry whose addresses
        // may come in the next piece. The pieces are offsets into the one shared block.
        M3uPieceParser parser(block);
        ChannelList joined;
        qsizetype pos = 0;
        int lines = 0;
        // Cut after every step-th line end: between an entry and its addresses too.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The count goes up only at a line end, because && skips the right side for other
            // characters.
            if (text[i] == '\n' && ++lines % step == 0) {
                QVERIFY(parser.parse(size_t(pos), size_t(i + 1), joined, 1000));
                pos = i + 1;
            }
        }
        // Parses what follows the last cut. The text has 141 lines, so steps 1 and 3 leave an
        // empty range, which must succeed too, and step 11 leaves nine lines.
        QVERIFY(parser.parse(size_t(pos), size_t(text.size()), joined, 1000));
        QCOMPARE(joined, whole);
    }
    QCOMPARE(whole.size(), 101);

    const QByteArray bare = QByteArray("http://a\n").repeated(100000);
    ChannelList out;
    M3uPieceParser capped(make_channel_text(bare.toStdString()));
    // With a limit of 3 the parser stops at the fourth channel and returns false. The one extra
    // channel tells a list that is too long from one that is exactly full.
    QVERIFY(!capped.parse(0, size_t(bare.size()), out, 3));
    QCOMPARE(out.size(), 4);
    // "#EXTINF" lines without an address add nothing to the category pool.
    const ChannelTextPtr groups
        = make_channel_text("#EXTINF:-1 group-title=\"A\",x\n#EXTINF:-1 group-title=\"B\",y\n");
    ChannelList none;
    M3uPieceParser(groups).parse(0, groups->utf8.size(), none, 10);
    QVERIFY(none.isEmpty());
    // A group enters the pool only once an address makes a channel of its entry.
    QVERIFY(groups->categories.isEmpty());
}

// The QString overload must also take U+2028 as a line break and keep a non-ASCII name intact.
void TestM3uParser::qstring_input()
{
    const ChannelList got = parse_m3u(QStringLiteral("#EXTINF:-1,Ä\u2028http://s/1"));
    QCOMPARE(got.size(), 1);
    QCOMPARE(*got[0].name(), QStringLiteral("Ä"));
}

// Parsing needs no widgets or display, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestM3uParser)
#include "test_m3u_parser.moc"
