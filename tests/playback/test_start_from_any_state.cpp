// The real main window under Xvfb: a channel or an address started from
// every state the main player can be left in plays on. The player pauses a
// file at its end, so a film that ran out, a live stream that closed and the
// offline clip that ended each leave it paused; the next start must leave
// that pause behind. Each row leaves the player in one state, starts a
// stream the user's way (a click on a row, or Ctrl+O and the address) and
// waits until its position passes the first second with the toolbar showing
// it playing.

#include "channels/channel_list_controller.h"
#include "floating_toolbar.h"
#include "main_window.h"
#include "pip_controller.h"
#include "playback_controller.h"

#include "clips.h"
#include "mpv_widget.h"
#include "open_stream_dialog.h"
#include "platform/runtime.h"
#include "player_props.h"
#include "recording_prompts.h"
#include "when_modal.h"
#include "window_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
constexpr int WAIT_MS = 20000;

using playerprops::prop;
using playerprops::time_pos;
} // namespace

class TestStartFromAnyState : public QObject, WindowFixture
{
    Q_OBJECT

    RecordingPrompts prompts;

    enum Row { ALPHA, BETA, SHORT_FILM, LIVE_THAT_CLOSES, DEAD };

    MPVWidget *video() const { return window->videoWidget; }

    void click_row(int row) { click_item(window->sidebar, window->sidebar->item(row)); }

    // Clicks a row and waits until its stream is confirmed.
    void click_and_wait(int row)
    {
        const QString url = window->sidebar->item(row)->data(Qt::UserRole).toString();
        click_row(row);
        QTRY_VERIFY_WITH_TIMEOUT(video()->current_url.load() == std::optional<QString>(url)
                && video()->playback_started.load(),
            WAIT_MS);
    }

    // Ctrl+O, the address typed and Enter.
    void open_address(const QString &address)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        bool typed = false;
        when_modal("Open Stream", [&](QDialog *d) {
            auto *dialog = qobject_cast<OpenStreamDialog *>(d);
            dialog->url_input->setFocus();
            QTest::keyClicks(dialog->url_input, address);
            typed = true;
            QTest::keyClick(dialog->url_input, Qt::Key_Return);
        });
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(typed);
    }

    // Plays a row to its end: the player holds the last frame, paused.
    void run_to_end(int row)
    {
        QSignalSpy ended(video(), &MPVWidget::streamEnded);
        click_and_wait(row);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(prop(video(), "pause").toBool(), WAIT_MS);
    }

    void offline_clip_plays()
    {
        click_row(DEAD);
        QTRY_VERIFY_WITH_TIMEOUT(window->_playback->offline_playback_active()
                && video()->playback_started.load()
                && video()->current_url.load()
                    == std::optional<QString>(window->offline_video_path),
            WAIT_MS);
    }

    void leave_player_in(const QString &state)
    {
        if (state == "playing") {
            click_and_wait(ALPHA);
        } else if (state == "paused by the user") {
            click_and_wait(ALPHA);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY_WITH_TIMEOUT(time_pos(video()) > 0.5, WAIT_MS);
            window->floatingToolbar->play_btn->click();
            QTRY_VERIFY_WITH_TIMEOUT(prop(video(), "pause").toBool(), WAIT_MS);
        } else if (state == "film ended") {
            run_to_end(SHORT_FILM);
        } else if (state == "live stream closed") {
            run_to_end(LIVE_THAT_CLOSES);
        } else if (state == "offline clip playing") {
            offline_clip_plays();
        } else if (state == "offline clip ended") {
            QSignalSpy ended(video(), &MPVWidget::streamEnded);
            offline_clip_plays();
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), WAIT_MS);
            QTRY_VERIFY_WITH_TIMEOUT(prop(video(), "pause").toBool(), WAIT_MS);
        } else if (state == "stopped") {
            click_and_wait(ALPHA);
            if (QTest::currentTestFailed())
                return;
            window->floatingToolbar->stop_btn->click();
            QTRY_VERIFY_WITH_TIMEOUT(prop(video(), "idle-active").toBool(), WAIT_MS);
        } else {
            QFAIL(qPrintable("no such state: " + state));
        }
    }

public:
    // The program's own first step: GL contexts in one share group.
    static void initMain() { platform::prepare_process(); }

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempHome>();
        const QString channel = testclips::ts_clip(8);
        const QString film = testclips::ts_clip(2);
        const QString mp4 = testclips::mp4_clip(8);
        const QString mkv = testclips::mkv_tracks_clip(8);
        QVERIFY(!channel.isEmpty() && !film.isEmpty() && !mp4.isEmpty() && !mkv.isEmpty());
        server = std::make_unique<LoopbackServer>();
        server->serve_file("/alpha.ts", channel, "video/MP2T");
        server->serve_file("/beta.ts", channel, "video/MP2T");
        server->serve_file("/film.ts", film, "video/MP2T");
        // Sent whole at once and closed: libmpv plays what it holds, then ends.
        QVERIFY(server->serve_live("/live.ts", film));
        server->serve_file("/ranges.mp4", mp4, "video/mp4");
        // A film from a server that ignores Range: always all of it, read
        // straight through, so its index comes first.
        QFile whole(testclips::mp4_clip(8, true));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        server->route("/whole.mp4", { .body = whole.readAll(), .content_type = "video/mp4" });
        server->serve_file("/tracks.mkv", mkv, "video/x-matroska");

        QVERIFY(open_window(prompts));
        show_channel_rows(*window,
            { { "Alpha", server->url("/alpha.ts") }, { "Beta", server->url("/beta.ts") },
                { "Short Film", server->url("/film.ts") },
                { "Live - Closing", server->url("/live.ts") },
                { "Dead", server->url("/missing.ts") } });
    }

    void cleanupTestCase() { close_window(); }

    void next_start_plays_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("target"); // a row's name, or an address path
        QTest::newRow("playing -> channel") << "playing"
                                            << "Beta";
        QTest::newRow("paused by the user -> channel") << "paused by the user"
                                                       << "Beta";
        QTest::newRow("film ended -> channel") << "film ended"
                                               << "Beta";
        QTest::newRow("film ended -> mp4") << "film ended"
                                           << "/ranges.mp4";
        QTest::newRow("live stream closed -> channel") << "live stream closed"
                                                       << "Beta";
        QTest::newRow("offline clip playing -> mp4") << "offline clip playing"
                                                     << "/ranges.mp4";
        QTest::newRow("offline clip ended -> channel") << "offline clip ended"
                                                       << "Beta";
        QTest::newRow("offline clip ended -> mp4") << "offline clip ended"
                                                   << "/ranges.mp4";
        QTest::newRow("offline clip ended -> mp4 without ranges") << "offline clip ended"
                                                                  << "/whole.mp4";
        QTest::newRow("offline clip ended -> mkv") << "offline clip ended"
                                                   << "/tracks.mkv";
        QTest::newRow("offline clip ended -> ts address") << "offline clip ended"
                                                          << "/beta.ts";
        QTest::newRow("stopped -> channel") << "stopped"
                                            << "Beta";
    }

    void next_start_plays()
    {
        QFETCH(QString, state);
        QFETCH(QString, target);
        leave_player_in(state);
        if (QTest::currentTestFailed())
            return;

        QString url;
        if (target.startsWith('/')) {
            url = server->url(target);
            open_address(url);
        } else {
            const auto rows = window->sidebar->findItems(target, Qt::MatchExactly);
            QCOMPARE(rows.size(), 1);
            url = rows.first()->data(Qt::UserRole).toString();
            click_row(window->sidebar->row(rows.first()));
        }
        // Its own position, past the first second: it plays, not just shows
        // its first frame.
        QTRY_VERIFY_WITH_TIMEOUT(video()->current_url.load() == std::optional<QString>(url)
                && video()->playback_started.load() && time_pos(video()) > 1.0,
            WAIT_MS);
        QVERIFY(!window->_playback->offline_playback_active());
        QCOMPARE(prop(video(), "pause").toBool(), false);
        // The toolbar offers to pause what plays.
        QCOMPARE(window->floatingToolbar->play_btn->toolTip(), QStringLiteral("Pause"));
        QVERIFY(prompts.seen.isEmpty());
    }

    // Moved into the small window before its start is confirmed, a channel
    // started after a film ran out plays there, and on back in the window.
    void start_moved_into_pip_plays()
    {
        leave_player_in("film ended");
        if (QTest::currentTestFailed())
            return;
        click_row(BETA);
        QTest::keyClick(window->sidebar, Qt::Key_P);
        QVERIFY(window->_pip->active);
        const QString url = server->url("/beta.ts");
        QTRY_VERIFY_WITH_TIMEOUT(video()->current_url.load() == std::optional<QString>(url)
                && video()->playback_started.load() && time_pos(video()) > 1.0,
            WAIT_MS);
        QCOMPARE(prop(video(), "pause").toBool(), false);
        QCOMPARE(window->floatingToolbar->play_btn->toolTip(), QStringLiteral("Pause"));
        window->_pip->toggle();
        QVERIFY(!window->_pip->active);
        const double at = time_pos(video());
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(video()) > at + 0.5, WAIT_MS);
    }
};

QTEST_MAIN(TestStartFromAnyState)
#include "test_start_from_any_state.moc"
