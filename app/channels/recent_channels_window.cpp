// The main window's memory of what it played: the recent channels and the
// last channel, both kept in the settings document and written with the
// debounced save.
//
// The "Recent Streams" submenu that lists and replays the entries belongs to
// the View menu, which does not exist yet, so an add rebuilds no menu.

#include "main_window.h"

#include "recent_channels.h"

settings::Json MainWindow::load_recent_channels() const
{
    return channels::load_recent_channels(_get_config_list(QStringLiteral("recentChannels")));
}

void MainWindow::save_recent_channels()
{
    _update_config_value(
        QStringLiteral("recentChannels"), channels::recent_channels_stored_form(recent_channels));
}

void MainWindow::add_recent_channel(const QString &name, const QString &url,
    const std::optional<QString> &resume_key, const std::optional<QString> &entry_type,
    const settings::Json &epg_ctx)
{
    if (url.isEmpty())
        return;
    recent_channels
        = channels::add_recent_entry(recent_channels, name, url, resume_key, entry_type, epg_ctx);
    save_recent_channels();
}

void MainWindow::_record_last_channel(const QString &name, const QString &url)
{
    if (const auto record = channels::last_channel_record(name, url))
        _update_config_value(QStringLiteral("lastChannel"), *record);
}
