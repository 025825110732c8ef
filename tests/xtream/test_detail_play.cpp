// Watching from a detail page in the real window under Xvfb: Watch plays
// the film, Stop brings the page back unchanged; a channel played in
// between ends the way back; a film stopped at 30 s of 60 offers
// "Resume Playback" on the next Watch and starts there when accepted; the
// guide of a live channel played before does not follow into the film.

#include "main_window.h"
#include "playback_controller.h"

#include "channels/channel_list_controller.h"
#include "clips.h"
#include "fake_xtream.h"
#include "loopback_server.h"
#include "overlay_controller.h"
#include "temp_home.h"
#include "window_fixture.h"
#include "xtream_fixtures.h"

#include "config_values.h"
#include "credential_store.h"
#include "detail_controller.h"
#include "detail_page.h"
#include "guide_display_controller.h"
#include "mpv_widget.h"
#include "overlay_state.h"
#include "placeholder_video.h"
#include "playlist_manager_dialog.h"
#include "prompts.h"
#include "when_modal.h"
#include "resume_tracker.h"
#include "xtream_controller.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QtTest>

using settings::Json;

namespace {

constexpr int WAIT_MS = 20000;

struct ResumePrompts : RecordingPrompts
{
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    // What the video area shows behind the question.
    std::function<QString()> behind;
    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        boxes << "question|" + title + "|" + text;
        if (behind)
            boxes << "behind|" + behind();
        return answer;
    }
};

} // namespace

class TestDetailPlay : public QObject
{
    Q_OBJECT
private slots:
    void watch_stop_returns_and_resumes();
    void removing_the_account_after_its_film_ended();
};

void TestDetailPlay::watch_stop_returns_and_resumes()
{
    TempHome home;
    const QString film = testclips::mp4_clip(60);
    const QString live = testclips::ts_clip(4);
    QVERIFY(!film.isEmpty() && !live.isEmpty());
    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", "s3cret");
    fake.serve_stream("movie", "joe", "s3cret", "77", "mp4", film);
    fake.serve_stream("live", "joe", "s3cret", "1", "ts", live);
    fake.set_answer("get_vod_info", "77", R"({"info":{"genre":"Drama","plot":"Plot."}})");

    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    settings::install_credential_store(creds);
    ResumePrompts prompts;
    Prompts::install(&prompts);
    const auto restore = qScopeGuard([] {
        Prompts::install(nullptr);
        settings::install_credential_store(nullptr);
    });

    MainWindow w;
    QVERIFY(show_player_window(w));
    w.videoWidget->position_emit_interval = 0.25;
    w._xtream_controller->load_account("Acc", "joe", "s3cret", fake.server_url());

    w._detail->show_movie("77", "Clip", QVariantMap());
    QTRY_VERIFY_WITH_TIMEOUT(w._channel_list->state().showing_detail, WAIT_MS);
    xtream::DetailPage *p = w.detailContainer;
    const QString page_html = p->detailSummary->toHtml();
    const QString key = QStringLiteral("%1|joe|movie|77").arg(fake.server_url());
    QSignalSpy started(w.videoWidget, &MPVWidget::playbackStarted);

    // Watch, Stop: the page as it was.
    QTest::mouseClick(p->detailWatchButton, Qt::LeftButton);
    QCOMPARE(w.rightStack->currentIndex(), 0);
    QVERIFY(w._channel_list->state().detail_return_active);
    QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
    // The start may have been the idle picture's, on a slow machine.
    const auto newest_type = [&w] {
        const auto &recent = w._channel_list->state().user_lists.recent_channels;
        return recent.empty() ? QString() : settings::get_text(recent[0], "type");
    };
    QTRY_COMPARE_WITH_TIMEOUT(newest_type(), QStringLiteral("movie"), WAIT_MS);
    QCOMPARE(
        settings::get_text(w._channel_list->state().user_lists.recent_channels[0], "resume_key"),
        key);
    QCOMPARE(w.windowTitle().contains("Clip"), true);
    w._toolbar_stop();
    QVERIFY(w._channel_list->state().showing_detail);
    QCOMPARE(w.rightStack->currentIndex(), 1);
    QCOMPARE(p->detailSummary->toHtml(), page_html);
    QVERIFY(p->detailWatchButton->isEnabled());

    // Watch, a channel, Stop: the idle picture, not the page.
    started.clear();
    QTest::mouseClick(p->detailWatchButton, Qt::LeftButton);
    QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
    const QVariantMap live_meta { { "kind", "live" },
        { "meta", QVariantMap { { "stream_id", 1 }, { "epg_channel_id", "live.one" } } } };
    w._playback->play_channel(
        fake.server_url() + "/live/joe/s3cret/1.ts", QStringLiteral("Live"), live_meta);
    QVERIFY(!w._channel_list->state().detail_return_active);
    w._toolbar_stop();
    QVERIFY(!w._channel_list->state().showing_detail);
    QCOMPARE(w.rightStack->currentIndex(), 0);

    // Stopped at 30 s of 60: the next Watch asks, Yes starts there.
    w._detail->show_movie("77", "Clip", QVariantMap());
    QTRY_VERIFY_WITH_TIMEOUT(w._channel_list->state().showing_detail, WAIT_MS);
    // A live channel's guide in place when Watch is clicked.
    w._guide_display->set_live_context(Json { { "stream_id", nullptr }, { "account", nullptr },
        { "tvg_id", "live.one" }, { "channel_name", "Live" }, { "logo", nullptr } });
    QVERIFY(
        w._guide_display->live_context().is_object() && !w._guide_display->live_context().empty());
    started.clear();
    QTest::mouseClick(p->detailWatchButton, Qt::LeftButton);
    // The live channel's guide does not follow into the film.
    QVERIFY(w._guide_display->live_context().is_null() || w._guide_display->live_context().empty());
    QVERIFY(!w._channel_list->state().user_lists.recent_channels[0].contains("epg_ctx"));
    QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
    w.videoWidget->player->command({ "seek", "30", "absolute" });
    QTRY_VERIFY_WITH_TIMEOUT(
        w._resume->positions().value(key.toStdString(), Json::object()).value("position", 0.0) >= 30.0,
        WAIT_MS);
    w._toolbar_stop();
    QVERIFY(w._channel_list->state().showing_detail);
    const double saved = w._resume->positions().at(key.toStdString()).at("position").get<double>();
    QCOMPARE(w._resume->positions().at(key.toStdString()).at("duration").get<double>(), 60.0);

    prompts.boxes.clear();
    started.clear();
    // The question stands over the idle picture, not the film's last frame.
    prompts.behind = [&w] {
        const playback::PlaybackController &pc = *w._playback;
        const bool idle = pc.uses_placeholder_clip() && pc.placeholder_video()
            ? pc.placeholder_video()->isVisible()
            : w.videoPlaceholder && w.videoPlaceholder->isVisible();
        return QString(idle ? "idle picture" : "video");
    };
    QTest::mouseClick(p->detailWatchButton, Qt::LeftButton);
    QCOMPARE(prompts.boxes.size(), 2);
    QVERIFY2(prompts.boxes.first().startsWith("question|Resume Playback|Resume from 0:3"),
        qPrintable(prompts.boxes.first()));
    QVERIFY(prompts.boxes.first().endsWith("? (Total 1:00)"));
    QCOMPARE(prompts.boxes.at(1), QStringLiteral("behind|idle picture"));
    prompts.behind = nullptr;
    QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(w._overlay_ctl->state().play_pos >= saved - 1.0, WAIT_MS);

    // Positions moved since the last save request reach the file at close.
    w.close();
    w.videoWidget->cleanup();
    const Json doc = settings::parse_json(read_file(QDir(home.configDir()).filePath("config.json")));
    QVERIFY(doc["resumePositions"].contains(key.toStdString()));
    QVERIFY(doc["resumePositions"][key.toStdString()]["position"].get<double>() >= saved - 1.0);
}

// A film of the open account played to its end, then the account removed in
// Manage Playlists: the video area shows the idle picture, not the film's
// last frame, and the emptied list's search box names no section.
void TestDetailPlay::removing_the_account_after_its_film_ended()
{
    TempHome home;
    const QString film = testclips::mp4_clip(2);
    QVERIFY(!film.isEmpty());
    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", "s3cret");
    fake.serve_stream("movie", "joe", "s3cret", "77", "mp4", film);
    fake.set_answer("get_vod_streams", "5",
        R"([{"stream_id":77,"name":"Clip","container_extension":"mp4"}])");
    fake.set_answer("get_vod_info", "77", R"({"info":{"plot":"Plot."}})");
    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    settings::install_credential_store(creds);
    ResumePrompts prompts; // "Confirm Remove": Yes
    Prompts::install(&prompts);
    const auto restore = qScopeGuard([] {
        Prompts::install(nullptr);
        settings::install_credential_store(nullptr);
    });

    MainWindow w;
    QVERIFY(show_player_window(w));
    w._xtream_controller->load_account("Acc", "joe", "s3cret", fake.server_url());
    w._xtream_controller->load_items("vod", "5", "Films");
    QTRY_COMPARE_WITH_TIMEOUT(w.searchEdit->placeholderText(), QStringLiteral("Search movies..."),
        WAIT_MS);
    w._detail->show_movie("77", "Clip", QVariantMap());
    QTRY_VERIFY_WITH_TIMEOUT(w._channel_list->state().showing_detail, WAIT_MS);
    QSignalSpy ended(w.videoWidget, &MPVWidget::streamEnded);
    QTest::mouseClick(w.detailContainer->detailWatchButton, Qt::LeftButton);
    QVERIFY(ended.wait(WAIT_MS) || ended.count() > 0);
    const auto idle = [&w] {
        const playback::PlaybackController &pc = *w._playback;
        return pc.uses_placeholder_clip() && pc.placeholder_video()
            ? pc.placeholder_video()->isVisible()
            : w.videoPlaceholder && w.videoPlaceholder->isVisible();
    };
    QVERIFY(!idle()); // the film's last frame

    bool seen = false;
    when_modal("Manage Playlists", [&](QDialog *dialog) {
        seen = true;
        auto *d = qobject_cast<dialogs::PlaylistManagerDialog *>(dialog);
        const auto rows = d->xtream_list->findItems("Acc", Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        d->xtream_list->setCurrentItem(rows.first());
        QTest::mouseClick(d->remove_xtream_button, Qt::LeftButton);
        d->reject();
    });
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(seen);
    QVERIFY(prompts.boxes.contains("question|Confirm Remove|Remove account 'Acc'?"));
    QVERIFY(!w._xtream_controller->account());
    QCOMPARE(w.sidebar->count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(idle(), WAIT_MS);
    QCOMPARE(w.searchEdit->placeholderText(), QStringLiteral("Search streams..."));
    QVERIFY(w.searchEdit->isEnabled());
}

QTEST_MAIN(TestDetailPlay)
#include "test_detail_play.moc"
