// The Xtream browser fills the channel list: it reads and sets the list's
// view state, draws through the list's helpers, and on opening an account
// hands it to the guide, the network settings and the playlist header.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "channels/protection_controller.h"
#include "channels/scroll_memory.h"
#include "channels/search_box.h"
#include "channels/search_pipeline.h"
#include "config_store.h"
#include "config_values.h"
#include "guide_engine.h"
#include "guide_sources.h"
#include "loading_overlay.h"
#include "logo_queue.h"
#include "network_controller.h"
#include "playback_controller.h"
#include "sources_controller.h"
#include "xtream_browser.h"
#include "xtream_controller.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

// Connects the Xtream controller to the rest of the window. The controller gets the channel list's
// view state directly and reaches everything else through hooks: network settings, loading
// overlay, guide, playback, protection and sidebar. _config_store and _channel_list are used
// during the wiring and must already exist; the objects used inside the hooks are needed only once
// a hook is called. Opening an account flows through account_opened, which passes it to the guide,
// the players and the header in turn.
void MainWindow::_wire_xtream()
{
    // The extension of live addresses the browser and the TV guide build.
    const settings::Json *ext
        = settings::find_value(_config_store->config(), "xtreamLiveExtension");
    // A missing value, one that is not a string (the number 5, say) or one that truth() rejects
    // gives "ts". This is settled before the state below takes the extension.
    xtream_live_extension = (ext && ext->is_string() && settings::truth(*ext))
        ? settings::to_qstring(ext->get<std::string>())
        : QStringLiteral("ts");

    channels::ChannelListState &list = _channel_list->state();
    // The values are matched by position, so their order must stay in step with what ListState
    // expects; two swapped fields of the same type would still compile.
    xtream::XtreamController::ListState state { list.xtream_mode, list.xtream_level,
        list.xtream_current_kind, list.showing_categories, list.showing_favorites,
        list.showing_watch_later, list.showing_recent, list.current_category,
        list.search_before_category, list.category_sort_order, list.channel_sort_order,
        xtream_live_extension };

    xtream::XtreamController::Hooks hooks;
    hooks.user_agent
        = [this](const settings::Json &entry) { return _network->entry_user_agent(entry); };
    hooks.proxies = [this](const settings::Json &entry) { return _network->entry_proxies(entry); };
    hooks.show_loading = [this](const QString &text, std::function<void()> cancel) {
        loadingOverlay->show_message(text, std::move(cancel));
    };
    hooks.hide_loading = [this] { loadingOverlay->hide_overlay(); };
    hooks.cached_guide_path
        = [this](const QString &url) { return _guide->_epg_cached_path_for_url(url); };
    // The guide index for the account's own key is loaded before the reload is scheduled, and the
    // new name is set before the header refreshes, so that neither step works with the previous
    // account.
    hooks.account_opened = [this](const settings::Json &record, const QString &name) {
        _guide->_ensure_epg_index_loaded(guide::source_key(QStringLiteral("xtream"), name));
        _guide->schedule_startup_reload();
        _network->apply_entry_to_players(record);
        _sources->current.name = name;
        _sources->refresh_header();
    };
    // Drops the playlist's channels only; the rows and icons on screen go through clear_list.
    hooks.forget_channels = [this] { _channel_list->playlist().clear_channels(); };
    hooks.clear_list = [this] {
        _channel_list->clear_sidebar();
        _channel_list->clear_channel_icons();
    };
    // The list widget takes ownership of the row, so the caller must not delete it.
    hooks.add_row = [this](QListWidgetItem *row) { sidebar->addItem(row); };
    hooks.clear_search = [this] { searchEdit->clear(); };
    hooks.set_search_state = [this](bool enabled, const std::optional<QString> &placeholder,
                                 const std::optional<QString> &tooltip, bool clear_text) {
        _channel_list->set_search_state(enabled, placeholder, tooltip, clear_text);
    };
    hooks.apply_tooltip = &channels::apply_item_tooltip;
    hooks.kind_label = &channels::xtream_kind_label;
    hooks.search_placeholder = &channels::xtream_search_placeholder;
    hooks.refresh_title = [this](const QString &extra) { _refresh_window_title(extra); };
    hooks.leave_offline_playback = [this] { _playback->reset_offline_playback_if_active(); };
    hooks.show_video_page = [this] { _show_video_page(); };
    hooks.protected_categories = [this] { return _protection->protected_categories(); };
    // Sets the suppress flag of the scroll memory; restore_category_scroll below is its
    // counterpart.
    hooks.hold_category_scroll = [this] { _channel_list->scroll_memory().suppress = true; };
    hooks.restore_category_scroll = [this] {
        _channel_list->restore_category_scroll(QStringLiteral("xtream"));
        // With no Xtream position remembered, the suppression is lifted here, but only on the next
        // turn of the event loop, after the current list changes are through. Having the window as
        // context drops the call if the window is gone by then.
        if (!_channel_list->scroll_memory().xtream_category_scroll)
            QTimer::singleShot(
                0, this, [this] { _channel_list->clear_category_scroll_suppress(); });
    };
    hooks.render_rows = [this](qsizetype count, channels::SearchPipeline::RowMaker make_row,
                            const QString &title) {
        _channel_list->search_pipeline().render_made_rows(count, std::move(make_row), title);
    };
    // Without a logo queue the request is dropped.
    hooks.start_icon_queue = [this] {
        if (_logo_queue)
            _logo_queue->start_icon_queue();
    };
    hooks.refresh_visible_epg = [this] { _refresh_visible_epg(); };
    hooks.scroll_to_top = [this] { _channel_list->scroll_sidebar_to_top(); };
    // Until a default icon is set, callers get a null QIcon instead of an empty optional.
    hooks.default_icon = [this] { return default_icon.value_or(QIcon()); };

    _xtream_controller
        = new xtream::XtreamController(this, *_config_store, state, std::move(hooks));
}
