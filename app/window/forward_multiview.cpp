// Names of multi-view that the menus, the video menu, the toolbar, the keys,
// the playlists and the shut-down still call on the window.

#include "main_window.h"

#include "multiview_controller.h"

MultiViewWidget *MainWindow::multiview_widget() const
{
    return _multiview->grid_view;
}

void MainWindow::toggle_multiview()
{
    _multiview->toggle();
}

void MainWindow::_exit_multiview(bool resume_playback, bool save_state)
{
    _multiview->leave(resume_playback, save_state);
}

void MainWindow::_close_multiview_on_exit()
{
    _multiview->close_on_exit();
}

std::optional<MultiViewState> MainWindow::_get_saved_multiview_state() const
{
    return _multiview->saved_state();
}

std::optional<int> MainWindow::_get_multiview_cell_at_pos(const QPoint &global_pos) const
{
    return _multiview->cell_at_pos(global_pos);
}

void MainWindow::_restore_multiview_state(const MultiViewState &state)
{
    _multiview->restore_state(state);
}

void MainWindow::_restore_last_multiview()
{
    _multiview->restore_last();
}
