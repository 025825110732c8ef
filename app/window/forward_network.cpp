// Names of the network settings that other features call on the window.

#include "main_window.h"

#include "network_controller.h"

QString MainWindow::_get_default_playlist_user_agent() const
{
    return _network->default_playlist_user_agent();
}

QString MainWindow::_entry_user_agent(const settings::Json &entry) const
{
    return _network->entry_user_agent(entry);
}

net::HeaderMap MainWindow::_build_playlist_headers(const settings::Json &entry) const
{
    return _network->playlist_headers(entry);
}

std::optional<net::ProxyMap> MainWindow::_entry_proxies(const settings::Json &entry) const
{
    return _network->entry_proxies(entry);
}

std::optional<QString> MainWindow::_entry_effective_proxy_url(const settings::Json &entry) const
{
    return _network->entry_effective_proxy_url(entry);
}

settings::Json MainWindow::_active_entry() const
{
    return _network->active_entry();
}

void MainWindow::_on_secrets_answered()
{
    _network->on_secrets_answered();
}

QList<MpvPlayer *> MainWindow::_all_players() const
{
    return _network->players();
}

void MainWindow::_apply_network_to_player(
    MpvPlayer *player, const QString &proxy_url, const QString &ua)
{
    network::NetworkController::apply_to_player(player, proxy_url, ua);
}

void MainWindow::_apply_entry_network_to_player(const settings::Json &entry)
{
    _network->apply_entry_to_players(entry);
}
