// Fullscreen with the pointer hidden after a pause of the mouse, and the
// keyboard: the shortcut table and the keys handed on to libmpv.

#include "fullscreen_keys.h"

#include "debug.h"
#include "mpv_player.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QWidget>

using platform::debug_print;

namespace overlay {

// The window is held by reference and must outlive this object. The hooks are called without a
// test, and an empty std::function throws when called, so all of them have to be set.
FullscreenKeys::FullscreenKeys(QWidget &window, FullscreenKeysHooks hooks, QObject *parent)
    : QObject(parent)
    , window_(window)
    , hooks_(std::move(hooks))
{
    cursor_hide_timer_ = new QTimer(this);
    cursor_hide_timer_->setSingleShot(true);
    connect(cursor_hide_timer_, &QTimer::timeout, this, [this] { set_cursor_hidden(true); });
}

// ---- Fullscreen ---------------------------------------------------------------------

void FullscreenKeys::toggle_fullscreen()
{
    // Tested before anything changes, so a refused switch leaves both the flag and the window's
    // chrome alone.
    if (hooks_.pip_active()) {
        debug_print(QStringLiteral("Skip fullscreen: PiP mode active"));
        return;
    }
    // Installing again keeps one entry.
    if (qApp)
        qApp->installEventFilter(&window_);
    // Leaving is not subject to the idle test below: fullscreen can still be left after the video
    // has ended.
    if (fullscreen_) {
        // The grid cell goes back while fullscreen_ is still true; the flag changes only after the
        // chrome has switched. Code run by these two hooks therefore still sees the old state.
        hooks_.leave_cell_fullscreen();
        hooks_.show_window_fullscreen(false);
        fullscreen_ = false;
        hooks_.reset_hover();
        stop_cursor_hiding();
    } else {
        if (!hooks_.multiview_active() && hooks_.idle()) {
            debug_print(QStringLiteral("Skip fullscreen: placeholder active (no video)"));
            return;
        }
        hooks_.start_hover_poll();
        hooks_.show_window_fullscreen(true);
        fullscreen_ = true;
        hooks_.reset_hover();
        // Called after fullscreen_ is set, because it starts the hide timer only in fullscreen.
        // The pointer then disappears even if the mouse is never moved.
        note_cursor_activity();
    }
    // The style sheet's rule for the property applies only once re-polished.
    window_.style()->unpolish(&window_);
    window_.style()->polish(&window_);
    hooks_.fullscreen_changed();
}

// ---- The pointer's auto-hide ----------------------------------------------------------

void FullscreenKeys::note_cursor_activity()
{
    set_cursor_hidden(false);
    // Starting a running timer restarts it, so the delay counts from the last move and not from
    // the first.
    if (fullscreen_)
        cursor_hide_timer_->start(cursor_hide_delay_ms);
    else if (cursor_hide_timer_->isActive())
        cursor_hide_timer_->stop();
}

void FullscreenKeys::stop_cursor_hiding()
{
    cursor_hide_timer_->stop();
    set_cursor_hidden(false);
}

void FullscreenKeys::set_cursor_hidden(bool hidden)
{
    // Mouse moves call this all the time; without the early return each one would set the cursor
    // on every target again.
    if (hidden == cursor_hidden_)
        return;
    cursor_hidden_ = hidden;
    for (QWidget *w : hooks_.cursor_targets()) {
        if (hidden)
            w->setCursor(Qt::BlankCursor);
        else
            w->unsetCursor();
    }
}

// ---- Keys ------------------------------------------------------------------------------

bool FullscreenKeys::handle_key(QKeyEvent *event)
{
    // Keys belong to a modal dialog while one is open.
    if (QApplication::activeModalWidget())
        return false;
    // Only a QLineEdit counts as a text field here; other editors that have the focus do not hold
    // shortcuts back.
    const bool in_text_field = qobject_cast<QLineEdit *>(window_.focusWidget()) != nullptr;
    const int key = event->key();
    const QString text = event->text();
    debug_print(QStringLiteral("Qt key press: code=") + QString::number(key)
        + QStringLiteral(" text='") + text + QStringLiteral("' modifiers=")
        + format_modifiers(event->modifiers()).join(QStringLiteral(", ")));
    if (in_text_field) {
        debug_print(QStringLiteral("Focus is in a text field; ignoring player shortcuts"));
        return false;
    }

    const KeyRow row = match_key(key, text, event->modifiers(), fullscreen_);
    if (row.action != KeyAction::None)
        debug_print(row.diagnostic);
    switch (row.action) {
    case KeyAction::None:
        break;
    case KeyAction::Swallow:
        return true;
    case KeyAction::ToggleFullscreen:
    // Leaving uses the same toggle, so this action must be matched only while fullscreen_ is true;
    // outside fullscreen it would enter it.
    case KeyAction::ExitFullscreen:
        toggle_fullscreen();
        return true;
    default:
        hooks_.run_shortcut(row);
        return true;
    }

    // Reached only for KeyAction::None. A key without an mpv name is reported as unused.
    const std::optional<QString> name = qt_key_to_mpv(event);
    if (!name)
        return false;
    debug_print(QStringLiteral("Forwarding to mpv as keypress: ") + *name);
    try {
        MpvPlayer *p = hooks_.player();
        // Thrown so that a missing player takes the same path as a failed command: it is logged
        // and the key counts as unused.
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

// Static and free of state: the name depends on the event alone, and the lines collected on the
// way are only for the log.
std::optional<QString> FullscreenKeys::qt_key_to_mpv(QKeyEvent *event)
{
    QStringList log;
    const auto name = mpv_key_name(event->key(), event->text(), event->modifiers(), &log);
    for (const QString &line : log)
        debug_print(line);
    return name;
}

} // namespace overlay
