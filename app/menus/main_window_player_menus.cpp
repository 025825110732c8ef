// The Play, Video and Audio menus of the menu bar, emptied and filled again
// from the main player each time they open, and the entries they share with
// the video's right-click menu.
//
// Everything a fill makes belongs to the menu it is added to, and an emptied
// menu releases it once control is back in the event loop (menus::clear_menu).
// Checkable entries get their check before their handler is connected, so a
// fill never switches anything. An entry of a list (a seek step, a speed, a
// device) carries its own value in its handler. Key hints are display text
// only; the keys act through the window's key handling.

#include "main_window.h"
#include "recorder.h"
#include "tracks_menu.h"
#include "video_menu.h"

#include "menu_rules.h"
#include "mpv_widget.h"
#include "playback_rules.h"

#include <QAction>
#include <QMenu>

namespace {

// A plain entry owned by `menu`.
QAction *add_entry(QMenu *menu, const QString &text)
{
    // Adding an action to a menu does not hand over ownership in Qt; the parent given here is what
    // makes the entry go when the menu does.
    auto *action = new QAction(text, menu);
    menu->addAction(action);
    return action;
}

// A checkable entry owned by `menu`, checked as given and not yet connected.
QAction *add_check(QMenu *menu, const QString &text, bool checked)
{
    QAction *action = add_entry(menu, text);
    action->setCheckable(true);
    // A new action starts unchecked, so passing true emits toggled here and passing false emits
    // nothing. Callers connect after this returns, so no handler hears that signal.
    action->setChecked(checked);
    return action;
}

// A row that informs and can't be chosen. The device list uses it when there is no player or no
// device to offer.
void add_disabled(QMenu *menu, const QString &text)
{
    add_entry(menu, text)->setEnabled(false);
}

} // namespace

// Puts title and key hint together by the shared menu rule. Entries without a key, such as "Normal
// speed", leave out the second argument.
QString MainWindow::_format_menu_label(const QString &title, const QString &shortcut)
{
    return menus::format_menu_label(title, shortcut);
}

// ---- The three menus of the bar --------------------------------------------------------

void MainWindow::_build_play_menu()
{
    // The filler only appends, so without this step each opening would add a second set of entries
    // below the first.
    menus::clear_menu(playMenu);
    _fill_play_menu(playMenu);
}

// Track text and filter checks are read during the fill, so this has to run on each opening for
// the menu to match the player.
void MainWindow::_build_video_menu()
{
    menus::clear_menu(videoMenu);
    _fill_video_menu(videoMenu);
}

// The device submenu is added here and not in _fill_audio_menu, because the right-click menu
// shares that filler but fills its device list at once instead of on opening.
void MainWindow::_build_audio_menu()
{
    menus::clear_menu(audioMenu);
    _fill_audio_menu(audioMenu);
    audioMenu->addSeparator();
    // Read only when the submenu opens: opening Audio never asks for devices.
    QMenu *devices = audioMenu->addMenu(tr("Output Device"));
    // The submenu is both the sender and the captured pointer: when it is destroyed the connection
    // ends with it, so the handler can't run with a dead menu.
    connect(devices, &QMenu::aboutToShow, this,
        [this, devices] { _build_audio_devices_menu(devices); });
}

// Ends in one of three ways: "(no player)", "(no devices)" or a list of checkable devices. It
// empties the menu itself, since the submenu in the bar can open several times between two fills
// of Audio.
void MainWindow::_build_audio_devices_menu(QMenu *menu)
{
    menus::clear_menu(menu);
    MpvPlayer *player = _main_player();
    if (!player) {
        add_disabled(menu, tr("(no player)"));
        return;
    }
    QVariant devices;
    QVariant current;
    // Property reads can throw. Both stand in one block, so a failure of either is handled as a
    // failure of the pair.
    try {
        devices = player->read_property(QStringLiteral("audio-device-list"));
        current = player->read_property(QStringLiteral("audio-device"));
    } catch (const std::exception &) {
        // The list may have been read before the second read threw. Resetting both means that a
        // list is never passed on without its current device; the entry rules get two invalid
        // values instead.
        devices = QVariant();
        current = QVariant();
    }
    _add_audio_device_entries(menu, devices, current);
}

// ---- Fillers shared with the video's right-click menu -----------------------------------

void MainWindow::_fill_play_menu(QMenu *menu)
{
    // Appends without clearing, so the caller passes a menu that is empty: the bar's after
    // clear_menu, or a submenu just made for the right-click menu.
    connect(add_entry(menu, _format_menu_label(tr("Play / Pause"), QStringLiteral("Space"))),
        &QAction::triggered, this, &MainWindow::_toolbar_toggle_play_pause);
    connect(add_entry(menu, _format_menu_label(tr("Stop"), QStringLiteral("Ctrl+S"))),
        &QAction::triggered, this, &MainWindow::_toolbar_stop);
    connect(add_entry(menu, _format_menu_label(tr("Frame step"), QStringLiteral("."))),
        &QAction::triggered, this, &MainWindow::_menu_frame_step);
    connect(add_entry(menu, _format_menu_label(tr("Frame back step"), QStringLiteral(","))),
        &QAction::triggered, this, &MainWindow::_menu_frame_back_step);
    menu->addSeparator();
    // Seek steps and speeds come from tables in the menu rules, so a step or preset is added or
    // removed there and not in this method.
    _add_seek_entries(menu);
    menu->addSeparator();
    _add_speed_menu(menu);
    menu->addSeparator();
    connect(add_entry(menu, _format_menu_label(tr("Previous"), QStringLiteral("B"))),
        &QAction::triggered, this, &MainWindow::play_previous_channel);
    connect(add_entry(menu, _format_menu_label(tr("Next"), QStringLiteral("N"))),
        &QAction::triggered, this, &MainWindow::play_next_channel);
}

void MainWindow::_fill_view_menu_head(QMenu *menu)
{
    // The keys in brackets are a hint: the window's key handling acts on them.
    connect(add_entry(menu, tr("Toggle Fullscreen (F11/F/ESC)")), &QAction::triggered, this,
        &MainWindow::toggle_fullscreen);
    connect(add_entry(menu, tr("Picture-in-Picture (P)")), &QAction::triggered, this,
        &MainWindow::toggle_pip);
    connect(add_entry(menu, tr("Multi-View (M)")), &QAction::triggered, this,
        &MainWindow::toggle_multiview);
    // The bar's View adds "Restore Last Multi-View" here.
    menu->addSeparator();
    connect(add_entry(menu, tr("View Playlists")), &QAction::triggered, this,
        &MainWindow::show_playlist_manager);
    connect(add_entry(menu, tr("View Favorites")), &QAction::triggered, this,
        &MainWindow::show_favorites);
    connect(add_entry(menu, tr("View Watch Later")), &QAction::triggered, this,
        &MainWindow::show_watch_later);
    // The head ends with a separator, so a caller can add its own entries straight after it, as
    // the right-click menu does with the recent streams.
    menu->addSeparator();
}

void MainWindow::_fill_video_menu(QMenu *menu)
{
    // The text of the current track is fetched now, during the fill. The lambda runs later, when a
    // track is chosen, and passes the id on as it came, still a QVariant.
    menu->addMenu(_tracks->build_track_menu(
        menu, tr("Track"), QStringLiteral("video"),
        _tracks->current_track_text(QStringLiteral("vid")),
        [this](const QVariant &id) { _tracks->set_video_track(id); }, false, false,
        QStringLiteral("video"), false));
    QMenu *filters = menu->addMenu(tr("Filters"));
    // The check is the deinterlace state at this moment. The handler listens to toggled, which
    // setChecked emits too, so connecting it before the check is set would switch the filter just
    // by opening the menu.
    QAction *deinterlace = add_check(filters, tr("Deinterlace"), _is_deinterlace_enabled());
    connect(deinterlace, &QAction::toggled, this, &MainWindow::_toggle_deinterlace);
    filters->addSeparator();
    _tracks->add_video_filter_toggles(filters);
    menu->addSeparator();
    connect(add_entry(menu, _format_menu_label(tr("Fullscreen"), QStringLiteral("F / F11 / ESC"))),
        &QAction::triggered, this, &MainWindow::toggle_fullscreen);
    connect(add_entry(menu, _format_menu_label(tr("Screenshot"), QStringLiteral("S"))),
        &QAction::triggered, this, &MainWindow::_toolbar_screenshot);
}

void MainWindow::_fill_audio_menu(QMenu *menu)
{
    // Same builder as for Video, but with a key hint in the title, the "aid" property for the
    // current text and different flags. The flags are positional, so compare the three calls in
    // this file before changing one.
    menu->addMenu(_tracks->build_track_menu(
        menu, _format_menu_label(tr("Track"), QStringLiteral("# / Shift+3")),
        QStringLiteral("audio"), _tracks->current_track_text(QStringLiteral("aid")),
        [this](const QVariant &id) { _tracks->set_audio_track(id); }, false, true,
        QStringLiteral("audio"), false));
    QMenu *filters = menu->addMenu(tr("Filters"));
    // Follows the same order as Deinterlace: read the state, set the check, then connect.
    QAction *extrastereo = add_check(filters, tr("Extrastereo"), _is_extrastereo_active());
    connect(extrastereo, &QAction::toggled, this, &MainWindow::_toggle_extrastereo);
    _tracks->add_audio_filter_toggles(filters);
    menu->addSeparator();

    // Mute shows unchecked when there is no player and also when reading the property fails. A
    // player that can't answer therefore doesn't keep the menu from opening.
    bool muted = false;
    if (MpvPlayer *player = _main_player()) {
        try {
            // The property arrives as a QVariant, and value_truth turns it into the bool that the
            // check needs.
            muted = playback::value_truth(player->read_property(QStringLiteral("mute")));
        } catch (const std::exception &) {
            muted = false;
        }
    }
    QAction *mute = add_check(menu, tr("Mute"), muted);
    connect(mute, &QAction::toggled, this, &MainWindow::_set_muted);
    menu->addSeparator();
    _add_volume_entries(menu);
}

// ---- The video's right-click menu --------------------------------------------------------

void MainWindow::_fill_video_context_menu(QMenu *menu)
{
    // Builds the whole tree in one pass, submenus included, and doesn't clear first: the caller
    // must pass an empty menu. What the entries show is the state at this moment, as nothing here
    // is filled again when a submenu opens.
    QMenu *file = menu->addMenu(tr("File"));
    connect(file->addAction(tr("Playlists")), &QAction::triggered, this,
        &MainWindow::show_playlist_manager);
    connect(
        file->addAction(tr("Open Stream")), &QAction::triggered, this, &MainWindow::open_stream);
    _fill_history_menu(file->addMenu(tr("History")));
    file->addSeparator();
    _add_config_menu(file);

    // View.
    QMenu *view = menu->addMenu(tr("View"));
    _fill_view_menu_head(view);
    view->addMenu(_video_menu->build_recent_streams_menu(view));
    view->addSeparator();
    // An existing action and not a new one for this menu. Its text and enabled state are thus the
    // same in every menu that shows it.
    view->addAction(streamInfoAction);
    if (tvGuideAction) {
        // Comes before the check below, which reads _current_live_epg.
        _ensure_current_live_epg();
        // Both tests are needed: a null value is no object, while {} is an object but holds
        // nothing, and either leaves the entry disabled. The action is shared, so the state set
        // here shows wherever else it appears.
        tvGuideAction->setEnabled(_current_live_epg.is_object() && !_current_live_epg.empty());
        view->addAction(tvGuideAction);
    }
    if (globalTvGuideAction)
        view->addAction(globalTvGuideAction);
    view->addSeparator();
    // The returned pair is dropped here: these entries are made for this menu and get their checks
    // when it is built.
    _add_theme_entries(view);
    view->addSeparator();
    connect(view->addAction(tr("Preferences")), &QAction::triggered, this,
        &MainWindow::show_preferences);

    _fill_play_menu(menu->addMenu(tr("Play")));

    QMenu *video = menu->addMenu(tr("Video"));
    _fill_video_menu(video);

    QMenu *audio = menu->addMenu(tr("Audio"));
    _fill_audio_menu(audio);
    audio->addSeparator();
    QMenu *devices = audio->addMenu(tr("Output Device"));
    // Filled at once, unlike the bar's device submenu, so building the right-click menu already
    // asks the player for its devices.
    _build_audio_devices_menu(devices);

    QMenu *subtitles = menu->addMenu(tr("Subtitles"));
    // Subtitles have no filler of their own, because the three shared with the bar are Play, Video
    // and Audio. The current text comes from "sid", and a choice goes to set_subtitle_track.
    subtitles->addMenu(_tracks->build_track_menu(
        subtitles, _format_menu_label(tr("Track"), QStringLiteral("J / Shift+J")),
        QStringLiteral("sub"), _tracks->current_track_text(QStringLiteral("sid")),
        [this](const QVariant &id) { _tracks->set_subtitle_track(id); }, true, false,
        QStringLiteral("sub"), true));

    QMenu *recording = menu->addMenu(tr("Recording"));
    // The wording is chosen once, during the fill. The entry toggles in both cases, so it acts on
    // the recording state at the time of the click, not on the text shown.
    const QString record_text = is_recording_active ? tr("Stop Recording") : tr("Start Recording");
    // Qt shows the text after a tab in the menu's shortcut column without binding the key.
    connect(recording->addAction(record_text + QStringLiteral("\tR")), &QAction::triggered, this,
        &MainWindow::toggle_recording);
    recording->addSeparator();
    auto *record_all = new QAction(tr("Record Streams Automatically"), recording);
    record_all->setCheckable(true);
    // Set before the connect below, for the same reason as in add_check: otherwise showing the
    // menu would count as a switch by the user.
    record_all->setChecked(_recorder->record_enabled());
    connect(record_all, &QAction::toggled, this, &MainWindow::on_record_toggled);
    recording->addAction(record_all);
    recording->addSeparator();
    connect(recording->addAction(tr("Open Recordings Folder")), &QAction::triggered, this,
        &MainWindow::open_recordings_folder);
    connect(recording->addAction(tr("Open Screenshots Folder")), &QAction::triggered, this,
        &MainWindow::open_screenshots_folder);
    recording->addSeparator();
    _add_recording_mode_entries(recording);

    QMenu *help = menu->addMenu(tr("Help"));
    connect(
        help->addAction(tr("View Help (F1)")), &QAction::triggered, this, &MainWindow::show_help);
    connect(help->addAction(tr("Keyboard Shortcuts")), &QAction::triggered, this,
        &MainWindow::show_keyboard_shortcuts);
    connect(help->addAction(tr("About")), &QAction::triggered, this, &MainWindow::show_about);
}

// ---- Value-bound entries ------------------------------------------------------------------

void MainWindow::_add_seek_entries(QMenu *menu)
{
    for (const menus::SeekStep &step : menus::SEEK_STEPS) {
        // Copied so that the lambda captures a plain number and each entry keeps its own step,
        // whatever the loop reaches later.
        const double seconds = step.seconds;
        // The title is translated at run time from a table. Qt's text extraction can't see a
        // literal in this call, so the titles have to be marked for translation where they are
        // defined.
        QAction *action
            = add_entry(menu, _format_menu_label(tr(step.title), QString::fromLatin1(step.hint)));
        connect(action, &QAction::triggered, this, [this, seconds] { _menu_seek(seconds); });
    }
}

// Adds a submenu of plain entries: the speed in use is not marked. The submenu is returned for
// callers that need it; _fill_play_menu ignores it.
QMenu *MainWindow::_add_speed_menu(QMenu *menu)
{
    QMenu *speed = menu->addMenu(tr("Speed"));
    // No key resets the speed (Backspace goes Back), so the entry shows none.
    connect(add_entry(speed, _format_menu_label(tr("Normal speed"))), &QAction::triggered, this,
        [this] { _menu_set_speed(menus::NORMAL_SPEED); });
    // Preset texts are numbers: not translated.
    for (const double factor : menus::SPEED_PRESETS) {
        connect(add_entry(speed, _format_menu_label(menus::speed_label(factor))),
            &QAction::triggered, this, [this, factor] { _menu_set_speed(factor); });
    }
    return speed;
}

// The two entries send relative steps of +5 and -5. No limit is applied here, so keeping the
// volume in range is left to _adjust_volume.
void MainWindow::_add_volume_entries(QMenu *menu)
{
    connect(add_entry(menu, _format_menu_label(tr("Volume Up"), QStringLiteral("0"))),
        &QAction::triggered, this, [this] { _adjust_volume(5); });
    connect(add_entry(menu, _format_menu_label(tr("Volume Down"), QStringLiteral("9"))),
        &QAction::triggered, this, [this] { _adjust_volume(-5); });
}

void MainWindow::_add_audio_device_entries(
    QMenu *menu, const QVariant &devices, const QVariant &current)
{
    // Pairs the raw list with the current device, giving each entry its text, its name and whether
    // it is checked.
    const QList<menus::AudioDeviceEntry> entries = menus::audio_device_entries(devices, current);
    if (entries.isEmpty()) {
        add_disabled(menu, tr("(no devices)"));
        return;
    }
    // Device texts come from the player as they are; no exclusive group, as
    // names are unique in the list.
    for (const menus::AudioDeviceEntry &entry : entries) {
        // The list is local to this method, while the handler lives as long as the entry, so the
        // handler needs its own copy of the name.
        const QString name = entry.name;
        // Uses triggered and not toggled: choosing the device that is already checked unchecks its
        // entry, yet still sends that device's name and not an "off".
        connect(add_check(menu, entry.text, entry.checked), &QAction::triggered, this,
            [this, name] { _set_audio_device(name); });
    }
}

// With the theme "dark", Light Mode is made unchecked and Dark Mode checked; a theme that is
// neither leaves both unchecked. The pair is returned, light first, so that a caller can keep the
// entries and set their checks later.
std::pair<QAction *, QAction *> MainWindow::_add_theme_entries(QMenu *menu)
{
    QAction *light = add_check(menu, tr("Light Mode"), current_theme == QLatin1String("light"));
    QAction *dark = add_check(menu, tr("Dark Mode"), current_theme == QLatin1String("dark"));
    connect(light, &QAction::triggered, this, &MainWindow::_on_light_mode_triggered);
    connect(dark, &QAction::triggered, this, &MainWindow::_on_dark_mode_triggered);
    return { light, dark };
}

// One flag decides both checks: low latency on gives checked and unchecked, off gives the reverse.
// The handlers use triggered, so a later setChecked from code doesn't change the mode.
std::pair<QAction *, QAction *> MainWindow::_add_recording_mode_entries(QMenu *menu)
{
    QAction *low = add_check(menu, tr("Low Latency Recording"), _recorder->low_latency());
    QAction *buffered = add_check(menu, tr("Buffered Recording"), !_recorder->low_latency());
    connect(low, &QAction::triggered, this, &MainWindow::_on_low_latency_recording_triggered);
    connect(buffered, &QAction::triggered, this, &MainWindow::_on_buffered_recording_triggered);
    return { low, buffered };
}
