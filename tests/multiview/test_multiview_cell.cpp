// One multi-view cell on real libmpv under Xvfb, with clips served by the
// loopback server and the reconnect schedule shortened: a new stream on a
// playing cell is loaded once, after the hand-over pause; an ended stream
// shows "Reconnecting..." and plays again; ends without a confirmed playback
// give up after the fifth reload; a missing stream is unavailable; an error
// report while playing goes through the reconnect schedule instead.

#include "clips.h"
#include "loopback_server.h"
#include "multiview_cell.h"
#include "platform/runtime.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {
// Upper limit in milliseconds for the waits on playback. They return as soon as their condition
// holds, so only a failing test spends all of it.
constexpr int WAIT_MS = 20000;
const QString EMPTY_TEXT = QStringLiteral("Cell 1\n\nRight-click to add stream");
const QString UNAVAILABLE_TEXT = QStringLiteral("Cell 1\n\nStream unavailable\nRight-click to change");
} // namespace

// Qt Test calls initTestCase() once and wraps each test between init() and cleanup(). The server
// therefore lives through the whole run and its hit counts add up, while the cell and its player
// are new for each test. Some tests let real clips start and end; others emit the player widget's
// signals by hand to reach a state at a known moment.
class TestMultiViewCell : public QObject
{
    Q_OBJECT

    std::unique_ptr<LoopbackServer> server;
    // Owns the cell through Qt's parent link, so `cell` is a plain pointer that is valid only
    // while the host exists.
    std::unique_ptr<QWidget> host;
    MultiViewCell *cell = nullptr;

public:
    // The program's own first step: GL contexts in one share group.
    static void initMain() { platform::prepare_process(); }

private slots:
    void initTestCase()
    {
        const QString clip = testclips::ts_clip(4);
        const QString short_clip = testclips::ts_clip(1);
        // A failure here ends the slot, and Qt Test then runs none of the tests.
        QVERIFY(!clip.isEmpty() && !short_clip.isEmpty());
        server = std::make_unique<LoopbackServer>();
        // One clip under three addresses, so the hit count of each path tells which stream was
        // really fetched.
        server->serve_file("/a.ts", clip, "video/MP2T");
        server->serve_file("/b.ts", clip, "video/MP2T");
        server->serve_file("/c.ts", clip, "video/MP2T");
        server->serve_file("/short.ts", short_clip, "video/MP2T");
        // Used where the test emits the stream ends itself. A playback confirmed in between would
        // put the attempt count back to 0 and spoil the counting.
        LoopbackServer::Response stall;
        stall.stall = true;
        stall.content_type = "video/MP2T";
        server->route("/stall.ts", stall);
        server->route("/missing.ts", LoopbackServer::Response { .status = 404, .body = "gone" });
    }

    void init()
    {
        host = std::make_unique<QWidget>();
        host->resize(420, 320);
        auto *layout = new QVBoxLayout(host.get());
        cell = new MultiViewCell(0, host.get());
        layout->addWidget(cell);
        host->show();
        // The tests ask isVisible(), which is false for any child of a window that is not shown.
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        cell->start_player();
        QVERIFY(cell->player_widget->player);
        // mpv's null audio output lets the clips play on a machine without a sound device.
        cell->player_widget->player->set_property("ao", "null");
    }

    void cleanup()
    {
        // The cell's own cleanup has to run while the cell still exists; resetting the host
        // deletes it.
        if (cell)
            cell->cleanup();
        cell = nullptr;
        host.reset();
    }

    void starts_empty_and_muted()
    {
        QCOMPARE(cell->placeholder->text(), EMPTY_TEXT);
        QVERIFY(cell->placeholder->isVisible());
        QCOMPARE(cell->player_widget->player->get_property("mute").toBool(), true);
        // A second start keeps the player it has.
        MpvPlayer *before = cell->player_widget->player.get();
        cell->start_player();
        QCOMPARE(cell->player_widget->player.get(), before);
    }

    void a_new_stream_on_a_playing_cell_loads_once()
    {
        // The spy is created before the stream is started, so an early signal cannot be missed.
        QSignalSpy started(cell->player_widget, &MPVWidget::playbackStarted);
        cell->play_stream(server->url("/a.ts"), "A");
        QVERIFY(started.wait(WAIT_MS));
        QVERIFY(!cell->placeholder->isVisible());
        QVERIFY(cell->name_label->isVisible());
        QCOMPARE(cell->name_label->text(), QStringLiteral("A"));

        // Created only after A plays, so the count of 2 expected below belongs to C alone.
        QSignalSpy changed(cell, &MultiViewCell::stream_changed);
        // Both calls run without a return to the event loop, so no timer can fire between them and
        // C replaces B while B is still waiting.
        cell->play_stream(server->url("/b.ts"), "B");
        cell->play_stream(server->url("/c.ts"), "C");
        // The old stream stays named until the hand-over pause is over.
        QCOMPARE(cell->channel_name, QStringLiteral("A"));
        QVERIFY(cell->placeholder->text().startsWith(QStringLiteral("C\n\n")));
        QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 2, WAIT_MS);
        QCOMPARE(cell->channel_url, server->url("/c.ts"));
        QCOMPARE(server->hits("/b.ts"), 0);
        // Only a lower bound, as a player may request one address several times during a single
        // load.
        QVERIFY(server->hits("/c.ts") >= 1);
        // One load and one confirmation of it, nothing for B.
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, WAIT_MS);
        // Leaves time for a surplus signal to arrive before the counts are compared again.
        QTest::qWait(300);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(started.count(), 2);
    }

    void an_ended_stream_reconnects_and_plays()
    {
        // One delay for each of the five attempts. 200 ms keeps the test quick but still leaves a
        // moment to read the waiting text before the reload.
        cell->reconnect_delays_ms = { 200, 200, 200, 200, 200 };
        QSignalSpy started(cell->player_widget, &MPVWidget::playbackStarted);
        QSignalSpy ended(cell->player_widget, &MPVWidget::streamEnded);
        cell->play_stream(server->url("/short.ts"), "Short");
        QVERIFY(started.wait(WAIT_MS));
        QVERIFY(ended.wait(WAIT_MS));
        QCOMPARE(cell->placeholder->text(), QStringLiteral("Short\n\nReconnecting..."));
        QVERIFY(cell->placeholder->isVisible());
        // The attempt is counted when the reload is scheduled, not when it runs; the confirmed
        // playback below sets it back to 0.
        QCOMPARE(cell->_reconnect_attempt, 1);
        QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 2, WAIT_MS);
        QVERIFY(!cell->placeholder->isVisible());
        QCOMPARE(cell->_reconnect_attempt, 0);
        QCOMPARE(cell->channel_url, server->url("/short.ts"));
    }

    void ends_without_playback_give_up_after_five_reloads()
    {
        cell->reconnect_delays_ms = { 5, 5, 5, 5, 5 };
        cell->play_stream(server->url("/stall.ts"), "Stalled");
        // Ends 1 to 5 each use up one reload, so the attempt equals `end`. The sixth finds none
        // left and the count stays at min(6, 5) = 5.
        for (int end = 1; end <= 6; ++end) {
            emit cell->player_widget->streamEnded();
            // An end while a reload is pending changes nothing.
            emit cell->player_widget->streamEnded();
            QTRY_VERIFY_WITH_TIMEOUT(!cell->_reconnect_timer->isActive(), WAIT_MS);
            QCOMPARE(cell->_reconnect_attempt, std::min(end, 5));
        }
        QCOMPARE(cell->placeholder->text(), UNAVAILABLE_TEXT);
        QVERIFY(cell->placeholder->isVisible());
        // Giving up keeps the address; only the text changes.
        QCOMPARE(cell->channel_url, server->url("/stall.ts"));
        // Emptying the cell brings back its invitation.
        cell->play_stream(QString());
        QVERIFY(cell->channel_url.isEmpty());
        QCOMPARE(cell->placeholder->text(), EMPTY_TEXT);
        QCOMPARE(cell->_reconnect_attempt, 0);
        // An end on an empty cell is ignored.
        emit cell->player_widget->streamEnded();
        QVERIFY(!cell->_reconnect_timer->isActive());
    }

    void a_missing_stream_is_unavailable()
    {
        cell->play_stream(server->url("/missing.ts"), "Gone");
        QTRY_COMPARE_WITH_TIMEOUT(cell->placeholder->text(), UNAVAILABLE_TEXT, WAIT_MS);
        QVERIFY(cell->placeholder->isVisible());
        // A stream that fails before it ever played is not retried, unlike the same failure during
        // playback in the next test.
        QVERIFY(!cell->_reconnect_timer->isActive());
    }

    void an_error_report_while_playing_reconnects()
    {
        // A minute is far longer than the test, so the timer is certain to be still pending when
        // it is checked.
        cell->reconnect_delays_ms = { 60000, 60000, 60000, 60000, 60000 };
        QSignalSpy started(cell->player_widget, &MPVWidget::playbackStarted);
        cell->play_stream(server->url("/a.ts"), "A");
        QVERIFY(started.wait(WAIT_MS));
        emit cell->player_widget->playbackFailed();
        QCOMPARE(cell->placeholder->text(), QStringLiteral("A\n\nReconnecting..."));
        QVERIFY(cell->_reconnect_timer->isActive());
    }

    void chrome_and_border()
    {
        cell->set_active(true);
        QVERIFY(cell->styleSheet().contains("#4CAF50"));
        cell->set_chrome_visible(false);
        QCOMPARE(cell->frameShape(), QFrame::NoFrame);
        // The type selector keeps the rule on the cell itself, so its child widgets do not take
        // over the border.
        QCOMPARE(cell->styleSheet(), QStringLiteral("MultiViewCell { border: none; }"));
        cell->set_active(false);
        QCOMPARE(cell->styleSheet(), QStringLiteral("MultiViewCell { border: none; }"));
        // Set while the chrome is hidden, this shows no border yet. The cell remembers it, and the
        // green border appears once the chrome is back.
        cell->set_active(true);
        cell->set_chrome_visible(true);
        QCOMPARE(cell->styleSheet(), QStringLiteral("MultiViewCell { border: 2px solid #4CAF50; }"));
        QCOMPARE(cell->frameShape(), QFrame::Box);
    }
};

// Builds a QApplication, which widgets need, and calls initMain() before it. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMultiViewCell)
#include "test_multiview_cell.moc"
