// The main window's playback controls: volume and mute, screenshots,
// seek, speed and output device, filters, track messages, the Open Stream
// dialog and drops.

#include "main_window.h"

#include "app_folders.h"
#include "config_values.h"
#include "debug.h"
#include "deinterlace.h"
#include "multiview_controller.h"
#include "open_stream_dialog.h"
#include "playback_rules.h"
#include "player_osd.h"
#include "prompts.h"
#include "screen_fit.h"
#include "small_widgets.h"
#include "text_rules.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QUrl>

using platform::debug_print;

namespace {
QString err(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}
using playback::SHORT_OSD_MS;
using playback::TRACK_OSD_MS;
} // namespace

MpvPlayer *MainWindow::_main_player() const
{
    return videoWidget ? videoWidget->player.get() : nullptr;
}

void MainWindow::_show_text(MpvPlayer *player, const QString &text, int ms)
{
    playback::show_text(player, text, ms);
}

// ---- Volume and mute -------------------------------------------------------------------

bool MainWindow::offers(PlayerOwner::Operation op) const
{
    return op == GetSavedVolume || op == GetSavedMute || op == SaveVolume || op == SaveMute;
}

std::optional<double> MainWindow::get_saved_volume()
{
    return last_volume;
}

std::optional<bool> MainWindow::get_saved_mute()
{
    return _get_config_bool(QStringLiteral("muted"), false);
}

void MainWindow::save_volume(double volume)
{
    if (std::isnan(volume))
        return;
    last_volume = volume;
    _update_config_value(QStringLiteral("volume"), volume);
    _update_toolbar_volume(volume);
}

void MainWindow::save_mute(bool muted)
{
    _update_config_value(QStringLiteral("muted"), muted);
    _update_mute_button(muted);
}

// ---- The toolbar's volume controls -------------------------------------------------------
//
// The player is the one source of truth: the slider, its label and the mute
// button show what it reports. Every set made on its behalf blocks the
// control's signals, so it never sends the value back; only the user's own
// moves and clicks (and _adjust_volume) reach the handlers.

void MainWindow::_update_toolbar_volume(double value)
{
    if (!toolbar_volume_slider || !toolbar_volume_label)
        return;
    const int shown = playback::volume_display(value);
    const QSignalBlocker block(toolbar_volume_slider);
    toolbar_volume_slider->setValue(shown);
    toolbar_volume_label->setText(QString::number(shown) + QStringLiteral("%"));
}

void MainWindow::_update_mute_button(bool muted)
{
    if (!toolbar_mute_btn)
        return;
    const QSignalBlocker block(toolbar_mute_btn);
    toolbar_mute_btn->setChecked(muted);
    toolbar_mute_btn->setIcon(
        toolbar_mute_icons.value(muted ? QStringLiteral("muted") : QStringLiteral("normal")));
}

void MainWindow::_sync_toolbar_state_from_player()
{
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    try {
        if (const auto volume = playback::number_value(p->get_property(QStringLiteral("volume"))))
            _update_toolbar_volume(*volume);
    } catch (const std::exception &) { }
    try {
        const bool muted = playback::value_truth(p->get_property(QStringLiteral("mute")));
        _update_mute_button(muted);
        _update_config_value(QStringLiteral("muted"), muted);
    } catch (const std::exception &) { }
    try {
        const bool paused = playback::value_truth(p->get_property(QStringLiteral("pause")));
        _update_play_button_icon(paused, videoWidget->playback_started.load());
    } catch (const std::exception &) { }
}

void MainWindow::_toolbar_toggle_mute()
{
    if (_multiview->toggle_mute())
        return;
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    try {
        // From the player's state, not from the check the click gave the button.
        const bool muted = !playback::value_truth(p->get_property(QStringLiteral("mute")));
        p->command({ QStringLiteral("set"), QStringLiteral("mute"),
            muted ? QStringLiteral("yes") : QStringLiteral("no") });
        if (toolbar_mute_btn) {
            toolbar_mute_btn->setChecked(muted);
            toolbar_mute_btn->setIcon(toolbar_mute_icons.value(
                muted ? QStringLiteral("muted") : QStringLiteral("normal")));
        }
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toolbar mute failed: ") + err(e));
    }
}

void MainWindow::_toolbar_volume_changed(int value)
{
    if (_multiview->change_volume(value))
        return;
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    try {
        p->command({ QStringLiteral("set"), QStringLiteral("volume"),
            textrules::float_repr(double(value)) });
        if (value > 0 && playback::value_truth(p->get_property(QStringLiteral("mute")))) {
            p->command({ QStringLiteral("set"), QStringLiteral("mute"), QStringLiteral("no") });
            _update_mute_button(false);
        }
        if (toolbar_volume_label)
            toolbar_volume_label->setText(QString::number(value) + QStringLiteral("%"));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toolbar volume failed: ") + err(e));
    }
}

void MainWindow::_set_muted(bool muted)
{
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    try {
        p->command({ QStringLiteral("set"), QStringLiteral("mute"),
            muted ? QStringLiteral("yes") : QStringLiteral("no") });
        _update_config_value(QStringLiteral("muted"), muted);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Set mute failed: ") + err(e));
    }
    // Shows (and stores) the mute the player really has, after a failure too.
    _sync_toolbar_state_from_player();
}

void MainWindow::_toggle_mute()
{
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    bool current = false;
    try {
        current = playback::value_truth(p->get_property(QStringLiteral("mute")));
    } catch (const MpvError &) { }
    _set_muted(!current); // reports its own failure
}

void MainWindow::_adjust_volume(double delta)
{
    if (!toolbar_volume_slider) {
        _adjust_volume_direct(delta);
        return;
    }
    const int value = playback::toolbar_volume_step(toolbar_volume_slider->value(), delta);
    // The one place that sets the slider with its signals open: its handler
    // sends the step. At an end of the range the value is sent again, which
    // also unmutes.
    if (value != toolbar_volume_slider->value())
        toolbar_volume_slider->setValue(value);
    else
        _toolbar_volume_changed(value);
    _show_volume_osd(value);
}

void MainWindow::_adjust_volume_direct(double delta)
{
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    double current = 100.0;
    try {
        current = playback::number_value(p->get_property(QStringLiteral("volume"))).value_or(100.0);
    } catch (const std::exception &) { }
    const double value = playback::direct_volume_step(current, delta);
    try {
        p->command(
            { QStringLiteral("set"), QStringLiteral("volume"), textrules::float_repr(value) });
        if (value > 0 && playback::value_truth(p->get_property(QStringLiteral("mute")))) {
            p->command({ QStringLiteral("set"), QStringLiteral("mute"), QStringLiteral("no") });
            _update_mute_button(false);
        }
        _sync_toolbar_state_from_player();
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Adjust volume failed: ") + err(e));
    }
}

void MainWindow::_show_volume_osd(double value)
{
    _show_text(_main_player(),
        tr("Volume: %d%%")
            .replace(QStringLiteral("%d"), QString::number(playback::volume_display(value)))
            .replace(QStringLiteral("%%"), QStringLiteral("%")),
        playback::VOLUME_OSD_MS);
}

// ---- Screenshots -------------------------------------------------------------------------

void MainWindow::_toolbar_screenshot()
{
    // In multi-view the active cell is the picture the user looks at.
    const bool in_grid = multiview_active && _multiview->is_open();
    MpvPlayer *p = in_grid ? _active_multiview_player() : _main_player();
    if (!p)
        return;
    const QString shots_dir = in_grid
        ? _multiview->active_screenshot_dir()
        : videoWidget->screenshot_dir;
    try {
        p->command({ QStringLiteral("screenshot") });
        if (!shots_dir.isEmpty())
            p->command({ QStringLiteral("show-text"),
                tr("Screenshot saved to %s")
                    .replace(QStringLiteral("%s"), shots_dir),
                QString::number(TRACK_OSD_MS) });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toolbar screenshot failed: ") + err(e));
        _show_text(p, tr("Screenshot failed"), SHORT_OSD_MS);
    }
}

void MainWindow::open_screenshots_folder()
{
    QString folder = videoWidget ? videoWidget->screenshot_dir : QString();
    if (folder.isEmpty())
        folder = get_screenshots_dir();
    if (!QDir().mkpath(folder))
        debug_print(QStringLiteral("Failed to create screenshots dir: ") + folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// ---- Seek, speed, frame step, output device ------------------------------------------------

void MainWindow::_menu_seek(double seconds)
{
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    try {
        p->command({ QStringLiteral("seek"), textrules::float_repr(seconds),
            QStringLiteral("relative"), QStringLiteral("exact") });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Seek failed (") + textrules::float_repr(seconds)
            + QStringLiteral("s): ") + err(e));
    }
}

void MainWindow::_menu_frame_step()
{
    if (MpvPlayer *p = _main_player()) {
        try {
            p->command({ QStringLiteral("frame-step") });
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("Frame step failed: ") + err(e));
        }
    }
}

void MainWindow::_menu_frame_back_step()
{
    if (MpvPlayer *p = _main_player()) {
        try {
            p->command({ QStringLiteral("frame-back-step") });
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("Frame back step failed: ") + err(e));
        }
    }
}

void MainWindow::_menu_set_speed(double speed)
{
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    try {
        p->command(
            { QStringLiteral("set"), QStringLiteral("speed"), textrules::float_repr(speed) });
        debug_print(QStringLiteral("Playback speed set to ") + textrules::float_repr(speed)
            + QStringLiteral("x"));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Set speed failed: ") + err(e));
    }
}

double MainWindow::_current_speed() const
{
    try {
        return playback::speed_or_normal(_main_player()->get_property(QStringLiteral("speed")));
    } catch (const std::exception &) {
        return 1.0;
    }
}

void MainWindow::_menu_adjust_speed(double delta)
{
    if (_main_player())
        _menu_set_speed(playback::clamp_speed(_current_speed() + delta));
}

void MainWindow::_menu_mul_speed(double factor)
{
    if (_main_player())
        _menu_set_speed(playback::clamp_speed(_current_speed() * factor));
}

void MainWindow::_set_audio_device(const QString &device)
{
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    try {
        p->set_property(QStringLiteral("audio-device"), device);
        debug_print(QStringLiteral("Audio device set to: ") + device);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to set audio device: ") + err(e));
    }
}

// ---- Filters ---------------------------------------------------------------------------------

bool MainWindow::_is_deinterlace_enabled() const
{
    MpvPlayer *p = _main_player();
    if (!p)
        return false;
    try {
        return playback::deinterlace_in_chain(p->read_property(QStringLiteral("vf")));
    } catch (const std::exception &) {
        return false;
    }
}

void MainWindow::_toggle_deinterlace(bool enabled)
{
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    try {
        playback::apply_deinterlace(*p, enabled);
        p->command(
            { QStringLiteral("show-text"), enabled ? tr("Deinterlace On") : tr("Deinterlace Off"),
                QString::number(TRACK_OSD_MS) });
        _update_config_value(QStringLiteral("deinterlaceEnabled"), enabled);
        debug_print(QStringLiteral("Deinterlace toggled and saved: ")
            + (enabled ? QStringLiteral("True") : QStringLiteral("False")));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toggle deinterlace failed: ") + err(e));
    }
}

bool MainWindow::_is_filter_active(const QString &prop, const QString &label) const
{
    MpvPlayer *p = _main_player();
    if (!p)
        return false;
    try {
        return playback::filter_list_contains(p->read_property(prop), label);
    } catch (const std::exception &) {
        return false;
    }
}

bool MainWindow::_is_extrastereo_active() const
{
    return _is_filter_active(QStringLiteral("af"), QStringLiteral("extrastereo"));
}

void MainWindow::_toggle_extrastereo(bool enabled)
{
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    const QString entry = QString::fromLatin1(playback::EXTRASTEREO_ENTRY);
    try {
        // Asked of the core itself: a change just made may not be reported yet.
        const bool active = playback::filter_list_contains(
            p->get_property(QStringLiteral("af")), QStringLiteral("extrastereo"));
        if (enabled && !active) {
            try {
                p->command({ QStringLiteral("change-list"), QStringLiteral("af"),
                    QStringLiteral("append"), entry });
            } catch (const MpvError &) {
                p->command({ QStringLiteral("af"), QStringLiteral("add"), entry });
            }
        } else if (!enabled && active) {
            try {
                p->command({ QStringLiteral("change-list"), QStringLiteral("af"),
                    QStringLiteral("remove"), entry });
            } catch (const MpvError &) {
                p->command({ QStringLiteral("af"), QStringLiteral("remove"),
                    QString::fromLatin1(playback::EXTRASTEREO_LABEL) });
            }
        }
        p->command(
            { QStringLiteral("show-text"), enabled ? tr("Extrastereo On") : tr("Extrastereo Off"),
                QString::number(TRACK_OSD_MS) });
        _sync_toolbar_state_from_player();
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toggle extrastereo failed: ") + err(e));
    }
}

// ---- Track messages and subtitle cycling --------------------------------------------------------

void MainWindow::_show_audio_osd(MpvPlayer *player)
{
    if (!player)
        return;
    try {
        const QVariant aid = player->get_property(QStringLiteral("aid"));
        if (playback::track_disabled(aid)) {
            player->command(
                { QStringLiteral("show-text"), tr("Audio: None"), QString::number(TRACK_OSD_MS) });
            return;
        }
        const QString number
            = tr("Audio track {n}").replace(QStringLiteral("{n}"), playback::value_text(aid));
        QVariantList tracks;
        tracks = player->get_property(QStringLiteral("track-list")).toList();
        const QString label
            = playback::osd_track_label(tracks, QStringLiteral("audio"), aid, number);
        player->command({ QStringLiteral("show-text"),
            tr("Audio: %s").replace(QStringLiteral("%s"), label), QString::number(TRACK_OSD_MS) });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Audio OSD failed: ") + err(e));
    }
}

void MainWindow::_show_subtitle_osd(MpvPlayer *player, const std::optional<QString> &label)
{
    if (!player)
        return;
    try {
        const QVariant sid = player->get_property(QStringLiteral("sid"));
        if (playback::track_disabled(sid)) {
            player->command({ QStringLiteral("show-text"), tr("Subtitles: None"),
                QString::number(TRACK_OSD_MS) });
            return;
        }
        QString text;
        if (label) {
            text = *label;
        } else {
            const QString number = playback::track_number_label(QStringLiteral("sub"), sid);
            const QVariantList tracks = player->get_property(QStringLiteral("track-list")).toList();
            text = playback::osd_track_label(tracks, QStringLiteral("sub"), sid, number);
        }
        player->command(
            { QStringLiteral("show-text"), tr("Subtitles: %s").replace(QStringLiteral("%s"), text),
                QString::number(TRACK_OSD_MS) });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Subtitle OSD failed: ") + err(e));
    }
}

void MainWindow::_cycle_subtitles(int direction)
{
    MpvPlayer *p = _main_player();
    if (!p)
        return;
    QVariantList tracks;
    try {
        tracks = p->get_property(QStringLiteral("track-list")).toList();
    } catch (const std::exception &) { }
    const QStringList ring = playback::subtitle_ring(tracks);
    if (ring.size() <= 1) {
        _show_text(p, tr("No subtitle tracks"), SHORT_OSD_MS);
        return;
    }
    QVariant sid;
    try {
        sid = p->get_property(QStringLiteral("sid"));
    } catch (const std::exception &) { }
    const QString choice = playback::next_subtitle_choice(ring, sid, direction);
    try {
        p->command({ QStringLiteral("set"), QStringLiteral("sid"), choice });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to set subtitle track ") + choice + QStringLiteral(": ")
            + err(e));
        return;
    }
    QString label;
    if (choice == QLatin1String("no")) {
        label = tr("None");
    } else {
        for (const QVariant &t : tracks) {
            const QVariantMap track = t.toMap();
            if (track.value(QStringLiteral("type")).toString() == QLatin1String("sub")
                && playback::value_text(track.value(QStringLiteral("id"))) == choice) {
                label = playback::format_track_label(track, QStringLiteral("sub"));
                break;
            }
        }
        if (label.isEmpty())
            label = playback::track_number_label(QStringLiteral("sub"), choice);
    }
    _show_subtitle_osd(p, label);
}

// ---- Open Stream and drops ---------------------------------------------------------------------

void MainWindow::open_stream()
{
    OpenStreamDialog dialog(
        this, last_local_dir, [this](const QString &source, const QString &label) {
            _play_single_source(source, label);
        });
    fit_window(&dialog);
    dialog.exec();
}

bool MainWindow::_run_drop_action(const playback::DropAction &action)
{
    switch (action.kind) {
    case playback::DropKind::None:
        return false;
    case playback::DropKind::PlayFile:
    case playback::DropKind::PlayAddress:
        _play_single_source(action.source, action.label);
        return true;
    case playback::DropKind::LoadPlaylistFile:
    case playback::DropKind::LoadPlaylistUrl:
        if (playlist_drop_handler)
            playlist_drop_handler(
                action.source, action.kind == playback::DropKind::LoadPlaylistUrl);
        return true;
    }
    return false;
}

bool MainWindow::_handle_dropped_urls(const QList<QUrl> &urls)
{
    return _run_drop_action(playback::decide_dropped_urls(urls));
}

bool MainWindow::_handle_local_drop(const QString &path)
{
    return _run_drop_action(playback::decide_local_drop(path));
}

bool MainWindow::_handle_url_drop(const QString &url)
{
    return _run_drop_action(playback::decide_url_drop(url));
}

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
    const QMimeData *mime = event->mimeData();
    bool handled = false;
    if (mime && mime->hasUrls())
        handled = _handle_dropped_urls(mime->urls());
    else if (mime && mime->hasText())
        handled = _handle_url_drop(textrules::strip(mime->text()));
    if (handled) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dropEvent(event);
}
