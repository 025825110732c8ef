#include "credential_store.h"

#include "debug.h"

namespace settings {

QString account_secret_name(const QString &server, const QString &username)
{
    return QStringLiteral("xtream|%1|%2").arg(server, username);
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

CredentialStore::Result MemoryCredentialStore::read_secret(const QString &name)
{
    QMutexLocker lock(&mutex_);
    ++reads_;
    if (unavailable_)
        return {Status::Unavailable, {}, QStringLiteral("no credential store")};
    auto it = entries_.constFind(name);
    if (it == entries_.cend())
        return {Status::NotFound, {}, QStringLiteral("entry not found")};
    return {Status::Ok, *it, {}};
}

CredentialStore::Result MemoryCredentialStore::write_secret(const QString &name, const QString &secret)
{
    QMutexLocker lock(&mutex_);
    ++writes_;
    if (unavailable_)
        return {Status::Unavailable, {}, QStringLiteral("no credential store")};
    if (fail_writes_)
        return {Status::Failed, {}, QStringLiteral("write refused")};
    entries_.insert(name, secret);
    return {};
}

void MemoryCredentialStore::set_unavailable(bool on)
{
    QMutexLocker lock(&mutex_);
    unavailable_ = on;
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

CachedCredentialStore::CachedCredentialStore(std::shared_ptr<CredentialStore> backend)
    : backend_(std::move(backend))
{
}

CredentialStore::Result CachedCredentialStore::note_unavailable(const Result &r)
{
    // Called with mutex_ held.
    if (!unavailable_) {
        unavailable_ = true;
        platform::debug_print(
            "[Config] No credential store available (" + r.error
            + "); passwords are kept in memory for this run and are not written to the file");
    }
    return r;
}

void CachedCredentialStore::note_failure(const char *what, const Result &r)
{
    // Called with mutex_ held. A failing store fails every save the same way.
    if (failure_logged_)
        return;
    failure_logged_ = true;
    platform::debug_print(QStringLiteral("[Config] Credential store %1 failed (").arg(QLatin1String(what))
                          + r.error
                          + "); passwords it did not take are kept in memory and not written to the file");
}

CredentialStore::Result CachedCredentialStore::read_secret(const QString &name)
{
    QMutexLocker lock(&mutex_);
    auto it = known_.constFind(name);
    if (it != known_.cend()) {
        if (*it)
            return {Status::Ok, **it, {}};
        return {Status::NotFound, {}, QStringLiteral("entry not found")};
    }
    if (unavailable_ || !backend_)
        return {Status::Unavailable, {}, QStringLiteral("no credential store")};
    Result r = backend_->read_secret(name);
    switch (r.status) {
    case Status::Ok:
        known_.insert(name, r.secret);
        break;
    case Status::NotFound:
        known_.insert(name, std::nullopt);
        break;
    case Status::Unavailable:
        return note_unavailable(r);
    case Status::Failed:
        note_failure("read", r);
        break;
    }
    return r;
}

CredentialStore::Result CachedCredentialStore::write_secret(const QString &name, const QString &secret)
{
    QMutexLocker lock(&mutex_);
    auto it = known_.constFind(name);
    if (it != known_.cend() && *it && **it == secret)
        return {};
    if (!backend_)
        return note_unavailable({Status::Unavailable, {}, QStringLiteral("no credential store")});
    if (unavailable_)
        return {Status::Unavailable, {}, QStringLiteral("no credential store")};
    Result r = backend_->write_secret(name, secret);
    switch (r.status) {
    case Status::Ok:
        known_.insert(name, secret);
        break;
    case Status::Unavailable:
        return note_unavailable(r);
    case Status::NotFound:
    case Status::Failed:
        note_failure("write", r);
        if (r.status == Status::NotFound)
            r.status = Status::Failed;
        break;
    }
    return r;
}

bool CachedCredentialStore::unavailable() const
{
    QMutexLocker lock(&mutex_);
    return unavailable_;
}

} // namespace settings
