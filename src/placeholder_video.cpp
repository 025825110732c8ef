#include "placeholder_video.h"

#include "mpv_render.h"
#include "mpv_widget.h"

#include <QCloseEvent>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <clocale>
#include <functional>
#include <vector>

using mpvwidget::_placeholder_log;
using platform::OptionSet;

namespace {
QString error_text(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// While the clip shows, the render surfaces of the widgets beside it that it
// wholly covers are hidden: Qt composes every visible surface into the
// window at each frame, seen or not. They show again as soon as it hides.
class SurfaceCover : public QObject
{
public:
    // `opaque`: whether the clip covers its whole area now.
    SurfaceCover(QWidget *clip, std::function<bool()> opaque)
        : QObject(clip)
        , clip_(clip)
        , opaque_(std::move(opaque))
    {
        clip->installEventFilter(this);
    }

    // Shows what it hid, for good.
    void release()
    {
        released_ = true;
        update();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Hide:
            // At once: what lies beneath is seen from this moment.
            if (watched == clip_)
                update();
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
            // Later: a show is usually followed by a raise, a move by a
            // resize. A covered widget that moves or grows may stick out.
            schedule();
            break;
        default:
            break;
        }
        return false;
    }

    void schedule()
    {
        if (queued_ || released_)
            return;
        queued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                queued_ = false;
                update();
            },
            Qt::QueuedConnection);
    }

private:
    void update()
    {
        std::vector<QPointer<GLVideoSurface>> now;
        std::vector<QPointer<QWidget>> owners;
        QWidget *parent = clip_->parentWidget();
        if (!released_ && parent && clip_->isVisible() && opaque_()) {
            const QObjectList &stack = parent->children(); // the bottom one first
            const qsizetype mine = stack.indexOf(clip_);
            for (qsizetype i = 0; i < mine; ++i) {
                auto *w = qobject_cast<QWidget *>(stack[i]);
                if (!w || w->isWindow() || w->isHidden()
                    || !clip_->geometry().contains(w->geometry()))
                    continue;
                const QList<GLVideoSurface *> surfaces = w->findChildren<GLVideoSurface *>();
                if (surfaces.isEmpty())
                    continue;
                owners.emplace_back(w);
                for (GLVideoSurface *s : surfaces) {
                    // One that never drew (no size yet, say) keeps its place
                    // until it has a context: hidden, it would get none, and
                    // its player would wait for one until the clip hides.
                    if (!s->context()) {
                        connect(s, &QOpenGLWidget::frameSwapped, this, &SurfaceCover::schedule,
                            Qt::UniqueConnection);
                        continue;
                    }
                    disconnect(s, &QOpenGLWidget::frameSwapped, this, &SurfaceCover::schedule);
                    now.emplace_back(s);
                }
            }
        }
        const auto holds = [](const auto &list, const QObject *o) {
            return std::any_of(
                list.begin(), list.end(), [o](const auto &p) { return p.data() == o; });
        };
        for (const QPointer<GLVideoSurface> &s : covered_)
            if (s && !holds(now, s.data()))
                s->show();
        for (const QPointer<GLVideoSurface> &s : now)
            if (!holds(covered_, s.data()))
                s->hide();
        for (const QPointer<QWidget> &w : owners_)
            if (w && !holds(owners, w.data()))
                w->removeEventFilter(this);
        for (const QPointer<QWidget> &w : owners)
            if (!holds(owners_, w.data()))
                w->installEventFilter(this);
        covered_ = std::move(now);
        owners_ = std::move(owners);
    }

    QWidget *clip_;
    std::function<bool()> opaque_;
    bool released_ = false;
    bool queued_ = false;
    std::vector<QPointer<GLVideoSurface>> covered_;
    std::vector<QPointer<QWidget>> owners_;
};
} // namespace

PlaceholderVideoWidget::PlaceholderVideoWidget(QWidget *parent, const std::optional<QString> &path)
    : QWidget(parent)
    , video_path(path)
{
    if (video_path && video_path->isEmpty())
        video_path.reset();

    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setStyleSheet(QStringLiteral("background: black;"));

    uses_render_api = mpvwidget::_render_api();
    if (uses_render_api) {
        _pending_render_url.reset();
        // No OpenGL on this window system (offscreen): no surface, and the
        // clip has nowhere to be drawn.
        if (mpvwidget::_opengl_available()) {
            _gl_surface = new GLVideoSurface(
                this, mpvwidget::mpv_binding(), [this] { _on_render_ready(); });
            _gl_surface->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            _gl_surface->setGeometry(rect());
            // Only a clip drawn by its own surface is opaque over its area.
            new SurfaceCover(this, [this] { return _gl_surface && !_destroyed; });
        }
    } else {
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
    }

    std::setlocale(LC_NUMERIC, "C");
}

PlaceholderVideoWidget::~PlaceholderVideoWidget()
{
    // (SurfaceCover has no meta-object of its own for findChild to tell it by.)
    for (QObject *child : children())
        if (auto *cover = dynamic_cast<SurfaceCover *>(child))
            cover->release();
    cleanup();
}

OptionSet PlaceholderVideoWidget::base_options(std::optional<quint64> wid, bool render_api)
{
    OptionSet options;
    if (wid)
        options.set(QStringLiteral("wid"), platform::wid_value(*wid));
    options.set(QStringLiteral("osc"), false);
    options.set(QStringLiteral("input-default-bindings"), false);
    options.set(QStringLiteral("input-vo-keyboard"), false);
    options.set(QStringLiteral("input-cursor"), false);
    options.set(QStringLiteral("hwdec"), QStringLiteral("auto"));
    options.set(QStringLiteral("keep-open"), true);
    options.set(QStringLiteral("keepaspect"), false);
    options.set(QStringLiteral("loop"), QStringLiteral("inf"));
    options.set(QStringLiteral("mute"), true);
    options.set(QStringLiteral("volume"), 0);
    options.set(QStringLiteral("audio"), false);
    options.set(QStringLiteral("really-quiet"), true);
    options.set(QStringLiteral("cursor-autohide"), false);
    // Frames handed to our render surface: without this libmpv would pick its
    // default output and open a window of its own over the program.
    if (render_api)
        options.set(QStringLiteral("vo"), QStringLiteral("libmpv"));
    return options;
}

void PlaceholderVideoWidget::_create_player()
{
    try {
        const std::optional<quint64> wid
            = uses_render_api ? std::nullopt : std::optional<quint64>(quint64(winId()));
        const OptionSet options = platform::mpv_ctor_options(
            base_options(wid, uses_render_api), mpvwidget::_DEBUG(), /*placeholder=*/true);
        player = MpvPlayer::create(options);
        MpvPlayer *p = player.get();
        platform::mpv_after_create([p](const QString &name, const QString &value) {
            p->command({ QStringLiteral("set"), name, value });
        });
        try {
            p->command(
                { QStringLiteral("set"), QStringLiteral("cursor-autohide"), QStringLiteral("no") });
        } catch (const std::exception &) { }
        if (uses_render_api) {
            if (_gl_surface)
                _gl_surface->attach(p);
            _placeholder_log(
                QStringLiteral("[PlaceholderVideo] MPV created successfully (render API)"));
        } else {
            _placeholder_log(QStringLiteral("[PlaceholderVideo] MPV created successfully, wid=")
                + QString::number(quint64(winId())));
        }
    } catch (const std::exception &e) {
        _placeholder_log(
            QStringLiteral("[PlaceholderVideo] Failed to create MPV: ") + error_text(e));
        if (player) {
            try {
                if (_gl_surface)
                    _gl_surface->detach();
                player->terminate();
            } catch (...) { }
        }
        player.reset();
    }
}

void PlaceholderVideoWidget::_load(const QString &path)
{
    try {
        player->command({ QStringLiteral("loadfile"), path, QStringLiteral("replace") });
    } catch (const std::exception &e) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Failed to play: ") + error_text(e));
    }
}

void PlaceholderVideoWidget::play(const QString &path)
{
    if (!path.isEmpty())
        video_path = path;
    if (!video_path) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] No video path set"));
        return;
    }
    if (_destroyed) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Widget destroyed, not playing"));
        return;
    }
    if (!_player_created) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Creating player with geometry: ")
            + QString::number(width()) + QLatin1Char('x') + QString::number(height()));
        _create_player();
        _player_created = true;
    }
    if (!player) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] No player available after creation"));
        return;
    }
    if (_gl_surface && !_gl_surface->has_render_context()) {
        _pending_render_url = *video_path;
        _placeholder_log(
            QStringLiteral("[PlaceholderVideo] Render context not ready, playback deferred"));
        return;
    }
    _placeholder_log(QStringLiteral("[PlaceholderVideo] Playing: ") + *video_path);
    _load(*video_path);
}

void PlaceholderVideoWidget::_on_render_ready()
{
    const std::optional<QString> path = _pending_render_url;
    _pending_render_url.reset();
    if (path && player && !_destroyed)
        _load(*path);
}

void PlaceholderVideoWidget::stop()
{
    _pending_render_url.reset();
    if (!player || _destroyed)
        return;
    // Not waited for: the clip player may be busy opening the clip, and the
    // interface thread would wait on it for hundreds of milliseconds.
    try {
        player->command_async({ QStringLiteral("stop") });
    } catch (const std::exception &) { }
}

void PlaceholderVideoWidget::pause()
{
    if (!player || _destroyed)
        return;
    try {
        player->set_property(QStringLiteral("pause"), QStringLiteral("yes"));
    } catch (const std::exception &) { }
}

void PlaceholderVideoWidget::resume()
{
    if (!player || _destroyed)
        return;
    try {
        player->set_property(QStringLiteral("pause"), QStringLiteral("no"));
    } catch (const std::exception &) { }
}

bool PlaceholderVideoWidget::is_playing() const
{
    if (!player || _destroyed)
        return false;
    try {
        if (player->get_property(QStringLiteral("pause")).toBool())
            return false;
        return !player->get_property(QStringLiteral("idle-active")).toBool();
    } catch (const std::exception &) {
        return false;
    }
}

void PlaceholderVideoWidget::_release_render_surface()
{
    try {
        if (_gl_surface)
            _gl_surface->detach();
    } catch (...) { }
}

void PlaceholderVideoWidget::cleanup()
{
    _destroyed = true;
    if (!player)
        return;
    _release_render_surface();
    try {
        player->terminate();
    } catch (...) { }
    player.reset();
}

void PlaceholderVideoWidget::resizeEvent(QResizeEvent *event)
{
    if (_gl_surface)
        _gl_surface->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void PlaceholderVideoWidget::closeEvent(QCloseEvent *event)
{
    cleanup();
    QWidget::closeEvent(event);
}
