// Names of the player menus that the overlay's toolbar still reaches on the
// window.

#include "main_window.h"

#include "tracks_menu.h"

void MainWindow::_toolbar_cycle_audio()
{
    _tracks->pick_toolbar_track(QStringLiteral("audio"));
}
void MainWindow::_toolbar_cycle_subtitle()
{
    _tracks->pick_toolbar_track(QStringLiteral("sub"));
}
