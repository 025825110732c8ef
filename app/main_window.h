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
    QString config_dir;
    QString config_path;
    QString playlists_dir;
    // Makes and loads the store, tells its warnings to the user and hands on
    // what it reports (wired in app/window/wire_config.cpp).
    settings::ConfigController *_config = nullptr;
    // The document, its changed keys, the debounced save, the watcher and the
    // restart broadcast.
    settings::ConfigStore *_config_store = nullptr;
    void _wire_config();
    // The in-memory settings document (replaced as a whole after every save
    // and every reading of the file).
    settings::Json &config();
    const settings::Json &config() const;
    // The store's reads and writes, for the features that still call them here.
    settings::Json _get_config_dict(const QString &key) const;
    settings::Json _get_config_list(const QString &key) const;
    bool _get_config_bool(const QString &key, bool def = false) const;
    std::optional<double> _get_config_number(
        const QString &key, std::optional<double> def = std::nullopt) const;
    void _update_config_value(
        const QString &key, const settings::Json &value, bool immediate = false);
    void save_config();
    void _flush_config_now();
    // Another copy saved: the user lists and resume positions the window
    // keeps are read again (and redrawn), so its next change applies to them.
    void _on_config_reloaded();

    // --- Settings export and import (File › Config, the video menu's File) ----
    settings::TransferController *_transfer = nullptr;
    void _wire_transfer();
    // Re-reads every setting the window keeps in memory after an import.
    void _apply_loaded_config();
    void _add_config_menu(QMenu *parent);

    // --- Start-up, shut-down and restart --------------------------------------
    // The language the running instance was started with (null: system language).
    std::optional<QString> active_language;
    // Restart in place (asked by another copy or a new language) and another
    // player (File › New Player).
    settings::Relauncher *_relauncher = nullptr;
    void open_new_player();
    // Starts a program detached ({program, args...}); false and the reason
    // when it could not. Tests replace it to see a launch without one.
    std::function<bool(const QStringList &command, QString *error)> _start_detached;

    // --- Current source -------------------------------------------------------
    QString current_playlist_name;
    QString current_playlist_source;
    void *_display_sleep_assertion = nullptr;

    // --- Settings read at construction ----------------------------------------
    bool watermark_enabled = true;
    QString xtream_live_extension;

    // --- Resources ------------------------------------------------------------
    QString base_placeholder_path;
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
    // The channel the main player plays and how the session starts (playback,
    // the sources, Preferences and the title read them).
    bool direct_local_playback = false;
    int current_channel_index = -1;
    std::optional<QString> current_channel_name;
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
    // newest counts); the page, its title and the request line are kept here
    // for the right pane, the shut-down and the tests.
    xtream::DetailController *_detail = nullptr;
    xtream::DetailPage *detailContainer = nullptr;
    xtream::RequestLine *_detail_requests = nullptr;
    QLabel *detailTitle = nullptr;
    void _wire_detail();
    quint64 detail_request_token() const;
    const settings::Json &detail_context() const;
    void _start_detail_request(const QString &action, const xtream::ExtraParams &params,
        std::function<void(const settings::Json &)> on_success,
        std::function<void(const QString &)> on_error = nullptr,
        const QString &overlay_message = QString());
    // The right pane shows the detail page.
    void _show_detail_page();
    void show_movie_detail_page(
        const QVariant &stream_id, const QString &display_name, const QVariant &meta);
    void show_series_detail_page(
        const QVariant &series_id, const QString &display_name, const QVariant &meta);
    // The episode menu for a list position (null when it offers nothing).
    QMenu *_build_episode_context_menu(const QPoint &position);

    // --- Resume positions (app/settings/) --------------------------------------
    // Saved positions of on-demand titles, the resume question and the
    // recording of position reports.
    resume::ResumeTracker *_resume = nullptr;
    void _wire_resume();
    void _record_resume_position(double pos, double duration);
    double _maybe_prompt_resume(const QString &resume_key);
    // The resume seek was asked for / a new title starts without one.
    void _resume_seek_asked(double target);
    void _forget_resume_seek();

    // --- Xtream accounts and catalogue browser (app/xtream/) -------------------
    // The controller opens accounts and fills the channel list from the
    // catalogue; its browser holds the account, the caches and the requests
    // in flight. The names below are what other features and tests call.
    xtream::XtreamController *_xtream_controller = nullptr;
    xtream::XtreamBrowser *_xtream = nullptr;
    void _wire_xtream();
    // The activated account record; none while no account is open.
    const std::optional<settings::Json> &xtream_account() const;
    const QHash<QString, xtream::CategoryList> &xtream_categories_cache() const;
    const xtream::ItemList &xtream_current_items() const;
    static QString _normalize_xtream_server(const QString &server);
    QString _xtream_build_url(
        const QString &kind, const QString &stream_id, const QString &extension = QString()) const;
    settings::Json _get_xtream_accounts() const;
    settings::Json _get_xtream_favorite_categories() const;
    void load_xtream_account(const QString &name, const QString &username, const QString &password,
        const QString &server, bool show_root = true, bool save = true);
    void show_xtream_root(bool keep_video_page = false);
    void load_xtream_categories(const QString &kind);
    void show_xtream_categories(const QString &kind, const xtream::CategoryList &categories,
        bool keep_video_page = false, bool from_search = false);
    void load_xtream_items_for_category(
        const QString &kind, const QString &category_id, const QString &category_name);
    void _redisplay_xtream_items();
    void show_xtream_search_results(const QString &text);
    // The right pane shows the video page (not a detail page).
    void _show_video_page();

    // --- Main player and video area -------------------------------------------
    MPVWidget *videoWidget = nullptr;
    QWidget *video_container = nullptr;
    RecordingIndicator *recordIndicator = nullptr;
    bool is_recording_active = false;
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
    QWidget *loadingOverlay = nullptr;
    QLabel *loadingSpinner = nullptr;
    QMovie *loadingMovie = nullptr;
    QLabel *loadingLabel = nullptr;

    // --- Window title and loading overlays ------------------------------------
    void _refresh_window_title(const QString &extra = QString());
    void show_loading_overlay(const QString &message = QString());
    void hide_loading_overlay();
    void _update_loading_overlay_geometry();
    // The spinner over the video (the overlay controller's).
    void _show_video_loading_overlay(bool visible);

    // --- Themes (app/ui/) -----------------------------------------------------
    // The theme in use and its colours live in the controller, made with the
    // window; the two names below are its state as other features read it.
    ui::ThemeController *_theme = _make_theme();
    QString &current_theme = _theme_name();
    ThemePalette &_palette = _theme_palette();
    ui::ThemeController *_make_theme();
    QString &_theme_name();
    ThemePalette &_theme_palette();
    // For the menus, the settings import and the constructor.
    void set_theme(const QString &theme);

    // --- Construction helpers -------------------------------------------------
    // Black background role, filled and painted opaquely.
    static void _make_opaque(QWidget *widget);

    // --- Interface stall watchdog ---------------------------------------------
    platform::StallWatchdog *_stall_watchdog = nullptr;
    void _start_stall_watchdog();
    // "worst_ms", "over_100ms" and "sizehint_calls".
    QVariantMap stall_report() const;
    void reset_stall_report();

    // --- Background work ------------------------------------------------------
    // Running workers; each registry drops a worker on `finished` and hands it
    // to deleteLater, so a worker is never deleted while it runs.
    sources::PlaylistWorkers *_playlist_workers = nullptr;
    // Channel logos: icon cache, download queue and its loaders.
    ChannelLogoQueue *_logo_queue = nullptr;

    // --- Fullscreen -----------------------------------------------------------
    bool is_fullscreen = false;

    // --- Picture-in-picture (app/pip/) -------------------------------------------
    // The running player widget moves into the small window and back; the
    // controller holds the small window and whether the player is in it,
    // wired in app/window/wire_pip.cpp. It is made with the window, so the
    // flag is there from the start.
    pip::PipController *_pip = _make_pip_controller();
    // The controller's flag, as the overlay, playback, the events and
    // multi-view read it.
    bool &pip_active = _pip_active_flag();
    pip::PipController *_make_pip_controller();
    bool &_pip_active_flag();
    void _wire_pip();
    // Forwarded for the menus, the toolbar, the keys and the shut-down.
    void toggle_pip();
    void _close_pip_on_exit();

    // --- Watermark (app/watermark/) ---------------------------------------------
    // Label, image, entries, the remote list and its cache live in the overlay
    // object; these forward to it.
    WatermarkOverlay *_watermark = nullptr;
    WatermarkLabel *watermarkOverlay = nullptr;
    QAction *watermarkAction = nullptr;
    void _wire_watermark();
    void _build_watermark_action();
    bool _filter_watermark_event(QObject *obj, QEvent *event);
    void _layout_watermark_overlay();
    void _update_watermark_hover_state(bool hovering);
    void _set_watermark_clickable(bool enabled);
    void on_watermark_toggled(bool enabled);
    void _select_random_watermark();
    void _pause_watermark_animation();
    void _resume_watermark_animation();
    void _restart_watermark_movie();

    // --- Multi-view grid (app/multiview/) ---------------------------------------
    // The grid, the stream and sound taken over from the main player, the cell
    // menu, the channel picker and the saved grid live in the controller,
    // wired in app/window/wire_multiview.cpp. It is made with the window, so
    // the flag is there from the start.
    multiview::MultiviewController *_multiview = _make_multiview_controller();
    // The controller's flag, as the overlay, playback, the menus, the events
    // and picture-in-picture read it.
    bool &multiview_active = _multiview_active_flag();
    multiview::MultiviewController *_make_multiview_controller();
    bool &_multiview_active_flag();
    void _wire_multiview();
    // View's entries, made by the menu bar.
    QAction *multiviewAction = nullptr;
    QAction *restoreMultiviewAction = nullptr;
    // Forwarded for the menus, the video menu, the toolbar, the keys, the
    // playlists and the shut-down.
    MultiViewWidget *multiview_widget() const;
    void toggle_multiview();
    void _exit_multiview(bool resume_playback = true, bool save_state = true);
    void _close_multiview_on_exit();
    std::optional<MultiViewState> _get_saved_multiview_state() const;
    std::optional<int> _get_multiview_cell_at_pos(const QPoint &global_pos) const;
    void _restore_multiview_state(const MultiViewState &state);
    void _restore_last_multiview();

    // --- Input routing --------------------------------------------------------
    // The event types the application-wide filter acts on; every other event
    // passes straight through.
    static bool _filters_event_type(int type);
    bool eventFilter(QObject *obj, QEvent *event) override;
    bool _filter_video_area_event(QObject *obj, QEvent *event);
    void _on_video_right_click(const QPoint &global_pos = QPoint());

    // --- Video overlay controls (app/overlay/) -------------------------------
    // Hover, the buffer bar and its poll, the layout over the video, seeking
    // on the bar, the loading spinner and the video menu's opening live in
    // the controller, wired in app/window/wire_overlay.cpp. It is made with
    // the window, so `_overlay` (its state, as other features still set it)
    // is there from the start.
    overlay::OverlayController *_overlay_ctl = _make_overlay_controller();
    overlay::OverlayState &_overlay = _overlay_state();
    // The controller's auto-hide timer, as picture-in-picture and playback restart it.
    QTimer *_toolbar_autohide_timer = nullptr;
    overlay::OverlayController *_make_overlay_controller();
    overlay::OverlayState &_overlay_state();
    void _wire_overlay();
    // Forwarded to the controller for the features that still call them here.
    void _layout_overlays();
    void _restack_video_overlays();
    void _update_buffer_info_labels();
    QString _format_timecode(double seconds) const;
    void _on_playback_position(double pos, double duration);
    void _update_floating_toolbar_visibility();
    void _update_buffer_bar_visibility();
    void _show_toolbar_for_interaction(bool autohide = true);
    void _maybe_hide_toolbar_fullscreen();
    bool _buffer_bar_can_seek() const;
    // Transport buttons.
    void _toolbar_toggle_play_pause();
    void _toolbar_stop();
    void _toolbar_toggle_record();
    void _update_record_button_icon();

    // --- Floating toolbar, its look, fullscreen and keys (app/overlay/) --------
    // The row of controls over the video; its clicks are wired to the
    // features behind them in app/window/wire_overlay.cpp.
    overlay::FloatingToolbar *floatingToolbar = nullptr;
    // The toolbar's volume controls, as the volume and multi-view code sets them.
    QPushButton *toolbar_mute_btn = nullptr;
    QSlider *toolbar_volume_slider = nullptr;
    QLabel *toolbar_volume_label = nullptr;
    // "muted" and "normal", as the theme last tinted them.
    QHash<QString, QIcon> toolbar_mute_icons;
    void _init_floating_toolbar();
    void _update_play_button_icon(
        std::optional<bool> paused = std::nullopt, std::optional<bool> playing = std::nullopt);
    void _position_floating_toolbar();
    void _apply_toolbar_theme();
    // Buffer bar look.
    void _apply_buffer_bar_theme();
    void _apply_buffer_label_theme();
    bool _cache_fill_enabled() const;
    // Toolbar volume and mute (the player stays the source of truth).
    void _update_toolbar_volume(double value);
    void _sync_toolbar_state_from_player();
    void _update_mute_button(bool muted);
    void _toolbar_toggle_mute();
    void _toolbar_volume_changed(int value);
    // Fullscreen, the pointer's auto-hide and the keys (shortcuts, and the
    // rest handed to libmpv); wired in app/window/wire_overlay.cpp.
    overlay::FullscreenKeys *_fullscreen_keys = nullptr;
    void _wire_fullscreen_keys();
    void _run_shortcut(const overlay::KeyRow &row);
    void toggle_fullscreen();
    bool _handle_key_event(QKeyEvent *event);

    // --- Playback control (app/playback/) --------------------------------------
    // What the main player plays now, besides current_channel_name and the
    // channel-list fields above: the resume positions read them too.
    std::optional<QString> current_resume_key;
    std::optional<double> pending_seek_position;
    QAction *toggleRecordAction = nullptr;

    // Recording: the menu entry, record-all, the indicator and the player's reports.
    playback::Recorder *_recorder = nullptr;
    // Volume and mute, screenshots, seek, speed, output device, filters and
    // the track messages on the picture.
    playback::PlayerControls *_controls = nullptr;
    // The play path: starts, stop, the player's reports, the offline clip,
    // the status line and the idle clip.
    playback::PlaybackController *_playback = nullptr;
    // Builds the playback feature objects and wires them to the window.
    void _wire_playback();
    void _setup_playback();
    void _connect_player_signals();
    // The overlay's reaction to the player's buffering report.
    void _on_buffer_state_changed(double percent, bool paused_for_cache);
    // Forwarded to _playback for the channel list, menus, keys, guide,
    // Xtream pages, multi-view and picture-in-picture.
    void _play_channel(const QString &url,
        const std::optional<QString> &channel_name = std::nullopt,
        const std::optional<QVariantMap> &xt_meta = std::nullopt);
    void _play_channel_at_index(int index);
    void play_next_channel();
    void play_previous_channel();
    void _play_single_source(const QString &source, const QString &label,
        const std::optional<QString> &record_name = std::nullopt,
        const std::optional<QString> &resume_key = std::nullopt,
        const std::optional<QString> &entry_type = std::nullopt,
        const settings::Json &epg_ctx = settings::Json());
    bool _is_local_file(const QString &source) const;
    void clear_status();
    void _apply_deinterlace(bool enabled);
    void _stop_playback();
    void _reset_offline_playback_if_active();
    bool _should_show_placeholder() const;
    void _show_video_placeholder(bool visible);
    void _update_placeholder_geometry();
    // Recording (forwarded to _recorder for the menus, the overlay and the sources).
    bool _is_playback_active() const;
    void _update_recording_menu_state();
    void stop_recording();
    void toggle_recording();
    void on_record_toggled(bool checked);
    void set_recording_buffer_mode(bool low_latency);
    void on_record_indicator_toggled(bool enabled);
    void _update_recording_indicator_visibility();
    void open_recordings_folder();
    // The player widget's owner operations, kept by _controls.
    bool offers(PlayerOwner::Operation op) const override;
    std::optional<double> get_saved_volume() override;
    std::optional<bool> get_saved_mute() override;
    void save_volume(double volume) override;
    void save_mute(bool muted) override;
    // Forwarded to _controls for the menus, keys, overlay and multi-view.
    void _set_muted(bool muted);
    void _adjust_volume(double delta);
    void _toolbar_screenshot();
    void open_screenshots_folder();
    void _menu_seek(double seconds);
    void _menu_frame_step();
    void _menu_frame_back_step();
    void _menu_set_speed(double speed);
    void _set_audio_device(const QString &device);
    bool _is_deinterlace_enabled() const;
    void _toggle_deinterlace(bool enabled);
    bool _is_extrastereo_active() const;
    void _toggle_extrastereo(bool enabled);
    void _show_audio_osd(MpvPlayer *player);
    void _show_subtitle_osd(MpvPlayer *player, const std::optional<QString> &label = std::nullopt);
    void _cycle_subtitles(int direction = 1);
    MpvPlayer *_main_player() const;
    static void _show_text(MpvPlayer *player, const QString &text, int ms);
    // Open Stream and drops (the play path decides what a drop plays or loads).
    void open_stream();
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // --- Recent channels and last channel (app/channels/) ---------------------
    // The list is among the channel list's user lists; the menu and the
    // stored copies are kept by `_recent`.
    channels::RecentMenu *_recent = nullptr;
    // The "Recent Streams" submenu of View; its entries replay a stream.
    QMenu *recentMenu = nullptr;

    // Programme guide engine (app/guide/): indices, downloads, update requests
    // and the reload policy live in the engine, wired in app/window/wire_guide.cpp;
    // these members forward to it for other features.
    guide::GuideEngine *_guide = nullptr;
    void _wire_guide();
    std::optional<QString> _current_epg_key() const;
    QString _epg_cache_dir() const;
    std::optional<QString> _epg_cached_path_for_url(const QString &epg_url) const;
    QSet<BackgroundWorker *> &_epg_workers();
    void _ensure_epg_index_loaded(const QString &key);
    QSet<QPair<QString, QString>> &_epg_inflight();
    void trigger_playlist_epg_update(const QString &playlist_name);
    void trigger_xtream_epg_update(const QString &account_name);
    void _trigger_playlist_epg_background(const QString &playlist_name);
    void _trigger_xtream_epg_background(const QString &account_name);
    QString _get_epg_reload_policy() const;
    void _configure_epg_auto_reload(bool reset_startup = false);
    void _maybe_run_startup_epg_reload();
    // Runs _maybe_run_startup_epg_reload EPG_STARTUP_SWEEP_DELAY_MS after a
    // source has loaded.
    void _schedule_startup_epg_reload();

    // --- Guide display: now-playing cards and the guide panel (app/guide/) ------
    // guide::GuideDisplay, wired in app/window/wire_guide.cpp; these members
    // forward to it for other features.
    guide::GuideDisplay *_guide_display = nullptr;
    void _wire_guide_display();
    // The current LiveGuideContext; null or an empty record: none. The display
    // keeps it here, where playback and the menus read it.
    settings::Json _current_live_epg;
    // The guide panel over the video, and "TV Guide" of the View menu.
    QWidget *epgPanel = nullptr;
    QAction *tvGuideAction = nullptr;
    void _refresh_visible_epg();
    void _set_current_live_epg(const settings::Json &ctx);
    void _ensure_current_live_epg();
    void _open_epg_for_current();
    void _layout_epg_panel();
    void _apply_epg_theme();
    // The channel list's "TV Guide" entries.
    void _open_epg_item(const QVariantMap &row_meta, const QString &display_name);
    void _open_epg_playlist_item(const QVariantMap &row_meta, const QString &display_name);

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
    // above the list and replays the last source at start-up; it sets the
    // open source's key, name and address, which other features read here.
    sources::SourcesController *_sources = nullptr;
    sources::PlaylistLoader *_playlist_loader = nullptr;
    PlaylistHeader *playlistHeader = nullptr;
    QString current_playlist_key;
    void _wire_sources();
    // Forwarded to _sources for the channel list, playback, Preferences, the
    // Xtream browser, start-up and the tests.
    void load_playlist_from_url(
        const QString &url, const std::optional<QString> &name = std::nullopt);
    void load_playlist_from_file(
        const QString &path, const std::optional<QString> &name = std::nullopt);
    void reload_current_playlist();
    void _refresh_playlist_header();
    void _load_playlist_data(const QString &data, const QString &source,
        const std::optional<QString> &name, const std::optional<QList<Channel>> &channel_list);
    void schedule_startup_action();
    void _run_startup_action();
    void set_startup_action(const QString &mode);

    // --- Saved sources and their dialogs (app/dialogs/) -----------------------
    // Manage Playlists while it runs, Add / Import Playlist and the import's
    // saving live in _source_dialogs, wired in app/window/wire_sources.cpp.
    dialogs::SourceDialogs *_source_dialogs = nullptr;
    // Forwarded for the menus, the header, playback, the settings import,
    // Preferences, multi-view, the TV guide and the tests.
    void show_playlist_manager();
    void import_playlist();
    QString _playlist_entry_source(const settings::Json &entry) const;
    bool _local_file_needs_reopening(const QString &source) const;
    void _tell_to_open_file_again();
    std::optional<QString> _store_playlist_file(
        const QString &src_path, const QString &playlist_name);
    QString _get_last_local_dir() const;
    int _get_default_epg_offset() const;

    // Network settings of the source in use (app/network/)
    // The User-Agent and proxy of a saved source (playlist entry or account),
    // the global proxy handed to the process, and the players' copies of
    // them. A source is a JSON record; null stands for none.
    network::NetworkController *_network = nullptr;
    void _wire_network();
    QString _get_default_playlist_user_agent() const;
    QString _entry_user_agent(const settings::Json &entry = settings::Json()) const;
    net::HeaderMap _build_playlist_headers(const settings::Json &entry = settings::Json()) const;
    std::optional<net::ProxyMap> _entry_proxies(const settings::Json &entry) const;
    std::optional<QString> _entry_effective_proxy_url(const settings::Json &entry) const;
    settings::Json _active_entry() const;
    // The credential store gave passwords back: proxies are applied again.
    void _on_secrets_answered();
    QList<MpvPlayer *> _all_players() const;
    static void _apply_network_to_player(
        MpvPlayer *player, const QString &proxy_url, const QString &ua);
    void _apply_entry_network_to_player(const settings::Json &entry = settings::Json());

    // Playlist history
    // The sources loaded most recently, newest first, and the "History"
    // submenu of File that reopens them.
    QMenu *historyMenu = nullptr;
    channels::HistoryMenu *_history = nullptr;

    // --- Menu bar (app/menus/) -------------------------------------------------
    // File, View, Play, Video, Audio, Recording and Help, in that order. An
    // entry is added only once the operation it calls exists. Play, Video and
    // Audio are refilled from the main player each time they open; what a
    // rebuild makes belongs to the menu that shows it.
    QMenu *playMenu = nullptr;
    QMenu *videoMenu = nullptr;
    QMenu *audioMenu = nullptr;
    // Checked by set_theme.
    QAction *lightModeAction = nullptr;
    QAction *darkModeAction = nullptr;
    // Hidden switches in no menu, driven by Preferences and the settings import.
    QAction *recordIndicatorAction = nullptr;
    QAction *showFloatingToolbarAction = nullptr;
    // Recording: toggleRecordAction (above) and these three.
    QAction *recordAction = nullptr;
    QAction *lowLatencyAction = nullptr;
    QAction *bufferedRecordingAction = nullptr;
    // The bar builds the menus and owns the entries above (kept here for the
    // features that check, enable or fill them); the Play, Video and Audio
    // fills and the entries the bar shares with the video's right-click menu
    // are the player menus'. Wired in app/window/wire_menu_bar.cpp and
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
    QAction *streamInfoAction = nullptr;
    // Forwarded for the toolbar, the overlay and the tests.
    void _toolbar_cycle_audio();
    void _toolbar_cycle_subtitle();
    bool _show_video_context_menu(const std::optional<QPoint> &global_pos = std::nullopt);
    std::pair<MpvPlayer *, std::optional<QString>> get_current_player_info() const;
    void _show_stream_info_dialog();
    // The right-click menu's entries (forwarded to _player_menus for the tests).
    void _fill_video_context_menu(QMenu *menu);

    // Preferences, the global proxy at run time and Cleanup (app/prefs/)
    // The controller opens both dialogs and applies what OK changed; the
    // menus open Preferences through the window.
    prefs::PrefsController *_prefs = nullptr;
    void _wire_prefs();
    void show_preferences();
    // Replaces the main player widget by a new idle one wired like the
    // first (signals, event filter, network, volume and mute carried over).
    void _recreate_video_widget();

    // Guide colours (app/guide/): the colour set of guide-coloured panels in
    // the current theme.
    GuideThemeColors _get_epg_theme_colors() const;

    // TV guide window (app/tvguide/): the one grid guide, kept once opened;
    // View > "Global TV Guide" (Ctrl+G) opens it.
    QAction *globalTvGuideAction = nullptr;
    QPointer<tvguide::TVGuideWindow> _tv_guide_dialog;
    void _show_global_tv_guide();
    // Hands a new index to the window while it is visible and shows that source.
    void _tv_guide_epg_data_updated(const QString &key);

    // Help, About, licences, manual links and the update check (app/help/)
    help::HelpController *_help = nullptr;
    void _wire_help();
    // What the menu bar and the video menu open.
    void _build_help_menu(QMenu *menu);
    void show_help();
    void show_keyboard_shortcuts();
    void show_about();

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
