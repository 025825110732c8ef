#pragma once

// Where the passwords of Xtream accounts and proxies live instead of the
// settings file: the system's credential store behind a small interface, an
// in-memory implementation, and a cache that keeps the store from being asked
// twice for the same thing.

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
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
        Locked, // the store is locked: the user has to unlock it first
        Denied, // the store refused the program access
    };
    struct Result
    {
        Status status = Status::Ok;
        QString secret; // of a successful read
        QString error; // of a failure, in the store's own words
        bool ok() const { return status == Status::Ok; }
    };

    virtual ~CredentialStore() = default;
    virtual Result read_secret(const QString &name) = 0;
    virtual Result write_secret(const QString &name, const QString &secret) = 0;
    // Removing an entry that is not there is no failure (NotFound).
    virtual Result delete_secret(const QString &name) = 0;
};

// Entry names: an account's password under its server, user name and name
// (two accounts of one server and user name keep their own passwords), a
// proxy's under its host, port and user name. The server counts in the form
// the program opens it with (no surrounding blanks or trailing "/", "http://"
// when no scheme was typed), so every spelling of one server finds one entry.
// Without a name, the form earlier versions used for every account and for
// stream addresses, which is read where the named entry is missing.
QString account_secret_name(
    const QString &server, const QString &username, const QString &name = QString());
// Where earlier versions filed an account's password: under the server as
// typed, with the account's name and then without it; the names equal to
// the account's own entry left out.
QStringList older_account_secret_names(
    const QString &server, const QString &username, const QString &name);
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
    Result delete_secret(const QString &name) override;

    // What a caller of the real store would see in a failure.
    void set_unavailable(bool on);
    void set_fail_writes(bool on, Status how = Status::Failed);
    // Reads answered with a failure (by default a keyring left locked).
    void set_fail_reads(bool on, Status how = Status::Locked);
    // A store that takes calls and does not answer them (a keyring waiting
    // for a prompt nobody sees) until this is turned off again.
    void set_silent(bool on);

    std::optional<QString> entry(const QString &name) const;
    int entry_count() const;
    QStringList entry_names() const;
    int reads() const;
    int writes() const;
    int calls() const { return reads() + writes(); }

private:
    void wait_while_silent(QMutexLocker<QMutex> &lock);
    // A write, or a removal without a secret.
    Result change(const QString &name, const QString *secret);

    mutable QMutex mutex_;
    QWaitCondition unsilenced_;
    QHash<QString, QString> entries_;
    bool unavailable_ = false;
    std::optional<Status> fail_writes_;
    std::optional<Status> fail_reads_;
    bool silent_ = false;
    int reads_ = 0;
    int writes_ = 0;
};

// The longest the program waits for one store call. A keyring may be asking
// its user for a password (to unlock it, or to create it on first use): the
// program stops waiting then, but the call goes on, and what it answers
// later is used.
inline constexpr int CREDENTIAL_STORE_TIMEOUT_MS = 2000;

// The settings' view of the credential store. Nothing here waits for the
// store unless asked to (wait_idle): every call runs on a thread of its own,
// one at a time, and its answer comes back through answered() on this
// object's thread. What the store answered is remembered for the run, so it
// is asked only for what it has not been told yet: a save where no secret
// changed asks it nothing.
//
// A call not answered within the time-out is left to answer when it can, and
// nothing more is asked meanwhile (unavailable() holds). That is no failure:
// a keyring waiting for its user answers when the user is done, and then the
// store is asked again for everything still unknown. Failures are the
// answers: no store at all, a read or a write refused. They are logged once
// and reported once through storeFailed(), with their cause in a form the
// program can put into words (the store's own text only as a detail); a
// read that failed is not asked again unless ask_again() says so (the user
// acts on what it left missing). A late answer that is a failure (an unlock
// prompt dismissed) leaves the store unasked: every name still unknown then
// has that failure for its answer.
class CachedCredentialStore : public QObject
{
    Q_OBJECT

public:
    enum Failure {
        NoStore, // no credential store on this system
        ReadFailed,
        WriteFailed,
    };
    Q_ENUM(Failure)
    // Why a read or a write failed.
    enum Cause {
        OtherCause,
        StoreLocked,
        // Locked after the store had waited for its user: its unlock prompt
        // was dismissed.
        UnlockCancelled,
        AccessDenied,
    };
    Q_ENUM(Cause)
    // What this run knows of one entry.
    struct Answer
    {
        enum Kind {
            Waiting, // not answered yet (asked, queued, or the store is waiting for its user)
            Held,
            Absent, // the store holds no such entry
            NoStore,
            // The read failed, or the store is not asked any more after a
            // failure; `cause` and `detail` say how.
            Failed,
        };
        Kind kind = Waiting;
        Cause cause = OtherCause;
        QString detail; // the store's own text of a failure
    };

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
    // Whether the store answered anything about that name.
    bool known(const QString &name) const;
    Answer answer(const QString &name) const;
    // Hands the secret to the store in the background, unless it holds it
    // already, refused it before or cannot be reached.
    void store(const QString &name, const QString &secret);
    // Removes the entry in the background, unless the store is known not to
    // hold it. Either way this run no longer uses what it held. A store that
    // is locked or cannot be reached now is asked once it answers again (or
    // is asked again), for as long as the program runs; the settings keep
    // what is left for the next start (pending_removals).
    void remove(const QString &name);
    // The names the store is known to hold an entry under.
    QStringList held_names() const;
    // The removals the store has not made yet: on their way, refused while
    // it was locked, or not answered (it could not be reached, or has not
    // answered in time).
    QStringList pending_removals() const;
    // Forgets the reads that failed and a store that did not answer, so the
    // next question asks it again; removals a locked store did not make are
    // asked again now.
    void ask_again();

    // Waits at most `ms` for every call asked so far; true when none is left.
    // Never longer than the time-out of the call in progress.
    bool wait_idle(int ms);
    // A call is waiting or running, or its answer has not been delivered
    // on this object's thread yet.
    bool busy() const;
    // Nothing is asked of the store now: there is none, or it has not
    // answered a call in time yet.
    bool unavailable() const;

signals:
    // A call was answered (or given up); the store may know more now.
    void answered();
    // The first failure of the run; `detail` is the store's own text.
    void storeFailed(settings::CachedCredentialStore::Failure failure,
        settings::CachedCredentialStore::Cause cause, const QString &detail);

private:
    struct State;
    struct Call;
    void enqueue(Call call);

    std::shared_ptr<State> state_;
};

} // namespace settings
