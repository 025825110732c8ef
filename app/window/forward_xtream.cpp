// The Xtream names the channel list, the sources, the guide, the dialogs
// and the tests call on the window.

#include "main_window.h"

#include "xtream_controller.h"

const std::optional<settings::Json> &MainWindow::xtream_account() const
{
    return _xtream_controller->account();
}

const QHash<QString, xtream::CategoryList> &MainWindow::xtream_categories_cache() const
{
    return _xtream_controller->categories_cache();
}

const xtream::ItemList &MainWindow::xtream_current_items() const
{
    return _xtream_controller->current_items();
}

QString MainWindow::_normalize_xtream_server(const QString &server)
{
    return xtream::XtreamController::normalize_server(server);
}

QString MainWindow::_xtream_build_url(
    const QString &kind, const QString &stream_id, const QString &extension) const
{
    return _xtream_controller->build_url(kind, stream_id, extension);
}

settings::Json MainWindow::_get_xtream_accounts() const
{
    return _xtream_controller->saved_accounts();
}

settings::Json MainWindow::_get_xtream_favorite_categories() const
{
    return _xtream_controller->favorite_categories();
}

void MainWindow::load_xtream_account(const QString &name, const QString &username,
    const QString &password, const QString &server, bool show_root, bool save)
{
    _xtream_controller->load_account(name, username, password, server, show_root, save);
}

void MainWindow::show_xtream_root(bool keep_video_page)
{
    _xtream_controller->show_root(keep_video_page);
}

void MainWindow::load_xtream_categories(const QString &kind)
{
    _xtream_controller->load_categories(kind);
}

void MainWindow::show_xtream_categories(const QString &kind, const xtream::CategoryList &categories,
    bool keep_video_page, bool from_search)
{
    _xtream_controller->show_categories(kind, categories, keep_video_page, from_search);
}

void MainWindow::load_xtream_items_for_category(
    const QString &kind, const QString &category_id, const QString &category_name)
{
    _xtream_controller->load_items(kind, category_id, category_name);
}

void MainWindow::_redisplay_xtream_items()
{
    _xtream_controller->redisplay_items();
}

void MainWindow::show_xtream_search_results(const QString &text)
{
    _xtream_controller->show_search_results(text);
}
