// The player menus' names in the floating toolbar's table of buttons.

#include "main_window.h"

#include "tracks_menu.h"
#include "video_menu.h"

void MainWindow::_toolbar_cycle_audio()
{
    _tracks->pick_toolbar_track(QStringLiteral("audio"));
}
void MainWindow::_toolbar_cycle_subtitle()
{
    _tracks->pick_toolbar_track(QStringLiteral("sub"));
}
void MainWindow::_show_stream_info_dialog()
{
    _video_menu->show_stream_info_dialog();
}
