/*
 * Turns what the credential store answered about a password into sentences for the user. why_of
 * folds the answer's kind and failure cause into one Why, wording picks a pair of untranslated
 * sentences for it, and the public functions translate one of the pair and put the account names
 * in. The advice is chosen from the same Why, so reason and advice in a box agree. Nothing is kept
 * between calls: each text follows from the answer and the accounts passed in.
 */
#include "password_words.h"

#include "translations.h"

#include <QCoreApplication>

namespace settings {

namespace {

using C = CachedCredentialStore;

// Why a password is not at hand: the answers that are told alike.
enum class Why { Waiting, NoStore, Locked, UnlockCancelled, Denied, Unreadable, Absent };

// The cause is read only for a Failed answer; with the other kinds it has no influence. For
// example, Failed with StoreLocked gives Why::Locked, while NoStore gives Why::NoStore whatever
// its cause says.
Why why_of(const C::Answer &answer)
{
    switch (answer.kind) {
    case C::Answer::Waiting:
        return Why::Waiting;
    case C::Answer::NoStore:
        return Why::NoStore;
    case C::Answer::Failed:
        switch (answer.cause) {
        case C::StoreLocked:
            return Why::Locked;
        case C::UnlockCancelled:
            return Why::UnlockCancelled;
        case C::AccessDenied:
            return Why::Denied;
        case C::OtherCause:
            return Why::Unreadable;
        }
        // Reached only by a cause outside the listed ones, which is then told like OtherCause.
        // With no default label, a compiler can warn when a new cause is left out of the switch.
        return Why::Unreadable;
    // A held password ends as Absent too, so the texts are true only for a caller that already
    // knows the password is missing.
    case C::Answer::Held:
    case C::Answer::Absent:
        break;
    }
    return Why::Absent;
}

// Both pointers refer to string literals, which live as long as the program, so a Wording can be
// copied and returned freely. The text is still the source text and has to pass through translated
// before it is shown.
struct Wording
{
    const char *one; // of the account '%1'
    const char *several; // of the accounts %1, each quoted and listed
};

// Singular and plural are whole sentences, so that a translation can order its words freely. Only
// the singular puts quotes around %1; in the plural, quoted_names brings them, and quotes in the
// template would double them.
Wording wording(Why why)
{
    switch (why) {
    case Why::Waiting:
        return { QT_TRANSLATE_NOOP("MainWindow",
                     "The system's credential store has not answered yet, so the password of the "
                     "account '%1' is not available yet."),
            QT_TRANSLATE_NOOP("MainWindow",
                "The system's credential store has not answered yet, so the passwords of the "
                "accounts %1 are not available yet.") };
    case Why::NoStore:
        // The password may well be saved there: it only cannot be read now.
        return { QT_TRANSLATE_NOOP("MainWindow",
                     "No credential store is running on this system, so the password of the "
                     "account '%1' cannot be read."),
            QT_TRANSLATE_NOOP("MainWindow",
                "No credential store is running on this system, so the passwords of the accounts "
                "%1 cannot be read.") };
    case Why::Locked:
        return { QT_TRANSLATE_NOOP("MainWindow",
                     "The system's credential store is locked, so the password of the account "
                     "'%1' cannot be read."),
            QT_TRANSLATE_NOOP("MainWindow",
                "The system's credential store is locked, so the passwords of the accounts %1 "
                "cannot be read.") };
    case Why::UnlockCancelled:
        return { QT_TRANSLATE_NOOP("MainWindow",
                     "The system's credential store stays locked because its unlock was "
                     "cancelled, so the password of the account '%1' cannot be read."),
            QT_TRANSLATE_NOOP("MainWindow",
                "The system's credential store stays locked because its unlock was cancelled, so "
                "the passwords of the accounts %1 cannot be read.") };
    case Why::Denied:
        return { QT_TRANSLATE_NOOP("MainWindow",
                     "The system's credential store refused access to the password of the "
                     "account '%1'."),
            QT_TRANSLATE_NOOP("MainWindow",
                "The system's credential store refused access to the passwords of the accounts "
                "%1.") };
    case Why::Unreadable:
        return { QT_TRANSLATE_NOOP("MainWindow",
                     "The system's credential store could not read the password of the account "
                     "'%1'."),
            QT_TRANSLATE_NOOP("MainWindow",
                "The system's credential store could not read the passwords of the accounts "
                "%1.") };
    case Why::Absent:
        break;
    }
    return { QT_TRANSLATE_NOOP("MainWindow",
                 "The system's credential store holds no password for the account '%1'."),
        QT_TRANSLATE_NOOP("MainWindow",
            "The system's credential store holds no passwords for the accounts %1.") };
}

// The context must be the one given to QT_TRANSLATE_NOOP at each text. With another one the lookup
// finds nothing and the English source text comes back.
QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

bool store_stays_locked(const CachedCredentialStore::Answer &answer)
{
    const Why why = why_of(answer);
    return why == Why::Locked || why == Why::UnlockCancelled;
}

// Compares the folded reasons, not the raw answers: a Held and an Absent answer are alike, two
// Failed ones with different causes are not. tell_missing relies on this when it words a whole
// group from the first answer in it.
bool told_alike(const CachedCredentialStore::Answer &a, const CachedCredentialStore::Answer &b)
{
    return why_of(a) == why_of(b);
}

QString password_unavailable_text(
    const CachedCredentialStore::Answer &answer, const QString &account)
{
    // The name goes in with a single arg call, so a "%1" within an account name stays as it is.
    return translated(wording(why_of(answer)).one).arg(account);
}

QString password_unavailable_text(
    const CachedCredentialStore::Answer &answer, const QStringList &accounts)
{
    // One name takes the singular sentence: a list of just A reads "the account 'A'", while A and
    // B go into the plural one.
    if (accounts.size() == 1)
        return password_unavailable_text(answer, accounts.first());
    return translated(wording(why_of(answer)).several).arg(translations::quoted_names(accounts));
}

// The count only chooses between singular and plural, and not for every cause. Causes that share
// an advice must return identical text, since tell_missing drops repeats by comparing strings: one
// Denied and one Absent account yield "Enter it again" once.
QString password_advice(const CachedCredentialStore::Answer &answer, qsizetype accounts)
{
    switch (why_of(answer)) {
    case Why::Waiting:
        return translated(QT_TRANSLATE_NOOP("MainWindow", "Try again once it has answered."));
    case Why::Locked:
    case Why::UnlockCancelled:
        // Opening one there asks the store again, which offers its unlock.
        return accounts == 1
            ? translated(QT_TRANSLATE_NOOP(
                "MainWindow", "Open the account in Manage Playlists to unlock the store."))
            : translated(QT_TRANSLATE_NOOP(
                "MainWindow", "Open one of the accounts in Manage Playlists to unlock the store."));
    case Why::NoStore:
        // Nothing is lost: what the store holds comes back with it.
        return translated(QT_TRANSLATE_NOOP("MainWindow",
            "Saved passwords are read from the credential store once it runs; a password "
            "entered now with Edit in Manage Playlists is kept only until Tarkel Player "
            "closes."));
    case Why::Denied:
    case Why::Unreadable:
    case Why::Absent:
        break;
    }
    return accounts == 1 ? translated(
               QT_TRANSLATE_NOOP("MainWindow", "Enter it again with Edit in Manage Playlists."))
                         : translated(QT_TRANSLATE_NOOP(
                             "MainWindow", "Enter them again with Edit in Manage Playlists."));
}

QString typed_password_note(const CachedCredentialStore::Answer &answer)
{
    // A locked keyring refuses to create an entry, and one whose unlock was
    // cancelled is not asked again in this run.
    if (store_stays_locked(answer))
        return translated(QT_TRANSLATE_NOOP("MainWindow",
            "While the store stays locked, a password entered here is kept only until Tarkel "
            "Player closes."));
    // Testing the kind directly is enough here, as why_of maps this kind alone to Why::NoStore.
    if (answer.kind == CachedCredentialStore::Answer::NoStore)
        return translated(QT_TRANSLATE_NOOP("MainWindow",
            "The saved password is read from the credential store once it runs; a password "
            "entered here is kept only until Tarkel Player closes."));
    // Every other answer gives the empty string, Waiting and the failures other than a locked
    // store included.
    return QString();
}

} // namespace settings
