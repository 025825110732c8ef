#pragma once

// The program's one main window and the shared state through which its
// features meet. Each feature defines its own members in its folder under
// app/; this header declares every member once, grouped by feature.

#include "app_constants.h"
#include "channels/channel_list_state.h"
#include "channels/playlist_history.h"
#include "config_json.h"
#include "guide/guide_index.h"
#include "config_store.h"
#include "guide_theme_colors.h"
#include "http_client.h"
#include "m3u_parser.h"
#include "mpv_widget.h"
#include "multiview_state.h"
#include "playlist_apply.h"
#include "source_rules.h"
#include "stall_watchdog.h"
#include "theme.h"
#include "ua_proxy_rows.h"
#include "xtream_catalog.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class BackgroundWorker;
class QDialog;
namespace menus {
class MenuBar;
class PlayerMenus;
}
namespace playermenus {
class TracksMenu;
class VideoMenu;
}
class ChannelLogoQueue;
class MPVWidget;
class WatermarkLabel;
class WatermarkOverlay;
class QEvent;
class QKeyEvent;
class QSlider;
class QMouseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QMovie;
class QPoint;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class QWidget;
class RecordingIndicator;

namespace overlay {
class FloatingToolbar;
class FullscreenKeys;
struct KeyRow;
class OverlayController;
class OverlayState;
}
namespace channels {
class CategoryScrollMemory;
class ChannelListController;
class HistoryMenu;
class ParentalGate;
class ProtectionController;
class RecentMenu;
class RowMenu;
class SearchPipeline;
class SidebarFill;
class UserListsController;
} // namespace channels
// Playback control.
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QListWidgetItem;
namespace playback {
class PlaybackController;
class PlayerControls;
class Recorder;
}

namespace sources {
class PlaylistWorkers;
}

// Programme guide engine
namespace guide {
class GuideDisplay;
class GuideEngine;
}

namespace multiview {
class MultiviewController;
}

namespace pip {
class PipController;
}

namespace xtream {
class XtreamBrowser;
class XtreamController;
class DetailController;
class DetailPage;
class RequestLine;
}
namespace resume {
class ResumeTracker;
}

// TV guide window
namespace tvguide {
class GlobalTVGuide;
class TVGuideWindow;
}

namespace dialogs {
class PlaylistManagerDialog;
class SourceDialogs;
}

namespace prefs {
class PrefsController;
}

namespace help {
class HelpController;
}

namespace settings {
class ConfigController;
class Relauncher;
class TransferController;
}

namespace ui {
class ThemeController;
}

namespace network {
class NetworkController;
}

// Playlist loading
class PlaylistHeader;
namespace sources {
class PlaylistLoader;
class SourcesController;
}

class MainWindow : public QMainWindow, public PlayerOwner
{
    Q_OBJECT

public:
    // Channel rows added at once when a list starts to fill, then per later step.
    static constexpr int SIDEBAR_FILL_FIRST = 500;
    static constexpr int SIDEBAR_FILL_CHUNK = 400;

    MainWindow();
    ~MainWindow() override;

public:
    // --- Settings store (app/settings/) ----------------------------------------
    // Makes and loads the store, tells its warnings to the user and hands on
    // what it reports (wired in app/window/wire_config.cpp).
    settings::ConfigController *_config = nullptr;
    // The document, its changed keys, the debounced save, the watcher and the
    // restart broadcast.
    settings::ConfigStore *_config_store = nullptr;
    void _wire_config(const QString &config_dir);
    // The store's document, for the many tests that read it, and a list the
    // channel list reads.
    settings::Json &config();
    const settings::Json &config() const;
    settings::Json _get_config_list(const QString &key) const;
    // Another copy saved: the user lists and resume positions the window
    // keeps are read again (and redrawn), so its next change applies to them.
    void _on_config_reloaded();

    // --- Settings export and import (File › Config, the video menu's File) ----
    settings::TransferController *_transfer = nullptr;
    void _wire_transfer();
    // Re-reads every setting the window keeps in memory after an import.
    void _apply_loaded_config();

    // --- Start-up, shut-down and restart --------------------------------------
    // Restart in place (asked by another copy or a new language) and another
    // player (File › New Player).
    settings::Relauncher *_relauncher = nullptr;

    // --- Settings read at construction ----------------------------------------
    // The Xtream browser and the TV guide build live addresses with it.
    QString xtream_live_extension;

    // --- Resources ------------------------------------------------------------
    std::optional<QPixmap> base_placeholder_pixmap;
    QString icon_cache_dir;
    QString default_icon_path;
    // Logo of channels without one, fitted into 48 x 28; none without the file.
    std::optional<QIcon> default_icon;
    QString offline_video_path;

    // --- Channel list (app/channels/) -----------------------------------------
    // Its view state, the loaded playlist, the views and their fill, row
    // clicks, the search, Back and the Sort menu; wired in
    // app/window/wire_channels.cpp. Made first: most features read its state.
    channels::ChannelListController *_channel_list = nullptr;
    int current_channel_index = -1;
    QString startup_action;

    QLineEdit *searchEdit = nullptr;
    QPushButton *searchScopeButton = nullptr;
    QMenu *searchScopeMenu = nullptr;
    QListWidget *sidebar = nullptr;
    QWidget *_sidebar_viewport = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *sortButton = nullptr;
    QMenu *sortMenu = nullptr;
    QPointer<QWidget> sidebar_container;

    // --- Film and series detail pages (app/xtream/) ----------------------------
    // The controller fills the page and runs the detail requests (only the
    // newest counts); the page and its title are kept here for the right pane
    // and the window title.
    xtream::DetailController *_detail = nullptr;
    xtream::DetailPage *detailContainer = nullptr;
    QLabel *detailTitle = nullptr;
    void _wire_detail();
    // The right pane shows the detail page.
    void _show_detail_page();
    // Forwarded for the channel list.
    void show_movie_detail_page(
        const QVariant &stream_id, const QString &display_name, const QVariant &meta);
    void show_series_detail_page(
        const QVariant &series_id, const QString &display_name, const QVariant &meta);

    // --- Resume positions (app/settings/) --------------------------------------
    // Saved positions of on-demand titles, the resume question and the
    // recording of position reports.
    resume::ResumeTracker *_resume = nullptr;
    void _wire_resume();

    // --- Xtream accounts and catalogue browser (app/xtream/) -------------------
    // The controller opens accounts and fills the channel list from the
    // catalogue; its browser holds the account, the caches and the requests
    // in flight.
    xtream::XtreamController *_xtream_controller = nullptr;
    void _wire_xtream();
    // Forwarded for the channel list.
    void load_xtream_categories(const QString &kind);
    void load_xtream_items_for_category(
        const QString &kind, const QString &category_id, const QString &category_name);
    void show_xtream_search_results(const QString &text);
    // The right pane shows the video page (not a detail page).
    void _show_video_page();

    // --- Main player and video area -------------------------------------------
    MPVWidget *videoWidget = nullptr;
    QWidget *video_container = nullptr;
    RecordingIndicator *recordIndicator = nullptr;
    QLabel *videoPlaceholder = nullptr;

    // --- Video loading overlay, buffer bar and status line --------------------
    QLabel *video_loading_overlay = nullptr;
    QMovie *video_loading_movie = nullptr;
    QWidget *buffer_bar = nullptr;
    QWidget *buffer_progress_fill = nullptr;
    QWidget *buffer_fill = nullptr;
    QLabel *buffer_time_left = nullptr;
    QLabel *buffer_cache_label = nullptr;
    QLabel *buffer_time_right = nullptr;
    QLabel *statusLabel = nullptr;

    // --- Right pane and full-window loading overlay ---------------------------
    QStackedWidget *rightStack = nullptr;
    QVBoxLayout *right_layout = nullptr;
    // Shown and hidden by the playlist loading, the catalogue and the detail pages.
    class LoadingOverlay *loadingOverlay = nullptr;

    // --- Window title -----------------------------------------------------------
    void _refresh_window_title(const QString &extra = QString());

    // --- Themes (app/ui/) -----------------------------------------------------
    // The theme in use and its colours, made with the window.
    ui::ThemeController *_theme = _make_theme();
    ui::ThemeController *_make_theme();

    // --- Construction helpers -------------------------------------------------
    // Black background role, filled and painted opaquely.
    static void _make_opaque(QWidget *widget);

    // --- Interface stall watchdog ---------------------------------------------
    platform::StallWatchdog *_stall_watchdog = nullptr;

    // --- Background work ------------------------------------------------------
    // Running workers; each registry drops a worker on `finished` and hands it
    // to deleteLater, so a worker is never deleted while it runs.
    sources::PlaylistWorkers *_playlist_workers = nullptr;
    // Channel logos: icon cache, download queue and its loaders.
    ChannelLogoQueue *_logo_queue = nullptr;

    // --- Picture-in-picture (app/pip/) -------------------------------------------
    // The running player widget moves into the small window and back; the
    // controller holds the small window and whether the player is in it.
    pip::PipController *_pip = nullptr;
    void _wire_pip();

    // --- Watermark (app/watermark/) ---------------------------------------------
    // Label, image, entries, the remote list and its cache live in the overlay
    // object, wired in app/window/wire_watermark.cpp; the hidden "Show
    // Watermark" switch is made when the menu bar is built.
    WatermarkOverlay *_watermark = nullptr;
    WatermarkLabel *watermarkOverlay = nullptr;
    QAction *watermarkAction = nullptr;
    void _wire_watermark();
    void _build_watermark_action();

    // --- Multi-view grid (app/multiview/) ---------------------------------------
    // The grid, the stream and sound taken over from the main player, the cell
    // menu, the channel picker and the saved grid live in the controller.
    multiview::MultiviewController *_multiview = nullptr;
    void _wire_multiview();

    // --- Input routing --------------------------------------------------------
    // The event types the application-wide filter acts on; every other event
    // passes straight through.
    static bool _filters_event_type(int type);
    bool eventFilter(QObject *obj, QEvent *event) override;
    bool _filter_video_area_event(QObject *obj, QEvent *event);

    // --- Video overlay controls (app/overlay/) -------------------------------
    // Hover, the buffer bar and its poll, the layout over the video, seeking
    // on the bar, the loading spinner, the toolbar's buttons and the video
    // menu's opening live in the controller, wired in app/window/wire_overlay.cpp.
    // It is made first in the constructor: the grid and picture-in-picture
    // are given it.
    overlay::OverlayController *_overlay_ctl = nullptr;
    void _wire_overlay();
    // Transport buttons, also for the menus and the keys.
    void _toolbar_toggle_play_pause();
    void _toolbar_stop();

    // --- Floating toolbar, fullscreen and keys (app/overlay/) -----------------
    // The row of controls over the video; its clicks are wired to the
    // features behind them in app/window/wire_overlay.cpp.
    overlay::FloatingToolbar *floatingToolbar = nullptr;
    void _init_floating_toolbar();
    // Fullscreen, the pointer's auto-hide and the keys (shortcuts, and the
    // rest handed to libmpv); wired in app/window/wire_overlay.cpp.
    overlay::FullscreenKeys *_fullscreen_keys = nullptr;
    void _wire_fullscreen_keys();
    // For the channel list's own key handling.
    bool _handle_key_event(QKeyEvent *event);

    // --- Playback control (app/playback/) --------------------------------------
    // Recording: the menu entry, record-all, the indicator and the player's reports.
    playback::Recorder *_recorder = nullptr;
    // Volume and mute, screenshots, seek, speed, output device, filters and
    // the track messages on the picture.
    playback::PlayerControls *_controls = nullptr;
    // The play path: starts, stop, what plays now, the player's reports, the
    // offline clip, the status line and the idle clip.
    playback::PlaybackController *_playback = nullptr;
    // Builds the playback feature objects and wires them to the window.
    void _wire_playback();
    void _setup_playback();
    void _connect_player_signals();
    // The overlay's reaction to the player's buffering report.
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

    // --- Recent channels and last channel (app/channels/) ---------------------
    // The list is among the channel list's user lists; the menu and the
    // stored copies are kept by `_recent`.
    channels::RecentMenu *_recent = nullptr;

    // Programme guide engine (app/guide/): indices, downloads, update requests
    // and the reload policy, wired in app/window/wire_guide.cpp.
    guide::GuideEngine *_guide = nullptr;
    void _wire_guide();

    // --- Guide display: now-playing cards and the guide panel (app/guide/) ------
    // guide::GuideDisplay, wired in app/window/wire_guide.cpp; it keeps the
    // guide context of what plays.
    guide::GuideDisplay *_guide_display = nullptr;
    void _wire_guide_display();
    // The guide panel over the video, and "TV Guide" of the View menu.
    QWidget *epgPanel = nullptr;
    // The visible now-playing cards again; for the channel list and the hooks
    // that may run before the display is made.
    void _refresh_visible_epg();

    // --- User lists, stars, parental PIN, row menu and Back (app/channels/) ------
    // Favourites, watch later and the starred categories change through it,
    // and it draws their views.
    channels::UserListsController *_lists = nullptr;
    // Parental protection: one PIN, one list of protected names, and the
    // gate every way to a channel asks.
    channels::ProtectionController *_protection = nullptr;
    // The channel list's row menu and the copying of a row's stream address
    // and title (the detail pages copy through it too).
    channels::RowMenu *_row_menu = nullptr;
    // Builds the channel features' objects and wires them to the window.
    void _wire_channels();

    // Playlist loading (app/sources/)
    // The controller opens playlists through its loader, keeps the header
    // above the list, replays the last source at start-up and holds the open
    // source's key, name and address.
    sources::SourcesController *_sources = nullptr;
    void _wire_sources();

    // --- Saved sources and their dialogs (app/dialogs/) -----------------------
    // Manage Playlists while it runs, Add / Import Playlist and the import's
    // saving, wired in app/window/wire_sources.cpp.
    dialogs::SourceDialogs *_source_dialogs = nullptr;

    // Network settings of the source in use (app/network/)
    // The User-Agent and proxy of a saved source (playlist entry or account),
    // the global proxy handed to the process, and the players' copies of them.
    network::NetworkController *_network = nullptr;
    void _wire_network();

    // Playlist history
    // The sources loaded most recently, newest first, and the "History"
    // submenu of File that reopens them.
    channels::HistoryMenu *_history = nullptr;

    // --- Menu bar (app/menus/) -------------------------------------------------
    // File, View, Play, Video, Audio, Recording and Help, in that order. The
    // bar builds the menus and keeps their entries for the features that
    // check, enable or fill them; the Play, Video and Audio fills and the
    // entries the bar shares with the video's right-click menu are the player
    // menus'. Wired in app/window/wire_menu_bar.cpp and
    // app/window/wire_player_menus.cpp.
    menus::MenuBar *_menu_bar = nullptr;
    menus::PlayerMenus *_player_menus = nullptr;
    void _wire_menu_bar();

    // --- Player menus and stream information (app/player_menus/) -------------
    // Track menus, switching and the filter toggles (their state lives on the
    // player widget) are the tracks menu's; the video's right-click menu with
    // Recent Streams and the Stream Information window (at most one,
    // refreshing) are the video menu's. Both are wired in
    // app/window/wire_player_menus.cpp.
    playermenus::TracksMenu *_tracks = nullptr;
    playermenus::VideoMenu *_video_menu = nullptr;
    void _wire_player_menus();
    // Named in the floating toolbar's table of buttons.
    void _toolbar_cycle_audio();
    void _toolbar_cycle_subtitle();
    void _show_stream_info_dialog();

    // Preferences, the global proxy at run time and Cleanup (app/prefs/)
    // The controller opens both dialogs and applies what OK changed.
    prefs::PrefsController *_prefs = nullptr;
    void _wire_prefs();
    // Replaces the main player widget by a new idle one wired like the
    // first (signals, event filter, network, volume and mute carried over).
    void _recreate_video_widget();

    // TV guide window (app/tvguide/): the one grid guide, kept once opened;
    // View > "Global TV Guide" (Ctrl+G) opens it. Wired in app/window/wire_tvguide.cpp.
    tvguide::GlobalTVGuide *_tv_guide = nullptr;
    void _wire_tvguide();

    // Help, About, licences, manual links and the update check (app/help/)
    help::HelpController *_help = nullptr;
    void _wire_help();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Construction phases, in the order the constructor runs them.
    void _build_settings_state();
    void _build_settings_attributes();
    void _build_resources();
    void _build_list_state();
    void _build_sidebar();
    void _build_main_player();
    // The main player widget as the window makes it: styled, keys bound.
    MPVWidget *_make_main_player_widget();
    void _build_video_container();
    void _build_guide_panel();
    void _build_video_overlays();
    void _build_right_pane();
    void _build_loading_overlay();
    void _build_final_steps();

    QLabel *_make_buffer_label();

    // The pieces the right pane is assembled from.
    QWidget *_video_page = nullptr;
};
