// Reading catalogue answers (categories, items, refusals), the row metadata,
// the display order and the search filter; and the saved accounts: the
// reader, the activated record and the writer that patches by name.

#include "config_names.h"
#include "fake_xtream.h"
#include "json_variant.h"
#include "text_caps.h"
#include "xtream_accounts.h"
#include "xtream_catalog.h"

#include <QtTest>

using namespace xtream;

namespace {

// Feeds literal JSON and raw answer bytes to the catalogue and account functions and compares what
// comes back. Small documents go through this helper to parse_categories and parse_items, while
// read_items_answer takes the undecoded bytes of the same kind of answer; several tests run both
// readers on one input and demand the same items. The lists they build then go on to the row
// metadata, ordering and search functions, and the last tests do the same for saved account
// records. Slots ending in _data fill the table that the slot of the same name fetches row by row.
// The tests share constants and helpers but no changing state, so their order does not matter.
Json parse(const char *text)
{
    return Json::parse(text);
}

// Reduces a list to its names, so that one comparison checks the count, the order and the text of
// the entries together.
QStringList names(const CategoryList &list)
{
    QStringList out;
    for (const XtreamCategory &c : list)
        out << c.name;
    return out;
}

QStringList names(const ItemList &list)
{
    QStringList out;
    for (const XtreamItem &i : list)
        out << i.name;
    return out;
}

const StreamAddressing ADDRESSING { "http://h:8080", "joe", "pw", "ts" };

} // namespace

// Qt Test runs the private slots in the order declared, and calls a slot with the _data suffix
// before the test it belongs to. A new table therefore needs exactly the test's name plus _data.
class TestXtreamCatalog : public QObject
{
    Q_OBJECT
private slots:
    void categories_from_answers();
    void refusal_is_named();
    void items_from_answers();
    void long_texts_are_cut_data();
    void long_texts_are_cut();
    void streamed_reading_matches_the_document_data();
    void streamed_reading_matches_the_document();
    void ill_formed_names_are_mended();
    void streamed_reading_failures();
    void row_metadata();
    void display_order_and_search();
    void saved_accounts();
    void activated_record_and_patch_by_name();
    void starred_categories();
};

void TestXtreamCatalog::categories_from_answers()
{
    // Four of the seven entries are kept. The empty id, the number 0 and the bare string are
    // dropped, but the text "0" counts as an id. An empty name is replaced by one made from the
    // id, "Category 8", and a numeric name becomes text.
    const CategoryList list = parse_categories(parse(R"([
        {"category_id": 7, "category_name": "  Sports  "},
        {"category_id": "", "category_name": "No id"},
        {"category_id": 8, "category_name": ""},
        {"category_id": 0, "category_name": "Zero number"},
        {"category_id": "0", "category_name": "Zero text"},
        {"category_id": " 9 ", "category_name": 2024},
        "not an object"])"));
    QCOMPARE(list.size(), 4);
    QCOMPARE(list[0].id, "7");
    QCOMPARE(names(list), QStringList({ "Sports", "Category 8", "Zero text", "2024" }));
    // Ids are trimmed as names are: " 9 " is stored as "9".
    QCOMPARE(list[3].id, "9");
    // An object where a list is expected gives an empty list and does not throw; telling a refusal
    // is left to check_refusal.
    QVERIFY(parse_categories(parse(R"({"a": 1})")).isEmpty());
}

void TestXtreamCatalog::refusal_is_named()
{
    // Panels may send the flag as a number or as text, and both forms of zero have to count as a
    // refusal.
    for (const char *answer :
        { R"({"user_info": {"auth": 0}})", R"({"user_info": {"auth": "0"}})" }) {
        try {
            check_refusal(parse(answer));
            QFAIL("a refusal passed");
        } catch (const XtreamError &e) {
            QVERIFY(e.message().contains("refused"));
        }
    }
    // These two pass by not throwing, since an exception leaving the slot would fail the test. A
    // plain list carries no user_info and is accepted.
    check_refusal(parse(R"({"user_info": {"auth": 1}})"));
    check_refusal(parse("[]"));
}

void TestXtreamCatalog::items_from_answers()
{
    // One item of four survives: the entry without an id, the one with id 0 and the bare 17 are
    // dropped. Its blank name becomes "Vod 55", from the kind and the id, and its empty
    // stream_icon lets the cover serve as the logo.
    const ItemList vod = parse_items(parse(R"([
        {"stream_id": 55, "name": "   ", "stream_icon": "", "cover": "http://c/55.jpg",
         "container_extension": "mkv"},
        {"name": "no id"}, {"stream_id": 0, "name": "zero"}, 17])"),
        "vod", ADDRESSING);
    QCOMPARE(vod.size(), 1);
    QCOMPARE(vod[0].name, "Vod 55");
    QCOMPARE(vod[0].logo, "http://c/55.jpg");
    // A film keeps its id and extension but gets no address here, although the addressing was
    // passed in; live items below do get one.
    QCOMPARE(vod[0].url, QString());
    QCOMPARE(vod[0].ext, "mkv");
    QCOMPARE(vod[0].stream_id, QVariant(qlonglong(55)));
    QCOMPARE(vod[0].meta(), QVariantMap({ { "stream_id", qlonglong(55) }, { "ext", "mkv" } }));

    // A series is identified by series_id, which lands in id and leaves stream_id invalid. Its
    // metadata then holds that one key, with no empty ext beside it.
    const ItemList series
        = parse_items(parse(R"([{"series_id": 9, "cover": "c.jpg"}])"), "series", ADDRESSING);
    QCOMPARE(series.size(), 1);
    QCOMPARE(series[0].name, "Series 9");
    QCOMPARE(series[0].id, QVariant(qlonglong(9)));
    QVERIFY(!series[0].stream_id.isValid());
    QCOMPARE(series[0].url, QString());
    QCOMPARE(series[0].meta(), QVariantMap({ { "series_id", qlonglong(9) } }));

    // The first channel has its id as text and its guide key in capitals, and both are understood.
    // The second has separate guide and tvg ids and an extension of its own.
    const ItemList live = parse_items(parse(R"([
        {"stream_id": "1234", "name": " BBC ", "EPG_CHANNEL_ID": "bbc.uk"},
        {"stream_id": 7, "name": 24, "epg_channel_id": "e", "tvg_id": "t", "ext": "m3u8"}])"),
        "live", ADDRESSING);
    QCOMPARE(live.size(), 2);
    QCOMPARE(live[0].name, "BBC");
    QCOMPARE(live[0].url, "http://h:8080/live/joe/pw/1234.ts");
    QCOMPARE(live[0].meta().value("epg_channel_id"), QVariant("bbc.uk"));
    // Without a tvg_id the guide id stands in for it. The second channel has both, and there each
    // key keeps its own value, "t" and "e".
    QCOMPARE(live[0].meta().value("tvg_id"), QVariant("bbc.uk"));
    QCOMPARE(live[0].meta().value("tvg_name"), QVariant("BBC"));
    // A numeric name shows as text; the item's own extension wins.
    QCOMPARE(live[1].name, "24");
    QCOMPARE(live[1].url, "http://h:8080/live/joe/pw/7.m3u8");
    QCOMPARE(live[1].meta().value("tvg_id"), QVariant("t"));
    QCOMPARE(live[1].meta().value("epg_channel_id"), QVariant("e"));

    // An object without a list of items reads as no items, as it does for categories.
    QVERIFY(parse_items(parse(R"({"user_info": {}})"), "live", ADDRESSING).isEmpty());
}

namespace {
// This character lies outside the basic plane, so a QString stores it as two units. A cut counted
// in units would differ from one counted in code points and could leave half a pair.
const QString EMOJI = QString::fromUtf8("\U0001F4FA");
// Makes a JSON string of the text without escaping anything, so the text must not hold quotes,
// backslashes or control characters.
QByteArray quoted(const QString &text)
{
    return '"' + text.toUtf8() + '"';
}
} // namespace

// Two rules are tabled. A name longer than NAME_MAX_CHARS is cut to it, while a logo address
// longer than ADDRESS_MAX_CHARS is dropped whole, because the front part of an address would point
// somewhere else.
void TestXtreamCatalog::long_texts_are_cut_data()
{
    using textcaps::ADDRESS_MAX_CHARS;
    using textcaps::NAME_MAX_CHARS;
    QTest::addColumn<QString>("kind"); // "categories" or an item kind
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("logo");
    const QString long_ascii = QString(3 * NAME_MAX_CHARS, 'n');
    QTest::newRow("category name")
        << "categories"
        << R"({"category_id": 1, "category_name": )" + quoted(long_ascii) + "}"
        << long_ascii.left(NAME_MAX_CHARS) << "";
    // By code points: a pair is never split, and blanks go before the cut.
    QTest::newRow("category name of pairs after blanks")
        << "categories"
        << R"({"category_id": 1, "category_name": )"
            + quoted(QString(2000, ' ') + "x" + EMOJI.repeated(NAME_MAX_CHARS)) + "}"
        << "x" + EMOJI.repeated(NAME_MAX_CHARS - 1) << "";
    // The cut falls inside the blanks: the letters fill all but two places, two of the three
    // blanks fill those, and "b" is lost. The blanks now at the end must go as well, which leaves
    // NAME_MAX_CHARS - 2 letters.
    QTest::newRow("blank where it is cut") << "categories"
                                           << R"({"category_id": 1, "category_name": )"
            + quoted(QString(NAME_MAX_CHARS - 2, 'a') + "   b") + "}"
                                           << QString(NAME_MAX_CHARS - 2, 'a') << "";
    // The name made from the id obeys the same cap, and its prefix counts: "Category " takes nine
    // characters, so nine fewer of the id remain.
    QTest::newRow("category id as the name")
        << "categories"
        << R"({"category_id": )" + quoted(long_ascii) + "}"
        << ("Category " + long_ascii).left(NAME_MAX_CHARS) << "";
    const QString logo = "http://l/" + QString(ADDRESS_MAX_CHARS - 9, 'p');
    QTest::newRow("film name, logo at the cap") << "vod"
                                                << R"({"stream_id": 1, "name": )"
            + quoted(long_ascii) + R"(, "stream_icon": )" + quoted(logo) + "}"
                                                << long_ascii.left(NAME_MAX_CHARS) << logo;
    QTest::newRow("logo past the cap: none")
        << "live"
        << R"({"stream_id": 1, "name": "A", "stream_icon": )" + quoted(logo + "p") + "}"
        << "A"
        << "";
}

void TestXtreamCatalog::long_texts_are_cut()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, entry);
    QFETCH(QString, name);
    QFETCH(QString, logo);
    const QByteArray answer = '[' + entry + ']';
    // Categories are checked through parse_categories alone; items below go through both readers.
    if (kind == "categories") {
        const CategoryList list = parse_categories(Json::parse(answer.toStdString()));
        QCOMPARE(names(list), QStringList { name });
        return;
    }
    const ItemList document = parse_items(Json::parse(answer.toStdString()), kind, ADDRESSING);
    const ItemList streamed
        = read_items_answer(answer, "http://h/player_api.php", kind, ADDRESSING);
    // The caps have to hold in both readers, or the same catalogue would show different names
    // depending on how it was read.
    for (const ItemList &items : { document, streamed }) {
        // Comparing the names first also proves that there is one item: a mismatch leaves the
        // function before items[0] is touched.
        QCOMPARE(names(items), QStringList { name });
        QCOMPARE(items[0].logo, logo);
        // The lower-case copy has to be made from the cut name, not from the full text of the
        // answer.
        QCOMPARE(items[0].name_lower, name.toLower());
    }
}

namespace {
// Everything an item holds, as one comparable text.
QStringList dump(const ItemList &items)
{
    // The type number of the id is included because toString() gives "1" for the number 1 and for
    // the text "1" alike, which would hide a difference between the readers.
    QStringList out;
    for (const XtreamItem &i : items)
        out << QStringList({ i.name, i.url, i.logo, i.kind, i.stream_id.toString(), i.id.toString(),
                               QString::number(i.id.typeId()), i.ext, i.epg_channel_id.toString(),
                               i.tvg_id.toString(), i.name_lower })
                   .join('|');
    return out;
}
} // namespace

void TestXtreamCatalog::streamed_reading_matches_the_document_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("kind");
    // The nested objects are there for the streamed reader: "inner" is a name one level too deep
    // and must not replace "A". An empty guide id next to its twin in capitals makes both readers
    // choose between two spellings of one key.
    QTest::newRow("live") << QByteArray(R"([{"stream_id": 1, "name": "A", "epg_channel_id": "",
        "EPG_CHANNEL_ID": "up", "category_ids": [1, {"x": 2}], "extra": {"name": "inner"}},
        {"stream_id": "2", "name": 3.5, "tvg_id": "t", "stream_icon": "", "cover": "c"}])")
                          << "live";
    // Entries that are no objects, fields holding objects or lists where text belongs, and a
    // repeated name key. What counts is that both readers settle each of these in the same way.
    QTest::newRow("odd shapes") << QByteArray(R"([7, "x", [1, 2], null, {"series_id": 0},
        {"stream_id": 5, "name": {"a": 1}, "stream_icon": {"u": "l"}, "ext": ["mkv"]},
        {"stream_id": 6, "name": "first", "name": "second"}])")
                                << "vod";
    QTest::newRow("series") << QByteArray(R"([{"series_id": 9, "cover": "c.jpg", "name": " S "}])")
                            << "series";
    QTest::newRow("object") << QByteArray(R"({"user_info": {"auth": 1}})") << "live";
    QTest::newRow("scalar") << QByteArray("42") << "live";
    QTest::newRow("generated") << FakeXtreamServer::live_streams(50) << "live";
    // As deep as either reader goes: a list of lists holds no item.
    QTest::newRow("512 levels") << QByteArray(512, '[') + QByteArray(512, ']') << "live";
    // Names stored in Latin-1 or cut mid-character: both readers mend them alike.
    QTest::newRow("ill-formed names")
        << QByteArray("[{\"stream_id\": 1, \"name\": \"Cha\xeene \xe2\x82\"},"
                      " {\"stream_id\": 2, \"name\": \"x\\ud800\", \"ext\": \"m\xff\"}]")
        << "live";
}

void TestXtreamCatalog::streamed_reading_matches_the_document()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, kind);
    // The rows may hold bytes that are not valid UTF-8, so the answer goes through
    // net::decode_json and not through the plain parse helper.
    const ItemList document = parse_items(net::decode_json(answer), kind, ADDRESSING);
    const ItemList streamed
        = read_items_answer(answer, "http://h/player_api.php", kind, ADDRESSING);
    // This proves agreement and not correctness; the expected values themselves are checked by the
    // other tests.
    QCOMPARE(dump(streamed), dump(document));
}

void TestXtreamCatalog::ill_formed_names_are_mended()
{
    // A panel that stores Latin-1 names; an escaped half of a pair.
    const QByteArray categories("[{\"category_id\": \"1\", \"category_name\": \"Caf\xe9\"},"
                                " {\"category_id\": \"2\", \"category_name\": \"\\udc00 Kids\"}]");
    // Each ill-formed piece turns into one replacement character: the lone byte e9 after "Caf",
    // and the escaped low half of a pair before " Kids".
    const QString bad(QChar::ReplacementCharacter);
    QCOMPARE(names(parse_categories(net::decode_json(categories))),
        QStringList({ "Caf" + bad, bad + " Kids" }));
    // The bytes e2 82 begin a three-byte character that is cut off by the closing quote. They
    // become one mark and not two, and the item after them is still read.
    const ItemList items = read_items_answer("[{\"stream_id\": 1, \"name\": \"Cha\xeene "
                                             "\xe2\x82\"}, {\"stream_id\": 2, \"name\": \"B\"}]",
        "http://h/player_api.php", "live", ADDRESSING);
    QCOMPARE(names(items), QStringList({ "Cha" + bad + "ne " + bad, "B" }));
}

void TestXtreamCatalog::streamed_reading_failures()
{
    // Gives the message of the error, or an empty text when nothing was thrown, so a reading that
    // wrongly succeeds fails the checks below. The address carries a password on purpose of the
    // check that messages do not repeat it.
    const auto failure = [](const QByteArray &answer) {
        try {
            read_items_answer(
                answer, "http://h/player_api.php?username=joe&password=pw", "live", ADDRESSING);
        } catch (const XtreamError &e) {
            return e.message();
        }
        return QString();
    };
    QVERIFY(failure(R"({"user_info": {"auth": 0}})").contains("refused"));
    // The answer ends inside a key. It must count as a failure and not as a shorter list, and the
    // message names the address it came from.
    const QString truncated = failure(R"([{"stream_id": 1, "na)");
    QVERIFY2(truncated.startsWith("Invalid JSON answer from http://h/player_api.php?"),
        qPrintable(truncated));
    QVERIFY(!truncated.contains("password=pw"));
    // Markup without any text leaves nothing to quote, so the sentence ends there; a short plain
    // text is quoted after a colon.
    QCOMPARE(failure("<html></html>"), QStringLiteral("The server did not answer with data."));
    QCOMPARE(
        failure("Forbidden"), QStringLiteral("The server did not answer with data: Forbidden"));
    // The list is complete and yet the answer fails, because something other than blanks follows
    // it.
    QVERIFY(failure("[1] x").contains("Invalid JSON"));
    // In words, without the parser's codes or the bytes it stopped at.
    const QString odd = failure("[{\"stream_id\": 1, \xe9}]");
    // Columns count from 1. The text up to and including the blank after the comma takes 18
    // characters, so the stray byte e9 stands at column 19.
    QVERIFY2(odd.endsWith(" Invalid JSON document: it is not valid JSON at line 1, column 19"),
        qPrintable(odd));
    // One level more than the deepest row that the two readers are compared on, where 512 levels
    // still pass.
    QVERIFY(failure(QByteArray(513, '[') + QByteArray(513, ']')).contains("Invalid JSON"));
    // Nesting is limited inside a field's value too. A reader that called itself for each of these
    // 100000 levels could run out of stack before it reported anything.
    QVERIFY(failure(R"([{"name": )" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}]")
                .contains("Invalid JSON"));
    // A page without a title: its first words, cut before a word that would not fit.
    const QString words = failure("<p>" + QByteArray("eleven7890 ").repeated(12) + "</p>");
    // Seven words with the blanks between them make 76 characters and an eighth would make 87. The
    // text stops after the seventh and the ellipsis follows without a blank.
    QCOMPARE(words,
        "The server did not answer with data: " + QString("eleven7890 ").repeated(6)
            + "eleven7890…");
}

void TestXtreamCatalog::row_metadata()
{
    const ItemList live = parse_items(
        parse(R"([{"stream_id": 3, "name": "A", "EPG_CHANNEL_ID": "a.tv"}])"), "live", ADDRESSING);
    const QVariantMap account { { "name", "Acc" }, { "server", "http://h:8080" } };
    // The row repeats some fields at the top level and also carries the item's own metadata,
    // nested under "meta".
    const QVariantMap row = item_row_meta(live[0], QString("News"), account);
    QCOMPARE(row.value("kind"), QVariant("live"));
    QCOMPARE(row.value("tvg_id"), QVariant("a.tv"));
    QCOMPARE(row.value("category"), QVariant("News"));
    // The item names no extension, so the row's is empty; the default from ADDRESSING is not
    // filled in here.
    QCOMPARE(row.value("ext"), QVariant(""));
    QCOMPARE(row.value("account"), QVariant(account));
    QCOMPARE(row.value("meta").toMap().value("stream_id"), QVariant(qlonglong(3)));

    const ItemList series = parse_items(parse(R"([{"series_id": 9}])"), "series", ADDRESSING);
    // No category and an invalid account are allowed. For a series the row gives invalid values,
    // not empty texts, so a caller can tell "does not apply" from "is empty".
    const QVariantMap srow = item_row_meta(series[0], std::nullopt, QVariant());
    QVERIFY(!srow.value("ext").isValid());
    QVERIFY(!srow.value("tvg_id").isValid());
    QVERIFY(!srow.value("account").isValid());
    QCOMPARE(srow.value("meta").toMap(), QVariantMap({ { "series_id", qlonglong(9) } }));
}

void TestXtreamCatalog::display_order_and_search()
{
    const CategoryList cats { { "1", "B" }, { "2", "a" }, { "3", "C" }, { "4", "b" } };
    // The names in the second argument come first, then the others, each group sorted without
    // regard to case. Names are matched exactly: "B" is moved to the front, "b" is not.
    QCOMPARE(names(category_display_order(cats, { "B", "C" }, "asc")),
        QStringList({ "B", "C", "a", "b" }));
    const CategoryList channels { { "1", "Channel 10" }, { "2", "Channel 2" } };
    // The natural order compares runs of digits by value, so 2 comes before 10. The plain order
    // below compares character by character, and "1" comes before "2".
    QCOMPARE(names(category_display_order(channels, {}, "natural_asc")),
        QStringList({ "Channel 2", "Channel 10" }));
    QCOMPARE(names(category_display_order(channels, {}, "asc")),
        QStringList({ "Channel 10", "Channel 2" }));

    const CategoryList sports { { "1", "Sports" }, { "2", "eSport" }, { "3", "Spor" } };
    // The needle is trimmed and its case ignored, and it may match inside a word, as in "eSport".
    // "Spor" is shorter than the needle and falls out.
    QCOMPARE(names(filter_categories(sports, search_needle(" SpOrT "))),
        QStringList({ "Sports", "eSport" }));
    // A final sigma matches however either side writes it.
    const CategoryList greek { { "1", "Ελληνικός" }, { "2", "Κύπρος" } };
    QCOMPARE(names(filter_categories(greek, search_needle("ΕΛΛΗΝΙΚΌΣ"))),
        QStringList({ "Ελληνικός" }));

    const ItemList items = parse_items(parse(R"([
        {"stream_id": 123, "name": "Zed"}, {"stream_id": 5, "name": "Alpha 123"},
        {"stream_id": 6, "name": "beta"}])"),
        "live", ADDRESSING);
    // The item with the id 123 is not found: the search looks at names and not at ids.
    QCOMPARE(names(filter_items(items, search_needle("123"))), QStringList({ "Alpha 123" }));
    QCOMPARE(names(filter_items(items, search_needle("zz"))), QStringList());
    // Case is ignored here as well: by character codes "beta" would come before "Zed" in a
    // descending order. An unknown order leaves the items as they were received.
    QCOMPARE(names(sort_items(items, "desc")), QStringList({ "Zed", "beta", "Alpha 123" }));
    QCOMPARE(names(sort_items(items, "unknown")), QStringList({ "Zed", "Alpha 123", "beta" }));
}

void TestXtreamCatalog::saved_accounts()
{
    const Json doc = parse(R"({"xtreamAccounts": [
        {"name": "A", "username": "u", "password": "p", "server": "http://a",
         "userAgent": {"enabled": true, "value": "UA"}},
        {"name": "NoPass", "username": "u", "password": "", "server": "http://b"},
        "junk",
        {"username": "v", "password": "q", "server": "http://c", "epg_offset": 2}]})");
    // Two of the four entries are usable: the one with an empty password and the bare text are
    // skipped. An entry without a name is kept and gets an empty one.
    const Json accounts = get_xtream_accounts(doc);
    QCOMPARE(accounts.size(), size_t(2));
    QCOMPARE(accounts[0]["userAgent"]["value"], "UA");
    // Guide fields that are absent are filled with defaults, but an absent proxy stays absent, so
    // a caller has to test for it.
    QVERIFY(!accounts[0].contains("proxy"));
    QCOMPARE(accounts[0]["epg_auto"], true);
    QCOMPARE(accounts[1]["name"], "");
    QCOMPARE(accounts[1]["epg_offset"], 2);
    QCOMPARE(accounts[1]["epg_last_error"], "");
    // The lookup by name follows the same rule as the reader, so an account skipped for its empty
    // password is not found, though the document holds it.
    QVERIFY(find_xtream_account(doc, "NoPass").is_null());
    QVERIFY(get_xtream_accounts(parse(R"({"xtreamAccounts": {}})")).empty());
}

void TestXtreamCatalog::activated_record_and_patch_by_name()
{
    const Json stored = parse(R"({"name": "A", "username": "u", "password": "old",
        "server": "http://a", "epg_url": "http://g", "epg_auto": false, "epg_offset": -3,
        "epg_path": "/x.xml", "epg_size": 9, "epg_last_error": "e",
        "userAgent": {"enabled": true, "value": "UA"}, "proxy": {"enabled": true, "name": "P"}})");
    // The login comes from the arguments and the other settings from the stored record. The size
    // and last error of the guide do not pass into the new record.
    const Json r = activated_record("A", "u", "new", "http://a", stored);
    QStringList keys;
    for (auto it = r.begin(); it != r.end(); ++it)
        keys << QString::fromStdString(it.key());
    // The expected keys are not in alphabetical order, so this also checks that the record lists
    // its keys in the order they were added.
    QCOMPARE(keys,
        QStringList({ "name", "username", "password", "server", "epg_url", "epg_auto", "epg_offset",
            "epg_path", "userAgent", "proxy" }));
    QCOMPARE(r["epg_auto"], false);
    QCOMPARE(r["epg_offset"], -3);
    QCOMPARE(r["proxy"]["name"], "P");

    // A null stored record stands for an account that was not saved before, and each setting then
    // gets its default.
    const Json fresh = activated_record("B", "v", "w", "http://b", Json());
    QCOMPARE(fresh["epg_auto"], true);
    QCOMPARE(fresh["epg_url"], "");
    QCOMPARE(fresh["userAgent"], parse(R"({"enabled": false, "value": ""})"));
    QCOMPARE(fresh["proxy"], parse(R"({"enabled": false, "name": ""})"));

    // The stored list is patched: one element of the name, at the end; an
    // element the reader skips (no password here) stays.
    const Json list = parse(R"([{"name": "A", "password": "x"}, {"name": "Lost", "password": ""},
                               {"name": "C", "password": "y"}, {"name": "A", "password": "z"}])");
    // Both elements named A go and the new record is appended once: 4 - 2 + 1 = 3. The others keep
    // their order.
    const Json patched = store_account_by_name(list, r);
    QCOMPARE(patched.size(), size_t(3));
    QCOMPARE(patched[0]["name"], "Lost");
    QCOMPARE(patched[1]["name"], "C");
    QCOMPARE(patched[2], r);

    // A held guide address and User-Agent stay in the saved account alone: the
    // record that opens (copied into the last account, Recent and Watch
    // Later) goes without them, and the saved account gets them back.
    const std::string big(size_t(settings::STORED_ADDRESS_MAX_CHARS) + 1, 'g');
    Json doc = { { "xtreamAccounts",
        Json::array({ { { "name", "H" }, { "server", "http://h" }, { "username", "u" },
            { "password", "p" }, { "epg_url", "http://" + big },
            { "userAgent", { { "enabled", true }, { "value", big } } } } }) } };
    // Replaces the texts that are too long with held values inside the document, so it has to run
    // before the account is looked up.
    settings::cap_stored_document(doc);
    const Json held = find_xtream_account(doc, "H");
    QVERIFY(settings::is_held(held["epg_url"]) && settings::is_held(held["userAgent"]["value"]));
    const Json opened = activated_record("H", "u", "p", "http://h", held);
    // A held value opens as an empty text, while the enabled flag beside it is kept.
    QCOMPARE(opened["epg_url"], "");
    QCOMPARE(opened["userAgent"], parse(R"({"enabled": true, "value": ""})"));
    QVERIFY(opened.dump().find("\"bytes\"") == std::string::npos); // no binary left
    Json saved = opened;
    // Works on a copy of the opened record: what was emptied for opening is taken back from the
    // held one.
    settings::keep_held_fields(saved, held);
    QCOMPARE(saved["epg_url"], held["epg_url"]);
    QCOMPARE(saved["userAgent"]["value"], held["userAgent"]["value"]);
}

void TestXtreamCatalog::starred_categories()
{
    const Json doc = parse(R"({"xtreamFavoriteCategories": [
        {"name": "News", "kind": "vod", "category_id": "4"}, "Old", 5, {"kind": "live"}],
        "protectedCategories": ["Adult", 3]})");
    // The number is dropped and the object without a name is kept, which makes three. A bare text
    // becomes an object with null kind and id, so callers meet one shape.
    const Json favs = get_xtream_favorite_categories(doc);
    QCOMPARE(favs.size(), size_t(3));
    QCOMPARE(favs[1], parse(R"({"name": "Old", "kind": null, "category_id": null})"));
    // The entry without a name adds nothing here, which is why three favourites give two names.
    QCOMPARE(xtream_favorite_names(doc), QStringList({ "News", "Old" }));
    QCOMPARE(get_protected_categories(doc), QStringList({ "Adult" }));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestXtreamCatalog)
#include "test_xtream_catalog.moc"
