/*
 * Holds the choices and arithmetic behind playback control as free functions that keep no state
 * between calls; apart from make_record_dir, which creates folders, they only compute a result
 * from their arguments. Player values arrive as QVariant and pass through a few shared readers:
 * number_value for numbers, value_truth for on or off, and value_text with node_text for text. The
 * filter, track and subtitle functions build on these, so an id given as a number and the same id
 * given as text compare equal. Drops run through a chain from decide_drop down to a DropAction,
 * and the subtitle ring is built first, then searched, then stepped.
 */
#include "playback_rules.h"

#include "fsutil.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <ctime>

namespace playback {

namespace {

// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("playback", text);
}

// Compares code units against ASCII ranges on purpose: QChar's own letter test would also accept
// accented and non-Latin letters, and _sanitize_filename relies on an ASCII-only result when it
// cuts by length.
bool safe_name_char(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.'
        || u == '_' || u == '-';
}

// The last path component.
QString base_name(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The stem and the last extension of a file name as os.path.splitext splits
// them: leading dots never start an extension.
std::pair<QString, QString> split_ext(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Covers both no dot at all (-1) and a single leading dot (0), so ".m3u" is a stem without
    // extension.
    if (dot <= 0)
        return { name, QString() };
    // Looks for a character other than a dot before the last dot. "a.b.ts" splits into "a.b" and
    // ".ts", while "..m3u" has only dots in front and stays whole.
    for (qsizetype i = 0; i < dot; ++i) {
        if (name.at(i) != QLatin1Char('.'))
            return { name.left(dot), name.mid(dot) };
    }
    return { name, QString() };
}

// A plain suffix test on the whole text, for addresses. Unlike split_ext it also accepts text that
// is nothing but ".m3u".
bool ends_with_playlist_ext(const QString &text)
{
    const QString lower = text.toLower();
    return lower.endsWith(QLatin1String(".m3u")) || lower.endsWith(QLatin1String(".m3u8"));
}

// Writes a value in Python's printed style, calling itself for list elements and map values. Texts
// get single quotes here, so a list of 1 and "a" becomes [1, 'a']; value_text is the variant that
// leaves a top-level text bare. Map keys come out sorted, because QVariantMap is ordered by key.
QString node_text(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("None");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return textrules::float_repr(value.toDouble());
    case QMetaType::QString:
        return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
    case QMetaType::QVariantList: {
        QStringList parts;
        for (const QVariant &v : value.toList())
            parts << node_text(v);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case QMetaType::QVariantMap: {
        QStringList parts;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parts << QLatin1Char('\'') + it.key() + QStringLiteral("': ") + node_text(it.value());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    default:
        return value.toString();
    }
}

} // namespace

// ---- Recording files -----------------------------------------------------------

QString _sanitize_filename(const std::optional<QString> &name)
{
    const QString text = name.value_or(QString());
    QString out;
    out.reserve(text.size());
    // True while the last character written stands for a run of replaced ones, so "News  24/7"
    // becomes "News_24_7". An underscore in the name itself is a kept character and ends the run:
    // "a _b" gives "a__b".
    bool in_run = false;
    for (const QChar c : text) {
        if (safe_name_char(c)) {
            out += c;
            in_run = false;
        } else if (!in_run) {
            out += QLatin1Char('_');
            in_run = true;
        }
    }
    // Trimming must come before the empty test: "***" is first reduced to "_", then to nothing,
    // and only then gets the fallback name. An absent name and an empty one end there too.
    out = textrules::strip_chars(out, QStringLiteral("_"));
    if (out.isEmpty())
        out = QStringLiteral("channel");
    return out.left(SAFE_NAME_MAX_CHARS); // ASCII only: units are characters
}

QString record_timestamp(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(when.time_since_epoch()).count();
    long long secs = micros / 1000000;
    long long frac = micros % 1000000;
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder. One
    // microsecond before the epoch gives secs 0 and frac -1, which this turns into -1 and 999999,
    // keeping frac within 0..999999 for the six-digit field.
    if (frac < 0) {
        frac += 1000000;
        secs -= 1;
    }
    const std::time_t t = static_cast<std::time_t>(secs);
    std::tm local {};
    // Fills the caller's own struct, where plain localtime would share one static buffer between
    // threads.
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d_%H%M%S", &local);
    return QString::fromLatin1(buf) + QLatin1Char('_')
        + QStringLiteral("%1").arg(frac, 6, 10, QLatin1Char('0'));
}

QString record_file_name(const QString &record_dir, const std::optional<QString> &channel_name,
    std::chrono::system_clock::time_point when, const platform::OsName &os_name)
{
    // The sanitised name holds no "/", which matters for the join below: QDir::filePath returns an
    // absolute name unchanged instead of placing it under record_dir. The device-name rule gets
    // the finished name, timestamp and extension included.
    const QString file = _sanitize_filename(channel_name) + QLatin1Char('_')
        + record_timestamp(when) + QLatin1String(RECORD_EXTENSION);
    return QDir(record_dir).filePath(platform::safe_filename(file, os_name));
}

// Writes to error only on failure and accepts a null pointer for it. A folder that already exists
// counts as success, so it can be called before every recording.
bool make_record_dir(const QString &dir, QString *error)
{
    if (dir.isEmpty()) {
        if (error)
            *error = QStringLiteral("no recordings folder");
        return false;
    }
    const QFileInfo info(dir);
    if (info.isDir())
        return true;
    // Folders have already returned, so whatever exists here is something else, such as a regular
    // file with that name.
    if (info.exists()) {
        if (error)
            *error = QStringLiteral("File exists: '%1'").arg(dir);
        return false;
    }
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QStringLiteral("Cannot create folder: '%1'").arg(dir);
        return false;
    }
    return true;
}

RecordingMenuState recording_menu_state(
    bool recording_active, bool playback_active, bool multiview_active)
{
    // A running recording can be stopped whatever the playback and multi-view flags say; those two
    // only decide whether a new one may start.
    if (recording_active)
        return { true, true };
    return { false, playback_active && !multiview_active };
}

// ---- Open Stream and drops -------------------------------------------------------

bool is_playlist_file(const QString &path)
{
    // Works on the last component alone, so a folder called "x.m3u" does not turn the file "clip"
    // inside it into a playlist.
    const QString ext = split_ext(base_name(path)).second.toLower();
    return ext == QLatin1String(".m3u") || ext == QLatin1String(".m3u8");
}

QString chosen_file_label(const QString &path)
{
    return base_name(path);
}

QString dropped_file_label(const QString &path)
{
    return split_ext(base_name(path)).first;
}

DropAction decide_local_drop(const QString &path)
{
    if (path.isEmpty())
        return {};
    // The playlist test comes before any label is made, since a playlist is loaded rather than
    // played and its action carries an empty label.
    if (is_playlist_file(path))
        return { DropKind::LoadPlaylistFile, path, QString() };
    QString label = dropped_file_label(path);
    // The label is empty when the path ends in "/", because such a path has no last component.
    if (label.isEmpty())
        label = QStringLiteral("File");
    return { DropKind::PlayFile, path, label };
}

DropAction decide_url_drop(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Only the first line counts; "a" and "b" on two lines give "a". If that line is blank the
    // result is no action, even with text further down, but decide_drop strips its text beforehand
    // and so removes leading blank lines.
    const QStringList lines = textrules::splitlines(text);
    const QString line = lines.isEmpty() ? QString() : textrules::strip(lines.first());
    if (line.isEmpty())
        return {};
    if (ends_with_playlist_ext(line))
        return { DropKind::LoadPlaylistUrl, line, QString() };
    return { DropKind::PlayAddress, line, QStringLiteral("Stream") };
}

DropAction decide_dropped_urls(const QList<QUrl> &urls)
{
    // The first usable URL settles the whole drop and later ones are ignored. URLs whose text is
    // blank are passed over.
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            return decide_local_drop(url.toLocalFile());
        const QString text = textrules::strip(url.toString());
        if (!text.isEmpty())
            return decide_url_drop(text);
    }
    return {};
}

DropAction decide_drop(bool has_urls, const QList<QUrl> &urls, bool has_text, const QString &text)
{
    // URLs take full precedence: when they lead to no action, the text is not tried.
    if (has_urls)
        return decide_dropped_urls(urls);
    if (has_text)
        return decide_url_drop(textrules::strip(text));
    return {};
}

// ---- Volume and speed -----------------------------------------------------------

std::optional<double> number_value(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // Flags read as 1 or 0 and texts are parsed; lists, maps and other types have no number.
    // Callers choose their own substitute for the missing value.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0; // float(True) is 1.0
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toDouble();
    case QMetaType::QString:
        return textrules::parse_float(value.toString());
    default:
        return std::nullopt;
    }
}

int toolbar_volume_step(int slider_value, double delta)
{
    // Clamps before truncating, so the conversion to int stays in range. From 50, a step of -2.5
    // gives 47.5 and returns 47; direct_volume_step would keep the 47.5.
    const double v = std::max(VOLUME_MIN, std::min(VOLUME_MAX, double(slider_value) + delta));
    return int(std::trunc(v));
}

double direct_volume_step(double current, double delta)
{
    return std::max(VOLUME_MIN, std::min(VOLUME_MAX, current + delta));
}

int volume_display(double value)
{
    // NaN and the infinities show as 0. The bounds below keep the cast within int, since
    // converting a larger double is undefined; they are not the 0..200 volume range, so 250 is
    // shown as 250.
    if (!std::isfinite(value))
        return 0;
    return int(std::trunc(std::max(-1e9, std::min(1e9, value))));
}

// NaN fails both comparisons and comes back unchanged; speed_or_normal has already replaced it in
// a speed read from the player.
double clamp_speed(double speed)
{
    if (speed < SPEED_MIN)
        return SPEED_MIN;
    if (speed > SPEED_MAX)
        return SPEED_MAX;
    return speed;
}

double speed_or_normal(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return 1.0;
    const auto n = number_value(value);
    // Zero must not get through to a multiplying step: it would stay 0 for any finite factor and
    // then be clamped to the minimum speed instead of scaling from normal.
    if (!n || *n == 0.0 || std::isnan(*n))
        return 1.0;
    return *n;
}

// ---- Truth of player values -----------------------------------------------------

bool value_truth(const QVariant &value)
{
    // Follows Python's truth rules, by which any non-empty text is true, "no" and "0" included.
    // Callers that mean "off" by such a text have to test for it themselves, as track_disabled
    // does.
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble() != 0.0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong() != 0;
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::QVariantList:
        return !value.toList().isEmpty();
    case QMetaType::QVariantMap:
        return !value.toMap().isEmpty();
    default:
        return true;
    }
}

QString value_text(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return node_text(value);
}

// ---- Filters --------------------------------------------------------------------

bool deinterlace_is_on(const QVariant &value)
{
    // An absent value is replaced by "no" up front, as value_text would print it as "None". A true
    // flag prints as "True" and matches once lowered.
    const QString text
        = (!value.isValid() || value.isNull()) ? QStringLiteral("no") : value_text(value).toLower();
    return text == QLatin1String("yes") || text == QLatin1String("on")
        || text == QLatin1String("true") || text == QLatin1String("1");
}

QStringList filter_entries(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList out;
        // Elements go through node_text, so a filter described by a map keeps all its keys and
        // values in one searchable text.
        for (const QVariant &v : value.toList())
            out << node_text(v);
        return out;
    }
    if (value.typeId() == QMetaType::QString) {
        QStringList out;
        // Blank pieces are dropped: "a, ,b" gives two entries. Commas inside a filter's own
        // arguments split as well.
        for (const QString &piece : value.toString().split(QLatin1Char(','))) {
            const QString t = textrules::strip(piece);
            if (!t.isEmpty())
                out << t;
        }
        return out;
    }
    return { node_text(value) };
}

bool filter_list_contains(const QVariant &value, const QString &label)
{
    for (const QString &entry : filter_entries(value)) {
        // A substring match, not equality: "extrastereo" is found in "@extrastereo:extrastereo". A
        // very short label would match inside unrelated entries.
        if (entry.contains(label, Qt::CaseSensitive))
            return true;
    }
    return false;
}

// ---- Tracks and subtitles ---------------------------------------------------------

QString track_number_label(const QString &kind, const QVariant &track_id)
{
    const QString k = kind.toLower();
    const QString n = value_text(track_id);
    const char *pattern = nullptr;
    if (k == QLatin1String("video"))
        pattern = QT_TRANSLATE_NOOP("playback", "Video {n}");
    else if (k == QLatin1String("audio"))
        pattern = QT_TRANSLATE_NOOP("playback", "Audio {n}");
    else if (k == QLatin1String("sub") || k == QLatin1String("subtitle"))
        pattern = QT_TRANSLATE_NOOP("playback", "Subtitle {n}");
    // An unknown kind has no pattern and yields the bare id.
    if (!pattern)
        return n;
    // The translation is looked up with "{n}" still in place, because the catalogue knows the
    // pattern and not the finished text.
    return tr(pattern).replace(QStringLiteral("{n}"), n);
}

namespace {
QString field_text(const QVariantMap &track, const char *key)
{
    const QVariant v = track.value(QLatin1String(key));
    // Absent fields become empty text here; value_text alone would give "None", which title_lang
    // would take for a real title.
    if (!v.isValid() || v.isNull())
        return QString();
    return value_text(v);
}

// A title "Main" with language "eng" gives "Main / eng", and one of them alone stands without the
// slash. The codec is used only when both are empty, and the result can still be empty, so callers
// supply a number label.
QString title_lang(const QVariantMap &track)
{
    QStringList parts;
    for (const char *key : { "title", "lang" }) {
        const QString t = field_text(track, key);
        if (!t.isEmpty())
            parts << t;
    }
    if (!parts.isEmpty())
        return parts.join(QStringLiteral(" / "));
    return field_text(track, "codec");
}
} // namespace

QString format_track_label(const QVariantMap &track, const QString &kind)
{
    QString label = title_lang(track);
    if (label.isEmpty())
        label = track_number_label(kind, track.value(QStringLiteral("id")));
    if (value_truth(track.value(QStringLiteral("default"))))
        label = tr("{label} (default)").replace(QStringLiteral("{label}"), label);
    return label;
}

QString osd_track_label(const QVariantList &tracks, const QString &type, const QVariant &id,
    const QString &number_label)
{
    const QString id_text = value_text(id);
    for (const QVariant &t : tracks) {
        const QVariantMap track = t.toMap();
        // Ids are compared as text, so a numeric 2 matches a "2". An absent id prints as "None"
        // while a missing field is empty, so those two do not match each other.
        if (field_text(track, "type") != type || field_text(track, "id") != id_text)
            continue;
        // The first matching record decides, even when it has nothing to show and number_label is
        // returned.
        const QString label = title_lang(track);
        return label.isEmpty() ? number_label : label;
    }
    return number_label;
}

bool track_disabled(const QVariant &id)
{
    // The truth test handles absent, false, 0 and empty, but the text "no" counts as true and
    // needs the separate comparison below.
    if (!value_truth(id))
        return true;
    return value_text(id).toLower() == QLatin1String("no");
}

QStringList subtitle_ring(const QVariantList &tracks)
{
    // "no" always sits at index 0, so a ring built here is never empty, and a size of 1 means
    // there are no subtitle tracks.
    QStringList ring { QStringLiteral("no") };
    for (const QVariant &t : tracks) {
        const QVariantMap track = t.toMap();
        if (field_text(track, "type") == QLatin1String("sub"))
            ring << field_text(track, "id");
    }
    return ring;
}

int subtitle_position(const QStringList &ring, const QVariant &sid)
{
    // Every form of "off" is folded into the ring's own "no" entry. In the ring "no", "1", "3" an
    // id of 3 gives index 2, while an id of 7 is missing and falls back to index 0.
    QString current = value_truth(sid) ? value_text(sid) : QString();
    const QString lower = current.toLower();
    if (lower.isEmpty() || lower == QLatin1String("no") || lower == QLatin1String("0"))
        current = QStringLiteral("no");
    const int pos = int(ring.indexOf(current));
    return pos < 0 ? 0 : pos;
}

QString next_subtitle_choice(const QStringList &ring, const QVariant &sid, int direction)
{
    // Guards the modulo below against a zero divisor for rings that did not come from
    // subtitle_ring.
    if (ring.isEmpty())
        return QStringLiteral("no");
    const long long n = ring.size();
    // The index has to wrap in both directions. With three entries, stepping back from 0 gives -1,
    // which must become 2; C++'s own % would leave it at -1, outside the list.
    const long long next = textrules::py_mod(subtitle_position(ring, sid) + direction, n);
    return ring.at(qsizetype(next));
}

} // namespace playback
