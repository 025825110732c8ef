/*
 * Checks the channel orders along two paths that must agree: sort_list, which sorts a list
 * directly, and channels_in of a grouped playlist, which picks one category out in a given order.
 * One data table feeds both, and a run over random names compares them with each other. Ties
 * matter throughout: names with equal keys keep their input order, in descending orders as well.
 * The last slots look at natural_sort_key itself and at sorting records through a key function.
 */
#include "list_sort.h"
#include "sources/playlist_apply.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// A parsed playlist holding `names` in category "C", each followed by a
// channel of another category, so picking the category out of the
// playlist-wide orders is exercised too.
sources::ParsedPlaylist playlist_of(const QStringList &names)
{
    ChannelList list;
    for (qsizetype i = 0; i < names.size(); ++i) {
        list.append(Channel(names[i], QStringLiteral("http://h/%1").arg(i), QStringLiteral("C")));
        // The other category holds the same names in reverse, so each name ties with a foreign
        // channel, and one slipping in would show up as an extra name.
        list.append(Channel(names[names.size() - 1 - i], QStringLiteral("http://o/%1").arg(i),
            QStringLiteral("Other")));
    }
    return sources::group_playlist(list);
}

QStringList names_in(const sources::ParsedPlaylist &p, const QString &order)
{
    // An absent name becomes an empty string here, so the two cannot be told apart in the output.
    QStringList out;
    for (const Channel &c : p.channels_in(QStringLiteral("C"), order))
        out << c.name().value_or(QString());
    return out;
}

} // namespace

using namespace channels;

class TestListSort : public QObject
{
    Q_OBJECT
private slots:
    void orders_data()
    {
        // QFETCH looks these columns up by name and type, so both test slots that read the table
        // must match them exactly.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("expected");
        // "A" and "a" have equal keys and differ only in their input order, which makes an
        // unstable sort visible.
        const QStringList bAa { "b", "A", "a" };
        QTest::newRow("asc keeps ties") << bAa << "asc" << QStringList { "A", "a", "b" };
        // Descending is not the ascending result reversed: that would give "b", "a", "A" and swap
        // the tied pair.
        QTest::newRow("desc keeps ties") << bAa << "desc" << QStringList { "b", "A", "a" };
        const QStringList ch { "Channel 10", "Channel 9", "channel 9" };
        QTest::newRow("natural asc")
            << ch << "natural_asc" << QStringList { "Channel 9", "channel 9", "Channel 10" };
        QTest::newRow("natural desc stable")
            << ch << "natural_desc" << QStringList { "Channel 10", "Channel 9", "channel 9" };
        // Compared character by character, "1" comes before "9", so 10 precedes 9 here, unlike in
        // the natural order above.
        QTest::newRow("plain asc by code point")
            << ch << "asc" << QStringList { "Channel 10", "Channel 9", "channel 9" };
        QTest::newRow("digit first asc")
            << QStringList { "ABC", "24 Kitchen" } << "asc" << QStringList { "24 Kitchen", "ABC" };
        QTest::newRow("digit first natural") << QStringList { "ABC", "24 Kitchen" } << "natural_asc"
                                             << QStringList { "24 Kitchen", "ABC" };
        QTest::newRow("numbers by value") << QStringList { "10 News", "2 Sport" } << "natural_asc"
                                          << QStringList { "2 Sport", "10 News" };
        // A digit run ends the text stretch, so it sorts before any character,
        // "!" included, although "!" has the lower code point.
        QTest::newRow("digits before punctuation") << QStringList { "!abc", "a!", "a1",
            "1abc" } << "natural_asc" << QStringList { "1abc", "!abc", "a1", "a!" };
        QTest::newRow("prefix first")
            << QStringList { "abc1", "abc" } << "asc" << QStringList { "abc", "abc1" };
        // "ch1", "ch01" and "ch001" all have the value 1 and keep their input order; only "ch0",
        // with the value 0, moves to the front.
        QTest::newRow("leading zeros equal") << QStringList { "ch1", "ch01", "ch001",
            "ch0" } << "natural_asc" << QStringList { "ch0", "ch1", "ch01", "ch001" };
        // These runs do not fit a 64-bit integer, and the two longest differ only in their last
        // digits, so a floating-point value would make them equal. The 20-digit number comes first
        // because it is shorter.
        QTest::newRow("long digit runs")
            << QStringList { "x 123456789012345678901234567890", "x 99999999999999999999",
                   "x 123456789012345678901234567889" }
            << "natural_asc"
            << QStringList { "x 99999999999999999999", "x 123456789012345678901234567889",
                   "x 123456789012345678901234567890" };
        // Arabic-Indic ٣ is 3 and ١٢ is 12; fullwidth ９ is 9.
        QTest::newRow("unicode digits")
            << QStringList { QString::fromUtf8("ch ١٢"), QString::fromUtf8("ch ٣"),
                   QString::fromUtf8("ch ９"), "ch 10" }
            << "natural_asc"
            << QStringList { QString::fromUtf8("ch ٣"), QString::fromUtf8("ch ９"), "ch 10",
                   QString::fromUtf8("ch ١٢") };
        // U+FF41 (fullwidth a) is above U+1F600 in UTF-16 units but below it by
        // code point.
        QTest::newRow("code points not utf16")
            << QStringList { QString::fromUtf8("\U0001F600"), QString::fromUtf8("\uFF41") } << "asc"
            << QStringList { QString::fromUtf8("\uFF41"), QString::fromUtf8("\U0001F600") };
        // ASCII and non-ASCII texts build their keys by different roads; the
        // keys still interleave correctly.
        QTest::newRow("mixed scripts")
            << QStringList { QString::fromUtf8("É 10"), "E 10", QString::fromUtf8("é 2"), "e 2" }
            << "natural_asc"
            << QStringList { "e 2", "E 10", QString::fromUtf8("é 2"), QString::fromUtf8("É 10") };
        // Case is folded for accented letters too, so "Éa" and "éA" tie, but the accent counts:
        // both come after the names with a plain "e".
        QTest::newRow("mixed scripts plain")
            << QStringList { QString::fromUtf8("Éa"), "Ea", QString::fromUtf8("éA"), "eA" } << "asc"
            << QStringList { "Ea", "eA", QString::fromUtf8("Éa"), QString::fromUtf8("éA") };
        QTest::newRow("playlist keeps order") << bAa << "playlist" << bAa;
        // An order name that is not known leaves the list as it was instead of failing.
        QTest::newRow("unknown keeps order") << bAa << "bogus" << bAa;
        QTest::newRow("empty") << QStringList {} << "natural_asc" << QStringList {};
    }
    void orders()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, order);
        QFETCH(QStringList, expected);
        // The copy shows that sort_list returns a new list and leaves its argument alone.
        const QStringList before = items;
        QCOMPARE(sort_list(items, order), expected);
        QCOMPARE(items, before);
    }

    // The orders a playlist's worker computes give what sorting the category
    // on the spot gives.
    void playlist_orders_data() { orders_data(); }
    void playlist_orders()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, order);
        QFETCH(QStringList, expected);
        // The "Other" channels must be filtered out without disturbing ties, so the expected lists
        // hold here unchanged.
        QCOMPARE(names_in(playlist_of(items), order), expected);
    }

    void playlist_orders_match_sorting()
    {
        // Random names from a small alphabet, so ties, shared prefixes, digit
        // runs with leading zeros and mixed scripts all come up often.
        const QStringList parts { "a", "A", "b", "0", "01", "7", "10", " ", "-", "é", "É",
            QString::fromUtf8("٣"), "ß", QString::fromUtf8("\uFEFF"), "" };
        // The fixed seed gives the same names in each run, so a failure can be repeated.
        QRandomGenerator rng(11);
        QStringList names;
        for (int i = 0; i < 600; ++i) {
            QString name;
            // bounded(5) gives 0 to 4 and the loop runs down to 0, so a name has one to five
            // parts. As "" is one of the parts, a name can also be empty.
            for (int k = int(rng.bounded(5)); k >= 0; --k)
                name += parts.at(int(rng.bounded(int(parts.size()))));
            names << name;
        }
        const sources::ParsedPlaylist p = playlist_of(names);
        for (const char *order : { "asc", "desc", "natural_asc", "natural_desc", "playlist" })
            QCOMPARE(names_in(p, order), sort_list(names, order));
        // An absent name sorts as "".
        const sources::ParsedPlaylist absent = sources::group_playlist(
            { Channel(QStringLiteral("b"), "http://h/1", QStringLiteral("C")),
                Channel(std::nullopt, "http://h/2", QStringLiteral("C")) });
        // The nameless channel stands second in the playlist and must come first. It is recognised
        // by its address, having no name to compare.
        QCOMPARE(absent.channels_in(QStringLiteral("C"), "natural_asc").first().url(),
            QStringLiteral("http://h/2"));
    }

    void natural_key_parts()
    {
        // Case and leading zeros leave no trace in the key, which is what makes such names tie.
        QCOMPARE(natural_sort_key("CH01"), natural_sort_key("ch1"));
        QVERIFY(natural_sort_key("a") < natural_sort_key("a1"));
        // A text without a number comes before one with a number, even when that number is 0.
        QVERIFY(natural_sort_key("") < natural_sort_key("0"));
        // The number decides before the text behind it: 9 is less than 10, although "b" comes
        // after "a". With equal numbers, as in the next check, the text behind them decides.
        QVERIFY(natural_sort_key("a9b") < natural_sort_key("a10a"));
        QVERIFY(natural_sort_key("a10a") < natural_sort_key("a10b"));
    }

    void sort_by_key_func()
    {
        // `id` marks the input position, so the result shows which of two rows with equal keys
        // came first.
        struct Row
        {
            QString name;
            int id;
        };
        const QList<Row> rows { { "b", 1 }, { "a", 2 }, { "B", 3 } };
        const auto out = sort_list(rows, "asc", [](const Row &r) { return r.name; });
        QList<int> ids;
        for (const Row &r : out)
            ids << r.id;
        // "b" and "B" tie, so ids 1 and 3 keep their order behind "a" with id 2.
        QCOMPARE(ids, (QList<int> { 2, 1, 3 }));
    }
};

// Nothing here needs a window, so a plain core application without a display is enough.
QTEST_GUILESS_MAIN(TestListSort)
#include "test_list_sort.moc"
