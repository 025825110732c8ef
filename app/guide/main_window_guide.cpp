// The main window's guide members: the engine's hooks into the window, and
// the forwarders other features call.

#include "main_window.h"

#include "app_constants.h"
#include "config_values.h"
#include "guide_engine.h"
#include "playlist_manager_dialog.h"
#include "playlist_cache.h"
#include "playlist_loader.h"
#include "playlist_workers.h"
#include "prompts.h"

#include <QDateTime>
#include <QTimer>

// Fills the hook table first because the engine takes it by move. The hooks capture the window, so
// they read its members when the engine calls them, not now. `_guide` has to be set before the
// second half: the timer is stored in the engine, and `_configure_epg_auto_reload` forwards
// through `_guide`.
void MainWindow::_init_guide_engine()
{
    guide::GuideWindowHooks hooks;
    // The written return type keeps this a reference; a deduced one would be a value, copying the
    // whole configuration on each call.
    hooks.config = [this]() -> const settings::Json & { return config(); };
    hooks.update_config_value = [this](const QString &key, const settings::Json &value) {
        _update_config_value(key, value);
    };
    hooks.current_epg_key = [this] { return _current_epg_key(); };
    // Hands out a snapshot by value. After the user opens another source the engine has to ask
    // again, since an `OpenSource` it already holds does not change.
    hooks.open_source = [this] {
        guide::OpenSource open;
        open.xtream_mode = xtream_mode;
        if (const std::optional<settings::Json> &account = xtream_account())
            if (account->is_object() && !account->empty())
                open.xtream_account_name = settings::get_text(*account, "name");
        open.xtream_current_kind = xtream_current_kind;
        open.current_playlist_key = current_playlist_key;
        open.current_playlist_name = current_playlist_name;
        return open;
    };
    hooks.headers_for
        = [this](const settings::Json &entry) { return _build_playlist_headers(entry); };
    hooks.proxies_for = [this](const settings::Json &entry) { return _entry_proxies(entry); };
    hooks.refresh_rate_limit = [this]() -> std::int64_t {
        // With no loader the limit is reported as 0 instead of going through a null pointer.
        return _playlist_loader ? _playlist_loader->_playlist_refresh_rate_limit() : 0;
    };
    hooks.ensure_refresh_rate_timer = [this] { _playlist_workers->_ensure_refresh_rate_timer(); };
    hooks.inform = [this](bool warning, const QString &text) {
        if (warning)
            Prompts::current().warning(this, tr("TV Guide"), text);
        else
            Prompts::current().information(this, tr("TV Guide"), text);
    };
    // The open Manage Playlists dialog follows the downloads it started.
    hooks.manager_reload_lists = [this] {
        // Without a dialog the hook does nothing. Both lists are reloaded because the hook carries
        // no word of which kind of download called it.
        if (_playlist_manager) {
            _playlist_manager->load_playlists();
            _playlist_manager->load_xtream_accounts();
        }
    };
    hooks.manager_refresh_status = [this] {
        if (_playlist_manager) {
            _playlist_manager->_update_playlist_epg_status_label();
            _playlist_manager->_update_xtream_epg_status_label();
        }
    };
    // The local `hooks` is moved from here and must not be used below this line.
    _guide = new guide::GuideEngine(config_dir, std::move(hooks), this);

    // Guide downloads follow the background cap of playlist refreshes.
    _playlist_workers->other_rate_worker_count
        = [this] { return _guide->_epg_rate_workers.size(); };
    // Together with the count above this ties the two sides: the playlist workers can ask how many
    // guide rate workers there are, and pass the engine the limit to apply.
    _playlist_workers->set_other_rate_limit
        = [this](std::int64_t limit) { _guide->set_download_rate_limit(limit); };

    // The reload timer repeats at the policy's interval; the first
    // configuration also arms the start-up sweep that the first source load
    // runs.
    _guide->_epg_auto_timer = new QTimer(this);
    // The window is the timer's parent but the engine receives the timeout; Qt drops the
    // connection when either of them is destroyed.
    connect(
        _guide->_epg_auto_timer, &QTimer::timeout, _guide, &guide::GuideEngine::_on_epg_auto_timer);
    // Cleared before the configuration call; in the other order this line could undo what that
    // call arms.
    _guide->_epg_startup_reload_pending = false;
    _configure_epg_auto_reload(true);
}

// Builds the key from the window's own fields without touching `_guide`, so it does not depend on
// the engine. An empty result means no guide key, and callers have to test for it.
std::optional<QString> MainWindow::_current_epg_key() const
{
    guide::OpenSource open;
    open.xtream_mode = xtream_mode;
    if (const std::optional<settings::Json> &account = xtream_account())
        open.xtream_account_name = settings::get_text(*account, "name");
    open.xtream_current_kind = xtream_current_kind;
    open.current_playlist_key = current_playlist_key;
    open.current_playlist_name = current_playlist_name;
    return guide::current_epg_key(open);
}

QString MainWindow::_compute_autodetect_epg_url(
    const QString &source_url, const QString &username, const QString &password) const
{
    return guide::compute_autodetect_epg_url(source_url, username, password);
}

// Like the forwarders below, this dereferences `_guide` without a test, so it may be called only
// after `_init_guide_engine`.
QString MainWindow::_epg_cache_dir() const
{
    return _guide->_epg_cache_dir();
}

std::optional<QString> MainWindow::_epg_cached_path_for_url(const QString &epg_url) const
{
    return _guide->_epg_cached_path_for_url(epg_url);
}

QSet<BackgroundWorker *> &MainWindow::_epg_workers()
{
    return _guide->_epg_workers;
}

// The engine's live map, not a copy. Look up with `contains` or `value`: `[]` on a missing key
// inserts an entry, and the display code takes `contains(key)` to mean that the index is in
// memory.
QHash<QString, guide::GuideIndexPtr> &MainWindow::_epg_indices()
{
    return _guide->_epg_indices;
}

QHash<QString, guide::TextMapPtr> &MainWindow::_epg_channel_names()
{
    return _guide->_epg_channel_names;
}

QHash<QString, guide::TextMapPtr> &MainWindow::_epg_channel_logos()
{
    return _guide->_epg_channel_logos;
}

void MainWindow::_ensure_epg_index_loaded(const QString &key)
{
    _guide->_ensure_epg_index_loaded(key);
}

void MainWindow::_start_epg_index(const QString &path, const QString &key)
{
    _guide->_start_epg_index(path, key);
}

void MainWindow::_on_epg_index_ready(const guide::GuideIndexPayloadPtr &payload)
{
    _guide->_on_epg_index_ready(payload);
}

guide::ProgrammeListPtr MainWindow::_match_epg_programmes(const QString &channel_name,
    const std::optional<QString> &tvg_id, const std::optional<QString> &tvg_name)
{
    return _guide->_match_epg_programmes(channel_name, tvg_id, tvg_name);
}

std::optional<guide::NowPlayingInfo> MainWindow::_epg_now_info(const QString &channel_name,
    const std::optional<QString> &tvg_id, const std::optional<QString> &tvg_name, int offset_hours)
{
    return _guide->_epg_now_info(channel_name, tvg_id, tvg_name, offset_hours);
}

qint64 MainWindow::_epg_cache_size() const
{
    return _guide->_epg_cache_size();
}

// The engine's own set by reference: inserting or removing here changes what the engine sees.
QSet<QPair<QString, QString>> &MainWindow::_epg_inflight()
{
    return _guide->_epg_inflight;
}

void MainWindow::trigger_playlist_epg_update(const QString &playlist_name)
{
    _guide->trigger_playlist_epg_update(playlist_name);
}

void MainWindow::trigger_xtream_epg_update(const QString &account_name)
{
    _guide->trigger_xtream_epg_update(account_name);
}

void MainWindow::_trigger_playlist_epg_background(const QString &playlist_name)
{
    _guide->_trigger_playlist_epg_background(playlist_name);
}

void MainWindow::_trigger_xtream_epg_background(const QString &account_name)
{
    _guide->_trigger_xtream_epg_background(account_name);
}

QString MainWindow::_get_epg_reload_policy() const
{
    return _guide->_get_epg_reload_policy();
}

void MainWindow::_configure_epg_auto_reload(bool reset_startup)
{
    _guide->_configure_epg_auto_reload(reset_startup);
}

void MainWindow::_maybe_run_startup_epg_reload()
{
    _guide->_maybe_run_startup_epg_reload();
}

// The window is the context object, so a shot still waiting when the window is destroyed never
// runs. Each call posts a shot of its own.
void MainWindow::_schedule_startup_epg_reload()
{
    QTimer::singleShot(
        EPG_STARTUP_SWEEP_DELAY_MS, this, [this] { _maybe_run_startup_epg_reload(); });
}
