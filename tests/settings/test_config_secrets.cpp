// Passwords between the settings file and the credential store: a store that
// takes them, one that refuses, one that is not there and one that never
// answers. Whatever the store does, no password is lost and none is newly
// written in clear, and the caller never waits longer than the time-out.

#include "config_store.h"
#include "config_stream_urls.h"
#include "debug.h"
#include "file_contents.h"
#include "stdout_capture.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using settings::CachedCredentialStore;
using settings::ConfigStore;
using settings::Json;
using settings::MemoryCredentialStore;

namespace {

// Long enough that a debounced save never fires by itself during a test.
constexpr int NEVER_MS = 600000;
// A short time-out keeps the tests of a silent store quick; a call that does
// not wait for the store stays well under half of it even on a loaded machine.
constexpr int TIMEOUT_MS = 1000;

QByteArray read_all(const QString &path)
{
    return read_file_bytes(path);
}

void write_all(const QString &path, const QByteArray &data)
{
    QVERIFY(write_file_bytes(path, data));
}

Json file_doc(const QString &path)
{
    return settings::parse_json(read_file_bytes(path));
}

const QString ACCOUNT_ENTRY = settings::account_secret_name("http://s:8080", "u", "n");

Json account(const char *password)
{
    return { { "name", "n" }, { "server", "http://s:8080" }, { "username", "u" },
        { "password", password } };
}

QByteArray file_with_account(const char *password)
{
    return QByteArray(R"({"volume": 5, "xtreamAccounts": [)")
        + QByteArray::fromStdString(account(password).dump()) + "]}";
}

} // namespace

class TestConfigSecrets : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp_;
    QString dir_;
    std::shared_ptr<MemoryCredentialStore> creds_;

    std::unique_ptr<ConfigStore> make_store()
    {
        ConfigStore::Options o;
        o.config_dir = dir_;
        o.credentials = creds_;
        o.debounce_ms = NEVER_MS;
        o.credential_timeout_ms = TIMEOUT_MS;
        auto s = std::make_unique<ConfigStore>(std::move(o));
        s->load();
        return s;
    }

    QString path() const { return QDir(dir_).filePath("config.json"); }

private slots:
    void initTestCase() { platform::DEBUG = true; }

    void init()
    {
        QVERIFY(tmp_.isValid());
        dir_ = QDir(tmp_.path())
                   .filePath(QString::fromLatin1(QTest::currentTestFunction()) + "/"
                       + (QTest::currentDataTag() ? QTest::currentDataTag() : "") + "/settings");
        creds_ = std::make_shared<MemoryCredentialStore>();
    }

    void cleanup()
    {
        // A call left hanging by a silent store ends now instead of at exit.
        if (creds_)
            creds_->set_silent(false);
    }

    void passwords_move_to_the_credential_store_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("pointer"); // path to the password field
        const QByteArray acc
            = R"({"name": "n", "server": "http://s:8080", "username": "u", "password": "pw1"})";
        QTest::newRow("xtreamAccounts") << "{\"xtreamAccounts\": [" + acc + "]}" << ACCOUNT_ENTRY
                                        << QStringList { "xtreamAccounts", "0", "password" };
        QTest::newRow("lastXtreamAccount") << "{\"lastXtreamAccount\": " + acc
                + "}" << ACCOUNT_ENTRY << QStringList { "lastXtreamAccount", "password" };
        QTest::newRow("watchLater")
            << "{\"watchLater\": [{\"key\": \"k\", \"account\": " + acc + "}]}" << ACCOUNT_ENTRY
            << QStringList { "watchLater", "0", "account", "password" };
        QTest::newRow("recentChannels")
            << "{\"recentChannels\": [{\"url\": \"u\", \"epg_ctx\": {\"account\": " + acc + "}}]}"
            << ACCOUNT_ENTRY
            << QStringList { "recentChannels", "0", "epg_ctx", "account", "password" };
        const QByteArray proxy
            = R"({"host": "px", "port": 3128, "username": "pu", "password": "pw1"})";
        const QString proxy_entry = settings::proxy_secret_name("px", "3128", "pu");
        QTest::newRow("proxySettings") << "{\"proxySettings\": " + proxy + "}" << proxy_entry
                                       << QStringList { "proxySettings", "password" };
        QTest::newRow("savedProxies") << "{\"savedProxies\": {\"office\": " + proxy
                + "}}" << proxy_entry << QStringList { "savedProxies", "office", "password" };
    }
    void passwords_move_to_the_credential_store()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, entry);
        QFETCH(QStringList, pointer);
        QString ptr;
        for (const QString &p : pointer)
            ptr += "/" + p;
        const Json::json_pointer at(ptr.toStdString());
        write_all(path(), document);

        auto s = make_store();
        // Read unchanged, and marked so that the next save moves it.
        QCOMPARE(s->config()[at], Json("pw1"));
        QCOMPARE(s->dirty_keys().size(), size_t(1));
        // The first save hands it to the store: until the store has
        // confirmed, the file keeps it. A store that answers at once (its
        // thread ran before the file was written) may have confirmed already.
        s->flush_now();
        const Json first = file_doc(path())[at];
        QVERIFY2(first == Json("pw1")
                || (first == Json("") && creds_->entry(entry) == std::optional<QString>("pw1")),
            first.dump().c_str());
        s->flush_for_exit(TIMEOUT_MS);
        QCOMPARE(file_doc(path())[at], Json(""));
        QVERIFY(!read_all(path()).contains("pw1"));
        QCOMPARE(creds_->entry(entry).value_or("-"), QStringLiteral("pw1"));
        QCOMPARE(s->config()[at], Json("pw1"));
        QVERIFY(s->dirty_keys().empty());

        // Another copy gets it back from the store, without waiting for it.
        auto again = make_store();
        QCOMPARE(again->config()[at], Json(""));
        QTRY_COMPARE(again->config()[at], Json("pw1"));
        QVERIFY(again->dirty_keys().empty());

        // A save where no secret changed does not ask the store anything.
        const int calls = creds_->calls();
        again->update_value("volume", 10, true);
        s->update_value("muted", true, true);
        QCOMPARE(creds_->calls(), calls);
        // Keys taken from the file at a save keep their passwords in memory.
        QCOMPARE(again->config()[at], Json("pw1"));

        // A changed password is written to the store, never to the file.
        Json changed = s->config()[pointer.first().toStdString()];
        Json::json_pointer inner(ptr.mid(pointer.first().size() + 1).toStdString());
        changed[inner] = "pw2";
        s->update_value(pointer.first().toStdString(), changed, true);
        QTRY_COMPARE(creds_->entry(entry).value_or("-"), QStringLiteral("pw2"));
        QVERIFY(!read_all(path()).contains("pw2"));
    }

    // The store answers "no": a password the file held in clear stays there,
    // a new one stays in memory only, and the user hears of it once.
    void refused_and_missing_store_keep_every_password_data()
    {
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<QString>("log_line");
        QTest::newRow("store refuses") << false << "Credential store write failed";
        QTest::newRow("no store") << true << "Credential store unavailable (";
    }
    void refused_and_missing_store_keep_every_password()
    {
        QFETCH(bool, unavailable);
        QFETCH(QString, log_line);
        if (unavailable)
            creds_->set_unavailable(true);
        else
            creds_->set_fail_writes(true);
        write_all(path(), file_with_account("old secret"));
        StdoutCapture out;
        auto s = make_store();
        QSignalSpy failures(s.get(), &ConfigStore::credentialStoreFailed);
        s->flush_for_exit(TIMEOUT_MS);
        QCOMPARE(file_doc(path())["xtreamAccounts"][0]["password"], Json("old secret"));
        QVERIFY(s->dirty_keys().count("xtreamAccounts"));

        // A password typed now never reaches the file; the old one stays.
        Json accounts = s->config()["xtreamAccounts"];
        accounts[0]["password"] = "typed secret";
        s->update_value("xtreamAccounts", accounts, true);
        accounts.push_back(account("another"));
        accounts[1]["username"] = "v";
        s->update_value("xtreamAccounts", accounts, true);
        s->flush_for_exit(TIMEOUT_MS);
        QVERIFY(!read_all(path()).contains("typed secret"));
        QVERIFY(!read_all(path()).contains("another"));
        QCOMPARE(file_doc(path())["xtreamAccounts"][0]["password"], Json("old secret"));
        QCOMPARE(file_doc(path())["xtreamAccounts"][1]["password"], Json(""));
        QCOMPARE(s->config()["xtreamAccounts"][0]["password"], Json("typed secret"));
        QCOMPARE(s->config()["xtreamAccounts"][1]["password"], Json("another"));
        QVERIFY(read_all(s->backup_path()).contains("old secret"));

        // A refused password is not asked again; nothing is asked of a
        // store that is not there.
        const int writes = creds_->writes();
        s->update_value("volume", 7, true);
        QCOMPARE(creds_->writes(), writes);

        QTRY_COMPARE(failures.count(), 1);
        const QByteArray log = out.take();
        QCOMPARE(log.count(log_line.toUtf8()), 1);
        QVERIFY(!log.contains("old secret") && !log.contains("typed secret"));
        QVERIFY(!log.contains("another"));
        QCOMPARE(failures.count(), 1);
        QVERIFY(creds_->entry_count() == 0);
    }

    // A key left changed only for a password no store took is not this
    // copy's change: another copy's value of it wins, whether this copy reads
    // it after the other's save or merges onto it in its next save, and this
    // copy keeps its own passwords in memory.
    void unsaved_password_never_writes_a_stale_list_back_data()
    {
        QTest::addColumn<bool>("reload_first");
        QTest::newRow("save after the reload") << true;
        QTest::newRow("save before the reload") << false;
    }
    void unsaved_password_never_writes_a_stale_list_back()
    {
        QFETCH(bool, reload_first);
        creds_->set_unavailable(true);
        write_all(path(), file_with_account("old secret"));
        auto running = make_store();
        Json accounts = running->config()["xtreamAccounts"];
        accounts[0]["password"] = "typed secret";
        running->update_value("xtreamAccounts", accounts, true);
        QVERIFY(running->dirty_keys().count("xtreamAccounts"));

        auto other = make_store();
        Json b = account("pb");
        b["name"] = "Panel B";
        Json theirs = other->config()["xtreamAccounts"];
        theirs.push_back(b);
        other->update_value("xtreamAccounts", theirs, true);
        QCOMPARE(file_doc(path())["xtreamAccounts"].size(), size_t(2));

        QSignalSpy reloaded(running.get(), &ConfigStore::reloaded);
        if (reload_first)
            QTRY_COMPARE(running->config()["xtreamAccounts"].size(), size_t(2));
        // A stream played and the volume changed.
        running->update_value(
            "lastChannel", Json { { "name", "One" }, { "url", "http://x/1" } }, true);
        running->update_value("volume", 9, true);
        QTRY_VERIFY(reloaded.count() > 0);

        const Json file = file_doc(path());
        QCOMPARE(file["xtreamAccounts"].size(), size_t(2));
        QCOMPARE(file["xtreamAccounts"][1]["name"], Json("Panel B"));
        QCOMPARE(file["xtreamAccounts"][0]["password"], Json("old secret"));
        QVERIFY(!read_all(path()).contains("typed secret"));
        QCOMPARE(file["volume"], Json(9));
        const Json mine = running->config()["xtreamAccounts"];
        QCOMPARE(mine.size(), size_t(2));
        QCOMPARE(mine[0]["password"], Json("typed secret"));
        QCOMPARE(mine[1]["name"], Json("Panel B"));
        // And another save of the other copy keeps what the running one wrote.
        other->update_value("muted", true, true);
        QCOMPARE(file_doc(path())["volume"], Json(9));
        QCOMPARE(file_doc(path())["xtreamAccounts"].size(), size_t(2));
    }

    // A store that never answers (a keyring asking for a password on a screen
    // nobody looks at): loading does not wait for it, the save at close waits
    // at most the time-out, and after that the store is not asked again until
    // it answers. A store waiting for its user has not failed: nothing is
    // reported.
    void silent_store_costs_one_time_out_and_loses_nothing()
    {
        creds_->set_silent(true);
        write_all(path(),
            R"({"volume": 5, "proxySettings": {"host": "px", "port": 1, "username": "a", "password": ""},)"
            R"( "xtreamAccounts": [)"
                + QByteArray::fromStdString(account("clear secret").dump()) + "]}");
        StdoutCapture out;
        auto s = make_store();
        QSignalSpy failures(s.get(), &ConfigStore::credentialStoreFailed);
        // Back before the store was given up on: the load did not wait for it.
        QVERIFY(!s->credentials()->unavailable());
        QCOMPARE(s->config()["xtreamAccounts"][0]["password"], Json("clear secret"));

        s->update_value("volume", 6, true);
        QVERIFY(!s->credentials()->unavailable());
        // The store never answers: only a save bounded by its time-out returns.
        s->flush_for_exit(TIMEOUT_MS);
        // The store's own time-out gives it up; on a busy machine that may
        // come a moment after the save stopped waiting.
        QTRY_VERIFY(s->credentials()->unavailable());
        QCOMPARE(file_doc(path())["xtreamAccounts"][0]["password"], Json("clear secret"));
        QCOMPARE(file_doc(path())["proxySettings"]["password"], Json(""));
        QCOMPARE(file_doc(path())["volume"], Json(6));

        // From now on the store costs nothing.
        const int calls = creds_->calls();
        s->update_value("volume", 7, true);
        s->flush_for_exit(TIMEOUT_MS);
        QCOMPARE(creds_->calls(), calls);
        QCOMPARE(file_doc(path())["volume"], Json(7));

        QCoreApplication::processEvents();
        QCOMPARE(failures.count(), 0);
        const QByteArray log = out.take();
        QCOMPARE(log.count("Credential store has not answered within 1000 ms"), 1);
        QVERIFY(!log.contains("clear secret"));
    }

    // Two accounts of one server and user name keep their own passwords; a
    // password filed the way earlier versions did (under server and user
    // name) is still read, and filed under the account's name by the next
    // save.
    void passwords_filed_by_account()
    {
        const auto acc = [](const char *name, const char *password) {
            return Json { { "name", name }, { "server", "http://s:8080" }, { "username", "u" },
                { "password", password } };
        };
        auto s = make_store();
        s->update_value(
            "xtreamAccounts", Json::array({ acc("Home", "pw-home"), acc("Away", "pw-away") }));
        s->update_value("lastXtreamAccount", acc("Away", "pw-away"));
        s->flush_for_exit(NEVER_MS);
        QCOMPARE(creds_->entry(settings::account_secret_name("http://s:8080", "u", "Home")),
            std::optional<QString>("pw-home"));
        QCOMPARE(creds_->entry(settings::account_secret_name("http://s:8080", "u", "Away")),
            std::optional<QString>("pw-away"));
        QVERIFY(!read_all(path()).contains("pw-"));
        s.reset();
        auto again = make_store();
        QTRY_COMPARE(again->config()["xtreamAccounts"][0]["password"], Json("pw-home"));
        QTRY_COMPARE(again->config()["xtreamAccounts"][1]["password"], Json("pw-away"));
        QCOMPARE(again->config()["lastXtreamAccount"]["password"], Json("pw-away"));
        again.reset();

        init();
        write_all(path(), file_with_account(""));
        QVERIFY(creds_->write_secret(settings::account_secret_name("http://s:8080", "u"), "legacy")
                    .ok());
        auto old = make_store();
        QTRY_COMPARE(old->config()["xtreamAccounts"][0]["password"], Json("legacy"));
        old->update_value("volume", 6, true);
        QTRY_COMPARE(creds_->entry(ACCOUNT_ENTRY), std::optional<QString>("legacy"));
        QCOMPARE(file_doc(path())["xtreamAccounts"][0]["password"], Json(""));
    }

    // One entry per account, whatever spelling of the server it was saved
    // with: an entry an older version wrote under the server as typed is
    // read, moved to the account's own entry and deleted once that one is
    // confirmed; retyping the server keeps the entry; the entries of a
    // removed account and of a proxy moved to another host go once the file
    // no longer needs them.
    void one_entry_per_account()
    {
        const auto acc = [](const char *name, const char *server, const char *password) {
            return Json { { "name", name }, { "server", server }, { "username", "u" },
                { "password", password } };
        };
        const auto proxy = [](const char *host) {
            return Json { { "host", host }, { "port", 3128 }, { "username", "pu" },
                { "password", "pw-proxy" } };
        };
        const QString older = QStringLiteral("xtream|127.0.0.1:18972/|u|Old");
        QVERIFY(creds_->write_secret(older, "pw-old").ok());
        write_all(path(),
            QByteArray::fromStdString(
                Json { { "xtreamAccounts", Json::array({ acc("Old", "127.0.0.1:18972/", "") }) } }
                    .dump()));
        auto s = make_store();
        QTRY_COMPARE(s->config()["xtreamAccounts"][0]["password"], Json("pw-old"));
        s->flush_for_exit(TIMEOUT_MS);
        const QString old_entry
            = settings::account_secret_name("http://127.0.0.1:18972", "u", "Old");
        QTRY_COMPARE(creds_->entry(old_entry), std::optional<QString>("pw-old"));
        QTRY_VERIFY(!creds_->entry(older));

        // Added with the server typed one way, edited with it typed another.
        Json accounts = s->get_list("xtreamAccounts");
        accounts.push_back(acc("Home", "127.0.0.1:18972/", "pw-home"));
        s->update_value("xtreamAccounts", accounts);
        s->update_value("proxySettings", proxy("px"), true);
        accounts[1]["server"] = "http://127.0.0.1:18972";
        s->update_value("xtreamAccounts", accounts, true);
        const QString home_entry
            = settings::account_secret_name("http://127.0.0.1:18972", "u", "Home");
        QTRY_COMPARE(creds_->entry(home_entry), std::optional<QString>("pw-home"));
        QCOMPARE(home_entry, settings::account_secret_name(" 127.0.0.1:18972// ", "u", "Home"));

        // Old removed, the proxy moved to another host.
        accounts.erase(accounts.begin());
        s->update_value("xtreamAccounts", accounts);
        s->update_value("proxySettings", proxy("py"), true);
        const QString proxy_entry = settings::proxy_secret_name("py", "3128", "pu");
        QTRY_COMPARE(creds_->entry(proxy_entry), std::optional<QString>("pw-proxy"));
        // What it replaces goes once the save after the store's answer is written.
        QVERIFY(creds_->entry(settings::proxy_secret_name("px", "3128", "pu")));
        s->flush_for_exit(TIMEOUT_MS);
        QTRY_VERIFY(!creds_->entry(old_entry));
        QTRY_VERIFY(!creds_->entry(settings::proxy_secret_name("px", "3128", "pu")));
        QTRY_COMPARE(creds_->entry_count(), 2);
        s.reset();

        // Read back under the other spelling.
        auto again = make_store();
        QTRY_COMPARE(again->config()["xtreamAccounts"][0]["password"], Json("pw-home"));
        QTRY_COMPARE(again->config()["proxySettings"]["password"], Json("pw-proxy"));
        QCOMPARE(creds_->entry_count(), 2);
    }

    // No store, or one that answers only after its time-out: a password given
    // in this run is in neither the settings file nor its backup afterwards,
    // wherever the document keeps a copy of it. An answer that comes late
    // counts: the password the file held in clear then leaves the file and the
    // backup.
    void no_password_left_in_clear_data()
    {
        QTest::addColumn<QString>("store"); // "none", "late"
        QTest::newRow("no store") << "none";
        QTest::newRow("late store") << "late";
    }
    void no_password_left_in_clear()
    {
        QFETCH(QString, store);
        if (store == "none")
            creds_->set_unavailable(true);
        else
            creds_->set_silent(true);
        write_all(path(), file_with_account("old clear"));
        auto s = make_store();
        const Json typed { { "name", "n2" }, { "server", "http://s:8080" }, { "username", "u2" },
            { "password", "typed now" } };
        Json accounts = s->get_list("xtreamAccounts");
        accounts.push_back(typed);
        s->update_value("xtreamAccounts", accounts);
        s->update_value("lastXtreamAccount", typed);
        s->update_value("watchLater",
            Json::array(
                { Json { { "key", "movie:1" }, { "type", "movie" }, { "account", typed } } }));
        s->update_value("volume", 1, true);
        s->update_value("volume", 2, true); // the backup now holds an earlier save of this run
        s->flush_for_exit(TIMEOUT_MS);
        for (const QString &file : { path(), s->backup_path() })
            QVERIFY2(!read_all(file).contains("typed now"), qPrintable(file));
        QCOMPARE(s->config()["lastXtreamAccount"]["password"], Json("typed now"));
        if (store == "none")
            return;

        // The store comes back: what it takes leaves both files at the next
        // save, the backup included.
        creds_->set_silent(false);
        QTRY_VERIFY(s->credentials()->holds(ACCOUNT_ENTRY, "old clear"));
        QVERIFY(!s->credentials()->unavailable());
        QVERIFY(read_all(path()).contains("old clear"));
        s->update_value("volume", 3, true);
        for (const QString &file : { path(), s->backup_path() })
            QVERIFY2(!read_all(file).contains("old clear"), qPrintable(file));
        QTRY_VERIFY(s->credentials()->holds(
            settings::account_secret_name("http://s:8080", "u2", "n2"), "typed now"));
        s->flush_for_exit(TIMEOUT_MS);
        s->update_value("volume", 4, true);
        for (const QString &file : { path(), s->backup_path() }) {
            const QByteArray bytes = read_all(file);
            QVERIFY2(
                !bytes.contains("typed now") && !bytes.contains("old clear"), qPrintable(file));
        }
    }

    // An account removed, or its server or user name edited: the addresses
    // its password was put back into still leave for the file masked,
    // whether their entry names the account or not. A playlist's address the
    // file held with its password stays as it stands.
    void addresses_of_a_gone_account_stay_masked_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("removed") << "removed";
        QTest::newRow("server edited") << "server";
        QTest::newRow("user edited") << "user";
    }
    void addresses_of_a_gone_account_stay_masked()
    {
        QFETCH(QString, change);
        const std::string head = "http://s:8080/live/u/";
        const std::string mark = head + settings::STREAM_PASSWORD_MARK;
        const std::string playlist = "http://m3u.example/live/pu/List pw/9.ts";
        const Json masked = Json::array({ mark + "/1.ts",
            Json { { "url", mark + "/2.ts" }, { "name", "Two" }, { "account", "n" } }, playlist });
        const Json last { { "url", mark + "/3.ts" }, { "account", "n" } };
        write_all(path(),
            settings::dump_json({ { "xtreamAccounts", Json::array({ account("") }) },
                { "favorites", masked }, { "lastChannel", last } }));
        QVERIFY(creds_->write_secret(ACCOUNT_ENTRY, "Gone pw").ok());
        auto s = make_store();
        QTRY_COMPARE(s->config()["favorites"][0], Json(head + "Gone%20pw/1.ts"));
        QCOMPARE(s->config()["lastChannel"]["url"], Json(head + "Gone%20pw/3.ts"));

        Json edited = account("Gone pw");
        if (change == "server")
            edited["server"] = "http://t:8080";
        else
            edited["username"] = "v";
        const Json accounts = change == "removed" ? Json::array() : Json::array({ edited });
        s->update_value("xtreamAccounts", accounts, true);
        s->flush_for_exit(TIMEOUT_MS);
        const Json file = file_doc(path());
        QVERIFY2(!read_all(path()).contains("Gone"), read_all(path()).constData());
        QCOMPARE(file["favorites"], masked);
        QCOMPARE(file["lastChannel"], last);
    }

    // Two accounts of one server and user name, each with an address of the
    // same stream: a value another copy wrote keeps each its own password.
    void carried_passwords_keep_their_account()
    {
        const std::string head = "http://s:8080/live/u/";
        const auto entry = [&](const char *account, const std::string &password) {
            return Json { { "url", head + password + "/1.ts" }, { "account", account } };
        };
        const std::string mark = settings::STREAM_PASSWORD_MARK;
        Json to { { "favorites", Json::array({ entry("A", mark), entry("B", mark) }) } };
        const Json from { { "favorites", Json::array({ entry("A", "pwA"), entry("B", "pwB") }) } };
        settings::carry_passwords(to, from);
        QCOMPARE(to, from);
    }

    // What waits for the store waits at most its bound, and runs once.
    void after_secrets_runs_once_when_answered_or_at_the_bound()
    {
        write_all(path(), file_with_account(""));
        creds_->write_secret(ACCOUNT_ENTRY, "kept");
        auto s = make_store();
        int runs = 0;
        Json seen;
        QObject context;
        s->after_secrets(
            &context,
            [&] {
                ++runs;
                seen = s->config()["xtreamAccounts"][0]["password"];
            },
            NEVER_MS);
        QTRY_COMPARE(runs, 1);
        QCOMPARE(seen, Json("kept"));
        QTest::qWait(50);
        QCOMPARE(runs, 1);

        // Nothing asked: at once.
        s->after_secrets(
            &context, [&] { ++runs; }, NEVER_MS);
        QCOMPARE(runs, 2);

        // A silent store: at the bound.
        init();
        creds_->set_silent(true);
        write_all(path(), file_with_account(""));
        auto silent = make_store();
        bool store_given_up = true;
        silent->after_secrets(
            &context,
            [&] {
                ++runs;
                store_given_up = silent->credentials()->unavailable();
            },
            100);
        QCOMPARE(runs, 2);
        QTRY_COMPARE_WITH_TIMEOUT(runs, 3, 30000);
        QVERIFY(!store_given_up); // at its own bound, not the store's
        QTRY_VERIFY_WITH_TIMEOUT(silent->credentials()->unavailable(), 30000);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 3);
    }

    // Thousands of addresses of as many saved accounts (bare and as
    // entries), the passwords in clear as an older version left them: each
    // account's password reaches the store, the file keeps every entry in its
    // order with the password masked, and another copy reads the same list
    // back.
    void many_addresses_of_many_accounts_save_the_same_list()
    {
        constexpr int N = 2000;
        Json favorites = Json::array();
        Json masked = Json::array();
        Json accounts = Json::array();
        for (int i = 0; i < N; ++i) {
            const std::string id = std::to_string(i);
            accounts.push_back({ { "name", "A" + id }, { "username", "u" + id },
                { "password", "p" + id }, { "server", "http://s:8080" } });
            const std::string head = "http://s:8080/live/u" + id + "/";
            const std::string url = head + "p" + id + "/" + id + ".ts";
            const std::string mark = head + settings::STREAM_PASSWORD_MARK + "/" + id + ".ts";
            if (i % 2) {
                favorites.push_back(url);
                masked.push_back(mark);
            } else {
                favorites.push_back({ { "url", url }, { "name", "Channel " + id } });
                masked.push_back({ { "url", mark }, { "name", "Channel " + id } });
            }
        }
        write_all(path(),
            settings::dump_json(
                { { "volume", 5 }, { "xtreamAccounts", accounts }, { "favorites", favorites } }));

        auto s = make_store();
        QCOMPARE(s->config()["favorites"], favorites);
        s->flush_now();
        QTRY_COMPARE_WITH_TIMEOUT(creds_->entry_count(), N, 120000);
        s->flush_for_exit(120000);
        QCOMPARE(file_doc(path())["favorites"], masked);
        QCOMPARE(s->config()["favorites"], favorites);
        for (int i = 0; i < N; ++i)
            QCOMPARE(creds_
                         ->entry(settings::account_secret_name("http://s:8080",
                             QStringLiteral("u%1").arg(i), QStringLiteral("A%1").arg(i)))
                         .value_or("-"),
                QStringLiteral("p%1").arg(i));

        // A save of another key leaves the list as it is.
        s->update_value("volume", 6, true);
        QCOMPARE(file_doc(path())["favorites"], masked);

        auto again = make_store();
        QTRY_COMPARE_WITH_TIMEOUT(again->config()["favorites"], favorites, 120000);
    }

    // The cache by itself: one call per name, a newer write replacing one
    // still waiting, and each call off the calling thread.
    void cache_asks_each_thing_once()
    {
        CachedCredentialStore cache(creds_, TIMEOUT_MS);
        QSignalSpy answered(&cache, &CachedCredentialStore::answered);
        creds_->set_silent(true);
        QCOMPARE(cache.secret("a"), std::nullopt);
        QCOMPARE(cache.secret("a"), std::nullopt);
        cache.store("b", "1");
        cache.store("b", "2"); // replaces the waiting write
        cache.store("c", "3");
        QVERIFY(cache.busy());
        QVERIFY(!cache.wait_idle(50));
        creds_->set_silent(false);
        QVERIFY(cache.wait_idle(TIMEOUT_MS));
        QCOMPARE(creds_->reads(), 1);
        QCOMPARE(creds_->writes(), 2);
        QCOMPARE(creds_->entry("b").value_or("-"), QStringLiteral("2"));
        QVERIFY(cache.holds("b", "2"));
        QVERIFY(!cache.holds("b", "1"));
        QCOMPARE(cache.secret("a"), std::nullopt); // known absent: not asked again
        cache.store("c", "3");
        QCOMPARE(creds_->calls(), 3);
        QTRY_COMPARE(answered.count(), 3);
    }

    // What the cache knows of an entry once the store answered a read, and
    // the cause its one failure report gives: the words the user is told
    // come from these, the store's own text only as the detail.
    void cache_answers_say_why_data()
    {
        using S = settings::CredentialStore::Status;
        using A = CachedCredentialStore::Answer;
        QTest::addColumn<int>("read"); // how the store answers reads; -1: it holds "pw"
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cause"); // of the answer and the report; -1: no report
        QTest::newRow("held") << -1 << int(A::Held) << -1;
        QTest::newRow("not held") << int(S::NotFound) << int(A::Absent) << -1;
        QTest::newRow("no store") << int(S::Unavailable) << int(A::NoStore)
                                  << int(CachedCredentialStore::OtherCause);
        QTest::newRow("locked") << int(S::Locked) << int(A::Failed)
                                << int(CachedCredentialStore::StoreLocked);
        QTest::newRow("denied") << int(S::Denied) << int(A::Failed)
                                << int(CachedCredentialStore::AccessDenied);
        QTest::newRow("other failure")
            << int(S::Failed) << int(A::Failed) << int(CachedCredentialStore::OtherCause);
    }
    void cache_answers_say_why()
    {
        using S = settings::CredentialStore::Status;
        QFETCH(int, read);
        QFETCH(int, kind);
        QFETCH(int, cause);
        if (read == -1)
            QVERIFY(creds_->write_secret("n", "pw").ok());
        else if (S(read) == S::Unavailable)
            creds_->set_unavailable(true);
        else if (S(read) != S::NotFound)
            creds_->set_fail_reads(true, S(read));
        CachedCredentialStore cache(creds_, TIMEOUT_MS);
        QSignalSpy failed(&cache, &CachedCredentialStore::storeFailed);
        QCOMPARE(cache.answer("n").kind, CachedCredentialStore::Answer::Waiting);
        cache.secret("n");
        QVERIFY(cache.wait_idle(TIMEOUT_MS));
        const CachedCredentialStore::Answer answer = cache.answer("n");
        QCOMPARE(int(answer.kind), kind);
        if (cause == -1) {
            QCoreApplication::processEvents();
            QCOMPARE(failed.count(), 0);
            return;
        }
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(1).value<CachedCredentialStore::Cause>(),
            CachedCredentialStore::Cause(cause));
        QVERIFY(!failed.first().at(2).toString().isEmpty());
        if (answer.kind == CachedCredentialStore::Answer::Failed) {
            QCOMPARE(int(answer.cause), cause);
            QCOMPARE(answer.detail, failed.first().at(2).toString());
        }
    }

    // A store that answers only after its time-out, with a failure (an
    // unlock prompt dismissed): that failure is the answer of every name it
    // was not asked for meanwhile, reported once with its cause, until the
    // user has it asked again.
    void late_failure_answers_for_the_names_not_asked()
    {
        using A = CachedCredentialStore::Answer;
        CachedCredentialStore cache(creds_, TIMEOUT_MS);
        QSignalSpy failed(&cache, &CachedCredentialStore::storeFailed);
        creds_->set_silent(true);
        cache.secret("asked");
        QTRY_VERIFY(cache.unavailable());
        cache.secret("waiting");
        QCOMPARE(cache.answer("waiting").kind, A::Waiting);
        creds_->set_fail_reads(true, settings::CredentialStore::Status::Locked);
        creds_->set_silent(false);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(1).value<CachedCredentialStore::Cause>(),
            CachedCredentialStore::UnlockCancelled);
        for (const char *name : { "asked", "waiting" }) {
            const A answer = cache.answer(QLatin1String(name));
            QCOMPARE(answer.kind, A::Failed);
            QCOMPARE(answer.cause, CachedCredentialStore::UnlockCancelled);
        }
        QCOMPARE(creds_->reads(), 1);
        cache.ask_again();
        QCOMPARE(cache.answer("waiting").kind, A::Waiting);
    }

    // A removed entry is not used again while its removal is on its way.
    void removed_entry_is_forgotten_at_once()
    {
        QVERIFY(creds_->write_secret("gone", "pw").ok());
        CachedCredentialStore cache(creds_, TIMEOUT_MS);
        cache.secret("gone");
        QVERIFY(cache.wait_idle(TIMEOUT_MS));
        QCOMPARE(cache.secret("gone"), std::optional<QString>("pw"));
        creds_->set_silent(true);
        cache.remove("gone");
        QCOMPARE(cache.secret("gone"), std::nullopt);
        QVERIFY(!cache.held_names().contains("gone"));
        creds_->set_silent(false);
        QVERIFY(cache.wait_idle(TIMEOUT_MS));
        QCOMPARE(creds_->entry("gone"), std::nullopt);
    }

    // Last: passwords stay held for the rest of the process. Every password
    // the settings hold, read from the file, given back by the store or
    // given now, is masked in log lines however an address spells it.
    void held_passwords_stay_out_of_log_lines()
    {
        const QString stored_name = settings::account_secret_name("http://s:8080", "u3", "n3");
        QVERIFY(creds_->write_secret(stored_name, "Store pw/3").ok());
        const Json doc { { "xtreamAccounts",
                             Json::array({ { { "name", "n1" }, { "server", "http://s:8080" },
                                               { "username", "u1" }, { "password", "Acc pw&1" } },
                                 { { "name", "n3" }, { "server", "http://s:8080" },
                                     { "username", "u3" }, { "password", "" } } }) },
            { "proxySettings",
                { { "host", "px" }, { "port", 3128 }, { "username", "pu" },
                    { "password", "Prx:pw@2" } } } };
        write_all(path(), QByteArray::fromStdString(doc.dump()));
        auto s = make_store();
        const auto logged = [](const QString &line) {
            StdoutCapture out;
            platform::debug_print(line);
            return QString::fromUtf8(out.take());
        };
        const auto masked = [&](const QString &password) {
            const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(password));
            for (const QString &line :
                { "[M3U] http://h/u/" + password + "/1.ts", "[M3U] http://h/u/" + encoded + "/1.ts",
                    "[M3U] http://h/1.m3u8?access_token=" + encoded }) {
                const QString out = logged(line);
                if (out.contains(password) || out.contains(encoded))
                    return false;
            }
            return true;
        };
        QVERIFY(masked("Acc pw&1"));
        QVERIFY(masked("Prx:pw@2"));
        QTRY_VERIFY(masked("Store pw/3"));
        Json accounts = s->get_list("xtreamAccounts");
        accounts.push_back({ { "name", "n4" }, { "server", "http://s:8080" }, { "username", "u4" },
            { "password", "Typed pw 4" } });
        s->update_value("xtreamAccounts", accounts);
        QVERIFY(masked("Typed pw 4"));
        // The line keeps what is not a password.
        QCOMPARE(logged("[M3U] http://h/u/Acc%20pw%261/1.ts"),
            QStringLiteral("[DEBUG] [M3U] http://h/u/***/1.ts\n"));
    }
};

QTEST_GUILESS_MAIN(TestConfigSecrets)
#include "test_config_secrets.moc"
