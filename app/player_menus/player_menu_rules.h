#pragma once

// What the player menus and the Stream Information report show, decided
// without a window or a player: the entries of a track menu from the
// player's track list, the filter catalogue and the ordered maps of filters
// that are on, the Recent Streams entries, where a drop-up menu goes, the
// bits-per-pixel estimate and the report itself from a property reader.
// The window's operations (app/player_menus/*.cpp) make the widgets and talk
// to the player.

#include "config_json.h"
#include "mpv_widget.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace playermenus {

// ---- Track menus ------------------------------------------------------------------

// A selection property (vid, aid, sid) as text: "" when missing, false or
// empty, else its text form (an id as its digits, "no" as it is).
QString selection_text(const QVariant &value);
// "", "no" and "0" (any case) mean the type is switched off.
bool selection_is_off(const QString &current_id);

struct TrackEntry
{
    QVariant id; // as the track list holds it
    QString label;
    bool checked = false;
    bool enabled = true;
};
struct TrackMenuModel
{
    bool disable_entry = false; // "Disable Subtitles" and a separator first
    bool disable_checked = false;
    QList<TrackEntry> tracks;
    QString placeholder; // shown disabled when there is no track of the type
};
// The entries of a track menu for the tracks of `track_type` in list order.
// `label_kind` empty: the type names the numbered fallback.
TrackMenuModel track_menu_model(const QVariantList &track_list, const QString &track_type,
    const QString &current_id, bool include_disable, const QString &label_kind,
    bool allow_single_toggle);
// The records of one type, in list order.
QVariantList tracks_of_type(const QVariantList &track_list, const QString &type);
// The track of `type` to select again when none of that type is selected
// (libmpv drops a track whose filters it could not build): the default one,
// else the first. None when one is selected or there is none.
std::optional<QString> track_to_reselect(const QVariantList &track_list, const QString &type);

// ---- Filters ----------------------------------------------------------------------

struct FilterToggle
{
    const char *label; // translated by the menu builder
    const char *vf_name; // names the filter in a failure line (video only)
    const char *state_key;
    const char *filter_string;
};
// "Dering" is FFmpeg's postprocessing filter with its deringing option: no
// filter of its own carries that name. "Karaoke" takes out what both
// channels share (the centre, where a voice usually sits) by subtracting
// one channel from the other; FFmpeg's stereo tools have no karaoke option.
// A mono or surround stream is made stereo first.
inline constexpr FilterToggle VIDEO_FILTERS[] = {
    { QT_TRANSLATE_NOOP("MainWindow", "Postprocessing"), "pp", "postprocessing", "lavfi=[pp]" },
    { QT_TRANSLATE_NOOP("MainWindow", "Deblock"), "deblock", "deblock", "lavfi=[deblock]" },
    { QT_TRANSLATE_NOOP("MainWindow", "Dering"), "dering", "dering", "lavfi=[pp=dr]" },
    { QT_TRANSLATE_NOOP("MainWindow", "Debanding (gradfun)"), "gradfun", "debanding",
        "lavfi=[gradfun]" },
    { QT_TRANSLATE_NOOP("MainWindow", "Add noise"), "noise", "add_noise",
        "lavfi=[noise=alls=20:allf=t]" },
    { QT_TRANSLATE_NOOP("MainWindow", "Add black borders"), "addborders", "add_borders",
        "lavfi=[pad=ceil(iw/2)*2+40:ceil(ih/2)*2+40:20:20:black]" },
    { QT_TRANSLATE_NOOP("MainWindow", "Software scaling"), "swscale", "software_scaling",
        "lavfi=[scale]" },
    { QT_TRANSLATE_NOOP("MainWindow", "Autodetect phase"), "phase", "autodetect_phase",
        "lavfi=[phase]" },
};
inline constexpr FilterToggle AUDIO_FILTERS[] = {
    { QT_TRANSLATE_NOOP("MainWindow", "Karaoke"), "", "karaoke",
        "lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=c0-c1|c1=c1-c0]" },
    { QT_TRANSLATE_NOOP("MainWindow", "Headphone optimization"), "", "headphone", "lavfi=[bs2b]" },
    { QT_TRANSLATE_NOOP("MainWindow", "Volume normalization"), "", "volnorm",
        "lavfi=[dynaudnorm]" },
};

bool filter_is_on(const FilterFlags &flags, const QString &state_key);
// The map after a switch: a key that was on keeps its place, one switched
// on anew goes last, one switched off leaves; no empty value stays.
FilterFlags switch_filter(
    const FilterFlags &flags, const QString &state_key, const QString &filter_string, bool on);
// The filter list the player gets: the values in map order, joined by ",".
QString filter_list_text(const FilterFlags &flags);
// What the picture shows when an entry is switched: its own (translated)
// name, "Karaoke on", short enough for the picture where the filter list
// itself ran off its edge.
QString filter_switched_text(const QString &label, bool on);

// ---- Recent Streams ---------------------------------------------------------------

inline constexpr int RECENT_STREAMS_MAX = 10;
struct RecentStreamEntry
{
    QString name; // what the stream plays under
    QString text; // the entry's text: the name with "&" doubled
    QString url;
    std::optional<QString> type;
    settings::Json epg_ctx; // null when the entry has none
};
// The first ten records of the recent list, newest first; a record without
// a name shows its address, one without either "Stream" (`fallback`).
QList<RecentStreamEntry> recent_stream_entries(
    const settings::Json &recent, const QString &fallback);

// ---- Drop-up menus ----------------------------------------------------------------

inline constexpr int DROPUP_GAP = -2;
struct DropupPlacement
{
    QPoint top_left;
    int max_height = 0; // 0: no limit set
};
// A menu of `hint` size rising from a button whose top-left and bottom-left
// corners are given in screen coordinates, inside `available` (the screen's
// usable area holding the button's bottom-left corner, none when no screen
// holds it).
DropupPlacement dropup_placement(QPoint button_top_left, QSize hint,
    const std::optional<QRect> &available, std::optional<int> gap_override = std::nullopt);

// ---- Picture facts ----------------------------------------------------------------

// Bits per pixel of a pixel-format name found whole in a small table; none
// for anything else.
std::optional<int> estimate_bpp_from_pixfmt(const QVariant &pixfmt);

// ---- Stream Information report ----------------------------------------------------

// Reads one property of the reported player: an invalid value when it is
// absent or cannot be read.
using PropertyReader = std::function<QVariant(const QString &name)>;
struct ReportColors
{
    QString accent;
    QString text;
    QString border;
    QString code_bg;
    QString subhead;
};
// Present: not absent, not an empty text, list or map, not 0, not false.
bool present(const QVariant &value);
QString fmt_bitrate(const QVariant &value);
QString fmt_aspect(const QVariant &value, const QVariant &width, const QVariant &height);
QString fmt_dim(const QVariant &width, const QVariant &height);
QString sample_rate_text(const QVariant &value);
// The first track of `type` whose id as text is `tid`, else the first of
// `type`, else the empty map.
QVariantMap pick_track(const QVariantList &tracks, const QString &type, const QString &tid);
// "title / lang" per track of `type`, else its number label; "None" when none.
QString format_track_list(const QVariantList &tracks, const QString &type);
// The whole report. No player: the two-line "No active stream" page. The
// address is masked before it is shown; every value read from the stream
// is escaped, as titles and addresses may hold markup.
QString build_report_html(bool has_player, const std::optional<QString> &address,
    const PropertyReader &prop, const ReportColors &colors);

} // namespace playermenus
