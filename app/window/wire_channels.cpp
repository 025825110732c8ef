// The channel features: the channel list, its views, row clicks, search and
// Back, reaching the Xtream browser, the detail pages, playback and the guide
// through its hooks; parental protection, with the channel list telling the
// gate where an address belongs and the views redrawn after a category was
// protected or freed; the user's lists and their views, with the view on show
// redrawn when the list it shows changed; the playlist history and the recent
// channels with their menus.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/history_menu.h"
#include "channels/protection_controller.h"
#include "channels/recent_menu.h"
#include "channels/row_menu.h"
#include "channels/user_lists_controller.h"
#include "config_store.h"
#include "config_values.h"
#include "detail_controller.h"
#include "fullscreen_keys.h"
#include "guide_display_controller.h"
#include "logo_queue.h"
#include "menu_bar.h"
#include "playable_stream.h"
#include "playback_controller.h"
#include "playlist_policy.h"
#include "sources_controller.h"
#include "stored_text.h"
#include "xtream_controller.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using settings::Json;
using settings::stored_text;

void MainWindow::_wire_channels()
{
    // The view flags start as the state's defaults; the orders are stored.
    channels::ChannelListState &state = _channel_list->state();
    state.category_sort_order
        = stored_text(_config_store->config(), "categorySortOrder", QStringLiteral("playlist"));
    state.channel_sort_order
        = stored_text(_config_store->config(), "channelSortOrder", QStringLiteral("playlist"));

    channels::ChannelListController::Hooks list;
    list.show_video_page = [this] { _show_video_page(); };
    list.show_xtream_root = [this] { _xtream_controller->show_root(true); };
    list.show_xtream_section = [this](const QString &kind) {
        const xtream::CategoryList cached = _xtream_controller->categories_cache().value(kind);
        if (!cached.isEmpty())
            _xtream_controller->show_categories(kind, cached, true);
        else
            _xtream_controller->load_categories(kind);
    };
    list.load_xtream_categories
        = [this](const QString &kind) { _xtream_controller->load_categories(kind); };
    list.redisplay_xtream_items = [this] { _xtream_controller->redisplay_items(); };
    list.load_xtream_items = [this](const QString &kind, const QString &id, const QString &name) {
        _xtream_controller->load_items(kind, id, name);
    };
    list.show_xtream_search_results
        = [this](const QString &text) { _xtream_controller->show_search_results(text); };
    list.show_movie_detail = [this](const QVariant &id, const QString &name, const QVariant &meta) {
        _detail->show_movie(id, name, meta);
    };
    list.show_series_detail = [this](const QVariant &id, const QString &name,
                                  const QVariant &meta) { _detail->show_series(id, name, meta); };
    list.leave_offline_playback = [this] { _playback->reset_offline_playback_if_active(); };
    list.refresh_title = [this](const QString &extra) { _refresh_window_title(extra); };
    list.refresh_visible_epg = [this] { _refresh_visible_epg(); };
    list.handle_key = [this](QKeyEvent *event) { return _fullscreen_keys->handle_key(event); };
    list.play_channel = [this](const QString &url, const QString &name,
                            const std::optional<QVariantMap> &xt_meta) {
        _playback->play_channel(url, name, xt_meta);
    };
    list.play_source = [this](const QString &url, const QString &label, const QString &record_name,
                           const std::optional<QString> &resume_key) {
        _playback->play_single_source(url, label, record_name, resume_key);
    };
    _channel_list->set_hooks(std::move(list));
    _channel_list->set_widgets(
        { this, sidebar, searchEdit, searchScopeButton, searchScopeMenu, sortMenu, backButton,
            _logo_queue, default_icon.value_or(QIcon()) },
        *_config_store);

    channels::ProtectionController::Hooks protection;
    // The loaded playlist knows a channel's category; a favourite, a recent
    // entry and the last channel keep their own, for when no playlist or
    // another one is loaded.
    protection.category_of = [this](const QString &url) -> std::optional<QString> {
        if (const std::optional<Channel> channel = _channel_list->find_channel_by_url(url))
            return channel->category().value_or(QString());
        const channels::UserLists &user_lists = _channel_list->state().user_lists;
        const channels::FavoriteList &favorites = user_lists.favorites;
        for (auto i = favorites.find(url); i; i = favorites.find(url, *i + 1))
            if (const QString category = favorites.text(*i, channels::FavoriteList::CATEGORY);
                !category.isEmpty())
                return category;
        for (const Json &entry : user_lists.recent_channels)
            if (entry.is_object() && settings::get_text(entry, "url") == url
                && !settings::get_text(entry, "category").isEmpty())
                return settings::get_text(entry, "category");
        if (const Json *last = settings::find_value(_config_store->config(), "lastChannel");
            last && last->is_object() && settings::get_text(*last, "url") == url)
            return settings::get_text(*last, "category");
        return std::nullopt;
    };
    protection.refresh_category_view = [this, &state] {
        if (!state.showing_categories)
            return;
        if (state.xtream_mode) {
            if (state.xtream_level == QLatin1String("category_list") && state.xtream_current_kind)
                _xtream_controller->load_categories(*state.xtream_current_kind);
            return;
        }
        _channel_list->show_categories();
    };
    _protection = new channels::ProtectionController(this, *_config_store, std::move(protection));
    _protection->hash_plain_pin();

    channels::UserListsController::Hooks lists;
    lists.find_channel
        = [this](const QString &url) { return _channel_list->find_channel_by_url(url); };
    lists.account_is_open
        = [this, &state](const QString &server, const QString &username, const QString &password) {
              const std::optional<Json> &loaded = _xtream_controller->account();
              return state.xtream_mode && loaded && !loaded->empty()
                  && settings::get_text(*loaded, "server") == server
                  && settings::get_text(*loaded, "username") == username
                  && settings::get_text(*loaded, "password") == password;
          };
    lists.load_xtream_account
        = [this](const QString &name, const QString &username, const QString &password,
              const QString &server, bool show_root, bool save) {
              _xtream_controller->load_account(name, username, password, server, show_root, save);
          };
    lists.leave_offline_playback = [this] { _playback->reset_offline_playback_if_active(); };
    lists.show_video_page = [this] { _show_video_page(); };
    lists.sidebar_fill
        = [this]() -> channels::SidebarFill & { return _channel_list->sidebar_fill(); };
    lists.clear_list = [this] {
        _channel_list->clear_sidebar();
        _channel_list->clear_channel_icons();
    };
    lists.search_text = [this] { return searchEdit ? searchEdit->text() : QString(); };
    lists.default_icon = [this] { return default_icon; };
    lists.queue_icon = [this](const QString &logo, QListWidgetItem *row) {
        if (_logo_queue)
            _logo_queue->queue_icon(logo, row);
    };
    lists.start_icon_queue = [this] {
        if (_logo_queue)
            _logo_queue->start_icon_queue();
    };
    lists.refresh_title = [this](const QString &extra) { _refresh_window_title(extra); };
    lists.refresh_visible_epg = [this] { _refresh_visible_epg(); };
    lists.save_recent_channels = [this] { _recent->save_recent_channels(); };
    _lists
        = new channels::UserListsController(this, *_config_store, state, sidebar, std::move(lists));
    connect(_lists, &channels::UserListsController::favoritesChanged, this, [this, &state] {
        if (state.showing_favorites)
            _lists->show_favorites();
    });
    connect(_lists, &channels::UserListsController::watchLaterRemoved, this, [this, &state] {
        if (state.showing_watch_later)
            _lists->show_watch_later();
    });
    connect(_lists, &channels::UserListsController::categoryStarsChanged, this, [this, &state] {
        if (state.showing_categories)
            _channel_list->show_categories();
    });
    connect(_lists, &channels::UserListsController::xtreamStarsChanged, this, [this, &state] {
        if (!state.showing_categories || !state.xtream_mode)
            return;
        if (state.xtream_level == QLatin1String("root"))
            _xtream_controller->show_root(true);
        else if (state.xtream_level == QLatin1String("category_list") && state.xtream_current_kind)
            _xtream_controller->load_categories(*state.xtream_current_kind);
    });

    channels::RowMenu::Hooks row_menu;
    row_menu.account_open = [this] {
        return _xtream_controller->account() && !_xtream_controller->account()->empty();
    };
    row_menu.build_xtream_url
        = [this](const QString &kind, const QString &id, const QString &extension) {
              return _xtream_controller->build_url(kind, id, extension);
          };
    row_menu.playable_url = [this](const QString &url) {
        return settings::playable_or_told(this, *_config_store, url);
    };
    row_menu.open_guide = [this](const QVariantMap &row_meta, const QString &display_name) {
        _guide_display->open_xtream_item(row_meta, display_name);
    };
    row_menu.open_playlist_guide
        = [this](const QVariantMap &row_meta, const QString &display_name) {
              _guide_display->open_playlist_item(row_meta, display_name);
          };
    _row_menu
        = new channels::RowMenu(this, sidebar, state, *_protection, *_lists, std::move(row_menu));
    connect(sidebar, &QListWidget::customContextMenuRequested, _row_menu, &channels::RowMenu::show);

    channels::HistoryMenu::Hooks history_hooks;
    history_hooks.menu = [this] { return _menu_bar ? _menu_bar->history_menu : nullptr; };
    history_hooks.open_source = [this](const QString &source, const QString &name) {
        if (sources::_is_local_file(source))
            _sources->load_playlist_from_file(source, name);
        else
            _sources->load_playlist_from_url(source, name);
    };
    _history = new channels::HistoryMenu(this, *_config_store, std::move(history_hooks));

    channels::RecentMenu::Hooks recent;
    recent.menu = [this] { return _menu_bar ? _menu_bar->recent_menu : nullptr; };
    recent.list_row = [this](const QString &url) -> std::optional<int> {
        if (!sidebar || !_channel_list->find_channel_by_url(url))
            return std::nullopt;
        for (int row = 0; row < sidebar->count(); ++row) {
            const QVariant data = sidebar->item(row)->data(Qt::UserRole);
            if (data.typeId() == QMetaType::QString && data.toString() == url)
                return row;
        }
        return std::nullopt;
    };
    recent.showing_user_list = [&state] { return state.showing_favorites || state.showing_recent; };
    recent.play_row = [this](int row) { _playback->play_channel_at_index(row); };
    recent.play_source
        = [this](const QString &url, const QString &label, const QString &record_name) {
              _playback->play_single_source(url, label, record_name);
          };
    _recent = new channels::RecentMenu(
        this, *_config_store, state.user_lists, _protection->gate(), std::move(recent));
    // Queued: a stream played from the view's own row changes the list
    // inside that row's click.
    connect(_recent, &channels::RecentMenu::recentChannelsChanged, _lists,
        &channels::UserListsController::refresh_recent_view, Qt::QueuedConnection);

    _channel_list->start(*_lists, *_protection);
}
