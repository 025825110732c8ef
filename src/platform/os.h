#pragma once

// The platform name and environment every per-OS decision takes as arguments.

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace platform {

using Env = QProcessEnvironment;
using OsName = std::optional<QString>;

// "win32", "darwin" or "linux" for the system the program runs on.
QString current_os();
// The given name, or the running system's name when none is given.
QString _platform(const OsName &os_name);
// The running process's environment, read anew.
Env process_env();
// A variable counts as set only when its value is not empty.
bool env_set(const Env &env, const QString &name);

} // namespace platform
