#pragma once

// The grid guide of one source (a saved playlist or an Xtream account): a
// channel column and a timeline of half-hour slots of one day, with a source
// selector, a refresh of the source's guide, day navigation, a now marker,
// a search over titles and descriptions, logos and programme details.
//
// What decides what:
// - The window never blocks on the guide engine: it starts downloads through
//   the engine's triggers and polls on single-shot timers; a poll whose key is
//   no longer the shown one, or that runs while the window is closed, ends
//   its chain silently.
// - No network on the interface thread: the saved playlist and the Xtream
//   live stream list are fetched on a worker; a rendering goes on with the
//   answer only while its key is still the shown one and no newer rendering
//   started, so the rows appear with their stream names and icons at once.
// - Rows are laid out at once but built lazily: those around the viewport
//   first, the rest by a timer a chunk at a time.
// - Closing hides the window and keeps its state; GlobalTVGuide::show shows it
//   again and calls refresh_on_reopen.
//
// The window knows the main window only through TVGuideHooks and the guide
// engine, so tests build it without a main window.

#include "guide_index.h"
#include "guide_theme_colors.h"
#include "logo_slots.h"
#include "m3u_parser.h"
#include "request_line.h"

#include <nlohmann/json.hpp>

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class IconLoader;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace guide {
class GuideEngine;
}

namespace tvguide {

using Json = nlohmann::ordered_json;

// What the window needs of the main window.
struct TVGuideHooks
{
    // The settings document (read only).
    std::function<const Json &()> config;
    // The stored record under a key, else an empty record.
    std::function<Json(const QString &key)> config_dict;
    // The usable Xtream accounts.
    std::function<Json()> xtream_accounts;
    std::function<QString(const Json &entry)> playlist_entry_source;
    // The open source's guide key, or none.
    std::function<std::optional<QString>()> current_epg_key;
    // The source loaded in the main window.
    std::function<QString()> current_playlist_name;
    std::function<ChannelList()> channels;
    std::function<QString()> xtream_live_extension;
    std::function<GuideThemeColors()> theme_colors;
    std::function<QString()> icon_cache_dir;
    std::function<std::optional<QIcon>()> default_icon;
    // Plays an address under a name in the main window.
    std::function<void(const QString &url, const QString &name)> play_channel;
    // Seconds since the epoch of the wall clock (tests pin it).
    std::function<double()> now;
};

// One row of the grid.
struct GuideGridChannel
{
    QString id;
    QString name;
    QString logo; // empty when none
    QString url; // empty for Xtream rows
};

// What a row plays when it carries no address of its own.
struct GuidePlaybackTarget
{
    QString name;
    QString url;
    QString logo;
    Json stream_id;
};

// What lies under a cell.
struct GuideCellContext
{
    bool valid = false; // false: a row outside the grid
    GuideGridChannel channel;
    int row = -1;
    std::optional<guide::GuideProgramme> program;
};

// The translucent line over the timeline at the current time.
class NowMarkerOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit NowMarkerOverlay(QWidget *parent);
    void set_position(int x);
    void set_color(const QString &color);
    int x_pos() const { return _x_pos; }
    QColor color() const { return _color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _x_pos = -1;
    QColor _color { QStringLiteral("#ff4444") };
};

class TVGuideWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ROW_HEIGHT = 44;
    static constexpr int CHANNEL_COL_WIDTH = 180;
    static constexpr int SLOT_WIDTH = 90;
    static constexpr int FILL_CHUNK_ROWS = 12;
    static constexpr int FILL_INTERVAL_MS = 15;
    static constexpr int VISIBLE_BUFFER_ROWS = 4;
    static constexpr int MAX_ICON_LOADERS = 6;
    // The source selector grows with its longest name up to this share of
    // the screen's width.
    static constexpr int SOURCE_COMBO_SCREEN_SHARE_PERCENT = 40;
    // Polls of a wait for the guide engine, which go on while the engine
    // downloads or indexes the shown source's guide.
    static constexpr int POLL_MS = 500;
    static constexpr int NOW_TIMER_MS = 30000;
    // Time-outs of the two requests, in seconds.
    static constexpr double PLAYLIST_CONNECT_TIMEOUT_S = 15.0;
    static constexpr double PLAYLIST_READ_TIMEOUT_S = 180.0;
    static constexpr double XTREAM_TIMEOUT_S = 15.0;
    // Code points of a description the details line shows.
    static constexpr int FOOTER_DESC_MAX = 150;

    // A description as the details line shows it: whole when short enough,
    // else cut after its last whole word within FOOTER_DESC_MAX, with "…".
    static QString footer_description(const QString &desc);

    TVGuideWindow(TVGuideHooks hooks, guide::GuideEngine *engine, QWidget *main_window);
    ~TVGuideWindow() override;

    // Test seam: the poll interval of the waits (POLL_MS in the product).
    int poll_ms = POLL_MS;

    void start_loading();
    void refresh_on_reopen();
    // A new index of `key`: taken while the window shows and shows that source.
    void take_epg_data(const QString &key);
    void _apply_theme();
    // The engine stored a new index under key.
    void _on_epg_data_updated(const QString &key);

    // --- state (read by tests and the main window)
    QWidget *main_window;
    TVGuideHooks hooks;
    guide::GuideEngine *engine;
    QList<GuideGridChannel> _channels;
    QHash<int, QList<guide::GuideProgramme>> _programs;
    int _day_offset = 0;
    QHash<QString, GuidePlaybackTarget> _playback_mapping;
    int _slot_minutes = 30;
    GuideThemeColors _colors;
    QHash<QString, QPixmap> _icon_cache;
    QList<IconLoader *> _icon_loaders;
    struct LogoRequest
    {
        QString logo_url;
        QString ch_id;
        int row;
        QString host; // LogoSlots::host_key of logo_url
    };
    QList<LogoRequest> _icon_queue;
    std::optional<QString> _icon_cache_dir;
    QSet<IconLoader *> _abandoned_loaders;
    // The slots of _icon_loaders, shared out between logo servers as in the
    // channel list; loaders whose slot was given back still serve their rows.
    LogoSlots _icon_slots { MAX_ICON_LOADERS };
    QSet<IconLoader *> _stalled_loaders;
    QTimer *_icon_stall_timer = nullptr;
    bool _closing = false;
    bool _initialized = false;
    QSet<int> _built_rows;
    int _fill_cursor = 0;
    std::optional<double> _built_day_start;
    QTimer *_fill_timer = nullptr;
    QTimer *_now_timer = nullptr;
    std::optional<QString> _current_key;
    std::optional<double> _pop_day_start;
    double _pop_day_end = 0;
    int _pop_slot_seconds = 1800;
    int _pop_slots_per_day = 48;
    QString _last_search_query;
    std::pair<int, int> _last_search_pos { -1, -1 };
    // A wait for the engine that closing cut short: reopening loads again.
    bool _wait_interrupted = false;

    QComboBox *source_combo = nullptr;
    QPushButton *refresh_btn = nullptr;
    QLineEdit *search_input = nullptr;
    QPushButton *find_btn = nullptr;
    QPushButton *prev_btn = nullptr;
    QPushButton *next_btn = nullptr;
    QPushButton *now_btn = nullptr;
    QLabel *date_label = nullptr;
    QTableWidget *channel_table = nullptr;
    QTableWidget *timeline_table = nullptr;
    NowMarkerOverlay *now_marker = nullptr;
    QLabel *status_label = nullptr;
    QLabel *footer_label = nullptr;

    // --- source selector, refresh and status
    // (text, key) of every saved playlist, then every account, as the
    // settings hold them now.
    QList<QPair<QString, QString>> _source_entries() const;
    // The selector brought in line with the settings: added and removed
    // sources; the shown source stays loaded when it is still there.
    void _refresh_source_list();
    void _load_playlist_selector();
    void _on_source_changed(int index);
    void _on_refresh_epg();
    void _wait_for_epg_refresh(const QString &key);
    void _reset_refresh_button();
    double _get_day_start() const;
    void _show_status(const QString &msg);
    void _hide_status();
    // What the engine does for the guide of `key`, in the window's words
    // ("Downloading EPG data...", "Please wait while we update the EPG..."),
    // or empty when it does nothing for it.
    QString wait_text(const QString &key) const;
    QString status_text() const;
    bool status_shown() const;

    // --- loading an index
    void _load_epg_data(const QString &key);
    // One poll of the wait for the engine's index of `key`.
    void _wait_for_epg_update(const QString &key);

    // --- contents
    void _render_epg_data(const QString &key, const guide::GuideIndexPtr &epg_index);
    // Whether a rendering is waiting for a worker's answer.
    bool rendering_pending() const { return _render_line.request_in_flight(); }

    // --- grid
    void _populate_tables();
    void _build_row(int row);
    std::pair<int, int> _visible_guide_rows() const;
    bool _build_visible_rows();
    void _on_guide_scrolled(int value);
    void _fill_next_chunk();
    std::optional<guide::GuideProgramme> _program_at(int row, int col) const;
    GuideCellContext _cell_context(int row, int col) const;

    // --- now marker
    void _update_now_marker();

    // --- logos
    void _load_channel_icons();
    void _start_icon_loaders();
    void _on_icon_ready(const QString &channel_id, int row, const QString &path);
    void _on_loader_finished(IconLoader *loader);

    // --- days, search, hover
    void _update_date_label();
    void _prev_day();
    void _next_day();
    void _scroll_to_now(bool delay = false, bool user_clicked = false);
    void _on_search();
    void _reveal_program(int row, const guide::GuideProgramme &program);
    void _on_cell_hover(int row, int col);

    // --- playing and details
    void _on_cell_clicked(int row, int col);
    void _on_cell_double_clicked(int row, int col);
    void _on_channel_double_clicked(int row, int col);
    void _focus_main_window();
    void _show_program_info(const GuideCellContext &context);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // Closing: timers stopped, logo transfers cancelled and waited for.
    void stop_for_close();
    void _setup_window();
    void _setup_ui();
    void fit_source_combo();
    guide::GuideIndexPtr index_of(const QString &key) const;
    void after_poll(std::function<void()> fn);
    // Whether a poll for `key` goes on: not when another source is shown, nor
    // once the window closed (the wait is then taken up again on reopening).
    bool poll_goes_on(const QString &key);
    // The grid emptied, for a source that has nothing to show yet.
    void clear_grid();
    void day_change();
    // Rendering steps.
    // `channels_read`: the list is the playlist's (an empty one has no
    // channels), not the failure to read it.
    void render_playlist(const QString &key, const guide::GuideIndexPtr &index,
        const ChannelList &channels, bool channels_read);
    // The main window has this playlist open, and it has no channels.
    bool open_playlist_is_empty(const QString &key) const;
    // Why `key` shows no guide while the engine works on none of it: its
    // playlist has no channels, it has no guide address, or its download
    // brought none.
    void show_nothing_to_show(const QString &key);
    void _render_xtream_epg_data(const QString &key, const guide::GuideIndexPtr &index);
    void present(const QString &status);
    void render_failed(const QString &message);
    void start_render_worker(std::function<QVariant(const std::atomic<bool> &)> fn,
        std::function<void(const QVariant &)> on_answer,
        std::function<void(const QString &)> on_error);
    void drop_render_worker();
    bool play_row(const GuideGridChannel &channel, const QString &fallback_name);

    // The rendering now running, and the line of the workers it waits for
    // (only the newest one's answer counts).
    quint64 _render_generation = 0;
    xtream::RequestLine _render_line;
};

// The pieces of rendering that need no window, for tests.
// Programmes of a list that overlap [day_start, day_end), sorted by start.
QList<guide::GuideProgramme> programmes_of_day(
    const guide::ProgrammeList &list, double day_start, double day_end);
// One live stream list answer applied to the rows: the targets by guide id,
// with row names and logos completed. Throws std::runtime_error for an answer
// that is not a list of records.
void apply_live_streams(const Json &answer, const Json &account, const QString &live_extension,
    QList<GuideGridChannel> &rows, QHash<QString, GuidePlaybackTarget> &mapping);
// Escapes guide text for rich-text labels, tooltips and boxes.
QString escape_guide_text(const QString &text);

// View > "Global TV Guide": the one grid guide window, made on first opening
// and kept once opened (closing only hides it).
class GlobalTVGuide : public QObject
{
    Q_OBJECT
public:
    // Each window made gets a copy of `hooks`; `main_window` parents it.
    GlobalTVGuide(TVGuideHooks hooks, guide::GuideEngine *engine, QWidget *main_window);

    // The kept window; none before the first opening or once destroyed.
    TVGuideWindow *window() const { return window_.data(); }
    // Shows the kept window again (maximized when it was minimized, in front,
    // refreshed), else a new one, maximized and loading.
    void show();
    // Hands a new index to the kept window, which shows it for its source.
    void take_epg_data(const QString &key);
    // A theme change restyles the window while it is visible.
    void apply_theme();

private:
    TVGuideHooks hooks_;
    guide::GuideEngine *engine_;
    QWidget *main_window_;
    QPointer<TVGuideWindow> window_;
};

} // namespace tvguide
