// Multi-view in the window: the controller with the settings store, the
// overlays over the video and the network settings of the source, and hooks
// to the main player, the pictures and overlays the grid covers, the toolbar's
// controls, the channel picker's sources, the parental gate and View's
// "Restore Last Multi-View".

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/parental_gate.h"
#include "channels/protection_controller.h"

#include "config_store.h"
#include "detail_page.h"
#include "floating_toolbar.h"
#include "fullscreen_keys.h"
#include "idle_pictures.h"
#include "menu_bar.h"
#include "multiview_controller.h"
#include "network_controller.h"
#include "overlay_controller.h"
#include "pip_controller.h"
#include "playback_controller.h"
#include "player_controls.h"
#include "playlist_policy.h"
#include "small_widgets.h"
#include "sources_controller.h"
#include "xtream_accounts.h"
#include "xtream_controller.h"

#include <QAction>
#include <QLabel>

void MainWindow::_wire_multiview()
{
    _multiview = new multiview::MultiviewController(*this);
    multiview::MultiviewHooks hooks;
    hooks.pip_active = [this] { return _pip->active; };
    hooks.fullscreen = [this] { return _fullscreen_keys->is_fullscreen(); };
    hooks.toggle_fullscreen = [this] { _fullscreen_keys->toggle_fullscreen(); };
    hooks.player_widget = [this] { return videoWidget; };
    hooks.main_player = [this] { return _controls->main_player(); };
    hooks.video_area = [this] { return video_container; };
    hooks.channel_name = [this] { return _playback->now.channel_name; };
    hooks.play
        = [this](const QString &url, const QString &name) { _playback->play_channel(url, name); };
    hooks.stop = [this] { _playback->stop_playback(); };
    hooks.apply_deinterlace = [this](bool enabled) { _playback->apply_deinterlace(enabled); };
    hooks.show_placeholder = [this](bool visible) { _playback->show_placeholder(visible); };
    hooks.hide_idle_pictures
        = [this] { hide_idle_pictures(videoPlaceholder, _playback->placeholder_video()); };
    hooks.hide_player_overlays = [this] {
        if (QWidget *bar = _overlay_ctl->widgets().bar)
            bar->hide();
        if (recordIndicator)
            recordIndicator->hide();
        if (epgPanel)
            epgPanel->hide();
    };
    hooks.toolbar = [this]() -> QWidget * { return floatingToolbar; };
    hooks.volume_slider
        = [this] { return floatingToolbar ? floatingToolbar->volume_slider : nullptr; };
    hooks.volume_label
        = [this] { return floatingToolbar ? floatingToolbar->volume_label : nullptr; };
    hooks.show_mute = [this](bool muted) { _controls->update_mute_button(muted); };
    hooks.play_button
        = [this](bool paused, bool playing) { _overlay_ctl->show_play_state(paused, playing); };
    hooks.playlist
        = [this]() -> const QList<Channel> & { return _channel_list->playlist().channels; };
    hooks.playlist_name = [this] { return _sources->current.name; };
    hooks.xtream_accounts = [this] { return _xtream_controller->saved_accounts(); };
    hooks.accounts_needing_password
        = [this] { return xtream::accounts_needing_password(_config_store->config()); };
    hooks.entry_source
        = [](const settings::Json &entry) { return sources::_playlist_entry_source(entry); };
    hooks.parental_gate = [this] { return &_protection->gate(); };
    hooks.state_saved = [this] {
        if (_menu_bar && _menu_bar->restore_multiview_action)
            _menu_bar->restore_multiview_action->setEnabled(true);
    };
    hooks.showing_detail = [this] { return _channel_list->state().showing_detail; };
    hooks.show_video_page = [this] { _show_video_page(); };
    hooks.return_to_detail_page = [this] {
        if (detailContainer && !detailContainer->context.empty())
            _show_detail_page();
    };
    _multiview->wire(*_config_store, *_overlay_ctl, *_network, std::move(hooks));
}
