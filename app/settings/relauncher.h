#pragma once

// This running copy and others: restarting it in place once its settings
// are written, and starting another independent player.

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

namespace settings {

class ConfigStore;

// Starts a program detached ({program, args...}) with no console of its own;
// false and the reason when it could not.
bool start_detached(const QStringList &command, QString *error);

class Relauncher : public QObject
{
public:
    using Launch = std::function<bool(const QStringList &command, QString *error)>;

    // The window is closed by a restart and is the parent of its warnings.
    Relauncher(QWidget *window, ConfigStore &store, Launch launch, QObject *parent = nullptr);

    // Writes what is pending, then replaces this process where the platform
    // allows it, closing the window and quitting.
    void restart_application();
    // Another copy of the program; a failure is told to the user.
    void open_new_player();
    // Tests replace the launcher to see a launch without one.
    void set_launch(Launch launch) { launch_ = std::move(launch); }

private:
    QWidget *window_;
    ConfigStore &store_;
    Launch launch_;
};

} // namespace settings
