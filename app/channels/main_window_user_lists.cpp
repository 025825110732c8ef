// The three user-list views (favourites, watch later, recent channels) and
// Back. The lists change through channels::UserListsController; these
// members draw them.

#include "main_window.h"

#include "channels/sidebar_rows.h"
#include "channels/user_lists.h"
#include "channels/user_lists_controller.h"
#include "config_values.h"
#include "json_variant.h"
#include "logo_queue.h"
#include "text_rules.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using settings::Json;

void MainWindow::_init_user_lists()
{
    _user_lists.favorites = _lists->load_favorites();
    _user_lists.watch_later = _lists->stored_watch_later();
    connect(
        sidebar, &QListWidget::customContextMenuRequested, this, &MainWindow::show_context_menu);
    connect(backButton, &QPushButton::clicked, this, &MainWindow::on_back_clicked);
}

std::optional<Channel> MainWindow::_find_channel_by_url(const QString &url) const
{
    return _user_lists.channel_url_index.find(channels, url);
}

// --- user-list views -------------------------------------------------------------------

void MainWindow::_open_user_list_view(bool favorites_view, bool recent_view, bool watch_later_view)
{
    _reset_offline_playback_if_active();
    _user_lists.previous_view_state
        = channels::UserLists::PreviousViewState { current_category,
              searchEdit ? searchEdit->text() : QString() };
    showing_favorites = favorites_view;
    showing_recent = recent_view;
    showing_watch_later = watch_later_view;
    showing_categories = false;
    showing_detail = false;
    _show_video_page();
    _clear_sidebar();
    _clear_channel_icons();
}

void MainWindow::show_favorites()
{
    _open_user_list_view(true, false, false);
    for (const Json &entry : _user_lists.favorites) {
        const QString url = settings::get_text(entry, "url");
        if (url.isEmpty())
            continue;
        QString name = settings::get_text(entry, "name");
        if (name.isEmpty())
            name = url;
        const QString text
            = channels::favorite_row_text(name, settings::get_text(entry, "category"));
        auto *row = new QListWidgetItem(text);
        row->setData(channels::ROLE_DATA, url);
        row->setData(channels::ROLE_RAW_NAME, name);
        if (default_icon)
            row->setIcon(*default_icon);
        sidebar->addItem(row);
        _apply_item_tooltip(row, text);
        QString logo = settings::get_text(entry, "logo");
        if (logo.isEmpty())
            if (const std::optional<Channel> ch = _find_channel_by_url(url))
                logo = ch->logo().value_or(QString());
        if (!logo.isEmpty() && _logo_queue)
            _logo_queue->queue_icon(logo, row);
    }
    if (_logo_queue)
        _logo_queue->start_icon_queue();
    if (_user_lists.favorites.empty())
        sidebar->addItem(channels::make_note_row(tr("(No favorites yet)")));
    _refresh_window_title(tr("Favorites"));
}

void MainWindow::show_watch_later()
{
    _open_user_list_view(false, false, true);
    for (Json &entry : _user_lists.watch_later) {
        if (!entry.is_object())
            continue;
        if (!entry.contains("key"))
            entry["key"] = settings::to_std(channels::watch_later_built_key(entry));
        const QString text = channels::watch_later_row_text(entry);
        auto *row = new QListWidgetItem(text);
        row->setData(channels::ROLE_DATA, settings::to_variant(entry));
        sidebar->addItem(row);
        _apply_item_tooltip(row, text);
    }
    if (_user_lists.watch_later.empty())
        sidebar->addItem(channels::make_note_row(tr("(No watch later items)")));
    _refresh_window_title(tr("Watch Later"));
}

void MainWindow::show_recent_channels()
{
    _open_user_list_view(false, true, false);
    Json kept = Json::array();
    bool skipped = false;
    int position = 0;
    for (const Json &entry : _user_lists.recent_channels) {
        const int pos = position++;
        QString name = settings::get_text(entry, "name");
        if (name.isEmpty())
            name = settings::get_text(entry, "url");
        name = textrules::strip(name);
        const QString url = settings::get_text(entry, "url");
        if (url.isEmpty()) {
            skipped = true;
            continue;
        }
        kept.push_back(entry);
        const QString text
            = pos == 0 ? tr("{name} (Last played)").replace(QStringLiteral("{name}"), name) : name;
        auto *row = new QListWidgetItem(text);
        row->setData(channels::ROLE_DATA, url);
        row->setData(channels::ROLE_RAW_NAME, name);
        const Json *resume = settings::find_value(entry, "resume_key");
        row->setData(channels::ROLE_META, resume ? settings::to_variant(*resume) : QVariant());
        const Json *type = settings::find_value(entry, "type");
        row->setData(channels::ROLE_ENTRY_TYPE, type ? settings::to_variant(*type) : QVariant());
        if (default_icon)
            row->setIcon(*default_icon);
        sidebar->addItem(row);
        _apply_item_tooltip(row, text);
        if (const std::optional<Channel> ch = _find_channel_by_url(url))
            if (const QString logo = ch->logo().value_or(QString()); !logo.isEmpty() && _logo_queue)
                _logo_queue->queue_icon(logo, row);
    }
    if (_logo_queue)
        _logo_queue->start_icon_queue();
    if (skipped)
        _user_lists.recent_channels = kept;
    if (_user_lists.recent_channels.empty())
        sidebar->addItem(channels::make_note_row(tr("(No recent channels yet)")));
    else if (skipped)
        save_recent_channels();
    _refresh_visible_epg();
}

// --- Back ----------------------------------------------------------------------------------

bool MainWindow::_restore_search_after_category_back()
{
    const std::optional<QString> text = _search_before_category;
    _search_before_category.reset();
    if (!text || text->isEmpty())
        return false;
    if (xtream_mode) {
        if (xtream_level != QLatin1String("items") || !xtream_current_kind
            || xtream_current_kind->isEmpty())
            return false;
        const QString kind = *xtream_current_kind;
        const xtream::CategoryList cached = xtream_categories_cache().value(kind);
        if (!cached.isEmpty())
            show_xtream_categories(kind, cached, true);
        else
            load_xtream_categories(kind);
        searchEdit->setText(*text);
        return true;
    }
    if (!current_category)
        return false;
    current_category.reset();
    showing_categories = true;
    searchEdit->setText(*text);
    return true;
}

void MainWindow::on_back_clicked()
{
    searchEdit->clear();
    if (showing_detail)
        _show_video_page();
    if (_search_before_category && _restore_search_after_category_back())
        return;
    if (xtream_mode) {
        const QString kind = xtream_current_kind.value_or(QString());
        if (xtream_level == QLatin1String("items")) {
            const xtream::CategoryList cached = xtream_categories_cache().value(kind);
            if (!cached.isEmpty())
                show_xtream_categories(kind, cached, true);
            else
                load_xtream_categories(kind);
        } else {
            show_xtream_root(true);
        }
        return;
    }
    if ((showing_favorites || showing_recent || showing_watch_later)
        && _user_lists.previous_view_state) {
        showing_favorites = showing_recent = showing_watch_later = false;
        const channels::UserLists::PreviousViewState place = *_user_lists.previous_view_state;
        _user_lists.previous_view_state.reset();
        if (!place.search_text.isEmpty())
            searchEdit->setText(place.search_text);
        else if (place.current_category && !place.current_category->isEmpty())
            show_channels_for(*place.current_category);
        else if (only_default_category)
            show_all_channels_flat();
        else
            show_categories();
        return;
    }
    showing_favorites = showing_recent = showing_watch_later = false;
    if (only_default_category)
        show_all_channels_flat();
    else
        show_categories();
}
