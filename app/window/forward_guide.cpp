// Names of the guide engine and the guide display that other features call
// on the window.

#include "main_window.h"

#include "guide_display_controller.h"
#include "guide_engine.h"
#include "guide_theme_colors.h"
#include "theme_controller.h"

std::optional<QString> MainWindow::_current_epg_key() const
{
    return _guide->current_key();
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

void MainWindow::_ensure_epg_index_loaded(const QString &key)
{
    _guide->_ensure_epg_index_loaded(key);
}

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

void MainWindow::_schedule_startup_epg_reload()
{
    _guide->schedule_startup_reload();
}

// --- the guide display

void MainWindow::_refresh_visible_epg()
{
    if (_guide_display)
        _guide_display->refresh_visible();
}

void MainWindow::_set_current_live_epg(const settings::Json &ctx)
{
    _guide_display->set_live_context(ctx);
}

void MainWindow::_ensure_current_live_epg()
{
    _guide_display->ensure_live_context();
}

void MainWindow::_open_epg_for_current()
{
    _guide_display->open_for_current();
}

void MainWindow::_layout_epg_panel()
{
    if (_guide_display)
        _guide_display->layout_panel();
}

void MainWindow::_apply_epg_theme()
{
    if (_guide_display)
        _guide_display->apply_theme();
}

void MainWindow::_open_epg_item(const QVariantMap &row_meta, const QString &display_name)
{
    _guide_display->open_xtream_item(row_meta, display_name);
}

void MainWindow::_open_epg_playlist_item(const QVariantMap &row_meta, const QString &display_name)
{
    _guide_display->open_playlist_item(row_meta, display_name);
}

// --- guide colours

GuideThemeColors MainWindow::_get_epg_theme_colors() const
{
    return guide_theme_colors(_theme->name);
}
