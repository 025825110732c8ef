// Picture-in-picture and the watermark in the real window under Xvfb, reached
// as a user reaches them: P, the toolbar button, the small window's X, the
// main window's close; the buffer bar over the picture once it is back; the
// watermark over real playback and its switch.

#include "main_window.h"
#include "config_store.h"
#include "fullscreen_keys.h"
#include "multiview_controller.h"
#include "overlay_controller.h"
#include "playback_controller.h"

#include "pip/pip_controller.h"
#include "pip/pip_window.h"
#include "watermark/watermark_label.h"
#include "watermark/watermark_constants.h"
#include "watermark/watermark_overlay.h"

#include "bar_clicks.h"
#include "clips.h"
#include "floating_toolbar.h"
#include "loopback_server.h"
#include "mpv_render.h"
#include "mpv_widget.h"
#include "placeholder_video.h"
#include "platform/runtime.h"
#include "recording_prompts.h"
#include "temp_home.h"

#include <QAction>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

#include <sys/stat.h>

namespace {
constexpr int WAIT_MS = 20000;
// A stream's audio output starting anew, on a loaded machine.
constexpr int STUCK_WAIT_MS = 90000;

double time_pos(MPVWidget *v)
{
    const QVariant t = v->snapshot().time_pos;
    return t.isValid() ? t.toDouble() : -1.0;
}
} // namespace

class Links : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestWindowPip : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home;
    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<MainWindow> window;
    std::atomic<int> start_files { 0 };
    Links links;

    // Pressed where the picture is: in the main window or in the small one.
    void key_p()
    {
        QWidget *target = window->_pip->active ? static_cast<QWidget *>(window->_pip->pip_window)
                                               : window->videoWidget;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
        QApplication::sendEvent(target, &press);
    }

    void frames_keep_coming()
    {
        MPVWidget *v = window->videoWidget;
        const quint64 drawn = v->_gl_surface->frames_drawn();
        const double pos = time_pos(v);
        QTRY_VERIFY_WITH_TIMEOUT(v->_gl_surface->frames_drawn() > drawn + 10, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(v) > pos + 0.3, WAIT_MS);
    }

public:
    // The program's own first step: GL contexts in one share group.
    static void initMain() { platform::prepare_process(); }

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempHome>();
        server = std::make_unique<LoopbackServer>();
        const QString clip = testclips::sized_ts_clip(640, 480, 40);
        QVERIFY(!clip.isEmpty());
        server->serve_file("/clip.ts", clip, "video/MP2T");
        // A live channel: no length, Range ignored, so libmpv cannot seek in
        // it. Sent at once, libmpv holds most of it in its cache.
        QVERIFY(server->serve_live("/live.ts", clip));
        QDesktopServices::setUrlHandler("https", &links, "open");
        window = std::make_unique<MainWindow>();
        window->resize(1200, 760);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->videoWidget->player->set_property("ao", "null");
        window->videoWidget->player->register_event_callback(
            MPV_EVENT_START_FILE, [this](const MpvEvent &) { ++start_files; });
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("https");
        window.reset();
    }

    void idle_p_does_nothing()
    {
        key_p();
        QVERIFY(!window->_pip->active);
        QVERIFY(!window->_pip->pip_window);
    }

    void watermark_follows_playback()
    {
        WatermarkLabel *label = window->watermarkOverlay;
        QVERIFY(label);
        QVERIFY(label->isHidden());
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(
            server->url("/clip.ts"), QStringLiteral("News - Sports - Arena"));
        QVERIFY(started.wait(WAIT_MS));
        QTRY_VERIFY(label->isVisible());
        QTRY_COMPARE(label->geometry(), window->_watermark->_watermark_rect());
        QVERIFY(!label->geometry().isEmpty());
        QVERIFY(label->isEnabled());
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(links.opened.size(), 1);
        // Switched off: hidden and stored; on again: back.
        window->watermarkAction->setChecked(false);
        QVERIFY(label->isHidden());
        QCOMPARE(window->_config_store->get_bool("watermarkEnabled", true), false);
        window->watermarkAction->setChecked(true);
        QTRY_VERIFY(label->isVisible());
    }

    void p_moves_the_picture_and_back()
    {
        MPVWidget *v = window->videoWidget;
        QVERIFY(v->playback_started.load());
        window->setWindowTitle(QStringLiteral("Tarkel - List - Arena"));
        key_p();
        QVERIFY(window->_pip->active);
        PiPWindow *pip = window->_pip->pip_window;
        QVERIFY(pip && pip->isVisible());
        QCOMPARE(v->window(), pip);
        QCOMPARE(pip->windowTitle(), QStringLiteral("Arena"));
        QTRY_COMPARE(pip->size(), QSize(480, 360)); // 4:3 after the fit
        frames_keep_coming();
        if (QTest::currentTestFailed())
            return;
        // The main window keeps its controls over the placeholder; the label hides.
        QVERIFY(window->floatingToolbar->isVisible());
        QVERIFY(window->_overlay_ctl->widgets().bar->isVisible());
        QVERIFY(!window->watermarkOverlay->isVisible());
        // Fullscreen is refused, by F and by a double click on the picture.
        QKeyEvent f(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
        QApplication::sendEvent(v, &f);
        emit v->doubleClicked();
        QVERIFY(!window->_fullscreen_keys->is_fullscreen());
        QVERIFY(window->_pip->active);

        // The small window's X gives the picture back, once per click.
        QSignalSpy closed(pip, &PiPWindow::closed);
        pip->close_btn->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window->_pip->active);
        QVERIFY(!pip->isVisible());
        QCOMPARE(v->window(), window.get());
        QCOMPARE(window->video_container->layout()->indexOf(v), 0);
        QTRY_VERIFY(window->watermarkOverlay->isVisible());
        frames_keep_coming();
        if (QTest::currentTestFailed())
            return;

        // The toolbar button enters again with the same window; P in the
        // small window leaves.
        window->floatingToolbar->pip_btn->click();
        QVERIFY(window->_pip->active);
        QCOMPARE(window->_pip->pip_window, pip);
        frames_keep_coming();
        if (QTest::currentTestFailed())
            return;
        key_p();
        QVERIFY(!window->_pip->active);
        QCOMPARE(start_files.load(), 1);
    }

    // P pressed while a channel is still starting: when its start is
    // confirmed, the main window's empty video area keeps the idle picture
    // instead of turning black; back, the picture shows again.
    void p_while_a_channel_starts_keeps_the_idle_picture()
    {
        MPVWidget *v = window->videoWidget;
        const auto idle_shown = [this] {
            playback::PlaybackController &pc = *window->_playback;
            if (pc.uses_placeholder_clip() && pc.placeholder_video())
                return pc.placeholder_video()->isVisible();
            return window->videoPlaceholder && window->videoPlaceholder->isVisible();
        };
        server->hold("/clip.ts");
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(
            server->url("/clip.ts"), QStringLiteral("Early - Arena"));
        QVERIFY(!window->_playback->should_show_placeholder());
        key_p();
        QVERIFY(window->_pip->active);
        QVERIFY(idle_shown());
        server->release("/clip.ts");
        QVERIFY(started.count() > 0 || started.wait(WAIT_MS));
        QVERIFY(idle_shown());
        QCOMPARE(v->window(), window->_pip->pip_window);
        key_p();
        QVERIFY(!window->_pip->active);
        QTRY_VERIFY(!idle_shown());
        frames_keep_coming();
    }

    void bar_seeks_after_picture_in_picture()
    {
        // Back from the small window, the player lies under the overlays
        // again: a click on the buffer bar seeks.
        MPVWidget *v = window->videoWidget;
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(
            server->url("/clip.ts"), QStringLiteral("Seek - Arena"));
        QVERIFY(started.wait(WAIT_MS));
        key_p();
        QVERIFY(window->_pip->active);
        key_p();
        QVERIFY(!window->_pip->active);
        // Back near the start: playing on never goes there by itself.
        QTRY_VERIFY_WITH_TIMEOUT(window->_overlay_ctl->bar_can_seek() && time_pos(v) > 3, WAIT_MS);
        QVERIFY(barclicks::click_buffer_bar(*window, 0.02));
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(v) >= 0 && time_pos(v) < 2.5, WAIT_MS);
    }

    // Back from the small window the bar follows the pointer again: away
    // from the controls it hides with the toolbar, over them both come back.
    void bar_hides_with_the_toolbar_after_picture_in_picture()
    {
        MPVWidget *v = window->videoWidget;
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(
            server->url("/clip.ts"), QStringLiteral("Bar - Arena"));
        QVERIFY(started.wait(WAIT_MS));
        const overlay::OverlayWidgets &w = window->_overlay_ctl->widgets();
        QWidget *toolbar = window->floatingToolbar;
        const auto shown = [&] {
            const std::pair<const char *, QWidget *> parts[]
                = { { "toolbar", toolbar }, { "bar", w.bar }, { "time left", w.time_left },
                      { "cache", w.cache_label }, { "time right", w.time_right } };
            QStringList out;
            for (const auto &[name, widget] : parts) {
                if (widget->isVisible())
                    out << QString::fromLatin1(name);
            }
            return out;
        };
        const auto away = [this] {
            QCursor::setPos(window->sidebar->mapToGlobal(window->sidebar->rect().center()));
        };
        away();
        key_p();
        QVERIFY(window->_pip->active);
        QVERIFY(w.bar->isVisible());
        key_p();
        QVERIFY(!window->_pip->active);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringList(), WAIT_MS);
        QCursor::setPos(w.bar->mapToGlobal(w.bar->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible() && w.bar->isVisible(), WAIT_MS);
        away();
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringList(), WAIT_MS);
    }

    void p_keeps_a_live_stream_playing()
    {
        MPVWidget *v = window->videoWidget;
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        QSignalSpy failed(v, &MPVWidget::playbackFailed);
        const int starts_before = start_files.load();
        window->_playback->play_single_source(
            server->url("/live.ts"), QStringLiteral("Live - Arena"));
        QVERIFY(started.wait(WAIT_MS));
        for (int round = 0; round < 2; ++round) {
            key_p();
            QVERIFY(window->_pip->active);
            QCOMPARE(v->window(), window->_pip->pip_window);
            frames_keep_coming();
            if (QTest::currentTestFailed())
                return;
            key_p();
            QVERIFY(!window->_pip->active);
            QCOMPARE(v->window(), window.get());
            frames_keep_coming();
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(failed.count(), 0);
        QVERIFY(!window->_playback->offline_playback_active());
        QCOMPARE(start_files.load(), starts_before + 1);
        QCOMPARE(server->hits("/live.ts"), 1);
    }

    void stalled_image_fetch_leaves_the_window_free()
    {
        // A remote watermark whose image server holds its answer: the
        // embedded image stands in, and playback, the watermark's click and
        // picture-in-picture go on while the download waits.
        LoopbackServer images;
        QVERIFY2(images.use_tls(), "openssl could not make a certificate");
        images.hold("/slow.png");
        WatermarkOverlay *wm = window->_watermark;
        const watermark::Entries saved = wm->_watermark_entries;
        wm->ca_file = images.ca_file();
        wm->_watermark_entries = { { std::nullopt, images.url("/slow.png"), QString(64, 'a'),
            QStringLiteral("https://slow.example/"), false } };
        auto restore = qScopeGuard([&] {
            wm->_watermark_entries = saved;
            wm->ca_file.clear();
        });
        MPVWidget *v = window->videoWidget;
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(
            server->url("/clip.ts"), QStringLiteral("Slow - Arena"));
        QVERIFY(started.wait(WAIT_MS));
        QTRY_COMPARE_WITH_TIMEOUT(images.hits("/slow.png"), 1, WAIT_MS);
        const std::shared_ptr<WatermarkPrefetcher> prefetcher = wm->_watermark_prefetcher;
        QVERIFY(prefetcher && prefetcher->isRunning());

        QTRY_VERIFY(window->watermarkOverlay->isVisible());
        QCOMPARE(wm->watermark_image_path.value_or(QString()), watermark::DEFAULT_WATERMARK_PATH());
        const int opened = links.opened.size();
        QTest::mouseClick(window->watermarkOverlay, Qt::LeftButton);
        QCOMPARE(links.opened.size(), opened + 1);
        key_p();
        QVERIFY(window->_pip->active);
        frames_keep_coming();
        if (QTest::currentTestFailed())
            return;
        key_p();
        QVERIFY(!window->_pip->active);
        QTRY_VERIFY(window->watermarkOverlay->isVisible());
        frames_keep_coming();
        if (QTest::currentTestFailed())
            return;
        // Still the one held request, no second download started meanwhile.
        QCOMPARE(images.hits("/slow.png"), 1);
        QVERIFY(prefetcher->isRunning());
        prefetcher->terminate();
        QVERIFY2(prefetcher->wait(5000), "the held download kept its worker after the cancel");
    }

    void wide_picture_places_the_watermark_and_the_small_window()
    {
        // 1920x800 in a 1280x720 video area is letterboxed: the watermark
        // goes to the top right of the picture, below the black band, and
        // the small window takes the picture's shape.
        const QString wide = testclips::sized_ts_clip(1920, 800, 20);
        QVERIFY(!wide.isEmpty());
        server->serve_file("/wide.ts", wide, "video/MP2T");
        QTemporaryDir dir;
        QImage mark(200, 100, QImage::Format_RGB32);
        mark.fill(QColor(255, 0, 255));
        const QString png = dir.filePath("mark.png");
        QVERIFY(mark.save(png));
        WatermarkOverlay *wm = window->_watermark;
        const watermark::Entries saved = wm->_watermark_entries;
        wm->_watermark_entries
            = { { png, std::nullopt, std::nullopt, QStringLiteral("https://wide.example/"), true } };
        const QSize old_size = window->size();
        window->video_container->setFixedSize(1280, 720);
        auto restore = qScopeGuard([&] {
            wm->_watermark_entries = saved;
            window->video_container->setMinimumSize(0, 0);
            window->video_container->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window->resize(old_size);
        });

        MPVWidget *v = window->videoWidget;
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(
            server->url("/wide.ts"), QStringLiteral("Wide - Cinema"));
        QVERIFY(started.wait(WAIT_MS));
        QTRY_COMPARE(window->video_container->size(), QSize(1280, 720));
        QTRY_COMPARE_WITH_TIMEOUT(
            window->watermarkOverlay->geometry(), QRect(1141, 99, 133, 66), WAIT_MS);
        QVERIFY(window->watermarkOverlay->isVisible());
        const QImage shot = window->video_container->grab().toImage();
        QCOMPARE(QColor(shot.pixel(1141 + 66, 99 + 33)), QColor(255, 0, 255));
        // The band above the picture is not the watermark's.
        QVERIFY(!wm->hit_test(QPoint(1200, 30)));
        QVERIFY(wm->hit_test(QPoint(1200, 120)));
        QTest::mouseClick(window->watermarkOverlay, Qt::LeftButton);
        QCOMPARE(links.opened.last(), QUrl("https://wide.example/"));

        key_p();
        QVERIFY(window->_pip->active);
        QTRY_COMPARE(window->_pip->pip_window->size(), QSize(480, 200));
        frames_keep_coming();
        if (QTest::currentTestFailed())
            return;
        key_p();
        QVERIFY(!window->_pip->active);

        // The later cases play the usual clip.
        QSignalSpy again(v, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(
            server->url("/clip.ts"), QStringLiteral("News - Arena"));
        QVERIFY(again.wait(WAIT_MS));
    }

    void multiview_gives_the_box()
    {
        PromptsGuard guard;
        window->_multiview->active = true;
        key_p();
        window->_multiview->active = false;
        QVERIFY(!window->_pip->active);
        QCOMPARE(guard.prompts.seen,
            QStringList { "information|Picture-in-Picture|PiP is not available in Multi-View "
                          "mode.\nExit Multi-View to use PiP." });
    }

    // M in the small window says why there is no grid, as P in the grid
    // does; the picture stays small.
    void m_in_pip_gives_the_box()
    {
        PromptsGuard guard;
        key_p();
        QVERIFY(window->_pip->active);
        QKeyEvent m(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
        QApplication::sendEvent(window->_pip->pip_window, &m);
        QVERIFY(!window->_multiview->active);
        QVERIFY(window->_pip->active);
        const QString box = "information|Multi-View|Multi-View is not available in "
                            "Picture-in-Picture mode.\nExit Picture-in-Picture to use Multi-View.";
        QCOMPARE(guard.prompts.seen, QStringList { box });
        key_p();
        QVERIFY(!window->_pip->active);
    }

    // The player's audio output never finishes starting (its file is a pipe
    // nobody reads), so its core is busy for good: P in and out, a new
    // channel and the volume still come back to the event loop, and the
    // picture moves both ways.
    void a_stuck_core_holds_neither_pip_nor_commands()
    {
        MPVWidget *v = window->videoWidget;
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(
            server->url("/clip.ts"), QStringLiteral("Stuck - Arena"));
        QVERIFY(started.wait(WAIT_MS));
        const QString fifo = home->filePath("stuck-pip.pcm");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        MpvPlayer *p = v->player.get();
        p->set_property("ao-pcm-file", fifo);
        p->set_property("ao", "pcm"); // the playing file's audio output starts anew
        QTRY_VERIFY_WITH_TIMEOUT(!p->answers_within(100), STUCK_WAIT_MS);

        for (int round = 0; round < 2; ++round) {
            key_p();
            QVERIFY(window->_pip->active);
            QCOMPARE(v->window(), window->_pip->pip_window);
            key_p();
            QVERIFY(!window->_pip->active);
            QCOMPARE(v->window(), window.get());
        }
        // Synchronous commands and reads from the window give up on the core.
        window->_playback->play_single_source(
            server->url("/live.ts"), QStringLiteral("Other - Arena"));
        window->floatingToolbar->volume_slider->setValue(40);
        QVERIFY_THROWS_EXCEPTION(MpvError, p->get_property("volume"));
        QVERIFY(!p->answers_within(100));
        QCOMPARE(v->player.get(), p);
    }

    void closing_returns_the_widget_first()
    {
        key_p();
        QVERIFY(window->_pip->active);
        MPVWidget *v = window->videoWidget;
        window->close();
        QVERIFY(!window->_pip->pip_window);
        QVERIFY(!window->_pip->active);
        QCOMPARE(v->window(), window.get());
    }
};

QTEST_MAIN(TestWindowPip)
#include "test_window_pip.moc"
