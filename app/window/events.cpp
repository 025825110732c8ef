// Input routing of the main window: the application-wide event filter and the
// window's own resize handling.

#include "main_window.h"

#include <QEvent>
#include <QResizeEvent>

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
    if (!_filters_event_type(event->type()))
        return QMainWindow::eventFilter(obj, event);
    return QMainWindow::eventFilter(obj, event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    _update_loading_overlay_geometry();
}
