#include "pip_controller.h"

#include "main_window.h"
#include "pip/pip_window.h"
#include "watermark/watermark_overlay.h"

#include "debug.h"
#include "prompts.h"
#include "mpv_widget.h"
#include "placeholder_video.h"
#include "floating_toolbar.h"
#include "overlay_state.h"
#include "playback_controller.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTimer>

using platform::debug_print;

namespace {

constexpr int PIP_ASPECT_DELAY_MS = 150;
constexpr int PIP_RESTORE_DELAY_MS = 50;
constexpr int TOOLBAR_AUTOHIDE_AFTER_PIP_MS = 3000;

} // namespace

using pip::PipController;

PipController::PipController(MainWindow &window)
    : QObject(&window)
    , win(window)
{
}

void PipController::toggle()
{
    if (win.pip_active)
        exit();
    else
        enter();
}

void PipController::enter()
{
    if (win.multiview_active) {
        Prompts::current().information(&win, MainWindow::tr("Picture-in-Picture"),
            MainWindow::tr("PiP is not available in Multi-View mode.") + QLatin1Char('\n')
                + MainWindow::tr("Exit Multi-View to use PiP."));
        return;
    }
    if (win._should_show_placeholder()) {
        debug_print(QStringLiteral("[PiP] No video playing, cannot enter PiP"));
        return;
    }
    if (win.is_fullscreen)
        win.toggle_fullscreen();
    if (!pip_window) {
        pip_window = new PiPWindow(&win);
        connect(pip_window, &PiPWindow::closed, &win, &MainWindow::_exit_pip);
        connect(pip_window, &PiPWindow::restore_requested, &win, &MainWindow::_exit_pip);
    }
    video_layout = win.video_container->layout();
    video_layout->removeWidget(win.videoWidget);
    pip_window->set_video_widget(win.videoWidget);
    QString title = win.windowTitle();
    const qsizetype cut = title.lastIndexOf(QLatin1String(" - "));
    if (cut >= 0)
        title = title.mid(cut + 3);
    pip_window->set_title(title);
    // The focus left with the player; keep it off the search field, so P and
    // the other shortcuts pressed in either window still reach the player.
    win.setFocus();
    // Sized to the picture before it shows, so the video's framebuffer is made
    // once; the later fit only acts when the ratio was not known yet.
    pip_window->apply_video_aspect();
    pip_window->show();
    pip_window->raise();
    QPointer<PiPWindow> window = pip_window;
    QTimer::singleShot(PIP_ASPECT_DELAY_MS, pip_window, [window] {
        if (window)
            window->apply_video_aspect();
    });
    win.pip_active = true;
    win._show_video_placeholder(true);
    win._overlay.toolbar_hover_active = true;
    if (win.floatingToolbar) {
        win.floatingToolbar->show();
        win.floatingToolbar->raise();
    }
    if (win.buffer_bar) {
        win.buffer_bar->show();
        win.buffer_bar->raise();
    }
    win._layout_overlays();
    debug_print(QStringLiteral("[PiP] Entered Picture-in-Picture mode"));
}

void PipController::exit()
{
    if (!win.pip_active || !pip_window)
        return;
    pip_window->take_video_widget();
    video_layout->addWidget(win.videoWidget);
    win._restack_video_overlays();
    pip_window->hide();
    win.pip_active = false;
    win.videoWidget->show();
    win.videoWidget->setFocus();
    QTimer::singleShot(PIP_RESTORE_DELAY_MS, &win, &MainWindow::_restore_pip_ui);
    debug_print(QStringLiteral("[PiP] Exited Picture-in-Picture mode"));
}

void PipController::restore_ui()
{
    if (win.videoPlaceholder)
        win.videoPlaceholder->hide();
    if (PlaceholderVideoWidget *clip = win._playback->placeholder_video()) {
        clip->stop();
        clip->hide();
    }
    if (win.video_container) {
        win.video_container->updateGeometry();
        win.video_container->update();
    }
    win._layout_overlays();
    win._position_floating_toolbar();
    if (win.floatingToolbar) {
        win._overlay.toolbar_hover_active = true;
        win.floatingToolbar->show();
        win.floatingToolbar->raise();
        win._position_floating_toolbar();
        if (win._toolbar_autohide_timer) {
            win._toolbar_autohide_timer->stop();
            win._toolbar_autohide_timer->start(TOOLBAR_AUTOHIDE_AFTER_PIP_MS);
        }
    }
    if (win._watermark && win._watermark->watermarkOverlay) {
        win._watermark->watermarkOverlay->setEnabled(true);
        win._watermark->_resume_watermark_animation();
        win._watermark->_layout_watermark_overlay();
    }
    debug_print(QStringLiteral("[PiP] UI restored after PiP exit"));
}

void PipController::close_on_exit()
{
    if (!pip_window)
        return;
    win._exit_pip();
    pip_window->close();
    delete pip_window;
    pip_window = nullptr;
}
