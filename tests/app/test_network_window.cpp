// The network choices of a source in the real main window: the User-Agent and
// proxy of its playlist download, the logo queue's proxies, the main player's
// "http-proxy" and "user-agent", and the global proxy handed over at start.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "network_controller.h"
#include "sources_controller.h"
#include "temp_home.h"

#include "config_json.h"
#include "config_store.h"
#include "credential_store.h"
#include "file_contents.h"
#include "logo_queue.h"
#include "loopback_server.h"
#include "network_model.h"
#include "recording_prompts.h"
#include "stdout_capture.h"

#include "debug.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Only a hang misses it: downloads and the store's answers may take seconds on
// a loaded machine.
constexpr int WAIT_MS = 30000;

const QByteArray PLAYLIST = "#EXTM3U\n"
                            "#EXTINF:-1 group-title=\"News\",One\nhttp://127.0.0.1:9/1\n";
const QString BUILTIN_UA = QStringLiteral("IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)");

void write_settings(const TempHome &home, const settings::Json &doc)
{
    QDir().mkpath(home.configDir());
    QFile f(QDir(home.configDir()).filePath("config.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(doc.dump()));
}

// The last request a server saw for a path.
LoopbackServer::Request last_request(const LoopbackServer &server, const QByteArray &path)
{
    LoopbackServer::Request found;
    for (const LoopbackServer::Request &r : server.requests())
        if (r.path == path)
            found = r;
    return found;
}

QString player_property(MainWindow &window, const char *name)
{
    return window.videoWidget->player->get_property_string(QString::fromLatin1(name));
}

// Removes the four proxy variables and the client's default proxy, and puts
// both back as they were afterwards.
class ProxyEnvironmentGuard
{
public:
    ProxyEnvironmentGuard()
    {
        for (const char *name : network::PROXY_ENV_VARIABLES)
            env.unset(name);
        net::set_default_proxies(std::nullopt);
    }
    ~ProxyEnvironmentGuard() { net::set_default_proxies(std::nullopt); }
    EnvGuard env;
};

} // namespace

class TestNetworkWindow : public QObject
{
    Q_OBJECT

private slots:
    void saved_sources_use_their_own_network();
    void global_proxy_reaches_unsaved_playlist_and_player();
    void global_proxy_password_read_back_after_restart();
    void refused_commands_are_logged_without_the_address();
};

void TestNetworkWindow::saved_sources_use_their_own_network()
{
    ProxyEnvironmentGuard proxy_env;
    TempHome home;
    LoopbackServer server, proxy;
    for (const char *path : { "/own.m3u", "/proxied.m3u", "/plain.m3u" })
        server.route(path, { .body = PLAYLIST });
    proxy.route("/proxied.m3u", { .body = PLAYLIST });
    const QString proxy_url = QStringLiteral("http://127.0.0.1:%1").arg(proxy.port());

    settings::Json doc = settings::Json::object();
    doc["savedProxies"]["lan"]
        = { { "type", "http" }, { "host", " 127.0.0.1 " }, { "port", proxy.port() } };
    doc["savedPlaylists"]["Own"] = { { "url", server.url("/own.m3u").toStdString() },
        { "userAgent", { { "enabled", true }, { "value", " OwnAgent/3 " } } } };
    doc["savedPlaylists"]["Proxied"] = { { "url", server.url("/proxied.m3u").toStdString() },
        { "proxy", { { "enabled", true }, { "name", "lan" } } } };
    doc["savedPlaylists"]["Plain"] = { { "url", server.url("/plain.m3u").toStdString() },
        { "proxy", { { "enabled", false }, { "name", "lan" } } } };
    write_settings(home, doc);

    MainWindow window;
    window.show();
    QVERIFY(window.videoWidget->player);

    // Own User-Agent, direct.
    window._sources->load_playlist_from_url(server.url("/own.m3u"), QStringLiteral("Own"));
    QTRY_COMPARE_WITH_TIMEOUT(server.hits("/own.m3u"), 1, WAIT_MS);
    QCOMPARE(last_request(server, "/own.m3u").header("user-agent"), QByteArray("OwnAgent/3"));
    QTRY_COMPARE_WITH_TIMEOUT(window._sources->current.key, QStringLiteral("Own"), WAIT_MS);
    QCOMPARE(player_property(window, "user-agent"), QStringLiteral("OwnAgent/3"));
    QCOMPARE(player_property(window, "http-proxy"), QString());
    QVERIFY(!window._logo_queue->proxies_for_active_source());

    // Own proxy: the download goes to the proxy with the absolute address.
    window._sources->load_playlist_from_url(server.url("/proxied.m3u"), QStringLiteral("Proxied"));
    QTRY_COMPARE_WITH_TIMEOUT(proxy.hits("/proxied.m3u"), 1, WAIT_MS);
    const LoopbackServer::Request via = last_request(proxy, "/proxied.m3u");
    QCOMPARE(QString::fromUtf8(via.target), server.url("/proxied.m3u"));
    QCOMPARE(QString::fromUtf8(via.header("user-agent")), BUILTIN_UA);
    QCOMPARE(server.hits("/proxied.m3u"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(window._sources->current.key, QStringLiteral("Proxied"), WAIT_MS);
    QCOMPARE(player_property(window, "http-proxy"), proxy_url);
    QCOMPARE(player_property(window, "user-agent"), BUILTIN_UA);
    QCOMPARE(window._logo_queue->proxies_for_active_source(),
        std::optional(network::proxy_map(proxy_url)));
    QCOMPARE(window._network->entry, std::optional(doc["savedPlaylists"]["Proxied"]));

    // Proxy choice off: direct, default User-Agent, and the player's proxy cleared.
    window._sources->load_playlist_from_url(server.url("/plain.m3u"), QStringLiteral("Plain"));
    QTRY_COMPARE_WITH_TIMEOUT(server.hits("/plain.m3u"), 1, WAIT_MS);
    QCOMPARE(
        QString::fromUtf8(last_request(server, "/plain.m3u").header("user-agent")), BUILTIN_UA);
    QTRY_COMPARE_WITH_TIMEOUT(window._sources->current.key, QStringLiteral("Plain"), WAIT_MS);
    QCOMPARE(player_property(window, "http-proxy"), QString());
    QVERIFY(!window._logo_queue->proxies_for_active_source());
}

void TestNetworkWindow::global_proxy_reaches_unsaved_playlist_and_player()
{
    ProxyEnvironmentGuard proxy_env;
    TempHome home;
    LoopbackServer server, proxy;
    server.route("/list.m3u", { .body = PLAYLIST });
    proxy.route("/list.m3u", { .body = PLAYLIST });
    const QString proxy_url = QStringLiteral("http://gate@127.0.0.1:%1").arg(proxy.port());

    settings::Json doc = settings::Json::object();
    doc["proxySettings"] = { { "enabled", true }, { "type", "http" }, { "host", "127.0.0.1" },
        { "port", proxy.port() }, { "username", "gate" }, { "password", "" } };
    doc["defaultPlaylistUserAgent"] = "  HomeBox/1  ";
    write_settings(home, doc);

    MainWindow window;
    window.show();
    QVERIFY(window.videoWidget->player);
    // Handed over before the player was made, so the player starts with it;
    // the environment never carries it.
    QCOMPARE(net::default_proxies(), std::optional(network::proxy_map(proxy_url)));
    for (const char *name : network::PROXY_ENV_VARIABLES)
        QVERIFY2(!qEnvironmentVariableIsSet(name), name);
    QCOMPARE(player_property(window, "http-proxy"), proxy_url);

    // A playlist opened by address only: no own choices, so the global proxy
    // and the default User-Agent.
    window._sources->load_playlist_from_url(server.url("/list.m3u"));
    QTRY_COMPARE_WITH_TIMEOUT(proxy.hits("/list.m3u"), 1, WAIT_MS);
    const LoopbackServer::Request via = last_request(proxy, "/list.m3u");
    QCOMPARE(QString::fromUtf8(via.target), server.url("/list.m3u"));
    QCOMPARE(via.header("user-agent"), QByteArray("HomeBox/1"));
    QVERIFY(via.header("proxy-authorization").startsWith("Basic "));
    QCOMPARE(server.hits("/list.m3u"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(window._channel_list->playlist().channels.size(), 1, WAIT_MS);
    QCOMPARE(window._network->entry, std::nullopt);
    QCOMPARE(player_property(window, "http-proxy"), proxy_url);
    QCOMPARE(player_property(window, "user-agent"), QStringLiteral("HomeBox/1"));
    // The logo downloads carry no mapping of their own: the default applies.
    QVERIFY(!window._logo_queue->proxies_for_active_source());
}

void TestNetworkWindow::global_proxy_password_read_back_after_restart()
{
    ProxyEnvironmentGuard proxy_env;
    PromptsGuard prompts;
    TempHome home;
    LoopbackServer server, proxy;
    server.route("/list.m3u", { .body = PLAYLIST });
    // A proxy that wants its login on every request.
    const QByteArray login = "Basic " + QByteArray("gate:s3cret").toBase64();
    server.route("/later.m3u", { .body = PLAYLIST });
    for (const char *path : { "/list.m3u", "/later.m3u" })
        proxy.route(path, [login](const LoopbackServer::Request &r) {
            if (r.header("proxy-authorization") != login)
                return LoopbackServer::Response { .status = 407 };
            return LoopbackServer::relay(r);
        });
    const QString full_url = QStringLiteral("http://gate:s3cret@127.0.0.1:%1").arg(proxy.port());
    const QString secret_name
        = settings::proxy_secret_name("127.0.0.1", QString::number(proxy.port()), "gate");

    // As the program leaves the file: the password only in the store.
    settings::Json doc = settings::Json::object();
    doc["proxySettings"] = { { "enabled", true }, { "type", "http" }, { "host", "127.0.0.1" },
        { "port", proxy.port() }, { "username", "gate" }, { "password", "" } };
    doc["savedPlaylists"]["List"] = { { "url", server.url("/list.m3u").toStdString() } };
    doc["lastPlaylistURL"] = server.url("/list.m3u").toStdString();
    write_settings(home, doc);
    auto store = std::make_shared<settings::MemoryCredentialStore>();
    QVERIFY(store->write_secret(secret_name, "s3cret").ok());
    settings::install_credential_store(store);
    auto uninstall = qScopeGuard([] { settings::install_credential_store(nullptr); });

    {
        // The start-up replay is the first download: it carries the login.
        MainWindow window;
        window.show();
        window._sources->schedule_startup_action();
        QTRY_COMPARE_WITH_TIMEOUT(window._channel_list->playlist().channels.size(), 1, WAIT_MS);
        QVERIFY(proxy.hits("/list.m3u") >= 1);
        for (const LoopbackServer::Request &r : proxy.requests())
            QCOMPARE(r.header("proxy-authorization"), login);
        QCOMPARE(net::default_proxies(), std::optional(network::proxy_map(full_url)));
        QCOMPARE(player_property(window, "http-proxy"), full_url);
        window._config_store->flush_for_exit(settings::CREDENTIAL_STORE_TIMEOUT_MS);
    }
    QVERIFY(!read_file_bytes(QDir(home.configDir()).filePath("config.json")).contains("s3cret"));

    // A store that answers only after its time-out: the password reaches the
    // proxy used by later downloads and by the player once it comes.
    net::set_default_proxies(std::nullopt);
    store->set_silent(true);
    auto unsilence = qScopeGuard([store] { store->set_silent(false); });
    MainWindow window;
    window.show();
    QCOMPARE(net::default_proxies(),
        std::optional(
            network::proxy_map(QStringLiteral("http://gate@127.0.0.1:%1").arg(proxy.port()))));
    QTRY_VERIFY_WITH_TIMEOUT(window._config_store->credentials()->unavailable(), WAIT_MS);
    store->set_silent(false);
    QTRY_COMPARE_WITH_TIMEOUT(
        net::default_proxies(), std::optional(network::proxy_map(full_url)), WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(player_property(window, "http-proxy"), full_url, WAIT_MS);
    window._sources->load_playlist_from_url(server.url("/later.m3u"));
    QTRY_COMPARE_WITH_TIMEOUT(proxy.hits("/later.m3u"), 1, WAIT_MS);
    QCOMPARE(last_request(proxy, "/later.m3u").header("proxy-authorization"), login);
    // The proxy counts the request before it passes it on to the origin.
    QTRY_COMPARE_WITH_TIMEOUT(server.hits("/later.m3u"), 1, WAIT_MS);
}

void TestNetworkWindow::refused_commands_are_logged_without_the_address()
{
    platform::OptionSet options;
    options.set("vo", QStringLiteral("null"));
    options.set("ao", QStringLiteral("null"));
    std::unique_ptr<MpvPlayer> player = MpvPlayer::create(options);
    const QString url = QStringLiteral("http://ann:hunter2@10.9.8.7:3128");
    network::NetworkController::apply_to_player(player.get(), url, QStringLiteral("Agent/1"));
    QCOMPARE(player->get_property_string("http-proxy"), url);
    QCOMPARE(player->get_property_string("user-agent"), QStringLiteral("Agent/1"));

    // A player that refuses the first command still gets the second.
    player->terminate();
    const bool was_debug = platform::DEBUG;
    platform::DEBUG = true;
    StdoutCapture out;
    network::NetworkController::apply_to_player(player.get(), url, QStringLiteral("Agent/2"));
    const QByteArray log = out.take();
    platform::DEBUG = was_debug;
    QVERIFY2(log.contains("Failed to set mpv http-proxy: "), log.constData());
    QVERIFY2(log.contains("Failed to set mpv user-agent: "), log.constData());
    QVERIFY(!log.contains("hunter2") && !log.contains("10.9.8.7"));
}

QTEST_MAIN(TestNetworkWindow)
#include "test_network_window.moc"
