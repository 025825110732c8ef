// After an import every setting the window keeps in memory is read again,
// and the menus, views and players that show one follow it; after another
// copy saved, the features take the lists, history and positions it stored.

#include "main_window.h"
#include "config_store.h"
#include "menu_bar.h"
#include "paths.h"
#include "player_controls.h"
#include "recorder.h"

#include "channels/channel_list_controller.h"
#include "channels/history_menu.h"
#include "channels/protection_controller.h"
#include "channels/recent_menu.h"
#include "channels/user_lists_controller.h"
#include "config_keys.h"
#include "config_values.h"
#include "guide_engine.h"
#include "mpv_widget.h"
#include "overlay_controller.h"
#include "overlay_state.h"
#include "playback_controller.h"
#include "resume_tracker.h"
#include "source_rules.h"
#include "sources_controller.h"
#include "theme_controller.h"
#include "watermark/watermark_overlay.h"

#include <QAction>
#include <QSignalBlocker>

namespace {

// A menu entry changed without running its handler.
void set_checked_silently(QAction *action, bool checked)
{
    if (!action)
        return;
    const QSignalBlocker block(action);
    action->setChecked(checked);
}

} // namespace

void MainWindow::_apply_loaded_config()
{
    _history->take_stored_history();

    // The players take it when they next apply the saved volume.
    _controls->set_saved_volume(_config_store->get_number("volume", std::nullopt));

    _overlay_ctl->state().show_floating_toolbar = true;
    set_checked_silently(_menu_bar->show_floating_toolbar_action, true);
    _overlay_ctl->update_toolbar_visibility();

    _recorder->set_low_latency(_config_store->get_bool("lowLatencyRecording", true));
    set_checked_silently(_menu_bar->low_latency_action, _recorder->low_latency());
    set_checked_silently(_menu_bar->buffered_recording_action, !_recorder->low_latency());

    _recorder->set_record_enabled(_config_store->get_bool("recordEnabled", false));
    set_checked_silently(_menu_bar->record_action, _recorder->record_enabled());

    // Every item's save throttle starts afresh.
    _resume->load();

    _recorder->on_record_toggled(_recorder->record_enabled());

    _playback->set_last_local_dir(
        dialogs::last_local_dir(_config_store->config(), platform::get_user_home()));

    const bool watermark_on = _config_store->get_bool("watermarkEnabled", true);
    set_checked_silently(watermarkAction, watermark_on);
    _watermark->on_watermark_toggled(watermark_on);

    channels::ChannelListState &list = _channel_list->state();
    list.user_lists.favorites = _lists->load_favorites();
    if (list.showing_favorites)
        _lists->show_favorites();

    _theme->set_theme(
        settings::get_text(_config_store->config(), "theme", QStringLiteral("light")));

    const bool muted = _config_store->get_bool("muted", false);
    if (videoWidget && videoWidget->player) {
        try {
            videoWidget->player->command({ QStringLiteral("set"), QStringLiteral("mute"),
                muted ? QStringLiteral("yes") : QStringLiteral("no") });
        } catch (const std::exception &) {
            // The button below still shows the setting; the player takes it
            // at its next start.
        }
    }
    _controls->update_mute_button(muted);

    list.favorite_categories.clear();
    for (const settings::Json &name : _config_store->get_list("favoriteCategories"))
        if (name.is_string())
            list.favorite_categories << settings::to_qstring(name.get<std::string>());
    // An open account keeps its own rows; a playlist shows its categories.
    _protection->refresh_category_view();

    list.user_lists.recent_channels = _recent->load_recent_channels();
    _recent->update_recent_menu();

    list.user_lists.watch_later = _lists->stored_watch_later();

    _sources->current.startup_action = settings::read_startup_action(_config_store->config());

    _guide->_configure_epg_auto_reload(true);
}

void MainWindow::_take_stored_user_lists()
{
    _lists->take_stored_lists();
    // The view follows through recentChannelsChanged.
    _recent->take_stored_recent_channels();
}

void MainWindow::_on_config_reloaded()
{
    _take_stored_user_lists();
    _history->take_stored_history();
    _resume->take_stored_positions();
}
