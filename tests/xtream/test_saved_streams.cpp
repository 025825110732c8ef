// Saved Xtream streams after a restart, in the real window under Xvfb: the
// settings file keeps every stored stream address with its password masked,
// and a new window on the same folder plays a favourite, a recent entry (the
// sidebar's Recent view and View › Recent Streams), the last stream and a
// watch-later film with the password of the account each belongs to; two
// accounts of one server and user name each play with their own; without a
// credential store the password the file holds serves, an address of a
// playlist plays as it was stored, and an entry whose password is not
// available says so instead of asking the panel with a masked address. An
// edit of the open account's password is used at once by its channel rows,
// its favourites and recent entries and its catalogue requests. A stream of
// an account whose password the panel refuses says so over the offline clip.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "playback_controller.h"

#include "clips.h"
#include "fake_xtream.h"
#include "loopback_server.h"
#include "menu_clicks.h"
#include "sources_controller.h"
#include "temp_home.h"
#include "window_fixture.h"
#include "xtream_fixtures.h"

#include "config_store.h"
#include "config_values.h"
#include "credential_store.h"
#include "detail_controller.h"
#include "detail_page.h"
#include "mpv_widget.h"
#include "playlist_manager_dialog.h"
#include "prompts.h"
#include "recent_menu.h"
#include "source_dialogs.h"
#include "user_lists_controller.h"
#include "when_modal.h"
#include "xtream_controller.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using settings::Json;

namespace {

constexpr int WAIT_MS = 20000;

void click_row(MainWindow &w, int row)
{
    QListWidgetItem *item = w.sidebar->item(row);
    QVERIFY(item);
    click_item(w.sidebar, item);
}

// The password of the next request of a stream file, once it arrives.
QString next_password(
    const FakeXtreamServer &fake, const QString &section, const QString &file, qsizetype seen)
{
    if (!QTest::qWaitFor([&] { return fake.passwords_for(section, file).size() > seen; }, WAIT_MS))
        return QStringLiteral("(no request)");
    return fake.passwords_for(section, file).at(seen);
}

// Runs `act` and gives the password the panel received for the stream file.
template <typename Act>
QString password_of(
    const FakeXtreamServer &fake, const QString &section, const QString &file, Act act)
{
    const qsizetype seen = fake.passwords_for(section, file).size();
    act();
    return next_password(fake, section, file, seen);
}

QString file_text(const QString &dir)
{
    return QString::fromUtf8(read_file(QDir(dir).filePath("config.json")));
}

QStringList recent_urls(MainWindow &w)
{
    QStringList out;
    for (const Json &e : w._channel_list->state().user_lists.recent_channels)
        out << settings::get_text(e, "url");
    return out;
}

// The detail page of the watch-later row is opened, and Watch pressed.
void watch_later_row_watched(MainWindow &w)
{
    w._lists->show_watch_later();
    QVERIFY(w.sidebar->count() >= 1);
    click_row(w, 0);
    QTRY_VERIFY_WITH_TIMEOUT(w._channel_list->state().showing_detail, WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(w.detailContainer->detailWatchButton->isEnabled(), WAIT_MS);
    QTest::mouseClick(w.detailContainer->detailWatchButton, Qt::LeftButton);
}

// A settings folder, the clips, and the fake panel on the loopback server.
struct Panel
{
    TempHome home;
    const QString live = testclips::ts_clip(4);
    const QString film = testclips::mp4_clip(4);
    LoopbackServer server;
    FakeXtreamServer fake { server };
};

struct Installed
{
    std::shared_ptr<settings::MemoryCredentialStore> creds
        = std::make_shared<settings::MemoryCredentialStore>();
    RecordingPrompts prompts;
    Installed()
    {
        settings::install_credential_store(creds);
        Prompts::install(&prompts);
    }
    ~Installed()
    {
        Prompts::install(nullptr);
        settings::install_credential_store(nullptr);
    }
};

} // namespace

class TestSavedStreams : public QObject
{
    Q_OBJECT
private slots:
    void saved_entries_play_after_restart();
    void each_entry_plays_with_its_own_account();
    void without_a_store();
    void edited_password_is_used_at_once();
    void refused_password_is_said_over_the_clip_data();
    void refused_password_is_said_over_the_clip();
    void login_check_ends_with_the_window();
};

void TestSavedStreams::saved_entries_play_after_restart()
{
    Panel panel;
    const QString &live = panel.live;
    const QString &film = panel.film;
    QVERIFY(!live.isEmpty() && !film.isEmpty());
    FakeXtreamServer &fake = panel.fake;
    const TempHome &home = panel.home;
    // Every character an address has to encode: the address carries it
    // encoded, and the panel serves it only so.
    const QString password = QStringLiteral("s3cr#t%?/&+@ ü");
    fake.add_account("joe", password);
    fake.serve_stream("live", "joe", password, "1", "ts", live);
    fake.serve_stream("movie", "joe", password, "77", "mp4", film);
    fake.set_answer("get_vod_info", "77", R"({"info":{"genre":"Drama","plot":"Plot."}})");
    Installed installed;
    const QString url = fake.server_url() + "/live/joe/s3cr%23t%25%3F%2F%26%2B%40%20%C3%BC/1.ts";

    {
        MainWindow w;
        QVERIFY(show_player_window(w));
        w._xtream_controller->load_account("Acc", "joe", password, fake.server_url());
        QSignalSpy started(w.videoWidget, &MPVWidget::playbackStarted);
        w._playback->play_channel(url, QStringLiteral("Channel 1"),
            QVariantMap { { "kind", "live" }, { "meta", QVariantMap { { "stream_id", 1 } } } });
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
        w._lists->add_to_favorites(url, QStringLiteral("Channel 1"));
        w._detail->show_movie("77", "Clip", QVariantMap());
        QTRY_VERIFY_WITH_TIMEOUT(w._channel_list->state().showing_detail, WAIT_MS);
        QTest::mouseClick(w.detailContainer->detailWatchLaterButton, Qt::LeftButton);
        QCOMPARE(w._channel_list->state().user_lists.watch_later.size(), std::size_t(1));
        w._sources->set_startup_action("lastChannel");
        w.close();
        w.videoWidget->cleanup();
    }
    QString file = file_text(home.configDir());
    QVERIFY(file.contains("/live/joe/***/1.ts"));
    QVERIFY(!file.contains("s3cr"));

    // As after a restart: the lists come from the file, the password from
    // the store, which answers after the window has read them.
    MainWindow w;
    QVERIFY(show_player_window(w));
    QTRY_COMPARE_WITH_TIMEOUT(
        settings::get_text(w.config()["xtreamAccounts"][0], "password"), password, WAIT_MS);

    QCOMPARE(
        password_of(fake, "live", "1.ts", [&] { w._sources->run_startup_action(); }), password);
    // The replay's entry is the stored one, not a second row beside it.
    QCOMPARE(recent_urls(w), QStringList { url });

    QCOMPARE(password_of(fake, "live", "1.ts",
                 [&] {
                     w._lists->show_favorites();
                     click_row(w, 0);
                 }),
        password);
    QCOMPARE(password_of(fake, "live", "1.ts",
                 [&] {
                     w._lists->show_recent_channels();
                     click_row(w, 0);
                 }),
        password);
    QCOMPARE(password_of(fake, "live", "1.ts",
                 [&] {
                     QVERIFY(menuclicks::choose_in_bar(
                         w, "View", { "Recent Streams", "Channel 1 (Last played)" }));
                 }),
        password);
    QCOMPARE(password_of(fake, "movie", "77.mp4", [&] { watch_later_row_watched(w); }), password);
    QCOMPARE(recent_urls(w).filter("***"), QStringList());

    w.close();
    w.videoWidget->cleanup();
    file = file_text(home.configDir());
    QVERIFY(file.contains("/live/joe/***/1.ts"));
    QVERIFY(!file.contains("s3cr"));
}

void TestSavedStreams::each_entry_plays_with_its_own_account()
{
    Panel panel;
    const QString &live = panel.live;
    const QString &film = panel.film;
    QVERIFY(!live.isEmpty() && !film.isEmpty());
    FakeXtreamServer &fake = panel.fake;
    const TempHome &home = panel.home;
    // Two saved accounts of one server and user name, each with its password.
    fake.add_account("joe", "pwA");
    fake.add_account("joe", "pwB");
    fake.serve_stream("live", "joe", "pwA", "1", "ts", live);
    fake.serve_stream("movie", "joe", "pwB", "77", "mp4", film);
    fake.set_answer("get_vod_info", "77", R"({"info":{"genre":"Drama","plot":"Plot."}})");
    Installed installed;

    {
        MainWindow w;
        QVERIFY(show_player_window(w));
        w._xtream_controller->load_account("A", "joe", "pwA", fake.server_url());
        QSignalSpy started(w.videoWidget, &MPVWidget::playbackStarted);
        w._playback->play_channel(fake.server_url() + "/live/joe/pwA/1.ts",
            QStringLiteral("Channel 1"),
            QVariantMap { { "kind", "live" }, { "meta", QVariantMap { { "stream_id", 1 } } } });
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
        w._lists->add_to_favorites(
            fake.server_url() + "/live/joe/pwA/1.ts", QStringLiteral("Channel 1"));
        w._xtream_controller->load_account("B", "joe", "pwB", fake.server_url());
        w._detail->show_movie("77", "Clip", QVariantMap());
        QTRY_VERIFY_WITH_TIMEOUT(w._channel_list->state().showing_detail, WAIT_MS);
        QTest::mouseClick(w.detailContainer->detailWatchLaterButton, Qt::LeftButton);
        // A is opened last, so B comes first among the saved accounts.
        w._xtream_controller->load_account("A", "joe", "pwA", fake.server_url());
        w._sources->set_startup_action("lastChannel");
        w.close();
        w.videoWidget->cleanup();
    }
    const QString file = file_text(home.configDir());
    QVERIFY(!file.contains("pwA") && !file.contains("pwB"));
    // Every entry of A's address names A: by server and user name alone, B's
    // password would stand in.
    const Json saved = Json::parse(file.toStdString());
    QCOMPARE(settings::get_text(saved["lastChannel"], "account"), QStringLiteral("A"));
    QCOMPARE(settings::get_text(saved["recentChannels"][0], "account"), QStringLiteral("A"));
    QCOMPARE(settings::get_text(saved["favorites"][0], "account"), QStringLiteral("A"));

    MainWindow w;
    QVERIFY(show_player_window(w));
    QTRY_COMPARE_WITH_TIMEOUT(
        settings::get_text(w.config()["xtreamAccounts"][0], "password"), QString("pwB"), WAIT_MS);
    QCOMPARE(password_of(fake, "live", "1.ts", [&] { w._sources->run_startup_action(); }),
        QStringLiteral("pwA"));
    QCOMPARE(password_of(fake, "live", "1.ts",
                 [&] {
                     w._lists->show_favorites();
                     click_row(w, 0);
                 }),
        QStringLiteral("pwA"));

    // With A open, B's film opens under B's login.
    w._xtream_controller->load_account("A", "joe", "pwA", fake.server_url());
    QCOMPARE(password_of(fake, "movie", "77.mp4", [&] { watch_later_row_watched(w); }),
        QStringLiteral("pwB"));
    QCOMPARE(fake.api_requests().last().param("password"), QStringLiteral("pwB"));
    w.close();
    w.videoWidget->cleanup();
}

void TestSavedStreams::without_a_store()
{
    Panel panel;
    const QString &live = panel.live;
    QVERIFY(!live.isEmpty());
    FakeXtreamServer &fake = panel.fake;
    const TempHome &home = panel.home;
    fake.add_account("alice", "alpw");
    fake.serve_stream("live", "alice", "alpw", "202", "ts", live);
    // A playlist's channel: the panel's address form with credentials of no
    // saved account.
    fake.serve_stream("live", "bob", "bobpw", "5", "ts", live);
    Installed installed;
    installed.creds->set_unavailable(true);

    const std::string s = fake.server_url().toStdString();
    const Json account { { "name", "Acc" }, { "username", "alice" }, { "password", "alpw" },
        { "server", s } };
    const std::string masked = s + "/live/alice/***/202.ts";
    const std::string m3u = s + "/live/bob/bobpw/5.ts";
    QVERIFY(home.write_settings(QByteArray::fromStdString(Json { { "startupAction", "lastChannel" },
        { "xtreamAccounts", Json::array({ account }) },
        { "lastChannel", Json { { "name", "Two" }, { "url", masked } } },
        { "recentChannels",
            Json::array({ Json { { "name", "Two" }, { "url", masked }, { "type", "live" } } }) },
        { "favorites",
            Json::array({ Json { { "name", "Gone" }, { "url", s + "/live/carol/***/9.ts" } },
                Json { { "name", "Five" },
                    { "url", m3u } } }) } }.dump())));

    MainWindow w;
    QVERIFY(show_player_window(w));
    QCOMPARE(password_of(fake, "live", "202.ts", [&] { w._sources->run_startup_action(); }),
        QStringLiteral("alpw"));
    QCOMPARE(recent_urls(w), QStringList { QString::fromStdString(s + "/live/alice/alpw/202.ts") });

    // The playlist's address plays as stored.
    w._lists->show_favorites();
    QCOMPARE(password_of(fake, "live", "5.ts", [&] { click_row(w, 1); }), QStringLiteral("bobpw"));
    // No account of that server and user: the user is told, the panel is not asked.
    installed.prompts.boxes.clear();
    w._lists->show_favorites();
    click_row(w, 0);
    QTRY_COMPARE(installed.prompts.boxes.size(), 1);
    QVERIFY(installed.prompts.boxes.first().contains("is no longer saved"));
    QCOMPARE(fake.passwords_for("live", "9.ts"), QStringList());

    w._lists->add_to_favorites(QString::fromStdString(m3u) + "?x=1", QStringLiteral("Five again"));
    w.close();
    w.videoWidget->cleanup();
    const QString file = file_text(home.configDir());
    QVERIFY(file.contains(QString::fromStdString(m3u) + "?x=1"));
    QVERIFY(!file.contains("/live/alice/alpw/"));
}

void TestSavedStreams::edited_password_is_used_at_once()
{
    Panel panel;
    const QString &live = panel.live;
    QVERIFY(!live.isEmpty());
    FakeXtreamServer &fake = panel.fake;
    fake.add_account("joe", "old");
    fake.add_account("joe", "n3w");
    for (const char *password : { "old", "n3w" })
        fake.serve_stream("live", "joe", password, "1", "ts", live);
    fake.set_categories("live", R"([{"category_id":"1","category_name":"News"}])");
    fake.set_answer("get_live_streams", "1", FakeXtreamServer::live_streams(2));
    Installed installed;

    MainWindow w;
    QVERIFY(show_player_window(w));
    const auto click = [&](const QString &text) {
        const auto found = w.sidebar->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        click_item(w.sidebar, found.first());
    };
    w._xtream_controller->load_account("Acc", "joe", "old", fake.server_url());
    click("LIVE TV");
    QTRY_VERIFY_WITH_TIMEOUT(!w.sidebar->findItems("News", Qt::MatchExactly).isEmpty(), WAIT_MS);
    click("News");
    QTRY_COMPARE_WITH_TIMEOUT(w.sidebar->count(), 2, WAIT_MS);
    // Played (so a recent entry) and starred with the password it had.
    QCOMPARE(password_of(fake, "live", "1.ts", [&] { click_row(w, 0); }), QStringLiteral("old"));
    w._lists->add_to_favorites(w.sidebar->item(0)->data(Qt::UserRole).toString(), "Channel 1");

    // Edit › OK with another password, the account still open.
    bool edited = false;
    when_modal("Manage Playlists", [&](QDialog *dialog) {
        auto *d = qobject_cast<dialogs::PlaylistManagerDialog *>(dialog);
        d->xtream_list->setCurrentItem(d->xtream_list->findItems("Acc", Qt::MatchExactly).value(0));
        when_modal("Xtream API Account", [&](QDialog *form) {
            form->findChild<QLineEdit *>("xtream_pass_input")->setText("n3w");
            form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            edited = true;
        });
        QTest::mouseClick(d->edit_xtream_button, Qt::LeftButton);
        d->accept();
    });
    w._source_dialogs->show_playlist_manager();
    QVERIFY(edited);

    // The rows on screen, the favourite, the recent entry and the requests.
    QCOMPARE(w.sidebar->count(), 2);
    QCOMPARE(password_of(fake, "live", "1.ts", [&] { click_row(w, 0); }), QStringLiteral("n3w"));
    QCOMPARE(password_of(fake, "live", "1.ts",
                 [&] {
                     w._lists->show_favorites();
                     click_row(w, 0);
                 }),
        QStringLiteral("n3w"));
    QCOMPARE(password_of(fake, "live", "1.ts",
                 [&] {
                     w._lists->show_recent_channels();
                     click_row(w, 0);
                 }),
        QStringLiteral("n3w"));
    const qsizetype asked = fake.api_requests().size();
    w._xtream_controller->load_categories("live");
    QTRY_VERIFY_WITH_TIMEOUT(fake.api_requests().size() > asked, WAIT_MS);
    QCOMPARE(fake.api_requests().last().param("password"), QStringLiteral("n3w"));
    QCOMPARE(settings::get_text(w.config()["lastXtreamAccount"], "password"), QString("n3w"));

    w.close();
    w.videoWidget->cleanup();
    const QString file = file_text(panel.home.configDir());
    QVERIFY(!file.contains("/n3w/") && !file.contains("/old/"));
    QVERIFY(file.contains("/live/joe/***/1.ts"));
}

// A stream of a saved account fails to start: the words over the offline
// clip say that the server refused the account's password only where the
// panel says so itself, in either of its ways; while it takes the login, the
// words of any failed stream stay.
void TestSavedStreams::refused_password_is_said_over_the_clip_data()
{
    QTest::addColumn<QString>("panel"); // "auth 0", "401", "takes it"
    QTest::newRow("refused with auth 0") << "auth 0";
    QTest::newRow("refused with 401") << "401";
    QTest::newRow("login taken") << "takes it";
}
void TestSavedStreams::refused_password_is_said_over_the_clip()
{
    QFETCH(QString, panel);
    Panel p;
    FakeXtreamServer &fake = p.fake;
    fake.add_account("joe", panel == "takes it" ? "old" : "n3w");
    if (panel == "401")
        fake.set_refusal(FakeXtreamServer::Refusal::Status401);
    Installed installed;
    MainWindow w;
    QVERIFY(show_player_window(w));
    w._xtream_controller->load_account("Acc", "joe", "old", fake.server_url());
    QSignalSpy failed(w.videoWidget, &MPVWidget::playbackFailed);
    // Not served: the stream fails as a dead one does.
    w._playback->play_channel(fake.server_url() + "/live/joe/old/1.ts", QStringLiteral("One"),
        QVariantMap { { "kind", "live" }, { "meta", QVariantMap { { "stream_id", 1 } } } });
    QVERIFY(failed.wait(WAIT_MS) || failed.count() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(w._playback->offline_playback_active(), WAIT_MS);
    const QString headline = QStringLiteral("This channel cannot be played right now\n");
    if (panel == "takes it") {
        QTRY_VERIFY_WITH_TIMEOUT(!fake.api_requests().isEmpty(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!w._xtream_controller->login_check_running(), WAIT_MS);
        QCoreApplication::processEvents();
        QCOMPARE(w.videoWidget->caption_text(),
            headline
                + "The stream did not answer or was refused. Try again later or choose another "
                  "channel.");
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(w.videoWidget->caption_text(),
            headline
                + "The server refused the password of the account 'Acc'. Enter it again with "
                  "Edit in Manage Playlists.",
            WAIT_MS);
    }
    // The panel was asked with the password the stream carried.
    const FakeXtreamServer::ApiRequest asked = fake.api_requests().last();
    QCOMPARE(asked.param("password"), QStringLiteral("old"));
    QVERIFY(!asked.names().contains("action"));
    w.close();
    w.videoWidget->cleanup();
}

// The window closes while the panel is being asked about a failed stream's
// login: the check ends with it, so its answer reaches no closing window.
void TestSavedStreams::login_check_ends_with_the_window()
{
    Panel p;
    FakeXtreamServer &fake = p.fake;
    fake.add_account("joe", "n3w");
    fake.hold(QString());
    Installed installed;
    MainWindow w;
    QVERIFY(show_player_window(w));
    w._xtream_controller->load_account("Acc", "joe", "old", fake.server_url());
    w._playback->play_channel(fake.server_url() + "/live/joe/old/1.ts", QStringLiteral("One"),
        QVariantMap { { "kind", "live" }, { "meta", QVariantMap { { "stream_id", 1 } } } });
    QTRY_VERIFY_WITH_TIMEOUT(fake.hits(QString()) > 0, WAIT_MS);
    QVERIFY(w._xtream_controller->login_check_running());
    w.close();
    QVERIFY(!w._xtream_controller->login_check_running());
    w.videoWidget->cleanup();
}

QTEST_MAIN(TestSavedStreams)
#include "test_saved_streams.moc"
