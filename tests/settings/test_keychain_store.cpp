// Passwords through a real Secret Service on a private session bus, started
// by run_with_keyring.sh in one of its modes: an unlocked gnome-keyring (also
// stopped mid-run), one that asks for a new keyring password nobody enters,
// and a bus without any Secret Service.

#include "config_store.h"
#include "file_contents.h"
#include "keychain_store.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>

using settings::ConfigStore;
using settings::CredentialStore;
using settings::Json;
using settings::KeychainCredentialStore;

namespace {

const QString SERVICE = QStringLiteral("TarkelPlayerTest");

QString mode()
{
    return qEnvironmentVariable("TARKEL_KEYRING_MODE", QStringLiteral("unlocked"));
}

void write_settings(const QString &path, const char *password)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(R"({"xtreamAccounts": [{"name": "n", "server": "http://tv.example:8080",)")
        + R"( "username": "alice", "password": ")" + password + "\"}]}");
}

// Gone, or a zombie its parent has not reaped yet.
bool has_ended(qint64 pid)
{
    const QByteArray stat = read_file_bytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(')');
    return close < 0 || stat.mid(close + 2, 1) == "Z";
}

ConfigStore::Options options_for(const QString &dir)
{
    ConfigStore::Options o;
    o.config_dir = dir;
    o.credentials = std::make_shared<KeychainCredentialStore>(SERVICE);
    o.debounce_ms = 600000;
    return o;
}

} // namespace

class TestKeychainStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QByteArray reason = qgetenv("TARKEL_KEYRING_UNAVAILABLE");
        if (!reason.isEmpty()) {
            std::printf("No Secret Service for this test: %s\n", reason.constData());
            QSKIP(reason.constData());
        }
    }

    void write_then_read_back()
    {
        if (mode() != "unlocked")
            QSKIP("needs an unlocked keyring");
        KeychainCredentialStore store(SERVICE);
        const QString name = settings::account_secret_name("http://srv:80", "üser");
        QCOMPARE(store.write_secret(name, QStringLiteral("pä55 word")).status,
            CredentialStore::Status::Ok);
        KeychainCredentialStore other(SERVICE);
        const CredentialStore::Result r = other.read_secret(name);
        QCOMPARE(r.status, CredentialStore::Status::Ok);
        QCOMPARE(r.secret, QStringLiteral("pä55 word"));
        QCOMPARE(other.read_secret(QStringLiteral("xtream|nobody|none")).status,
            CredentialStore::Status::NotFound);
    }

    // The password moves into the keyring, the file gets "", and a new run
    // finds it there; then the keyring goes away and nothing is lost.
    void settings_file_keeps_no_password_in_clear()
    {
        if (mode() != "unlocked")
            QSKIP("needs an unlocked keyring");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("config.json");
        write_settings(path, "open sesame");
        {
            ConfigStore s(options_for(dir.path()));
            s.load();
            s.flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
        }
        const QByteArray text = read_file_bytes(path);
        QVERIFY(!text.contains("open sesame"));
        QVERIFY(text.contains("\"password\": \"\""));

        // A new run (new store, new cache) finds the password in the keyring.
        ConfigStore again(options_for(dir.path()));
        again.load();
        QTRY_COMPARE(again.config()["xtreamAccounts"][0]["password"], Json("open sesame"));
        QVERIFY(again.dirty_keys().empty());

        // The keyring stops mid-run: a new password cannot be stored, the
        // window's save at close waits at most the bound, and the file keeps
        // its "" (the keyring still holds the old password).
        const qint64 pid = qEnvironmentVariableIntValue("TARKEL_KEYRING_PID");
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
        QTRY_VERIFY(has_ended(pid));
        QSignalSpy failures(&again, &ConfigStore::credentialStoreFailed);
        Json accounts = again.config()["xtreamAccounts"];
        accounts[0]["password"] = "new sesame";
        again.update_value("xtreamAccounts", accounts, true);
        again.flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
        QVERIFY(!read_file_bytes(path).contains("sesame"));
        QCOMPARE(again.config()["xtreamAccounts"][0]["password"], Json("new sesame"));
        // The bus may start a new keyring that waits to be unlocked: a store
        // waiting for its user is given up for now, not failed; one that
        // answers with a failure is told once.
        QTRY_VERIFY(failures.count() == 1 || again.credentials()->unavailable());
        QVERIFY(failures.count() <= 1);
    }

    // A keyring that waits for a password nobody types, and a bus without a
    // keyring: loading does not wait, the save at close waits at most the
    // bound and the password in clear stays in the file. Without a keyring
    // the user is told once; one that waits for its user has not failed, and
    // nothing is told while it waits.
    void unanswered_or_missing_keyring_loses_nothing()
    {
        if (mode() == "unlocked")
            QSKIP("needs a keyring that does not answer, or none");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("config.json");
        write_settings(path, "open sesame");
        ConfigStore s(options_for(dir.path()));
        QSignalSpy failures(&s, &ConfigStore::credentialStoreFailed);
        s.load();
        // Back before the store was given up on: the load did not wait for it.
        if (mode() == "prompt")
            QVERIFY(!s.credentials()->unavailable());
        // A keyring that never answers: only a save bounded by the store's
        // time-out returns.
        s.flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
        QCOMPARE(settings::parse_json(read_file_bytes(path))["xtreamAccounts"][0]["password"],
            Json("open sesame"));
        if (mode() == "none") {
            QTRY_COMPARE(failures.count(), 1);
            std::printf("keyring mode %s: %s\n", qPrintable(mode()),
                qPrintable(failures.first().last().toString()));
        }
        // The keyring's prompt waits for its user, and the store is given up
        // for now; where the prompter itself cannot start, the keyring
        // answers with a failure, which is told once.
        QTRY_VERIFY(s.credentials()->unavailable() || mode() == "none" || failures.count() == 1);

        // Later saves do not ask (nor wait for) the store again.
        QTRY_VERIFY(!s.credentials()->busy());
        s.update_value("volume", 3, true);
        QVERIFY(!s.credentials()->unavailable() || !s.credentials()->busy());
        s.flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
        QCoreApplication::processEvents();
        QVERIFY(failures.count() <= 1);
        QVERIFY(failures.count() == 1 || mode() != "none");
    }
};

QTEST_GUILESS_MAIN(TestKeychainStore)
#include "test_keychain_store.moc"
