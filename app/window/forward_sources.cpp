// The source names the channel list, playback, Preferences, the Xtream
// browser, start-up and the tests call on the window.

#include "main_window.h"

#include "sources_controller.h"

void MainWindow::load_playlist_from_url(const QString &url, const std::optional<QString> &name)
{
    _sources->load_playlist_from_url(url, name);
}

void MainWindow::load_playlist_from_file(const QString &path, const std::optional<QString> &name)
{
    _sources->load_playlist_from_file(path, name);
}

void MainWindow::reload_current_playlist()
{
    _sources->reload_current_playlist();
}

void MainWindow::_refresh_playlist_header()
{
    if (_sources)
        _sources->refresh_header();
}

void MainWindow::_load_playlist_data(const QString &data, const QString &source,
    const std::optional<QString> &name, const std::optional<QList<Channel>> &channel_list)
{
    _sources->open_playlist(source, name,
        std::make_shared<const sources::ParsedPlaylist>(
            sources::group_playlist(channel_list ? *channel_list : parse_m3u(data))));
}

void MainWindow::schedule_startup_action()
{
    _sources->schedule_startup_action();
}

void MainWindow::_run_startup_action()
{
    _sources->run_startup_action();
}

void MainWindow::set_startup_action(const QString &mode)
{
    _sources->set_startup_action(mode);
}
