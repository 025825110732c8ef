// The network rules over a settings document: proxy URLs of the global and the
// saved proxies, a source's own proxy and its fallback, User-Agents, the
// source in use, and the global proxy handed to the whole process.

#include "config_names.h"
#include "network_model.h"
#include "temp_home.h"

#include <QScopeGuard>
#include <QtTest>

using network::Json;

namespace {

// The library of saved proxies every case of the proxy table shares.
const char SAVED_PROXIES[] = R"({
    "office":   {"type": "http", "host": " 10.0.0.5 ", "port": 3128,
                 "username": " ann ", "password": " p@ss "},
    "noport":   {"host": "proxy.lan"},
    "blank":    {"host": "   ", "port": 1},
    "disabled": {"enabled": false, "host": "off.lan", "port": 81},
    "broken":   "not a record",
    "long":     {"host": "LONG", "port": 3128}
})";

// LONG stands for a text longer than any stored value is used.
Json parse(const QString &text)
{
    return Json::parse(QString(text).replace(QStringLiteral("LONG"), QString(20000, 'l')).toStdString());
}

// The source as the settings file's reader leaves it, in a document that
// holds it as a saved playlist.
Json as_read(Json &doc, const Json &source)
{
    doc["savedPlaylists"] = { { "S", source } };
    settings::cap_stored_document(doc);
    return doc["savedPlaylists"]["S"];
}

QString text_or_dash(const std::optional<QString> &v)
{
    return v ? *v : QStringLiteral("-");
}

} // namespace

class TestNetworkModel : public QObject
{
    Q_OBJECT

private slots:
    void proxy_resolution_data();
    void proxy_resolution();
    void user_agents_data();
    void user_agents();
    void active_entry();
    void environment_hand_over();
};

void TestNetworkModel::proxy_resolution_data()
{
    QTest::addColumn<QString>("global"); // proxySettings, "" for absent
    QTest::addColumn<QString>("entry"); // the source record
    QTest::addColumn<QString>("global_url");
    QTest::addColumn<QString>("own_url");
    QTest::addColumn<QString>("effective_url");

    const QString none = QStringLiteral("-");
    const QString gw_on = R"({"enabled": true, "host": "gw.lan", "port": 9000})";
    QTest::newRow("no global proxy") << ""
                                     << "null" << none << none << none;
    QTest::newRow("global off") << R"({"enabled": false, "host": "gw.lan", "port": 9000})"
                                << "null" << none << none << none;
    QTest::newRow("global host blank") << R"({"enabled": true, "host": "   ", "port": 9000})"
                                       << "null" << none << none << none;
    QTest::newRow("global not a record") << "[1, 2]"
                                         << "null" << none << none << none;
    QTest::newRow("padded host, no port: 8080")
        << R"({"enabled": true, "host": "  gw.lan  "})"
        << "null"
        << "http://gw.lan:8080" << none << "http://gw.lan:8080";
    QTest::newRow("user without password")
        << R"({"enabled": true, "host": "gw.lan", "port": 3128, "username": "bob", "password": ""})"
        << "null"
        << "http://bob@gw.lan:3128" << none << "http://bob@gw.lan:3128";
    QTest::newRow("password without user")
        << R"({"enabled": true, "host": "gw.lan", "port": 3128, "username": " ", "password": "pw"})"
        << "null"
        << "http://gw.lan:3128" << none << "http://gw.lan:3128";
    QTest::newRow("null members count as empty")
        << R"({"enabled": true, "host": "gw.lan", "port": 3128,
              "username": null, "password": null})"
        << "null"
        << "http://gw.lan:3128" << none << "http://gw.lan:3128";
    QTest::newRow("user trimmed, password as typed")
        << R"({"enabled": true, "host": "gw.lan", "port": 3128,
              "username": " ann ", "password": " p w "})"
        << "null"
        << "http://ann: p w @gw.lan:3128" << none << "http://ann: p w @gw.lan:3128";

    const QString office = QStringLiteral("http://ann: p@ss @10.0.0.5:3128");
    QTest::newRow("own proxy wins over the global one")
        << gw_on << R"({"url": "u", "proxy": {"enabled": true, "name": "office"}})"
        << "http://gw.lan:9000" << office << office;
    QTest::newRow("own proxy deleted: global")
        << gw_on << R"({"proxy": {"enabled": true, "name": "gone"}})"
        << "http://gw.lan:9000" << none << "http://gw.lan:9000";
    QTest::newRow("own proxy with blank host, global off")
        << ""
        << R"({"proxy": {"enabled": true, "name": "blank"}})" << none << none << none;
    QTest::newRow("own proxy off: global")
        << gw_on << R"({"proxy": {"enabled": false, "name": "office"}})"
        << "http://gw.lan:9000" << none << "http://gw.lan:9000";
    QTest::newRow("own proxy without a name")
        << ""
        << R"({"proxy": {"enabled": true}})" << none << none << none;
    QTest::newRow("saved proxy stored with enabled false still yields")
        << ""
        << R"({"proxy": {"enabled": true, "name": "disabled"}})" << none << "http://off.lan:81"
        << "http://off.lan:81";
    QTest::newRow("saved proxy without port")
        << ""
        << R"({"proxy": {"enabled": true, "name": "noport"}})" << none << "http://proxy.lan:8080"
        << "http://proxy.lan:8080";
    QTest::newRow("saved proxy not a record")
        << ""
        << R"({"proxy": {"enabled": true, "name": "broken"}})" << none << none << none;
    QTest::newRow("proxy choice not a record")
        << gw_on << R"({"proxy": "office"})"
        << "http://gw.lan:9000" << none << "http://gw.lan:9000";
    QTest::newRow("older entry: a bare address")
        << ""
        << R"("http://example.com/list.m3u")" << none << none << none;
    // A value too long to use is not sent: the proxy is as if it had none.
    QTest::newRow("global host too long to use")
        << R"({"enabled": true, "host": "LONG", "port": 9000})"
        << "null" << none << none << none;
    QTest::newRow("global password too long to use: none in the address")
        << R"({"enabled": true, "host": "gw.lan", "port": 9000, "username": "bob",
              "password": "LONG"})"
        << "null"
        << "http://bob@gw.lan:9000" << none << "http://bob@gw.lan:9000";
    QTest::newRow("own proxy too long to use: global")
        << gw_on << R"({"proxy": {"enabled": true, "name": "long"}})"
        << "http://gw.lan:9000" << none << "http://gw.lan:9000";
}

void TestNetworkModel::proxy_resolution()
{
    QFETCH(QString, global);
    QFETCH(QString, entry);
    QFETCH(QString, global_url);
    QFETCH(QString, own_url);
    QFETCH(QString, effective_url);

    Json doc = Json::object();
    if (!global.isEmpty())
        doc["proxySettings"] = parse(global);
    doc["savedProxies"] = parse(SAVED_PROXIES);
    const Json source = as_read(doc, parse(entry));

    QCOMPARE(text_or_dash(network::global_proxy_url(doc)), global_url);
    QCOMPARE(text_or_dash(network::entry_own_proxy_url(doc, source)), own_url);
    QCOMPARE(text_or_dash(network::entry_effective_proxy_url(doc, source)), effective_url);
    // The mapping a request carries holds the own proxy only, never the global one.
    const std::optional<net::ProxyMap> mapping = network::entry_proxies(doc, source);
    if (own_url == QLatin1String("-")) {
        QVERIFY(!mapping);
    } else {
        QVERIFY(mapping);
        QCOMPARE(*mapping, net::ProxyMap({ { "http", own_url }, { "https", own_url } }));
    }
}

void TestNetworkModel::user_agents_data()
{
    QTest::addColumn<QString>("default_ua"); // defaultPlaylistUserAgent, "" for absent
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");

    const QString builtin = QStringLiteral("IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)");
    QTest::newRow("default absent") << ""
                                    << "null" << builtin;
    QTest::newRow("default empty") << R"("")"
                                   << "null" << builtin;
    QTest::newRow("default blank") << R"("   ")"
                                   << "null" << builtin;
    QTest::newRow("default not text") << "42"
                                      << "null" << builtin;
    QTest::newRow("default trimmed") << R"("  Box/1  ")"
                                     << "null"
                                     << "Box/1";
    QTest::newRow("own on, trimmed") << R"("Box/1")"
                                     << R"({"userAgent": {"enabled": true, "value": " Own/2 "}})"
                                     << "Own/2";
    QTest::newRow("own on but blank") << R"("Box/1")"
                                      << R"({"userAgent": {"enabled": true, "value": "  "}})"
                                      << "Box/1";
    QTest::newRow("own on, value null")
        << ""
        << R"({"userAgent": {"enabled": true, "value": null}})" << builtin;
    QTest::newRow("own off with a value")
        << R"("Box/1")"
        << R"({"userAgent": {"enabled": false, "value": "Own/2"}})"
        << "Box/1";
    QTest::newRow("choice not a record") << ""
                                         << R"({"userAgent": "Own/2"})" << builtin;
    QTest::newRow("source not a record") << ""
                                         << R"(["Own/2"])" << builtin;
    // A User-Agent too long to use is not sent.
    QTest::newRow("default too long to use") << R"("LONG")"
                                             << "null" << builtin;
    QTest::newRow("own too long to use") << R"("Box/1")"
                                         << R"({"userAgent": {"enabled": true, "value": "LONG"}})"
                                         << "Box/1";
}

void TestNetworkModel::user_agents()
{
    QFETCH(QString, default_ua);
    QFETCH(QString, entry);
    QFETCH(QString, expected);

    Json doc = Json::object();
    if (!default_ua.isEmpty())
        doc["defaultPlaylistUserAgent"] = parse(default_ua);
    const Json source = as_read(doc, parse(entry));
    QCOMPARE(network::entry_user_agent(doc, source), expected);
    QCOMPARE(
        network::playlist_headers(doc, source), net::HeaderMap({ { "User-Agent", expected } }));
    QVERIFY(!network::default_playlist_user_agent(doc).isEmpty());
}

void TestNetworkModel::active_entry()
{
    const Json doc = Json::parse(R"({"savedPlaylists": {
        "Home": {"url": "http://h/list.m3u", "proxy": {"enabled": true, "name": "x"}},
        "Old": "http://o/list.m3u"}})");
    const Json account = Json::parse(R"({"name": "Acc", "server": "http://s"})");
    const Json home = doc["savedPlaylists"]["Home"];

    QCOMPARE(network::active_entry(doc, true, account, "Home"), account);
    // Xtream mode without an account record falls back to the current key.
    QCOMPARE(network::active_entry(doc, true, Json(), "Home"), home);
    QCOMPARE(network::active_entry(doc, false, account, "Home"), home);
    QCOMPARE(network::active_entry(doc, false, Json(), ""), Json());
    // A playlist loaded without a saved name is keyed by its address.
    QCOMPARE(network::active_entry(doc, false, Json(), "http://h/list.m3u"), Json());
    QCOMPARE(network::active_entry(doc, false, Json(), "Old"), Json());
    QCOMPARE(network::active_entry(Json::array(), false, Json(), "Home"), Json());
}

void TestNetworkModel::environment_hand_over()
{
    EnvGuard env;
    // A failed check must not leave later tests behind a dead proxy.
    const auto reset_default = qScopeGuard([] { net::set_default_proxies(std::nullopt); });
    for (const char *name : network::PROXY_ENV_VARIABLES)
        env.unset(name);

    Json doc = Json::parse(R"({"proxySettings": {"enabled": true, "host": " gw.lan ",
        "port": 3128, "username": "ann", "password": "p@ss:w@rd"}})");
    const QString url = QStringLiteral("http://ann:p@ss:w@rd@gw.lan:3128");
    QCOMPARE(network::proxy_env_url(doc), std::optional(url));
    const std::optional<QString> line
        = network::apply_proxy_environment(network::proxy_env_url(doc));
    // The log line shows host and port only, whatever the password holds.
    QCOMPARE(line, std::optional(QStringLiteral("[Proxy] Environment set early: gw.lan:3128")));
    // The process-wide value carries it; the environment never does.
    QCOMPARE(net::default_proxies(), std::optional(network::proxy_map(url)));
    for (const char *name : network::PROXY_ENV_VARIABLES)
        QVERIFY2(!qEnvironmentVariableIsSet(name), name);
    QCOMPARE(network::proxy_url_without_credentials("http://gw.lan:1"), "http://gw.lan:1");

    // Switched off: direct again, silently.
    doc["proxySettings"]["enabled"] = false;
    QCOMPARE(network::proxy_env_url(doc), std::nullopt);
    QCOMPARE(network::apply_proxy_environment(network::proxy_env_url(doc)), std::nullopt);
    QCOMPARE(net::default_proxies(), std::nullopt);

    // On with a blank host is no proxy either.
    doc["proxySettings"] = Json::parse(R"({"enabled": true, "host": "  "})");
    QCOMPARE(network::proxy_env_url(doc), std::nullopt);
}

QTEST_GUILESS_MAIN(TestNetworkModel)
#include "test_network_model.moc"
