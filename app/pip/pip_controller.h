#pragma once

// Picture-in-picture as the main window runs it: the running player widget
// moves into the small window and back; playback goes on (same player, no
// load). The small window is made on first use and kept until shut-down.

#include <QObject>

class MainWindow;
class PiPWindow;
class QLayout;

namespace pip {

class PipController : public QObject
{
public:
    explicit PipController(MainWindow &window);

    // The small window once made, and the layout the player widget left.
    PiPWindow *pip_window = nullptr;
    QLayout *video_layout = nullptr;

    void toggle();
    void enter();
    void exit();
    void restore_ui();
    void close_on_exit();

private:
    MainWindow &win;
};

} // namespace pip
