// The right pane's video page, shown again after a detail page or a list
// that replaced it.

#include "main_window.h"

#include <QStackedWidget>

void MainWindow::_show_video_page()
{
    if (rightStack)
        rightStack->setCurrentIndex(0);
    showing_detail = false;
    _show_video_placeholder(_should_show_placeholder());
    _refresh_window_title();
}
