// The one name of the keys the channel list still calls on the window.

#include "main_window.h"

#include "fullscreen_keys.h"

bool MainWindow::_handle_key_event(QKeyEvent *event)
{
    return _fullscreen_keys->handle_key(event);
}
