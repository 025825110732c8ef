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

class KeychainCredentialStore : public CredentialStore
{
public:
    // The longest wait for one answer; a locked keyring may ask the user.
    static constexpr int DEFAULT_TIMEOUT_MS = 10000;

    explicit KeychainCredentialStore(const QString &service, int timeout_ms = DEFAULT_TIMEOUT_MS);
    ~KeychainCredentialStore() override;

    Result read_secret(const QString &name) override;
    Result write_secret(const QString &name, const QString &secret) override;

private:
    Result run(const QString &name, const QString *secret);

    QString service_;
    int timeout_ms_;
};

} // namespace settings
