// The playback feature's names the channel list still calls on the window,
// the player widget's owner operations and the window's drops.

#include "main_window.h"

#include "playback_controller.h"
#include "player_controls.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

void MainWindow::_play_channel(const QString &url, const std::optional<QString> &channel_name,
    const std::optional<QVariantMap> &xt_meta)
{
    _playback->play_channel(url, channel_name, xt_meta);
}
void MainWindow::_play_single_source(const QString &source, const QString &label,
    const std::optional<QString> &record_name, const std::optional<QString> &resume_key,
    const std::optional<QString> &entry_type, const settings::Json &epg_ctx)
{
    _playback->play_single_source(source, label, record_name, resume_key, entry_type, epg_ctx);
}
void MainWindow::_reset_offline_playback_if_active()
{
    _playback->reset_offline_playback_if_active();
}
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
