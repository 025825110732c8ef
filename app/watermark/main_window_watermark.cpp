// The watermark's window glue: the overlay object with the window's state as
// its hooks, the event filter's hover and click test, and the switch.

#include "main_window.h"

#include "watermark/watermark_constants.h"
#include "watermark/watermark_overlay.h"

#include "debug.h"
#include "mpv_widget.h"
#include "paths.h"

#include <QAction>
#include <QMouseEvent>

using platform::debug_print;

// Has to run before _start_watermark_overlay() and _build_watermark_action(), which use _watermark
// without a null test. The hooks read the window's fields when they are called, not now, so
// widgets created or hidden later are seen as they are at that moment.
void MainWindow::_build_watermark_overlay()
{
    WatermarkOverlay::Hooks hooks;
    // The idle placeholder also fills the video area while the picture is in
    // the small window; the label must not float over it then.
    hooks.should_show_placeholder = [this] { return _should_show_placeholder() || pip_active; };
    hooks.loading_overlay_visible
        = [this] { return video_loading_overlay && video_loading_overlay->isVisible(); };
    hooks.offline_playback_active = [this] { return _offline_playback_active; };
    hooks.epg_panel_visible = [this] { return epgPanel && epgPanel->isVisible(); };
    hooks.playback_started = [this] { return videoWidget && videoWidget->playback_started.load(); };
    // An invalid QVariant stands for "no video widget"; the overlay passes the same value on when
    // a hook is unset.
    hooks.video_params = [this] {
        return videoWidget ? videoWidget->snapshot().video_params : QVariant();
    };
    hooks.video_width = [this] { return videoWidget ? videoWidget->snapshot().width : QVariant(); };
    hooks.video_height
        = [this] { return videoWidget ? videoWidget->snapshot().height : QVariant(); };
    hooks.video_widget = [this] { return static_cast<QWidget *>(videoWidget); };
    hooks.store_enabled
        = [this](bool on) { _update_config_value(QStringLiteral("watermarkEnabled"), on); };
    hooks.log = [](const QString &line) { debug_print(line); };
    WatermarkOverlay::Settings settings;
    settings.config_dir = config_dir;
    settings.default_image_path = watermark::DEFAULT_WATERMARK_PATH();
    settings.default_click_url = QString::fromUtf8(watermark::DEFAULT_WATERMARK_CLICK_URL);
    settings.shipped_rows = watermark::SHIPPED_WATERMARKS;
    settings.resource_path = [](const QString &name) { return platform::get_resource_path(name); };
    settings.manifest_url = QString::fromUtf8(watermark::WATERMARK_MANIFEST_URL);
    _watermark = new WatermarkOverlay(video_container, settings, hooks, watermark_enabled, this);
    // Second pointer to the label the overlay made; the label's Qt parent is video_container, and
    // with no container this is null.
    watermarkOverlay = _watermark->watermarkOverlay;
}

void MainWindow::_start_watermark_overlay()
{
    // The hit size comes first, since the next call ends in a layout that places the label from
    // it; the last call then picks an entry and applies its image.
    _watermark->_load_watermark_dimensions();
    _watermark->_update_watermark_overlay_image();
    _watermark->_init_watermarks();
}

void MainWindow::_build_watermark_action()
{
    watermarkAction = new QAction(tr("Show Watermark"), this);
    watermarkAction->setCheckable(true);
    // Checked before the signal is connected, so taking over the stored state does not run
    // on_watermark_toggled() and write the setting back.
    watermarkAction->setChecked(_watermark->watermark_enabled);
    connect(watermarkAction, &QAction::toggled, this, &MainWindow::on_watermark_toggled);
    watermarkAction->setVisible(false);
}

// Returns true, which ends the event's delivery, just for a left press on the label's area; moves,
// releases and other buttons update the pointer shape and go on to the widget.
bool MainWindow::_filter_watermark_event(QObject *obj, QEvent *event)
{
    if (!_watermark)
        return false;
    const QEvent::Type type = event->type();
    // This test must stay ahead of the QMouseEvent cast below, which holds for these types.
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonRelease)
        return false;
    QWidget *video = videoWidget;
    const bool from_video = video && (obj == video || obj->parent() == video);
    if (obj != video_container && !from_video)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    QPoint pos = me->position().toPoint();
    if (from_video && video_container) {
        auto *source = static_cast<QWidget *>(obj);
        // hit_test() expects container coordinates: a press at (5, 5) in a video widget placed at
        // (0, 30) is tested as (5, 35).
        pos = source->mapTo(video_container, pos);
    }
    const bool hovering = _watermark->hit_test(pos);
    _watermark->_update_watermark_hover_state(hovering);
    if (hovering && type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
        _watermark->_open_watermark_link();
        event->accept();
        return true;
    }
    return false;
}

// ---- Forwarders ---------------------------------------------------------------------

void MainWindow::_layout_watermark_overlay()
{
    if (_watermark)
        _watermark->_layout_watermark_overlay();
}

void MainWindow::_update_watermark_hover_state(bool hovering)
{
    if (_watermark)
        _watermark->_update_watermark_hover_state(hovering);
}

void MainWindow::_set_watermark_clickable(bool enabled)
{
    if (_watermark)
        _watermark->_set_watermark_clickable(enabled);
}

void MainWindow::on_watermark_toggled(bool enabled)
{
    // The window's own flag is kept equal to the overlay's, which stores the setting and updates
    // the label.
    watermark_enabled = enabled;
    if (_watermark)
        _watermark->on_watermark_toggled(enabled);
}

void MainWindow::_select_random_watermark()
{
    // With an empty list the overlay would choose among the shipped entries; the test here makes
    // the call do nothing until a list has been filled in.
    if (_watermark && !_watermark->_watermark_entries.isEmpty())
        _watermark->_select_random_watermark();
}

void MainWindow::_pause_watermark_animation()
{
    if (_watermark)
        _watermark->_pause_watermark_animation();
}

void MainWindow::_resume_watermark_animation()
{
    if (_watermark)
        _watermark->_resume_watermark_animation();
}

void MainWindow::_restart_watermark_movie()
{
    if (_watermark)
        _watermark->_restart_watermark_movie();
}
