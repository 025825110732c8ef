/*
 * Turns player properties, track lists, filter flags and stored stream records into menu models,
 * placements, display texts and the HTML report, without touching a widget or a player itself.
 * Callers pass in plain values, or for the report a reader callback, and get a finished result
 * back; nothing is remembered between calls. Loosely typed QVariants go through a few small
 * helpers that decide whether a value is present, a number or text, and the formatters build on
 * those. The report first settles every field through a chain of fallback sources and only then
 * writes its rows, so missing data ends as a readable placeholder and not as an error.
 */
#include "player_menu_rules.h"

#include "config_values.h"
#include "debug.h"
#include "playback_rules.h"
#include "text_rules.h"
#include "translations.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace playermenus {

namespace {

// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("playermenus", text);
}

// Looks at the stored type, not at whether the value could be converted: the text "12" is not a
// number here, and neither is a bool.
bool is_number(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// float(value) as Python converts it; none when it cannot.
std::optional<double> to_float(const QVariant &v)
{
    // Bool needs its own branch because is_number turns it down.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (is_number(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::QString)
        return textrules::parse_float(v.toString());
    return std::nullopt;
}

QString text_of(const QVariant &v)
{
    return playback::value_text(v);
}

} // namespace

// ---- Track menus ------------------------------------------------------------------

QString selection_text(const QVariant &value)
{
    // A value that does not count as true becomes empty text, which selection_is_off and
    // pick_track both take as no selection.
    return playback::value_truth(value) ? text_of(value) : QString();
}

// Empty text, "no" in any letter case and "0" all mean that no track is selected.
bool selection_is_off(const QString &current_id)
{
    const QString id = current_id.toLower();
    return id.isEmpty() || id == QLatin1String("no") || id == QLatin1String("0");
}

// Keeps the order of the list. An item that is not a map converts to an empty one, has no type and
// so drops out.
QVariantList tracks_of_type(const QVariantList &track_list, const QString &type)
{
    QVariantList out;
    for (const QVariant &item : track_list) {
        const QVariantMap track = item.toMap();
        if (track.value(QStringLiteral("type")).toString() == type)
            out << track;
    }
    return out;
}

// Picks the track to switch on when none of this type is selected: the first one marked default,
// else the first with an id. With ids 1 and 2 unselected and 2 marked default, the result is 2.
// None means there is nothing to do, either because a track is already selected or because no
// track has an id.
std::optional<QString> track_to_reselect(const QVariantList &track_list, const QString &type)
{
    std::optional<QString> first;
    std::optional<QString> preferred;
    for (const QVariant &item : tracks_of_type(track_list, type)) {
        const QVariantMap track = item.toMap();
        // Tested before the id and on every track, so a selected track late in the list still
        // overrides candidates found earlier.
        if (track.value(QStringLiteral("selected")).toBool())
            return std::nullopt;
        const QString id = track.value(QStringLiteral("id")).toString();
        if (id.isEmpty())
            continue;
        if (!first)
            first = id;
        // Only the first default track counts; later ones do not replace it.
        if (!preferred && track.value(QStringLiteral("default")).toBool())
            preferred = id;
    }
    return preferred ? preferred : first;
}

TrackMenuModel track_menu_model(const QVariantList &track_list, const QString &track_type,
    const QString &current_id, bool include_disable, const QString &label_kind,
    bool allow_single_toggle)
{
    TrackMenuModel model;
    // Set before the check for an empty list, so the disable entry is offered next to the
    // placeholder too.
    model.disable_entry = include_disable;
    model.disable_checked = include_disable && selection_is_off(current_id);
    const QVariantList kept = tracks_of_type(track_list, track_type);
    if (kept.isEmpty()) {
        if (track_type == QLatin1String("video"))
            model.placeholder = tr("No video tracks");
        else if (track_type == QLatin1String("audio"))
            model.placeholder = tr("No audio tracks");
        else
            model.placeholder = tr("No subtitle tracks");
        // Any type other than video and audio gets the subtitle wording. The model then carries a
        // placeholder and no tracks.
        return model;
    }
    const QString kind = label_kind.isEmpty() ? track_type : label_kind;
    const bool single = kept.size() == 1;
    for (const QVariant &item : kept) {
        const QVariantMap track = item.toMap();
        TrackEntry entry;
        entry.id = track.value(QStringLiteral("id"));
        entry.label = playback::format_track_label(track, kind);
        // Compared as text because current_id is a string while the track's id may be a number: id
        // 2 matches "2".
        entry.checked = text_of(entry.id) == current_id;
        // A lone track is greyed out unless allow_single_toggle is set, as there is no other track
        // to change to. With two or more tracks every entry is enabled.
        entry.enabled = !(single && !allow_single_toggle);
        model.tracks << entry;
    }
    return model;
}

// ---- Filters ----------------------------------------------------------------------

bool filter_is_on(const FilterFlags &flags, const QString &state_key)
{
    // A key stored with an empty filter string counts as off.
    return std::any_of(flags.cbegin(), flags.cend(),
        [&](const auto &pair) { return pair.first == state_key && !pair.second.isEmpty(); });
}

// Returns a new list and leaves the given one alone. From (a, x), (b, y), switching a on with z
// gives (a, z), (b, y); switching a off leaves (b, y); switching on a new key c appends it at the
// end. Position matters because filter_list_text joins the filters in list order. Switching on
// with an empty filter string has the same effect as switching off.
FilterFlags switch_filter(
    const FilterFlags &flags, const QString &state_key, const QString &filter_string, bool on)
{
    FilterFlags out;
    bool placed = false;
    for (const auto &pair : flags) {
        if (pair.first != state_key) {
            // Other entries whose filter is empty are dropped on the way, so the result holds no
            // blank filters.
            if (!pair.second.isEmpty())
                out << pair;
            continue;
        }
        // Recorded even when the entry is being removed; it keeps the append below for keys that
        // were not in the list.
        placed = true;
        if (on && !filter_string.isEmpty())
            out << qMakePair(state_key, filter_string);
    }
    if (!placed && on && !filter_string.isEmpty())
        out << qMakePair(state_key, filter_string);
    return out;
}

QString filter_list_text(const FilterFlags &flags)
{
    // Expects a list without blank filters, such as switch_filter returns; a blank one would leave
    // two commas in a row.
    QStringList parts;
    for (const auto &pair : flags)
        parts << pair.second;
    return parts.join(QLatin1Char(','));
}

QString filter_switched_text(const QString &label, bool on)
{
    // Looked up under "MainWindow", not through the local tr(), because these texts and their
    // disambiguation notes are filed in that context.
    return (on ? QCoreApplication::translate("MainWindow", "%1 on", "a filter switched on")
               : QCoreApplication::translate("MainWindow", "%1 off", "a filter switched off"))
        .arg(label);
}

// ---- Recent Streams ---------------------------------------------------------------

QList<RecentStreamEntry> recent_stream_entries(
    const settings::Json &recent, const QString &fallback)
{
    QList<RecentStreamEntry> out;
    if (!recent.is_array())
        return out;
    for (const settings::Json &record : recent) {
        // Counts the entries taken, not the records read, so skipped records that are not objects
        // do not use up a place.
        if (out.size() == RECENT_STREAMS_MAX)
            break;
        if (!record.is_object())
            continue;
        RecentStreamEntry entry;
        entry.url = settings::get_text(record, "url");
        entry.name = settings::get_text(record, "name");
        // The name falls back to the address, and to the caller's text when that is empty too.
        if (entry.name.isEmpty())
            entry.name = entry.url.isEmpty() ? fallback : entry.url;
        entry.text = entry.name;
        // A single & in a menu text marks a shortcut letter and is not drawn, so "R&B" must be
        // passed as "R&&B". Only the text is changed; the name keeps its spelling for playback.
        entry.text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // A missing type, or one that is not text, leaves the entry's default in place.
        if (record.contains("type") && record["type"].is_string())
            entry.type = settings::get_text(record, "type");
        if (record.contains("epg_ctx"))
            entry.epg_ctx = record["epg_ctx"];
        out << entry;
    }
    return out;
}

// ---- Drop-up menus ----------------------------------------------------------------

DropupPlacement dropup_placement(QPoint button_top_left, QSize hint,
    const std::optional<QRect> &available, std::optional<int> gap_override)
{
    constexpr int top_margin = 0;
    const int gap = gap_override.value_or(DROPUP_GAP);
    int x = button_top_left.x();
    // The popup's bottom edge lies gap pixels above the button. With a button at (900, 1000), a
    // hint of 200 x 300, a gap of 4 and a screen of 1000 x 1040 at the origin, the limit is 996
    // and the popup lands at (800, 696).
    const int bottom_limit = button_top_left.y() - gap;
    int budget = hint.height();
    if (available) {
        // The furthest right the popup may start and still fit, 1000 - 200 = 800 in that example.
        // If it is wider than the screen, the inner max makes this the left edge, so its beginning
        // stays visible.
        const int max_x = available->left() + std::max(0, available->width() - hint.width());
        x = std::min(std::max(x, available->left()), max_x);
        const int room = std::max(0, bottom_limit - (available->top() + top_margin));
        // With no room above the button, the whole screen height is allowed instead. The popup may
        // then cover the button, since the clamp below moves it down to the top of the screen.
        budget = room > 0 ? room : available->height();
    }
    DropupPlacement place;
    place.max_height = budget > 0 ? budget : 0;
    // A hint taller than the budget is cut to it: 1200 against 996 gives a popup 996 high starting
    // at y 0. Without a known screen the budget is the hint's own height and nothing is cut.
    const int shown = budget > 0 ? std::min(hint.height(), budget) : hint.height();
    int y = bottom_limit - shown;
    if (available)
        y = std::max(y, available->top() + top_margin);
    place.top_left = QPoint(x, y);
    return place;
}

// ---- Picture facts ----------------------------------------------------------------

std::optional<int> estimate_bpp_from_pixfmt(const QVariant &pixfmt)
{
    if (!playback::value_truth(pixfmt))
        return std::nullopt;
    struct Group
    {
        int bits;
        std::initializer_list<const char *> names;
    };
    static const Group groups[] = {
        { 12, { "yuv420p", "nv12", "cuda", "vaapi", "d3d11", "mediacodec", "vdpau" } },
        { 24, { "p010", "p010le", "p010be", "p016", "p016le", "p016be" } },
        { 16, { "yuv422p", "uyvy422", "yuyv422" } },
        { 24, { "yuv444p", "nv24" } },
        { 24, { "rgb24", "bgr24" } },
        { 32, { "rgba", "rgba32", "bgra", "argb", "abgr", "0rgb", "0bgr" } },
        { 8, { "y8", "gray", "gbrp" } },
    };
    // Lower-cased and then compared as a whole name: "NV12" gives 12, while a longer variant such
    // as "yuv420p10le" matches no entry and gives none.
    const QString name = text_of(pixfmt).toLower();
    for (const Group &group : groups)
        for (const char *candidate : group.names)
            if (name == QLatin1String(candidate))
                return group.bits;
    return std::nullopt;
}

// ---- Stream Information report ----------------------------------------------------

bool present(const QVariant &value)
{
    // The report's single test for a missing value, shared by the formatters and the fallback
    // chains so that they agree.
    return playback::value_truth(value);
}

QString fmt_bitrate(const QVariant &value)
{
    if (!present(value))
        return tr("N/A");
    const std::optional<double> bits = to_float(value);
    // A value that is present but not numeric is shown as it stands.
    if (!bits)
        return text_of(value);
    const double kbps = *bits / 1000.0;
    // The switch to Mbps comes at exactly 1000 kbps: 2500000 bits become 2500 kbps and are shown
    // as 2.5 Mbps with two decimals, while 128000 stays at 128 kbps.
    if (kbps >= 1000.0)
        return tr("%1 Mbps").arg(translations::local_fixed(kbps / 1000.0, 2));
    return tr("%1 kbps").arg(translations::local_fixed(kbps, 0));
}

QString fmt_aspect(const QVariant &value, const QVariant &width, const QVariant &height)
{
    QVariant val = value;
    if (!present(val) && present(width) && present(height)) {
        const auto w = to_float(width);
        const auto h = to_float(height);
        // Derived from the size only when no aspect was given: 1920 by 1080 gives 1.78. A zero or
        // unreadable height leaves the value invalid, which ends as N/A and avoids a division by
        // zero.
        val = (w && h && *h != 0.0) ? QVariant(*w / *h) : QVariant();
    }
    if (const auto number = to_float(val))
        return translations::local_fixed(*number, 2);
    return present(val) ? text_of(val) : tr("N/A");
}

QString fmt_dim(const QVariant &width, const QVariant &height)
{
    if (!present(width) || !present(height))
        return tr("N/A");
    // Drops any fraction, so sizes that arrive as 1920.0 and 1080.0 read 1920x1080. A side that is
    // not numeric keeps its text.
    const auto whole = [](const QVariant &v) {
        const auto number = to_float(v);
        return number ? QString::number(static_cast<long long>(*number)) : text_of(v);
    };
    return whole(width) + QLatin1Char('x') + whole(height);
}

QString sample_rate_text(const QVariant &value)
{
    // Only true number types are scaled, 44100 to 44.1 kHz. A rate that arrives as text is shown
    // unchanged.
    if (is_number(value) && value.toDouble() != 0.0)
        return tr("%1 kHz").arg(translations::local_fixed(value.toDouble() / 1000.0, 1));
    return present(value) ? text_of(value) : tr("N/A");
}

// Finds the track with this type and id, else the first of the type, else an empty map. The result
// is therefore not always the selected track: an id that matches nothing also ends at the first
// one.
QVariantMap pick_track(const QVariantList &tracks, const QString &type, const QString &tid)
{
    if (!tid.isEmpty())
        for (const QVariant &item : tracks) {
            const QVariantMap track = item.toMap();
            // The type must match as well as the id, because mpv numbers tracks separately for
            // each type, so video 1 and audio 1 can both exist.
            if (track.value(QStringLiteral("type")).toString() == type
                && text_of(track.value(QStringLiteral("id"))) == tid)
                return track;
        }
    for (const QVariant &item : tracks) {
        const QVariantMap track = item.toMap();
        if (track.value(QStringLiteral("type")).toString() == type)
            return track;
    }
    return {};
}

QString format_track_list(const QVariantList &tracks, const QString &type)
{
    QStringList labels;
    for (const QVariant &item : tracks_of_type(tracks, type)) {
        const QVariantMap track = item.toMap();
        QStringList parts;
        // Title and language are joined as in "Commentary / eng". A track with neither gets its
        // numbered label.
        for (const char *key : { "title", "lang" }) {
            const QVariant v = track.value(QLatin1String(key));
            if (present(v))
                parts << text_of(v);
        }
        labels << (parts.isEmpty()
                ? playback::track_number_label(type, track.value(QStringLiteral("id")))
                : parts.join(QStringLiteral(" / ")));
    }
    return labels.isEmpty() ? tr("None") : labels.join(QStringLiteral(", "));
}

namespace {

// A chain of sources: the first present value, later sources unread.
using Source = std::function<QVariant()>;
QVariant first_present(std::initializer_list<Source> sources)
{
    // Sources are called in order and only as far as needed, so a property further down the chain
    // is not requested from the player once a value is found. If none is present the result is an
    // invalid QVariant.
    for (const Source &source : sources) {
        QVariant v = source();
        if (present(v))
            return v;
    }
    return QVariant();
}

// Holds a reference to the map, so the map must outlive the source. Pass a named map, never a
// temporary.
Source key_of(const QVariantMap &map, const char *key)
{
    return [&map, key] { return map.value(QLatin1String(key)); };
}

QString section(const QString &color, const QString &title)
{
    return QStringLiteral("<span style='color:") + color + QStringLiteral("; font-weight:700;'>")
        + title + QStringLiteral("</span><br>");
}

} // namespace

QString build_report_html(bool has_player, const std::optional<QString> &address,
    const PropertyReader &prop, const ReportColors &colors)
{
    // Returns before prop is called even once, so the caller may pass a reader that has no player
    // behind it.
    if (!has_player)
        return QStringLiteral("<h3>") + tr("No active stream") + QStringLiteral("</h3><p>")
            + tr("Select a cell with an active stream.") + QStringLiteral("</p>");
    const QString na = tr("N/A");
    // Wraps a property name as a source without reading it yet; the read happens if first_present
    // gets that far.
    const auto property = [&prop](const char *name) -> Source {
        return [&prop, name] { return prop(QLatin1String(name)); };
    };

    // The address known to the application comes first; the player's own path is asked for only
    // when that is missing.
    QVariant url = address ? QVariant(*address) : QVariant();
    if (!present(url))
        url = prop(QStringLiteral("path"));
    const QVariant list = prop(QStringLiteral("track-list"));
    // Anything other than a list counts as no tracks. The lookups below then give empty maps and
    // their chains move on to the next source.
    const QVariantList tracks
        = list.typeId() == QMetaType::QVariantList ? list.toList() : QVariantList();
    const QString vid = selection_text(prop(QStringLiteral("vid")));
    const QString aid = selection_text(prop(QStringLiteral("aid")));
    QString sid = selection_text(prop(QStringLiteral("sid")));
    // With subtitles off, the cleared id makes pick_track choose the first subtitle track, so the
    // codec and default rows describe that one.
    if (selection_is_off(sid))
        sid.clear();
    const QVariantMap v_track = pick_track(tracks, QStringLiteral("video"), vid);
    const QVariantMap a_track = pick_track(tracks, QStringLiteral("audio"), aid);
    const QVariantMap s_track = pick_track(tracks, QStringLiteral("sub"), sid);
    const QVariantMap v_params = prop(QStringLiteral("video-params")).toMap();
    const QVariantMap a_params = prop(QStringLiteral("audio-params")).toMap();
    // libmpv 2 has no demuxer bitrate; the bit rates end with the tracks'.

    const QVariant v_codec = first_present({ key_of(v_params, "codec"), key_of(v_track, "codec"),
        key_of(v_track, "demux_codec"), property("video-codec"), property("video-format") });
    const QVariant a_codec = first_present({ key_of(a_params, "codec"), key_of(a_track, "codec"),
        key_of(a_track, "demux_codec"), property("audio-codec"), property("audio-codec-name") });
    // Keys are tried with hyphens and with underscores, and the current video parameters come
    // before what the track entry states.
    const QVariant width = first_present(
        { key_of(v_params, "w"), key_of(v_track, "demux-w"), key_of(v_track, "demux_w"),
            key_of(v_track, "demux-width"), key_of(v_track, "demux_width") });
    const QVariant height = first_present(
        { key_of(v_params, "h"), key_of(v_track, "demux-h"), key_of(v_track, "demux_h"),
            key_of(v_track, "demux-height"), key_of(v_track, "demux_height") });
    const QVariant aspect = first_present({ key_of(v_params, "aspect"), key_of(v_params, "par"),
        key_of(v_track, "demux-par"), key_of(v_track, "demux_par") });
    const QVariant pixfmt
        = first_present({ key_of(v_params, "pixelformat"), key_of(v_track, "pixelformat"),
            key_of(v_track, "demux-pixelformat"), key_of(v_track, "demux_pixelformat") });
    const QVariant gamma = first_present(
        { key_of(v_params, "gamma"), key_of(v_params, "primaries"), key_of(v_track, "gamma") });
    // Stated depths come first. The last source estimates one from the pixel format's name,
    // preferring hw-pixelformat, and runs only if the others gave nothing: "nv12" alone yields 12.
    const QVariant bpp = first_present({ key_of(v_params, "bits-per-pixel"),
        key_of(v_params, "average-bpp"), key_of(v_track, "bits-per-pixel"),
        key_of(v_track, "bit-depth"), key_of(v_track, "demux-bit-depth"), [&v_params] {
            const QVariant hw = v_params.value(QStringLiteral("hw-pixelformat"));
            const auto bits = estimate_bpp_from_pixfmt(
                present(hw) ? hw : v_params.value(QStringLiteral("pixelformat")));
            return bits ? QVariant(*bits) : QVariant();
        } });
    // The player's bitrate properties are asked first and the figures stored with the parameters
    // or the track serve as fallback. The audio chain below follows the same order.
    const QVariant v_bitrate = first_present(
        { property("video-bitrate"), property("packet-video-bitrate"), key_of(v_params, "bitrate"),
            key_of(v_track, "demux-bitrate"), key_of(v_track, "bitrate") });
    const QVariant samplerate = first_present({ key_of(a_params, "samplerate"),
        key_of(a_track, "demux-samplerate"), key_of(a_track, "samplerate") });
    const QVariant a_format
        = first_present({ key_of(a_params, "format"), key_of(a_params, "layout"),
            key_of(a_track, "demux-channel-layout"), key_of(a_track, "channel-layout") });
    const QVariant a_channels = first_present({ key_of(a_params, "channels"),
        key_of(a_track, "channels"), key_of(a_track, "demux-channels"),
        key_of(a_track, "demux-channel-layout"), key_of(a_track, "channel-layout") });
    const QVariant channel_count
        = first_present({ key_of(a_params, "channel-count"), key_of(a_track, "demux-channel-count"),
            key_of(a_track, "channel-count"), key_of(a_track, "channels") });
    const QVariant a_bitrate = first_present(
        { property("audio-bitrate"), property("packet-audio-bitrate"), key_of(a_params, "bitrate"),
            key_of(a_track, "demux-bitrate"), key_of(a_track, "bitrate") });
    const QVariant s_codec
        = first_present({ key_of(s_track, "codec"), key_of(s_track, "demux_codec") });
    // Without a subtitle track the map is empty, so this is false and the row reads No.
    const bool s_default
        = present(first_present({ key_of(s_track, "default"), key_of(s_track, "default-track") }));

    QString html;
    // One line per field, "Label: value", so that a heading, which has no
    // colon and stands underlined on its own line, never reads as a field
    // (in the window and in the copied text alike).
    const auto add_row = [&html, &na](const QString &label, const QVariant &value) {
        // Numbers and bools are printed even when present() rejects them; any other missing value
        // becomes the N/A text.
        const QString shown
            = present(value) || is_number(value) || value.typeId() == QMetaType::Bool
            ? text_of(value)
            : na;
        // Values such as track titles come from the stream, so they are escaped here: a < or & in
        // one shows as that character and does not upset the layout. Callers must pass plain text,
        // or it would be escaped twice.
        html += QStringLiteral("<b>") + translations::labelled(label) + QStringLiteral("</b>")
            + shown.toHtmlEscaped() + QStringLiteral("<br>");
    };
    const auto sub_heading = [&html](const QString &title) {
        html += QStringLiteral("<u>") + title + QStringLiteral("</u><br>");
    };
    // Swaps in N/A before add_row sees the value, so in these rows even a number that present()
    // rejects reads N/A.
    const auto or_na = [&na](const QVariant &v) { return present(v) ? v : QVariant(na); };

    html += QStringLiteral("<h3 style='margin-bottom:6px;'>") + tr("Stream Information")
        + QStringLiteral("</h3>");
    html += section(colors.accent, tr("URL"));
    // Redacted first and escaped afterwards, so redact works on the address itself and not on a
    // form in which each & has become an entity.
    const QString shown_url = present(url) ? platform::redact(text_of(url)) : na;
    html += QStringLiteral("<code style='background:") + colors.code_bg + QStringLiteral("; color:")
        + colors.text + QStringLiteral("; padding:8px; display:block; border:1px solid ")
        + colors.border + QStringLiteral("; border-radius:6px;'>") + shown_url.toHtmlEscaped()
        + QStringLiteral("</code><br><br>");
    html += section(colors.subhead, tr("Video"));
    sub_heading(tr("General"));
    // The fmt_ helpers return their own N/A text, so their rows need no or_na.
    add_row(tr("Dimensions"), fmt_dim(width, height));
    add_row(tr("Aspect"), fmt_aspect(aspect, width, height));
    add_row(tr("Codec"), or_na(v_codec));
    add_row(tr("Average Bitrate"), fmt_bitrate(v_bitrate));
    html += QStringLiteral("<br>");
    sub_heading(tr("Color"));
    add_row(tr("Pixel Format"), pixfmt);
    add_row(tr("Gamma"), or_na(gamma));
    add_row(tr("Bits Per Pixel"), or_na(bpp));
    html += QStringLiteral("<br>");
    html += section(colors.subhead, tr("Audio"));
    sub_heading(tr("General"));
    add_row(tr("Sample Rate"), sample_rate_text(samplerate));
    add_row(tr("Format"), a_format);
    add_row(tr("Codec"), or_na(a_codec));
    add_row(tr("Average Bitrate"), fmt_bitrate(a_bitrate));
    html += QStringLiteral("<br>");
    sub_heading(tr("Layout"));
    add_row(tr("Audio Channels"), or_na(a_channels));
    add_row(tr("Channel Count"), or_na(channel_count));
    // Lists all audio tracks of the stream, whereas the rows above describe just the one picked.
    add_row(tr("All Audio Tracks"), format_track_list(tracks, QStringLiteral("audio")));
    html += QStringLiteral("<br>");
    html += section(colors.accent, tr("Subtitles"));
    add_row(tr("Tracks"), format_track_list(tracks, QStringLiteral("sub")));
    add_row(tr("Codec"), or_na(s_codec));
    add_row(tr("Default"), s_default ? tr("Yes") : tr("No"));
    return html;
}

} // namespace playermenus
