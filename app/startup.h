#pragma once

// The decisions start-up makes before the main window exists: which proxy
// variables go, which language the settings file asks for, and where a libmpv
// load failure is reported.

#include <QString>

#include <functional>

#include <optional>

namespace startup {

// Removes network::PROXY_ENV_VARIABLES from the environment.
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

// How long the program has, from the first SIGTERM or SIGINT, to end through
// its close handler. An interface thread that never gets to it (it waits in
// a call that does not return, such as one to an X server that stopped
// answering) would keep the process forever: once that thread has used no
// processor time for TERMINATE_IDLE_MS, or TERMINATE_LIMIT_MS have passed in
// all, the process ends as an uncaught signal ends it. The limit is several
// times the slowest orderly end seen, a large settings file read at start
// and written again on a loaded machine included; where the thread's
// processor time cannot be read (outside Linux), only the limit applies.
inline constexpr int TERMINATE_IDLE_MS = 10000;
inline constexpr int TERMINATE_LIMIT_MS = 60000;

// From now on SIGTERM and SIGINT are only noted, never end the process by
// themselves (but see TERMINATE_IDLE_MS): called first thing, on the thread
// that becomes the interface thread, so a signal that comes while the
// program starts (and may hold the settings lock) waits for
// close_on_terminate (a no-op where there are no such signals).
void catch_terminate_signals();

// Runs `on_terminate` on the interface thread for every SIGTERM or SIGINT,
// those noted before this call included, so the program ends through its own
// close handler and exit code. Needs the application object.
void close_on_terminate(std::function<void()> on_terminate);

} // namespace startup
