/*
 * Answers User-Agent and proxy questions by passing the store's current document to the functions
 * of network_model.h, and pushes the results to the process-wide proxy map and to the mpv players.
 * The state it keeps of its own is `entry`, the last source applied, which on_secrets_answered
 * replays once passwords arrive. Both hooks must be set, since calling an empty std::function
 * throws.
 */
#include "network_controller.h"

#include "config_keys.h"
#include "config_store.h"
#include "debug.h"
#include "mpv_player.h"
#include "network_model.h"

using platform::debug_print;

namespace network {

// The store is held by reference, so it must outlive this object.
NetworkController::NetworkController(settings::ConfigStore &store, Hooks hooks, QObject *parent)
    : QObject(parent)
    , store_(store)
    , hooks_(std::move(hooks))
{ }

const settings::Json &NetworkController::config() const
{
    return store_.config();
}

QString NetworkController::default_playlist_user_agent() const
{
    // The network:: prefix is needed here and in the methods below: inside the class the bare name
    // finds the member, which hides the free function.
    return network::default_playlist_user_agent(config());
}

// The parameter hides the member `entry`. A call without an argument therefore passes a null Json,
// not the source last applied.
QString NetworkController::entry_user_agent(const settings::Json &entry) const
{
    return network::entry_user_agent(config(), entry);
}

net::HeaderMap NetworkController::playlist_headers(const settings::Json &entry) const
{
    return network::playlist_headers(config(), entry);
}

settings::Json NetworkController::proxy_settings() const
{
    return settings::read_proxy_settings(config());
}

std::optional<QString> NetworkController::global_proxy_url() const
{
    return network::global_proxy_url(config());
}

std::optional<net::ProxyMap> NetworkController::entry_proxies(const settings::Json &entry) const
{
    return network::entry_proxies(config(), entry);
}

std::optional<QString> NetworkController::entry_effective_proxy_url(
    const settings::Json &entry) const
{
    return network::entry_effective_proxy_url(config(), entry);
}

settings::Json NetworkController::active_entry() const
{
    return hooks_.active_entry();
}

QList<MpvPlayer *> NetworkController::players() const
{
    return hooks_.players();
}

void NetworkController::set_proxy_env_vars()
{
    if (const auto line = network::apply_proxy_environment(network::proxy_env_url(config())))
        debug_print(*line);
}

void NetworkController::on_secrets_answered()
{
    // A proxy password read back after start-up (or after the store's
    // time-out) reaches later requests and the players' next streams.
    const std::optional<QString> url = network::proxy_env_url(config());
    // Equal maps, or none on both sides, mean the global proxy is already in force, and setting it
    // again would only repeat the log line.
    if ((url ? std::optional(network::proxy_map(*url)) : std::nullopt) != net::default_proxies())
        set_proxy_env_vars();
    // Not tied to the check above, as a returned password can belong to a source's own proxy while
    // the global one stays the same. The argument is a copy, so rewriting `entry` inside the call
    // cannot disturb it.
    apply_entry_to_players(entry.value_or(settings::Json()));
}

void NetworkController::apply_to_player(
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

void NetworkController::apply_entry_to_players(const settings::Json &source)
{
    // Stored first, so a later on_secrets_answered uses this source even if a player rejects a
    // value below.
    if (source.is_null())
        entry.reset();
    else
        entry = source;
    // An empty string is sent on purpose when there is no proxy: it overwrites the one a previous
    // source left on the player.
    const QString proxy_url = entry_effective_proxy_url(source).value_or(QString());
    const QString ua = entry_user_agent(source);
    for (MpvPlayer *player : players())
        apply_to_player(player, proxy_url, ua);
}

} // namespace network
