// Names of picture-in-picture that the menus, the toolbar, the keys and the
// shut-down still call on the window.

#include "main_window.h"

#include "pip_controller.h"

void MainWindow::toggle_pip()
{
    _pip->toggle();
}

void MainWindow::_close_pip_on_exit()
{
    _pip->close_on_exit();
}
