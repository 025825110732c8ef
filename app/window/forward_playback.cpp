// Names of the playback feature that other features and tests still reach on
// the window.

#include "main_window.h"

#include "recorder.h"

bool MainWindow::_is_playback_active() const
{
    return _recorder->is_playback_active();
}
void MainWindow::_update_recording_menu_state()
{
    _recorder->update_menu_state();
}
void MainWindow::stop_recording()
{
    _recorder->stop_recording();
}
void MainWindow::toggle_recording()
{
    _recorder->toggle_recording();
}
void MainWindow::on_record_toggled(bool checked)
{
    _recorder->on_record_toggled(checked);
}
void MainWindow::set_recording_buffer_mode(bool low)
{
    _recorder->set_recording_buffer_mode(low);
}
void MainWindow::on_record_indicator_toggled(bool on)
{
    _recorder->on_record_indicator_toggled(on);
}
void MainWindow::_update_recording_indicator_visibility()
{
    _recorder->update_indicator_visibility();
}
void MainWindow::open_recordings_folder()
{
    _recorder->open_recordings_folder();
}
