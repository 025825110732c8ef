/*
 * Drives the Xtream catalogue in the sidebar: opening an account, drawing the root, category and
 * item lists, searching them, and checking whether a panel still takes a saved login. Opening an
 * account resets the browser object with a new record, and request and address building then read
 * the login from that record. Category and item loads share one path: a token is taken, the
 * overlay goes up, a worker reads the answer, and the result is stored and drawn back here. The
 * view state is held by reference, so what a drawing method writes to the level and kind decides
 * what a later search works on.
 */
#include "xtream_controller.h"

#include "channels/sidebar_rows.h"
#include "config_names.h"
#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "debug.h"
#include "failure_text.h"
#include "guide_sources.h"
#include "json_variant.h"
#include "prompts.h"
#include "request_line.h"
#include "text_rules.h"
#include "xtream_accounts.h"
#include "xtream_browser.h"
#include "xtream_rows.h"

#include <QCoreApplication>
#include <QListWidgetItem>
#include <QTimer>

using platform::debug_print;

namespace xtream {

namespace {

QString text_of(const Json &record, const char *key)
{
    return settings::get_text(record, key);
}

} // namespace

// The window is the QObject parent, so Qt deletes the controller along with it. Copying the
// ListState copies references, not values: the variables behind them, like the store, have to
// outlive the controller.
XtreamController::XtreamController(
    QWidget *window, settings::ConfigStore &store, ListState state, Hooks hooks)
    : QObject(window)
    , window_(window)
    , store_(store)
    , state_(state)
    , hooks_(std::move(hooks))
    , browser_(new XtreamBrowser(this))
    , login_checks_(new RequestLine(this))
{
    // Results come back from the workers inside QVariants, as a CategoryList or a LoadedItems, so
    // the types are made known to Qt's meta-type system before the first request can start.
    qRegisterMetaType<CategoryList>();
    qRegisterMetaType<ItemList>();
    qRegisterMetaType<LoadedItems>();
}

// Refers to the browser's own optional, so after load_account the same reference shows the next
// account. Code that needs the login for longer takes a copy, as connection() does.
const std::optional<Json> &XtreamController::account() const
{
    return browser_->account();
}

const QHash<QString, CategoryList> &XtreamController::categories_cache() const
{
    return browser_->categories_cache;
}

const ItemList &XtreamController::current_items() const
{
    return browser_->current_items;
}

// --- player API ------------------------------------------------------------------

QString XtreamController::normalize_server(const QString &server)
{
    return normalize_xtream_server(server);
}

// Gives no value while no account is open, rather than a connection with empty fields. The result
// is a copy, so a request already prepared keeps its login when another account is opened.
std::optional<AccountConnection> XtreamController::connection() const
{
    const std::optional<Json> &open = account();
    if (!open)
        return std::nullopt;
    AccountConnection c;
    c.server = text_of(*open, "server");
    c.username = text_of(*open, "username");
    c.password = text_of(*open, "password");
    c.user_agent = hooks_.user_agent(*open);
    c.proxies = hooks_.proxies(*open);
    return c;
}

XtreamRequest XtreamController::prepare_request(
    const QString &action, const ExtraParams &extra_params, double timeout) const
{
    // The namespace has to be spelled out: inside the class the plain name finds this member,
    // which hides the free function.
    return xtream::prepare_request(connection(), action, extra_params, timeout);
}

// Takes no token and shows no overlay, so a newer catalogue load does not supersede it. The login
// is the one open at the time of the call.
Json XtreamController::request(
    const QString &action, const ExtraParams &extra_params, double timeout) const
{
    return perform_request(prepare_request(action, extra_params, timeout));
}

QString XtreamController::build_url(
    const QString &kind, const QString &stream_id, const QString &extension) const
{
    const std::optional<Json> &open = account();
    // Unlike connection(), this throws when no account is open, so a caller has to be ready for
    // the exception as well as for an empty address.
    if (!open)
        throw no_account_error();
    const QString url = build_stream_url(text_of(*open, "server"), text_of(*open, "username"),
        text_of(*open, "password"), kind, stream_id, extension, state_.live_extension);
    if (url.isEmpty())
        return url;
    const QString section = stream_section(kind);
    debug_print(QStringLiteral("Xtream ") + section + QStringLiteral(" URL: ") + url);
    return url;
}

// The address is matched against the saved accounts, not against the open one, so a stream of
// another saved account is checked too. Superseding comes before the early return: an address
// without a known login starts no check, yet still silences the one before it.
void XtreamController::check_stream_login(
    const QString &url, std::function<void(const QString &account)> refused)
{
    // An earlier check does not speak for this failure.
    const quint64 token = login_checks_->supersede();
    const settings::StreamLogins logins(store_.config());
    const auto parts = logins.split(url);
    const Json *account = parts ? logins.carrier(*parts) : nullptr;
    if (!account)
        return;
    // The hooks and the store are read here, on the calling thread. The worker captures this copy
    // by value and touches neither of them.
    AccountConnection c;
    c.server = normalize_server(text_of(*account, "server"));
    c.username = textrules::strip(text_of(*account, "username"));
    c.password = text_of(*account, "password");
    c.user_agent = hooks_.user_agent(*account);
    c.proxies = hooks_.proxies(*account);
    // An account saved without a name is reported by its normalised server address, so that
    // `refused` has something to show.
    QString name = text_of(*account, "name");
    if (name.isEmpty())
        name = c.server;
    // The failure handler is empty on purpose: a check that could not be completed is no refusal,
    // so it reports nothing. Only an answer of true reaches `refused`.
    login_checks_->start(
        token, QString(),
        [c](const std::atomic<bool> &cancelled) { return QVariant(login_refused(c, &cancelled)); },
        [name, refused = std::move(refused)](const QVariant &answer) {
            if (answer.toBool())
                refused(name);
        },
        [](const QString &) {});
}

bool XtreamController::login_check_running() const
{
    return login_checks_->request_in_flight();
}

void XtreamController::cancel_all(int msecs)
{
    // The two are cancelled one after the other, each with the full `msecs`, so the waits can add
    // up to more than `msecs`.
    browser_->cancel_all(msecs);
    login_checks_->cancel_all(msecs);
}

// --- saved accounts ------------------------------------------------------------

Json XtreamController::saved_accounts() const
{
    return get_xtream_accounts(store_.config());
}

Json XtreamController::favorite_categories() const
{
    return get_xtream_favorite_categories(store_.config());
}

// --- activation and the root ---------------------------------------------------

void XtreamController::load_account(const QString &name, const QString &username,
    const QString &password, const QString &server, bool show_root, bool save)
{
    // The fields are cleaned before they are tested, so a username made only of blanks counts as
    // missing. They are also the form in which the record is built, which take_edited_password
    // relies on when it compares.
    const QString server_n = normalize_server(server);
    const QString user = textrules::strip(username);
    const QString pass = textrules::strip(password);
    QString account_name = textrules::strip(name);
    // With the server as fallback name, an account without a name of its own can still be looked
    // up and stored by name.
    if (account_name.isEmpty())
        account_name = server_n;
    // Looked up under the final name and before anything is written: both the activated record and
    // the copy to be saved draw on the fields stored so far.
    const Json stored = find_xtream_account(store_.config(), account_name);

    if (server_n.isEmpty() || user.isEmpty() || pass.isEmpty()) {
        Prompts::current().warning(window_, QCoreApplication::translate("MainWindow", "Xtream API"),
            QCoreApplication::translate(
                "MainWindow", "Name, username, password, and server are required."));
        // Nothing has been changed up to here, so a refused entry leaves the account that is open
        // and its lists as they were.
        return;
    }

    Json record = activated_record(account_name, user, pass, server_n, stored);
    // The guide file the account already has travels with the record.
    if (text_of(record, "epg_path").isEmpty())
        if (const auto found = hooks_.cached_guide_path(guide::xtream_guide_url(record)))
            record["epg_path"] = found->toStdString();
    // A request still running for the previous account is dropped with its
    // overlay.
    if (browser_->reset(record))
        hooks_.hide_loading();

    // With the level at root and no kind, show_search_results finds nothing to filter until a
    // category or item list is shown.
    state_.xtream_mode = true;
    state_.level = QStringLiteral("root");
    state_.kind.reset();
    state_.search_before_category.reset();

    // An unsaved account is not reopened at the next start either: a reopen
    // would save it.
    if (save) {
        // The saved list gets a copy that keep_held_fields adjusts against the stored entry.
        // Working on a copy keeps that adjustment out of the record that is already open and is
        // written as the last account below.
        Json saved = record;
        settings::keep_held_fields(saved, stored);
        store_.update_value(
            "xtreamAccounts", store_account_by_name(store_.get_list("xtreamAccounts"), saved));
        store_.update_value("lastPlaylistType", "xtream");
        store_.update_value("lastXtreamAccount", record);
    }
    hooks_.account_opened(record, account_name);

    // With `show_root` false the account is open and Xtream mode is on, but the rows and the
    // loaded channels are left to the caller.
    if (!show_root)
        return;
    hooks_.forget_channels();
    hooks_.clear_list();
    hooks_.clear_search();
    // `this->` is needed because the bool parameter of the same name hides the method.
    this->show_root();
}

// Swaps only the password of the open record, without going through load_account, so the view
// state and the rows stay as they are. For example, with "old" open, "old" in `before` and "new"
// in `after`, the open account takes "new"; if it was opened with some third password, it is left
// alone.
void XtreamController::take_edited_password(const Json &before, const Json &after)
{
    const std::optional<Json> &open = account();
    const QString password = textrules::strip(text_of(after, "password"));
    if (!open || password.isEmpty() || password == text_of(*open, "password"))
        return;
    // Both sides are brought to one form before comparing: the open record was built from stripped
    // and normalised values, while the edited records may hold the text as it was typed.
    const QString server = normalize_server(text_of(before, "server"));
    const QString username = textrules::strip(text_of(before, "username"));
    // The account opened is the one edited, with the password it had.
    if (text_of(*open, "name") != textrules::strip(text_of(before, "name"))
        || normalize_server(text_of(*open, "server")) != server
        || text_of(*open, "username") != username
        || text_of(*open, "password") != textrules::strip(text_of(before, "password")))
        return;
    // A new server or username means a different login, so the password is not paired with the old
    // one. The name in `after` plays no part in this test.
    if (normalize_server(text_of(after, "server")) != server
        || textrules::strip(text_of(after, "username")) != username)
        return;
    browser_->take_password(password);
    debug_print(QStringLiteral("[XTREAM] The open account takes its edited password"));
}

// Draws from the labels and the saved configuration alone and sends no catalogue request. An empty
// answer to a category load also ends up here, by way of show_categories.
void XtreamController::show_root(bool keep_video_page)
{
    hooks_.leave_offline_playback();
    if (!keep_video_page)
        hooks_.show_video_page();
    state_.showing_categories = true;
    state_.showing_favorites = state_.showing_watch_later = state_.showing_recent = false;
    hooks_.clear_list();
    state_.current_category.reset();
    // The search field is switched off and emptied, with a tooltip saying why, since there is no
    // loaded list to filter at this level.
    hooks_.set_search_state(false, QCoreApplication::translate("MainWindow", "Search streams..."),
        QCoreApplication::translate("MainWindow", "Choose a category first to search."), true);

    for (QListWidgetItem *row : channels::make_pseudo_rows())
        hooks_.add_row(row);
    for (const char *kind : { "live", "vod", "series" }) {
        const QString k = QLatin1String(kind);
        auto *row = new QListWidgetItem(hooks_.kind_label(k));
        // The target carries the untranslated kind and only the label comes from the hook, so the
        // interface language does not affect what the row stands for.
        row->setData(channels::ROLE_DATA, channels::xtream_root_target(k));
        hooks_.add_row(row);
    }

    const Json favs = favorite_categories();
    if (!favs.empty()) {
        hooks_.add_row(channels::make_note_row(QStringLiteral("─── ")
            + QCoreApplication::translate("MainWindow", "Favorite Categories")
            + QStringLiteral(" ───")));
        for (const Json &fav : favs) {
            const QString fav_name = text_of(fav, "name");
            const QString kind = text_of(fav, "kind");
            // Without a name there is nothing to show, and without a kind no section to open, so
            // such an entry is passed over and the rest are still listed.
            if (fav_name.isEmpty() || kind.isEmpty())
                continue;
            auto *row = new QListWidgetItem(QString::fromUtf8(channels::STAR_PREFIX) + fav_name);
            // The star belongs to the label only; the target keeps the bare name. The id is handed
            // on in the JSON type it was saved with, and a missing one as null.
            row->setData(channels::ROLE_DATA,
                channels::xtream_fav_category_target(
                    kind, settings::to_variant(fav.value("category_id", Json())), fav_name));
            hooks_.apply_tooltip(row, fav_name);
            hooks_.add_row(row);
        }
    }
    state_.level = QStringLiteral("root");
    hooks_.refresh_title(QCoreApplication::translate("MainWindow", "Xtream API"));
}

// --- catalogue requests --------------------------------------------------------

void XtreamController::start_catalogue_request(const QString &action,
    const ExtraParams &extra_params, double timeout, const QString &overlay_text,
    const QString &failure_title, std::function<QVariant(const net::HttpResponse &)> read,
    std::function<void(const QVariant &)> apply)
{
    // Earlier requests go silent before the overlay lets events through.
    const quint64 token = browser_->supersede();
    // Cancel ends the transfer (the workers' cancel flag) and leaves the view
    // as it was, without a word: the user asked for it.
    hooks_.show_loading(overlay_text, [this, token] {
        // Each overlay's Cancel belongs to one request. If this request took token 5 and a newer
        // one has since taken 6, the numbers differ and the newer request and its overlay are left
        // alone.
        if (browser_->token() != token)
            return;
        browser_->supersede();
        hooks_.hide_loading();
    });
    // One handler serves both ways to fail: an error while the request is prepared on this thread,
    // and a failure reported by the worker. Either way the overlay is taken down at the end.
    const auto fail = [this, failure_title](const QString &text) {
        Prompts::current().warning(window_, QCoreApplication::translate("MainWindow", "Xtream API"),
            failure_title + QLatin1Char('\n') + net::shown_failure(text));
        hooks_.hide_loading();
    };
    XtreamRequest request;
    // The overlay is already up at this point, so an error has to be caught here. If it escaped,
    // the overlay would stay on screen.
    try {
        request = prepare_request(action, extra_params, timeout);
    } catch (const XtreamError &e) {
        fail(e.message());
        return;
    }
    // The worker's function holds the request and `read` by value and does not capture `this`. A
    // `read` passed in must keep to that too, and use neither the window nor the view state,
    // because it runs off the interface thread.
    browser_->start(
        token, action,
        [request, read = std::move(read)](
            const std::atomic<bool> &cancelled) { return read(fetch_answer(request, &cancelled)); },
        [this, apply = std::move(apply)](const QVariant &result) {
            // The overlay stays up while the result is stored and drawn. An `apply` may therefore
            // return early, as the one for an empty category does, without hiding the overlay
            // itself.
            apply(result);
            hooks_.hide_loading();
        },
        fail);
}

// --- category lists ------------------------------------------------------------

void XtreamController::load_categories(const QString &kind)
{
    // An unknown kind is dropped before the kind or the search text is touched, so the current
    // view stays usable.
    if (!is_section_kind(kind))
        return;
    state_.kind = kind;
    hooks_.clear_search();
    start_catalogue_request(
        categories_action(kind), {}, browser_->categories_timeout,
        QCoreApplication::translate("MainWindow", "Loading {kind} categories...")
            .replace(QStringLiteral("{kind}"), hooks_.kind_label(kind)),
        QCoreApplication::translate("MainWindow", "Failed to load categories:"),
        [](const net::HttpResponse &response) {
            const Json answer = decode_answer(response);
            // The refusal check has to come before the parse, since past this line the answer is
            // taken to be a category list.
            check_refusal(answer);
            return QVariant::fromValue(parse_categories(answer));
        },
        [this, kind](const QVariant &result) {
            const auto list = result.value<CategoryList>();
            // show_search_results filters the cached list, so the full list is stored before it is
            // shown. A reload replaces the earlier list of the same kind.
            browser_->categories_cache.insert(kind, list);
            show_categories(kind, list);
        });
}

void XtreamController::show_categories(
    const QString &kind, const CategoryList &list, bool keep_video_page, bool from_search)
{
    hooks_.leave_offline_playback();
    if (!keep_video_page)
        hooks_.show_video_page();
    // The scroll position is held before the list is cleared, so that emptying it does not disturb
    // what is remembered. Restoring waits until the rows exist again, at the end.
    hooks_.hold_category_scroll();
    state_.showing_categories = true;
    state_.showing_favorites = state_.showing_watch_later = state_.showing_recent = false;
    state_.current_category.reset();
    hooks_.clear_list();
    hooks_.set_search_state(true, QCoreApplication::translate("MainWindow", "Search categories..."),
        QString(), !from_search);

    // Only an unfiltered list that is empty brings up the box and the way back to the root. A
    // search without a match just shows no rows, so the user can go on typing.
    if (list.isEmpty() && !from_search) {
        Prompts::current().information(window_,
            QCoreApplication::translate("MainWindow", "Xtream API"),
            QCoreApplication::translate("MainWindow", "No items in this category."));
        show_root();
        return;
    }

    // Turned into sets because every category is looked up in them, some more than once, and a
    // list would be walked each time.
    const QStringList protected_names = hooks_.protected_categories();
    const QSet<QString> locked(protected_names.begin(), protected_names.end());
    const QStringList fav_names = xtream_favorite_names(store_.config());
    const QSet<QString> starred(fav_names.begin(), fav_names.end());
    for (const XtreamCategory &c :
        category_display_order(list, starred, state_.category_sort_order)) {
        // `raw` is the name that favourites and protection are matched by and that the target
        // carries. `shown` is for display only, so the translated "Unnamed" never gets into a
        // comparison or a target.
        const QString raw = category_display_name(c);
        const QString shown
            = c.name.isEmpty() ? QCoreApplication::translate("MainWindow", "Unnamed") : c.name;
        // The prefixes come in a fixed order, star before lock. A category called News that is
        // both starred and protected reads star, lock, News, and its tooltip is "News
        // (Protected)".
        QString text;
        if (starred.contains(raw))
            text += QString::fromUtf8(channels::STAR_PREFIX);
        if (locked.contains(raw))
            text += QString::fromUtf8(channels::LOCK_PREFIX);
        auto *row = new QListWidgetItem(text + shown);
        row->setData(channels::ROLE_DATA, channels::xtream_cat_target(kind, c.id, raw));
        hooks_.apply_tooltip(row,
            locked.contains(raw) ? QCoreApplication::translate("MainWindow", "{name} (Protected)")
                                       .replace(QStringLiteral("{name}"), shown)
                                 : shown);
        hooks_.add_row(row);
    }
    // As the channel list's fills report theirs: the rows are all there.
    platform::debug_print(QStringLiteral("[SIDEBAR] rows filled:"), int(list.size()));

    // This level together with the kind is what makes show_search_results treat typed text as a
    // category filter.
    state_.level = QStringLiteral("category_list");
    hooks_.refresh_title(hooks_.kind_label(kind));
    hooks_.restore_category_scroll();
}

// --- item lists ----------------------------------------------------------------

void XtreamController::load_items(
    const QString &kind, const QString &category_id, const QString &category_name)
{
    if (category_id.isEmpty())
        return;
    // Copied now: the worker builds the live addresses without the window.
    StreamAddressing addressing;
    if (const std::optional<Json> &open = account()) {
        addressing.server = text_of(*open, "server");
        addressing.username = text_of(*open, "username");
        addressing.password = text_of(*open, "password");
    }
    addressing.live_extension = state_.live_extension;
    const QString overlay
        = QCoreApplication::translate("MainWindow", "Loading {name}...")
              .replace(QStringLiteral("{name}"), category_name.isEmpty() ? kind : category_name);
    const QString action = items_action(kind);
    // No request is started for an unknown section, so the overlay gets no cancel function. The
    // message takes the same form as a failed load.
    if (action.isEmpty()) {
        hooks_.show_loading(overlay, nullptr);
        hooks_.clear_search();
        Prompts::current().warning(window_, QCoreApplication::translate("MainWindow", "Xtream API"),
            QCoreApplication::translate("MainWindow", "Failed to load items:") + QLatin1Char('\n')
                + QCoreApplication::translate("MainWindow", "Unknown catalogue section: {kind}")
                      .replace(QStringLiteral("{kind}"), kind));
        hooks_.hide_loading();
        return;
    }
    hooks_.clear_search();
    start_catalogue_request(
        action, { { QStringLiteral("category_id"), category_id } }, browser_->items_timeout,
        overlay, QCoreApplication::translate("MainWindow", "Failed to load items:"),
        [kind, addressing, order = state_.channel_sort_order](const net::HttpResponse &response) {
            // Sorting is done here on the worker, in the order that was set when the request
            // began. That order is recorded beside the sorted list because the setting can change
            // meanwhile, and render_items asks for the one in force when it draws.
            LoadedItems loaded;
            loaded.items = read_items_answer(response.body, response.url, kind, addressing);
            loaded.order = order;
            loaded.ordered = sort_items(loaded.items, order);
            return QVariant::fromValue(loaded);
        },
        [this, kind, category_name](const QVariant &result) {
            auto loaded = result.value<LoadedItems>();
            const ItemList &items = loaded.items;
            // Returns before any stored list or view state is replaced, so after an empty answer
            // the previous rows and category are still there and still match.
            if (items.isEmpty()) {
                Prompts::current().information(window_,
                    QCoreApplication::translate("MainWindow", "Xtream API"),
                    QCoreApplication::translate("MainWindow", "No items in this category."));
                return;
            }
            // The new lists go in before render_items, which draws through the browser's ordered
            // copy. The old list is moved to `previous` instead of being destroyed by the
            // assignment, since its rows are still on screen.
            ItemList previous = std::exchange(browser_->current_items, items);
            release_later(std::exchange(browser_->ordered_items,
                XtreamBrowser::OrderedItems { items, loaded.order, std::move(loaded.ordered) }));
            // Has to be set before the drawing, because render_items copies it into the data its
            // rows share.
            state_.current_category = category_name;
            render_items(items);
            // render_items leaves the level and the search field alone because searches and
            // redraws call it too; resetting the field there would wipe the text being typed.
            state_.level = QStringLiteral("items");
            hooks_.set_search_state(true, hooks_.search_placeholder(kind), QString(), true);
            // Its rows are gone now; what they shared goes with the list.
            release_later(std::move(previous));
        });
}

void XtreamController::render_items(const ItemList &items)
{
    hooks_.show_video_page();
    state_.showing_categories = state_.showing_favorites = state_.showing_watch_later
        = state_.showing_recent = false;
    hooks_.clear_list();
    hooks_.scroll_to_top();

    // What the rows have in common is gathered once: each row gets a pointer to this block and its
    // own index, so thousands of rows share one copy of the account, category and icon.
    auto rows = std::make_shared<ItemRows>();
    // Row indexes count in this ordered list, not in `items`. If the order turns B, A into A, B,
    // index 0 is A.
    rows->items = browser_->items_in_order(items, state_.channel_sort_order);
    rows->category = state_.current_category;
    if (account())
        rows->account = settings::to_variant(*account());
    rows->icon = hooks_.default_icon();
    rows->unnamed = QCoreApplication::translate("MainWindow", "Unnamed");
    // The rows of the previous drawing are gone: what they shared is freed
    // away from this thread. The icon stays here.
    if (std::shared_ptr<ItemRows> previous = std::exchange(browser_->shown_rows, rows)) {
        // A QIcon can hold pixmaps, which Qt ties to the interface thread, so this handle is let
        // go before the rest is freed elsewhere.
        previous->icon = QIcon();
        release_later(std::move(previous));
    }
    const qsizetype count = rows->items.size();
    // Rows are made a step at a time: a category of many thousand streams
    // shows its first rows at once.
    auto make_row = [rows = std::shared_ptr<const ItemRows>(rows)](qsizetype i) {
        // The row maker holds its own share of the block, because it can be called after
        // render_items has returned. It sees the block as const, so the fields have to be complete
        // before this point.
        auto *row = new XtreamItemRow(rows, i);
        const XtreamItem &item = rows->items.at(i);
        if (item.kind == QLatin1String("live"))
            debug_print(QStringLiteral("xtream live item url stored: ") + textrules::quoted(item.url)
                + QStringLiteral(" id=") + item.id_text() + QStringLiteral(" name=")
                + textrules::quoted(rows->name(i)));
        channels::PendingSidebarRow pending;
        pending.item = row;
        // Without a logo address the field stays unset, which keeps "no logo" distinct from an
        // empty address.
        if (!item.logo.isEmpty())
            pending.logo = item.logo;
        return pending;
    };
    const QString title = state_.kind ? hooks_.kind_label(state_.kind) : QString();
    // render_rows is skipped when there is nothing to make, so the icon queue and the title are
    // seen to here. A search without a match takes this branch.
    if (count == 0) {
        hooks_.start_icon_queue();
        hooks_.refresh_title(title);
    } else {
        hooks_.render_rows(count, make_row, title);
    }
    hooks_.refresh_visible_epg();
    // Scrolls once more after the event loop has come round, when work queued by this drawing may
    // have moved the view. With `this` as context, Qt drops the call if the controller is gone by
    // then.
    QTimer::singleShot(0, this, [this] { hooks_.scroll_to_top(); });
}

void XtreamController::redisplay_items()
{
    // Draws the full list again in the sort order now set. The test matters: render_items clears
    // the sidebar and the view flags first, so with no items loaded it would wipe whatever else is
    // showing.
    if (!current_items().isEmpty())
        render_items(current_items());
}

// --- search --------------------------------------------------------------------

void XtreamController::show_search_results(const QString &text)
{
    if (!state_.xtream_mode)
        return;
    const QString needle = search_needle(text);
    if (state_.level == QLatin1String("category_list") && state_.kind) {
        const QString kind = *state_.kind;
        const CategoryList cached = categories_cache().value(kind);
        // Filtering starts from the full cached list, not from the rows on screen, so going from
        // "new" back to "ne" brings categories back. An empty needle is drawn as a plain list,
        // which also clears the field.
        if (needle.isEmpty())
            show_categories(kind, cached, true, false);
        else
            show_categories(kind, filter_categories(cached, needle), true, true);
        return;
    }
    if (state_.level == QLatin1String("items")) {
        // The filtered list is only drawn and never stored as the current items, so the next
        // change of the text filters the whole category again.
        if (needle.isEmpty())
            render_items(current_items());
        else
            render_items(filter_items(current_items(), needle));
    }
}

} // namespace xtream
