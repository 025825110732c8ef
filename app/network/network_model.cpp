/*
 * Derives User-Agents, proxy URLs and the source in use from the settings document passed in,
 * without keeping state of its own. A proxy is resolved in steps: an entry names a saved proxy,
 * the name leads to its settings object, and that object becomes a URL, with the global proxy as
 * the fallback for players. An absent result means there is no usable setting at that step. Only
 * apply_proxy_environment has an effect outside, replacing the process-wide proxies.
 */
#include "network_model.h"

#include "config_keys.h"
#include "config_values.h"
#include "constants.h"
#include "text_rules.h"

#include <cmath>

namespace network {

namespace {

const char USER_AGENT_HEADER[] = "User-Agent";
const char PROXY_LOG_PREFIX[] = "[Proxy] Environment set early: ";

// The port as stored: a whole number (also written as a whole float or as
// digits in text); anything else, missing included, is the default port.
int port_member(const Json &cfg)
{
    const Json *v = settings::find_value(cfg, "port");
    if (!v)
        return DEFAULT_PROXY_PORT;
    if (v->is_number_integer())
        return static_cast<int>(v->get<long long>());
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // The bound keeps the cast within int, since converting a float that does not fit is
        // undefined. 8080.0 gives 8080, while 8080.5 fails the floor test and gives the default
        // port.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e9)
            return static_cast<int>(d);
        return DEFAULT_PROXY_PORT;
    }
    if (v->is_string()) {
        const auto n = textrules::parse_int(settings::to_qstring(v->get<std::string>()));
        if (n && *n > -1000000000LL && *n < 1000000000LL)
            return static_cast<int>(*n);
    }
    return DEFAULT_PROXY_PORT;
}

} // namespace

// --- User-Agent ---------------------------------------------------------------

QString default_playlist_user_agent(const Json &doc)
{
    const QString builtin = QString::fromUtf8(platform::DEFAULT_PLAYLIST_USER_AGENT);
    const QString ua = textrules::strip(
        settings::get_text(doc, settings::keys::DEFAULT_PLAYLIST_USER_AGENT, builtin));
    // Stripping comes before the test, so a stored value of only spaces also falls back to the
    // built-in one.
    return ua.isEmpty() ? builtin : ua;
}

QString entry_user_agent(const Json &doc, const Json &entry)
{
    const Json *choice = settings::find_value(entry, "userAgent");
    // The entry's own value counts only when it is switched on and not blank; an enabled but empty
    // choice still ends at the default below.
    if (choice && choice->is_object() && settings::get_bool(*choice, "enabled")) {
        const QString own = textrules::strip(settings::get_text(*choice, "value"));
        if (!own.isEmpty())
            return own;
    }
    return default_playlist_user_agent(doc);
}

net::HeaderMap playlist_headers(const Json &doc, const Json &entry)
{
    return { { QString::fromLatin1(USER_AGENT_HEADER), entry_user_agent(doc, entry) } };
}

// --- proxies ------------------------------------------------------------------

QString proxy_url(const QString &host, int port, const QString &user, const QString &password)
{
    QString credentials;
    // A password without a user name is dropped. User "u" with password "p" gives "u:p@" before
    // the host, and "u" alone gives "u@".
    if (!user.isEmpty())
        credentials = password.isEmpty() ? user + QLatin1Char('@')
                                         : user + QLatin1Char(':') + password + QLatin1Char('@');
    return QStringLiteral("http://") + credentials + host + QLatin1Char(':')
        + QString::number(port);
}

net::ProxyMap proxy_map(const QString &url)
{
    // Both keys name the scheme of the request, not of the proxy, so https requests go through the
    // same http proxy.
    return { { QStringLiteral("http"), url }, { QStringLiteral("https"), url } };
}

std::optional<QString> proxy_config_to_url(const Json &cfg)
{
    if (!cfg.is_object())
        return std::nullopt;
    const QString host = textrules::strip(settings::get_text(cfg, "host"));
    if (host.isEmpty())
        return std::nullopt;
    const QString username = textrules::strip(settings::get_text(cfg, "username"));
    // Host and user name are stripped, but the password is passed on exactly as stored, because
    // spaces in it may be part of it.
    return proxy_url(host, port_member(cfg), username, settings::get_text(cfg, "password"));
}

std::optional<QString> global_proxy_url(const Json &doc)
{
    const Json cfg = settings::read_proxy_settings(doc);
    // The "enabled" switch is tested here and not in proxy_config_to_url, which saved proxies use
    // as well.
    if (!settings::get_bool(cfg, "enabled"))
        return std::nullopt;
    return proxy_config_to_url(cfg);
}

std::optional<QString> saved_proxy_url(const Json &doc, const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const Json *saved = settings::find_value(doc, settings::keys::SAVED_PROXIES);
    if (!saved || !saved->is_object())
        return std::nullopt;
    const Json *cfg = settings::find_value(*saved, settings::to_std(name));
    // A saved proxy needs no "enabled" of its own: the entry that names it carries the switch.
    return cfg ? proxy_config_to_url(*cfg) : std::nullopt;
}

std::optional<QString> entry_own_proxy_url(const Json &doc, const Json &entry)
{
    const Json *choice = settings::find_value(entry, "proxy");
    if (!choice || !choice->is_object() || !settings::get_bool(*choice, "enabled"))
        return std::nullopt;
    // A name that is no longer among the saved proxies gives no URL, so entry_effective_proxy_url
    // then uses the global proxy.
    return saved_proxy_url(doc, settings::get_text(*choice, "name"));
}

std::optional<net::ProxyMap> entry_proxies(const Json &doc, const Json &entry)
{
    const std::optional<QString> url = entry_own_proxy_url(doc, entry);
    if (!url || url->isEmpty())
        return std::nullopt;
    return proxy_map(*url);
}

std::optional<QString> entry_effective_proxy_url(const Json &doc, const Json &entry)
{
    const std::optional<QString> own = entry_own_proxy_url(doc, entry);
    if (own && !own->isEmpty())
        return own;
    return global_proxy_url(doc);
}

// --- the source in use --------------------------------------------------------

Json active_entry(const Json &doc, bool xtream_mode, const Json &xtream_account,
    const QString &current_playlist_key)
{
    // An open account wins over the playlist key. If the mode is on but the account is not an
    // object, the key is still tried.
    if (xtream_mode && xtream_account.is_object())
        return xtream_account;
    if (current_playlist_key.isEmpty())
        return Json();
    const Json *saved = settings::find_value(doc, settings::keys::SAVED_PLAYLISTS);
    if (!saved || !saved->is_object())
        return Json();
    const Json *entry = settings::find_value(*saved, settings::to_std(current_playlist_key));
    // Returns a copy, so the caller's entry does not change when the document is edited later.
    return entry && entry->is_object() ? *entry : Json();
}

// --- the global proxy of the whole process -----------------------------------

std::optional<QString> proxy_env_url(const Json &doc)
{
    const std::optional<QString> url = global_proxy_url(doc);
    if (!url || url->isEmpty())
        return std::nullopt;
    if (!settings::get_bool(settings::read_proxy_settings(doc), "enabled"))
        return std::nullopt;
    return url;
}

// An absent URL clears the process-wide proxies and returns nothing to log. Otherwise the returned
// line is ready for the log, with user name and password cut out.
std::optional<QString> apply_proxy_environment(const std::optional<QString> &url)
{
    // One guarded value, read by the HTTP client and by player creation.
    if (!url) {
        net::set_default_proxies(std::nullopt);
        return std::nullopt;
    }
    net::set_default_proxies(proxy_map(*url));
    return QString::fromLatin1(PROXY_LOG_PREFIX) + proxy_url_without_credentials(*url);
}

QString proxy_url_without_credentials(const QString &url)
{
    // The last "@" is the one before the host, so a password that itself contains "@" is removed
    // whole: credentials "u:a@b" before "h:8080" leave "h:8080". The scheme goes with them, while
    // a URL without credentials is returned unchanged.
    const qsizetype at = url.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? url : url.mid(at + 1);
}

} // namespace network
