// Names the playback, multi-view, picture-in-picture, menu, channel list,
// resume, events and theme code still call on the window for the controls over
// the video, the floating toolbar, fullscreen and the keys.

#include "main_window.h"

#include "fullscreen_keys.h"
#include "overlay_controller.h"
#include "floating_toolbar.h"
#include "theme_controller.h"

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

void MainWindow::_layout_overlays()
{
    _overlay_ctl->layout();
}

void MainWindow::_restack_video_overlays()
{
    _overlay_ctl->restack();
}

void MainWindow::_update_buffer_info_labels()
{
    _overlay_ctl->refresh_labels();
}

QString MainWindow::_format_timecode(double seconds) const
{
    return overlay::format_timecode(seconds);
}

void MainWindow::_on_playback_position(double pos, double duration)
{
    _overlay_ctl->set_position(pos, duration);
    _record_resume_position(pos, duration);
}

void MainWindow::_update_floating_toolbar_visibility()
{
    _overlay_ctl->update_toolbar_visibility();
}

void MainWindow::_update_buffer_bar_visibility()
{
    _overlay_ctl->update_bar_visibility();
}

void MainWindow::_show_toolbar_for_interaction(bool autohide)
{
    _overlay_ctl->show_toolbar_for_interaction(autohide);
}

void MainWindow::_maybe_hide_toolbar_fullscreen()
{
    _overlay_ctl->maybe_hide_toolbar_fullscreen();
}

bool MainWindow::_buffer_bar_can_seek() const
{
    return _overlay_ctl->bar_can_seek();
}

void MainWindow::_on_video_right_click(const QPoint &global_pos)
{
    _overlay_ctl->on_player_right_click(global_pos);
}

bool MainWindow::_cache_fill_enabled() const
{
    return _overlay_ctl->cache_fill_enabled();
}

void MainWindow::_apply_buffer_bar_theme()
{
    _overlay_ctl->apply_bar_theme(_theme->name, _theme->palette);
}

void MainWindow::_apply_buffer_label_theme()
{
    _overlay_ctl->apply_label_theme(_theme->name, _theme->palette);
}

void MainWindow::_show_video_loading_overlay(bool visible)
{
    _overlay_ctl->show_loading(visible);
}

void MainWindow::_apply_toolbar_theme()
{
    if (!floatingToolbar)
        return;
    floatingToolbar->apply_theme(_theme->palette);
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
