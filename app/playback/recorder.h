#pragma once

// Recording the main player's stream: the Start/Stop entry, record-all and
// its buffer mode, the blinking indicator over the video and the player's
// reports of a recording that started, stopped or could not be written.
//
// The player widget writes the file; the recorder decides when it may and
// keeps the menu entry, the indicator and the settings in step with what the
// player reports. It keeps record-all, its buffer mode, the indicator's
// switch, the recordings folder and whether a recording runs. Everything
// runs on the interface thread.

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>

class MPVWidget;
class QAction;
class QTimer;
class QWidget;
class RecordingIndicator;

namespace settings {
class ConfigStore;
}

namespace playback {

struct RecorderHooks
{
    // The main player (rebuilt when its network settings change), the
    // indicator over it and the menu bar's entries (none before they exist).
    std::function<MPVWidget *()> player;
    std::function<RecordingIndicator *()> indicator;
    std::function<QAction *()> toggle_action;
    std::function<std::pair<QAction *, QAction *>()> buffer_mode_actions; // low latency, buffered
    std::function<bool()> multiview_active;
    std::function<bool()> fullscreen;
    // Asked the player to load something that has not ended, failed or been
    // stopped since.
    std::function<bool()> player_busy;
    std::function<std::optional<QString>()> channel_name;
    // The offline clip's path: it is never restarted for recording.
    std::function<QString()> offline_clip;
    // Plays `url` again so that record-all takes it from its start.
    std::function<void(const QString &url, const QString &name)> play_recordable;
    // The toolbar's record button shows the state.
    std::function<void()> update_record_button;
};

class Recorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int RECORD_BLINK_MS = 600;

    // The settings are read from `store` here.
    Recorder(settings::ConfigStore &store, QWidget *dialog_parent, RecorderHooks hooks,
        QObject *parent = nullptr);

    // The player reported a recording that has not stopped or failed.
    bool active = false;

    // Record-all, its buffer mode and the indicator's switch as last read or
    // chosen; the folder, set once the window has built itself.
    bool record_enabled() const { return record_enabled_.load(); }
    void set_record_enabled(bool enabled) { record_enabled_ = enabled; }
    bool low_latency() const { return low_latency_; }
    void set_low_latency(bool low_latency) { low_latency_ = low_latency; }
    bool show_indicator() const { return show_indicator_; }
    const QString &record_dir() const { return record_dir_; }
    void set_record_dir(const QString &dir) { record_dir_ = dir; }

    // Takes the player's recording reports (once per player widget).
    void connect_player(MPVWidget *widget);

    // A confirmed start that has not ended (multi-view counts as playing).
    bool is_playback_active() const;
    bool ensure_record_dir();
    std::optional<QString> record_path_for(const std::optional<QString> &channel_name);
    // The record path of each start of `name`'s stream, asked on the
    // player's event thread: none while record-all is off.
    std::function<std::optional<QString>()> record_path_provider(const QString &name) const;

    bool start_recording();
    void stop_recording();
    void toggle_recording();
    void on_record_toggled(bool checked);
    void set_recording_buffer_mode(bool low_latency);
    void on_record_indicator_toggled(bool enabled);
    void open_recordings_folder();

    void update_menu_state();
    void update_indicator_visibility();

    // The player's reports.
    void on_recording_started(const QString &path);
    void on_recording_stopped();
    void on_recording_failed(const QString &path, const QString &reason);

    bool indicator_on() const { return indicator_on_; }
    QTimer *indicator_timer() const { return indicator_timer_; }

private:
    void restart_current_stream();
    void blink_indicator();
    void after_state_change();

    settings::ConfigStore &store_;
    QPointer<QWidget> dialog_parent_;
    RecorderHooks hooks_;
    // Also read by the record-path providers on the player's thread.
    std::atomic<bool> record_enabled_;
    bool low_latency_;
    bool show_indicator_;
    QString record_dir_;
    QTimer *indicator_timer_ = nullptr;
    bool indicator_on_ = true;
    // The user's own start is being made: its failure is told in a box, a
    // record-all failure only on the picture.
    bool manual_request_ = false;
};

} // namespace playback
