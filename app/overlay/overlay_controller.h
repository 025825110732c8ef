#pragma once

// The controls over the video as the window shows them: the layout of the
// toolbar, the buffer bar and its labels, the 500 ms buffer poll, the two
// visibility rules with the hover band and its 120 ms poll, seeking on the
// buffer bar, the loading spinner over the video and the opening of the video
// menu. The decisions are OverlayState's; this object measures the widgets,
// feeds it and applies the answers. The window's modes and the neighbours laid
// out with the overlays are reached through the hooks.
//
// Nothing on these paths waits on libmpv: the poll reads the player widget's
// snapshot of the values libmpv reported, and a bar seek is sent without
// waiting for its reply.

#include "overlay_state.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class MPVWidget;
class MpvPlayer;
class QEvent;
class QLabel;
class QMouseEvent;
class QMovie;
class QTimer;
class QWidget;
namespace theme {
struct ThemePalette;
}

namespace overlay {

class FloatingToolbar;

// The window's widgets over the video; any may be null.
struct OverlayWidgets
{
    QWidget *container = nullptr; // the video area they float in
    QWidget *bar = nullptr;
    QWidget *progress_fill = nullptr;
    QWidget *cache_fill = nullptr;
    QLabel *time_left = nullptr;
    QLabel *cache_label = nullptr;
    QLabel *time_right = nullptr;
    // The spinner over the video while a stream starts, and its animation.
    QLabel *loading = nullptr;
    QMovie *loading_movie = nullptr;
};

struct OverlayHooks
{
    // The window's modes the visibility rules read.
    std::function<bool()> fullscreen;
    std::function<bool()> pip_active;
    std::function<bool()> multiview_active;
    // The idle clip shows: no controls and no menu over it.
    std::function<bool()> idle;
    // False for a local file played directly: it has no cache to show.
    std::function<bool()> cache_fill_enabled;
    // The main player's widget (its snapshot and its place in the video area)
    // and the player bar seeks go to; null: none.
    std::function<MPVWidget *()> player_widget;
    std::function<MpvPlayer *()> player;
    // A mouse move over the window: the pointer shows again.
    std::function<void()> cursor_activity;
    // The watermark label, which may sit above the bar's labels.
    std::function<QWidget *()> watermark;
    // Neighbours placed after the overlays: the watermark, and the guide
    // panel, ending at `bottom` when the controls need the room under it.
    std::function<void()> layout_watermark;
    std::function<void(std::optional<int> bottom)> layout_guide_panel;
    // Where the guide panel stands at its full size while it is shown.
    std::function<std::optional<QRect>()> guide_panel_rect;
    // Whether the main player records: the toolbar's record button shows it.
    std::function<bool()> recording;
};

class OverlayController : public QObject
{
    Q_OBJECT

public:
    static constexpr int BUFFER_POLL_MS = 500;
    static constexpr int HOVER_POLL_MS = 120;
    // The spinner animates once a start has lasted longer than a glance;
    // until then it shows its first frame (every animation frame recomposes
    // the whole window over the video surface).
    static constexpr int LOADING_ANIMATION_DELAY_MS = 250;

    explicit OverlayController(QObject *parent = nullptr);

    void set_hooks(OverlayHooks hooks) { hooks_ = std::move(hooks); }
    // Makes the buffer bar, its fills and labels and the loading spinner in
    // the video area, hidden; the bar's events go to `event_filter` first.
    void build_widgets(QWidget *container, QObject *event_filter);
    const OverlayWidgets &widgets() const { return w_; }
    void set_toolbar(FloatingToolbar *toolbar) { toolbar_ = toolbar; }

    OverlayState &state() { return state_; }
    const OverlayState &state() const { return state_; }

    // Opens the video menu at a screen position (none: at the cursor) and
    // says whether it was shown: the player menus' menu, or a test's stand-in.
    // Without it a right-click on the video is passed on.
    std::function<bool(const std::optional<QPoint> &)> video_menu_handler;

    // The buffer and hover polls run from the end of the window's construction.
    void start_polls();
    QTimer *buffer_poll_timer() const { return buffer_poll_timer_; }
    QTimer *hover_poll_timer() const { return hover_poll_timer_; }
    QTimer *autohide_timer() const { return autohide_timer_; }
    QTimer *loading_animation_timer() const { return loading_animation_timer_; }

    // ---- Layout ----
    void layout();
    // Puts the player widget back under every overlay of the video area.
    void restack();

    // ---- Buffer values and labels ----
    void poll_buffer();
    void refresh_labels();
    // The player's position report (seconds; an unseekable stream shows live).
    void set_position(double pos, double duration);
    bool cache_fill_enabled() const;

    // ---- Visibility rules and hover ----
    void update_toolbar_visibility();
    void update_bar_visibility();
    void show_toolbar_for_interaction(bool autohide = true);
    void maybe_hide_toolbar_fullscreen();
    void update_hover_from_global(const QPoint &global_point);
    // A mouse move seen by the window's filter (`cursor_activity`: anywhere
    // in the program) or by the video area.
    void hover_from_move(const QMouseEvent *event, bool cursor_activity);
    void poll_hover();
    // The pointer left the video area or the player (maybe onto an overlay).
    void pointer_left_video_area();
    void toggle_floating_toolbar();

    // ---- Seeking on the buffer bar ----
    bool bar_can_seek() const;
    void seek_at_ratio(double ratio);
    // An event of the bar: the pointer over it keeps the controls up, a left
    // press starts a drag that seeks. True when the event was used.
    bool bar_event(QEvent *event);

    // ---- Right-click on the video ----
    // A right press anywhere, or the keyboard's menu key: a new click begins.
    void note_right_press() { right_click_gate_.press(); }
    // Whether this click may still open a menu (none was shown for it yet).
    bool menu_may_open() const { return right_click_gate_.may_open(); }
    bool open_video_menu(const std::optional<QPoint> &global_pos);
    void on_player_right_click(const QPoint &global_pos);

    // ---- Loading spinner ----
    void show_loading(bool visible);

    // ---- Playback's moments ----
    // A stream started: outside fullscreen and multi-view the toolbar comes
    // up for a while.
    void show_toolbar_after_start();
    // The idle clip shows (or gives way to a stream): the controls leave it.
    void set_idle(bool idle);

    // ---- The toolbar's buttons (nothing before the toolbar is built) ----
    // Without values: not paused, and playing once the main player started.
    void show_play_state(
        std::optional<bool> paused = std::nullopt, std::optional<bool> playing = std::nullopt);
    void show_recording();
    void apply_toolbar_theme(const theme::ThemePalette &palette);

    // ---- Look ----
    void apply_bar_theme(const QString &theme, const theme::ThemePalette &palette);
    void apply_label_theme(const QString &theme, const theme::ThemePalette &palette);

private:
    Modes modes() const;
    bool band_contains(const QPoint &local_point) const;
    void apply_label_texts();
    void send_seek(double target);
    void on_seek_reply(double target, int error);
    void update_bar_mask();
    void update_label_masks();
    // The player's subtitles stay above the toolbar while it shows.
    void keep_subtitles_clear();

    OverlayHooks hooks_;
    OverlayWidgets w_;
    FloatingToolbar *toolbar_ = nullptr;
    OverlayState state_;
    SeekPacer seek_pacer_;
    RightClickGate right_click_gate_;
    // The last mouse move the hover logic evaluated: the toolkit offers one
    // move to every widget up the parent chain, and each offer passes the
    // filter; the repeats change nothing.
    MoveMemo hover_move_memo_;
    QTimer *buffer_poll_timer_ = nullptr;
    QTimer *hover_poll_timer_ = nullptr;
    QTimer *autohide_timer_ = nullptr;
    QTimer *loading_animation_timer_ = nullptr;
};

} // namespace overlay
