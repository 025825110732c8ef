#pragma once

// GLVideoSurface: draws one player's frames through libmpv's render API into
// a QOpenGLWidget, so Qt overlays laid over the video composite on top of it.
// libmpv's update callback only posts frameReady; creating, drawing and
// freeing render contexts happen on the interface thread.

#include "libmpv.h"

#include <QOpenGLWidget>

#include <functional>

struct mpv_render_context;
class MpvPlayer;

namespace mpvrender {
inline constexpr unsigned _GL_COLOR_BUFFER_BIT = 0x4000;
// The entry-point lookup handed to libmpv; one per binding, valid for the
// life of the process.
using ProcAddressFn = void *(*)(void *ctx, const char *name);
ProcAddressFn proc_address_fn(const platform::libmpv::BindingPtr &binding);
void *_gl_proc_address(const char *name);
// The render target in device pixels: the size of the widget's framebuffer,
// never below 1 x 1.
QSize target_size(int logical_w, int logical_h, double ratio);
} // namespace mpvrender

class GLVideoSurface : public QOpenGLWidget
{
    Q_OBJECT

public:
    using ReadyCallback = std::function<void()>;
    using DebugCallback = std::function<void(const QString &)>;

    GLVideoSurface(QWidget *parent, platform::libmpv::BindingPtr mpv_module,
        ReadyCallback on_ready = {}, DebugCallback debug_cb = {});
    ~GLVideoSurface() override;

    bool has_render_context() const { return _ctx != nullptr; }
    void attach(MpvPlayer *player);
    void detach();
    // Lets go of the render context without freeing it (freeing waits on the
    // player's core): no frame reaches this surface afterwards. For a player
    // whose core does not answer; the caller keeps what it returns.
    mpv_render_context *abandon_render_context();
    // True when Qt keeps the surface's GL context across a move into another
    // window (all contexts in one share group): the render context, and
    // libmpv's video output with it, then simply stay.
    static bool keeps_context_across_windows();
    // Around a move into another window, whose GL context Qt re-creates:
    // suspend frees the render context while the old GL context still
    // exists, keeping the player; resume makes a new one at once when the GL
    // context survived, else initializeGL makes it once the surface shows.
    // Freeing it makes libmpv drop the video track, which a stream that
    // cannot seek does not get back: only for when the context is lost.
    void suspend();
    void resume();
    // Called when Qt takes the GL context away while a render context is
    // live (before it is freed): the owner remembers what to bring back.
    void set_context_lost_callback(std::function<void()> callback) { _on_lost = std::move(callback); }
    MpvPlayer *attached_player() const { return _player; }
    // Frames drawn into the surface so far (frames skipped unseen excluded).
    quint64 frames_drawn() const { return _frames_drawn; }

signals:
    void frameReady();

public slots:
    void _on_context_lost();
    void _on_frame_ready();
    void _report_swap();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void _create_render_context();
    // skip: libmpv counts the frame as shown but draws nothing.
    void _render(bool skip = false);
    void _free_render_context();
    void _log(const QString &message) const;
    static void on_update(void *ctx);

    platform::libmpv::BindingPtr _mpv;
    ReadyCallback _on_ready;
    std::function<void()> _on_lost;
    DebugCallback _debug_cb;
    MpvPlayer *_player = nullptr;
    mpv_render_context *_ctx = nullptr;
    quint64 _frames_drawn = 0;
    // The framebuffer keeps the last picture (partial updates): a repaint
    // with no new frame, e.g. an overlay hidden above the video, shows it
    // again instead of having libmpv scale the frame once more.
    bool _frame_due = true;
    QSize _drawn_size;
    GLuint _drawn_fbo = 0;
    bool _swap_due = false;
};
