// The overlay's place in the window: the controls over the video with the
// window's modes and neighbours, the floating toolbar built once over the
// video with each click handed to the feature behind it, and fullscreen and
// the keys with the window's chrome and the features each shortcut starts.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "debug.h"
#include "fullscreen_keys.h"
#include "multiview_controller.h"
#include "multiview_widget.h"
#include "overlay_controller.h"
#include "playback_rules.h"
#include "watermark/watermark_label.h"
#include "floating_toolbar.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

using platform::debug_print;

overlay::OverlayController *MainWindow::_make_overlay_controller()
{
    return new overlay::OverlayController(this);
}

overlay::OverlayState &MainWindow::_overlay_state()
{
    return _overlay_ctl->state();
}

void MainWindow::_wire_overlay()
{
    overlay::OverlayHooks hooks;
    hooks.fullscreen = [this] { return is_fullscreen; };
    hooks.pip_active = [this] { return pip_active; };
    hooks.multiview_active = [this] { return multiview_active; };
    hooks.idle = [this] { return _should_show_placeholder(); };
    hooks.cache_fill_enabled = [this] { return !direct_local_playback; };
    hooks.player_widget = [this] { return videoWidget; };
    hooks.player = [this] { return _main_player(); };
    hooks.cursor_activity = [this] { _fullscreen_keys->note_cursor_activity(); };
    hooks.watermark = [this]() -> QWidget * { return watermarkOverlay; };
    hooks.layout_watermark = [this] { _layout_watermark_overlay(); };
    hooks.layout_guide_panel = [this] { _layout_epg_panel(); };
    _overlay_ctl->set_hooks(std::move(hooks));
    _toolbar_autohide_timer = _overlay_ctl->autohide_timer();
}

void MainWindow::_init_floating_toolbar()
{
    if (floatingToolbar)
        return;
    using overlay::FloatingToolbar;
    auto *bar
        = new FloatingToolbar(video_container ? video_container : static_cast<QWidget *>(this));
    floatingToolbar = bar;
    _overlay_ctl->set_toolbar(bar);
    toolbar_mute_btn = bar->mute_btn;
    toolbar_volume_slider = bar->volume_slider;
    toolbar_volume_label = bar->volume_label;

    const std::pair<void (FloatingToolbar::*)(), void (MainWindow::*)()> clicks[] = {
        { &FloatingToolbar::playPauseClicked, &MainWindow::_toolbar_toggle_play_pause },
        { &FloatingToolbar::stopClicked, &MainWindow::_toolbar_stop },
        { &FloatingToolbar::fullscreenClicked, &MainWindow::toggle_fullscreen },
        { &FloatingToolbar::pipClicked, &MainWindow::toggle_pip },
        { &FloatingToolbar::multiviewClicked, &MainWindow::toggle_multiview },
        { &FloatingToolbar::recordClicked, &MainWindow::_toolbar_toggle_record },
        { &FloatingToolbar::recordingsFolderClicked, &MainWindow::open_recordings_folder },
        { &FloatingToolbar::audioClicked, &MainWindow::_toolbar_cycle_audio },
        { &FloatingToolbar::subtitleClicked, &MainWindow::_toolbar_cycle_subtitle },
        { &FloatingToolbar::streamInfoClicked, &MainWindow::_show_stream_info_dialog },
        { &FloatingToolbar::muteClicked, &MainWindow::_toolbar_toggle_mute },
        { &FloatingToolbar::screenshotClicked, &MainWindow::_toolbar_screenshot },
        { &FloatingToolbar::screenshotsFolderClicked, &MainWindow::open_screenshots_folder },
        { &FloatingToolbar::previousClicked, &MainWindow::play_previous_channel },
        { &FloatingToolbar::nextClicked, &MainWindow::play_next_channel },
    };
    for (const auto &[signal, slot] : clicks)
        connect(bar, signal, this, [this, slot] { (this->*slot)(); });
    connect(bar, &FloatingToolbar::volumeChanged, this, &MainWindow::_toolbar_volume_changed);

    _apply_toolbar_theme();
    _update_record_button_icon();
    _sync_toolbar_state_from_player();
    bar->adjustSize();
    bar->update_mask();
    bar->raise();
    if (buffer_bar)
        buffer_bar->raise();
    _layout_overlays();
    _update_floating_toolbar_visibility();
}

// The transport buttons reach playback, multi-view and recording.
void MainWindow::_toolbar_toggle_play_pause()
{
    if (multiview_active && _multiview->is_open()) {
        MpvPlayer *cell = _multiview->active_player();
        if (!cell)
            return;
        try {
            const bool paused = playback::value_truth(cell->get_property(QStringLiteral("pause")));
            cell->command({ QStringLiteral("set"), QStringLiteral("pause"),
                paused ? QStringLiteral("no") : QStringLiteral("yes") });
            _update_play_button_icon(!paused, true);
        } catch (const std::exception &e) {
            debug_print(
                QStringLiteral("[MultiView] Play/pause failed: ") + QString::fromUtf8(e.what()));
        }
        return;
    }
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    bool paused = false;
    try {
        paused = playback::value_truth(p->get_property(QStringLiteral("pause")));
    } catch (const std::exception &) {
        paused = false;
    }
    try {
        p->command({ QStringLiteral("set"), QStringLiteral("pause"),
            paused ? QStringLiteral("no") : QStringLiteral("yes") });
        _update_play_button_icon(!paused, true);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toolbar play/pause failed: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::_toolbar_stop()
{
    // The recording ends before the stream it records.
    if (is_recording_active)
        stop_recording();
    if (multiview_active) {
        debug_print(QStringLiteral("[MultiView] Stop pressed - exiting multi-view"));
        _exit_multiview(false);
        return;
    }
    _stop_playback();
}

void MainWindow::_toolbar_toggle_record()
{
    toggle_recording();
    // The click checked the button; a refused start leaves it as it was.
    _update_record_button_icon();
}

void MainWindow::_wire_fullscreen_keys()
{
    overlay::FullscreenKeysHooks hooks;
    hooks.is_fullscreen = [this] { return is_fullscreen; };
    hooks.show_window_fullscreen = [this](bool fullscreen) {
        if (fullscreen) {
            setProperty("fullscreenMode", true);
            showFullScreen();
            menuBar()->hide();
            if (sidebar_container)
                sidebar_container->hide();
            if (statusLabel)
                statusLabel->hide();
        } else {
            showMaximized();
            setProperty("fullscreenMode", false);
            menuBar()->show();
            if (sidebar_container)
                sidebar_container->show();
            if (statusLabel && !statusLabel->text().isEmpty())
                statusLabel->show();
        }
        is_fullscreen = fullscreen;
    };
    hooks.pip_active = [this] { return pip_active; };
    hooks.multiview_active = [this] { return multiview_active; };
    hooks.idle = [this] { return _should_show_placeholder(); };
    hooks.leave_cell_fullscreen = [this] {
        if (multiview_active && multiview_widget() && multiview_widget()->is_chrome_hidden())
            multiview_widget()->restore_grid();
        _multiview->cell_fullscreen = false;
    };
    hooks.reset_hover = [this] {
        _overlay.toolbar_hover_active = false;
        _overlay.buffer_hover_active = false;
    };
    hooks.start_hover_poll = [this] { _overlay_ctl->hover_poll_timer()->start(); };
    hooks.fullscreen_changed = [this] {
        _update_recording_indicator_visibility();
        _update_floating_toolbar_visibility();
        _update_buffer_bar_visibility();
        _layout_overlays();
        if (multiview_active)
            QTimer::singleShot(50, this, [this] { _multiview->resize_to_container(); });
    };
    hooks.cursor_targets = [this] {
        QList<QWidget *> out;
        if (video_container)
            out << video_container;
        if (videoWidget)
            out << videoWidget;
        return out;
    };
    hooks.run_shortcut = [this](const overlay::KeyRow &row) { _run_shortcut(row); };
    hooks.player = [this] { return _main_player(); };
    _fullscreen_keys = new overlay::FullscreenKeys(*this, std::move(hooks), this);
}

void MainWindow::_run_shortcut(const overlay::KeyRow &row)
{
    using A = overlay::KeyAction;
    switch (row.action) {
    case A::TogglePause:
        _toolbar_toggle_play_pause();
        break;
    case A::Screenshot:
        _toolbar_screenshot();
        break;
    case A::Stop:
        _toolbar_stop();
        break;
    case A::VolumeDown:
        _adjust_volume(-5);
        break;
    case A::VolumeUp:
        _adjust_volume(5);
        break;
    case A::FrameStep:
        _menu_frame_step();
        break;
    case A::FrameBackStep:
        _menu_frame_back_step();
        break;
    case A::Seek:
        _menu_seek(row.seconds);
        break;
    case A::NextChannel:
        play_next_channel();
        break;
    case A::PreviousChannel:
        play_previous_channel();
        break;
    case A::CycleSubtitles:
        _cycle_subtitles(row.direction);
        break;
    case A::ToggleRecording:
        toggle_recording();
        break;
    case A::Back:
        _channel_list->back();
        break;
    case A::ToggleMultiview:
        toggle_multiview();
        break;
    case A::TogglePip:
        toggle_pip();
        break;
    // Fullscreen's own keys and the swallowed ones never come here.
    case A::None:
    case A::Swallow:
    case A::ToggleFullscreen:
    case A::ExitFullscreen:
        break;
    }
}
