// Preferences as the menu bar and the video menu open it.

#include "main_window.h"

#include "prefs_controller.h"

void MainWindow::show_preferences()
{
    _prefs->show_preferences();
}
