// The Xtream names the channel list calls on the window.

#include "main_window.h"

#include "xtream_controller.h"

void MainWindow::load_xtream_categories(const QString &kind)
{
    _xtream_controller->load_categories(kind);
}

void MainWindow::load_xtream_items_for_category(
    const QString &kind, const QString &category_id, const QString &category_name)
{
    _xtream_controller->load_items(kind, category_id, category_name);
}

void MainWindow::show_xtream_search_results(const QString &text)
{
    _xtream_controller->show_search_results(text);
}
