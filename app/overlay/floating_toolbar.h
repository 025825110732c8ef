#pragma once

// The row of controls over the video: its buttons, their icons tinted for the
// theme, the rounded mask that lets the video show through its corners, and
// what the play, record, volume and mute controls show.
//
// The toolbar decides nothing about playback: a click is a signal, and the
// play, record, volume and mute states it shows are set by whoever knows them.

#include "theme.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

namespace overlay {

class FloatingToolbar : public QWidget
{
    Q_OBJECT

public:
    // Where it shows and when is the overlay's business, not the toolbar's.
    explicit FloatingToolbar(QWidget *parent);

    // Tints every icon with the palette's text colour and restyles the row.
    void apply_theme(const ThemePalette &palette);
    // The play button shows "Pause" only while something plays unpaused.
    void show_play_state(bool playing, bool paused);
    void show_recording(bool active);
    int radius() const;
    void update_mask();
    // The untinted icon loaded under `key` (null when none).
    QIcon base_icon(const QString &key) const;

    // The controls, in the row's order.
    QPushButton *play_btn = nullptr;
    QPushButton *stop_btn = nullptr;
    QPushButton *fullscreen_btn = nullptr;
    QPushButton *pip_btn = nullptr;
    QPushButton *multiview_btn = nullptr;
    QPushButton *record_btn = nullptr;
    QPushButton *folder_btn = nullptr;
    QPushButton *audio_btn = nullptr;
    QPushButton *subtitle_btn = nullptr;
    QPushButton *streaminfo_btn = nullptr;
    QPushButton *mute_btn = nullptr;
    QSlider *volume_slider = nullptr;
    QLabel *volume_label = nullptr;
    QPushButton *screenshot_btn = nullptr;
    QPushButton *shots_folder_btn = nullptr;
    QPushButton *prev_btn = nullptr;
    QPushButton *next_btn = nullptr;

    // The icons as the theme tinted them.
    QIcon play_icon;
    QIcon pause_icon;
    QIcon record_icon;
    QIcon stop_icon;
    // "muted" and "normal".
    QHash<QString, QIcon> mute_icons;
    // The icons as loaded, untinted, in load order; the theme tints from these.
    QList<QPair<QString, QIcon>> base_icons;
    QSize icon_size { 18, 18 };

signals:
    void playPauseClicked();
    void stopClicked();
    void fullscreenClicked();
    void pipClicked();
    void multiviewClicked();
    void recordClicked();
    void recordingsFolderClicked();
    void audioClicked();
    void subtitleClicked();
    void streamInfoClicked();
    void muteClicked();
    // Only the user's moves: values shown on the player's behalf are set silently.
    void volumeChanged(int value);
    void screenshotClicked();
    void screenshotsFolderClicked();
    void previousClicked();
    void nextClicked();

private:
    ThemePalette palette_;
};

} // namespace overlay
