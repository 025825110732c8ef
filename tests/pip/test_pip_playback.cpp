// A playing player widget moved into the picture-in-picture window and back
// under Xvfb with real libmpv: the surface changes window on each move, and
// the picture must come back without a new load. Live streams (no length, no
// byte ranges: libmpv cannot seek in them) must survive the moves too.

#include "pip/pip_window.h"

#include "mpv_render.h"
#include "mpv_widget.h"
#include "platform/runtime.h"

#include "clips.h"
#include "loopback_server.h"
#include "temp_home.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <atomic>

namespace {

constexpr int WAIT_MS = 20000;

double time_pos(MPVWidget *v)
{
    const QVariant t = v->snapshot().time_pos;
    return t.isValid() ? t.toDouble() : -1.0;
}

} // namespace

class TestPipPlayback : public QObject
{
    Q_OBJECT

    TempHome home;
    QString clip;

public:
    // The program's own first step: GL contexts in one share group.
    static void initMain() { platform::prepare_process(); }

private slots:
    void initTestCase()
    {
        clip = testclips::ts_clip(30);
        QVERIFY2(!clip.isEmpty(), "ffmpeg could not make the clip");
    }

    void picture_moves_and_comes_back_without_reload_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("shared");
        QTest::newRow("file") << QStringLiteral("file") << true;
        // Sent at about twice its bit rate, as a live channel arrives.
        QTest::newRow("live stream") << QStringLiteral("paced") << true;
        // All of it at once: libmpv holds the rest in its cache.
        QTest::newRow("live stream, cached") << QStringLiteral("burst") << true;
        // Qt re-makes the GL context on each move: the render context goes
        // and the video track comes back in the new one.
        QTest::newRow("file, context re-made") << QStringLiteral("file") << false;
    }

    void picture_moves_and_comes_back_without_reload()
    {
        QFETCH(QString, source);
        QFETCH(bool, shared);
        // Qt warns that the attribute belongs before the application; the
        // widget reads it at each move, which is all this row needs.
        if (!shared)
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
        auto restore = qScopeGuard([shared] {
            if (!shared)
                QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
        });
        LoopbackServer server;
        QString address = clip;
        if (source != QLatin1String("file")) {
            const int rate
                = source == QLatin1String("paced") ? int(QFileInfo(clip).size() / 30 * 2) : 0;
            QVERIFY(server.serve_live("/live.ts", clip, "video/MP2T", rate));
            address = server.url(QStringLiteral("/live.ts"));
        }

        QWidget main;
        auto *layout = new QVBoxLayout(&main);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *video = new MPVWidget(&main, qEnvironmentVariableIsSet("PIP_DEBUG"));
        layout->addWidget(video);
        main.resize(640, 360);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(video->_gl_surface);
        video->player->set_property("ao", "null");

        std::atomic<int> start_files { 0 };
        video->player->register_event_callback(
            MPV_EVENT_START_FILE, [&](const MpvEvent &) { ++start_files; });
        QSignalSpy started(video, &MPVWidget::playbackStarted);
        QSignalSpy failed(video, &MPVWidget::playbackFailed);
        video->play(address);
        QVERIFY(started.wait(WAIT_MS));
        QTRY_VERIFY_WITH_TIMEOUT(video->_gl_surface->frames_drawn() > 5, WAIT_MS);

        PiPWindow pip(&main);
        for (int round = 0; round < 2; ++round) {
            layout->removeWidget(video);
            pip.set_video_widget(video);
            pip.show();
            QVERIFY(QTest::qWaitForWindowExposed(&pip));
            QCOMPARE(video->window(), &pip);
            quint64 drawn = video->_gl_surface->frames_drawn();
            double pos = time_pos(video);
            QTRY_VERIFY_WITH_TIMEOUT(video->_gl_surface->frames_drawn() > drawn + 10, WAIT_MS);
            QTRY_VERIFY_WITH_TIMEOUT(time_pos(video) > pos + 0.3, WAIT_MS);

            QCOMPARE(pip.take_video_widget(), video);
            layout->addWidget(video);
            pip.hide();
            video->show();
            QCOMPARE(video->window(), &main);
            drawn = video->_gl_surface->frames_drawn();
            pos = time_pos(video);
            QTRY_VERIFY_WITH_TIMEOUT(video->_gl_surface->frames_drawn() > drawn + 10, WAIT_MS);
            QTRY_VERIFY_WITH_TIMEOUT(time_pos(video) > pos + 0.3, WAIT_MS);
        }
        QCOMPARE(failed.count(), 0);
        QCOMPARE(start_files.load(), 1);
        QCOMPARE(started.count(), 1);
        if (source != QLatin1String("file"))
            QCOMPARE(server.hits("/live.ts"), 1);
    }
};

QTEST_MAIN(TestPipPlayback)
#include "test_pip_playback.moc"
