// The main window's guide members: the engine's hooks into the window, and
// the forwarders other features call.

#include "main_window.h"

#include "config_values.h"
#include "guide_engine.h"

void MainWindow::_init_guide_engine()
{
    guide::GuideWindowHooks hooks;
    hooks.config = [this]() -> const settings::Json & { return config(); };
    hooks.update_config_value = [this](const QString &key, const settings::Json &value) {
        _update_config_value(key, value);
    };
    hooks.current_epg_key = [this] { return _current_epg_key(); };
    _guide = new guide::GuideEngine(config_dir, std::move(hooks), this);
}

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
