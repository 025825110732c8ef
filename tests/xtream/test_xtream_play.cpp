// An Xtream live channel played from the browser in the real window under
// Xvfb: the start-up replay of the last account, LIVE TV, a category, a
// click on a channel row that plays the served clip with the account's
// User-Agent; afterwards neither the settings file nor the diagnostic log
// holds the password, and a new window reading the file gets it back.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "playback_controller.h"

#include "clips.h"
#include "fake_xtream.h"
#include "loopback_server.h"
#include "sources_controller.h"
#include "stdout_capture.h"
#include "temp_home.h"
#include "window_fixture.h"
#include "xtream_fixtures.h"

#include "credential_store.h"
#include "debug.h"
#include "mpv_widget.h"
#include "prompts.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

using settings::Json;

namespace {

constexpr int WAIT_MS = 20000;

} // namespace

class TestXtreamPlay : public QObject
{
    Q_OBJECT
private slots:
    void click_plays_with_the_accounts_user_agent();
};

void TestXtreamPlay::click_plays_with_the_accounts_user_agent()
{
    TempHome home;
    const QString clip = testclips::ts_clip(4);
    QVERIFY(!clip.isEmpty());
    LoopbackServer server;
    FakeXtreamServer fake(server);
    const QString password = QStringLiteral("s3cr/t");
    fake.add_account("joe", password);
    fake.set_categories("live", R"([{"category_id":"1","category_name":"News"}])");
    fake.set_answer("get_live_streams", "1", FakeXtreamServer::live_streams(3));
    fake.serve_stream("live", "joe", password, "1", "ts", clip);

    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    settings::install_credential_store(creds);
    RecordingPrompts prompts;
    Prompts::install(&prompts);
    const auto restore = qScopeGuard([] {
        Prompts::install(nullptr);
        settings::install_credential_store(nullptr);
        platform::DEBUG = false;
    });

    const Json account { { "name", "Acc" }, { "username", "joe" },
        { "password", password.toStdString() }, { "server", fake.server_url().toStdString() },
        { "userAgent", Json { { "enabled", true }, { "value", "AccountAgent/2" } } } };
    QVERIFY(home.write_settings(QByteArray::fromStdString(Json { { "lastPlaylistType", "xtream" },
        { "lastXtreamAccount", account },
        { "xtreamAccounts", Json::array({ account }) } }.dump())));
    const QString config_file = QDir(home.configDir()).filePath("config.json");

    platform::DEBUG = true;
    StdoutCapture log;
    {
        MainWindow w;
        QVERIFY(show_player_window(w));

        w._sources->run_startup_action();
        QCOMPARE(w.sidebar->item(3)->text(), QStringLiteral("LIVE TV"));
        click_item(w.sidebar, w.sidebar->item(3));
        QTRY_COMPARE(w._channel_list->state().xtream_level, QStringLiteral("category_list"));
        click_item(w.sidebar, w.sidebar->item(0));
        QTRY_COMPARE(w.sidebar->count(), 3);

        QSignalSpy started(w.videoWidget, &MPVWidget::playbackStarted);
        click_item(w.sidebar, w.sidebar->item(0));
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
        QVERIFY(!w._playback->offline_playback_active());
        QCOMPARE(w._channel_list->state().current_channel_index, 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Channel 1"));

        bool streamed = false;
        for (const LoopbackServer::Request &r : server.requests())
            if (r.path == "/live/joe/s3cr%2Ft/1.ts") {
                QCOMPARE(r.header("user-agent"), QByteArray("AccountAgent/2"));
                streamed = true;
            }
        QVERIFY(streamed);
        for (const auto &r : fake.api_requests())
            QCOMPARE(r.user_agent, QByteArray("AccountAgent/2"));

        // The close gives the store its moment to take the password, so the
        // file no longer holds it.
        w.close();
        w.videoWidget->cleanup();
    }
    const QByteArray out = log.take();
    QVERIFY(out.contains("Xtream request: "));
    QVERIFY(!out.contains("s3cr"));
    const QByteArray file = read_file(config_file);
    QVERIFY(file.contains("/live/joe/***/1.ts"));
    QVERIFY(!file.contains("s3cr"));
    QCOMPARE(prompts.boxes, QStringList());

    // A new window reads the file and gets the password back from the store.
    MainWindow again;
    const QString played = fake.server_url() + "/live/joe/s3cr%2Ft/1.ts";
    QTRY_COMPARE(
        QString::fromStdString(again.config()["lastChannel"]["url"].get<std::string>()), played);
    QCOMPARE(QString::fromStdString(again.config()["recentChannels"][0]["url"].get<std::string>()),
        played);
    QCOMPARE(
        QString::fromStdString(again.config()["lastXtreamAccount"]["password"].get<std::string>()),
        password);
    again.videoWidget->cleanup();
}

QTEST_MAIN(TestXtreamPlay)
#include "test_xtream_play.moc"
