#pragma once

// The settings store as the running program keeps it: made and loaded at
// start with the system's credential store, its warnings (damaged settings
// found at start, a failed save, a credential store that failed) told to the
// user above the window, and what it reports handed on through the hooks.

#include "credential_store.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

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
    // told to the user once, when it is known, in plain words (the store's
    // own text behind the box's details), without holding anything up.
    void credential_store_failed(settings::CachedCredentialStore::Failure failure,
        settings::CachedCredentialStore::Cause cause, const QString &detail);
    // The start-up replay tells in its own words what keeps the last account
    // closed: the store's failure waits until it has run, and is not told
    // again when `told_there`.
    void hold_store_failure();
    void release_store_failure(bool told_there);

private:
    struct Failure
    {
        settings::CachedCredentialStore::Failure failure;
        settings::CachedCredentialStore::Cause cause;
        QString detail;
    };

    QWidget *window_;
    ConfigStore *store_ = nullptr;
    Hooks hooks_;
    bool holding_failure_ = false;
    bool failure_told_ = false;
    std::optional<Failure> held_failure_;
};

} // namespace settings
