#pragma once

// Where the passwords of Xtream accounts and proxies live instead of the
// settings file: the system's credential store behind a small interface, an
// in-memory implementation, and a cache that keeps the store from being asked
// twice for the same thing.

#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>
#include <optional>

namespace settings {

class CredentialStore
{
public:
    enum class Status {
        Ok,
        NotFound,    // the store works but holds no entry of that name
        Unavailable, // no store on this system (no Secret Service, no backend)
        Failed,      // the store is there but the call failed
    };
    struct Result
    {
        Status status = Status::Ok;
        QString secret; // of a successful read
        QString error;  // of a failure
        bool ok() const { return status == Status::Ok; }
    };

    virtual ~CredentialStore() = default;
    virtual Result read_secret(const QString &name) = 0;
    virtual Result write_secret(const QString &name, const QString &secret) = 0;
};

// Entry names: an account's password under its server and user name, a
// proxy's under its host, port and user name.
QString account_secret_name(const QString &server, const QString &username);
QString proxy_secret_name(const QString &host, const QString &port, const QString &username);

// The store the main window's settings use in place of the system's one
// (tests install an in-memory store); none: the system store.
void install_credential_store(std::shared_ptr<CredentialStore> store);
std::shared_ptr<CredentialStore> installed_credential_store();

// Secrets held in this process only; counts the calls so tests and the
// benchmark can see how often the store is asked. Thread-safe.
class MemoryCredentialStore : public CredentialStore
{
public:
    Result read_secret(const QString &name) override;
    Result write_secret(const QString &name, const QString &secret) override;

    // What a caller of the real store would see in a failure.
    void set_unavailable(bool on);
    void set_fail_writes(bool on);

    std::optional<QString> entry(const QString &name) const;
    int entry_count() const;
    int reads() const;
    int writes() const;
    int calls() const { return reads() + writes(); }

private:
    mutable QMutex mutex_;
    QHash<QString, QString> entries_;
    bool unavailable_ = false;
    bool fail_writes_ = false;
    int reads_ = 0;
    int writes_ = 0;
};

// Remembers every secret read or written in this run (and every name the
// store does not know), so the store is asked only for what it has not been
// told yet: a save where no secret changed asks it nothing. Once the store
// says it is unavailable it is not asked again in this run and that is
// logged once. Thread-safe: saves may run on any thread.
class CachedCredentialStore : public CredentialStore
{
public:
    explicit CachedCredentialStore(std::shared_ptr<CredentialStore> backend);

    Result read_secret(const QString &name) override;
    Result write_secret(const QString &name, const QString &secret) override;

    bool unavailable() const;

private:
    Result note_unavailable(const Result &r);

    void note_failure(const char *what, const Result &r);

    std::shared_ptr<CredentialStore> backend_;
    mutable QMutex mutex_;
    bool failure_logged_ = false;
    // name -> secret; an empty optional: the store has no such entry.
    QHash<QString, std::optional<QString>> known_;
    bool unavailable_ = false;
};

} // namespace settings
