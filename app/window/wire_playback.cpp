// Playback and recording: the feature objects of app/playback/ and what they
// are given of the window and of their neighbours.

#include "main_window.h"

#include "app_folders.h"
#include "channels/channel_list_controller.h"
#include "channels/parental_gate.h"
#include "channels/protection_controller.h"
#include "channels/recent_menu.h"
#include "config_store.h"
#include "detail_controller.h"
#include "floating_toolbar.h"
#include "fullscreen_keys.h"
#include "guide_display_controller.h"
#include "menu_bar.h"
#include "multiview_controller.h"
#include "network_controller.h"
#include "overlay_controller.h"
#include "overlay_state.h"
#include "paths.h"
#include "pip_controller.h"
#include "playback_controller.h"
#include "player_controls.h"
#include "playlist_workers.h"
#include "recorder.h"
#include "resume_tracker.h"
#include "source_dialogs.h"
#include "source_rules.h"
#include "sources_controller.h"
#include "watermark/watermark_label.h"
#include "watermark/watermark_overlay.h"
#include "xtream_controller.h"

#include <QLabel>

#include <cmath>

void MainWindow::_wire_playback()
{
    playback::RecorderHooks hooks;
    hooks.player = [this] { return videoWidget; };
    hooks.indicator = [this] { return recordIndicator; };
    hooks.toggle_action = [this] { return _menu_bar ? _menu_bar->toggle_record_action : nullptr; };
    hooks.buffer_mode_actions = [this] {
        return std::pair(_menu_bar->low_latency_action, _menu_bar->buffered_recording_action);
    };
    hooks.multiview_active = [this] { return _multiview->active; };
    hooks.fullscreen = [this] { return _fullscreen_keys->is_fullscreen(); };
    hooks.player_busy = [this] { return _playback->player_busy(); };
    hooks.channel_name = [this] { return _playback->now.channel_name; };
    hooks.offline_clip = [this] { return offline_video_path; };
    hooks.play_recordable = [this](const QString &url, const QString &name) {
        _playback->play_recordable(url, name);
    };
    hooks.update_record_button = [this] { _overlay_ctl->show_recording(); };
    _recorder = new playback::Recorder(*_config_store, this, std::move(hooks), this);

    playback::PlayerControlsHooks controls;
    controls.player = [this] { return videoWidget; };
    controls.volume_slider
        = [this] { return floatingToolbar ? floatingToolbar->volume_slider : nullptr; };
    controls.volume_label
        = [this] { return floatingToolbar ? floatingToolbar->volume_label : nullptr; };
    controls.mute_button = [this] { return floatingToolbar ? floatingToolbar->mute_btn : nullptr; };
    controls.mute_icon = [this](bool muted) {
        return floatingToolbar ? floatingToolbar->mute_icons.value(
                   muted ? QStringLiteral("muted") : QStringLiteral("normal"))
                               : QIcon();
    };
    controls.update_play_button
        = [this](bool paused, bool playing) { _overlay_ctl->show_play_state(paused, playing); };
    controls.grid_toggle_mute = [this] { return _multiview->toggle_mute(); };
    controls.grid_change_volume = [this](int value) { return _multiview->change_volume(value); };
    controls.grid_open = [this] { return _multiview->active && _multiview->is_open(); };
    controls.grid_player = [this] { return _multiview->active_player(); };
    controls.grid_screenshot_dir = [this] { return _multiview->active_screenshot_dir(); };
    _controls = new playback::PlayerControls(*_config_store, std::move(controls), this);

    playback::PlaybackHooks play;
    play.player = [this] { return videoWidget; };
    play.all_players = [this] { return _network->players(); };
    play.main_player = [this] { return _controls->main_player(); };
    play.video_area = [this] { return video_container; };
    play.still_placeholder = [this] { return videoPlaceholder; };
    play.still_pixmap = [this] { return base_placeholder_pixmap.value_or(QPixmap()); };
    play.status_label = [this] { return statusLabel; };
    play.fullscreen = [this] { return _fullscreen_keys->is_fullscreen(); };
    play.toggle_fullscreen = [this] { _fullscreen_keys->toggle_fullscreen(); };
    play.pip_active = [this] { return _pip->active; };
    play.channel_list = [this] { return sidebar; };
    play.playlist
        = [this]() -> const QList<Channel> & { return _channel_list->playlist().channels; };
    play.showing_categories = [this] { return _channel_list->state().showing_categories; };
    play.showing_user_list = [this] {
        const channels::ChannelListState &list = _channel_list->state();
        return list.showing_favorites || list.showing_recent;
    };
    play.user_list_check
        = [this](const QString &url) { return _protection->gate().allow_url(url); };
    play.play_in_grid = [this](const QString &url, const QString &name) {
        return _multiview->play_in_active_cell(url, name);
    };
    play.xtream_mode = [this] { return _channel_list->state().xtream_mode; };
    play.xtream_account = [this]() -> const std::optional<settings::Json> & {
        return _xtream_controller->account();
    };
    play.check_login
        = [this](const QString &url, std::function<void(const QString &account)> refused) {
              _xtream_controller->check_stream_login(url, std::move(refused));
          };
    play.detail_context = [this]() -> const settings::Json & { return _detail->context(); };
    play.show_detail_page = [this] { _show_detail_page(); };
    play.file_needs_reopening = [this](const QString &source) {
        return _source_dialogs->local_file_needs_reopening(source);
    };
    play.tell_to_open_file_again = [this] { _source_dialogs->tell_to_open_file_again(); };
    play.prompt_resume = [this](const QString &key) { return _resume->ask_resume(key); };
    play.resume_seek_sent = [this](std::optional<double> target) {
        if (target)
            _resume->seek_asked(*target);
        else
            _resume->forget_seek();
    };
    play.live_epg = [this]() -> const settings::Json & { return _guide_display->live_context(); };
    play.set_live_epg
        = [this](const settings::Json &ctx) { _guide_display->set_live_context(ctx); };
    play.ensure_live_epg = [this] { _guide_display->ensure_live_context(); };
    play.record_last_channel = [this](const QString &name, const QString &url) {
        _recent->record_last_channel(name, url);
    };
    play.add_recent
        = [this](const QString &name, const QString &url, const std::optional<QString> &resume_key,
              const std::optional<QString> &entry_type, const settings::Json &epg_ctx) {
              _recent->add_recent_channel(name, url, resume_key, entry_type, epg_ctx);
          };
    play.refresh_title = [this](const QString &name) { _refresh_window_title(name); };
    play.pick_watermark = [this] {
        if (_watermark && !_watermark->_watermark_entries.isEmpty())
            _watermark->_select_random_watermark();
    };
    play.watermark_started = [this] {
        if (watermarkOverlay)
            watermarkOverlay->setEnabled(true);
        if (_watermark)
            _watermark->_restart_watermark_movie();
    };
    play.watermark_idle = [this](bool idle) {
        if (!watermarkOverlay)
            return;
        if (idle) {
            _watermark->_pause_watermark_animation();
            watermarkOverlay->hide();
            watermarkOverlay->setEnabled(false);
        } else {
            watermarkOverlay->setEnabled(true);
            _watermark->_resume_watermark_animation();
        }
    };
    play.watermark_unhover = [this] {
        if (_watermark)
            _watermark->_update_watermark_hover_state(false);
    };
    play.loading_overlay = [this](bool visible) { _overlay_ctl->show_loading(visible); };
    play.play_button
        = [this](bool paused, bool playing) { _overlay_ctl->show_play_state(paused, playing); };
    play.show_toolbar_after_start = [this] { _overlay_ctl->show_toolbar_after_start(); };
    play.overlays_idle = [this](bool idle) { _overlay_ctl->set_idle(idle); };
    play.update_download_rates = [this] {
        if (_playlist_workers)
            _playlist_workers->_update_playlist_refresh_rate_limits();
    };
    play.load_playlist = [this](const QString &source, bool is_url) {
        if (is_url)
            _sources->load_playlist_from_url(source);
        else
            _sources->load_playlist_from_file(source);
    };
    channels::ChannelListState &list = _channel_list->state();
    _playback = new playback::PlaybackController(*_config_store, *_recorder,
        { list.current_channel_index, list.detail_return_armed, list.detail_return_active,
            offline_video_path },
        std::move(play), this);
}

// Once the window has built its player, video area and menus.
void MainWindow::_setup_playback()
{
    _playback->set_last_local_dir(
        dialogs::last_local_dir(_config_store->config(), platform::get_user_home()));
    _channel_list->state().user_lists.recent_channels = _recent->load_recent_channels();
    _recent->update_recent_menu();
    _playback->build_idle_clip(get_resource_path(QStringLiteral("base.mp4")));
    _connect_player_signals();
    setAcceptDrops(true);
    _playback->update_placeholder_geometry();
    _playback->show_placeholder(true);
}

// Each main player widget (the first and every rebuilt one) reports to the
// playback objects, the overlay and the window's fullscreen; a rebuild
// disconnects the old widget from the same receivers.
void MainWindow::_connect_player_signals()
{
    if (!videoWidget)
        return;
    _playback->connect_player(videoWidget);
    connect(videoWidget, &MPVWidget::bufferingChanged, this, &MainWindow::_on_buffer_state_changed,
        Qt::QueuedConnection);
    _recorder->connect_player(videoWidget);
    // The bar shows the position before the resume point records it.
    connect(videoWidget, &MPVWidget::positionUpdated, _overlay_ctl,
        &overlay::OverlayController::set_position, Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::positionUpdated, _resume, &resume::ResumeTracker::record,
        Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::rightClicked, this,
        [this](const QPoint &pos) { _overlay_ctl->on_player_right_click(pos); });
    connect(videoWidget, &MPVWidget::doubleClicked, _fullscreen_keys,
        &overlay::FullscreenKeys::toggle_fullscreen, Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::fullscreenRequested, _fullscreen_keys,
        &overlay::FullscreenKeys::toggle_fullscreen, Qt::QueuedConnection);
}

void MainWindow::_on_buffer_state_changed(double percent, bool paused_for_cache)
{
    const bool counts = !std::isnan(percent) && percent >= 0;
    overlay::OverlayState &state = _overlay_ctl->state();
    state.toolbar_buffering = paused_for_cache;
    const double fill = counts ? std::clamp(percent, 0.0, 100.0) : 0.0;
    state.fill_percent = _overlay_ctl->cache_fill_enabled() ? fill : 0.0;
    _overlay_ctl->update_bar_visibility();
    if (paused_for_cache && !_fullscreen_keys->is_fullscreen())
        _overlay_ctl->show_toolbar_for_interaction(false); // kept up while the player waits
    if (!paused_for_cache)
        _overlay_ctl->maybe_hide_toolbar_fullscreen();
    _overlay_ctl->layout();
    _overlay_ctl->refresh_labels();
}

// The player widget finds its owner operations on the window it was built in.
bool MainWindow::offers(PlayerOwner::Operation op) const
{
    return op == GetSavedVolume || op == GetSavedMute || op == SaveVolume || op == SaveMute;
}
std::optional<double> MainWindow::get_saved_volume()
{
    return _controls->saved_volume();
}
std::optional<bool> MainWindow::get_saved_mute()
{
    return _controls->saved_mute();
}
void MainWindow::save_volume(double volume)
{
    _controls->save_volume(volume);
}
void MainWindow::save_mute(bool muted)
{
    _controls->save_mute(muted);
}
