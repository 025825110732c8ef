/*
 * Hosts a borrowed video widget in a frameless window and turns mouse input into moves and
 * resizes. Presses reach begin_press either directly or through the event filter on the hosted
 * widget, and the state it stores steers the mouse moves that follow until _end_drag clears it.
 * Resize steps pass through one pending slot, which a timer empties at a pace set by the window's
 * own drawing passes. A widget given by set_video_widget goes back through take_video_widget,
 * which also removes the filters.
 */
#include "pip_window.h"

#include "pip_geometry.h"

#include "mpv_widget.h"
#include "screen_fit.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int CLOSE_BUTTON_MARGIN = 10;
constexpr int HOVER_POLL_MS = 200;
// One window geometry per display frame: each new size costs a new video
// framebuffer, a render and a full composition of the window, which where GL
// is drawn in software takes longer than a frame; the next size then waits
// until the last has been drawn (at most RESIZE_PRESENT_WAIT_MS).
constexpr int RESIZE_INTERVAL_MS = 16;
constexpr int RESIZE_PRESENT_WAIT_MS = 100;

// Anything but an MPVWidget with a live player gives an invalid QVariant, which aspect_from_params
// turns into 16:9.
QVariant snapshot_params(QWidget *widget)
{
    if (auto *video = qobject_cast<MPVWidget *>(widget)) {
        if (video->player)
            return video->snapshot().video_params;
    }
    return {};
}

} // namespace

// The window has no parent, so main_window neither owns it nor deletes it. The pointer kept here
// only says where key presses go, and it must stay valid while they can arrive.
PiPWindow::PiPWindow(QWidget *main_window_)
    : QWidget(nullptr)
    , video_params_reader(snapshot_params)
    , main_window(main_window_)
{
    _setup_window();
    _setup_ui();
    screen_fit::fit_window(this);
}

void PiPWindow::_setup_window()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    resize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // QRect::right() and bottom() are the last pixel inside, not one past it. With 1920 x 1080
        // available from (0, 0), x is 1919 - 480 - 20 = 1419 and y is 1079 - 270 - 20 = 789.
        move(avail.right() - DEFAULT_WIDTH - 20, avail.bottom() - DEFAULT_HEIGHT - 20);
    }
}

void PiPWindow::_setup_ui()
{
    setStyleSheet(QStringLiteral("PiPWindow { background: black; }"
                                 "QToolTip {"
                                 "background: #202020; color: #f2f2f2;"
                                 "border: 1px solid #5a5a5a; border-radius: 4px;"
                                 "padding: 4px 8px; font-size: 12px;"
                                 "}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    video_container = new QWidget(this);
    video_container->setStyleSheet(QStringLiteral("background: black;"));
    layout->addWidget(video_container, 1);

    video_layout = new QVBoxLayout(video_container);
    video_layout->setContentsMargins(0, 0, 0, 0);
    video_layout->setSpacing(0);

    // The button is a child of the container but in no layout, so it floats over the picture. It
    // therefore has to be placed by hand after each size change and raised above the video widget.
    close_btn = new QPushButton(QStringLiteral("X"), video_container);
    close_btn->setFixedSize(28, 28);
    close_btn->setCursor(Qt::PointingHandCursor);
    close_btn->setToolTip(tr("Close PiP (return to main window)"));
    close_btn->setStyleSheet(
        QStringLiteral("QPushButton { background: rgba(196, 43, 28, 0.85); color: white; "
                       "border: none;"
                       "border-radius: 4px; font-size: 14px; font-weight: bold; }"
                       "QPushButton:hover { background: #e63c2c; }"));
    connect(close_btn, &QPushButton::clicked, this, &PiPWindow::_on_close);
    close_btn->hide();

    // Enter and leave events update the button too; the poll catches pointer changes that bring no
    // such event. It runs only between showEvent and hideEvent.
    _hover_timer = new QTimer(this);
    _hover_timer->setInterval(HOVER_POLL_MS);
    connect(_hover_timer, &QTimer::timeout, this, &PiPWindow::_update_close_button_visibility);

    _resize_timer = new QTimer(this);
    _resize_timer->setInterval(RESIZE_INTERVAL_MS);
    _resize_timer->setTimerType(Qt::PreciseTimer);
    // A tick does nothing while the last size is still undrawn, but for 100 ms at most, so a
    // missing drawing pass cannot stall the drag. A tick that finds nothing pending stops the
    // timer, and the next step then applies at once again.
    connect(_resize_timer, &QTimer::timeout, this, [this] {
        if (_awaiting_present && _since_resize.elapsed() < RESIZE_PRESENT_WAIT_MS)
            return;
        if (_pending_geometry)
            _apply_pending_geometry();
        else
            _resize_timer->stop();
    });
}

QWidget *PiPWindow::hosted_widget() const
{
    if (!video_layout || video_layout->count() == 0)
        return nullptr;
    QLayoutItem *item = video_layout->itemAt(0);
    return item ? item->widget() : nullptr;
}

// Adding to the layout makes the widget a child of video_container. Take the previous widget out
// first: hosted_widget() looks only at the first layout item, so a second one would not supply the
// ratio.
void PiPWindow::set_video_widget(QWidget *widget)
{
    if (!widget)
        return;
    video_layout->addWidget(widget);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    // The player widget takes the mouse through its own transparent child;
    // the drag and resize rules must see those events too.
    for (QWidget *child : widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        child->installEventFilter(this);
        child->setMouseTracking(true);
    }
    widget->show();
    close_btn->raise();
}

QWidget *PiPWindow::take_video_widget()
{
    if (!video_layout || video_layout->count() == 0)
        return nullptr;
    // takeAt() hands over the layout item, which is deleted here, while the widget itself lives
    // on. It stays a child of video_container until the caller gives it another parent.
    QLayoutItem *item = video_layout->takeAt(0);
    QWidget *widget = item ? item->widget() : nullptr;
    delete item;
    if (!widget)
        return nullptr;
    // Undoes the filters of set_video_widget. Left in place, they would make presses on the widget
    // in its next home move or resize this window.
    widget->removeEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->removeEventFilter(this);
    return widget;
}

void PiPWindow::set_title(const QString &title)
{
    setWindowTitle(title.isEmpty() ? tr("Picture-in-Picture") : title);
}

void PiPWindow::_on_close()
{
    emit closed();
}

void PiPWindow::_on_restore()
{
    emit restore_requested();
}

// ---- Geometry ------------------------------------------------------------------

QString PiPWindow::_get_resize_edge(const QPoint &pos) const
{
    return pip::resize_edge(pos, size());
}

double PiPWindow::_video_aspect() const
{
    QWidget *widget = hosted_widget();
    if (!widget || !video_params_reader)
        return pip::DEFAULT_ASPECT;
    return pip::aspect_from_params(video_params_reader(widget));
}

std::pair<int, int> PiPWindow::_constrain_to_aspect(int width, int height, const QString &edge) const
{
    const QSize s = pip::constrain_to_aspect(width, height, edge, _video_aspect());
    return { s.width(), s.height() };
}

void PiPWindow::_do_resize(const QPoint &global_pos)
{
    if (_resize_edge.isEmpty())
        return;
    // Each step is worked out from the geometry at the press and the whole pointer distance since
    // then. Replacing a waiting step therefore loses no movement, and rounding errors do not add
    // up.
    _pending_geometry = pip::resize_step(
        _resize_start_geo, global_pos - _resize_start_pos, _resize_edge, _video_aspect());
    // The first step shows at once; later ones wait for the next frame.
    if (!_resize_timer->isActive()) {
        _apply_pending_geometry();
        _resize_timer->start();
    }
}

void PiPWindow::_apply_pending_geometry()
{
    if (!_pending_geometry)
        return;
    const QRect geo = *_pending_geometry;
    _pending_geometry.reset();
    // An unchanged geometry need not cause any drawing, so it must not set the waiting flag; that
    // would hold the next step back for up to 100 ms.
    if (geo == geometry())
        return;
    // Flag and clock are set before setGeometry(), so a drawing pass that arrives during that call
    // already counts.
    _awaiting_present = true;
    _since_resize.start();
    setGeometry(geo);
}

void PiPWindow::_on_window_drawn()
{
    if (!_awaiting_present)
        return;
    _awaiting_present = false;
    // Counted from the end of the drawing now under way, so a frame's time
    // is left for input and the video between two sizes.
    QTimer::singleShot(0, this, [this] {
        // Restarting gives a full interval from now. If the drag has ended in the meantime the
        // timer is stopped, and it must stay so.
        if (_resize_timer->isActive())
            _resize_timer->start();
    });
}

// The pending step is applied before the state is cleared, so the window ends at the size of the
// last pointer position even if no tick came in between. After a plain move nothing is pending and
// only the state is reset.
void PiPWindow::_end_drag()
{
    _resize_timer->stop();
    _apply_pending_geometry();
    _resizing = false;
    _resize_edge.clear();
    _drag_pos.reset();
}

void PiPWindow::apply_video_aspect()
{
    // Treated as a drag of the right edge, so that the width leads and the height follows.
    const auto [w, h] = _constrain_to_aspect(width(), height(), QStringLiteral("right"));
    if (w != width() || h != height())
        resize(w, h);
}

void PiPWindow::_apply_edge_cursor(QWidget *widget, const QPoint &pos)
{
    // During a gesture the cursor keeps the shape it had at the press, even when the pointer
    // leaves the edge band.
    if (!widget || _resizing || _drag_pos)
        return;
    widget->setCursor(pip::edge_cursor(_get_resize_edge(pos)));
}

bool PiPWindow::system_moves() const
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool PiPWindow::begin_press(const QPoint &global_pos, const QPoint &window_pos)
{
    const QString edge = _get_resize_edge(window_pos);
    // Without a native window there is nothing to hand the gesture to, so the press falls through
    // to the tracking below.
    if (system_moves() && windowHandle()) {
        // The compositor owns the window's position there; it also ends the
        // gesture itself, so no state is kept.
        if (!edge.isEmpty())
            windowHandle()->startSystemResize(pip::qt_edges(edge));
        else
            windowHandle()->startSystemMove();
        return !edge.isEmpty();
    }
    if (!edge.isEmpty()) {
        _resizing = true;
        _resize_edge = edge;
        _resize_start_pos = global_pos;
        _resize_start_geo = geometry();
        return true;
    }
    // Keeps the grab point inside the window. A press at (1500, 800) on a window at (1419, 789)
    // stores (81, 11); a pointer at (1510, 805) then moves the window to (1429, 794).
    _drag_pos = global_pos - frameGeometry().topLeft();
    return false;
}

// ---- Mouse -----------------------------------------------------------------------

bool PiPWindow::eventFilter(QObject *obj, QEvent *event)
{
    // The native window is only watched, and its events always pass on. This comes before the
    // switch because mouse events reach the native window first and would otherwise be handled
    // here and again at the widget.
    if (obj == windowHandle()) {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)
            _on_window_drawn();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            break;
        const QPoint gpos = me->globalPosition().toPoint();
        // The event's own position is relative to the child that got it, so the global one is
        // mapped to window coordinates for the edge test. An edge press is swallowed; a press that
        // arms a move still reaches the hosted widget.
        return begin_press(gpos, mapFromGlobal(gpos));
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint gpos = me->globalPosition().toPoint();
        if (_resizing && !_resize_edge.isEmpty()) {
            _do_resize(gpos);
            return true;
        }
        // The button is checked as well, so an offset left by a release that never arrived does
        // not drag the window along.
        if (_drag_pos && (me->buttons() & Qt::LeftButton)) {
            move(gpos - *_drag_pos);
            return true;
        }
        _apply_edge_cursor(qobject_cast<QWidget *>(obj), mapFromGlobal(gpos));
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton)
            _end_drag();
        return false;
    }
    case QEvent::Enter:
    case QEvent::Leave:
        _update_close_button_visibility();
        return false;
    default:
        break;
    }
    return QWidget::eventFilter(obj, event);
}

void PiPWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    begin_press(event->globalPosition().toPoint(), event->position().toPoint());
    event->accept();
}

void PiPWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint gpos = event->globalPosition().toPoint();
    if (_resizing && !_resize_edge.isEmpty()) {
        _do_resize(gpos);
        event->accept();
        return;
    }
    if (_drag_pos && (event->buttons() & Qt::LeftButton)) {
        move(gpos - *_drag_pos);
        event->accept();
        return;
    }
    _apply_edge_cursor(this, event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void PiPWindow::mouseReleaseEvent(QMouseEvent *event)
{
    _end_drag();
    QWidget::mouseReleaseEvent(event);
}

// The base handler is not called, as it would treat the double click as another press and start a
// gesture.
void PiPWindow::mouseDoubleClickEvent(QMouseEvent *)
{
    emit restore_requested();
}

void PiPWindow::enterEvent(QEnterEvent *event)
{
    _update_close_button_visibility();
    QWidget::enterEvent(event);
}

void PiPWindow::leaveEvent(QEvent *event)
{
    _update_close_button_visibility();
    QWidget::leaveEvent(event);
}

// ---- Close button ----------------------------------------------------------------

void PiPWindow::_position_close_button()
{
    // At a width of 480 the 28 px button lands at x = 480 - 28 - 10 = 442, y = 10.
    close_btn->move(width() - close_btn->width() - CLOSE_BUTTON_MARGIN, CLOSE_BUTTON_MARGIN);
}

bool PiPWindow::_pointer_inside() const
{
    if (!isVisible())
        return false;
    if (underMouse() || close_btn->underMouse())
        return true;
    if (video_container && video_container->underMouse())
        return true;
    for (int i = 0; video_layout && i < video_layout->count(); ++i) {
        QLayoutItem *item = video_layout->itemAt(i);
        if (item && item->widget() && item->widget()->underMouse())
            return true;
    }
    // Last resort when no widget reports the pointer. Both sides are global coordinates, and
    // without a frame geometry() covers the whole window.
    return geometry().contains(QCursor::pos());
}

void PiPWindow::_update_close_button_visibility()
{
    const bool inside = _pointer_inside();
    // Most polls end here, so the button is raised only when it appears.
    if (inside == close_btn->isVisible())
        return;
    close_btn->setVisible(inside);
    if (inside)
        close_btn->raise();
}

// ---- Show, hide, resize, close -----------------------------------------------------

void PiPWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Its drawing passes tell an edge drag when the last size is on screen.
    if (QWindow *handle = windowHandle()) {
        // Repeated at each show, since the native window may not exist before the first one.
        // Removing first keeps it to a single registration.
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
    _position_close_button();
    _hover_timer->start();
}

void PiPWindow::hideEvent(QHideEvent *event)
{
    _hover_timer->stop();
    close_btn->hide();
    QWidget::hideEvent(event);
}

void PiPWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _position_close_button();
}

void PiPWindow::keyPressEvent(QKeyEvent *event)
{
    if (main_window) {
        QCoreApplication::sendEvent(main_window, event);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PiPWindow::closeEvent(QCloseEvent *event)
{
    // Listeners hear of the close while the window is still up and can take the video out before
    // it hides. The event is refused, so hide() is what takes the window off the screen.
    emit closed();
    event->ignore();
    hide();
}
