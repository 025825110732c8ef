// Names of the help feature that the menu bar and the video menu call on the
// window.

#include "main_window.h"

#include "help_controller.h"

void MainWindow::_build_help_menu(QMenu *menu)
{
    _help->_build_help_menu(menu);
}

void MainWindow::show_help()
{
    _help->show_help();
}

void MainWindow::show_keyboard_shortcuts()
{
    _help->show_keyboard_shortcuts();
}

void MainWindow::show_about()
{
    _help->show_about();
}
