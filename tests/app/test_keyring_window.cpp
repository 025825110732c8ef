// The window with a real Secret Service (run_with_keyring.sh): one that asks
// for a new keyring password nobody types never holds the window, its close
// waits at most the bound, nothing is told while it waits and the password in
// clear stays in the settings file; without any Secret Service the user is
// told so in plain words; an unlocked one takes the password and the file
// gets "", keeps one entry per account through adds, edits and removals, and
// is used when it answers only after the start-up wait; without a keyring,
// with a locked one or one without the entry, the start-up asks for the last
// account's password by its name, saying why in words. A locked keyring
// whose unlock prompt is dismissed once the start-up waits for it is told
// once, as at once, and one unlocked then opens, plays or restores the last
// source; asked again from Manage Playlists it is waited for, and
// what its prompt brings opens the account or is told; unlocked mid-run, it
// lets View restore the last grid. A grid cell whose account's password the
// keyring cannot give waits for it in the grid and the saved grid, and plays
// once it comes. A removed account stays removed, and is closed where it was
// open; its entry, when the locked keyring refused the removal, goes at the
// next start whose keyring answers.

#include "app_constants.h"
#include "channels/channel_list_controller.h"
#include "config_keys.h"
#include "config_store.h"
#include "config_values.h"
#include "file_contents.h"
#include "http_client.h"
#include "keychain_store.h"
#include "main_window.h"
#include "menu_bar.h"
#include "menu_clicks.h"
#include "multiview_cell.h"
#include "multiview_controller.h"
#include "multiview_widget.h"
#include "network_model.h"
#include "playable_stream.h"
#include "playback_controller.h"
#include "playlist_manager_dialog.h"
#include "prompts.h"
#include "sources_controller.h"
#include "temp_home.h"
#include "when_modal.h"
#include "xtream_accounts.h"
#include "xtream_controller.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>

using dialogs::PlaylistManagerDialog;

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
    QMessageBox::StandardButton question(QWidget *, const QString &, const QString &,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Yes;
    }
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        seen << title + "|" + text;
    }
    // Answered with `password`; none: cancelled.
    QString password;
    QString get_password(QWidget *, const QString &title, const QString &text, bool *ok) override
    {
        seen << title + "|" + text;
        *ok = !password.isEmpty();
        return password;
    }
};

settings::Json read_settings(const QString &path)
{
    return settings::parse_json(read_file_bytes(path));
}

// The names of the program's entries in the keyring, as the Secret Service
// lists them.
QStringList keyring_entries()
{
    QProcess p;
    p.start(QStringLiteral("secret-tool"),
        { QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("server"),
            QString::fromUtf8(PLAYER_NAME) });
    if (!p.waitForFinished(LIMIT_MS))
        return { QStringLiteral("secret-tool did not answer") };
    QStringList names;
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    for (const QString &line : out.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("attribute.user = ")))
            names << line.mid(17).trimmed();
    names.sort();
    return names;
}

// Locks the keyring's login collection, as a screen lock or a timer would.
bool lock_keyring()
{
    QProcess lock;
    lock.start(QStringLiteral("dbus-send"),
        { "--session", "--print-reply", "--dest=org.freedesktop.secrets",
            "/org/freedesktop/secrets", "org.freedesktop.Secret.Service.Lock",
            "array:objpath:/org/freedesktop/secrets/collection/login" });
    return lock.waitForFinished(LIMIT_MS) && lock.exitCode() == 0;
}

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(LIMIT_MS) && p.exitCode() == 0;
}

// Waits until the keyring's own unlock prompt is shown on the display.
bool unlock_prompt_shown()
{
    return xdotool({ "search", "--sync", "--onlyvisible", "--name", "Unlock Login Keyring" });
}

// Answers the shown prompt as its user would: the keyring's password and
// Return, or Escape for its Cancel. The prompt holds the keyboard.
bool answer_unlock_prompt(bool unlock)
{
    if (!unlock)
        return xdotool({ "key", "Escape" });
    return xdotool({ "type", qEnvironmentVariable("TARKEL_KEYRING_PASSWORD") })
        && xdotool({ "key", "Return" });
}

bool keyring_locked()
{
    QProcess ask;
    ask.start(QStringLiteral("dbus-send"),
        { "--session", "--print-reply", "--dest=org.freedesktop.secrets",
            "/org/freedesktop/secrets/collection/login", "org.freedesktop.DBus.Properties.Get",
            "string:org.freedesktop.Secret.Collection", "string:Locked" });
    return ask.waitForFinished(LIMIT_MS) && ask.readAllStandardOutput().contains("boolean true");
}

// A test before may have left the keyring locked: a read unlocks it through
// its prompt, answered with its password.
bool unlock_keyring()
{
    if (!keyring_locked())
        return true;
    QProcess read;
    // Only a read that finds a locked entry asks for the unlock.
    read.start(QStringLiteral("secret-tool"),
        { QStringLiteral("lookup"), QStringLiteral("server"), QString::fromUtf8(PLAYER_NAME) });
    return unlock_prompt_shown() && answer_unlock_prompt(true) && read.waitForFinished(LIMIT_MS)
        && !keyring_locked();
}

QByteArray account_json(const QString &name, const QString &server, const QString &user)
{
    return QStringLiteral("{\"name\": \"%1\", \"server\": \"%2\", \"username\": \"%3\", "
                          "\"password\": \"\"}")
        .arg(name, server, user)
        .toUtf8();
}

void click_ok(QDialog *d)
{
    d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

void select(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->setCurrentItem(found.first());
}

void double_click(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Fills the account form that `button` opens and presses OK.
void fill_account(QPushButton *button, const QString &name, const QString &server,
    const QString &password = QString())
{
    when_modal("Xtream API Account", [=](QDialog *form) {
        form->findChild<QLineEdit *>("xtream_name_input")->setText(name);
        form->findChild<QLineEdit *>("xtream_user_input")->setText("u");
        if (!password.isEmpty())
            form->findChild<QLineEdit *>("xtream_pass_input")->setText(password);
        form->findChild<QLineEdit *>("xtream_server_input")->setText(server);
        click_ok(form);
    });
    QTest::mouseClick(button, Qt::LeftButton);
}

void open_manager(MainWindow &w, std::function<void(PlaylistManagerDialog *)> fn)
{
    bool seen = false;
    when_modal("Manage Playlists", [&](QDialog *d) {
        seen = true;
        fn(qobject_cast<PlaylistManagerDialog *>(d));
    });
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(seen);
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
        if (mode() == "prompted")
            QSKIP("runs without a display for the prompts");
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
            if (mode() == "none")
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
        } else {
            QCOMPARE(doc["xtreamAccounts"][0]["password"], settings::Json("open sesame"));
        }
        if (mode() == "none") {
            // In plain words; the bus's own text is for the debug log.
            QCOMPARE(prompts.seen.size(), 1);
            const QString box = prompts.seen.first();
            QVERIFY2(box.startsWith("Passwords Not Stored|No credential store is running"),
                qPrintable(box));
            QVERIFY2(box.contains("Passwords already in the settings file stay there."),
                qPrintable(box));
            QVERIFY2(!box.contains("freedesktop") && !box.contains("D-Bus"), qPrintable(box));
        } else if (mode() == "prompt") {
            // A keyring waiting for its user is no failure: no box covers its
            // prompt. Only an answer is told: a prompter that cannot start
            // makes the keyring refuse the password.
            QVERIFY2(prompts.seen.isEmpty()
                    || (prompts.seen.size() == 1
                        && prompts.seen.first().contains("could not store passwords:")),
                qPrintable(prompts.seen.join('#')));
        } else {
            QVERIFY2(prompts.seen.isEmpty(), qPrintable(prompts.seen.join('#')));
        }
        QCOMPARE(doc["proxySettings"]["password"], settings::Json(""));
    }

    // A new account reaches the settings file with the save delay, without its
    // password; the next window lists it, marked where the keyring does not
    // hold its password.
    void new_account_reaches_the_file()
    {
        if (mode() == "prompted")
            QSKIP("runs without a display for the prompts");
        TempHome home;
        QVERIFY(home.isValid());
        QVERIFY(home.write_settings("{\"startupAction\": \"none\"}"));
        const QString path = QDir(home.configDir()).filePath("config.json");
        RecordingPrompts prompts;
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });
        {
            MainWindow window;
            window.show();
            open_manager(window, [&](PlaylistManagerDialog *d) {
                fill_account(d->add_xtream_button, "Home", "127.0.0.1:9", "s3cret");
            });
            QTRY_VERIFY_WITH_TIMEOUT(
                read_settings(path).value("xtreamAccounts", settings::Json()).size() == 1,
                LIMIT_MS);
            QVERIFY(!read_file_bytes(path).contains("s3cret"));
            if (mode() == "none")
                QTRY_COMPARE(prompts.seen.size(), 1);
            window.close();
        }
        QCoreApplication::processEvents();
        // A prompter that cannot start makes the waiting keyring refuse: told once.
        QCOMPARE(prompts.seen.size(),
            mode() == "none" || (mode() == "prompt" && !prompts.seen.isEmpty()) ? 1 : 0);
        MainWindow again;
        again.show();
        if (mode() == "unlocked")
            QTRY_VERIFY_WITH_TIMEOUT(
                again._xtream_controller->saved_accounts().size() == 1, LIMIT_MS);
        QStringList listed;
        open_manager(again, [&](PlaylistManagerDialog *d) {
            for (int i = 0; i < d->xtream_list->count(); ++i)
                listed << d->xtream_list->item(i)->text();
        });
        QCOMPARE(listed, QStringList { mode() == "unlocked" ? "Home" : "Home (password needed)" });
        again.close();
    }

    // Accounts added, edited with the server typed another way and removed
    // through Manage Playlists: one entry per account in the keyring, none
    // for a removed one, and every password found again by the next window.
    void accounts_keep_one_entry_each()
    {
        if (mode() != "unlocked")
            QSKIP("needs an unlocked keyring");
        TempHome home;
        QVERIFY(home.isValid());
        QVERIFY(home.write_settings("{\"startupAction\": \"none\"}"));
        RecordingPrompts prompts;
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });
        // A port of its own: the keyring also holds the other tests' entries.
        const QString server = QStringLiteral("127.0.0.1:18972");
        const auto entries = [&] { return keyring_entries().filter(server); };
        const auto entry = [&](const char *name) {
            return settings::account_secret_name("http://" + server, "u", name);
        };
        {
            MainWindow window;
            window.show();
            open_manager(window, [&](PlaylistManagerDialog *d) {
                fill_account(d->add_xtream_button, "A", server + "/", "pa");
                fill_account(d->add_xtream_button, "B", "http://" + server, "pb");
                fill_account(d->add_xtream_button, "C", server, "pc");
                select(d->xtream_list, "A");
                fill_account(d->edit_xtream_button, "A", "http://" + server);
                select(d->xtream_list, "C");
                QTest::mouseClick(d->remove_xtream_button, Qt::LeftButton);
            });
            QTRY_COMPARE_WITH_TIMEOUT(entries(), QStringList({ entry("A"), entry("B") }), LIMIT_MS);
            window.close();
        }
        MainWindow again;
        again.show();
        QTRY_VERIFY_WITH_TIMEOUT(again._xtream_controller->saved_accounts().size() == 2, LIMIT_MS);
        const settings::Json accounts = again._xtream_controller->saved_accounts();
        QCOMPARE(accounts[0]["password"], settings::Json("pb"));
        QCOMPARE(accounts[1]["password"], settings::Json("pa"));
        QCOMPARE(entries(), QStringList({ entry("A"), entry("B") }));
        QVERIFY(prompts.seen.isEmpty());
    }

    // The keyring stops answering (paused) before the window starts and
    // resumes after the start-up wait: nothing is told, and what it brings is
    // used: the accounts lose their mark, the proxy carries its password.
    void keyring_answering_late_is_used()
    {
        if (mode() != "unlocked")
            QSKIP("needs an unlocked keyring");
        const qint64 pid = qEnvironmentVariableIntValue("TARKEL_KEYRING_PID");
        QVERIFY(pid > 0);
        TempHome home;
        QVERIFY(home.isValid());
        QVERIFY(home.write_settings(
            "{\"startupAction\": \"none\", \"xtreamAccounts\": [{\"name\": \"Home\", "
            "\"server\": \"127.0.0.1:9/\", \"username\": \"alice\", \"password\": \"\"}], "
            "\"proxySettings\": {\"enabled\": true, \"type\": \"http\", \"host\": "
            "\"127.0.0.1\", \"port\": 3128, \"username\": \"bob\", \"password\": \"\"}}"));
        settings::KeychainCredentialStore keyring(QString::fromUtf8(PLAYER_NAME));
        QVERIFY(keyring
                    .write_secret(settings::account_secret_name("127.0.0.1:9/", "alice", "Home"),
                        "open sesame")
                    .ok());
        QVERIFY(
            keyring
                .write_secret(settings::proxy_secret_name("127.0.0.1", "3128", "bob"), "b0b pass")
                .ok());
        RecordingPrompts prompts;
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });

        QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
        auto resume = qScopeGuard([pid] { ::kill(pid_t(pid), SIGCONT); });
        MainWindow window;
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window._config_store->credentials()->unavailable(), LIMIT_MS);
        QCOMPARE(xtream::accounts_needing_password(window._config_store->config()).size(), 1u);
        QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            xtream::accounts_needing_password(window._config_store->config()).empty(), LIMIT_MS);
        QCOMPARE(window._xtream_controller->saved_accounts()[0]["password"],
            settings::Json("open sesame"));
        const QString proxy_url = QStringLiteral("http://bob:b0b pass@127.0.0.1:3128");
        QTRY_COMPARE_WITH_TIMEOUT(
            net::default_proxies(), std::optional(network::proxy_map(proxy_url)), LIMIT_MS);
        QVERIFY2(prompts.seen.isEmpty(), qPrintable(prompts.seen.join('#')));
        window.close();
        net::set_default_proxies(std::nullopt);
    }

    // The account opened last is removed in Manage Playlists: its keyring
    // entry goes, lastXtreamAccount and lastChannel no longer name it, its
    // watch-later copy goes, and its favourite, still listed, no longer plays
    // with the removed password but says the account is gone; the next start
    // opens nothing, Play last stream replays nothing and says nothing, and
    // only the account kept is listed. A last account an older file holds
    // outside the saved ones is still opened, and saved, as before.
    void removed_account_stays_removed()
    {
        if (mode() != "unlocked")
            QSKIP("needs an unlocked keyring");
        TempHome home;
        QVERIFY(home.isValid());
        const QString path = QDir(home.configDir()).filePath("config.json");
        const QString server = QStringLiteral("http://127.0.0.1:18973");
        const auto entries = [&] { return keyring_entries().filter(server); };
        const QString home_entry = settings::account_secret_name(server, "alice", "Home");
        const QString kept_entry = settings::account_secret_name(server, "bob", "Kept");
        settings::KeychainCredentialStore keyring(QString::fromUtf8(PLAYER_NAME));
        QVERIFY(keyring.write_secret(home_entry, "alice pw").ok());
        QVERIFY(keyring.write_secret(kept_entry, "bob pw").ok());
        const QString favourite = server + "/live/alice/***/7.ts";
        // The address of a playlist opened before the account is no last
        // source after the removal either.
        QVERIFY(home.write_settings("{\"lastPlaylistType\": \"xtream\", \"lastPlaylistURL\": "
                                    "\"http://127.0.0.1:1/before.m3u\", \"lastXtreamAccount\": "
            + account_json("Home", server, "alice") + ", \"xtreamAccounts\": ["
            + account_json("Home", server, "alice") + ", " + account_json("Kept", server, "bob")
            + "], \"favorites\": [{\"url\": \"" + favourite.toUtf8()
            + "\", \"name\": \"Seven\", \"account\": \"Home\"}], \"watchLater\": [{\"key\": "
              "\"movie:1\", \"type\": \"movie\", \"id\": \"1\", \"name\": \"Film\", \"account\": "
            + account_json("Home", server, "alice") + "}], \"lastChannel\": {\"url\": \""
            + favourite.toUtf8() + "\", \"name\": \"Seven\", \"account\": \"Home\"}}"));
        RecordingPrompts prompts;
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });
        {
            MainWindow window;
            window.show();
            window._sources->schedule_startup_action();
            QTRY_VERIFY_WITH_TIMEOUT(window._channel_list->state().xtream_mode, LIMIT_MS);
            QCOMPARE(settings::playable_or_told(&window, *window._config_store, favourite),
                std::optional<QString>(server + "/live/alice/alice%20pw/7.ts"));
            open_manager(window, [&](PlaylistManagerDialog *d) {
                select(d->xtream_list, "Home");
                QTest::mouseClick(d->remove_xtream_button, Qt::LeftButton);
            });
            // Closed where it was open: nothing of it is browsed or saved again.
            QVERIFY(!window._xtream_controller->account());
            QVERIFY(!window._channel_list->state().xtream_mode);
            QCOMPARE(window.sidebar->count(), 0);
            QVERIFY(window._sources->current.name.isEmpty());
            QTRY_COMPARE_WITH_TIMEOUT(entries(), QStringList { kept_entry }, LIMIT_MS);
            prompts.seen.clear();
            QCOMPARE(settings::playable_or_told(&window, *window._config_store, favourite),
                std::nullopt);
            QCOMPARE(prompts.seen,
                QStringList { "Xtream API|The account 'Home' is no longer saved. Add it again in "
                              "Manage Playlists to play this entry." });
            window._config_store->flush_now();
            const settings::Json doc = read_settings(path);
            QCOMPARE(doc["lastXtreamAccount"], settings::Json::object());
            QCOMPARE(doc["lastPlaylistType"], settings::Json("playlist"));
            QCOMPARE(doc["lastPlaylistURL"], settings::Json(""));
            QVERIFY(!doc["watchLater"][0].contains("account"));
            QCOMPARE(doc["favorites"][0]["url"], settings::Json(favourite.toStdString()));
            QCOMPARE(doc["lastChannel"], settings::Json::object());
            window.close();
        }
        {
            // Play last stream has nothing to replay, and says nothing.
            settings::Json doc = read_settings(path);
            doc["startupAction"] = "lastChannel";
            QVERIFY(home.write_settings(QByteArray::fromStdString(doc.dump())));
            prompts.seen.clear();
            MainWindow replay;
            replay.show();
            replay._sources->schedule_startup_action();
            QTRY_VERIFY_WITH_TIMEOUT(replay._sources->startup_replayed(), LIMIT_MS);
            QVERIFY2(prompts.seen.isEmpty(), qPrintable(prompts.seen.join('#')));
            QVERIFY(replay._sources->current.source.isEmpty());
            replay.close();
            doc["startupAction"] = "lastPlaylist";
            QVERIFY(home.write_settings(QByteArray::fromStdString(doc.dump())));
        }
        {
            MainWindow again;
            again.show();
            again._sources->schedule_startup_action();
            QTRY_VERIFY_WITH_TIMEOUT(again._sources->startup_replayed(), LIMIT_MS);
            QVERIFY(!again._channel_list->state().xtream_mode);
            QVERIFY(again._sources->current.source.isEmpty());
            QTRY_COMPARE_WITH_TIMEOUT(
                again._xtream_controller->saved_accounts().size(), 1u, LIMIT_MS);
            QCOMPARE(again._xtream_controller->saved_accounts()[0]["name"], settings::Json("Kept"));
            QCOMPARE(entries(), QStringList { kept_entry });
            again.close();
        }
        QVERIFY(home.write_settings("{\"lastPlaylistType\": \"xtream\", \"lastXtreamAccount\": "
                                    "{\"name\": \"Older\", \"server\": \""
            + server.toUtf8()
            + "\", \"username\": \"carol\", \"password\": \"carol pw\"}, "
              "\"xtreamAccounts\": ["
            + account_json("Kept", server, "bob") + "]}"));
        MainWindow older;
        older.show();
        older._sources->schedule_startup_action();
        QTRY_VERIFY_WITH_TIMEOUT(older._channel_list->state().xtream_mode, LIMIT_MS);
        QCOMPARE(older._xtream_controller->saved_accounts().size(), 2u);
        older.close();
    }

    // The last account's password cannot come from the keyring at start:
    // there is none, it holds no such entry, or it is locked (its unlock
    // prompt cannot be shown here, so it answers as if it held nothing).
    // The start-up names the account and says why in words, what becomes of
    // a password typed there, and the password given opens it.
    // Last: a locked keyring stays locked for the rest of the run.
    void startup_names_what_keeps_the_last_account_closed_data()
    {
        QTest::addColumn<QString>("keyring"); // the mode the row needs
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QString>("told");
        QTest::newRow("not running")
            << "none" << false
            << "No credential store is running on this system, so the password of the account "
               "'Home' cannot be read.\n\nEnter the password to open the account now. The "
               "saved password is read from the credential store once it runs; a password "
               "entered here is kept only until Tarkel Player closes.";
        QTest::newRow("no entry")
            << "unlocked" << false
            << "The system's credential store holds no password for the account "
               "'Home'.\n\nEnter the password to open the account now.";
        // Its write fails too: the password typed is for this run.
        QTest::newRow("locked")
            << "unlocked" << true
            << "The system's credential store is locked, so the password of the account 'Home' "
               "cannot be read.\n\nEnter the password to open the account now. While the store "
               "stays locked, a password entered here is kept only until Tarkel Player closes.";
    }
    void startup_names_what_keeps_the_last_account_closed()
    {
        QFETCH(QString, keyring);
        QFETCH(bool, lock);
        QFETCH(QString, told);
        if (mode() != keyring)
            QSKIP("needs another keyring");
        TempHome home;
        QVERIFY(home.isValid());
        // A port of its own per row: the keyring keeps what a row wrote.
        const QString server = QStringLiteral("http://127.0.0.1:%1").arg(lock ? 19 : 29);
        const QByteArray account = account_json("Home", server, "alice");
        QVERIFY(home.write_settings("{\"lastPlaylistType\": \"xtream\", \"lastXtreamAccount\": "
            + account + ", \"xtreamAccounts\": [" + account + "]}"));
        if (lock) {
            settings::KeychainCredentialStore keyring(QString::fromUtf8(PLAYER_NAME));
            QVERIFY(keyring
                        .write_secret(
                            settings::account_secret_name(server, "alice", "Home"), "open sesame")
                        .ok());
            QVERIFY(lock_keyring());
        }
        RecordingPrompts prompts;
        prompts.password = QStringLiteral("open sesame");
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });
        MainWindow window;
        window.show();
        window._sources->schedule_startup_action();
        QTRY_VERIFY_WITH_TIMEOUT(window._channel_list->state().xtream_mode, LIMIT_MS);
        // One box, in words; the store's own text stays out of it.
        QCOMPARE(prompts.seen, QStringList { "Password Needed|" + told });
        QCOMPARE(window._xtream_controller->saved_accounts()[0]["password"],
            settings::Json("open sesame"));
        window.close();
    }

    // Three saved accounts, the last source one of them, the keyring locked:
    // its unlock prompt is answered only once the start-up waits for it. A
    // cancel is told as an answer that came in time: once, naming the
    // account and the cause; the password an unlock brings opens the last
    // account, plays the last stream or restores the last grid, telling
    // nothing.
    void unlock_answered_once_the_start_up_waits_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("unlock");
        QTest::addColumn<QString>("told");
        const QString cancelled = "The system's credential store stays locked because its "
                                  "unlock was cancelled, so the password of the account 'C' "
                                  "cannot be read.\n\n";
        const QString unlock_there = "Open the account in Manage Playlists to unlock the store.";
        QTest::newRow("last playlist, cancelled") << "lastPlaylist" << false
                                                  << "Password Needed|" + cancelled
                + "Enter the password to open the account now. While the store stays locked, a "
                  "password entered here is kept only until Tarkel Player closes.";
        QTest::newRow("last stream, cancelled")
            << "lastChannel" << false << "Xtream API|" + cancelled + unlock_there;
        QTest::newRow("last multi-view, cancelled")
            << "lastMultiView" << false << "Passwords Not Available|" + cancelled + unlock_there;
        QTest::newRow("last playlist, unlocked") << "lastPlaylist" << true << QString();
        QTest::newRow("last stream, unlocked") << "lastChannel" << true << QString();
        QTest::newRow("last multi-view, unlocked") << "lastMultiView" << true << QString();
    }
    void unlock_answered_once_the_start_up_waits()
    {
        QFETCH(QString, action);
        QFETCH(bool, unlock);
        QFETCH(QString, told);
        if (mode() != "prompted")
            QSKIP("needs a keyring that shows its prompts");
        QVERIFY(unlock_keyring());
        TempHome home;
        QVERIFY(home.isValid());
        const QString server = QStringLiteral("http://127.0.0.1:39");
        settings::KeychainCredentialStore keyring(QString::fromUtf8(PLAYER_NAME));
        QByteArray accounts;
        for (const char *letter : { "A", "B", "C" }) {
            const QString name = QLatin1String(letter);
            QVERIFY(
                keyring.write_secret(settings::account_secret_name(server, "u" + name, name), "pw")
                    .ok());
            accounts += (accounts.isEmpty() ? "" : ", ") + account_json(name, server, "u" + name);
        }
        QVERIFY(home.write_settings("{\"startupAction\": \"" + action.toUtf8()
            + "\", \"lastPlaylistType\": \"xtream\", \"lastXtreamAccount\": "
            + account_json("C", server, "uC") + ", \"xtreamAccounts\": [" + accounts
            + "], \"lastChannel\": {\"url\": \"" + server.toUtf8()
            + "/live/uC/***/1.ts\", \"name\": \"One\", \"account\": \"C\"}, "
              "\"lastMultiView\": {\"layout_id\": \"2x2\", \"streams\": [{\"url\": \""
            + server.toUtf8() + "/live/{xtream-account:C}/1.ts\", \"name\": \"One\"}]}}"));
        QVERIFY(lock_keyring());
        RecordingPrompts prompts;
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });
        MainWindow window;
        window.show();
        window._sources->schedule_startup_action();
        QVERIFY(unlock_prompt_shown());
        QTRY_VERIFY_WITH_TIMEOUT(window._sources->startup_replayed(), LIMIT_MS);
        // The keyring waits for its user: nothing is told meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(window._config_store->credentials()->unavailable(), LIMIT_MS);
        QVERIFY2(prompts.seen.isEmpty(), qPrintable(prompts.seen.join('#')));
        QVERIFY(answer_unlock_prompt(unlock));
        if (!unlock) {
            QTRY_VERIFY_WITH_TIMEOUT(!prompts.seen.isEmpty(), LIMIT_MS);
        } else if (action == "lastPlaylist") {
            QTRY_VERIFY_WITH_TIMEOUT(window._channel_list->state().xtream_mode, LIMIT_MS);
        } else if (action == "lastChannel") {
            QTRY_COMPARE_WITH_TIMEOUT(
                window._playback->now.channel_name, std::optional<QString>("One"), LIMIT_MS);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(window._multiview->is_open(), LIMIT_MS);
            QCOMPARE(window._multiview->grid_view->get_all_streams().first().url,
                server + "/live/uC/pw/1.ts");
        }
        // Nothing more once the store's answers are in.
        QTRY_VERIFY_WITH_TIMEOUT(!window._config_store->credentials()->busy(), LIMIT_MS);
        QCoreApplication::processEvents();
        QCOMPARE(prompts.seen, told.isEmpty() ? QStringList() : QStringList { told });
        QCOMPARE(window._channel_list->state().xtream_mode, unlock && action == "lastPlaylist");
        window.close();
    }

    // The keyring locked at start and its prompt dismissed: the account is
    // marked. A double-click on it in Manage Playlists asks the keyring
    // again, which shows its prompt, and says nothing while it waits, also
    // past the store's own wait; the password the unlock brings opens the
    // account, a cancel is told with its cause.
    void locked_store_asked_from_manage_playlists_data()
    {
        QTest::addColumn<bool>("unlock");
        QTest::newRow("cancelled") << false;
        QTest::newRow("unlocked") << true;
    }
    void locked_store_asked_from_manage_playlists()
    {
        QFETCH(bool, unlock);
        if (mode() != "prompted")
            QSKIP("needs a keyring that shows its prompts");
        QVERIFY(unlock_keyring());
        TempHome home;
        QVERIFY(home.isValid());
        const QString server = QStringLiteral("http://127.0.0.1:49");
        settings::KeychainCredentialStore keyring(QString::fromUtf8(PLAYER_NAME));
        QVERIFY(
            keyring
                .write_secret(settings::account_secret_name(server, "alice", "Home"), "open sesame")
                .ok());
        QVERIFY(home.write_settings("{\"startupAction\": \"none\", \"xtreamAccounts\": ["
            + account_json("Home", server, "alice") + "]}"));
        QVERIFY(lock_keyring());
        RecordingPrompts prompts;
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });
        MainWindow window;
        window.show();
        QVERIFY(unlock_prompt_shown());
        QVERIFY(answer_unlock_prompt(false));
        QTRY_COMPARE_WITH_TIMEOUT(prompts.seen.size(), 1, LIMIT_MS);
        QVERIFY2(prompts.seen.first().startsWith("Passwords Not Available|"),
            qPrintable(prompts.seen.first()));
        QStringList told_while_asked;
        open_manager(window, [&](PlaylistManagerDialog *d) {
            double_click(d->xtream_list, "Home (password needed)");
            QVERIFY(unlock_prompt_shown());
            // Past the store's own wait: the keyring waits for its user.
            QTRY_VERIFY_WITH_TIMEOUT(window._config_store->credentials()->unavailable(), LIMIT_MS);
            told_while_asked = prompts.seen;
            QVERIFY(answer_unlock_prompt(unlock));
            if (unlock)
                QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), LIMIT_MS);
            else
                QTRY_COMPARE_WITH_TIMEOUT(prompts.seen.size(), 2, LIMIT_MS);
        });
        QCOMPARE(told_while_asked.size(), 1);
        if (unlock) {
            QTRY_VERIFY(window._channel_list->state().xtream_mode);
            QCOMPARE(window._xtream_controller->saved_accounts()[0]["password"],
                settings::Json("open sesame"));
            QCOMPARE(prompts.seen.size(), 1);
        } else {
            QCOMPARE(prompts.seen.last(),
                QStringLiteral(
                    "Xtream API|The system's credential store stays locked because its unlock "
                    "was cancelled, so the password of the account 'Home' cannot be "
                    "read.\n\nOpen the account in Manage Playlists to unlock the store."));
            QVERIFY(!window._channel_list->state().xtream_mode);
        }
        window.close();
    }

    // The start-up restores the last grid while the keyring cannot give one
    // account's password: none is running, it holds no entry, it is
    // locked, or its unlock is cancelled. The box names the account; the
    // grid opens with the other cell and shows the account's cell waiting;
    // the grid saved on leaving still holds it under its account; restored
    // again, it waits, and it is played once the password comes: entered
    // with Edit, or brought by an unlock asked from Manage Playlists.
    void grid_cell_waits_for_its_password_data()
    {
        QTest::addColumn<QString>("keyring"); // the mode the row needs
        QTest::addColumn<bool>("lock");
        // Unlocked before it: a test before leaves the unlocked mode's locked.
        QTest::newRow("no entry") << "prompted" << false;
        QTest::newRow("not running") << "none" << false;
        QTest::newRow("locked") << "unlocked" << true;
        QTest::newRow("unlock cancelled") << "prompted" << true;
    }
    void grid_cell_waits_for_its_password()
    {
        QFETCH(QString, keyring);
        QFETCH(bool, lock);
        if (mode() != keyring)
            QSKIP("needs another keyring");
        if (keyring == "prompted")
            QVERIFY(unlock_keyring());
        // The start-up waits for an unlock prompt, which the user cancels.
        const bool prompted = keyring == "prompted" && lock;
        TempHome home;
        QVERIFY(home.isValid());
        const QString server = QStringLiteral("http://127.0.0.1:%1").arg(lock ? 69 : 79);
        if (prompted) {
            // What the unlock brings.
            settings::KeychainCredentialStore keyring(QString::fromUtf8(PLAYER_NAME));
            QVERIFY(keyring.write_secret(settings::account_secret_name(server, "bob", "Bob"), "pw")
                        .ok());
        }
        if (lock)
            QVERIFY(lock_keyring());
        const QString marked = server + "/live/{xtream-account:Bob}/1.ts";
        QVERIFY(home.write_settings("{\"startupAction\": \"lastMultiView\", \"xtreamAccounts\": ["
            + account_json("Bob", server, "bob")
            + "], \"lastMultiView\": {\"layout_id\": \"1x2_horizontal\", \"active_cell\": 1, "
              "\"streams\": [{\"url\": \""
            + server.toUtf8() + "/a.ts\", \"name\": \"Alpha\", \"logo\": \"\"}, {\"url\": \""
            + marked.toUtf8() + "\", \"name\": \"One\", \"logo\": \"\"}]}}"));
        RecordingPrompts prompts;
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });
        MainWindow window;
        window.show();
        window._sources->schedule_startup_action();
        if (prompted) {
            QVERIFY(unlock_prompt_shown());
            QTRY_VERIFY_WITH_TIMEOUT(window._sources->startup_replayed(), LIMIT_MS);
            QVERIFY(answer_unlock_prompt(false));
        }
        QTRY_VERIFY_WITH_TIMEOUT(window._multiview->is_open(), LIMIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.seen.isEmpty(), LIMIT_MS);
        QVERIFY2(prompts.seen.first().startsWith("Passwords Not Available|")
                && prompts.seen.first().contains("'Bob'"),
            qPrintable(prompts.seen.first()));
        const auto waits = [&] {
            MultiViewWidget *grid = window._multiview->grid_view;
            QVERIFY(grid);
            QCOMPARE(grid->cells[0]->channel_url, server + "/a.ts");
            QCOMPARE(grid->cells[1]->channel_url, QString());
            QCOMPARE(grid->cells[1]->placeholder->text(),
                QStringLiteral("Cell 2\n\nWaiting for the password of the account 'Bob'"));
            QCOMPARE(grid->get_all_streams().value(1).url, marked);
        };
        waits();
        if (QTest::currentTestFailed())
            return;
        window._multiview->leave(false);
        const settings::Json saved = window._config_store->config()["lastMultiView"];
        QCOMPARE(settings::get_text(saved["streams"][1], "url"), marked);
        QCOMPARE(settings::get_text(saved["streams"][1], "name"), QStringLiteral("One"));

        QVERIFY(menuclicks::choose_in_bar(window, "View", { "Restore Last Multi-View" }));
        QTRY_VERIFY_WITH_TIMEOUT(window._multiview->is_open(), LIMIT_MS);
        waits();
        if (QTest::currentTestFailed())
            return;
        QString played = server + "/live/bob/n%E2%82%ACw%23p%202%2B/1.ts";
        open_manager(window, [&](PlaylistManagerDialog *d) {
            if (prompted) {
                // Asked again, the keyring shows its prompt; the unlock
                // brings the password it holds.
                played = server + "/live/bob/pw/1.ts";
                double_click(d->xtream_list, "Bob (password needed)");
                QVERIFY(unlock_prompt_shown());
                QVERIFY(answer_unlock_prompt(true));
                QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), LIMIT_MS);
                return;
            }
            select(d->xtream_list, "Bob (password needed)");
            when_modal("Xtream API Account", [](QDialog *form) {
                form->findChild<QLineEdit *>("xtream_pass_input")->setText("n€w#p 2+");
                click_ok(form);
            });
            QTest::mouseClick(d->edit_xtream_button, Qt::LeftButton);
            d->accept();
        });
        QTRY_COMPARE_WITH_TIMEOUT(
            window._multiview->grid_view->cells[1]->channel_url, played, LIMIT_MS);
        QCOMPARE(window._multiview->grid_view->cells[1]->channel_name, QStringLiteral("One"));
        window.close();
    }

    // The last grid's account waits for a locked keyring; once its prompt
    // is answered with the password, View offers the grid, as the layout
    // dialog does.
    void view_restores_the_grid_once_unlocked()
    {
        if (mode() != "prompted")
            QSKIP("needs a keyring that shows its prompts");
        QVERIFY(unlock_keyring());
        TempHome home;
        QVERIFY(home.isValid());
        const QString server = QStringLiteral("http://127.0.0.1:59");
        settings::KeychainCredentialStore keyring(QString::fromUtf8(PLAYER_NAME));
        QVERIFY(keyring.write_secret(settings::account_secret_name(server, "alice", "Home"), "pw")
                    .ok());
        QVERIFY(home.write_settings("{\"startupAction\": \"none\", \"xtreamAccounts\": ["
            + account_json("Home", server, "alice")
            + "], \"lastMultiView\": {\"layout_id\": \"2x2\", \"streams\": [{\"url\": \""
            + server.toUtf8() + "/live/{xtream-account:Home}/1.ts\", \"name\": \"One\"}]}}"));
        QVERIFY(lock_keyring());
        RecordingPrompts prompts;
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto offered = [&] {
            QMenu *view = menuclicks::open_bar_menu(window, "View");
            const bool enabled = view && window._menu_bar->restore_multiview_action->isEnabled();
            if (view)
                view->close();
            return enabled;
        };
        QVERIFY(unlock_prompt_shown());
        QVERIFY(!offered());
        QVERIFY(answer_unlock_prompt(true));
        QTRY_VERIFY_WITH_TIMEOUT(window._multiview->saved_state().has_value(), LIMIT_MS);
        QCOMPARE(
            window._multiview->saved_state()->streams.first().url, server + "/live/alice/pw/1.ts");
        QVERIFY(offered());
        QVERIFY2(prompts.seen.isEmpty(), qPrintable(prompts.seen.join('#')));
        window.close();
    }

    // An account removed in Manage Playlists while the keyring is locked
    // (its unlock prompt dismissed), and the window closed without an
    // unlock: the settings file keeps the entry's name, never its password,
    // and the next window whose keyring answers removes the entry and then
    // forgets the name; the other account's entry stays.
    void removal_the_locked_keyring_refused_is_made_at_the_next_start()
    {
        if (mode() != "prompted")
            QSKIP("needs a keyring that shows its prompts");
        QVERIFY(unlock_keyring());
        TempHome home;
        QVERIFY(home.isValid());
        const QString path = QDir(home.configDir()).filePath("config.json");
        // A server of its own: the keyring outlives each case, and the other
        // cases leave their entries under their own ports.
        const QString server = QStringLiteral("http://127.0.0.1:89");
        const auto entries = [&] { return keyring_entries().filter("|" + server + "|"); };
        const QString gone_entry = settings::account_secret_name(server, "alice", "Gone");
        const QString kept_entry = settings::account_secret_name(server, "bob", "Kept");
        settings::KeychainCredentialStore keyring(QString::fromUtf8(PLAYER_NAME));
        QVERIFY(keyring.write_secret(gone_entry, "alice pw").ok());
        QVERIFY(keyring.write_secret(kept_entry, "bob pw").ok());
        QVERIFY(home.write_settings("{\"startupAction\": \"none\", \"xtreamAccounts\": ["
            + account_json("Gone", server, "alice") + ", " + account_json("Kept", server, "bob")
            + "]}"));
        QVERIFY(lock_keyring());
        RecordingPrompts prompts;
        Prompts::install(&prompts);
        auto uninstall = qScopeGuard([] { Prompts::install(nullptr); });
        {
            MainWindow window;
            window.show();
            QVERIFY(unlock_prompt_shown());
            QVERIFY(answer_unlock_prompt(false));
            QTRY_VERIFY_WITH_TIMEOUT(!window._config_store->credentials()->busy(), LIMIT_MS);
            open_manager(window, [&](PlaylistManagerDialog *d) {
                const auto rows = d->xtream_list->findItems("Gone", Qt::MatchStartsWith);
                QCOMPARE(rows.size(), 1);
                d->xtream_list->setCurrentItem(rows.first());
                QTest::mouseClick(d->remove_xtream_button, Qt::LeftButton);
            });
            window.close();
        }
        QCOMPARE(entries(), QStringList({ gone_entry, kept_entry }));
        QCOMPARE(settings::read_pending_secret_removals(read_settings(path)),
            QStringList { gone_entry });
        QVERIFY(!read_file_bytes(path).contains("alice pw"));

        QVERIFY(unlock_keyring());
        MainWindow again;
        again.show();
        QTRY_COMPARE_WITH_TIMEOUT(entries(), QStringList { kept_entry }, LIMIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(
            !again._config_store->config().contains("pendingSecretRemovals"), LIMIT_MS);
        again.close();
        QVERIFY(!read_settings(path).contains("pendingSecretRemovals"));
        QCOMPARE(again._xtream_controller->saved_accounts().size(), 1u);
    }
};

QTEST_MAIN(TestKeyringWindow)
#include "test_keyring_window.moc"
