/*
 * Checks how a click on a sidebar row is turned into an action. The tests build a ClickedRow and a
 * ClickView by hand, pass both to decide_click() and inspect the returned ClickAction, so the
 * decision is tested without a window. The same row can lead to different actions depending on the
 * view flags and the search text. The last test covers the step that comes before this,
 * copy_row(), which takes the values out of a real list item.
 */
#include "channels/row_activation.h"
#include "channels/sidebar_rows.h"

#include <QListWidget>
#include <QtTest>

using namespace channels;

namespace {

// Defaults stand for a row that lacks the role, as an invalid QVariant does. The index matters
// only to xtream_items(), which passes 9 to see it carried through to the action.
ClickedRow row_with(const QVariant &data, const QString &text = QString(),
                    const QVariant &raw = QVariant(), const QVariant &meta = QVariant(),
                    const QVariant &type = QVariant(), int index = 4)
{
    ClickedRow r;
    r.data = data;
    r.text = text;
    r.raw_name = raw;
    r.meta = meta;
    r.entry_type = type;
    r.index = index;
    return r;
}

// The search text stays empty, so tests that need a search on top of this view set it themselves.
ClickView categories_view()
{
    ClickView v;
    v.showing_categories = true;
    return v;
}

} // namespace

class TestRowActivation : public QObject
{
    Q_OBJECT
private slots:
    void playlist_category_in_any_view()
    {
        // The row's text has an icon in front, so the expected "News" can only be the name held in
        // the target.
        const ClickedRow r = row_with(category_target("News"), "📁 News");
        ClickView v; // search results
        v.search_text = "  ne ";
        ClickAction a = decide_click(r, v);
        QCOMPARE(a.kind, ClickKind::OpenCategory);
        QCOMPARE(a.category, QStringLiteral("News"));
        // The text is remembered exactly as typed, blanks included.
        QCOMPARE(a.search_before_category, std::optional<QString>("  ne "));
        QVERIFY(a.clear_search);

        // From the plain categories view: no search memory, box still cleared.
        a = decide_click(r, categories_view());
        QCOMPARE(a.kind, ClickKind::OpenCategory);
        QCOMPARE(a.search_before_category, std::nullopt);
        QVERIFY(a.clear_search);

        // A target without a name does nothing.
        QCOMPARE(decide_click(row_with(category_target("")), v).kind, ClickKind::Nothing);
    }

    // Covers each kind of target a category view can hold, with no search text set.
    void category_view_rows()
    {
        const ClickView v = categories_view();
        QCOMPARE(decide_click(row_with(pseudo_target("recent")), v).pseudo,
                 QStringLiteral("recent"));
        // An unknown pseudo name is ignored and not passed on.
        QCOMPARE(decide_click(row_with(pseudo_target("other")), v).kind, ClickKind::Nothing);
        QCOMPARE(decide_click(row_with(xtream_root_target("vod")), v).kind,
                 ClickKind::LoadXtreamSection);
        // The id is given as the number 7 and comes out as the text "7", so callers can compare
        // ids as text.
        ClickAction a = decide_click(row_with(xtream_cat_target("live", 7, "Sport")), v);
        QCOMPARE(a.kind, ClickKind::OpenXtreamCategory);
        QCOMPARE(a.xtream_id, QStringLiteral("7"));
        QCOMPARE(a.category, QStringLiteral("Sport"));
        a = decide_click(row_with(xtream_fav_category_target("series", "3", "Drama")), v);
        QCOMPARE(a.kind, ClickKind::OpenXtreamFavCategory);
        QCOMPARE(a.xtream_name, QStringLiteral("Drama"));
        // A row without a target names its category by its text.
        a = decide_click(row_with(QVariant(), QString::fromUtf8("⭐ 🔒  Kids ")), v);
        QCOMPARE(a.kind, ClickKind::OpenCategoryByText);
        QCOMPARE(a.category, QStringLiteral("Kids"));
    }

    // Search text is weighed before the category view: with "spo" typed the click counts as coming
    // from a search, even though showing_categories is set.
    void xtream_category_with_search_text()
    {
        ClickView v = categories_view();
        v.search_text = "spo";
        ClickAction a = decide_click(row_with(xtream_cat_target("live", "9", "Sport")), v);
        QCOMPARE(a.kind, ClickKind::OpenXtreamCategoryFromSearch);
        QCOMPARE(a.search_before_category, std::optional<QString>("spo"));
        // Blanks count as empty: the category-view step applies.
        v.search_text = "   ";
        QCOMPARE(decide_click(row_with(xtream_cat_target("live", "9", "Sport")), v).kind,
                 ClickKind::OpenXtreamCategory);
        // Outside a category view without search text: the fall-through guard.
        v.showing_categories = false;
        // The search text still holds three blanks from the step above, so this also shows that
        // blanks count as empty here.
        QCOMPARE(decide_click(row_with(xtream_cat_target("live", "9", "Sport")), v).kind,
                 ClickKind::XtreamCategoryFallthrough);
    }

    void watch_later_entries_data()
    {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QString>("id");
        // For a movie stream_id wins over id, so 12 is taken and not 5, and the number becomes
        // text.
        QTest::newRow("movie") << QVariantMap{{"type", "movie"}, {"stream_id", 12}, {"id", 5}}
                               << "12";
        // An empty stream_id counts as missing, so id is used.
        QTest::newRow("movie falls back to id")
            << QVariantMap{{"type", "movie"}, {"stream_id", ""}, {"id", 5}} << "5";
        // A series reads series_id; the stream_id of 1 is passed over.
        QTest::newRow("series") << QVariantMap{{"type", "series"}, {"series_id", "77"},
                                               {"stream_id", 1}}
                                << "77";
        // Without a usable id the action is still a WatchLaterEntry, with an empty entry_id, so
        // whoever carries it out must handle that case.
        QTest::newRow("missing") << QVariantMap{{"type", "movie"}, {"key", "movie:"}} << "";
    }
    void watch_later_entries()
    {
        QFETCH(QVariantMap, entry);
        QFETCH(QString, id);
        ClickView v;
        v.showing_watch_later = true;
        const ClickAction a = decide_click(row_with(entry, "x (movie)"), v);
        QCOMPARE(a.kind, ClickKind::WatchLaterEntry);
        QCOMPARE(a.entry_id, id);
        // In this view the row's data must be a map; a plain address does nothing.
        QCOMPARE(decide_click(row_with(QString("http://x")), v).kind, ClickKind::Nothing);
    }

    void xtream_items()
    {
        ClickView v;
        v.xtream_mode = true;
        const QVariantMap live{{"kind", "live"}, {"meta", QVariantMap{{"stream_id", 3}}}};
        // A live row plays directly and keeps its index and meta. Without an address, as in the
        // check further down, the click does nothing.
        ClickAction a = decide_click(row_with(QString("http://s/live/u/p/3.ts"), "BBC", "BBC",
                                              live, QVariant(), 9),
                                     v);
        QCOMPARE(a.kind, ClickKind::PlayXtreamLive);
        QCOMPARE(a.row_index, 9);
        QVERIFY(a.xt_meta.has_value());
        QCOMPARE(decide_click(row_with(QString(), "BBC", "BBC", live), v).kind,
                 ClickKind::Nothing);

        const QVariantMap vod{{"kind", "vod"}, {"meta", QVariantMap{{"vod_id", 44}}}};
        // A film with a vod_id opens its detail page although the row has a playable address. The
        // raw name is missing, so the name comes from the row's text.
        a = decide_click(row_with(QString("http://s/movie/1.mp4"), "Film", QVariant(), vod), v);
        QCOMPARE(a.kind, ClickKind::XtreamMovieDetail);
        QCOMPARE(a.entry_id, QStringLiteral("44"));
        QCOMPARE(a.name, QStringLiteral("Film"));
        // Neither an id in the meta nor an address: there is nothing to open.
        const QVariantMap series{{"kind", "series"}, {"meta", QVariantMap{}}};
        QCOMPARE(decide_click(row_with(QString(""), "S", "S", series), v).kind,
                 ClickKind::Nothing);

        // Another kind with an address plays like a channel, keeping the meta.
        const QVariantMap odd{{"kind", "radio"}};
        a = decide_click(row_with(QString("http://r"), "R", "R", odd), v);
        QCOMPARE(a.kind, ClickKind::PlayChannel);
        QVERIFY(a.xt_meta.has_value());
    }

    void recent_and_channels()
    {
        ClickView v;
        v.showing_recent = true;
        // The raw name is used, so the "(Last played)" suffix of the text does not reach the
        // action. The string in the meta becomes the resume key because the entry type is movie.
        ClickAction a = decide_click(
            row_with(QString("http://f.mp4"), "Film (Last played)", "Film", "movie:9", "movie"), v);
        QCOMPARE(a.kind, ClickKind::ReplayRecent);
        QCOMPARE(a.name, QStringLiteral("Film"));
        QCOMPARE(a.resume_key, std::optional<QString>("movie:9"));
        QVERIFY(a.user_list_check);
        // A live entry gets no resume key, even though its meta holds "k".
        a = decide_click(row_with(QString("http://l.ts"), "L", "L", "k", "live"), v);
        QCOMPARE(a.resume_key, std::nullopt);
        QCOMPARE(decide_click(row_with(QVariant(), "x"), v).kind, ClickKind::Nothing);

        ClickView f;
        f.showing_favorites = true;
        a = decide_click(row_with(QString("http://c"), "Chan (News)"), f);
        QCOMPARE(a.kind, ClickKind::PlayChannel);
        QCOMPARE(a.name, QStringLiteral("Chan (News)")); // no raw name: the text
        QVERIFY(a.user_list_check);
        QVERIFY(!a.xt_meta.has_value());

        ClickView plain;
        a = decide_click(row_with(QString("http://c"), "Chan", "Chan"), plain);
        QCOMPARE(a.kind, ClickKind::PlayChannel);
        // The user list check is asked for in the recent and favourites views above, but not in a
        // plain channel list.
        QVERIFY(!a.user_list_check);
        QCOMPARE(decide_click(row_with(QVariant(), "note"), plain).kind, ClickKind::Nothing);
    }

    void copy_row_reads_every_role()
    {
        QListWidget list;
        // A first row puts the tested item at index 1, so a copied index cannot be mistaken for a
        // zero.
        list.addItem("a");
        auto *item = new QListWidgetItem("Chan");
        item->setData(ROLE_DATA, QString("http://c"));
        item->setData(ROLE_RAW_NAME, QString("Chan"));
        item->setData(ROLE_META, QString("k"));
        item->setData(ROLE_ENTRY_TYPE, QString("vod"));
        list.addItem(item);
        const ClickedRow r = copy_row(item);
        // The list owns the item and deletes it here, so item must not be used from this point on.
        list.clear(); // the copy outlives the row
        QCOMPARE(r.index, 1);
        QCOMPARE(r.data.toString(), QStringLiteral("http://c"));
        QCOMPARE(r.channel_name(), QStringLiteral("Chan"));
        QCOMPARE(r.meta.toString(), QStringLiteral("k"));
        QCOMPARE(r.entry_type.toString(), QStringLiteral("vod"));
    }
};

// Unlike the decision tests, copy_row_reads_every_role() creates a widget, which needs an
// application object with GUI support.
QTEST_MAIN(TestRowActivation)
#include "test_row_activation.moc"
