#include "keyring_lock.h"

#if (defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)) && __has_include(<QDBusConnection>)
#define TARKEL_SECRET_SERVICE 1
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#endif

namespace settings {

namespace {
// An answer takes a moment at most; a bus that keeps it longer tells nothing.
constexpr int LOCK_QUESTION_TIMEOUT_MS = 2000;
} // namespace

void ask_if_default_keyring_locked(QObject *context, std::function<void(bool locked)> done)
{
#ifdef TARKEL_SECRET_SERVICE
    // The Secret Service's default collection, through its alias.
    QDBusMessage question
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
            QStringLiteral("/org/freedesktop/secrets/aliases/default"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    question << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        done(false);
        return;
    }
    auto *watcher
        = new QDBusPendingCallWatcher(bus.asyncCall(question, LOCK_QUESTION_TIMEOUT_MS), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
        [done = std::move(done)](QDBusPendingCallWatcher *w) {
            const QDBusPendingReply<QDBusVariant> reply = *w;
            w->deleteLater();
            done(!reply.isError() && reply.value().variant().toBool());
        });
#else
    Q_UNUSED(context);
    done(false);
#endif
}

} // namespace settings
