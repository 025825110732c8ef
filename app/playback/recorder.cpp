/*
 * Turns the user's record choices into calls on the player widget, and the widget's reports back
 * into menu, button and indicator state. Requests go out through set_record_path,
 * set_recording_mode or a replay of the stream. In this code `active` changes only in the
 * on_recording_ handlers, so a request alone does not mark a recording as running. The handlers
 * set it first and then call after_state_change, which redraws from it. The constructor leaves the
 * folder empty, so set_record_dir must come before a path is needed.
 */
#include "recorder.h"

#include "config_store.h"
#include "config_values.h"
#include "debug.h"
#include "mpv_widget.h"
#include "playback_rules.h"
#include "player_osd.h"
#include "prompts.h"
#include "small_widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

#include <chrono>

using platform::debug_print;

namespace playback {

Recorder::Recorder(
    settings::ConfigStore &store, QWidget *dialog_parent, RecorderHooks hooks, QObject *parent)
    : QObject(parent)
    , store_(store)
    , dialog_parent_(dialog_parent)
    , hooks_(std::move(hooks))
    , record_enabled_(store.get_bool("recordEnabled", false))
    , low_latency_(store.get_bool("lowLatencyRecording", true))
    , show_indicator_(store.get_bool("showRecordIndicator", true))
{ }

// Each call adds connections: connecting the same widget twice would run each handler twice per
// report, and a rebuilt widget needs its own call.
void Recorder::connect_player(MPVWidget *widget)
{
    if (!widget)
        return;
    connect(widget, &MPVWidget::recordingStarted, this, &Recorder::on_recording_started);
    connect(widget, &MPVWidget::recordingStopped, this, &Recorder::on_recording_stopped);
    connect(widget, &MPVWidget::recordingFailed, this, &Recorder::on_recording_failed);
}

// ---- Folder, file names, menu state ------------------------------------------------------

bool Recorder::ensure_record_dir()
{
    QString error;
    if (make_record_dir(record_dir_, &error))
        return true;
    debug_print(QStringLiteral("Failed to create recordings dir: ") + error);
    return false;
}

std::optional<QString> Recorder::record_path_for(const std::optional<QString> &channel_name)
{
    if (!record_enabled_)
        return std::nullopt;
    // The result is not used: a path is returned even when the folder could not be made, and the
    // failure is only logged.
    ensure_record_dir();
    return record_file_name(record_dir_, channel_name, std::chrono::system_clock::now());
}

std::function<std::optional<QString>()> Recorder::record_path_provider(const QString &name) const
{
    // Runs on the player's event thread at a resume: it reads only the atomic
    // flag and the folder, which never changes after construction.
    const QString dir = record_dir_;
    // The flag is captured by address and the folder by value. Switching record-all therefore
    // takes effect at the next call of an existing provider, while a later set_record_dir does not
    // reach it. The recorder must outlive the providers it hands out.
    const std::atomic<bool> *flag = &record_enabled_;
    return [dir, flag, name]() -> std::optional<QString> {
        if (!flag->load())
            return std::nullopt;
        QString error;
        if (!make_record_dir(dir, &error))
            debug_print(QStringLiteral("Failed to create recordings dir: ") + error);
        return record_file_name(dir, name, std::chrono::system_clock::now());
    };
}

bool Recorder::is_playback_active() const
{
    // With the grid open this is true whatever the main player does, so code about to use that
    // player must check multiview_active itself, as start_recording does.
    if (hooks_.multiview_active())
        return true;
    // A confirmed start that has not ended: the widget's flag outlives the
    // end of a stream (kept open on its last frame, or ended), and a
    // recording then would only make an empty file.
    const MPVWidget *widget = hooks_.player();
    return widget && widget->playback_started.load() && hooks_.player_busy()
        && !widget->stream_at_end.load();
}

void Recorder::update_menu_state()
{
    const auto state
        = recording_menu_state(active, is_playback_active(), hooks_.multiview_active());
    QAction *action = hooks_.toggle_action();
    if (!action)
        return;
    // Qt menus show the text after the tab in the shortcut column; it is a label and binds no key.
    action->setText((state.stop ? QCoreApplication::translate("MainWindow", "Stop Recording")
                                : QCoreApplication::translate("MainWindow", "Start Recording"))
        + QStringLiteral("\tR"));
    action->setEnabled(state.enabled);
}

// ---- Starting and stopping ---------------------------------------------------------------

bool Recorder::start_recording()
{
    // The grid's cells cannot record, and the main player is stopped behind it.
    if (hooks_.multiview_active()) {
        Prompts::current().information(dialog_parent_,
            QCoreApplication::translate("MainWindow", "Recording"),
            QCoreApplication::translate("MainWindow",
                "Recording is not available in Multi-View mode.\nExit Multi-View to record."));
        return false;
    }
    if (!is_playback_active()) {
        debug_print(QStringLiteral("[Recording] Cannot start recording - no active playback"));
        return false;
    }
    const std::optional<QString> channel = hooks_.channel_name();
    const QString name = channel && !channel->isEmpty() ? *channel : QStringLiteral("Recording");
    // A recording that cannot be written is not shown as running: the user
    // is told instead (the widget also refuses a file it cannot open).
    QString error;
    if (!make_record_dir(record_dir_, &error)) {
        debug_print(QStringLiteral("Failed to create recordings dir: ") + error);
        Prompts::current().warning(dialog_parent_,
            QCoreApplication::translate("MainWindow", "Recording"),
            QCoreApplication::translate("MainWindow", "Could not create the recordings folder:")
                + "\n" + record_dir_);
        return false;
    }
    const QString path = record_file_name(record_dir_, name, std::chrono::system_clock::now());
    // The flag covers just this call, so on_recording_failed sees it only when the report arrives
    // before set_record_path returns. The player is not null here, because is_playback_active with
    // the grid closed required a widget.
    manual_request_ = true;
    hooks_.player()->set_record_path(path);
    manual_request_ = false;
    update_menu_state();
    // Tells what the player has reported so far, not that the request was sent: for a first start
    // it is true only if recordingStarted was handled during set_record_path.
    return active;
}

// `active` stays set until on_recording_stopped runs, so the menu gets its final state from
// after_state_change when that report comes.
void Recorder::stop_recording()
{
    hooks_.player()->set_record_path(std::nullopt);
    update_menu_state();
}

// With the grid open and nothing recording, is_playback_active is true, so start_recording is
// reached and shows its Multi-View message. With nothing playing the request is only logged.
void Recorder::toggle_recording()
{
    if (active) {
        stop_recording();
        return;
    }
    if (!is_playback_active()) {
        debug_print(QStringLiteral("[Recording] Cannot start recording - no active playback"));
        return;
    }
    start_recording();
}

void Recorder::on_record_toggled(bool checked)
{
    // Must be set before the restart below, because record_path_for and the providers give no path
    // while the flag is false.
    record_enabled_ = checked;
    store_.update_value("recordEnabled", checked);
    debug_print(QStringLiteral("Recording toggled -> ")
        + (checked ? QStringLiteral("True") : QStringLiteral("False")));
    MPVWidget *widget = hooks_.player();
    widget->set_recording_mode(checked, low_latency_);
    if (checked) {
        ensure_record_dir();
        restart_current_stream();
    } else {
        // The same request stop_recording makes, so switching record-all off also ends a recording
        // started by hand.
        widget->set_record_path(std::nullopt);
    }
    update_menu_state();
    hooks_.update_record_button();
}

// Replays the running stream so that record-all can take it from its start. When a check fails,
// playback is left untouched.
void Recorder::restart_current_stream()
{
    const MPVWidget *widget = hooks_.player();
    if (!widget->playback_started.load())
        return;
    const OptText url = widget->current_url.load();
    if (!url || url->isEmpty())
        return;
    // The window's own record of the player's state stands in for libmpv's
    // "idle-active" and "path": a confirmed start that has not ended.
    if (!hooks_.player_busy())
        return;
    const QString offline = hooks_.offline_clip();
    if (!offline.isEmpty() && *url == offline)
        return;
    // The name falls back in steps: with no current channel and a saved lastChannel named "News"
    // the replay is called "News", and with neither it is "Stream".
    QString name = hooks_.channel_name().value_or(QString());
    if (name.isEmpty()) {
        if (const settings::Json *last = settings::find_value(store_.config(), "lastChannel"))
            name = settings::get_text(*last, "name");
    }
    if (name.isEmpty())
        name = QStringLiteral("Stream");
    debug_print(QStringLiteral("Recording enabled mid-playback -> restarting stream: ") + name);
    hooks_.play_recordable(*url, name);
}

void Recorder::set_recording_buffer_mode(bool low_latency)
{
    low_latency_ = low_latency;
    store_.update_value("lowLatencyRecording", low_latency);
    // Both checks again: the chosen entry stays checked even when the toolkit
    // had just cleared it.
    const auto [low, buffered] = hooks_.buffer_mode_actions();
    if (low)
        low->setChecked(low_latency);
    if (buffered)
        buffered->setChecked(!low_latency);
    debug_print(QStringLiteral("Recording buffer mode -> ")
        + (low_latency ? QStringLiteral("Low Latency") : QStringLiteral("Buffered")));
    // With record-all off only the setting is kept; on_record_toggled hands low_latency_ to the
    // player when it is switched on.
    if (record_enabled_)
        hooks_.player()->set_recording_mode(true, low_latency);
}

void Recorder::on_record_indicator_toggled(bool enabled)
{
    show_indicator_ = enabled;
    store_.update_value("showRecordIndicator", enabled);
    update_indicator_visibility();
}

void Recorder::open_recordings_folder()
{
    ensure_record_dir();
    open_folder_or_tell(dialog_parent_,
        QCoreApplication::translate("MainWindow", "Open Recordings Folder"), record_dir_);
}

// ---- The player's reports ----------------------------------------------------------------

void Recorder::after_state_change()
{
    update_menu_state();
    update_indicator_visibility();
    hooks_.update_record_button();
}

void Recorder::on_recording_started(const QString &path)
{
    debug_print(QStringLiteral("Recording started: ") + path);
    active = true;
    after_state_change();
}

void Recorder::on_recording_stopped()
{
    debug_print(QStringLiteral("Recording stopped"));
    active = false;
    after_state_change();
}

void Recorder::on_recording_failed(const QString &path, const QString &reason)
{
    debug_print(QStringLiteral("Recording failed: ") + path + QStringLiteral(": ") + reason);
    active = false;
    // Menu, indicator and button are settled first, so they no longer show a running recording
    // while the warning is open.
    after_state_change();
    if (manual_request_) {
        Prompts::current().warning(dialog_parent_,
            QCoreApplication::translate("MainWindow", "Recording"),
            QCoreApplication::translate("MainWindow", "Could not open the recording file:") + "\n"
                + path);
    } else {
        // Record-all: the stream keeps playing; say so on the picture.
        MPVWidget *widget = hooks_.player();
        show_text(widget ? widget->player.get() : nullptr,
            QCoreApplication::translate("MainWindow", "Recording failed"), TRACK_OSD_MS);
    }
}

// ---- The indicator over the video ----------------------------------------------------------

void Recorder::update_indicator_visibility()
{
    RecordingIndicator *indicator = hooks_.indicator();
    if (!indicator)
        return;
    // The timer is made on the first call that finds an indicator, so indicator_timer() is null
    // until then.
    if (!indicator_timer_) {
        indicator_timer_ = new QTimer(this);
        indicator_timer_->setInterval(RECORD_BLINK_MS);
        connect(indicator_timer_, &QTimer::timeout, this, &Recorder::blink_indicator);
    }
    if (active && !hooks_.fullscreen() && show_indicator_) {
        indicator_on_ = true;
        // A running timer is left alone because start() would begin its interval again: for a call
        // 500 ms into the 600 ms interval, the next blink still comes 100 ms later.
        if (!indicator_timer_->isActive())
            indicator_timer_->start();
        indicator->show();
        indicator->raise();
    } else {
        indicator_timer_->stop();
        indicator->hide();
    }
}

void Recorder::blink_indicator()
{
    RecordingIndicator *indicator = hooks_.indicator();
    if (!indicator)
        return;
    // In fullscreen a tick only hides the indicator and leaves the timer and indicator_on_ alone,
    // so blinking resumes by itself afterwards. If indicator_on_ was true, the first tick after
    // fullscreen turns it off and the next one, 600 ms later, shows it again.
    if (!active || hooks_.fullscreen()) {
        indicator->hide();
        return;
    }
    indicator_on_ = !indicator_on_;
    indicator->setVisible(indicator_on_);
    if (indicator_on_)
        indicator->raise();
}

} // namespace playback
