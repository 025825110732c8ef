#pragma once

// The program's one main window and the shared state through which its
// features meet. Each feature defines its own members in its folder under
// app/; this header declares every member once, grouped by feature.

#include "channels/playlist_history.h"
#include "config_json.h"
#include "config_store.h"
#include "guide_theme_colors.h"
#include "http_client.h"
#include "m3u_parser.h"
#include "mpv_widget.h"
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

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class BackgroundWorker;
class ChannelLogoQueue;
class JsonObjectFetcher;
class QGroupBox;
class MPVWidget;
class QEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QMovie;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class QWidget;
class RecordingIndicator;

namespace channels {
class CategoryScrollMemory;
class SearchPipeline;
class SidebarFill;
} // namespace channels
// Playback control.
class PlaceholderVideoWidget;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QListWidgetItem;
class QUrl;
namespace playback {
struct DropAction;
}

namespace sources {
class PlaylistWorkers;
}

namespace xtream {
class XtreamBrowser;
}

namespace dialogs {
class PlaylistManagerDialog;
}

// Playlist loading
class PlaylistHeader;
namespace sources {
class PlaylistLoader;
}

class MainWindow : public QMainWindow, public PlayerOwner
{
    Q_OBJECT

public:
    // Milliseconds from the last save request to the write of the settings file.
    static constexpr int CONFIG_WRITE_DEBOUNCE_MS = 2000;
    // Channel rows added at once when a list starts to fill, then per later step.
    static constexpr int SIDEBAR_FILL_FIRST = 500;
    static constexpr int SIDEBAR_FILL_CHUNK = 400;

    MainWindow();
    ~MainWindow() override;

signals:
    // A changed setting is to be written; safe to emit from any thread.
    void configSaveRequested();

public:
    // --- Settings store -------------------------------------------------------
    QString config_dir;
    QString config_path;
    QString playlists_dir;
    // The document, its changed keys, the debounced save, the watcher and the
    // restart broadcast.
    settings::ConfigStore *_config_store = nullptr;
    // The in-memory settings document (replaced as a whole after every save
    // and every reading of the file).
    settings::Json &config();
    const settings::Json &config() const;

    void _load_config();
    settings::Json _get_config_dict(const QString &key) const;
    settings::Json _get_config_list(const QString &key) const;
    bool _get_config_bool(const QString &key, bool def = false) const;
    std::optional<double> _get_config_number(
        const QString &key, std::optional<double> def = std::nullopt) const;
    void _update_config_value(const QString &key, const settings::Json &value);
    void _schedule_config_save();
    void _start_config_save_timer();
    void save_config();
    void _flush_config_now();
    // Damaged settings found at start and failed saves, told through Prompts
    void _show_config_recovery();
    void _show_config_save_failed(const QString &path, const QString &error);

    // --- Passwords and the credential store -----------------------------------
    // The store is asked off the interface thread; its first failure of the
    // run (none there, no answer within the bound, a refused password) is
    // told to the user once.
    void _on_credential_store_failed(const QString &reason);

    // --- Start-up, shut-down and restart --------------------------------------
    // The language the running instance was started with (null: system language).
    std::optional<QString> active_language;
    void _restart_application();
    void open_new_player();
    // Starts a program detached ({program, args...}); false and the reason
    // when it could not. Tests replace it to see a launch without one.
    std::function<bool(const QStringList &command, QString *error)> _start_detached;

    // --- Current source -------------------------------------------------------
    QString current_playlist_name;
    QString current_playlist_source;
    void *_display_sleep_assertion = nullptr;

    // --- Settings read at construction ----------------------------------------
    std::optional<double> last_volume;
    bool watermark_enabled = true;
    bool show_record_indicator = true;
    QString current_theme;
    QString xtream_live_extension;
    // Read by the record-path providers from the player's thread as well.
    std::atomic<bool> record_enabled { false };
    bool low_latency_recording = true;

    // --- Resources ------------------------------------------------------------
    QString base_placeholder_path;
    std::optional<QPixmap> base_placeholder_pixmap;
    QString icon_cache_dir;
    QString default_icon_path;
    // Logo of channels without one, fitted into 48 x 28; none without the file.
    std::optional<QIcon> default_icon;
    QString offline_video_path;

    // --- Channel list: view state and left pane -------------------------------
    bool showing_categories = true;
    std::optional<QString> current_category;
    bool showing_favorites = false;
    bool showing_recent = false;
    bool showing_watch_later = false;
    std::optional<QString> _search_before_category;
    bool only_default_category = false;
    QString category_sort_order;
    QString channel_sort_order;
    bool direct_local_playback = false;
    int current_channel_index = -1;
    std::optional<QString> current_channel_name;
    QString startup_action;
    QString search_scope;

    QLineEdit *searchEdit = nullptr;
    QPushButton *searchScopeButton = nullptr;
    QMenu *searchScopeMenu = nullptr;
    QListWidget *sidebar = nullptr;
    QWidget *_sidebar_viewport = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *sortButton = nullptr;
    QMenu *sortMenu = nullptr;
    QPointer<QWidget> sidebar_container;

    // Channel list
    // The loaded playlist as the views read it (filled by playlist loading).
    QList<Channel> channels;
    QHash<QString, QList<Channel>> channels_by_category;
    QStringList categories;
    // The open playlist as its worker grouped and ordered it; `channels` is
    // its channel list while the two share their data.
    sources::ParsedPlaylistPtr _parsed_playlist;
    QStringList favorite_categories;
    channels::SidebarFill *_sidebar_fill = nullptr;
    channels::SearchPipeline *_search_pipeline = nullptr;
    channels::CategoryScrollMemory *_category_scroll = nullptr;
    void _init_channel_list();
    void show_categories();
    void show_channels_for(const QString &category);
    void show_all_channels_flat();
    void _clear_sidebar();
    void _clear_channel_icons();
    void _start_sidebar_fill(
        const QList<Channel> &list, std::optional<std::vector<qint32>> order = std::nullopt);
    void _fill_sidebar_chunk(int limit = 0);
    void _cancel_sidebar_fill();
    void _queue_scroll_restore(int value);
    void _apply_pending_scroll();
    void _on_sidebar_scroll_changed(int value);
    void _store_category_scroll(const QString &mode);
    void _restore_category_scroll(const QString &mode);
    void _clear_category_scroll_suppress();
    void _scroll_sidebar_to_top();
    void on_sidebar_clicked(QListWidgetItem *item);
    void _set_search_state(bool enabled, const std::optional<QString> &placeholder = std::nullopt,
        const std::optional<QString> &tooltip = QString(), bool clear_text = false);
    void _apply_item_tooltip(QListWidgetItem *item, const std::optional<QString> &text);
    QString _xtream_search_placeholder(const std::optional<QString> &kind) const;
    QString _xtream_kind_label(const std::optional<QString> &kind) const;
    void _build_sort_menu();
    void _set_category_sort(const QString &order);
    void _set_channel_sort(const QString &order);
    void on_search_text_changed(const QString &text);
    void _execute_debounced_search();
    void show_search_results(const QString &text);
    void _render_next_search_chunk();
    void _build_search_scope_menu();
    void _set_search_scope(const QString &scope, const QString &label);
    QSet<QString> _channel_list_protected_set() const;
    bool _channel_list_access_allowed(const QString &category);
    QStringList _get_protected_categories() const;

    // --- Xtream browsing and detail page --------------------------------------
    bool xtream_mode = false;
    QString xtream_level;
    std::optional<QString> xtream_current_kind;
    bool showing_detail = false;
    int detail_request_token = 0;
    bool detail_return_armed = false;
    bool detail_return_active = false;
    QLabel *detailTitle = nullptr;

    // --- Xtream accounts and catalogue browser (app/xtream/) -------------------
    // The open account, its categories and items and the catalogue requests in
    // flight live in the browser; these members are the window's side of it.
    xtream::XtreamBrowser *_xtream = nullptr;
    // The activated account record; none while no account is open.
    const std::optional<settings::Json> &xtream_account() const;
    const QHash<QString, xtream::CategoryList> &xtream_categories_cache() const;
    const xtream::ItemList &xtream_current_items() const;
    void _init_xtream();
    static QString _normalize_xtream_server(const QString &server);
    // The open account's connection data, copied for a request.
    std::optional<xtream::AccountConnection> _xtream_connection() const;
    xtream::XtreamRequest _prepare_xtream_request(const QString &action,
        const xtream::ExtraParams &extra_params = {},
        double timeout = xtream::XTREAM_REQUEST_TIMEOUT) const;
    // One request, waited for on the calling thread.
    settings::Json _xtream_request(const QString &action,
        const xtream::ExtraParams &extra_params = {},
        double timeout = xtream::XTREAM_REQUEST_TIMEOUT) const;
    QString _xtream_build_url(
        const QString &kind, const QString &stream_id, const QString &extension = QString()) const;
    settings::Json _get_xtream_accounts() const;
    settings::Json _get_xtream_favorite_categories() const;
    void load_xtream_account(const QString &name, const QString &username, const QString &password,
        const QString &server, bool show_root = true);
    void show_xtream_root(bool keep_video_page = false);
    void load_xtream_categories(const QString &kind);
    void show_xtream_categories(const QString &kind, const xtream::CategoryList &categories,
        bool keep_video_page = false, bool from_search = false);
    void load_xtream_items_for_category(
        const QString &kind, const QString &category_id, const QString &category_name);
    void _render_xtream_items(const xtream::ItemList &items);
    void _redisplay_xtream_items();
    void show_xtream_search_results(const QString &text);
    void _show_video_page();
    // Runs a catalogue request off the interface thread behind the loading
    // overlay; `parse` runs on the worker, `apply` here if still wanted.
    void _start_xtream_catalogue_request(const QString &action,
        const xtream::ExtraParams &extra_params, double timeout, const QString &overlay_text,
        const QString &failure_title, std::function<QVariant(const settings::Json &)> parse,
        std::function<void(const QVariant &)> apply);

    // --- Main player and video area -------------------------------------------
    MPVWidget *videoWidget = nullptr;
    QWidget *video_container = nullptr;
    RecordingIndicator *recordIndicator = nullptr;
    bool _record_indicator_on = true;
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
    void _show_video_loading_overlay(bool visible);
    void _update_video_loading_geometry();

    // Spinner over the video: it animates once a start has lasted longer
    // than a glance; until then it shows its first frame (every animation
    // frame recomposes the whole window over the video surface).
    static constexpr int VIDEO_LOADING_ANIMATION_DELAY_MS = 250;
    QTimer *_video_loading_animation_timer = nullptr;

    // --- Themes ---------------------------------------------------------------
    ThemePalette _palette;
    void set_theme(const QString &theme);
    void apply_theme_palette();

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
    QSet<BackgroundWorker *> _epg_workers;
    QSet<BackgroundWorker *> detail_workers;
    // Channel logos: icon cache, download queue and its loaders.
    ChannelLogoQueue *_logo_queue = nullptr;
    // Cancels the workers of one registry and waits up to 100 ms for each.
    static void _cancel_and_wait(const QSet<BackgroundWorker *> &workers);

    // --- Fullscreen -----------------------------------------------------------
    bool is_fullscreen = false;
    QString record_dir;

    // --- Input routing --------------------------------------------------------
    // The event types the application-wide filter acts on; every other event
    // passes straight through.
    static bool _filters_event_type(int type);
    bool eventFilter(QObject *obj, QEvent *event) override;

    // --- Playback control (app/playback/) --------------------------------------
    // What the main player plays now, besides current_channel_name and the
    // channel-list fields above.
    std::optional<QString> current_resume_key;
    std::optional<double> pending_seek_position;
    std::optional<double> last_paused_position;
    bool _offline_playback_active = false;
    QString last_local_dir;
    QTimer *statusHideTimer = nullptr;
    bool _use_video_placeholder = false;
    PlaceholderVideoWidget *videoPlaceholderVideo = nullptr;
    QAction *toggleRecordAction = nullptr;
    QTimer *recordIndicatorTimer = nullptr;
    bool _toolbar_buffering = false;
    double _buffer_fill_percent = 0.0;
    // Asked the player to load something that has not ended, failed or been
    // stopped since: the idle test reads this instead of asking libmpv.
    bool _player_busy = false;
    // Failures of the offline clip in a row; past the limit it is not restarted.
    int _offline_failures = 0;
    static constexpr int OFFLINE_CLIP_MAX_RETRIES = 2;
    static constexpr int RECORD_BLINK_MS = 600;
    bool _manual_record_request = false;
    // Loads a dropped playlist (path or address, true for an address); set by
    // the playlist loader.
    std::function<void(const QString &, bool)> playlist_drop_handler;

    void _setup_playback();
    void _connect_player_signals();
    void _play_channel(const QString &url,
        const std::optional<QString> &channel_name = std::nullopt,
        const std::optional<QVariantMap> &xt_meta = std::nullopt);
    void _play_channel_at_index(int index);
    void play_next_channel();
    void play_previous_channel();
    void play_offline_video();
    void restart_current_playback();
    void _play_single_source(const QString &source, const QString &label,
        const std::optional<QString> &record_name = std::nullopt,
        const std::optional<QString> &resume_key = std::nullopt,
        const std::optional<QString> &entry_type = std::nullopt);
    bool _is_local_file(const QString &source) const;
    RecordPathProvider _make_record_path_provider(const QString &name);
    void _play_recordable(const QString &url, const QString &record_name);
    void show_status(const QString &text, bool error = false);
    void clear_status();
    void _on_playback_started();
    void _on_buffer_state_changed(double percent, bool paused_for_cache);
    void _on_playback_failed();
    void _on_playback_ended(const QString &reason);
    void _apply_deinterlace(bool enabled);
    void _on_pause_toggled(bool paused, double position);
    void _stop_playback();
    void _reset_offline_playback_if_active();
    bool _should_show_placeholder() const;
    void _show_video_placeholder(bool visible);
    void _update_placeholder_geometry();
    void _start_placeholder_video();
    // Recording.
    QString _sanitize_filename(const std::optional<QString> &name) const;
    bool ensure_record_dir();
    OptText _record_path_for(const std::optional<QString> &channel_name);
    bool _is_playback_active() const;
    void _update_recording_menu_state();
    bool start_recording();
    void stop_recording();
    void toggle_recording();
    void on_record_toggled(bool checked);
    void _restart_current_stream_for_recording();
    void set_recording_buffer_mode(bool low_latency);
    void on_record_indicator_toggled(bool enabled);
    void _on_recording_started(const QString &path);
    void _on_recording_stopped();
    void _on_recording_failed(const QString &path, const QString &reason);
    void _update_recording_indicator_visibility();
    void _blink_record_indicator();
    void open_recordings_folder();
    // Volume and mute (the player widget's owner operations).
    bool offers(PlayerOwner::Operation op) const override;
    std::optional<double> get_saved_volume() override;
    std::optional<bool> get_saved_mute() override;
    void save_volume(double volume) override;
    void save_mute(bool muted) override;
    void _set_muted(bool muted);
    void _toggle_mute();
    void _adjust_volume(double delta);
    void _adjust_volume_direct(double delta);
    void _show_volume_osd(double value);
    // Screenshots, seek, speed, output device.
    void _toolbar_screenshot();
    void open_screenshots_folder();
    void _menu_seek(double seconds);
    void _menu_frame_step();
    void _menu_frame_back_step();
    void _menu_set_speed(double speed);
    void _menu_adjust_speed(double delta);
    void _menu_mul_speed(double factor);
    double _current_speed() const;
    void _set_audio_device(const QString &device);
    // Filters and track messages.
    bool _is_deinterlace_enabled() const;
    void _toggle_deinterlace(bool enabled);
    bool _is_filter_active(const QString &prop, const QString &label) const;
    bool _is_extrastereo_active() const;
    void _toggle_extrastereo(bool enabled);
    void _show_audio_osd(MpvPlayer *player);
    void _show_subtitle_osd(MpvPlayer *player, const std::optional<QString> &label = std::nullopt);
    void _cycle_subtitles(int direction = 1);
    MpvPlayer *_main_player() const;
    static void _show_text(MpvPlayer *player, const QString &text, int ms);
    // Open Stream and drops.
    void open_stream();
    bool _handle_dropped_urls(const QList<QUrl> &urls);
    bool _handle_local_drop(const QString &path);
    bool _handle_url_drop(const QString &url);
    bool _run_drop_action(const playback::DropAction &action);
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // --- Recent channels and last channel (app/channels/) ---------------------
    // Newest first, at most ten, one per address; "epg_ctx" stays in memory.
    settings::Json recent_channels = settings::Json::array();
    settings::Json load_recent_channels() const;
    void save_recent_channels();
    void add_recent_channel(const QString &name, const QString &url,
        const std::optional<QString> &resume_key = std::nullopt,
        const std::optional<QString> &entry_type = std::nullopt,
        const settings::Json &epg_ctx = settings::Json());
    void _record_last_channel(const QString &name, const QString &url);
    // The "Recent Streams" submenu of View; its entries replay a stream.
    QMenu *recentMenu = nullptr;
    void update_recent_menu();
    void on_recent_channel_selected();
    // The first channel of the loaded playlist with this address.
    std::optional<Channel> _find_channel_by_url(const QString &url) const;

    // Playlist loading
    // The loader opens playlists and decides; the header above the list shows
    // the open source and its cached copy's age.
    sources::PlaylistLoader *_playlist_loader = nullptr;
    PlaylistHeader *playlistHeader = nullptr;
    QString current_playlist_key;
    void _init_playlist_loading();
    void load_playlist_from_url(
        const QString &url, const std::optional<QString> &name = std::nullopt);
    void load_playlist_from_file(
        const QString &path, const std::optional<QString> &name = std::nullopt);
    void reload_current_playlist();
    int cancel_playlist_refresh();
    void _on_reload_button_clicked();
    void _refresh_playlist_header();
    void _load_playlist_data(const QString &data, const QString &source,
        const std::optional<QString> &name, const std::optional<QList<Channel>> &channel_list);
    void _apply_refresh_keeping_place(const QString &data, const QString &url,
        const std::optional<QString> &name, const QList<Channel> &channel_list);
    // The same for a playlist its worker has already grouped and ordered.
    void _load_playlist_data(const QString &source, const std::optional<QString> &name,
        const sources::ParsedPlaylistPtr &playlist);
    void _apply_refresh_keeping_place(const QString &url, const std::optional<QString> &name,
        const sources::ParsedPlaylistPtr &playlist);
    void schedule_startup_action();
    void _run_startup_action();
    void set_startup_action(const QString &mode);

    // --- Saved sources and their dialogs (app/dialogs/) -----------------------
    // Manage Playlists while it runs (null otherwise), Add / Import Playlist,
    // and the readers of saved playlists every feature shares.
    QPointer<dialogs::PlaylistManagerDialog> _playlist_manager;
    void show_playlist_manager();
    // The Add Playlist dialog's record, none when cancelled; the main window
    // is the parent when `parent` is null.
    std::optional<settings::Json> _prompt_playlist_import(
        QWidget *parent = nullptr, bool include_xtream = true);
    void import_playlist();
    // The seven keys an editor writes, from a dialog's record.
    static settings::Json _new_playlist_entry(
        const QString &mode, const QString &source, const settings::Json &result);
    QString _playlist_entry_source(const settings::Json &entry) const;
    dialogs::GuideSettings _playlist_entry_epg_settings(const settings::Json &entry) const;
    QString _friendly_source_label(
        const QString &source, const std::optional<QString> &name = std::nullopt) const;
    bool _local_file_needs_reopening(const QString &source) const;
    void _tell_to_open_file_again();
    // Copies an imported file into playlists_dir off the interface thread;
    // none (after telling the user why) on failure.
    std::optional<QString> _store_playlist_file(
        const QString &src_path, const QString &playlist_name);
    QString _get_last_local_dir() const;
    static QString _human_size(double num_bytes);
    std::pair<QWidget *, network::UaProxyGetter> _build_ua_proxy_widgets(
        const settings::Json &entry = settings::Json()) const;
    std::optional<double> _playlist_cache_age(const QString &source) const;
    int _get_default_epg_offset() const;
    void _start_playlist_refresh(const QString &url,
        const std::optional<QString> &name = std::nullopt, bool silent = false,
        bool user_initiated = false);
    // Empties the channel list and forgets the open playlist.
    void _unload_removed_playlist();

    // Network settings of the source in use
    // The User-Agent and proxy of a saved source (playlist entry or account),
    // the global proxy handed to the process, and the players' copies of
    // them. A source is a JSON record; null stands for none.
    QString _get_default_playlist_user_agent() const;
    QString _entry_user_agent(const settings::Json &entry = settings::Json()) const;
    net::HeaderMap _build_playlist_headers(const settings::Json &entry = settings::Json()) const;
    settings::Json _get_proxy_settings() const;
    std::optional<QString> _build_proxy_url() const;
    static std::optional<QString> _proxy_config_to_url(const settings::Json &cfg);
    std::optional<QString> _saved_proxy_url(const QString &name) const;
    std::optional<QString> _entry_has_own_proxy(const settings::Json &entry) const;
    std::optional<net::ProxyMap> _entry_proxies(const settings::Json &entry) const;
    std::optional<QString> _entry_effective_proxy_url(const settings::Json &entry) const;
    settings::Json _active_entry() const;
    void _set_proxy_env_vars();
    // The source last handed to the players (none until the first load).
    std::optional<settings::Json> _network_entry;
    QList<MpvPlayer *> _all_players() const;
    static void _apply_network_to_player(
        MpvPlayer *player, const QString &proxy_url, const QString &ua);
    void _apply_entry_network_to_player(const settings::Json &entry = settings::Json());

    // Playlist history
    // The sources loaded most recently, newest first, and the "History"
    // submenu of File that reopens them.
    channels::PlaylistHistory history;
    QMenu *historyMenu = nullptr;
    channels::PlaylistHistory _normalize_history_entries(const settings::Json &raw_list) const;
    QString _resolve_playlist_name(
        const QString &source, const std::optional<QString> &provided_name) const;
    channels::PlaylistHistory load_history() const;
    void save_history();
    void add_to_history(const QString &url, const std::optional<QString> &name = std::nullopt);
    void update_history_menu();
    void on_history_selected();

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
    void _build_menu_bar();
    void _build_file_menu(QMenuBar *menubar);
    void _build_view_menu(QMenuBar *menubar);
    void _build_player_menus(QMenuBar *menubar);
    void _build_recording_menu(QMenuBar *menubar);
    void _on_light_mode_triggered();
    void _on_dark_mode_triggered();
    void _on_low_latency_recording_triggered();
    void _on_buffered_recording_triggered();
    // The Play, Video and Audio menus of the bar, rebuilt on aboutToShow.
    static QString _format_menu_label(const QString &title, const QString &shortcut = QString());
    void _build_play_menu();
    void _build_video_menu();
    void _build_audio_menu();
    void _build_audio_devices_menu(QMenu *menu);
    // Fillers and value-bound entries shared by the bar and the video's
    // right-click menu. Each entry of a list carries its own value.
    void _fill_play_menu(QMenu *menu);
    void _fill_video_menu(QMenu *menu);
    void _fill_audio_menu(QMenu *menu);
    void _add_seek_entries(QMenu *menu);
    QMenu *_add_speed_menu(QMenu *menu);
    void _add_volume_entries(QMenu *menu);
    void _add_audio_device_entries(QMenu *menu, const QVariant &devices, const QVariant &current);
    std::pair<QAction *, QAction *> _add_theme_entries(QMenu *menu);
    std::pair<QAction *, QAction *> _add_recording_mode_entries(QMenu *menu);
    // The video's right-click menu that is open, or null; a menu's hide
    // clears it only while it still names that menu.
    QPointer<QMenu> _active_video_menu;
    void _clear_active(QMenu *menu);

    // Guide colours (app/guide/): the colour set of guide-coloured panels in
    // the current theme.
    GuideThemeColors _get_epg_theme_colors() const;

    // Help, About, licences, manual links and the update check (app/help/)
    // The store build marks links to the maker's pages and checks for no
    // updates; the check runs once, the new-version box shows at most once.
    bool _store_build = false;
    std::shared_ptr<JsonObjectFetcher> _appcast_fetcher;
    bool _update_notified = false;
    void _build_help_menu(QMenu *menu);
    void show_help();
    void show_keyboard_shortcuts();
    void show_about();
    void _show_third_party_licenses(QWidget *parent);
    void _show_license_text(QWidget *parent, const QString &key);
    QGroupBox *_add_help_dot(QGroupBox *group, const QString &anchor);
    void open_privacy_policy();
    void open_feedback_page();
    void _schedule_update_check();
    void _check_for_update();
    void _on_appcast_fetched(const settings::Json &block);
    void _notify_update(const QString &version, const QString &url);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Construction phases, in the order the constructor runs them.
    void _build_settings_state();
    void _build_settings_attributes();
    void _build_resources();
    void _build_list_state();
    void _build_sidebar();
    void _build_main_player();
    void _build_video_container();
    void _build_video_overlays();
    void _build_right_pane();
    void _build_loading_overlay();
    void _build_final_steps();

    QLabel *_make_buffer_label();

    // The pieces the right pane is assembled from.
    QWidget *_video_page = nullptr;
};
