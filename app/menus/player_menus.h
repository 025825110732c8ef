#pragma once

// The Play, Video and Audio menus of the menu bar, emptied and filled again
// from the main player each time they open, the entries they share with the
// video's right-click menu, and that menu's entries.
//
// Everything a fill makes belongs to the menu it is added to, and an emptied
// menu releases it once control is back in the event loop (menus::clear_menu).
// Checkable entries get their check before their handler is connected, so a
// fill never switches anything. An entry of a list (a seek step, a speed, a
// device) carries its own value in its handler. Key hints are display text
// only; the keys act through the window's key handling.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class QAction;
class QMenu;
class QVariant;
class QWidget;

namespace playback {
class PlayerControls;
class Recorder;
} // namespace playback

namespace menus {

class PlayerMenus : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // Transport and the window's modes.
        std::function<void()> play_pause;
        std::function<void()> stop;
        std::function<void()> previous;
        std::function<void()> next;
        std::function<void()> toggle_fullscreen;
        std::function<void()> toggle_pip;
        std::function<void()> toggle_multiview;
        // The channel list's views.
        std::function<void()> show_playlists;
        std::function<void()> show_favorites;
        std::function<void()> show_watch_later;
        // The theme in use ("light" or "dark") and the switch to one.
        std::function<QString()> theme;
        std::function<void(const QString &theme)> set_theme;
        // The main player's "video", "audio" or "sub" track submenu, owned
        // by `parent`, and the video or audio filter switches added to `menu`.
        std::function<QMenu *(QWidget *parent, const QString &title, const QString &track_type)>
            track_menu;
        std::function<void(QMenu *menu, bool video)> add_filter_toggles;

        // The right-click menu's own entries.
        std::function<void()> open_stream;
        std::function<void()> show_preferences;
        std::function<void()> show_help;
        std::function<void()> show_shortcuts;
        std::function<void()> show_about;
        std::function<void(QMenu *menu)> fill_history;
        std::function<void(QMenu *menu)> add_config_menu;
        std::function<QMenu *(QMenu *parent)> recent_streams_menu;
        // View's entries shared with the bar (Stream Info, TV Guide, Global
        // TV Guide), enabled as they are to be shown.
        std::function<QList<QAction *>()> shared_view_actions;
        std::function<bool()> recording_active;
    };

    PlayerMenus(QObject *parent, playback::PlayerControls &controls, playback::Recorder &recorder,
        Hooks hooks);

    // The bar's three menus, emptied and filled again.
    void refill_play_menu(QMenu *menu);
    void refill_video_menu(QMenu *menu);
    void refill_audio_menu(QMenu *menu);
    void fill_audio_devices_menu(QMenu *menu);

    // Fillers and value-bound entries shared by the bar and the video's
    // right-click menu.
    void fill_play_menu(QMenu *menu);
    void fill_video_menu(QMenu *menu);
    void fill_audio_menu(QMenu *menu);
    void fill_view_menu_head(QMenu *menu);
    void add_seek_entries(QMenu *menu);
    QMenu *add_speed_menu(QMenu *menu);
    void add_volume_entries(QMenu *menu);
    void add_audio_device_entries(QMenu *menu, const QVariant &devices, const QVariant &current);
    std::pair<QAction *, QAction *> add_theme_entries(QMenu *menu);
    std::pair<QAction *, QAction *> add_recording_mode_entries(QMenu *menu);

    // The video's right-click menu.
    void fill_video_context_menu(QMenu *menu);

private:
    playback::PlayerControls &controls_;
    playback::Recorder &recorder_;
    Hooks hooks_;
};

} // namespace menus
