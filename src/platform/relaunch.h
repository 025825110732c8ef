#pragma once

// Facts about the running build, the commands that start another copy of the
// program in each packaging, restart in place and detached start.
//
// The decision functions take every input as an argument so each system's rule
// can be computed anywhere; the wrappers below them fill the inputs from the
// running process.

#include "os.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace platform {

inline constexpr const char MAC_OPEN_TOOL[] = "/usr/bin/open";
inline constexpr int MAC_OPEN_TIMEOUT_SECONDS = 30;

// Fixed when the program is built. A build run from its tree has none.
struct BuildFacts
{
    std::optional<bool> standalone;  // absent counts as false
    QString runtime_dir;             // folder of the packaged program; may be empty
    QString process_exe;             // the packaged executable; may be empty
};

using OptFacts = std::optional<BuildFacts>;
using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

// --- build facts --------------------------------------------------------------

// The running program's record: present only in a packaged build (compiled
// with TARKEL_STANDALONE_BUILD).
OptFacts _compiled();
bool is_compiled();
// A native executable needs no host program to run its main file, so it counts
// as a frozen single executable.
bool is_native_executable();
// The executable of the running process.
QString host_executable();

bool is_standalone(const OptFacts &compiled = std::nullopt);
std::optional<QString> program_dir(const OptFacts &compiled = std::nullopt);
std::optional<QString> program_exe(const OptFacts &compiled = std::nullopt);
std::optional<QString> mac_bundle_path(const OptFacts &compiled = std::nullopt);

// The record passed explicitly wins; no record passed means the running one.
// (Use these overloads when "no record at all" must be tested.)
bool is_standalone_of(const OptFacts &facts);
std::optional<QString> program_dir_of(const OptFacts &facts);
std::optional<QString> program_exe_of(const OptFacts &facts);
std::optional<QString> mac_bundle_path_of(const OptFacts &facts);

QString _windows_executable(const QString &os_name);

// --- launch commands ----------------------------------------------------------

QStringList relaunch_argv(const QString &os_name, const Env &env, bool frozen, bool standalone,
                          const QString &executable, const QString &main_file);
QStringList darwin_relaunch_argv(const std::optional<QString> &bundle,
                                 const std::optional<QString> &exe, bool standalone,
                                 const QString &executable, const QString &main_file,
                                 const QStringList &extra_args = {});
// An independent new copy with no arguments.
QStringList relaunch_command(const QString &main_file, const OsName &os_name = std::nullopt);
std::pair<QString, QStringList> windows_restart_command(bool standalone, const QString &executable,
                                                        const QStringList &argv,
                                                        const QString &main_file);
// Program and argument list (argv[0] included) that replace the running process
// on Linux and other Unix-like systems. `argv` is the current argument list with
// the program as started first; it is not repeated after the new program.
std::pair<QString, QStringList> unix_restart_argv(bool standalone, const QString &appimage,
                                                  bool appimage_is_file,
                                                  const QString &executable,
                                                  const QStringList &argv);

// --- starting processes -------------------------------------------------------

bool _qprocess_start_detached(const QString &program, const QStringList &arguments);
// Runs the open tool synchronously (null stdio, 30 s); any other program is
// started detached. Throws OSError on a time-out or a failure to start.
bool _mac_launch(const QString &program, const QStringList &arguments);

// The current argument list, the program as started first.
QStringList current_argv();

// Starts a fresh copy with the same arguments. On Linux and other Unix-like
// systems the running process is replaced and this does not return (a failed
// replacement throws OSError); elsewhere a new copy is started detached and
// the result says whether that worked.
bool restart_in_place(const QString &main_file, const OsName &os_name = std::nullopt,
                      Launcher start_detached = {});

} // namespace platform
