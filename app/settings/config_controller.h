#pragma once

// The settings store as the running program keeps it: made and loaded at
// start with the system's credential store, its warnings (damaged settings
// found at start, a failed save, a credential store that failed) told to the
// user above the window, and what it reports handed on through the hooks.

#include "credential_store.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace settings {

class ConfigStore;

class ConfigController : public QObject
{
public:
    struct Hooks
    {
        // Another copy asked every copy to restart.
        std::function<void()> restart;
        // Another copy saved: the settings kept in memory are read again.
        std::function<void()> reloaded;
        // The credential store gave passwords back.
        std::function<void()> secrets_answered;
    };

    // Loads the settings of `config_dir`; the store is a child of `parent`.
    ConfigController(
        QWidget *window, const QString &config_dir, Hooks hooks, QObject *parent = nullptr);

    ConfigStore &store() const { return *store_; }

    // Damaged settings found at start, told once the window is up.
    void show_recovery();
    void show_save_failed(const QString &path, const QString &error);
    // The store is asked off the interface thread; its first failure of the
    // run (none there, a password it could not read or refused to take) is
    // told to the user once, in plain words; the store's own text is shown
    // only where it says more than that there is no store.
    void credential_store_failed(
        settings::CachedCredentialStore::Failure failure, const QString &reason);

private:
    QWidget *window_;
    ConfigStore *store_ = nullptr;
    Hooks hooks_;
};

} // namespace settings
