// The theme name the menus, the settings import and the constructor set on
// the window.

#include "main_window.h"

#include "theme_controller.h"

void MainWindow::set_theme(const QString &theme_name)
{
    _theme->set_theme(theme_name);
}
