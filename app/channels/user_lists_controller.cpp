#include "user_lists_controller.h"

#include "channels/channel_list_state.h"
#include "channels/search_box.h"
#include "channels/sidebar_fill.h"
#include "channels/sidebar_rows.h"
#include "config_names.h"
#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "json_variant.h"
#include "platform/debug.h"
#include "playable_stream.h"
#include "prompts.h"
#include "text_rules.h"
#include "xtream_accounts.h"
#include "xtream_api.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>

using platform::debug_print;

namespace channels {

namespace {

Json text_array(const QStringList &names)
{
    Json out = Json::array();
    for (const QString &name : names)
        out.push_back(settings::to_std(name));
    return out;
}

} // namespace

UserListsController::UserListsController(QWidget *window, settings::ConfigStore &store,
    ChannelListState &state, QListWidget *list, Hooks hooks)
    : QObject(window)
    , window_(window)
    , store_(store)
    , state_(state)
    , lists_(state.user_lists)
    , starred_(state.favorite_categories)
    , list_(list)
    , hooks_(std::move(hooks))
{ }

void UserListsController::load()
{
    lists_.favorites = load_favorites();
    lists_.watch_later = stored_watch_later();
}

// --- favourites ------------------------------------------------------------------

FavoriteList UserListsController::load_favorites() const
{
    // Read where the settings hold it, not from a copy: the list may hold
    // tens of thousands of entries.
    static const Json none;
    const Json *stored = settings::find_value(store_.config(), "favorites");
    return channels::load_favorites(stored ? *stored : none);
}

// The list as shown, with the entries the settings hold but cannot show (an
// address too long to use) put back: they leave with a clearing of the list,
// not with each change the user makes to what is shown.
Json UserListsController::with_stored_held(Json shown, const char *key) const
{
    static const Json none;
    const Json *stored = settings::find_value(store_.config(), key);
    return settings::with_held_entries(std::move(shown), stored ? *stored : none);
}

void UserListsController::save_favorites()
{
    debug_print(QStringLiteral("save_favorites -> %1 entries, writing to %2")
                    .arg(lists_.favorites.size())
                    .arg(store_.config_path()));
    store_.update_value("favorites", with_stored_held(lists_.favorites.to_json(), "favorites"));
}

bool UserListsController::is_favorite(const QString &url) const
{
    return channels::is_favorite(lists_.favorites, url);
}

void UserListsController::add_to_favorites(const QString &url, const std::optional<QString> &name,
    const QString &category, const QString &logo)
{
    debug_print(QStringLiteral("add_to_favorites called url=") + textrules::quoted(url)
        + QStringLiteral(" type=str name=") + (name ? textrules::quoted(*name) : QStringLiteral("None"))
        + QStringLiteral(" category=") + textrules::quoted(category));
    if (url.isEmpty()) {
        debug_print("add_to_favorites abort: invalid url (type=str)");
        return;
    }
    if (is_favorite(url)) {
        debug_print("add_to_favorites abort: already favorite");
        return;
    }
    Json entry = resolved_favorite(url, name.value_or(QString()), category, logo,
        hooks_.find_channel ? hooks_.find_channel(url) : std::nullopt);
    // The file keeps the address without the password: the entry names the
    // account that gives it back.
    settings::record_stream_account(entry, store_.config(), url);
    const QString resolved = settings::get_text(entry, "name");
    debug_print(QStringLiteral("resolved favorite name=") + textrules::quoted(resolved)
        + QStringLiteral(" category=") + textrules::quoted(settings::get_text(entry, "category"))
        + QStringLiteral(" logo=") + textrules::quoted(settings::get_text(entry, "logo")));
    lists_.favorites.push_back(entry);
    debug_print(QStringLiteral("favorites count is now %1; saving to %2")
                    .arg(lists_.favorites.size())
                    .arg(store_.config_path()));
    save_favorites();
    Prompts::current().information(window_, QCoreApplication::translate("MainWindow", "Favorites"),
        QCoreApplication::translate("MainWindow", "Added to favorites:") + QLatin1Char('\n')
            + resolved);
    emit favoritesChanged();
}

void UserListsController::remove_from_favorites(const QString &url)
{
    if (url.isEmpty()) {
        debug_print("remove_from_favorites abort: missing url");
        return;
    }
    debug_print(QStringLiteral("remove_from_favorites called url=") + textrules::quoted(url)
        + QStringLiteral(" count_before=%1").arg(lists_.favorites.size()));
    settings::ListPlaces found;
    found.size = lists_.favorites.size();
    lists_.favorites = favorites_without(lists_.favorites, url, &found.at);
    debug_print(QStringLiteral("remove_from_favorites count_after=%1; saving to %2")
                    .arg(lists_.favorites.size())
                    .arg(store_.config_path()));
    // Taken out of the settings where it stands: the settings hold the same
    // addresses as the list shown, and a list of millions made again for
    // one removal held the window for seconds and doubled its memory. They
    // stand at the places found in the list shown, which is not scanned again.
    const std::string address = url.toStdString();
    store_.remove_from_list(
        "favorites",
        [&address](const Json &entry) {
            const Json *stored = entry.is_object() ? settings::find_value(entry, "url") : &entry;
            return stored && stored->is_string()
                && stored->get_ref<const std::string &>() == address;
        },
        &found);
    emit favoritesChanged();
}

// --- watch later ---------------------------------------------------------------------

Json UserListsController::stored_watch_later() const
{
    return get_watch_later(store_.get_list("watchLater"));
}

void UserListsController::take_stored_lists()
{
    FavoriteList favorites = load_favorites();
    if (!(favorites == lists_.favorites)) {
        lists_.favorites = std::move(favorites);
        if (state_.showing_favorites)
            show_favorites();
    }
    Json watch_later = stored_watch_later();
    if (watch_later != lists_.watch_later) {
        lists_.watch_later = std::move(watch_later);
        if (state_.showing_watch_later)
            show_watch_later();
    }
}

void UserListsController::save_watch_later()
{
    // The settings store files each account copy's password in the credential
    // store and writes the copy without it.
    store_.update_value("watchLater", with_stored_held(lists_.watch_later, "watchLater"));
}

void UserListsController::add_to_watch_later(Json entry)
{
    if (!entry.is_object())
        return;
    // Added again from a page opened outside its category, an entry keeps
    // the category it was first added from (the parental check reads it).
    if (settings::get_text(entry, "category").isEmpty()) {
        const QString key = watch_later_key(entry);
        for (const Json &old : lists_.watch_later)
            if (!key.isEmpty() && watch_later_key(old) == key
                && !settings::get_text(old, "category").isEmpty())
                entry["category"] = old["category"];
    }
    const QString title = QCoreApplication::translate("MainWindow", "Watch Later");
    const std::optional<Json> list = watch_later_with(lists_.watch_later, entry);
    if (!list) {
        Prompts::current().warning(window_, title,
            QCoreApplication::translate("MainWindow", "Missing item id; cannot add."));
        return;
    }
    lists_.watch_later = *list;
    save_watch_later();
    Prompts::current().information(
        window_, title, QCoreApplication::translate("MainWindow", "Added to watch later."));
}

void UserListsController::remove_from_watch_later(const QString &key_arg)
{
    QString key = key_arg;
    const std::optional<Json> &current = lists_.current_watch_later_entry;
    if (key.isEmpty() && current && current->is_object())
        key = watch_later_qualified(*current, watch_later_built_key(*current));
    const auto not_found = [this] {
        Prompts::current().warning(window_,
            QCoreApplication::translate("MainWindow", "Watch Later"),
            QCoreApplication::translate("MainWindow", "Entry not found; nothing removed."));
    };
    if (key.isEmpty()) {
        not_found();
        return;
    }
    const std::size_t before = lists_.watch_later.size();
    Json kept = watch_later_without(lists_.watch_later, key);
    if (kept.size() == before) {
        not_found();
        return;
    }
    lists_.watch_later = std::move(kept);
    save_watch_later();
    emit watchLaterRemoved();
}

QString UserListsController::stored_account_password(
    const QString &server, const QString &username, const QString &name) const
{
    // The settings store has put every password it keeps back into the
    // in-memory document; the entry's own account first, by its name.
    const Json *acc = settings::stream_account(store_.config(), server, username, name);
    return acc ? settings::get_text(*acc, "password") : QString();
}

bool UserListsController::ensure_xtream_account_for_entry(const Json &entry)
{
    const Json *copy = settings::find_value(entry, "account");
    if (!entry.is_object() || !copy || !copy->is_object())
        return true;
    const QString server = settings::get_text(*copy, "server");
    const QString username = settings::get_text(*copy, "username");
    const QString name = settings::get_text(*copy, "name");
    QString password = settings::get_text(*copy, "password");
    if (password.isEmpty())
        password = stored_account_password(server, username, name);
    // The credential store did not give the password back (locked, slow or
    // absent): say what is missing and where to give it.
    if (password.isEmpty() && !server.isEmpty() && !username.isEmpty()) {
        settings::tell_password_missing(window_,
            QCoreApplication::translate("MainWindow", "Watch Later"), store_, copy,
            name.isEmpty() ? server : name);
        return false;
    }
    // The open account is the entry's own when it logs in the same way: two
    // accounts of one server and user name each keep their own password.
    if (hooks_.account_is_open && hooks_.account_is_open(server, username, password))
        return true;
    // A saved account of this name that now points elsewhere is the user's
    // own: the copy is loaded without being saved over it.
    const Json saved = xtream::find_xtream_account(store_.config(),
        name.isEmpty() ? xtream::normalize_xtream_server(server) : textrules::strip(name));
    const bool other_account = saved.is_object()
        && (xtream::normalize_xtream_server(settings::get_text(saved, "server"))
                != xtream::normalize_xtream_server(server)
            || textrules::strip(settings::get_text(saved, "username"))
                != textrules::strip(username));
    const bool keep_view = state_.showing_watch_later;
    if (hooks_.load_xtream_account)
        hooks_.load_xtream_account(name, username, password, server, !keep_view, !other_account);
    return true;
}

// --- starred categories ----------------------------------------------------------------

void UserListsController::star_category(const QString &category)
{
    if (category.isEmpty())
        return;
    if (!starred_.contains(category)) {
        starred_.append(category);
        store_.update_value("favoriteCategories", text_array(starred_));
    }
    emit categoryStarsChanged();
}

void UserListsController::unstar_category(const QString &category)
{
    if (category.isEmpty())
        return;
    QStringList kept;
    for (const QString &name : std::as_const(starred_))
        if (name != category)
            kept.append(name);
    starred_ = kept;
    store_.update_value("favoriteCategories", text_array(starred_));
    emit categoryStarsChanged();
}

bool UserListsController::is_xtream_category_favorite(const QString &category_name) const
{
    for (const Json &fav : xtream::get_xtream_favorite_categories(store_.config()))
        if (settings::get_text(fav, "name") == category_name)
            return true;
    return false;
}

void UserListsController::star_xtream_category(
    const QString &category_name, const Json &category_id, const std::optional<QString> &kind)
{
    Json list = xtream::get_xtream_favorite_categories(store_.config());
    for (const Json &fav : list)
        if (settings::get_text(fav, "name") == category_name)
            return;
    Json section = nullptr;
    if (kind && !kind->isEmpty())
        section = settings::to_std(*kind);
    else if (state_.xtream_current_kind)
        section = settings::to_std(*state_.xtream_current_kind);
    list.push_back(Json { { "name", settings::to_std(category_name) }, { "kind", section },
        { "category_id", category_id } });
    store_.update_value("xtreamFavoriteCategories", list);
    emit xtreamStarsChanged();
}

void UserListsController::unstar_xtream_category(const QString &category_name)
{
    const Json list = xtream::get_xtream_favorite_categories(store_.config());
    Json kept = Json::array();
    for (const Json &fav : list)
        if (settings::get_text(fav, "name") != category_name)
            kept.push_back(fav);
    if (kept.size() != list.size())
        store_.update_value("xtreamFavoriteCategories", kept);
    emit xtreamStarsChanged();
}

// --- the views ---------------------------------------------------------------------------

void UserListsController::open_view(bool favorites_view, bool recent_view, bool watch_later_view)
{
    hooks_.leave_offline_playback();
    lists_.previous_view_state
        = UserLists::PreviousViewState { state_.current_category, hooks_.search_text() };
    state_.showing_favorites = favorites_view;
    state_.showing_recent = recent_view;
    state_.showing_watch_later = watch_later_view;
    state_.showing_categories = false;
    state_.showing_detail = false;
    hooks_.show_video_page();
    hooks_.clear_list();
}

namespace {

// What the rows of one favourites view share: the list as the view opened
// on it, the default logo and the size of a row that fits on one line.
struct FavoriteRows
{
    FavoriteList list;
    QIcon icon;
    std::optional<QSize> one_line_hint;
};

// A favourite's row. What it shows is read from the list when asked: a
// million rows that each stored their text, address, name, logo, tooltip and
// size would take half a gigabyte.
class FavoriteRow : public QListWidgetItem
{
public:
    FavoriteRow(std::shared_ptr<const FavoriteRows> rows, std::size_t index)
        : rows_(std::move(rows))
        , index_(index)
    { }
    // Whether the row takes the one-line size rather than being measured.
    void set_one_line(bool one_line) { one_line_ = one_line; }

    QVariant data(int role) const override
    {
        // What was set on the row since (its logo, once loaded) comes first.
        QVariant set = QListWidgetItem::data(role);
        if (set.isValid())
            return set;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return row_text();
        case Qt::ToolTipRole:
            return textrules::strip(row_text());
        case Qt::DecorationRole:
            return rows_->icon.isNull() ? QVariant() : QVariant(rows_->icon);
        case Qt::SizeHintRole:
            return one_line_ && rows_->one_line_hint ? QVariant(*rows_->one_line_hint) : QVariant();
        case ROLE_DATA:
            return url();
        case ROLE_RAW_NAME:
            return name();
        default:
            return set;
        }
    }

    QListWidgetItem *clone() const override { return new FavoriteRow(*this); }

    QString url() const { return rows_->list.text(index_, FavoriteList::URL); }
    QString name() const
    {
        const QString n = rows_->list.text(index_, FavoriteList::NAME);
        return n.isEmpty() ? url() : n;
    }
    QString row_text() const
    {
        return favorite_row_text(name(), rows_->list.text(index_, FavoriteList::CATEGORY));
    }

private:
    std::shared_ptr<const FavoriteRows> rows_;
    std::size_t index_;
    bool one_line_ = false;
};

} // namespace

void UserListsController::show_favorites()
{
    open_view(true, false, false);
    SidebarFill &fill = hooks_.sidebar_fill();
    auto rows = std::make_shared<FavoriteRows>();
    rows->list = lists_.favorites;
    rows->icon = hooks_.default_icon().value_or(QIcon());
    // A record without an address gets no row.
    auto shown = std::make_shared<std::vector<std::size_t>>();
    shown->reserve(rows->list.size());
    for (std::size_t i = 0; i < rows->list.size(); ++i)
        if (rows->list.has_address(i))
            shown->push_back(i);
    // A million rows go in a slice per turn: the window answers meanwhile.
    fill.start_rows(qsizetype(shown->size()),
        [&fill, rows, shown, find_channel = hooks_.find_channel](qsizetype k) {
            if (k == 0)
                rows->one_line_hint = fill.row_hint;
            const std::size_t i = (*shown)[std::size_t(k)];
            auto *row = new FavoriteRow(rows, i);
            row->set_one_line(fill.fits_one_line(row->row_text()));
            QString logo = rows->list.text(i, FavoriteList::LOGO);
            if (logo.isEmpty() && find_channel)
                if (const std::optional<Channel> ch = find_channel(row->url()))
                    logo = ch->logo().value_or(QString());
            return SidebarFill::Row { row, logo };
        });
    if (lists_.favorites.empty())
        list_->addItem(
            make_note_row(QCoreApplication::translate("MainWindow", "(No favorites yet)")));
    hooks_.refresh_title(QCoreApplication::translate("MainWindow", "Favorites"));
}

void UserListsController::show_watch_later()
{
    open_view(false, false, true);
    for (Json &entry : lists_.watch_later) {
        if (!entry.is_object())
            continue;
        if (!entry.contains("key"))
            entry["key"] = settings::to_std(watch_later_built_key(entry));
        const QString text = watch_later_row_text(entry);
        auto *row = new QListWidgetItem(text);
        row->setData(ROLE_DATA, settings::to_variant(entry));
        list_->addItem(row);
        apply_item_tooltip(row, text);
    }
    if (lists_.watch_later.empty())
        list_->addItem(
            make_note_row(QCoreApplication::translate("MainWindow", "(No watch later items)")));
    hooks_.refresh_title(QCoreApplication::translate("MainWindow", "Watch Later"));
}

void UserListsController::show_recent_channels()
{
    open_view(false, true, false);
    fill_recent_rows();
}

void UserListsController::refresh_recent_view()
{
    if (!state_.showing_recent)
        return;
    const int scrolled = list_->verticalScrollBar()->value();
    const QListWidgetItem *chosen = list_->currentItem();
    const QString chosen_url = chosen ? chosen->data(ROLE_DATA).toString() : QString();
    hooks_.clear_list();
    fill_recent_rows();
    for (int row = 0; !chosen_url.isEmpty() && row < list_->count(); ++row)
        if (list_->item(row)->data(ROLE_DATA).toString() == chosen_url) {
            list_->setCurrentRow(row);
            break;
        }
    list_->verticalScrollBar()->setValue(scrolled);
}

void UserListsController::fill_recent_rows()
{
    const std::optional<QIcon> default_icon = hooks_.default_icon();
    Json kept = Json::array();
    bool skipped = false;
    int position = 0;
    for (const Json &entry : lists_.recent_channels) {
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
        const QString text = pos == 0
            ? QCoreApplication::translate("MainWindow", "{name} (Last played)")
                  .replace(QStringLiteral("{name}"), name)
            : name;
        auto *row = new QListWidgetItem(text);
        row->setData(ROLE_DATA, url);
        row->setData(ROLE_RAW_NAME, name);
        const Json *resume = settings::find_value(entry, "resume_key");
        row->setData(ROLE_META, resume ? settings::to_variant(*resume) : QVariant());
        const Json *type = settings::find_value(entry, "type");
        row->setData(ROLE_ENTRY_TYPE, type ? settings::to_variant(*type) : QVariant());
        if (default_icon)
            row->setIcon(*default_icon);
        list_->addItem(row);
        apply_item_tooltip(row, text);
        if (hooks_.find_channel)
            if (const std::optional<Channel> ch = hooks_.find_channel(url))
                if (const QString logo = ch->logo().value_or(QString()); !logo.isEmpty())
                    hooks_.queue_icon(logo, row);
    }
    hooks_.start_icon_queue();
    if (skipped)
        lists_.recent_channels = kept;
    if (lists_.recent_channels.empty())
        list_->addItem(make_note_row(
            QCoreApplication::translate("MainWindow", "(No recent channels yet)")));
    else if (skipped)
        hooks_.save_recent_channels();
    hooks_.refresh_visible_epg();
}

} // namespace channels
