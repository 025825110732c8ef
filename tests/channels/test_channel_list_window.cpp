// The channel list inside the main window: the playlist views, clicks that
// open categories, the debounced search, the Sort menu and the scroll memory.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "config_store.h"
#include "pin_prompts.h"
#include "temp_home.h"

#include "channels/scroll_memory.h"
#include "channels/search_pipeline.h"
#include "channels/sidebar_fill.h"
#include "channels/sidebar_rows.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace channels;

namespace {

Channel chan(const QString &name, const QString &category)
{
    return Channel(name,
        QStringLiteral("http://h/live/u/p/%1.ts").arg(name.size() * 7919 + category.size()),
        category);
}

// A playlist as the loader leaves it on the window.
void load(MainWindow &w, const QList<Channel> &chs)
{
    w._channel_list->playlist().channels = chs;
    w._channel_list->playlist().categories.clear();
    w._channel_list->playlist().channels_by_category.clear();
    for (const Channel &c : chs) {
        const QString cat = c.category().value_or(QString());
        if (!w._channel_list->playlist().channels_by_category.contains(cat))
            w._channel_list->playlist().categories << cat;
        w._channel_list->playlist().channels_by_category[cat].append(c);
    }
}

QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QListWidgetItem *row_named(const QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class TestChannelListWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        QVERIFY(home_->isValid());
    }
    void cleanup() { home_.reset(); }

    void category_list_and_opening_a_category()
    {
        MainWindow w;
        // The constructor ends on the category list: the three pseudo rows.
        QCOMPARE(texts(w.sidebar),
            (QStringList { "Favorite Streams", "Recent Streams", "Watch Later" }));
        QList<Channel> chs { chan("b2", "News"), chan("a1", "Sport"), chan("c3", "Kids"),
            chan("z9", "Adult") };
        load(w, chs);
        w._channel_list->state().favorite_categories = { "Kids", "Missing" };
        w._config_store->update_value(
            "protectedCategories", settings::Json::array({ "Kids", "Adult" }));
        w._channel_list->state().category_sort_order = "asc";
        w._channel_list->show_categories();
        QCOMPARE(texts(w.sidebar),
            (QStringList { "Favorite Streams", "Recent Streams", "Watch Later",
                QString::fromUtf8("⭐ 🔒 Kids"), QString::fromUtf8("🔒 Adult"), "News", "Sport" }));
        QCOMPARE(w.sidebar->item(3)->toolTip(), QStringLiteral("Kids (Protected)"));

        // A click opens the category's channels.
        emit w.sidebar->itemClicked(row_named(w.sidebar, "News"));
        QVERIFY(!w._channel_list->state().showing_categories);
        QCOMPARE(w._channel_list->state().current_category, std::optional<QString>("News"));
        QCOMPARE(texts(w.sidebar), QStringList { "b2" });
        QCOMPARE(w.windowTitle(), QStringLiteral("News"));

        // Protected without a PIN: the check passes as the prompt would.
        w._channel_list->show_categories();
        emit w.sidebar->itemClicked(row_named(w.sidebar, QString::fromUtf8("🔒 Adult")));
        QCOMPARE(w._channel_list->state().current_category, std::optional<QString>("Adult"));
        // With a PIN set it asks; cancelled, it stays closed.
        PinPromptsGuard guard;
        guard.prompts.script = QStringList{"verify cancel"};
        w._config_store->update_value("parentalPin", "1234");
        w._channel_list->show_categories();
        emit w.sidebar->itemClicked(row_named(w.sidebar, QString::fromUtf8("🔒 Adult")));
        QVERIFY(w._channel_list->state().showing_categories);
        QCOMPARE(guard.prompts.log, QStringList{"verify|Enter PIN to access this category:"});
    }

    void switching_view_mid_fill()
    {
        MainWindow w;
        QList<Channel> chs;
        for (int i = 0; i < 1300; ++i)
            chs << chan(QStringLiteral("big %1").arg(i), "Big");
        chs << chan("small", "Small");
        load(w, chs);
        w._channel_list->show_channels_for("Big");
        QCOMPARE(w.sidebar->count(), 500);
        w._channel_list->show_channels_for("Small");
        QCOMPARE(texts(w.sidebar), QStringList { "small" });
        QTest::qWait(30);
        QCOMPARE(texts(w.sidebar), QStringList { "small" });
        w._channel_list->show_all_channels_flat();
        QCOMPARE(w.sidebar->count(), 500);
        QTRY_COMPARE(w.sidebar->count(), 1301);
        QCOMPARE(w.windowTitle(), QStringLiteral("All Channels"));
        // The flat list keeps the file order whatever the channel order.
        w._channel_list->state().channel_sort_order = "desc";
        w._channel_list->show_all_channels_flat();
        QCOMPARE(w.sidebar->item(0)->text(), QStringLiteral("big 0"));
    }

    void search()
    {
        MainWindow w;
        w._channel_list->search_pipeline().debounce_timer.setInterval(20);
        QList<Channel> chs;
        for (int i = 0; i < 700; ++i)
            chs << chan(QStringLiteral("Sport %1").arg(i), "Sports");
        chs << chan("BBC One", "UK");
        load(w, chs);
        w._channel_list->show_categories();
        w.searchEdit->setText("s");
        w.searchEdit->setText("sp");
        // Still waiting for the pause: nothing has run yet.
        QVERIFY(w._channel_list->search_pipeline().debounce_timer.isActive());
        QVERIFY(w._channel_list->state().showing_categories);
        QTRY_VERIFY(!w._channel_list->state().showing_categories);
        // "📁 Sports", then 500 channel rows, added in steps, then the note.
        QTRY_COMPARE(w.sidebar->count(), 502);
        QCOMPARE(w.sidebar->item(0)->text(), QString::fromUtf8("📁 Sports"));
        QCOMPARE(w.sidebar->item(1)->text(), QStringLiteral("Sport 0 (Sports)"));
        QCOMPARE(w.sidebar->item(501)->text(),
            QStringLiteral("Showing the first 500 of 700 matches. Type more to narrow it down."));

        // A keystroke stops the old results from growing.
        w.searchEdit->setText("sport");
        QTRY_COMPARE(w.sidebar->count(), 502);
        // The pause is held open while the events already queued run, so the
        // check does not depend on how fast this machine is.
        w._channel_list->search_pipeline().debounce_timer.setInterval(60000);
        w.searchEdit->setText("bbc");
        const int before = w.sidebar->count();
        QCoreApplication::processEvents();
        QCOMPARE(w.sidebar->count(), before);
        w._channel_list->search_pipeline().debounce_timer.setInterval(20);
        w._channel_list->search_pipeline().debounce_timer.start();
        QTRY_COMPARE(texts(w.sidebar), QStringList{"BBC One (UK)"});

        // Opening a category hit remembers the text and clears the box.
        w.searchEdit->setText("uk");
        QTRY_VERIFY(row_named(w.sidebar, QString::fromUtf8("📁 UK")));
        emit w.sidebar->itemClicked(row_named(w.sidebar, QString::fromUtf8("📁 UK")));
        QCOMPARE(w._channel_list->state().search_before_category, std::optional<QString>("uk"));
        QVERIFY(w.searchEdit->text().isEmpty());
        QCOMPARE(w._channel_list->state().current_category, std::optional<QString>("UK"));
        // The cleared box restores the open category after the pause.
        QTest::qWait(60);
        QCOMPARE(texts(w.sidebar), QStringList { "BBC One" });

        // Scope: with text in the box the search runs again.
        w._channel_list->state().current_category.reset();
        w.searchEdit->setText("sport");
        QTRY_COMPARE(w.sidebar->count(), 1 + 500 + 1);
        emit w.searchScopeMenu->aboutToShow();
        QCOMPARE(w.searchScopeMenu->actions().size(), 3);
        QVERIFY(w.searchScopeMenu->actions().at(0)->isChecked());
        w.searchScopeMenu->actions().at(1)->trigger(); // Categories
        QCOMPARE(w._channel_list->state().search_scope, QStringLiteral("categories"));
        QCOMPARE(w.searchScopeButton->text(), QStringLiteral("Categories"));
        QTRY_COMPARE(texts(w.sidebar), QStringList { QString::fromUtf8("📁 Sports") });
    }

    void sort_menu()
    {
        MainWindow w;
        load(w, { chan("x", "b"), chan("y", "A"), chan("z", "a") });
        w._channel_list->show_categories();
        emit w.sortMenu->aboutToShow();
        QList<QAction *> actions = w.sortMenu->actions();
        QCOMPARE(actions.size(), 7);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Sort Categories"));
        QVERIFY(!actions.at(0)->isEnabled());
        QVERIFY(actions.at(1)->isSeparator());
        QVERIFY(actions.at(2)->isChecked()); // Playlist Order
        actions.at(3)->trigger(); // A - Z
        QTRY_COMPARE(w._channel_list->state().category_sort_order, QStringLiteral("asc"));
        QCOMPARE(w.config().value("categorySortOrder", ""), "asc");
        QCOMPARE(texts(w.sidebar).mid(3), (QStringList { "A", "a", "b" }));
        QVERIFY(w.sortMenu->actions().at(3)->isChecked());

        // In a category the menu sorts channels and redraws the category.
        load(w, { chan("Ch 10", "c"), chan("Ch 9", "c") });
        w._channel_list->show_channels_for("c");
        emit w.sortMenu->aboutToShow();
        QCOMPARE(w.sortMenu->actions().at(0)->text(), QStringLiteral("Sort Channels"));
        w.sortMenu->actions().at(5)->trigger(); // Natural A - Z
        QTRY_COMPARE(w._channel_list->state().channel_sort_order, QStringLiteral("natural_asc"));
        QCOMPARE(texts(w.sidebar), (QStringList { "Ch 9", "Ch 10" }));

        // An unknown stored order checks nothing.
        w._channel_list->state().channel_sort_order = "sideways";
        emit w.sortMenu->aboutToShow();
        for (QAction *a : w.sortMenu->actions())
            QVERIFY(!a->isChecked());
    }

    void scroll_memory()
    {
        MainWindow w;
        w.resize(900, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w._channel_list->scroll_memory().restore_delay_ms = 5;
        QList<Channel> chs;
        for (int i = 0; i < 200; ++i)
            chs << chan(QStringLiteral("c%1").arg(i), QStringLiteral("Cat %1").arg(i));
        load(w, chs);
        w._channel_list->show_categories();
        QTest::qWait(10);
        QScrollBar *bar = w.sidebar->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 20);
        bar->setValue(20);
        QCOMPARE(w._channel_list->scroll_memory().playlist_category_scroll, std::optional<int>(20));
        emit w.sidebar->itemClicked(w.sidebar->item(30));
        QCOMPARE(bar->value(), 0); // a channel list opens at its top
        w._channel_list->show_categories();
        QTRY_COMPARE(bar->value(), 20);
        QTRY_VERIFY(!w._channel_list->scroll_memory().suppress);
    }

    // A name wider than the list, with blanks or without, stays within the
    // list's width: the list never scrolls sideways, in the categories and in
    // a category's channels alike.
    void long_names_stay_within_the_list()
    {
        MainWindow w;
        w.resize(900, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString unbroken = QStringLiteral("Unbroken").repeated(40);
        const QString words = QStringLiteral("A channel named in many words ").repeated(12);
        load(w, { chan(unbroken, unbroken), chan(words, unbroken), chan("short", words) });
        const auto within = [&w](const char *view) {
            // Laid out now, as the list would when its next turn comes.
            w.sidebar->doItemsLayout();
            QVERIFY2(w.sidebar->count() > 0, view);
            QCOMPARE(w.sidebar->horizontalScrollBar()->maximum(), 0);
            QVERIFY2(!w.sidebar->horizontalScrollBar()->isVisible(), view);
            for (int i = 0; i < w.sidebar->count(); ++i) {
                const QRect rect = w.sidebar->visualItemRect(w.sidebar->item(i));
                QVERIFY2(rect.right() < w.sidebar->viewport()->width(),
                    qPrintable(QStringLiteral("%1 row %2: %3 wide in %4")
                                   .arg(view)
                                   .arg(i)
                                   .arg(rect.width())
                                   .arg(w.sidebar->viewport()->width())));
            }
        };
        w._channel_list->show_categories();
        within("categories");
        if (QTest::currentTestFailed())
            return;
        w._channel_list->show_channels_for(unbroken);
        QCOMPARE(texts(w.sidebar), (QStringList { unbroken, words }));
        within("channels");
        // The words wrap at the list's width; the word without a blank stays one line.
        QVERIFY(w.sidebar->visualItemRect(w.sidebar->item(1)).height()
            > 2 * w.sidebar->visualItemRect(w.sidebar->item(0)).height());
    }

    // Short one-line names in a list long enough for a vertical scroll bar:
    // the rows sized before the bar came take the narrower width it leaves.
    void short_names_bring_no_sideways_scroll()
    {
        MainWindow w;
        w.resize(900, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QList<Channel> chs;
        for (int i = 1; i <= 60; ++i)
            chs << chan(QStringLiteral("Grow %1").arg(i), "Grow");
        load(w, chs);
        w._channel_list->show_channels_for("Grow");
        QTRY_COMPARE(w.sidebar->count(), 60);
        // The list's own layout set the ranges.
        QTRY_VERIFY(w.sidebar->verticalScrollBar()->maximum() > 0);
        QVERIFY(w.sidebar->verticalScrollBar()->isVisible());
        QCOMPARE(w.sidebar->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!w.sidebar->horizontalScrollBar()->isVisible());
        const QRect first = w.sidebar->visualItemRect(w.sidebar->item(0));
        QCOMPARE(first.right(), w.sidebar->viewport()->width() - 1);
    }

private:
    std::unique_ptr<TempHome> home_;
};

QTEST_MAIN(TestChannelListWindow)
#include "test_channel_list_window.moc"
