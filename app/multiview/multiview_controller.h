#pragma once

// Multi-view: the layout chooser, entering, switching and leaving the grid,
// the sound of the active cell and the toolbar over the grid, the cell menu
// with the channel picker, and the saved grid with its restore. The grid, its
// cells, the layouts, the saved state and the channel picker are classes of
// their own; this class ties them to the main player, the overlays over the
// video, the network settings of the source and the settings store. The rest
// of the window is reached through hooks.

#include "config_json.h"
#include "multiview_state.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Channel;
class MPVWidget;
class MpvPlayer;
class QDialog;
class QLabel;
class QPoint;
class QSlider;
class QWidget;

namespace channels {
class ParentalGate;
}
namespace network {
class NetworkController;
}
namespace overlay {
class OverlayController;
}
namespace settings {
class ConfigStore;
}

namespace multiview {

struct MultiviewHooks
{
    // The window's other modes.
    std::function<bool()> pip_active;
    std::function<bool()> fullscreen;
    std::function<void()> toggle_fullscreen;
    // The main player: its widget (rebuilt when its network settings change),
    // which hides behind the grid, and its core, whose stream and sound the
    // grid takes over; the video area the grid fills.
    std::function<MPVWidget *()> player_widget;
    std::function<MpvPlayer *()> main_player;
    std::function<QWidget *()> video_area;
    // The name the main player's stream was started under (none: none).
    std::function<std::optional<QString>()> channel_name;
    // The main player plays a stream again, or stops, once the grid closes.
    std::function<void(const QString &url, const QString &name)> play;
    std::function<void()> stop;
    // Deinterlacing of every player, the cells' included.
    std::function<void(bool enabled)> apply_deinterlace;
    // The single player's pictures and overlays the grid covers: the still
    // placeholder, the idle clip, and the buffer bar, the recording indicator
    // and the guide panel.
    std::function<void(bool visible)> show_placeholder;
    std::function<void()> hide_idle_pictures;
    std::function<void()> hide_player_overlays;
    // The floating toolbar and its play and sound controls (null until made).
    std::function<QWidget *()> toolbar;
    std::function<QSlider *()> volume_slider;
    std::function<QLabel *()> volume_label;
    std::function<void(bool muted)> show_mute;
    std::function<void(bool paused, bool playing)> play_button;
    // The channel picker's sources: the open playlist and its name, the saved
    // accounts, and the address of a saved playlist.
    std::function<const QList<Channel> &()> playlist;
    std::function<QString()> playlist_name;
    std::function<settings::Json()> xtream_accounts;
    // The saved accounts that lack only their password, with it empty.
    std::function<settings::Json()> accounts_needing_password;
    std::function<QString(const settings::Json &entry)> entry_source;
    // The parental gate every way to a channel asks (made after this object).
    std::function<channels::ParentalGate *()> parental_gate;
    // A grid was saved: it can be restored from now on.
    std::function<void()> state_saved;
    // The right pane: whether it shows the detail page, the video page
    // shown, and the detail page shown again (when it still holds a title).
    std::function<bool()> showing_detail;
    std::function<void()> show_video_page;
    std::function<void()> return_to_detail_page;
};

class MultiviewController : public QObject
{
public:
    // `window` is the main window: the parent of the chooser, the cell menu,
    // the channel picker and the prompts.
    explicit MultiviewController(QWidget &window);

    void wire(settings::ConfigStore &store, overlay::OverlayController &overlay,
        network::NetworkController &network, MultiviewHooks hooks);

    // The grid is open (set once its players started, cleared as it closes),
    // and one of its cells went fullscreen with the window.
    bool active = false;
    bool cell_fullscreen = false;

    // The grid while multi-view is open.
    QPointer<MultiViewWidget> grid_view;
    // A grid left and still ending its cells, one per turn.
    QPointer<MultiViewWidget> retiring_grid;
    // The stream and sound taken over from the main player at entry.
    QString original_url;
    QString original_name;
    bool global_muted = false;
    double global_volume = 100.0;
    // The cell menu's debounce: when it last opened, and its clock in seconds
    // since the epoch (none: the wall clock).
    double last_menu_time = 0.0;
    std::function<double()> menu_clock;
    // Set while an entry or a layout switch runs, so none nests in another.
    bool building = false;
    // The grid was entered from the detail page, which leaving shows again.
    bool entered_from_detail = false;
    // The categories of the channels chosen in the channel picker, by
    // address: the saved grid keeps them for the parental check of a restore.
    QHash<QString, QString> picked_categories;
    // Seam for tests: sees every cell player as soon as it is created.
    std::function<void(MpvPlayer *)> player_created;

    // Entry point and layout chooser.
    void toggle();
    void show_dialog(bool switching = false);
    void restore_and_close_dialog(QDialog *dialog);
    QString layout_label(const QString &layout_id) const;
    // Entering, switching and leaving.
    void enter_layout(const QString &layout_id, QDialog *dialog = nullptr);
    void switch_layout(const QString &layout_id, QDialog *dialog = nullptr);
    void enter_with_config(const MultiViewLayout &layout_config);
    void leave(bool resume_playback = true, bool save_state = true);
    void close_on_exit();
    void resize_to_container();
    void on_cell_double_click(int cell_index);
    void focus_grid();
    void restore_cell();
    // Sound, toolbar and overlays.
    void apply_audio_to_active_cell();
    void apply_audio_to_cell(MultiViewCell &cell, bool heard);
    void apply_global_audio_to_main_player();
    void mirror_audio_on_toolbar();
    void sync_toolbar_to_active_cell(int cell_index);
    // The toolbar's mute and volume while the grid is open; false when it is
    // closed and the main player takes them.
    bool toggle_mute();
    bool change_volume(int value);
    void hide_overlays();
    void layout_toolbar();
    void show_overlays_after(bool playing);
    MpvPlayer *active_player() const;
    // True while the grid is open.
    bool is_open() const { return !grid_view.isNull(); }
    // The players of the grid's cells (none while it is closed), and the
    // folder the active cell saves screenshots to ("" when none).
    QList<MpvPlayer *> cell_players() const;
    QString active_screenshot_dir() const;
    // Network settings and deinterlacing of the cells' players, also of one
    // created after the grid started.
    void apply_network_to_cells();
    void on_cell_player_started(int index);
    // Cell menu and channel picker.
    void connect_cell_menus();
    void start_cell_players();
    void show_cell_menu(int cell_index, const QPoint &pos);
    void pick_channel_for_cell(int cell_index);
    // Saved state and restore.
    void store_state();
    std::optional<MultiViewState> saved_state() const;
    std::optional<int> cell_at_pos(const QPoint &global_pos) const;
    void restore_state(const MultiViewState &state);
    void restore_last();
    // Accounts removed while their streams may still be in the grid: their
    // addresses are saved under their names, which no longer refill.
    void forget_accounts(const settings::Json &removed);
    // A saved account was edited (its record before and after): the cells
    // of its login, and what the grid resumes, take a changed password; a
    // cell waiting for its password plays once it is there.
    void take_edited_password(const settings::Json &before, const settings::Json &after);
    // Cells waiting for their account's password play those that came.
    void play_waiting_cells();
    // The play roads while the grid is open: the stream goes to the active
    // cell; false when multi-view is closed.
    bool play_in_active_cell(const QString &url, const QString &name);

private:
    bool refused_for_pip(const QString &what);
    // The saved accounts, those still without their password at the end.
    settings::Json accounts_with_waiting() const;
    // A saved or carried stream into a cell: played, or waiting for its
    // account's password.
    void show_stream_in_cell(int cell_index, const MultiViewStream &stream);

    QWidget &window_;
    settings::ConfigStore *store_ = nullptr;
    overlay::OverlayController *overlay_ = nullptr;
    network::NetworkController *network_ = nullptr;
    MultiviewHooks hooks_;
    settings::Json removed_accounts_ = settings::Json::array();
};

} // namespace multiview
