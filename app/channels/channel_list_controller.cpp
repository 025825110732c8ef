/*
 * Drives a sidebar whose views share one list widget and one state record. set_hooks() and
 * set_widgets() have to come before start(), which creates the fill, scroll and search helpers and
 * only then connects the list and the search box. A view sets its flags in state_, clears the old
 * rows and queued logos, then adds rows or hands them to a chunked fill. Clicks are turned into an
 * action from copied values, and the protected ones pass the parental gate before anything opens.
 * Typing goes through the search pipeline, and back() and the menus read state_ to decide what to
 * draw again.
 */
#include "channels/channel_list_controller.h"

#include "channels/channel_search.h"
#include "channels/list_keys.h"
#include "channels/parental_gate.h"
#include "channels/protection_controller.h"
#include "channels/row_activation.h"
#include "channels/scroll_memory.h"
#include "channels/search_box.h"
#include "channels/search_pipeline.h"
#include "channels/sidebar_fill.h"
#include "channels/sidebar_rows.h"
#include "channels/user_lists_controller.h"
#include "config_store.h"
#include "config_values.h"
#include "json_variant.h"
#include "list_sort.h"
#include "logo_queue.h"
#include "platform/debug.h"
#include "prompts.h"
#include "text_rules.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using platform::debug_print;

namespace channels {

namespace {

// Anything but an array gives an empty list, and elements that are not strings are skipped:
// ["News", 5, null, "Sport"] gives News and Sport.
QStringList text_list(const settings::Json &list)
{
    QStringList out;
    if (!list.is_array())
        return out;
    for (const settings::Json &v : list)
        if (v.is_string())
            out << settings::to_qstring(v.get<std::string>());
    return out;
}

} // namespace

ChannelListController::ChannelListController(QObject *parent)
    : QObject(parent)
{
}

// The hooks are called without a test for being empty, and an empty std::function throws when
// called, so each one has to be filled in before the action that uses it.
void ChannelListController::set_hooks(Hooks hooks)
{
    hooks_ = std::move(hooks);
}

// Keeps a copy of the struct but only the address of the store, so the store has to outlive its
// use here. A second call would connect the menus and the Back button again, and one click would
// then go back twice.
void ChannelListController::set_widgets(const Widgets &widgets, settings::ConfigStore &store)
{
    widgets_ = widgets;
    store_ = &store;
    connect(widgets_.sort_menu, &QMenu::aboutToShow, this, &ChannelListController::build_sort_menu);
    connect(widgets_.scope_menu, &QMenu::aboutToShow, this,
        &ChannelListController::build_search_scope_menu);
    connect(widgets_.back_button, &QPushButton::clicked, this, &ChannelListController::back);
}

// Needs set_widgets() first, since it reads both the store and the list. Call it once: another
// call would make a second set of helpers and connect the signals twice.
void ChannelListController::start(UserListsController &lists, ProtectionController &protection)
{
    lists_ = &lists;
    protection_ = &protection;
    state_.favorite_categories = text_list(store_->get_list("favoriteCategories"));
    lists_->load();

    QListWidget *list = widgets_.list;
    // The logo queue is looked up at each call and may be null; rows then keep the icon they were
    // made with.
    const auto queue_icon = [this](const QString &logo, QListWidgetItem *row) {
        if (widgets_.logos)
            widgets_.logos->queue_icon(logo, row);
    };
    const auto start_icon_queue = [this] {
        if (widgets_.logos)
            widgets_.logos->start_icon_queue();
    };

    sidebar_fill_ = new SidebarFill(list, this);
    sidebar_fill_->default_icon = widgets_.default_icon;
    sidebar_fill_->queue_icon = queue_icon;
    sidebar_fill_->start_icon_queue = start_icon_queue;
    // Wrapped rather than copied, so that hooks replaced later through set_hooks() are the ones
    // called.
    sidebar_fill_->refresh_visible_epg = [this] { hooks_.refresh_visible_epg(); };

    category_scroll_ = new CategoryScrollMemory(this);

    search_pipeline_ = new SearchPipeline(list, this);
    // The mode is read when the search runs, not when the text was typed, so the results belong to
    // the source being browsed at that moment.
    search_pipeline_->run_search = [this](const QString &text) {
        if (state_.xtream_mode)
            hooks_.show_xtream_search_results(text);
        else
            show_search_results(text);
    };
    search_pipeline_->queue_icon = queue_icon;
    search_pipeline_->start_icon_queue = start_icon_queue;
    search_pipeline_->refresh_window_title
        = [this](const QString &extra) { hooks_.refresh_title(extra); };

    // Connected last: the slots use category_scroll_, search_pipeline_ and protection_ without a
    // null test.
    connect(list, &QListWidget::itemClicked, this, &ChannelListController::on_sidebar_clicked);
    new ShortcutKeysFirst(list, [this](QKeyEvent *e) { return hooks_.handle_key(e); });
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &ChannelListController::on_sidebar_scroll_changed);
    connect(widgets_.search, &QLineEdit::textChanged, this,
        &ChannelListController::on_search_text_changed);
}

// The index is kept with the user lists but finds its answer in the loaded playlist, so the
// channel list is passed along with each lookup.
std::optional<Channel> ChannelListController::find_channel_by_url(const QString &url) const
{
    return state_.user_lists.channel_url_index.find(playlist_.channels, url);
}

// protection_ is null until start(), so neither the category view nor a search can be shown before
// it.
QStringList ChannelListController::protected_categories() const
{
    return protection_->protected_categories();
}

// --- views ---------------------------------------------------------------------

void ChannelListController::show_categories()
{
    hooks_.leave_offline_playback();
    // Raised before the rows go, because clearing and refilling the list can move the scroll bar,
    // and each move reaches on_sidebar_scroll_changed().
    category_scroll_->suppress = true;
    state_.showing_categories = true;
    state_.current_category.reset();
    state_.showing_favorites = state_.showing_recent = state_.showing_watch_later = false;
    clear_sidebar();
    clear_channel_icons();

    // The starred names are kept as a list in the settings; the set made from them serves both the
    // ordering and the star on each row. The protected names become a set for the same per-row
    // test.
    const QStringList &starred_names = state_.favorite_categories;
    const QSet<QString> starred(starred_names.begin(), starred_names.end());
    const QStringList ordered
        = category_list_order(playlist_.categories, starred, state_.category_sort_order);
    // The pseudo rows go in first and so stay above the categories whatever the sort order.
    // addItem() hands each row over to the list widget, which deletes it on clear().
    for (QListWidgetItem *row : make_pseudo_rows())
        widgets_.list->addItem(row);
    const QStringList protected_names = protected_categories();
    const QSet<QString> locked(protected_names.begin(), protected_names.end());
    for (const QString &name : ordered)
        widgets_.list->addItem(
            make_category_row(name, starred.contains(name), locked.contains(name)));

    hooks_.refresh_title(QString());
    restore_category_scroll(QStringLiteral("playlist"));
    // With no remembered place for the playlist, the flag is lowered here once the event loop runs
    // again. With one, it stays up when this method returns, and the restore above is still to
    // come.
    if (!category_scroll_->playlist_category_scroll)
        QTimer::singleShot(0, this, [this] { clear_category_scroll_suppress(); });
}

// Shows one category, either from positions worked out with the parsed playlist or by collecting
// and sorting its channels here.
void ChannelListController::show_channels_for(const QString &category)
{
    hooks_.leave_offline_playback();
    state_.showing_categories = false;
    // Callers may pass *state_.current_category itself, so the optional must not be reset before
    // the last use of category; assigning the same text to it is harmless.
    state_.current_category = category;
    state_.showing_favorites = state_.showing_recent = state_.showing_watch_later = false;
    clear_sidebar();
    clear_channel_icons();
    scroll_sidebar_to_top();

    // A loaded playlist comes with its orders: the category's channels are
    // picked out of them, nothing is sorted here.
    const LoadedPlaylist &p = playlist_;
    // The stored positions are only valid for the list they were computed from. Comparing the data
    // pointers shows cheaply that both lists still share one buffer; a list that was changed or
    // replaced has its own, and the slower branch is taken.
    if (p.parsed_playlist && p.channels_by_category.isEmpty()
        && p.parsed_playlist->channels.constData() == p.channels.constData()) {
        start_sidebar_fill(
            p.channels, p.parsed_playlist->positions_in(category, state_.channel_sort_order));
    } else {
        QList<Channel> list;
        const auto found = p.channels_by_category.constFind(category);
        // A ready-made group for the category is used when there is one; otherwise the whole
        // playlist is scanned.
        if (found != p.channels_by_category.cend()) {
            list = *found;
        } else {
            for (const Channel &ch : std::as_const(p.channels)) {
                const QString *c = ch.category_text();
                // A channel with no category text belongs to the category with the empty name, so
                // asking for "" collects those as well as channels whose text is empty.
                if (c ? *c == category : category.isEmpty())
                    list.append(ch);
            }
        }
        // Channels without a name are sorted as if the name were empty.
        start_sidebar_fill(sort_list(list, state_.channel_sort_order,
            [](const Channel &ch) { return ch.name().value_or(QString()); }));
    }
    hooks_.refresh_title(category);
    hooks_.refresh_visible_epg();
    // Scrolled again from the event loop, as the rows added since the first call can change the
    // range of the scroll bar.
    QTimer::singleShot(0, this, [this] { scroll_sidebar_to_top(); });
}

// Passes the playlist on without an order, so channel_sort_order plays no part in this view.
void ChannelListController::show_all_channels_flat()
{
    hooks_.leave_offline_playback();
    state_.showing_categories = false;
    state_.current_category.reset();
    state_.showing_favorites = state_.showing_recent = state_.showing_watch_later = false;
    clear_sidebar();
    clear_channel_icons();
    start_sidebar_fill(playlist_.channels);
    hooks_.refresh_title(QCoreApplication::translate("MainWindow", "All Channels"));
}

// The queue is given pointers to rows, and clearing the list deletes those rows. The views here
// therefore call this straight after clear_sidebar(), before control returns to the event loop.
void ChannelListController::clear_channel_icons()
{
    if (widgets_.logos)
        widgets_.logos->clear_icon_queue();
}

// The running fill and the pending search rows are stopped before the list is emptied; a later
// step of either could otherwise add rows of the old view under the new one.
void ChannelListController::clear_sidebar()
{
    sidebar_fill_->cancel();
    search_pipeline_->drop_pending();
    widgets_.list->clear();
}

// --- chunked fill and category scroll memory -------------------------------------

void ChannelListController::start_sidebar_fill(
    const QList<Channel> &list, std::optional<std::vector<qint32>> order)
{
    // The fill holds its own copy of the icon, so it is brought up to date before each use;
    // sidebar_fill() does the same for views that add their own rows.
    sidebar_fill_->default_icon = widgets_.default_icon;
    sidebar_fill_->start(list, std::move(order));
}

SidebarFill &ChannelListController::sidebar_fill()
{
    sidebar_fill_->default_icon = widgets_.default_icon;
    return *sidebar_fill_;
}

void ChannelListController::queue_scroll_restore(int value)
{
    sidebar_fill_->queue_scroll_restore(value);
}

// Passes on a snapshot of the view with the scroll value, so that the scroll memory needs no
// access to the state or the widgets.
void ChannelListController::on_sidebar_scroll_changed(int value)
{
    ScrollViewState view;
    view.showing_categories = state_.showing_categories;
    // Text of spaces alone counts as blank, just as in show_search_results(), and so does a
    // missing box.
    view.search_blank = !widgets_.search || textrules::strip(widgets_.search->text()).isEmpty();
    view.xtream_mode = state_.xtream_mode;
    view.xtream_level = state_.xtream_level;
    view.category_open = state_.current_category.has_value();
    category_scroll_->on_scroll_changed(value, view);
}

void ChannelListController::store_category_scroll(const QString &mode)
{
    category_scroll_->store(mode, widgets_.list ? widgets_.list->verticalScrollBar() : nullptr);
}

void ChannelListController::restore_category_scroll(const QString &mode)
{
    category_scroll_->restore(mode, widgets_.list ? widgets_.list->verticalScrollBar() : nullptr);
}

void ChannelListController::clear_category_scroll_suppress()
{
    category_scroll_->clear_suppress();
}

void ChannelListController::scroll_sidebar_to_top()
{
    CategoryScrollMemory::scroll_to_top(
        state_.showing_categories, widgets_.list ? widgets_.list->verticalScrollBar() : nullptr);
}

// --- row activation ------------------------------------------------------------

void ChannelListController::on_sidebar_clicked(QListWidgetItem *item)
{
    // Everything is read from the row now: a prompt below may rebuild the list.
    const ClickedRow row = copy_row(item);
    // The view is copied as well as the row. decide_click() works from these values alone and
    // returns what to do; the switch below carries it out.
    ClickView view;
    view.showing_categories = state_.showing_categories;
    view.showing_favorites = state_.showing_favorites;
    view.showing_recent = state_.showing_recent;
    view.showing_watch_later = state_.showing_watch_later;
    view.xtream_mode = state_.xtream_mode;
    view.search_text = widgets_.search ? widgets_.search->text() : QString();
    const ClickAction a = decide_click(row, view);
    ParentalGate &gate = protection_->gate();

    switch (a.kind) {
    case ClickKind::OpenCategory:
        // The text comes from the action, not from the box, so clearing the box next does not lose
        // it. back() uses it to return to the search.
        state_.search_before_category = a.search_before_category;
        widgets_.search->clear();
        if (!gate.allow_category(a.category))
            return;
        debug_print("Category selected from search:", a.category);
        show_channels_for(a.category);
        return;
    case ClickKind::OpenCategoryByText:
        if (!gate.allow_category(a.category))
            return;
        debug_print("Category selected:", a.category);
        // Stored after the gate has agreed but before the channels are shown, since clearing the
        // list resets the scroll bar.
        store_category_scroll(QStringLiteral("playlist"));
        show_channels_for(a.category);
        return;
    case ClickKind::OpenXtreamCategoryFromSearch:
        state_.search_before_category = a.search_before_category;
        widgets_.search->clear();
        if (!gate.allow_category(a.category))
            return;
        debug_print("Xtream category selected from search:", a.category);
        hooks_.load_xtream_items(a.xtream_kind, a.xtream_id, a.xtream_name);
        return;
    case ClickKind::OpenXtreamCategory:
        // Stored while the category rows are still in the list; loading the items replaces them.
        store_category_scroll(QStringLiteral("xtream"));
        if (!gate.allow_category(a.category))
            return;
        hooks_.load_xtream_items(a.xtream_kind, a.xtream_id, a.xtream_name);
        return;
    // These two neither remember a search nor store a scroll place, unlike the cases above.
    case ClickKind::OpenXtreamFavCategory:
    case ClickKind::XtreamCategoryFallthrough:
        if (!gate.allow_category(a.category))
            return;
        hooks_.load_xtream_items(a.xtream_kind, a.xtream_id, a.xtream_name);
        return;
    case ClickKind::LoadXtreamSection:
        hooks_.load_xtream_categories(a.xtream_kind);
        return;
    case ClickKind::OpenPseudo:
        if (a.pseudo == QLatin1String("favorites"))
            debug_print("Pseudo-category selected: Favorite Streams");
        else if (a.pseudo == QLatin1String("recent"))
            debug_print("Pseudo-category selected: Recent Streams");
        else
            debug_print("Pseudo-category selected: Watch Later");
        // Any value other than "favorites" and "recent" opens Watch Later.
        if (a.pseudo == QLatin1String("favorites"))
            lists_->show_favorites();
        else if (a.pseudo == QLatin1String("recent"))
            lists_->show_recent_channels();
        else
            lists_->show_watch_later();
        return;
    case ClickKind::WatchLaterEntry: {
        // An entry added inside a protected category opens as that category does.
        if (!gate.allow_category(a.entry.value(QStringLiteral("category")).toString()))
            return;
        if (!lists_->ensure_xtream_account_for_entry(settings::from_variant(a.entry)))
            return;
        // No detail page can be opened without an id, so the entry is reported and taken out of
        // the list.
        if (a.entry_id.isEmpty()) {
            Prompts::current().warning(widgets_.window,
                QCoreApplication::translate("MainWindow", "Watch Later"),
                QCoreApplication::translate("MainWindow", "Missing item id; removing entry."));
            if (!a.entry_key.isEmpty()) {
                // The key is worked out again from the whole entry; a.entry_key only tells whether
                // there is one.
                lists_->remove_from_watch_later(
                    channels::watch_later_key(settings::from_variant(a.entry)));
                return;
            }
            // Without an id the entry has no key either, and removing by an
            // empty key would take another entry or none: this record goes.
            settings::Json kept = settings::Json::array();
            // Records are compared whole, as maps, so exact copies of the clicked one go with it:
            // of three records, two of them identical, clicking one of the pair leaves one.
            for (const settings::Json &e : state_.user_lists.watch_later)
                if (settings::to_variant(e).toMap() != a.entry)
                    kept.push_back(e);
            state_.user_lists.watch_later = std::move(kept);
            lists_->save_watch_later();
            // Read from state_ rather than from the view copied at the click, because the warning
            // box has been open since then.
            if (state_.showing_watch_later)
                lists_->show_watch_later();
            return;
        }
        // Any type other than "series" opens as a film.
        if (a.entry_type == QLatin1String("series"))
            hooks_.show_series_detail(a.entry_id, a.name, a.detail_meta);
        else
            hooks_.show_movie_detail(a.entry_id, a.name, a.detail_meta);
        return;
    }
    case ClickKind::XtreamMovieDetail:
        hooks_.show_movie_detail(a.entry_id, a.name, a.detail_meta);
        return;
    case ClickKind::XtreamSeriesDetail:
        hooks_.show_series_detail(a.entry_id, a.name, a.detail_meta);
        return;
    case ClickKind::PlayChannel:
    case ClickKind::PlayXtreamLive:
        // The address is checked only when the action asks for it; with user_list_check false,
        // allow_url() is not called at all.
        if (a.user_list_check && !gate.allow_url(a.url))
            return;
        // Set only once the gate has agreed, so a refusal leaves next and previous stepping from
        // the row that is playing.
        state_.current_channel_index = a.row_index;
        hooks_.play_channel(a.url, a.name, a.xt_meta);
        return;
    case ClickKind::ReplayRecent:
        if (a.user_list_check && !gate.allow_url(a.url))
            return;
        state_.current_channel_index = a.row_index;
        // The name serves both as the label and as the name for the record.
        hooks_.play_source(a.url, a.name, a.name, a.resume_key);
        return;
    default:
        return;
    }
}

// --- search --------------------------------------------------------------------

void ChannelListController::set_search_state(bool enabled,
    const std::optional<QString> &placeholder, const std::optional<QString> &tooltip,
    bool clear_text)
{
    // The namespace is needed: inside the class the plain name would find this member, not the
    // free function.
    channels::set_search_state(widgets_.search, widgets_.scope_button, state_.xtream_mode, enabled,
        placeholder, tooltip, clear_text);
}

void ChannelListController::on_search_text_changed(const QString &text)
{
    search_pipeline_->on_search_text_changed(text);
}

void ChannelListController::show_search_results(const QString &text)
{
    // Only decides whether there is anything to search for; search_playlist() gets the text as
    // typed.
    const QString query = textrules::strip(text).toLower();
    clear_sidebar();
    clear_channel_icons();
    if (query.isEmpty()) {
        state_.showing_categories = true;
        // An open category comes first, so emptying the box returns to it. This also matters after
        // a click on a search hit, where the box is cleared and the category opened in one go.
        if (state_.current_category)
            show_channels_for(*state_.current_category);
        else if (state_.only_default_category)
            show_all_channels_flat();
        else
            show_categories();
        return;
    }
    // current_category is left as it is: the search takes it as an argument, and an emptied box
    // leads back to it.
    state_.showing_categories = false;
    // Hits of a search typed in a user-list view play and get their menu as
    // search hits, not as rows of that list.
    state_.showing_favorites = state_.showing_recent = state_.showing_watch_later = false;
    const QStringList protected_names = protected_categories();
    const PlaylistSearchResult result
        = search_playlist(playlist_.channels, playlist_.categories, text, state_.search_scope,
            state_.current_category, QSet<QString>(protected_names.begin(), protected_names.end()));
    search_pipeline_->render_rows(
        make_search_rows(result, playlist_.channels, widgets_.default_icon));
}

// --- Back ------------------------------------------------------------------------

bool ChannelListController::restore_search_after_category_back()
{
    // Copied, then reset at once, so the remembered text is good for one Back only, even when the
    // checks below turn it down.
    const std::optional<QString> text = state_.search_before_category;
    state_.search_before_category.reset();
    if (!text || text->isEmpty())
        return false;
    if (state_.xtream_mode) {
        // The search can only be brought back from the items of a known section; otherwise back()
        // goes on with its ordinary steps.
        if (state_.xtream_level != QLatin1String("items") || !state_.xtream_current_kind
            || state_.xtream_current_kind->isEmpty())
            return false;
        // The section is shown before the text is set, so that the search started by setText()
        // finds the browser one level up.
        hooks_.show_xtream_section(*state_.xtream_current_kind);
        widgets_.search->setText(*text);
        return true;
    }
    if (!state_.current_category)
        return false;
    // Nothing is drawn here. The state is put back to the category level, and the text change
    // starts the search that fills the list.
    state_.current_category.reset();
    state_.showing_categories = true;
    widgets_.search->setText(*text);
    return true;
}

void ChannelListController::back()
{
    // QLineEdit reports a change only when the text differs, so emptying the box first makes sure
    // that putting a search text back below starts the search.
    widgets_.search->clear();
    if (state_.showing_detail)
        hooks_.show_video_page();
    // A false result means the search could not be restored, and the steps below run as if none
    // had been remembered.
    if (state_.search_before_category && restore_search_after_category_back())
        return;
    if (state_.xtream_mode) {
        // One level at a time: "items" goes to the categories of its section, any other level to
        // the root.
        if (state_.xtream_level == QLatin1String("items"))
            hooks_.show_xtream_section(state_.xtream_current_kind.value_or(QString()));
        else
            hooks_.show_xtream_root();
        return;
    }
    UserLists &lists = state_.user_lists;
    // Worked out before the flags are cleared on the next line; afterwards nothing would tell that
    // a user list was on show.
    const bool user_list
        = state_.showing_favorites || state_.showing_recent || state_.showing_watch_later;
    state_.showing_favorites = state_.showing_recent = state_.showing_watch_later = false;
    if (user_list && lists.previous_view_state) {
        // A copy, because reset() destroys the stored value. The reset also keeps a later Back
        // from returning to the same place again.
        const UserLists::PreviousViewState place = *lists.previous_view_state;
        lists.previous_view_state.reset();
        // A search text wins over a category, and a category over the two general views.
        if (!place.search_text.isEmpty())
            widgets_.search->setText(place.search_text);
        else if (place.current_category && !place.current_category->isEmpty())
            show_channels_for(*place.current_category);
        else if (state_.only_default_category)
            show_all_channels_flat();
        else
            show_categories();
        return;
    }
    if (state_.only_default_category)
        show_all_channels_flat();
    else
        show_categories();
}

// --- sorting -------------------------------------------------------------------

void ChannelListController::build_sort_menu()
{
    QMenu *menu = widgets_.sort_menu;
    menu->clear();
    // Decides which of the two orders the menu edits. In Xtream mode the levels "root" and
    // "category_list" count as category lists, so "items" gives Sort Channels; for a playlist it
    // takes the category view with no category open.
    const bool category_list = state_.xtream_mode
        ? (state_.xtream_level == QLatin1String("root")
              || state_.xtream_level == QLatin1String("category_list"))
        : (state_.showing_categories && !state_.current_category);
    const QString current = category_list ? state_.category_sort_order : state_.channel_sort_order;
    QAction *header = menu->addAction(category_list
            ? QCoreApplication::translate("MainWindow", "Sort Categories")
            : QCoreApplication::translate("MainWindow", "Sort Channels"));
    header->setEnabled(false);
    menu->addSeparator();
    for (const SortMenuEntry &entry : SORT_MENU_ENTRIES) {
        QAction *action = menu->addAction(QCoreApplication::translate("MainWindow", entry.label));
        action->setCheckable(true);
        const QString value = QString::fromLatin1(entry.value);
        // An order that matches none of the entries leaves them all unchecked.
        action->setChecked(current == value);
        // Queued: the setter rebuilds this menu, which deletes the action that
        // is still delivering its signal.
        connect(
            action, &QAction::triggered, this,
            [this, value, category_list] {
                if (category_list)
                    set_category_sort(value);
                else
                    set_channel_sort(value);
            },
            Qt::QueuedConnection);
    }
}

// Saves the order, then redraws only if categories are on show; elsewhere it takes effect the next
// time they are listed.
void ChannelListController::set_category_sort(const QString &order)
{
    state_.category_sort_order = order;
    store_->update_value("categorySortOrder", settings::to_std(order));
    if (state_.xtream_mode) {
        // Only the "category_list" level is requested again, and only with a known section; "root"
        // and "items" stay as they are.
        if (state_.xtream_level == QLatin1String("category_list") && state_.xtream_current_kind)
            hooks_.load_xtream_categories(*state_.xtream_current_kind);
    } else if (state_.showing_categories && !state_.current_category) {
        show_categories();
    }
    // Rebuilt so that the check mark moves to the new order. This deletes the old actions, which
    // is why the menu calls the setters through a queued connection.
    build_sort_menu();
}

void ChannelListController::set_channel_sort(const QString &order)
{
    state_.channel_sort_order = order;
    store_->update_value("channelSortOrder", settings::to_std(order));
    // Only an open category is drawn again. The flat view has none and does not use this order.
    if (state_.current_category) {
        if (state_.xtream_mode)
            hooks_.redisplay_xtream_items();
        else
            show_channels_for(*state_.current_category);
    }
    build_sort_menu();
}

// --- search scope ----------------------------------------------------------------

void ChannelListController::build_search_scope_menu()
{
    QMenu *menu = widgets_.scope_menu;
    menu->clear();
    // QT_TRANSLATE_NOOP only marks the labels for the translation tools; they are translated
    // below, each time the menu opens, under the same "MainWindow" context.
    const struct
    {
        const char *value;
        const char *label;
    } scopes[] = { { SCOPE_ALL, QT_TRANSLATE_NOOP("MainWindow", "All") },
        { SCOPE_CATEGORIES, QT_TRANSLATE_NOOP("MainWindow", "Categories") },
        { SCOPE_CHANNELS, QT_TRANSLATE_NOOP("MainWindow", "Channels") } };
    for (const auto &s : scopes) {
        const QString label = QCoreApplication::translate("MainWindow", s.label);
        QAction *action = menu->addAction(label);
        action->setCheckable(true);
        const QString value = QString::fromLatin1(s.value);
        action->setChecked(state_.search_scope == value);
        // A direct connection will do here, since set_search_scope() does not rebuild this menu,
        // unlike the sort setters.
        connect(action, &QAction::triggered, this,
            [this, value, label] { set_search_scope(value, label); });
    }
}

// Unlike the sort orders, the scope is not written to the store here.
void ChannelListController::set_search_scope(const QString &scope, const QString &label)
{
    state_.search_scope = scope;
    widgets_.scope_button->setText(label);
    const QString text = widgets_.search->text();
    // Takes the same path as typing, so the current text is searched again in the new scope; a
    // blank box leaves the view alone.
    if (!textrules::strip(text).isEmpty())
        on_search_text_changed(text);
}

} // namespace channels
