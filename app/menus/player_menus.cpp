/*
 * Fills the player's menus with entries that show the state at the moment of filling. A refill
 * method empties a menu of the bar and passes it to the matching fill method; the right-click menu
 * runs the same fill methods on submenus it has just made, so these append without clearing, and
 * the device list alone empties its own menu. Playback state comes from the controls, recording
 * state mostly from the recorder, and the rest through the hooks given at construction. A chosen
 * entry goes back to one of these three through a lambda bound to this object, so its connection
 * ends when the object does.
 */
#include "player_menus.h"

#include "menu_rules.h"
#include "mpv_widget.h"
#include "playback_rules.h"
#include "player_controls.h"
#include "recorder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace menus {

namespace {

// The texts were the window's and keep its translations.
QString tr_window(const char *text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks at the calls. With another
    // context the lookup finds nothing and the English source text is shown.
    return QCoreApplication::translate("MainWindow", text);
}

// An entry's text with its key hint.
QString label(const char *title, const char *hint = nullptr)
{
    // Translates the title itself, so callers pass the marked source text and not a translated
    // one. Without a hint the second part is an empty string: "Stop" comes with "Ctrl+S", "Normal
    // speed" with none. Hints are not translated.
    return format_menu_label(tr_window(title), hint ? QString::fromLatin1(hint) : QString());
}

// A plain entry owned by `menu`.
QAction *add_entry(QMenu *menu, const QString &text)
{
    // The parent is what ties the entry's life to the menu, as addAction alone doesn't take
    // ownership.
    auto *action = new QAction(text, menu);
    menu->addAction(action);
    return action;
}

// A checkable entry owned by `menu`, checked as given and not yet connected.
QAction *add_check(QMenu *menu, const QString &text, bool checked)
{
    QAction *action = add_entry(menu, text);
    action->setCheckable(true);
    // Emits toggled when `checked` is true, since the action starts unchecked. The entry is
    // returned unconnected so that this signal has no listener.
    action->setChecked(checked);
    return action;
}

// For rows that only tell something, such as "(no player)": greyed out and without a handler.
void add_disabled(QMenu *menu, const QString &text)
{
    add_entry(menu, text)->setEnabled(false);
}

} // namespace

// Controls and recorder are kept as references and must outlive this object. The hooks are called
// without a test for being set, and an empty std::function throws when called, so the ones used
// here must be filled in before a menu is built.
PlayerMenus::PlayerMenus(
    QObject *parent, playback::PlayerControls &controls, playback::Recorder &recorder, Hooks hooks)
    : QObject(parent)
    , controls_(controls)
    , recorder_(recorder)
    , hooks_(std::move(hooks))
{ }

// ---- The three menus of the bar
// --------------------------------------------------------

void PlayerMenus::refill_play_menu(QMenu *menu)
{
    // Runs on aboutToShow of the bar's menu. Skipping the clear would repeat the entries with each
    // opening, as the fill only appends.
    clear_menu(menu);
    fill_play_menu(menu);
}

// The fill reads the deinterlace state, so refilling on each opening keeps that check in step with
// changes made elsewhere.
void PlayerMenus::refill_video_menu(QMenu *menu)
{
    clear_menu(menu);
    fill_video_menu(menu);
}

// Adds the device submenu after the shared part. It isn't in fill_audio_menu because the
// right-click menu fills its own device submenu straight away.
void PlayerMenus::refill_audio_menu(QMenu *menu)
{
    clear_menu(menu);
    fill_audio_menu(menu);
    menu->addSeparator();
    // Read only when the submenu opens: opening Audio never asks for devices.
    QMenu *devices = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Output Device")));
    // Captures the submenu that also sends the signal, so the pointer can't be used after the
    // submenu is gone.
    connect(
        devices, &QMenu::aboutToShow, this, [this, devices] { fill_audio_devices_menu(devices); });
}

// Serves two callers: the bar's submenu on each opening, which is why it clears first, and the
// right-click menu, which calls it once on a new submenu.
void PlayerMenus::fill_audio_devices_menu(QMenu *menu)
{
    clear_menu(menu);
    MpvPlayer *player = controls_.main_player();
    // Tested before the reads, as they go through the pointer. The placeholder keeps the submenu
    // from opening empty.
    if (!player) {
        add_disabled(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "(no player)")));
        return;
    }
    QVariant devices;
    QVariant current;
    try {
        devices = player->read_property(QStringLiteral("audio-device-list"));
        current = player->read_property(QStringLiteral("audio-device"));
    } catch (const std::exception &) {
        // If the second read throws, the first may already have filled `devices`. Both are reset
        // so that a half-read pair doesn't reach the entry rules.
        devices = QVariant();
        current = QVariant();
    }
    add_audio_device_entries(menu, devices, current);
}

// ---- Fillers shared with the video's right-click menu
// -----------------------------------

void PlayerMenus::fill_play_menu(QMenu *menu)
{
    // Expects an empty menu, either cleared by refill_play_menu or just made. Play, stop, previous
    // and next go through hooks, while frame steps, seeking and speed go straight to the controls.
    connect(add_entry(menu, label(QT_TRANSLATE_NOOP("MainWindow", "Play / Pause"), "Space")),
        &QAction::triggered, this, [this] { hooks_.play_pause(); });
    connect(add_entry(menu, label(QT_TRANSLATE_NOOP("MainWindow", "Stop"), "Ctrl+S")),
        &QAction::triggered, this, [this] { hooks_.stop(); });
    connect(add_entry(menu, label(QT_TRANSLATE_NOOP("MainWindow", "Frame step"), ".")),
        &QAction::triggered, this, [this] { controls_.frame_step(); });
    connect(add_entry(menu, label(QT_TRANSLATE_NOOP("MainWindow", "Frame back step"), ",")),
        &QAction::triggered, this, [this] { controls_.frame_back_step(); });
    menu->addSeparator();
    add_seek_entries(menu);
    menu->addSeparator();
    add_speed_menu(menu);
    menu->addSeparator();
    connect(add_entry(menu, label(QT_TRANSLATE_NOOP("MainWindow", "Previous"), "B")),
        &QAction::triggered, this, [this] { hooks_.previous(); });
    connect(add_entry(menu, label(QT_TRANSLATE_NOOP("MainWindow", "Next"), "N")),
        &QAction::triggered, this, [this] { hooks_.next(); });
}

void PlayerMenus::fill_view_menu_head(QMenu *menu)
{
    // The keys in brackets are a hint: the window's key handling acts on them.
    connect(add_entry(
                menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "Toggle Fullscreen (F11/F/ESC)"))),
        &QAction::triggered, this, [this] { hooks_.toggle_fullscreen(); });
    connect(add_entry(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "Picture-in-Picture (P)"))),
        &QAction::triggered, this, [this] { hooks_.toggle_pip(); });
    // Must stay the third entry, with the separator right after it: the bar's View takes the
    // action at index 2 as its Multi-View action and inserts "Restore Last Multi-View" before the
    // one at index 3. An entry added above would shift both.
    connect(add_entry(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "Multi-View (M)"))),
        &QAction::triggered, this, [this] { hooks_.toggle_multiview(); });
    // The bar's View adds "Restore Last Multi-View" here.
    menu->addSeparator();
    connect(add_entry(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "View Playlists"))),
        &QAction::triggered, this, [this] { hooks_.show_playlists(); });
    connect(add_entry(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "View Favorites"))),
        &QAction::triggered, this, [this] { hooks_.show_favorites(); });
    connect(add_entry(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "View Watch Later"))),
        &QAction::triggered, this, [this] { hooks_.show_watch_later(); });
    // Closes the head, so that both callers can go on with the recent streams without adding a
    // separator first.
    menu->addSeparator();
}

void PlayerMenus::fill_video_menu(QMenu *menu)
{
    // The hook builds the submenu for the kind named in the last argument: "video" here, "audio"
    // and "sub" further down.
    menu->addMenu(hooks_.track_menu(
        menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "Track")), QStringLiteral("video")));
    QMenu *filters = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Filters")));
    // The state is read once, for the initial check. The lambda later passes on the new check
    // state, so the controls are told on or off and not just that something changed.
    QAction *deinterlace
        = add_check(filters, tr_window(QT_TRANSLATE_NOOP("MainWindow", "Deinterlace")),
            controls_.is_deinterlace_enabled());
    connect(deinterlace, &QAction::toggled, this,
        [this](bool enabled) { controls_.toggle_deinterlace(enabled); });
    filters->addSeparator();
    // The flag selects the set of filters: true here for Video, false in fill_audio_menu.
    hooks_.add_filter_toggles(filters, true);
    menu->addSeparator();
    connect(add_entry(menu, label(QT_TRANSLATE_NOOP("MainWindow", "Fullscreen"), "F / F11 / ESC")),
        &QAction::triggered, this, [this] { hooks_.toggle_fullscreen(); });
    connect(add_entry(menu, label(QT_TRANSLATE_NOOP("MainWindow", "Screenshot"), "S")),
        &QAction::triggered, this, [this] { controls_.take_screenshot(); });
}

void PlayerMenus::fill_audio_menu(QMenu *menu)
{
    menu->addMenu(hooks_.track_menu(menu,
        label(QT_TRANSLATE_NOOP("MainWindow", "Track"), "# / Shift+3"), QStringLiteral("audio")));
    QMenu *filters = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Filters")));
    // Read, check, connect, in that order: toggled also fires for a check set by code, so an
    // earlier connect would switch the filter while the menu is being filled.
    QAction *extrastereo
        = add_check(filters, tr_window(QT_TRANSLATE_NOOP("MainWindow", "Extrastereo")),
            controls_.is_extrastereo_active());
    connect(extrastereo, &QAction::toggled, this,
        [this](bool enabled) { controls_.toggle_extrastereo(enabled); });
    hooks_.add_filter_toggles(filters, false);
    menu->addSeparator();

    // Stays false without a player or when the read throws, so Mute is then shown unchecked and
    // the rest of the menu is still built.
    bool muted = false;
    if (MpvPlayer *player = controls_.main_player()) {
        try {
            muted = playback::value_truth(player->read_property(QStringLiteral("mute")));
        } catch (const std::exception &) {
            muted = false;
        }
    }
    QAction *mute = add_check(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "Mute")), muted);
    // Passes the wanted state and doesn't flip the current one. If mute changed while the menu was
    // open, the click still leads to what the check shows.
    connect(mute, &QAction::toggled, this, [this](bool on) { controls_.set_muted(on); });
    menu->addSeparator();
    add_volume_entries(menu);
}

// ---- Value-bound entries
// ------------------------------------------------------------------

void PlayerMenus::add_seek_entries(QMenu *menu)
{
    for (const SeekStep &step : SEEK_STEPS) {
        // A copy for the lambda, so each entry holds the number of seconds of its own step.
        const double seconds = step.seconds;
        // The table holds the source text of the title; label() translates it and adds the step's
        // key hint.
        QAction *action = add_entry(menu, label(step.title, step.hint));
        connect(action, &QAction::triggered, this, [this, seconds] { controls_.seek(seconds); });
    }
}

// Entries are plain, so the speed in use carries no mark. "Normal speed" comes first and the
// presets follow in table order. fill_play_menu has no use for the returned submenu.
QMenu *PlayerMenus::add_speed_menu(QMenu *menu)
{
    QMenu *speed = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Speed")));
    // No key resets the speed (Backspace goes Back), so the entry shows none.
    connect(add_entry(speed, label(QT_TRANSLATE_NOOP("MainWindow", "Normal speed"))),
        &QAction::triggered, this, [this] { controls_.set_speed(NORMAL_SPEED); });
    // Preset texts are numbers: not translated.
    for (const double factor : SPEED_PRESETS) {
        // Goes to format_menu_label directly, because label() would look the number up as a text
        // to translate.
        connect(add_entry(speed, format_menu_label(speed_label(factor))), &QAction::triggered, this,
            [this, factor] { controls_.set_speed(factor); });
    }
    return speed;
}

void PlayerMenus::add_volume_entries(QMenu *menu)
{
    // Steps are relative, 5 up or 5 down, and are passed on without looking at the present volume;
    // bounds are up to the controls.
    connect(add_entry(menu, label(QT_TRANSLATE_NOOP("MainWindow", "Volume Up"), "0")),
        &QAction::triggered, this, [this] { controls_.adjust_volume(5); });
    connect(add_entry(menu, label(QT_TRANSLATE_NOOP("MainWindow", "Volume Down"), "9")),
        &QAction::triggered, this, [this] { controls_.adjust_volume(-5); });
}

void PlayerMenus::add_audio_device_entries(
    QMenu *menu, const QVariant &devices, const QVariant &current)
{
    // Turns the two player values into rows with text, name and check. The text is what the user
    // sees, the name is what goes back to the player.
    const QList<AudioDeviceEntry> entries = audio_device_entries(devices, current);
    if (entries.isEmpty()) {
        add_disabled(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "(no devices)")));
        return;
    }
    // Device texts come from the player as they are; no exclusive group, as
    // names are unique in the list.
    for (const AudioDeviceEntry &entry : entries) {
        // `entries` ends with this method but the handler runs later, so it captures its own copy.
        const QString name = entry.name;
        // Listens to triggered, which a click emits whether the check goes on or off. Choosing the
        // current device again therefore sends its name once more.
        connect(add_check(menu, entry.text, entry.checked), &QAction::triggered, this,
            [this, name] { controls_.set_audio_device(name); });
    }
}

// The two checkable pairs are no exclusive groups: the theme and the
// recording mode check the chosen entry again, also when the toolkit has
// just unchecked it.

std::pair<QAction *, QAction *> PlayerMenus::add_theme_entries(QMenu *menu)
{
    // Asked once, so both checks compare the same answer. "light" checks the first entry, "dark"
    // the second, and another value neither.
    const QString theme = hooks_.theme();
    QAction *light = add_check(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "Light Mode")),
        theme == QLatin1String("light"));
    QAction *dark = add_check(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "Dark Mode")),
        theme == QLatin1String("dark"));
    // The handler sets a fixed theme and ignores the check state, so clicking the theme already in
    // use asks for that theme again and doesn't switch to the other.
    connect(
        light, &QAction::triggered, this, [this] { hooks_.set_theme(QStringLiteral("light")); });
    connect(dark, &QAction::triggered, this, [this] { hooks_.set_theme(QStringLiteral("dark")); });
    // The bar keeps this pair in its members for later checks, light first; swapping the order
    // would swap them there. The right-click menu drops it.
    return { light, dark };
}

std::pair<QAction *, QAction *> PlayerMenus::add_recording_mode_entries(QMenu *menu)
{
    // Both checks derive from the same flag, one of them negated, so one entry starts checked and
    // the other unchecked.
    QAction *low
        = add_check(menu, tr_window(QT_TRANSLATE_NOOP("MainWindow", "Low Latency Recording")),
            recorder_.low_latency());
    QAction *buffered = add_check(menu,
        tr_window(QT_TRANSLATE_NOOP("MainWindow", "Buffered Recording")), !recorder_.low_latency());
    // The argument says whether low latency is wanted: true from this entry, false from the
    // buffered one. Neither handler looks at its own check.
    connect(low, &QAction::triggered, this, [this] { recorder_.set_recording_buffer_mode(true); });
    connect(buffered, &QAction::triggered, this,
        [this] { recorder_.set_recording_buffer_mode(false); });
    return { low, buffered };
}

// ---- The video's right-click menu
// --------------------------------------------------------

void PlayerMenus::fill_video_context_menu(QMenu *menu)
{
    // Expects an empty menu, as nothing is cleared here. The entries are new ones apart from the
    // shared View actions, so checks set on the bar's theme or recording entries don't carry over
    // to these.
    QMenu *file = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "File")));
    connect(file->addAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Playlists"))),
        &QAction::triggered, this, [this] { hooks_.show_playlists(); });
    connect(file->addAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Open Stream"))),
        &QAction::triggered, this, [this] { hooks_.open_stream(); });
    // The submenu is passed on as soon as it is made, and the hook puts the history entries in it.
    hooks_.fill_history(file->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "History"))));
    file->addSeparator();
    hooks_.add_config_menu(file);

    QMenu *view = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "View")));
    fill_view_menu_head(view);
    view->addMenu(hooks_.recent_streams_menu(view));
    view->addSeparator();
    // Adds actions that exist already, in the order the hook returns them. Being the same objects
    // as elsewhere, they bring their enabled state along.
    view->addActions(hooks_.shared_view_actions());
    view->addSeparator();
    add_theme_entries(view);
    view->addSeparator();
    connect(view->addAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Preferences"))),
        &QAction::triggered, this, [this] { hooks_.show_preferences(); });

    fill_play_menu(menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Play"))));

    QMenu *video = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Video")));
    fill_video_menu(video);

    QMenu *audio = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Audio")));
    fill_audio_menu(audio);
    audio->addSeparator();
    QMenu *devices = audio->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Output Device")));
    // Called directly and not on aboutToShow, so the player is asked for its devices each time
    // this menu is built. The bar puts that off until its submenu opens.
    fill_audio_devices_menu(devices);

    QMenu *subtitles = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Subtitles")));
    // Built here directly, since the bar has no Subtitles menu to share a filler with.
    subtitles->addMenu(hooks_.track_menu(subtitles,
        label(QT_TRANSLATE_NOOP("MainWindow", "Track"), "J / Shift+J"), QStringLiteral("sub")));

    QMenu *recording = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Recording")));
    // Fixes the wording for this showing of the menu. The handler toggles whichever text is shown,
    // so the recorder's state at the click decides what happens.
    const QString record_text = hooks_.recording_active()
        ? tr_window(QT_TRANSLATE_NOOP("MainWindow", "Stop Recording"))
        : tr_window(QT_TRANSLATE_NOOP("MainWindow", "Start Recording"));
    connect(recording->addAction(record_text + QStringLiteral("\tR")), &QAction::triggered, this,
        [this] { recorder_.toggle_recording(); });
    recording->addSeparator();
    // A separate action from the bar's entry of the same name, owned by this submenu. Its check
    // comes from the recorder, so both start from the same setting.
    auto *record_all = new QAction(
        tr_window(QT_TRANSLATE_NOOP("MainWindow", "Record Streams Automatically")), recording);
    record_all->setCheckable(true);
    record_all->setChecked(recorder_.record_enabled());
    // Connected after the check is set; otherwise a stored "on" would reach the recorder as a
    // fresh switch each time the menu is built.
    connect(record_all, &QAction::toggled, this,
        [this](bool checked) { recorder_.on_record_toggled(checked); });
    recording->addAction(record_all);
    recording->addSeparator();
    connect(
        recording->addAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Open Recordings Folder"))),
        &QAction::triggered, this, [this] { recorder_.open_recordings_folder(); });
    connect(
        recording->addAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Open Screenshots Folder"))),
        &QAction::triggered, this, [this] { controls_.open_screenshots_folder(); });
    recording->addSeparator();
    // Same two entries as in the bar's Recording menu, made anew here. The returned pair isn't
    // kept.
    add_recording_mode_entries(recording);

    QMenu *help = menu->addMenu(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Help")));
    // "(F1)" is part of the text, with no shortcut set on the action, like the bracketed keys in
    // the View head.
    connect(help->addAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "View Help (F1)"))),
        &QAction::triggered, this, [this] { hooks_.show_help(); });
    connect(help->addAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "Keyboard Shortcuts"))),
        &QAction::triggered, this, [this] { hooks_.show_shortcuts(); });
    connect(help->addAction(tr_window(QT_TRANSLATE_NOOP("MainWindow", "About"))),
        &QAction::triggered, this, [this] { hooks_.show_about(); });
}

} // namespace menus
