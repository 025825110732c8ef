// Names of the player menus that the overlay, multi-view and tests still
// reach on the window.

#include "main_window.h"

#include "player_menus.h"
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
bool MainWindow::_show_video_context_menu(const std::optional<QPoint> &global_pos)
{
    return _video_menu->show_context_menu(global_pos);
}
std::pair<MpvPlayer *, std::optional<QString>> MainWindow::get_current_player_info() const
{
    return _video_menu->current_player_info();
}
void MainWindow::_show_stream_info_dialog()
{
    _video_menu->show_stream_info_dialog();
}
void MainWindow::_fill_video_context_menu(QMenu *menu)
{
    _player_menus->fill_video_context_menu(menu);
}
