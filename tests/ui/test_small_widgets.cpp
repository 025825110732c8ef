// The eliding button, the word-wrapping delegate, the recording dot and the menu-role
// guard.

#include "small_widgets.h"
#include "text_caps.h"

#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

// `widget` stays null here; a test that wants the delegate to work against a view sets it
// afterwards.
QStyleOptionViewItem option_of_width(int width)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, 20);
    return option;
}

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void eliding_button_shortens_in_the_middle()
    {
        ElidingButton button;
        QCOMPARE(button.fullText(), QString());
        button.resize(300, 30);
        button.show(); // resize events reach shown widgets
        button.setFullText(QStringLiteral("News"));
        QCOMPARE(button.text(), QStringLiteral("News"));

        // The text has 6 + 200 + 6 = 212 characters, far too wide for 300 px. Its different ends
        // show that the cut falls in the middle.
        const QString long_name
            = QStringLiteral("Alpha ") + QString(200, QLatin1Char('x')) + QStringLiteral(" Omega");
        button.setFullText(long_name);
        QCOMPARE(button.fullText(), long_name);
        const QString shown = button.text();
        QVERIFY(shown.startsWith(QStringLiteral("Alpha")));
        QVERIFY(shown.endsWith(QStringLiteral("Omega")));
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(button.fontMetrics().horizontalAdvance(shown) <= 300 - ElidingButton::CHROME);

        // Wider again: the text follows the new width.
        button.resize(2000, 30);
        // `shown` was taken at 300 px, so a longer text now proves that the resize starts again
        // from the full text, not from the shortened one.
        QVERIFY(button.text().size() > shown.size());
    }

    void eliding_button_too_narrow_keeps_its_text()
    {
        ElidingButton button;
        // `setText` writes the label without touching the full text, so "Before" reveals whether
        // `setFullText` has changed the label.
        button.setText(QStringLiteral("Before"));
        button.resize(46, 30); // 20 px left for text
        button.show();
        button.setFullText(QStringLiteral("After"));
        QCOMPARE(button.text(), QStringLiteral("Before"));
        // The resize alone brings "After" out: `setFullText` had kept it while there was no room.
        button.resize(200, 30);
        QCOMPARE(button.text(), QStringLiteral("After"));

        // With no full text, neither a resize nor setting a null text may wipe a label given
        // through `setText`.
        ElidingButton empty;
        empty.setText(QStringLiteral("Shown"));
        empty.show();
        empty.resize(300, 30);
        QCOMPARE(empty.text(), QStringLiteral("Shown"));
        empty.setFullText(QString());
        QCOMPARE(empty.text(), QStringLiteral("Shown"));
        QCOMPARE(empty.fullText(), QStringLiteral(""));
    }

    void delegate_caches_sizes_by_text_and_width()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("A long programme title that wraps")));
        // Row 1 carries its own size hint, row 0 has to be measured, and row 2 has no text at all.
        auto *fixed = new QStandardItem(QStringLiteral("Fixed"));
        fixed->setSizeHint(QSize(77, 33));
        model.appendRow(fixed);
        model.appendRow(new QStandardItem());
        QListView view;
        view.setModel(&model);
        EpgItemDelegate delegate;
        // A view does not take ownership of its delegate, so the delegate can live on the stack.
        view.setItemDelegate(&delegate);

        QStyleOptionViewItem narrow = option_of_width(60);
        narrow.widget = &view;
        QStyleOptionViewItem wide = option_of_width(600);
        wide.widget = &view;

        // The counter may already have moved, so only the difference is checked at the end.
        const auto calls = _EPG_SIZEHINT_CALLS;
        QCOMPARE(delegate.sizeHint(narrow, model.index(1, 0)), QSize(77, 33));
        // A size that comes from the model is returned as it is and takes no cache entry.
        QCOMPARE(delegate.cache_size(), 0);

        const QSize n = delegate.sizeHint(narrow, model.index(0, 0));
        const QSize w = delegate.sizeHint(wide, model.index(0, 0));
        QCOMPARE(delegate.cache_size(), 2);
        QVERIFY(n.height() > w.height()); // wrapped, not elided
        // The repeated question gives the same size and adds no entry, so the count stays at two.
        QCOMPARE(delegate.sizeHint(narrow, model.index(0, 0)), n);
        QCOMPARE(delegate.cache_size(), 2);

        delegate.sizeHint(narrow, model.index(2, 0)); // no text is a key of its own
        QCOMPARE(delegate.cache_size(), 3);
        // Five calls were made: the fixed row, narrow, wide, narrow again and the empty row. Calls
        // answered from the cache or by the model count too.
        QCOMPARE(_EPG_SIZEHINT_CALLS, calls + 5);
    }

    void delegate_cache_is_emptied_when_full()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("x")));
        EpgItemDelegate delegate;
        const QModelIndex index = model.index(0, 0);
        // Each width makes a new key for the same text, so the loop fills the cache exactly to its
        // limit.
        for (int width = 1; width <= EpgItemDelegate::_SIZE_CACHE_MAX; ++width)
            delegate.sizeHint(option_of_width(width), index);
        QCOMPARE(delegate.cache_size(), EpgItemDelegate::_SIZE_CACHE_MAX);
        delegate.sizeHint(option_of_width(1), index); // cached: nothing changes
        QCOMPARE(delegate.cache_size(), EpgItemDelegate::_SIZE_CACHE_MAX);
        // One key too many drops all the old entries before the new one goes in, which leaves 1
        // and not the maximum.
        delegate.sizeHint(option_of_width(EpgItemDelegate::_SIZE_CACHE_MAX + 1), index);
        QCOMPARE(delegate.cache_size(), 1);
    }

    // A row is laid out as it would be for its text cut to the row cap,
    // however long the model's text is.
    void delegate_lays_out_a_cut_text()
    {
        QString huge;
        while (huge.size() < 4 * textcaps::ROW_TEXT_MAX_CHARS)
            huge += QStringLiteral("Channel name ");
        QStandardItemModel model;
        model.appendRow(new QStandardItem(huge));
        // This row is exactly the start of the huge one, so after the cut both have the same text
        // and so the same key.
        model.appendRow(new QStandardItem(huge.left(textcaps::ROW_TEXT_MAX_CHARS)));
        QListView view;
        view.setModel(&model);
        EpgItemDelegate delegate;
        view.setItemDelegate(&delegate);
        QStyleOptionViewItem option = option_of_width(300);
        option.widget = &view;

        const QSize cut = delegate.sizeHint(option, model.index(1, 0));
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), cut);
        QCOMPARE(delegate.cache_size(), 1); // one key: the cut text
    }

    void recording_indicator_is_a_red_dot_clicks_pass()
    {
        QWidget video;
        video.resize(200, 100);
        auto *dot = new RecordingIndicator(&video);
        QCOMPARE(dot->size(), QSize(20, 20));
        // Equal minimum and maximum sizes keep a layout from stretching the dot.
        QCOMPARE(dot->minimumSize(), dot->maximumSize());
        QVERIFY(dot->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QImage image = dot->pixmap().toImage();
        QCOMPARE(image.size(), QSize(20, 20));
        const QColor centre = image.pixelColor(10, 10);
        QCOMPARE(centre.red(), 255);
        QCOMPARE(centre.green(), 0);
        QCOMPARE(centre.alpha(), 255);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // The mask keeps the dot and drops the corners.
        QVERIFY(dot->mask().contains(QPoint(10, 10)));
        QVERIFY(!dot->mask().contains(QPoint(0, 0)));
    }

    void menu_role_guard_settles_roles()
    {
        QMenuBar bar;
        QMenu *file = bar.addMenu(QStringLiteral("File"));
        QAction *about = file->addAction(QStringLiteral("About"));
        QAction *quit = file->addAction(QStringLiteral("Quit"));
        // A role set explicitly before the guard exists must survive it.
        quit->setMenuRole(QAction::QuitRole);
        QMenu *sub = file->addMenu(QStringLiteral("More"));
        QAction *prefs = sub->addAction(QStringLiteral("Preferences"));
        // This is Qt's default role, under which macOS may move an action to the application menu
        // because of its wording.
        QCOMPARE(about->menuRole(), QAction::TextHeuristicRole);

        // The constructor already walks the existing menus, nested ones included: the roles below
        // have changed without any event being processed. As a child of the bar, the guard is
        // deleted with it.
        auto *guard = new _MacMenuRoleGuard(&bar);
        QCOMPARE(guard->parent(), &bar);
        QCOMPARE(about->menuRole(), QAction::NoRole);
        QCOMPARE(quit->menuRole(), QAction::QuitRole);
        QCOMPARE(prefs->menuRole(), QAction::NoRole);
        QVERIFY(sub->property(_MacMenuRoleGuard::_MARK).toBool());

        // Actions added later, at any depth, are settled as they arrive.
        QAction *later = sub->addAction(QStringLiteral("Settings"));
        // No event loop runs between adding the action and this check, so the role has to be
        // settled during `addAction` itself.
        QCOMPARE(later->menuRole(), QAction::NoRole);
        QMenu *deep = sub->addMenu(QStringLiteral("Deeper"));
        QAction *deepest = deep->addAction(QStringLiteral("About Qt"));
        QCOMPARE(deepest->menuRole(), QAction::NoRole);
    }
};

QTEST_MAIN(TestSmallWidgets)
#include "test_small_widgets.moc"
