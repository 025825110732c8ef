// Playback and recording: the feature objects of app/playback/ and what they
// are given of the window. Hooks into features that still live on the window
// call its members here.

#include "main_window.h"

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
}
