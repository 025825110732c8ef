// The window title: what plays, else the open detail page, else the playlist.

#include "main_window.h"

#include "app_constants.h"
#include "channels/channel_list_controller.h"
#include "playback_controller.h"
#include "sources_controller.h"

#include <QLabel>

void MainWindow::_refresh_window_title(const QString &extra)
{
    QString title = extra;
    if (title.isEmpty() && _playback && _playback->now.channel_name)
        title = *_playback->now.channel_name;
    if (title.isEmpty() && _channel_list->state().showing_detail && detailTitle)
        title = detailTitle->text();
    if (title.isEmpty() && _sources)
        title = _sources->current.name;
    if (title.isEmpty())
        title = QString::fromUtf8(PLAYER_NAME);
    setWindowTitle(title);
}
