/*
 * Creates and loads the settings store, then turns its signals into message boxes or hook calls.
 * Damage found while loading is read from the store afterwards and shown from the event loop. A
 * credential store failure arrives queued and is then shown at once, kept until the hold is
 * released, or dropped because it was already told; two flags and one stored failure decide which.
 */
#include "config_controller.h"

#include "app_constants.h"
#include "config_store.h"
#include "keychain_store.h"
#include "prompts.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>
#include <utility>

namespace settings {

ConfigController::ConfigController(
    QWidget *window, const QString &config_dir, Hooks hooks, QObject *parent)
    : QObject(parent)
    , window_(window)
    , hooks_(std::move(hooks))
{
    ConfigStore::Options options;
    options.config_dir = config_dir;
    // An installed credential store takes precedence; the keychain is used when there is none.
    options.credentials = installed_credential_store();
    if (!options.credentials)
        options.credentials
            = std::make_shared<KeychainCredentialStore>(QString::fromUtf8(PLAYER_NAME));
    store_ = new ConfigStore(std::move(options), parent);
    // Loading comes before the connections, so a signal emitted directly during it reaches nothing
    // here. That is why recovery is asked for below instead of awaited.
    store_->load();
    // The hooks are called without a check, and an empty std::function throws when called, so the
    // caller must fill all three.
    connect(store_, &ConfigStore::restartRequested, this, [this] { hooks_.restart(); });
    connect(store_, &ConfigStore::saveFailedWarning, this, &ConfigController::show_save_failed);
    connect(store_, &ConfigStore::reloaded, this, [this] { hooks_.reloaded(); });
    connect(store_, &ConfigStore::secretsAnswered, this, [this] { hooks_.secrets_answered(); });
    // The queued connection runs this from the event loop, after the code that emitted the signal
    // has returned. A failure can therefore arrive later than the release of the hold, which is
    // the case the first test covers.
    connect(
        store_, &ConfigStore::credentialStoreFailed, this,
        [this](CachedCredentialStore::Failure failure, CachedCredentialStore::Cause cause,
            const QString &detail) {
            // The store reports one failure in a run: once the replay has
            // told it, the report still on its way is that one.
            if (failure_told_)
                return;
            // One failure is kept; a further one during the hold would replace it.
            if (holding_failure_)
                held_failure_ = Failure { failure, cause, detail };
            else
                credential_store_failed(failure, cause, detail);
        },
        Qt::QueuedConnection);
    // Told once the window is up rather than from inside its constructor.
    if (store_->recovery())
        QTimer::singleShot(0, this, &ConfigController::show_recovery);
}

void ConfigController::show_recovery()
{
    const auto &rec = store_->recovery();
    // This method is public and also runs from a timer, so it checks for itself that there is
    // something to tell.
    if (!rec)
        return;
    // The wording turns plural when a damaged backup was kept beside the settings file, and both
    // paths are then listed.
    const QString where = rec->kept_backup_path.isEmpty()
        ? QCoreApplication::translate("MainWindow", "The damaged file is kept as:")
            + QLatin1Char('\n') + rec->kept_path
        : QCoreApplication::translate("MainWindow", "The damaged files are kept as:")
            + QLatin1Char('\n') + rec->kept_path + QLatin1Char('\n') + rec->kept_backup_path;
    // Why the file could not be read, so that the user can mend what put it
    // in that state.
    const QString reason = read_failure_text(rec->reason, store_->config_path());
    // With no known reason this stays empty, blank line included, so the box goes straight from
    // the message to the kept files.
    const QString why = reason.isEmpty() ? QString()
                                         : QCoreApplication::translate("MainWindow", "Reason:")
            + QLatin1Char(' ') + reason + QStringLiteral("\n\n");
    if (rec->restored_from_backup)
        Prompts::current().warning(window_,
            QCoreApplication::translate("MainWindow", "Settings Restored"),
            QCoreApplication::translate("MainWindow",
                "The settings file could not be read, so the settings were "
                "restored from the backup.")
                + QStringLiteral("\n\n") + why + where);
    else
        Prompts::current().warning(window_,
            QCoreApplication::translate("MainWindow", "Settings Reset"),
            QCoreApplication::translate("MainWindow",
                "The settings file could not be read and no usable backup "
                "was found, so the player starts with default settings.")
                + QStringLiteral("\n\n") + why + where);
}

void ConfigController::show_save_failed(const QString &path, const QString &error)
{
    Prompts::current().warning(window_,
        QCoreApplication::translate("MainWindow", "Config Save Failed"),
        QCoreApplication::translate("MainWindow", "Could not save settings to:") + QLatin1Char('\n')
            + path + QStringLiteral("\n\n") + QCoreApplication::translate("MainWindow", "Reason:")
            + QLatin1Char(' ') + shown_save_failure(error) + QLatin1Char('\n')
            + QCoreApplication::translate(
                "MainWindow", "Favorites/recents may not persist until this is fixed."));
}

// Needs a later release: until then a failure is stored and no box appears.
void ConfigController::hold_store_failure()
{
    holding_failure_ = true;
}

// Does nothing without a hold, so the argument cannot silence failures by accident. For example,
// hold, failure, release(false) shows the stored failure now; hold, failure, release(true)
// discards it, and failures arriving after that are dropped too.
void ConfigController::release_store_failure(bool told_there)
{
    if (!holding_failure_)
        return;
    // Both flags are settled before the box is opened, so a failure delivered while it is up
    // already sees the new state.
    holding_failure_ = false;
    failure_told_ = told_there;
    // Taking the value out leaves the member empty, so a second hold and release cannot show the
    // same failure again.
    const std::optional<Failure> held = std::exchange(held_failure_, std::nullopt);
    if (held && !told_there)
        credential_store_failed(held->failure, held->cause, held->detail);
}

// The failure picks the title and the closing advice, and the cause picks the first paragraph.
// When there is no store at all, the cause is ignored.
void ConfigController::credential_store_failed(CachedCredentialStore::Failure failure,
    CachedCredentialStore::Cause cause, const QString &detail)
{
    using C = CachedCredentialStore;
    // Ends in a space because another sentence follows it directly; it is empty when the file
    // holds no passwords, so it can be inserted unconditionally. The read failure text leaves it
    // out.
    const QString in_file = store_->file_holds_passwords()
        ? QCoreApplication::translate(
              "MainWindow", "Passwords already in the settings file stay there.")
            + QLatin1Char(' ')
        : QString();
    QString text;
    // Without a store there is nothing more to say than that.
    QString details = detail;
    QString title = QCoreApplication::translate("MainWindow", "Passwords Not Stored");
    switch (failure) {
    case C::NoStore:
        details.clear();
        text = QCoreApplication::translate("MainWindow",
                   "No credential store is running on this system (such as a keyring with the "
                   "Secret Service), so Tarkel Player cannot keep passwords there.")
            + QStringLiteral("\n\n") + in_file
            + QCoreApplication::translate("MainWindow",
                "Passwords saved there earlier are read once it runs, and a password entered "
                "now is kept only until Tarkel Player closes.");
        break;
    case C::ReadFailed:
        title = QCoreApplication::translate("MainWindow", "Passwords Not Available");
        // Each cause sets just the opening paragraph; the advice shared by all of them is appended
        // after the switch. A new cause needs a case in both inner switches, or its text would
        // begin with the blank line.
        switch (cause) {
        case C::StoreLocked:
            text = QCoreApplication::translate("MainWindow",
                "The system's credential store is locked, so Tarkel Player cannot read the "
                "passwords saved there.");
            break;
        case C::UnlockCancelled:
            text = QCoreApplication::translate("MainWindow",
                "The system's credential store stays locked because its unlock was cancelled, so "
                "Tarkel Player cannot read the passwords saved there.");
            break;
        case C::AccessDenied:
            text = QCoreApplication::translate("MainWindow",
                "The system's credential store refused access, so Tarkel Player cannot read the "
                "passwords saved there.");
            break;
        case C::OtherCause:
            text = QCoreApplication::translate("MainWindow",
                "The system's credential store could not read the passwords saved there.");
            break;
        }
        text += QStringLiteral("\n\n")
            + QCoreApplication::translate("MainWindow",
                "Accounts whose password is missing are marked in Manage Playlists; opening "
                "one there asks the store again.");
        break;
    case C::WriteFailed:
        switch (cause) {
        case C::StoreLocked:
            text = QCoreApplication::translate("MainWindow",
                "The system's credential store is locked, so Tarkel Player cannot store "
                "passwords there.");
            break;
        case C::UnlockCancelled:
            text = QCoreApplication::translate("MainWindow",
                "The system's credential store stays locked because its unlock was cancelled, so "
                "Tarkel Player cannot store passwords there.");
            break;
        case C::AccessDenied:
            text = QCoreApplication::translate("MainWindow",
                "The system's credential store refused access, so Tarkel Player cannot store "
                "passwords there.");
            break;
        case C::OtherCause:
            text = QCoreApplication::translate(
                "MainWindow", "The system's credential store could not store passwords.");
            break;
        }
        // The sentence about passwords in the file comes first here, then what happens to one
        // entered now.
        text += QStringLiteral("\n\n") + in_file
            + QCoreApplication::translate(
                "MainWindow", "A password entered now is kept only until Tarkel Player closes.");
        break;
    }
    // Reached by all three failures, with the store's own text passed separately from the message
    // and empty when no store is running.
    Prompts::current().notice(window_, title, text, details);
}

} // namespace settings
