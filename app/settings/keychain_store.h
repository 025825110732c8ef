#pragma once

// The system credential store through QtKeychain (Secret Service on Linux,
// Keychain on macOS, Credential Manager on Windows), with the plain-text
// fallback off. The jobs run on one thread of their own for the whole process
// (QtKeychain queues every job on one executor, which must not be used from two
// threads): a caller waits for the answer without running an event loop, so
// no timer or notice of the caller's thread can run (and start a save) in the
// middle of a save.

#include "credential_store.h"


namespace settings {

// Whether a failure text of the store means there is no store to talk to at
// all (no session bus, no Secret Service) rather than a failed call.
bool keychain_error_means_no_store(const QString &error);

// Each call waits for the store's answer however long it takes (a keyring
// may be asking its user to unlock or create it): the settings' cache stops
// waiting after its own time-out and takes the answer when it comes.
class KeychainCredentialStore : public CredentialStore
{
public:
    explicit KeychainCredentialStore(const QString &service);
    ~KeychainCredentialStore() override;

    Result read_secret(const QString &name) override;
    Result write_secret(const QString &name, const QString &secret) override;
    Result delete_secret(const QString &name) override;

private:
    enum class Kind { Read, Write, Delete };
    Result run(Kind kind, const QString &name, const QString &secret = QString());

    QString service_;
};

} // namespace settings
