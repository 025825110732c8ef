// The menu bar's place in the window: its entries reach the features behind
// them, and History and Recent Streams are filled by the channel features.
// The features that check, enable or fill what it made find it on the bar.

#include "main_window.h"

#include "channels/history_menu.h"
#include "channels/recent_menu.h"
#include "guide_display_controller.h"
#include "help_controller.h"
#include "menu_bar.h"
#include "multiview_controller.h"
#include "playback_controller.h"
#include "player_controls.h"
#include "player_menus.h"
#include "prefs_controller.h"
#include "recorder.h"
#include "relauncher.h"
#include "source_dialogs.h"
#include "transfer_controller.h"
#include "tv_guide_window.h"
#include "video_menu.h"

#include <QMenuBar>

void MainWindow::_wire_menu_bar()
{
    menus::MenuBar::Hooks hooks;
    hooks.show_playlists = [this] { _source_dialogs->show_playlist_manager(); };
    hooks.open_stream = [this] { _playback->open_stream(this); };
    hooks.new_player = [this] { _relauncher->open_new_player(); };
    hooks.add_config_menu = [this](QMenu *menu) { _transfer->_add_config_menu(menu); };
    hooks.history_made = [this] { _history->update_history_menu(); };
    hooks.recent_made = [this] { _recent->update_recent_menu(); };
    hooks.saved_grid = [this] { return _multiview->saved_state().has_value(); };
    hooks.restore_grid = [this] { _multiview->restore_last(); };
    hooks.show_stream_info = [this] { _video_menu->show_stream_info_dialog(); };
    hooks.guide_available = [this] { return _guide_display->can_open_guide(); };
    hooks.open_guide_for_current = [this] { _guide_display->open_for_current(); };
    hooks.show_global_guide = [this] { _tv_guide->show(); };
    hooks.build_watermark_action = [this] { _build_watermark_action(); };
    hooks.record_indicator_toggled
        = [this](bool shown) { _recorder->on_record_indicator_toggled(shown); };
    hooks.show_preferences = [this] { _prefs->show_preferences(); };
    hooks.open_screenshots_folder = [this] { _controls->open_screenshots_folder(); };
    hooks.fill_help = [this](QMenu *menu) { _help->_build_help_menu(menu); };
    _menu_bar = new menus::MenuBar(this, *_player_menus, *_recorder, std::move(hooks));
    _menu_bar->build(menuBar());
}
