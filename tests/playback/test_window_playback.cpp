// The real main window under Xvfb playing generated clips served by the
// loopback server: a click on a channel row starts it, next and previous,
// a dead address falls back to the offline clip (or the red status line when
// that clip is missing), pause and resume, stop and the idle clip, volume and
// mute kept in the settings, a recording ffprobe reads, a screenshot, a
// dropped file and an address typed into Open Stream; a minimised window
// draws no frame; the shortcut letters pressed in the channel list.

#include "channels/channel_list_controller.h"
#include "channels/recent_menu.h"
#include "main_window.h"
#include "config_store.h"
#include "menu_bar.h"
#include "network_controller.h"
#include "pip_controller.h"
#include "playback_controller.h"
#include "player_controls.h"

#include "clips.h"
#include "config_json.h"
#include "loopback_server.h"
#include "mpv_render.h"
#include "mpv_widget.h"
#include "open_stream_dialog.h"
#include "placeholder_video.h"
#include "playlist_workers.h"
#include "prompts.h"
#include "recorder.h"
#include "resume_tracker.h"
#include "small_widgets.h"
#include "temp_home.h"
#include "when_modal.h"
#include "window_fixture.h"
#include "platform/runtime.h"
#include "floating_toolbar.h"
#include "fullscreen_keys.h"
#include "overlay_controller.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
constexpr int WAIT_MS = 20000;

struct AnsweringPrompts : Prompts
{
    QStringList warnings;
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        warnings << title + "|" + text;
    }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        warnings << title + "|" + text;
    }
};

double time_pos(MPVWidget *w)
{
    try {
        return w->player->get_property("time-pos").toDouble();
    } catch (...) {
        return -1;
    }
}
} // namespace

class TestWindowPlayback : public QObject, WindowFixture
{
    Q_OBJECT

    AnsweringPrompts prompts;
    QString rec_dir, shot_dir, clip_ts, clip_mp4, clip_interlaced;

    // Plays an address as a channel and waits for the confirmed start.
    bool play_and_wait(const char *path, const QString &name)
    {
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_playback->play_channel(server->url(QString::fromLatin1(path)), name);
        return started.wait(WAIT_MS) || started.count() > 0;
    }

    // Clicks the row as the user does and waits for the confirmed start.
    bool click_and_wait(int row)
    {
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        click_item(window->sidebar, window->sidebar->item(row));
        return started.wait(WAIT_MS) || started.count() > 0;
    }

public:
    // The program's own first step: GL contexts in one share group.
    static void initMain() { platform::prepare_process(); }

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempHome>();
        rec_dir = home->filePath("rec");
        shot_dir = home->filePath("shots");
        home->env().set("IPTV_RECORDINGS_DIR", rec_dir);
        home->env().set("IPTV_SCREENSHOTS_DIR", shot_dir);
        clip_ts = testclips::ts_clip(8);
        clip_mp4 = testclips::mp4_clip(4);
        clip_interlaced = testclips::interlaced_ts_clip(8);
        QVERIFY(!clip_ts.isEmpty() && !clip_mp4.isEmpty() && !clip_interlaced.isEmpty());
        server = std::make_unique<LoopbackServer>();
        server->serve_file("/a.ts", clip_ts, "video/MP2T");
        server->serve_file("/b.ts", clip_ts, "video/MP2T");
        server->serve_file("/movie/u/secret/7.ts", clip_ts, "video/MP2T");
        server->serve_file("/i.ts", clip_interlaced, "video/MP2T");
        server->serve_file("/short.ts", testclips::ts_clip(2), "video/MP2T");
        // Long enough that a pause reached late on a busy machine still
        // leaves seconds to play after it.
        server->serve_file("/film.ts", testclips::ts_clip(40), "video/MP2T");

        QVERIFY(open_window(prompts));
        show_channel_rows(*window,
            { { "Alpha", server->url("/a.ts") }, { "News: 24/7", server->url("/b.ts") },
                { "Dead", server->url("/missing.ts") } });
    }

    void cleanupTestCase() { close_window(); }

    void opens_with_the_idle_clip()
    {
        QVERIFY(window->_playback->uses_placeholder_clip());
        QVERIFY(window->_playback->placeholder_video()->isVisible());
        QVERIFY(window->_playback->should_show_placeholder());
        QTRY_VERIFY_WITH_TIMEOUT(window->_playback->placeholder_video()->is_playing(), WAIT_MS);
        // The player's surface beneath the clip is not composed while covered,
        // yet has its context, so a channel starts without waiting for one.
        GLVideoSurface *surface = window->videoWidget->_gl_surface;
        QVERIFY(surface);
        QTRY_VERIFY_WITH_TIMEOUT(surface->isHidden(), WAIT_MS);
        QVERIFY(surface->has_render_context());
    }

    void click_plays_the_channel()
    {
        QVERIFY(click_and_wait(0));
        GLVideoSurface *surface = window->videoWidget->_gl_surface;
        QVERIFY(surface->isVisible());
        const quint64 drawn = surface->frames_drawn();
        QTRY_VERIFY_WITH_TIMEOUT(surface->frames_drawn() > drawn, WAIT_MS);
        QCOMPARE(window->windowTitle(), QStringLiteral("Alpha"));
        QCOMPARE(window->_channel_list->state().current_channel_index, 0);
        QCOMPARE(window->_playback->now.channel_name, std::optional<QString>("Alpha"));
        QVERIFY(!window->_playback->placeholder_video()->isVisible());
        QVERIFY(!window->_playback->should_show_placeholder());
        QVERIFY(!window->statusLabel->isVisible());
        const auto last = window->config()["lastChannel"];
        QCOMPARE(QString::fromStdString(last["url"].get<std::string>()), server->url("/a.ts"));
        QCOMPARE(QString::fromStdString(last["name"].get<std::string>()), QStringLiteral("Alpha"));
    }

    // Every start remembers the stream in front of the stored recent list,
    // once per address, and re-applies the background download cap.
    void starts_update_the_recent_list_and_the_download_cap()
    {
        std::optional<std::int64_t> cap;
        window->_playlist_workers->other_rate_worker_count = [] { return qsizetype(1); };
        window->_playlist_workers->set_other_rate_limit = [&](std::int64_t v) { cap = v; };
        // A failing check below must not leave the window calling into this frame.
        const auto unhook = qScopeGuard([this] {
            window->_playlist_workers->other_rate_worker_count = nullptr;
            window->_playlist_workers->set_other_rate_limit = nullptr;
        });
        // From Alpha with nothing remembered, whatever ran before; the dead
        // row's offline clip also reports a start, so each wait checks it was
        // not that.
        window->_channel_list->state().current_channel_index = 0;
        window->_channel_list->state().user_lists.recent_channels = settings::Json::array();
        window->_recent->save_recent_channels();
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_playback->play_next_channel();
        QVERIFY(started.wait(WAIT_MS));
        QVERIFY(!window->_playback->offline_playback_active());
        window->_playback->play_previous_channel();
        QVERIFY(started.wait(WAIT_MS));
        QVERIFY(!window->_playback->offline_playback_active());
        QVERIFY(cap && *cap > 0);

        const auto stored = window->config()["recentChannels"];
        QCOMPARE(stored.size(), size_t(2));
        QCOMPARE(QString::fromStdString(stored[0]["url"].get<std::string>()), server->url("/a.ts"));
        QCOMPARE(
            QString::fromStdString(stored[0]["name"].get<std::string>()), QStringLiteral("Alpha"));
        QCOMPARE(QString::fromStdString(stored[1]["name"].get<std::string>()),
            QStringLiteral("News: 24/7"));
        QCOMPARE(window->_channel_list->state().user_lists.recent_channels.size(), size_t(2));

        // A film without a key is remembered under its address as the key,
        // with the password of a stream address masked: the key is kept in
        // the settings file. An Xtream item's kind becomes the entry type.
        window->_playback->play_single_source(
            server->url("/b.ts"), "Film", std::nullopt, std::nullopt, QStringLiteral("movie"));
        QVERIFY(started.wait(WAIT_MS));
        QVERIFY(!window->_playback->offline_playback_active());
        const auto film = window->config()["recentChannels"][0];
        QCOMPARE(
            QString::fromStdString(film["resume_key"].get<std::string>()), server->url("/b.ts"));
        QCOMPARE(film["type"], settings::Json("movie"));
        window->config()["xtreamAccounts"] = settings::Json::array({ { { "name", "Panel" },
            { "server", server->url("/").chopped(1).toStdString() }, { "username", "u" },
            { "password", "secret" } } });
        window->_playback->play_single_source(server->url("/movie/u/secret/7.ts"), "Panel film",
            std::nullopt, std::nullopt, QStringLiteral("movie"));
        QVERIFY(started.wait(WAIT_MS));
        QCOMPARE(window->_playback->now.resume_key.value_or(QString()),
            server->url("/movie/u/***/7.ts"));
        QCOMPARE(QString::fromStdString(
                     window->config()["recentChannels"][0]["resume_key"].get<std::string>()),
            server->url("/movie/u/***/7.ts"));
        window->_channel_list->state().current_channel_index = 0;
        window->_playback->play_channel(server->url("/a.ts"), QStringLiteral("Alpha"),
            QVariantMap { { QStringLiteral("kind"), QStringLiteral("live") } });
        QVERIFY(started.wait(WAIT_MS));
        QVERIFY(!window->_playback->offline_playback_active());
        const auto live = window->config()["recentChannels"][0];
        QCOMPARE(live["type"], settings::Json("live"));
        QVERIFY(!live.contains("resume_key"));
        QCOMPARE(window->config()["recentChannels"].size(), size_t(3));
        window->config().erase("xtreamAccounts");
    }

    void next_and_previous_follow_the_rows()
    {
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_playback->play_next_channel();
        QVERIFY(started.wait(WAIT_MS));
        QCOMPARE(window->windowTitle(), QStringLiteral("News: 24/7"));
        QCOMPARE(window->_channel_list->state().current_channel_index, 1);
        window->_playback->play_previous_channel();
        QVERIFY(started.wait(WAIT_MS));
        QCOMPARE(window->windowTitle(), QStringLiteral("Alpha"));
        // Before the first row comes the last one.
        window->_channel_list->state().current_channel_index = 0;
        window->_playback->play_previous_channel();
        QCOMPARE(window->_channel_list->state().current_channel_index, 2);
    }

    // A switch from a playing channel waits on libmpv only for the load (the
    // unpause is queued, and the load itself ends the running stream), and
    // the started reaction asks nothing of it.
    void channel_switch_waits_on_libmpv_only_for_the_load()
    {
        QVERIFY(click_and_wait(0));
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        QSignalSpy ended(window->videoWidget, &MPVWidget::playbackEnded);
        const quint64 before = MpvPlayer::sync_calls_on_this_thread();
        click_item(window->sidebar, window->sidebar->item(1));
        QCOMPARE(MpvPlayer::sync_calls_on_this_thread() - before, quint64(1));
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
        QCOMPARE(window->_channel_list->state().current_channel_index, 1);
        // The replaced stream's end came while the new one was starting.
        QVERIFY(!ended.isEmpty());
        QCOMPARE(ended[0][0].toString(), QStringLiteral("stop"));
        const quint64 at_start = MpvPlayer::sync_calls_on_this_thread();
        window->_playback->on_playback_started();
        QCOMPARE(MpvPlayer::sync_calls_on_this_thread() - at_start, quint64(0));
    }

    // Deinterlacing (on by default) reaches the player with a start; a choice
    // made from the menu holds through the next starts.
    void deinterlace_follows_the_setting_across_starts()
    {
        QVERIFY(click_and_wait(0));
        QVERIFY(window->_controls->is_deinterlace_enabled());
        window->_controls->toggle_deinterlace(false);
        QVERIFY(click_and_wait(1));
        QVERIFY(!window->_controls->is_deinterlace_enabled());
        window->_controls->toggle_deinterlace(true);
        QVERIFY(click_and_wait(0));
        QVERIFY(window->_controls->is_deinterlace_enabled());
    }

    // With the switch on, only frames flagged interlaced are deinterlaced:
    // an interlaced clip reaches the screen deinterlaced at its own frame
    // rate, a progressive one is not doubled (libmpv's own switch would hand
    // out a frame per field for both).
    void deinterlace_touches_only_interlaced_frames()
    {
        QCOMPARE(testclips::interlaced_frames(clip_interlaced), 10);
        QCOMPARE(testclips::interlaced_frames(clip_ts), 0);
        MpvPlayer *p = window->videoWidget->player.get();
        // The shown frame's flag and the frame rate out of the filters
        // against the stream's; unknown (-1) until a frame is shown.
        const auto shown_interlaced = [p]() -> int {
            try {
                return p->get_property("video-frame-info/interlaced").toBool() ? 1 : 0;
            } catch (...) {
                return -1;
            }
        };
        const auto rate_ratio = [p]() -> double {
            try {
                return p->get_property("estimated-vf-fps").toDouble()
                    / p->get_property("container-fps").toDouble();
            } catch (...) {
                return -1;
            }
        };
        const auto near_one = [](double r) { return r > 0.8 && r < 1.2; };

        window->_controls->toggle_deinterlace(false);
        QVERIFY(play_and_wait("/i.ts", "Interlaced"));
        QTRY_COMPARE_WITH_TIMEOUT(shown_interlaced(), 1, WAIT_MS);

        window->_controls->toggle_deinterlace(true);
        QVERIFY(play_and_wait("/i.ts", "Interlaced"));
        QTRY_COMPARE_WITH_TIMEOUT(shown_interlaced(), 0, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(near_one(rate_ratio()), WAIT_MS);
        QVERIFY(!p->get_property("deinterlace").toBool());

        QVERIFY(click_and_wait(0)); // progressive
        QTRY_COMPARE_WITH_TIMEOUT(shown_interlaced(), 0, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(near_one(rate_ratio()), WAIT_MS);
        QVERIFY(window->_controls->is_deinterlace_enabled());
    }

    // A stream that has ended (kept open on its last frame) is not recorded:
    // R leaves no file and no dot.
    void r_after_the_end_of_a_stream_records_nothing()
    {
        const QStringList before = QDir(rec_dir).entryList(QDir::Files);
        QSignalSpy ended(window->videoWidget, &MPVWidget::streamEnded);
        QVERIFY(play_and_wait("/short.ts", "Short"));
        QVERIFY(ended.wait(WAIT_MS) || ended.count() > 0);
        QTest::keyClick(window.get(), Qt::Key_R);
        window->floatingToolbar->record_btn->click();
        QVERIFY(!window->floatingToolbar->record_btn->isChecked());
        QVERIFY(!window->_recorder->active);
        QVERIFY(!window->recordIndicator->isVisible());
        QCOMPARE(QDir(rec_dir).entryList(QDir::Files), before);
        window->_recorder->update_menu_state();
        QVERIFY(!window->_menu_bar->toggle_record_action->isEnabled());
    }

    void dead_channel_plays_the_offline_clip()
    {
        QSignalSpy failed(window->videoWidget, &MPVWidget::playbackFailed);
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_channel_list->state().current_channel_index = 2;
        window->_playback->play_channel_at_index(2);
        QVERIFY(failed.wait(WAIT_MS) || failed.count() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(started.count() > 0, WAIT_MS);
        QCOMPARE(window->videoWidget->current_url.load(),
            std::optional<QString>(window->offline_video_path));
        QVERIFY(window->_playback->offline_playback_active());
        QVERIFY(!window->statusLabel->isVisible());
        // The clip is a dark ground without words: the player draws them over it.
        QVERIFY(window->videoWidget->has_caption());
        if (GLVideoSurface *surface = window->videoWidget->_gl_surface) {
            const auto has_words = [surface] {
                const QImage frame = surface->grabFramebuffer();
                for (int y = frame.height() / 3; y < frame.height() * 2 / 3; ++y)
                    for (int x = 0; x < frame.width(); x += 2)
                        if (qGray(frame.pixel(x, y)) > 200)
                            return true;
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(has_words(), WAIT_MS);
        }
        // Leaving the view ends the clip and brings the idle clip back, once.
        window->_playback->reset_offline_playback_if_active();
        QVERIFY(!window->_playback->offline_playback_active());
        QVERIFY(!window->videoWidget->has_caption());
        QVERIFY(window->_playback->placeholder_video()->isVisible());
    }

    void dead_channel_without_the_clip_shows_the_status_line()
    {
        const QString saved = window->offline_video_path;
        window->offline_video_path = home->filePath("no-such-offline.mp4");
        QSignalSpy failed(window->videoWidget, &MPVWidget::playbackFailed);
        window->_playback->play_channel_at_index(2);
        QVERIFY(failed.wait(WAIT_MS) || failed.count() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(window->statusLabel->isVisible(), WAIT_MS);
        QCOMPARE(window->statusLabel->text(), QStringLiteral("Channel error"));
        QVERIFY(window->_playback->status_timer()->isActive());
        window->offline_video_path = saved;
        // A new channel clears the line.
        QVERIFY(click_and_wait(0));
        QVERIFY(!window->statusLabel->isVisible());
    }

    // An offline clip that cannot be played is tried a bounded number of
    // times; then the status line says so and the player is left alone.
    void failing_offline_clip_is_not_restarted_without_bound()
    {
        const QString saved = window->offline_video_path;
        const QString broken = home->filePath("broken-offline.mp4");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        window->offline_video_path = broken;
        QSignalSpy failed(window->videoWidget, &MPVWidget::playbackFailed);
        window->_playback->play_channel_at_index(2);
        QTRY_VERIFY_WITH_TIMEOUT(window->statusLabel->isVisible(), WAIT_MS);
        const int failures = failed.count();
        QTest::qWait(1500);
        QCOMPARE(failed.count(), failures);
        QCOMPARE(failures, 1 + playback::PlaybackController::OFFLINE_CLIP_MAX_RETRIES + 1);
        window->offline_video_path = saved;
        QVERIFY(click_and_wait(0));
    }

    // A film (it has a resume key) paused and resumed goes on from exactly
    // where it was paused, although the widget drops its buffers on resume:
    // the whole film is read ahead on loopback, so without the seek back it
    // would go on near its end.
    void pause_then_resume_continues()
    {
        MPVWidget *w = window->videoWidget;
        QSignalSpy started(w, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(
            server->url("/film.ts"), "Film", std::nullopt, std::nullopt, QStringLiteral("movie"));
        QCOMPARE(
            window->_playback->now.resume_key, std::optional<QString>(server->url("/film.ts")));
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(w) > 1.0, WAIT_MS);
        QSignalSpy pauses(w, &MPVWidget::pauseToggled);
        w->player->set_property("pause", "yes");
        // This pause's own report, not a position left from before.
        QTRY_VERIFY_WITH_TIMEOUT(!pauses.isEmpty() && pauses.last().at(0).toBool(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(window->_playback->last_paused_position().has_value(), WAIT_MS);
        const double at = *window->_playback->last_paused_position();
        QVERIFY2(at < 20, qPrintable(QString("paused only at %1").arg(at)));
        w->player->set_property("pause", "no");
        QTRY_VERIFY_WITH_TIMEOUT(!window->_playback->last_paused_position().has_value(), WAIT_MS);
        double now = 0;
        QTRY_VERIFY_WITH_TIMEOUT((now = time_pos(w)) > at, WAIT_MS);
        // Far below the end of the film, with room for a busy machine.
        QVERIFY2(now < at + 10, qPrintable(QString("paused at %1, now %2").arg(at).arg(now)));
    }

    // Minimised, the player goes on but nothing is drawn; restored, the
    // frames come back.
    void minimised_window_draws_no_frame()
    {
        MPVWidget *w = window->videoWidget;
        auto *surface = w->findChild<GLVideoSurface *>();
        QVERIFY(surface);
        QVERIFY(click_and_wait(0));
        const quint64 before = surface->frames_drawn();
        QTRY_VERIFY_WITH_TIMEOUT(surface->frames_drawn() > before + 5, WAIT_MS);

        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        QCoreApplication::processEvents();
        const quint64 hidden_from = surface->frames_drawn();
        const double at = time_pos(w);
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(w) > at + 1.0, WAIT_MS);
        QCOMPARE(surface->frames_drawn(), hidden_from);

        window->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(surface->frames_drawn() > hidden_from, WAIT_MS);
    }

    // A repaint that brings no new frame (a control over the video shown and
    // hidden, the window exposed) shows the picture already drawn; a new size
    // draws it again.
    void repaint_without_a_new_frame_draws_nothing()
    {
        MPVWidget *w = window->videoWidget;
        auto *surface = w->findChild<GLVideoSurface *>();
        QVERIFY(surface);
        QVERIFY(click_and_wait(0));
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(w) > 0.5, WAIT_MS);
        w->player->set_property("pause", "yes");
        QTRY_VERIFY_WITH_TIMEOUT(w->player->get_property("pause").toBool(), WAIT_MS);

        auto *cover = new QLabel(QStringLiteral("over the video"), surface->parentWidget());
        cover->setGeometry(10, 10, 200, 40);
        const auto guard = qScopeGuard([cover] { delete cover; });
        QSignalSpy swapped(surface, &QOpenGLWidget::frameSwapped);
        auto repaint_draws = [&](bool cover_shown) {
            const quint64 from = surface->frames_drawn();
            cover->setVisible(cover_shown);
            surface->update();
            return swapped.wait(WAIT_MS) ? surface->frames_drawn() - from : quint64(99);
        };
        // Frames libmpv still hands over just after pausing are drawn (the
        // filter chain may hand over one it held back); wait until ten
        // repaints in a row come without one.
        int quiet = 0;
        for (int i = 0; i < 200 && quiet < 10; ++i)
            quiet = repaint_draws(i % 2 == 0) == 0 ? quiet + 1 : 0;
        const bool settled = quiet == 10;
        QVERIFY2(settled, "every repaint drew a frame of the paused video");
        quint64 drawn = 0;
        for (int i = 0; i < 6; ++i)
            drawn += repaint_draws(i % 2 == 0);
        QCOMPARE(drawn, quint64(0));

        const quint64 before_resize = surface->frames_drawn();
        window->resize(window->width() - 40, window->height() - 30);
        QTRY_VERIFY_WITH_TIMEOUT(surface->frames_drawn() > before_resize, WAIT_MS);
        w->player->set_property("pause", "no");
    }

    void stop_shows_the_placeholder()
    {
        window->_playback->stop_playback();
        QVERIFY(!window->_playback->now.channel_name);
        QVERIFY(window->_playback->should_show_placeholder());
        QVERIFY(window->_playback->placeholder_video()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(window->_playback->placeholder_video()->is_playing(), WAIT_MS);
        // Reports of the stopped film that were still on their way confirm nothing.
        QTRY_VERIFY_WITH_TIMEOUT(
            window->videoWidget->player->get_property("idle-active").toBool(), WAIT_MS);
        QCoreApplication::processEvents();
        QVERIFY(!window->videoWidget->playback_started);
        QVERIFY(window->_playback->placeholder_video()->isVisible());
    }

    void volume_and_mute_persist()
    {
        QVERIFY(click_and_wait(0));
        window->_controls->adjust_volume(-30);
        QTRY_COMPARE_WITH_TIMEOUT(
            window->_controls->saved_volume(), std::optional<double>(70.0), WAIT_MS);
        window->_controls->set_muted(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->config()["muted"] == settings::Json(true), WAIT_MS);
        window->_config_store->flush_now();
        QFile f(QDir(home->configDir()).filePath("config.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const settings::Json saved = settings::parse_json(f.readAll());
        QCOMPARE(saved["volume"].get<double>(), 70.0);
        QCOMPARE(saved["muted"].get<bool>(), true);
        // A new player starts with what was saved.
        MainWindow second;
        QCOMPARE(second.videoWidget->player->get_property("volume").toDouble(), 70.0);
        QCOMPARE(second.videoWidget->player->get_property("mute").toBool(), true);
        second.videoWidget->cleanup();
        window->_controls->set_muted(false);
    }

    void recording_gives_a_transport_stream_with_a_safe_name()
    {
        QVERIFY(click_and_wait(1)); // "News: 24/7"
        QSignalSpy rec(window->videoWidget, &MPVWidget::recordingStarted);
        window->_recorder->on_record_toggled(true); // restarts the stream to record it
        QVERIFY(rec.wait(WAIT_MS) || rec.count() > 0);
        const QString path = rec.last().at(0).toString();
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(rec_dir).absoluteFilePath());
        QVERIFY2(QFileInfo(path).fileName().startsWith("News_24_7_"), qPrintable(path));
        QVERIFY(path.endsWith(".ts"));
        QVERIFY(window->_recorder->active);
        QVERIFY(window->_recorder->indicator_timer()->isActive());
        // A second of the stream goes into the file.
        const double from = time_pos(window->videoWidget);
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(window->videoWidget) > from + 1, WAIT_MS);
        window->_recorder->on_record_toggled(false);
        QVERIFY(!window->_recorder->active);
        QVERIFY(!window->recordIndicator->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, WAIT_MS);
        const auto probe = testclips::probe(path);
        QCOMPARE(probe.format_name, QStringLiteral("mpegts"));
    }

    void recording_that_cannot_be_written_is_not_shown_as_running()
    {
        QVERIFY(click_and_wait(0));
        const QString saved = window->_recorder->record_dir();
        QFile blocker(home->filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        window->_recorder->set_record_dir(home->filePath("blocker/rec"));
        prompts.warnings.clear();
        QVERIFY(!window->_recorder->start_recording());
        QVERIFY(!window->_recorder->active);
        QVERIFY(!window->recordIndicator->isVisible());
        QCOMPARE(prompts.warnings.size(), 1);
        QVERIFY(prompts.warnings.first().startsWith("Recording|"));
        window->_recorder->set_record_dir(saved);
    }

    void screenshot_lands_in_the_folder()
    {
        QVERIFY(window->_recorder->is_playback_active());
        window->_controls->take_screenshot();
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(shot_dir).entryList(QDir::Files).isEmpty(), WAIT_MS);
    }

    void dropped_file_plays()
    {
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        auto *mime = new QMimeData;
        mime->setUrls({ QUrl::fromLocalFile(clip_mp4) });
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, mime, Qt::LeftButton, {});
        window->dropEvent(&drop);
        QVERIFY(drop.isAccepted());
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
        QCOMPARE(window->windowTitle(), QFileInfo(clip_mp4).completeBaseName());
        QVERIFY(window->_playback->now.direct_local);
        QCOMPARE(window->_channel_list->state().current_channel_index, -1);
        delete mime;
    }

    void address_typed_in_open_stream_plays()
    {
        // Ctrl+O, the address typed at once and Enter: the keys land in the
        // address field without a click into it.
        prompts.warnings.clear();
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        const QString address = server->url("/a.ts");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        bool typed = false;
        when_modal("Open Stream", [&](QDialog *d) {
            // The keys go where the dialog has its focus once it is active
            // (a window manager activates it; Xvfb alone may not).
            QTest::keyClicks(d->focusWidget(), "  " + address + "  ");
            QCOMPARE(qobject_cast<OpenStreamDialog *>(d)->url_input->text(),
                "  " + address + "  ");
            typed = true;
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(typed);
        QVERIFY(prompts.warnings.isEmpty());
        QVERIFY(started.wait(WAIT_MS) || started.count() > 0);
        QCOMPARE(window->videoWidget->current_url.load(), std::optional<QString>(address));
        QCOMPARE(window->windowTitle(), QStringLiteral("Stream"));
    }

    void shortcut_letters_pass_the_channel_list()
    {
        // A channel picked from the list leaves the keys with the list; its
        // type-ahead takes no shortcut letter, so P goes in and out of
        // picture-in-picture from there.
        QVERIFY(click_and_wait(0));
        QTest::keyClick(window->sidebar, Qt::Key_P);
        QVERIFY(window->_pip->active);
        QVERIFY(click_and_wait(1));
        QTest::keyClick(window->sidebar, Qt::Key_P);
        QVERIFY(!window->_pip->active);
        QCOMPARE(window->videoWidget->window(), window.get());
        // A letter that is no shortcut still finds its row.
        QTest::keyClick(window->sidebar, Qt::Key_D);
        QCOMPARE(window->sidebar->currentRow(), 2);
    }

    // The main player rebuilt: a new idle widget in the old one's place,
    // under the toolbar, with the old volume and mute and the source's
    // network settings; it plays, and each of its signals reaches its slot
    // of the window exactly once.
    void rebuilt_main_player_is_wired_like_the_first()
    {
        QVERIFY(click_and_wait(0));
        const settings::Json entry { { "userAgent",
            settings::Json { { "enabled", true }, { "value", "Rebuilt/1" } } } };
        window->_network->apply_entry_to_players(entry);
        window->videoWidget->player->set_property("volume", "35");
        window->videoWidget->player->set_property("mute", "yes");
        QPointer<MPVWidget> old = window->videoWidget;
        window->_recreate_video_widget();
        MPVWidget *now = window->videoWidget;
        QVERIFY(now && now != old);
        // Nothing the old one still reports reaches what it was wired to.
        QVERIFY(old);
        for (QObject *receiver : std::initializer_list<QObject *> { window.get(),
                 window->_recorder, window->_playback, window->_overlay_ctl, window->_resume,
                 window->_fullscreen_keys })
            QVERIFY2(!QObject::disconnect(old, nullptr, receiver, nullptr),
                receiver->metaObject()->className());
        QTRY_VERIFY(!old); // deleted by the event loop
        QCOMPARE(now->parentWidget(), window->video_container);
        QVERIFY(window->video_container->layout()->indexOf(now) >= 0);
        QVERIFY(now->isVisible());
        const QObjectList stack = window->video_container->children();
        QVERIFY(stack.indexOf(window->floatingToolbar) > stack.indexOf(now));
        QVERIFY(stack.indexOf(window->recordIndicator) > stack.indexOf(now));
        QVERIFY(now->player->get_property("idle-active").toBool());
        QCOMPARE(now->player->get_property("volume").toDouble(), 35.0);
        QCOMPARE(now->player->get_property("mute").toBool(), true);
        QCOMPARE(now->player->get_property("user-agent").toString(), QStringLiteral("Rebuilt/1"));
        now->player->set_property("ao", "null");

        // It plays and reports as the first one did.
        QVERIFY(click_and_wait(1));
        QCOMPARE(window->_playback->now.channel_name, std::optional<QString>("News: 24/7"));
        QTRY_VERIFY_WITH_TIMEOUT(window->_recorder->is_playback_active(), WAIT_MS);

        // Each connection exists once: the first disconnect finds it, a
        // second finds nothing.
        const auto once = [&](auto signal, auto slot) {
            return QObject::disconnect(now, signal, window.get(), slot)
                && !QObject::disconnect(now, signal, window.get(), slot);
        };
        const auto once_playback = [&](auto signal, auto slot) {
            return QObject::disconnect(now, signal, window->_playback, slot)
                && !QObject::disconnect(now, signal, window->_playback, slot);
        };
        using playback::PlaybackController;
        QVERIFY(
            once_playback(&MPVWidget::playbackStarted, &PlaybackController::on_playback_started));
        QVERIFY(once_playback(&MPVWidget::playbackFailed, &PlaybackController::on_playback_failed));
        QVERIFY(once_playback(&MPVWidget::playbackEnded, &PlaybackController::on_playback_ended));
        QVERIFY(once_playback(&MPVWidget::pauseToggled, &PlaybackController::on_pause_toggled));
        QVERIFY(once_playback(&MPVWidget::seekRefused, &PlaybackController::on_seek_refused));
        QVERIFY(once(&MPVWidget::bufferingChanged, &MainWindow::_on_buffer_state_changed));
        const auto once_recorder = [&](auto signal, auto slot) {
            return QObject::disconnect(now, signal, window->_recorder, slot)
                && !QObject::disconnect(now, signal, window->_recorder, slot);
        };
        QVERIFY(once_recorder(&MPVWidget::recordingStarted, &playback::Recorder::on_recording_started));
        QVERIFY(once_recorder(&MPVWidget::recordingStopped, &playback::Recorder::on_recording_stopped));
        const auto once_to = [&](auto *receiver, auto signal, auto slot) {
            return QObject::disconnect(now, signal, receiver, slot)
                && !QObject::disconnect(now, signal, receiver, slot);
        };
        QVERIFY(once_to(window->_overlay_ctl, &MPVWidget::positionUpdated,
            &overlay::OverlayController::set_position));
        QVERIFY(once_to(
            window->_resume, &MPVWidget::positionUpdated, &resume::ResumeTracker::record));
        QVERIFY(once_to(window->_fullscreen_keys, &MPVWidget::doubleClicked,
            &overlay::FullscreenKeys::toggle_fullscreen));
        QVERIFY(once_to(window->_fullscreen_keys, &MPVWidget::fullscreenRequested,
            &overlay::FullscreenKeys::toggle_fullscreen));
        // Rebuilt again: wired anew for whatever runs after.
        window->_recreate_video_widget();
        window->videoWidget->player->set_property("ao", "null");
        window->_controls->set_muted(false);
    }
};

QTEST_MAIN(TestWindowPlayback)
#include "test_window_playback.moc"
