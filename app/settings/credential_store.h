#pragma once

// Where the passwords of Xtream accounts and proxies live instead of the
// settings file: the system's credential store behind a small interface, an
// in-memory implementation, and a cache that keeps the store from being asked
// twice for the same thing.

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <memory>
#include <optional>

namespace settings {

class CredentialStore
{
public:
    enum class Status {
        Ok,
        NotFound, // the store works but holds no entry of that name
        Unavailable, // no store on this system (no Secret Service, no backend)
        Failed, // the store is there but the call failed
    };
    struct Result
    {
        Status status = Status::Ok;
        QString secret; // of a successful read
        QString error; // of a failure
        bool ok() const { return status == Status::Ok; }
    };

    virtual ~CredentialStore() = default;
    virtual Result read_secret(const QString &name) = 0;
    virtual Result write_secret(const QString &name, const QString &secret) = 0;
};

// Entry names: an account's password under its server, user name and name
// (two accounts of one server and user name keep their own passwords), a
// proxy's under its host, port and user name. Without a name, the form
// earlier versions used for every account and for stream addresses, which
// is read where the named entry is missing.
QString account_secret_name(
    const QString &server, const QString &username, const QString &name = QString());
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
    // A store that takes calls and does not answer them (a keyring waiting
    // for a prompt nobody sees) until this is turned off again.
    void set_silent(bool on);

    std::optional<QString> entry(const QString &name) const;
    int entry_count() const;
    int reads() const;
    int writes() const;
    int calls() const { return reads() + writes(); }

private:
    void wait_while_silent(QMutexLocker<QMutex> &lock);

    mutable QMutex mutex_;
    QWaitCondition unsilenced_;
    QHash<QString, QString> entries_;
    bool unavailable_ = false;
    bool fail_writes_ = false;
    bool silent_ = false;
    int reads_ = 0;
    int writes_ = 0;
};

// The longest a store call may take before the store counts as unavailable
// (until that call answers after all): a keyring that asks for a password on
// a screen nobody looks at may never answer.
inline constexpr int CREDENTIAL_STORE_TIMEOUT_MS = 2000;

// The settings' view of the credential store. Nothing here waits for the
// store unless asked to (wait_idle): every call runs on a thread of its own,
// one at a time, and its answer comes back through answered() on this
// object's thread. What the store answered is remembered for the run, so it
// is asked only for what it has not been told yet: a save where no secret
// changed asks it nothing.
//
// A call that has not been answered within the time-out, or an answer that
// there is no store, makes the store unavailable: nothing more is asked. A
// call given up that answers after all counts (answered() follows) and makes
// the store available again. A refused write is not asked again for the same
// password. Failures are logged once and reported once through storeFailed().
class CachedCredentialStore : public QObject
{
    Q_OBJECT

public:
    explicit CachedCredentialStore(std::shared_ptr<CredentialStore> backend,
        int timeout_ms = CREDENTIAL_STORE_TIMEOUT_MS, QObject *parent = nullptr);
    ~CachedCredentialStore() override;

    // The secret the store holds under `name` as far as this run knows; none
    // while unknown, in which case the store is asked in the background.
    std::optional<QString> secret(const QString &name);
    // Whether the store confirmed that it holds exactly this secret.
    bool holds(const QString &name, const QString &secret) const;
    // Whether the store answered that it holds no entry of that name.
    bool known_absent(const QString &name) const;
    // Hands the secret to the store in the background, unless it holds it
    // already, refused it before or cannot be reached.
    void store(const QString &name, const QString &secret);

    // Waits at most `ms` for every call asked so far; true when none is left.
    // Never longer than the time-out of the call in progress.
    bool wait_idle(int ms);
    // A call is waiting or running, or its answer has not been delivered
    // on this object's thread yet.
    bool busy() const;
    bool unavailable() const;

signals:
    // A call was answered (or given up); the store may know more now.
    void answered();
    // The first failure of the run: no store, no answer in time, or a write
    // refused. `reason` names what failed.
    void storeFailed(const QString &reason);

private:
    struct State;
    void enqueue(const QString &name, const std::optional<QString> &secret);

    std::shared_ptr<State> state_;
};

} // namespace settings
