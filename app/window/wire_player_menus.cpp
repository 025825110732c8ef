// The player menus' place in the window: the tracks menu reads the main
// player through the playback controls and rises from the toolbar's buttons.

#include "main_window.h"

#include "floating_toolbar.h"
#include "tracks_menu.h"

#include <QPushButton>

void MainWindow::_wire_player_menus()
{
    playermenus::TracksMenu::Hooks tracks;
    tracks.player_widget = [this] { return videoWidget; };
    tracks.toolbar_button = [this](const QString &track_type) -> QWidget * {
        if (!floatingToolbar)
            return nullptr;
        if (track_type == QLatin1String("audio"))
            return floatingToolbar->audio_btn;
        return floatingToolbar->subtitle_btn;
    };
    _tracks = new playermenus::TracksMenu(*_controls, this, std::move(tracks));
}
