#pragma once

// The platform's part of start-up: preparing the process before the
// application object exists, and the crash log.
//
// Crash log: "crash.log" in the log folder, written only by the fatal-error
// handler when a fatal error ends the process. It is on for Windows always, on
// macOS in the packaged build only, and off elsewhere. A start finding it
// larger than CRASH_LOG_MAX_BYTES rewrites it; otherwise runs append to it.

#include "os.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace platform {

inline constexpr std::pair<int, int> MAC_GL_VERSION { 4, 1 };
inline constexpr int MAC_GL_SWAP_INTERVAL = 1;
inline constexpr qint64 CRASH_LOG_MAX_BYTES = 1048576;
inline constexpr const char CRASH_LOG_NAME[] = "crash.log";

// --- process preparation ------------------------------------------------------

// The two Windows identity operations prepare_process uses; empty members
// stand for the system bindings.
struct Win32IdentityOps
{
    std::function<bool()> has_package_identity;
    std::function<bool(const QString &aumid)> set_app_user_model_id;
};

// Standard output and error never fail on characters their encoding lacks.
// Our streams are byte streams that only ever receive UTF-8, so there is
// nothing to switch; kept as the named step of the Windows preparation.
void _stdio_never_raises();
// macOS: the application-wide default surface asks for OpenGL 4.1 core with
// swap interval 1. Elsewhere throws OSError "macOS OpenGL setup on <os>".
void _mac_gl_defaults();

// First step of start-up, before the application object exists. macOS: the
// default surface format (failures ignored). Windows: the stream step, then
// WINDOWS_AUMID as the process identity unless it has a package identity
// (failures ignored). Elsewhere: all GL contexts in one share group.
void prepare_process(const OsName &os_name = std::nullopt, const Win32IdentityOps *win32 = nullptr,
    const std::function<void()> &mac_gl = {});

// --- crash log ----------------------------------------------------------------

// The process-wide crash-log record: the open file while the crash log is on.
struct CrashLogState
{
    int fd = -1;
    QString path;
    bool on() const { return fd >= 0; }
};
CrashLogState &_crash_log();

// Installs the fatal-error handler writing to the open file descriptor.
// Throws on failure.
using FatalHandlerInstaller = std::function<void(int fd, bool all_threads)>;

// The default installer. POSIX: SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT
// write the crashing thread's stack with async-signal-safe calls, on an
// alternate signal stack, then the signal takes its former course. Windows: an
// unhandled-exception filter (and SIGABRT) write the crashing thread's frames.
// Only the crashing thread's stack is written, whatever `all_threads` says.
void install_fatal_error_handler(int fd, bool all_threads);

// Does this system keep a crash log? "win32" yes, "darwin" only when
// standalone, any other name no.
bool crash_log_wanted(const QString &os_name, bool standalone);
// Rewrite from empty (true) or append (false), given the existing file's size
// (nothing when it cannot be read).
bool crash_log_rewrites(std::optional<qint64> existing_size);

// Turns the crash log on in `log_dir` once per process (per `state`, default
// the process-wide record) and says whether it is on. A later call keeps the
// first file. Failures give false and leave the record empty, so a later call
// tries again. `standalone` stands for is_standalone() on macOS.
bool enable_crash_log(const QString &log_dir, const OsName &os_name = std::nullopt,
    const FatalHandlerInstaller &enable = {}, std::optional<bool> standalone = std::nullopt,
    CrashLogState *state = nullptr);

} // namespace platform
