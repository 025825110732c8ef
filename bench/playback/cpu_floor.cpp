// The floor of this machine for a player drawn through libmpv's render API:
// a bare QOpenGLWidget in a window, playing one file on a loop, and nothing
// else. bench_cpu runs it beside the program and the mpv command, with the
// same window size, video area, decoder and filter chain.
//
//   bench_cpu_floor WINDOW_W WINDOW_H VIDEO_W VIDEO_H HWDEC VF FILE
//
// Prints "READY" once the clock of the clip advances. Then "go" on standard
// input starts counting (frames drawn, window compositions, the longest gap
// of a 16 ms timer on the interface thread, as the program's stall meter
// takes it) and "stop" prints "DRAWN <frames> <compositions>" and
// "STALL <ms>" and ends the process.

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSocketNotifier>
#include <QTimer>

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

void *proc_address(void *, const char *name)
{
    QOpenGLContext *ctx = QOpenGLContext::currentContext();
    return ctx ? reinterpret_cast<void *>(ctx->getProcAddress(QByteArray(name))) : nullptr;
}

class Surface : public QOpenGLWidget
{
public:
    Surface(QWidget *parent, mpv_handle *mpv)
        : QOpenGLWidget(parent)
        , mpv_(mpv)
    {
        connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
            ++swaps;
            if (ctx_)
                mpv_render_context_report_swap(ctx_);
        });
    }
    ~Surface() override
    {
        makeCurrent();
        if (ctx_)
            mpv_render_context_free(ctx_);
        doneCurrent();
    }

protected:
    void initializeGL() override
    {
        mpv_opengl_init_params gl { &proc_address, nullptr };
        char api[] = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = { { MPV_RENDER_PARAM_API_TYPE, api },
            { MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl }, { MPV_RENDER_PARAM_INVALID, nullptr } };
        if (mpv_render_context_create(&ctx_, mpv_, params) < 0) {
            std::fprintf(stderr, "no render context\n");
            std::exit(1);
        }
        mpv_render_context_set_update_callback(ctx_, &Surface::on_update, this);
    }
    void paintGL() override
    {
        const qreal r = devicePixelRatioF();
        mpv_opengl_fbo fbo { int(defaultFramebufferObject()), int(width() * r), int(height() * r),
            0 };
        int flip = 1;
        mpv_render_param params[] = { { MPV_RENDER_PARAM_OPENGL_FBO, &fbo },
            { MPV_RENDER_PARAM_FLIP_Y, &flip }, { MPV_RENDER_PARAM_INVALID, nullptr } };
        mpv_render_context_render(ctx_, params);
        ++drawn;
    }

public:
    quint64 drawn = 0, swaps = 0;

private:
    // libmpv's thread: hand over to the interface thread, as its examples do.
    static void on_update(void *self)
    {
        QMetaObject::invokeMethod(
            static_cast<Surface *>(self),
            [s = static_cast<Surface *>(self)] {
                if (mpv_render_context_update(s->ctx_) & MPV_RENDER_UPDATE_FRAME)
                    s->update();
            },
            Qt::QueuedConnection);
    }

    mpv_handle *mpv_;
    mpv_render_context *ctx_ = nullptr;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 8) {
        std::fprintf(
            stderr, "usage: %s WINDOW_W WINDOW_H VIDEO_W VIDEO_H HWDEC VF FILE\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *mpv = mpv_create();
    mpv_set_option_string(mpv, "vo", "libmpv");
    mpv_set_option_string(mpv, "hwdec", argv[5]);
    mpv_set_option_string(mpv, "ao", "null");
    mpv_set_option_string(mpv, "loop-file", "inf");
    if (argv[6][0])
        mpv_set_option_string(mpv, "vf", argv[6]);
    if (mpv_initialize(mpv) < 0)
        return 1;
    mpv_observe_property(mpv, 0, "playback-time", MPV_FORMAT_DOUBLE);

    QWidget window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    auto *surface = new Surface(&window, mpv);
    surface->setGeometry(0, 0, std::atoi(argv[3]), std::atoi(argv[4]));
    window.show();

    // Events are drained on the interface thread; READY follows the first
    // advance of the clock.
    mpv_set_wakeup_callback(
        mpv,
        [](void *h) {
            QMetaObject::invokeMethod(
                qApp,
                [h] {
                    static bool ready = false;
                    while (mpv_event *e = mpv_wait_event(static_cast<mpv_handle *>(h), 0)) {
                        if (e->event_id == MPV_EVENT_NONE)
                            break;
                        if (e->event_id == MPV_EVENT_PROPERTY_CHANGE && !ready) {
                            auto *p = static_cast<mpv_event_property *>(e->data);
                            if (p->format == MPV_FORMAT_DOUBLE
                                && *static_cast<double *>(p->data) > 0) {
                                ready = true;
                                std::printf("READY\n");
                                std::fflush(stdout);
                            }
                        }
                    }
                },
                Qt::QueuedConnection);
        },
        mpv);
    const char *cmd[] = { "loadfile", argv[7], nullptr };
    mpv_command_async(mpv, 0, cmd);

    QTimer tick;
    QElapsedTimer clock;
    qint64 last = 0, worst = -1;
    quint64 drawn0 = 0, swaps0 = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[64];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            QCoreApplication::exit(1);
            return;
        }
        pending.append(buf, n);
        if (pending.contains("go\n") && !tick.isActive()) {
            drawn0 = surface->drawn;
            swaps0 = surface->swaps;
            worst = 0;
            clock.start();
            tick.start(16);
        }
        if (pending.contains("stop\n")) {
            std::printf("DRAWN %llu %llu\nSTALL %lld\n",
                static_cast<unsigned long long>(surface->drawn - drawn0),
                static_cast<unsigned long long>(surface->swaps - swaps0),
                static_cast<long long>(worst));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
    const int rc = app.exec();
    delete surface;
    mpv_terminate_destroy(mpv);
    return rc;
}
