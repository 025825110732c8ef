#include "credential_store.h"

#include "config_stream_urls.h"
#include "debug.h"
#include "text_rules.h"

#include <QSet>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace settings {

namespace {

QString account_entry(const QString &server, const QString &username, const QString &name)
{
    const QString base = QStringLiteral("xtream|%1|%2").arg(server, username);
    return name.isEmpty() ? base : base + QLatin1Char('|') + name;
}

} // namespace

QString account_secret_name(const QString &server, const QString &username, const QString &name)
{
    return account_entry(normalized_server(server), username, name);
}

QStringList older_account_secret_names(
    const QString &server, const QString &username, const QString &name)
{
    const QString own = account_secret_name(server, username, name);
    QStringList out;
    for (const QString &older :
        { account_entry(server, username, name), account_entry(server, username, QString()) })
        if (older != own && !out.contains(older))
            out << older;
    return out;
}

QString proxy_secret_name(const QString &host, const QString &port, const QString &username)
{
    return QStringLiteral("proxy|%1|%2|%3").arg(host, port, username);
}

namespace {
std::shared_ptr<CredentialStore> &installed_store()
{
    static std::shared_ptr<CredentialStore> store;
    return store;
}
} // namespace

void install_credential_store(std::shared_ptr<CredentialStore> store)
{
    installed_store() = std::move(store);
}

std::shared_ptr<CredentialStore> installed_credential_store()
{
    return installed_store();
}

// ---- MemoryCredentialStore ----

namespace {
// What the Secret Service's absence looks like to a caller of the real store.
const QString NO_SECRET_SERVICE
    = QStringLiteral("The name org.freedesktop.secrets was not provided by any .service files");
} // namespace

void MemoryCredentialStore::wait_while_silent(QMutexLocker<QMutex> &lock)
{
    while (silent_)
        unsilenced_.wait(lock.mutex());
}

CredentialStore::Result MemoryCredentialStore::read_secret(const QString &name)
{
    QMutexLocker lock(&mutex_);
    ++reads_;
    wait_while_silent(lock);
    if (unavailable_)
        return { Status::Unavailable, {}, NO_SECRET_SERVICE };
    if (fail_reads_)
        return { *fail_reads_, {}, QStringLiteral("the keyring is locked") };
    auto it = entries_.constFind(name);
    if (it == entries_.cend())
        return { Status::NotFound, {}, QStringLiteral("entry not found") };
    return { Status::Ok, *it, {} };
}

CredentialStore::Result MemoryCredentialStore::change(const QString &name, const QString *secret)
{
    QMutexLocker lock(&mutex_);
    ++writes_;
    wait_while_silent(lock);
    if (unavailable_)
        return { Status::Unavailable, {}, NO_SECRET_SERVICE };
    if (fail_writes_)
        return { *fail_writes_, {}, QStringLiteral("write refused") };
    if (secret)
        entries_.insert(name, *secret);
    else if (!entries_.remove(name))
        return { Status::NotFound, {}, QStringLiteral("entry not found") };
    return {};
}

CredentialStore::Result MemoryCredentialStore::write_secret(
    const QString &name, const QString &secret)
{
    return change(name, &secret);
}

CredentialStore::Result MemoryCredentialStore::delete_secret(const QString &name)
{
    return change(name, nullptr);
}

void MemoryCredentialStore::set_unavailable(bool on)
{
    QMutexLocker lock(&mutex_);
    unavailable_ = on;
}

void MemoryCredentialStore::set_silent(bool on)
{
    QMutexLocker lock(&mutex_);
    silent_ = on;
    if (!on)
        unsilenced_.wakeAll();
}

void MemoryCredentialStore::set_fail_reads(bool on, Status how)
{
    QMutexLocker lock(&mutex_);
    fail_reads_ = on ? std::optional(how) : std::nullopt;
}

void MemoryCredentialStore::set_fail_writes(bool on, Status how)
{
    QMutexLocker lock(&mutex_);
    fail_writes_ = on ? std::optional(how) : std::nullopt;
}

std::optional<QString> MemoryCredentialStore::entry(const QString &name) const
{
    QMutexLocker lock(&mutex_);
    auto it = entries_.constFind(name);
    if (it == entries_.cend())
        return std::nullopt;
    return *it;
}

int MemoryCredentialStore::entry_count() const
{
    QMutexLocker lock(&mutex_);
    return int(entries_.size());
}

QStringList MemoryCredentialStore::entry_names() const
{
    QMutexLocker lock(&mutex_);
    QStringList names = entries_.keys();
    names.sort();
    return names;
}

int MemoryCredentialStore::reads() const
{
    QMutexLocker lock(&mutex_);
    return reads_;
}

int MemoryCredentialStore::writes() const
{
    QMutexLocker lock(&mutex_);
    return writes_;
}

// ---- CachedCredentialStore ----

struct CachedCredentialStore::Call
{
    enum Kind { Read, Write, Delete };
    Kind kind = Read;
    QString name;
    QString secret; // of a write
    // ask_again() calls before this call was asked: a read that fails after
    // a later one is asked again instead of given up.
    int asked_at = 0;

    bool same(const Call &other) const
    {
        return kind == other.kind && name == other.name && secret == other.secret;
    }
};

// Shared with the thread that talks to the store, which may outlive the
// object: a call that never returns keeps its thread, and only that thread,
// waiting until the process ends.
struct CachedCredentialStore::State : std::enable_shared_from_this<CachedCredentialStore::State>
{
    using Result = CredentialStore::Result;
    using S = CredentialStore::Status;

    std::shared_ptr<CredentialStore> backend;
    std::chrono::milliseconds timeout;

    std::mutex mutex;
    std::condition_variable changed;
    // Receives answered() and storeFailed(); null once the object is gone.
    CachedCredentialStore *owner = nullptr;
    bool closing = false;
    bool dispatcher_started = false;

    // Why a read failed, or what keeps the store from being asked.
    struct Unread
    {
        Cause cause = OtherCause;
        QString detail;
    };

    // name -> the secret the store holds; an empty optional: it holds none.
    QHash<QString, std::optional<QString>> known;
    // Writes the store refused, and reads that failed (with how): not asked
    // again.
    QHash<QString, QString> refused;
    QHash<QString, Unread> unreadable;
    // The late failure that keeps the store paused: the answer of every name
    // it was not asked for.
    std::optional<Unread> paused_by;
    std::deque<Call> queue;
    // The waiting call of each name: a settings file with many addresses
    // asks for many names at once, and a scan of the queue for each would
    // grow with the square of their number.
    QHash<QString, Call *> queued;
    std::optional<Call> in_flight;
    // Removals the store did not make because it was locked, or not asked
    // or answered meanwhile: asked again once it answers a call.
    QSet<QString> removals;
    // The store answered that there is none.
    bool no_store = false;
    // A call was not answered in time (or answered late with a failure):
    // nothing is asked until it answers, or until ask_again().
    bool paused = false;
    bool no_store_logged = false;
    bool pause_logged = false;
    bool failure_reported = false;
    int ask_again_count = 0;
    QSet<int> logged_failures;
    // answered() signals posted to the owner's thread and not delivered yet:
    // until then what the store said has not reached the settings.
    int undelivered = 0;

    bool unavailable() const { return no_store || paused; }
    bool idle() const { return unavailable() || (queue.empty() && !in_flight); }

    // Called with the mutex held. A deque keeps the other calls in place
    // when one is added at its end or taken from its front. A removal
    // dropped here is still to be made.
    void clear_queue()
    {
        for (const Call &call : queue)
            if (call.kind == Call::Delete)
                removals.insert(call.name);
        queue.clear();
        queued.clear();
    }

    Call take_first()
    {
        Call call = std::move(queue.front());
        queue.pop_front();
        queued.remove(call.name);
        return call;
    }

    // Called with the mutex held.
    void post_answered()
    {
        if (!owner)
            return;
        ++undelivered;
        QMetaObject::invokeMethod(
            owner,
            [o = owner] {
                {
                    std::lock_guard<std::mutex> g(o->state_->mutex);
                    --o->state_->undelivered;
                }
                emit o->answered();
            },
            Qt::QueuedConnection);
    }

    // `waited`: the answer came after the store had waited for its user.
    static Cause cause_of(const Result &r, bool waited)
    {
        switch (r.status) {
        case S::Locked:
            return waited ? UnlockCancelled : StoreLocked;
        case S::Denied:
            return AccessDenied;
        default:
            return OtherCause;
        }
    }

    // Called with the mutex held, the store answering again.
    void retry_removals()
    {
        for (const QString &name : std::as_const(removals))
            if (!queued.contains(name) && !(in_flight && in_flight->name == name))
                enqueue(Call { Call::Delete, name, {} });
    }

    // Called with the mutex held. A newer write or removal of a name
    // replaces the call still waiting; a read waits behind nothing it would
    // duplicate.
    void enqueue(Call call)
    {
        call.asked_at = ask_again_count;
        if (Call *waiting = queued.value(call.name)) {
            if (call.kind != Call::Read)
                *waiting = std::move(call);
            return;
        }
        queue.push_back(std::move(call));
        queued.insert(queue.back().name, &queue.back());
        if (!dispatcher_started) {
            dispatcher_started = true;
            std::thread(&State::dispatch, shared_from_this()).detach();
        }
        changed.notify_all();
    }

    // Called with the mutex held. One report in all.
    void report(Failure failure, Cause cause, const QString &detail)
    {
        if (failure_reported)
            return;
        failure_reported = true;
        if (owner)
            QMetaObject::invokeMethod(
                owner,
                [o = owner, failure, cause, detail] {
                    emit o->storeFailed(failure, cause, detail);
                },
                Qt::QueuedConnection);
    }

    // Called with the mutex held. The store's own words go to the log only.
    void go_no_store(const QString &reason)
    {
        if (no_store)
            return;
        no_store = true;
        clear_queue();
        if (!no_store_logged) {
            no_store_logged = true;
            platform::debug_print("[Config] Credential store unavailable (" + reason
                + "); passwords stay in memory, and in the settings file where it already "
                  "holds them");
        }
        report(NoStore, OtherCause, reason);
    }

    // Called with the mutex held. One log line per kind of failure.
    void fail(Failure failure, const QString &what, const Result &r, bool waited)
    {
        if (!logged_failures.contains(failure)) {
            logged_failures.insert(failure);
            platform::debug_print(QStringLiteral("[Config] Credential store %1 failed (").arg(what)
                + r.error
                + "); passwords it did not take stay in memory, and in the settings file "
                  "where it already holds them");
        }
        report(failure, cause_of(r, waited), r.error);
    }

    // Called with the mutex held.
    void note(const Call &call, const Result &r, bool waited = false)
    {
        if (r.status == S::Unavailable) {
            go_no_store(r.error);
            return;
        }
        const bool answered = r.status == S::Ok || r.status == S::NotFound;
        switch (call.kind) {
        case Call::Read:
            if (r.status == S::Ok) {
                known.insert(call.name, r.secret);
            } else if (r.status == S::NotFound) {
                known.insert(call.name, std::nullopt);
            } else if (call.asked_at != ask_again_count && !unavailable()) {
                // Asked again meanwhile (a keyring unlocked since): once more.
                Call again = call;
                again.asked_at = ask_again_count;
                if (!queued.contains(again.name)) {
                    queue.push_back(again);
                    queued.insert(again.name, &queue.back());
                }
            } else {
                unreadable.insert(call.name, { cause_of(r, waited), r.error });
                fail(ReadFailed, QStringLiteral("read"), r, waited);
            }
            break;
        case Call::Write:
            if (r.status == S::Ok) {
                known.insert(call.name, call.secret);
                refused.remove(call.name);
            } else {
                refused.insert(call.name, call.secret);
                fail(WriteFailed, QStringLiteral("write"), r, waited);
            }
            break;
        case Call::Delete:
            if (answered) {
                known.insert(call.name, std::nullopt);
                removals.remove(call.name);
                break;
            }
            // A locked store removes it once unlocked.
            if (r.status == S::Locked)
                removals.insert(call.name);
            else
                removals.remove(call.name);
            if (!logged_failures.contains(-1)) {
                logged_failures.insert(-1);
                platform::debug_print(
                    "[Config] Credential store could not remove an entry (" + r.error + ")");
            }
            break;
        }
        if (answered && call.kind != Call::Delete && !unavailable())
            retry_removals();
    }

    // Called with the mutex held. A call given up for its time-out answered
    // after all (a keyring the user unlocked or created, a slow bus): what it
    // said counts. A success means the store is asked again for what is still
    // unknown; after a failure (a prompt the user dismissed) it waits to be
    // asked again by the user, and that failure is the answer for every name
    // it was not asked for.
    void note_late(const Call &call, const Result &r)
    {
        note(call, r, true);
        pause_logged = false;
        if (r.status == S::Ok || r.status == S::NotFound) {
            paused = false;
            paused_by.reset();
            unreadable.clear();
            platform::debug_print(
                QStringLiteral("[Config] Credential store answered late; using it again"));
            retry_removals();
        } else if (no_store) {
            paused = false;
        } else if (paused) {
            paused_by = Unread { cause_of(r, true), r.error };
        }
        post_answered();
        changed.notify_all();
    }

    static Result run(CredentialStore &backend, const Call &call)
    {
        switch (call.kind) {
        case Call::Write:
            return backend.write_secret(call.name, call.secret);
        case Call::Delete:
            return backend.delete_secret(call.name);
        case Call::Read:
            break;
        }
        return backend.read_secret(call.name);
    }

    static void dispatch(std::shared_ptr<State> st)
    {
        std::unique_lock<std::mutex> lock(st->mutex);
        for (;;) {
            st->changed.wait(lock, [&] { return st->closing || !st->queue.empty(); });
            if (st->closing)
                return;
            Call call = st->take_first();
            st->in_flight = call;
            // The call runs on a thread of its own so this one can stop
            // waiting for it.
            struct Answer
            {
                bool done = false;
                bool given_up = false;
                Result result;
            };
            auto answer = std::make_shared<Answer>();
            std::thread([st, answer, call] {
                const Result r = run(*st->backend, call);
                std::lock_guard<std::mutex> g(st->mutex);
                answer->result = r;
                answer->done = true;
                if (answer->given_up && !st->closing)
                    st->note_late(call, r);
                st->changed.notify_all();
            }).detach();
            const bool in_time
                = st->changed.wait_for(lock, st->timeout, [&] { return answer->done; });
            st->in_flight.reset();
            if (in_time) {
                st->note(call, answer->result);
            } else {
                // Not a failure: a keyring may be waiting for its user.
                answer->given_up = true;
                st->paused = true;
                // Its late answer says whether it was made.
                if (call.kind == Call::Delete)
                    st->removals.insert(call.name);
                st->clear_queue();
                if (!st->pause_logged) {
                    st->pause_logged = true;
                    platform::debug_print(
                        QStringLiteral("[Config] Credential store has not answered within %1 "
                                       "ms; passwords stay in memory until it does")
                            .arg(qint64(st->timeout.count())));
                }
            }
            st->post_answered();
            st->changed.notify_all();
            if (st->unavailable()) {
                // The next call asked starts a new dispatcher.
                st->dispatcher_started = false;
                return;
            }
        }
    }
};

CachedCredentialStore::CachedCredentialStore(
    std::shared_ptr<CredentialStore> backend, int timeout_ms, QObject *parent)
    : QObject(parent)
    , state_(std::make_shared<State>())
{
    state_->backend = std::move(backend);
    state_->timeout = std::chrono::milliseconds(timeout_ms);
    state_->owner = this;
    // Without a store nothing is ever asked; that is no failure to report.
    state_->no_store = !state_->backend;
    state_->no_store_logged = state_->no_store;
}

CachedCredentialStore::~CachedCredentialStore()
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->owner = nullptr;
    state_->closing = true;
    state_->clear_queue();
    state_->changed.notify_all();
}

void CachedCredentialStore::enqueue(Call call)
{
    // Called with the mutex held.
    state_->enqueue(std::move(call));
}

std::optional<QString> CachedCredentialStore::secret(const QString &name)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    State &st = *state_;
    auto it = st.known.constFind(name);
    if (it != st.known.cend())
        return *it;
    const bool asked = st.in_flight && st.in_flight->name == name;
    if (!st.unavailable() && !asked && !st.unreadable.contains(name))
        enqueue({ Call::Read, name, {} });
    return std::nullopt;
}

bool CachedCredentialStore::holds(const QString &name, const QString &secret) const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    auto it = state_->known.constFind(name);
    return it != state_->known.cend() && *it && **it == secret;
}

bool CachedCredentialStore::known_absent(const QString &name) const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    auto it = state_->known.constFind(name);
    return it != state_->known.cend() && !*it;
}

bool CachedCredentialStore::known(const QString &name) const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->known.contains(name);
}

CachedCredentialStore::Answer CachedCredentialStore::answer(const QString &name) const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    const State &st = *state_;
    Answer out;
    if (auto it = st.known.constFind(name); it != st.known.cend()) {
        out.kind = *it ? Answer::Held : Answer::Absent;
    } else if (st.no_store) {
        out.kind = Answer::NoStore;
    } else if (auto failed = st.unreadable.constFind(name); failed != st.unreadable.cend()) {
        out.kind = Answer::Failed;
        out.cause = failed->cause;
        out.detail = failed->detail;
    } else if (st.paused_by) {
        out.kind = Answer::Failed;
        out.cause = st.paused_by->cause;
        out.detail = st.paused_by->detail;
    }
    return out;
}

void CachedCredentialStore::store(const QString &name, const QString &secret)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    State &st = *state_;
    if (st.unavailable())
        return;
    auto it = st.known.constFind(name);
    if (it != st.known.cend() && *it && **it == secret)
        return;
    auto refused = st.refused.constFind(name);
    if (refused != st.refused.cend() && *refused == secret)
        return;
    // Filed again: a removal still to come must not take it.
    st.removals.remove(name);
    const Call call { Call::Write, name, secret };
    if (st.in_flight && st.in_flight->same(call))
        return;
    enqueue(call);
}

void CachedCredentialStore::remove(const QString &name)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    State &st = *state_;
    auto it = st.known.find(name);
    if (it != st.known.end() && !*it)
        return;
    // Nothing fills a password from it again while the removal is on its way.
    if (it != st.known.end())
        *it = std::nullopt;
    if (st.unavailable()) {
        st.removals.insert(name);
        return;
    }
    const Call call { Call::Delete, name, {} };
    if (st.in_flight && st.in_flight->same(call))
        return;
    enqueue(call);
}

QStringList CachedCredentialStore::pending_removals() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    const State &st = *state_;
    QSet<QString> unmade = st.removals;
    for (const Call &call : st.queue)
        if (call.kind == Call::Delete)
            unmade.insert(call.name);
    if (st.in_flight && st.in_flight->kind == Call::Delete)
        unmade.insert(st.in_flight->name);
    QStringList names(unmade.cbegin(), unmade.cend());
    names.sort();
    return names;
}

QStringList CachedCredentialStore::held_names() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    QStringList names;
    for (auto it = state_->known.cbegin(); it != state_->known.cend(); ++it)
        if (*it)
            names << it.key();
    return names;
}

void CachedCredentialStore::ask_again()
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    State &st = *state_;
    if (!st.backend)
        return;
    st.unreadable.clear();
    st.refused.clear();
    st.paused = false;
    st.paused_by.reset();
    st.no_store = false;
    ++st.ask_again_count;
    st.retry_removals();
}

bool CachedCredentialStore::wait_idle(int ms)
{
    std::unique_lock<std::mutex> lock(state_->mutex);
    return state_->changed.wait_for(
        lock, std::chrono::milliseconds(std::max(0, ms)), [&] { return state_->idle(); });
}

bool CachedCredentialStore::busy() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return !state_->idle() || state_->undelivered > 0;
}

bool CachedCredentialStore::unavailable() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->unavailable();
}

} // namespace settings
