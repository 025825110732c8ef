/*
 * Keeps windows inside the usable area of their screen by limiting their size and letting content
 * scroll where it does not fit. Preparing a dialog moves its layout into a scroll area, keeps the
 * footer entries below it and attaches one _Fitter to the window. The fitter and the scroll areas
 * share a pair of squeeze flags (horizontal, vertical): a set flag lets an area report a small
 * minimum in that direction, and the fitter measures again until the flags settle. Fitting runs
 * when requested, again shortly after the window is shown, and whenever its screen or that
 * screen's available area changes.
 */
#include "screen_fit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace screen_fit {

namespace {

GeometryProvider &geometry_provider()
{
    static GeometryProvider provider;
    return provider;
}

QSize expanded(const QSize &a, const QSize &b)
{
    // Takes the larger value per dimension, so 300x100 and 200x150 give 300x150, a size neither
    // argument had.
    return { std::max(a.width(), b.width()), std::max(a.height(), b.height()) };
}

// Looks at direct children only, which is where _wrap_layout puts its area; fit_dialog relies on
// this to avoid wrapping a dialog twice.
bool has_fit_area_child(QWidget *w)
{
    for (QObject *child : w->children()) {
        if (qobject_cast<FitScrollArea *>(child))
            return true;
    }
    return false;
}

// The fitter is a child of its window, so this search replaces a separate registry: one fitter is
// reused per window, and it is destroyed together with it.
_Fitter *find_fitter(QWidget *window)
{
    for (QObject *child : window->children()) {
        if (auto *f = qobject_cast<_Fitter *>(child))
            return f;
    }
    return nullptr;
}

} // namespace

// ---- FitScrollArea ---------------------------------------------------------------------

FitScrollArea::FitScrollArea(QWidget *content, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QLatin1String(SCROLL_NAME));
    viewport()->setObjectName(QLatin1String(VIEWPORT_NAME));
    setStyleSheet(QLatin1String(_TRANSPARENT_CSS));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(content);
    // setWidget switches background filling on for the content, so this has to come after it or
    // the area would not stay transparent.
    if (content)
        content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

// A squeezed direction reserves room for the scroll bar that appears across the other one.
QSize FitScrollArea::_extra() const
{
    const int frame = 2 * frameWidth();
    int w = frame;
    int h = frame;
    // Height squeezed alone, with no frame and a bar 12 wide, gives an extra of 12x0: the vertical
    // bar costs width, not height.
    if (_squeeze.second)
        w += verticalScrollBar()->sizeHint().width();
    if (_squeeze.first)
        h += horizontalScrollBar()->sizeHint().height();
    return { w, h };
}

// Reports the full size of the content. QScrollArea bounds its own hint to a modest size, which
// would open a dialog with scroll bars even on a screen with room for everything.
QSize FitScrollArea::sizeHint() const
{
    QWidget *content = widget();
    if (!content)
        return QScrollArea::sizeHint();
    const QSize hint = expanded(content->sizeHint(), content->minimumSizeHint());
    const QSize extra = _extra();
    return { hint.width() + extra.width(), hint.height() + extra.height() };
}

QSize FitScrollArea::minimumSizeHint() const
{
    QWidget *content = widget();
    if (!content)
        return QScrollArea::minimumSizeHint();
    const QSize small = QScrollArea::minimumSizeHint();
    const QSize need = expanded(content->minimumSizeHint(), content->minimumSize());
    const QSize extra = _extra();
    // A direction that is not squeezed insists on the whole content, so the window's layout cannot
    // shrink it into scrolling; a squeezed one falls back to the small minimum of the base class.
    const int w = _squeeze.first ? small.width() : need.width() + extra.width();
    const int h = _squeeze.second ? small.height() : need.height() + extra.height();
    return { w, h };
}

bool FitScrollArea::hasHeightForWidth() const
{
    QWidget *content = widget();
    // Once a direction scrolls, a height derived from the width would push the full content height
    // back into the window's layout and undo the squeeze.
    return content && !_squeeze.first && !_squeeze.second && content->hasHeightForWidth();
}

int FitScrollArea::heightForWidth(int width) const
{
    QWidget *content = widget();
    if (!content || !content->hasHeightForWidth())
        return -1;
    const int frame = 2 * frameWidth();
    return content->heightForWidth(std::max(0, width - frame)) + frame;
}

// ---- Screen geometry ---------------------------------------------------------------------

void set_available_geometry_provider(GeometryProvider provider)
{
    geometry_provider() = std::move(provider);
}

QRect _available_geometry(const QScreen *screen)
{
    if (!screen)
        return {};
    // The provider may be unset or may decline a screen by returning nothing; both cases fall
    // through to the geometry Qt reports.
    if (const auto &provider = geometry_provider()) {
        if (auto rect = provider(screen))
            return *rect;
    }
    return screen->availableGeometry();
}

// ---- Helpers --------------------------------------------------------------------------

int _vertical_gap(QLayout *layout, QWidget *widget)
{
    // Forms and grids answer -1 from spacing() when their horizontal and vertical gaps differ, so
    // the vertical one is read directly. A negative gap means the style decides; its metric can be
    // negative as well, hence the final floor of 0.
    int gap;
    if (auto *form = qobject_cast<QFormLayout *>(layout))
        gap = form->verticalSpacing();
    else if (auto *grid = qobject_cast<QGridLayout *>(layout))
        gap = grid->verticalSpacing();
    else
        gap = layout->spacing();
    if (gap < 0 && widget)
        gap = widget->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, widget);
    return std::max(gap, 0);
}

// Spacing the layout took from its widget's style must not change when it moves to
// another widget.
void _freeze_spacing(QLayout *layout)
{
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        // Writing back the value just read turns a spacing derived from the style into an explicit
        // one. A negative answer has no single value to fix and is left alone.
        if (form->horizontalSpacing() >= 0)
            form->setHorizontalSpacing(form->horizontalSpacing());
        if (form->verticalSpacing() >= 0)
            form->setVerticalSpacing(form->verticalSpacing());
    } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        if (grid->horizontalSpacing() >= 0)
            grid->setHorizontalSpacing(grid->horizontalSpacing());
        if (grid->verticalSpacing() >= 0)
            grid->setVerticalSpacing(grid->verticalSpacing());
    } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        if (box->spacing() >= 0)
            box->setSpacing(box->spacing());
    }
}

std::optional<Qt::Alignment> _take_out(QLayout *layout, QObject *obj)
{
    if (!layout || !obj)
        return std::nullopt;
    // Nested layouts are not searched: an object that is not a direct item of this layout yields
    // nullopt and stays where it is.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (!item)
            continue;
        const bool is_widget = item->widget() && item->widget() == obj;
        const bool is_layout = item->layout() && item->layout() == obj;
        if (!is_widget && !is_layout)
            continue;
        // Read before the removal, because removeWidget deletes the item that holds the alignment.
        const Qt::Alignment alignment = item->alignment();
        if (is_layout) {
            QLayout *sub = item->layout();
            // A sub-layout is its own layout item, so taking it out keeps it alive. It must have
            // no parent before another layout can adopt it.
            layout->takeAt(i);
            sub->setParent(nullptr);
        } else {
            layout->removeWidget(item->widget());
        }
        return alignment;
    }
    return std::nullopt;
}

void _wrap_layout(QWidget *dialog, QLayout *layout, const QList<QObject *> &footer)
{
    // Margins and gap are read while the layout still belongs to the dialog, since unset values
    // come from the style of the widget it sits on.
    const QMargins margins = layout->contentsMargins();
    const int gap = _vertical_gap(layout, dialog);
    _freeze_spacing(layout);

    // Keeps the order of the caller's list. This must happen before setLayout below, which
    // reparents every widget still in the layout to the content widget.
    QList<std::pair<QObject *, Qt::Alignment>> taken;
    for (QObject *entry : footer) {
        if (auto alignment = _take_out(layout, entry))
            taken.append({ entry, *alignment });
    }

    auto *content = new QWidget(dialog);
    content->setObjectName(QLatin1String(CONTENT_NAME));
    content->setLayout(layout); // takes the layout away from the dialog
    // With a footer, the bottom margin moves to it. Margins of 9 and a gap of 6 leave the content
    // with bottom 0 and the footer with top 6 and bottom 9, so the spacing looks as it did before.
    layout->setContentsMargins(
        margins.left(), margins.top(), margins.right(), taken.isEmpty() ? margins.bottom() : 0);

    auto *area = new FitScrollArea(content, dialog);
    // The dialog has no layout at this point; a new one would not be installed while the old one
    // was still in place.
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The stretch gives spare height to the scrolling part, so the footer keeps its own height and
    // stays in view.
    outer->addWidget(area, 1);

    if (!taken.isEmpty()) {
        auto *foot = new QVBoxLayout;
        foot->setContentsMargins(margins.left(), gap, margins.right(), margins.bottom());
        foot->setSpacing(gap);
        for (const auto &[entry, alignment] : taken) {
            if (auto *sub = qobject_cast<QLayout *>(entry))
                foot->addLayout(sub);
            else if (auto *w = qobject_cast<QWidget *>(entry))
                foot->addWidget(w, 0, alignment);
        }
        outer->addLayout(foot);
    }
}

// Tries the most certain sign of the screen first: where a visible window is, where a hidden one
// was explicitly placed, its parent, the anchor, then the mouse pointer. A hidden window's own
// screen comes late because it may be just a default until the window is placed.
QScreen *_target_screen(QWidget *window, QWidget *anchor)
{
    QPointer<QWidget> win = window;
    QPointer<QWidget> anc = anchor;
    if (!win)
        return QGuiApplication::primaryScreen();
    if (win->isVisible() && win->screen())
        return win->screen();
    if (win->testAttribute(Qt::WA_Moved)) {
        // The centre decides, not the corner: a window 400 wide at x 1900 has its centre near 2100
        // and so belongs to a screen that starts at 1920.
        if (QScreen *s = QGuiApplication::screenAt(QRect(win->pos(), win->size()).center()))
            return s;
    }
    if (QWidget *parent = win->parentWidget()) {
        if (QWidget *top = parent->window(); top && top->screen())
            return top->screen();
    }
    if (anc) {
        if (QWidget *top = anc->window(); top && top->screen())
            return top->screen();
    }
    if (QScreen *s = QGuiApplication::screenAt(QCursor::pos()))
        return s;
    if (win && win->screen())
        return win->screen();
    return QGuiApplication::primaryScreen();
}

QRect _usable_rect(const QScreen *screen)
{
    // On a tiny or empty area the result can have a negative size, which is why the size limits
    // computed from it are floored at 1.
    return _available_geometry(screen).adjusted(
        SCREEN_MARGIN, SCREEN_MARGIN, -SCREEN_MARGIN, -SCREEN_MARGIN);
}

QMargins _frame_margins(QWidget *window, QWidget *anchor)
{
    if (!window)
        return FALLBACK_FRAME;
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return { 0, 0, 0, 0 };
    // The frame of a window is unknown until the window system has decorated it, so a visible
    // parent or anchor window serves as the estimate for one not yet shown.
    QList<QPointer<QWidget>> candidates { window };
    if (QWidget *parent = window->parentWidget())
        candidates.append(parent->window());
    if (anchor)
        candidates.append(anchor->window());
    for (const QPointer<QWidget> &c : candidates) {
        if (!c || !c->isVisible())
            continue;
        QWindow *handle = c->windowHandle();
        if (!handle)
            continue;
        const QMargins m = handle->frameMargins();
        // All-zero margins count as not reported, and the search goes on to the next candidate.
        if (!m.isNull())
            return m;
    }
    return FALLBACK_FRAME;
}

QPoint _clamp_pos(const QPoint &pos, const QRect &area, const QSize &size)
{
    // The far edge is applied first and the near edge last, so the top left corner wins when the
    // window is too large. For an area from 0 to 1000, a width of 1200 and x 50, the steps give
    // -200 and then 0.
    int x = std::min(pos.x(), area.x() + area.width() - size.width());
    x = std::max(x, area.x());
    int y = std::min(pos.y(), area.y() + area.height() - size.height());
    y = std::max(y, area.y());
    return { x, y };
}

void _invalidate(QWidget *window, const QList<FitScrollArea *> &areas)
{
    // Qt does not notice a changed squeeze flag and would keep serving cached sizes, so _measure
    // would read the numbers of the previous flags. The chain from each area up to the window is
    // marked first, then every layout below the window.
    for (FitScrollArea *area : areas) {
        for (QWidget *w = area; w; w = w->parentWidget()) {
            w->updateGeometry();
            if (w == window)
                break;
        }
    }
    for (QLayout *layout : window->findChildren<QLayout *>())
        layout->invalidate();
}

// ---- Public operations -----------------------------------------------------------------

QWidget *fit_window(QWidget *window, QWidget *anchor)
{
    if (!window)
        return window;
    // A repeated call refits with the existing fitter; a null anchor keeps the one given earlier.
    _Fitter *fitter = find_fitter(window);
    if (fitter) {
        if (anchor)
            fitter->anchor = anchor;
    } else {
        fitter = new _Fitter(window, anchor);
    }
    fitter->fit();
    return window;
}

QWidget *fit_dialog(QWidget *dialog, const QList<QObject *> &footer, QWidget *anchor)
{
    if (!dialog)
        return dialog;
    QList<QObject *> entries;
    for (QObject *entry : footer) {
        if (entry)
            entries.append(entry);
    }
    QLayout *layout = dialog->layout();
    // A dialog that is already wrapped is just fitted again, and the footer passed with that call
    // has no effect. A dialog without a layout is fitted without scrolling.
    if (layout && !has_fit_area_child(dialog))
        _wrap_layout(dialog, layout, entries);
    return fit_window(dialog, anchor);
}

QWidget *fit_dialog(QWidget *dialog, QWidget *footer, QWidget *anchor)
{
    // A null footer becomes a list holding one null entry, which the list version drops.
    return fit_dialog(dialog, QList<QObject *> { footer }, anchor);
}

QWidget *fit_dialog(QWidget *dialog, QLayout *footer, QWidget *anchor)
{
    return fit_dialog(dialog, QList<QObject *> { footer }, anchor);
}

FitScrollArea *scroll_page(QWidget *page)
{
    // The area takes ownership of the page but has no parent itself, so it belongs to the caller
    // until it is put into another widget.
    return new FitScrollArea(page);
}

QSize max_client_size(QWidget *window, QWidget *anchor)
{
    const QScreen *screen = _target_screen(window, anchor);
    if (!screen)
        return { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
    const QRect usable = _usable_rect(screen);
    const QMargins frame = _frame_margins(window, anchor);
    // resize() counts the client area without the frame, so the frame is subtracted here: 1000x700
    // usable with margins 8, 31, 8, 8 leaves 984x661.
    return { std::max(1, usable.width() - frame.left() - frame.right()),
        std::max(1, usable.height() - frame.top() - frame.bottom()) };
}

// ---- _Fitter ---------------------------------------------------------------------------

_Fitter::_Fitter(QWidget *window_, QWidget *anchor_)
    : QObject(window_)
{
    setObjectName(QLatin1String(_FITTER_NAME));
    window = window_;
    anchor = anchor_;
    // Remembered before the first fit, because _cap_minimum may later lower the window's real
    // minimum and the original request could no longer be read from it.
    requested_min = QSize(window_->minimumWidth(), window_->minimumHeight());
    now_timer = _timer(0);
    late_timer = _timer(LATE_CHECK_MS);
    window_->installEventFilter(this);
}

QTimer *_Fitter::_timer(int msec)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(msec);
    connect(timer, &QTimer::timeout, this, &_Fitter::_after_show);
    return timer;
}

bool _Fitter::eventFilter(QObject *obj, QEvent *event)
{
    // The frame and final position are not settled during the show event, so the checks run from
    // timers: one as soon as the event loop is free, one later for window systems that take
    // longer. Starting a running timer restarts it, so quick repeated shows do not pile up checks.
    if (obj == window && event->type() == QEvent::Show) {
        now_timer->start();
        late_timer->start();
    }
    return false;
}

std::pair<QSize, QSize> _Fitter::_measure(const QList<FitScrollArea *> &areas, Squeeze squeeze)
{
    // The order matters: flags first, then the cached sizes are dropped, then the new ones are
    // read.
    for (FitScrollArea *area : areas)
        area->_squeeze = squeeze;
    _invalidate(window, areas);
    QSize minimum;
    QSize hint;
    if (QLayout *layout = window->layout()) {
        minimum = layout->totalMinimumSize();
        hint = expanded(layout->totalSizeHint(), minimum);
    } else {
        // A widget without a layout may answer with an invalid size of -1x-1; this raises it to
        // 0x0.
        minimum = expanded(window->minimumSizeHint(), QSize(0, 0));
        hint = expanded(window->sizeHint(), minimum);
    }
    return { minimum, hint };
}

int _Fitter::_height_for(int width, const QSize &minimum, const QSize &hint, bool preferred) const
{
    QLayout *layout = window ? window->layout() : nullptr;
    if (layout && layout->hasHeightForWidth()) {
        const int h = preferred ? layout->totalHeightForWidth(width)
                                : layout->totalMinimumHeightForWidth(width);
        // A height for the given width may come out below the plain minimum, which still has to
        // hold. Without height-for-width the width plays no part.
        return std::max(h, minimum.height());
    }
    return preferred ? hint.height() : minimum.height();
}

// Measures the content, chooses the directions that must scroll, then resizes the window within
// the limits of its screen. With grow_back, a visible window may also return to its natural size.
void _Fitter::fit(bool grow_back)
{
    QPointer<QWidget> win = window;
    if (!win)
        return;
    if (win->isVisible() && (win->windowState() & _STATE_SKIP))
        return;
    QPointer<QScreen> target_screen = _target_screen(win, anchor);
    if (!target_screen)
        return;

    // Activating the layout below may grow a shown window to a new minimum before its size is
    // compared with the one the fitter last gave it; compare the size it had on entry.
    const QSize size_on_entry = win->size();

    // Style sheets and fonts are applied on polishing; sizes measured earlier would change once
    // the window is shown. Polishing can run other code, so the window is tested again afterwards.
    win->ensurePolished();
    for (QWidget *child : win->findChildren<QWidget *>())
        child->ensurePolished();
    if (!win)
        return;
    _follow_screen(win);

    const QRect usable = _usable_rect(target_screen);
    const QMargins frame = _frame_margins(win, anchor);
    const int max_w = std::max(1, usable.width() - frame.left() - frame.right());
    const int max_h = std::max(1, usable.height() - frame.top() - frame.bottom());
    const QList<FitScrollArea *> areas = win->findChildren<FitScrollArea *>();
    const QSize req = requested_min;

    // Squeeze only the directions that do not fit; a flag once set stays set.
    Squeeze squeeze { false, false };
    QSize minimum;
    QSize hint;
    // Flags are only ever added, so the loop ends by the third pass. With 1000 available, content
    // 990 wide that is too tall gets its height squeezed first; a bar 15 wide then raises the
    // minimum to 1005, and the width is squeezed as well.
    while (true) {
        std::tie(minimum, hint) = _measure(areas, squeeze);
        if (!win)
            return;
        const int width = std::max(
            std::min(hint.width(), max_w), std::min(std::max(minimum.width(), req.width()), max_w));
        const Squeeze wanted { squeeze.first || minimum.width() > max_w,
            squeeze.second || _height_for(width, minimum, hint, false) > max_h };
        // Without a scroll area the flags have nothing to act on, so one measurement is enough.
        if (areas.isEmpty() || wanted == squeeze)
            break;
        squeeze = wanted;
    }

    // Under the default size constraint this puts the newly measured minimum on the window; an
    // older, larger one would keep the resize below from shrinking it.
    if (QLayout *layout = win->layout())
        layout->activate();
    _cap_minimum(win, max_w, max_h);

    // The screen limit outranks both minimums: 600 measured, 900 requested and at most 800
    // available give 800.
    const int min_w = std::min(std::max(minimum.width(), req.width()), max_w);
    const int min_h = std::min(std::max(minimum.height(), req.height()), max_h);
    const int natural_w = std::max(std::min(hint.width(), max_w), min_w);
    // The height is taken at the capped width, because wrapped text needs more height when it gets
    // narrower.
    const int natural_h = std::max(
        std::min(_height_for(std::min(hint.width(), max_w), minimum, hint, true), max_h), min_h);

    std::optional<QSize> target;
    if (win->isVisible()) {
        const QSize cur = win->size();
        int w = std::max(std::min(cur.width(), max_w), min_w);
        // A visible window keeps its current size where the limits allow, but gets at least the
        // height its content needs at this width.
        int h = std::max({ std::min(cur.height(), max_h),
            std::min(_height_for(w, minimum, hint, false), max_h), min_h });
        // Equal sizes mean nothing has resized the window since the last fit, so it may return to
        // its natural size. A window cut to 700 high on a small screen can thus reach 900 again on
        // a larger one, while a size the user chose is kept.
        if (grow_back && last_size && size_on_entry == *last_size) {
            w = natural_w;
            h = natural_h;
        }
        if (QSize(w, h) != cur)
            target = QSize(w, h);
    } else if (win->testAttribute(Qt::WA_Resized)) {
        // A size set before showing is respected and merely brought within the limits. The
        // fitter's own resize sets the same attribute, so a second fit before showing also comes
        // here.
        const QSize cur = win->size();
        const int w = std::max(std::min(cur.width(), max_w), min_w);
        const int h = std::max(std::min(cur.height(), max_h), min_h);
        if (QSize(w, h) != cur)
            target = QSize(w, h);
    } else {
        target = QSize(natural_w, natural_h);
    }

    if (target) {
        win->resize(*target);
        last_size = *target;
    }
    if (!win || win->isVisible())
        return;
    _place_before_show(win, target_screen, frame, target);
}

// A requested minimum that does not fit is lowered, and raised again when room returns.
void _Fitter::_cap_minimum(QWidget *win, int max_w, int max_h)
{
    const QSize req = requested_min;
    const QSize want(std::min(req.width(), max_w), std::min(req.height(), max_h));
    const QSize have = win->minimumSize();
    // A requested 0 means no request. Setting it anyway would create an explicit minimum that
    // replaces the one derived from the layout.
    if (req.width() != 0 && have.width() != want.width())
        win->setMinimumWidth(want.width());
    if (req.height() != 0 && have.height() != want.height())
        win->setMinimumHeight(want.height());
}

void _Fitter::_place_before_show(
    QWidget *win, const QScreen *screen, const QMargins &frame, const std::optional<QSize> &target)
{
    const bool moved = win->testAttribute(Qt::WA_Moved);
    const bool parentless = !win->parentWidget() && !anchor;
    if (!moved && !parentless)
        return; // the window system places windows that belong to another
    QSize size;
    if (target)
        size = *target;
    else if (win->testAttribute(Qt::WA_Resized))
        size = win->size();
    else
        size = win->sizeHint();
    const QSize outer(
        size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    const QRect avail = _available_geometry(screen);
    QPoint pos;
    if (moved) {
        pos = win->pos();
    } else {
        // Floor division, also for a window larger than the area.
        auto half = [](int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };
        // Plain division rounds towards zero: for -5 it gives -2, where this gives -3.
        pos = QPoint(avail.x() + half(avail.width() - outer.width()),
            avail.y() + half(avail.height() - outer.height()));
    }
    pos = _clamp_pos(pos, avail, outer);
    if (!(moved && pos == win->pos()))
        win->move(pos);
}

void _Fitter::_after_show()
{
    QPointer<QWidget> win = window;
    if (!win || !win->isVisible() || (win->windowState() & _STATE_SKIP))
        return;
    // Passing false keeps the size the window was shown with unless it breaks a limit.
    fit(false);
    if (!win)
        return;
    const QScreen *s = win->screen();
    if (!s)
        return;
    const QRect avail = _available_geometry(s);
    const QRect frame = win->frameGeometry();
    // A window whose real frame already fits stays where it was put. The check uses the full
    // available area, without the margin used for sizing.
    if (avail.contains(frame))
        return;
    const QPoint pos = _clamp_pos(frame.topLeft(), avail, frame.size());
    if (pos != frame.topLeft())
        win->move(pos);
}

void _Fitter::_follow_screen(QWidget *win)
{
    QWindow *handle = win->windowHandle();
    // The native window may not exist yet, in which case the next fit tries again; the flag keeps
    // the signal from being connected twice.
    if (!handle || watching)
        return;
    watching = true;
    connect(handle, &QWindow::screenChanged, this, &_Fitter::_screen_changed);
    _watch_screen(handle->screen());
}

void _Fitter::_watch_screen(QScreen *new_screen)
{
    // Only the current screen is followed, so a change on a screen the window has left causes no
    // refit.
    if (screen)
        disconnect(screen, &QScreen::availableGeometryChanged, this, &_Fitter::_screen_resized);
    screen = new_screen;
    if (screen)
        connect(screen, &QScreen::availableGeometryChanged, this, &_Fitter::_screen_resized);
}

// Deferred so the window system finishes its own changes first.
void _Fitter::_screen_changed(QScreen *new_screen)
{
    _watch_screen(new_screen);
    QTimer::singleShot(0, this, &_Fitter::_refit_for_screen);
}

void _Fitter::_screen_resized(const QRect &)
{
    QTimer::singleShot(0, this, &_Fitter::_refit_for_screen);
}

void _Fitter::_refit_for_screen()
{
    // Room may have been gained as well as lost, so growing back is allowed here, unlike in the
    // checks after showing.
    fit(true);
}

} // namespace screen_fit
