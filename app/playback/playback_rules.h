#pragma once

// The decisions of playback control that need no window or player: recording
// file names, the Recording menu entry, what a drop or the Open Stream dialog
// asks for, volume and speed arithmetic, filter lists, track labels and the
// subtitle ring. The window's operations (app/playback/*.cpp) carry them out.

#include "os.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <optional>

namespace playback {

// ---- Recording files -----------------------------------------------------------

inline constexpr int SAFE_NAME_MAX_CHARS = 80;
inline constexpr char RECORD_EXTENSION[] = ".ts";

// Runs of characters outside A-Z a-z 0-9 . _ - become one "_", "_" trimmed at
// both ends, "channel" when nothing is left, cut to 80 characters.
QString _sanitize_filename(const std::optional<QString> &name);
// Local time as "%Y%m%d_%H%M%S_%f" (22 characters, microseconds).
QString record_timestamp(std::chrono::system_clock::time_point when);
// record_dir/<safe name>_<timestamp>.ts. The file name also passes the
// platform's device-name rule, so it is one plain entry of record_dir.
QString record_file_name(const QString &record_dir, const std::optional<QString> &channel_name,
    std::chrono::system_clock::time_point when, const platform::OsName &os_name = std::nullopt);
// Creates `dir` with its parents; false and the reason when it cannot.
bool make_record_dir(const QString &dir, QString *error = nullptr);

struct RecordingMenuState
{
    bool stop = false; // "Stop Recording" rather than "Start Recording"
    bool enabled = false;
};
RecordingMenuState recording_menu_state(
    bool recording_active, bool playback_active, bool multiview_active);

// ---- Open Stream and drops -------------------------------------------------------

inline constexpr char MEDIA_FILE_FILTER[] = QT_TRANSLATE_NOOP("MainWindow",
    "Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v "
    "*.aac *.mp3 *.opus *.flac *.wav);;All Files (*)");

// ".m3u" or ".m3u8" as the last extension, in any letter case.
bool is_playlist_file(const QString &path);
// A chosen file plays under its name with extension ("" when it has none).
QString chosen_file_label(const QString &path);
// A dropped file plays under its name without the last extension.
QString dropped_file_label(const QString &path);

enum class DropKind { None, PlayFile, LoadPlaylistFile, PlayAddress, LoadPlaylistUrl };
struct DropAction
{
    DropKind kind = DropKind::None;
    QString source; // path or address
    QString label; // for the two playing kinds (untranslated "File"/"Stream" fallbacks)
};
DropAction decide_local_drop(const QString &path);
DropAction decide_url_drop(const QString &text);
// The first local file or the first URL with a non-empty text form.
DropAction decide_dropped_urls(const QList<QUrl> &urls);
// Drop with URLs, else with text (trimmed first), else nothing.
DropAction decide_drop(bool has_urls, const QList<QUrl> &urls, bool has_text, const QString &text);

// ---- Volume and speed -----------------------------------------------------------

inline constexpr double VOLUME_MIN = 0.0;
inline constexpr double VOLUME_MAX = 200.0;
inline constexpr int VOLUME_OSD_MS = 1200;
inline constexpr double SPEED_MIN = 0.05;
inline constexpr double SPEED_MAX = 4.0;

// A value read as a number the way the settings and the player report it:
// numbers and numeric texts; none for anything else (flags included).
std::optional<double> number_value(const QVariant &value);
// The toolbar's step: clamped to 0..200, truncated toward zero.
int toolbar_volume_step(int slider_value, double delta);
// The direct step on the player: clamped, not rounded.
double direct_volume_step(double current, double delta);
// What the slider and label show for a reported volume.
int volume_display(double value);
double clamp_speed(double speed);
// The speed read back, 1.0 when it is missing, not a number or 0.
double speed_or_normal(const QVariant &value);

// ---- Truth of player values -----------------------------------------------------

// Absent, false, zero and empty count as false; anything else as true.
bool value_truth(const QVariant &value);
// The text of a value as it prints ("True"/"False" for flags, 3 for 3.0 when
// libmpv gave an integer).
QString value_text(const QVariant &value);

// ---- Filters --------------------------------------------------------------------

inline constexpr char EXTRASTEREO_ENTRY[] = "@extrastereo:extrastereo";
inline constexpr char EXTRASTEREO_LABEL[] = "@extrastereo";

// "deinterlace" read back: "yes", "on", "true" or "1" (any case) are on.
bool deinterlace_is_on(const QVariant &value);
// Entries of a filter-list property: one per list element (its full text
// form), comma pieces of a text, none for absent, else the value's text.
QStringList filter_entries(const QVariant &value);
bool filter_list_contains(const QVariant &value, const QString &label);

// ---- Tracks and subtitles ---------------------------------------------------------

// "Video {n}", "Audio {n}", "Subtitle {n}" (translated) or the id's text.
QString track_number_label(const QString &kind, const QVariant &track_id);
// Title and language joined by " / ", else the codec, else the number label;
// " (default)" marked when the track is flagged default.
QString format_track_label(const QVariantMap &track, const QString &kind);
// The label of a track-list record for the on-screen messages: title / lang,
// else codec, else `number_label`.
QString osd_track_label(const QVariantList &tracks, const QString &type, const QVariant &id,
    const QString &number_label);
// A track id that means "disabled": absent, false, 0, "" or "no".
bool track_disabled(const QVariant &id);

// The subtitle ring ("no", then each sub track's id) and the step in it.
QStringList subtitle_ring(const QVariantList &tracks);
// Index of the current choice in the ring ("no" for off values, 0 when missing).
int subtitle_position(const QStringList &ring, const QVariant &sid);
QString next_subtitle_choice(const QStringList &ring, const QVariant &sid, int direction);

} // namespace playback
