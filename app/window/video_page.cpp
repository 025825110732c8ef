// The right pane's two pages: the video page, shown again after a detail
// page or a list that replaced it, and the film or series detail page.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "multiview_controller.h"
#include "playback_controller.h"

#include <QStackedWidget>

void MainWindow::_show_video_page()
{
    if (rightStack)
        rightStack->setCurrentIndex(0);
    _channel_list->state().showing_detail = false;
    // The grid covers the video area while it is open: no idle picture over it.
    _playback->show_placeholder(!_multiview->is_open() && _playback->should_show_placeholder());
    _refresh_window_title();
}

void MainWindow::_show_detail_page()
{
    _playback->show_placeholder(false);
    if (rightStack)
        rightStack->setCurrentIndex(1);
    _channel_list->state().showing_detail = true;
}
