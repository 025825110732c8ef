// The main window's multi-view members, forwarded to the controller.

#include "main_window.h"

#include "multiview_controller.h"

// _multiview is used without a check here and in each forward below, so the controller has to
// exist before any of them is called.
MultiViewWidget *MainWindow::multiview_widget() const { return _multiview->grid_view; }
void MainWindow::toggle_multiview() { _multiview->toggle(); }
void MainWindow::_switch_multiview_layout(const QString &layout_id, QDialog *dialog) { _multiview->switch_layout(layout_id, dialog); }
void MainWindow::_exit_multiview(bool resume_playback, bool save_state) { _multiview->leave(resume_playback, save_state); }
void MainWindow::_close_multiview_on_exit() { _multiview->close_on_exit(); }
void MainWindow::_resize_multiview_to_container() { _multiview->resize_to_container(); }
void MainWindow::_on_multiview_cell_double_click(int cell_index) { _multiview->on_cell_double_click(cell_index); }
void MainWindow::_apply_audio_to_active_cell() { _multiview->apply_audio_to_active_cell(); }
// The const of this member does not extend to the controller behind the pointer, so callers
// receive a player they can change.
MpvPlayer *MainWindow::_active_multiview_player() const { return _multiview->active_player(); }
std::optional<MultiViewState> MainWindow::_get_saved_multiview_state() const { return _multiview->saved_state(); }
// The result can be empty, so callers must test it before using it as a cell index.
std::optional<int> MainWindow::_get_multiview_cell_at_pos(const QPoint &global_pos) const { return _multiview->cell_at_pos(global_pos); }
void MainWindow::_restore_multiview_state(const MultiViewState &state) { _multiview->restore_state(state); }
void MainWindow::_restore_last_multiview() { _multiview->restore_last(); }
// The controller's answer is handed back unchanged, and callers can act on a false.
bool MainWindow::_play_in_active_multiview_cell(const QString &url, const QString &name) { return _multiview->play_in_active_cell(url, name); }
