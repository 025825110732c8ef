// What the detail pages read from an answer: ids, the fallback chains of the
// film and series facts, answers of the wrong shape, the season order, an
// episode's facts, and info blocks whose server text stays text.

#include "detail_content.h"

#include "text_caps.h"

#include <QtTest>

using settings::Json;
using namespace xtream;

// Qt Test runs the private slots in declaration order and pairs a slot with the one of the same
// name plus _data. That partner fills a table, and the test body then runs once per row, so a
// failing row is reported under its own name without ending the others.
class TestDetailContent : public QObject
{
    Q_OBJECT
private slots:
    void ids_data();
    void ids();
    void info_block_escapes_server_text();
    void movie_facts_table();
    void series_facts_and_wrong_shapes();
    void season_order_data();
    void season_order();
    void episode_facts_table();
};

void TestDetailContent::ids_data()
{
    // The text and the verdict are separate columns because they can disagree: "False" stays
    // readable as text yet is refused as an id, while the number 0 and the boolean false already
    // become an empty text.
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unusable");
    QTest::newRow("blanks") << QVariant(" 123 ") << "123" << false;
    QTest::newRow("number") << QVariant(77) << "77" << false;
    QTest::newRow("zero") << QVariant(0) << "" << true;
    QTest::newRow("false") << QVariant(false) << "" << true;
    QTest::newRow("False text") << QVariant("False") << "False" << true;
    QTest::newRow("FALSE text") << QVariant("FALSE") << "FALSE" << true;
    QTest::newRow("blank") << QVariant("   ") << "" << true;
    QTest::newRow("null") << QVariant() << "" << true;
}

void TestDetailContent::ids()
{
    QFETCH(QVariant, id);
    QFETCH(QString, text);
    QFETCH(bool, unusable);
    QCOMPARE(detail_id_text(id), text);
    // The verdict is taken on the normalised text, not on the raw value, so blanks are gone and 0
    // is already empty by the time it is judged.
    QCOMPARE(is_unusable_id(detail_id_text(id)), unusable);
}

void TestDetailContent::info_block_escapes_server_text()
{
    QCOMPARE(detail_field("Genre:", "Comedy"), QStringLiteral("Genre: Comedy"));
    QCOMPARE(detail_field("Genre:", ""), QStringLiteral("Genre: "));
    // The fields and the extras each carry one empty text. Both must be dropped without leaving an
    // empty list item or paragraph, hence the counts of 2 and 1 below.
    const QString html = build_info_html("Movie Details",
        { detail_field("Genre:", "<b>x</b>"), "", detail_field("Cast:", "A & B") },
        { "<img src=\"file:///etc/passwd\"><a href=\"http://e\">l</a>", "" });
    // Cast follows Genre directly and the list closes right after it, so the empty field between
    // them left no trace.
    QVERIFY(html.contains("<li>Genre: &lt;b&gt;x&lt;/b&gt;</li><li>Cast: A &amp; B</li></ul>"));
    QVERIFY(html.contains("<p>&lt;img src=&quot;file:///etc/passwd&quot;&gt;"));
    QVERIFY(!html.contains("<img"));
    QCOMPARE(html.count("<li>"), 2);
    QCOMPARE(html.count("<p>"), 1);
    // Extras of empty texts only: no paragraph; no field: the list is still there.
    const QString bare = build_info_html("T", {}, { "" });
    // The whole string is compared, so a change to the inline styles or to the order of the
    // elements has to be made here too.
    QCOMPARE(bare,
        QStringLiteral("<div style='line-height:1.5;'><h3 style='margin:0 0 6px 0;'>T</h3>"
                       "<ul style='margin:0 0 8px 18px; padding:0;'></ul></div>"));
}

void TestDetailContent::movie_facts_table()
{
    // No info: defaults and the item map's fallbacks.
    MovieFacts f = movie_facts(Json::object(), Json { { "stream_id", 5 } });
    QCOMPARE(f.genre, QString());
    QCOMPARE(f.extension, QStringLiteral("mp4"));
    QCOMPARE(f.added, QString());

    // List-wrapped answer, rating_5based 0 falls to rating, plot only in the
    // info's description is not read, the item's description is.
    const Json answer = Json::array({ Json { { "info",
                                                 Json::array({ Json { { "rating_5based", 0 },
                                                     { "rating", "7.1" }, { "description", "info d" },
                                                     { "genre", "Drama" }, { "name", "Server" } } }) },
        { "movie_data", { { "container_extension", "mkv" } } } } });
    f = movie_facts(answer, Json { { "description", "item d" }, { "stream_icon", "http://p/x.png" } });
    QCOMPARE(f.rating, QStringLiteral("7.1"));
    QCOMPARE(f.plot, QStringLiteral("item d"));
    QCOMPARE(f.genre, QStringLiteral("Drama"));
    QCOMPARE(f.extension, QStringLiteral("mkv"));
    QCOMPARE(f.poster, QStringLiteral("http://p/x.png"));
    QCOMPARE(f.info_name, QStringLiteral("Server"));

    // Numbers shown as Python writes them; a rating of 0 everywhere is missing.
    f = movie_facts(Json { { "info", { { "rating", 0 }, { "added", 1700000000 }, { "releaseDate", 4.5 } } } },
        Json::array());
    // The item map is an array in this call, so it offers no fallback, and the numeric 0 ends as
    // an empty text instead of "0".
    QCOMPARE(f.rating, QString());
    QCOMPARE(f.added, QStringLiteral("1700000000"));
    QCOMPARE(f.release, QStringLiteral("4.5"));

    // Each text cut to its cap; a poster address too long to be one is none.
    const std::string huge(3 * textcaps::DESCRIPTION_MAX_CHARS, 'z');
    // The size checks hold only while huge is longer than each of the three caps. Three times the
    // description cap leaves room for that cap itself to change.
    f = movie_facts(Json { { "info",
                        { { "plot", huge }, { "cast", huge }, { "genre", huge }, { "name", huge },
                            { "movie_image", "http://p/" + huge } } } },
        Json::object());
    QCOMPARE(f.plot.size(), textcaps::DESCRIPTION_MAX_CHARS);
    QCOMPARE(f.cast.size(), textcaps::DETAIL_MAX_CHARS);
    QCOMPARE(f.genre.size(), textcaps::DETAIL_MAX_CHARS);
    QCOMPARE(f.info_name.size(), textcaps::NAME_MAX_CHARS);
    // An address is dropped rather than cut, since a shortened one would point somewhere else.
    QCOMPARE(f.poster, QString());
}

void TestDetailContent::series_facts_and_wrong_shapes()
{
    Json backdrops = Json::array();
    for (int i = 1; i <= 8; ++i)
        backdrops.push_back("http://b/" + std::to_string(i) + ".png");
    // The two sources are mixed here: the plot comes from the answer's info, and the cast, which
    // info lacks, from the item map.
    SeriesFacts f = series_facts(
        Json { { "info", { { "backdrop_path", backdrops }, { "plot", "P" } } },
            { "episodes", { { "1", Json::array() } } } },
        Json { { "cast", "C" }, { "description", "not read" } });
    // Eight addresses go in and six come out. The first and last show that the surplus is cut from
    // the end and the order is kept.
    QCOMPARE(f.backdrops.size(), 6);
    QCOMPARE(f.backdrops.first(), QStringLiteral("http://b/1.png"));
    QCOMPARE(f.backdrops.last(), QStringLiteral("http://b/6.png"));
    QCOMPARE(f.cast, QStringLiteral("C"));
    QCOMPARE(f.plot, QStringLiteral("P"));

    // A single address in place of a list gives no backdrops, and episodes of the wrong type
    // become an empty object, so code that walks the seasons still gets a map.
    f = series_facts(Json { { "info", { { "backdrop_path", "http://one" } } }, { "episodes", "x" } },
        Json::object());
    QVERIFY(f.backdrops.isEmpty());
    QVERIFY(f.episodes.is_object() && f.episodes.empty());
    // The list's first element is the number 1, not a map, so unwrapping it yields no info.
    f = series_facts(Json::array({ 1 }), Json::object());
    QVERIFY(f.info.empty());
}

void TestDetailContent::season_order_data()
{
    QTest::addColumn<QByteArray>("episodes");
    QTest::addColumn<QStringList>("order");
    // Compared as text, "10" would come before "2". The expected order shows that digit keys are
    // compared by value.
    QTest::newRow("10 2 1") << QByteArray(R"({"10":[],"2":[],"1":[]})")
                            << QStringList { "1", "2", "10" };
    QTest::newRow("0 first") << QByteArray(R"({"3":[],"0":[]})") << QStringList { "0", "3" };
    QTest::newRow("01 and 1 keep order") << QByteArray(R"({"1":[],"01":[]})")
                                         << QStringList { "1", "01" };
    // Number keys come first, by value. The rest follow as text, where the capital S of "Special"
    // sorts before the small "a" and "b".
    QTest::newRow("mixed") << QByteArray(R"({"b":[],"2":[],"Special":[],"10":[],"a":[]})")
                           << QStringList { "2", "10", "Special", "a", "b" };
    // The long key is 10 to the power of 20, beyond what 64 bits hold (about 1.8 times 10 to the
    // power of 19), yet it must still sort as a number after 9.
    QTest::newRow("long digits") << QByteArray(R"({"100000000000000000000":[],"9":[]})")
                                 << QStringList { "9", "100000000000000000000" };
    QTest::newRow("none") << QByteArray("{}") << QStringList {};
}

void TestDetailContent::season_order()
{
    QFETCH(QByteArray, episodes);
    QFETCH(QStringList, order);
    // The namespace has to be written out, because inside this class the plain name season_order
    // means the test slot itself.
    QCOMPARE(xtream::season_order(settings::parse_json(episodes)), order);
}

void TestDetailContent::episode_facts_table()
{
    // The numeric id and episode number come out as text, and duration_secs stands in for the
    // absent duration without being turned into hours and minutes. The missing title stays empty,
    // which leaves the choice of a substitute to the caller.
    EpisodeFacts e = episode_facts(Json { { "id", 9 }, { "episode_num", 3 },
        { "info", { { "duration_secs", 2530 }, { "container_extension", "mkv" } } } });
    QCOMPARE(e.id, QStringLiteral("9"));
    QCOMPARE(e.title, QString());
    QCOMPARE(e.episode_num, QStringLiteral("3"));
    QCOMPARE(e.extension, QStringLiteral("mkv"));
    QCOMPARE(e.duration, QStringLiteral("2530"));
    // With info not being a map, the extension is taken from the episode itself.
    e = episode_facts(Json { { "title", "T" }, { "info", "not a map" },
        { "container_extension", "avi" }, { "info2", 1 } });
    QCOMPARE(e.id, QString());
    QCOMPARE(e.extension, QStringLiteral("avi"));
    QCOMPARE(e.duration, QString());
    QCOMPARE(episode_facts(Json::array()).extension, QStringLiteral("mp4"));
    // The title is cut as a name; the id, which names the stream, stays whole.
    const std::string long_id(3 * textcaps::NAME_MAX_CHARS, '7');
    // The title gets one extra character, but both texts are far over the name cap, so the
    // differing sizes below come from how each field is treated.
    e = episode_facts(Json { { "id", long_id }, { "title", long_id + "x" },
        { "info", { { "air_date", std::string(3 * textcaps::DETAIL_MAX_CHARS, '1') } } } });
    QCOMPARE(e.id.size(), qsizetype(long_id.size()));
    QCOMPARE(e.title.size(), textcaps::NAME_MAX_CHARS);
    QCOMPARE(e.air_date.size(), textcaps::DETAIL_MAX_CHARS);
}

// This main creates an application object without a GUI, so these tests need no display. The moc
// include below it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDetailContent)
#include "test_detail_content.moc"
