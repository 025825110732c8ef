// The overlay's place in the window: the controls over the video with the
// window's modes and neighbours, the floating toolbar built once over the
// video with each click handed to the feature behind it, and fullscreen and
// the keys with the window's chrome and the features each shortcut starts.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "debug.h"
#include "fullscreen_keys.h"
#include "guide_display_controller.h"
#include "multiview_controller.h"
#include "multiview_widget.h"
#include "overlay_controller.h"
#include "pip_controller.h"
#include "playback_controller.h"
#include "playback_rules.h"
#include "player_controls.h"
#include "recorder.h"
#include "theme_controller.h"
#include "tracks_menu.h"
#include "video_menu.h"
#include "watermark/watermark_label.h"
#include "watermark/watermark_overlay.h"
#include "floating_toolbar.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <functional>

using platform::debug_print;

void MainWindow::_wire_overlay()
{
    overlay::OverlayHooks hooks;
    hooks.fullscreen = [this] { return _fullscreen_keys->is_fullscreen(); };
    hooks.pip_active = [this] { return _pip->active; };
    hooks.multiview_active = [this] { return _multiview->active; };
    hooks.idle = [this] { return _playback->should_show_placeholder(); };
    hooks.cache_fill_enabled = [this] { return !_playback->now.direct_local; };
    hooks.player_widget = [this] { return videoWidget; };
    hooks.player = [this] { return _controls->main_player(); };
    hooks.cursor_activity = [this] { _fullscreen_keys->note_cursor_activity(); };
    hooks.watermark = [this]() -> QWidget * { return watermarkOverlay; };
    hooks.layout_watermark = [this] {
        if (_watermark)
            _watermark->_layout_watermark_overlay();
    };
    hooks.layout_guide_panel = [this](std::optional<int> bottom) {
        if (_guide_display)
            _guide_display->layout_panel(bottom);
    };
    hooks.guide_panel_rect = [this]() -> std::optional<QRect> {
        return _guide_display ? _guide_display->shown_panel_rect() : std::nullopt;
    };
    hooks.recording = [this] { return _recorder->active; };
    _overlay_ctl->set_hooks(std::move(hooks));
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

    const std::pair<void (FloatingToolbar::*)(), std::function<void()>> clicks[] = {
        { &FloatingToolbar::playPauseClicked, [this] { _toolbar_toggle_play_pause(); } },
        { &FloatingToolbar::stopClicked, [this] { _toolbar_stop(); } },
        { &FloatingToolbar::fullscreenClicked, [this] { _fullscreen_keys->toggle_fullscreen(); } },
        { &FloatingToolbar::pipClicked, [this] { _pip->toggle(); } },
        { &FloatingToolbar::multiviewClicked, [this] { _multiview->toggle(); } },
        { &FloatingToolbar::recordClicked,
            [this] {
                _recorder->toggle_recording();
                // The click checked the button; a refused start leaves it as it was.
                _overlay_ctl->show_recording();
            } },
        { &FloatingToolbar::recordingsFolderClicked,
            [this] { _recorder->open_recordings_folder(); } },
        { &FloatingToolbar::audioClicked, [this] { _tracks->pick_toolbar_track(QStringLiteral("audio")); } },
        { &FloatingToolbar::subtitleClicked, [this] { _tracks->pick_toolbar_track(QStringLiteral("sub")); } },
        { &FloatingToolbar::streamInfoClicked, [this] { _video_menu->show_stream_info_dialog(); } },
        { &FloatingToolbar::muteClicked, [this] { _controls->toolbar_toggle_mute(); } },
        { &FloatingToolbar::screenshotClicked, [this] { _controls->take_screenshot(); } },
        { &FloatingToolbar::screenshotsFolderClicked,
            [this] { _controls->open_screenshots_folder(); } },
        { &FloatingToolbar::previousClicked, [this] { _playback->play_previous_channel(); } },
        { &FloatingToolbar::nextClicked, [this] { _playback->play_next_channel(); } },
    };
    for (const auto &[signal, slot] : clicks)
        connect(bar, signal, this, slot);
    connect(bar, &FloatingToolbar::volumeChanged, this,
        [this](int value) { _controls->toolbar_volume_changed(value); });

    _overlay_ctl->apply_toolbar_theme(_theme->palette);
    _overlay_ctl->show_recording();
    _controls->sync_toolbar_from_player();
    bar->adjustSize();
    bar->update_mask();
    bar->raise();
    if (QWidget *buffer_bar = _overlay_ctl->widgets().bar)
        buffer_bar->raise();
    _overlay_ctl->layout();
    _overlay_ctl->update_toolbar_visibility();
}

// The transport buttons reach playback, multi-view and recording.
void MainWindow::_toolbar_toggle_play_pause()
{
    if (_multiview->active && _multiview->is_open()) {
        MpvPlayer *cell = _multiview->active_player();
        if (!cell)
            return;
        try {
            const bool paused = playback::value_truth(cell->get_property(QStringLiteral("pause")));
            cell->command({ QStringLiteral("set"), QStringLiteral("pause"),
                paused ? QStringLiteral("no") : QStringLiteral("yes") });
            _overlay_ctl->show_play_state(!paused, true);
        } catch (const std::exception &e) {
            debug_print(
                QStringLiteral("[MultiView] Play/pause failed: ") + QString::fromUtf8(e.what()));
        }
        return;
    }
    MpvPlayer *p = _controls->main_player();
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
        _overlay_ctl->show_play_state(!paused, true);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toolbar play/pause failed: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::_toolbar_stop()
{
    // The recording ends before the stream it records.
    if (_recorder->active)
        _recorder->stop_recording();
    if (_multiview->active) {
        debug_print(QStringLiteral("[MultiView] Stop pressed - exiting multi-view"));
        _multiview->leave(false);
        return;
    }
    _playback->stop_playback();
}

void MainWindow::_wire_fullscreen_keys()
{
    overlay::FullscreenKeysHooks hooks;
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
    };
    hooks.pip_active = [this] { return _pip->active; };
    hooks.multiview_active = [this] { return _multiview->active; };
    hooks.idle = [this] { return _playback->should_show_placeholder(); };
    hooks.leave_cell_fullscreen = [this] {
        if (_multiview->active && _multiview->grid_view
            && _multiview->grid_view->is_chrome_hidden())
            _multiview->grid_view->restore_grid();
        _multiview->cell_fullscreen = false;
    };
    hooks.reset_hover = [this] {
        _overlay_ctl->state().toolbar_hover_active = false;
        _overlay_ctl->state().buffer_hover_active = false;
    };
    hooks.start_hover_poll = [this] { _overlay_ctl->hover_poll_timer()->start(); };
    hooks.fullscreen_changed = [this] {
        _recorder->update_indicator_visibility();
        _overlay_ctl->update_toolbar_visibility();
        _overlay_ctl->update_bar_visibility();
        _overlay_ctl->layout();
        if (_multiview->active)
            QTimer::singleShot(50, this, [this] { _multiview->resize_to_container(); });
    };
    // The grid and its cells too while multi-view is on: a cell's player may
    // draw into a window of its own, which inherits no cursor.
    hooks.cursor_targets = [this] {
        QList<QWidget *> out;
        if (video_container)
            out << video_container;
        if (videoWidget)
            out << videoWidget;
        if (_multiview && _multiview->active && _multiview->grid_view) {
            out << _multiview->grid_view;
            for (MultiViewCell *cell : std::as_const(_multiview->grid_view->cells)) {
                out << cell;
                if (cell->player_widget)
                    out << cell->player_widget;
            }
        }
        return out;
    };
    hooks.run_shortcut = [this](const overlay::KeyRow &row) {
        using A = overlay::KeyAction;
        switch (row.action) {
        case A::TogglePause:
            _toolbar_toggle_play_pause();
            break;
        case A::Screenshot:
            _controls->take_screenshot();
            break;
        case A::Stop:
            _toolbar_stop();
            break;
        case A::VolumeDown:
            _controls->adjust_volume(-5);
            break;
        case A::VolumeUp:
            _controls->adjust_volume(5);
            break;
        case A::FrameStep:
            _controls->frame_step();
            break;
        case A::FrameBackStep:
            _controls->frame_back_step();
            break;
        case A::Seek:
            _controls->seek(row.seconds);
            break;
        case A::NextChannel:
            _playback->play_next_channel();
            break;
        case A::PreviousChannel:
            _playback->play_previous_channel();
            break;
        case A::CycleSubtitles:
            _controls->cycle_subtitles(row.direction);
            break;
        case A::ToggleRecording:
            _recorder->toggle_recording();
            break;
        case A::Back:
            _channel_list->back();
            break;
        case A::ToggleMultiview:
            _multiview->toggle();
            break;
        case A::TogglePip:
            _pip->toggle();
            break;
        // Fullscreen's own keys and the swallowed ones never come here.
        case A::None:
        case A::Swallow:
        case A::ToggleFullscreen:
        case A::ExitFullscreen:
            break;
        }
    };
    hooks.player = [this] { return _controls->main_player(); };
    _fullscreen_keys = new overlay::FullscreenKeys(*this, std::move(hooks), this);
}
