#pragma once

// The watermark's rules without widgets: where the image goes over the
// displayed picture, the entries it is chosen from and the choice itself, the
// remote list's element rules and its cache file, the image cache's names and
// digests, and the frame-by-frame decoding helpers.

#include <nlohmann/json.hpp>

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>
#include <random>
#include <utility>

namespace watermark {

using Json = nlohmann::ordered_json;

// The watermark is drawn at its natural size when the video area is this high.
inline constexpr int REFERENCE_HEIGHT = 1080;
inline constexpr int MARGIN_AT_REFERENCE = 10;
inline constexpr int DEFAULT_FRAME_DELAY_MS = 120;

// Remote list limits.
inline constexpr char WATERMARK_MANIFEST_KIND[] = "watermarks";
inline constexpr double MANIFEST_TIMEOUT_S = 5.0;
inline constexpr int MANIFEST_MAX_ENTRIES = 64;
inline constexpr int MANIFEST_MAX_TEXT = 500;
inline constexpr qint64 MANIFEST_CACHE_MAX_BYTES = 65536;
inline constexpr char MANIFEST_CACHE_FILE[] = "watermark_manifest.json";
inline constexpr char IMAGE_CACHE_DIR[] = "watermark_cache";

struct WatermarkEntry
{
    std::optional<QString> image_path;
    std::optional<QString> image_url;
    std::optional<QString> sha256;
    std::optional<QString> click;
    bool embedded = false;
    bool operator==(const WatermarkEntry &) const = default;
};
using Entries = QList<WatermarkEntry>;

// One shipped row: a resource image name and the link it opens.
struct ShippedRow
{
    const char *image;
    const char *click;
};

// ---- Placement ------------------------------------------------------------------

// The label's rectangle in the container's coordinates: scaled with the
// container's height, 10 px (at 1080) in from the top right of the displayed
// picture. `video_params` is libmpv's map as last reported; `width`/`height`
// stand in when it has no size. Null when there is nothing to show.
QRect watermark_rect(const QSize &hit_size, const QRect &container, const QVariant &video_params,
    const QVariant &width = {}, const QVariant &height = {});

// ---- Entries and the choice -------------------------------------------------------

// The shipped entries: rows whose image exists, else the default entry when
// its image exists.
Entries embedded_entries(const QList<ShippedRow> &rows,
    const std::function<QString(const QString &)> &resource_path, const QString &default_path,
    const QString &default_click);
// Uniform among 0..n-1 without `last` (when it is a valid index and n >= 2).
int choose_index(int n, int last, std::mt19937 &rng);
// Only web pages open from a click.
bool is_openable_link(const QUrl &url);

// ---- Remote list -----------------------------------------------------------------

// The valid elements of verified claims' "entries" among its first 64.
Entries entries_from_claims(const Json &claims);
// Writes {"fetched_at", "block"} through a uniquely named temporary file in
// the same folder; throws std::runtime_error with the reason.
void save_manifest_cache(const QString &path, const Json &block, double fetched_at);
// (block, fetched_at), or none when missing, too large or of the wrong form;
// `error` gets the text when reading or parsing failed.
std::optional<std::pair<Json, double>> load_manifest_cache(
    const QString &path, QString *error = nullptr);

// ---- Image cache -----------------------------------------------------------------

QString cache_extension(const QString &url);
// <config_dir>/watermark_cache/<sha256><ext>; creates the folder (throws when
// it cannot).
QString hashed_cache_path(const QString &config_dir, const QString &sha256, const QString &url);
// Lower-case hex SHA-256 of a file's content; "" on any failure.
QString file_sha256(const QString &path);

// ---- Frame-by-frame path -----------------------------------------------------------

std::pair<QList<QImage>, QList<int>> load_gif_frames(const QString &path);
int next_delay(const QList<int> &delays, int index);

} // namespace watermark
