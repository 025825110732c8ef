// The lists the user keeps (favourites and watch later), the three user-list
// views (favourites, watch later, recent channels) and Back. The records and
// row texts are rules of user_lists.h; these members hold the lists, store
// them and draw the views.

#include "main_window.h"

#include "channels/sidebar_rows.h"
#include "channels/user_lists.h"
#include "config_values.h"
#include "json_variant.h"
#include "logo_queue.h"
#include "platform/debug.h"
#include "prompts.h"
#include "text_rules.h"
#include "xtream_accounts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using platform::debug_print;
using settings::Json;

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

void MainWindow::_init_user_lists()
{
    _user_lists.favorites = load_favorites();
    _user_lists.watch_later = _get_watch_later();
    connect(
        sidebar, &QListWidget::customContextMenuRequested, this, &MainWindow::show_context_menu);
    connect(backButton, &QPushButton::clicked, this, &MainWindow::on_back_clicked);
}

std::optional<Channel> MainWindow::_find_channel_by_url(const QString &url) const
{
    return _user_lists.channel_url_index.find(channels, url);
}

// --- favourites ------------------------------------------------------------------

settings::Json MainWindow::load_favorites() const
{
    // Read where the settings hold it, not from a copy: the list may hold
    // tens of thousands of entries.
    const settings::Json *stored = settings::find_value(config(), "favorites");
    return channels::load_favorites(stored ? *stored : settings::Json());
}

void MainWindow::save_favorites()
{
    debug_print(QStringLiteral("save_favorites -> %1 entries, writing to %2")
                    .arg(_user_lists.favorites.size())
                    .arg(config_path));
    _update_config_value(QStringLiteral("favorites"), _user_lists.favorites);
}

bool MainWindow::is_favorite(const QString &url) const
{
    return channels::is_favorite(_user_lists.favorites, url);
}

void MainWindow::add_to_favorites(const QString &url, const std::optional<QString> &name,
    const QString &category, const QString &logo)
{
    debug_print(QStringLiteral("add_to_favorites called url=") + quoted(url)
        + QStringLiteral(" type=str name=") + (name ? quoted(*name) : QStringLiteral("None"))
        + QStringLiteral(" category=") + quoted(category));
    if (url.isEmpty()) {
        debug_print("add_to_favorites abort: invalid url (type=str)");
        return;
    }
    if (is_favorite(url)) {
        debug_print("add_to_favorites abort: already favorite");
        return;
    }
    const Json entry = channels::resolved_favorite(url, name.value_or(QString()), category, logo,
        _find_channel_by_url(url), default_icon_path);
    const QString resolved = settings::get_text(entry, "name");
    debug_print(QStringLiteral("resolved favorite name=") + quoted(resolved)
        + QStringLiteral(" category=") + quoted(settings::get_text(entry, "category"))
        + QStringLiteral(" logo=") + quoted(settings::get_text(entry, "logo")));
    _user_lists.favorites.push_back(entry);
    debug_print(QStringLiteral("favorites count is now %1; saving to %2")
                    .arg(_user_lists.favorites.size())
                    .arg(config_path));
    save_favorites();
    Prompts::current().information(
        this, tr("Favorites"), tr("Added to favorites:") + QLatin1Char('\n') + resolved);
    if (showing_favorites)
        show_favorites();
}

void MainWindow::remove_from_favorites(const QString &url)
{
    if (url.isEmpty()) {
        debug_print("remove_from_favorites abort: missing url");
        return;
    }
    debug_print(QStringLiteral("remove_from_favorites called url=") + quoted(url)
        + QStringLiteral(" count_before=%1").arg(_user_lists.favorites.size()));
    _user_lists.favorites = channels::favorites_without(_user_lists.favorites, url);
    debug_print(QStringLiteral("remove_from_favorites count_after=%1; saving to %2")
                    .arg(_user_lists.favorites.size())
                    .arg(config_path));
    save_favorites();
    if (showing_favorites)
        show_favorites();
}

// --- watch later ---------------------------------------------------------------------

settings::Json MainWindow::_get_watch_later() const
{
    return channels::get_watch_later(_get_config_list(QStringLiteral("watchLater")));
}

void MainWindow::_save_watch_later()
{
    // The settings store files each account copy's password in the credential
    // store and writes the copy without it.
    _update_config_value(QStringLiteral("watchLater"), _user_lists.watch_later);
}

void MainWindow::add_to_watch_later(settings::Json entry)
{
    if (!entry.is_object())
        return;
    // Added again from a page opened outside its category, an entry keeps
    // the category it was first added from (the parental check reads it).
    if (settings::get_text(entry, "category").isEmpty()) {
        const QString key = channels::watch_later_key(entry);
        for (const Json &old : _user_lists.watch_later)
            if (!key.isEmpty() && channels::watch_later_key(old) == key
                && !settings::get_text(old, "category").isEmpty())
                entry["category"] = old["category"];
    }
    const std::optional<Json> list = channels::watch_later_with(_user_lists.watch_later, entry);
    if (!list) {
        Prompts::current().warning(this, tr("Watch Later"), tr("Missing item id; cannot add."));
        return;
    }
    _user_lists.watch_later = *list;
    _save_watch_later();
    Prompts::current().information(this, tr("Watch Later"), tr("Added to watch later."));
}

void MainWindow::remove_from_watch_later(const QString &key_arg)
{
    QString key = key_arg;
    const std::optional<Json> &current = _user_lists.current_watch_later_entry;
    if (key.isEmpty() && current && current->is_object())
        key = channels::watch_later_built_key(*current);
    const auto not_found = [this] {
        Prompts::current().warning(
            this, tr("Watch Later"), tr("Entry not found; nothing removed."));
    };
    if (key.isEmpty()) {
        not_found();
        return;
    }
    const std::size_t before = _user_lists.watch_later.size();
    Json kept = channels::watch_later_without(_user_lists.watch_later, key);
    if (kept.size() == before) {
        not_found();
        return;
    }
    _user_lists.watch_later = std::move(kept);
    _save_watch_later();
    if (showing_watch_later)
        show_watch_later();
}

QString MainWindow::_stored_account_password(const QString &server, const QString &username) const
{
    // The settings store has put every password it keeps back into the
    // in-memory document: the saved accounts first, then the account copies.
    const auto matches = [&](const Json &acc) {
        return acc.is_object() && settings::get_text(acc, "server") == server
            && settings::get_text(acc, "username") == username
            && !settings::get_text(acc, "password").isEmpty();
    };
    for (const Json &acc : _get_xtream_accounts())
        if (matches(acc))
            return settings::get_text(acc, "password");
    for (const Json &entry : _get_watch_later())
        if (const Json *acc = settings::find_value(entry, "account"); acc && matches(*acc))
            return settings::get_text(*acc, "password");
    const Json last = _get_config_dict(QStringLiteral("lastXtreamAccount"));
    return matches(last) ? settings::get_text(last, "password") : QString();
}

bool MainWindow::_ensure_xtream_account_for_entry(const settings::Json &entry)
{
    const Json *copy = settings::find_value(entry, "account");
    if (!entry.is_object() || !copy || !copy->is_object())
        return true;
    const QString server = settings::get_text(*copy, "server");
    const QString username = settings::get_text(*copy, "username");
    const std::optional<Json> &loaded = xtream_account();
    if (xtream_mode && loaded && !loaded->empty() && settings::get_text(*loaded, "server") == server
        && settings::get_text(*loaded, "username") == username)
        return true;
    const QString name = settings::get_text(*copy, "name");
    QString password = settings::get_text(*copy, "password");
    if (password.isEmpty())
        password = _stored_account_password(server, username);
    // The credential store did not give the password back (locked, slow or
    // absent): say what is missing and where to give it.
    if (password.isEmpty() && !server.isEmpty() && !username.isEmpty()) {
        Prompts::current().warning(this, tr("Watch Later"),
            tr("The password of the account '%1' is not available. Enter it again "
               "with Edit in Manage Playlists.")
                .arg(name.isEmpty() ? server : name));
        return false;
    }
    // A saved account of this name that now points elsewhere is the user's
    // own: the copy is loaded without being saved over it.
    const Json saved = xtream::find_xtream_account(
        config(), name.isEmpty() ? _normalize_xtream_server(server) : textrules::strip(name));
    const bool other_account = saved.is_object()
        && (_normalize_xtream_server(settings::get_text(saved, "server"))
                != _normalize_xtream_server(server)
            || textrules::strip(settings::get_text(saved, "username"))
                != textrules::strip(username));
    load_xtream_account(name, username, password, server, !showing_watch_later, !other_account);
    return true;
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
