// Names the playback, multi-view, picture-in-picture, menu, channel list and
// theme code still call on the window for the floating toolbar, fullscreen and
// the keys.

#include "main_window.h"

#include "fullscreen_keys.h"

void MainWindow::_update_play_button_icon(std::optional<bool> paused, std::optional<bool> playing)
{
    if (floatingToolbar)
        floatingToolbar->show_play_state(
            playing ? *playing : (videoWidget && videoWidget->playback_started.load()),
            paused.value_or(false));
}

void MainWindow::_update_record_button_icon()
{
    if (floatingToolbar)
        floatingToolbar->show_recording(is_recording_active);
}

void MainWindow::_position_floating_toolbar()
{
    _layout_overlays();
}

void MainWindow::_apply_toolbar_theme()
{
    if (!floatingToolbar)
        return;
    floatingToolbar->apply_theme(_palette);
    toolbar_mute_icons = floatingToolbar->mute_icons;
    _update_play_button_icon();
    _update_record_button_icon();
}

void MainWindow::toggle_fullscreen()
{
    _fullscreen_keys->toggle_fullscreen();
}

bool MainWindow::_handle_key_event(QKeyEvent *event)
{
    return _fullscreen_keys->handle_key(event);
}
