// Account passwords in the settings file: stored stream addresses keep their
// password segment masked and get it back on reading; a stale copy of an
// account never overwrites the account's own password; without a store
// nothing is written in clear and nothing is lost.

#include "config_store.h"
#include "config_stream_urls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using settings::ConfigStore;
using settings::Json;
using settings::MemoryCredentialStore;

namespace {

QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char SERVER[] = "http://tv.example:8080";

Json account(const char *name, const char *password)
{
    return Json { { "name", name }, { "username", "joe" }, { "password", password },
        { "server", SERVER } };
}

std::string live_url(const char *password_segment)
{
    return std::string(SERVER) + "/live/joe/" + password_segment + "/7.ts";
}

} // namespace

class TestXtreamSecrets : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp_;

    std::unique_ptr<ConfigStore> make_store(
        const QString &dir, std::shared_ptr<settings::CredentialStore> creds)
    {
        ConfigStore::Options o;
        o.config_dir = dir;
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
};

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
    QTest::newRow("film under a path") << "https://h/x/movie/a%2Fb/c%23d/8.mp4?t=1"
                                       << "https://h/x"
                                       << "a/b"
                                       << "c%23d";
    QTest::newRow("playlist address") << "http://h/get.php?username=a&password=b"
                                      << ""
                                      << ""
                                      << "";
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
    QCOMPARE(parts.has_value(), !server.isEmpty());
    if (!parts)
        return;
    QCOMPARE(parts->server, server);
    QCOMPARE(parts->username, user);
    QCOMPARE(parts->password_segment, password);
    QCOMPARE(parts->with_password_segment(password), url);
}

void TestXtreamSecrets::addresses_masked_and_restored()
{
    const QString dir = QDir(tmp_.path()).filePath("masked");
    auto creds = std::make_shared<MemoryCredentialStore>();
    {
        auto s = make_store(dir, creds);
        s->update_value("xtreamAccounts", Json::array({ account("A", "p/w?#x") }));
        s->update_value(
            "lastChannel", Json { { "name", "Seven" }, { "url", live_url("p%2Fw%3F%23x") } });
        s->update_value("recentChannels",
            Json::array({ Json { { "name", "Seven" }, { "url", live_url("p%2Fw%3F%23x") } } }));
        s->update_value("favorites", Json::array({ live_url("p%2Fw%3F%23x") }), true);
        // The close gives the store its moment to take the password.
        s->flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
    }
    const QByteArray file = read_all(QDir(dir).filePath("config.json"));
    QVERIFY(!file.contains("p%2Fw") && !file.contains("p/w"));
    QVERIFY(file.contains("/live/joe/***/7.ts"));

    // Read back from the store in the background.
    auto again = make_store(dir, creds);
    const Json &doc = again->config();
    QTRY_COMPARE(doc["lastChannel"]["url"], live_url("p%2Fw%3F%23x"));
    QCOMPARE(doc["recentChannels"][0]["url"], live_url("p%2Fw%3F%23x"));
    QCOMPARE(doc["favorites"][0], live_url("p%2Fw%3F%23x"));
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
        s->update_value("xtreamAccounts", Json::array({ account("A", "new") }));
        s->update_value("lastXtreamAccount", account("A", "new"), true);
        s->flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
    }
    const QByteArray file = read_all(QDir(dir).filePath("config.json"));
    QVERIFY(!file.contains("old") && !file.contains("new\""));

    auto again = make_store(dir, creds);
    const Json &doc = again->config();
    // The store's answers fill the document in steps (on a loaded machine,
    // one key may be filled a while after another).
    QTRY_COMPARE_WITH_TIMEOUT(doc["xtreamAccounts"][0]["password"], "new", 20000);
    QTRY_COMPARE_WITH_TIMEOUT(doc["watchLater"][0]["account"]["password"], "new", 20000);
    QTRY_COMPARE_WITH_TIMEOUT(
        doc["recentChannels"][0]["epg_ctx"]["account"]["password"], "new", 20000);
    QTRY_COMPARE_WITH_TIMEOUT(doc["recentChannels"][0]["url"], live_url("new"), 20000);
}

void TestXtreamSecrets::no_store_writes_nothing_in_clear()
{
    const QString dir = QDir(tmp_.path()).filePath("nostore");
    auto creds = std::make_shared<MemoryCredentialStore>();
    creds->set_unavailable(true);
    auto s = make_store(dir, creds);
    s->update_value("xtreamAccounts", Json::array({ account("A", "pw1") }));
    s->update_value("lastChannel", Json { { "name", "Seven" }, { "url", live_url("pw1") } }, true);
    const QByteArray file = read_all(QDir(dir).filePath("config.json"));
    QVERIFY(!file.contains("pw1"));
    // Kept in memory, and the keys stay to be saved again.
    QCOMPARE(s->config()["xtreamAccounts"][0]["password"], "pw1");
    QCOMPARE(s->config()["lastChannel"]["url"], live_url("pw1"));
    QVERIFY(s->dirty_keys().count("xtreamAccounts"));
    QVERIFY(s->dirty_keys().count("lastChannel"));
}

QTEST_GUILESS_MAIN(TestXtreamSecrets)
#include "test_xtream_secrets.moc"
