// Account passwords in the settings file: stored stream addresses keep their
// password segment masked and get it back on reading; a stale copy of an
// account never overwrites the account's own password; without a store
// nothing is written in clear and nothing is lost; a removed account leaves
// nothing that brings it back, and its keyring entry goes once the store
// answers, also when it was locked at the removal.

#include "config_keys.h"
#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "password_rows.h"
#include "playable_stream.h"
#include "prompts.h"
#include "removed_account.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using settings::ConfigStore;
using settings::Json;
using settings::MemoryCredentialStore;
using settings::to_std;

namespace {

// Runs real settings stores in temporary folders against a credential store kept in memory, and
// checks where account passwords end up. Most tests put accounts and stream addresses into a
// store, save, and read the written file back through this helper, which gives no bytes for a file
// that cannot be opened. A second store made on the same folder with the same credential object
// then plays the next start of the program. Passwords come back from the credential store in the
// background, so results that depend on it are waited for with the QTRY macros. Locks and refusals
// are simulated by making reads and writes of the credential object fail.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Shared by the accounts, the addresses and the names of the credential entries. An address finds
// its account through its server and user, so these have to agree.
const char SERVER[] = "http://tv.example:8080";

Json account_of(const char *name, const char *password, const char *username)
{
    return Json { { "name", name }, { "username", username }, { "password", password },
        { "server", SERVER } };
}

// The user is fixed to "joe", so two accounts made here under different names share server and
// login. An address alone cannot tell them apart, and several tests rest on that.
Json account(const char *name, const char *password)
{
    return account_of(name, password, "joe");
}

// The warnings a call shows, instead of showing them.
struct Warnings : Prompts
{
    // Keeps the texts in the order shown; the parent window and the title are ignored. A test can
    // therefore check both the wording and the number of boxes.
    QStringList texts;
    void warning(QWidget *, const QString &, const QString &text) override { texts << text; }
};

// The segment is inserted as it is given: callers pass it percent-encoded already, or as *** for a
// masked address.
std::string live_url(const char *password_segment)
{
    return std::string(SERVER) + "/live/joe/" + password_segment + "/7.ts";
}

} // namespace

// All the stores write below the one temporary folder, which goes away with the object. Each test
// or row picks a folder of its own there, so that it does not start from the settings of another.
class TestXtreamSecrets : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp_;

    // Returns a store that has loaded its file, though passwords may still be on their way. A null
    // credential pointer is allowed and stands for a system without a credential store.
    std::unique_ptr<ConfigStore> make_store(
        const QString &dir, std::shared_ptr<settings::CredentialStore> creds)
    {
        ConfigStore::Options o;
        o.config_dir = dir;
        // The credential object is shared, not owned: a test keeps its own pointer and hands it to
        // the next store, so the entries outlive one run as they would in a keyring.
        o.credentials = std::move(creds);
        auto s = std::make_unique<ConfigStore>(std::move(o));
        s->load();
        return s;
    }

private slots:
    void split_stream_urls_data();
    void split_stream_urls();
    void addresses_masked_and_restored();
    void stale_copy_does_not_win();
    void no_store_writes_nothing_in_clear();
    void addresses_take_their_accounts_password_data();
    void addresses_take_their_accounts_password();
    void only_addresses_of_saved_accounts_are_masked();
    void without_a_store_the_file_password_serves();
    void passwords_of_any_character_data();
    void passwords_of_any_character();
    void removed_account_leaves_nothing_to_bring_it_back();
    void removed_while_locked_goes_once_unlocked_data();
    void removed_while_locked_goes_once_unlocked();
    void missing_passwords_told_by_cause_data();
    void missing_passwords_told_by_cause();
    void removal_left_at_quit_is_made_at_a_later_start_data();
    void removal_left_at_quit_is_made_at_a_later_start();
    void removal_clears_the_last_stream_it_played_data();
    void removal_clears_the_last_stream_it_played();
};

// An empty server in a row means that the address must not be taken for a stream address at all.
void TestXtreamSecrets::split_stream_urls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("live") << "http://h:1/live/joe/pw/7.ts"
                          << "http://h:1"
                          << "joe"
                          << "pw";
    // The path before the kind belongs to the server. The user comes out decoded, "a/b", while the
    // password segment stays encoded, so that it can be put back unchanged.
    QTest::newRow("film under a path") << "https://h/x/movie/a%2Fb/c%23d/8.mp4?t=1"
                                       << "https://h/x"
                                       << "a/b"
                                       << "c%23d";
    // The login in the query of a playlist address is not recognised by this function, which looks
    // at the segments of the path.
    QTest::newRow("playlist address") << "http://h/get.php?username=a&password=b"
                                      << ""
                                      << ""
                                      << "";
    // One segment is lacking between the user and the file, so there is no password to find.
    QTest::newRow("too short") << "http://h/live/joe/7.ts"
                               << ""
                               << ""
                               << "";
    QTest::newRow("no scheme") << "h/live/joe/pw/7.ts"
                               << ""
                               << ""
                               << "";
}

void TestXtreamSecrets::split_stream_urls()
{
    QFETCH(QString, url);
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    const auto parts = settings::split_stream_url(url);
    // Checked before the early return, so a row that expects no parts still tests something.
    QCOMPARE(parts.has_value(), !server.isEmpty());
    if (!parts)
        return;
    QCOMPARE(parts->server, server);
    QCOMPARE(parts->username, user);
    QCOMPARE(parts->password_segment, password);
    // Putting the same segment back has to give the very same address, including the encoded user
    // a%2Fb and the query ?t=1 of the second row.
    QCOMPARE(parts->with_password_segment(password), url);
}

void TestXtreamSecrets::addresses_masked_and_restored()
{
    const QString dir = QDir(tmp_.path()).filePath("masked");
    auto creds = std::make_shared<MemoryCredentialStore>();
    {
        auto s = make_store(dir, creds);
        // The account holds the password as typed and the addresses hold it encoded: "/" becomes
        // %2F, "?" %3F and "#" %23, so p/w?#x appears as p%2Fw%3F%23x.
        s->update_value("xtreamAccounts", Json::array({ account("A", "p/w?#x") }));
        s->update_value(
            "lastChannel", Json { { "name", "Seven" }, { "url", live_url("p%2Fw%3F%23x") } });
        s->update_value("recentChannels",
            Json::array({ Json { { "name", "Seven" }, { "url", live_url("p%2Fw%3F%23x") } } }));
        // Favourites may be bare address texts instead of objects, and those have to be masked and
        // restored too.
        s->update_value("favorites", Json::array({ live_url("p%2Fw%3F%23x") }), true);
        // The close gives the store its moment to take the password.
        s->flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
    }
    const QByteArray file = read_all(QDir(dir).filePath("config.json"));
    // Both forms are looked for, since the account record could give away the typed password and
    // the addresses the encoded one.
    QVERIFY(!file.contains("p%2Fw") && !file.contains("p/w"));
    QVERIFY(file.contains("/live/joe/***/7.ts"));

    // Read back from the store in the background.
    auto again = make_store(dir, creds);
    const Json &doc = again->config();
    // The document is reached through a reference that follows the store's changes, so the macro
    // sees the password once it arrives.
    QTRY_COMPARE(doc["lastChannel"]["url"], live_url("p%2Fw%3F%23x"));
    QCOMPARE(doc["recentChannels"][0]["url"], live_url("p%2Fw%3F%23x"));
    QCOMPARE(doc["favorites"][0], live_url("p%2Fw%3F%23x"));
    // The account gets the password back as typed, not in the encoded form used in addresses.
    QCOMPARE(doc["xtreamAccounts"][0]["password"], "p/w?#x");
}

void TestXtreamSecrets::stale_copy_does_not_win()
{
    const QString dir = QDir(tmp_.path()).filePath("stale");
    auto creds = std::make_shared<MemoryCredentialStore>();
    {
        auto s = make_store(dir, creds);
        // The password was changed; a watch-later entry, a recent guide
        // context and a recent address still carry the old one.
        s->update_value("watchLater",
            Json::array({ Json { { "key", "movie:1" }, { "account", account("A", "old") } } }));
        s->update_value("recentChannels",
            Json::array({ Json { { "url", live_url("old") },
                { "epg_ctx", Json { { "account", account("A", "old") } } } } }));
        // The account list is what decides. The copies stored above name the same account with
        // another password and must not replace the one saved here.
        s->update_value("xtreamAccounts", Json::array({ account("A", "new") }));
        s->update_value("lastXtreamAccount", account("A", "new"), true);
        s->flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
    }
    const QByteArray file = read_all(QDir(dir).filePath("config.json"));
    // The closing quote limits the second search to a text value that ends in "new", so that other
    // words with these letters in the file do not count.
    QVERIFY(!file.contains("old") && !file.contains("new\""));

    auto again = make_store(dir, creds);
    const Json &doc = again->config();
    // The store's answers fill the document in steps (on a loaded machine,
    // one key may be filled a while after another).
    QTRY_COMPARE_WITH_TIMEOUT(doc["xtreamAccounts"][0]["password"], "new", 20000);
    QTRY_COMPARE_WITH_TIMEOUT(doc["watchLater"][0]["account"]["password"], "new", 20000);
    QTRY_COMPARE_WITH_TIMEOUT(
        doc["recentChannels"][0]["epg_ctx"]["account"]["password"], "new", 20000);
    // This address was handed over with "old" in it. It is masked by its login and filled again
    // from the account, and so comes back with the current password.
    QTRY_COMPARE_WITH_TIMEOUT(doc["recentChannels"][0]["url"], live_url("new"), 20000);
}

void TestXtreamSecrets::no_store_writes_nothing_in_clear()
{
    const QString dir = QDir(tmp_.path()).filePath("nostore");
    auto creds = std::make_shared<MemoryCredentialStore>();
    // The credential object exists but cannot be used, unlike the null pointer of other tests,
    // which stands for no store at all.
    creds->set_unavailable(true);
    auto s = make_store(dir, creds);
    s->update_value("xtreamAccounts", Json::array({ account("A", "pw1") }));
    s->update_value("lastChannel", Json { { "name", "Seven" }, { "url", live_url("pw1") } }, true);
    const QByteArray file = read_all(QDir(dir).filePath("config.json"));
    QVERIFY(!file.contains("pw1"));
    // Kept in memory, and the keys stay to be saved again.
    QCOMPARE(s->config()["xtreamAccounts"][0]["password"], "pw1");
    QCOMPARE(s->config()["lastChannel"]["url"], live_url("pw1"));
    // The keys stay marked as changed because their passwords have not been stored anywhere yet; a
    // later save can then try again.
    QVERIFY(s->dirty_keys().count("xtreamAccounts"));
    QVERIFY(s->dirty_keys().count("lastChannel"));
}

void TestXtreamSecrets::addresses_take_their_accounts_password_data()
{
    // Two accounts of one server and user name, one whose password the store
    // did not give back, the account opened last on another server.
    const auto acc = [](const char *name, const char *user, const char *password,
                         const char *server = SERVER) {
        return Json { { "name", name }, { "username", user }, { "password", password },
            { "server", server } };
    };
    // A and B share server and login, C has an empty password, and D's server is written without a
    // scheme and with a slash at the end. E is found in the last opened account alone. The
    // favourite ties the address of 7.ts to B.
    const Json doc { { "xtreamAccounts",
                         Json::array({ acc("A", "joe", "pwA"), acc("B", "joe", "pwB"),
                             acc("C", "ann", ""), acc("D", "dan", "pwD", "tv.example:8080/") }) },
        { "lastXtreamAccount", acc("E", "kim", "pwE", "http://other:1") },
        { "favorites", Json::array({ Json { { "url", live_url("***") }, { "account", "B" } } }) } };
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("playable");
    QTest::addColumn<QString>("missing");
    // The document travels through the table as text and is parsed again in the test, so each row
    // starts from an unchanged copy.
    const QString d = QString::fromStdString(doc.dump());
    const QString s = SERVER;
    QTest::newRow("its own account") << d << s + "/live/joe/***/7.ts"
                                     << "A" << s + "/live/joe/pwA/7.ts"
                                     << "";
    // Server and user fit A as well, and A comes first; the account name given by the caller
    // decides for B.
    QTest::newRow("the other one") << d << s + "/movie/joe/***/8.mp4"
                                   << "B" << s + "/movie/joe/pwB/8.mp4"
                                   << "";
    // No name is given, but this very address is stored as a favourite that names B, so B's
    // password is used and not that of A, the first match.
    QTest::newRow("named by its stored entry") << d << s + "/live/joe/***/7.ts"
                                               << "" << s + "/live/joe/pwB/7.ts"
                                               << "";
    // The address of 9.ts is not among the favourites, so nothing names an account and the first
    // one with this server and user serves.
    QTest::newRow("unnamed: first of server and user") << d << s + "/live/joe/***/9.ts"
                                                       << "" << s + "/live/joe/pwA/9.ts"
                                                       << "";
    // A name that fits no account is not an error: the search goes on by server and user as if no
    // name had been given.
    QTest::newRow("named account gone") << d << s + "/live/joe/***/9.ts"
                                        << "Z" << s + "/live/joe/pwA/9.ts"
                                        << "";
    QTest::newRow("server saved without scheme") << d << s + "/live/dan/***/1.ts"
                                                 << "" << s + "/live/dan/pwD/1.ts"
                                                 << "";
    QTest::newRow("last opened account") << d << "http://other:1/live/kim/***/3.ts"
                                         << ""
                                         << "http://other:1/live/kim/pwE/3.ts"
                                         << "";
    // The account is found but its password is empty. There is nothing to play, and the box names
    // the account.
    QTest::newRow("password not given back") << d << s + "/live/ann/***/1.ts"
                                             << "C"
                                             << ""
                                             << "C";
    // No account fits, so there is no name to show, and the box uses the user and server taken
    // from the address.
    QTest::newRow("no such account") << d << s + "/live/bob/***/1.ts"
                                     << ""
                                     << ""
                                     << "bob@" + s;
    // The address is not masked and plays as it stands, although no saved account has this login.
    QTest::newRow("in clear") << d << s + "/live/bob/x/1.ts"
                              << "" << s + "/live/bob/x/1.ts"
                              << "";
    // The three stars stand in a query and not in a password segment, so the address is passed on
    // unchanged and no box is shown.
    QTest::newRow("playlist address") << d << s + "/get.php?username=joe&password=***"
                                      << "" << s + "/get.php?username=joe&password=***"
                                      << "";
}

void TestXtreamSecrets::addresses_take_their_accounts_password()
{
    QFETCH(QString, doc);
    QFETCH(QString, url);
    QFETCH(QString, account);
    QFETCH(QString, playable);
    QFETCH(QString, missing);
    Warnings warnings;
    Prompts::install(&warnings);
    const auto restore = qScopeGuard([] { Prompts::install(nullptr); });
    // No credential store: the records hold what they hold.
    auto store = make_store(QDir(tmp_.path()).filePath("addresses"), nullptr);
    // The rows share one folder, so each puts its own document in place of whatever the store has
    // loaded.
    store->replace_config(Json::parse(doc.toStdString()));
    // No value means that the stream cannot be played and the user has been told why. The value_or
    // below folds this into the empty text that such rows expect.
    const std::optional<QString> p = settings::playable_or_told(nullptr, *store, url, account);
    QCOMPARE(p.value_or(QString()), playable);
    // The user is told which account's password is missing, and only then.
    QCOMPARE(warnings.texts.size(), missing.isEmpty() ? 0 : 1);
    if (!missing.isEmpty())
        QVERIFY(warnings.texts.first().contains("'" + missing + "'"));
}

void TestXtreamSecrets::only_addresses_of_saved_accounts_are_masked()
{
    const QString dir = QDir(tmp_.path()).filePath("playlist");
    auto creds = std::make_shared<MemoryCredentialStore>();
    const std::string s = SERVER;
    // A playlist's channel in the panel's address form, with credentials of
    // no saved account; and one of the account's login with an old password.
    const std::string playlist = s + "/live/bob/bobpw/5.ts";
    {
        auto st = make_store(dir, creds);
        st->update_value("xtreamAccounts", Json::array({ account("A", "pw1") }));
        // Three cases: an address of account A, one with a login no account has, and one with A's
        // login but a password that is no longer valid.
        st->update_value("favorites",
            Json::array({ Json { { "url", live_url("pw1") }, { "account", "A" } },
                Json { { "url", playlist } }, Json { { "url", live_url("gone") } } }),
            true);
        st->flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
    }
    const QByteArray file = read_all(QDir(dir).filePath("config.json"));
    QVERIFY(!file.contains("pw1") && !file.contains("gone"));
    // bob's address stays readable in the file. No saved account could give its password back, so
    // masking it would make the favourite useless.
    QVERIFY(file.contains(QByteArray::fromStdString(playlist)));

    auto again = make_store(dir, creds);
    const Json &doc = again->config();
    QTRY_COMPARE(doc["favorites"][0]["url"], live_url("pw1"));
    QCOMPARE(doc["favorites"][1]["url"], playlist);
    // "gone" was masked because its server and user belong to A, and what returns is A's present
    // password.
    QCOMPARE(doc["favorites"][2]["url"], live_url("pw1"));
}

void TestXtreamSecrets::without_a_store_the_file_password_serves()
{
    // No store, and the account's password in the file as an older version
    // or this one without a store left it: the masked address plays at once.
    const QString dir = QDir(tmp_.path()).filePath("inclear");
    QVERIFY(QDir().mkpath(dir));
    QFile f(QDir(dir).filePath("config.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is written by hand because it has to hold the password in clear beside a masked
    // address, a state the store refuses to write itself.
    f.write(
        QByteArray::fromStdString(Json { { "xtreamAccounts", Json::array({ account("A", "pw1") }) },
            { "lastChannel", Json { { "name", "Seven" }, { "url", live_url("***") } } } }
                                      .dump()));
    f.close();
    auto creds = std::make_shared<MemoryCredentialStore>();
    creds->set_unavailable(true);
    auto s = make_store(dir, creds);
    // Compared at once, without waiting: the password is in the file, so the address is complete
    // as soon as the load returns.
    QCOMPARE(s->config()["lastChannel"]["url"], live_url("pw1"));
}

void TestXtreamSecrets::passwords_of_any_character_data()
{
    // The rows come from a shared helper. Each gives a password and the segment it has to become
    // in an address.
    add_password_rows();
}

void TestXtreamSecrets::passwords_of_any_character()
{
    QFETCH(QString, password);
    QFETCH(QString, segment);
    const QString s = SERVER;
    // The server is passed with a slash at its end, and the address must still have a single one
    // before "live".
    const QString live = settings::xtream_stream_url(s + "/", "live", "joe", password, "7.ts");
    QCOMPARE(live, s + "/live/joe/" + segment + "/7.ts");
    // Decoding has to undo the encoding exactly, or a password read back from an address would
    // differ from the account's.
    QCOMPARE(settings::decode_stream_path_segment(segment), password);
    const QString film = s + "/movie/joe/" + segment + "/8.mp4";
    const QString picked = s + "/joe/" + segment + "/9";
    // An empty kind leaves out that segment altogether: server, user, password and id follow each
    // other directly.
    QCOMPARE(settings::xtream_stream_url(s, "", "joe", password, "9"), picked);
    // What earlier versions stored in clear: the password unencoded (a "#"
    // or "?" cut the address short, a "/" broke its shape).
    const QString raw_live = s + "/live/joe/" + password + "/7.ts";
    const QString raw_picked = s + "/joe/" + password + "/9";
    // One stored before the password was changed once more.
    const QString stale = s + "/live/joe/Old" + password + "/5.ts";

    // The row's name may hold characters that do not suit a folder name, so its bytes are written
    // as hexadecimal digits.
    const QString dir
        = QDir(tmp_.path())
              .filePath(QString::fromLatin1(QByteArray(QTest::currentDataTag()).toHex()));
    auto creds = std::make_shared<MemoryCredentialStore>();
    const Json acc { { "name", "A" }, { "username", "joe" }, { "password", to_std(password) },
        { "server", SERVER } };
    const auto entry = [](const QString &url) {
        return Json { { "name", "N" }, { "url", to_std(url) } };
    };
    {
        auto st = make_store(dir, creds);
        st->update_value("xtreamAccounts", Json::array({ acc }));
        st->update_value("lastChannel", entry(raw_live));
        // The list mixes an encoded address, an unencoded one without a kind and an encoded film
        // address, so that a single save has to deal with each form.
        st->update_value(
            "recentChannels", Json::array({ entry(live), entry(raw_picked), entry(film) }));
        st->update_value(
            "favorites", Json::array({ entry(picked), entry(raw_live), entry(stale) }), true);
        st->flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
    }
    const QByteArray file = read_all(QDir(dir).filePath("config.json"));
    // Percent-encoding leaves letters as they are, so one search for "Pw" covers the raw and the
    // encoded form. A password row without these letters would not be tested by it.
    QVERIFY2(!file.contains("Pw"), file.constData());
    // Both shapes are masked: with the kind in front of the user, and without it.
    QVERIFY(file.contains("/live/joe/***/7.ts") && file.contains("/joe/***/9"));

    // Read back, every address plays encoded, as it is built.
    auto again = make_store(dir, creds);
    const Json &doc = again->config();
    QTRY_COMPARE(settings::get_text(doc["lastChannel"], "url"), live);
    // The entry stored raw and the one stored encoded come back alike, so the form in which an
    // address was saved no longer matters after a restart.
    QCOMPARE(settings::get_text(doc["recentChannels"][0], "url"), live);
    QCOMPARE(settings::get_text(doc["recentChannels"][1], "url"), picked);
    QCOMPARE(settings::get_text(doc["recentChannels"][2], "url"), film);
    QCOMPARE(settings::get_text(doc["favorites"][0], "url"), picked);
    QCOMPARE(settings::get_text(doc["favorites"][1], "url"), live);
    // The password in front of 5.ts was an earlier one. The address gets the account's present
    // segment and keeps its own file name.
    QCOMPARE(settings::get_text(doc["favorites"][2], "url"), s + "/live/joe/" + segment + "/5.ts");
    // Masked, raw or encoded, each of the three forms of one address has to lead to the same
    // playable address.
    for (const QString &stored : { s + "/live/joe/***/7.ts", raw_live, live })
        QCOMPARE(settings::playable_or_told(nullptr, *again, stored).value_or(QString()), live);
    QCOMPARE(settings::playable_or_told(nullptr, *again, raw_picked).value_or(QString()), picked);
    // The account is found even for a raw address whose password contains "/" or "?", which shifts
    // or cuts the segments of the path.
    QCOMPARE(settings::stream_url_account(doc, raw_live), QStringLiteral("A"));
    // Gives the form an address takes in the file, without saving anything.
    QCOMPARE(settings::stored_stream_url(doc, film), s + "/movie/joe/***/8.mp4");
}

// Two accounts of one server and user name, A removed: its last-opened copy,
// its watch-later and guide-context copies and its store entry go, and the
// addresses it gave its password to are masked; B keeps its copy, its
// addresses and its entry, and the entries of the lists all stay.
void TestXtreamSecrets::removed_account_leaves_nothing_to_bring_it_back()
{
    auto creds = std::make_shared<MemoryCredentialStore>();
    // The entry's name is made of server, user and account name. A and B differ in the last part
    // alone, which keeps their passwords apart.
    const QString a_entry = settings::account_secret_name(SERVER, "joe", "A");
    const QString b_entry = settings::account_secret_name(SERVER, "joe", "B");
    QVERIFY(creds->write_secret(a_entry, "pwA").ok());
    QVERIFY(creds->write_secret(b_entry, "pwB").ok());
    auto st = make_store(QDir(tmp_.path()).filePath("removed"), creds);
    const auto with_name = [](const char *name, const std::string &url) {
        return Json { { "url", url }, { "name", name }, { "account", name } };
    };
    // The list has already lost A when the clean-up runs. That is the order it expects: first save
    // the list without the account, then forget what is left of it.
    st->update_value("xtreamAccounts", Json::array({ account("B", "pwB") }));
    st->update_value("lastPlaylistType", "xtream");
    st->update_value("lastXtreamAccount", account("A", "pwA"));
    st->update_value("watchLater",
        Json::array({ Json { { "key", "movie:1" }, { "account", account("A", "pwA") } },
            Json { { "key", "movie:2" }, { "account", account("B", "pwB") } } }));
    st->update_value("recentChannels",
        Json::array({ Json { { "url", live_url("pwA") },
            { "epg_ctx", Json { { "account", account("A", "pwA") } } } } }));
    st->update_value("lastChannel", with_name("A", live_url("pwA")));
    st->update_value("favorites",
        Json::array({ with_name("A", live_url("pwA")), with_name("B", live_url("pwB")) }));
    // The store has said what it holds.
    for (const QString &entry : { a_entry, b_entry })
        st->credentials()->secret(entry);
    // The requests above are answered in the background. Waiting here makes sure the store knows
    // of both entries before A is removed.
    QVERIFY(st->credentials()->wait_idle(settings::CREDENTIAL_STORE_TIMEOUT_MS));

    // The removed record is passed in with its password, because the list in the settings no
    // longer has it.
    const std::set<std::string> changed = settings::forget_removed_account(
        *st, QStringLiteral("A"), Json::array({ account("A", "pwA") }));
    // The keys that were changed are returned. The account list is not among them, since the
    // caller had changed it before.
    QCOMPARE(changed,
        std::set<std::string>({ "lastXtreamAccount", "lastPlaylistType", "lastPlaylistURL",
            "watchLater", "recentChannels", "lastChannel", "favorites" }));
    const Json &doc = st->config();
    QCOMPARE(doc["lastXtreamAccount"], Json::object());
    // The next start opens no source.
    QCOMPARE(doc["lastPlaylistType"], "playlist");
    QCOMPARE(doc["lastPlaylistURL"], "");
    // The watch-later entry itself stays and loses its copy of the account; in the guide context
    // of the recent channel below, the account reads as null.
    QVERIFY(!doc["watchLater"][0].contains("account"));
    QCOMPARE(doc["watchLater"][1]["account"]["password"], "pwB");
    QCOMPARE(doc["recentChannels"][0]["epg_ctx"]["account"], Json());
    // The address is masked again and not deleted, so the list keeps its entry without the
    // password.
    QCOMPARE(doc["recentChannels"][0]["url"], live_url("***"));
    // The next start does not replay a stream only to say its account is gone.
    QCOMPARE(doc["lastChannel"], Json::object());
    QCOMPARE(doc["favorites"].size(), 2u);
    QCOMPARE(doc["favorites"][0]["url"], live_url("***"));
    // B has the same server and login, and its address must still carry its own password.
    QCOMPARE(doc["favorites"][1]["url"], live_url("pwB"));
    // Its entry goes with the save.
    st->flush_now();
    // The entry is deleted in the background after the save, so its names can be compared only
    // once the store is idle.
    QVERIFY(st->credentials()->wait_idle(settings::CREDENTIAL_STORE_TIMEOUT_MS));
    QCOMPARE(creds->entry_names(), QStringList { b_entry });
    // A's favourite plays as one that names no account: with the login's
    // account still saved, never with the removed password.
    QCOMPARE(settings::playable_stream_url(doc, QString::fromStdString(live_url("***")), "A").url,
        QString::fromStdString(live_url("pwB")));
}

// An account removed while the store is locked, from the start (its entry
// never read in this run) or since: its entry stays until the store answers
// again, then goes; the entry of the account kept stays.
void TestXtreamSecrets::removed_while_locked_goes_once_unlocked_data()
{
    QTest::addColumn<bool>("locked_at_start");
    QTest::newRow("locked at start") << true;
    QTest::newRow("locked since") << false;
}
void TestXtreamSecrets::removed_while_locked_goes_once_unlocked()
{
    QFETCH(bool, locked_at_start);
    // The row's name is also the folder's name. The folder is made here because the settings file
    // is written before there is a store to create it.
    const QString dir = QDir(tmp_.path()).filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dir));
    auto creds = std::make_shared<MemoryCredentialStore>();
    const QString a_entry = settings::account_secret_name(SERVER, "joe", "A");
    const QString b_entry = settings::account_secret_name(SERVER, "joe", "B");
    QVERIFY(creds->write_secret(a_entry, "pwA").ok());
    QVERIFY(creds->write_secret(b_entry, "pwB").ok());
    // As a run before saved them: the passwords in the store.
    QFile file(QDir(dir).filePath("config.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The records hold empty passwords, so whatever a store shows for them later can have come
    // from the credential entries alone.
    file.write(Json { { "xtreamAccounts", Json::array({ account("A", ""), account("B", "") }) } }
                   .dump()
                   .c_str());
    file.close();
    // Reads and writes fail together, as with a locked keyring, but the entries remain and
    // entry_names still lists them for the checks.
    const auto lock = [&](bool on) {
        creds->set_fail_reads(on, settings::CredentialStore::Status::Locked);
        creds->set_fail_writes(on, settings::CredentialStore::Status::Locked);
    };
    // Set before the store is made, because loading already starts to ask for the passwords.
    lock(locked_at_start);
    auto st = make_store(dir, creds);
    // Looks up the record by its place in the present list. Index 0 is A at first and B after the
    // removal, which the last check relies on.
    const auto password_of = [&](int i) {
        return settings::get_text(
            settings::get_list(st->config(), "xtreamAccounts")[i], "password");
    };
    // With a locked store no password will come, so the end of the requests is awaited. Otherwise
    // the arrival of pwA shows that the entry has been read.
    if (locked_at_start)
        QTRY_VERIFY(!st->credentials()->busy());
    else
        QTRY_COMPARE(password_of(0), QStringLiteral("pwA"));
    // From here on the store is locked in both rows; they differ in whether A's password was ever
    // read.
    lock(true);

    // The record is copied before the list is changed. In the first row its password is still
    // empty, so the removal has to work without it.
    Json removed = Json::array({ settings::get_list(st->config(), "xtreamAccounts")[0] });
    st->update_value(
        "xtreamAccounts", Json::array({ settings::get_list(st->config(), "xtreamAccounts")[1] }));
    settings::forget_removed_account(*st, QStringLiteral("A"), removed);
    st->flush_now();
    QVERIFY(st->credentials()->wait_idle(settings::CREDENTIAL_STORE_TIMEOUT_MS));
    // The deletion was refused, so both entries are still there, although the account has already
    // left the settings.
    QCOMPARE(creds->entry_names(), QStringList({ a_entry, b_entry }));

    // Unlocked; the user asks the store again.
    lock(false);
    // Asking again also takes up the removal that was put off. The wait below is longer than one
    // time limit of the store, as several steps have to finish.
    st->ask_secrets_again();
    QTRY_COMPARE_WITH_TIMEOUT(
        creds->entry_names(), QStringList { b_entry }, settings::CREDENTIAL_STORE_TIMEOUT_MS * 2);
    // B has moved up to index 0 and receives its password from the same round of questions.
    QTRY_COMPARE(password_of(0), QStringLiteral("pwB"));
}

// A box about accounts whose password the store does not give says why in
// one sentence naming them all, and gives the advice of that cause once:
// a store not running still holds the passwords, a locked one is unlocked
// by opening an account, an empty or refusing one needs them entered again.
void TestXtreamSecrets::missing_passwords_told_by_cause_data()
{
    // "none" runs without a credential object, and "empty" has one that works but holds no
    // entries.
    QTest::addColumn<QString>("store"); // none, locked, denied, empty
    QTest::addColumn<QStringList>("accounts");
    QTest::addColumn<QString>("told");
    // One name and three names test the singular and the plural, and the joining of a list as 'A',
    // 'B' and 'C'.
    const QStringList one { "A" }, three { "A", "B", "C" };
    // Shared by the two rows without a store: the advice does not depend on the number of
    // accounts, whereas in the rows below it does.
    const QString none_advice = "Saved passwords are read from the credential store once it "
                                "runs; a password entered now with Edit in Manage Playlists is "
                                "kept only until Tarkel Player closes.";
    QTest::newRow("none, one") << "none" << one
                               << "No credential store is running on this system, so the "
                                  "password of the account 'A' cannot be read.\n\n"
            + none_advice;
    QTest::newRow("none, three") << "none" << three
                                 << "No credential store is running on this system, so the "
                                    "passwords of the accounts 'A', 'B' and 'C' cannot be "
                                    "read.\n\n"
            + none_advice;
    // The advice changes with the number: "the account" for one, "one of the accounts" for
    // several, as opening a single one is enough to unlock the store.
    QTest::newRow("locked, one") << "locked" << one
                                 << "The system's credential store is locked, so the password "
                                    "of the account 'A' cannot be read.\n\nOpen the account in "
                                    "Manage Playlists to unlock the store.";
    QTest::newRow("locked, three")
        << "locked" << three
        << "The system's credential store is locked, so the passwords of the accounts 'A', 'B' "
           "and 'C' cannot be read.\n\nOpen one of the accounts in Manage Playlists to unlock "
           "the store.";
    // A refusal is told apart from a lock, because unlocking would not help; the passwords have to
    // be entered again.
    QTest::newRow("denied, three")
        << "denied" << three
        << "The system's credential store refused access to the passwords of the accounts 'A', "
           "'B' and 'C'.\n\nEnter them again with Edit in Manage Playlists.";
    QTest::newRow("empty, one") << "empty" << one
                                << "The system's credential store holds no password for the "
                                   "account 'A'.\n\nEnter it again with Edit in Manage "
                                   "Playlists.";
    QTest::newRow("empty, three") << "empty" << three
                                  << "The system's credential store holds no passwords for the "
                                     "accounts 'A', 'B' and 'C'.\n\nEnter them again with Edit "
                                     "in Manage Playlists.";
}

void TestXtreamSecrets::missing_passwords_told_by_cause()
{
    QFETCH(QString, store);
    QFETCH(QStringList, accounts);
    QFETCH(QString, told);
    Warnings warnings;
    Prompts::install(&warnings);
    const auto restore = qScopeGuard([] { Prompts::install(nullptr); });
    // Stays null for "none", and make_store then runs without any credential store.
    std::shared_ptr<MemoryCredentialStore> creds;
    if (store != "none") {
        creds = std::make_shared<MemoryCredentialStore>();
        if (store == "locked")
            creds->set_fail_reads(true, settings::CredentialStore::Status::Locked);
        else if (store == "denied")
            creds->set_fail_reads(true, settings::CredentialStore::Status::Denied);
    }
    // The cause and the number of accounts together name the folder, so no two rows share a
    // settings file.
    const QString dir
        = QDir(tmp_.path()).filePath("told-" + store + QString::number(accounts.size()));
    QVERIFY(QDir().mkpath(dir));
    // Empty passwords in the file make each account depend on the credential store, which is the
    // state the box is about.
    Json records = Json::array();
    for (const QString &name : accounts)
        records.push_back(account(name.toUtf8().constData(), ""));
    {
        QFile file(QDir(dir).filePath("config.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(Json { { "xtreamAccounts", records } }.dump()));
    }
    auto st = make_store(dir, creds);
    // The records are copied into the list type that the function takes.
    const QList<Json> saved { records.begin(), records.end() };
    // The cause is known only when the store has answered for an account. Asking for the box while
    // one is still waiting would leave it without the reason.
    for (const Json &record : saved)
        QTRY_VERIFY(
            st->password_answer(record).kind != settings::CachedCredentialStore::Answer::Waiting);
    settings::tell_passwords_missing(nullptr, "Passwords Not Available", *st, saved);
    // Comparing the whole list also proves that one box was shown for all the accounts, not one
    // for each.
    QCOMPARE(warnings.texts, QStringList { told });
}

// A removal the locked store refused, and the program quits without an
// unlock: the settings file keeps the entry's name (never its password), a
// start whose store is still locked keeps it, and the first start whose
// store answers removes the entry and drops the name; unless the account
// was saved again meanwhile, whose entry then stays.
void TestXtreamSecrets::removal_left_at_quit_is_made_at_a_later_start_data()
{
    QTest::addColumn<bool>("saved_again");
    QTest::newRow("removed") << false;
    QTest::newRow("saved again before the start") << true;
}
void TestXtreamSecrets::removal_left_at_quit_is_made_at_a_later_start()
{
    QFETCH(bool, saved_again);
    const QString dir = QDir(tmp_.path()).filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dir));
    const QString path = QDir(dir).filePath("config.json");
    auto creds = std::make_shared<MemoryCredentialStore>();
    const QString a_entry = settings::account_secret_name(SERVER, "joe", "A");
    const QString b_entry = settings::account_secret_name(SERVER, "joe", "B");
    QVERIFY(creds->write_secret(a_entry, "pwA").ok());
    QVERIFY(creds->write_secret(b_entry, "pwB").ok());
    // Replaces the account list and keeps the rest of the file, above all the names of removals
    // still to be made, which a fresh document would lose.
    const auto write_accounts = [&](Json accounts) {
        Json doc = QFile::exists(path) ? settings::parse_json(read_all(path)) : Json::object();
        doc["xtreamAccounts"] = std::move(accounts);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(doc.dump().c_str());
    };
    write_accounts(Json::array({ account("A", ""), account("B", "") }));
    const auto lock = [&](bool on) {
        creds->set_fail_reads(on, settings::CredentialStore::Status::Locked);
        creds->set_fail_writes(on, settings::CredentialStore::Status::Locked);
    };
    // Reads the names from the file on disk and not from a running store, since the next start
    // will have nothing else to go by.
    const auto pending = [&] {
        return settings::read_pending_secret_removals(settings::parse_json(read_all(path)));
    };
    // The lock is set before the first run and lasts through the second, so neither of them ever
    // reads a password.
    lock(true);
    {
        auto st = make_store(dir, creds);
        QTRY_VERIFY(!st->credentials()->busy());
        // A's record is taken out before the list is replaced. It has no password, as the store
        // did not give one, yet the entry must still be found for removal.
        Json removed = Json::array({ settings::get_list(st->config(), "xtreamAccounts")[0] });
        st->update_value("xtreamAccounts",
            Json::array({ settings::get_list(st->config(), "xtreamAccounts")[1] }));
        settings::forget_removed_account(*st, QStringLiteral("A"), removed);
        st->flush_now();
        // The first save sends the deletion, and the locked store refuses it in the background.
        // Saving once more afterwards makes sure the file holds the name kept for later.
        QVERIFY(st->credentials()->wait_idle(settings::CREDENTIAL_STORE_TIMEOUT_MS));
        QTRY_VERIFY(!st->credentials()->busy());
        st->flush_now();
    }
    // The file records which entry is still to be removed; the next check makes sure the password
    // did not go with it.
    QCOMPARE(pending(), QStringList { a_entry });
    QVERIFY(!read_all(path).contains("pwA"));
    // Still locked at the next start: nothing changes.
    {
        auto st = make_store(dir, creds);
        QTRY_VERIFY(!st->credentials()->busy());
        st->flush_now();
    }
    // A run that meets a locked store must neither lose the name nor delete anything, however
    // often the program is started.
    QCOMPARE(creds->entry_names(), QStringList({ a_entry, b_entry }));
    QCOMPARE(pending(), QStringList { a_entry });

    // A is put back behind B, so it is found at index 1 in the last check. The name of its removal
    // is still in the file at this point.
    if (saved_again)
        write_accounts(Json::array({ account("B", ""), account("A", "") }));
    lock(false);
    auto st = make_store(dir, creds);
    // In the second row A's entry has to survive: deleting it now would take the password of an
    // account that is in use again.
    const QStringList left
        = saved_again ? QStringList({ a_entry, b_entry }) : QStringList { b_entry };
    // When A was saved again this holds from the start. The wait that counts in that row is the
    // next one, for the name to be dropped.
    QTRY_COMPARE(creds->entry_names(), left);
    QTRY_VERIFY(!st->config().contains("pendingSecretRemovals"));
    st->flush_now();
    QVERIFY(pending().isEmpty());
    // The key itself has to leave the file, not merely become an empty list.
    QVERIFY(!read_all(path).contains("pendingSecretRemovals"));
    // Compared a second time after the save, so that a deletion made late, once the name was
    // dropped, would show as well.
    QCOMPARE(creds->entry_names(), left);
    // The account saved again had an empty password in the file and gets the old one back from the
    // entry that was kept.
    if (saved_again)
        QTRY_COMPARE(
            settings::get_text(settings::get_list(st->config(), "xtreamAccounts")[1], "password"),
            QStringLiteral("pwA"));
}

// The last stream goes with the account it played through, named by its
// entry or by its login alone (a file of an earlier version); one of another
// account stays.
void TestXtreamSecrets::removal_clears_the_last_stream_it_played_data()
{
    // An empty name stands for an entry that does not say which account it was played through.
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("segment");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("named") << "A"
                           << "pwA" << true;
    // Nothing names A here, but the address has the server, user and password of the removed
    // record, and that is enough to clear it.
    QTest::newRow("its login, unnamed") << ""
                                        << "pwA" << true;
    QTest::newRow("another account") << "B"
                                     << "pwB" << false;
}
void TestXtreamSecrets::removal_clears_the_last_stream_it_played()
{
    QFETCH(QString, account);
    QFETCH(QString, segment);
    QFETCH(bool, cleared);
    auto st
        = make_store(QDir(tmp_.path()).filePath(QStringLiteral("last-") + QTest::currentDataTag()),
            std::make_shared<MemoryCredentialStore>());
    // B has a login of its own in this test, unlike the shared one elsewhere, so an address
    // belongs to one of the two accounts by its user alone.
    Json b = account_of("B", "pwB", "bob");
    st->update_value("xtreamAccounts", Json::array({ b }));
    Json last { { "name", "News" },
        { "url",
            std::string(SERVER) + (account == "B" ? "/live/bob/" : "/live/joe/") + to_std(segment)
                + "/7.ts" } };
    // The key is left out for the unnamed row instead of being stored as an empty text.
    if (!account.isEmpty())
        last["account"] = to_std(account);
    st->update_value("lastChannel", last);
    // The colons are needed: the fetched column named account hides the helper function of the
    // same name inside this slot.
    settings::forget_removed_account(
        *st, QStringLiteral("A"), Json::array({ ::account("A", "pwA") }));
    // Cleared means an empty object, not a removed key. In the other row the entry has to stay
    // exactly as it was.
    QCOMPARE(st->config()["lastChannel"] == Json::object(), cleared);
    if (!cleared)
        QCOMPARE(st->config()["lastChannel"], last);
}

// No window is opened: boxes go to the recording prompts and the parent passed is null, so a core
// application is enough.
QTEST_GUILESS_MAIN(TestXtreamSecrets)
#include "test_xtream_secrets.moc"
