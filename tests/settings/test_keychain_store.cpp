// Passwords through a real Secret Service (gnome-keyring on a private session
// bus, started by run_with_keyring.sh).

#include "config_store.h"
#include "keychain_store.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using settings::ConfigStore;
using settings::CredentialStore;
using settings::Json;
using settings::KeychainCredentialStore;

namespace {
const QString SERVICE = QStringLiteral("TarkelPlayerTest");
}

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
        KeychainCredentialStore store(SERVICE);
        const QString name = settings::account_secret_name("http://srv:80", "üser");
        QCOMPARE(store.write_secret(name, QStringLiteral("pä55 word")).status, CredentialStore::Status::Ok);
        KeychainCredentialStore other(SERVICE);
        const CredentialStore::Result r = other.read_secret(name);
        QCOMPARE(r.status, CredentialStore::Status::Ok);
        QCOMPARE(r.secret, QStringLiteral("pä55 word"));
        QCOMPARE(other.read_secret(QStringLiteral("xtream|nobody|none")).status,
                 CredentialStore::Status::NotFound);
    }

    void settings_file_keeps_no_password_in_clear()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("config.json");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(R"({"xtreamAccounts": [{"name": "n", "server": "http://tv.example:8080",)"
                    R"( "username": "alice", "password": "open sesame"}]})");
        }
        ConfigStore::Options o;
        o.config_dir = dir.path();
        o.credentials = std::make_shared<KeychainCredentialStore>(SERVICE);
        {
            ConfigStore s(o);
            s.load();
            s.flush_now();
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(!text.contains("open sesame"));
        QVERIFY(text.contains("\"password\": \"\""));

        // A new run (new store, new cache) finds the password in the keyring.
        o.credentials = std::make_shared<KeychainCredentialStore>(SERVICE);
        ConfigStore again(o);
        again.load();
        QCOMPARE(again.config()["xtreamAccounts"][0]["password"], Json("open sesame"));
        QVERIFY(again.dirty_keys().empty());
    }
};

QTEST_GUILESS_MAIN(TestKeychainStore)
#include "test_keychain_store.moc"
