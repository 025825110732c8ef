// The guide's place in the window: what the engine reads of the open source,
// the network settings and the playlist downloads, and where it reports; what
// the cards and the panel read of the channel list and the player, and who
// follows them.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "config_store.h"
#include "config_values.h"
#include "guide_display.h"
#include "guide_display_controller.h"
#include "guide_engine.h"
#include "logo_queue.h"
#include "menu_bar.h"
#include "mpv_widget.h"
#include "network_controller.h"
#include "overlay_controller.h"
#include "playback_controller.h"
#include "playlist_loader.h"
#include "playlist_manager_dialog.h"
#include "playlist_workers.h"
#include "prompts.h"
#include "source_dialogs.h"
#include "sources_controller.h"
#include "theme_controller.h"
#include "tv_guide_window.h"
#include "watermark/watermark_overlay.h"
#include "xtream_controller.h"

void MainWindow::_wire_guide()
{
    guide::GuideWindowHooks hooks;
    hooks.config = [this]() -> const settings::Json & { return _config_store->config(); };
    hooks.update_config_value = [this](const QString &key, const settings::Json &value) {
        _config_store->update_value(key.toStdString(), value);
    };
    // The key names the account loaded, even one without a name.
    hooks.current_epg_key = [this] {
        guide::OpenSource open;
        open.xtream_mode = _channel_list->state().xtream_mode;
        if (const std::optional<settings::Json> &account = _xtream_controller->account())
            open.xtream_account_name = settings::get_text(*account, "name");
        open.xtream_current_kind = _channel_list->state().xtream_current_kind;
        if (_sources) {
            open.current_playlist_key = _sources->current.key;
            open.current_playlist_name = _sources->current.name;
        }
        return guide::current_epg_key(open);
    };
    hooks.refresh_visible_epg = [this] { _refresh_visible_epg(); };
    hooks.open_source = [this] {
        guide::OpenSource open;
        open.xtream_mode = _channel_list->state().xtream_mode;
        if (const std::optional<settings::Json> &account = _xtream_controller->account())
            if (account->is_object() && !account->empty())
                open.xtream_account_name = settings::get_text(*account, "name");
        open.xtream_current_kind = _channel_list->state().xtream_current_kind;
        if (_sources) {
            open.current_playlist_key = _sources->current.key;
            open.current_playlist_name = _sources->current.name;
        }
        return open;
    };
    hooks.headers_for
        = [this](const settings::Json &entry) { return _network->playlist_headers(entry); };
    hooks.proxies_for
        = [this](const settings::Json &entry) { return _network->entry_proxies(entry); };
    hooks.refresh_rate_limit = [this]() -> std::int64_t {
        return _sources ? _sources->loader()->_playlist_refresh_rate_limit() : 0;
    };
    hooks.ensure_refresh_rate_timer = [this] { _playlist_workers->_ensure_refresh_rate_timer(); };
    hooks.inform = [this](bool warning, const QString &text) {
        if (warning)
            Prompts::current().warning(this, tr("TV Guide"), text);
        else
            Prompts::current().information(this, tr("TV Guide"), text);
    };
    // The TV guide window takes a new index of the source it shows.
    hooks.epg_data_updated = [this](const QString &key) {
        if (_tv_guide)
            _tv_guide->take_epg_data(key);
    };
    // The open Manage Playlists dialog follows the downloads it started.
    hooks.manager_reload_lists = [this] {
        if (auto *manager = _source_dialogs ? _source_dialogs->manager() : nullptr) {
            manager->load_playlists();
            manager->load_xtream_accounts();
        }
    };
    hooks.manager_refresh_status = [this] {
        if (auto *manager = _source_dialogs ? _source_dialogs->manager() : nullptr) {
            manager->_update_playlist_epg_status_label();
            manager->_update_xtream_epg_status_label();
        }
    };
    _guide = new guide::GuideEngine(_config_store->config_dir(), std::move(hooks), this);

    // Guide downloads follow the background cap of playlist refreshes.
    _playlist_workers->other_rate_worker_count
        = [this] { return _guide->_epg_rate_workers.size(); };
    _playlist_workers->set_other_rate_limit
        = [this](std::int64_t limit) { _guide->set_download_rate_limit(limit); };

    _guide->start_auto_reload();
}

void MainWindow::_wire_guide_display()
{
    guide::GuideDisplay::Hooks hooks;
    hooks.showing_categories = [this] { return _channel_list->state().showing_categories; };
    hooks.xtream_mode = [this] { return _channel_list->state().xtream_mode; };
    hooks.xtream_account = [this]() -> const std::optional<settings::Json> & {
        return _xtream_controller->account();
    };
    hooks.xtream_current_kind = [this] { return _channel_list->state().xtream_current_kind; };
    hooks.current_playlist_name = [this] { return _sources->current.name; };
    hooks.config_dict
        = [this](const QString &key) { return _config_store->get_map(key.toStdString()); };
    hooks.theme_name = [this] { return _theme->name; };
    hooks.palette = [this] { return _theme->palette; };
    hooks.default_icon = [this] { return default_icon; };
    hooks.playing_url = [this] {
        return videoWidget ? videoWidget->current_url.load().value_or(QString()) : QString();
    };
    hooks.xtream_items
        = [this]() -> const xtream::ItemList & { return _xtream_controller->current_items(); };
    hooks.channel_name = [this] { return _playback->now.channel_name; };
    _guide_display = new guide::GuideDisplay(
        *_guide, sidebar, searchEdit, _logo_queue, this, std::move(hooks), this);
    // "TV Guide" in the menu bar and the video menu opens the context's guide.
    connect(_guide_display, &guide::GuideDisplay::contextChanged, this, [this](bool available) {
        if (_menu_bar && _menu_bar->tv_guide_action)
            _menu_bar->tv_guide_action->setEnabled(available);
    });
    // The watermark gives way to the panel while it shows; the toolbar and
    // the bar move into the width it leaves, and back.
    connect(_guide_display, &guide::GuideDisplay::panelShown, this, [this] {
        if (_watermark)
            _watermark->_set_watermark_clickable(false);
        if (_overlay_ctl)
            _overlay_ctl->layout();
    });
    connect(_guide_display, &guide::GuideDisplay::panelHidden, this, [this] {
        if (_overlay_ctl)
            _overlay_ctl->layout();
        if (!_watermark)
            return;
        _watermark->_set_watermark_clickable(true);
        _watermark->_layout_watermark_overlay();
    });
    _logo_queue->set_card_icon = [this](QListWidgetItem *row, const QIcon &icon) {
        return _guide_display->set_card_icon(row, icon);
    };
}

void MainWindow::_build_guide_panel()
{
    _guide_display->build_panel(video_container);
    epgPanel = _guide_display->panel();
}

void MainWindow::_refresh_visible_epg()
{
    if (_guide_display)
        _guide_display->refresh_visible();
}
