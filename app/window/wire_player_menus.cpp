// The player menus' place in the window: the tracks menu reads the main
// player through the playback controls and rises from the toolbar's buttons;
// the video menu yields to the multi-view grid's cell menus, reports on the
// grid's active cell while it shows, and replays recent streams through
// playback.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/history_menu.h"
#include "channels/user_lists_controller.h"
#include "floating_toolbar.h"
#include "fullscreen_keys.h"
#include "guide_display_controller.h"
#include "help_controller.h"
#include "menu_bar.h"
#include "multiview_cell.h"
#include "multiview_controller.h"
#include "multiview_widget.h"
#include "pip_controller.h"
#include "playback_controller.h"
#include "player_menus.h"
#include "prefs_controller.h"
#include "recorder.h"
#include "source_dialogs.h"
#include "theme_controller.h"
#include "tracks_menu.h"
#include "transfer_controller.h"
#include "video_menu.h"

#include <QPushButton>

void MainWindow::_wire_player_menus()
{
    playermenus::TracksMenu::Hooks tracks;
    tracks.player_widget = [this] { return videoWidget; };
    tracks.toolbar_button = [this](const QString &track_type) -> QWidget * {
        if (!floatingToolbar)
            return nullptr;
        if (track_type == QLatin1String("audio"))
            return floatingToolbar->audio_btn;
        return floatingToolbar->subtitle_btn;
    };
    tracks.tell = [this](const QString &text) { _playback->show_note(text); };
    _tracks = new playermenus::TracksMenu(*_controls, this, std::move(tracks));

    playermenus::VideoMenu::Hooks video;
    video.player_widget = [this] { return videoWidget; };
    video.idle = [this] { return _playback->should_show_placeholder(); };
    video.grid_mode = [this] { return _multiview->active; };
    video.grid_shown = [this] { return _multiview->active && _multiview->grid_view; };
    video.grid_cell_at
        = [this](const QPoint &global_pos) { return _multiview->cell_at_pos(global_pos); };
    video.show_cell_menu = [this](int cell, const QPoint &global_pos) {
        _multiview->show_cell_menu(cell, global_pos);
    };
    video.fill = [this](QMenu *menu) { _player_menus->fill_video_context_menu(menu); };
    video.current_player = [this]() -> std::pair<MpvPlayer *, std::optional<QString>> {
        if (MultiViewWidget *grid = _multiview->active ? _multiview->grid_view.data() : nullptr) {
            const int i = grid->active_cell_index;
            if (i < 0 || i >= grid->cells.size())
                return { nullptr, std::nullopt };
            const MultiViewCell *cell = grid->cells[i];
            return { cell->player_widget ? cell->player_widget->player.get() : nullptr,
                cell->channel_url };
        }
        if (!videoWidget)
            return { nullptr, std::nullopt };
        return { videoWidget->player.get(), videoWidget->current_url.load() };
    };
    video.palette = [this] { return _theme->palette; };
    video.dark_theme = [this] { return _theme->name == QLatin1String("dark"); };
    video.recent_channels = [this]() -> const settings::Json & {
        return _channel_list->state().user_lists.recent_channels;
    };
    video.play_recent = [this](const QString &url, const QString &name,
                            const std::optional<QString> &type, const settings::Json &epg_ctx) {
        _playback->play_single_source(url, QString(), name, std::nullopt, type, epg_ctx);
    };
    _video_menu = new playermenus::VideoMenu(this, std::move(video));

    menus::PlayerMenus::Hooks fills;
    fills.play_pause = [this] { _toolbar_toggle_play_pause(); };
    fills.stop = [this] { _toolbar_stop(); };
    fills.previous = [this] { _playback->play_previous_channel(); };
    fills.next = [this] { _playback->play_next_channel(); };
    fills.toggle_fullscreen = [this] { _fullscreen_keys->toggle_fullscreen(); };
    fills.toggle_pip = [this] { _pip->toggle(); };
    fills.toggle_multiview = [this] { _multiview->toggle(); };
    fills.show_playlists = [this] { _source_dialogs->show_playlist_manager(); };
    fills.show_favorites = [this] { _lists->show_favorites(); };
    fills.show_watch_later = [this] { _lists->show_watch_later(); };
    fills.theme = [this] { return _theme->name; };
    fills.set_theme = [this](const QString &theme) { _theme->set_theme(theme); };
    fills.track_menu = [this](QWidget *parent, const QString &title, const QString &track_type) {
        return _tracks->track_menu(parent, title, track_type);
    };
    fills.add_filter_toggles = [this](QMenu *menu, bool video) {
        if (video)
            _tracks->add_video_filter_toggles(menu);
        else
            _tracks->add_audio_filter_toggles(menu);
    };
    fills.open_stream = [this] { _playback->open_stream(this); };
    fills.show_preferences = [this] { _prefs->show_preferences(); };
    fills.show_help = [this] { _help->show_help(); };
    fills.show_shortcuts = [this] { _help->show_keyboard_shortcuts(); };
    fills.show_about = [this] { _help->show_about(); };
    fills.fill_history = [this](QMenu *menu) { _history->fill_history_menu(menu); };
    fills.add_config_menu = [this](QMenu *menu) { _transfer->_add_config_menu(menu); };
    fills.recent_streams_menu
        = [this](QMenu *parent) { return _video_menu->build_recent_streams_menu(parent); };
    // The bar's shared entries; TV Guide is enabled when there is a guide to show.
    fills.shared_view_actions = [this] {
        QList<QAction *> shared { _menu_bar->stream_info_action };
        if (QAction *tv_guide = _menu_bar->tv_guide_action) {
            tv_guide->setEnabled(_guide_display->can_open_guide());
            shared.append(tv_guide);
        }
        if (_menu_bar->global_tv_guide_action)
            shared.append(_menu_bar->global_tv_guide_action);
        return shared;
    };
    fills.recording_active = [this] { return _recorder->active; };
    _player_menus = new menus::PlayerMenus(this, *_controls, *_recorder, std::move(fills));
}
