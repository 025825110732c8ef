// The main window's side of playlist loading: the loader's hooks, the header
// above the channel list, making a loaded playlist the open one, and the
// start-up replay of the last source.

#include "main_window.h"

#include "detail_page.h"

#include "app_folders.h"
#include "config_values.h"
#include "debug.h"
#include "guide_engine.h"
#include "guide_sources.h"
#include "playlist_apply.h"
#include "playlist_cache.h"
#include "playlist_header.h"
#include "playlist_loader.h"
#include "playlist_manager_dialog.h"
#include "playlist_workers.h"
#include "prompts.h"
#include "relaunch.h"
#include "startup_replay.h"
#include "xtream_browser.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using platform::debug_print;

// Builds the header first and the loader after it, both fed by small functions that read the
// window when they are called, so neither holds a copy of its state that could go stale. The
// functions capture this, so they must not be called once the window is gone. The header is
// refreshed at the end, when the loader that its refresh and cache questions go to exists.
void MainWindow::_init_playlist_loading()
{
    PlaylistHeader::State state;
    state.xtream_mode = [this] { return xtream_mode; };
    // Without an open account the result is no value rather than an empty text, so the header can
    // tell a missing account from a nameless one.
    state.xtream_account_name = [this]() -> std::optional<QString> {
        if (!xtream_account())
            return std::nullopt;
        return settings::get_text(*xtream_account(), "name");
    };
    state.playlist_name = [this] { return current_playlist_name; };
    state.playlist_source = [this] { return current_playlist_source; };
    // The header is built before the loader, so this may be asked while _playlist_loader is still
    // null; it then answers that no refresh runs, and cache_age below likewise answers with no
    // age.
    state.refresh_running
        = [this] { return _playlist_loader && _playlist_loader->_playlist_refresh_running(); };
    state.cache_age = [this](const QString &source) -> std::optional<double> {
        if (!_playlist_loader)
            return std::nullopt;
        return _playlist_loader->cache._playlist_cache_age(source);
    };
    state.icon_path = [](const QString &file) { return get_icon_path(file); };
    playlistHeader = new PlaylistHeader(std::move(state));
    // The header sits above the search row.
    if (sidebar_container)
        if (auto *layout = qobject_cast<QVBoxLayout *>(sidebar_container->layout()))
            layout->insertWidget(0, playlistHeader);
    connect(playlistHeader, &PlaylistHeader::reloadClicked, this,
        &MainWindow::_on_reload_button_clicked);
    connect(playlistHeader, &PlaylistHeader::nameClicked, this, &MainWindow::show_playlist_manager);

    sources::PlaylistWindowHooks hooks;
    hooks.config = [this] { return config(); };
    hooks.store_saved_playlists = [this](const sources::Json &saved) {
        _update_config_value(QStringLiteral("savedPlaylists"), saved);
    };
    hooks.current_source = [this] { return current_playlist_source; };
    hooks.current_key = [this] { return current_playlist_key; };
    hooks.xtream_mode = [this] { return xtream_mode; };
    hooks.is_playing = [this] { return std::optional<bool>(_is_playback_active()); };
    hooks.playlist_headers
        = [this](const sources::Json &entry) { return _build_playlist_headers(entry); };
    hooks.entry_proxies = [this](const sources::Json &entry) { return _entry_proxies(entry); };
    hooks.show_loading_overlay = [this](const QString &text) { show_loading_overlay(text); };
    hooks.hide_loading_overlay = [this] { hide_loading_overlay(); };
    hooks.warning_box = [this](const QString &title, const QString &text) {
        Prompts::current().warning(this, title, text);
    };
    hooks.load_playlist_data = [this](const QString &url, const std::optional<QString> &name,
                                   const sources::ParsedPlaylistPtr &playlist) {
        _load_playlist_data(url, name, playlist);
    };
    hooks.apply_refresh_keeping_place
        = [this](const QString &url, const std::optional<QString> &name,
              const sources::ParsedPlaylistPtr &playlist) {
              _apply_refresh_keeping_place(url, name, playlist);
          };
    hooks.refresh_header = [this] { _refresh_playlist_header(); };
    hooks.set_header_busy = [this](bool busy) { playlistHeader->_set_playlist_header_busy(busy); };
    hooks.show_header_message = [this](const QString &text, int msecs, const QString &detail) {
        playlistHeader->_show_playlist_header_message(text, msecs, detail);
    };
    // The loader may report a change while no manager dialog exists; there is then no label to
    // update.
    hooks.status_fields_changed = [this] {
        if (_playlist_manager)
            _playlist_manager->_update_playlist_epg_status_label();
    };
    hooks.local_file_needs_reopening
        = [this](const QString &path) { return _local_file_needs_reopening(path); };
    hooks.tell_to_open_file_again = [this] { _tell_to_open_file_again(); };
    _playlist_loader
        = new sources::PlaylistLoader(config_dir, std::move(hooks), this, _playlist_workers);
    _refresh_playlist_header();
}

void MainWindow::load_playlist_from_url(const QString &url, const std::optional<QString> &name)
{
    _playlist_loader->load_playlist_from_url(url, name);
}

void MainWindow::load_playlist_from_file(const QString &path, const std::optional<QString> &name)
{
    _playlist_loader->load_playlist_from_file(path, name);
}

void MainWindow::reload_current_playlist()
{
    _playlist_loader->reload_current_playlist();
}

int MainWindow::cancel_playlist_refresh()
{
    return _playlist_loader->cancel_playlist_refresh();
}

// One button works both ways: during a refresh a click cancels it, otherwise a click starts one.
// The state is read at the click, from the same loader function that answers the header's
// refresh_running.
void MainWindow::_on_reload_button_clicked()
{
    if (_playlist_loader->_playlist_refresh_running())
        cancel_playlist_refresh();
    else
        reload_current_playlist();
}

// Does nothing while the header has not been built, so callers need not check for it.
void MainWindow::_refresh_playlist_header()
{
    if (playlistHeader)
        playlistHeader->_refresh_playlist_header();
}

void MainWindow::_load_playlist_data(const QString &data, const QString &source,
    const std::optional<QString> &name, const std::optional<QList<Channel>> &channel_list)
{
    // Given channels win and the text is then not parsed; only without them is data read as M3U.
    // Grouping also sorts the channel names twice, and here that runs on the calling thread,
    // whereas the overload below takes a playlist that is already grouped.
    _load_playlist_data(source, name,
        std::make_shared<const sources::ParsedPlaylist>(
            sources::group_playlist(channel_list ? *channel_list : parse_m3u(data))));
}

// Makes the playlist the open one in a fixed order: the former account and page are closed, the
// source's names and network settings are set, the channel data is swapped, and only then is a
// list shown and the guide looked up. The later stages read members set by the earlier ones, so a
// step moved upwards could work with the former playlist's values.
void MainWindow::_load_playlist_data(const QString &source, const std::optional<QString> &name,
    const sources::ParsedPlaylistPtr &playlist)
{
    // An open account and its detail page end here.
    if (_xtream->reset(std::nullopt))
        hide_loading_overlay();
    xtream_mode = false;
    xtream_level = QStringLiteral("root");
    _search_before_category.reset();
    xtream_current_kind.reset();
    showing_detail = false;
    if (rightStack)
        rightStack->setCurrentIndex(0);
    // No Stop leads back to a page of the former account.
    if (detailContainer)
        detailContainer->context = settings::Json::object();

    // The key is the given name, or the source when the name is absent or empty: the name "Home"
    // gives the key "Home", and no name gives the address itself. The label to show is worked out
    // separately.
    current_playlist_key = (name && !name->isEmpty()) ? *name : source;
    current_playlist_name = _friendly_source_label(source, name);
    current_playlist_source = source;
    // The header fetches name and source through its functions, so both must be set before this
    // call.
    _refresh_playlist_header();
    _update_config_value(QStringLiteral("lastPlaylistType"), "playlist");
    // The players open this source's streams with its proxy and User-Agent.
    settings::Json entry;
    // Saved entries are found by name. For an unnamed or unsaved playlist the entry stays null and
    // is still passed on below, so the player hears of this switch too.
    if (name && !name->isEmpty()) {
        const settings::Json saved = _get_config_dict(QStringLiteral("savedPlaylists"));
        const auto it = saved.find(name->toStdString());
        if (it != saved.end())
            entry = *it;
    }
    _apply_entry_network_to_player(entry);

    // Grouped by positions: a large playlist is held once, and only the
    // category being opened is copied out.
    _parsed_playlist = playlist;
    channels = playlist->channels;
    // The index belongs to the channels just replaced, so it is dropped together with the old
    // groups before any list is shown.
    _user_lists.channel_url_index.invalidate();
    channels_by_category.clear();
    categories = playlist->categories;
    only_default_category = playlist->only_default_category;
    add_to_history(source, name);
    _update_config_value(QStringLiteral("lastPlaylistURL"), source.toStdString());

    _set_search_state(true, tr("Search streams..."), QString(), true);
    searchEdit->clear();
    // The flag is set when no channel has a named category; a category list would then have no
    // name to offer, so the channels are listed directly.
    if (only_default_category)
        show_all_channels_flat();
    else
        show_categories();
    clear_status();
    // The guide index of the source: in memory, read from its cache file, or
    // on its way from the indexer.
    std::optional<QString> guide_key = _current_epg_key();
    // Without a guide key of its own the playlist gets one made from its key, or from its label
    // should the key be empty, so guide_key holds a value when it is dereferenced below.
    if (!guide_key)
        guide_key = guide::source_key(QStringLiteral("playlist"),
            !current_playlist_key.isEmpty() ? current_playlist_key : current_playlist_name);
    _ensure_epg_index_loaded(*guide_key);
    _schedule_startup_epg_reload();
    _refresh_window_title();
    _refresh_playlist_header();
}

void MainWindow::_apply_refresh_keeping_place(const QString &data, const QString &url,
    const std::optional<QString> &name, const QList<Channel> &channel_list)
{
    Q_UNUSED(data); // the channels are given
    _apply_refresh_keeping_place(url, name,
        std::make_shared<const sources::ParsedPlaylist>(sources::group_playlist(channel_list)));
}

// Loads a refreshed playlist and brings the user back to the category and scroll position held
// before. Both are read first, since _load_playlist_data ends by showing the top list. With "News"
// open and the bar at 40, the load shows the categories, then "News" is opened again and 40 is
// queued for restoring.
void MainWindow::_apply_refresh_keeping_place(const QString &url,
    const std::optional<QString> &name, const sources::ParsedPlaylistPtr &playlist)
{
    // On the category page, the favorites, watch later or recent list there is no category to
    // return to, whatever current_category still holds; the user then stays at the list the load
    // has shown.
    const bool inside_list
        = !showing_categories && !showing_favorites && !showing_watch_later && !showing_recent;
    const std::optional<QString> previous = inside_list ? current_category : std::nullopt;
    const int scroll = sidebar->verticalScrollBar()->value();
    _load_playlist_data(url, name, playlist);
    // The refreshed playlist may have lost the category, so the name is looked up in the
    // categories just loaded; if it is gone, the top list stays. An empty name is not reopened.
    if (previous && !previous->isEmpty() && categories.contains(*previous)) {
        show_channels_for(*previous);
        _queue_scroll_restore(scroll);
    }
}

// --- start-up replay ----------------------------------------------------------

void MainWindow::set_startup_action(const QString &mode)
{
    // The mode is normalised before it is stored, so the member and the settings hold the same
    // value.
    startup_action = sources::normalise_startup_action(mode);
    _update_config_value(QStringLiteral("startupAction"), startup_action.toStdString());
}

// Starts two independent one-shot timers, one for pruning the caches and one for the replay. Both
// have the window as context, so they fire on its thread and are dropped if it is destroyed first.
void MainWindow::schedule_startup_action()
{
    QTimer::singleShot(sources::CACHE_PRUNE_DELAY_MS, this, [this] {
        // Decided here: the thread reads nothing of the window.
        const bool standalone = platform::is_standalone();
        // The guide cache is pruned after the playlist cache, against a copy
        // of the saved sources taken here.
        const settings::Json sources_copy {
            { "savedPlaylists", _get_config_dict(QStringLiteral("savedPlaylists")) },
            { "xtreamAccounts", _get_config_list(QStringLiteral("xtreamAccounts")) }
        };
        // Holds its own copies of the folder and the sources because it runs on the prune thread,
        // while the window may change its settings or close. The clock is read when it runs, and
        // the division turns milliseconds into seconds.
        auto prune_guides = [dir = config_dir, sources_copy] {
            guide::_prune_epg_cache(
                dir, sources_copy, double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
        };
        // The thread works in this order: playlist cache, guide cache, then log rotation, with
        // standalone already fixed.
        sources::PlaylistCache::_prune_caches_background(config_dir,
            _get_config_dict(QStringLiteral("savedPlaylists")), prune_guides,
            [standalone] { sources::rotate_stderr_logs_after_prune(standalone); });
    });
    // A source's proxy password may still be on its way from the credential
    // store: the replay waits for it, at most as long as the store may take.
    QTimer::singleShot(sources::STARTUP_ACTION_DELAY_MS, this, [this] {
        _config_store->after_secrets(
            this, [this] { _run_startup_action(); }, settings::CREDENTIAL_STORE_TIMEOUT_MS);
    });
}

// decide_startup_step picks the step from the mode and the settings; this function only carries it
// out. A step that lacks what it needs, such as an account password or a saved multi-view state,
// ends without a message box.
void MainWindow::_run_startup_action()
{
    const sources::StartupStep step
        = sources::decide_startup_step(sources::normalise_startup_action(startup_action), config());
    switch (step.kind) {
    case sources::StartupStep::PlaySingle:
        // The last channel's record holds its category.
        if (_user_list_check(step.source))
            _play_single_source(step.source, step.name);
        break;
    case sources::StartupStep::LoadFile:
        load_playlist_from_file(step.source, step.name);
        break;
    case sources::StartupStep::LoadUrl:
        load_playlist_from_url(step.source, step.name);
        break;
    // The stored address is emptied along with the message, since it still names the playlist that
    // was removed.
    case sources::StartupStep::PlaylistNotFound:
        Prompts::current().information(this, tr("Playlist Not Found"),
            tr("The last loaded playlist has been removed. Please select a "
               "new playlist from Manage Playlists."));
        _update_config_value(QStringLiteral("lastPlaylistURL"), "");
        break;
    case sources::StartupStep::LoadXtream:
        // A password the credential store did not give back is asked for in
        // Manage Playlists, where the account is marked; a box at every start
        // would not bring it back.
        if (settings::get_text(step.account, "password").isEmpty()) {
            debug_print(QStringLiteral("[STARTUP] The password of the last Xtream account is not "
                                       "available; the account is not opened"));
            break;
        }
        load_xtream_account(settings::get_text(step.account, "name"),
            settings::get_text(step.account, "username"),
            settings::get_text(step.account, "password"),
            settings::get_text(step.account, "server"));
        break;
    case sources::StartupStep::RestoreMultiView:
        if (const std::optional<MultiViewState> state = _get_saved_multiview_state())
            _restore_multiview_state(*state);
        break;
    case sources::StartupStep::Nothing:
        break;
    }
}
