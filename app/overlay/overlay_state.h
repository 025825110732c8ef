#pragma once

// The state and the rules of the controls that float over the video: where the
// toolbar, the buffer bar, its fills and its three labels go, the hover band at
// the bottom of the video and the two visibility rules, the numbers behind the
// buffer bar read from the player's snapshot, the label texts, seeking by a
// ratio along the bar, and the bookkeeping of a drag and of a right-click.
//
// Nothing here touches a widget or libmpv: the main window holds one
// OverlayState, feeds it what it measured (rectangles, size hints, flags, the
// player's last reported values) and applies what it answers.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace overlay {

// The toolbar height the hover band grows with, and the layout's distances.
struct OverlayGeometry
{
    static constexpr int margin = 18; // toolbar bottom to container bottom
    static constexpr int margin_from_bottom = 18; // the same, as the bar's position uses it
    static constexpr int gap_above_toolbar = 54; // toolbar top to bar bottom
    static constexpr double bar_share = 0.65; // bar width without a toolbar to follow
    static constexpr int min_bar_width = 80;
    static constexpr int inset = 3; // fills inside the bar, on each side
    static constexpr int min_fill_height = 2;
    static constexpr int label_offset = 16; // bar bottom to the labels' top
    static constexpr int panel_gap = 10; // the controls to a side panel beside or above them
};

// Halving as the layout does it: floor toward negative infinity, so a
// container narrower than the toolbar still centres consistently.
constexpr int floor_half(int v)
{
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

// ---- Layout ---------------------------------------------------------------------

struct LayoutInput
{
    QRect container;
    // The toolbar's size hint; none without a toolbar.
    std::optional<QSize> toolbar_hint;
    int toolbar_height = 0; // its current height
    bool has_bar = false;
    int bar_height = 24;
    bool bar_visible = false;
    double progress_percent = 0.0;
    double fill_percent = 0.0;
    bool cache_fill_enabled = true;
    // Size-hint widths of the labels (left, cache, right); none without the label.
    std::optional<int> left_width, cache_width, right_width;
    // A panel shown over the video's right side at its full size (the guide
    // panel); none while none shows.
    std::optional<QRect> side_panel;
};

struct LayoutResult
{
    std::optional<QPoint> toolbar_pos;
    std::optional<QRect> bar;
    // Set only while the bar is visible: the fills keep their last geometry otherwise.
    std::optional<QRect> progress_fill;
    std::optional<QRect> cache_fill;
    bool cache_fill_visible = true;
    std::optional<QPoint> left_label, cache_label, right_label;
    // Where the side panel has to end so that the controls under it stay
    // free; none: it keeps its full height.
    std::optional<int> side_panel_bottom;
};

// The toolbar and the bar are centred in the container, or, while a side
// panel shows, in the width the panel leaves; where they do not fit there,
// they stay centred and the panel ends above them.
LayoutResult compute_layout(const LayoutInput &in);

// ---- Buffer values ----------------------------------------------------------------

using Range = std::pair<double, double>;

// What the player last reported, as the poll reads it.
struct PlayerReadings
{
    QVariant time_pos;
    QVariant duration;
    QVariant cache_state;
    QVariant cache_time;
    QVariant cache_duration;
    std::optional<double> cache_secs; // none or 0: no clamp
    // libmpv's "seekable": a stream it cannot seek in is live, whatever
    // "duration" says (for such a stream that is only the end of its cache).
    QVariant seekable;
};

// Whether libmpv said outright that the stream cannot be sought.
bool reported_unseekable(const QVariant &seekable);

// A value the poll reads as a number: numbers and numeric texts; NaN,
// infinities and everything else are no number.
std::optional<double> to_float(const QVariant &value);

// The entries of "seekable-ranges" kept as (start, end): a two-value list or a
// map with "start" and "end" whose values convert and whose end is not before
// its start; anything else is skipped.
std::vector<Range> parse_seekable_ranges(const QVariant &ranges);

// H:MM:SS from an hour up, M:SS below; the fraction dropped.
QString format_timecode(double seconds);

// Label texts before translation of the fixed words: the cache label is either
// the seconds or unknown, the right label either a time or "Live".
struct LabelTexts
{
    QString left;
    std::optional<int> cache_seconds; // none: "Cache: --"
    std::optional<QString> right; // none: "Live"
};

// ---- Visibility rules --------------------------------------------------------------

// The modes both rules read.
struct Modes
{
    bool pip = false;
    bool multiview = false;
    bool placeholder = false;
    bool fullscreen = false;
};

// What the toolbar rule does; `act` false: nothing at all.
struct ToolbarDecision
{
    bool act = false;
    bool visible = false;
    bool raise = false;
    bool layout = false;
};

struct BarDecision
{
    bool act = false;
    bool visible = false;
    bool raise = false; // bar and labels, when shown
    bool layout = false;
    bool refresh_labels = false; // picture-in-picture: the labels' texts afterwards
    bool show_toolbar = false; // the pointer brings the toolbar up (with auto-hide)
};

// ---- The state ---------------------------------------------------------------------

class OverlayState
{
public:
    // Auto-hide delays (a test may shorten them).
    int autohide_ms = 2200;
    int autohide_buffering_ms = 900;
    int autohide_after_start_ms = 3000;

    // Hover and buffering flags.
    bool toolbar_hover_active = false;
    bool buffer_hover_active = false;
    bool toolbar_buffering = false;
    bool show_floating_toolbar = true;
    int buffer_hover_threshold = 220;
    int buffer_hover_margin_above_toolbar = 220;
    int buffer_hover_windowed_extra = 60;

    // The numbers behind the buffer bar.
    double play_pos = 0.0;
    double duration = 0.0;
    double progress_percent = 0.0;
    double fill_percent = 0.0;
    std::optional<double> cache_seconds;
    std::vector<Range> seekable_ranges;
    bool scrub_active = false;

    // The band at the bottom of `container` (its own rectangle) that keeps the
    // controls up; only the point's row matters once it lies inside.
    bool band_contains(const QRect &container, const QPoint &local_point, int toolbar_height,
        bool fullscreen) const;

    ToolbarDecision toolbar_rule(bool has_toolbar, const Modes &modes) const;
    BarDecision bar_rule(bool has_bar, const Modes &modes) const;
    // The bar's visibility as the hover update decides it (no placeholder row).
    bool bar_visible_for_hover(const Modes &modes) const;

    // The 500 ms poll over the player's last reported values.
    void poll(const PlayerReadings &readings, bool cache_fill_enabled);
    // The position slot: position and duration (none or 0: 0.0; an
    // unseekable stream has none) and the progress.
    void set_position(
        std::optional<double> position, std::optional<double> duration, bool unseekable = false);
    LabelTexts label_texts() const;

    // Seeking: whether a press starts a drag, and the stream time of a ratio
    // along the bar (clamped to 0..1); none when there is nothing to seek in.
    bool can_seek() const;
    std::optional<double> seek_target(double ratio) const;
    // After a seek the player accepted.
    void seek_done(double target);
};

// One seek at a time during a drag: while one is in flight only the newest
// target waits, and the last one of a drag (the release) is always sent. A
// reply that never comes (the player was replaced) holds nothing back for long.
class SeekPacer
{
public:
    static constexpr qint64 STALE_MS = 2000;

    // Returns the target to send now, or none when it has to wait.
    std::optional<double> request(double target, qint64 now_ms);
    // The reply of the seek in flight arrived; returns the waiting target to
    // send next (then in flight from `now_ms`), if any.
    std::optional<double> reply(qint64 now_ms);
    bool in_flight() const { return in_flight_; }

private:
    bool in_flight_ = false;
    qint64 sent_at_ = 0;
    std::optional<double> waiting_;
};

// One mouse move as the hover logic saw it. The toolkit offers a move to each
// widget up the parent chain as copies with the same time stamp and screen
// position; an offer of the same move that finds the flags as the last one
// left them has nothing to change.
struct MoveMemo
{
    bool valid = false;
    quint64 timestamp = 0;
    QPoint global;
    bool toolbar_hover = false;
    bool buffer_hover = false;
    bool placeholder = false;

    bool repeats(quint64 ts, const QPoint &g, bool toolbar, bool buffer, bool idle) const
    {
        return valid && ts == timestamp && g == global && toolbar == toolbar_hover
            && buffer == buffer_hover && idle == placeholder;
    }
};

// Press, release, the toolkit's context-menu event of the same click and the
// player widget's own report of it (which comes a turn later) are one
// right-click: once a menu opens for a click, nothing opens another until the
// next click begins (a right press, or the keyboard's menu key). The menu
// counts from the moment it opens: it runs its own loop, which delivers the
// rest of the click while it is up.
class RightClickGate
{
public:
    void press() { shown_ = false; }
    bool may_open() const { return !shown_; }
    void menu_opening() { shown_ = true; }
    // The handler showed nothing after all: the click may still open one.
    void menu_not_shown() { shown_ = false; }

private:
    bool shown_ = false;
};

} // namespace overlay
