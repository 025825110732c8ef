/*
 * Names the sandbox around the process from environment variables and the home path, and judges a
 * folder writable by really writing into it. sandbox_type_for holds the rule and works on the
 * values it is given; get_sandbox_type and is_sandboxed feed it the platform name and PathInputs.
 * get_permission_status joins both halves, running the write test on folders computed by the rules
 * of paths.h.
 */
#include "permissions.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace platform {

QString sandbox_type_for(const QString &os_name, const Env &env, const QString &home)
{
    // The snap and flatpak tests come before the platform name, so they win whatever os_name says.
    if (is_snap(env))
        return QStringLiteral("snap");
    if (is_flatpak(env))
        return QStringLiteral("flatpak");
    if (os_name == QLatin1String("win32")) {
        if (env.value(QStringLiteral("LOCALAPPDATA")).startsWith(QLatin1String("C:\\Users\\"))
            && env_set(env, QStringLiteral("PACKAGE_PATH")))
            return QStringLiteral("appcontainer");
    } else if (os_name == QLatin1String("darwin")) {
        // A sandboxed app sees ~/Library/Containers/<bundle id>/Data as home.
        if (home.contains(QLatin1String("/Library/Containers/")))
            return QStringLiteral("app-sandbox");
    }
    return QStringLiteral("none");
}

QString get_sandbox_type(const OsName &os_name, const PathInputs &in)
{
    const QString name = _platform(os_name);
    QString home;
    if (name == QLatin1String("darwin")) {
        // home_dir throws when no home folder is found. The empty home left then matches no
        // container path, so the rule still gives an answer.
        try {
            home = in.home_dir();
        } catch (...) { }
    }
    return sandbox_type_for(name, in.env, home);
}

bool is_sandboxed(const OsName &os_name, const PathInputs &in)
{
    return get_sandbox_type(os_name, in) != QLatin1String("none");
}

bool check_directory_writable(const QString &path)
{
    // A plain file at this path passes here, but the probe cannot be opened beneath it, so the
    // result is still false.
    const QFileInfo info(path);
    if (!info.exists() && !QDir().mkpath(path))
        return false;
    const QString probe = QDir(path).filePath(QLatin1String(WRITE_PROBE_NAME));
    {
        QFile f(probe);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        if (f.write("test", 4) != 4) {
            f.close();
            return false;
        }
        // close flushes buffered bytes, so a full disk may show only now; hence the error check
        // after it.
        f.close();
        if (f.error() != QFileDevice::NoError)
            return false;
    }
    // A folder that accepts new files but refuses to delete them counts as not writable.
    return QFile::remove(probe);
}

bool ensure_directory(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    return check_directory_writable(path);
}

std::optional<QString> request_file_access(
    QWidget *parent, const QString &purpose, const FolderChooser &chooser)
{
    const QString start = QDir::homePath();
    const QString chosen = chooser
        ? chooser(parent, purpose, start)
        : QFileDialog::getExistingDirectory(parent, purpose, start, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

PermissionStatus get_permission_status(const PathInputs &in)
{
    PermissionStatus status;
    status.append({ QStringLiteral("sandbox_type"), get_sandbox_type(std::nullopt, in) });
    status.append({ QStringLiteral("config_dir"),
        check_directory_writable(get_config_dir(std::nullopt, in)) });
    status.append(
        { QStringLiteral("cache_dir"), check_directory_writable(get_cache_dir(std::nullopt, in)) });
    status.append({ QStringLiteral("recordings_dir"),
        check_directory_writable(get_recordings_dir(std::nullopt, in)) });
    status.append({ QStringLiteral("screenshots_dir"),
        check_directory_writable(get_screenshots_dir(std::nullopt, in)) });
    status.append(
        { QStringLiteral("log_dir"), check_directory_writable(get_log_dir(std::nullopt, in)) });
    return status;
}

std::optional<QByteArray> save_security_bookmark(const QString &)
{
    return std::nullopt;
}

std::optional<QString> restore_security_bookmark(const QByteArray &)
{
    return std::nullopt;
}

} // namespace platform
