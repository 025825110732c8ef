// Real playback under Xvfb with Mesa's software OpenGL and no audio device:
// starts from a file and over loopback HTTP, failures, position and end of
// file, recording a served stream, the picture on screen with a Qt label over
// it, and teardown of playing players.

#include "mpv_render.h"
#include "mpv_widget.h"

#include "clips.h"
#include "loopback_server.h"
#include "temp_home.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int START_WAIT_MS = 15000;

// A shown window holding one player, as the main window holds its video area.
struct Stage
{
    QWidget window;
    MPVWidget *video = nullptr;
    explicit Stage(QSize size = QSize(320, 240))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        video = new MPVWidget(&window);
        layout->addWidget(video);
        window.resize(size);
        window.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&window), "window not exposed");
        video->player->set_property("ao", "null");
    }
};

// A port on which nothing listens.
quint16 closed_port()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

int thread_count()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

class TestPlayback : public QObject
{
    Q_OBJECT

    TempHome home;
    LoopbackServer server;
    QString ts, mp4, long_ts;

private slots:
    void initTestCase()
    {
        ts = testclips::ts_clip(4);
        mp4 = testclips::mp4_clip(4);
        long_ts = testclips::ts_clip(12);
        QVERIFY2(
            !ts.isEmpty() && !mp4.isEmpty() && !long_ts.isEmpty(), "ffmpeg could not make clips");
        server.serve_file("/clip.ts", ts, "video/MP2T");
        server.route(
            "/notmedia.ts", LoopbackServer::Response { .body = QByteArray(64 * 1024, 'x') });
        QFile f(long_ts);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray body = f.readAll();
        // Paced at a little over real time, as a live channel arrives.
        server.route("/live.ts",
            LoopbackServer::Response { .body = body,
                .content_type = "video/MP2T",
                .bytes_per_second = int(body.size() / 10) });
    }

    void starts_and_reports_position_and_end_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("ts file") << "ts";
        QTest::newRow("mp4 file") << "mp4";
        QTest::newRow("http ts") << "http";
    }
    void starts_and_reports_position_and_end()
    {
        QFETCH(QString, which);
        Stage stage;
        MPVWidget *v = stage.video;
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        QSignalSpy failed(v, &MPVWidget::playbackFailed);
        QSignalSpy pos(v, &MPVWidget::positionUpdated);
        QSignalSpy eof(v, &MPVWidget::streamEnded);
        const QString url = which == "ts" ? ts : which == "mp4" ? mp4 : server.url("/clip.ts");
        v->play(url);
        QVERIFY(v->is_starting_new_playback());
        QVERIFY(started.wait(START_WAIT_MS));
        QVERIFY(v->playback_started);
        QVERIFY(!v->is_starting_new_playback());
        QTRY_VERIFY_WITH_TIMEOUT(pos.count() >= 1, 30000);
        QVERIFY(pos[0][0].toDouble() >= 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(v->current_duration.load() > 3.0, 30000);
        // The end may have come while the duration was awaited.
        QTRY_VERIFY_WITH_TIMEOUT(eof.count() > 0, 60000);
        QCOMPARE(started.count(), 1);
        QCOMPARE(failed.count(), 0);
    }

    void failures_are_reported_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("404") << QStringLiteral("/missing.ts");
        QTest::newRow("refused") << QStringLiteral("refused");
        QTest::newRow("not media") << QStringLiteral("/notmedia.ts");
    }
    void failures_are_reported()
    {
        QFETCH(QString, url);
        Stage stage;
        MPVWidget *v = stage.video;
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        QSignalSpy failed(v, &MPVWidget::playbackFailed);
        const QString address = url == "refused"
            ? QStringLiteral("http://127.0.0.1:%1/a.ts").arg(closed_port())
            : server.url(url);
        v->play(address);
        // Reported by libmpv's end of file, long before the start time-out.
        QVERIFY(failed.wait(8000));
        QCOMPARE(started.count(), 0);
        QVERIFY(!v->playback_started);
    }

    void switching_streams_confirms_each_start_once()
    {
        Stage stage;
        MPVWidget *v = stage.video;
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        QSignalSpy ended(v, &MPVWidget::playbackEnded);
        v->play(ts);
        QVERIFY(started.wait(START_WAIT_MS));
        // Replacing a running stream waits on libmpv for the load alone.
        const quint64 calls = MpvPlayer::sync_calls_on_this_thread();
        v->play(server.url("/missing.ts"));
        QCOMPARE(MpvPlayer::sync_calls_on_this_thread() - calls, quint64(1));
        QSignalSpy failed(v, &MPVWidget::playbackFailed);
        QVERIFY(failed.wait(8000));
        // The first file's leftovers did not confirm the failing start.
        QCOMPARE(started.count(), 1);
        QVERIFY(!v->playback_started);
        QVERIFY(!ended.isEmpty());
        QCOMPARE(ended[0][0].toString(), QStringLiteral("stop"));
        v->play(mp4);
        QVERIFY(started.wait(START_WAIT_MS));
        QCOMPARE(started.count(), 2);
        // A paused player plays the next stream.
        v->player->set_property(QStringLiteral("pause"), QStringLiteral("yes"));
        v->play(ts);
        QVERIFY(started.wait(START_WAIT_MS));
        QVERIFY(!v->player->get_property(QStringLiteral("pause")).toBool());
    }

    // Menus read mirrored properties while the core may be busy: the mirror
    // follows the player, reports an unavailable property as libmpv does, and
    // a property not mirrored is still read from the core.
    void mirrored_properties_follow_the_player()
    {
        Stage stage;
        MPVWidget *v = stage.video;
        MpvPlayer *p = v->player.get();
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        v->play(ts);
        QVERIFY(started.wait(START_WAIT_MS));
        QVERIFY(p->mirrors(QStringLiteral("path")));
        QVERIFY(!p->mirrors(QStringLiteral("volume")));
        QTRY_COMPARE(p->read_property(QStringLiteral("path")).toString(), ts);
        QTRY_VERIFY(!p->read_property(QStringLiteral("track-list")).toList().isEmpty());
        // A change made through the player is read back at once, also while
        // libmpv's reports of the changes before it are still on their way.
        for (int i = 0; i < 50; ++i) {
            p->command({ QStringLiteral("set"), QStringLiteral("mute"), QStringLiteral("yes") });
            QVERIFY2(p->read_property(QStringLiteral("mute")).toBool(), qPrintable(QString::number(i)));
            p->set_property(QStringLiteral("mute"), QStringLiteral("no"));
            QVERIFY2(!p->read_property(QStringLiteral("mute")).toBool(), qPrintable(QString::number(i)));
        }
        QTRY_VERIFY(!p->read_property(QStringLiteral("mute")).toBool());
        QVERIFY(p->read_property(QStringLiteral("volume")).isValid());
        // Another file of the same audio: libmpv reports the parameters gone
        // at the end of the first and says nothing of the next one's; they
        // are read from the file that plays now all the same.
        const auto audio_channels = [p] {
            try {
                return p->read_property(QStringLiteral("audio-params"))
                    .toMap()
                    .value(QStringLiteral("channels"))
                    .toString();
            } catch (const MpvError &) {
                return QString();
            }
        };
        QTRY_VERIFY(!audio_channels().isEmpty());
        for (int change = 0; change < 2; ++change) {
            started.clear();
            v->play(ts);
            QVERIFY(started.wait(START_WAIT_MS));
            QTRY_VERIFY2(!audio_channels().isEmpty(), "audio-params after a change of file");
        }
        p->command({ QStringLiteral("stop") });
        const auto path_unavailable = [p] {
            try {
                p->read_property(QStringLiteral("path"));
                return false;
            } catch (const MpvError &) {
                return true;
            }
        };
        QTRY_VERIFY(path_unavailable());
    }

    void recording_a_served_stream()
    {
        QTemporaryDir dir;
        Stage stage;
        MPVWidget *v = stage.video;
        QSignalSpy rec_on(v, &MPVWidget::recordingStarted);
        QSignalSpy rec_off(v, &MPVWidget::recordingStopped);
        const QString path = dir.filePath("recordings/live.ts");
        v->play(server.url("/live.ts"), path);
        QVERIFY(rec_on.wait(START_WAIT_MS)); // begins once the start is confirmed
        QCOMPARE(rec_on[0][0].toString(), path);
        QTest::qWait(4000);
        v->set_record_path(std::nullopt);
        QCOMPARE(rec_off.count(), 1);
        v->cleanup(); // libmpv closes the file
        const testclips::ProbeResult probe = testclips::probe(path);
        qInfo("recorded %s of %.2f s", qPrintable(probe.format_name), probe.duration);
        QVERIFY2(probe.format_name.contains("mpegts"), qPrintable(probe.format_name));
        // Recorded about 4 s; the demuxer reads somewhat ahead of the picture.
        QVERIFY2(probe.duration >= 2.5 && probe.duration <= 9.0,
            qPrintable(QString::number(probe.duration)));
    }

    void picture_on_screen_with_label_above()
    {
        Stage stage(QSize(320, 240));
        MPVWidget *v = stage.video;
        auto *label = new QLabel(QStringLiteral("REC"), v);
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("background: rgb(255, 0, 255); color: white;"));
        label->setGeometry(10, 10, 60, 30);
        label->show();
        label->raise();
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        v->play(long_ts);
        QVERIFY(started.wait(START_WAIT_MS));
        QVERIFY(v->_gl_surface && v->_gl_surface->has_render_context());
        QCOMPARE(v->_gl_surface->geometry(), v->rect());
        QScreen *screen = stage.window.screen();
        const QPoint origin = v->mapToGlobal(QPoint(0, 0));
        QImage shot;
        int bright = 0, samples = 0;
        QSet<QRgb> colours;
        // The label's colour where the label lies, and a real, non-black
        // picture elsewhere, once the window has been composed with frames.
        auto look = [&] {
            shot = screen->grabWindow(0, origin.x(), origin.y(), v->width(), v->height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
            if (shot.isNull())
                return false;
            const QColor in_label = shot.pixelColor(20, 35);
            if (!(in_label.red() > 200 && in_label.green() < 60 && in_label.blue() > 200))
                return false;
            bright = samples = 0;
            colours.clear();
            for (int y = 60; y < shot.height(); y += 8) {
                for (int x = 0; x < shot.width(); x += 8) {
                    const QColor c = shot.pixelColor(x, y);
                    ++samples;
                    if (c.red() + c.green() + c.blue() > 90)
                        ++bright;
                    colours.insert(c.rgb() & 0xF0F0F0);
                }
            }
            return bright > samples / 4 && colours.size() > 5;
        };
        if (!QTest::qWaitFor(look, START_WAIT_MS))
            QFAIL(qPrintable(QStringLiteral("label %1, bright %2/%3, %4 colours")
                                 .arg(shot.isNull() ? QStringLiteral("none") : shot.pixelColor(20, 35).name())
                                 .arg(bright)
                                 .arg(samples)
                                 .arg(colours.size())));
    }

    void starts_wait_for_the_render_context()
    {
        // Never shown: no OpenGL context, so no render context either.
        MPVWidget w;
        QVERIFY(w.uses_render_api);
        QVERIFY(!w._render_ready());
        w.play(QStringLiteral("http://127.0.0.1:1/first.ts"));
        w.play(QStringLiteral("http://127.0.0.1:1/second.ts"));
        QCOMPARE(w._pending_render_url, OptText(QStringLiteral("http://127.0.0.1:1/second.ts")));
        QCOMPARE(w.player->get_property("idle-active"), QVariant(true)); // nothing loaded yet
        // The ready callback loads only the latest address, once.
        w._on_render_ready();
        QVERIFY(!w._pending_render_url);
        auto path = [&] {
            try {
                return w.player->get_property_string("path");
            } catch (const MpvError &) {
                return QString();
            }
        };
        QTRY_COMPARE(path(), QStringLiteral("http://127.0.0.1:1/second.ts"));
        w.cleanup();
        w._pending_render_url = QStringLiteral("x");
        w._on_render_ready(); // no player: the address is dropped
        QVERIFY(!w._pending_render_url);
    }

    void playing_players_tear_down_without_leaks()
    {
        const int before = thread_count();
        for (int i = 0; i < 5; ++i) {
            Stage stage;
            QSignalSpy started(stage.video, &MPVWidget::playbackStarted);
            stage.video->play(i % 2 ? server.url("/clip.ts") : ts);
            QVERIFY(started.wait(START_WAIT_MS));
            if (i == 0) {
                stage.video->cleanup();
                stage.video->cleanup();
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(thread_count() <= before + 2, 30000);
    }
};

QTEST_MAIN(TestPlayback)
#include "test_playback.moc"
