/*
 * Shows a clickable image over the video and decides which image and link that is. A choice in
 * _select_random_watermark() sets the link and the image path; the hit size, the label's content
 * and the layout then follow from the path, in that order. _layout_watermark_overlay() settles
 * position, visibility, clickability and the message margin together. A fetched list replaces the
 * entries only after verification, and its images are downloaded in the background while a shipped
 * image stands in; the finished download leads back to the choice.
 */
#include "watermark_overlay.h"

#include "json_fetchers.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QMovie>
#include <QTimer>

#include <algorithm>

// Members are initialised in the order of their declaration, so watermark_image_path has to be
// declared ahead of settings_, which moves the settings away. Without a container no label is
// made, and the methods that use it test for null.
WatermarkOverlay::WatermarkOverlay(
    QWidget *container, Settings settings, Hooks hooks, bool enabled, QObject *parent)
    : QObject(parent)
    , watermark_enabled(enabled)
    , watermark_image_path(settings.default_image_path)
    , open_url([](const QUrl &url) { return QDesktopServices::openUrl(url); })
    , container_(container)
    , settings_(std::move(settings))
    , hooks_(std::move(hooks))
{
    if (container) {
        watermarkOverlay = new WatermarkLabel(container);
        watermarkOverlay->setObjectName(QStringLiteral("watermarkOverlay"));
        // Pixmaps and movie frames are stretched to the label, so its geometry alone sets the size
        // on screen.
        watermarkOverlay->setScaledContents(true);
        connect(watermarkOverlay, &WatermarkLabel::clicked, this,
            &WatermarkOverlay::_open_watermark_link);
        watermarkOverlay->hide();
    }
}

WatermarkOverlay::~WatermarkOverlay()
{
    terminate_manifest_fetcher();
    // Its result would reach nobody; a stalled download ends with it.
    if (_watermark_prefetcher)
        _watermark_prefetcher->terminate();
}

void WatermarkOverlay::log(const QString &line) const
{
    if (hooks_.log)
        hooks_.log(line);
}

// ---- Placement, visibility, hover and click -------------------------------------

void WatermarkOverlay::_load_watermark_dimensions()
{
    // The hit size is the image file's own size in pixels. On a missing or unreadable file it
    // becomes empty, which makes _watermark_rect() empty and so hides the label at the next
    // layout.
    const QString path = watermark_image_path.value_or(QString());
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        log(QStringLiteral("Watermark image missing; watermark hit area disabled"));
        watermark_hit_size = QSize();
        return;
    }
    const QImage image(path);
    if (image.isNull()) {
        log(QStringLiteral("Watermark image failed to load; hit area disabled"));
        watermark_hit_size = QSize();
        return;
    }
    watermark_hit_size = image.size();
    log(QStringLiteral("Watermark hit size set to %1x%2").arg(image.width()).arg(image.height()));
}

// In container coordinates, as setGeometry() and hit_test() need them; empty without a container
// or a hit size. Recomputed on each call, so a resized container or new video parameters count at
// once.
QRect WatermarkOverlay::_watermark_rect() const
{
    if (!container_ || watermark_hit_size.isEmpty())
        return {};
    // Served from the values the player last reported; no libmpv round trip
    // per mouse move.
    return watermark::watermark_rect(watermark_hit_size, container_->rect(),
        hooks_.video_params ? hooks_.video_params() : QVariant(),
        hooks_.video_width ? hooks_.video_width() : QVariant(),
        hooks_.video_height ? hooks_.video_height() : QVariant());
}

// Brings the label in line with the present state; to be called after a change to the container,
// the video, the image or a condition in _should_show_watermark_overlay().
void WatermarkOverlay::_layout_watermark_overlay()
{
    if (!watermarkOverlay)
        return;
    const QRect r = _watermark_rect();
    if (r.isEmpty()) {
        watermarkOverlay->hide();
        _set_watermark_clickable(false);
        _keep_messages_clear(r, false);
        return;
    }
    watermarkOverlay->setGeometry(r);
    // After setGeometry(), because a frame is scaled to the label's current size.
    _render_watermark_visual();
    const bool showing = _should_show_watermark_overlay();
    if (showing) {
        watermarkOverlay->show();
        // Siblings created later would otherwise lie over the label.
        watermarkOverlay->raise();
    } else {
        watermarkOverlay->hide();
    }
    _set_watermark_clickable(showing);
    _keep_messages_clear(r, showing);
}

void WatermarkOverlay::_keep_messages_clear(const QRect &label, bool showing)
{
    if (!hooks_.keep_messages_below)
        return;
    // A message such as "Screenshot saved to …" runs along the top of the
    // picture, under the label in its top right corner: it starts below it.
    QWidget *video = hooks_.video_widget ? hooks_.video_widget() : nullptr;
    // bottomLeft() is the last row inside the label, hence the + 1: a label at y 10 with height 40
    // ends at row 49, so with the video's top at 0 messages start at 50. With the video's top at
    // 60 the sum is -10 and is raised to 0. mapFrom() needs the video to be inside the container.
    int covered = 0;
    if (showing && video && container_ && container_->isAncestorOf(video))
        covered = std::max(0, video->mapFrom(container_, label.bottomLeft()).y() + 1);
    hooks_.keep_messages_below(covered);
}

// One condition that fails is enough to hide the label. hit_test() uses the same answer, so the
// area does not react while the picture is hidden.
bool WatermarkOverlay::_should_show_watermark_overlay() const
{
    if (!watermark_enabled)
        return false;
    if (hook(hooks_.should_show_placeholder))
        return false;
    if (hook(hooks_.loading_overlay_visible))
        return false;
    if (hook(hooks_.offline_playback_active))
        return false;
    if (hook(hooks_.epg_panel_visible))
        return false;
    return hook(hooks_.playback_started);
}

void WatermarkOverlay::_set_watermark_clickable(bool enabled)
{
    if (!watermarkOverlay)
        return;
    watermarkOverlay->setEnabled(enabled);
    // While disabled the label lets mouse events through to the widgets below it instead of
    // swallowing them.
    watermarkOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    watermarkOverlay->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void WatermarkOverlay::_update_watermark_hover_state(bool hovering)
{
    // Called for each mouse event over the picture, so the cursors are set just when the state
    // changes.
    if (hovering == _hovering_watermark)
        return;
    _hovering_watermark = hovering;
    const Qt::CursorShape shape = hovering ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (container_)
        container_->setCursor(shape);
    // A child widget with a cursor of its own does not take the container's, so the video widget
    // is set too.
    if (QWidget *video = hooks_.video_widget ? hooks_.video_widget() : nullptr)
        video->setCursor(shape);
}

// The hit size has to be known before the image update, whose last step is a layout.
// _init_watermarks() then chooses an entry and goes through both steps again with its file.
void WatermarkOverlay::start()
{
    _load_watermark_dimensions();
    _update_watermark_overlay_image();
    _init_watermarks();
}

bool WatermarkOverlay::filter_event(QObject *obj, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonRelease)
        return false;
    QWidget *container = container_;
    QWidget *video = hooks_.video_widget ? hooks_.video_widget() : nullptr;
    // Events count from the container, the video widget and that widget's direct children; the
    // position is then mapped to the container, which must be an ancestor of the source for
    // mapTo().
    const bool from_video = video && (obj == video || obj->parent() == video);
    if (obj != container && !from_video)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    QPoint pos = me->position().toPoint();
    if (from_video && container) {
        auto *source = static_cast<QWidget *>(obj);
        pos = source->mapTo(container, pos);
    }
    const bool hovering = hit_test(pos);
    _update_watermark_hover_state(hovering);
    if (hovering && type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
        _open_watermark_link();
        event->accept();
        return true;
    }
    return false;
}

// Without a link the area does not react, even though the picture shows. The link is filled in by
// _select_random_watermark() or by the fallback.
bool WatermarkOverlay::hit_test(const QPoint &container_pos) const
{
    return _should_show_watermark_overlay() && _watermark_rect().contains(container_pos)
        && watermark_enabled && watermark_click_url && !watermark_click_url->isEmpty();
}

void WatermarkOverlay::on_watermark_toggled(bool enabled)
{
    if (hooks_.store_enabled)
        hooks_.store_enabled(enabled);
    _set_watermark_enabled_ui(enabled);
    // No mouse move may follow the switch, so the pointer is put back to an arrow here; the next
    // move over the label sets it again.
    _update_watermark_hover_state(false);
}

void WatermarkOverlay::_set_watermark_enabled_ui(bool enabled)
{
    watermark_enabled = enabled;
    // Not the final word: the layout below shows or hides the label by all conditions, so
    // switching on during a loading overlay still ends hidden.
    if (watermarkOverlay)
        watermarkOverlay->setVisible(watermark_enabled);
    _layout_watermark_overlay();
}

// The label's own signal comes here without hit_test(), so the link and two of the covering states
// are tested again.
void WatermarkOverlay::_open_watermark_link()
{
    const QString url = watermark_click_url.value_or(QString()).trimmed();
    if (url.isEmpty()) {
        log(QStringLiteral("Watermark link is empty; nothing to open"));
        return;
    }
    if (hook(hooks_.should_show_placeholder) || hook(hooks_.epg_panel_visible)) {
        log(QStringLiteral("Watermark click suppressed (placeholder or EPG visible)"));
        return;
    }
    // StrictMode turns a malformed link into an invalid QUrl, where the default mode would try to
    // correct it.
    const QUrl link(url, QUrl::StrictMode);
    // A link is a web page; any other scheme could start a program.
    if (!watermark::is_openable_link(link)) {
        log(QStringLiteral("Failed to open watermark link ") + url
            + QStringLiteral(": only http and https links are opened"));
        return;
    }
    log(QStringLiteral("Opening watermark link: ") + url);
    if (!open_url || !open_url(link))
        log(QStringLiteral("Failed to open watermark link ") + url
            + QStringLiteral(": the desktop could not open it"));
}

// ---- Image and animation -----------------------------------------------------------

void WatermarkOverlay::_update_watermark_overlay_image()
{
    if (!watermarkOverlay)
        return;
    const QString path = watermark_image_path.value_or(QString());
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        watermarkOverlay->hide();
        return;
    }
    _clear_watermark_frames();
    watermarkOverlay->clear();
    // The suffix decides, in either case of letters: "a.GIF" plays as a movie, while other files
    // are shown as a still pixmap. The movie belongs to the label, and CacheAll keeps its decoded
    // frames, so later loops do not decode them again.
    if (QFileInfo(path).suffix().toLower() == QLatin1String("gif")) {
        auto *movie = new QMovie(path, QByteArray(), watermarkOverlay);
        movie->setCacheMode(QMovie::CacheAll);
        movie->setSpeed(100);
        watermarkOverlay->setMovie(movie);
        movie->start();
    } else {
        watermarkOverlay->setPixmap(QPixmap(path));
    }
    watermarkOverlay->setVisible(watermark_enabled && _should_show_watermark_overlay());
    _layout_watermark_overlay();
}

void WatermarkOverlay::_clear_watermark_frames()
{
    if (_watermark_frame_timer)
        _watermark_frame_timer->stop();
    if (watermarkOverlay) {
        if (QMovie *movie = watermarkOverlay->movie()) {
            movie->stop();
            watermarkOverlay->setMovie(nullptr);
            // Deferred to the event loop, so a movie that is still inside one of its signals is
            // not destroyed under it.
            movie->deleteLater();
        }
        watermarkOverlay->setPixmap(QPixmap());
    }
    _watermark_frames.reset();
    _watermark_frame_delays.reset();
    _watermark_frame_index = 0;
    _watermark_static_pixmap.reset();
}

// Draws from the frame list first, else from the static pixmap. With neither set it changes
// nothing, and the movie or pixmap given to the label directly stays.
void WatermarkOverlay::_render_watermark_visual()
{
    if (!watermarkOverlay)
        return;
    const QSize size = watermarkOverlay->size();
    if (size.isEmpty())
        return;
    if (_watermark_frames && !_watermark_frames->isEmpty()) {
        // The index is clamped to the list: 7 with five frames gives 4.
        const QImage &frame = _watermark_frames->at(
            std::clamp(_watermark_frame_index, 0, int(_watermark_frames->size()) - 1));
        if (frame.isNull())
            return;
        watermarkOverlay->setPixmap(QPixmap::fromImage(
            frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        return;
    }
    if (_watermark_static_pixmap && !_watermark_static_pixmap->isNull())
        watermarkOverlay->setPixmap(
            _watermark_static_pixmap->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void WatermarkOverlay::_restart_watermark_movie()
{
    if (!watermarkOverlay)
        return;
    if (QMovie *movie = watermarkOverlay->movie()) {
        movie->stop();
        movie->start();
    }
}

void WatermarkOverlay::_pause_watermark_animation()
{
    // stop() also sets the movie back to its beginning, so _resume_watermark_animation() starts at
    // the first frame and not where the picture stood.
    if (watermarkOverlay && watermarkOverlay->movie())
        watermarkOverlay->movie()->stop();
}

void WatermarkOverlay::_resume_watermark_animation()
{
    if (!watermarkOverlay)
        return;
    if (QMovie *movie = watermarkOverlay->movie()) {
        if (movie->state() != QMovie::Running)
            movie->start();
    }
}

int WatermarkOverlay::_watermark_next_delay(int index) const
{
    return watermark::next_delay(_watermark_frame_delays.value_or(QList<int>()), index);
}

void WatermarkOverlay::_advance_watermark_frame()
{
    if (!_watermark_frames || _watermark_frames->isEmpty())
        return;
    // Wraps at the end: with three frames, index 2 goes to 0. The interval set next is that of the
    // frame about to be drawn.
    _watermark_frame_index = (_watermark_frame_index + 1) % int(_watermark_frames->size());
    if (_watermark_frame_timer)
        _watermark_frame_timer->setInterval(_watermark_next_delay(_watermark_frame_index));
    _render_watermark_visual();
}

// ---- Entries and the choice ----------------------------------------------------------

watermark::Entries WatermarkOverlay::_embedded_watermark_entries() const
{
    // With no resource_path hook a row's name is used as the path unchanged.
    return watermark::embedded_entries(settings_.shipped_rows,
        settings_.resource_path ? settings_.resource_path
                                : std::function<QString(const QString &)>([](const QString &s) {
                                      return s;
                                  }),
        settings_.default_image_path, settings_.default_click_url);
}

void WatermarkOverlay::_init_watermarks()
{
    _watermark_entries = _embedded_watermark_entries();
    _select_random_watermark();
}

void WatermarkOverlay::_select_random_watermark()
{
    const watermark::Entries entries
        = _watermark_entries.isEmpty() ? _embedded_watermark_entries() : _watermark_entries;
    if (entries.isEmpty()) {
        _use_local_watermark_fallback();
        return;
    }
    const int index = watermark::choose_index(int(entries.size()), _last_watermark_index, rng);
    _last_watermark_index = index;
    const watermark::WatermarkEntry &entry = entries.at(index);
    const QString click = entry.click.value_or(QString());
    // Set before the image is applied, because _use_local_watermark_fallback() replaces the link
    // along with the image; set afterwards, it would give the fallback picture the link of the
    // entry that failed.
    watermark_click_url = click.isEmpty() ? settings_.default_click_url : click;

    if (entry.embedded) {
        _apply_watermark_image(entry.image_path);
    } else {
        QString cached;
        // A hash or URL that cannot be turned into a cache path leaves the path empty, which
        // counts as not cached.
        try {
            cached = _hashed_cache_path(
                entry.sha256.value_or(QString()), entry.image_url.value_or(QString()));
        } catch (const std::exception &) { }
        const QString name = QFileInfo(cached).fileName();
        // The file's hash is computed at each choice, so a truncated or changed file is treated
        // like a missing one.
        if (!cached.isEmpty() && QFileInfo::exists(cached)
            && watermark::file_sha256(cached) == entry.sha256.value_or(QString())) {
            log(QStringLiteral("[WATERMARK] Using cached image ") + name);
            _apply_watermark_image(cached);
        } else {
            log(QStringLiteral("[WATERMARK] ") + name
                + QStringLiteral(" not cached yet; showing embedded, prefetching"));
            const watermark::Entries shipped = _embedded_watermark_entries();
            // A shipped entry with the same link lends its picture and the link set above stays;
            // without one the fallback replaces both.
            const auto same = std::find_if(shipped.begin(), shipped.end(),
                [&](const watermark::WatermarkEntry &e) { return e.click == entry.click; });
            if (same != shipped.end())
                _apply_watermark_image(same->image_path);
            else
                _use_local_watermark_fallback();
            // When the download is done this method runs again and makes a new choice, which may
            // fall on another entry.
            _start_watermark_prefetch();
        }
    }
    _update_watermark_hover_state(false);
    _layout_watermark_overlay();
}

void WatermarkOverlay::_apply_watermark_image(const std::optional<QString> &path)
{
    if (!path || path->isEmpty() || !QFileInfo::exists(*path)) {
        log(QStringLiteral("[WATERMARK] ERROR: Cannot apply watermark, file doesn't exist: ")
            + path.value_or(QStringLiteral("None")));
        _use_local_watermark_fallback();
        return;
    }
    watermark_image_path = *path;
    log(QStringLiteral("[WATERMARK] Applying watermark: %1 (%2 bytes)")
            .arg(*path)
            .arg(QFileInfo(*path).size()));
    _load_watermark_dimensions();
    _update_watermark_overlay_image();
    _update_watermark_hover_state(false);
}

// Sets the path directly and not through _apply_watermark_image(), which calls this method for a
// missing file; going back through it would recurse without end if the shipped file were missing
// too. Without shipped entries the present image and link stay.
void WatermarkOverlay::_use_local_watermark_fallback()
{
    const watermark::Entries shipped = _embedded_watermark_entries();
    if (shipped.isEmpty()) {
        log(QStringLiteral("[WATERMARK] ERROR: no embedded fallback image found"));
        return;
    }
    const watermark::WatermarkEntry &first = shipped.first();
    watermark_image_path = first.image_path;
    const QString click = first.click.value_or(QString());
    watermark_click_url = click.isEmpty() ? settings_.default_click_url : click;
    log(QStringLiteral("[WATERMARK] Using embedded fallback: ")
        + QFileInfo(first.image_path.value_or(QString())).fileName());
    _load_watermark_dimensions();
    _update_watermark_overlay_image();
}

// ---- Remote list -----------------------------------------------------------------------

void WatermarkOverlay::_start_manifest_fetch()
{
    if (_watermark_manifest_fetcher && _watermark_manifest_fetcher->isRunning())
        return;
    log(QStringLiteral("[WATERMARK] Fetching signed manifest: ") + settings_.manifest_url);
    auto fetcher = make_daemon_worker<JsonObjectFetcher>(
        settings_.manifest_url, watermark::MANIFEST_TIMEOUT_S);
    fetcher->https_only = true;
    fetcher->ca_file = ca_file;
    // With this as context object, Qt delivers a signal from another thread in the overlay's
    // thread and drops the connection when the overlay is destroyed.
    connect(fetcher.get(), &JsonObjectFetcher::resultReady, this,
        &WatermarkOverlay::_on_manifest_fetched);
    connect(fetcher.get(), &JsonObjectFetcher::error, this, [this](const QString &message) {
        log(QStringLiteral("[WATERMARK] Manifest fetch failed: ") + message);
    });
    _watermark_manifest_fetcher = fetcher;
    fetcher->start();
}

void WatermarkOverlay::terminate_manifest_fetcher()
{
    if (_watermark_manifest_fetcher)
        _watermark_manifest_fetcher->terminate();
}

void WatermarkOverlay::_on_manifest_fetched(const watermark::Json &block)
{
    // Verification comes before anything is replaced or saved, so a rejected list leaves the
    // entries and the cache file as they were. The picture on screen changes at the next choice,
    // not here.
    const watermark::Entries entries = _entries_from_manifest(block);
    if (entries.isEmpty()) {
        log(QStringLiteral("[WATERMARK] Fetched manifest not usable; keeping current advertisers"));
        return;
    }
    _watermark_entries = entries;
    // Saves the block as it was received and not the entries, so it can be verified again after
    // loading.
    _save_cached_manifest(block);
    log(QStringLiteral("[WATERMARK] Manifest verified: %1 advertiser(s)").arg(entries.size()));
    _start_watermark_prefetch();
}

// An empty result stands for each kind of refusal: no verifier, a failed check or claims that
// yield no entries. The caller keeps its list then.
watermark::Entries WatermarkOverlay::_entries_from_manifest(const watermark::Json &block)
{
    if (!verifier_available)
        return {};
    watermark::Json claims;
    try {
        claims = verifier.verify_manifest(block, watermark::WATERMARK_MANIFEST_KIND);
    } catch (const manifest_verify::ManifestError &e) {
        log(QStringLiteral("[WATERMARK] Manifest rejected: ") + QString::fromLatin1(e.class_name()));
        return {};
    } catch (const std::exception &) {
        log(QStringLiteral("[WATERMARK] Manifest rejected: SignatureError"));
        return {};
    }
    return watermark::entries_from_claims(claims);
}

QString WatermarkOverlay::_manifest_cache_path() const
{
    return QDir(settings_.config_dir).filePath(QLatin1String(watermark::MANIFEST_CACHE_FILE));
}

void WatermarkOverlay::_save_cached_manifest(const watermark::Json &block)
{
    // A failed write is logged and no more: the list just verified stays in use in memory.
    try {
        watermark::save_manifest_cache(_manifest_cache_path(), block,
            double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
    } catch (const std::exception &e) {
        log(QStringLiteral("[WATERMARK] Could not save manifest: ") + QString::fromUtf8(e.what()));
    }
}

std::optional<std::pair<watermark::Json, double>> WatermarkOverlay::_load_cached_manifest()
{
    QString error;
    auto result = watermark::load_manifest_cache(_manifest_cache_path(), &error);
    // No result with an empty error text passes without a log line.
    if (!result && !error.isEmpty())
        log(QStringLiteral("[WATERMARK] Could not read cached manifest: ") + error);
    return result;
}

// ---- Image cache ---------------------------------------------------------------------

QString WatermarkOverlay::_hashed_cache_path(const QString &sha256, const QString &url) const
{
    return watermark::hashed_cache_path(settings_.config_dir, sha256, url);
}

void WatermarkOverlay::_start_watermark_prefetch()
{
    watermark::Entries remote;
    for (const watermark::WatermarkEntry &e : _watermark_entries) {
        if (!e.embedded)
            remote.append(e);
    }
    if (remote.isEmpty())
        return;
    // One worker at a time: a call made while it runs is dropped, not queued.
    if (_watermark_prefetcher && _watermark_prefetcher->isRunning())
        return;
    const QString config_dir = settings_.config_dir; // the worker copies what it reads
    auto prefetcher = make_daemon_worker<WatermarkPrefetcher>(
        remote, [config_dir](const QString &sha, const QString &url) {
            return watermark::hashed_cache_path(config_dir, sha, url);
        });
    prefetcher->ca_file = ca_file;
    prefetcher->sleep_fn = prefetch_sleep;
    // The result value is ignored, as the new choice looks in the cache for itself.
    connect(prefetcher.get(), &WatermarkPrefetcher::done, this,
        [this](const QVariant &) { _select_random_watermark(); });
    _watermark_prefetcher = prefetcher;
    prefetcher->start();
}

void WatermarkOverlay::_on_watermark_downloaded(const QString &path)
{
    // Each failure ends in the fallback; an existing file of zero bytes is also removed, so that
    // it does not stay on disk in place of an image.
    if (path.isEmpty()) {
        log(QStringLiteral("[WATERMARK] ERROR: Download completed but no path returned"));
        _use_local_watermark_fallback();
        return;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        log(QStringLiteral("[WATERMARK] ERROR: Downloaded file doesn't exist: ") + path);
        _use_local_watermark_fallback();
        return;
    }
    if (info.size() > 0) {
        log(QStringLiteral("[WATERMARK] \u2713 Download successful: %1 (%2 bytes)")
                .arg(path)
                .arg(info.size()));
        _apply_watermark_image(path);
        return;
    }
    log(QStringLiteral("[WATERMARK] ERROR: Downloaded file is empty (0 bytes): ") + path);
    log(QStringLiteral("[WATERMARK] Deleting invalid file and using fallback"));
    QFile file(path);
    if (!file.remove())
        log(QStringLiteral("[WATERMARK] Failed to delete empty file: ") + file.errorString());
    _use_local_watermark_fallback();
}

void WatermarkOverlay::_on_watermark_download_failed(const QString &error_msg)
{
    log(QStringLiteral("[WATERMARK] Image download failed: ") + error_msg);
    log(QStringLiteral("[WATERMARK] Falling back to local watermark"));
    _use_local_watermark_fallback();
}
