#include "mpv_render.h"

#include "darwin_bindings.h"
#include "mpv_player.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <mpv/render_gl.h>

#include <algorithm>

namespace mpvrender {

void *_gl_proc_address(const char *name)
{
    if (!name)
        return nullptr;
    quintptr address = 0;
    if (QOpenGLContext *ctx = QOpenGLContext::currentContext())
        address = reinterpret_cast<quintptr>(ctx->getProcAddress(QByteArray(name)));
    if (!address) {
        // Qt answers nothing for some entry points on macOS; ask the OpenGL
        // framework there. Elsewhere loading it fails, which counts as 0.
        try {
            address = platform::darwin::opengl_symbol(QByteArray(name));
        } catch (...) {
            address = 0;
        }
    }
    return reinterpret_cast<void *>(address);
}

static void *_get_proc_address(void *, const char *name)
{
    return _gl_proc_address(name);
}

ProcAddressFn proc_address_fn(const platform::libmpv::BindingPtr &)
{
    // One plain function serves every binding and lives as long as the process.
    return &_get_proc_address;
}

QSize target_size(int logical_w, int logical_h, double ratio)
{
    // The size the toolkit gives the widget's framebuffer (it rounds): at a
    // fractional ratio a truncated size leaves its last row or column undrawn.
    const QSize device = QSize(logical_w, logical_h) * ratio;
    return { std::max(1, device.width()), std::max(1, device.height()) };
}

} // namespace mpvrender

GLVideoSurface::GLVideoSurface(QWidget *parent, platform::libmpv::BindingPtr mpv_module,
    ReadyCallback on_ready, DebugCallback debug_cb)
    : QOpenGLWidget(parent)
    , _mpv(std::move(mpv_module))
    , _on_ready(std::move(on_ready))
    , _debug_cb(std::move(debug_cb))
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFocusPolicy(Qt::NoFocus);
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    connect(this, &GLVideoSurface::frameReady, this, &GLVideoSurface::_on_frame_ready,
        Qt::QueuedConnection);
    connect(this, &QOpenGLWidget::frameSwapped, this, &GLVideoSurface::_report_swap);
}

GLVideoSurface::~GLVideoSurface()
{
    // ~QOpenGLWidget destroys the GL context after this body has run; its
    // aboutToBeDestroyed must not reach _on_context_lost on what is left of
    // this object by then.
    if (QOpenGLContext *ctx = context())
        disconnect(ctx, nullptr, this, nullptr);
    // The owner frees the context before the player goes; this is the last guard.
    _free_render_context();
}

void GLVideoSurface::_log(const QString &message) const
{
    if (!_debug_cb)
        return;
    try {
        _debug_cb(message);
    } catch (...) { }
}

void GLVideoSurface::on_update(void *ctx)
{
    // libmpv's own thread: post, nothing else.
    emit static_cast<GLVideoSurface *>(ctx)->frameReady();
}

void GLVideoSurface::_create_render_context()
{
    try {
        if (!_player || !_player->handle())
            throw std::runtime_error("no player");
        mpv_opengl_init_params gl_init {};
        gl_init.get_proc_address = mpvrender::proc_address_fn(_mpv);
        gl_init.get_proc_address_ctx = nullptr;
        char api_type[] = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = {
            { MPV_RENDER_PARAM_API_TYPE, api_type },
            { MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl_init },
            { MPV_RENDER_PARAM_INVALID, nullptr },
        };
        mpv_render_context *ctx = nullptr;
        const int rc = mpv_render_context_create(&ctx, _player->handle(), params);
        if (rc < 0)
            throw std::runtime_error(mpv_error_string(rc));
        _ctx = ctx;
        _frame_due = true;
        mpv_render_context_set_update_callback(_ctx, &GLVideoSurface::on_update, this);
    } catch (const std::exception &e) {
        _ctx = nullptr;
        _log(QStringLiteral("render context creation failed: ") + QString::fromUtf8(e.what()));
    }
    if (_on_ready) {
        try {
            _on_ready();
        } catch (const std::exception &e) {
            _log(QStringLiteral("render-ready callback failed: ") + QString::fromUtf8(e.what()));
        }
    }
}

void GLVideoSurface::attach(MpvPlayer *player)
{
    if (_ctx && player != _player)
        detach();
    _player = player;
    if (_ctx)
        return;
    if (context() && context()->isValid()) {
        makeCurrent();
        _create_render_context();
        doneCurrent();
    }
}

void GLVideoSurface::detach()
{
    _free_render_context();
    _player = nullptr;
}

mpv_render_context *GLVideoSurface::abandon_render_context()
{
    mpv_render_context *ctx = _ctx;
    _ctx = nullptr;
    _player = nullptr;
    if (ctx)
        mpv_render_context_set_update_callback(ctx, nullptr, nullptr);
    return ctx;
}

bool GLVideoSurface::keeps_context_across_windows()
{
    return QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts);
}

void GLVideoSurface::suspend()
{
    _free_render_context();
}

void GLVideoSurface::resume()
{
    if (_ctx || !_player)
        return;
    if (context() && context()->isValid()) {
        makeCurrent();
        _create_render_context();
        doneCurrent();
    }
}

void GLVideoSurface::initializeGL()
{
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &GLVideoSurface::_on_context_lost,
        Qt::DirectConnection);
    _frame_due = true;
    if (_player && !_ctx)
        _create_render_context();
}

void GLVideoSurface::_on_frame_ready()
{
    if (!_ctx)
        return;
    // libmpv calls back for more than new frames; only a new frame is drawn.
    if (!(mpv_render_context_update(_ctx) & MPV_RENDER_UPDATE_FRAME))
        return;
    bool hidden = !isVisible();
    if (QWidget *top = window())
        hidden = hidden || top->isMinimized();
    _frame_due = true;
    if (!hidden) {
        update();
        return;
    }
    // Nobody sees it: let libmpv count the frame as shown without drawing it,
    // so its clock keeps going at no cost.
    if (!context() || !context()->isValid())
        return;
    try {
        makeCurrent();
        _render(true);
        doneCurrent();
        _report_swap();
    } catch (const std::exception &e) {
        doneCurrent();
        _log(QStringLiteral("hidden frame skip failed: ") + QString::fromUtf8(e.what()));
    }
}

void GLVideoSurface::_render(bool skip)
{
    const QSize size = mpvrender::target_size(width(), height(), devicePixelRatioF());
    mpv_opengl_fbo fbo {};
    fbo.fbo = int(defaultFramebufferObject());
    fbo.w = size.width();
    fbo.h = size.height();
    fbo.internal_format = 0;
    int flip_y = 1;
    int block = 0;
    int skip_rendering = skip ? 1 : 0;
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_OPENGL_FBO, &fbo },
        { MPV_RENDER_PARAM_FLIP_Y, &flip_y },
        { MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block },
        { MPV_RENDER_PARAM_SKIP_RENDERING, &skip_rendering },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    const int rc = mpv_render_context_render(_ctx, params);
    if (rc < 0)
        throw std::runtime_error(mpv_error_string(rc));
    _swap_due = true;
    if (!skip)
        ++_frames_drawn;
}

void GLVideoSurface::paintGL()
{
    if (!_ctx) {
        QOpenGLContext *ctx = context();
        if (!ctx)
            return;
        QOpenGLFunctions *f = ctx->functions();
        f->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        f->glClear(mpvrender::_GL_COLOR_BUFFER_BIT);
        return;
    }
    const QSize size = mpvrender::target_size(width(), height(), devicePixelRatioF());
    const GLuint fbo = defaultFramebufferObject();
    if (!_frame_due && size == _drawn_size && fbo == _drawn_fbo)
        return;
    try {
        _render();
        _frame_due = false;
        _drawn_size = size;
        _drawn_fbo = fbo;
    } catch (const std::exception &e) {
        _log(QStringLiteral("render failed: ") + QString::fromUtf8(e.what()));
    }
}

void GLVideoSurface::_report_swap()
{
    // Only a swap that carried a frame libmpv rendered counts for its timing.
    if (_ctx && _swap_due)
        mpv_render_context_report_swap(_ctx);
    _swap_due = false;
}

void GLVideoSurface::_free_render_context()
{
    if (!_ctx)
        return;
    mpv_render_context *ctx = _ctx;
    _ctx = nullptr;
    const bool can_make_current = context() && context()->isValid();
    if (can_make_current)
        makeCurrent();
    mpv_render_context_free(ctx);
    if (can_make_current)
        doneCurrent();
}

void GLVideoSurface::_on_context_lost()
{
    if (_ctx && _on_lost) {
        try {
            _on_lost();
        } catch (...) { }
    }
    _free_render_context();
}
