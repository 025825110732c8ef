// The source names the channel list, playback, Preferences, the Xtream
// browser, the menus, multi-view, the TV guide, start-up and the tests
// call on the window.

#include "main_window.h"

#include "paths.h"
#include "playlist_policy.h"
#include "source_dialogs.h"
#include "source_rules.h"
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

// --- saved sources and their dialogs ----------------------------------------------

void MainWindow::show_playlist_manager()
{
    _source_dialogs->show_playlist_manager();
}

void MainWindow::import_playlist()
{
    _source_dialogs->import_playlist();
}

QString MainWindow::_playlist_entry_source(const settings::Json &entry) const
{
    return sources::_playlist_entry_source(entry);
}

bool MainWindow::_local_file_needs_reopening(const QString &source) const
{
    return _source_dialogs->local_file_needs_reopening(source);
}

void MainWindow::_tell_to_open_file_again()
{
    _source_dialogs->tell_to_open_file_again();
}

std::optional<QString> MainWindow::_store_playlist_file(
    const QString &src_path, const QString &playlist_name)
{
    return _source_dialogs->store_playlist_file(src_path, playlist_name);
}

QString MainWindow::_get_last_local_dir() const
{
    return dialogs::last_local_dir(config(), platform::get_user_home());
}

int MainWindow::_get_default_epg_offset() const
{
    return sources::_get_default_epg_offset(config());
}
