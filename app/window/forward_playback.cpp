// The player widget's owner operations and the window's drops.

#include "main_window.h"

#include "playback_controller.h"
#include "player_controls.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

// The window takes an address, text or files dragged over it; the play path
// decides what a drop plays or loads.
void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (mime && (mime->hasUrls() || mime->hasText())) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dragEnterEvent(event);
}
void MainWindow::dropEvent(QDropEvent *event)
{
    if (_playback->drop(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dropEvent(event);
}

// The player widget finds its owner operations on the window it was built in.
bool MainWindow::offers(PlayerOwner::Operation op) const
{
    return op == GetSavedVolume || op == GetSavedMute || op == SaveVolume || op == SaveMute;
}
std::optional<double> MainWindow::get_saved_volume()
{
    return _controls->saved_volume();
}
std::optional<bool> MainWindow::get_saved_mute()
{
    return _controls->saved_mute();
}
void MainWindow::save_volume(double volume)
{
    _controls->save_volume(volume);
}
void MainWindow::save_mute(bool muted)
{
    _controls->save_mute(muted);
}
