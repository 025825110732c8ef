#pragma once

// The decisions start-up makes before the main window exists: which proxy
// variables go, which language the settings file asks for, and where a libmpv
// load failure is reported.

#include <QString>

#include <array>
#include <optional>

namespace startup {

// Removed from the environment at start-up, in this order; the global proxy
// setting puts the first four back while it is enabled.
inline constexpr std::array<const char *, 8> PROXY_VARIABLES{
    "HTTP_PROXY", "HTTPS_PROXY", "http_proxy", "https_proxy",
    "ALL_PROXY",  "all_proxy",   "SOCKS_PROXY", "socks_proxy"};

void remove_proxy_variables();

// The `language` of the settings file: "en" when the file, the key or a
// readable JSON object is missing; none for JSON null (the system language);
// a text as stored; any other value as its JSON text, which names no language.
struct StartLanguage
{
    std::optional<QString> code;
};
StartLanguage read_start_language(const QString &config_dir);

// Windows and macOS show a box for a missing libmpv; elsewhere start-up stops
// with the reason on standard error.
bool mpv_failure_is_boxed(const QString &os_name);

} // namespace startup
