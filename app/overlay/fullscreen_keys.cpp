// Fullscreen with the pointer hidden after a pause of the mouse, the window's
// resize handling, and the keyboard: the shortcut table and the keys handed on
// to libmpv.

#include "main_window.h"

#include "debug.h"
#include "key_bindings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>

using platform::debug_print;

// ---- Fullscreen ---------------------------------------------------------------------

void MainWindow::toggle_fullscreen()
{
    if (pip_active) {
        debug_print(QStringLiteral("Skip fullscreen: PiP mode active"));
        return;
    }
    // Installing again keeps one entry.
    if (qApp)
        qApp->installEventFilter(this);
    if (is_fullscreen) {
        // A cell maximised for fullscreen goes back into its grid.
        if (multiview_active && multiview_widget() && multiview_widget()->is_chrome_hidden())
            multiview_widget()->restore_grid();
        _multiview_cell_fullscreen = false;
        showMaximized();
        setProperty("fullscreenMode", false);
        menuBar()->show();
        if (sidebar_container)
            sidebar_container->show();
        if (statusLabel && !statusLabel->text().isEmpty())
            statusLabel->show();
        is_fullscreen = false;
        _overlay.toolbar_hover_active = false;
        _overlay.buffer_hover_active = false;
        _stop_cursor_hiding();
    } else {
        if (!multiview_active && _should_show_placeholder()) {
            debug_print(QStringLiteral("Skip fullscreen: placeholder active (no video)"));
            return;
        }
        _hover_poll_timer->start();
        setProperty("fullscreenMode", true);
        showFullScreen();
        menuBar()->hide();
        if (sidebar_container)
            sidebar_container->hide();
        if (statusLabel)
            statusLabel->hide();
        is_fullscreen = true;
        _overlay.toolbar_hover_active = false;
        _overlay.buffer_hover_active = false;
        _note_cursor_activity();
    }
    // The style sheet's rule for the property applies only once re-polished.
    style()->unpolish(this);
    style()->polish(this);
    _update_recording_indicator_visibility();
    _update_floating_toolbar_visibility();
    _update_buffer_bar_visibility();
    _layout_overlays();
    if (multiview_active)
        QTimer::singleShot(50, this, [this] { _resize_multiview_to_container(); });
}

void MainWindow::_note_cursor_activity()
{
    if (!_cursor_hide_timer) {
        _cursor_hide_timer = new QTimer(this);
        _cursor_hide_timer->setSingleShot(true);
        connect(_cursor_hide_timer, &QTimer::timeout, this, [this] { _set_cursor_hidden(true); });
    }
    _set_cursor_hidden(false);
    if (is_fullscreen)
        _cursor_hide_timer->start(cursor_hide_delay_ms);
    else if (_cursor_hide_timer->isActive())
        _cursor_hide_timer->stop();
}

void MainWindow::_stop_cursor_hiding()
{
    if (_cursor_hide_timer)
        _cursor_hide_timer->stop();
    _set_cursor_hidden(false);
}

void MainWindow::_set_cursor_hidden(bool hidden)
{
    if (hidden == _cursor_hidden)
        return;
    _cursor_hidden = hidden;
    for (QWidget *w : _cursor_targets()) {
        if (hidden)
            w->setCursor(Qt::BlankCursor);
        else
            w->unsetCursor();
    }
}

QList<QWidget *> MainWindow::_cursor_targets() const
{
    QList<QWidget *> out;
    if (video_container)
        out << video_container;
    if (videoWidget)
        out << videoWidget;
    return out;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    _update_loading_overlay_geometry();
    _update_placeholder_geometry();
    _layout_overlays();
    _update_floating_toolbar_visibility();
    if (multiview_active && multiview_widget())
        multiview_widget()->setGeometry(video_container->rect());
}

// ---- Keys ------------------------------------------------------------------------------

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (_handle_key_event(event))
        return;
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::_handle_key_event(QKeyEvent *event)
{
    // Keys belong to a modal dialog while one is open.
    if (QApplication::activeModalWidget())
        return false;
    const bool in_text_field = qobject_cast<QLineEdit *>(focusWidget()) != nullptr;
    const int key = event->key();
    const QString text = event->text();
    debug_print(QStringLiteral("Qt key press: code=") + QString::number(key)
        + QStringLiteral(" text='") + text + QStringLiteral("' modifiers=")
        + _format_modifiers(event->modifiers()).join(QStringLiteral(", ")));
    if (in_text_field) {
        debug_print(QStringLiteral("Focus is in a text field; ignoring player shortcuts"));
        return false;
    }

    const overlay::KeyRow row = overlay::match_key(key, text, event->modifiers(), is_fullscreen);
    using A = overlay::KeyAction;
    if (row.action != A::None)
        debug_print(row.diagnostic);
    switch (row.action) {
    case A::None:
        break;
    case A::TogglePause:
        _toolbar_toggle_play_pause();
        return true;
    case A::Screenshot:
        _toolbar_screenshot();
        return true;
    case A::Stop:
        _toolbar_stop();
        return true;
    case A::VolumeDown:
        _adjust_volume(-5);
        return true;
    case A::VolumeUp:
        _adjust_volume(5);
        return true;
    case A::FrameStep:
        _menu_frame_step();
        return true;
    case A::FrameBackStep:
        _menu_frame_back_step();
        return true;
    case A::ToggleFullscreen:
    case A::ExitFullscreen:
        toggle_fullscreen();
        return true;
    case A::Seek:
        _menu_seek(row.seconds);
        return true;
    case A::NextChannel:
        play_next_channel();
        return true;
    case A::PreviousChannel:
        play_previous_channel();
        return true;
    case A::CycleSubtitles:
        _cycle_subtitles(row.direction);
        return true;
    case A::ToggleRecording:
        toggle_recording();
        return true;
    case A::Back:
        on_back_clicked();
        return true;
    case A::Swallow:
        return true;
    case A::ToggleMultiview:
        toggle_multiview();
        return true;
    case A::TogglePip:
        toggle_pip();
        return true;
    }

    const std::optional<QString> name = _qt_key_to_mpv(event);
    if (!name)
        return false;
    debug_print(QStringLiteral("Forwarding to mpv as keypress: ") + *name);
    try {
        MpvPlayer *p = _main_player();
        if (!p)
            throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("no player"));
        // The name is one argument of the command: no key can change what runs.
        p->command({ QStringLiteral("keypress"), *name });
        return true;
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("mpv keypress failed: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

std::optional<QString> MainWindow::_qt_key_to_mpv(QKeyEvent *event)
{
    QStringList log;
    const auto name = overlay::mpv_key_name(event->key(), event->text(), event->modifiers(), &log);
    for (const QString &line : log)
        debug_print(line);
    return name;
}

QStringList MainWindow::_format_modifiers(Qt::KeyboardModifiers mods)
{
    return overlay::format_modifiers(mods);
}
