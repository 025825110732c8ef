// The guide display's name that the channel list calls on the window; the
// hooks wired before the display exists go through it too.

#include "main_window.h"

#include "guide_display_controller.h"

void MainWindow::_refresh_visible_epg()
{
    if (_guide_display)
        _guide_display->refresh_visible();
}
