// The floating toolbar's place in the window: built once over the video, each
// click handed to the feature behind it, and its first look and state.

#include "main_window.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

void MainWindow::_init_floating_toolbar()
{
    if (floatingToolbar)
        return;
    using overlay::FloatingToolbar;
    auto *bar
        = new FloatingToolbar(video_container ? video_container : static_cast<QWidget *>(this));
    floatingToolbar = bar;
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
