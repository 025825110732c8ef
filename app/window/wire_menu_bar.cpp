// The menu bar's place in the window: its entries reach the features behind
// them, and History and Recent Streams are filled by the channel features.
// The features that check, enable or fill what it made find it on the bar.

#include "main_window.h"

#include "help_controller.h"
#include "menu_bar.h"
#include "player_controls.h"
#include "player_menus.h"
#include "prefs_controller.h"
#include "relauncher.h"
#include "source_dialogs.h"
#include "transfer_controller.h"

#include <QMenuBar>

void MainWindow::_wire_menu_bar()
{
    menus::MenuBar::Hooks hooks;
    hooks.show_playlists = [this] { _source_dialogs->show_playlist_manager(); };
    hooks.open_stream = [this] { open_stream(); };
    hooks.new_player = [this] { _relauncher->open_new_player(); };
    hooks.add_config_menu = [this](QMenu *menu) { _transfer->_add_config_menu(menu); };
    hooks.history_made = [this] { update_history_menu(); };
    hooks.recent_made = [this] { update_recent_menu(); };
    hooks.saved_grid = [this] { return _get_saved_multiview_state().has_value(); };
    hooks.restore_grid = [this] { _restore_last_multiview(); };
    hooks.show_stream_info = [this] { _show_stream_info_dialog(); };
    hooks.guide_available = [this] {
        _ensure_current_live_epg();
        return _current_live_epg.is_object() && !_current_live_epg.empty();
    };
    hooks.open_guide_for_current = [this] { _open_epg_for_current(); };
    hooks.show_global_guide = [this] { _show_global_tv_guide(); };
    hooks.build_watermark_action = [this] { _build_watermark_action(); };
    hooks.record_indicator_toggled = [this](bool shown) { on_record_indicator_toggled(shown); };
    hooks.show_preferences = [this] { _prefs->show_preferences(); };
    hooks.open_screenshots_folder = [this] { _controls->open_screenshots_folder(); };
    hooks.fill_help = [this](QMenu *menu) { _help->_build_help_menu(menu); };
    _menu_bar = new menus::MenuBar(this, *_player_menus, *_recorder, std::move(hooks));
    _menu_bar->build(menuBar());
}
