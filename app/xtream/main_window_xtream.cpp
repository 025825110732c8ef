// The main window's side of the Xtream browser: the player API of the open
// account, activating an account, the catalogue root, the category and item
// lists and their search. The account, the caches and the requests in flight
// live in xtream::XtreamBrowser; the reading of the server's answers in
// xtream_catalog.h. Catalogue requests run on worker threads behind the
// loading overlay; only the newest one for the open account is applied.

#include "main_window.h"

#include "channels/scroll_memory.h"
#include "channels/search_pipeline.h"
#include "channels/sidebar_rows.h"
#include "config_values.h"
#include "debug.h"
#include "guide_sources.h"
#include "json_variant.h"
#include "logo_queue.h"
#include "prompts.h"
#include "text_rules.h"
#include "xtream_accounts.h"
#include "xtream_browser.h"
#include "xtream_rows.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>

using platform::debug_print;
using settings::Json;

namespace {

// Python's repr of a text, as the diagnostic lines quote names and addresses.
QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString text_of(const Json &record, const char *key)
{
    return settings::get_text(record, key);
}

} // namespace

void MainWindow::_init_xtream()
{
    // Results of the catalogue jobs travel from the worker to the window inside QVariants that
    // hold these types.
    qRegisterMetaType<xtream::CategoryList>();
    qRegisterMetaType<xtream::ItemList>();
    qRegisterMetaType<xtream::LoadedItems>();
    // Must exist before any other method here asks for the account, the caches or the requests,
    // because _xtream is used without a null check.
    _xtream = new xtream::XtreamBrowser(this);
}

// The reference points into the browser's own state. Work that outlives the current call, such as
// a job or a button's action, needs a copy.
const std::optional<settings::Json> &MainWindow::xtream_account() const
{
    return _xtream->account();
}

const QHash<QString, xtream::CategoryList> &MainWindow::xtream_categories_cache() const
{
    return _xtream->categories_cache;
}

// The whole list of the open category. A search draws a filtered list but leaves this one as it
// is, so removing the search text can bring every row back.
const xtream::ItemList &MainWindow::xtream_current_items() const
{
    return _xtream->current_items;
}

// --- player API ------------------------------------------------------------------

QString MainWindow::_normalize_xtream_server(const QString &server)
{
    return xtream::normalize_xtream_server(server);
}

// Collects what a request needs from the open account as plain values, or nothing when no account
// is open.
std::optional<xtream::AccountConnection> MainWindow::_xtream_connection() const
{
    const std::optional<Json> &account = xtream_account();
    if (!account)
        return std::nullopt;
    xtream::AccountConnection c;
    c.server = text_of(*account, "server");
    c.username = text_of(*account, "username");
    c.password = text_of(*account, "password");
    // User agent and proxies come from the account's entry, so requests for different accounts can
    // go out with different network settings.
    c.user_agent = _entry_user_agent(*account);
    c.proxies = _entry_proxies(*account);
    return c;
}

// Reads the window's state and gives back a self-contained request. Callers run this part before
// starting a job, so the worker does not need the window. Without an open account it hands on an
// empty connection.
xtream::XtreamRequest MainWindow::_prepare_xtream_request(
    const QString &action, const xtream::ExtraParams &extra_params, double timeout) const
{
    return xtream::prepare_request(_xtream_connection(), action, extra_params, timeout);
}

// Performs the request in the calling thread and returns the answer itself, so the caller waits.
// The detail and catalogue pages go through their request lines instead.
settings::Json MainWindow::_xtream_request(
    const QString &action, const xtream::ExtraParams &extra_params, double timeout) const
{
    return xtream::perform_request(_prepare_xtream_request(action, extra_params, timeout));
}

// Has two ways to fail: it throws when no account is open and returns an empty text when no
// address can be built. Callers have to deal with both.
QString MainWindow::_xtream_build_url(
    const QString &kind, const QString &stream_id, const QString &extension) const
{
    const std::optional<Json> &account = xtream_account();
    if (!account)
        throw xtream::XtreamError(QStringLiteral("Xtream account is not configured"));
    const QString url
        = xtream::build_stream_url(text_of(*account, "server"), text_of(*account, "username"),
            text_of(*account, "password"), kind, stream_id, extension, xtream_live_extension);
    if (url.isEmpty())
        return url;
    const QString section = xtream::stream_section(kind);
    debug_print(QStringLiteral("Xtream ") + section + QStringLiteral(" URL: ") + url);
    return url;
}

// --- saved accounts ------------------------------------------------------------

settings::Json MainWindow::_get_xtream_accounts() const
{
    return xtream::get_xtream_accounts(config());
}

settings::Json MainWindow::_get_xtream_favorite_categories() const
{
    return xtream::get_xtream_favorite_categories(config());
}

// --- activation and the root ---------------------------------------------------

void MainWindow::load_xtream_account(const QString &name, const QString &username,
    const QString &password, const QString &server, bool show_root, bool save)
{
    const QString server_n = _normalize_xtream_server(server);
    const QString user = textrules::strip(username);
    const QString pass = textrules::strip(password);
    QString account_name = textrules::strip(name);
    // A nameless account goes under its normalized server address, which then also serves as the
    // key for finding and storing it.
    if (account_name.isEmpty())
        account_name = server_n;
    // The record saved earlier under this name is handed to activated_record together with the
    // values entered now.
    const Json stored = xtream::find_xtream_account(config(), account_name);

    // Refused before the browser is reset or any setting is written, so the account open until now
    // stays in use. The name is not tested, because it has already fallen back to the server.
    if (server_n.isEmpty() || user.isEmpty() || pass.isEmpty()) {
        Prompts::current().warning(
            this, tr("Xtream API"), tr("Name, username, password, and server are required."));
        return;
    }

    Json record = xtream::activated_record(account_name, user, pass, server_n, stored);
    // The guide file the account already has travels with the record.
    if (text_of(record, "epg_path").isEmpty())
        if (const auto found = _epg_cached_path_for_url(guide::xtream_guide_url(record)))
            record["epg_path"] = found->toStdString();
    // A request still running for the previous account is dropped with its
    // overlay.
    if (_xtream->reset(record))
        hide_loading_overlay();

    // The section and the remembered search belong to the previous account, so both are dropped as
    // the new one starts at its root.
    xtream_mode = true;
    xtream_level = QStringLiteral("root");
    xtream_current_kind.reset();
    _search_before_category.reset();

    // An unsaved account is not reopened at the next start either: a reopen
    // would save it.
    if (save) {
        // The account is stored into the saved list by name, and the two values after it record
        // what was open last.
        _update_config_value(QStringLiteral("xtreamAccounts"),
            xtream::store_account_by_name(
                _get_config_list(QStringLiteral("xtreamAccounts")), record));
        _update_config_value(QStringLiteral("lastPlaylistType"), "xtream");
        _update_config_value(QStringLiteral("lastXtreamAccount"), record);
    }
    // The guide is looked up by a key made from the source type and the account name, so the name
    // must be final here, after the fallback to the server.
    _ensure_epg_index_loaded(guide::source_key(QStringLiteral("xtream"), account_name));
    _schedule_startup_epg_reload();

    _apply_entry_network_to_player(record);

    current_playlist_name = account_name;
    _refresh_playlist_header();

    // A caller that does not want the root gets the account switched while the lists and the
    // sidebar stay as they are.
    if (!show_root)
        return;
    // The channels and categories of the source shown before are emptied before the root is drawn,
    // so none of them remains behind the Xtream rows.
    channels.clear();
    channels_by_category.clear();
    categories.clear();
    _clear_sidebar();
    _clear_channel_icons();
    searchEdit->clear();
    show_xtream_root();
}

void MainWindow::show_xtream_root(bool keep_video_page)
{
    _reset_offline_playback_if_active();
    // With keep_video_page the right pane is left alone; otherwise an open detail page gives way
    // to the video.
    if (!keep_video_page)
        _show_video_page();
    showing_categories = true;
    showing_favorites = showing_watch_later = showing_recent = false;
    _clear_sidebar();
    _clear_channel_icons();
    current_category.reset();
    // No search at the root: there is no list to filter until a section is opened, and the hint
    // tells the user so.
    _set_search_state(
        false, tr("Search streams..."), tr("Choose a category first to search."), true);

    for (QListWidgetItem *row : channels::make_pseudo_rows())
        sidebar->addItem(row);
    // Each section row shows a translated label but carries its target in ROLE_DATA, so the plain
    // kind does not depend on the language.
    for (const char *kind : { "live", "vod", "series" }) {
        const QString k = QLatin1String(kind);
        auto *row = new QListWidgetItem(_xtream_kind_label(k));
        row->setData(channels::ROLE_DATA, channels::xtream_root_target(k));
        sidebar->addItem(row);
    }

    const Json favs = _get_xtream_favorite_categories();
    if (!favs.empty()) {
        sidebar->addItem(channels::make_note_row(
            QStringLiteral("─── ") + tr("Favorite Categories") + QStringLiteral(" ───")));
        for (const Json &fav : favs) {
            const QString fav_name = text_of(fav, "name");
            const QString kind = text_of(fav, "kind");
            // A favourite without a name or a kind could not be labelled or opened, so it gets no
            // row.
            if (fav_name.isEmpty() || kind.isEmpty())
                continue;
            auto *row = new QListWidgetItem(QString::fromUtf8(channels::STAR_PREFIX) + fav_name);
            // The star is part of the visible text only; the target takes the plain name. A
            // favourite without a category_id passes on a null value.
            row->setData(channels::ROLE_DATA,
                channels::xtream_fav_category_target(
                    kind, settings::to_variant(fav.value("category_id", Json())), fav_name));
            _apply_item_tooltip(row, fav_name);
            sidebar->addItem(row);
        }
    }
    // show_xtream_search_results acts on the levels "category_list" and "items", so at this level
    // a search text changes nothing.
    xtream_level = QStringLiteral("root");
    _refresh_window_title(tr("Xtream API"));
}

// The counterpart of _show_detail_page: brings page 0 of the right pane forward and marks the
// detail page as left. The window title is refreshed without a text, so callers that want their
// own set it afterwards.
void MainWindow::_show_video_page()
{
    if (rightStack)
        rightStack->setCurrentIndex(0);
    showing_detail = false;
    _show_video_placeholder(_should_show_placeholder());
    _refresh_window_title();
}

// --- catalogue requests --------------------------------------------------------

void MainWindow::_start_xtream_catalogue_request(const QString &action,
    const xtream::ExtraParams &extra_params, double timeout, const QString &overlay_text,
    const QString &failure_title, std::function<QVariant(const net::HttpResponse &)> read,
    std::function<void(const QVariant &)> apply)
{
    // Earlier requests go silent before the overlay lets events through.
    const quint64 token = _xtream->supersede();
    show_loading_overlay(overlay_text);
    // Used for a request that cannot be prepared as well as for one that fails later, so both end
    // with the same message and with the overlay taken down.
    const auto fail = [this, failure_title](const QString &text) {
        Prompts::current().warning(
            this, tr("Xtream API"), failure_title + QLatin1Char('\n') + text);
        hide_loading_overlay();
    };
    xtream::XtreamRequest request;
    // A failure here is reported at once and no job is started. The token taken above has already
    // silenced the earlier requests.
    try {
        request = _prepare_xtream_request(action, extra_params, timeout);
    } catch (const xtream::XtreamError &e) {
        fail(e.message());
        return;
    }
    // The read function runs inside the job and must not touch the window; apply gets its result
    // afterwards and may. That is why callers give read copies of the settings it needs.
    _xtream->start(
        token, action,
        [request, read = std::move(read)](const std::atomic<bool> &cancelled) {
            return read(xtream::fetch_answer(request, &cancelled));
        },
        [this, apply = std::move(apply)](const QVariant &result) {
            // The overlay stays up until the list has been applied, and it comes down even when
            // apply returns early on an empty answer.
            apply(result);
            hide_loading_overlay();
        },
        fail);
}

// --- category lists ------------------------------------------------------------

void MainWindow::load_xtream_categories(const QString &kind)
{
    // An unknown section is ignored before the current kind or the search text is touched.
    if (!xtream::is_section_kind(kind))
        return;
    // Set before the answer arrives. The category search and the title of the item list read the
    // section from here.
    xtream_current_kind = kind;
    searchEdit->clear();
    _start_xtream_catalogue_request(
        xtream::categories_action(kind), {}, _xtream->categories_timeout,
        tr("Loading {kind} categories...")
            .replace(QStringLiteral("{kind}"), _xtream_kind_label(kind)),
        tr("Failed to load categories:"),
        [](const net::HttpResponse &response) {
            // The refusal is checked before parsing, so a refused request ends as a failure with
            // its message and is not taken for an empty list of categories.
            const Json answer = xtream::decode_answer(response);
            xtream::check_refusal(answer);
            return QVariant::fromValue(xtream::parse_categories(answer));
        },
        [this, kind](const QVariant &result) {
            const auto list = result.value<xtream::CategoryList>();
            // Kept per section, so that searching the categories filters this list without asking
            // the server again. A new load replaces the entry.
            _xtream->categories_cache.insert(kind, list);
            show_xtream_categories(kind, list);
        });
}

// Draws either the full list or a search result. from_search marks the result of a search, for
// which an empty list is normal.
void MainWindow::show_xtream_categories(
    const QString &kind, const xtream::CategoryList &list, bool keep_video_page, bool from_search)
{
    _reset_offline_playback_if_active();
    if (!keep_video_page)
        _show_video_page();
    // Emptying and refilling the sidebar moves its scroll bar. Suppression keeps those moves from
    // being taken for the user's own scrolling.
    _category_scroll->suppress = true;
    showing_categories = true;
    showing_favorites = showing_watch_later = showing_recent = false;
    current_category.reset();
    _clear_sidebar();
    _clear_channel_icons();
    _set_search_state(true, tr("Search categories..."), QString(), !from_search);

    // An empty section returns to the root with a message. An empty search result stays, so the
    // user can go on changing the text.
    if (list.isEmpty() && !from_search) {
        Prompts::current().information(this, tr("Xtream API"), tr("No items in this category."));
        show_xtream_root();
        return;
    }

    const QStringList protected_names = _get_protected_categories();
    // Turned into sets because each category is looked up in both, and a section can hold many.
    const QSet<QString> locked(protected_names.begin(), protected_names.end());
    const QStringList fav_names = xtream::xtream_favorite_names(config());
    const QSet<QString> starred(fav_names.begin(), fav_names.end());
    for (const xtream::XtreamCategory &c :
        xtream::category_display_order(list, starred, category_sort_order)) {
        // Stars and locks are matched by the raw name, while the translated "Unnamed" is for
        // display only. A category that is both starred and locked gets the star first, then the
        // lock, then its name.
        const QString raw = xtream::category_display_name(c);
        const QString shown = c.name.isEmpty() ? tr("Unnamed") : c.name;
        QString text;
        if (starred.contains(raw))
            text += QString::fromUtf8(channels::STAR_PREFIX);
        if (locked.contains(raw))
            text += QString::fromUtf8(channels::LOCK_PREFIX);
        auto *row = new QListWidgetItem(text + shown);
        // The target takes the raw name without star or lock, so opening the row does not depend
        // on the decoration.
        row->setData(channels::ROLE_DATA, channels::xtream_cat_target(kind, c.id, raw));
        _apply_item_tooltip(row,
            locked.contains(raw) ? tr("{name} (Protected)").replace(QStringLiteral("{name}"), shown)
                                 : shown);
        sidebar->addItem(row);
    }

    xtream_level = QStringLiteral("category_list");
    _refresh_window_title(_xtream_kind_label(kind));
    _restore_category_scroll(QStringLiteral("xtream"));
    // With no scroll value to restore, suppression is lifted here, on the next turn of the event
    // loop, when events already waiting from the refill have been handled.
    if (!_category_scroll->xtream_category_scroll)
        QTimer::singleShot(0, this, [this] { _clear_category_scroll_suppress(); });
}

// --- item lists ----------------------------------------------------------------

void MainWindow::load_xtream_items_for_category(
    const QString &kind, const QString &category_id, const QString &category_name)
{
    if (category_id.isEmpty())
        return;
    // Copied now: the worker builds the live addresses without the window.
    xtream::StreamAddressing addressing;
    // Without an open account the addressing stays blank; no harm comes of it, because preparing
    // the request then ends in the failure message.
    if (const std::optional<Json> &account = xtream_account()) {
        addressing.server = text_of(*account, "server");
        addressing.username = text_of(*account, "username");
        addressing.password = text_of(*account, "password");
    }
    addressing.live_extension = xtream_live_extension;
    const QString overlay
        = tr("Loading {name}...")
              .replace(QStringLiteral("{name}"), category_name.isEmpty() ? kind : category_name);
    const QString action = xtream::items_action(kind);
    // An unknown kind has no action to ask for, so it ends here with a message and without
    // superseding a running request.
    if (action.isEmpty()) {
        show_loading_overlay(overlay);
        searchEdit->clear();
        Prompts::current().warning(this, tr("Xtream API"),
            tr("Failed to load items:") + QLatin1Char('\n')
                + QStringLiteral("Unknown catalogue section: ") + kind);
        hide_loading_overlay();
        return;
    }
    searchEdit->clear();
    _start_xtream_catalogue_request(
        action, { { QStringLiteral("category_id"), category_id } }, _xtream->items_timeout, overlay,
        tr("Failed to load items:"),
        [kind, addressing, order = channel_sort_order](const net::HttpResponse &response) {
            xtream::LoadedItems loaded;
            // The body is read together with the kind and the addressing, so live items leave the
            // worker with their addresses already built.
            loaded.items = xtream::read_items_answer(response.body, response.url, kind, addressing);
            loaded.order = order;
            // Sorting is done in the job, so a large category does not block the window. The order
            // used is stored beside the result, since the setting may have changed by the time it
            // is applied.
            loaded.ordered = xtream::sort_items(loaded.items, order);
            return QVariant::fromValue(loaded);
        },
        [this, kind, category_name](const QVariant &result) {
            auto loaded = result.value<xtream::LoadedItems>();
            const xtream::ItemList &items = loaded.items;
            // Returns before any state is changed, so the category list stays on screen and
            // remains searchable.
            if (items.isEmpty()) {
                Prompts::current().information(
                    this, tr("Xtream API"), tr("No items in this category."));
                return;
            }
            // The old list is held until the new rows are drawn, because the rows still in the
            // sidebar share its data.
            xtream::ItemList previous = std::exchange(_xtream->current_items, items);
            xtream::release_later(std::exchange(_xtream->ordered_items,
                xtream::XtreamBrowser::OrderedItems {
                    items, loaded.order, std::move(loaded.ordered) }));
            // Must be set before drawing: _render_xtream_items copies it into the data shared by
            // the rows.
            current_category = category_name;
            _render_xtream_items(items);
            xtream_level = QStringLiteral("items");
            _set_search_state(true, _xtream_search_placeholder(kind), QString(), true);
            // Its rows are gone now; what they shared goes with the list.
            xtream::release_later(std::move(previous));
        });
}

// Draws a full list or a search result; the caller decides which items. Everything the rows have
// in common is put in one shared block, and each row keeps that block and its own index.
void MainWindow::_render_xtream_items(const xtream::ItemList &items)
{
    _show_video_page();
    showing_categories = showing_favorites = showing_watch_later = showing_recent = false;
    _clear_sidebar();
    _clear_channel_icons();
    _scroll_sidebar_to_top();

    auto rows = std::make_shared<xtream::ItemRows>();
    // Uses the sort order in force now, so redrawing the same items follows a changed setting.
    rows->items = _xtream->items_in_order(items, channel_sort_order);
    rows->category = current_category;
    // One copy of the account serves all rows of this drawing instead of one copy for each.
    if (xtream_account())
        rows->account = settings::to_variant(*xtream_account());
    rows->icon = default_icon.value_or(QIcon());
    rows->unnamed = tr("Unnamed");
    // The rows of the previous drawing are gone: what they shared is freed
    // away from this thread. The icon stays here.
    if (std::shared_ptr<xtream::ItemRows> previous = std::exchange(_xtream->shown_rows, rows)) {
        // An icon can hold pixmaps, which Qt allows only on the GUI thread, so it is let go here
        // before the rest is handed over.
        previous->icon = QIcon();
        xtream::release_later(std::move(previous));
    }
    const qsizetype count = rows->items.size();
    // Rows are made a step at a time: a category of many thousand streams
    // shows its first rows at once.
    auto make_row = [rows = std::shared_ptr<const xtream::ItemRows>(rows)](qsizetype i) {
        auto *row = new xtream::XtreamItemRow(rows, i);
        const xtream::XtreamItem &item = rows->items.at(i);
        if (item.kind == QLatin1String("live"))
            debug_print(QStringLiteral("xtream live item url stored: ") + quoted(item.url)
                + QStringLiteral(" id=") + item.id_text() + QStringLiteral(" name=")
                + quoted(rows->name(i)));
        channels::PendingSidebarRow pending;
        pending.item = row;
        // An item without a picture address leaves the logo unset, so the pending row does not
        // name an empty address.
        if (!item.logo.isEmpty())
            pending.logo = item.logo;
        return pending;
    };
    const QString title = xtream_current_kind ? _xtream_kind_label(xtream_current_kind) : QString();
    // With no rows the pipeline is not started, so the icon queue and the window title, which the
    // pipeline is otherwise given, are handled here.
    if (count == 0) {
        if (_logo_queue)
            _logo_queue->start_icon_queue();
        _refresh_window_title(title);
    } else {
        _search_pipeline->render_made_rows(count, make_row, title);
    }
    _refresh_visible_epg();
    // Scrolls once more on the next event-loop turn, because a layout still pending now could move
    // the list away from the top.
    QTimer::singleShot(0, this, [this] { _scroll_sidebar_to_top(); });
}

void MainWindow::_redisplay_xtream_items()
{
    // With no items loaded the sidebar is left alone, so a redisplay does not empty a category
    // list or the root.
    if (!xtream_current_items().isEmpty())
        _render_xtream_items(xtream_current_items());
}

// --- search --------------------------------------------------------------------

void MainWindow::show_xtream_search_results(const QString &text)
{
    if (!xtream_mode)
        return;
    const QString needle = xtream::search_needle(text);
    // The level decides what is searched: categories of the open section, or items of the open
    // category.
    if (xtream_level == QLatin1String("category_list") && xtream_current_kind) {
        const QString kind = *xtream_current_kind;
        // A section that is not cached gives an empty list rather than an error.
        const xtream::CategoryList cached = xtream_categories_cache().value(kind);
        // An emptied search draws the full list as a normal one, with from_search false. Both
        // cases keep the right pane as it is, unlike the item search below, whose drawing switches
        // to the video page.
        if (needle.isEmpty())
            show_xtream_categories(kind, cached, true, false);
        else
            show_xtream_categories(kind, xtream::filter_categories(cached, needle), true, true);
        return;
    }
    if (xtream_level == QLatin1String("items")) {
        // Filters the whole category each time and not the rows on screen, so shortening the text
        // brings items back.
        if (needle.isEmpty())
            _render_xtream_items(xtream_current_items());
        else
            _render_xtream_items(xtream::filter_items(xtream_current_items(), needle));
    }
}
