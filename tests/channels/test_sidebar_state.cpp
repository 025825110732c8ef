/*
 * Checks the helpers of the channel sidebar: the state of the search box, tooltips, the label
 * texts and the memory of the category scroll position. The slots share nothing; each builds its
 * own widgets or its own CategoryScrollMemory, calls a helper and reads the result back. The
 * scroll memory is tested twice: first its rules with plain numbers, then restoring on a shown
 * list, which needs a real scroll range and a running event loop.
 */
#include "channels/scroll_memory.h"
#include "channels/search_box.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace channels;

class TestSidebarState : public QObject
{
    Q_OBJECT
private slots:
    void search_state()
    {
        QWidget top;
        auto *edit = new QLineEdit(&top);
        auto *scope = new QPushButton(&top);
        // Showing the parent shows both children, so scope starts out visible and the isHidden()
        // checks below report what set_search_state did.
        top.show();
        edit->setPlaceholderText("Search streams...");
        edit->setToolTip("old");
        edit->setText("abc");
        // Attached after setText("abc"), so the spy counts only the changes made by the helper.
        QSignalSpy changed(edit, &QLineEdit::textChanged);

        // Disabling alone keeps placeholder and text, removes the tooltip.
        set_search_state(edit, scope, true, false);
        QVERIFY(!edit->isEnabled());
        QCOMPARE(edit->placeholderText(), QStringLiteral("Search streams..."));
        QVERIFY(edit->toolTip().isEmpty());
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QVERIFY(scope->isHidden());

        // An empty placeholder leaves the previous one.
        set_search_state(edit, scope, false, true, QString(), QString("tip"), false);
        QCOMPARE(edit->placeholderText(), QStringLiteral("Search streams..."));
        QCOMPARE(edit->toolTip(), QStringLiteral("tip"));
        QVERIFY(!scope->isHidden());

        // The last argument asks for the text to be cleared: "abc" goes to empty, which is the one
        // change counted below. The missing tooltip removes "tip".
        set_search_state(edit, scope, false, true, QString("Search channels..."), std::nullopt,
                         true);
        QCOMPARE(edit->placeholderText(), QStringLiteral("Search channels..."));
        QVERIFY(edit->toolTip().isEmpty());
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(changed.count(), 1); // clearing runs the change reaction
        // The scope button may be null; the call just has to return.
        set_search_state(edit, nullptr, false, true);
    }

    void item_tooltip()
    {
        QListWidgetItem item("x");
        apply_item_tooltip(&item, QString("  BBC One \t"));
        QCOMPARE(item.toolTip(), QStringLiteral("BBC One"));
        apply_item_tooltip(&item, std::nullopt);
        QVERIFY(item.toolTip().isEmpty());
        // A null item is accepted as well.
        apply_item_tooltip(nullptr, QString("x"));
    }

    void labels()
    {
        QCOMPARE(xtream_kind_label(QString("live")), QStringLiteral("LIVE TV"));
        QCOMPARE(xtream_kind_label(QString("vod")), QStringLiteral("MOVIES"));
        QCOMPARE(xtream_kind_label(QString("series")), QStringLiteral("SERIES"));
        QCOMPARE(xtream_kind_label(QString("episode")), QStringLiteral("EPISODE"));
        QCOMPARE(xtream_kind_label(std::nullopt), QString());
        QCOMPARE(xtream_search_placeholder(QString("live")), QStringLiteral("Search channels..."));
        QCOMPARE(xtream_search_placeholder(QString("vod")), QStringLiteral("Search movies..."));
        QCOMPARE(xtream_search_placeholder(QString("series")), QStringLiteral("Search series..."));
        QCOMPARE(xtream_search_placeholder(std::nullopt), QStringLiteral("Search streams..."));
    }

    void scroll_tracking_rules()
    {
        CategoryScrollMemory m;
        ScrollViewState v;
        // The default view state lets 10 be stored. Each step below breaks one condition and puts
        // it back, so a wrong final value (20, 30, 40 or 50) names the rule that failed.
        m.on_scroll_changed(10, v);
        QCOMPARE(m.playlist_category_scroll, std::optional<int>(10));
        v.search_blank = false;
        m.on_scroll_changed(20, v); // a filtered list does not overwrite
        v.search_blank = true;
        v.category_open = true;
        m.on_scroll_changed(30, v);
        v.category_open = false;
        v.showing_categories = false;
        m.on_scroll_changed(40, v);
        v.showing_categories = true;
        m.suppress = true;
        m.on_scroll_changed(50, v);
        m.suppress = false;
        QCOMPARE(m.playlist_category_scroll, std::optional<int>(10));
        v.xtream_mode = true;
        m.on_scroll_changed(60, v); // the Xtream root is never remembered
        QCOMPARE(m.xtream_category_scroll, std::nullopt);
        // One level below the root the position is kept, in a slot of its own: 70 goes there and
        // the playlist's 10 stays.
        v.xtream_level = "category_list";
        m.on_scroll_changed(70, v);
        QCOMPARE(m.xtream_category_scroll, std::optional<int>(70));
        QCOMPARE(m.playlist_category_scroll, std::optional<int>(10));
    }

    void restore_is_delayed_clamped_and_suppressed()
    {
        QListWidget list;
        list.resize(300, 200);
        for (int i = 0; i < 100; ++i)
            list.addItem(QString::number(i));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QScrollBar *bar = list.verticalScrollBar();
        QVERIFY(bar->maximum() > 0);

        CategoryScrollMemory m;
        m.restore_delay_ms = 5;
        m.restore("playlist", bar); // nothing remembered: no change
        QVERIFY(!m.suppress);

        m.playlist_category_scroll = 1000000; // from a longer list
        m.restore("playlist", bar);
        // The flag goes up at once while the bar moves only after the delay, so that the scroll
        // changes in between are not remembered as the user's.
        QVERIFY(m.suppress);
        QCOMPARE(bar->value(), 0);
        QTRY_VERIFY(!m.suppress);
        // 1000000 is cut to the end of the present list.
        QCOMPARE(bar->value(), bar->maximum());

        bar->setValue(3);
        m.store("xtream", bar);
        QCOMPARE(m.xtream_category_scroll, std::optional<int>(3));
        // An unknown list name has no slot, so nothing is remembered for it.
        m.store("other", bar);
        QCOMPARE(m.remembered("other"), std::nullopt);

        // True leaves the position at 3; false goes to the top.
        CategoryScrollMemory::scroll_to_top(true, bar);
        QCOMPARE(bar->value(), 3);
        CategoryScrollMemory::scroll_to_top(false, bar);
        QCOMPARE(bar->value(), 0);
    }

    void product_restore_delay()
    {
        QCOMPARE(CategoryScrollMemory().restore_delay_ms, 50);
    }
};

QTEST_MAIN(TestSidebarState)
#include "test_sidebar_state.moc"
