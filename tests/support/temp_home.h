#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// Sets environment variables for the life of the object and restores the old
// values (or their absence) afterwards.
class EnvGuard
{
public:
    EnvGuard() = default;
    ~EnvGuard();
    EnvGuard(const EnvGuard &) = delete;
    EnvGuard &operator=(const EnvGuard &) = delete;

    void set(const char *name, const QString &value);
    void unset(const char *name);

private:
    void remember(const char *name);
    QList<QPair<QByteArray, std::optional<QByteArray>>> saved_;
};

// A temporary home folder with the XDG folders pointing inside it and every
// packaging variable (snap, flatpak) cleared, so a test never touches the
// real user's files.
class TempHome
{
public:
    TempHome();

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString &name) const { return dir_.filePath(name); }
    // The settings folder the program computes for this home on Linux.
    QString configDir() const;
    // Writes the settings file the program will read; false when it cannot.
    bool write_settings(const QByteArray &json) const;

    EnvGuard &env() { return env_; }

private:
    QTemporaryDir dir_;
    EnvGuard env_;
};
