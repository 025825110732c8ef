#pragma once

// The main player's tracks and filters as menus: the track submenus of the
// bar and the right-click menu, the toolbar's drop-up track pickers, track
// switching with its note on the picture, and the video and audio filter
// toggles (their state lives on the player widget).
//
// Every menu here is made for one opening: its entries belong to it, and a
// check mark is set before its handler is connected, so building a menu
// switches nothing.

#include "mpv_widget.h" // FilterFlags

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class MPVWidget;
class MpvPlayer;
class QAction;
class QMenu;
class QWidget;

namespace playback {
class PlayerControls;
}

namespace playermenus {

struct TrackMenuModel;

// A property of `player` read without fail: `def` when there is no player,
// no value or no such property (also tried with '-' and '_' swapped).
QVariant mpv_prop(const MpvPlayer *player, const QString &name, const QVariant &def = QVariant());

// Runs `menu` modally rising from `button`, kept within its screen
// (`gap_override` replaces the gap above the button).
void exec_dropup_menu(QWidget *button, QMenu *menu, std::optional<int> gap_override = std::nullopt);

class TracksMenu : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The main player widget (rebuilt when its network settings change);
        // it keeps the filter switches.
        std::function<MPVWidget *()> player_widget;
        // The toolbar's "audio" or "sub" button (none before the toolbar exists).
        std::function<QWidget *(const QString &track_type)> toolbar_button;
        // Says a text on the status line over the video (none: not shown there).
        std::function<void(const QString &text)> tell;
    };

    // `controls` gives the main player, the deinterlace switch and the
    // audio and subtitle notes; `menu_parent` owns the drop-up menus.
    TracksMenu(playback::PlayerControls &controls, QWidget *menu_parent, Hooks hooks);

    // The main player's vid, aid or sid as text ("" when off or unreadable).
    QString current_track_text(const QString &property) const;
    // A track submenu owned by `parent`; `on_select` gets the track's id or "no".
    QMenu *build_track_menu(QWidget *parent, const QString &title, const QString &track_type,
        const QString &current_id, const std::function<void(const QVariant &)> &on_select,
        bool include_disable = false, bool scrollable = false,
        const QString &label_kind = QString(), bool allow_single_toggle = true);
    // The "video", "audio" or "sub" submenu of the menus, switching that track.
    QMenu *track_menu(QWidget *parent, const QString &title, const QString &track_type);
    // Adds the entries of `model` to `menu` in one exclusive group; false when
    // it has no track (the caller shows what stands for none).
    bool add_track_entries(QMenu *menu, const TrackMenuModel &model,
        const std::function<void(const QVariant &)> &on_select);

    // The toolbar's pickers: a drop-up menu of the main player's "audio" or
    // "sub" tracks above their button.
    void pick_toolbar_track(const QString &track_type);

    void set_video_track(const QVariant &track_id);
    void set_audio_track(const QVariant &track_id);
    void set_subtitle_track(const QVariant &track_id);
    void show_video_osd(MpvPlayer *player);

    // Filter entries owned by `menu`, checked as the player widget has them.
    QAction *build_vf_toggle(QMenu *menu, const QString &label, const QString &vf_name,
        const QString &state_key, const QString &filter_string);
    QAction *build_af_toggle(
        QMenu *menu, const QString &label, const QString &state_key, const QString &filter_string);
    void add_video_filter_toggles(QMenu *menu);
    void add_audio_filter_toggles(QMenu *menu);

    // libmpv's report that it could not run a filter of `list` ("vf", "af",
    // or "" when it did not say): the last change of that list is undone.
    void on_filter_refused(const QString &list);

private:
    struct FilterSwitch
    {
        bool video = true; // the "vf" list, else "af"
        QString label;
        QString vf_name;
        QString state_key;
        QString filter_string;
    };

    MpvPlayer *player() const;
    void set_track(const QString &property, const QVariant &track_id,
        const std::function<void(MpvPlayer *)> &show, const QString &failure);
    QAction *build_filter_toggle(QMenu *menu, const FilterSwitch &what);
    void on_filter_toggled(QAction *action, const FilterSwitch &what, bool on);
    // Puts `previous` back as the list, says which entry failed (on the
    // status line too when `tell`) and takes its check mark off; the text said.
    QString roll_back(MPVWidget *widget, const FilterSwitch &what, const FilterFlags &previous,
        QAction *action, bool tell = true);
    // The player's filter lists are this widget's; a rebuilt one starts anew.
    void watch(MPVWidget *widget);

    // A change libmpv has not yet shown it can run: it builds a filter only
    // when the stream flows through it, and says so only in its log.
    struct PendingChange
    {
        FilterSwitch what;
        FilterFlags previous;
        QPointer<QAction> action;
        quint64 order = 0;
    };
    std::optional<PendingChange> pending_vf_;
    std::optional<PendingChange> pending_af_;
    quint64 changes_ = 0;
    std::optional<QString> untold_; // a refusal met by a start, told once it plays
    QPointer<MPVWidget> watched_;

    playback::PlayerControls &controls_;
    QWidget *menu_parent_;
    Hooks hooks_;
};

} // namespace playermenus
