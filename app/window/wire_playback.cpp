// Playback and recording: the feature objects of app/playback/ and what they
// are given of the window. Hooks into features that still live on the window
// call its members here.

#include "main_window.h"

#include "multiview_controller.h"
#include "player_controls.h"
#include "recorder.h"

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
    hooks.player_busy = [this] { return _player_busy; };
    hooks.channel_name = [this] { return current_channel_name; };
    hooks.offline_clip = [this] { return offline_video_path; };
    hooks.play_recordable
        = [this](const QString &url, const QString &name) { _play_recordable(url, name); };
    hooks.update_record_button = [this] { _update_record_button_icon(); };
    _recorder = new playback::Recorder(*_config_store, this,
        { record_enabled, low_latency_recording, show_record_indicator, is_recording_active,
            record_dir },
        std::move(hooks), this);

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
    controls.grid_player = [this] { return _active_multiview_player(); };
    controls.grid_screenshot_dir = [this] { return _multiview->active_screenshot_dir(); };
    _controls
        = new playback::PlayerControls(*_config_store, last_volume, std::move(controls), this);
}
