// The controls over the video in the real window under Xvfb, on clips served
// by the loopback server: a 60 s MP4 (a film), an MPEG-TS sent chunked at its
// own bit rate (a live stream whose seekable range grows) and one that stalls
// part way (the player waits for its cache). The real pointer is moved, so the
// 120 ms cursor poll and the mouse events tell the same story.

#include "main_window.h"
#include "playback_controller.h"
#include "player_controls.h"
#include "recorder.h"

#include "clips.h"
#include "fullscreen_keys.h"
#include "loopback_server.h"
#include "mpv_widget.h"
#include "overlay_controller.h"
#include "prompts.h"
#include "temp_home.h"
#include "floating_toolbar.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {
// Upper bound for each wait in milliseconds, not a fixed delay: the QTRY macros go on as soon as
// the condition holds, so only a failing check spends all of it.
constexpr int WAIT_MS = 20000;

// An unset position converts to 0, so the checks below read it as the start of the clip and not as
// an error.
double time_pos(MPVWidget *w)
{
    return w->snapshot().time_pos.toDouble();
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// All slots share one window, player and real pointer, and Qt Test runs them in the order they are
// declared. State carries over on purpose: the hover test starts the film, and the wheel, double
// click, right click and drag tests go on with it without a play() of their own. A slot that is
// moved, or run alone, needs its own start of playback.
class TestWindowOverlay : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home;
    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<MainWindow> window;
    // Calls of the menu handler that initTestCase installs. A test that counts sets it back to 0
    // first.
    int menus = 0;

    // Global coordinates, as QCursor::setPos takes them. Mouse events sent to the window handle
    // need the result mapped back with window->mapFromGlobal.
    QPoint in_container(int x, int y) const
    {
        return window->video_container->mapToGlobal(QPoint(x, y));
    }
    QPoint band_point() const
    {
        // Read afresh on each call, since the container's size changes with the window. A
        // container of 900 x 600 gives (450, 570).
        const QRect r = window->video_container->rect();
        return in_container(r.width() / 2, r.height() - 30);
    }
    QPoint above_band() const { return in_container(window->video_container->width() / 2, 20); }

    bool play(const QString &path, const QString &name)
    {
        // The spy exists before the request, so a start reported from inside the call is counted
        // too. wait() only sees later signals, which is why the count is checked after it.
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(server->url(path), name);
        return started.wait(WAIT_MS) || started.count() > 0;
    }

    // A wheel event over the video: the player widget is what the toolkit
    // offers it to once its transparent mouse layer has ignored it.
    void wheel(QWidget *target, QPoint angle)
    {
        const QPointF local(50, 50);
        // The pixel delta is left null, so the angle alone carries the movement.
        QWheelEvent event(local, target->mapToGlobal(local), QPoint(), angle, Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        // Cleared first, so that the accepted flag checked below comes from the delivery and not
        // from the event's initial state.
        event.setAccepted(false);
        QVERIFY2(QApplication::sendEvent(target, &event) && event.isAccepted(),
            "the wheel event was not consumed");
    }

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempHome>();
        // Both directories are set before the window is built, so that nothing it does can come
        // before them.
        home->env().set("IPTV_RECORDINGS_DIR", home->filePath("rec"));
        home->env().set("IPTV_SCREENSHOTS_DIR", home->filePath("shots"));
        const QString film = testclips::mp4_clip(60);
        const QString live = testclips::ts_clip(30);
        const QString stall = testclips::ts_clip(8);
        // A failure here ends initTestCase, and Qt Test then runs none of the test slots.
        QVERIFY(!film.isEmpty() && !live.isEmpty() && !stall.isEmpty());
        server = std::make_unique<LoopbackServer>();
        server->serve_file("/film.mp4", film, "video/mp4");
        const QByteArray live_body = read_all(live);
        LoopbackServer::Response live_route;
        live_route.body = live_body;
        live_route.content_type = "video/MP2T";
        live_route.chunked = true; // no length: a live stream
        // Twice its bit rate: the player's cache runs ahead, so the seekable
        // range grows past what plays.
        live_route.bytes_per_second = int(live_body.size() / 15);
        server->route("/live.ts", live_route);
        LoopbackServer::Response stall_route;
        stall_route.body = read_all(stall);
        stall_route.content_type = "video/MP2T";
        stall_route.chunked = true;
        // Multiplied before the integer division, since 2 / 5 alone would be 0. A body of 1,000
        // bytes stops after 400, roughly 3 s into the 8 s clip.
        stall_route.stall_after = stall_route.body.size() * 2 / 5;
        server->route("/stall.ts", stall_route);

        window = std::make_unique<MainWindow>();
        // On the screen whole, whatever its size and a window manager's frame,
        // with room beside it for the pointer to leave it.
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        // On a free area of 1280 x 800 the limit is 1152 x 720, which is then the size; on 1920 x
        // 1080 the limit is larger and 1200 x 760 stands.
        window->resize(QSize(1200, 760).boundedTo(free.size() * 9 / 10));
        window->move(free.topLeft());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Null audio output, set before the first clip plays: the tests need no sound device.
        window->videoWidget->player->set_property("ao", "null");
        // Counts the menus the video would open.
        window->_overlay_ctl->video_menu_handler = [this](const std::optional<QPoint> &) {
            ++menus;
            return true;
        };
        QCursor::setPos(above_band());
    }

    void cleanupTestCase()
    {
        // The window is missing when initTestCase failed before building it. Otherwise the player
        // is shut down while its widget still exists, and only then is the window destroyed.
        if (window)
            window->videoWidget->cleanup();
        window.reset();
    }

    void idle_video_shows_nothing_and_opens_no_menu()
    {
        // Holds only while nothing has been played, so this test has to stay ahead of the first
        // play().
        QVERIFY(window->_playback->should_show_placeholder());
        QCursor::setPos(band_point());
        // Longer than two rounds of the 120 ms cursor poll, so a bar that was going to show would
        // be up by now.
        QTest::qWait(300);
        QVERIFY(!window->_overlay_ctl->widgets().bar->isVisible());
        QVERIFY(!window->floatingToolbar->isVisible());
        QVERIFY(!window->_overlay_ctl->state().buffer_hover_active
            && !window->_overlay_ctl->state().toolbar_hover_active);
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
            window->mapFromGlobal(in_container(300, 200)));
        QTest::qWait(50);
        QCOMPARE(menus, 0);
        QCursor::setPos(above_band());
    }

    void hover_band_brings_up_the_bar_with_real_texts()
    {
        QVERIFY(play("/film.mp4", "Film"));
        // Above 59 and not equal to 60, as the container's length need not be a round number.
        QTRY_VERIFY_WITH_TIMEOUT(window->_overlay_ctl->state().duration > 59, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(window->_overlay_ctl->state().cache_seconds.has_value(), WAIT_MS);

        QCursor::setPos(band_point());
        QTRY_VERIFY_WITH_TIMEOUT(window->_overlay_ctl->widgets().bar->isVisible(), WAIT_MS);
        QVERIFY(window->floatingToolbar->isVisible());
        for (QLabel *l :
            { window->_overlay_ctl->widgets().time_left, window->_overlay_ctl->widgets().cache_label, window->_overlay_ctl->widgets().time_right })
            QVERIFY(l->isVisible());
        // The clock has to leave 0:00 before the texts are checked: at one second played, the
        // remaining time reads -0:59, which the pattern below accepts, while -1:00 would not
        // match.
        QTRY_VERIFY_WITH_TIMEOUT(window->_overlay_ctl->widgets().time_left->text() != "0:00", WAIT_MS);
        QVERIFY(
            QRegularExpression("^\\d+:\\d\\d$").match(window->_overlay_ctl->widgets().time_left->text()).hasMatch());
        QVERIFY(QRegularExpression("^Cache: \\d+s$")
                    .match(window->_overlay_ctl->widgets().cache_label->text())
                    .hasMatch());
        QVERIFY(QRegularExpression("^-0:[0-5]\\d$")
                    .match(window->_overlay_ctl->widgets().time_right->text())
                    .hasMatch());
        // The layout: the bar as wide as the toolbar, above it; labels under the bar.
        const QRect bar = window->_overlay_ctl->widgets().bar->geometry();
        const QRect tb = window->floatingToolbar->geometry();
        QCOMPARE(bar.width(), tb.width());
        QCOMPARE(bar.x(), tb.x());
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A bar at y 600
        // with height 10 has bottom 609; with the toolbar at 664 the gap is 664 - 609 - 1 = 54,
        // and the label's y is 609 + 1 + 16 = 626.
        QCOMPARE(tb.top() - bar.bottom() - 1, 54);
        QCOMPARE(window->_overlay_ctl->widgets().time_left->y(), bar.bottom() + 1 + 16);

        // Out of the band with no mouse event at all (the pointer jumps off the
        // window): the 120 ms poll hides both.
        QCursor::setPos(window->frameGeometry().topRight() + QPoint(40, 40));
        QTRY_VERIFY_WITH_TIMEOUT(!window->_overlay_ctl->widgets().bar->isVisible(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!window->floatingToolbar->isVisible(), WAIT_MS);
        QVERIFY(!window->_overlay_ctl->widgets().time_left->isVisible());
    }

    void wheel_steps_the_volume_by_five()
    {
        QSlider *slider = window->floatingToolbar->volume_slider;
        QTRY_VERIFY_WITH_TIMEOUT(slider->value() > 0, WAIT_MS);
        window->_controls->adjust_volume(-50); // away from both ends
        // Reaching 50 by a step of -50 means that the volume started at 100.
        QTRY_COMPARE_WITH_TIMEOUT(slider->value(), 50, WAIT_MS);
        // Each row starts from the volume the row before it left: 50, 55, 50, 55, 50, 50. A delta
        // of 1 moves as far as one of 120, so the sign counts and not the size; a sideways turn is
        // consumed but leaves the volume alone.
        const std::pair<QPoint, int> steps[] = { { QPoint(0, 120), 55 }, { QPoint(0, -120), 50 },
            { QPoint(0, 1), 55 }, { QPoint(0, -1), 50 }, { QPoint(120, 0), 50 } };
        for (const auto &[angle, expected] : steps) {
            wheel(window->videoWidget, angle);
            QTRY_COMPARE_WITH_TIMEOUT(
                window->videoWidget->player->get_property("volume").toDouble(), double(expected),
                WAIT_MS);
            QCOMPARE(slider->value(), expected);
        }
        // The container takes the wheel as well, not just the player widget on it.
        wheel(window->video_container, QPoint(0, 120));
        QTRY_COMPARE_WITH_TIMEOUT(slider->value(), 55, WAIT_MS);
        // 55 + 45 brings the volume back to the 100 it had at the start.
        window->_controls->adjust_volume(45);
    }

    void double_click_toggles_fullscreen_once()
    {
        const QPoint p = window->mapFromGlobal(in_container(300, 200));
        // Sent to the native window, not to a widget, so Qt itself picks the receiver under the
        // point, as for a real click.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, p);
        QTRY_VERIFY_WITH_TIMEOUT(window->_fullscreen_keys->is_fullscreen(), WAIT_MS);
        QTest::qWait(200); // a second toggle would land by now
        QVERIFY(window->_fullscreen_keys->is_fullscreen());
        window->_fullscreen_keys->toggle_fullscreen();
        // The flag changes within the call, while the window's own state follows later from the
        // window system, so only the latter is waited for.
        QVERIFY(!window->_fullscreen_keys->is_fullscreen());
        QTRY_VERIFY_WITH_TIMEOUT(!window->isFullScreen(), WAIT_MS);
    }

    void one_right_click_opens_one_menu()
    {
        menus = 0;
        QSignalSpy reported(window->videoWidget, &MPVWidget::rightClicked);
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
            window->mapFromGlobal(in_container(300, 200)));
        // The widget's own report of the click comes a turn later.
        QVERIFY(reported.count() > 0 || reported.wait(2000));
        // Counted only after the widget's later report, since a second menu for the same click
        // could come from there.
        QCOMPARE(menus, 1);
        // On the container itself (the player widget moved aside): one menu too.
        menus = 0;
        QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(5, 5), in_container(5, 5));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(in_container(5, 5)),
            Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        // The release carries no pressed buttons, because the state describes what is still held
        // after the event.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(in_container(5, 5)),
            Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QVERIFY(QApplication::sendEvent(window->video_container, &press));
        QApplication::sendEvent(window->video_container, &release);
        QApplication::sendEvent(window->video_container, &context);
        // Lets queued work run, so that a second menu would be counted as well.
        QTest::qWait(50);
        QCOMPARE(menus, 1);
    }

    void drag_on_the_film_bar_seeks_to_its_end()
    {
        QCursor::setPos(band_point());
        QTRY_VERIFY_WITH_TIMEOUT(window->_overlay_ctl->widgets().bar->isVisible(), WAIT_MS);
        QWidget *bar = window->_overlay_ctl->widgets().bar;
        const int w = bar->width();
        const int y = bar->height() / 2;
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(w / 10, y));
        QVERIFY(window->_overlay_ctl->state().scrub_active);
        // With a width of 1000 the pointer goes from 100 in steps of 50 to 1200, a fifth past the
        // right end, so the seek has to be held at 100 percent. The step w / 20 needs a bar at
        // least 20 pixels wide.
        for (int x = w / 10; x <= w * 6 / 5; x += w / 20)
            QTest::mouseMove(bar, QPoint(x, y));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(w * 6 / 5, y));
        QVERIFY(!window->_overlay_ctl->state().scrub_active);
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(window->videoWidget) > 59.0, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(window->_overlay_ctl->state().progress_percent, 100.0, WAIT_MS);
    }

    void play_pause_and_stop_while_recording()
    {
        MpvPlayer *p = window->videoWidget->player.get();
        // Started anew, as the drag before left the film at its end.
        QVERIFY(play("/film.mp4", "Film"));
        QVERIFY(!p->get_property("pause").toBool());
        window->floatingToolbar->play_btn->click();
        QVERIFY(p->get_property("pause").toBool());
        // The tooltip names what the next click does, so a paused player offers to play.
        QCOMPARE(window->floatingToolbar->play_btn->toolTip(), QStringLiteral("Play / Resume"));
        window->floatingToolbar->play_btn->click();
        QVERIFY(!p->get_property("pause").toBool());
        QCOMPARE(window->floatingToolbar->play_btn->toolTip(), QStringLiteral("Pause"));

        window->floatingToolbar->record_btn->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->_recorder->active, WAIT_MS);
        QVERIFY(window->floatingToolbar->record_btn->isChecked());
        bool playing_when_recording_ended = false;
        connect(window->videoWidget, &MPVWidget::recordingStopped, this,
            [&] { playing_when_recording_ended = window->videoWidget->playback_started.load(); });
        window->floatingToolbar->stop_btn->click();
        // Checked right after the click without a wait: stopping has to end the recording inside
        // the click, and before playback is marked as over. The reverse order would leave this
        // false.
        QVERIFY(playing_when_recording_ended);
        QVERIFY(!window->_recorder->active);
        QVERIFY(!window->floatingToolbar->record_btn->isChecked());
        QVERIFY(window->_playback->should_show_placeholder());
        QCOMPARE(window->floatingToolbar->play_btn->toolTip(), QStringLiteral("Play / Resume"));
    }

    void buffering_keeps_the_bar_and_toolbar_up()
    {
        // Away from the band, so that hovering cannot be what brings the bar up.
        QCursor::setPos(above_band());
        QVERIFY(play("/stall.ts", "Stall"));
        QTRY_VERIFY_WITH_TIMEOUT(window->_overlay_ctl->state().toolbar_buffering, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(window->_overlay_ctl->widgets().bar->isVisible(), WAIT_MS);
        QVERIFY(window->floatingToolbar->isVisible());
        // Several hover polls with the pointer away from the band change nothing.
        QTest::qWait(600);
        QVERIFY(window->_overlay_ctl->state().toolbar_buffering);
        QVERIFY(window->_overlay_ctl->widgets().bar->isVisible());
        QVERIFY(window->_overlay_ctl->widgets().cache_label->isVisible());
        QVERIFY(window->floatingToolbar->isVisible());
        // A running autohide timer would take the controls away while the player still waits for
        // data.
        QVERIFY(!window->_overlay_ctl->autohide_timer()->isActive());
        window->_toolbar_stop();
    }

    void press_on_the_live_bar_lands_in_its_range()
    {
        QVERIFY(play("/live.ts", "Live"));
        QTRY_VERIFY_WITH_TIMEOUT(!window->_overlay_ctl->state().seekable_ranges.empty()
                && window->_overlay_ctl->state().seekable_ranges.back().second
                        - window->_overlay_ctl->state().seekable_ranges.front().first
                    > 6, // a quarter of it is past the tolerance of the landing below
            WAIT_MS);
        // A stream sent without a length has no duration, so the bar has to work from the seekable
        // range instead.
        QCOMPARE(window->_overlay_ctl->state().duration, 0.0);
        QCOMPARE(window->_overlay_ctl->widgets().time_right->text().startsWith('-')
                || window->_overlay_ctl->widgets().time_right->text() == "Live",
            true);
        QCursor::setPos(band_point());
        QTRY_VERIFY_WITH_TIMEOUT(window->_overlay_ctl->widgets().bar->isVisible(), WAIT_MS);
        // A copy, so that the start and end worked out below stay fixed while the live range keeps
        // growing.
        const auto ranges = window->_overlay_ctl->state().seekable_ranges;
        double start = ranges.front().first, end = ranges.front().second;
        // The span runs from the lowest start to the highest end, whatever the order of the ranges
        // or the gaps between them.
        for (const auto &[s, e] : ranges) {
            start = std::min(start, s);
            end = std::max(end, e);
        }
        QWidget *bar = window->_overlay_ctl->widgets().bar;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 4, bar->height() / 2));
        // Uses the same whole pixel as the click: a width of 1001 is pressed at 250, a fraction of
        // 250 / 1001 and not exactly a quarter. With a range from 10 to 20 the target is about
        // 12.5.
        const double target = start + (end - start) * (double(bar->width() / 4) / bar->width());
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(time_pos(window->videoWidget) - target) < 1.5, WAIT_MS);
        QVERIFY(time_pos(window->videoWidget) >= start - 0.5);
        window->_toolbar_stop();
    }
};

// Supplies main() with the application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestWindowOverlay)
#include "test_window_overlay.moc"
