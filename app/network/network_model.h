#pragma once

// The network choices of the settings document, resolved: the User-Agent a
// source sends, the proxy its requests and players go through, and the global
// proxy handed to the whole process.
//
// Three settings decide: the global proxy ("proxySettings"), a library of
// named proxies ("savedProxies") and, inside each saved source (a playlist
// entry or an Xtream account), a "userAgent" and a "proxy" choice. A source
// uses its own proxy when its choice resolves, else the global proxy, else
// none; it sends its own User-Agent when non-empty, else the default one.
//
// Everything here reads the document as it is now and caches nothing: the
// logo queue asks on every tick. A source is a JSON record; any other value
// (null included) stands for "no source". Wrong kinds of values never fail:
// they read as the defaults.

#include "config_json.h"
#include "http_client.h"

#include <QString>

#include <optional>

namespace network {

using settings::Json;

// Port of a proxy definition that names none.
inline constexpr int DEFAULT_PROXY_PORT = 8080;

// --- User-Agent ---------------------------------------------------------------

// "defaultPlaylistUserAgent" trimmed; the built-in one when absent, not text or blank.
QString default_playlist_user_agent(const Json &doc);
// The source's own trimmed User-Agent when its choice is on and non-empty,
// else the default.
QString entry_user_agent(const Json &doc, const Json &entry);
// The request headers of a source: {"User-Agent": entry_user_agent}.
net::HeaderMap playlist_headers(const Json &doc, const Json &entry);

// --- proxies ------------------------------------------------------------------

// "http://" [user [":" password] "@"] host ":" port. User and password go in
// as they are; a password without a user is dropped.
QString proxy_url(const QString &host, int port, const QString &user, const QString &password);
// "http" and "https" both mapped to url.
net::ProxyMap proxy_map(const QString &url);

// The URL of one definition (no "enabled" test); none for a non-record or a
// blank host.
std::optional<QString> proxy_config_to_url(const Json &cfg);
// The global proxy's URL: none unless "proxySettings" is on and has a host.
std::optional<QString> global_proxy_url(const Json &doc);
// The URL of the saved proxy under name; none for an empty or unknown name.
std::optional<QString> saved_proxy_url(const Json &doc, const QString &name);
// The URL of the source's own proxy: its "proxy" choice is on and names a
// saved proxy that yields one.
std::optional<QString> entry_own_proxy_url(const Json &doc, const Json &entry);
// The mapping of the source's own proxy for the HTTP client; never the global proxy.
std::optional<net::ProxyMap> entry_proxies(const Json &doc, const Json &entry);
// The own proxy, else the global one, else none.
std::optional<QString> entry_effective_proxy_url(const Json &doc, const Json &entry);

// --- the source in use --------------------------------------------------------

// The open account when Xtream mode is on and it is a record; else the saved
// playlist under the current key when that is a record; else null.
Json active_entry(const Json &doc, bool xtream_mode, const Json &xtream_account,
    const QString &current_playlist_key);

// --- the global proxy of the whole process -----------------------------------

// The variables a proxy could reach the process through, in the order
// start-up removes inherited ones. The program never sets them (a change
// would race the readers on worker and player threads and hand credentials
// to child processes).
inline constexpr const char *PROXY_ENV_VARIABLES[] = { "HTTP_PROXY", "HTTPS_PROXY", "http_proxy",
    "https_proxy", "ALL_PROXY", "all_proxy", "SOCKS_PROXY", "socks_proxy" };

// The URL the whole process is to use: the global proxy while it is on, else none.
std::optional<QString> proxy_env_url(const Json &doc);
// Makes url the proxy of every request and new player that names none of its
// own (none: direct). Returns the log line for a proxy, none for a removal.
std::optional<QString> apply_proxy_environment(const std::optional<QString> &url);
// The part of url after its last "@": host and port without credentials.
QString proxy_url_without_credentials(const QString &url);

} // namespace network
