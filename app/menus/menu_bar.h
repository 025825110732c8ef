#pragma once

// The window's menu bar, built once: File (with History), View (with Recent
// Streams), Play, Video, Audio, Recording and Help. One builder per menu,
// each listing its entries in menu order (Help's are the help feature's).
//
// Play, Video and Audio start empty: PlayerMenus fills them each time they
// open. File, View and their submenus are not rebuilt on opening; History
// and Recent Streams show what their owners last put there.

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace playback {
class Recorder;
}

namespace menus {

class PlayerMenus;

class MenuBar : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // File.
        std::function<void()> show_playlists;
        std::function<void()> open_stream;
        std::function<void()> new_player;
        std::function<void(QMenu *menu)> add_config_menu;
        // History and Recent Streams are made: their owners fill them.
        std::function<void()> history_made;
        std::function<void()> recent_made;
        // View.
        std::function<bool()> saved_grid;
        std::function<void()> restore_grid;
        std::function<void()> show_stream_info;
        // Whether the current stream has a guide context, and opening it.
        std::function<bool()> guide_available;
        std::function<void()> open_guide_for_current;
        std::function<void()> show_global_guide;
        std::function<void()> build_watermark_action;
        std::function<void(bool shown)> record_indicator_toggled;
        std::function<void()> show_preferences;
        // Recording.
        std::function<void()> open_screenshots_folder;
        // Help's entries.
        std::function<void(QMenu *menu)> fill_help;
    };

    // The actions belong to `window`, as the bar's shortcuts act there.
    MenuBar(QWidget *window, PlayerMenus &fills, playback::Recorder &recorder, Hooks hooks);

    void build(QMenuBar *bar);

    // What the bar made, for the features that check, enable or fill it.
    QMenu *play_menu = nullptr;
    QMenu *video_menu = nullptr;
    QMenu *audio_menu = nullptr;
    QMenu *history_menu = nullptr;
    QMenu *recent_menu = nullptr;
    QAction *multiview_action = nullptr;
    QAction *restore_multiview_action = nullptr;
    QAction *stream_info_action = nullptr;
    QAction *tv_guide_action = nullptr;
    QAction *global_tv_guide_action = nullptr;
    // Checked by the theme switch.
    QAction *light_mode_action = nullptr;
    QAction *dark_mode_action = nullptr;
    // Hidden switches in no menu, driven by Preferences and the settings import.
    QAction *record_indicator_action = nullptr;
    QAction *show_floating_toolbar_action = nullptr;
    // Recording.
    QAction *toggle_record_action = nullptr;
    QAction *record_action = nullptr;
    QAction *low_latency_action = nullptr;
    QAction *buffered_recording_action = nullptr;

private:
    void build_file_menu(QMenuBar *bar);
    void build_view_menu(QMenuBar *bar);
    void build_player_menus(QMenuBar *bar);
    void build_recording_menu(QMenuBar *bar);

    QWidget *window_;
    PlayerMenus &fills_;
    playback::Recorder &recorder_;
    Hooks hooks_;
};

} // namespace menus
