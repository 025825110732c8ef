// The playback feature's names the channel list still calls on the window,
// the player widget's owner operations, the window's drops and the
// toolbar's volume controls.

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

void MainWindow::_set_muted(bool muted)
{
    _controls->set_muted(muted);
}
void MainWindow::_adjust_volume(double delta)
{
    _controls->adjust_volume(delta);
}
void MainWindow::_toolbar_screenshot()
{
    _controls->take_screenshot();
}
void MainWindow::open_screenshots_folder()
{
    _controls->open_screenshots_folder();
}
void MainWindow::_menu_seek(double seconds)
{
    _controls->seek(seconds);
}
void MainWindow::_menu_frame_step()
{
    _controls->frame_step();
}
void MainWindow::_menu_frame_back_step()
{
    _controls->frame_back_step();
}
void MainWindow::_menu_set_speed(double speed)
{
    _controls->set_speed(speed);
}
void MainWindow::_set_audio_device(const QString &device)
{
    _controls->set_audio_device(device);
}
bool MainWindow::_is_deinterlace_enabled() const
{
    return _controls->is_deinterlace_enabled();
}
void MainWindow::_toggle_deinterlace(bool enabled)
{
    _controls->toggle_deinterlace(enabled);
}
bool MainWindow::_is_extrastereo_active() const
{
    return _controls->is_extrastereo_active();
}
void MainWindow::_toggle_extrastereo(bool enabled)
{
    _controls->toggle_extrastereo(enabled);
}
void MainWindow::_show_audio_osd(MpvPlayer *player)
{
    _controls->show_audio_osd(player);
}
void MainWindow::_show_subtitle_osd(MpvPlayer *player, const std::optional<QString> &label)
{
    _controls->show_subtitle_osd(player, label);
}
void MainWindow::_cycle_subtitles(int direction)
{
    _controls->cycle_subtitles(direction);
}
MpvPlayer *MainWindow::_main_player() const
{
    return _controls->main_player();
}
void MainWindow::_show_text(MpvPlayer *player, const QString &text, int ms)
{
    playback::show_text(player, text, ms);
}
