// The channel list's operations of the main window: the views of a loaded
// playlist, the chunked fill, scroll memory, row clicks, the search box and
// the Sort menu. The logic lives in the channels:: helpers; these members
// connect it to the window's widgets and state.

#include "main_window.h"

#include "channels/parental_gate.h"

#include "channels/channel_search.h"
#include "channels/list_keys.h"
#include "channels/row_activation.h"
#include "channels/scroll_memory.h"
#include "channels/search_box.h"
#include "channels/search_pipeline.h"
#include "channels/sidebar_fill.h"
#include "channels/sidebar_rows.h"
#include "channels/user_lists_controller.h"
#include "config_values.h"
#include "json_variant.h"
#include "list_sort.h"
#include "prompts.h"
#include "logo_queue.h"
#include "platform/debug.h"
#include "text_rules.h"
#include "xtream_accounts.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using platform::debug_print;

namespace {

// Anything but an array gives an empty list, and elements that are not strings are skipped, so one
// odd value in the stored list costs that value and not the rest.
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

// Must run after the sidebar, the search box and _lists exist, and before the first view is shown:
// _clear_sidebar uses _sidebar_fill and _search_pipeline, and show_categories uses
// _category_scroll, without testing them for null.
void MainWindow::_init_channel_list()
{
    favorite_categories = text_list(_get_config_list(QStringLiteral("favoriteCategories")));
    _lists->load();

    // The queue is looked up at each call and not captured, so the helpers below can keep this
    // function while _logo_queue is still null; until it is set a request for an icon is dropped.
    const auto queue_icon = [this](const QString &logo, QListWidgetItem *row) {
        if (_logo_queue)
            _logo_queue->queue_icon(logo, row);
    };
    const auto start_icon_queue = [this] {
        if (_logo_queue)
            _logo_queue->start_icon_queue();
    };

    _sidebar_fill = new channels::SidebarFill(sidebar, this);
    _sidebar_fill->default_icon = default_icon.value_or(QIcon());
    _sidebar_fill->queue_icon = queue_icon;
    _sidebar_fill->start_icon_queue = start_icon_queue;

    _category_scroll = new channels::CategoryScrollMemory(this);

    _search_pipeline = new channels::SearchPipeline(sidebar, this);
    // The mode is read when the search runs, not when the text was typed, so a delayed search goes
    // to the list that is current by then.
    _search_pipeline->run_search = [this](const QString &text) {
        if (xtream_mode)
            show_xtream_search_results(text);
        else
            show_search_results(text);
    };
    _search_pipeline->queue_icon = queue_icon;
    _search_pipeline->start_icon_queue = start_icon_queue;
    _search_pipeline->refresh_window_title
        = [this](const QString &extra) { _refresh_window_title(extra); };

    // The signals are connected after the helpers are made, because the slots for scrolling and
    // typing dereference _category_scroll and _search_pipeline.
    connect(sidebar, &QListWidget::itemClicked, this, &MainWindow::on_sidebar_clicked);
    new channels::ShortcutKeysFirst(sidebar, [this](QKeyEvent *e) { return _handle_key_event(e); });
    connect(sidebar->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &MainWindow::_on_sidebar_scroll_changed);
    connect(searchEdit, &QLineEdit::textChanged, this, &MainWindow::on_search_text_changed);
}

// --- views ---------------------------------------------------------------------

void MainWindow::show_categories()
{
    _reset_offline_playback_if_active();
    // Set before the list is emptied: clearing and refilling move the scroll bar, and each change
    // of its value reaches _on_sidebar_scroll_changed, where it would look like scrolling by the
    // user.
    _category_scroll->suppress = true;
    showing_categories = true;
    current_category.reset();
    showing_favorites = showing_recent = showing_watch_later = false;
    // sidebar->clear() deletes the row items while the icon queue was handed pointers to them, so
    // both are emptied in one go, before the event loop can run again. The other views keep the
    // same pair of calls.
    _clear_sidebar();
    _clear_channel_icons();

    // Sets make the lookup for each category row cheap; with thousands of categories, searching
    // the string lists for every name would be slow.
    const QSet<QString> starred(favorite_categories.begin(), favorite_categories.end());
    const QStringList ordered
        = channels::category_list_order(categories, starred, category_sort_order);
    // The pseudo rows go in ahead of the categories, so they stay on top whatever
    // category_sort_order says.
    for (QListWidgetItem *row : channels::make_pseudo_rows())
        sidebar->addItem(row);
    const QStringList protected_names = _get_protected_categories();
    const QSet<QString> locked(protected_names.begin(), protected_names.end());
    for (const QString &name : ordered)
        sidebar->addItem(
            channels::make_category_row(name, starred.contains(name), locked.contains(name)));

    _refresh_window_title();
    // Restoring comes after the rows are added, since a scroll bar cannot be set beyond the range
    // its rows give it.
    _restore_category_scroll(QStringLiteral("playlist"));
    // With no remembered position the suppression is lifted here, on the next pass of the event
    // loop, so that scroll changes caused by filling the list are still ignored.
    if (!_category_scroll->playlist_category_scroll)
        QTimer::singleShot(0, this, [this] { _clear_category_scroll_suppress(); });
}

void MainWindow::show_channels_for(const QString &category)
{
    _reset_offline_playback_if_active();
    showing_categories = false;
    // The argument may be a reference to the value inside current_category, as when
    // show_search_results passes it. Assigning it to itself is harmless, but a reset() placed
    // before this line would leave the reference dangling.
    current_category = category;
    showing_favorites = showing_recent = showing_watch_later = false;
    _clear_sidebar();
    _clear_channel_icons();
    _scroll_sidebar_to_top();

    // A loaded playlist comes with its orders: the category's channels are
    // picked out of them, nothing is sorted here.
    if (_parsed_playlist && channels_by_category.isEmpty()
        && _parsed_playlist->channels.constData() == channels.constData()) {
        // The positions are indices into the parsed playlist's own list, so they fit `channels`
        // only while both share one buffer. Comparing the data pointers shows that without
        // comparing records; once `channels` has been changed and has its own copy, the other
        // branch is taken.
        _start_sidebar_fill(channels, _parsed_playlist->positions_in(category, channel_sort_order));
    } else {
        QList<Channel> list;
        const auto found = channels_by_category.constFind(category);
        if (found != channels_by_category.cend()) {
            // A category known to the map is taken from it as it stands, and the full scan below
            // is left for names the map lacks.
            list = *found;
        } else {
            // A channel without a category text belongs to the category with the empty name, so
            // opening "" lists those channels and any whose stored category is itself empty.
            for (const Channel &ch : std::as_const(channels)) {
                const QString *c = ch.category_text();
                if (c ? *c == category : category.isEmpty())
                    list.append(ch);
            }
        }
        // The picked channels are sorted before the fill, which then needs no order argument. A
        // channel without a name sorts as if its name were empty.
        _start_sidebar_fill(channels::sort_list(list, channel_sort_order,
            [](const Channel &ch) { return ch.name().value_or(QString()); }));
    }
    _refresh_window_title(category);
    _refresh_visible_epg();
    // Scrolled once more on the next pass of the event loop: the call above acted on the emptied
    // list, this one acts after the fill has been started and may have moved the bar.
    QTimer::singleShot(0, this, [this] { _scroll_sidebar_to_top(); });
}

void MainWindow::show_all_channels_flat()
{
    _reset_offline_playback_if_active();
    showing_categories = false;
    current_category.reset();
    showing_favorites = showing_recent = showing_watch_later = false;
    _clear_sidebar();
    _clear_channel_icons();
    // No order is passed, so channel_sort_order has no part in this view.
    _start_sidebar_fill(channels);
    _refresh_window_title(tr("All Channels"));
}

void MainWindow::_clear_channel_icons()
{
    if (_logo_queue)
        _logo_queue->clear_icon_queue();
}

void MainWindow::_clear_sidebar()
{
    // Pending work is dropped before the rows: a fill or a search result still arriving in chunks
    // would otherwise add rows of the old view to the new one.
    _cancel_sidebar_fill();
    _search_pipeline->drop_pending();
    sidebar->clear();
}

// --- chunked fill --------------------------------------------------------------

void MainWindow::_start_sidebar_fill(
    const QList<Channel> &list, std::optional<std::vector<qint32>> order)
{
    // Taken afresh for each fill, because default_icon may have been set or replaced since
    // _init_channel_list copied it.
    _sidebar_fill->default_icon = default_icon.value_or(QIcon());
    _sidebar_fill->start(list, std::move(order));
}

void MainWindow::_fill_sidebar_chunk(int limit)
{
    _sidebar_fill->fill_chunk(limit);
}

void MainWindow::_cancel_sidebar_fill()
{
    _sidebar_fill->cancel();
}

void MainWindow::_queue_scroll_restore(int value)
{
    _sidebar_fill->queue_scroll_restore(value);
}

void MainWindow::_apply_pending_scroll()
{
    _sidebar_fill->apply_pending_scroll();
}

// --- category scroll memory ----------------------------------------------------

void MainWindow::_on_sidebar_scroll_changed(int value)
{
    // The helper gets a snapshot of the window's state with each change of the value, so it needs
    // no access to the window. A search box that is missing or holds only spaces counts as blank.
    channels::ScrollViewState view;
    view.showing_categories = showing_categories;
    view.search_blank = !searchEdit || textrules::strip(searchEdit->text()).isEmpty();
    view.xtream_mode = xtream_mode;
    view.xtream_level = xtream_level;
    view.category_open = current_category.has_value();
    _category_scroll->on_scroll_changed(value, view);
}

void MainWindow::_store_category_scroll(const QString &mode)
{
    // Without a sidebar the helper is given a null scroll bar, here and in the two functions of
    // the same kind below.
    _category_scroll->store(mode, sidebar ? sidebar->verticalScrollBar() : nullptr);
}

void MainWindow::_restore_category_scroll(const QString &mode)
{
    _category_scroll->restore(mode, sidebar ? sidebar->verticalScrollBar() : nullptr);
}

void MainWindow::_clear_category_scroll_suppress()
{
    _category_scroll->clear_suppress();
}

void MainWindow::_scroll_sidebar_to_top()
{
    channels::CategoryScrollMemory::scroll_to_top(
        showing_categories, sidebar ? sidebar->verticalScrollBar() : nullptr);
}

// --- row activation ------------------------------------------------------------

void MainWindow::on_sidebar_clicked(QListWidgetItem *item)
{
    // Everything is read from the row now: a prompt below may rebuild the list.
    const channels::ClickedRow row = channels::copy_row(item);
    // The state is copied along with the row, so decide_click works on plain values and the switch
    // below does all that touches the window.
    channels::ClickView view;
    view.showing_categories = showing_categories;
    view.showing_favorites = showing_favorites;
    view.showing_recent = showing_recent;
    view.showing_watch_later = showing_watch_later;
    view.xtream_mode = xtream_mode;
    view.search_text = searchEdit ? searchEdit->text() : QString();
    const channels::ClickAction a = channels::decide_click(row, view);

    using channels::ClickKind;
    switch (a.kind) {
    case ClickKind::OpenCategory:
        // Stored before clear(), which emits textChanged at once and so enters
        // on_search_text_changed. The box is emptied ahead of the gate and stays empty if the gate
        // refuses.
        _search_before_category = a.search_before_category;
        searchEdit->clear();
        if (!_parental_gate->allow_category(a.category))
            return;
        debug_print("Category selected from search:", a.category);
        show_channels_for(a.category);
        return;
    case ClickKind::OpenCategoryByText:
        if (!_parental_gate->allow_category(a.category))
            return;
        debug_print("Category selected:", a.category);
        // The position has to be stored before show_channels_for empties the list. It comes after
        // the gate, so a refused click stores nothing.
        _store_category_scroll(QStringLiteral("playlist"));
        show_channels_for(a.category);
        return;
    case ClickKind::OpenXtreamCategoryFromSearch:
        _search_before_category = a.search_before_category;
        searchEdit->clear();
        if (!_parental_gate->allow_category(a.category))
            return;
        debug_print("Xtream category selected from search:", a.category);
        load_xtream_items_for_category(a.xtream_kind, a.xtream_id, a.xtream_name);
        return;
    case ClickKind::OpenXtreamCategory:
        // Stored ahead of the gate, unlike in the playlist case, so the position is kept even when
        // the gate refuses.
        _store_category_scroll(QStringLiteral("xtream"));
        if (!_parental_gate->allow_category(a.category))
            return;
        load_xtream_items_for_category(a.xtream_kind, a.xtream_id, a.xtream_name);
        return;
    case ClickKind::OpenXtreamFavCategory:
    case ClickKind::XtreamCategoryFallthrough:
        // These two kinds differ only in how the click was recognised. Neither stores a scroll
        // position.
        if (!_parental_gate->allow_category(a.category))
            return;
        load_xtream_items_for_category(a.xtream_kind, a.xtream_id, a.xtream_name);
        return;
    case ClickKind::LoadXtreamSection:
        load_xtream_categories(a.xtream_kind);
        return;
    case ClickKind::OpenPseudo:
        if (a.pseudo == QLatin1String("favorites"))
            debug_print("Pseudo-category selected: Favorite Streams");
        else if (a.pseudo == QLatin1String("recent"))
            debug_print("Pseudo-category selected: Recent Streams");
        else
            debug_print("Pseudo-category selected: Watch Later");
        // Any value other than the first two opens Watch Later, so a new pseudo-category needs its
        // own branch here and in the log lines above.
        if (a.pseudo == QLatin1String("favorites"))
            show_favorites();
        else if (a.pseudo == QLatin1String("recent"))
            show_recent_channels();
        else
            show_watch_later();
        return;
    case ClickKind::WatchLaterEntry: {
        // An entry added inside a protected category opens as that category does.
        if (!_parental_gate->allow_category(a.entry.value(QStringLiteral("category")).toString()))
            return;
        // The account is settled before any detail page opens; a false result ends the click and
        // leaves the entry in the list.
        if (!_lists->ensure_xtream_account_for_entry(settings::from_variant(a.entry)))
            return;
        if (a.entry_id.isEmpty()) {
            Prompts::current().warning(
                this, tr("Watch Later"), tr("Missing item id; removing entry."));
            if (!a.entry_key.isEmpty()) {
                _lists->remove_from_watch_later(a.entry_key);
                return;
            }
            // Without an id the entry has no key either, and removing by an
            // empty key would take another entry or none: this record goes.
            settings::Json kept = settings::Json::array();
            // Records are compared by their whole content, so exact duplicates of this one go as
            // well, while a record that differs in a single field stays.
            for (const settings::Json &e : _user_lists.watch_later)
                if (settings::to_variant(e).toMap() != a.entry)
                    kept.push_back(e);
            // The list in memory is replaced first, then saved, and the view is rebuilt last so
            // that it shows the shortened list.
            _user_lists.watch_later = std::move(kept);
            _lists->save_watch_later();
            if (showing_watch_later)
                show_watch_later();
            return;
        }
        // Every type other than "series", an empty one included, opens as a movie.
        if (a.entry_type == QLatin1String("series"))
            show_series_detail_page(a.entry_id, a.name, a.detail_meta);
        else
            show_movie_detail_page(a.entry_id, a.name, a.detail_meta);
        return;
    }
    case ClickKind::XtreamMovieDetail:
        show_movie_detail_page(a.entry_id, a.name, a.detail_meta);
        return;
    case ClickKind::XtreamSeriesDetail:
        show_series_detail_page(a.entry_id, a.name, a.detail_meta);
        return;
    case ClickKind::PlayChannel:
    case ClickKind::PlayXtreamLive:
        if (a.user_list_check && !_user_list_check(a.url))
            return;
        // Set after the check, so a refused click leaves the index on the channel chosen before.
        current_channel_index = a.row_index;
        _play_channel(a.url, a.name, a.xt_meta);
        return;
    case ClickKind::ReplayRecent:
        if (a.user_list_check && !_user_list_check(a.url))
            return;
        current_channel_index = a.row_index;
        _play_single_source(a.url, a.name, a.name, a.resume_key);
        return;
    // A kind without a case does nothing. This label also keeps compilers from warning about
    // unhandled enum values, so a new ClickKind that is forgotten here is ignored without notice.
    default:
        return;
    }
}

// --- search box state and labels -----------------------------------------------

void MainWindow::_set_search_state(bool enabled, const std::optional<QString> &placeholder,
    const std::optional<QString> &tooltip, bool clear_text)
{
    channels::set_search_state(
        searchEdit, searchScopeButton, xtream_mode, enabled, placeholder, tooltip, clear_text);
}

void MainWindow::_apply_item_tooltip(QListWidgetItem *item, const std::optional<QString> &text)
{
    channels::apply_item_tooltip(item, text);
}

QString MainWindow::_xtream_search_placeholder(const std::optional<QString> &kind) const
{
    return channels::xtream_search_placeholder(kind);
}

QString MainWindow::_xtream_kind_label(const std::optional<QString> &kind) const
{
    return channels::xtream_kind_label(kind);
}

// --- search --------------------------------------------------------------------

void MainWindow::on_search_text_changed(const QString &text)
{
    _search_pipeline->on_search_text_changed(text);
}

void MainWindow::_execute_debounced_search()
{
    _search_pipeline->execute_debounced_search();
}

void MainWindow::show_search_results(const QString &text)
{
    // This form serves to recognise a blank text; search_playlist gets the text as typed and
    // normalises it itself.
    const QString query = textrules::strip(text).toLower();
    _clear_sidebar();
    _clear_channel_icons();
    if (query.isEmpty()) {
        showing_categories = true;
        // Clearing the box restores the view the search started from: the open category, else the
        // flat list, else the categories. This works because a search leaves current_category
        // untouched.
        if (current_category)
            show_channels_for(*current_category);
        else if (only_default_category)
            show_all_channels_flat();
        else
            show_categories();
        return;
    }
    showing_categories = false;
    // Hits of a search typed in a user-list view play and get their menu as
    // search hits, not as rows of that list.
    showing_favorites = showing_recent = showing_watch_later = false;
    const QStringList protected_names = _get_protected_categories();
    // The result holds indices into `channels`, so the same unchanged list must be given to
    // make_search_rows below.
    const channels::PlaylistSearchResult result = channels::search_playlist(channels, categories,
        text, search_scope, current_category,
        QSet<QString>(protected_names.begin(), protected_names.end()));
    _search_pipeline->render_rows(
        channels::make_search_rows(result, channels, default_icon.value_or(QIcon())));
}

void MainWindow::_render_next_search_chunk()
{
    _search_pipeline->render_next_chunk();
}
