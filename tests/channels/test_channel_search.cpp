/*
 * Exercises search_playlist on small hand-made channel lists, and make_search_rows, which turns a
 * result into list rows. A result holds positions in the channel list that was searched, so the
 * tests keep that list beside the result and pass both on to names_of or make_search_rows. Each
 * slot builds its own data, so channels appended in one slot do not reach another. Row items
 * belong to the test until a QListWidget takes them; the others are deleted by hand.
 */
#include "channels/channel_search.h"
#include "channels/sidebar_rows.h"

#include <QListWidget>
#include <QtTest>

using namespace channels;

namespace {

// Without a url the last path part is "x" and a hash, so it is not a bare number and a digit query
// cannot hit the channel by its stream id. An empty logo becomes an absent one.
Channel chan(const QString &name, const QString &category, const QString &url = QString(),
    const QString &logo = QString())
{
    return Channel(name,
        url.isEmpty() ? QStringLiteral("http://host/live/u/p/x%1.ts").arg(qHash(name)) : url,
        category, logo.isEmpty() ? std::nullopt : std::optional<QString>(logo));
}

// The hits are indexes, so `chs` must hold the searched channels at the same positions; another
// list would give wrong names or an index out of range.
QStringList names_of(const PlaylistSearchResult &r, const QList<Channel> &chs)
{
    QStringList out;
    for (qsizetype i : r.channel_hits)
        out << chs.at(i).name().value_or(QString());
    return out;
}

// The rows are picked to collide: "bbc" is in two open names and a locked one, 123 is in names and
// inside longer ids, and one channel has a blank category that `categories` does not list.
struct Fixture
{
    QList<Channel> channels {
        chan("BBC One HD", "UK News"),
        chan("bbc one", "UK"),
        chan("CNN", "US News", "http://h/live/u/p/12345.m3u8?token=1"),
        chan("Sky 123", "UK"),
        chan("Locked bbc one", "Adult"),
        chan("Plain", "  "),
        chan("Id 0123", "US News", "http://h/live/u/p/0123.ts"),
    };
    QStringList categories { "UK News", "UK", "US News", "Adult" };
    QSet<QString> locked { "Adult" };
};

} // namespace

class TestChannelSearch : public QObject
{
    Q_OBJECT
private slots:
    void matching()
    {
        Fixture f;
        // Blanks and capitals around the query are ignored.
        PlaylistSearchResult r = search_playlist(
            f.channels, f.categories, "  BBC One ", "all", std::nullopt, f.locked);
        // Hits come in playlist order. "Locked bbc one" contains the query too, but its category
        // is in `locked`.
        QCOMPARE(names_of(r, f.channels), (QStringList { "BBC One HD", "bbc one" }));
        QCOMPARE(r.total_matches, 2);

        // Non-ASCII names and queries are lower-cased as a whole.
        f.channels.append(chan(QString::fromUtf8("Ärzte TV"), "DE"));
        r = search_playlist(
            f.channels, f.categories, QString::fromUtf8("ÄRZ"), "all", std::nullopt, f.locked);
        QCOMPARE(names_of(r, f.channels), QStringList { QString::fromUtf8("Ärzte TV") });
        r = search_playlist(f.channels, f.categories, QString::fromUtf8("\u212Aids"), "all",
            std::nullopt, f.locked); // the Kelvin sign lower-cases to k
        QVERIFY(r.channel_hits.isEmpty());
        // The result carries the query in lower case, not as typed, so the conversion can be
        // checked even though no name matches.
        QCOMPARE(r.query, QStringLiteral("kids"));
        // A word's final sigma, small on one side and capital on the other.
        f.channels.append(chan(QString::fromUtf8("ΑΧΕΛΩΟΣ"), "GR"));
        // Here the final sigma stands before a space inside the name, so treating only the end of
        // the whole text would miss it.
        f.channels.append(chan(QString::fromUtf8("Κρήτης TV"), "GR"));
        for (const char *query : { "Αχελωος", "αχελωοσ", "ΑΧΕΛΩΟΣ" }) {
            r = search_playlist(
                f.channels, f.categories, QString::fromUtf8(query), "all", std::nullopt, f.locked);
            QCOMPARE(names_of(r, f.channels), QStringList { QString::fromUtf8("ΑΧΕΛΩΟΣ") });
        }
        r = search_playlist(
            f.channels, f.categories, QString::fromUtf8("ΚΡΉΤΗΣ"), "all", std::nullopt, f.locked);
        QCOMPARE(names_of(r, f.channels), QStringList { QString::fromUtf8("Κρήτης TV") });

        r = search_playlist(f.channels, f.categories, "uk", "all", std::nullopt, f.locked);
        // No channel name contains "uk", though several channels sit in these categories: a
        // channel is not found through its category's name.
        QCOMPARE(r.category_hits, (QStringList { "UK News", "UK" }));
        QVERIFY(r.channel_hits.isEmpty());
        // "news" is part of "UK News" and "US News", so only the scope keeps the category hits
        // empty. The "bbc" search below checks the opposite scope in the same way.
        r = search_playlist(f.channels, f.categories, "news", "channels", std::nullopt, f.locked);
        QVERIFY(r.category_hits.isEmpty());
        r = search_playlist(f.channels, f.categories, "bbc", "categories", std::nullopt, f.locked);
        QVERIFY(r.channel_hits.isEmpty());
    }

    void stream_ids()
    {
        Fixture f;
        // The id is the last path part without extension and fragment, here 123. CNN's address
        // covers a query string after the extension.
        f.channels.append(chan("ById", "UK", "http://h/live/u/p/123.mp4#x"));
        // Three or more digits also match the stream id exactly.
        PlaylistSearchResult r
            = search_playlist(f.channels, f.categories, "12345", "all", std::nullopt, f.locked);
        QCOMPARE(names_of(r, f.channels), QStringList { "CNN" });
        r = search_playlist(f.channels, f.categories, "123", "all", std::nullopt, f.locked);
        // The first two match by name and "ById" by its id. CNN's id 12345 only starts with 123,
        // so CNN is absent.
        QCOMPARE(names_of(r, f.channels), (QStringList { "Sky 123", "Id 0123", "ById" }));
        // The id must be equal: 0123 does not find the stream id 123.
        r = search_playlist(f.channels, f.categories, "0123", "all", std::nullopt, f.locked);
        QCOMPARE(names_of(r, f.channels), QStringList { "Id 0123" });
        // Two digits match names only.
        f.channels.append(chan("X", "UK", "http://h/live/u/p/12.ts"));
        r = search_playlist(f.channels, f.categories, "12", "all", std::nullopt, f.locked);
        // "X" has the stream id 12 and still stays out; the other two contain "12" in their names.
        QCOMPARE(names_of(r, f.channels), (QStringList { "Sky 123", "Id 0123" }));
        QVERIFY(is_stream_id_query("123"));
        QVERIFY(!is_stream_id_query("12"));
        QVERIFY(!is_stream_id_query("12a"));
        // Digits of other scripts count as digits too, here Arabic-Indic ones.
        QVERIFY(is_stream_id_query(QString::fromUtf8("١٢٣")));
    }

    void protection_and_open_category()
    {
        Fixture f;
        PlaylistSearchResult r
            = search_playlist(f.channels, f.categories, "adult", "all", std::nullopt, f.locked);
        QCOMPARE(r.category_hits, QStringList { "Adult" }); // still listed as a category
        r = search_playlist(f.channels, f.categories, "locked", "all", std::nullopt, f.locked);
        QCOMPARE(r.total_matches, 0); // neither listed nor counted
        // Inside the open protected category its channels are found, whatever
        // the scope, and no category hits are made.
        r = search_playlist(
            f.channels, f.categories, "locked", "categories", QString("Adult"), f.locked);
        QCOMPARE(names_of(r, f.channels), QStringList { "Locked bbc one" });
        r = search_playlist(f.channels, f.categories, "bbc", "all", QString("UK"), f.locked);
        // The open category is compared as a whole: "BBC One HD" also contains "bbc", but "UK
        // News" is not "UK".
        QCOMPARE(names_of(r, f.channels), QStringList { "bbc one" });
        QVERIFY(r.category_hits.isEmpty());
    }

    void rows()
    {
        Fixture f;
        f.channels[0] = chan("BBC One HD", "UK News", QString(), "http://logo/bbc.png");
        // "n" is in two categories, "UK News" and "US News", and in four open channel names, so
        // both kinds of row appear in one result.
        PlaylistSearchResult r
            = search_playlist(f.channels, f.categories, "n", "all", std::nullopt, f.locked);
        QIcon icon(QPixmap(8, 8));
        QList<PendingSidebarRow> rows = make_search_rows(r, f.channels, icon);
        // addItem hands each item to the list, which deletes it when the slot ends, so these rows
        // must not be deleted by hand.
        QListWidget list;
        for (const auto &row : rows)
            list.addItem(row.item);
        QCOMPARE(list.item(0)->text(), QString::fromUtf8("📁 UK News"));
        QCOMPARE(list.item(0)->toolTip(), QStringLiteral("Category: UK News"));
        QVERIFY(rows[0].is_category);
        QCOMPARE(list.item(0)->data(ROLE_DATA).toMap(), category_target("UK News"));
        // Category rows come first, so their number, 2 here, is also the index of the first
        // channel row.
        const int first_channel = int(r.category_hits.size());
        QListWidgetItem *bbc = list.item(first_channel);
        QCOMPARE(bbc->text(), QStringLiteral("BBC One HD (UK News)"));
        // The shown text has the category suffix, so the bare name is kept in a role of its own.
        QCOMPARE(bbc->data(ROLE_RAW_NAME).toString(), QStringLiteral("BBC One HD"));
        QCOMPARE(bbc->toolTip(), QStringLiteral("BBC One HD"));
        QCOMPARE(rows[first_channel].logo, std::optional<QString>("http://logo/bbc.png"));
        QCOMPARE(
            bbc->data(ROLE_META).toMap().value("category").toString(), QStringLiteral("UK News"));
        QVERIFY(!bbc->icon().isNull());
        // A blank category gives the plain name.
        QList<QListWidgetItem *> plain = list.findItems("Plain", Qt::MatchExactly);
        QCOMPARE(plain.size(), 1);

        // Inside a category: no suffix.
        r = search_playlist(f.channels, f.categories, "bbc", "all", QString("UK News"), f.locked);
        rows = make_search_rows(r, f.channels, QIcon());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].item->text(), QStringLiteral("BBC One HD"));
        QVERIFY(rows[0].item->icon().isNull());
        // This item was never added to a list widget, so the test still owns it.
        delete rows[0].item;
    }

    void limit_and_note()
    {
        QList<Channel> many;
        for (int i = 0; i < 1501; ++i)
            many.append(chan(QStringLiteral("Match %1").arg(i), "C"));
        PlaylistSearchResult r
            = search_playlist(many.mid(0, 500), {}, "match", "all", std::nullopt, {});
        QCOMPARE(r.channel_hits.size(), 500);
        // The result came from the first 500 channels of `many`, so its indexes 0 to 499 name the
        // same channels in the full list.
        QList<PendingSidebarRow> rows = make_search_rows(r, many, QIcon());
        QCOMPARE(rows.size(), 500); // exactly 500: no note
        for (auto &row : rows)
            delete row.item;

        r = search_playlist(many, {}, "match", "all", std::nullopt, {});
        QCOMPARE(r.channel_hits.size(), 500);
        // The hits stop at 500 while counting goes on, and the note needs that full count.
        QCOMPARE(r.total_matches, 1501);
        rows = make_search_rows(r, many, QIcon());
        QCOMPARE(rows.size(), 501);
        QListWidgetItem *note = rows.last().item;
        QCOMPARE(note->text(),
            QStringLiteral("Showing the first 500 of 1,501 matches. Type more to narrow it down."));
        // Without flags the note can be neither selected nor activated, and without ROLE_DATA it
        // carries no target to open.
        QCOMPARE(note->flags(), Qt::NoItemFlags);
        QVERIFY(!note->data(ROLE_DATA).isValid());
        for (auto &row : rows)
            delete row.item;
        QCOMPARE(group_digits(1234567), QStringLiteral("1,234,567"));
        QCOMPARE(group_digits(999), QStringLiteral("999"));
    }

    void nothing_found()
    {
        Fixture f;
        const PlaylistSearchResult r
            = search_playlist(f.channels, f.categories, "zzz", "all", std::nullopt, f.locked);
        // An empty result gives no rows at all, not even a note.
        QVERIFY(make_search_rows(r, f.channels, QIcon()).isEmpty());
    }
};

// The rows test uses QPixmap and QListWidget, which need the application object this macro
// creates.
QTEST_MAIN(TestChannelSearch)
#include "test_channel_search.moc"
