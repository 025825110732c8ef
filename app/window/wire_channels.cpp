// The channel features: the channel list's state and Back; parental
// protection, with the window's lists telling the gate where an address
// belongs and the views redrawn after a category was protected or freed; the
// user's lists and their views, with the view on show redrawn when the list
// it shows changed; the playlist history and the recent channels with their
// menus.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/history_menu.h"
#include "channels/protection_controller.h"
#include "channels/recent_menu.h"
#include "channels/row_menu.h"
#include "channels/user_lists_controller.h"
#include "config_values.h"
#include "guide_display_controller.h"
#include "logo_queue.h"
#include "menu_bar.h"
#include "playback_controller.h"
#include "playlist_policy.h"
#include "sources_controller.h"
#include "xtream_controller.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using settings::Json;

channels::ChannelListController *MainWindow::_make_channel_list()
{
    return new channels::ChannelListController(this);
}

channels::ChannelListState &MainWindow::_channel_list_state()
{
    return _channel_list->state();
}

void MainWindow::_wire_channels()
{
    channels::ChannelListController::Hooks list;
    list.show_video_page = [this] { _show_video_page(); };
    list.show_categories = [this] { show_categories(); };
    list.show_channels_for = [this](const QString &category) { show_channels_for(category); };
    list.show_all_channels_flat = [this] { show_all_channels_flat(); };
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
    list.search_again = [this](const QString &text) { on_search_text_changed(text); };
    _channel_list->set_hooks(std::move(list));
    _channel_list->set_widgets(
        { searchEdit, searchScopeButton, searchScopeMenu, sortMenu }, *_config_store);
    connect(
        backButton, &QPushButton::clicked, _channel_list, &channels::ChannelListController::back);

    channels::ProtectionController::Hooks protection;
    // The loaded playlist knows a channel's category; a favourite, a recent
    // entry and the last channel keep their own, for when no playlist or
    // another one is loaded.
    protection.category_of = [this](const QString &url) -> std::optional<QString> {
        if (const std::optional<Channel> channel = _find_channel_by_url(url))
            return channel->category().value_or(QString());
        for (const Json *list : { &_user_lists.favorites, &_user_lists.recent_channels })
            for (const Json &entry : *list)
                if (entry.is_object() && settings::get_text(entry, "url") == url
                    && !settings::get_text(entry, "category").isEmpty())
                    return settings::get_text(entry, "category");
        if (const Json *last = settings::find_value(_config_store->config(), "lastChannel");
            last && last->is_object() && settings::get_text(*last, "url") == url)
            return settings::get_text(*last, "category");
        return std::nullopt;
    };
    protection.refresh_category_view = [this] {
        if (!showing_categories)
            return;
        if (xtream_mode) {
            if (xtream_level == QLatin1String("category_list") && xtream_current_kind)
                _xtream_controller->load_categories(*xtream_current_kind);
            return;
        }
        show_categories();
    };
    _protection = new channels::ProtectionController(this, *_config_store, std::move(protection));
    _parental_gate = &_protection->gate();
    _protection->hash_plain_pin();

    channels::UserListsController::Hooks lists;
    lists.find_channel = [this](const QString &url) { return _find_channel_by_url(url); };
    lists.default_icon_path = [this] { return default_icon_path; };
    lists.account_is_open = [this](const QString &server, const QString &username) {
        const std::optional<Json> &loaded = _xtream_controller->account();
        return xtream_mode && loaded && !loaded->empty()
            && settings::get_text(*loaded, "server") == server
            && settings::get_text(*loaded, "username") == username;
    };
    lists.load_xtream_account
        = [this](const QString &name, const QString &username, const QString &password,
              const QString &server, bool show_root, bool save) {
              _xtream_controller->load_account(name, username, password, server, show_root, save);
          };
    lists.leave_offline_playback = [this] { _playback->reset_offline_playback_if_active(); };
    lists.show_video_page = [this] { _show_video_page(); };
    lists.clear_list = [this] {
        _clear_sidebar();
        _clear_channel_icons();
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
    lists.save_recent_channels = [this] { save_recent_channels(); };
    _lists = new channels::UserListsController(
        this, *_config_store, _list_state, sidebar, std::move(lists));
    connect(_lists, &channels::UserListsController::favoritesChanged, this, [this] {
        if (showing_favorites)
            show_favorites();
    });
    connect(_lists, &channels::UserListsController::watchLaterRemoved, this, [this] {
        if (showing_watch_later)
            show_watch_later();
    });
    connect(_lists, &channels::UserListsController::categoryStarsChanged, this, [this] {
        if (showing_categories)
            show_categories();
    });
    connect(_lists, &channels::UserListsController::xtreamStarsChanged, this, [this] {
        if (!showing_categories || !xtream_mode)
            return;
        if (xtream_level == QLatin1String("root"))
            _xtream_controller->show_root(true);
        else if (xtream_level == QLatin1String("category_list") && xtream_current_kind)
            _xtream_controller->load_categories(*xtream_current_kind);
    });

    channels::RowMenu::Hooks row_menu;
    row_menu.account_open = [this] {
        return _xtream_controller->account() && !_xtream_controller->account()->empty();
    };
    row_menu.build_xtream_url
        = [this](const QString &kind, const QString &id, const QString &extension) {
              return _xtream_controller->build_url(kind, id, extension);
          };
    row_menu.open_guide = [this](const QVariantMap &row_meta, const QString &display_name) {
        _guide_display->open_xtream_item(row_meta, display_name);
    };
    row_menu.open_playlist_guide
        = [this](const QVariantMap &row_meta, const QString &display_name) {
              _guide_display->open_playlist_item(row_meta, display_name);
          };
    _row_menu = new channels::RowMenu(
        this, sidebar, _list_state, *_protection, *_lists, std::move(row_menu));
    connect(sidebar, &QListWidget::customContextMenuRequested, _row_menu, &channels::RowMenu::show);

    channels::HistoryMenu::Hooks history_hooks;
    history_hooks.menu = [this] { return _menu_bar ? _menu_bar->history_menu : nullptr; };
    history_hooks.open_source = [this](const QString &source, const QString &name) {
        if (sources::_is_local_file(source))
            _sources->load_playlist_from_file(source, name);
        else
            _sources->load_playlist_from_url(source, name);
    };
    _history = new channels::HistoryMenu(this, *_config_store, history, std::move(history_hooks));

    channels::RecentMenu::Hooks recent;
    recent.menu = [this] { return _menu_bar ? _menu_bar->recent_menu : nullptr; };
    recent.list_row = [this](const QString &url) -> std::optional<int> {
        if (!sidebar || !_find_channel_by_url(url))
            return std::nullopt;
        for (int row = 0; row < sidebar->count(); ++row) {
            const QVariant data = sidebar->item(row)->data(Qt::UserRole);
            if (data.typeId() == QMetaType::QString && data.toString() == url)
                return row;
        }
        return std::nullopt;
    };
    recent.showing_user_list = [this] { return showing_favorites || showing_recent; };
    recent.play_row = [this](int row) { _playback->play_channel_at_index(row); };
    recent.play_source
        = [this](const QString &url, const QString &label, const QString &record_name) {
              _playback->play_single_source(url, label, record_name);
          };
    _recent = new channels::RecentMenu(
        this, *_config_store, _user_lists, *_parental_gate, std::move(recent));
}
