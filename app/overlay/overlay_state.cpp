#include "overlay_state.h"

#include "playback_rules.h"

#include <algorithm>
#include <cmath>

namespace overlay {

namespace {

// Real pixel widths to whole pixels: the fraction is dropped.
int whole(double v)
{
    return int(std::trunc(v));
}

double clamp_percent(double v)
{
    return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 100.0);
}

// No value (or an empty one, or 0) reads as 0.0; a value that is no number
// leaves the member as it was.
void read_number(const QVariant &value, double &member)
{
    if (!playback::value_truth(value)) {
        member = 0.0;
        return;
    }
    if (const auto n = to_float(value))
        member = *n;
}

// A fill of the bar at `percent` of the whole bar width, inside the inset.
QRect fill_rect(int bar_width, int bar_height, double percent)
{
    const int inset = OverlayGeometry::inset;
    const int width = whole(bar_width * percent / 100.0);
    return QRect(inset, inset, std::max(0, width - 2 * inset),
        std::max(OverlayGeometry::min_fill_height, bar_height - 2 * inset));
}

} // namespace

// ---- Layout ---------------------------------------------------------------------

LayoutResult compute_layout(const LayoutInput &in)
{
    LayoutResult out;
    const QRect &r = in.container;
    const int w = r.width();
    const int h = r.height();

    int toolbar_width = 0;
    int toolbar_hint_height = 0;
    std::optional<int> toolbar_x;
    std::optional<int> toolbar_y;
    bool beside_panel = false;
    if (in.toolbar_hint) {
        toolbar_width = in.toolbar_hint->width();
        toolbar_hint_height = in.toolbar_hint->height();
        int x = r.x() + floor_half(w - toolbar_width);
        if (in.side_panel) {
            const int free_width = in.side_panel->left() - OverlayGeometry::panel_gap - r.x();
            if (toolbar_width <= free_width) {
                x = r.x() + floor_half(free_width - toolbar_width);
                beside_panel = true;
            }
        }
        const int y = r.y() + h - toolbar_hint_height - OverlayGeometry::margin;
        toolbar_x = std::max(r.x(), x);
        toolbar_y = std::max(r.y(), y);
        out.toolbar_pos = QPoint(*toolbar_x, *toolbar_y);
    }
    // Controls that do not fit beside the panel keep their place; the panel
    // ends above the highest of them.
    const auto end_panel_above = [&](int top) {
        if (in.side_panel && toolbar_x && !beside_panel)
            out.side_panel_bottom = top - OverlayGeometry::panel_gap;
    };

    if (!in.has_bar) {
        if (toolbar_y)
            end_panel_above(*toolbar_y);
        return out;
    }
    int bar_width = toolbar_width != 0 ? toolbar_width : whole(w * OverlayGeometry::bar_share);
    bar_width = std::max(OverlayGeometry::min_bar_width, bar_width);
    const int bar_height = in.bar_height;
    const int bar_x = toolbar_x ? *toolbar_x : r.x() + floor_half(w - bar_width);
    int toolbar_height = 0;
    if (in.toolbar_hint)
        toolbar_height = toolbar_hint_height != 0 ? toolbar_hint_height : in.toolbar_height;
    const int bar_y = r.y() + h - toolbar_height - OverlayGeometry::margin_from_bottom
        - OverlayGeometry::gap_above_toolbar - bar_height;
    out.bar = QRect(bar_x, bar_y, bar_width, bar_height);
    end_panel_above(bar_y);

    if (in.bar_visible) {
        out.progress_fill = fill_rect(bar_width, bar_height, clamp_percent(in.progress_percent));
        out.cache_fill_visible = in.cache_fill_enabled;
        const double fill = in.cache_fill_enabled ? clamp_percent(in.fill_percent) : 0.0;
        out.cache_fill = fill_rect(bar_width, bar_height, fill);
    }

    const int label_top = bar_y + bar_height + OverlayGeometry::label_offset;
    if (in.left_width)
        out.left_label = QPoint(bar_x, label_top);
    if (in.right_width)
        out.right_label = QPoint(bar_x + bar_width - *in.right_width, label_top);
    if (in.cache_width)
        out.cache_label = QPoint(bar_x + floor_half(bar_width - *in.cache_width), label_top);
    return out;
}

// ---- Buffer values ----------------------------------------------------------------

std::optional<double> to_float(const QVariant &value)
{
    const auto n = playback::number_value(value);
    if (!n || !std::isfinite(*n))
        return std::nullopt;
    return n;
}

std::vector<Range> parse_seekable_ranges(const QVariant &ranges)
{
    std::vector<Range> out;
    for (const QVariant &entry : ranges.toList()) {
        std::optional<double> start, end;
        if (entry.typeId() == QMetaType::QVariantList) {
            const QVariantList pair = entry.toList();
            if (pair.size() != 2)
                continue;
            start = to_float(pair[0]);
            end = to_float(pair[1]);
        } else if (entry.typeId() == QMetaType::QVariantMap) {
            // libmpv's own form: {"start": s, "end": e}.
            const QVariantMap map = entry.toMap();
            start = to_float(map.value(QStringLiteral("start")));
            end = to_float(map.value(QStringLiteral("end")));
        }
        if (start && end && *end >= *start)
            out.emplace_back(*start, *end);
    }
    return out;
}

QString format_timecode(double seconds)
{
    const long long total = std::isfinite(seconds) ? (long long)(std::trunc(seconds)) : 0;
    const long long hours = total / 3600;
    const long long minutes = (total % 3600) / 60;
    const long long secs = total % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(secs, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(secs, 2, 10, QLatin1Char('0'));
}

void OverlayState::poll(const PlayerReadings &r, bool cache_fill_enabled)
{
    read_number(r.time_pos, play_pos);
    read_number(r.duration, duration);
    if (reported_unseekable(r.seekable))
        duration = 0.0;

    std::optional<double> cache;
    std::vector<Range> ranges;
    // The cache state: a map, or nothing to read (an empty value counts as an empty map).
    const bool state_is_map
        = !playback::value_truth(r.cache_state) || r.cache_state.typeId() == QMetaType::QVariantMap;
    if (state_is_map) {
        const QVariantMap state = r.cache_state.toMap();
        const auto reader = to_float(state.value(QStringLiteral("reader-pts")));
        const auto end = to_float(state.value(QStringLiteral("cache-end")));
        if (reader && end)
            cache = std::max(0.0, *end - *reader);
        if (!cache) {
            for (const char *key : { "cache_duration", "cache-duration", "fw-duration",
                     "forward-duration", "forward", "buffered-duration", "cache-time" }) {
                if (const auto v = to_float(state.value(QLatin1String(key)))) {
                    cache = std::max(0.0, *v);
                    break;
                }
            }
        }
        const QVariant raw = state.value(QStringLiteral("seekable-ranges"));
        const bool list = !playback::value_truth(raw) || raw.typeId() == QMetaType::QVariantList;
        if (list) {
            ranges = parse_seekable_ranges(raw);
            if (!cache) {
                for (const Range &range : ranges) {
                    if (range.first <= play_pos && play_pos <= range.second) {
                        cache = std::max(0.0, range.second - play_pos);
                        break;
                    }
                }
            }
            if (!cache) {
                double longest = 0.0;
                for (const Range &range : ranges)
                    longest = std::max(longest, range.second - range.first);
                if (longest > 0)
                    cache = longest;
            }
        }
    }
    for (const QVariant *v : { &r.cache_time, &r.cache_duration }) {
        if (const auto n = to_float(*v)) {
            cache = *n;
            break;
        }
    }
    if (cache)
        cache = std::max(0.0, *cache);
    const double option = r.cache_secs.value_or(0.0);
    if (cache && option > 0)
        cache = std::min(*cache, option);

    seekable_ranges = std::move(ranges);
    cache_seconds = cache;

    if (duration > 0) {
        progress_percent = clamp_percent(play_pos / duration * 100.0);
        if (cache_fill_enabled) {
            fill_percent = progress_percent;
            if (cache_seconds) {
                const double until
                    = std::min(duration, std::max(0.0, play_pos) + std::max(0.0, *cache_seconds));
                fill_percent = std::max(progress_percent, clamp_percent(until / duration * 100.0));
            }
        } else {
            fill_percent = 0.0;
        }
    } else {
        progress_percent = 0.0;
        fill_percent = 0.0;
    }
}

bool reported_unseekable(const QVariant &seekable)
{
    return seekable.typeId() == QMetaType::Bool && !seekable.toBool();
}

void OverlayState::set_position(
    std::optional<double> position, std::optional<double> dur, bool unseekable)
{
    play_pos = position.value_or(0.0);
    duration = unseekable ? 0.0 : dur.value_or(0.0);
    progress_percent = duration > 0 ? clamp_percent(play_pos / duration * 100.0) : 0.0;
}

LabelTexts OverlayState::label_texts() const
{
    LabelTexts out;
    const double position = std::max(0.0, play_pos);
    const double length = std::max(0.0, duration);
    out.left = format_timecode(position);
    if (cache_seconds)
        out.cache_seconds = int(std::trunc(*cache_seconds));
    if (length > 0)
        out.right = QStringLiteral("-") + format_timecode(std::max(0.0, length - position));
    else if (cache_seconds)
        out.right = QStringLiteral("-") + format_timecode(*cache_seconds);
    return out;
}

// ---- Hover band and visibility -------------------------------------------------------

bool OverlayState::band_contains(
    const QRect &r, const QPoint &p, int toolbar_height, bool fullscreen) const
{
    if (!r.contains(p))
        return false;
    const int bottom = r.y() + r.height() - 1;
    int height
        = std::max(buffer_hover_threshold, toolbar_height + buffer_hover_margin_above_toolbar);
    if (!fullscreen)
        height += buffer_hover_windowed_extra;
    const int top = std::max(r.y(), bottom - height);
    return top <= p.y() && p.y() <= bottom;
}

ToolbarDecision OverlayState::toolbar_rule(bool has_toolbar, const Modes &modes) const
{
    if (!has_toolbar)
        return {};
    if (!show_floating_toolbar)
        return { true, false, false, false };
    if (modes.pip)
        return { true, true, true, true };
    if (modes.placeholder)
        return { true, false, false, false };
    const bool visible = toolbar_hover_active || buffer_hover_active;
    return { true, visible, visible, true };
}

BarDecision OverlayState::bar_rule(bool has_bar, const Modes &modes) const
{
    BarDecision d;
    if (!has_bar)
        return d;
    d.act = true;
    if (modes.multiview || (!modes.pip && modes.placeholder))
        return d;
    if (modes.pip) {
        d.visible = d.raise = d.layout = d.refresh_labels = true;
        return d;
    }
    d.visible = toolbar_buffering || buffer_hover_active;
    d.raise = d.visible;
    d.show_toolbar = d.visible && buffer_hover_active;
    d.layout = true;
    return d;
}

bool OverlayState::bar_visible_for_hover(const Modes &modes) const
{
    if (modes.multiview)
        return false;
    if (modes.pip)
        return true;
    return toolbar_buffering || buffer_hover_active;
}

// ---- Seeking ------------------------------------------------------------------------

bool OverlayState::can_seek() const
{
    return std::max(0.0, duration) > 0 || !seekable_ranges.empty();
}

std::optional<double> OverlayState::seek_target(double ratio) const
{
    ratio = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    const double length = std::max(0.0, duration);
    if (length > 0)
        return ratio * length;
    if (seekable_ranges.empty())
        return std::nullopt;
    double start = seekable_ranges.front().first;
    double end = seekable_ranges.front().second;
    for (const Range &range : seekable_ranges) {
        start = std::min(start, range.first);
        end = std::max(end, range.second);
    }
    // The span runs straight over gaps between ranges.
    if (end > start)
        return start + (end - start) * ratio;
    return std::nullopt;
}

void OverlayState::seek_done(double target)
{
    play_pos = target;
    const double length = std::max(0.0, duration);
    if (length > 0)
        progress_percent = clamp_percent(target / length * 100.0);
}

std::optional<double> SeekPacer::request(double target, qint64 now_ms)
{
    if (in_flight_ && now_ms - sent_at_ <= STALE_MS) {
        waiting_ = target;
        return std::nullopt;
    }
    in_flight_ = true;
    sent_at_ = now_ms;
    waiting_.reset();
    return target;
}

std::optional<double> SeekPacer::reply(qint64 now_ms)
{
    if (waiting_) {
        const double next = *waiting_;
        waiting_.reset();
        sent_at_ = now_ms;
        return next; // stays in flight
    }
    in_flight_ = false;
    return std::nullopt;
}

} // namespace overlay
