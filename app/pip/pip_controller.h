#pragma once

// Picture-in-picture: the running player widget moves into the small window
// and back; playback goes on (same player, no load). The small window is made
// on first use and kept until shut-down. The other modes of the window, its
// video area and the pictures around the player are reached through hooks;
// the overlays over the video through their controller.

#include <QObject>

#include <functional>

class PiPWindow;
class QLayout;
class QWidget;

namespace overlay {
class OverlayController;
}

namespace pip {

struct PipHooks
{
    // Multi-view holds the player: no picture-in-picture then.
    std::function<bool()> multiview_active;
    // Nothing plays: there is no picture to take along.
    std::function<bool()> idle;
    std::function<bool()> fullscreen;
    std::function<void()> toggle_fullscreen;
    // The main player widget (rebuilt when its network settings change) and
    // the video area whose layout it leaves.
    std::function<QWidget *()> player_widget;
    std::function<QWidget *()> video_area;
    // The still placeholder fills the video area while the player is away;
    // once it is back, the still and the idle clip step aside.
    std::function<void(bool visible)> show_placeholder;
    std::function<void()> hide_idle_pictures;
    // The floating toolbar and the buffer bar (null until made).
    std::function<QWidget *()> toolbar;
    std::function<QWidget *()> buffer_bar;
    // The watermark comes back over the returned player.
    std::function<void()> watermark_back;
};

class PipController : public QObject
{
public:
    // `window` is the main window: the small window's owner, the parent of
    // the prompt, where the title comes from and where the focus goes.
    explicit PipController(QWidget &window);

    void wire(overlay::OverlayController &overlay, PipHooks hooks);

    // The player widget is in the small window.
    bool active = false;
    // The small window once made, and the layout the player widget left.
    PiPWindow *pip_window = nullptr;
    QLayout *video_layout = nullptr;

    void toggle();
    void enter();
    void exit();
    void restore_ui();
    void close_on_exit();

private:
    QWidget &window_;
    overlay::OverlayController *overlay_ = nullptr;
    PipHooks hooks_;
};

} // namespace pip
