#include "watermark_rules.h"

#include "fsutil.h"
#include "http_client.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace watermark {

namespace {

qint64 int_or_zero(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double: {
        const double d = value.toDouble();
        return std::isfinite(d) ? qint64(d) : 0;
    }
    default:
        return 0;
    }
}

// Python's floor division for the centring offsets.
int floor_half(int value)
{
    return int(std::floor(double(value) / 2.0));
}

} // namespace

QRect watermark_rect(const QSize &hit_size, const QRect &container, const QVariant &video_params,
    const QVariant &width, const QVariant &height)
{
    if (hit_size.isEmpty())
        return {};
    const int container_h = std::max(1, container.height());
    const double scale = double(container_h) / REFERENCE_HEIGHT;
    const int wm_w = int(std::trunc(hit_size.width() * scale));
    const int wm_h = int(std::trunc(hit_size.height() * scale));
    const int margin = int(std::trunc(MARGIN_AT_REFERENCE * scale));
    if (wm_w <= 0 || wm_h <= 0)
        return {};

    const QVariantMap params = video_params.toMap();
    qint64 v_w = int_or_zero(params.value(QStringLiteral("w")));
    qint64 v_h = int_or_zero(params.value(QStringLiteral("h")));
    if (v_w == 0 || v_h == 0) {
        v_w = int_or_zero(width);
        v_h = int_or_zero(height);
    }

    QRect video_rect = container;
    if (v_w > 0 && v_h > 0) {
        const double s = std::min(double(container.width()) / double(std::max<qint64>(1, v_w)),
            double(container.height()) / double(std::max<qint64>(1, v_h)));
        const int disp_w = int(std::trunc(double(v_w) * s));
        const int disp_h = int(std::trunc(double(v_h) * s));
        video_rect = QRect(container.x() + floor_half(container.width() - disp_w),
            container.y() + floor_half(container.height() - disp_h), disp_w, disp_h);
    }
    return QRect(video_rect.x() + video_rect.width() - wm_w - margin, video_rect.y() + margin,
        wm_w, wm_h);
}

Entries embedded_entries(const QList<ShippedRow> &rows,
    const std::function<QString(const QString &)> &resource_path, const QString &default_path,
    const QString &default_click)
{
    Entries entries;
    for (const ShippedRow &row : rows) {
        const QString path = resource_path(QString::fromUtf8(row.image));
        if (!QFileInfo::exists(path))
            continue;
        entries.append({ path, std::nullopt, std::nullopt, QString::fromUtf8(row.click), true });
    }
    if (entries.isEmpty() && QFileInfo::exists(default_path))
        entries.append({ default_path, std::nullopt, std::nullopt, default_click, true });
    return entries;
}

int choose_index(int n, int last, std::mt19937 &rng)
{
    if (n <= 1)
        return 0;
    const bool exclude = last >= 0 && last < n;
    std::uniform_int_distribution<int> pick(0, exclude ? n - 2 : n - 1);
    const int i = pick(rng);
    return exclude && i >= last ? i + 1 : i;
}

bool is_openable_link(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

// ---- Remote list -----------------------------------------------------------------

namespace {

qsizetype code_points(const QString &text)
{
    return text.toUcs4().size();
}

std::optional<QString> text_member(const Json &object, const char *name)
{
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

bool is_hex64(const QString &text)
{
    if (text.size() != 64)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

} // namespace

Entries entries_from_claims(const Json &claims)
{
    Entries entries;
    if (!claims.is_object())
        return entries;
    const auto it = claims.find("entries");
    if (it == claims.end() || !it->is_array())
        return entries;
    int examined = 0;
    for (const Json &element : *it) {
        if (examined++ >= MANIFEST_MAX_ENTRIES)
            break;
        if (!element.is_object())
            continue;
        const auto image = text_member(element, "image");
        if (!image || !image->startsWith(QLatin1String("https://"))
            || code_points(*image) > MANIFEST_MAX_TEXT)
            continue;
        const auto sha = text_member(element, "sha256");
        if (!sha || !is_hex64(*sha))
            continue;
        const auto click = text_member(element, "click");
        if (!click
            || !(click->startsWith(QLatin1String("https://"))
                || click->startsWith(QLatin1String("http://")))
            || code_points(*click) > MANIFEST_MAX_TEXT)
            continue;
        entries.append({ std::nullopt, *image, sha->toLower(), *click, false });
    }
    return entries;
}

void save_manifest_cache(const QString &path, const Json &block, double fetched_at)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw std::runtime_error("cannot create " + info.absolutePath().toStdString());
    Json doc = Json::object();
    doc["fetched_at"] = fetched_at;
    doc["block"] = block;
    // QSaveFile writes a uniquely named temporary file beside the target and
    // renames it into place, so two writers never share a temporary name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    const std::string text = doc.dump(-1, ' ', true);
    file.write(text.data(), qint64(text.size()));
    if (!file.commit())
        throw std::runtime_error(file.errorString().toStdString());
    platform::make_private_file(path);
}

std::optional<std::pair<Json, double>> load_manifest_cache(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() > MANIFEST_CACHE_MAX_BYTES)
        return std::nullopt;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        const QByteArray bytes = file.read(MANIFEST_CACHE_MAX_BYTES + 1);
        const Json doc = net::decode_json(bytes);
        if (!doc.is_object())
            throw std::runtime_error("top level is not an object");
        const auto block = doc.find("block");
        const auto at = doc.find("fetched_at");
        if (block == doc.end() || at == doc.end() || !block->is_object() || !at->is_number()
            || at->is_boolean())
            return std::nullopt;
        return std::make_pair(*block, at->get<double>());
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

// ---- Image cache -----------------------------------------------------------------

QString cache_extension(const QString &url)
{
    const QString lower = url.toLower();
    for (const char *ext : { ".gif", ".png", ".jpg", ".jpeg", ".webp" }) {
        if (lower.endsWith(QLatin1String(ext)))
            return QString::fromLatin1(ext);
    }
    return QStringLiteral(".gif");
}

QString hashed_cache_path(const QString &config_dir, const QString &sha256, const QString &url)
{
    const QString dir = QDir(config_dir).filePath(QLatin1String(IMAGE_CACHE_DIR));
    if (!platform::make_private_dir(dir))
        throw std::runtime_error("cannot create " + dir.toStdString());
    return QDir(dir).filePath(sha256 + cache_extension(url));
}

QString file_sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!file.atEnd()) {
        const QByteArray piece = file.read(65536);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            return {};
        hash.addData(piece);
    }
    return QString::fromLatin1(hash.result().toHex());
}

// ---- Frame-by-frame path -----------------------------------------------------------

std::pair<QList<QImage>, QList<int>> load_gif_frames(const QString &path)
{
    QList<QImage> frames;
    QList<int> delays;
    QImageReader reader(path);
    // read() already moves on to the next frame; the count ends the loop.
    const int count = reader.imageCount();
    while (true) {
        QImage image = reader.read();
        if (image.isNull())
            break;
        if (image.format() != QImage::Format_ARGB32
            && image.format() != QImage::Format_ARGB32_Premultiplied)
            image = image.convertToFormat(QImage::Format_ARGB32);
        frames.append(image);
        delays.append(reader.nextImageDelay());
        if (count > 0 && frames.size() >= count)
            break;
    }
    return { frames, delays };
}

int next_delay(const QList<int> &delays, int index)
{
    if (delays.isEmpty())
        return DEFAULT_FRAME_DELAY_MS;
    const int n = int(delays.size());
    const int d = delays.at(((index % n) + n) % n);
    return d > 0 ? d : DEFAULT_FRAME_DELAY_MS;
}

} // namespace watermark
