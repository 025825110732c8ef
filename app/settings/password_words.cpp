#include "password_words.h"

#include <QCoreApplication>

namespace settings {

bool store_stays_locked(const CachedCredentialStore::Answer &answer)
{
    using C = CachedCredentialStore;
    return answer.kind == C::Answer::Failed
        && (answer.cause == C::StoreLocked || answer.cause == C::UnlockCancelled);
}

QString password_unavailable_text(
    const CachedCredentialStore::Answer &answer, const QString &account)
{
    using C = CachedCredentialStore;
    QString why;
    switch (answer.kind) {
    case C::Answer::Waiting:
        why = QCoreApplication::translate("MainWindow",
            "The system's credential store has not answered yet, so the password of the account "
            "'%1' is not available yet.");
        break;
    case C::Answer::NoStore:
        // The password may well be saved there: it only cannot be read now.
        why = QCoreApplication::translate("MainWindow",
            "No credential store is running on this system, so the password of the account '%1' "
            "cannot be read.");
        break;
    case C::Answer::Failed:
        switch (answer.cause) {
        case C::StoreLocked:
            why = QCoreApplication::translate("MainWindow",
                "The system's credential store is locked, so the password of the account '%1' "
                "cannot be read.");
            break;
        case C::UnlockCancelled:
            why = QCoreApplication::translate("MainWindow",
                "The system's credential store stays locked because its unlock was cancelled, so "
                "the password of the account '%1' cannot be read.");
            break;
        case C::AccessDenied:
            why = QCoreApplication::translate("MainWindow",
                "The system's credential store refused access to the password of the account "
                "'%1'.");
            break;
        case C::OtherCause:
            why = QCoreApplication::translate("MainWindow",
                "The system's credential store could not read the password of the account '%1'.");
            break;
        }
        break;
    case C::Answer::Held:
    case C::Answer::Absent:
        why = QCoreApplication::translate(
            "MainWindow", "The system's credential store holds no password for the account '%1'.");
        break;
    }
    return why.arg(account);
}

QString typed_password_note(const CachedCredentialStore::Answer &answer)
{
    // A locked keyring refuses to create an entry, and one whose unlock was
    // cancelled is not asked again in this run.
    if (store_stays_locked(answer))
        return QCoreApplication::translate("MainWindow",
            "While the store stays locked, a password entered here is kept only until Tarkel "
            "Player closes.");
    if (answer.kind == CachedCredentialStore::Answer::NoStore)
        return QCoreApplication::translate(
            "MainWindow", "A password entered here is kept only until Tarkel Player closes.");
    return QString();
}

} // namespace settings
