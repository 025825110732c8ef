// The window with a real Secret Service (run_with_keyring.sh): one that asks
// for a new keyring password nobody types never holds the window, its close
// waits at most the bound, the user is told once and the password in clear
// stays in the settings file; an unlocked one takes the password and the file
// gets "".

#include "config_store.h"
#include "file_contents.h"
#include "main_window.h"
#include "prompts.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

namespace {

// Only a hang misses it: a keyring prompt nobody types never answers, so a
// wait without the store's own bound would never end.
constexpr int LIMIT_MS = 30000;

QString mode()
{
    return qEnvironmentVariable("TARKEL_KEYRING_MODE", QStringLiteral("unlocked"));
}

class RecordingPrompts : public Prompts
{
public:
    QStringList seen;
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        seen << title + "|" + text;
    }
};

settings::Json read_settings(const QString &path)
{
    return settings::parse_json(read_file_bytes(path));
}

} // namespace

class TestKeyringWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QByteArray reason = qgetenv("TARKEL_KEYRING_UNAVAILABLE");
        if (!reason.isEmpty())
            QSKIP(reason.constData());
    }

    void password_in_clear_survives_any_keyring()
    {
        TempHome home;
        QVERIFY(home.isValid());
        const QString path = QDir(home.configDir()).filePath("config.json");
        // As an older version wrote it: the account password in clear, the
        // proxy password already in the (unreachable) store.
        QVERIFY(home.write_settings(
            "{\"startupAction\": \"none\", \"xtreamAccounts\": [{\"name\": \"Home\", "
            "\"server\": \"http://tv.example:8080\", \"username\": \"alice\", "
            "\"password\": \"open sesame\"}], \"proxySettings\": {\"enabled\": false, "
            "\"host\": \"gw.lan\", \"port\": 3128, \"username\": \"bob\", "
            "\"password\": \"\"}}"));
        RecordingPrompts prompts;
        Prompts::install(&prompts);
        {
            MainWindow window;
            window.show();
            // Input is answered at once, also while the store is being asked.
            QTest::keyClicks(window.searchEdit, "news");
            QTRY_COMPARE(window.searchEdit->text(), QString("news"));

            // A save hands the password to the store; the window does not wait.
            window._config_store->update_value("keyringTestMarker", 40);
            window._config_store->flush_now();
            // The store answers, or is given up at the end of its bound.
            QTRY_VERIFY_WITH_TIMEOUT(!window._config_store->credentials()->busy(), LIMIT_MS);
            QVERIFY(window._config_store->credentials()->unavailable() == (mode() != "unlocked"));
            // The notice comes through the event loop; the close must not outrun it.
            if (mode() != "unlocked")
                QTRY_COMPARE(prompts.seen.size(), 1);

            // A close that waited for the silent store without its bound would not return.
            window.close();
        }
        QCoreApplication::processEvents();
        Prompts::install(nullptr);

        const settings::Json doc = read_settings(path);
        QVERIFY2(doc["keyringTestMarker"] == settings::Json(40), doc.dump().c_str());
        if (mode() == "unlocked") {
            QCOMPARE(doc["xtreamAccounts"][0]["password"], settings::Json(""));
            QVERIFY(prompts.seen.isEmpty());
        } else {
            QCOMPARE(doc["xtreamAccounts"][0]["password"], settings::Json("open sesame"));
            QCOMPARE(prompts.seen.size(), 1);
            QVERIFY(prompts.seen.first().startsWith("Passwords Not Stored|"));
        }
        QCOMPARE(doc["proxySettings"]["password"], settings::Json(""));
    }
};

QTEST_MAIN(TestKeyringWindow)
#include "test_keyring_window.moc"
