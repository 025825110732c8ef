// Playback and recording: the feature objects of app/playback/ and what they
// are given of the window. Hooks into features that still live on the window
// call its members here.

#include "main_window.h"

#include "app_folders.h"
#include "channels/channel_list_controller.h"
#include "channels/parental_gate.h"
#include "channels/protection_controller.h"
#include "channels/recent_menu.h"
#include "floating_toolbar.h"
#include "multiview_controller.h"
#include "overlay_state.h"
#include "playback_controller.h"
#include "player_controls.h"
#include "playlist_workers.h"
#include "recorder.h"
#include "watermark/watermark_label.h"

#include <QLabel>
#include <QTimer>

#include <cmath>

void MainWindow::_wire_playback()
{
    playback::RecorderHooks hooks;
    hooks.player = [this] { return videoWidget; };
    hooks.indicator = [this] { return recordIndicator; };
    hooks.toggle_action = [this] { return toggleRecordAction; };
    hooks.buffer_mode_actions
        = [this] { return std::pair(lowLatencyAction, bufferedRecordingAction); };
    hooks.multiview_active = [this] { return multiview_active; };
    hooks.fullscreen = [this] { return is_fullscreen; };
    hooks.player_busy = [this] { return _playback->player_busy(); };
    hooks.channel_name = [this] { return current_channel_name; };
    hooks.offline_clip = [this] { return offline_video_path; };
    hooks.play_recordable = [this](const QString &url, const QString &name) {
        _playback->play_recordable(url, name);
    };
    hooks.update_record_button = [this] { _update_record_button_icon(); };
    _recorder
        = new playback::Recorder(*_config_store, this, is_recording_active, std::move(hooks), this);

    playback::PlayerControlsHooks controls;
    controls.player = [this] { return videoWidget; };
    controls.volume_slider = [this] { return toolbar_volume_slider; };
    controls.volume_label = [this] { return toolbar_volume_label; };
    controls.mute_button = [this] { return toolbar_mute_btn; };
    controls.mute_icon = [this](bool muted) {
        return toolbar_mute_icons.value(muted ? QStringLiteral("muted") : QStringLiteral("normal"));
    };
    controls.update_play_button
        = [this](bool paused, bool playing) { _update_play_button_icon(paused, playing); };
    controls.grid_toggle_mute = [this] { return _multiview->toggle_mute(); };
    controls.grid_change_volume = [this](int value) { return _multiview->change_volume(value); };
    controls.grid_open = [this] { return multiview_active && _multiview->is_open(); };
    controls.grid_player = [this] { return _multiview->active_player(); };
    controls.grid_screenshot_dir = [this] { return _multiview->active_screenshot_dir(); };
    _controls = new playback::PlayerControls(*_config_store, std::move(controls), this);

    playback::PlaybackHooks play;
    play.player = [this] { return videoWidget; };
    play.all_players = [this] { return _all_players(); };
    play.main_player = [this] { return _main_player(); };
    play.video_area = [this] { return video_container; };
    play.still_placeholder = [this] { return videoPlaceholder; };
    play.still_pixmap = [this] { return base_placeholder_pixmap.value_or(QPixmap()); };
    play.status_label = [this] { return statusLabel; };
    play.fullscreen = [this] { return is_fullscreen; };
    play.toggle_fullscreen = [this] { toggle_fullscreen(); };
    play.pip_active = [this] { return pip_active; };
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
    play.xtream_account
        = [this]() -> const std::optional<settings::Json> & { return xtream_account(); };
    play.detail_context = [this]() -> const settings::Json & { return detail_context(); };
    play.show_detail_page = [this] { _show_detail_page(); };
    play.file_needs_reopening
        = [this](const QString &source) { return _local_file_needs_reopening(source); };
    play.tell_to_open_file_again = [this] { _tell_to_open_file_again(); };
    play.prompt_resume = [this](const QString &key) { return _maybe_prompt_resume(key); };
    play.resume_seek_sent = [this](std::optional<double> target) {
        if (target)
            _resume_seek_asked(*target);
        else
            _forget_resume_seek();
    };
    play.live_epg = [this]() -> const settings::Json & { return _current_live_epg; };
    play.set_live_epg = [this](const settings::Json &ctx) { _set_current_live_epg(ctx); };
    play.ensure_live_epg = [this] { _ensure_current_live_epg(); };
    play.record_last_channel = [this](const QString &name, const QString &url) {
        _recent->record_last_channel(name, url);
    };
    play.add_recent
        = [this](const QString &name, const QString &url, const std::optional<QString> &resume_key,
              const std::optional<QString> &entry_type, const settings::Json &epg_ctx) {
              _recent->add_recent_channel(name, url, resume_key, entry_type, epg_ctx);
          };
    play.refresh_title = [this](const QString &name) { _refresh_window_title(name); };
    play.pick_watermark = [this] { _select_random_watermark(); };
    play.watermark_started = [this] {
        if (watermarkOverlay)
            watermarkOverlay->setEnabled(true);
        _restart_watermark_movie();
    };
    play.watermark_idle = [this](bool idle) {
        if (!watermarkOverlay)
            return;
        if (idle) {
            _pause_watermark_animation();
            watermarkOverlay->hide();
            watermarkOverlay->setEnabled(false);
        } else {
            watermarkOverlay->setEnabled(true);
            _resume_watermark_animation();
        }
    };
    play.watermark_unhover = [this] { _update_watermark_hover_state(false); };
    play.loading_overlay = [this](bool visible) { _show_video_loading_overlay(visible); };
    play.play_button
        = [this](bool paused, bool playing) { _update_play_button_icon(paused, playing); };
    play.show_toolbar_after_start = [this] {
        // Outside fullscreen and multi-view the toolbar comes up for a while.
        if (is_fullscreen || multiview_active)
            return;
        if (_overlay.show_floating_toolbar && floatingToolbar) {
            _overlay.toolbar_hover_active = true;
            floatingToolbar->show();
            floatingToolbar->raise();
            _toolbar_autohide_timer->stop();
            _toolbar_autohide_timer->start(_overlay.autohide_after_start_ms);
        }
        _layout_overlays();
    };
    play.overlays_idle = [this](bool idle) {
        if (idle && pip_active) {
            // The controls stay up over the empty area; they drive the small
            // window's player.
            for (QWidget *w : std::initializer_list<QWidget *> { floatingToolbar, buffer_bar }) {
                if (w)
                    w->raise();
            }
            _show_video_loading_overlay(false);
        } else if (idle) {
            // The bar's labels go with it: they would float over the idle clip.
            for (QWidget *w : std::initializer_list<QWidget *> { floatingToolbar, buffer_bar,
                     buffer_time_left, buffer_cache_label, buffer_time_right }) {
                if (w)
                    w->hide();
            }
            _show_video_loading_overlay(false);
        } else {
            _update_buffer_bar_visibility();
            _show_video_loading_overlay(false);
            _overlay.toolbar_hover_active = false;
            _overlay.buffer_hover_active = false;
            _update_floating_toolbar_visibility();
        }
    };
    play.update_download_rates = [this] {
        if (_playlist_workers)
            _playlist_workers->_update_playlist_refresh_rate_limits();
    };
    play.load_playlist = [this](const QString &source, bool is_url) {
        if (is_url)
            load_playlist_from_url(source);
        else
            load_playlist_from_file(source);
    };
    _playback = new playback::PlaybackController(*_config_store, *_recorder,
        { current_channel_name, current_channel_index, direct_local_playback, current_resume_key,
            pending_seek_position, _channel_list->state().detail_return_armed,
            _channel_list->state().detail_return_active, offline_video_path },
        std::move(play), this);
}

// Once the window has built its player, video area and menus.
void MainWindow::_setup_playback()
{
    _playback->set_last_local_dir(_get_last_local_dir());
    _channel_list->state().user_lists.recent_channels = _recent->load_recent_channels();
    _recent->update_recent_menu();
    _playback->build_idle_clip(get_resource_path(QStringLiteral("base.mp4")));
    _connect_player_signals();
    setAcceptDrops(true);
    _playback->update_placeholder_geometry();
    _playback->show_placeholder(true);
}

// Each main player widget (the first and every rebuilt one) reports to the
// playback objects, the overlay and the window's fullscreen.
void MainWindow::_connect_player_signals()
{
    if (!videoWidget)
        return;
    _playback->connect_player(videoWidget);
    connect(videoWidget, &MPVWidget::bufferingChanged, this, &MainWindow::_on_buffer_state_changed,
        Qt::QueuedConnection);
    _recorder->connect_player(videoWidget);
    connect(videoWidget, &MPVWidget::positionUpdated, this, &MainWindow::_on_playback_position,
        Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::rightClicked, this,
        [this](const QPoint &pos) { _on_video_right_click(pos); });
    connect(videoWidget, &MPVWidget::doubleClicked, this, &MainWindow::toggle_fullscreen,
        Qt::QueuedConnection);
    connect(videoWidget, &MPVWidget::fullscreenRequested, this, &MainWindow::toggle_fullscreen,
        Qt::QueuedConnection);
}

void MainWindow::_on_buffer_state_changed(double percent, bool paused_for_cache)
{
    const bool counts = !std::isnan(percent) && percent >= 0;
    _overlay.toolbar_buffering = paused_for_cache;
    const double fill = counts ? std::clamp(percent, 0.0, 100.0) : 0.0;
    _overlay.fill_percent = _cache_fill_enabled() ? fill : 0.0;
    _update_buffer_bar_visibility();
    if (paused_for_cache && !is_fullscreen)
        _show_toolbar_for_interaction(false); // kept up while the player waits
    if (!paused_for_cache)
        _maybe_hide_toolbar_fullscreen();
    _layout_overlays();
    _update_buffer_info_labels();
}
