// The distribution channel and update policy: the decision over every
// system's facts, the policy table, the filling of facts from the running
// system with its probes asked once (failures included), and the store-build
// question.

#include "appcast.h"
#include "dist_channel.h"

#include <QtTest>

#include <stdexcept>

using dist::Channel;
using dist::RevertHint;
using dist::UpdatePolicy;

Q_DECLARE_METATYPE(Channel)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

platform::Env env_of(const QStringList &pairs)
{
    platform::Env env;
    for (const QString &p : pairs)
        env.insert(p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1));
    return env;
}

QString feed(const char *name)
{
    return QString::fromLatin1(platform::appcast::DOWNLOAD_URL_PREFIX) + QLatin1String(name);
}

} // namespace

class TestDistChannel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void decide_data();
    void decide();
    void policy_data();
    void policy();
    void policy_by_text();
    void current_fills_facts();
    void failing_probes_answered_once_from_the_cache();
    void store_build_question();
};

void TestDistChannel::cleanup()
{
    dist::_set_probe_bindings({});
    dist::_reset_probe_caches();
}

void TestDistChannel::decide_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<bool>("standalone");
    QTest::addColumn<bool>("packaged");
    QTest::addColumn<std::optional<QString>>("stamp");
    QTest::addColumn<std::optional<bool>>("sandboxed");
    QTest::addColumn<Channel>("expected");

    const std::optional<QString> none;
    const std::optional<QString> appstore = QStringLiteral("mac-appstore");
    const std::optional<QString> website = QStringLiteral("mac-website");
    const std::optional<QString> unset = QStringLiteral("unset");
    const std::optional<bool> unknown;

    QTest::newRow("linux snap and flatpak")
        << "linux" << QStringList { "SNAP=/snap/x", "FLATPAK_ID=a" } << true << false << none
        << unknown << Channel::SNAP;
    QTest::newRow("linux empty SNAP, appimage")
        << "linux" << QStringList { "SNAP=", "APPIMAGE=/a" } << false << false << none << unknown
        << Channel::APPIMAGE;
    QTest::newRow("linux flatpak") << "linux" << QStringList { "FLATPAK_ID=io.x" } << false << false
                                   << none << unknown << Channel::FLATPAK;
    QTest::newRow("linux standalone, no package")
        << "linux" << QStringList {} << true << false << none << unknown << Channel::SOURCE;
    QTest::newRow("other name counts as linux") << "freebsd7" << QStringList { "SNAP=1" } << false
                                                << false << none << unknown << Channel::SNAP;
    QTest::newRow("win packaged, not standalone")
        << "win32" << QStringList {} << false << true << none << unknown << Channel::MSIX;
    QTest::newRow("win packaged, standalone")
        << "win32" << QStringList {} << true << true << none << unknown << Channel::MSIX;
    QTest::newRow("win source") << "win32" << QStringList { "SNAP=1" } << false << false << none
                                << unknown << Channel::SOURCE;
    QTest::newRow("win installer")
        << "win32" << QStringList {} << true << false << none << unknown << Channel::WIN_INSTALLER;
    QTest::newRow("mac not standalone") << "darwin" << QStringList {} << false << false << appstore
                                        << std::optional<bool>(true) << Channel::SOURCE;
    QTest::newRow("mac appstore sandboxed")
        << "darwin" << QStringList {} << true << false << appstore << std::optional<bool>(true)
        << Channel::MAC_APPSTORE;
    QTest::newRow("mac appstore sandbox unknown") << "darwin" << QStringList {} << true << false
                                                  << appstore << unknown << Channel::MAC_MISMATCH;
    QTest::newRow("mac appstore unsandboxed")
        << "darwin" << QStringList {} << true << false << appstore << std::optional<bool>(false)
        << Channel::MAC_MISMATCH;
    QTest::newRow("mac website sandbox unknown") << "darwin" << QStringList {} << true << false
                                                 << website << unknown << Channel::MAC_MISMATCH;
    QTest::newRow("mac website unsandboxed")
        << "darwin" << QStringList {} << true << false << website << std::optional<bool>(false)
        << Channel::MAC_WEBSITE;
    QTest::newRow("mac stamp unset") << "darwin" << QStringList {} << true << false << unset
                                     << std::optional<bool>(false) << Channel::MAC_MISMATCH;
}

void TestDistChannel::decide()
{
    QFETCH(QString, os);
    QFETCH(QStringList, env);
    QFETCH(bool, standalone);
    QFETCH(bool, packaged);
    QFETCH(std::optional<QString>, stamp);
    QFETCH(std::optional<bool>, sandboxed);
    QFETCH(Channel, expected);
    QCOMPARE(dist::decide(os, env_of(env), standalone, packaged, stamp, sandboxed), expected);
}

void TestDistChannel::policy_data()
{
    QTest::addColumn<Channel>("channel");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("url"); // "" for none
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("revert");

    QTest::newRow("mac website") << Channel::MAC_WEBSITE << "darwin" << feed("latest-macos.json")
                                 << "appcast-macos"
                                 << ".dmg"
                                 << "mac-previous-dmg";
    QTest::newRow("mac appstore") << Channel::MAC_APPSTORE << "darwin"
                                  << ""
                                  << "appcast-macos"
                                  << ".dmg"
                                  << "store";
    QTest::newRow("mac msix") << Channel::MSIX << "darwin"
                              << ""
                              << "appcast-macos"
                              << ".dmg"
                              << "none";
    QTest::newRow("mac source") << Channel::SOURCE << "darwin"
                                << ""
                                << "appcast-macos"
                                << ".dmg"
                                << "none";
    QTest::newRow("win installer")
        << Channel::WIN_INSTALLER << "win32" << feed("latest-windows.json") << "appcast-windows"
        << ".exe"
        << "windows-previous-installer";
    QTest::newRow("win msix") << Channel::MSIX << "win32"
                              << ""
                              << "appcast-windows"
                              << ".exe"
                              << "store";
    QTest::newRow("win source") << Channel::SOURCE << "win32"
                                << ""
                                << "appcast-windows"
                                << ".exe"
                                << "none";
    QTest::newRow("linux snap") << Channel::SNAP << "linux"
                                << ""
                                << "appcast"
                                << ""
                                << "snap-revert";
    QTest::newRow("linux appimage")
        << Channel::APPIMAGE << "linux" << feed("latest.json") << "appcast"
        << ""
        << "linux-previous-build";
    QTest::newRow("linux flatpak")
        << Channel::FLATPAK << "linux" << feed("latest.json") << "appcast"
        << ""
        << "linux-previous-build";
    QTest::newRow("linux source") << Channel::SOURCE << "linux" << feed("latest.json") << "appcast"
                                  << ""
                                  << "linux-previous-build";
    QTest::newRow("linux mac-website")
        << Channel::MAC_WEBSITE << "linux" << feed("latest.json") << "appcast"
        << ""
        << "linux-previous-build";
}

void TestDistChannel::policy()
{
    QFETCH(Channel, channel);
    QFETCH(QString, os);
    QFETCH(QString, url);
    QFETCH(QString, kind);
    QFETCH(QString, suffix);
    QFETCH(QString, revert);
    const UpdatePolicy p = dist::policy_for(channel, os);
    QCOMPARE(p.appcast_url.value_or(QString()), url);
    QCOMPARE(p.appcast_url.has_value(), !url.isEmpty());
    QCOMPARE(p.appcast_kind, kind);
    QCOMPARE(p.url_prefix, QString::fromLatin1(platform::appcast::DOWNLOAD_URL_PREFIX));
    QVERIFY(p.url_prefix.startsWith(QLatin1String("https://")));
    QVERIFY(p.url_prefix.endsWith(QLatin1String("/download/")));
    QCOMPARE(p.url_suffix, suffix);
    QCOMPARE(dist::value_of(p.revert), revert);
}

void TestDistChannel::policy_by_text()
{
    QCOMPARE(dist::policy_for(QStringLiteral("win-installer"), QStringLiteral("win32")),
        dist::policy_for(Channel::WIN_INSTALLER, QStringLiteral("win32")));
    for (Channel c : { Channel::SOURCE, Channel::SNAP, Channel::APPIMAGE, Channel::FLATPAK,
             Channel::MSIX, Channel::WIN_INSTALLER, Channel::MAC_WEBSITE, Channel::MAC_APPSTORE,
             Channel::MAC_MISMATCH })
        QCOMPARE(dist::channel_from(dist::value_of(c)), c);
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument, dist::policy_for(QStringLiteral("win_installer"), "win32"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dist::policy_for(QString(), "linux"));
}

void TestDistChannel::current_fills_facts()
{
    int package_probes = 0;
    int sandbox_probes = 0;
    dist::_set_probe_bindings({ [&] {
                                   ++package_probes;
                                   return false;
                               },
        [&] {
            ++sandbox_probes;
            return true;
        } });
    // A run from the build tree is not standalone.
    QCOMPARE(dist::current(QStringLiteral("linux"), env_of({ "APPIMAGE=/x" })), Channel::APPIMAGE);
    QCOMPARE(dist::current(QStringLiteral("linux"), env_of({})), Channel::SOURCE);
    // A given stamp or sandbox answer is ignored outside macOS.
    QCOMPARE(dist::current(QStringLiteral("win32"), env_of({}), std::nullopt,
                 QStringLiteral("mac-appstore"), true),
        Channel::SOURCE);
    QCOMPARE(package_probes, 1);
    QCOMPARE(dist::current(QStringLiteral("win32"), env_of({}), true), Channel::MSIX);
    // Not standalone on macOS: no sandbox probe, whatever the stamp.
    QCOMPARE(dist::current(QStringLiteral("darwin"), env_of({}), std::nullopt,
                 QStringLiteral("mac-appstore")),
        Channel::SOURCE);
    QCOMPARE(sandbox_probes, 0);
    const UpdatePolicy linux_policy = dist::update_policy(QStringLiteral("linux"), env_of({}));
    QCOMPARE(linux_policy.appcast_url, std::optional<QString>(feed("latest.json")));
    QCOMPARE(
        dist::update_policy(QStringLiteral("win32"), env_of({}), false).appcast_url, std::nullopt);
}

void TestDistChannel::failing_probes_answered_once_from_the_cache()
{
    int package_probes = 0;
    int sandbox_probes = 0;
    dist::_set_probe_bindings({ [&]() -> bool {
                                   ++package_probes;
                                   throw std::runtime_error("kernel32 failed");
                               },
        [&]() -> bool {
            ++sandbox_probes;
            throw std::runtime_error("SecTaskCreateFromSelf failed");
        } });
    // An identity that cannot be established counts as packaged: no feed.
    QCOMPARE(dist::current(QStringLiteral("win32"), env_of({})), Channel::MSIX);
    QCOMPARE(dist::current(QStringLiteral("win32"), env_of({})), Channel::MSIX);
    QCOMPARE(dist::update_policy(QStringLiteral("win32"), env_of({})).appcast_url, std::nullopt);
    QCOMPARE(package_probes, 1);
    QCOMPARE(dist::_is_sandboxed(), std::nullopt);
    QCOMPARE(dist::_is_sandboxed(), std::nullopt);
    QCOMPARE(sandbox_probes, 1);
    QVERIFY(dist::_is_packaged());
}

void TestDistChannel::store_build_question()
{
    int probes = 0;
    dist::_set_probe_bindings({ [&] {
                                   ++probes;
                                   return true;
                               },
        [&] {
            ++probes;
            return true;
        } });
    QVERIFY(!dist::is_mac_appstore(QStringLiteral("linux")));
    QVERIFY(!dist::is_mac_appstore(QStringLiteral("win32")));
    QVERIFY(!dist::is_mac_appstore());
    QCOMPARE(probes, 0);
    // A macOS copy run from its tree is never the store build.
    QVERIFY(!dist::is_mac_appstore(QStringLiteral("darwin")));
}

QTEST_GUILESS_MAIN(TestDistChannel)
#include "test_dist_channel.moc"
