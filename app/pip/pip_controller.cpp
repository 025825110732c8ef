#include "pip_controller.h"

#include "pip/pip_window.h"

#include "debug.h"
#include "overlay_controller.h"
#include "prompts.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>

using platform::debug_print;

namespace {

constexpr int PIP_ASPECT_DELAY_MS = 150;
constexpr int PIP_RESTORE_DELAY_MS = 50;
constexpr int TOOLBAR_AUTOHIDE_AFTER_PIP_MS = 3000;

} // namespace

using pip::PipController;

PipController::PipController(QWidget &window)
    : QObject(&window)
    , window_(window)
{
}

void PipController::wire(overlay::OverlayController &overlay, PipHooks hooks)
{
    overlay_ = &overlay;
    hooks_ = std::move(hooks);
}

void PipController::toggle()
{
    if (active)
        exit();
    else
        enter();
}

void PipController::enter()
{
    if (hooks_.multiview_active()) {
        Prompts::current().information(&window_,
            QCoreApplication::translate("MainWindow", "Picture-in-Picture"),
            QCoreApplication::translate("MainWindow", "PiP is not available in Multi-View mode.")
                + QLatin1Char('\n')
                + QCoreApplication::translate("MainWindow", "Exit Multi-View to use PiP."));
        return;
    }
    if (hooks_.idle()) {
        debug_print(QStringLiteral("[PiP] No video playing, cannot enter PiP"));
        return;
    }
    if (hooks_.fullscreen())
        hooks_.toggle_fullscreen();
    if (!pip_window) {
        pip_window = new PiPWindow(&window_);
        connect(pip_window, &PiPWindow::closed, this, &PipController::exit);
        connect(pip_window, &PiPWindow::restore_requested, this, &PipController::exit);
    }
    QWidget *player = hooks_.player_widget();
    video_layout = hooks_.video_area()->layout();
    video_layout->removeWidget(player);
    pip_window->set_video_widget(player);
    QString title = window_.windowTitle();
    const qsizetype cut = title.lastIndexOf(QLatin1String(" - "));
    if (cut >= 0)
        title = title.mid(cut + 3);
    pip_window->set_title(title);
    // The focus left with the player; keep it off the search field, so P and
    // the other shortcuts pressed in either window still reach the player.
    window_.setFocus();
    // Sized to the picture before it shows, so the video's framebuffer is made
    // once; the later fit only acts when the ratio was not known yet.
    pip_window->apply_video_aspect();
    pip_window->show();
    pip_window->raise();
    QPointer<PiPWindow> small = pip_window;
    QTimer::singleShot(PIP_ASPECT_DELAY_MS, pip_window, [small] {
        if (small)
            small->apply_video_aspect();
    });
    active = true;
    hooks_.show_placeholder(true);
    overlay_->state().toolbar_hover_active = true;
    if (QWidget *toolbar = hooks_.toolbar()) {
        toolbar->show();
        toolbar->raise();
    }
    if (QWidget *bar = hooks_.buffer_bar()) {
        bar->show();
        bar->raise();
    }
    overlay_->layout();
    debug_print(QStringLiteral("[PiP] Entered Picture-in-Picture mode"));
}

void PipController::exit()
{
    if (!active || !pip_window)
        return;
    pip_window->take_video_widget();
    QWidget *player = hooks_.player_widget();
    video_layout->addWidget(player);
    overlay_->restack();
    pip_window->hide();
    active = false;
    player->show();
    player->setFocus();
    QTimer::singleShot(PIP_RESTORE_DELAY_MS, this, &PipController::restore_ui);
    debug_print(QStringLiteral("[PiP] Exited Picture-in-Picture mode"));
}

void PipController::restore_ui()
{
    hooks_.hide_idle_pictures();
    if (QWidget *area = hooks_.video_area()) {
        area->updateGeometry();
        area->update();
    }
    overlay_->layout();
    if (QWidget *toolbar = hooks_.toolbar()) {
        overlay_->state().toolbar_hover_active = true;
        toolbar->show();
        toolbar->raise();
        overlay_->layout();
        if (QTimer *autohide = overlay_->autohide_timer()) {
            autohide->stop();
            autohide->start(TOOLBAR_AUTOHIDE_AFTER_PIP_MS);
        }
    }
    // Entering showed the bar for the small window; back here it follows the
    // hover band and the buffering again, or it would stay over the picture.
    overlay_->update_bar_visibility();
    hooks_.watermark_back();
    debug_print(QStringLiteral("[PiP] UI restored after PiP exit"));
}

void PipController::close_on_exit()
{
    if (!pip_window)
        return;
    exit();
    pip_window->close();
    delete pip_window;
    pip_window = nullptr;
}
