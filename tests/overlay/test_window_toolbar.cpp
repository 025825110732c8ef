// The floating toolbar, fullscreen and the keyboard in the real window under
// Xvfb: the toolbar's build and look over playing video (a screen grab shows
// the video at its rounded corners and the accent tint under the pointer), its
// controls against the real player and the settings, the shortcut table and
// the keys handed to libmpv, and fullscreen with the pointer hidden after a
// pause of the mouse.

#include "main_window.h"
#include "config_store.h"
#include "playback_controller.h"

#include "channels/channel_list_controller.h"
#include "clips.h"
#include "config_json.h"
#include "fullscreen_keys.h"
#include "loopback_server.h"
#include "menu_bar.h"
#include "mpv_widget.h"
#include "overlay_controller.h"
#include "player_props.h"
#include "watermark/watermark_label.h"
#include "temp_home.h"
#include "floating_toolbar.h"
#include "theme_controller.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>
#include <utility>

namespace {
constexpr int WAIT_MS = 20000;

using playerprops::prop;

// What the screen shows at a global point.
QColor screen_pixel(const QPoint &global)
{
    const QImage img
        = QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
    return img.pixelColor(0, 0);
}
} // namespace

// Catches what the window opens in the desktop's file manager.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestWindowToolbar : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home;
    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<MainWindow> window;
    OpenedUrls opened;
    QString shots;

    bool play(const QString &path)
    {
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(server->url(path), QStringLiteral("Clip"));
        return started.wait(WAIT_MS) || started.count() > 0;
    }

    void key(int k, Qt::KeyboardModifiers mods = {}, const QString &text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(window->videoWidget, &press);
    }

    QPoint band_point() const
    {
        const QRect r = window->video_container->rect();
        return window->video_container->mapToGlobal(QPoint(r.width() / 2, r.height() - 30));
    }

    const QByteArray saved_settings = R"({"volume": 70.0, "muted": false, "theme": "light"})";

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempHome>();
        shots = home->filePath("shots");
        home->env().set("IPTV_RECORDINGS_DIR", home->filePath("rec"));
        home->env().set("IPTV_SCREENSHOTS_DIR", shots);
        // A saved volume the first toolbar sync must not overwrite with 0.
        QDir().mkpath(home->configDir());
        QFile config(QDir(home->configDir()).filePath("config.json"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(saved_settings);
        config.close();

        const QString film = testclips::mp4_clip(60);
        const QString subs = testclips::subtitled_clip(20);
        QVERIFY(!film.isEmpty() && !subs.isEmpty());
        server = std::make_unique<LoopbackServer>();
        server->serve_file("/film.mp4", film, "video/mp4");
        server->serve_file("/subs.mkv", subs, "video/x-matroska");
        server->serve_file("/a.ts", testclips::ts_clip(8), "video/MP2T");
        QDesktopServices::setUrlHandler("file", &opened, "open");

        window = std::make_unique<MainWindow>();
        // On the screen whole, whatever its size and a window manager's frame:
        // the screen grabs below read the window's pixels from the screen.
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        window->resize(QSize(1200, 760).boundedTo(free.size() * 9 / 10));
        window->move(free.topLeft());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->videoWidget->player->set_property("ao", "null");
        QCursor::setPos(window->video_container->mapToGlobal(QPoint(20, 20)));
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("file");
        if (window)
            window->videoWidget->cleanup();
        window.reset();
    }

    void the_build()
    {
        QCOMPARE(window->floatingToolbar->objectName(), QStringLiteral("floatingToolbar"));
        QCOMPARE(window->floatingToolbar->parentWidget(), window->video_container);
        QCOMPARE(window->floatingToolbar->height(), 44);
        QCOMPARE(window->floatingToolbar->play_btn->size(), QSize(32, 32));
        QCOMPARE(window->floatingToolbar->record_btn->size(), QSize(32, 32));
        QCOMPARE(window->floatingToolbar->play_btn->iconSize(), QSize(26, 26));
        QCOMPARE(window->floatingToolbar->mute_btn->iconSize(), QSize(26, 26));
        QCOMPARE(window->floatingToolbar->volume_slider->size(), QSize(140, 18));
        QVERIFY(window->floatingToolbar->volume_label->minimumWidth() >= 44);
        QCOMPARE(window->floatingToolbar->base_icons.size(), 16);
        QVERIFY(!window->floatingToolbar->record_btn->icon().isNull());
        // The picture-in-picture and multi-view buttons show.
        QVERIFY(!window->floatingToolbar->pip_btn->isHidden());
        QVERIFY(!window->floatingToolbar->multiview_btn->isHidden());
        for (QPushButton *b : { window->floatingToolbar->audio_btn, window->floatingToolbar->subtitle_btn,
                 window->floatingToolbar->streaminfo_btn })
            QVERIFY(!b->isHidden());
        // The first sync showed the player's volume and sent none of its own.
        QCOMPARE(window->floatingToolbar->volume_slider->value(), 70);
        QCOMPARE(window->floatingToolbar->volume_label->text(), QStringLiteral("70%"));
        QCOMPARE(prop(window->videoWidget, "volume").toDouble(), 70.0);
        // Nor did start-up change what the file holds: a large file is not
        // rewritten for the theme, volume and mute it already has.
        QStringList changed;
        for (const std::string &key : window->_config_store->dirty_keys())
            changed << QString::fromStdString(key);
        QCOMPARE(changed, QStringList());
        QFile config(QDir(home->configDir()).filePath("config.json"));
        QVERIFY(config.open(QIODevice::ReadOnly));
        QCOMPARE(config.readAll(), saved_settings);

        // A second build changes nothing: same widget, one connection per button.
        QWidget *before = window->floatingToolbar;
        const int children = before->findChildren<QWidget *>().size();
        window->_init_floating_toolbar();
        QCOMPARE(window->floatingToolbar, before);
        QCOMPARE(before->findChildren<QWidget *>().size(), children);
        opened.urls.clear();
        window->floatingToolbar->shots_folder_btn->click();
        QCOMPARE(opened.urls.size(), 1);
        QCOMPARE(opened.urls.first().toLocalFile(), shots);
    }

    void themes_switch_back_and_forth()
    {
        window->_theme->set_theme("dark");
        const QImage dark = window->floatingToolbar->play_icon.pixmap(QSize(26, 26)).toImage();
        const QString dark_bar = window->_overlay_ctl->widgets().bar->styleSheet();
        window->_theme->set_theme("light");
        QVERIFY(window->_overlay_ctl->widgets().bar->styleSheet() != dark_bar);
        QVERIFY(window->floatingToolbar->play_icon.pixmap(QSize(26, 26)).toImage() != dark);
        window->_theme->set_theme("dark");
        QCOMPARE(window->floatingToolbar->play_icon.pixmap(QSize(26, 26)).toImage(), dark);
        QCOMPARE(window->_overlay_ctl->widgets().bar->styleSheet(), dark_bar);
        QCOMPARE(window->floatingToolbar->mute_icons.keys().size(), 2);
    }

    void over_playing_video_corners_show_the_video()
    {
        window->_theme->set_theme("dark");
        QVERIFY(play("/film.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(prop(window->videoWidget, "time-pos").toDouble() > 1, WAIT_MS);
        window->_toolbar_toggle_play_pause(); // a still picture to compare
        QTRY_VERIFY_WITH_TIMEOUT(prop(window->videoWidget, "pause").toBool(), WAIT_MS);
        QCursor::setPos(window->video_container->mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY_WITH_TIMEOUT(!window->floatingToolbar->isVisible(), WAIT_MS);
        const QRect tb = window->floatingToolbar->geometry();
        const QPoint corner = window->video_container->mapToGlobal(tb.topLeft());
        // The free stretch of the row, left of the channel buttons.
        const QPoint centre = window->video_container->mapToGlobal(
            QPoint(window->floatingToolbar->prev_btn->geometry().left() + tb.left() - 12, tb.center().y()));
        // The still picture once the screen holds it: two grabs in a row agree.
        QColor corner_video, centre_video, before;
        QTRY_VERIFY_WITH_TIMEOUT(
            (corner_video = screen_pixel(corner), centre_video = screen_pixel(centre),
                std::exchange(before, corner_video) == corner_video),
            5000);

        QCursor::setPos(band_point());
        QTRY_VERIFY_WITH_TIMEOUT(window->floatingToolbar->isVisible(), WAIT_MS);
        // The dark panel at 0.92: close to #2b2d33 whatever the picture was
        // (waited for: a loaded machine composes the frame late).
        QColor panel;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (panel = screen_pixel(centre),
                std::abs(panel.red() - 43) < 24 && std::abs(panel.blue() - 51) < 24),
            qPrintable(panel.name() + " over " + centre_video.name()), WAIT_MS);
        // The picture as before, give or take the redraw's dithering.
        const QColor corner_now = screen_pixel(corner);
        QVERIFY2(std::abs(corner_now.red() - corner_video.red()) <= 6
                && std::abs(corner_now.green() - corner_video.green()) <= 6
                && std::abs(corner_now.blue() - corner_video.blue()) <= 6,
            qPrintable(corner_now.name() + " vs " + corner_video.name()));

        // Under the pointer a button takes the accent tint: bluer, never green.
        QPushButton *btn = window->floatingToolbar->stop_btn;
        const QPoint spot = btn->mapToGlobal(QPoint(4, btn->height() / 2));
        const QColor plain = screen_pixel(spot);
        QCursor::setPos(btn->mapToGlobal(btn->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(btn->underMouse(), WAIT_MS);
        QColor hover;
        QTRY_VERIFY2_WITH_TIMEOUT((hover = screen_pixel(spot),
                                      hover.blue() - hover.red() > plain.blue() - plain.red() + 5
                                          && hover.green() <= hover.blue()),
            qPrintable(plain.name() + " -> " + hover.name()), WAIT_MS);
        window->_toolbar_toggle_play_pause();
    }

    void controls_follow_the_player()
    {
        MPVWidget *w = window->videoWidget;
        // Mute: the player and the setting follow.
        window->floatingToolbar->mute_btn->click();
        QTRY_VERIFY_WITH_TIMEOUT(prop(w, "mute").toBool(), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(window->config()["muted"], settings::Json(true), WAIT_MS);
        QVERIFY(window->floatingToolbar->mute_btn->isChecked());
        window->floatingToolbar->mute_btn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!prop(w, "mute").toBool(), WAIT_MS);

        // The slider moved by the user sets the volume, the label and the setting.
        window->floatingToolbar->volume_slider->setValue(80);
        QTRY_COMPARE_WITH_TIMEOUT(prop(w, "volume").toDouble(), 80.0, WAIT_MS);
        QCOMPARE(window->floatingToolbar->volume_label->text(), QStringLiteral("80%"));
        QTRY_COMPARE_WITH_TIMEOUT(window->config()["volume"], settings::Json(80.0), WAIT_MS);
        // A change made elsewhere shows without being sent back.
        QSignalSpy moved(window->floatingToolbar->volume_slider, &QSlider::valueChanged);
        w->player->command({ "set", "volume", "33" });
        QTRY_COMPARE_WITH_TIMEOUT(window->floatingToolbar->volume_slider->value(), 33, WAIT_MS);
        QCOMPARE(window->floatingToolbar->volume_label->text(), QStringLiteral("33%"));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(prop(w, "volume").toDouble(), 33.0);

        // The play button follows pause, stop and failure.
        w->player->set_property("pause", "yes");
        QTRY_COMPARE_WITH_TIMEOUT(
            window->floatingToolbar->play_btn->toolTip(), QStringLiteral("Play / Resume"), WAIT_MS);
        w->player->set_property("pause", "no");
        QTRY_COMPARE_WITH_TIMEOUT(
            window->floatingToolbar->play_btn->toolTip(), QStringLiteral("Pause"), WAIT_MS);
        window->floatingToolbar->stop_btn->click();
        QCOMPARE(window->floatingToolbar->play_btn->toolTip(), QStringLiteral("Play / Resume"));
        QString after_failure;
        connect(
            w, &MPVWidget::playbackFailed, this,
            [&] { after_failure = window->floatingToolbar->play_btn->toolTip(); }, Qt::QueuedConnection);
        window->_playback->play_single_source(server->url("/missing.ts"), "Dead");
        QTRY_VERIFY_WITH_TIMEOUT(!after_failure.isEmpty(), WAIT_MS);
        QCOMPARE(after_failure, QStringLiteral("Play / Resume"));
        window->_toolbar_stop();
        window->_config_store->update_value("volume", 70.0);
    }

    void screenshot_and_channel_buttons()
    {
        window->_channel_list->state().showing_categories = false;
        window->sidebar->clear();
        for (const char *name : { "One", "Two" }) {
            auto *item = new QListWidgetItem(QString::fromLatin1(name), window->sidebar);
            item->setData(Qt::UserRole, server->url("/a.ts"));
            item->setData(Qt::UserRole + 1, QString::fromLatin1(name));
        }
        window->_channel_list->state().current_channel_index = 0;
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->floatingToolbar->next_btn->click();
        QVERIFY(started.wait(WAIT_MS));
        QCOMPARE(window->_playback->now.channel_name, std::optional<QString>("Two"));
        window->floatingToolbar->prev_btn->click();
        QVERIFY(started.wait(WAIT_MS));
        QCOMPARE(window->_playback->now.channel_name, std::optional<QString>("One"));
        const int before = QDir(shots).entryList(QDir::Files).size();
        window->floatingToolbar->screenshot_btn->click();
        QTRY_VERIFY_WITH_TIMEOUT(QDir(shots).entryList(QDir::Files).size() > before, WAIT_MS);
        opened.urls.clear();
        window->floatingToolbar->folder_btn->click();
        QCOMPARE(opened.urls.size(), 1);
    }

    // While the toolbar shows, a film's subtitles stay above it; an
    // on-screen message starts below the watermark.
    void subtitles_and_messages_keep_clear_of_the_overlays()
    {
        MPVWidget *v = window->videoWidget;
        QSignalSpy started(v, &MPVWidget::playbackStarted);
        window->_playback->play_channel(server->url("/subs.mkv"), QStringLiteral("Subs"));
        QVERIFY(started.wait(WAIT_MS));
        window->_overlay_ctl->show_toolbar_after_start();
        QTRY_VERIFY(window->floatingToolbar->isVisible());
        const int covered = v->geometry().bottom() - window->floatingToolbar->geometry().top() + 1;
        QVERIFY(covered > 0);
        const auto margin_px = [v](const char *name) {
            // Scaled pixels: 720 to a height no taller than the widget's.
            return playerprops::prop(v, QLatin1String(name)).toDouble() * v->height() / 720.0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(margin_px("sub-margin-y") >= covered, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(window->watermarkOverlay->isVisible(), WAIT_MS);
        const int below = v->mapFrom(window->video_container,
                              window->watermarkOverlay->geometry().bottomLeft())
                              .y()
            + 1;
        QTRY_VERIFY_WITH_TIMEOUT(margin_px("osd-margin-y") >= below, WAIT_MS);
    }

    void keys_on_the_focused_video()
    {
        MPVWidget *w = window->videoWidget;
        QVERIFY(play("/subs.mkv"));
        w->setFocus();
        // Screenshots with S and Shift+S.
        const int shots_before = QDir(shots).entryList(QDir::Files).size();
        key(Qt::Key_S, {}, "s");
        key(Qt::Key_S, Qt::ShiftModifier, "S");
        QTRY_COMPARE_WITH_TIMEOUT(
            QDir(shots).entryList(QDir::Files).size(), shots_before + 2, WAIT_MS);
        // 9 and 0 step the volume.
        const int volume = window->floatingToolbar->volume_slider->value();
        key(Qt::Key_9, {}, "9");
        QTRY_COMPARE_WITH_TIMEOUT(prop(w, "volume").toDouble(), double(volume - 5), WAIT_MS);
        key(Qt::Key_0, {}, "0");
        QTRY_COMPARE_WITH_TIMEOUT(prop(w, "volume").toDouble(), double(volume), WAIT_MS);
        // J and Shift+J walk the subtitle tracks.
        QTRY_VERIFY_WITH_TIMEOUT(prop(w, "track-list").toList().size() >= 4, WAIT_MS);
        const QString sid = prop(w, "sid").toString();
        key(Qt::Key_J, {}, "j");
        QTRY_VERIFY_WITH_TIMEOUT(prop(w, "sid").toString() != sid, WAIT_MS);
        key(Qt::Key_J, Qt::ShiftModifier, "J");
        QTRY_COMPARE_WITH_TIMEOUT(prop(w, "sid").toString(), sid, WAIT_MS);
        // Home reaches libmpv under its own name; the backtick never does.
        w->player->command({ "keybind", "HOME", "set speed 1.5" });
        w->player->command({ "keybind", "`", "set speed 3" });
        key(Qt::Key_QuoteLeft, {}, "`");
        key(Qt::Key_Home);
        QTRY_COMPARE_WITH_TIMEOUT(prop(w, "speed").toDouble(), 1.5, WAIT_MS);
        w->player->set_property("speed", "1");
        // F5 has no name: unhandled.
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, {});
        QVERIFY(!window->_fullscreen_keys->handle_key(&f5));

        // Space pauses; with the focus in the search field it does nothing.
        key(Qt::Key_Space, {}, " ");
        QTRY_VERIFY_WITH_TIMEOUT(prop(w, "pause").toBool(), WAIT_MS);
        window->searchEdit->setFocus();
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, {}, " ");
        QVERIFY(!window->_fullscreen_keys->handle_key(&space));
        // Nor while a modal box is open.
        w->setFocus();
        QDialog box(window.get());
        box.setModal(true);
        box.show();
        QVERIFY(QApplication::activeModalWidget());
        QVERIFY(!window->_fullscreen_keys->handle_key(&space));
        box.close();
        key(Qt::Key_Space, {}, " ");
        QTRY_VERIFY_WITH_TIMEOUT(!prop(w, "pause").toBool(), WAIT_MS);
    }

    void arrows_seek_a_film_and_switch_channels()
    {
        MPVWidget *w = window->videoWidget;
        QVERIFY(play("/film.mp4"));
        w->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(prop(w, "time-pos").toDouble() > 0.5, WAIT_MS);
        const double at = prop(w, "time-pos").toDouble();
        key(Qt::Key_Right, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(prop(w, "time-pos").toDouble() > at + 9, WAIT_MS);
        // Shift+Right switches to the next row of the channel list.
        window->_channel_list->state().current_channel_index = 0;
        QSignalSpy started(w, &MPVWidget::playbackStarted);
        key(Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(started.wait(WAIT_MS));
        QCOMPARE(window->_channel_list->state().current_channel_index, 1);
        // Ctrl+S stops.
        key(Qt::Key_S, Qt::ControlModifier, "\x13");
        QVERIFY(window->_playback->should_show_placeholder());
    }

    // The menu bar reaches the same operations as the toolbar and the keys:
    // the user opens a menu by its title and clicks an entry.
    void menu_entries_reach_the_controls()
    {
        MPVWidget *w = window->videoWidget;
        QVERIFY(play("/film.mp4"));
        QMenuBar *bar = window->menuBar();
        auto choose = [bar](QMenu *menu, const QString &prefix) {
            QTest::mouseClick(
                bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
                return false;
            for (QAction *a : menu->actions()) {
                if (a->text().startsWith(prefix)) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000);
                }
            }
            menu->close();
            return false;
        };
        QMenu *view = nullptr;
        for (QAction *a : bar->actions())
            if (a->text() == "View")
                view = a->menu();
        QVERIFY(view);

        QVERIFY(choose(window->_menu_bar->play_menu, "Play / Pause"));
        QTRY_VERIFY_WITH_TIMEOUT(prop(w, "pause").toBool(), WAIT_MS);
        QVERIFY(choose(window->_menu_bar->play_menu, "Play / Pause"));
        QTRY_VERIFY_WITH_TIMEOUT(!prop(w, "pause").toBool(), WAIT_MS);

        QVERIFY(choose(window->_menu_bar->video_menu, "Fullscreen"));
        QVERIFY(window->_fullscreen_keys->is_fullscreen());
        // The bar is hidden in fullscreen: F leaves it, then the View entry enters it.
        key(Qt::Key_F, {}, "f");
        QVERIFY(!window->_fullscreen_keys->is_fullscreen());
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), WAIT_MS);
        QVERIFY(choose(view, "Toggle Fullscreen"));
        QVERIFY(window->_fullscreen_keys->is_fullscreen());
        key(Qt::Key_Escape, {}, "\x1b");
        QVERIFY(!window->_fullscreen_keys->is_fullscreen());
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), WAIT_MS);

        QVERIFY(choose(window->_menu_bar->play_menu, "Stop"));
        QVERIFY(window->_playback->should_show_placeholder());
    }

    // The keys the keyboard help lists for libmpv itself: Shift+3 cycles the
    // audio track, Shift+A the aspect, Shift+I the statistics.
    void keys_the_help_promises_reach_the_player()
    {
        MPVWidget *w = window->videoWidget;
        QVERIFY(play("/film.mp4"));
        w->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(prop(w, "aid").isValid(), WAIT_MS);
        const QString aid = prop(w, "aid").toString();
        QTest::keyClick(w, '#');
        QTRY_VERIFY_WITH_TIMEOUT(prop(w, "aid").toString() != aid, WAIT_MS);
        const QString aspect = prop(w, "video-aspect-override").toString();
        QTest::keyClick(w, 'A', Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(prop(w, "video-aspect-override").toString() != aspect, WAIT_MS);
        // The statistics page draws on the video only: libmpv holds the binding.
        bool bound = false;
        for (const QVariant &b : prop(w, "input-bindings").toList()) {
            const QVariantMap m = b.toMap();
            bound = bound
                || (m.value("key").toString() == "I"
                    && m.value("cmd").toString().contains("stats/display-stats-toggle"));
        }
        QVERIFY(bound);
        window->_toolbar_stop();
    }

    void fullscreen_and_the_pointer()
    {
        // Idle: refused.
        window->_fullscreen_keys->toggle_fullscreen();
        QVERIFY(!window->_fullscreen_keys->is_fullscreen());
        QVERIFY(play("/film.mp4"));
        window->_fullscreen_keys->cursor_hide_delay_ms = 300;
        window->statusLabel->clear();
        window->_fullscreen_keys->toggle_fullscreen();
        QVERIFY(window->_fullscreen_keys->is_fullscreen());
        QTRY_VERIFY_WITH_TIMEOUT(window->isFullScreen(), WAIT_MS);
        // The pointer over the picture, away from the screen's edges.
        const QPoint mid = window->video_container->mapToGlobal(window->video_container->rect().center());
        QCursor::setPos(mid);
        QVERIFY(window->property("fullscreenMode").toBool());
        QVERIFY(!window->menuBar()->isVisible());
        QVERIFY(!window->sidebar_container->isVisible());
        QVERIFY(!window->statusLabel->isVisible());
        QVERIFY(window->_overlay_ctl->hover_poll_timer()->isActive());
        // The pointer goes blank after the pause, and comes back with a move.
        QTRY_COMPARE_WITH_TIMEOUT(window->video_container->cursor().shape(), Qt::BlankCursor, WAIT_MS);
        QCOMPARE(window->videoWidget->cursor().shape(), Qt::BlankCursor);
        // A move brings it back (kept for the check by a long pause), and it
        // hides again after the next pause.
        window->_fullscreen_keys->cursor_hide_delay_ms = 60000;
        QCursor::setPos(mid + QPoint(7, 3));
        QTRY_VERIFY_WITH_TIMEOUT(
            window->video_container->cursor().shape() != Qt::BlankCursor, WAIT_MS);
        window->_fullscreen_keys->cursor_hide_delay_ms = 300;
        QCursor::setPos(mid);
        QTRY_COMPARE_WITH_TIMEOUT(window->video_container->cursor().shape(), Qt::BlankCursor, WAIT_MS);

        // Escape leaves it maximised; the status line only comes back with text.
        key(Qt::Key_Escape, {}, "\x1b");
        QVERIFY(!window->_fullscreen_keys->is_fullscreen());
        QTRY_VERIFY_WITH_TIMEOUT(window->isMaximized(), WAIT_MS);
        QVERIFY(!window->property("fullscreenMode").toBool());
        QVERIFY(window->menuBar()->isVisible());
        QVERIFY(window->sidebar_container->isVisible());
        QVERIFY(!window->statusLabel->isVisible());
        QVERIFY(window->video_container->cursor().shape() != Qt::BlankCursor);
        // Nothing is left to hide it again in a window, moves included.
        QVERIFY(!window->_fullscreen_keys->cursor_hide_timer()->isActive());
        QCursor::setPos(QCursor::pos() + QPoint(-7, -3));
        QTRY_VERIFY(!window->_fullscreen_keys->cursor_hide_timer()->isActive());
        window->_fullscreen_keys->toggle_fullscreen();
        window->statusLabel->setText("Channel error");
        window->_fullscreen_keys->toggle_fullscreen();
        QVERIFY(window->statusLabel->isVisible());
        window->_toolbar_stop();
    }
};

QTEST_MAIN(TestWindowToolbar)
#include "test_window_toolbar.moc"
