#pragma once

// The main player's controls: volume and mute (the toolbar's slider, label
// and button, the keys, the saved values), screenshots, seek, frame steps,
// speed, the audio output device, the deinterlace and extrastereo filters
// and the track messages on the picture.
//
// The player is the one source of truth: the toolbar shows what it reports,
// and every set made on its behalf blocks the control's signals so it never
// sends the value back; only the user's own moves and clicks (and
// adjust_volume) reach the handlers. While the multi-view grid is open its
// active cell takes mute, volume and screenshots. Everything runs on the
// interface thread.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class MPVWidget;
class MpvPlayer;
class QIcon;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace settings {
class ConfigStore;
}

namespace playback {

struct PlayerControlsHooks
{
    // The main player widget (rebuilt when its network settings change).
    std::function<MPVWidget *()> player;
    // The toolbar's volume controls (none before the toolbar is built).
    std::function<QSlider *()> volume_slider;
    std::function<QLabel *()> volume_label;
    std::function<QPushButton *()> mute_button;
    std::function<QIcon(bool muted)> mute_icon;
    std::function<void(bool paused, bool playing)> update_play_button;
    // The grid takes these while it is open; true when it did.
    std::function<bool()> grid_toggle_mute;
    std::function<bool(int value)> grid_change_volume;
    // The grid is open: its active cell's player and screenshot folder.
    std::function<bool()> grid_open;
    std::function<MpvPlayer *()> grid_player;
    std::function<QString()> grid_screenshot_dir;
};

class PlayerControls : public QObject
{
    Q_OBJECT
public:
    // The saved volume is read from `store` here.
    PlayerControls(
        settings::ConfigStore &store, PlayerControlsHooks hooks, QObject *parent = nullptr);

    MpvPlayer *main_player() const;

    // What the player widget asks of its owner.
    // The volume last saved (none before one was); a settings import sets it anew.
    std::optional<double> saved_volume() const { return last_volume_; }
    void set_saved_volume(std::optional<double> volume) { last_volume_ = volume; }
    bool saved_mute() const;
    void save_volume(double volume);
    void save_mute(bool muted);

    // Volume and mute.
    void update_toolbar_volume(double value);
    void update_mute_button(bool muted);
    void sync_toolbar_from_player();
    void toolbar_toggle_mute();
    void toolbar_volume_changed(int value);
    void set_muted(bool muted);
    void toggle_mute();
    void adjust_volume(double delta);
    void adjust_volume_direct(double delta);
    void show_volume_osd(double value);

    // Screenshots.
    void take_screenshot();
    void open_screenshots_folder();

    // Seek, frame steps, speed, output device.
    void seek(double seconds);
    void frame_step();
    void frame_back_step();
    void set_speed(double speed);
    void adjust_speed(double delta);
    void mul_speed(double factor);
    double current_speed() const;
    void set_audio_device(const QString &device);

    // Filters.
    bool is_deinterlace_enabled() const;
    void toggle_deinterlace(bool enabled);
    bool is_filter_active(const QString &prop, const QString &label) const;
    bool is_extrastereo_active() const;
    void toggle_extrastereo(bool enabled);

    // Track messages and subtitle cycling.
    void show_audio_osd(MpvPlayer *player);
    void show_subtitle_osd(MpvPlayer *player, const std::optional<QString> &label = std::nullopt);
    void cycle_subtitles(int direction = 1);

private:
    void set_mute_button(QPushButton *button, bool muted);

    settings::ConfigStore &store_;
    PlayerControlsHooks hooks_;
    std::optional<double> last_volume_;
};

} // namespace playback
