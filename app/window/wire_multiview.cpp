// Multi-view in the window: the controller with the settings store, the
// overlays over the video and the network settings of the source, and hooks
// to the main player, the pictures and overlays the grid covers, the toolbar's
// controls, the channel picker's sources, the parental gate and View's
// "Restore Last Multi-View".

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/parental_gate.h"
#include "channels/protection_controller.h"

#include "floating_toolbar.h"
#include "idle_pictures.h"
#include "multiview_controller.h"
#include "network_controller.h"
#include "overlay_controller.h"
#include "playback_controller.h"
#include "small_widgets.h"

#include <QAction>
#include <QLabel>

multiview::MultiviewController *MainWindow::_make_multiview_controller()
{
    return new multiview::MultiviewController(*this);
}

bool &MainWindow::_multiview_active_flag()
{
    return _multiview->active;
}

void MainWindow::_wire_multiview()
{
    multiview::MultiviewHooks hooks;
    hooks.pip_active = [this] { return pip_active; };
    hooks.fullscreen = [this] { return is_fullscreen; };
    hooks.toggle_fullscreen = [this] { toggle_fullscreen(); };
    hooks.player_widget = [this] { return videoWidget; };
    hooks.main_player = [this] { return _main_player(); };
    hooks.video_area = [this] { return video_container; };
    hooks.channel_name = [this] { return current_channel_name; };
    hooks.play = [this](const QString &url, const QString &name) { _play_channel(url, name); };
    hooks.stop = [this] { _stop_playback(); };
    hooks.apply_deinterlace = [this](bool enabled) { _apply_deinterlace(enabled); };
    hooks.show_placeholder = [this](bool visible) { _show_video_placeholder(visible); };
    hooks.hide_idle_pictures
        = [this] { hide_idle_pictures(videoPlaceholder, _playback->placeholder_video()); };
    hooks.hide_player_overlays = [this] {
        if (buffer_bar)
            buffer_bar->hide();
        if (recordIndicator)
            recordIndicator->hide();
        if (epgPanel)
            epgPanel->hide();
    };
    hooks.toolbar = [this]() -> QWidget * { return floatingToolbar; };
    hooks.volume_slider = [this] { return toolbar_volume_slider; };
    hooks.volume_label = [this] { return toolbar_volume_label; };
    hooks.show_mute = [this](bool muted) { _update_mute_button(muted); };
    hooks.play_button
        = [this](bool paused, bool playing) { _update_play_button_icon(paused, playing); };
    hooks.playlist
        = [this]() -> const QList<Channel> & { return _channel_list->playlist().channels; };
    hooks.playlist_name = [this] { return current_playlist_name; };
    hooks.xtream_accounts = [this] { return _get_xtream_accounts(); };
    hooks.entry_source
        = [this](const settings::Json &entry) { return _playlist_entry_source(entry); };
    hooks.parental_gate = [this] { return &_protection->gate(); };
    hooks.state_saved = [this] {
        if (restoreMultiviewAction)
            restoreMultiviewAction->setEnabled(true);
    };
    _multiview->wire(*_config_store, *_overlay_ctl, *_network, std::move(hooks));
}
