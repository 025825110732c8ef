/*
 * Builds the track and filter menus of the main player and carries out what is chosen in them.
 * Track entries come from the player's track list through track_menu_model(), and a chosen one
 * ends in set_track(), which sends a "set" command and shows the result on the picture. Filter
 * entries change the flag maps held by the player widget, from which the whole filter list is
 * written again. A player can take such a list and refuse it later, so the last change of each
 * list stays pending until a refusal rolls it back or a playback start confirms it.
 */
#include "tracks_menu.h"

#include "playback/deinterlace.h"
#include "player_controls.h"
#include "player_osd.h"

#include "debug.h"
#include "menu_rules.h"
#include "mpv_widget.h"
#include "playback_rules.h"
#include "player_menu_rules.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>

using platform::debug_print;

namespace playermenus {

namespace {

QString err(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

constexpr int TRACK_OSD_MS = 2000;
constexpr int FILTER_OSD_MS = 1500;
constexpr int FILTER_FAILED_OSD_MS = 2000;
// Applied to scrollable menus only, which track_menu() asks for with audio tracks.
constexpr int TRACK_MENU_MAX_HEIGHT = 360;

// Selects a track of `type` ("audio", "video") again when libmpv dropped it.
void reselect_track(MpvPlayer *player, const QString &type)
{
    // Called after a filter list was restored. While a track of the type is still selected,
    // track_to_reselect() gives none and no command is sent. A type other than "video" is taken as
    // audio.
    if (!player)
        return;
    const std::optional<QString> id
        = track_to_reselect(mpv_prop(player, QStringLiteral("track-list")).toList(), type);
    if (!id)
        return;
    try {
        player->command({ QStringLiteral("set"),
            type == QLatin1String("video") ? QStringLiteral("vid") : QStringLiteral("aid"), *id });
        debug_print(QStringLiteral("Track selected again after a refused filter: ") + type
            + QLatin1Char(' ') + *id);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Track not selected again: ") + err(e));
    }
}

} // namespace

// ---- Property reads -------------------------------------------------------------------

QVariant mpv_prop(const MpvPlayer *player, const QString &name, const QVariant &def)
{
    // A mirrored property is read once, under the name given. Other names are tried as given, then
    // with hyphens, then with underscores, and the first valid, non-null value wins: "track_list"
    // is followed by "track-list". A read that throws counts as no value, so callers get `def` and
    // no exception from a read.
    if (!player)
        return def;
    if (player->mirrors(name)) {
        try {
            const QVariant value = player->read_property(name);
            return value.isValid() && !value.isNull() ? value : def;
        } catch (const std::exception &) {
            return def;
        }
    }
    QString hyphens = name;
    QString underscores = name;
    hyphens.replace(QLatin1Char('_'), QLatin1Char('-'));
    underscores.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const QString &variant : { name, hyphens, underscores }) {
        try {
            QVariant value = player->read_property(variant);
            if (value.isValid() && !value.isNull())
                return value;
        } catch (const std::exception &) {
            // Not available now, or no such property: the next spelling.
        }
    }
    return def;
}

TracksMenu::TracksMenu(playback::PlayerControls &controls, QWidget *menu_parent, Hooks hooks)
    : QObject(menu_parent)
    , controls_(controls)
    , menu_parent_(menu_parent)
    , hooks_(std::move(hooks))
{ }

// Asked for at each use and not stored: an entry chosen later acts on the player that is the main
// one then. Callers must handle null.
MpvPlayer *TracksMenu::player() const
{
    return controls_.main_player();
}

// No player and a failed read both give the empty text, which selection_is_off() counts as
// switched off.
QString TracksMenu::current_track_text(const QString &property) const
{
    MpvPlayer *p = player();
    if (!p)
        return QString();
    try {
        return selection_text(p->read_property(property));
    } catch (const std::exception &) {
        return QString();
    }
}

// ---- Track menus ----------------------------------------------------------------------

QMenu *TracksMenu::build_track_menu(QWidget *parent, const QString &title,
    const QString &track_type, const QString &current_id,
    const std::function<void(const QVariant &)> &on_select, bool include_disable, bool scrollable,
    const QString &label_kind, bool allow_single_toggle)
{
    auto *menu = new QMenu(title, parent);
    if (scrollable) {
        menu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
        menu->setMaximumHeight(TRACK_MENU_MAX_HEIGHT);
    }
    QVariantList tracks;
    if (MpvPlayer *p = player()) {
        try {
            tracks = p->read_property(QStringLiteral("track-list")).toList();
        } catch (const std::exception &) {
            // A failed read is treated like an empty list, so the menu still opens, with the
            // placeholder.
            tracks.clear();
        }
    }
    const TrackMenuModel model = track_menu_model(
        tracks, track_type, current_id, include_disable, label_kind, allow_single_toggle);
    // The result tells of tracks only. A subtitle menu without tracks therefore holds "Disable
    // Subtitles", the separator and then the disabled placeholder.
    if (!add_track_entries(menu, model, on_select)) {
        auto *placeholder = new QAction(model.placeholder, menu);
        placeholder->setEnabled(false);
        menu->addAction(placeholder);
    }
    return menu;
}

QMenu *TracksMenu::track_menu(QWidget *parent, const QString &title, const QString &track_type)
{
    // Subtitles can be switched off, and their one track switched off and on;
    // a video or audio track is only changed for another, and the audio list
    // may be long.
    if (track_type == QLatin1String("sub"))
        return build_track_menu(
            parent, title, track_type, current_track_text(QStringLiteral("sid")),
            [this](const QVariant &id) { set_subtitle_track(id); }, true, false, track_type, true);
    if (track_type == QLatin1String("audio"))
        return build_track_menu(
            parent, title, track_type, current_track_text(QStringLiteral("aid")),
            [this](const QVariant &id) { set_audio_track(id); }, false, true, track_type, false);
    return build_track_menu(
        parent, title, track_type, current_track_text(QStringLiteral("vid")),
        [this](const QVariant &id) { set_video_track(id); }, false, false, track_type, false);
}

bool TracksMenu::add_track_entries(QMenu *menu, const TrackMenuModel &model,
    const std::function<void(const QVariant &)> &on_select)
{
    // One group for the disable entry and the tracks, so checking one clears the others. The menu
    // owns the group and the actions, and they go when it does.
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    const auto add = [&](const QString &text, bool checked, bool enabled, const QVariant &value) {
        auto *action = new QAction(text, menu);
        action->setCheckable(true);
        action->setChecked(checked);
        action->setEnabled(enabled);
        group->addAction(action);
        // Bound to triggered and not toggled: it also fires when the entry already checked is
        // clicked, which an exclusive group does not uncheck, and setChecked() does not set it
        // off. The callback and the id are copied into the lambda, as the model is gone by the
        // time an entry is chosen.
        connect(action, &QAction::triggered, this, [on_select, value] { on_select(value); });
        menu->addAction(action);
    };
    if (model.disable_entry) {
        // "no" takes the id's place and goes the same way as one: through on_select to
        // set_subtitle_track(), which sets "sid" to it.
        add(QCoreApplication::translate("MainWindow", "Disable Subtitles"), model.disable_checked,
            true, QStringLiteral("no"));
        menu->addSeparator();
    }
    // Track titles come from the stream: an "&" in one stays an "&".
    for (const TrackEntry &entry : model.tracks)
        add(menus::literal_menu_text(entry.label), entry.checked, entry.enabled, entry.id);
    return !model.tracks.isEmpty();
}

// ---- Toolbar track pickers ------------------------------------------------------------

void TracksMenu::pick_toolbar_track(const QString &track_type)
{
    // Always the main player, also while the grid shows.
    MpvPlayer *p = player();
    if (!p)
        return;
    const bool audio = track_type == QLatin1String("audio");
    QVariantList tracks;
    QString current;
    // Both reads must succeed. If either throws, no menu opens, as a list without its selection
    // would show the wrong entry checked.
    try {
        tracks = p->read_property(QStringLiteral("track-list")).toList();
        current = selection_text(
            p->read_property(audio ? QStringLiteral("aid") : QStringLiteral("sid")));
    } catch (const std::exception &e) {
        debug_print((audio ? QStringLiteral("Failed to read audio tracks: ")
                           : QStringLiteral("Failed to read subtitle tracks: "))
            + err(e));
        return;
    }
    // A single audio track cannot be left; subtitles can always be switched off.
    const TrackMenuModel model
        = track_menu_model(tracks, track_type, current, !audio, track_type, !audio);
    // Without tracks a click brings up a text on the picture and no menu, not even one with only
    // the disable entry.
    if (model.tracks.isEmpty()) {
        try {
            p->command({ QStringLiteral("show-text"),
                audio ? QCoreApplication::translate("MainWindow", "No audio tracks available")
                      : QCoreApplication::translate("MainWindow", "No subtitle tracks available"),
                QString::number(TRACK_OSD_MS) });
        } catch (const std::exception &) {
            // Only a hint on the picture.
        }
        return;
    }
    // Made for this click and released once it has closed (a chosen entry
    // has run by then).
    auto *menu = new QMenu(menu_parent_);
    // exec() runs an event loop of its own, in which the parent may be destroyed and take the menu
    // with it. The guard is null then, and the deletion below is skipped.
    const QPointer<QMenu> guard(menu);
    add_track_entries(menu, model, [this, audio](const QVariant &id) {
        if (audio)
            set_audio_track(id);
        else
            set_subtitle_track(id);
    });
    // With no hook or no button the call returns at once, and the menu is still released below.
    exec_dropup_menu(hooks_.toolbar_button ? hooks_.toolbar_button(track_type) : nullptr, menu);
    if (guard)
        guard->deleteLater();
}

void exec_dropup_menu(QWidget *button, QMenu *menu, std::optional<int> gap_override)
{
    // Returns once the menu has closed, since exec() blocks. The menu stays the caller's to
    // delete.
    if (!button || !menu)
        return;
    // A menu cut short by the height limit scrolls.
    menu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    // Placement works in screen coordinates. QRect::bottomLeft() lies on the last row inside the
    // button (y 29 for a height of 30), so the screen looked up is the one holding the button's
    // own corner, not a point just below it.
    const QPoint top_left = button->mapToGlobal(QPoint(0, 0));
    const QPoint bottom_left = button->mapToGlobal(button->rect().bottomLeft());
    std::optional<QRect> area;
    if (QScreen *screen = QGuiApplication::screenAt(bottom_left))
        area = screen->availableGeometry();
    // This first pass serves only the height limit; its position is dropped, since the limit may
    // make the menu shorter and so move its top.
    const DropupPlacement limit = dropup_placement(top_left, menu->sizeHint(), area, gap_override);
    if (limit.max_height > 0)
        menu->setMaximumHeight(limit.max_height);
    // Placed by the hint the height limit leaves.
    const DropupPlacement place = dropup_placement(top_left, menu->sizeHint(), area, gap_override);
    menu->exec(place.top_left);
}

// ---- Track switching ------------------------------------------------------------------

void TracksMenu::set_track(const QString &property, const QVariant &track_id,
    const std::function<void(MpvPlayer *)> &show, const QString &failure)
{
    // `show` runs only after the player took the command, so a refused switch puts nothing on the
    // picture. It is inside the same try: an exception it lets out is logged under `failure` too.
    MpvPlayer *p = player();
    if (!p)
        return;
    try {
        p->command({ QStringLiteral("set"), property, playback::value_text(track_id) });
        show(p);
    } catch (const std::exception &e) {
        debug_print(failure + err(e));
    }
}

void TracksMenu::set_video_track(const QVariant &track_id)
{
    set_track(
        QStringLiteral("vid"), track_id, [this](MpvPlayer *p) { show_video_osd(p); },
        QStringLiteral("Failed to set video track: "));
}

void TracksMenu::set_audio_track(const QVariant &track_id)
{
    set_track(
        QStringLiteral("aid"), track_id, [this](MpvPlayer *p) { controls_.show_audio_osd(p); },
        QStringLiteral("Failed to set audio track: "));
}

void TracksMenu::set_subtitle_track(const QVariant &track_id)
{
    set_track(
        QStringLiteral("sid"), track_id, [this](MpvPlayer *p) { controls_.show_subtitle_osd(p); },
        QStringLiteral("Failed to set subtitle track: "));
}

void TracksMenu::show_video_osd(MpvPlayer *player)
{
    if (!player)
        return;
    try {
        QVariant vid;
        // An unreadable "vid" does not end the display: the track list is still read. If that read
        // throws, the outer handler logs it and nothing is shown.
        try {
            vid = player->get_property(QStringLiteral("vid"));
        } catch (const std::exception &) {
            vid = QVariant();
        }
        const QVariantList tracks = player->get_property(QStringLiteral("track-list")).toList();
        const QString vid_text = playback::value_text(vid);
        // The fallback, replaced by the matching track's title or, without one, its codec. For
        // track 2 with no title and codec "h264" the picture shows "Video: h264"; with neither it
        // shows "Video: Video track 2".
        QString label = QCoreApplication::translate("MainWindow", "Video track {n}")
                            .replace(QStringLiteral("{n}"), vid_text);
        for (const QVariant &item : tracks) {
            const QVariantMap track = item.toMap();
            if (track.value(QStringLiteral("type")).toString() != QLatin1String("video")
                || playback::value_text(track.value(QStringLiteral("id"))) != vid_text)
                continue;
            const QString title = track.value(QStringLiteral("title")).toString();
            const QString codec = track.value(QStringLiteral("codec")).toString();
            if (!title.isEmpty())
                label = title;
            else if (!codec.isEmpty())
                label = codec;
            break;
        }
        player->command({ QStringLiteral("show-text"),
            QCoreApplication::translate("MainWindow", "Video: %s")
                .replace(QStringLiteral("%s"), label),
            QString::number(TRACK_OSD_MS) });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Video OSD failed: ") + err(e));
    }
}

// ---- Filter toggles -------------------------------------------------------------------

QAction *TracksMenu::build_filter_toggle(QMenu *menu, const FilterSwitch &what)
{
    // The check mark is set from the widget's flags before toggled is connected; the other way
    // round, building a menu with a filter on would switch that filter again. The player_widget
    // hook must be set, as it is called untested, while a null widget from it is allowed.
    auto *action = new QAction(what.label, menu);
    action->setCheckable(true);
    if (MPVWidget *widget = hooks_.player_widget())
        action->setChecked(
            filter_is_on(what.video ? widget->_vf_flags : widget->_af_flags, what.state_key));
    connect(action, &QAction::toggled, this,
        [this, action, what](bool on) { on_filter_toggled(action, what, on); });
    return action;
}

QAction *TracksMenu::build_vf_toggle(QMenu *menu, const QString &label, const QString &vf_name,
    const QString &state_key, const QString &filter_string)
{
    return build_filter_toggle(menu, { true, label, vf_name, state_key, filter_string });
}

QAction *TracksMenu::build_af_toggle(
    QMenu *menu, const QString &label, const QString &state_key, const QString &filter_string)
{
    // Audio filters have no vf_name; their log lines use the state key instead.
    return build_filter_toggle(menu, { false, label, QString(), state_key, filter_string });
}

void TracksMenu::on_filter_toggled(QAction *action, const FilterSwitch &what, bool on)
{
    MpvPlayer *p = player();
    MPVWidget *widget = hooks_.player_widget();
    if (!p || !widget)
        return;
    // Connected before the command goes out, so that a refusal of this very change is heard.
    watch(widget);
    FilterFlags &flags = what.video ? widget->_vf_flags : widget->_af_flags;
    const QString property = what.video ? QStringLiteral("vf") : QStringLiteral("af");
    // A copy, because `flags` refers to the widget's own map, which is changed next. Both ways of
    // failing, an exception here and a later refusal, restore from it.
    const FilterFlags previous = flags;
    // With deblock on, switching noise on gives "lavfi=[deblock],lavfi=[noise=alls=20:allf=t]". A
    // command that returns does not yet prove that the filter runs, so the change is kept as
    // pending. Each list keeps one, the latest, and its rising number tells which list changed
    // last.
    try {
        flags = switch_filter(previous, what.state_key, what.filter_string, on);
        const QString joined = filter_list_text(flags);
        // The whole list is set: the deinterlace filter stays in it.
        p->command({ QStringLiteral("set"), property,
            what.video ? playback::vf_with_deinterlace(joined, controls_.is_deinterlace_enabled())
                       : joined });
        (what.video ? pending_vf_ : pending_af_)
            = PendingChange { what, previous, action, ++changes_ };
        playback::show_text(p, filter_switched_text(what.label, on), FILTER_OSD_MS);
        debug_print(QStringLiteral("Set ") + property + QStringLiteral(" -> '") + joined
            + QLatin1Char('\''));
    } catch (const std::exception &e) {
        debug_print((what.video ? QStringLiteral("Toggle filter ") + what.vf_name
                                : QStringLiteral("Toggle audio filter ") + what.state_key)
            + QStringLiteral(" failed: ") + err(e));
        roll_back(widget, what, previous, action);
    }
}

// Puts the flag map back first, then sends the player the list made from it, shows the failure and
// unchecks the entry. The text is returned so that a caller passing `tell` as false can report it
// later.
QString TracksMenu::roll_back(MPVWidget *widget, const FilterSwitch &what,
    const FilterFlags &previous, QAction *action, bool tell)
{
    (what.video ? widget->_vf_flags : widget->_af_flags) = previous;
    MpvPlayer *p = widget->player.get();
    if (p) {
        // A failure to restore is swallowed so that the message and the check mark are still dealt
        // with.
        try {
            const QString restored = filter_list_text(previous);
            p->command({ QStringLiteral("set"),
                what.video ? QStringLiteral("vf") : QStringLiteral("af"),
                what.video
                    ? playback::vf_with_deinterlace(restored, controls_.is_deinterlace_enabled())
                    : restored });
        } catch (const std::exception &) {
            // The player keeps whatever it still has.
        }
    }
    const QString text
        = (what.video ? QCoreApplication::translate("MainWindow", "Filter failed: %s")
                      : QCoreApplication::translate("MainWindow", "Audio filter failed: %s"))
              .replace(QStringLiteral("%s"), what.label);
    if (p)
        playback::show_text(p, text, FILTER_FAILED_OSD_MS);
    if (tell && hooks_.tell)
        hooks_.tell(text);
    if (action) {
        // Without the blocker, setChecked() would emit toggled and run on_filter_toggled() again
        // from inside the roll-back.
        const QSignalBlocker quiet(action);
        action->setChecked(false);
    }
    return text;
}

void TracksMenu::watch(MPVWidget *widget)
{
    // Connecting the same widget twice would run each handler twice for one signal. On a change of
    // widget the old connections go, the playbackStarted lambda included, as `this` is its
    // context. The pending changes go too, since they hold the old widget's lists.
    if (widget == watched_)
        return;
    if (watched_)
        disconnect(watched_, nullptr, this, nullptr);
    pending_vf_.reset();
    pending_af_.reset();
    watched_ = widget;
    // Queued, so a refusal emitted while the "set" command is still running is handled only after
    // on_filter_toggled() has stored its pending change, and the roll-back does not command the
    // player from inside the signal.
    connect(widget, &MPVWidget::filterRefused, this, &TracksMenu::on_filter_refused,
        Qt::QueuedConnection);
    // A start that ran with the lists shows they work; a refusal it met is
    // told now, as the start clears the status line.
    connect(widget, &MPVWidget::playbackStarted, this, [this] {
        pending_vf_.reset();
        pending_af_.reset();
        if (untold_ && hooks_.tell)
            hooks_.tell(*untold_);
        untold_.reset();
    });
}

void TracksMenu::on_filter_refused(const QString &list)
{
    // The signal arrives later than it was sent, and the shown widget may have changed meanwhile;
    // a refusal from another one is dropped.
    MPVWidget *widget = hooks_.player_widget();
    if (!widget || widget != watched_)
        return;
    // "vf" means video, and any other text that is not empty means audio.
    bool video = list == QLatin1String("vf");
    if (list.isEmpty()) {
        // Not said: the newer of the changes not yet shown to run.
        if (!pending_vf_ && !pending_af_)
            return;
        // With a video change numbered 4 and an audio change numbered 5 the audio one is taken.
        // With only one pending, that one is.
        video = pending_vf_ && (!pending_af_ || pending_vf_->order > pending_af_->order);
    }
    std::optional<PendingChange> &pending = video ? pending_vf_ : pending_af_;
    if (!pending)
        return; // not a list the menus just changed
    // Copied out before the reset, because `pending` refers to the member that is cleared. Once
    // cleared, a repeated refusal of the same list does nothing until the menus change it again.
    const PendingChange change = *pending;
    pending.reset();
    debug_print((video ? QStringLiteral("Filter ") + change.what.vf_name
                       : QStringLiteral("Audio filter ") + change.what.state_key)
        + QStringLiteral(" refused by the player; list restored"));
    // During a start the text goes into untold_, and the playbackStarted handler passes it on;
    // otherwise roll_back() tells it at once. The text on the picture is shown in both cases.
    const bool starting = widget->is_starting_new_playback();
    const QString text = roll_back(widget, change.what, change.previous, change.action, !starting);
    if (starting)
        untold_ = text;
    // A stream that started with the refused filter lost the track it fed.
    reselect_track(widget->player.get(), video ? QStringLiteral("video") : QStringLiteral("audio"));
}

void TracksMenu::add_video_filter_toggles(QMenu *menu)
{
    // The labels are translated in the "MainWindow" context because the table marks them there;
    // another context would not find their translations. The translated label also names the
    // filter in the texts on the picture, while the state key stays the same in every language.
    for (const FilterToggle &row : VIDEO_FILTERS)
        menu->addAction(build_vf_toggle(menu, QCoreApplication::translate("MainWindow", row.label),
            QString::fromLatin1(row.vf_name), QString::fromLatin1(row.state_key),
            QString::fromLatin1(row.filter_string)));
}

void TracksMenu::add_audio_filter_toggles(QMenu *menu)
{
    // The table's vf_name is empty for these rows and is not passed on.
    for (const FilterToggle &row : AUDIO_FILTERS)
        menu->addAction(build_af_toggle(menu, QCoreApplication::translate("MainWindow", row.label),
            QString::fromLatin1(row.state_key), QString::fromLatin1(row.filter_string)));
}

} // namespace playermenus
