// The "Config" submenu that the menu bar and the video menu add to their File.

#include "main_window.h"

#include "transfer_controller.h"

void MainWindow::_add_config_menu(QMenu *parent)
{
    _transfer->_add_config_menu(parent);
}
