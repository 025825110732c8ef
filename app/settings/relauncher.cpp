/*
 * Starts the program again, either in place of the running one or as a second instance beside it.
 * A restart first writes out pending settings and secrets, and closes the window only once the
 * platform reports success. A new player leaves this one running, and a failed launch is shown to
 * the user.
 */
#include "relauncher.h"

#include "config_store.h"
#include "debug.h"
#include "prompts.h"
#include "relaunch.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <exception>

using platform::debug_print;

namespace settings {

namespace {

// A native program is its own main file.
QString main_program_file()
{
    return QCoreApplication::applicationFilePath();
}

} // namespace

// `cmd` holds the program first, then its arguments, and must not be empty. `error` is written
// only on failure.
bool start_detached(const QStringList &cmd, QString *error)
{
    QProcess process;
    process.setProgram(cmd.first());
    process.setArguments(cmd.mid(1));
    // With the null device the new process neither reads from nor writes to this one's terminal or
    // pipes.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached())
        return true;
    *error = process.errorString();
    return false;
}

Relauncher::Relauncher(QWidget *window, ConfigStore &store, Launch launch, QObject *parent)
    : QObject(parent)
    , window_(window)
    , store_(store)
    , launch_(std::move(launch))
{ }

void Relauncher::restart_application()
{
    // Where the restart replaces this process nothing of ours runs afterwards:
    // write what is pending now so no change is lost.
    try {
        store_.flush_now();
        store_.settle_secrets(CREDENTIAL_STORE_TIMEOUT_MS);
    } catch (const std::exception &e) {
        // A failed save is only logged; the restart still goes ahead.
        debug_print("[Config] Save before restart failed:", e);
    }
    bool started = false;
    try {
        started = platform::restart_in_place(main_program_file());
    } catch (const std::exception &e) {
        debug_print("[Restart] Restart failed:", e);
        return;
    }
    if (!started)
        return;
    // Reached only when restart_in_place returns true, with this process still running beside its
    // successor.
    window_->close();
    QApplication::quit();
}

void Relauncher::open_new_player()
{
    QString error;
    try {
        const QStringList cmd = platform::relaunch_command(main_program_file());
        // An empty launch_ means the real start; a caller can pass its own function to the
        // constructor instead.
        const Launch launch = launch_ ? launch_ : start_detached;
        if (launch(cmd, &error)) {
            debug_print("[NewPlayer] Launched new instance:", cmd);
            return;
        }
    } catch (const std::exception &e) {
        // An exception and a false return from launch both end in the warning below.
        error = QString::fromUtf8(e.what());
    }
    debug_print("[NewPlayer] Failed to launch:", error);
    Prompts::current().warning(window_, QCoreApplication::translate("MainWindow", "New Player"),
        QCoreApplication::translate("MainWindow", "Could not open a new player window:")
            + QStringLiteral("\n") + error);
}

} // namespace settings
