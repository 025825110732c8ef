// The player widget's bookkeeping, fed the way libmpv's event thread feeds it:
// start confirmation per start, the position throttle, end-of-file mapping,
// buffering, log failures, recording and pause handling, the owner hooks,
// mouse debounce, and creating and tearing down real players.

#include "mpv_render.h"
#include "mpv_widget.h"

#include "paths.h"
#include "temp_home.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <thread>

namespace {

class Owner : public QWidget, public PlayerOwner
{
public:
    int offered = SaveVolume | GetSavedVolume;
    std::optional<double> saved_volume;
    std::optional<bool> saved_mute;
    QList<double> volumes;
    QList<bool> mutes;
    bool local = false;
    bool offers(Operation op) const override { return offered & op; }
    std::optional<double> get_saved_volume() override { return saved_volume; }
    std::optional<bool> get_saved_mute() override { return saved_mute; }
    void save_volume(double v) override { volumes << v; }
    void save_mute(bool m) override { mutes << m; }
    bool direct_local_playback() const override { return local; }
};

MpvEvent end_file(const QVariantMap &data)
{
    MpvEvent e;
    e.id = MPV_EVENT_END_FILE;
    e.name = QStringLiteral("end-file");
    e.data = data;
    return e;
}

MpvEvent start_file(qint64 entry)
{
    MpvEvent e;
    e.id = MPV_EVENT_START_FILE;
    e.data = { { "playlist_entry_id", entry } };
    return e;
}

// Runs `fn` on a thread of its own, as libmpv's reports arrive, and waits for it.
template <typename Fn> void on_event_thread(Fn fn)
{
    std::thread t(fn);
    t.join();
}

// play() on a widget without a libmpv player: the state changes happen, and
// the load itself fails with MpvError, which play() hands to its caller.
void play_on(MPVWidget *w, const QString &url, const OptText &record_path = std::nullopt)
{
    try {
        w->play(url, record_path);
    } catch (const MpvError &) { }
}

int thread_count()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

class TestMpvWidgetSignals : public QObject
{
    Q_OBJECT

    TempHome home;

    // A widget without a libmpv player: every handler still runs.
    std::unique_ptr<MPVWidget> bare(QWidget *parent = nullptr, QStringList *log = nullptr)
    {
        DebugCallback cb;
        if (log)
            cb = [log](const QString &p, const QString &m) { *log << p + QLatin1Char(' ') + m; };
        return std::make_unique<MPVWidget>(parent, log != nullptr, cb, false, QString(), true);
    }

private slots:
    void confirmation_belongs_to_its_start()
    {
        auto w = bare();
        QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
        play_on(w.get(), QStringLiteral("http://127.0.0.1:1/a.ts"));
        QVERIFY(w->is_starting_new_playback());
        w->_expected_entry_id = 7;

        // A position before the playback restart, or from the previous entry, does not confirm.
        w->on_start_file(start_file(6));
        w->on_playback_restart({});
        w->on_time_pos_change("time-pos", 2.0);
        w->on_start_file(start_file(7));
        w->on_time_pos_change("time-pos", 2.0);
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), 0);

        // Zero confirms nothing; position and frame count queued together give one start.
        on_event_thread([&] {
            w->on_playback_restart({});
            w->on_time_pos_change("time-pos", 0.0);
            w->on_frame_count_change("estimated-frame-count", qlonglong(3));
            w->on_time_pos_change("time-pos", 0.04);
        });
        QCOMPARE(started.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), 1);
        QVERIFY(w->playback_started);
        QVERIFY(!w->is_starting_new_playback());
        QVERIFY(!w->error_timeout);
    }

    void stale_confirmation_never_confirms_a_new_start()
    {
        auto w = bare();
        QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
        play_on(w.get(), QStringLiteral("http://127.0.0.1:1/first.ts"));
        w->_expected_entry_id = 1;
        on_event_thread([&] {
            w->on_start_file(start_file(1));
            w->on_playback_restart({});
            w->on_time_pos_change("time-pos", 1.0); // queued for the first start ...
        });
        play_on(
            w.get(), QStringLiteral("http://127.0.0.1:1/second.ts")); // ... which is replaced first
        // The old file's restart and positions keep arriving after the new play().
        on_event_thread([&] {
            w->on_playback_restart({});
            w->on_time_pos_change("time-pos", 1.5);
        });
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), 0);
        QVERIFY(w->is_starting_new_playback());
    }

    void timeout_fails_and_late_confirmation_still_starts()
    {
        auto w = bare();
        w->playback_start_timeout_ms = 30;
        QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
        QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
        play_on(w.get(), QStringLiteral("http://127.0.0.1:1/a.ts"));
        // Only the newest start times out. A load that fails reaches the caller,
        // with the time-out already running.
        QVERIFY_THROWS_EXCEPTION(MpvError, w->play(QStringLiteral("http://127.0.0.1:1/b.ts")));
        QVERIFY(w->error_timeout && w->error_timeout->isActive());
        QVERIFY(failed.wait(2000));
        QTest::qWait(80);
        QCOMPARE(failed.count(), 1);
        QVERIFY(!w->is_starting_new_playback());
        emit w->_playbackConfirmed(w->_start_generation.load());
        QCOMPARE(started.count(), 1);

        // An empty address changes nothing.
        play_on(w.get(), QString());
        QVERIFY(w->playback_started);
        QCOMPARE(w->current_url.load(), OptText(QStringLiteral("http://127.0.0.1:1/b.ts")));
    }

    void position_throttle()
    {
        auto w = bare();
        double now = 1000.0;
        w->monotonic_clock = [&] { return now; };
        QSignalSpy pos(w.get(), &MPVWidget::positionUpdated);
        play_on(w.get(), QStringLiteral("/x.ts"));
        w->on_time_pos_change("time-pos", 1.0); // first after play: at once
        now += 4.9;
        w->on_time_pos_change("time-pos", 2.0);
        now += 0.1;
        w->on_duration_change("duration", 60.0);
        w->on_time_pos_change("time-pos", 3.0);
        w->on_time_pos_change("time-pos", QVariant()); // no value: nothing
        QCOMPARE(pos.count(), 2);
        QCOMPARE(pos[0], QVariantList({ 1.0, 0.0 })); // live stream: no duration yet
        QCOMPARE(pos[1], QVariantList({ 3.0, 60.0 }));
        play_on(w.get(), QStringLiteral("/y.ts")); // every start sends its first position at once
        now += 1.0;
        w->on_time_pos_change("time-pos", 0.5);
        QCOMPARE(pos.count(), 3);
        QCOMPARE(pos[2], QVariantList({ 0.5, 0.0 }));
    }

    void end_file_mapping_data()
    {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QString>("ended"); // "" when playbackFailed is expected
        QTest::newRow("load error")
            << QVariantMap { { "reason", "error" }, { "file_error", "loading failed" } } << "";
        QTest::newRow("error code")
            << QVariantMap { { "reason", "eof" }, { "error", qlonglong(-13) } } << "";
        QTest::newRow("stop") << QVariantMap { { "reason", "stop" } } << "stop";
        QTest::newRow("eof") << QVariantMap { { "reason", "EOF" } } << "eof";
    }
    void end_file_mapping()
    {
        QFETCH(QVariantMap, data);
        QFETCH(QString, ended);
        auto w = bare();
        QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
        QSignalSpy ends(w.get(), &MPVWidget::playbackEnded);
        w->on_end_file(end_file(data));
        QCOMPARE(failed.count(), ended.isEmpty() ? 1 : 0);
        QCOMPARE(ends.count(), ended.isEmpty() ? 0 : 1);
        if (!ended.isEmpty())
            QCOMPARE(ends[0][0].toString(), ended);
    }

    void buffering_eof_fullscreen_and_log()
    {
        auto w = bare();
        QSignalSpy buf(w.get(), &MPVWidget::bufferingChanged);
        QSignalSpy eof(w.get(), &MPVWidget::streamEnded);
        QSignalSpy full(w.get(), &MPVWidget::fullscreenRequested);
        QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
        w->on_paused_for_cache("paused-for-cache", true);
        w->on_buffering_change("cache-buffering-state", qlonglong(40));
        QCOMPARE(buf[0], QVariantList({ -1.0, true }));
        QCOMPARE(buf[1], QVariantList({ 40.0, true }));
        w->on_eof_reached("eof-reached", false);
        w->on_eof_reached("eof-reached", true);
        QCOMPARE(eof.count(), 1);
        w->on_fullscreen_change("fullscreen", false);
        w->on_fullscreen_change("fullscreen", true);
        QCOMPARE(full.count(), 1);
        // Stream errors in the log count only while debugging.
        w->_mpv_log("error", "stream", "boom\n");
        QCOMPARE(failed.count(), 0);
        w->debug_enabled = true;
        w->debug_cb = [](const QString &, const QString &) {};
        w->_mpv_log("error", "stream", "boom\n");
        w->_mpv_log("error", "stream", "boom\n");
        w->_mpv_log("warn", "stream", "meh\n");
        w->_mpv_log("error", "ffmpeg", "meh\n");
        QCOMPARE(failed.count(), 2);
    }

    // libmpv words its own refused refresh of the picture (after a filter or
    // track change) as it words a refused seek: only a seek the program sent
    // is reported, once, and a seek that landed or a new start leaves none.
    void seek_refusal_follows_a_seek_asked_for()
    {
        auto w = bare();
        QSignalSpy refused(w.get(), &MPVWidget::seekRefused);
        const auto refusal = [&] {
            on_event_thread([&] {
                w->_mpv_log("error", "cplayer", "Cannot seek in this stream.\n");
                w->_mpv_log("error", "cplayer", "You can force it with '--force-seekable=yes'.\n");
            });
        };
        refusal();
        QCOMPARE(refused.count(), 0);
        w->note_seek_request();
        refusal();
        QCOMPARE(refused.count(), 1);
        refusal();
        QCOMPARE(refused.count(), 1);
        w->note_seek_request();
        on_event_thread([&] { w->on_playback_restart({}); });
        refusal();
        QCOMPARE(refused.count(), 1);
        w->note_seek_request();
        play_on(w.get(), "http://127.0.0.1:9/next.ts");
        refusal();
        QCOMPARE(refused.count(), 1);
        // Another component's words are no refusal.
        w->note_seek_request();
        w->_mpv_log("error", "ffmpeg", "Cannot seek in this stream.\n");
        QCOMPARE(refused.count(), 1);
        refusal();
        QCOMPARE(refused.count(), 2);
    }

    void debug_prefix_and_switch()
    {
        QStringList lines;
        auto w = bare(nullptr, &lines);
        w->_debug("hello");
        QCOMPARE(lines, QStringList({ "[MPVWidget] hello" }));
        MPVWidget cell(
            nullptr, false, [&](const QString &p, const QString &m) { lines << p + m; }, true,
            QStringLiteral(" cell 2"), true, false);
        QCOMPARE(cell.debug_prefix(), QStringLiteral("[MPVWidget cell 2]"));
        cell._debug("quiet");
        QCOMPARE(lines.size(), 1);
    }

    void diagnostics_reports()
    {
        QStringList lines;
        auto w = bare(nullptr, &lines);
        const auto report = [&](const QVariantMap &params) {
            lines.clear();
            w->_log_video_params(params);
            return lines;
        };
        QCOMPARE(report({ { "h", 1080 }, { "w", 1920 } }),
            QStringList({ "[MPVWidget] video-params:", "[MPVWidget]   w=1920",
                "[MPVWidget]   h=1080" }));
        // Once per playback; the next play() opens the next report.
        QVERIFY(report({ { "w", 640 } }).isEmpty());
        play_on(w.get(), QStringLiteral("http://127.0.0.1:1/a.ts"));
        QVERIFY(report({}).isEmpty()); // an empty value waits for the next one
        QCOMPARE(report({ { "hw-pixelformat", "nv12" }, { "aspect", 1.7777777 },
                     { "alpha", "straight" }, { "rotate", 0 }, { "pixelformat", "yuv420p" } }),
            QStringList({ "[MPVWidget] video-params:", "[MPVWidget]   pixelformat=yuv420p",
                "[MPVWidget]   aspect=1.777778", "[MPVWidget]   rotate=0",
                "[MPVWidget]   alpha=straight", "[MPVWidget]   hw-pixelformat=nv12" }));

        QCOMPARE(mpvwidget::video_pipeline_lines(QStringLiteral("x11"), QVariant()),
            QStringList({ "video pipeline: vo=x11 hwdec=None",
                "WARNING: mpv fell back to vo=x11; OpenGL is unavailable so decoding is on the "
                "CPU" }));
        QCOMPARE(mpvwidget::video_pipeline_lines(QStringLiteral("libmpv"), QStringLiteral("vaapi")),
            QStringList({ "video pipeline: vo=libmpv hwdec=vaapi" }));
        QCOMPARE(mpvwidget::video_pipeline_lines(QVariant(), QVariant()),
            QStringList({ "video pipeline: vo=None hwdec=None" }));
        lines.clear();
        w->_log_video_pipeline(); // no player: the failure is written, not thrown
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].startsWith("[MPVWidget] Could not read video pipeline info: "));

        w->_event_log_fields
            = { "event_id", "error", "reply_userdata", "reason", "error_string", "data" };
        MpvEvent e = end_file({ { "event", "end-file" }, { "zeta", 1 }, { "reason", "eof" },
            { "playlist_entry_id", 3 } });
        QCOMPARE(w->_format_event(e),
            QStringLiteral("{\"event_id\": 'end-file', \"error\": 0, \"reply_userdata\": 0, "
                           "\"reason\": 'eof', \"playlist_entry_id\": 3, \"zeta\": 1}"));

        // Switched off: nothing written, the kept parameters never looked at.
        QStringList quiet;
        MPVWidget off(nullptr, false, [&](const QString &, const QString &m) { quiet << m; }, false,
            QString(), true);
        off._log_video_params();
        off._log_video_params(QVariantMap { { "w", 1 } });
        off._log_video_pipeline();
        QVERIFY(quiet.isEmpty());
        QVERIFY(!off._video_params_logged);
    }

    void recording_states()
    {
        QTemporaryDir dir;
        auto w = bare();
        QSignalSpy on(w.get(), &MPVWidget::recordingStarted);
        QSignalSpy off(w.get(), &MPVWidget::recordingStopped);
        QSignalSpy bad(w.get(), &MPVWidget::recordingFailed);
        QSignalSpy paused(w.get(), &MPVWidget::pauseToggled);

        w->set_record_path(std::nullopt);
        w->set_record_path(QString());
        QCOMPARE(on.count() + off.count(), 0);

        const QString first = dir.filePath("sub/first.ts"); // the folder is made
        w->set_record_path(first);
        QCOMPARE(on.count(), 1);
        QVERIFY(w->recording_active);
        QVERIFY(QFileInfo::exists(first));

        // Pause closes the file; resume opens the provider's next one.
        int n = 0;
        w->record_path_provider = [&]() -> OptText {
            return ++n == 1 ? OptText(dir.filePath("second.ts")) : std::nullopt;
        };
        w->_handle_pause(true, 3.5);
        QCOMPARE(off.count(), 1);
        QVERIFY(!w->current_record_path);
        QCOMPARE(paused.last(), QVariantList({ true, 3.5 }));
        w->_handle_pause(false, 3.5);
        QCOMPARE(on.last()[0].toString(), dir.filePath("second.ts"));
        w->_handle_pause(true, 4.0);
        w->_handle_pause(false, 4.0); // provider has nothing: no recording
        QVERIFY(!w->recording_active);
        QVERIFY(!w->current_record_path);
        QCOMPARE(paused.last(), QVariantList({ false, 4.0 }));

        // A file that cannot be opened is reported as failed, not as running.
        QFile blocker(dir.filePath("plainfile"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const int started_before = on.count();
        w->set_record_path(dir.filePath("plainfile/rec.ts"));
        QCOMPARE(on.count(), started_before);
        QCOMPARE(bad.count(), 1);
        QVERIFY(!w->recording_active);

        // The unpause caused by play() neither records nor reports a pause change.
        const int pauses = paused.count();
        play_on(w.get(), QStringLiteral("http://127.0.0.1:1/x.ts"), dir.filePath("later.ts"));
        w->_handle_pause(false, 0.0);
        QCOMPARE(paused.count(), pauses);
        QCOMPARE(w->_pending_record_path, OptText(dir.filePath("later.ts")));
    }

    void play_ends_running_recording_first()
    {
        QTemporaryDir dir;
        auto w = bare();
        QSignalSpy off(w.get(), &MPVWidget::recordingStopped);
        w->set_record_path(dir.filePath("a.ts"));
        play_on(w.get(), QStringLiteral("http://127.0.0.1:1/x.ts"));
        QCOMPARE(off.count(), 1);
        QVERIFY(!w->recording_active);
    }

    void owner_hooks()
    {
        Owner owner;
        auto w = bare(&owner);
        w->on_volume_change("volume", 35.0);
        w->on_mute_change("mute", true); // not offered: ignored
        QCOMPARE(owner.volumes.size(), 0); // never on the event thread's turn
        QCoreApplication::processEvents();
        QCOMPARE(owner.volumes, QList<double>({ 35.0 }));
        QCOMPARE(owner.mutes.size(), 0);
        owner.offered |= PlayerOwner::DirectLocalPlayback;
        owner.local = true;
        play_on(w.get(), QStringLiteral("http://example.com/a.ts"));
        QVERIFY(w->_is_local_playback());
        auto cell = bare(); // no owner: decided from the address
        play_on(cell.get(), QStringLiteral("http://example.com/a.ts"));
        QVERIFY(!cell->_is_local_playback());
        play_on(cell.get(), QDir::homePath());
        QVERIFY(cell->_is_local_playback());
    }

    void right_click_debounce()
    {
        auto w = bare();
        w->resize(200, 100);
        double now = 50.0;
        w->wall_clock = [&] { return now; };
        QSignalSpy right(w.get(), &MPVWidget::rightClicked);
        w->_emit_right_click(QPoint(-5, 900)); // outside: taken as global already
        now += 0.15;
        w->_emit_right_click(QPoint(10, 10)); // dropped
        now += 0.10;
        w->_emit_right_click(QPoint(10, 10)); // 0.25 s after the accepted one
        QCOMPARE(right.count(), 0); // delivered from the event loop only
        QTRY_COMPARE(right.count(), 2);
        QCOMPARE(right[0][0].toPoint(), QPoint(-5, 900));
        QCOMPARE(right[1][0].toPoint(), w->mapToGlobal(QPoint(10, 10)));
    }

    void overlay_takes_the_mouse()
    {
        auto w = bare();
        w->resize(300, 200);
        w->show(); // resize events reach a shown widget
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->_mouse_overlay);
        QCOMPARE(w->_mouse_overlay->geometry(), w->rect());
        // No OpenGL on the offscreen platform: no render surface, and nothing waits for one.
        QVERIFY(!w->_gl_surface);
        QVERIFY(w->_render_ready());
        w->resize(400, 250);
        QCOMPARE(w->_mouse_overlay->geometry(), QRect(0, 0, 400, 250));

        QSignalSpy right(w.get(), &MPVWidget::rightClicked);
        QSignalSpy dbl(w.get(), &MPVWidget::doubleClicked);
        // One right click: a press (ignored by the overlay) and its context-menu event.
        QTest::mousePress(w->_mouse_overlay, Qt::RightButton, {}, QPoint(20, 30));
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, 30),
            w->_mouse_overlay->mapToGlobal(QPoint(20, 30)));
        QCoreApplication::sendEvent(w->_mouse_overlay, &menu);
        QTRY_COMPARE(right.count(), 1);
        QCOMPARE(right[0][0].toPoint(), w->mapToGlobal(QPoint(20, 30)));
        // A press on the widget itself within 0.2 s is the same click.
        QTest::mousePress(w.get(), Qt::RightButton, {}, QPoint(20, 30));
        QTest::qWait(20);
        QCOMPARE(right.count(), 1);
        // Double clicks: any button on the overlay; only the left one on the widget.
        QTest::mouseDClick(w->_mouse_overlay, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(dbl.count(), 1);
        QTest::mouseDClick(w.get(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(dbl.count(), 1);
        QTest::mouseDClick(w.get(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(dbl.count(), 2);
    }

    void render_target_sizes()
    {
        QCOMPARE(mpvrender::target_size(0, 0, 1.0), QSize(1, 1));
        // Rounded as the toolkit sizes the widget's framebuffer, so the
        // picture reaches its last row at a fractional ratio.
        QCOMPARE(mpvrender::target_size(101, 10, 1.25), QSize(126, 13));
        QCOMPARE(mpvrender::target_size(920, 689, 1.5), QSize(1380, 1034));
        QCOMPARE(mpvrender::target_size(640, 360, 2.0), QSize(1280, 720));
    }

    void screenshot_folder_rule()
    {
        platform::Env env;
        env.insert("IPTV_SCREENSHOTS_DIR", "relative/shots");
        QCOMPARE(mpvwidget::_get_screenshots_dir(env), QStringLiteral("relative/shots"));
        env.insert("IPTV_SCREENSHOTS_DIR", "");
        QCOMPARE(mpvwidget::_get_screenshots_dir(env), platform::get_screenshots_dir());
    }

    void real_player_creation_with_owner()
    {
        Owner owner;
        owner.offered = PlayerOwner::GetSavedVolume | PlayerOwner::GetSavedMute;
        owner.saved_volume = 35.0;
        owner.saved_mute = true;
        MPVWidget w(&owner);
        QVERIFY(w.player);
        QCOMPARE(w.player->get_property("volume").toDouble(), 35.0);
        QCOMPARE(w.player->get_property("mute"), QVariant(true));
        QCOMPARE(w.player->get_property_string("keep-open"), QStringLiteral("yes"));
        MpvPlayer *before = w.player.get();
        w.create_player(); // a second call changes nothing
        QCOMPARE(w.player.get(), before);

        MPVWidget plain; // no owner: 100, not muted
        QCOMPARE(plain.player->get_property("volume").toDouble(), 100.0);
        QCOMPARE(plain.player->get_property("mute"), QVariant(false));

        MPVWidget deferred(nullptr, false, {}, true, QString(), true);
        QVERIFY(!deferred.player);
        deferred.cleanup(); // nothing to release
        deferred.create_player();
        QVERIFY(deferred.player);
        deferred.cleanup();
        QVERIFY(!deferred.player);
        deferred.cleanup(); // twice is harmless

        MPVWidget closing;
        QVERIFY(closing.player);
        closing.close(); // the close handler releases the player
        QVERIFY(!closing.player);
    }

    void hundred_players_leak_no_thread()
    {
        {
            MPVWidget warm;
        } // libmpv's process-wide threads start with the first player
        QTest::qWait(50);
        const int threads = thread_count();
        for (int i = 0; i < 100; ++i) {
            auto w = std::make_unique<MPVWidget>();
            QVERIFY(w->player && w->player->event_thread_running());
            if (i % 2)
                w->cleanup(); // explicit cleanup, then the destructor's
        }
        QTRY_VERIFY_WITH_TIMEOUT(thread_count() <= threads, 30000);
    }
};

QTEST_MAIN(TestMpvWidgetSignals)
#include "test_mpv_widget_signals.moc"
