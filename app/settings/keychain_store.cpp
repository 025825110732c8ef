#include "keychain_store.h"

#include "keyring_lock.h"

#include <qt6keychain/keychain.h>

#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <memory>

namespace settings {

namespace {

// One call's answer, shared with the job so that an answer arriving after the
// caller gave up lands in memory that still exists.
struct Pending
{
    QSemaphore done;
    CredentialStore::Result result;
};

CredentialStore::Result result_of(QKeychain::Job *job)
{
    using S = CredentialStore::Status;
    switch (job->error()) {
    case QKeychain::NoError:
        return {S::Ok, {}, {}};
    case QKeychain::EntryNotFound:
        return {S::NotFound, {}, job->errorString()};
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return {S::Unavailable, {}, job->errorString()};
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return { S::Denied, {}, job->errorString() };
    default:
        return {keychain_error_means_no_store(job->errorString()) ? S::Unavailable : S::Failed, {},
                job->errorString()};
    }
}

// An answer a locked keyring gives as well: a read of nothing (its unlock
// prompt dismissed, or none could be shown) or a refused call.
bool may_mean_locked(bool read, const CredentialStore::Result &r)
{
    using S = CredentialStore::Status;
    return (read && r.status == S::NotFound) || r.status == S::Denied || r.status == S::Failed;
}

// The one thread every credential-store job runs on. It lives until the
// process ends: jobs may still be running when a store object goes away.
QObject *job_context()
{
    static QObject *context = [] {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("credential-store"));
        auto *ctx = new QObject;
        ctx->moveToThread(thread);
        thread->start();
        return ctx;
    }();
    return context;
}

} // namespace

bool keychain_error_means_no_store(const QString &error)
{
    // No session bus, or no Secret Service on it: nothing will answer in this
    // run. Other errors (a locked keyring, a refused prompt) may pass.
    static const char *const markers[] = {
        "autolaunch D-Bus",
        "Could not connect",
        "org.freedesktop.secrets was not provided",
        "ServiceUnknown",
        "DBUS_SESSION_BUS_ADDRESS",
    };
    for (const char *m : markers)
        if (error.contains(QLatin1String(m), Qt::CaseInsensitive))
            return true;
    return false;
}

KeychainCredentialStore::KeychainCredentialStore(const QString &service)
    : service_(service)
{
}

KeychainCredentialStore::~KeychainCredentialStore() = default;

CredentialStore::Result KeychainCredentialStore::read_secret(const QString &name)
{
    return run(Kind::Read, name);
}

CredentialStore::Result KeychainCredentialStore::write_secret(const QString &name, const QString &secret)
{
    return run(Kind::Write, name, secret);
}

CredentialStore::Result KeychainCredentialStore::delete_secret(const QString &name)
{
    return run(Kind::Delete, name);
}

CredentialStore::Result KeychainCredentialStore::run(
    Kind kind, const QString &name, const QString &secret)
{
    auto pending = std::make_shared<Pending>();
    const QString service = service_;
    QMetaObject::invokeMethod(job_context(), [pending, service, name, kind, secret] {
        QKeychain::Job *job;
        if (kind == Kind::Write) {
            auto *w = new QKeychain::WritePasswordJob(service);
            w->setTextData(secret);
            job = w;
        } else if (kind == Kind::Delete) {
            job = new QKeychain::DeletePasswordJob(service);
        } else {
            job = new QKeychain::ReadPasswordJob(service);
        }
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(name);
        QObject::connect(job, &QKeychain::Job::finished, job, [pending, kind](QKeychain::Job *j) {
            pending->result = result_of(j);
            if (kind == Kind::Read && pending->result.ok())
                pending->result.secret = static_cast<QKeychain::ReadPasswordJob *>(j)->textData();
            if (!may_mean_locked(kind == Kind::Read, pending->result)) {
                pending->done.release();
                return;
            }
            // The job goes once this returns; the answer comes on this thread.
            ask_if_default_keyring_locked(job_context(), [pending](bool locked) {
                if (locked) {
                    CredentialStore::Result &r = pending->result;
                    if (r.status == CredentialStore::Status::NotFound)
                        r.error += QStringLiteral(" (the default keyring is locked)");
                    r.status = CredentialStore::Status::Locked;
                }
                pending->done.release();
            });
        });
        job->start();
    });
    pending->done.acquire();
    return pending->result;
}

} // namespace settings
