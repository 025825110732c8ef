// The main window's own events. The application-wide event filter feeds every
// mouse move to the hover logic of the controls over the video and turns the
// mouse over the video and the buffer bar into fullscreen, volume, the video
// menu and seeks; drops go to the play path.

#include "main_window.h"

#include "debug.h"
#include "fullscreen_keys.h"
#include "guide_display_controller.h"
#include "loading_overlay.h"
#include "multiview_controller.h"
#include "overlay_controller.h"
#include "pip_controller.h"
#include "playback_controller.h"
#include "player_controls.h"
#include "watermark/watermark_overlay.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

using platform::debug_print;

bool MainWindow::_filters_event_type(int type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Resize:
        return true;
    default:
        return false;
    }
}

bool MainWindow::eventFilter(QObject *obj, QEvent *event)
{
    // Every event of the program passes here: anything not of interest leaves
    // at once. Key presses are never taken here; they reach the shortcuts only
    // through the window's own key handling.
    const QEvent::Type type = event->type();
    if (!_filters_event_type(type))
        return QMainWindow::eventFilter(obj, event);
    if (type == QEvent::MouseMove)
        _overlay_ctl->hover_from_move(static_cast<QMouseEvent *>(event), true);
    // Every right press anywhere, and the keyboard's menu key, begins a new
    // click for the video menu.
    if ((type == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        || (type == QEvent::ContextMenu
            && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard))
        _overlay_ctl->note_right_press();
    if (type == QEvent::Resize && obj) {
        if (obj == _sidebar_viewport && _guide_display)
            _guide_display->on_list_scrolled();
        else if (_guide_display && obj == _guide_display->panel_viewport())
            _guide_display->queue_relayout();
    }
    // While the player widget is in the picture-in-picture window, its events
    // and those of its mouse layer go on untouched to that window's filter.
    const bool player_event
        = obj && videoWidget && (obj == videoWidget || obj->parent() == videoWidget);
    if (_pip->active && player_event)
        return QMainWindow::eventFilter(obj, event);
    if (obj && (obj == video_container || player_event) && _watermark
        && _watermark->filter_event(obj, event))
        return true;
    if (obj && (obj == video_container || obj == videoWidget)) {
        if (_filter_video_area_event(obj, event))
            return true;
    } else if (obj && obj == _overlay_ctl->widgets().bar) {
        if (_overlay_ctl->bar_event(event))
            return true;
    }
    return QMainWindow::eventFilter(obj, event);
}

namespace {

bool is_right_click(QEvent *event)
{
    if (event->type() == QEvent::ContextMenu)
        return true;
    return static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
}

QString event_type_name(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
        return QStringLiteral("MouseButtonPress");
    case QEvent::MouseButtonRelease:
        return QStringLiteral("MouseButtonRelease");
    default:
        return QStringLiteral("ContextMenu");
    }
}

} // namespace

bool MainWindow::_filter_video_area_event(QObject *obj, QEvent *event)
{
    // The player widget lives in the picture-in-picture window then, which
    // handles its input itself.
    if (_pip->active && obj == videoWidget)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        _overlay_ctl->layout();
        return false;
    case QEvent::MouseMove:
        _overlay_ctl->hover_from_move(static_cast<QMouseEvent *>(event), false);
        return false;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        debug_print(QStringLiteral("eventFilter: double-click on video area -> toggle fullscreen"));
        _fullscreen_keys->toggle_fullscreen();
        event->accept();
        return true;
    case QEvent::Wheel: {
        // One step of 5 per event, whatever its size; a sideways turn changes nothing.
        const int dy = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (dy > 0)
            _controls->adjust_volume(5);
        else if (dy < 0)
            _controls->adjust_volume(-5);
        event->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu: {
        if (!is_right_click(event))
            return false;
        // The grid's cells handle their own right-clicks.
        if (_multiview->active)
            return false;
        // The rest of a click whose menu was already shown and closed.
        if (!_overlay_ctl->menu_may_open()) {
            event->accept();
            return true;
        }
        std::optional<QPoint> position;
        if (event->type() == QEvent::ContextMenu)
            position = static_cast<QContextMenuEvent *>(event)->globalPos();
        else
            position = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        debug_print(QStringLiteral("video area right-click event ") + event_type_name(event->type())
            + QStringLiteral(" gpos=(%1, %2)").arg(position->x()).arg(position->y()));
        const bool shown = _overlay_ctl->open_video_menu(position);
        debug_print(QStringLiteral("video area right-click menu shown=")
            + (shown ? QStringLiteral("True") : QStringLiteral("False")));
        if (!shown)
            return false;
        event->accept();
        return true;
    }
    case QEvent::Leave:
        _overlay_ctl->pointer_left_video_area();
        return false;
    default:
        return false;
    }
}

// ---- The window's own resize and keys ------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (loadingOverlay)
        loadingOverlay->fit_to_window();
    _playback->update_placeholder_geometry();
    _overlay_ctl->layout();
    _overlay_ctl->update_toolbar_visibility();
    if (_multiview->active && _multiview->grid_view)
        _multiview->grid_view->setGeometry(video_container->rect());
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (_fullscreen_keys->handle_key(event))
        return;
    QMainWindow::keyPressEvent(event);
}

// The window takes an address, text or files dragged over it; the play path
// decides what a drop plays or loads.
void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (mime && (mime->hasUrls() || mime->hasText())) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dragEnterEvent(event);
}
void MainWindow::dropEvent(QDropEvent *event)
{
    if (_playback->drop(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dropEvent(event);
}
