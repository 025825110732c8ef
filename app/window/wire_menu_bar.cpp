// The menu bar's place in the window: its entries reach the features behind
// them, History and Recent Streams are filled by the channel features, and
// what it made is kept on the window for the features that check, enable or
// fill it.

#include "main_window.h"

#include "channels/history_menu.h"
#include "channels/recent_menu.h"
#include "menu_bar.h"
#include "player_controls.h"
#include "player_menus.h"

#include <QMenuBar>

void MainWindow::_wire_menu_bar()
{
    menus::MenuBar::Hooks hooks;
    hooks.show_playlists = [this] { show_playlist_manager(); };
    hooks.open_stream = [this] { open_stream(); };
    hooks.new_player = [this] { open_new_player(); };
    hooks.add_config_menu = [this](QMenu *menu) { _add_config_menu(menu); };
    hooks.history_made = [this](QMenu *menu) {
        historyMenu = menu;
        _history->update_history_menu();
    };
    hooks.recent_made = [this](QMenu *menu) {
        recentMenu = menu;
        _recent->update_recent_menu();
    };
    hooks.saved_grid = [this] { return _get_saved_multiview_state().has_value(); };
    hooks.restore_grid = [this] { _restore_last_multiview(); };
    hooks.show_stream_info = [this] { _show_stream_info_dialog(); };
    // The guide display enables TV Guide as soon as it knows the action.
    hooks.tv_guide_made = [this](QAction *action) { tvGuideAction = action; };
    hooks.guide_available = [this] {
        _ensure_current_live_epg();
        return _current_live_epg.is_object() && !_current_live_epg.empty();
    };
    hooks.open_guide_for_current = [this] { _open_epg_for_current(); };
    hooks.show_global_guide = [this] { _show_global_tv_guide(); };
    hooks.build_watermark_action = [this] { _build_watermark_action(); };
    hooks.record_indicator_toggled = [this](bool shown) { on_record_indicator_toggled(shown); };
    hooks.show_preferences = [this] { show_preferences(); };
    hooks.open_screenshots_folder = [this] { _controls->open_screenshots_folder(); };
    hooks.fill_help = [this](QMenu *menu) { _build_help_menu(menu); };
    _menu_bar = new menus::MenuBar(this, *_player_menus, *_recorder, std::move(hooks));
    _menu_bar->build(menuBar());

    playMenu = _menu_bar->play_menu;
    videoMenu = _menu_bar->video_menu;
    audioMenu = _menu_bar->audio_menu;
    multiviewAction = _menu_bar->multiview_action;
    restoreMultiviewAction = _menu_bar->restore_multiview_action;
    streamInfoAction = _menu_bar->stream_info_action;
    globalTvGuideAction = _menu_bar->global_tv_guide_action;
    lightModeAction = _menu_bar->light_mode_action;
    darkModeAction = _menu_bar->dark_mode_action;
    recordIndicatorAction = _menu_bar->record_indicator_action;
    showFloatingToolbarAction = _menu_bar->show_floating_toolbar_action;
    toggleRecordAction = _menu_bar->toggle_record_action;
    recordAction = _menu_bar->record_action;
    lowLatencyAction = _menu_bar->low_latency_action;
    bufferedRecordingAction = _menu_bar->buffered_recording_action;
}
