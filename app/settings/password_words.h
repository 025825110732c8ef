#pragma once

// Why the password of a saved account is not at hand, in the user's words,
// from what the credential store answered about it: one wording for every
// box that says so (the start-up's question, Manage Playlists, an entry of
// the lists played).

#include "credential_store.h"

#include <QString>
#include <QStringList>

namespace settings {

// "... so the password of the account '<account>' cannot be read." and the
// like, for every kind of answer; an answer that holds a password counts as
// one that holds none.
QString password_unavailable_text(
    const CachedCredentialStore::Answer &answer, const QString &account);
// The same of several accounts the store answered alike, named in one
// sentence ("... the passwords of the accounts 'A', 'B' and 'C' ...").
QString password_unavailable_text(
    const CachedCredentialStore::Answer &answer, const QStringList &accounts);
// Whether two answers are told in the same words.
bool told_alike(const CachedCredentialStore::Answer &a, const CachedCredentialStore::Answer &b);

// What the user can do about the passwords of `accounts` accounts the store
// answered so: one advice for each cause, in every box that tells it.
QString password_advice(const CachedCredentialStore::Answer &answer, qsizetype accounts = 1);

// What becomes of a password the user types while the store answers so:
// "" where the store takes it, else that it is kept only until the program
// closes.
QString typed_password_note(const CachedCredentialStore::Answer &answer);

// The store answered that it is locked, or stays locked after its unlock
// was cancelled.
bool store_stays_locked(const CachedCredentialStore::Answer &answer);

} // namespace settings
