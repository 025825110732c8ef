// The open source meets the rest of the window here: a loaded playlist ends
// an open Xtream account, fills the channel list, the history and the guide,
// and the start-up replay reaches playback, the accounts and multi-view. The
// source dialogs open playlists and accounts through the same ways.

#include "main_window.h"

#include "changed_password.h"
#include "channels/channel_list_controller.h"
#include "channels/history_menu.h"
#include "channels/protection_controller.h"
#include "config_controller.h"
#include "config_keys.h"
#include "config_store.h"
#include "config_values.h"
#include "detail_page.h"
#include "guide_engine.h"
#include "guide_sources.h"
#include "help_controller.h"
#include "loading_overlay.h"
#include "multiview_controller.h"
#include "multiview_state.h"
#include "network_controller.h"
#include "playback_controller.h"
#include "playlist_header.h"
#include "playlist_loader.h"
#include "playlist_manager_dialog.h"
#include "recorder.h"
#include "source_dialogs.h"
#include "sources_controller.h"
#include "xtream_browser.h"
#include "xtream_controller.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

void MainWindow::_wire_sources()
{
    sources::PlaylistWindowHooks loading;
    loading.xtream_mode = [this] { return _channel_list->state().xtream_mode; };
    loading.is_playing = [this] { return std::optional<bool>(_recorder->is_playback_active()); };
    loading.playlist_headers
        = [this](const sources::Json &entry) { return _network->playlist_headers(entry); };
    loading.entry_proxies
        = [this](const sources::Json &entry) { return _network->entry_proxies(entry); };
    loading.show_loading_overlay
        = [this](const QString &text) { loadingOverlay->show_message(text); };
    loading.hide_loading_overlay = [this] { loadingOverlay->hide_overlay(); };
    loading.status_fields_changed = [this] {
        if (auto *manager = _source_dialogs->manager())
            manager->_update_playlist_epg_status_label();
    };
    loading.local_file_needs_reopening
        = [this](const QString &path) { return _source_dialogs->local_file_needs_reopening(path); };
    loading.tell_to_open_file_again = [this] { _source_dialogs->tell_to_open_file_again(); };

    sources::SourcesController::Hooks hooks;
    hooks.account_name = [this]() -> std::optional<QString> {
        if (!_xtream_controller->account())
            return std::nullopt;
        return settings::get_text(*_xtream_controller->account(), "name");
    };
    hooks.leave_account = [this] {
        if (_xtream_controller->browser()->reset(std::nullopt))
            loadingOverlay->hide_overlay();
        channels::ChannelListState &state = _channel_list->state();
        state.xtream_mode = false;
        state.xtream_level = QStringLiteral("root");
        state.search_before_category.reset();
        state.xtream_current_kind.reset();
        state.showing_detail = false;
        if (rightStack)
            rightStack->setCurrentIndex(0);
        // No Stop leads back to a page of the former account.
        if (detailContainer)
            detailContainer->context = settings::Json::object();
    };
    hooks.apply_entry_network
        = [this](const settings::Json &entry) { _network->apply_entry_to_players(entry); };
    hooks.take_playlist = [this](const sources::ParsedPlaylistPtr &playlist) {
        channels::LoadedPlaylist &loaded = _channel_list->playlist();
        loaded.parsed_playlist = playlist;
        loaded.channels = playlist->channels;
        _channel_list->state().user_lists.channel_url_index.invalidate();
        loaded.channels_by_category.clear();
        loaded.categories = playlist->categories;
        _channel_list->state().only_default_category = playlist->only_default_category;
    };
    hooks.forget_playlist = [this] {
        _channel_list->playlist().clear_channels();
        _channel_list->clear_sidebar();
    };
    hooks.add_to_history = [this](const QString &source, const std::optional<QString> &name) {
        _history->add_to_history(source, name);
    };
    hooks.show_playlist = [this](bool flat) {
        _channel_list->set_search_state(true, tr("Search streams..."), QString(), true);
        searchEdit->clear();
        if (flat)
            _channel_list->show_all_channels_flat();
        else
            _channel_list->show_categories();
        _playback->clear_status();
    };
    hooks.open_guide = [this] {
        std::optional<QString> guide_key = _guide->current_key();
        if (!guide_key)
            guide_key = guide::source_key(QStringLiteral("playlist"),
                !_sources->current.key.isEmpty() ? _sources->current.key : _sources->current.name);
        _guide->_ensure_epg_index_loaded(*guide_key);
        _guide->schedule_startup_reload();
    };
    hooks.refresh_title = [this] { _refresh_window_title(); };
    hooks.open_category = [this]() -> std::optional<QString> {
        const channels::ChannelListState &state = _channel_list->state();
        const bool inside_list = !state.showing_categories && !state.showing_favorites
            && !state.showing_watch_later && !state.showing_recent;
        return inside_list ? state.current_category : std::nullopt;
    };
    hooks.list_scroll = [this] { return sidebar->verticalScrollBar()->value(); };
    hooks.reopen_category = [this](const QString &category, int scroll) {
        _channel_list->show_channels_for(category);
        _channel_list->queue_scroll_restore(scroll);
    };
    hooks.play_last_channel = [this](const QString &source, const QString &label) {
        // The last channel's record holds its category.
        if (_protection->gate().allow_url(source))
            _playback->play_single_source(source, label);
    };
    hooks.open_account = [this](const QString &name, const QString &username,
                             const QString &password, const QString &server) {
        _xtream_controller->load_account(name, username, password, server);
    };
    hooks.restore_multiview = [this] {
        if (const std::optional<MultiViewState> state = _multiview->saved_state())
            _multiview->restore_state(*state);
    };
    hooks.last_grid_accounts = [this] {
        const settings::Json *grid = settings::find_value(_config_store->config(), "lastMultiView");
        return grid ? multiview::marked_accounts(*grid) : QStringList();
    };
    hooks.watching = [this] { return _recorder->is_playback_active() || _multiview->active; };
    hooks.hold_store_failure = [this] { _config->hold_store_failure(); };
    hooks.release_store_failure = [this](bool told) { _config->release_store_failure(told); };
    hooks.prune_guide_cache = &guide::_prune_epg_cache;

    dialogs::SourceDialogs::Hooks dialog_hooks;
    dialog_hooks.default_user_agent = [this] { return _network->default_playlist_user_agent(); };
    dialog_hooks.store_build = [this] { return _help->_store_build; };
    dialogs::PlaylistManagerDialog::Hooks &manager = dialog_hooks.manager;
    manager.entry_proxies
        = [this](const settings::Json &entry) { return _network->entry_proxies(entry); };
    manager.load_playlist_from_file = [this](const QString &path, const QString &name) {
        _sources->load_playlist_from_file(path, name);
    };
    manager.load_playlist_from_url = [this](const QString &url, const QString &name) {
        _sources->load_playlist_from_url(url, name);
    };
    manager.open_account = hooks.open_account;
    manager.account_edited = [this](const settings::Json &before, const settings::Json &after) {
        _xtream_controller->take_edited_password(before, after);
        _multiview->take_edited_password(before, after);
        // The lists the window plays from hold their own copies.
        std::set<std::string> changed
            = settings::take_changed_password(*_config_store, before, after);
        changed.erase(settings::keys::LAST_XTREAM_ACCOUNT);
        if (!changed.empty())
            _take_stored_user_lists();
    };
    manager.account_removed = [this] { _take_stored_user_lists(); };
    manager.close_removed_account = [this](const QString &name, const settings::Json &removed) {
        if (_sources->close_removed_account(name)) {
            // The emptied list's box searches no section of the account, and
            // a stream that ended (held at its last frame) leaves no picture
            // or subtitle of it; one still playing goes on.
            _channel_list->set_search_state(true, tr("Search streams..."), QString(), true);
            const bool ended = !_playback->player_busy() || videoWidget->stream_at_end.load();
            if (!_multiview->active && ended)
                _playback->stop_playback();
        }
        _multiview->forget_accounts(removed);
    };
    manager.current_key = [this] { return _sources->current.key; };
    manager.refresh_playlist = [this](const QString &url, const QString &name) {
        _sources->loader()->_start_playlist_refresh(url, name, false);
    };
    manager.cache_age
        = [this](const QString &source) { return _sources->playlist_cache_age(source); };
    manager.unload_removed_playlist = [this] { _sources->unload_removed_playlist(); };
    manager.update_playlist_guide
        = [this](const QString &name) { _guide->trigger_playlist_epg_update(name); };
    manager.update_account_guide
        = [this](const QString &name) { _guide->trigger_xtream_epg_update(name); };
    manager.playlist_guide_in_background
        = [this](const QString &name) { _guide->_trigger_playlist_epg_background(name); };
    manager.account_guide_in_background
        = [this](const QString &name) { _guide->_trigger_xtream_epg_background(name); };
    manager.guide_updating = [this](const QString &kind, const QString &name) {
        return _guide->_epg_inflight.contains({ kind, name });
    };
    const QString playlists_dir = QDir(_config_store->config_dir())
                                      .filePath(QLatin1String(sources::IMPORTED_PLAYLISTS_FOLDER));
    _source_dialogs
        = new dialogs::SourceDialogs(this, *_config_store, playlists_dir, std::move(dialog_hooks));

    _sources = new sources::SourcesController(
        this, *_config_store, std::move(loading), std::move(hooks), _playlist_workers);
    // The header sits above the search row.
    if (sidebar_container)
        if (auto *layout = qobject_cast<QVBoxLayout *>(sidebar_container->layout()))
            layout->insertWidget(0, _sources->header());
    connect(_sources->header(), &PlaylistHeader::nameClicked, this,
        [this] { _source_dialogs->show_playlist_manager(); });
    _sources->refresh_header();
}
