// The playlist history's rules: reading a stored list, naming a source,
// adding with the cap, the menu label and the data an entry action carries.

#include "channels/playlist_history.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using channels::Json;
using channels::PlaylistHistory;
using channels::PlaylistHistoryEntry;

// Lets the data table of normalise() carry lists of entries, since addColumn and QFETCH move
// values through Qt's meta-type system. The macro specialises a Qt template, so it must stay
// outside any namespace or class.
Q_DECLARE_METATYPE(channels::PlaylistHistoryEntry)

class TestPlaylistHistory : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs this table with normalise() through the _data suffix. Column names and types
    // must match the QFETCH calls there.
    void normalise_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<PlaylistHistory>("expected");
        // The second "a" is dropped whole, so its name "Z" does not replace "A"; "b" has no name
        // field and gets an empty name.
        QTest::newRow("first of two equal addresses wins")
            << R"([{"url":"a","name":"A"},{"url":"b"},{"url":"a","name":"Z"}])"
            << PlaylistHistory { { "a", "A" }, { "b", "" } };
        // The bare string comes first and wins. The later object for the same address does not
        // even lend it its name "A".
        QTest::newRow("bare address has no name")
            << R"(["a",{"url":"a","name":"A"}])" << PlaylistHistory { { "a", "" } };
        // Seven of the eight elements fail: wrong types, empty addresses, a missing address and a
        // nested array. Only "k" is left, and the bad ones do not spoil it.
        QTest::newRow("elements without a text address dropped")
            << R"([null,3,"",{"url":""},{"url":5,"name":"N"},{"name":"x"},["a"],{"url":"k"}])"
            << PlaylistHistory { { "k", "" } };
        // A wrongly typed name costs only the name, whereas a wrongly typed address, as in the row
        // above, costs the entry.
        QTest::newRow("a name that is not a text reads as none")
            << R"([{"url":"a","name":7}])" << PlaylistHistory { { "a", "" } };
        QTest::newRow("a bare string as the whole value") << R"("a")" << PlaylistHistory {};
        // This object would be a valid entry inside an array; on its own it yields an empty list.
        QTest::newRow("an object as the whole value") << R"({"url":"a"})" << PlaylistHistory {};
    }
    void normalise()
    {
        QFETCH(QString, stored);
        QFETCH(PlaylistHistory, expected);
        QCOMPARE(channels::_normalize_history_entries(Json::parse(stored.toStdString())), expected);
    }

    // Reading keeps more entries than the cap allows; history_with() does the cutting.
    void stored_list_is_not_cut_until_the_next_addition()
    {
        Json stored = Json::array();
        for (int i = 0; i < 15; ++i)
            stored.push_back(std::string("u").append(std::to_string(i)));
        const PlaylistHistory loaded = channels::_normalize_history_entries(stored);
        QCOMPARE(loaded.size(), 15);
        const PlaylistHistory after = channels::history_with(loaded, "new", "New");
        QCOMPARE(after.size(), channels::PLAYLIST_HISTORY_MAX);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(after.first(), (PlaylistHistoryEntry { "new", "New" }));
        // "new" plus u0 to u8 makes ten entries, so this also pins the cap at ten; u9 to u14 fall
        // off the end.
        QCOMPARE(after.last().url, QStringLiteral("u8"));
    }

    void adding_moves_an_address_to_the_front()
    {
        const PlaylistHistory before { { "a", "A" }, { "b", "B" }, { "c", "" } };
        QCOMPARE(channels::history_with(before, "b", "B2"),
            (PlaylistHistory { { "b", "B2" }, { "a", "A" }, { "c", "" } }));
        // Saving drops what reading would drop, order kept.
        QCOMPARE(channels::dedupe_history({ { "a", "" }, { "", "x" }, { "a", "A" }, { "b", "" } }),
            (PlaylistHistory { { "a", "" }, { "b", "" } }));
        // The comparison is on text, so the key order, url before name, is part of the stored
        // form.
        QCOMPARE(channels::history_to_json({ { "a", "A" } }).dump(),
            std::string(R"([{"url":"a","name":"A"}])"));
    }

    // Walks the order of sources: a given name, the saved playlists, the history, then the name of
    // an existing file or folder. An empty result means no name was found.
    void resolve_name()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("My List.m3u");
        const QString dotted = dir.filePath("archive.tar.m3u");
        const QString hidden = dir.filePath(".m3u");
        // The paths must exist, because a missing one gets no name (see gone.m3u below). Each
        // QFile closes when its loop turn ends.
        for (const QString &p : { file, dotted, hidden }) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QDir(dir.path()).mkdir("folder");

        Json saved = Json::object();
        saved["Object"] = { { "mode", "url" }, { "value", "http://h/obj.m3u" } };
        saved["Bare"] = "http://h/bare.m3u"; // the older bare form
        // Two saved names share one address, under different keys; the lookup is expected to
        // return First.
        saved["First"] = { { "url", "http://h/twice.m3u" } };
        saved["Second"] = { { "path", "http://h/twice.m3u" } };
        const PlaylistHistory history { { "http://h/known.m3u", "Known" },
            { "http://h/unnamed.m3u", "" }, { file, "Old file name" } };
        // Leaving out the name passes an empty optional, which is distinct from passing a blank
        // text.
        const auto resolve = [&](const QString &source, std::optional<QString> name = {}) {
            return channels::_resolve_playlist_name(source, name, saved, history);
        };

        // The given name is trimmed and beats the saved name "Object"; the blank one on the next
        // line counts as not given.
        QCOMPARE(resolve("http://h/obj.m3u", "  Given  "), QStringLiteral("Given"));
        QCOMPARE(resolve("http://h/obj.m3u", " \t"), QStringLiteral("Object"));
        QCOMPARE(resolve("http://h/bare.m3u"), QStringLiteral("Bare"));
        QCOMPARE(resolve("http://h/twice.m3u"), QStringLiteral("First"));
        QCOMPARE(resolve("http://h/known.m3u"), QStringLiteral("Known"));
        QCOMPARE(resolve("http://h/unnamed.m3u"), QString());
        QCOMPARE(resolve("http://h/other.m3u"), QString());
        // The history is asked before the file name, otherwise this would be "My List".
        QCOMPARE(resolve(file), QStringLiteral("Old file name"));
        // Only the last suffix goes. In the next case the suffix is the whole name, so it is kept.
        QCOMPARE(resolve(dotted), QStringLiteral("archive.tar"));
        QCOMPARE(resolve(hidden), QStringLiteral(".m3u"));
        QCOMPARE(resolve(dir.filePath("folder") + "/"), QStringLiteral("folder"));
        QCOMPARE(resolve(dir.filePath("gone.m3u")), QString());
        QCOMPARE(resolve(QString()), QString());

        // An address is never named after a path, even when one exists.
        const auto everything_exists = [](const QString &) { return true; };
        // The injected check claims that every path exists, so only the form of the address can
        // keep "x" from being returned here.
        QCOMPARE(channels::_resolve_playlist_name(
                     "http://h/x.m3u", std::nullopt, saved, {}, everything_exists),
            QString());
        QCOMPARE(channels::_resolve_playlist_name(
                     "relative/x.m3u", std::nullopt, Json(), {}, everything_exists),
            QStringLiteral("x"));
    }

    void menu_label_and_action_data()
    {
        // Qt menus read a single & as a shortcut marker, so it is doubled to show as itself. The
        // address used for an unnamed entry gets the same treatment.
        QCOMPARE(channels::history_menu_label({ "http://h/a&b", "Rock & Pop" }),
            QStringLiteral("Rock && Pop"));
        QCOMPARE(
            channels::history_menu_label({ "http://h/a&b", "" }), QStringLiteral("http://h/a&&b"));

        const PlaylistHistoryEntry entry { "http://h/a", "" };
        QCOMPARE(channels::history_entry_from_data(channels::history_action_data(entry)), entry);
        // Plain text as action data is accepted as an address without a name.
        QCOMPARE(channels::history_entry_from_data(QStringLiteral("http://h/b")),
            (PlaylistHistoryEntry { "http://h/b", "" }));
        // No data, a map without an address and an empty address each give an empty result instead
        // of an entry with no address.
        QVERIFY(!channels::history_entry_from_data(QVariant()));
        QVERIFY(!channels::history_entry_from_data(QVariantMap { { "name", "N" } }));
        QVERIFY(!channels::history_entry_from_data(QVariantMap { { "url", "" } }));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistHistory)
#include "test_playlist_history.moc"
