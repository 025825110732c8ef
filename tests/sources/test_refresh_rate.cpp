// The worker registry and its rate timer with real downloads from the
// loopback server: the cap holds on a throttled refresh while something
// plays and is lifted once nothing does; a refresh the user asked for is
// never capped; the timer stops when no background download is left.

#include "loopback_server.h"
#include "playlist_workers.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using sources::PlaylistWorkers;

namespace {

QByteArray big_playlist(int bytes)
{
    QByteArray out = "#EXTM3U\n";
    for (int i = 0; out.size() < bytes; ++i)
        out += "#EXTINF:-1 group-title=\"G\",Channel " + QByteArray::number(i)
            + "\nhttp://127.0.0.1/stream/" + QByteArray::number(i) + ".ts\n";
    return out;
}

} // namespace

class TestRefreshRate : public QObject
{
    Q_OBJECT

private slots:
    void cap_follows_playback()
    {
        LoopbackServer server;
        server.route(
            "/big.m3u", { .body = big_playlist(1600 * 1024), .content_type = "audio/x-mpegurl" });
        QTemporaryDir dir;
        const QString url = server.url("/big.m3u");

        bool playing = true;
        PlaylistWorkers workers;
        workers.set_rate_update_interval(50);
        workers.current_limit = [&] { return playing ? qint64(262144) : qint64(0); };

        QHash<PlaylistFetchThread *, qint64> last_rate;
        QHash<PlaylistFetchThread *, qint64> done_ms;
        QElapsedTimer clock;
        clock.start();
        connect(&workers, &PlaylistWorkers::workerFinished, this, [&](PlaylistFetchThread *w) {
            last_rate[w] = w->rate_limit_bps.load();
            done_ms[w] = clock.elapsed();
        });

        auto *capped
            = new PlaylistFetchThread(url, QString("P"), PlaylistFetchThread::DEFAULT_TIMEOUT(),
                std::nullopt, std::nullopt, std::nullopt, dir.filePath("a.m3u"), true);
        capped->throttled = true;
        capped->rate_limit_bps = workers.current_limit();
        auto *asked
            = new PlaylistFetchThread(url, QString("P"), PlaylistFetchThread::DEFAULT_TIMEOUT(),
                std::nullopt, std::nullopt, std::nullopt, dir.filePath("b.m3u"), true);
        asked->throttled = false;
        workers.start(capped);
        workers.start(asked);
        workers._ensure_refresh_rate_timer();
        QVERIFY(workers.live_refresh(url));

        // The user's own refresh runs at full speed and is left alone by the timer.
        QTRY_VERIFY_WITH_TIMEOUT(done_ms.contains(asked), 30000);
        QCOMPARE(last_rate[asked], 0);
        QTest::qWait(1200);
        QVERIFY2(!done_ms.contains(capped), "the capped refresh ran at full speed while playing");
        QCOMPARE(capped->rate_limit_bps.load(), 262144);
        QVERIFY(workers.refresh_running(url));

        // Playback stops: the next tick lifts the cap and the download ends soon.
        playing = false;
        QTRY_VERIFY_WITH_TIMEOUT(done_ms.contains(capped), 30000);
        QCOMPARE(last_rate[capped], 0); // it ended with the cap lifted
        QVERIFY(workers.isEmpty());
        QTRY_VERIFY(!workers._refresh_rate_timer->isActive());
    }

    void playback_start_caps_a_running_refresh_at_once()
    {
        LoopbackServer server;
        server.route("/slow.m3u",
            { .body = big_playlist(600 * 1024),
                .content_type = "audio/x-mpegurl",
                .bytes_per_second = 300 * 1024 });
        QTemporaryDir dir;
        bool playing = false;
        PlaylistWorkers workers;
        workers.current_limit = [&] { return playing ? qint64(524288) : qint64(0); };
        auto *w = new PlaylistFetchThread(server.url("/slow.m3u"), std::nullopt,
            PlaylistFetchThread::DEFAULT_TIMEOUT(), std::nullopt, std::nullopt, std::nullopt,
            dir.filePath("a.m3u"), true);
        w->throttled = true;
        w->rate_limit_bps = workers.current_limit();
        workers.start(w);
        workers._ensure_refresh_rate_timer();
        QCOMPARE(w->rate_limit_bps.load(), 0);
        playing = true;
        workers._update_playlist_refresh_rate_limits(); // what the playback start does
        QCOMPARE(w->rate_limit_bps.load(), 524288);
        QVERIFY(workers._refresh_rate_timer->isActive());

        // Stopping: only background workers of the address are cancelled.
        QCOMPARE(workers.cancel_refreshes("http://elsewhere/x.m3u"), 0);
        QCOMPARE(workers.cancel_refreshes(server.url("/slow.m3u")), 1);
        QVERIFY(!workers.refresh_running(server.url("/slow.m3u")));
        QVERIFY(!workers.live_refresh(server.url("/slow.m3u")));
        QTRY_VERIFY_WITH_TIMEOUT(workers.isEmpty(), 30000);
    }

    void guide_downloads_keep_the_timer_running()
    {
        PlaylistWorkers workers;
        workers.set_rate_update_interval(20);
        qsizetype guides = 1;
        qint64 guide_rate = -1;
        workers.current_limit = [] { return qint64(262144); };
        workers.other_rate_worker_count = [&] { return guides; };
        workers.set_other_rate_limit = [&](qint64 v) { guide_rate = v; };
        workers._ensure_refresh_rate_timer();
        QTRY_COMPARE(guide_rate, 262144);
        QVERIFY(workers._refresh_rate_timer->isActive());
        guides = 0;
        QTRY_VERIFY(!workers._refresh_rate_timer->isActive());
    }
};

QTEST_GUILESS_MAIN(TestRefreshRate)
#include "test_refresh_rate.moc"
