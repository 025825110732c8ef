/*
 * Logs the old value of each environment variable before changing it and replays the log backwards
 * when the guard goes. TempHome makes its changes through such a guard, declared after its
 * temporary folder, so the variables are restored before the folder is removed.
 */
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

EnvGuard::~EnvGuard()
{
    // Restore in reverse order so a name set twice gets its first value back.
    for (auto it = saved_.crbegin(); it != saved_.crend(); ++it) {
        if (it->second)
            qputenv(it->first.constData(), *it->second);
        else
            qunsetenv(it->first.constData());
    }
}

void EnvGuard::remember(const char *name)
{
    // Stays empty for a name that was not set, which is not the same as set to an empty text: the
    // first is unset again, the second gets its empty value back.
    std::optional<QByteArray> old;
    if (qEnvironmentVariableIsSet(name))
        old = qgetenv(name);
    saved_.append({ QByteArray(name), old });
}

void EnvGuard::set(const char *name, const QString &value)
{
    remember(name);
    qputenv(name, value.toLocal8Bit());
}

void EnvGuard::unset(const char *name)
{
    remember(name);
    qunsetenv(name);
}

TempHome::TempHome()
{
    const QString home = dir_.path();
    env_.set("HOME", home);
    env_.set("XDG_CONFIG_HOME", home + "/.config");
    env_.set("XDG_DATA_HOME", home + "/.local/share");
    env_.set("XDG_CACHE_HOME", home + "/.cache");
    env_.set("XDG_VIDEOS_DIR", home + "/Videos");
    env_.set("XDG_PICTURES_DIR", home + "/Pictures");
    env_.set("XDG_DOCUMENTS_DIR", home + "/Documents");
    env_.set("XDG_RUNTIME_DIR", home + "/.runtime");
    QDir().mkpath(home + "/.runtime");
    // The XDG rules want the runtime folder open to its owner alone (0700).
    QFile::setPermissions(home + "/.runtime",
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const char *name :
        { "SNAP", "SNAP_USER_COMMON", "SNAP_USER_DATA", "SNAP_INSTANCE_NAME", "FLATPAK_ID",
            "APPIMAGE", "IPTV_RECORDINGS_DIR", "IPTV_SCREENSHOTS_DIR", "TARKEL_DEBUG" })
        env_.unset(name);
    // In test mode Qt would answer with its own test folders instead of those set above.
    QStandardPaths::setTestModeEnabled(false);
}

QString TempHome::configDir() const
{
    return dir_.path() + "/.local/share/TavrinoPlayer";
}

bool TempHome::write_settings(const QByteArray &json) const
{
    QDir().mkpath(configDir());
    QFile f(QDir(configDir()).filePath("config.json"));
    return f.open(QIODevice::WriteOnly) && f.write(json) == json.size();
}
