// Opening a playlist in the real window brings its guide index: built in the
// background from the guide file the source already has, found by the
// address derived from the playlist's own address, and read from the index
// cache file when the playlist is opened again in a new window.

#include "main_window.h"
#include "temp_home.h"

#include "config_json.h"
#include "credential_store.h"
#include "fake_xtream.h"
#include "guide_engine.h"
#include "guide_gen.h"
#include "loopback_server.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QtTest>

#include <cmath>

class TestGuideWindow : public QObject
{
    Q_OBJECT

private slots:
    void playlist_brings_its_guide_index();
    void account_brings_its_guide_index();
};

namespace {

// A guide of two channels from yesterday on, stored as the cache file of `address`.
guidegen::GuideSpec put_cached_guide(
    const QString &config_dir, const QString &address, QString *xml)
{
    const QString cache_dir = guide::epg_cache_dir(config_dir);
    QDir().mkpath(cache_dir);
    *xml = cache_dir + "/" + guide::guide_cache_file_name(address);
    guidegen::GuideSpec spec;
    spec.channels = 2;
    spec.days = 2;
    spec.first_day = QDate::currentDate().addDays(-1);
    guidegen::write_guide(*xml, spec);
    return spec;
}

// The slot running now.
qint64 serial_now(const guidegen::GuideSpec &spec)
{
    const double now = double(QDateTime::currentSecsSinceEpoch());
    return qint64(std::floor((now - guidegen::slot_start(spec, 0)) / 3600));
}

} // namespace

void TestGuideWindow::playlist_brings_its_guide_index()
{
    TempHome home;
    LoopbackServer server;
    const QByteArray playlist = "#EXTM3U\n"
                                "#EXTINF:-1 tvg-id=\" CH0.example \" group-title=\"News\",Zero\n"
                                "http://127.0.0.1:9/0\n"
                                "#EXTINF:-1 group-title=\"News\",Channel 1\nhttp://127.0.0.1:9/1\n";
    server.route("/get.php", { .body = playlist });
    const QString url = server.url("/get.php?username=ann&password=p%26w");
    settings::Json doc = settings::Json::object();
    doc["savedPlaylists"]["News"] = { { "mode", "url" }, { "value", url.toStdString() } };
    QVERIFY(home.write_settings(QByteArray::fromStdString(doc.dump())));

    // The guide the source already has, under the derived address.
    const QString derived = guide::compute_autodetect_epg_url(url);
    QVERIFY(derived.endsWith("/xmltv.php?username=ann&password=p%26w"));
    QString xml;
    const guidegen::GuideSpec spec = put_cached_guide(home.configDir(), derived, &xml);
    QVERIFY(QFile::exists(xml));
    // The slot running now (asked again at each check: an hour may turn).
    auto serial = [&spec] { return serial_now(spec); };
    const QString key = QStringLiteral("playlist::News");

    {
        MainWindow window;
        window.show();
        window.load_playlist_from_url(url, QStringLiteral("News"));
        QTRY_COMPARE(window.channels.size(), 2);
        QCOMPARE(window._current_epg_key(), std::optional<QString>(key));
        // Built in the background, then installed.
        QTRY_VERIFY_WITH_TIMEOUT(window._epg_indices().contains(key), 30000);
        QVERIFY(window.config()["savedPlaylists"]["News"]["epg_path"] == xml.toStdString());
        const auto by_id = window._epg_now_info("Zero", QStringLiteral(" CH0.example "));
        QVERIFY(by_id);
        QCOMPARE(by_id->title, guidegen::programme_title(0, serial()));
        const auto by_name = window._epg_now_info("Channel 1");
        QVERIFY(by_name);
        QCOMPARE(by_name->title, guidegen::programme_title(1, serial()));
        QTRY_VERIFY(window._epg_workers().isEmpty());
        QVERIFY(QFile::exists(guide::index_cache_path(xml)));
        window.close();
    }

    // A new window reads the index cache file while the playlist is applied.
    MainWindow again;
    again.show();
    again.load_playlist_from_url(url, QStringLiteral("News"));
    QTRY_COMPARE(again.channels.size(), 2);
    QVERIFY(again._epg_indices().contains(key));
    QVERIFY(again._epg_workers().isEmpty());
    QCOMPARE(again._epg_now_info("Zero", QStringLiteral("ch0.example"))->title,
        guidegen::programme_title(0, serial()));
    again.close();
}

void TestGuideWindow::account_brings_its_guide_index()
{
    TempHome home;
    LoopbackServer server;
    FakeXtreamServer fake(server);
    // A password that would break a guide address put together unencoded.
    fake.add_account("joe", "s&cret word");
    fake.set_categories("live", "[{\"category_id\":\"1\",\"category_name\":\"News\"}]");
    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    settings::install_credential_store(creds);
    const QString derived
        = guide::compute_autodetect_epg_url(fake.server_url(), "joe", "s&cret word");
    QVERIFY(derived.endsWith("/xmltv.php?username=joe&password=s%26cret%20word"));
    QString xml;
    const guidegen::GuideSpec spec = put_cached_guide(home.configDir(), derived, &xml);
    const QString key = QStringLiteral("xtream::Home");
    {
        MainWindow window;
        window.show();
        window.load_xtream_account("Home", "joe", "s&cret word", fake.server_url());
        // The activation finds the guide file and asks for its index.
        QVERIFY(window.config()["xtreamAccounts"][0]["epg_path"] == xml.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(window._epg_indices().contains(key), 30000);
        // Not the open guide source until its live section is shown.
        QVERIFY(!window._current_epg_key());
        QVERIFY(!window._epg_now_info("Channel 0", QStringLiteral("ch0.example")));
        const auto live = window.sidebar->findItems("LIVE TV", Qt::MatchExactly);
        QVERIFY(!live.isEmpty());
        emit window.sidebar->itemClicked(live.first());
        QTRY_COMPARE(window._current_epg_key(), std::optional<QString>(key));
        const auto info = window._epg_now_info("Channel 0", QStringLiteral("ch0.example"));
        QVERIFY(info);
        QCOMPARE(info->title, guidegen::programme_title(0, serial_now(spec)));
        QTRY_VERIFY(window._epg_workers().isEmpty());
        window.close();
    }
    settings::install_credential_store(nullptr);
}

QTEST_MAIN(TestGuideWindow)
#include "test_guide_window.moc"
