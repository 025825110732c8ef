// Picture-in-picture from the main window: the running player widget moves
// into the small window and back; playback goes on (same player, no load).

#include "main_window.h"

#include "pip/pip_window.h"
#include "watermark/watermark_overlay.h"

#include "debug.h"
#include "prompts.h"
#include "mpv_widget.h"
#include "placeholder_video.h"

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

void MainWindow::toggle_pip()
{
    if (pip_active)
        _exit_pip();
    else
        _enter_pip();
}

void MainWindow::_enter_pip()
{
    if (multiview_active) {
        Prompts::current().information(this, tr("Picture-in-Picture"),
            tr("PiP is not available in Multi-View mode.") + QLatin1Char('\n')
                + tr("Exit Multi-View to use PiP."));
        return;
    }
    if (_should_show_placeholder()) {
        debug_print(QStringLiteral("[PiP] No video playing, cannot enter PiP"));
        return;
    }
    if (is_fullscreen)
        toggle_fullscreen();
    if (!pip_window) {
        pip_window = new PiPWindow(this);
        connect(pip_window, &PiPWindow::closed, this, &MainWindow::_exit_pip);
        connect(pip_window, &PiPWindow::restore_requested, this, &MainWindow::_exit_pip);
    }
    _pip_video_layout = video_container->layout();
    _pip_video_layout->removeWidget(videoWidget);
    pip_window->set_video_widget(videoWidget);
    QString title = windowTitle();
    const qsizetype cut = title.lastIndexOf(QLatin1String(" - "));
    if (cut >= 0)
        title = title.mid(cut + 3);
    pip_window->set_title(title);
    // The focus left with the player; keep it off the search field, so P and
    // the other shortcuts pressed in either window still reach the player.
    setFocus();
    pip_window->show();
    pip_window->raise();
    QPointer<PiPWindow> window = pip_window;
    QTimer::singleShot(PIP_ASPECT_DELAY_MS, pip_window, [window] {
        if (window)
            window->apply_video_aspect();
    });
    pip_active = true;
    _show_video_placeholder(true);
    _overlay.toolbar_hover_active = true;
    if (floatingToolbar) {
        floatingToolbar->show();
        floatingToolbar->raise();
    }
    if (buffer_bar) {
        buffer_bar->show();
        buffer_bar->raise();
    }
    _layout_overlays();
    debug_print(QStringLiteral("[PiP] Entered Picture-in-Picture mode"));
}

void MainWindow::_exit_pip()
{
    if (!pip_active || !pip_window)
        return;
    pip_window->take_video_widget();
    _pip_video_layout->addWidget(videoWidget);
    pip_window->hide();
    pip_active = false;
    videoWidget->show();
    videoWidget->setFocus();
    QTimer::singleShot(PIP_RESTORE_DELAY_MS, this, &MainWindow::_restore_pip_ui);
    debug_print(QStringLiteral("[PiP] Exited Picture-in-Picture mode"));
}

void MainWindow::_restore_pip_ui()
{
    if (videoPlaceholder)
        videoPlaceholder->hide();
    if (videoPlaceholderVideo) {
        videoPlaceholderVideo->stop();
        videoPlaceholderVideo->hide();
    }
    if (video_container) {
        video_container->updateGeometry();
        video_container->update();
    }
    _layout_overlays();
    _position_floating_toolbar();
    if (floatingToolbar) {
        _overlay.toolbar_hover_active = true;
        floatingToolbar->show();
        floatingToolbar->raise();
        _position_floating_toolbar();
        if (_toolbar_autohide_timer) {
            _toolbar_autohide_timer->stop();
            _toolbar_autohide_timer->start(TOOLBAR_AUTOHIDE_AFTER_PIP_MS);
        }
    }
    if (_watermark && _watermark->watermarkOverlay) {
        _watermark->watermarkOverlay->setEnabled(true);
        _watermark->_resume_watermark_animation();
        _watermark->_layout_watermark_overlay();
    }
    debug_print(QStringLiteral("[PiP] UI restored after PiP exit"));
}

void MainWindow::_close_pip_on_exit()
{
    if (!pip_window)
        return;
    _exit_pip();
    pip_window->close();
    delete pip_window;
    pip_window = nullptr;
}
