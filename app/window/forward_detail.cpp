// The detail pages the channel list opens through the window.

#include "main_window.h"

#include "detail_controller.h"

void MainWindow::show_movie_detail_page(
    const QVariant &stream_id, const QString &display_name, const QVariant &meta)
{
    _detail->show_movie(stream_id, display_name, meta);
}

void MainWindow::show_series_detail_page(
    const QVariant &series_id, const QString &display_name, const QVariant &meta)
{
    _detail->show_series(series_id, display_name, meta);
}
