// The rules of the user's lists, without a window: the PIN's stored forms,
// favourites as stored, watch-later entries as added, row menu helpers.

#include "channels/parental_pin.h"
#include "channels/user_lists.h"
#include "config_values.h"

#include <QtTest>

using namespace channels;
using settings::Json;

// Each slot hands Json or plain Qt values to the list functions and compares what comes back, so
// no window or settings file is needed. A slot whose name ends in _data fills the table for the
// slot of the same name, which runs once for each row.
class TestUserLists : public QObject
{
    Q_OBJECT
private slots:
    void pin_hashes_and_checks()
    {
        // The same PIN is hashed twice. The stored text carries its own salt and limits, so
        // pin_matches needs nothing but that text and the typed PIN.
        const QString a = hash_pin("1234"), b = hash_pin("1234");
        // libsodium's interactive limits: 64 MiB, two passes.
        QVERIFY2(a.startsWith("$argon2id$v=19$m=65536,t=2,p=1$"), qPrintable(a));
        QVERIFY(a != b); // a fresh salt each time
        QVERIFY(pin_matches(a, "1234") && pin_matches(b, "1234"));
        // Near misses: one digit off, nothing typed, and the right PIN with one digit more.
        QVERIFY(!pin_matches(a, "1235") && !pin_matches(a, "") && !pin_matches(a, "12345"));
        QVERIFY(!a.contains("1234"));
        // The plain form: exact text, no trimming.
        QVERIFY(pin_matches("1234", "1234"));
        QVERIFY(!pin_matches("1234", " 1234") && !pin_matches("1234", "123"));
        // An empty stored PIN matches nothing, not even an empty entry.
        QVERIFY(!pin_matches("", ""));
        // The form is told from the text itself; plain digits and a cut-off prefix both count as
        // not hashed.
        QVERIFY(!is_hashed_pin("1234") && !is_hashed_pin("$arg"));
    }

    void new_pin_rules_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("confirm");
        // An empty error means that the PIN is accepted.
        QTest::addColumn<QString>("error");
        QTest::newRow("good") << "0420"
                              << "0420"
                              << "";
        QTest::newRow("three digits") << "123"
                                      << "123"
                                      << "PIN must be exactly 4 digits";
        QTest::newRow("letter") << "12a4"
                                << "12a4"
                                << "PIN must be exactly 4 digits";
        QTest::newRow("empty") << ""
                               << ""
                               << "PIN must be exactly 4 digits";
        QTest::newRow("blank inside") << "12 4"
                                      << "12 4"
                                      << "PIN must be exactly 4 digits";
        // Four digits of another script pass: the rule asks for digits, not for 0 to 9.
        QTest::newRow("other script digits") << "١٢٣٤"
                                             << "١٢٣٤"
                                             << "";
        // Both texts are good PINs on their own, so only the comparison can refuse them.
        QTest::newRow("mismatch") << "1234"
                                  << "1243"
                                  << "PINs do not match";
    }
    void new_pin_rules()
    {
        QFETCH(QString, pin);
        QFETCH(QString, confirm);
        QFETCH(QString, error);
        QCOMPARE(new_pin_error(pin, confirm), error);
    }

    void favourites_as_stored_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("loaded");
        // A bare text is an address and becomes a full record named after it. The object with the
        // same address comes later and is dropped, although it has the better name: the first one
        // wins.
        QTest::newRow("text then object, same url")
            << QByteArray(R"(["u1", {"url": "u1", "name": "A"}])")
            << QByteArray(R"([{"url":"u1","name":"u1","category":"","logo":""}])");
        // An old "title" stands in for a missing name, and the address for an empty one. A missing
        // category or logo becomes empty text.
        QTest::newRow("title, empty name")
            << QByteArray(
                   R"([{"url": "u1", "title": "Old", "category": "C"}, {"url": "u2", "name": ""}])")
            << QByteArray(R"([{"url":"u1","name":"Old","category":"C","logo":""},)"
                          R"({"url":"u2","name":"u2","category":"","logo":""}])");
        // None of these has a non-empty text as its address, so nothing is left.
        QTest::newRow("dropped") << QByteArray(
            R"(["", {"url": ""}, {"url": 5}, 3, null, {"name": "x"}])")
                                 << QByteArray("[]");
        // An object in place of the list gives an empty list, not an error.
        QTest::newRow("not a list") << QByteArray(R"({"url": "u1"})") << QByteArray("[]");
        // A name that is not text is replaced by the address, but category and logo pass through
        // whatever their kind. The bare "u3" is a duplicate and goes.
        QTest::newRow("other kinds kept as they are, in the record's order")
            << QByteArray(R"([{"logo": 7, "url": "u3", "name": 5, "category": ["x"]}, "u3"])")
            << QByteArray(R"([{"url":"u3","name":"u3","category":["x"],"logo":7}])");
    }
    void favourites_as_stored()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, loaded);
        // Both sides are compared as parsed values, so spacing in the rows above does not matter.
        QCOMPARE(
            load_favorites(Json::parse(stored.toStdString())), Json::parse(loaded.toStdString()));
    }

    // The list the window holds gives back every record as it was given,
    // those of load_favorites' form and any other, and finds and drops them
    // by address.
    void favourite_list_keeps_records_as_given_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QStringList>("names"); // as get_text reads them
        // The second record has a key beyond the usual four, which must come back too.
        QTest::newRow("usual, with an account")
            << QByteArray(R"([{"url":"u1","name":"A","category":"C","logo":"L"},)"
                          R"({"url":"u2","name":"B","category":"","logo":"","account":"Acc"}])")
            << QStringList { "A", "B" };
        QTest::newRow("category and logo of other kinds")
            << QByteArray(R"([{"url":"u1","name":"日本","category":["x"],"logo":7.5}])")
            << QStringList { "日本" };
        // Each record leaves the usual form in its own way: bare text, missing keys, another key
        // order, an empty account, an address that is a number, and null. None may be tidied up on
        // the way through the list.
        const QByteArray others
            = R"(["u1", {"url":"u2","name":"B"}, {"name":"C","url":"u3","category":"",)"
              R"("logo":""}, {"url":"u4","name":"D","category":"","logo":"","account":""},)"
              R"({"url":5,"name":"E","category":"","logo":""}, null])";
        // The bare text and the null have no name to read, so they give empty text and keep their
        // place in the list.
        QTest::newRow("other forms") << others << QStringList { "", "B", "C", "D", "E", "" };
    }
    void favourite_list_keeps_records_as_given()
    {
        QFETCH(QByteArray, records);
        QFETCH(QStringList, names);
        const Json given = Json::parse(records.toStdString());
        FavoriteList list(given);
        // The whole list goes out again as it came in; the loop below then checks the same for
        // each record and its separate texts.
        QCOMPARE(list.to_json(), given);
        QCOMPARE(list.size(), given.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            QCOMPARE(list[i], given[i]);
            QCOMPARE(list.text(i, FavoriteList::NAME), names.at(qsizetype(i)));
            QCOMPARE(list.text(i, FavoriteList::URL), settings::get_text(given[i], "url"));
            QCOMPARE(
                list.text(i, FavoriteList::CATEGORY), settings::get_text(given[i], "category"));
            QCOMPARE(list.has_address(i), !settings::get_text(given[i], "url").isEmpty());
        }
        // Found and dropped by address; a copy keeps what it had.
        const FavoriteList copy = list;
        const std::size_t last = list.size() - 1;
        const QString url = settings::get_text(given[last], "url");
        // The "other forms" row ends in null, which has no address, so there is nothing to look up
        // for it.
        if (!url.isEmpty()) {
            QCOMPARE(list.find(url), std::optional<std::size_t>(last));
            // The second argument is the index where the search starts; past the last record there
            // is nothing to find.
            QCOMPARE(list.find(url, last + 1), std::nullopt);
            Json rest = given;
            rest.erase(last);
            // For the "usual" row the last index is 1, so dropping "u2" must leave just the record
            // of "u1", unchanged.
            QCOMPARE(favorites_without(list, url), rest);
        }
        list.push_back(
            Json { { "url", "new" }, { "name", "N" }, { "category", "" }, { "logo", "" } });
        QCOMPARE(list.size(), given.size() + 1);
        // The new record is in the list but not in the copy taken before it was added.
        QVERIFY(is_favorite(list, "new") && !is_favorite(copy, "new"));
        QVERIFY(copy == FavoriteList(given) && !(copy == list));
        // Anything but an array gives an empty list, which is written as an empty array.
        QCOMPARE(FavoriteList(Json::object()).to_json(), Json::array());
    }

    void favourite_resolution()
    {
        const Channel ch("Chan", "u", "News", "http://logo");
        // What the caller gives wins; then the channel; then the fallbacks,
        // which store no path of the program's own default logo.
        QCOMPARE(resolved_favorite("u", "Mine", "Cat", "L", ch),
            (Json { { "url", "u" }, { "name", "Mine" }, { "category", "Cat" }, { "logo", "L" } }));
        // Empty text from the caller counts as not given, so all three values come from the
        // channel.
        QCOMPARE(resolved_favorite("u", "", "", "", ch),
            (Json { { "url", "u" }, { "name", "Chan" }, { "category", "News" },
                { "logo", "http://logo" } }));
        // With no channel either, the address becomes the name, and category and logo stay empty.
        QCOMPARE(resolved_favorite("u", "", "", "", std::nullopt),
            (Json { { "url", "u" }, { "name", "u" }, { "category", "" }, { "logo", "" } }));
        // A blank category adds no brackets; one with text is trimmed before it goes into them.
        QCOMPARE(favorite_row_text("A", "  "), QString("A"));
        QCOMPARE(favorite_row_text("A", " News "), QString("A (News)"));
    }

    void watch_later_adding_data()
    {
        QTest::addColumn<QByteArray>("entry");
        // An empty key marks a row whose entry must be refused.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("type");
        // The number 7 is stored as the text "7", and the key is the type and the id joined by a
        // colon.
        QTest::newRow("movie, stream id number")
            << QByteArray(R"({"type": "movie", "stream_id": 7})") << "movie:7"
            << "7"
            << "movie";
        // Without a type the key starts with "item", while the type stored in the entry is
        // "movie".
        QTest::newRow("untyped") << QByteArray(R"({"id": 12})") << "item:12"
                                 << "12"
                                 << "movie";
        // A series takes series_id before id: 5 is used and 9 is ignored.
        QTest::newRow("series id first")
            << QByteArray(R"({"type": "series", "series_id": 5, "id": 9})") << "series:5"
            << "5"
            << "series";
        QTest::newRow("caller's key kept")
            << QByteArray(R"({"key": "k", "type": "movie", "id": "3"})") << "k"
            << "3"
            << "movie";
        // Server and user name go in front of the key, trimmed and parted by bars, so the same
        // film of two accounts gets two keys.
        QTest::newRow("account names the key") << QByteArray(
            R"({"type": "movie", "id": 501, "account": {"server": " s.example ", "username": " b2 "}})")
                                               << "s.example|b2|movie:501"
                                               << "501"
                                               << "movie";
        // A key without the account in front is rewritten with it when the entry is added.
        QTest::newRow("old key named by its account") << QByteArray(
            R"({"key": "movie:501", "type": "movie", "id": "501", "account": {"server": "s.example", "username": "b2"}})")
                                                      << "s.example|b2|movie:501"
                                                      << "501"
                                                      << "movie";
        // A key that already has its account in front does not get it a second time.
        QTest::newRow("account key kept") << QByteArray(
            R"({"key": "s.example|b2|movie:501", "type": "movie", "id": "501", "account": {"server": "s.example", "username": "b2"}})")
                                          << "s.example|b2|movie:501"
                                          << "501"
                                          << "movie";
        // The prefix needs both server and user name; with one missing the key stays bare.
        QTest::newRow("account without a user name")
            << QByteArray(R"({"type": "movie", "id": 501, "account": {"server": "s.example"}})")
            << "movie:501"
            << "501"
            << "movie";
        // An id of 0 counts as no id, so the entry is refused.
        QTest::newRow("no id") << QByteArray(R"({"type": "movie", "id": 0, "name": "x"})") << ""
                               << ""
                               << "";
    }
    void watch_later_adding()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, key);
        QFETCH(QString, id);
        QFETCH(QString, type);
        Json e = Json::parse(entry.toStdString());
        const std::optional<Json> list = watch_later_with(Json::array(), e);
        QCOMPARE(list.has_value(), !key.isEmpty());
        // A refused entry gives no list, so there is nothing more to compare.
        if (!list)
            return;
        QCOMPARE(list->size(), std::size_t(1));
        QCOMPARE(QString::fromStdString((*list)[0]["key"].get<std::string>()), key);
        // Reading the id as a string also proves that a number was turned into text:
        // get<std::string>() throws on a number.
        QCOMPARE(QString::fromStdString((*list)[0]["id"].get<std::string>()), id);
        QCOMPARE(QString::fromStdString((*list)[0]["type"].get<std::string>()), type);
        QCOMPARE((*list)[0], e); // the caller's entry is completed in place
    }

    void watch_later_order_and_cap()
    {
        Json list = Json::array();
        for (int i = 0; i < 50; ++i) {
            // Ids run from 1 to 50, because an id of 0 would be refused and leave no list to take.
            Json e { { "type", "movie" }, { "id", i + 1 } };
            list = *watch_later_with(list, e);
        }
        QCOMPARE(list.size(), std::size_t(50));
        // New entries go in front, so the last one added is first and "movie:1" has moved to the
        // end.
        QCOMPARE(list[0]["key"], Json("movie:50"));
        QCOMPARE(list[49]["key"], Json("movie:1"));
        // An existing key moves to the front with the new data.
        Json again { { "type", "movie" }, { "id", 10 }, { "name", "new" } };
        // "movie:10" is already there: it moves instead of being added, the count stays 50 and
        // nothing falls off the end.
        list = *watch_later_with(list, again);
        QCOMPARE(list.size(), std::size_t(50));
        QCOMPARE(list[0]["name"], Json("new"));
        QCOMPARE(list[49]["key"], Json("movie:1"));
        // A new key drops the oldest.
        Json fresh { { "type", "series" }, { "id", 99 } };
        // This would be entry 51, so "movie:1" falls off and "movie:2" is now last.
        list = *watch_later_with(list, fresh);
        QCOMPARE(list.size(), std::size_t(50));
        QCOMPARE(list[49]["key"], Json("movie:2"));
        QCOMPARE(watch_later_without(list, "series:99").size(), std::size_t(49));
        // Elements that are not objects are skipped when read.
        QCOMPARE(get_watch_later(Json::parse(R"([1, "x", null, {"key": "a"}])")),
            Json::parse(R"([{"key": "a"}])"));
        // An object in place of the list reads as an empty list.
        QCOMPARE(get_watch_later(Json::parse(R"({"key": "a"})")), Json::array());
    }

    void watch_later_keys_and_rows()
    {
        QCOMPARE(watch_later_built_key(Json { { "type", "series" }, { "id", 45 } }),
            QString("series:45"));
        // An id given as text works like a number, and a missing type gives "item" in the key.
        QCOMPARE(watch_later_built_key(Json { { "stream_id", "7" } }), QString("item:7"));
        // No id, no key: the result is empty.
        QCOMPARE(watch_later_built_key(Json { { "type", "movie" } }), QString());
        // A stored key is taken before one built from type and id.
        QCOMPARE(watch_later_key(Json { { "key", "k" }, { "id", 1 } }), QString("k"));
        // Films of one id of two accounts, one stored with the key of before:
        // two identities; adding either replaces only its own, removing one
        // keeps the other.
        const Json a { { "server", "s.example" }, { "username", "b1" } };
        const Json b { { "server", "s.example" }, { "username", "b2" } };
        QCOMPARE(watch_later_account_key(a, "movie:501"), QString("s.example|b1|movie:501"));
        // No account and an account without server and user name both leave the key bare.
        QCOMPARE(watch_later_account_key(std::nullopt, "movie:501"), QString("movie:501"));
        QCOMPARE(watch_later_account_key(Json::object(), "movie:501"), QString("movie:501"));
        // The stored key is the bare one, but the account in the entry makes its identity
        // "s.example|b2|movie:501".
        Json old_b { { "key", "movie:501" }, { "type", "movie" }, { "id", "501" },
            { "account", b } };
        Json new_a { { "key", watch_later_account_key(a, "movie:501").toStdString() },
            { "type", "movie" }, { "id", "501" }, { "account", a } };
        Json list = *watch_later_with(Json::array({ old_b }), new_a);
        // The identities differ by account, so the new film is added beside the old one.
        QCOMPARE(list.size(), std::size_t(2));
        Json again_b { { "key", "s.example|b2|movie:501" }, { "type", "movie" }, { "id", "501" },
            { "name", "again" }, { "account", b } };
        list = *watch_later_with(list, again_b);
        // This entry has the full key, yet it replaces the one stored with the bare key, so the
        // count stays at two.
        QCOMPARE(list.size(), std::size_t(2));
        QCOMPARE(list[0]["name"], Json("again"));
        QCOMPARE(watch_later_key(list[1]), QString("s.example|b1|movie:501"));
        const Json kept = watch_later_without(list, "s.example|b2|movie:501");
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(watch_later_key(kept[0]), QString("s.example|b1|movie:501"));
        // Removing by the full key also finds the entry stored under the bare one.
        QCOMPARE(watch_later_without(Json::array({ old_b }), "s.example|b2|movie:501").size(),
            std::size_t(0));
        QCOMPARE(watch_later_row_text(Json { { "type", "movie" }, { "name", "Film" } }),
            QString("Film (Movie)"));
        QCOMPARE(watch_later_row_text(Json { { "type", "series" }, { "title", "Show" } }),
            QString("Show (Series)"));
        // An unknown type is shown as it is stored, and the key stands in for a missing name and
        // title.
        QCOMPARE(watch_later_row_text(Json { { "type", "clip" }, { "key", "clip:1" } }),
            QString("clip:1 (clip)"));
        // With neither name nor type the row is just "Item", without brackets.
        QCOMPARE(watch_later_row_text(Json { { "key", "" } }), QString("Item"));
    }

    void row_menu_helpers()
    {
        QCOMPARE(copyable_stream_title(QString::fromUtf8("⭐ 🔒 News")), QString("News"));
        // Marks are taken out inside the title as well, not just in front.
        QCOMPARE(copyable_stream_title(QString::fromUtf8("A⭐B")), QString("AB"));
        QCOMPARE(copyable_stream_title(QString::fromUtf8(" ⭐ 🔒 ")), QString());
        // A row without a title gives empty text.
        QCOMPARE(copyable_stream_title(QVariant()), QString());
        for (const char *yes : { "http://h/x", "https://h", "rtmp://h/a", "rtsp://h/b" })
            QVERIFY2(has_copyable_scheme(QString(yes)), yes);
        for (const char *no : { "HTTP://h/x", "udp://@239.0.0.1:1234", "/tmp/file.ts", "" })
            QVERIFY2(!has_copyable_scheme(QString(no)), no);
        // The value has to be text; a map is refused even if it holds a good address.
        QVERIFY(!has_copyable_scheme(QVariantMap { { "url", "http://h" } }));

        // The two slashes at the end of the server must not end up in the address: the result has
        // a single one before "live".
        const QVariantMap account { { "server", "http://tv.example:8080//" }, { "username", "joe" },
            { "password", "pw" } };
        QCOMPARE(xtream_live_row_url({ { "kind", "live" }, { "id", 42 }, { "account", account } }),
            QString("http://tv.example:8080/live/joe/pw/42.ts"));
        // The stream id and extension in "meta" go first: 7 instead of 42, and "m3u8" instead of
        // "ts".
        QCOMPARE(xtream_live_row_url({ { "kind", "live" },
                     { "meta", QVariantMap { { "stream_id", "7" }, { "ext", "m3u8" } } },
                     { "id", 42 }, { "account", account } }),
            QString("http://tv.example:8080/live/joe/pw/7.m3u8"));
        // Without an account map there is no server or login to build from, so the address is
        // empty.
        QCOMPARE(xtream_live_row_url({ { "kind", "live" }, { "id", 42 }, { "account", "x" } }),
            QString());

        const Channel ch("A", "u", std::nullopt, "L");
        const QVariantMap meta = row_meta(QVariant::fromValue(ch));
        QCOMPARE(meta.value("name"), QVariant("A"));
        QCOMPARE(meta.value("category"), QVariant(""));
        QCOMPARE(meta.value("logo"), QVariant("L"));
        // The key is there with a null value, so a reader can tell an unset guide id from a
        // missing field.
        QVERIFY(meta.contains("tvg_id") && meta.value("tvg_id").isNull());
        // A row whose data is not a Channel gives an empty map.
        QCOMPARE(row_meta(QVariant("movie:1")), QVariantMap());
    }

    void first_channel_by_address()
    {
        QList<Channel> list;
        for (int i = 0; i < 5; ++i) {
            // The entry with index 3 has the address "dup", and one more with that address follows
            // the loop, so the lookup has two to choose from.
            list << Channel(QString::number(i), i == 3 ? "dup" : QString("u%1").arg(i), "");
        }
        list << Channel("later", "dup", "");
        ChannelUrlIndex index;
        // The first channel with an address wins: "3", not "later".
        QCOMPARE(index.find(list, "dup")->name(), std::optional<QString>("3"));
        QCOMPARE(index.find(list, "none"), std::nullopt);
        // A list changed afterwards is indexed again.
        list[0] = Channel("0", "moved", "");
        // Replacing an entry leaves the length as it was, so the index is told of the change.
        index.invalidate();
        QCOMPARE(index.find(list, "moved")->name(), std::optional<QString>("0"));
        // No invalidate() this time. With "3" gone the list is one shorter, and "dup" must lead to
        // "later", now at index 4, and not to the channel that moved into place 3.
        list.removeAt(3);
        QCOMPARE(index.find(list, "dup")->name(), std::optional<QString>("later"));
    }
};

QTEST_GUILESS_MAIN(TestUserLists)
#include "test_user_lists.moc"
