// Picture-in-picture in the window: the controller with the window's other
// modes, the main player and the video area it leaves, the stills shown
// while it is away, and the overlays and the watermark that come back with it.

#include "main_window.h"

#include "watermark/watermark_overlay.h"

#include "floating_toolbar.h"
#include "fullscreen_keys.h"
#include "idle_pictures.h"
#include "multiview_controller.h"
#include "overlay_controller.h"
#include "pip_controller.h"
#include "playback_controller.h"

#include <QLabel>

void MainWindow::_wire_pip()
{
    _pip = new pip::PipController(*this);
    pip::PipHooks hooks;
    hooks.multiview_active = [this] { return _multiview->active; };
    hooks.idle = [this] { return _playback->should_show_placeholder(); };
    hooks.fullscreen = [this] { return _fullscreen_keys->is_fullscreen(); };
    hooks.toggle_fullscreen = [this] { _fullscreen_keys->toggle_fullscreen(); };
    hooks.player_widget = [this]() -> QWidget * { return videoWidget; };
    hooks.video_area = [this] { return video_container; };
    hooks.show_placeholder = [this](bool visible) { _playback->show_placeholder(visible); };
    hooks.hide_idle_pictures
        = [this] { hide_idle_pictures(videoPlaceholder, _playback->placeholder_video()); };
    hooks.toolbar = [this]() -> QWidget * { return floatingToolbar; };
    hooks.buffer_bar = [this] { return _overlay_ctl->widgets().bar; };
    hooks.watermark_back = [this] {
        if (_watermark && _watermark->watermarkOverlay) {
            _watermark->watermarkOverlay->setEnabled(true);
            _watermark->_resume_watermark_animation();
            _watermark->_layout_watermark_overlay();
        }
    };
    _pip->wire(*_overlay_ctl, std::move(hooks));
}
