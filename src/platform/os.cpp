/*
 * Names the platform from compile-time macros, lets a caller's name override it, and reads
 * environment variables so that empty ones count as missing.
 */
#include "os.h"

namespace platform {

QString current_os()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("win32");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("darwin");
#else
    return QStringLiteral("linux");
#endif
}

QString _platform(const OsName &os_name)
{
    return os_name ? *os_name : current_os();
}

Env process_env()
{
    return QProcessEnvironment::systemEnvironment();
}

bool env_set(const Env &env, const QString &name)
{
    return !env.value(name).isEmpty();
}

} // namespace platform
