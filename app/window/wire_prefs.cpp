// Preferences and Cleanup with the window's features: the pages open with
// what the channel list, the guide, playback and the watermark keep, OK tells
// each of them what changed, and the Cleanup rows empty their caches and
// lists in memory too.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/history_menu.h"
#include "channels/protection_controller.h"
#include "channels/recent_menu.h"
#include "channels/user_lists_controller.h"
#include "config_keys.h"
#include "config_store.h"
#include "guide/guide_engine.h"
#include "help_controller.h"
#include "logo_queue.h"
#include "menu_bar.h"
#include "mpv_widget.h"
#include "playback_controller.h"
#include "playlist_loader.h"
#include "playlist_policy.h"
#include "prefs_controller.h"
#include "recorder.h"
#include "relauncher.h"
#include "sources_controller.h"
#include "watermark/watermark_overlay.h"

#include <QAction>

using settings::Json;
namespace keys = settings::keys;

void MainWindow::_wire_prefs()
{
    prefs::PrefsController::Hooks hooks;
    hooks.startup_action = [this] { return _sources->current.startup_action; };
    hooks.default_epg_offset
        = [this] { return sources::_get_default_epg_offset(_config_store->config()); };
    hooks.epg_reload_policy = [this] { return _guide->_get_epg_reload_policy(); };
    hooks.category_sort = [this] { return _channel_list->state().category_sort_order; };
    hooks.channel_sort = [this] { return _channel_list->state().channel_sort_order; };
    hooks.watermark_enabled = [this] { return _watermark->watermark_enabled; };
    hooks.record_indicator_shown = [this] { return _recorder->show_indicator(); };
    hooks.protected_categories = [this] { return _protection->protected_categories(); };

    hooks.prompt_set_parental_pin = [this] { return _protection->prompt_set_pin(); };
    hooks.verify_parental_pin
        = [this](const QString &title) { return _protection->verify_pin(title); };
    hooks.add_help_dot
        = [this](QGroupBox *group, const QString &anchor) { _help->_add_help_dot(group, anchor); };

    hooks.set_startup_action = [this](const QString &mode) { _sources->set_startup_action(mode); };
    hooks.rate_limits_changed = [this] {
        if (_sources)
            _sources->loader()->_update_playlist_refresh_rate_limits();
    };
    hooks.set_category_sort
        = [this](const QString &order) { _channel_list->set_category_sort(order); };
    hooks.set_channel_sort
        = [this](const QString &order) { _channel_list->set_channel_sort(order); };
    hooks.deinterlace_changed = [this](bool enabled) {
        if (videoWidget && videoWidget->playback_started.load())
            _playback->apply_deinterlace(enabled);
    };
    // The menu entries' handlers do the rest.
    hooks.set_watermark = [this](bool enabled) {
        if (watermarkAction)
            watermarkAction->setChecked(enabled);
    };
    hooks.set_record_indicator = [this](bool shown) {
        if (_menu_bar && _menu_bar->record_indicator_action)
            _menu_bar->record_indicator_action->setChecked(shown);
    };
    hooks.guide_policy_changed = [this] {
        _guide->_configure_epg_auto_reload(true);
        _guide->_maybe_run_startup_epg_reload();
    };

    hooks.restart = [this] { _relauncher->restart_application(); };

    hooks.icon_cache_dir = [this] { return icon_cache_dir; };
    hooks.drop_logos_in_memory = [this] {
        if (!_logo_queue)
            return;
        _logo_queue->clear_icon_queue();
        _logo_queue->channel_icons.clear();
    };
    hooks.epg_cache_dir = [this] { return _guide->_epg_cache_dir(); };
    hooks.forget_guide_indices = [this] {
        _guide->_epg_indices.clear();
        _guide->_epg_channel_names.clear();
        _guide->_epg_channel_logos.clear();
        _guide->_epg_index_order.clear();
        _guide->_epg_index_sources.clear();
    };
    hooks.playlist_cache = [this] { return _sources->loader()->cache; };
    hooks.playlist_cache_cleared = [this] { _sources->refresh_header(); };
    hooks.record_dir = [this] { return _recorder->record_dir(); };
    hooks.list_cleared = [this](const QString &key) {
        channels::ChannelListState &list = _channel_list->state();
        if (key == QLatin1String(keys::WATCH_LATER)) {
            list.user_lists.watch_later = Json::array();
        } else if (key == QLatin1String(keys::FAVORITE_CATEGORIES)) {
            list.favorite_categories.clear();
        } else if (key == QLatin1String(keys::FAVORITES)) {
            // Reloaded and redrawn as the row's own button does, for Clean Up All
            // too.
            list.user_lists.favorites = _lists->load_favorites();
            if (list.showing_favorites)
                _lists->show_favorites();
        } else if (key == QLatin1String(keys::RECENT_CHANNELS)) {
            list.user_lists.recent_channels = _recent->load_recent_channels();
            _recent->update_recent_menu();
        } else if (key == QLatin1String(keys::PLAYLIST_HISTORY)) {
            _history->history().clear();
            _history->update_history_menu();
        }
        // resumePositions has no copy in memory: the stored value is the list.
    };
    _prefs = new prefs::PrefsController(this, *_config_store, *_network, std::move(hooks), this);
}
