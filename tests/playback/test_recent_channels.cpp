// The recent channels and the last channel: what loading keeps from a stored
// list, how a playback moves its stream to the front, and what is written.

#include "recent_channels.h"

#include <QtTest>

using channels::Json;

namespace {
// Checks the recent-channels functions purely through values: each test builds a JSON list, passes
// it to the channels functions and compares what comes back. The two helpers serve that, one
// turning literal text into JSON and the other flattening a list into strings that show order and
// content at once. Lists are passed in and returned rather than kept anywhere, so the tests share
// no state and can run in any order.
Json parse(const char *text)
{
    return Json::parse(text);
}

// "url|name" of each entry, newest first.
QStringList urls_names(const Json &list)
{
    QStringList out;
    // Both members must be present as strings: get throws on another type, so this suits lists
    // that have already been through loading or adding, not raw stored input.
    for (const Json &e : list)
        out << QString::fromStdString(
            e["url"].get<std::string>() + "|" + e["name"].get<std::string>());
    return out;
}
} // namespace

class TestRecentChannels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs loading() once for each row here, pairing the two by the _data suffix; QFETCH
    // finds the columns by these names.
    void loading_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("not an array") << R"({"url": "A"})" << QStringList();
        // The first entry with an address wins: the bare string becomes A|A, so the later object's
        // name B is lost.
        QTest::newRow("string, same url as object, object without url")
            << R"(["A", {"url": "A", "name": "B"}, {"name": "C"}])" << QStringList { "A|A" };
        QTest::newRow("empty name stays empty, missing name is the url")
            << R"([{"url": "A", "name": ""}, {"url": "B"}])" << QStringList { "A|", "B|B" };
        QTest::newRow("letter case makes two entries")
            << R"(["http://x/A", "http://x/a"])"
            << QStringList { "http://x/A|http://x/A", "http://x/a|http://x/a" };
        // A name of the wrong type costs the whole entry, unlike a missing one: address A is
        // absent from the result although its url is valid.
        QTest::newRow("wrong types and other elements skipped")
            << R"([{"url": 5}, {"url": "A", "name": 7}, 3, null, [], {"url": ""}, {"url": "B"}])"
            << QStringList { "B|B" };
        // Builds u0 to u14 as stored text, while the expected list stops at u9. The stored order
        // is newest first, so the cut falls on the oldest.
        QString fifteen = "[";
        QStringList ten;
        for (int i = 0; i < 15; ++i) {
            fifteen += QString(i ? ", " : "") + QString("\"u%1\"").arg(i);
            if (i < 10)
                ten << QString("u%1|u%1").arg(i);
        }
        QTest::newRow("fifteen entries keep the first ten") << fifteen + "]" << ten;
    }

    void loading()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, expected);
        const Json list = channels::load_recent_channels(parse(stored.toUtf8().constData()));
        QVERIFY(list.is_array());
        QCOMPARE(urls_names(list), expected);
    }

    void loading_carries_only_name_and_url()
    {
        const Json list = channels::load_recent_channels(parse(
            R"([{"url": "A", "name": "N", "resume_key": "k", "type": "movie", "epg_ctx": {"a": 1}}])"));
        // Comparing the dumped text pins member order as well as content: url comes first in the
        // input, name in the result.
        QCOMPARE(list.dump(), std::string(R"([{"name":"N","url":"A"}])"));
    }

    void eleven_plays_keep_the_ten_newest()
    {
        Json list = Json::array();
        // The function returns the new list, so each result is fed into the next call. Plays u0 to
        // u10 leave u10 in front and u1 last, with u0 pushed out.
        for (int i = 0; i < 11; ++i)
            list = channels::add_recent_entry(list, QString("N%1").arg(i), QString("u%1").arg(i));
        QCOMPARE(list.size(), size_t(channels::RECENT_CHANNELS_MAX));
        QCOMPARE(list.front()["url"], Json("u10"));
        QCOMPARE(list.back()["url"], Json("u1"));
    }

    // A replay moves the entry to the front with the new playback's members only.
    void replay_moves_to_front_without_duplicate()
    {
        Json list = Json::array();
        list = channels::add_recent_entry(
            list, "Film", "A", QString("key"), QString("movie"), Json { { "stream_id", "1" } });
        // B has to come between the two plays of A, or A would already be in front and the move
        // would not show.
        list = channels::add_recent_entry(list, "B", "B");
        list = channels::add_recent_entry(list, "", "A");
        QCOMPARE(urls_names(list), (QStringList { "A|A", "B|B" }));
        QCOMPARE(list[0].dump(), std::string(R"({"name":"A","url":"A"})"));
    }

    void empty_url_changes_nothing()
    {
        const Json list = channels::add_recent_entry(Json::array(), "N", "A");
        QCOMPARE(channels::add_recent_entry(list, "X", ""), list);
        QVERIFY(!channels::last_channel_record("X", ""));
        QCOMPARE(channels::last_channel_record("", "A")->dump(),
            std::string(R"({"name":"A","url":"A"})"));
    }

    // Empty optional members are not added; the guide context never reaches the file.
    void stored_form_keeps_guide_context_in_memory()
    {
        // Live is added first, so once Film is added it sits at index 1.
        Json list = channels::add_recent_entry(Json::array(), "Live", "L", QString(""),
            QString("live"), Json { { "stream_id", "7" } });
        list = channels::add_recent_entry(
            list, "Film", "F", QString("k"), std::nullopt, Json::object());
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(list[1]["epg_ctx"], (Json { { "stream_id", "7" } }));
        QVERIFY(!list[1].contains("resume_key"));
        QVERIFY(!list[0].contains("epg_ctx"));
        QCOMPARE(channels::recent_channels_stored_form(list).dump(),
            std::string(R"([{"name":"Film","url":"F","resume_key":"k"},)"
                        R"({"name":"Live","url":"L","type":"live"}])"));
    }

    void menu_entries_and_chosen_entries()
    {
        // Names without blanks, "&" shown literally, the address without a
        // name, entries without an address left out, the suffix on the newest.
        const Json list = parse("[{\"name\": \" Rock & Pop \", \"url\": \"http://a\"}, "
                                "{\"name\": \"\", \"url\": \"http://b\"}, {\"url\": \"\"}, 5, "
                                "{\"name\": \"Same\", \"url\": \"http://A\"}]");
        QStringList got;
        for (const channels::RecentMenuEntry &e :
            channels::recent_menu_entries(list, QStringLiteral("Last played")))
            got << e.label + "|" + e.url + "|" + e.name;
        QCOMPARE(got,
            QStringList({ "Rock && Pop (Last played)|http://a|Rock & Pop",
                "http://b|http://b|http://b", "Same|http://A|Same" }));
        QVERIFY(channels::recent_menu_entries(Json::array(), "L").isEmpty());

        // Folds the optional result into one string, so a refused choice compares as "none"
        // instead of being dereferenced.
        const auto choice = [](const QVariant &data) {
            const auto c = channels::recent_choice_from_data(data);
            return c ? c->url + "|" + c->name : QStringLiteral("none");
        };
        QCOMPARE(choice(QVariantMap({ { "url", "http://a" }, { "name", "A" } })),
            QStringLiteral("http://a|A"));
        QCOMPARE(choice(QVariantMap({ { "url", "http://a" }, { "name", "" } })),
            QStringLiteral("http://a|http://a"));
        // A bare string is accepted as an address and doubles as the name, while a map without a
        // url is refused.
        QCOMPARE(choice(QStringLiteral("http://s")), QStringLiteral("http://s|http://s"));
        QCOMPARE(choice(QVariantMap({ { "name", "A" } })), QStringLiteral("none"));
        QCOMPARE(choice(QVariant(7)), QStringLiteral("none"));
        QCOMPARE(choice(QVariant()), QStringLiteral("none"));
    }
};

// The appless main creates no application object, which is enough here since no test needs a
// window or an event loop.
QTEST_APPLESS_MAIN(TestRecentChannels)
#include "test_recent_channels.moc"
