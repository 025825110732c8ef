// The watermark over the video: the overlay object reads the window's
// playback state through hooks, and the hidden "Show Watermark" switch that
// Preferences and the settings import drive.

#include "main_window.h"

#include "config_store.h"
#include "watermark/watermark_constants.h"
#include "watermark/watermark_overlay.h"

#include "debug.h"
#include "mpv_widget.h"
#include "overlay_controller.h"
#include "paths.h"
#include "pip_controller.h"
#include "playback_controller.h"

#include <QAction>
#include <QLabel>

using platform::debug_print;

// Builds the watermark overlay from hooks and settings and, in a second step, the action that
// switches it. The overlay learns about playback, the loading spinner and the guide panel by
// calling the hooks, and stores its on/off state through another. _wire_watermark must run first,
// since _build_watermark_action reads the overlay's state. The video widget may be absent, so the
// hooks that read it check at the time of the call.
void MainWindow::_wire_watermark()
{
    WatermarkOverlay::Hooks hooks;
    // The idle placeholder also fills the video area while the picture is in
    // the small window; the label must not float over it then.
    hooks.should_show_placeholder
        = [this] { return _playback->should_show_placeholder() || _pip->active; };
    hooks.loading_overlay_visible = [this] {
        QLabel *spinner = _overlay_ctl->widgets().loading;
        return spinner && spinner->isVisible();
    };
    hooks.offline_playback_active = [this] { return _playback->offline_playback_active(); };
    hooks.epg_panel_visible = [this] { return epgPanel && epgPanel->isVisible(); };
    hooks.playback_started = [this] { return videoWidget && videoWidget->playback_started.load(); };
    // Without a video widget this hook and the two size hooks return an invalid QVariant, which
    // stays distinct from a real size of 0.
    hooks.video_params
        = [this] { return videoWidget ? videoWidget->snapshot().video_params : QVariant(); };
    hooks.video_width = [this] { return videoWidget ? videoWidget->snapshot().width : QVariant(); };
    hooks.video_height
        = [this] { return videoWidget ? videoWidget->snapshot().height : QVariant(); };
    // A null pointer stays null through the cast, so the caller must expect nullptr here.
    hooks.video_widget = [this] { return static_cast<QWidget *>(videoWidget); };
    hooks.keep_messages_below = [this](int px) {
        if (videoWidget)
            videoWidget->keep_messages_below(px);
    };
    hooks.store_enabled = [this](bool on) { _config_store->update_value("watermarkEnabled", on); };
    hooks.log = [](const QString &line) { debug_print(line); };
    WatermarkOverlay::Settings settings;
    settings.config_dir = _config_store->config_dir();
    settings.default_image_path = watermark::DEFAULT_WATERMARK_PATH();
    settings.default_click_url = QString::fromUtf8(watermark::DEFAULT_WATERMARK_CLICK_URL);
    settings.shipped_rows = watermark::SHIPPED_WATERMARKS;
    settings.resource_path = [](const QString &name) { return platform::get_resource_path(name); };
    settings.manifest_url = QString::fromUtf8(watermark::WATERMARK_MANIFEST_URL);
    // With no watermarkEnabled value stored, the overlay starts enabled.
    _watermark = new WatermarkOverlay(
        video_container, settings, hooks, _config_store->get_bool("watermarkEnabled", true), this);
    watermarkOverlay = _watermark->watermarkOverlay;
}

void MainWindow::_build_watermark_action()
{
    watermarkAction = new QAction(tr("Show Watermark"), this);
    watermarkAction->setCheckable(true);
    // Set before the connection below, so taking over the present state does not run
    // on_watermark_toggled.
    watermarkAction->setChecked(_watermark->watermark_enabled);
    // toggled also fires when code changes the check with setChecked, which triggered does not;
    // setting the same state again fires nothing.
    connect(watermarkAction, &QAction::toggled, this,
        [this](bool enabled) { _watermark->on_watermark_toggled(enabled); });
    watermarkAction->setVisible(false);
}
