/*
 * Carries out volume, mute, speed, seek, filter, screenshot and subtitle requests on the mpv
 * player, and keeps the toolbar and the stored settings in step with it. Widgets and the
 * multi-view grid are reached only through hooks_, and a missing player or widget generally turns
 * an operation into a quiet no-op. Most requests fetch the main player, send a command inside a
 * try block and log a failure instead of passing it on. State flows back by two routes: the save
 * functions take values handed to them, and sync_toolbar_from_player reads the player afresh. The
 * arithmetic and label choices come from the playback rules.
 */
#include "player_controls.h"

#include "app_folders.h"
#include "config_store.h"
#include "debug.h"
#include "deinterlace.h"
#include "mpv_widget.h"
#include "playback_rules.h"
#include "player_osd.h"
#include "prompts.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

using platform::debug_print;

namespace playback {

namespace {
QString err(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}
} // namespace

// last_volume_ starts from the stored setting, read with no default, so it can tell "never saved"
// from a real volume until save_volume replaces it.
PlayerControls::PlayerControls(
    settings::ConfigStore &store, PlayerControlsHooks hooks, QObject *parent)
    : QObject(parent)
    , store_(store)
    , hooks_(std::move(hooks))
    , last_volume_(store.get_number("volume", std::nullopt))
{ }

// Looked up afresh for each operation, since either the widget or its player can be absent. The
// pointer is borrowed from the widget, which keeps ownership, so it should not be held beyond the
// call.
MpvPlayer *PlayerControls::main_player() const
{
    const MPVWidget *widget = hooks_.player();
    return widget ? widget->player.get() : nullptr;
}

// ---- What the player widget asks of its owner ----------------------------------------------

bool PlayerControls::saved_mute() const
{
    return store_.get_bool("muted", false);
}

void PlayerControls::save_volume(double volume)
{
    // NaN is dropped before it can reach the remembered volume, the settings or the slider.
    if (std::isnan(volume))
        return;
    last_volume_ = volume;
    store_.update_changed_value("volume", volume);
    update_toolbar_volume(volume);
}

void PlayerControls::save_mute(bool muted)
{
    store_.update_changed_value("muted", muted);
    update_mute_button(muted);
}

// Blocks no signals itself. update_mute_button wraps it in a blocker, while toolbar_toggle_mute
// calls it directly after a click.
void PlayerControls::set_mute_button(QPushButton *button, bool muted)
{
    button->setChecked(muted);
    button->setIcon(hooks_.mute_icon(muted));
}

// ---- The toolbar's volume controls -------------------------------------------------------

void PlayerControls::update_toolbar_volume(double value)
{
    QSlider *slider = hooks_.volume_slider();
    QLabel *label = hooks_.volume_label();
    // The two are updated as a pair or not at all, so the slider and its label do not drift apart.
    if (!slider || !label)
        return;
    const int shown = volume_display(value);
    // Without the blocker, setValue would run the slider's handler and send the value just
    // reported by the player straight back to it. The slider also limits the value to its own
    // range, while the label shows the number as reported.
    const QSignalBlocker block(slider);
    slider->setValue(shown);
    label->setText(QString::number(shown) + QStringLiteral("%"));
}

void PlayerControls::update_mute_button(bool muted)
{
    QPushButton *button = hooks_.mute_button();
    if (!button)
        return;
    // The button only mirrors a state that already holds, so its toggle signal must stay silent.
    // The blocker restores signals when the function returns.
    const QSignalBlocker block(button);
    set_mute_button(button, muted);
}

// Each property has its own try block, so one that cannot be read leaves the other two updates in
// place. Mute is also written to the settings; volume is only displayed.
void PlayerControls::sync_toolbar_from_player()
{
    MpvPlayer *p = main_player();
    if (!p)
        return;
    try {
        // A volume that is absent or not numeric leaves the slider as it was, rather than showing
        // 0.
        if (const auto volume = number_value(p->get_property(QStringLiteral("volume"))))
            update_toolbar_volume(*volume);
    } catch (const std::exception &) { }
    try {
        const bool muted = value_truth(p->get_property(QStringLiteral("mute")));
        update_mute_button(muted);
        store_.update_changed_value("muted", muted);
    } catch (const std::exception &) { }
    try {
        const bool paused = value_truth(p->get_property(QStringLiteral("pause")));
        // The widget can be dereferenced here because main_player() found a player in it above.
        hooks_.update_play_button(paused, hooks_.player()->playback_started.load());
    } catch (const std::exception &) { }
}

void PlayerControls::toolbar_toggle_mute()
{
    // The grid is asked first; true means it has dealt with the click, and the main player must
    // then be left alone.
    if (hooks_.grid_toggle_mute())
        return;
    MpvPlayer *p = main_player();
    if (!p)
        return;
    try {
        // From the player's state, not from the check the click gave the button.
        const bool muted = !value_truth(p->get_property(QStringLiteral("mute")));
        p->command({ QStringLiteral("set"), QStringLiteral("mute"),
            muted ? QStringLiteral("yes") : QStringLiteral("no") });
        // The click has already flipped the button's check, so it is set again from the mute just
        // sent. If the player was muted, "no" goes out and the button ends unchecked whatever the
        // click did.
        if (QPushButton *button = hooks_.mute_button())
            set_mute_button(button, muted);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toolbar mute failed: ") + err(e));
    }
}

void PlayerControls::toolbar_volume_changed(int value)
{
    // As with mute, a grid that accepts the change keeps it from the main player.
    if (hooks_.grid_change_volume(value))
        return;
    MpvPlayer *p = main_player();
    if (!p)
        return;
    try {
        p->command({ QStringLiteral("set"), QStringLiteral("volume"),
            textrules::float_repr(double(value)) });
        // Raising the volume of a muted player would have no audible effect, so any value above 0
        // also unmutes. Dragging to 0 leaves the mute state alone.
        if (value > 0 && value_truth(p->get_property(QStringLiteral("mute")))) {
            p->command({ QStringLiteral("set"), QStringLiteral("mute"), QStringLiteral("no") });
            update_mute_button(false);
        }
        // Only the label needs refreshing, because the slider already stands at this value when
        // its handler runs.
        if (QLabel *label = hooks_.volume_label())
            label->setText(QString::number(value) + QStringLiteral("%"));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toolbar volume failed: ") + err(e));
    }
}

void PlayerControls::set_muted(bool muted)
{
    MpvPlayer *p = main_player();
    if (!p)
        return;
    try {
        p->command({ QStringLiteral("set"), QStringLiteral("mute"),
            muted ? QStringLiteral("yes") : QStringLiteral("no") });
        // Reached only when the command went through; a throw skips it, so a refused mute is not
        // stored as if it had been applied.
        store_.update_value("muted", muted);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Set mute failed: ") + err(e));
    }
    // Shows (and stores) the mute the player really has, after a failure too.
    sync_toolbar_from_player();
}

void PlayerControls::toggle_mute()
{
    MpvPlayer *p = main_player();
    if (!p)
        return;
    // Stays false when the property cannot be read, so the toggle then asks for mute.
    bool current = false;
    try {
        current = value_truth(p->get_property(QStringLiteral("mute")));
    } catch (const MpvError &) { }
    set_muted(!current); // reports its own failure
}

void PlayerControls::adjust_volume(double delta)
{
    QSlider *slider = hooks_.volume_slider();
    // Without a toolbar slider there is no handler to send the value, so the step goes straight to
    // the player.
    if (!slider) {
        adjust_volume_direct(delta);
        return;
    }
    // Steps from the slider's whole number, not from the player's volume. At 195 a step of 10 is
    // cut to 200 and moves the slider; a further step gives 200 again, for which Qt would emit no
    // change, hence the direct call below.
    const int value = toolbar_volume_step(slider->value(), delta);
    // The one place that sets the slider with its signals open: its handler
    // sends the step. At an end of the range the value is sent again, which
    // also unmutes.
    if (value != slider->value())
        slider->setValue(value);
    else
        toolbar_volume_changed(value);
    show_volume_osd(value);
}

void PlayerControls::adjust_volume_direct(double delta)
{
    MpvPlayer *p = main_player();
    if (!p)
        return;
    // Assumed when the volume cannot be read or is not a number, so a step of -5 then sends 95.
    double current = 100.0;
    try {
        current = number_value(p->get_property(QStringLiteral("volume"))).value_or(100.0);
    } catch (const std::exception &) { }
    // Keeps fractions, unlike the slider route: 100 with a step of -2.5 sends 97.5.
    const double value = direct_volume_step(current, delta);
    try {
        p->command(
            { QStringLiteral("set"), QStringLiteral("volume"), textrules::float_repr(value) });
        if (value > 0 && value_truth(p->get_property(QStringLiteral("mute")))) {
            p->command({ QStringLiteral("set"), QStringLiteral("mute"), QStringLiteral("no") });
            update_mute_button(false);
        }
        // Reads back what the player settled on, which also updates a mute button and the stored
        // mute. A failed command jumps past it.
        sync_toolbar_from_player();
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Adjust volume failed: ") + err(e));
    }
}

void PlayerControls::show_volume_osd(double value)
{
    // The placeholders are filled by plain text replacement, not by printf, so a translation has
    // to keep "%d" and "%%" literally. For 50 the text goes from "Volume: %d%%" to "Volume: 50%%"
    // to "Volume: 50%".
    show_text(main_player(),
        QCoreApplication::translate("MainWindow", "Volume: %d%%")
            .replace(QStringLiteral("%d"), QString::number(volume_display(value)))
            .replace(QStringLiteral("%%"), QStringLiteral("%")),
        VOLUME_OSD_MS);
}

// ---- Screenshots -------------------------------------------------------------------------

void PlayerControls::take_screenshot()
{
    // In multi-view the active cell is the picture the user looks at.
    const bool in_grid = hooks_.grid_open();
    // in_grid is read once and used for both the player and the folder, so the message names the
    // folder that belongs to the player taking the picture.
    MpvPlayer *p = in_grid ? hooks_.grid_player() : main_player();
    if (!p)
        return;
    const QString shots_dir
        = in_grid ? hooks_.grid_screenshot_dir() : hooks_.player()->screenshot_dir;
    try {
        p->command({ QStringLiteral("screenshot") });
        // With no folder known there is nothing to name, and the screenshot is taken without a
        // message.
        if (!shots_dir.isEmpty())
            p->command({ QStringLiteral("show-text"),
                QCoreApplication::translate("MainWindow", "Screenshot saved to %s")
                    .replace(QStringLiteral("%s"), shots_dir),
                QString::number(TRACK_OSD_MS) });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toolbar screenshot failed: ") + err(e));
        // Shown on the same player that was asked, so in multi-view the message appears in the
        // active cell.
        show_text(p, QCoreApplication::translate("MainWindow", "Screenshot failed"), SHORT_OSD_MS);
    }
}

void PlayerControls::open_screenshots_folder()
{
    const MPVWidget *widget = hooks_.player();
    QString folder = widget ? widget->screenshot_dir : QString();
    // The widget's own folder wins; the application's default is used when there is no widget or
    // it has none set.
    if (folder.isEmpty())
        folder = get_screenshots_dir();
    // A failure here is only logged, and opening the folder is still attempted.
    if (!QDir().mkpath(folder))
        debug_print(QStringLiteral("Failed to create screenshots dir: ") + folder);
    // The cast gives null when the parent is not a widget, which leaves the call without a parent
    // window.
    open_folder_or_tell(qobject_cast<QWidget *>(parent()),
        QCoreApplication::translate("MainWindow", "Open Screenshots Folder"), folder);
}

// ---- Seek, speed, frame step, output device ------------------------------------------------

void PlayerControls::seek(double seconds)
{
    MpvPlayer *p = main_player();
    if (!p)
        return;
    // The widget is told before the command goes out, so it already expects the jump when the
    // player acts on it. The note stands even if the command then fails.
    hooks_.player()->note_seek_request();
    try {
        // The offset counts from the current position, negative meaning back. "exact" asks mpv for
        // the precise time instead of the nearest keyframe.
        p->command({ QStringLiteral("seek"), textrules::float_repr(seconds),
            QStringLiteral("relative"), QStringLiteral("exact") });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Seek failed (") + textrules::float_repr(seconds)
            + QStringLiteral("s): ") + err(e));
    }
}

// mpv shows one more frame and pauses. This is ordinary forward playback, so no seek is noted,
// unlike in frame_back_step.
void PlayerControls::frame_step()
{
    if (MpvPlayer *p = main_player()) {
        try {
            p->command({ QStringLiteral("frame-step") });
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("Frame step failed: ") + err(e));
        }
    }
}

void PlayerControls::frame_back_step()
{
    if (MpvPlayer *p = main_player()) {
        // A step back is a seek.
        hooks_.player()->note_seek_request();
        try {
            p->command({ QStringLiteral("frame-back-step") });
        } catch (const std::exception &e) {
            debug_print(QStringLiteral("Frame back step failed: ") + err(e));
        }
    }
}

// Sends the speed as given. The limits are applied by adjust_speed and mul_speed, so another
// caller has to pass a value already in range.
void PlayerControls::set_speed(double speed)
{
    MpvPlayer *p = main_player();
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

// Needs a main player to be present, which adjust_speed and mul_speed check before calling. A
// speed that cannot be read counts as normal.
double PlayerControls::current_speed() const
{
    try {
        return speed_or_normal(main_player()->get_property(QStringLiteral("speed")));
    } catch (const std::exception &) {
        return 1.0;
    }
}

void PlayerControls::adjust_speed(double delta)
{
    // Clamped after the addition: 3.9 plus 0.25 is 4.15 and is sent as 4.0.
    if (main_player())
        set_speed(clamp_speed(current_speed() + delta));
}

void PlayerControls::mul_speed(double factor)
{
    // Scales from the speed the player reports, so repeated calls compound: 1.0 doubled twice
    // gives 4.0, and a third doubling stays there.
    if (main_player())
        set_speed(clamp_speed(current_speed() * factor));
}

void PlayerControls::set_audio_device(const QString &device)
{
    MpvPlayer *p = main_player();
    if (!p)
        return;
    try {
        // Applies to the running player only; nothing is written to the settings here.
        p->set_property(QStringLiteral("audio-device"), device);
        debug_print(QStringLiteral("Audio device set to: ") + device);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to set audio device: ") + err(e));
    }
}

// ---- Filters ---------------------------------------------------------------------------------

bool PlayerControls::is_deinterlace_enabled() const
{
    MpvPlayer *p = main_player();
    if (!p)
        return false;
    try {
        // No player and an unreadable filter chain both count as off, so a menu check can be
        // filled in without handling errors.
        return deinterlace_in_chain(p->read_property(QStringLiteral("vf")));
    } catch (const std::exception &) {
        return false;
    }
}

void PlayerControls::toggle_deinterlace(bool enabled)
{
    MpvPlayer *p = main_player();
    if (!p)
        return;
    // The order matters: the setting is saved last, so a filter change or message that throws
    // leaves the stored choice as it was.
    try {
        apply_deinterlace(*p, enabled);
        p->command({ QStringLiteral("show-text"),
            enabled ? QCoreApplication::translate("MainWindow", "Deinterlace On")
                    : QCoreApplication::translate("MainWindow", "Deinterlace Off"),
            QString::number(TRACK_OSD_MS) });
        store_.update_value("deinterlaceEnabled", enabled);
        debug_print(QStringLiteral("Deinterlace toggled and saved: ")
            + (enabled ? QStringLiteral("True") : QStringLiteral("False")));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toggle deinterlace failed: ") + err(e));
    }
}

// prop names the filter list to search, such as "af" for audio filters. The label is matched as
// part of an entry's text, not as a whole entry.
bool PlayerControls::is_filter_active(const QString &prop, const QString &label) const
{
    MpvPlayer *p = main_player();
    if (!p)
        return false;
    try {
        return filter_list_contains(p->read_property(prop), label);
    } catch (const std::exception &) {
        return false;
    }
}

bool PlayerControls::is_extrastereo_active() const
{
    // The search word has no "@", so it finds the filter by its name as well as by the labelled
    // entry that toggle_extrastereo adds.
    return is_filter_active(QStringLiteral("af"), QStringLiteral("extrastereo"));
}

void PlayerControls::toggle_extrastereo(bool enabled)
{
    MpvPlayer *p = main_player();
    if (!p)
        return;
    const QString entry = QString::fromLatin1(EXTRASTEREO_ENTRY);
    try {
        // Asked of the core itself: a change just made may not be reported yet.
        const bool active = filter_list_contains(
            p->get_property(QStringLiteral("af")), QStringLiteral("extrastereo"));
        // Acts only when the wanted state differs from the real one, so switching on twice does
        // not append a second copy.
        if (enabled && !active) {
            try {
                p->command({ QStringLiteral("change-list"), QStringLiteral("af"),
                    QStringLiteral("append"), entry });
            } catch (const MpvError &) {
                p->command({ QStringLiteral("af"), QStringLiteral("add"), entry });
            }
        } else if (!enabled && active) {
            // Removal first names the full entry, exactly as it was appended; the fallback needs
            // only its label.
            try {
                p->command({ QStringLiteral("change-list"), QStringLiteral("af"),
                    QStringLiteral("remove"), entry });
            } catch (const MpvError &) {
                p->command({ QStringLiteral("af"), QStringLiteral("remove"),
                    QString::fromLatin1(EXTRASTEREO_LABEL) });
            }
        }
        // Appears also when nothing had to change, so the user still sees the state asked for.
        p->command({ QStringLiteral("show-text"),
            enabled ? QCoreApplication::translate("MainWindow", "Extrastereo On")
                    : QCoreApplication::translate("MainWindow", "Extrastereo Off"),
            QString::number(TRACK_OSD_MS) });
        sync_toolbar_from_player();
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Toggle extrastereo failed: ") + err(e));
    }
}

// ---- Track messages and subtitle cycling --------------------------------------------------------

void PlayerControls::show_audio_osd(MpvPlayer *player)
{
    if (!player)
        return;
    try {
        const QVariant aid = player->get_property(QStringLiteral("aid"));
        if (track_disabled(aid)) {
            player->command({ QStringLiteral("show-text"),
                QCoreApplication::translate("MainWindow", "Audio: None"),
                QString::number(TRACK_OSD_MS) });
            return;
        }
        // Prepared as the fallback: osd_track_label returns it when no track record matches or the
        // matching one has no title, language or codec.
        const QString number = QCoreApplication::translate("MainWindow", "Audio track {n}")
                                   .replace(QStringLiteral("{n}"), value_text(aid));
        QVariantList tracks;
        // A property that is not a list converts to an empty one, which leads to the number label
        // rather than an error.
        tracks = player->get_property(QStringLiteral("track-list")).toList();
        const QString label = osd_track_label(tracks, QStringLiteral("audio"), aid, number);
        player->command({ QStringLiteral("show-text"),
            QCoreApplication::translate("MainWindow", "Audio: %s")
                .replace(QStringLiteral("%s"), label),
            QString::number(TRACK_OSD_MS) });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Audio OSD failed: ") + err(e));
    }
}

void PlayerControls::show_subtitle_osd(MpvPlayer *player, const std::optional<QString> &label)
{
    if (!player)
        return;
    try {
        const QVariant sid = player->get_property(QStringLiteral("sid"));
        // Tested before the label, so a player that reports no subtitle gets the "None" message
        // even when the caller passed a track's name.
        if (track_disabled(sid)) {
            player->command({ QStringLiteral("show-text"),
                QCoreApplication::translate("MainWindow", "Subtitles: None"),
                QString::number(TRACK_OSD_MS) });
            return;
        }
        QString text;
        // A caller that already knows the name, as cycle_subtitles does, saves reading the track
        // list again.
        if (label) {
            text = *label;
        } else {
            const QString number = track_number_label(QStringLiteral("sub"), sid);
            const QVariantList tracks = player->get_property(QStringLiteral("track-list")).toList();
            text = osd_track_label(tracks, QStringLiteral("sub"), sid, number);
        }
        player->command({ QStringLiteral("show-text"),
            QCoreApplication::translate("MainWindow", "Subtitles: %s")
                .replace(QStringLiteral("%s"), text),
            QString::number(TRACK_OSD_MS) });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Subtitle OSD failed: ") + err(e));
    }
}

void PlayerControls::cycle_subtitles(int direction)
{
    MpvPlayer *p = main_player();
    if (!p)
        return;
    // Stays empty when the list cannot be read, which then ends in the "No subtitle tracks"
    // message.
    QVariantList tracks;
    try {
        tracks = p->get_property(QStringLiteral("track-list")).toList();
    } catch (const std::exception &) { }
    const QStringList ring = subtitle_ring(tracks);
    // The ring always holds "no", so a single entry means there is no track to switch to.
    if (ring.size() <= 1) {
        show_text(p, QCoreApplication::translate("MainWindow", "No subtitle tracks"), SHORT_OSD_MS);
        return;
    }
    // An unreadable id stays invalid and counts as "no", so a step forward then picks the first
    // subtitle track.
    QVariant sid;
    try {
        sid = p->get_property(QStringLiteral("sid"));
    } catch (const std::exception &) { }
    // With the ring "no", "1", "2", a step of 1 from track 2 returns to "no", and a step of -1
    // from "no" goes to "2".
    const QString choice = next_subtitle_choice(ring, sid, direction);
    try {
        p->command({ QStringLiteral("set"), QStringLiteral("sid"), choice });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to set subtitle track ") + choice + QStringLiteral(": ")
            + err(e));
        // Leaves without a message, because announcing the choice would name a track that was not
        // selected.
        return;
    }
    QString label;
    if (choice == QLatin1String("no")) {
        label = QCoreApplication::translate("MainWindow", "None");
    } else {
        // Finds the record behind the chosen id by comparing texts, as the ring holds ids as text.
        // format_track_label is used here, so a default track is marked as such, which
        // osd_track_label does not do.
        for (const QVariant &t : tracks) {
            const QVariantMap track = t.toMap();
            if (track.value(QStringLiteral("type")).toString() == QLatin1String("sub")
                && value_text(track.value(QStringLiteral("id"))) == choice) {
                label = format_track_label(track, QStringLiteral("sub"));
                break;
            }
        }
        // Covers a choice without a matching record as well as one whose label came out empty.
        if (label.isEmpty())
            label = track_number_label(QStringLiteral("sub"), choice);
    }
    show_subtitle_osd(p, label);
}

} // namespace playback
