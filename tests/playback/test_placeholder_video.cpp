// The idle clip widget on the real resource clip under Xvfb: lazy player,
// deferred start until the render context exists, looping, stop, cleanup.

#include "mpv_render.h"
#include "placeholder_video.h"

#include "app_folders.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QVBoxLayout>

namespace {
constexpr int WAIT_MS = 15000;
}

class TestPlaceholderVideo : public QObject
{
    Q_OBJECT

private slots:
    void the_resource_clips_exist()
    {
        for (const char *name : { "base.mp4", "offline.mp4" }) {
            const QFileInfo info(get_resource_path(QString::fromLatin1(name)));
            QVERIFY2(info.isFile(), name);
            QVERIFY(info.size() < 500 * 1024);
        }
    }

    void no_path_creates_no_player()
    {
        PlaceholderVideoWidget w;
        w.play();
        QVERIFY(!w.player);
        QVERIFY(!w._player_created);
        QVERIFY(!w.is_playing());
    }

    void loops_the_clip_and_stops()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *w = new PlaceholderVideoWidget(&window, get_resource_path("base.mp4"));
        layout->addWidget(w);
        window.resize(320, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Clicks pass through to what lies behind.
        QVERIFY(w->testAttribute(Qt::WA_TransparentForMouseEvents));

        w->play();
        w->play(QString()); // an empty path keeps the stored one; still one player
        QVERIFY(w->player);
        MpvPlayer *first = w->player.get();
        QTRY_VERIFY_WITH_TIMEOUT(w->is_playing(), WAIT_MS);
        QCOMPARE(w->player.get(), first);
        QCOMPARE(w->player->get_property_string("loop-file"), QStringLiteral("inf"));
        QCOMPARE(w->player->get_property("mute").toBool(), true);
        // Longer than the clip: it loops and is still playing.
        QTest::qWait(3500);
        QVERIFY(w->is_playing());

        w->pause();
        QVERIFY(!w->is_playing());
        w->resume();
        QTRY_VERIFY_WITH_TIMEOUT(w->is_playing(), WAIT_MS);

        w->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!w->is_playing(), WAIT_MS);

        w->cleanup();
        QVERIFY(!w->player);
        w->cleanup(); // a second call only marks it destroyed again
        QVERIFY(w->_destroyed);
        w->play();
        QVERIFY(!w->player);
        QVERIFY(!w->is_playing());
    }

    void stop_cancels_a_deferred_start()
    {
        QWidget window;
        auto *w = new PlaceholderVideoWidget(&window, get_resource_path("base.mp4"));
        w->resize(160, 90);
        // Not shown yet: the render surface has no context, so the start waits.
        w->play();
        if (!w->_gl_surface)
            QSKIP("no render surface on this window system");
        QVERIFY(w->_pending_render_url.has_value());
        w->stop();
        QVERIFY(!w->_pending_render_url.has_value());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(500);
        QVERIFY(!w->is_playing());
    }
};

QTEST_MAIN(TestPlaceholderVideo)
#include "test_placeholder_video.moc"
