// Picture-in-picture from the main window: the running player widget moves
// into the small window and back; playback goes on (same player, no load).
// The controller holds the small window and the glue.

#include "main_window.h"

#include "pip/pip_controller.h"

PiPWindow *MainWindow::pip_window() const { return _pip->pip_window; }
void MainWindow::toggle_pip() { _pip->toggle(); }
void MainWindow::_enter_pip() { _pip->enter(); }
void MainWindow::_exit_pip() { _pip->exit(); }
void MainWindow::_restore_pip_ui() { _pip->restore_ui(); }
void MainWindow::_close_pip_on_exit() { _pip->close_on_exit(); }
