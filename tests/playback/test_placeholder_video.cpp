// The idle clip widget on the real resource clip under Xvfb: lazy player,
// deferred start until the render context exists, looping, stop, cleanup;
// the render surfaces it covers are left out of the window while it shows.

#include "mpv_render.h"
#include "placeholder_video.h"

#include "app_folders.h"
#include "mpv_widget.h"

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

    // Surfaces in widgets wholly beneath the clip are hidden while it shows
    // and back at once when it hides; one sticking out, or above the clip,
    // stays; one whose widget moves out from under it comes back.
    void hides_only_the_surfaces_it_covers()
    {
        QWidget window;
        window.resize(400, 300);
        const auto surface_in = [&](const QRect &geometry) {
            auto *holder = new QWidget(&window);
            holder->setGeometry(geometry);
            auto *s = new GLVideoSurface(holder, mpvwidget::mpv_binding());
            s->setGeometry(holder->rect());
            return s;
        };
        GLVideoSurface *under = surface_in({ 0, 0, 320, 180 });
        GLVideoSurface *inner = surface_in({ 40, 40, 100, 60 });
        GLVideoSurface *sticking_out = surface_in({ 200, 100, 200, 100 });
        auto *clip = new PlaceholderVideoWidget(&window, get_resource_path("base.mp4"));
        if (!clip->_gl_surface)
            QSKIP("no render surface on this window system");
        clip->setGeometry(0, 0, 320, 180);
        GLVideoSurface *above = surface_in({ 10, 10, 50, 50 });
        clip->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (GLVideoSurface *s : { under, inner, sticking_out, above })
            QTRY_VERIFY_WITH_TIMEOUT(s->context() && s->isVisible(), WAIT_MS);

        clip->show();
        QTRY_VERIFY_WITH_TIMEOUT(under->isHidden() && inner->isHidden(), WAIT_MS);
        QVERIFY(sticking_out->isVisible());
        QVERIFY(above->isVisible());

        clip->hide();
        QVERIFY(under->isVisible());
        QVERIFY(inner->isVisible());

        clip->show();
        QTRY_VERIFY_WITH_TIMEOUT(under->isHidden() && inner->isHidden(), WAIT_MS);
        inner->parentWidget()->move(300, 40);
        QTRY_VERIFY_WITH_TIMEOUT(inner->isVisible(), WAIT_MS);
        QVERIFY(under->isHidden());

        // Lowered beneath them, the clip covers nothing.
        clip->lower();
        QTRY_VERIFY_WITH_TIMEOUT(under->isVisible(), WAIT_MS);
        clip->raise();
        QTRY_VERIFY_WITH_TIMEOUT(under->isHidden(), WAIT_MS);

        // Gone, it leaves nothing hidden.
        delete clip;
        QVERIFY(under->isVisible());
    }
};

QTEST_MAIN(TestPlaceholderVideo)
#include "test_placeholder_video.moc"
