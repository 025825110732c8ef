// A playing player widget moved into the picture-in-picture window and back
// under Xvfb with real libmpv: the GL context of the surface is re-made by Qt
// on each move, and the picture must come back without a new load.

#include "pip/pip_window.h"

#include "mpv_render.h"
#include "mpv_widget.h"

#include "clips.h"
#include "temp_home.h"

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

private slots:
    void initTestCase()
    {
        clip = testclips::ts_clip(30);
        QVERIFY2(!clip.isEmpty(), "ffmpeg could not make the clip");
    }

    void picture_moves_and_comes_back_without_reload()
    {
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
        video->play(clip);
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
        QCOMPARE(start_files.load(), 1);
        QCOMPARE(started.count(), 1);
    }
};

QTEST_MAIN(TestPipPlayback)
#include "test_pip_playback.moc"
