#include "credential_store.h"

#include "debug.h"

#include <QSet>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace settings {

QString account_secret_name(const QString &server, const QString &username, const QString &name)
{
    const QString base = QStringLiteral("xtream|%1|%2").arg(server, username);
    return name.isEmpty() ? base : base + QLatin1Char('|') + name;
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
        return { Status::Unavailable, {}, QStringLiteral("no credential store") };
    auto it = entries_.constFind(name);
    if (it == entries_.cend())
        return { Status::NotFound, {}, QStringLiteral("entry not found") };
    return { Status::Ok, *it, {} };
}

CredentialStore::Result MemoryCredentialStore::write_secret(
    const QString &name, const QString &secret)
{
    QMutexLocker lock(&mutex_);
    ++writes_;
    wait_while_silent(lock);
    if (unavailable_)
        return { Status::Unavailable, {}, QStringLiteral("no credential store") };
    if (fail_writes_)
        return { Status::Failed, {}, QStringLiteral("write refused") };
    entries_.insert(name, secret);
    return {};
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

void MemoryCredentialStore::set_fail_writes(bool on)
{
    QMutexLocker lock(&mutex_);
    fail_writes_ = on;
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

// Shared with the thread that talks to the store, which may outlive the
// object: a call that never returns keeps its thread, and only that thread,
// waiting until the process ends.
struct CachedCredentialStore::State
{
    using Result = CredentialStore::Result;

    struct Call
    {
        QString name;
        std::optional<QString> secret; // a write; none: a read
    };

    std::shared_ptr<CredentialStore> backend;
    std::chrono::milliseconds timeout;

    std::mutex mutex;
    std::condition_variable changed;
    // Receives answered() and storeFailed(); null once the object is gone.
    CachedCredentialStore *owner = nullptr;
    bool closing = false;
    bool dispatcher_started = false;

    // name -> the secret the store holds; an empty optional: it holds none.
    QHash<QString, std::optional<QString>> known;
    // Writes the store refused, and reads that failed: not asked again.
    QHash<QString, QString> refused;
    QSet<QString> unreadable;
    std::deque<Call> queue;
    // The waiting call of each name: a settings file with many addresses
    // asks for many names at once, and a scan of the queue for each would
    // grow with the square of their number.
    QHash<QString, Call *> queued;
    std::optional<Call> in_flight;
    bool unavailable = false;
    bool unavailable_logged = false;
    bool failure_reported = false;
    QSet<QString> logged_failures; // "read", "write"
    // answered() signals posted to the owner's thread and not delivered yet:
    // until then what the store said has not reached the settings.
    int undelivered = 0;

    bool idle() const { return unavailable || (queue.empty() && !in_flight); }

    // Called with the mutex held. A deque keeps the other calls in place
    // when one is added at its end or taken from its front.
    void clear_queue()
    {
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

    // Called with the mutex held. One log line per kind of failure, one
    // report in all.
    void report(const QString &log_line, const QString &reason)
    {
        platform::debug_print(log_line);
        if (failure_reported)
            return;
        failure_reported = true;
        if (owner)
            QMetaObject::invokeMethod(
                owner, [o = owner, reason] { emit o->storeFailed(reason); }, Qt::QueuedConnection);
    }

    // Called with the mutex held.
    void go_unavailable(const QString &reason)
    {
        if (unavailable)
            return;
        unavailable = true;
        clear_queue();
        if (unavailable_logged)
            return;
        unavailable_logged = true;
        report("[Config] Credential store unavailable (" + reason
                + "); passwords stay in memory, and in the settings file where it already "
                  "holds them",
            reason);
    }

    // Called with the mutex held. A call given up for its time-out answered
    // after all (a keyring unlocked by the user, a slow bus): what it said
    // counts, and the store is asked again from now on.
    void note_late(const Call &call, const Result &r)
    {
        // Only an answer shows the store works; a late failure changes nothing.
        using S = CredentialStore::Status;
        if (!(r.status == S::Ok || (!call.secret && r.status == S::NotFound)))
            return;
        unavailable = false;
        note(call, r);
        platform::debug_print(
            QStringLiteral("[Config] Credential store answered late; using it again"));
        post_answered();
        changed.notify_all();
    }

    // Called with the mutex held.
    void note(const Call &call, const Result &r)
    {
        using S = CredentialStore::Status;
        if (r.status == S::Unavailable) {
            go_unavailable(r.error);
            return;
        }
        if (!call.secret) {
            if (r.status == S::Ok)
                known.insert(call.name, r.secret);
            else if (r.status == S::NotFound)
                known.insert(call.name, std::nullopt);
            else
                unreadable.insert(call.name);
        } else if (r.status == S::Ok) {
            known.insert(call.name, *call.secret);
            refused.remove(call.name);
        } else {
            refused.insert(call.name, *call.secret);
        }
        const bool failed = call.secret ? r.status != S::Ok : r.status == S::Failed;
        const QString what = call.secret ? QStringLiteral("write") : QStringLiteral("read");
        if (failed && !logged_failures.contains(what)) {
            logged_failures.insert(what);
            report(QStringLiteral("[Config] Credential store %1 failed (").arg(what) + r.error
                    + "); passwords it did not take stay in memory, and in the settings file "
                      "where it already holds them",
                r.error);
        }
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
                const Result r = call.secret ? st->backend->write_secret(call.name, *call.secret)
                                             : st->backend->read_secret(call.name);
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
                answer->given_up = true;
                st->go_unavailable(
                    QStringLiteral("no answer within %1 ms").arg(qint64(st->timeout.count())));
            }
            st->post_answered();
            st->changed.notify_all();
            if (st->unavailable) {
                // A late answer starts a new dispatcher with the next call.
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
    state_->unavailable = !state_->backend;
}

CachedCredentialStore::~CachedCredentialStore()
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->owner = nullptr;
    state_->closing = true;
    state_->clear_queue();
    state_->changed.notify_all();
}

void CachedCredentialStore::enqueue(const QString &name, const std::optional<QString> &secret)
{
    // Called with the mutex held. A newer write of a name replaces one still
    // waiting; a read waits behind nothing it would duplicate.
    State &st = *state_;
    if (State::Call *waiting = st.queued.value(name)) {
        if (secret)
            waiting->secret = secret;
        return;
    }
    st.queue.push_back({ name, secret });
    st.queued.insert(name, &st.queue.back());
    if (!st.dispatcher_started) {
        st.dispatcher_started = true;
        std::thread(&State::dispatch, state_).detach();
    }
    st.changed.notify_all();
}

std::optional<QString> CachedCredentialStore::secret(const QString &name)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    State &st = *state_;
    auto it = st.known.constFind(name);
    if (it != st.known.cend())
        return *it;
    const bool asked = st.in_flight && st.in_flight->name == name;
    if (!st.unavailable && !asked && !st.unreadable.contains(name))
        enqueue(name, std::nullopt);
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

void CachedCredentialStore::store(const QString &name, const QString &secret)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    State &st = *state_;
    if (st.unavailable)
        return;
    auto it = st.known.constFind(name);
    if (it != st.known.cend() && *it && **it == secret)
        return;
    auto refused = st.refused.constFind(name);
    if (refused != st.refused.cend() && *refused == secret)
        return;
    if (st.in_flight && st.in_flight->name == name && st.in_flight->secret == secret)
        return;
    enqueue(name, secret);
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
    return state_->unavailable;
}

} // namespace settings
