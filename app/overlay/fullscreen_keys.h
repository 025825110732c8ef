#pragma once

// Fullscreen, the pointer hidden after a pause of the mouse, and the keyboard:
// the shortcut table run through the window's features and every other key
// handed on to libmpv.
//
// The window's own chrome (full screen or maximised, its bars) and the
// features a shortcut starts are reached through the hooks below.

#include "app_constants.h"
#include "key_bindings.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class MpvPlayer;
class QKeyEvent;
class QTimer;
class QWidget;

namespace overlay {

struct FullscreenKeysHooks
{
    // The switch of the window's own chrome (full screen or maximised, menu
    // bar, side bar, status line).
    std::function<void(bool fullscreen)> show_window_fullscreen;
    // Fullscreen stays off in picture-in-picture, and over the idle clip
    // unless the multi-view grid shows.
    std::function<bool()> pip_active;
    std::function<bool()> multiview_active;
    std::function<bool()> idle;
    // Before the window leaves fullscreen: a grid cell maximised for it goes back.
    std::function<void()> leave_cell_fullscreen;
    // The hover state starts afresh on each switch; its poll runs in fullscreen.
    std::function<void()> reset_hover;
    std::function<void()> start_hover_poll;
    // After each switch: the overlays, the recording dot and the grid follow.
    std::function<void()> fullscreen_changed;
    // The widgets whose pointer hides: the video area and the player.
    std::function<QList<QWidget *>()> cursor_targets;
    // Runs a matched shortcut other than fullscreen's own.
    std::function<void(const KeyRow &row)> run_shortcut;
    // The main player that unmatched keys go to (null: none).
    std::function<MpvPlayer *()> player;
};

class FullscreenKeys : public QObject
{
    Q_OBJECT

public:
    // `window` is the top-level window switched to and from full screen.
    FullscreenKeys(QWidget &window, FullscreenKeysHooks hooks, QObject *parent = nullptr);

    void toggle_fullscreen();
    // Whether the window shows fullscreen; it changes as the chrome switches.
    bool is_fullscreen() const { return fullscreen_; }

    // A mouse move: the pointer shows, and hides again after the delay in fullscreen.
    void note_cursor_activity();
    void stop_cursor_hiding();
    void set_cursor_hidden(bool hidden);
    bool cursor_hidden() const { return cursor_hidden_; }
    QTimer *cursor_hide_timer() const { return cursor_hide_timer_; }
    int cursor_hide_delay_ms = CURSOR_HIDE_DELAY_MS;

    // True when the key was used: a shortcut, or a key the player took.
    bool handle_key(QKeyEvent *event);
    static std::optional<QString> qt_key_to_mpv(QKeyEvent *event);

private:
    QWidget &window_;
    FullscreenKeysHooks hooks_;
    bool fullscreen_ = false;
    bool cursor_hidden_ = false;
    QTimer *cursor_hide_timer_ = nullptr;
};

} // namespace overlay
