// The detail page names the channel list, playback and the tests call on
// the window.

#include "main_window.h"

#include "detail_controller.h"

quint64 MainWindow::detail_request_token() const
{
    return _detail ? _detail->request_token() : 0;
}

const settings::Json &MainWindow::detail_context() const
{
    static const settings::Json empty = settings::Json::object();
    return _detail ? _detail->context() : empty;
}

void MainWindow::_start_detail_request(const QString &action, const xtream::ExtraParams &params,
    std::function<void(const settings::Json &)> on_success,
    std::function<void(const QString &)> on_error, const QString &overlay_message)
{
    _detail->start_request(
        action, params, std::move(on_success), std::move(on_error), overlay_message);
}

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

QMenu *MainWindow::_build_episode_context_menu(const QPoint &position)
{
    return _detail->build_episode_context_menu(position);
}
