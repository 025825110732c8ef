#pragma once

// The network settings as the running program applies them: the User-Agent
// and proxy of a saved source, the global proxy handed to the process, and
// the players' copies of them. Each answer reads the settings document as it
// is now through the rules of network_model.h, so a change made in the
// settings applies to the next request, player update or environment update.

#include "config_json.h"
#include "http_client.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class MpvPlayer;

namespace settings {
class ConfigStore;
}

namespace network {

class NetworkController : public QObject
{
public:
    struct Hooks
    {
        // The saved source in use (playlist entry or open account).
        std::function<settings::Json()> active_entry;
        // Every player that streams now: the main one and the grid's cells.
        std::function<QList<MpvPlayer *>()> players;
    };

    NetworkController(settings::ConfigStore &store, Hooks hooks, QObject *parent = nullptr);

    // The source last handed to the players (none until the first load).
    std::optional<settings::Json> entry;

    QString default_playlist_user_agent() const;
    QString entry_user_agent(const settings::Json &entry = settings::Json()) const;
    net::HeaderMap playlist_headers(const settings::Json &entry = settings::Json()) const;
    settings::Json proxy_settings() const;
    std::optional<QString> global_proxy_url() const;
    std::optional<net::ProxyMap> entry_proxies(const settings::Json &entry) const;
    std::optional<QString> entry_effective_proxy_url(const settings::Json &entry) const;
    settings::Json active_entry() const;
    QList<MpvPlayer *> players() const;

    // The global proxy into the process environment.
    void set_proxy_env_vars();
    // The credential store gave passwords back: proxies are applied again.
    void on_secrets_answered();
    static void apply_to_player(MpvPlayer *player, const QString &proxy_url, const QString &ua);
    // Remembers `entry` (null: none) and sets its proxy and User-Agent on
    // every player.
    void apply_entry_to_players(const settings::Json &entry = settings::Json());

private:
    const settings::Json &config() const;

    settings::ConfigStore &store_;
    Hooks hooks_;
};

} // namespace network
