// Names the playback, multi-view, picture-in-picture and theme code still
// calls on the window for the floating toolbar.

#include "main_window.h"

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
