// Fitting dialogs and windows to screens of controlled sizes.

#include "screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

using namespace screen_fit;

namespace {

// The work area every screen reports while a test runs.
QRect g_area;

// Changing the area notifies nobody. The provider set in init reads g_area at its next call, so a
// test must then fit again itself or emit a screen signal.
void set_area(const QRect &rect)
{
    g_area = rect;
}

// Returns null for a window that was never fitted. The search stops at direct children, so the
// fitter of a nested dialog is not mistaken for this one's.
_Fitter *fitter_of(QWidget *w)
{
    return w->findChild<_Fitter *>(QString(), Qt::FindDirectChildrenOnly);
}

// Scroll areas deeper in the content are left out, so the size of the list tells how often the
// dialog itself was wrapped.
QList<FitScrollArea *> direct_areas(QWidget *w)
{
    return w->findChildren<FitScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
}

// A dialog of `rows` labels, each `label_width` wide, above a button box.
struct TallDialog
{
    // Held by value: the layout, labels and buttons end up in its object tree and are deleted with
    // it, so the pointers below own nothing.
    QDialog dialog;
    QVBoxLayout *layout;
    QDialogButtonBox *buttons;
    QList<QLabel *> labels;

    explicit TallDialog(int rows, int label_width = 100)
    {
        layout = new QVBoxLayout(&dialog);
        // Four different margins, and a spacing unlike all of them, let a test see which value
        // ended up on which side after the layout is split.
        layout->setContentsMargins(11, 12, 13, 14);
        layout->setSpacing(7);
        for (int i = 0; i < rows; ++i) {
            auto *label = new QLabel(QStringLiteral("Row %1").arg(i));
            label->setMinimumSize(label_width, 30);
            labels << label;
            layout->addWidget(label);
        }
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // The alignment belongs to the layout item, not to the button box, so it has to be carried
        // over when the box moves to a footer.
        layout->addWidget(buttons, 0, Qt::AlignRight);
    }
};

// Answers -1 for both layout spacings, which Qt styles may do to say that the spacing depends on
// the controls. Code that uses the metric as a pixel count would get a negative gap.
class NegativeSpacingStyle : public QProxyStyle
{
public:
    NegativeSpacingStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    { }
    int pixelMetric(
        PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_LayoutVerticalSpacing || metric == PM_LayoutHorizontalSpacing)
            return -1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

// The tests control the work area through g_area and reach into the fitter's own members and
// slots, so a refit can be triggered directly instead of waiting for a real screen change.
class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so an area set by one test
    // does not carry over to the next.
    void init()
    {
        set_area(QRect(0, 0, 1000, 800));
        set_available_geometry_provider([](const QScreen *) { return std::optional(g_area); });
    }
    // Also runs after a failed test. The empty function removes the provider that init installed.
    void cleanup() { set_available_geometry_provider({}); }

    void clamp_pos_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        // area (10, 20, 100 x 50)
        QTest::newRow("inside") << QPoint(30, 30) << QSize(10, 10) << QPoint(30, 30);
        // The area ends at x 110 and y 70, so a 40 x 20 window can start no further than 110 - 40
        // = 70 and 70 - 20 = 50.
        QTest::newRow("past right and bottom")
            << QPoint(200, 200) << QSize(40, 20) << QPoint(70, 50);
        QTest::newRow("before left and top") << QPoint(-5, 0) << QSize(40, 20) << QPoint(10, 20);
        // The right and bottom limits would be 110 - 500 and 70 - 500, left of and above the area.
        // The top left corner wins, so the start of the window stays reachable.
        QTest::newRow("larger than area") << QPoint(50, 50) << QSize(500, 500) << QPoint(10, 20);
    }
    void clamp_pos()
    {
        QFETCH(QPoint, pos);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QCOMPARE(_clamp_pos(pos, QRect(10, 20, 100, 50), size), expected);
    }

    void usable_rect_and_max_client_size()
    {
        set_area(QRect(100, 50, 1000, 800));
        QScreen *screen = QGuiApplication::primaryScreen();
        // The usable rectangle lies 8 pixels inside the work area on every side: 100 + 8 = 108 and
        // 1000 - 16 = 984, and likewise 58 and 784.
        QCOMPARE(_usable_rect(screen), QRect(108, 58, 984, 784));

        QWidget window; // hidden, no frame known: the fallback frame
        QCOMPARE(_frame_margins(&window, nullptr), FALLBACK_FRAME);
        // The fallback frame takes 16 pixels of width and 40 of height from the usable size, which
        // leaves 968 x 744.
        QCOMPARE(max_client_size(&window), QSize(984 - 16, 784 - 40));

        set_area(QRect(0, 0, 20, 20)); // smaller than the frame
        // 20 - 16 leaves 4 usable pixels, less than the frame needs. The result stops at 1 x 1
        // instead of going negative.
        QCOMPARE(max_client_size(&window), QSize(1, 1));
    }

    void frame_margins()
    {
        QWidget frameless(nullptr, Qt::FramelessWindowHint);
        // A frameless window gets zero margins, not the fallback, although it is hidden and has no
        // known frame either.
        QCOMPARE(_frame_margins(&frameless, nullptr), QMargins(0, 0, 0, 0));

        // A hidden child window borrows the frame of its shown parent window, when the
        // platform reports one.
        QWidget parent;
        parent.resize(300, 200);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const QMargins native = parent.windowHandle()->frameMargins();
        QDialog child(&parent);
        // Some platforms report no frame even for a shown window. Null margins then count as
        // unknown, and the fallback applies to the child too.
        const QMargins expected = native.isNull() ? FALLBACK_FRAME : native;
        QCOMPARE(_frame_margins(&child, nullptr), expected);
    }

    void footer_forms_give_the_same_dialog()
    {
        // Checks the wrapped structure: the dialog gets a new outer layout with the scroll area
        // first and the footer box second, while the old layout moves onto the content widget
        // inside the area.
        auto shape = [](TallDialog &d) {
            QVBoxLayout *outer = qobject_cast<QVBoxLayout *>(d.dialog.layout());
            QVERIFY(outer);
            QCOMPARE(outer->count(), 2);
            auto *area = qobject_cast<FitScrollArea *>(outer->itemAt(0)->widget());
            QVERIFY(area);
            QCOMPARE(area->widget()->objectName(), QStringLiteral("screenFitContent"));
            QCOMPARE(area->widget()->layout(), d.layout);
            // The bottom margin of 14 moves to the footer box, whose top margin takes over the
            // spacing of 7. The distances between body, buttons and dialog edge therefore stay as
            // they were before wrapping.
            QCOMPARE(d.layout->contentsMargins(), QMargins(11, 12, 13, 0));
            auto *foot = qobject_cast<QVBoxLayout *>(outer->itemAt(1)->layout());
            QVERIFY(foot);
            QCOMPARE(foot->contentsMargins(), QMargins(11, 7, 13, 14));
            QCOMPARE(foot->spacing(), 7);
            QCOMPARE(foot->itemAt(0)->widget(), d.buttons);
            QCOMPARE(foot->itemAt(0)->alignment(), Qt::AlignRight);
        };
        {
            TallDialog d(3);
            fit_dialog(&d.dialog, d.buttons);
            shape(d);
        }
        {
            TallDialog d(3);
            // Null entries in the list are skipped, so the result must match that of the single
            // footer above.
            fit_dialog(&d.dialog, QList<QObject *> { nullptr, d.buttons, nullptr });
            shape(d);
        }
        {
            // A layout as footer comes out of the old layout and sits in the footer box.
            QDialog dialog;
            auto *layout = new QVBoxLayout(&dialog);
            layout->addWidget(new QLabel(QStringLiteral("Body")));
            auto *row = new QHBoxLayout;
            auto *ok = new QPushButton(QStringLiteral("OK"));
            row->addWidget(ok);
            layout->addLayout(row);
            fit_dialog(&dialog, row);
            auto *outer = dialog.layout();
            QCOMPARE(outer->count(), 2);
            QCOMPARE(outer->itemAt(1)->layout()->itemAt(0)->layout(), row);
            // The label alone remains in the old layout. Had the row not been taken out first, it
            // would be counted here as well.
            QCOMPARE(layout->count(), 1);
        }
    }

    void wrapping_twice_and_without_footer()
    {
        TallDialog d(2);
        fit_dialog(&d.dialog);
        // The footer passed here is ignored, because the buttons already sit in the scrolled
        // content. The body therefore keeps its full bottom margin of 14.
        fit_dialog(&d.dialog, d.buttons); // already wrapped: only fitted again
        QCOMPARE(direct_areas(&d.dialog).size(), 1);
        QCOMPARE(d.dialog.layout()->count(), 1); // no footer box
        QCOMPARE(d.layout->contentsMargins(), QMargins(11, 12, 13, 14));
        QCOMPARE(d.dialog.findChildren<_Fitter *>().size(), 1);

        // An entry that is not an item of the dialog's layout stays where it is.
        TallDialog e(2);
        // Lives on the stack without a parent. If fitting adopted it, the dialog would also try to
        // delete it, hence the check on its parent below.
        QPushButton stray;
        fit_dialog(&e.dialog, &stray);
        QCOMPARE(e.dialog.layout()->count(), 1);
        QCOMPARE(stray.parent(), nullptr);

        // Without a layout the dialog is fitted but not wrapped.
        QDialog bare;
        fit_dialog(&bare);
        QCOMPARE(direct_areas(&bare).size(), 0);
        QVERIFY(fitter_of(&bare));
    }

    void negative_spacing_gap_never_below_zero()
    {
        // Declared before the dialog so that it outlives it: QWidget::setStyle does not take
        // ownership.
        NegativeSpacingStyle style;
        TallDialog d(2);
        d.dialog.setStyle(&style);
        // A negative spacing makes the box layout ask the style, which here answers -1 again. The
        // gap must then be 0, both as the footer's top margin and as its spacing.
        d.layout->setSpacing(-1);
        QCOMPARE(_vertical_gap(d.layout, &d.dialog), 0);
        fit_dialog(&d.dialog, d.buttons);
        auto *foot = qobject_cast<QVBoxLayout *>(d.dialog.layout()->itemAt(1)->layout());
        QVERIFY(foot);
        QCOMPARE(foot->contentsMargins().top(), 0);
        QCOMPARE(foot->spacing(), 0);
    }

    void tall_dialog_is_limited_and_scrolls()
    {
        set_area(QRect(0, 0, 600, 400)); // usable 584 x 384, max client 568 x 344
        TallDialog d(30);
        fit_dialog(&d.dialog, d.buttons);
        auto *area = direct_areas(&d.dialog).value(0);
        QVERIFY(area);
        // The pair holds sideways first, then downwards. Thirty rows need at least 900 pixels
        // against 344, so the height is squeezed while the 100 pixel labels fit the width.
        QCOMPARE(area->squeezed(), Squeeze(false, true));
        QCOMPARE(d.dialog.height(), 344);
        QVERIFY(d.dialog.width() <= 568);
        QVERIFY(!area->hasHeightForWidth());
        // The reserved scroll bar width is part of the area's widths.
        const int bar = area->verticalScrollBar()->sizeHint().width();
        const QWidget *content = area->widget();
        // Room for the vertical bar is added to the content's minimum width; without it the bar
        // would cover part of the content or force sideways scrolling.
        QCOMPARE(area->minimumSizeHint().width(),
            std::max(content->minimumSizeHint().width(), content->minimumSize().width()) + bar);
        // The qualified call bypasses any override in FitScrollArea, so this compares with the
        // plain QScrollArea height, to which no bar is added.
        QCOMPARE(area->minimumSizeHint().height(),
            static_cast<const QScrollArea *>(area)->QScrollArea::minimumSizeHint().height());

        d.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        // The bar gets its range when the shown window is laid out, which may take some turns of
        // the event loop.
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        // The footer stays visible below the scrolled part.
        const QRect buttons(d.buttons->mapTo(&d.dialog, QPoint(0, 0)), d.buttons->size());
        QVERIFY(d.dialog.rect().contains(buttons));
        // The area is a direct child of the dialog, so its geometry is in dialog coordinates, the
        // same ones the buttons were mapped to above.
        QVERIFY(buttons.top() >= area->geometry().bottom());
    }

    void wide_dialog_squeezes_sideways()
    {
        // A height of 2000 leaves the rows ample room, so width alone is short: 600 - 16 - 16 =
        // 568 against labels of 1500.
        set_area(QRect(0, 0, 600, 2000));
        TallDialog d(2, 1500);
        fit_dialog(&d.dialog, d.buttons);
        auto *area = direct_areas(&d.dialog).value(0);
        QVERIFY(area);
        QVERIFY(area->squeezed().first);
        QCOMPARE(d.dialog.width(), 568);
        QVERIFY(!area->hasHeightForWidth());
    }

    void window_without_areas_is_still_limited()
    {
        set_area(QRect(0, 0, 600, 400));
        TallDialog d(30, 1500);
        fit_window(&d.dialog);
        // The layout's own minimum may still hold the window larger; the fitter asks for
        // no more than the limits.
        const QSize asked = fitter_of(&d.dialog)->last_size.value_or(QSize());
        QCOMPARE(asked, QSize(568, 344));
    }

    void requested_minimum_follows_the_room()
    {
        set_area(QRect(0, 0, 816, 2000)); // max client width 800 - 16 = 784
        QWidget window;
        window.setMinimumWidth(1000);
        fit_window(&window);
        QCOMPARE(window.minimumWidth(), 784);
        QCOMPARE(window.minimumHeight(), 0); // no requested minimum: untouched

        // Now 1932 - 32 = 1900 pixels are available, more than the 1000 requested, so the full
        // minimum returns.
        set_area(QRect(0, 0, 1932, 2000));
        fitter_of(&window)->fit(true);
        QCOMPARE(window.minimumWidth(), 1000);
        // The fitter keeps the minimum it found at first. If it took the lowered 784 as the
        // request, the window could not get its 1000 back on a larger screen.
        QCOMPARE(fitter_of(&window)->requested_min, QSize(1000, 0));
    }

    void hidden_parentless_window_is_centred()
    {
        // The left edge at 100 shows that centring counts from the area's corner and not from 0: x
        // becomes 100 + 392 = 492 and y 330.
        set_area(QRect(100, 0, 1000, 800));
        QWidget window;
        window.resize(200, 100); // explicitly resized: kept as it fits
        fit_window(&window);
        QCOMPARE(window.size(), QSize(200, 100));
        // Outer 216 x 140, centred on the available geometry itself.
        QCOMPARE(window.pos(), QPoint(100 + (1000 - 216) / 2, (800 - 140) / 2));

        // A minimum larger than the screen is lowered to the limits, then centred.
        QWidget huge;
        huge.setMinimumSize(3000, 3000);
        fit_window(&huge);
        QCOMPARE(huge.size(), QSize(968, 744));
        // With its frame the window measures 984 x 784, so centring leaves 8 pixels on each side.
        QCOMPARE(huge.pos(), QPoint(108, 8));
    }

    void hidden_child_window_is_sized_not_placed()
    {
        QWidget parent;
        QDialog child(&parent);
        auto *layout = new QVBoxLayout(&child);
        layout->addWidget(new QLabel(QStringLiteral("Hello")));
        fit_window(&child);
        // Qt places a dialog over its parent on showing as long as WA_Moved is unset, so the
        // fitter must not move it. WA_Resized keeps Qt from replacing the fitted size.
        QVERIFY(!child.testAttribute(Qt::WA_Moved));
        QVERIFY(child.testAttribute(Qt::WA_Resized));
    }

    void hidden_moved_window_is_brought_back()
    {
        set_area(QRect(0, 0, 1000, 800));
        QWidget window;
        window.resize(300, 200);
        // The right edge would be at 900 + 316 = 1216, so x goes back to 684, and y rises from -50
        // to 0. The clamp uses the whole work area, without the 8 pixel inset.
        window.move(900, -50);
        fit_window(&window);
        // Outer 316 x 240 inside 1000 x 800.
        QCOMPARE(window.pos(), QPoint(1000 - 316, 0));
    }

    void shown_window_is_refitted_when_its_screen_shrinks()
    {
        set_area(QRect(0, 0, 1000, 800));
        TallDialog d(12);
        fit_dialog(&d.dialog, d.buttons);
        d.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        _Fitter *fitter = fitter_of(&d.dialog);
        // The screen signals emitted below reach the fitter once it is watching, so the test waits
        // for that first.
        QTRY_VERIFY(fitter->watching);
        const QSize natural = d.dialog.size();
        QCOMPARE(fitter->last_size.value_or(QSize()), natural);

        // The work area shrinks: the window follows with its content scrolling.
        set_area(QRect(0, 0, 600, 300));
        QScreen *screen = d.dialog.windowHandle()->screen();
        // Emitted by hand, because the real screen has not changed; the new area exists in the
        // provider alone.
        emit screen->availableGeometryChanged(g_area);
        const QSize limit = max_client_size(&d.dialog);
        QTRY_VERIFY(d.dialog.height() <= limit.height());
        QVERIFY(d.dialog.height() < natural.height());
        QVERIFY(direct_areas(&d.dialog).value(0)->squeezed().second);

        // Back on a large screen the window, never resized by the user, grows back.
        set_area(QRect(0, 0, 1000, 800));
        // The way back uses the window's screenChanged signal instead, so both triggers of a refit
        // are covered. The screen passed is the same one; what differs is its reported area.
        emit d.dialog.windowHandle()->screenChanged(screen);
        QTRY_COMPARE(d.dialog.size(), natural);
    }

    void user_resized_window_keeps_its_size_within_limits()
    {
        set_area(QRect(0, 0, 1000, 800));
        TallDialog d(3);
        fit_dialog(&d.dialog, d.buttons);
        d.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        QTRY_VERIFY(fitter_of(&d.dialog)->watching);
        d.dialog.resize(500, 600); // the user's own size
        QTRY_COMPARE(d.dialog.size(), QSize(500, 600));

        set_area(QRect(0, 0, 700, 500));
        // Called directly, so the result can be compared at once without polling.
        fitter_of(&d.dialog)->_refit_for_screen();
        const QSize limit = max_client_size(&d.dialog);
        // The width of 500 is below the new limit and stays; the height of 600 is not and is cut
        // to it. Unlike an untouched window, this one does not return to its natural size.
        QCOMPARE(d.dialog.size(), QSize(500, limit.height()));
    }

    void maximised_window_is_left_alone()
    {
        QWidget window;
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize before = window.size();
        set_area(QRect(0, 0, 300, 200));
        fit_window(&window);
        QCOMPARE(window.size(), before);
        // The check after showing is a second path to a resize, so it must leave a maximised
        // window alone too.
        fitter_of(&window)->_after_show();
        QCOMPARE(window.size(), before);
    }

    void shown_window_sticking_out_is_moved_inside()
    {
        set_area(QRect(0, 0, 800, 600)); // the offscreen screen itself
        QWidget window;
        window.resize(300, 200);
        fit_window(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint inside = window.pos();
        fitter_of(&window)->_after_show();
        QCOMPARE(window.pos(), inside); // inside already: not moved

        // The window would end at 1000 x 700 even without a frame, past the 800 x 600 area on both
        // sides.
        window.move(700, 500);
        QTRY_COMPARE(window.pos(), QPoint(700, 500));
        fitter_of(&window)->_after_show();
        QTRY_VERIFY(QRect(0, 0, 800, 600).contains(window.frameGeometry()));
    }

    void each_showing_is_checked_again()
    {
        QWidget window;
        fit_window(&window);
        _Fitter *fitter = fitter_of(&window);
        window.show();
        QVERIFY(fitter->now_timer->isActive());
        QVERIFY(fitter->late_timer->isActive());
        // Waits until the timer has run out, so that finding it active after the second show
        // proves a restart.
        QTRY_VERIFY(!fitter->late_timer->isActive());
        window.hide();
        window.show();
        QVERIFY(fitter->late_timer->isActive());
    }

    void second_fit_window_replaces_only_the_anchor()
    {
        QWidget anchor1;
        QWidget anchor2;
        QWidget window;
        window.setMinimumHeight(50);
        fit_window(&window, &anchor1);
        window.setMinimumHeight(60);
        // A call without an anchor keeps the earlier one, and the new minimum of 60 is not
        // recorded: requested_min stays at the 50 seen by the first call.
        fit_window(&window);
        QCOMPARE(fitter_of(&window)->anchor.data(), &anchor1);
        fit_window(&window, &anchor2);
        QCOMPARE(fitter_of(&window)->anchor.data(), &anchor2);
        QCOMPARE(fitter_of(&window)->requested_min, QSize(0, 50));
        QCOMPARE(window.findChildren<_Fitter *>().size(), 1);
    }

    void scroll_page_wraps_a_page()
    {
        auto *page = new QWidget;
        // The area comes back without a parent, so the caller owns it. The page belongs to the
        // area, as with QScrollArea::setWidget, and is deleted with it.
        std::unique_ptr<FitScrollArea> area(scroll_page(page));
        QCOMPARE(area->widget(), page);
        QCOMPARE(area->parent(), nullptr);
        QCOMPARE(area->objectName(), QStringLiteral("screenFitScroll"));
        QCOMPARE(area->viewport()->objectName(), QStringLiteral("screenFitViewport"));
        QCOMPARE(area->frameShape(), QFrame::NoFrame);
        QVERIFY(area->widgetResizable());
    }
};

QTEST_MAIN(TestScreenFit)
#include "test_screen_fit.moc"
