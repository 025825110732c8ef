#pragma once

// MPVWidget: the video area. Owns one libmpv player, starts addresses in it,
// confirms from libmpv's reports that a start really runs (or reports that it
// failed), turns libmpv's properties, events and log lines into Qt signals,
// and records the running stream through libmpv's stream recorder.
//
// Threads: libmpv reports arrive on the player's own event thread (see
// MpvPlayer). Handlers there only store the widget's atomic fields, set libmpv
// properties and emit signals; anything that touches the owner, a widget or a
// setting is queued to the interface thread.

#include "libmpv.h"
#include "mpv_player.h"

#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class GLVideoSurface;

// The owner operations a player widget looks up on the parent it was built
// with. An owner may offer some and not others: `offers` answers per operation.
class PlayerOwner
{
public:
    enum Operation {
        GetSavedVolume = 1,
        GetSavedMute = 2,
        SaveVolume = 4,
        SaveMute = 8,
        DirectLocalPlayback = 16,
    };
    virtual ~PlayerOwner() = default;
    virtual bool offers(Operation op) const = 0;
    // None: no volume saved yet.
    virtual std::optional<double> get_saved_volume() { return std::nullopt; }
    virtual std::optional<bool> get_saved_mute() { return std::nullopt; }
    virtual void save_volume(double) { }
    virtual void save_mute(bool) { }
    // Read from any thread: one atomic value in the owner.
    virtual bool direct_local_playback() const { return false; }
};

// A value shared between the interface thread and the event thread, replaced
// and read as a whole.
// Filters that are on: (state key, filter string) pairs in insertion order.
using FilterFlags = QList<QPair<QString, QString>>;

template <typename T> class SharedValue
{
public:
    explicit SharedValue(T v = T())
        : value_(std::move(v))
    { }
    T load() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return value_;
    }
    void store(T v)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        value_ = std::move(v);
    }
    operator T() const { return load(); }
    SharedValue &operator=(T v)
    {
        store(std::move(v));
        return *this;
    }

private:
    mutable std::mutex mutex_;
    T value_;
};

using OptText = std::optional<QString>;

// The libmpv values the window's overlays read, as the player last reported
// them. An invalid QVariant stands for "not available".
struct PlayerSnapshot
{
    QVariant time_pos;
    QVariant duration;
    QVariant demuxer_cache_state;
    QVariant demuxer_cache_time;
    QVariant demuxer_cache_duration;
    QVariant video_params;
    QVariant width;
    QVariant height;
    QVariant seekable;
    // The option cache-secs as set_recording_mode last set it; none before.
    std::optional<double> cache_secs;
};
using DebugCallback = std::function<void(const QString &prefix, const QString &message)>;
using RecordPathProvider = std::function<OptText()>;

namespace mpvwidget {
// Start time-out of one playback, and the least time between two positions.
inline constexpr int PLAYBACK_START_TIMEOUT_MS = 10000;
inline constexpr double POSITION_EMIT_INTERVAL_S = 5.0;
inline constexpr double RIGHT_CLICK_DEBOUNCE_S = 0.2;
// Off: when on (and the widget debugs), every libmpv event is written out.
inline constexpr bool MPV_LOG_ALL_EVENTS = false;

// The video parameters in the order the diagnostics write them; any other
// parameter follows in name order.
inline constexpr const char *VIDEO_PARAMS_ORDER[] = { "pixelformat", "average-bpp", "w", "h",
    "dw", "dh", "crop-x", "crop-y", "crop-w", "crop-h", "aspect", "aspect-name", "par", "sar",
    "sar-name", "colormatrix", "colorlevels", "primaries", "gamma", "sig-peak", "light",
    "chroma-location", "stereo-in", "rotate" };
// Video outputs that draw with the graphics card; any other one means libmpv
// fell back to decoding and drawing on the CPU.
inline constexpr const char *GPU_VIDEO_OUTPUTS[] = { "gpu", "gpu-next", "libmpv" };
// The lines of the video-parameter report.
QStringList video_params_lines(const QVariantMap &params);
// The lines of the video pipeline report for libmpv's current-vo and
// hwdec-current values (invalid: no value).
QStringList video_pipeline_lines(const QVariant &vo, const QVariant &hwdec);

// True for libmpv's log line of a seek it refused: a stream without ranges
// seeks only inside what it has cached, and libmpv says so in its log alone.
bool is_seek_refusal(const QString &component, const QString &message);
// For libmpv's log line of a filter it could not run, the list that holds it:
// "vf" or "af", or "" when the line does not say (a filter that could not be
// created). None for every other line. libmpv takes a new list at once and
// builds its filters only as the stream flows through them, so its log is
// where a refused filter shows.
std::optional<QString> filter_refusal(
    const QString &level, const QString &component, const QString &message);

// True exactly when TARKEL_DEBUG is "1"; read once.
bool _DEBUG();
void _placeholder_log(const QString &message);
// The process's libmpv binding, or null when loading failed (then
// MPV_LOAD_ERROR holds the reason and start-up stops before any widget).
platform::libmpv::BindingPtr mpv_binding();
std::optional<QString> MPV_LOAD_ERROR();
// True when frames go through the OpenGL render surface.
bool _render_api(const platform::OsName &os_name = std::nullopt);
// False where the window system offers no OpenGL: no render surface is made
// there and libmpv gets no picture to draw.
bool _opengl_available();
// $IPTV_SCREENSHOTS_DIR when set and not empty, else the platform's folder.
QString _get_screenshots_dir(const platform::Env &env = platform::process_env());
// The one monotonic clock of the position throttle, in seconds.
double monotonic_seconds();
// The diagnostics printer of a widget given none: "prefix message" lines on
// standard output.
DebugCallback stdout_debug_printer();
} // namespace mpvwidget

class MPVWidget : public QWidget
{
    Q_OBJECT

public:
    class _MouseOverlay;

    MPVWidget(QWidget *parent = nullptr, bool debug_enabled = false, DebugCallback debug_cb = {},
        bool force_window = false, const QString &tag = QString(), bool defer_player = false,
        bool keep_open_pause = true);
    ~MPVWidget() override;

    // Player creation with the per-OS option rules; a failure to create or
    // initialise the player throws MpvError and leaves `player` empty.
    void create_player();
    // The same in three steps, for an owner that makes the player on another
    // thread: the recipe is read on the interface thread; make_player needs
    // nothing of the widget, so it may run anywhere (it throws MpvError as
    // create_player does); adopt_player, back on the interface thread, gives
    // the player its observers and the render context.
    struct PlayerRecipe
    {
        platform::OptionSet options;
        double volume = 100.0;
        bool muted = false;
        QString screenshot_dir;
        // Diagnostics; empty when the widget does not debug.
        std::function<void(const QString &)> debug;
    };
    PlayerRecipe player_recipe();
    static std::unique_ptr<MpvPlayer> make_player(
        const PlayerRecipe &recipe, MpvPlayer::LogHandler log_handler);
    // Does nothing with an empty one; the widget must have no player yet.
    void adopt_player(std::unique_ptr<MpvPlayer> made);
    // Frees the render context, stops, joins the event thread, terminates.
    // Does nothing once the player is gone. A player whose core does not
    // answer within CORE_ANSWER_WAIT_MS is stranded (MpvPlayer::strand)
    // instead: every step would wait on that core without limit.
    void cleanup();
    // The first part of cleanup, for an owner that ends the player elsewhere:
    // frees the render surface and stops the event thread (no handler of this
    // widget runs afterwards), then hands the player over; nothing when the
    // player was stranded.
    std::unique_ptr<MpvPlayer> detach_player();
    static constexpr int CORE_ANSWER_WAIT_MS = 1500;

    // Starts `url`; an empty address is ignored. A failing load command throws.
    void play(const QString &url, const OptText &record_path = std::nullopt,
        RecordPathProvider record_path_provider = {});
    bool is_starting_new_playback() const { return _starting_new_playback.load(); }
    // Words drawn over the picture by libmpv's on-screen display, centred: a
    // headline and a smaller line under it, in the interface's language (a
    // clip itself carries none). They stay until the next play() or
    // clear_caption().
    void set_caption(const QString &headline, const QString &detail);
    void clear_caption();
    bool has_caption() const { return _caption_shown; }
    // The caption's headline and line under it, "\n" between; "" for none.
    QString caption_text() const { return _caption_shown ? _caption_text : QString(); }
    // The rows of the widget the window's own overlays cover: libmpv's
    // on-screen messages start below the top `top_px` (the watermark) and its
    // subtitles stay above the bottom `bottom_px` (the floating toolbar); 0
    // gives libmpv's own margin back. Sent only when the margin changes.
    void keep_messages_below(int top_px);
    void keep_subtitles_above(int bottom_px);
    // libmpv's own margins, in its scaled pixels.
    static constexpr int OSD_MARGIN_Y_DEFAULT = 22;
    static constexpr int SUB_MARGIN_Y_DEFAULT = 34;
    // Scaled pixels between an overlay and the text kept clear of it.
    static constexpr int CLEAR_GAP = 8;
    // The margin that keeps text clear of `covered_px` of an area `height_px`
    // high, in libmpv's scaled pixels (720 to the area's height): never less
    // than `fallback`. Covered rows beyond the area count as the whole area.
    static int clear_margin(int covered_px, int height_px, int fallback);
    // For an owner that loads into `player` itself: the next load's own
    // playlist entry confirms it (as after play(), without its start time-out).
    void rearm_start_detection(const QString &url);

    // The in-picture watermark: an image drawn into the decoded picture by
    // libmpv's complex filter graph. Off unless the owner switches it on.
    void set_watermark_image(const OptText &path);
    void set_watermark_enabled(bool enabled);
    void _init_watermark_overlay();
    void _apply_watermark_filter();
    // The graph handed to libmpv for files that have video ("" for none);
    // read on the event thread when a file has loaded.
    SharedValue<QString> _watermark_graph;
    void _install_watermark_graph_for_file();
    // For a file already playing when the filter is switched on or changed.
    void _install_watermark_graph_now();

    // Recording through libmpv's stream recorder.
    void set_record_path(const OptText &record_path, RecordPathProvider record_path_provider = {});
    void set_recording_mode(bool enabled, bool low_latency = true);

    // The observed values the overlays read, copied under a lock: a poll or a
    // layout never waits on libmpv.
    PlayerSnapshot snapshot() const;

    // Called before every seek the program sends. libmpv refuses its own
    // refresh of the picture after a filter or track change on a paused or
    // ended stream that cannot seek, in the same words; only a refusal that
    // follows a seek asked for is reported (seekRefused).
    void note_seek_request() { _seek_requested = true; }

    // Render surface hooks.
    void release_render_surface();
    bool _render_ready() const;

    // Diagnostic output ("[MPVWidget<tag>]" prefix) while debug_enabled.
    void _debug(const QString &message) const;
    QString debug_prefix() const;
    // Once per playback while debugging: the parameters given, or else the
    // last observed ones.
    void _log_video_params(const std::optional<QVariantMap> &params = std::nullopt);
    // The video output and decoder in use, with a warning when libmpv fell
    // back from the graphics card.
    void _log_video_pipeline();
    // An event as text: its fields in a fixed order first, then the rest by name.
    QString _format_event(const MpvEvent &event) const;

    // State (see the field notes in the implementation file for who writes what).
    QString log_tag;
    QPointer<QWidget> main_parent;
    bool debug_enabled = false;
    DebugCallback debug_cb;
    std::atomic<bool> playback_started { false };
    // libmpv reached the end of the stream (kept open on its last frame);
    // false again once a new playback or a seek moves off the end.
    std::atomic<bool> stream_at_end { false };
    QTimer *error_timeout = nullptr;
    SharedValue<OptText> current_url;
    OptText current_record_path;
    bool recording_active = false;
    RecordPathProvider record_path_provider;
    OptText _pending_record_path;
    std::atomic<bool> _starting_new_playback { false };
    // A filter was refused while the current start was in progress.
    std::atomic<bool> filter_refused_in_start { false };
    bool _caption_shown = false;
    QString _caption_text;
    bool watermark_enabled = false;
    OptText watermark_path;
    // Filters switched on from the menus, in the order they were switched on
    // (state key, filter string). They outlive a change of stream, as
    // libmpv keeps its filter lists from one file to the next.
    FilterFlags _vf_flags;
    FilterFlags _af_flags;
    std::atomic<double> current_duration { 0.0 };
    std::atomic<double> _last_position_emit { 0.0 };
    double position_emit_interval = mpvwidget::POSITION_EMIT_INTERVAL_S;
    std::atomic<double> _buffering_percent { NAN }; // NaN: none
    std::atomic<bool> _paused_for_cache { false };
    std::atomic<bool> _playback_restart_seen { false };
    // A seek was sent and has neither landed nor been refused yet.
    std::atomic<bool> _seek_requested { false };
    std::atomic<bool> _video_params_logged { false };
    QString screenshot_dir;
    bool uses_render_api = false;
    OptText _pending_render_url;
    GLVideoSurface *_gl_surface = nullptr;
    _MouseOverlay *_mouse_overlay = nullptr;
    std::unique_ptr<MpvPlayer> player;
    bool _force_window = false;
    bool _keep_open_pause = true;
    bool watermark_filter_applied = false;
    QStringList _event_log_fields;
    double _last_right_click_time = 0.0;

    // Which start a report belongs to. Every play() opens a new generation;
    // libmpv's playlist entry of that start's load is what its confirmation
    // must come from, so reports left over from the previous file never
    // confirm the new one.
    std::atomic<quint64> _start_generation { 0 };
    std::atomic<qint64> _expected_entry_id { NO_ENTRY };
    std::atomic<qint64> _started_entry_id { NO_ENTRY };
    std::atomic<qint64> _restart_entry_id { NO_ENTRY };
    static constexpr qint64 NO_ENTRY = -1;
    static constexpr qint64 ANY_ENTRY = -2; // libmpv did not say which entry it loaded

    // Seams for tests: the clock of the position throttle and the wall clock
    // of the right-click debounce, both in seconds.
    std::function<double()> monotonic_clock = mpvwidget::monotonic_seconds;
    std::function<double()> wall_clock;
    int playback_start_timeout_ms = mpvwidget::PLAYBACK_START_TIMEOUT_MS;

signals:
    void playbackStarted();
    void doubleClicked();
    void fullscreenRequested();
    void playbackFailed();
    void playbackEnded(const QString &reason);
    void streamEnded();
    void recordingStarted(const QString &path);
    void recordingStopped();
    // A recording whose file cannot be opened: nothing is recorded.
    void recordingFailed(const QString &path, const QString &reason);
    void _playbackConfirmed(quint64 generation);
    void positionUpdated(double position, double duration);
    void pauseToggled(bool paused, double position);
    void bufferingChanged(double percent, bool paused_for_cache);
    void rightClicked(const QPoint &global_pos);
    // A seek the program sent that the stream refused (emitted on the
    // player's event thread).
    void seekRefused();
    // A filter libmpv could not run: `list` is "vf", "af" or "" (it did not
    // say which); emitted on the player's event thread.
    void filterRefused(const QString &list);

public:
    // Handlers run on the player's event thread (public for tests that feed
    // them values directly).
    void on_fullscreen_change(const QString &name, const QVariant &value);
    void on_volume_change(const QString &name, const QVariant &value);
    void on_mute_change(const QString &name, const QVariant &value);
    void on_pause_change(const QString &name, const QVariant &value);
    void on_time_pos_change(const QString &name, const QVariant &value);
    void on_frame_count_change(const QString &name, const QVariant &value);
    void on_duration_change(const QString &name, const QVariant &value);
    void on_video_params_change(const QString &name, const QVariant &value);
    void on_eof_reached(const QString &name, const QVariant &value);
    void on_buffering_change(const QString &name, const QVariant &value);
    void on_paused_for_cache(const QString &name, const QVariant &value);
    void on_playback_restart(const MpvEvent &event);
    void on_end_file(const MpvEvent &event);
    void on_any_event(const MpvEvent &event);
    void on_client_message(const MpvEvent &event);
    void _mpv_log(const QString &level, const QString &component, const QString &message);
    void _emit_buffering_state();
    void _maybe_emit_position(double pos);
    // Stores one observed value into the snapshot (event thread).
    void _store_snapshot_value(const QString &name, const QVariant &value);

    // Interface-thread parts of the start protocol and the pause handling.
    void _check_playback_timeout();
    void _on_playback_confirmed_slot(quint64 generation);
    // Ends a running recording; with `stop_player`, also stops what plays.
    void _stop_and_clear_for_new_playback(bool stop_player = true);
    bool _is_local_playback() const;
    bool _set_stream_record(const QString &path);
    void _handle_pause(const QVariant &value, double position);
    void _emit_right_click(const QPoint &pos);
    void _on_render_ready();
    // A move into another window (picture-in-picture and back): the render
    // context goes before Qt drops the GL context, and the new one brings the
    // same file's picture back by selecting its video track again.
    void _suspend_render_for_move();
    void _resume_render_after_move();
    void _remember_video_track();
    QVariant _restore_vid;
    void _attach_render_surface();
    void _load_url(const QString &url);
    void _unpause_new_file();
    void _maybe_confirm(const QVariant &value);
    void on_start_file(const MpvEvent &event);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    mutable std::mutex _snapshot_mutex;
    PlayerSnapshot _snapshot;
    // The margins last sent (-1: none yet).
    int _osd_margin_sent = -1;
    int _sub_margin_sent = -1;
    void _send_margin(const char *name, int margin, int &sent);

    PlayerOwner *owner() const;
    // Strands a player whose core does not answer; true when it did.
    bool _strand_if_stuck();
};

// Transparent child above the picture that takes the mouse for the widget.
class MPVWidget::_MouseOverlay : public QWidget
{
public:
    explicit _MouseOverlay(MPVWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    MPVWidget *owner_;
};
