#pragma once

// The program's one main window: where the features meet. Each feature lives
// in its own folder under app/ as objects that are given what they use; the
// window holds those objects and its own widgets, and wires them together in
// app/window/ (wire_<feature>.cpp, one per feature, run by the constructor in
// construction.cpp; the groups below follow its order). The names kept here
// are the ones another feature or a test needs on the window.

#include "config_json.h"
#include "mpv_widget.h"

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <optional>

class ChannelLogoQueue;
class LoadingOverlay;
class MPVWidget;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class RecordingIndicator;
class WatermarkLabel;
class WatermarkOverlay;

namespace channels {
class ChannelListController;
class HistoryMenu;
class ProtectionController;
class RecentMenu;
class RowMenu;
class UserListsController;
}
namespace dialogs {
class SourceDialogs;
}
namespace guide {
class GuideDisplay;
class GuideEngine;
}
namespace help {
class HelpController;
}
namespace menus {
class MenuBar;
class PlayerMenus;
}
namespace multiview {
class MultiviewController;
}
namespace network {
class NetworkController;
}
namespace overlay {
class FloatingToolbar;
class FullscreenKeys;
class OverlayController;
}
namespace pip {
class PipController;
}
namespace platform {
class StallWatchdog;
}
namespace playback {
class PlaybackController;
class PlayerControls;
class Recorder;
}
namespace playermenus {
class TracksMenu;
class VideoMenu;
}
namespace prefs {
class PrefsController;
}
namespace resume {
class ResumeTracker;
}
namespace settings {
class ConfigController;
class ConfigStore;
class Relauncher;
class TransferController;
}
namespace sources {
class PlaylistWorkers;
class SourcesController;
}
namespace tvguide {
class GlobalTVGuide;
}
namespace ui {
class ThemeController;
}
namespace xtream {
class DetailController;
class DetailPage;
class XtreamController;
}

class MainWindow : public QMainWindow, public PlayerOwner
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // --- Help, About, licences, manual links and the update check (help/) ---
    help::HelpController *_help = nullptr;
    void _wire_help();

    // --- Settings store (settings/) ------------------------------------------
    // The controller makes and loads the store and tells its warnings; the
    // store holds the document, the debounced save, the watcher and the
    // restart broadcast.
    settings::ConfigController *_config = nullptr;
    settings::ConfigStore *_config_store = nullptr;
    void _wire_config();
    // The store's document, for the many tests that read it.
    settings::Json &config();
    const settings::Json &config() const;
    // Another copy saved: what the features keep in memory is read again.
    void _on_config_reloaded();
    // The user's lists as the document holds them now.
    void _take_stored_user_lists();
    // Restart in place (another copy or a new language) and File › New Player.
    settings::Relauncher *_relauncher = nullptr;

    // --- Resume positions of on-demand titles (resume/) ----------------------
    resume::ResumeTracker *_resume = nullptr;
    void _wire_resume();

    // --- Settings export and import (transfer/) -------------------------------
    settings::TransferController *_transfer = nullptr;
    void _wire_transfer();
    // Every feature re-reads its settings after an import.
    void _apply_loaded_config();

    // --- User-Agent and proxy of the source in use, global proxy (network/) --
    network::NetworkController *_network = nullptr;
    void _wire_network();

    // --- Preferences, the global proxy at run time and Cleanup (prefs/) ------
    prefs::PrefsController *_prefs = nullptr;
    void _wire_prefs();

    // --- Background work -------------------------------------------------------
    // Playlist workers, each dropped on `finished` and deleted later.
    sources::PlaylistWorkers *_playlist_workers = nullptr;
    // Channel logos: icon cache, download queue and its loaders.
    ChannelLogoQueue *_logo_queue = nullptr;
    platform::StallWatchdog *_stall_watchdog = nullptr;

    // --- Multi-view grid (multiview/) -----------------------------------------
    multiview::MultiviewController *_multiview = nullptr;
    void _wire_multiview();

    // --- Picture-in-picture (pip/) ----------------------------------------------
    pip::PipController *_pip = nullptr;
    void _wire_pip();

    // --- Controls over the video (overlay/) --------------------------------------
    // Hover, the buffer bar and its poll, the layout, bar seeking, the
    // loading spinner and the video menu's opening. Made at the start of the
    // constructor: the grid and picture-in-picture are given it.
    overlay::OverlayController *_overlay_ctl = nullptr;
    void _wire_overlay();
    overlay::FloatingToolbar *floatingToolbar = nullptr;
    void _init_floating_toolbar();
    // Transport: playback, the grid and the recording; for the toolbar, the
    // menus and the keys.
    void _toolbar_toggle_play_pause();
    void _toolbar_stop();
    // Fullscreen, the pointer's auto-hide and the keys.
    overlay::FullscreenKeys *_fullscreen_keys = nullptr;
    void _wire_fullscreen_keys();

    // --- Resources several features share ---------------------------------------
    std::optional<QPixmap> base_placeholder_pixmap;
    QString icon_cache_dir;
    QString default_icon_path;
    // Logo of channels without one, fitted into 48 x 28; none without the file.
    std::optional<QIcon> default_icon;
    QString offline_video_path;

    // --- Xtream accounts and catalogue browser (xtream/) --------------------------
    xtream::XtreamController *_xtream_controller = nullptr;
    void _wire_xtream();
    // Extension of live addresses the browser and the TV guide build; set
    // from the settings by _wire_xtream.
    QString xtream_live_extension;

    // --- Channel list, user lists, parental PIN, row menu (channels/) -------------
    // The list's view state, loaded playlist, views, search, Back and Sort.
    // Made first in the constructor: most features read its state.
    channels::ChannelListController *_channel_list = nullptr;
    channels::UserListsController *_lists = nullptr;
    channels::ProtectionController *_protection = nullptr;
    channels::RowMenu *_row_menu = nullptr;
    channels::RecentMenu *_recent = nullptr;
    // File › History: the sources loaded most recently.
    channels::HistoryMenu *_history = nullptr;
    void _wire_channels();
    QLineEdit *searchEdit = nullptr;
    QPushButton *searchScopeButton = nullptr;
    QMenu *searchScopeMenu = nullptr;
    QListWidget *sidebar = nullptr;
    QWidget *_sidebar_viewport = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *sortButton = nullptr;
    QMenu *sortMenu = nullptr;
    QPointer<QWidget> sidebar_container;

    // --- Programme guide: engine, TV guide window, display (guide/, tvguide/) -----
    guide::GuideEngine *_guide = nullptr;
    void _wire_guide();
    tvguide::GlobalTVGuide *_tv_guide = nullptr;
    void _wire_tvguide();
    // Now-playing cards and the guide panel over the video.
    guide::GuideDisplay *_guide_display = nullptr;
    void _wire_guide_display();
    QWidget *epgPanel = nullptr;
    // For hooks that may run before the display is made.
    void _refresh_visible_epg();

    // --- Playlists and accounts opened, saved sources' dialogs (sources/, dialogs/)
    sources::SourcesController *_sources = nullptr;
    void _wire_sources();
    dialogs::SourceDialogs *_source_dialogs = nullptr;

    // --- Playback and recording (playback/) ---------------------------------------
    playback::Recorder *_recorder = nullptr;
    // Volume and mute, screenshots, seek, speed, output device and filters.
    playback::PlayerControls *_controls = nullptr;
    // The play path: starts, stop, what plays now and the player's reports.
    playback::PlaybackController *_playback = nullptr;
    void _wire_playback();
    void _setup_playback();
    void _connect_player_signals();
    void _on_buffer_state_changed(double percent, bool paused_for_cache);
    // The player widget asks the window it was built in for the saved volume
    // and mute; _controls keeps them.
    bool offers(PlayerOwner::Operation op) const override;
    std::optional<double> get_saved_volume() override;
    std::optional<bool> get_saved_mute() override;
    void save_volume(double volume) override;
    void save_mute(bool muted) override;
    // Drops: the play path decides what a drop plays or loads.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // --- Main player and video area ----------------------------------------------
    MPVWidget *videoWidget = nullptr;
    QWidget *video_container = nullptr;
    RecordingIndicator *recordIndicator = nullptr;
    QLabel *videoPlaceholder = nullptr;
    // A new idle main player wired like the first (for new network settings).
    void _recreate_video_widget();

    // --- Watermark (watermark/) ---------------------------------------------------
    WatermarkOverlay *_watermark = nullptr;
    WatermarkLabel *watermarkOverlay = nullptr;
    // The hidden "Show Watermark" switch, made with the menu bar.
    QAction *watermarkAction = nullptr;
    void _wire_watermark();
    void _build_watermark_action();

    // --- Film and series detail pages (xtream/) -----------------------------------
    xtream::DetailController *_detail = nullptr;
    xtream::DetailPage *detailContainer = nullptr;
    QLabel *detailTitle = nullptr;
    void _wire_detail();

    // --- Right pane: the video page or a detail page, and the window title --------
    QStackedWidget *rightStack = nullptr;
    QVBoxLayout *right_layout = nullptr;
    // The error line above the video.
    QLabel *statusLabel = nullptr;
    void _show_video_page();
    void _show_detail_page();
    void _refresh_window_title(const QString &extra = QString());
    // Over the whole window while a playlist, the catalogue or a page loads.
    LoadingOverlay *loadingOverlay = nullptr;

    // --- Menu bar and player menus (menus/, player_menus/) ------------------------
    // File, View, Play, Video, Audio, Recording and Help; the player menus
    // fill Play, Video and Audio and share entries with the video's menu.
    menus::MenuBar *_menu_bar = nullptr;
    menus::PlayerMenus *_player_menus = nullptr;
    void _wire_menu_bar();
    // Track menus and filter toggles; the video's right-click menu and the
    // Stream Information window.
    playermenus::TracksMenu *_tracks = nullptr;
    playermenus::VideoMenu *_video_menu = nullptr;
    void _wire_player_menus();

    // --- Themes (ui/): made with the window --------------------------------------
    ui::ThemeController *_theme = _make_theme();
    ui::ThemeController *_make_theme();

    // --- Input routing -------------------------------------------------------------
    // The event types the application-wide filter acts on; every other event
    // passes straight through.
    static bool _filters_event_type(int type);
    bool eventFilter(QObject *obj, QEvent *event) override;
    bool _filter_video_area_event(QObject *obj, QEvent *event);

    // Black background role, filled and painted opaquely.
    static void _make_opaque(QWidget *widget);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The window's own widgets, in the order the constructor builds them.
    void _build_resources();
    void _build_sidebar();
    void _build_main_player();
    // The main player widget as the window makes it: styled, keys bound.
    MPVWidget *_make_main_player_widget();
    void _build_video_container();
    void _build_guide_panel();
    void _build_right_pane();
    void _build_final_steps();

    // The video page of the right pane (the other is the detail page).
    QWidget *_video_page = nullptr;
};
