// The main window's network operations: each reads the settings document as
// it is now through the rules of network_model.h, so a change made in the
// settings applies to the next request, player update or environment update.

#include "main_window.h"

#include "config_keys.h"
#include "debug.h"
#include "multiview_controller.h"
#include "network_model.h"

using platform::debug_print;

QString MainWindow::_get_default_playlist_user_agent() const
{
    return network::default_playlist_user_agent(config());
}

QString MainWindow::_entry_user_agent(const settings::Json &entry) const
{
    return network::entry_user_agent(config(), entry);
}

net::HeaderMap MainWindow::_build_playlist_headers(const settings::Json &entry) const
{
    return network::playlist_headers(config(), entry);
}

settings::Json MainWindow::_get_proxy_settings() const
{
    return settings::read_proxy_settings(config());
}

std::optional<QString> MainWindow::_build_proxy_url() const
{
    return network::global_proxy_url(config());
}

// Works on the given proxy object alone and does not look at its "enabled" member; that switch is
// checked by the callers that care about it.
std::optional<QString> MainWindow::_proxy_config_to_url(const settings::Json &cfg)
{
    return network::proxy_config_to_url(cfg);
}

std::optional<QString> MainWindow::_saved_proxy_url(const QString &name) const
{
    return network::saved_proxy_url(config(), name);
}

// Despite its name this yields the URL itself, or nothing when the entry has no enabled,
// resolvable proxy of its own.
std::optional<QString> MainWindow::_entry_has_own_proxy(const settings::Json &entry) const
{
    return network::entry_own_proxy_url(config(), entry);
}

// Covers the entry's own proxy only. The fallback to the global proxy is in
// _entry_effective_proxy_url, so the two can differ for the same entry.
std::optional<net::ProxyMap> MainWindow::_entry_proxies(const settings::Json &entry) const
{
    return network::entry_proxies(config(), entry);
}

std::optional<QString> MainWindow::_entry_effective_proxy_url(const settings::Json &entry) const
{
    return network::entry_effective_proxy_url(config(), entry);
}

// A missing account becomes a null Json, which is not an object, so the rule then falls through to
// the playlist saved under current_playlist_key.
settings::Json MainWindow::_active_entry() const
{
    return network::active_entry(
        config(), xtream_mode, xtream_account().value_or(settings::Json()), current_playlist_key);
}

// With no global proxy this still does work: it clears the process-wide proxies, and only the log
// line is left out.
void MainWindow::_set_proxy_env_vars()
{
    if (const auto line = network::apply_proxy_environment(network::proxy_env_url(config())))
        debug_print(*line);
}

void MainWindow::_on_secrets_answered()
{
    // A proxy password read back after start-up (or after the store's
    // time-out) reaches later requests and the players' next streams.
    const std::optional<QString> url = network::proxy_env_url(config());
    // Compares the proxy map the settings give now with the one in force, both absent counting as
    // equal, so an unchanged proxy is neither set nor logged again.
    if ((url ? std::optional(network::proxy_map(*url)) : std::nullopt) != net::default_proxies())
        _set_proxy_env_vars();
    // Runs even when the global proxy is unchanged, since the password that came back may belong
    // to the entry's own saved proxy. value_or hands over a copy, so the argument does not refer
    // to _network_entry while that is being rewritten.
    _apply_entry_network_to_player(_network_entry.value_or(settings::Json()));
}

// --- the players --------------------------------------------------------------

QList<MpvPlayer *> MainWindow::_all_players() const
{
    // The pointers are borrowed from their owners, so the list is for immediate use and is built
    // anew for each update.
    QList<MpvPlayer *> players;
    if (videoWidget && videoWidget->player)
        players.append(videoWidget->player.get());
    players.append(_multiview->cell_players());
    return players;
}

void MainWindow::_apply_network_to_player(
    MpvPlayer *player, const QString &proxy_url, const QString &ua)
{
    if (!player)
        return;
    // Each property on its own; the log carries the error, never the address.
    try {
        player->command({ QStringLiteral("set"), QStringLiteral("http-proxy"), proxy_url });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to set mpv http-proxy: ") + QString::fromUtf8(e.what()));
    }
    try {
        player->command({ QStringLiteral("set"), QStringLiteral("user-agent"), ua });
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to set mpv user-agent: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::_apply_entry_network_to_player(const settings::Json &entry)
{
    // Remembered before the players are updated, so that _on_secrets_answered can later replay the
    // same source; a null entry forgets the previous one.
    if (entry.is_null())
        _network_entry.reset();
    else
        _network_entry = entry;
    // No proxy becomes an empty string that is still sent, because skipping it would leave the
    // previous source's proxy set on the players.
    const QString proxy_url = _entry_effective_proxy_url(entry).value_or(QString());
    const QString ua = _entry_user_agent(entry);
    for (MpvPlayer *player : _all_players())
        _apply_network_to_player(player, proxy_url, ua);
}
