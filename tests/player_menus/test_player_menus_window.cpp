// The player menus in the real window under Xvfb, on real libmpv playing a
// Matroska clip with two audio tracks and a subtitle from the loopback
// server: the right-click menu's structure, tracks and filters chosen by
// mouse, one open menu at a time, Recent Streams, and the Stream
// Information window opened from the menu bar.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "playback/deinterlace.h"
#include "playback_controller.h"

#include "clips.h"
#include "loopback_server.h"
#include "menu_clicks.h"
#include "mpv_widget.h"
#include "player_menu_rules.h"
#include "player_menus.h"
#include "playlist_manager_dialog.h"
#include "prompts.h"
#include "source_dialogs.h"
#include "stream_info_dialog.h"
#include "temp_home.h"
#include "tracks_menu.h"
#include "video_menu.h"
#include "window_fixture.h"
#include "floating_toolbar.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <memory>

using menuclicks::choose;
using menuclicks::find_entry;

namespace {
constexpr int WAIT_MS = 20000;

struct RecordingPrompts : Prompts
{
    QStringList infos;
    void information(QWidget *, const QString &title, const QString &text) override
    {
        infos << title + ": " + text;
    }
    void warning(QWidget *, const QString &, const QString &) override { }
};

QStringList titles(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-")
                                 : a->text() + (a->isCheckable() && a->isChecked() ? " [x]" : "")
                    + (a->isEnabled() ? "" : " off"));
    return out;
}

QMenu *sub(const QMenu *menu, const QString &text)
{
    QAction *a = find_entry(menu, text);
    return a ? a->menu<QMenu *>() : nullptr;
}

} // namespace

class TestPlayerMenusWindow : public QObject, WindowFixture
{
    Q_OBJECT

    RecordingPrompts prompts;
    QString tracks_url;
    QString hostile_url;
    QString plain_url;

    MpvPlayer *player() const { return window->videoWidget->player.get(); }
    QVariant prop(const char *name) const { return playermenus::mpv_prop(player(), name); }

    bool play(const QString &url, const QString &name, const QString &type = QString(),
        const settings::Json &ctx = settings::Json())
    {
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(url, name, name, std::nullopt,
            type.isEmpty() ? std::nullopt : std::optional<QString>(type), ctx);
        return (started.count() > 0 || started.wait(WAIT_MS))
            && QTest::qWaitFor([this] { return prop("track-list").toList().size() >= 4; }, WAIT_MS);
    }

    // Runs `act` on the menu a real right-click on the middle of the video
    // opens; false when no menu came up.
    bool mouse_right_click(std::function<void(QMenu *)> act)
    {
        // The player widget takes one right-click per 0.2 s.
        MPVWidget *w = window->videoWidget;
        if (!QTest::qWaitFor(
                [w] { return w->wall_clock() - w->_last_right_click_time > 0.25; }, WAIT_MS))
            return false;
        bool acted = false;
        menuclicks::when_popup_shown(this, [&acted, act](QMenu *menu) {
            acted = menu != nullptr;
            if (menu)
                act(menu);
        });
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
            w->mapTo(window.get(), w->rect().center()));
        return QTest::qWaitFor([&acted] { return acted; }, menuclicks::WAIT_MS + 1000);
    }

    // Points at the bottom of the video until the toolbar shows.
    bool toolbar_up()
    {
        const QRect r = window->video_container->rect();
        QCursor::setPos(
            window->video_container->mapToGlobal(QPoint(r.width() / 2, r.height() - 30)));
        return QTest::qWaitFor([this] { return window->floatingToolbar->isVisible(); }, WAIT_MS);
    }

    // Right-clicks the video and runs `act` on the menu while it is open.
    bool right_click(std::function<void(QMenu *)> act)
    {
        menuclicks::when_popup_shown(this, std::move(act));
        return window->_video_menu->show_context_menu(
            window->videoWidget->mapToGlobal(window->videoWidget->rect().center()));
    }

private slots:
    void initTestCase()
    {
        home = std::make_unique<TempHome>();
        const QString clip = testclips::mkv_tracks_clip(30);
        const QString hostile = testclips::mkv_tracks_clip(30, true);
        QVERIFY(!clip.isEmpty() && !hostile.isEmpty());
        server = std::make_unique<LoopbackServer>();
        server->serve_file("/tracks.mkv", clip, "video/x-matroska");
        server->serve_file("/hostile.mkv", hostile, "video/x-matroska");
        tracks_url = server->url("/tracks.mkv");
        hostile_url = server->url("/hostile.mkv");
        const QString plain = testclips::mp4_clip(6);
        QVERIFY(!plain.isEmpty());
        server->serve_file("/plain.mp4", plain, "video/mp4");
        plain_url = server->url("/plain.mp4");
        QVERIFY(open_window(prompts));
    }

    void cleanupTestCase() { close_window(); }

    void no_menu_over_the_idle_clip()
    {
        QVERIFY(window->_playback->should_show_placeholder());
        QVERIFY(!window->_video_menu->show_context_menu(QPoint(10, 10)));
        QVERIFY(!window->_video_menu->active_menu());
        // The recent list is empty too.
        QMenu holder;
        QCOMPARE(titles(window->_video_menu->build_recent_streams_menu(&holder)),
            QStringList({ "No recent streams off" }));
    }

    void menu_structure_and_tracks()
    {
        QVERIFY(play(tracks_url, "Tracks"));
        QStringList top, audio_tracks, subtitles, view, file;
        QVERIFY(right_click([&](QMenu *menu) {
            QVERIFY(menu);
            top = titles(menu);
            view = titles(sub(menu, "View"));
            file = titles(sub(menu, "File"));
            audio_tracks = titles(sub(sub(menu, "Audio"), "Track"));
            subtitles = titles(sub(sub(menu, "Subtitles"), "Track"));
            QVERIFY(choose(menu, { "Audio", "Track", "deu" }));
        }));
        QCOMPARE(top,
            QStringList(
                { "File", "View", "Play", "Video", "Audio", "Subtitles", "Recording", "Help" }));
        QCOMPARE(view,
            QStringList({ "Toggle Fullscreen (F11/F/ESC)", "Picture-in-Picture (P)", "Multi-View (M)", "-", "View Playlists",
                "View Favorites", "View Watch Later", "-", "Recent Streams", "-", "Stream Info",
                "TV Guide off", "Global TV Guide", "-", "Light Mode [x]", "Dark Mode", "-",
                "Preferences" }));
        QCOMPARE(file, QStringList({ "Playlists", "Open Stream", "History", "-", "Config" }));
        QCOMPARE(audio_tracks, QStringList({ "Stereo / eng (default) [x]", "deu" }));
        // Not marked default, the subtitle starts off.
        QCOMPARE(subtitles, QStringList({ "Disable Subtitles [x]", "-", "English / eng" }));
        QTRY_COMPARE_WITH_TIMEOUT(prop("aid").toLongLong(), 2LL, WAIT_MS);
        QVERIFY(!window->_video_menu->active_menu());

        // The menu bar's Audio menu shows the same choice.
        QMenu *audio = menuclicks::open_bar_menu(*window, "Audio");
        QVERIFY(audio);
        QCOMPARE(titles(sub(audio, "Track")), QStringList({ "Stereo / eng (default)", "deu [x]" }));
        QVERIFY(choose(audio, { "Track", "Stereo / eng (default)" }));
        QTRY_COMPARE_WITH_TIMEOUT(prop("aid").toLongLong(), 1LL, WAIT_MS);

        QVERIFY(right_click([](QMenu *menu) {
            QVERIFY(choose(menu, { "Subtitles", "Track", "English / eng" }));
        }));
        QTRY_COMPARE_WITH_TIMEOUT(prop("sid").toLongLong(), 1LL, WAIT_MS);
        QVERIFY(right_click([](QMenu *menu) {
            QVERIFY(choose(menu, { "Subtitles", "Track", "Disable Subtitles" }));
        }));
        QTRY_VERIFY_WITH_TIMEOUT(!playermenus::present(prop("sid")), WAIT_MS);
    }

    void mouse_right_click_reaches_the_menu_entries()
    {
        QVERIFY(play(tracks_url, "Tracks"));
        // The entry the click chose has run by the time the menu is gone.
        QVERIFY(mouse_right_click([](QMenu *menu) {
            QVERIFY(choose(menu, { "View", "View Favorites" }));
        }));
        QTRY_VERIFY(window->_channel_list->state().showing_favorites);
        QVERIFY(!window->_video_menu->active_menu());
        QVERIFY(mouse_right_click([](QMenu *menu) {
            QVERIFY(choose(menu, { "View", "View Watch Later" }));
        }));
        QTRY_VERIFY(window->_channel_list->state().showing_watch_later);
        window->_channel_list->back();

        // Both source entries open Manage Playlists over the window.
        for (const QStringList &path :
            { QStringList { "File", "Playlists" }, QStringList { "View", "View Playlists" } }) {
            auto seen = std::make_shared<QString>();
            QTimer poll;
            connect(&poll, &QTimer::timeout, this, [seen, &poll, this] {
                auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (!d || !d->isVisible())
                    return;
                *seen = d->windowTitle();
                QVERIFY(window->_source_dialogs->manager());
                poll.stop();
                d->reject();
            });
            poll.start(10);
            QVERIFY(mouse_right_click([path](QMenu *menu) { QVERIFY(choose(menu, path)); }));
            QTRY_COMPARE_WITH_TIMEOUT(*seen, QStringLiteral("Manage Playlists"), WAIT_MS);
            QTRY_VERIFY(!window->_source_dialogs->manager());
        }

        // A track chosen through the real click.
        QVERIFY(mouse_right_click([](QMenu *menu) {
            QVERIFY(choose(menu, { "Subtitles", "Track", "English / eng" }));
        }));
        QTRY_COMPARE_WITH_TIMEOUT(prop("sid").toLongLong(), 1LL, WAIT_MS);
        window->_tracks->set_subtitle_track("no");
        QTRY_VERIFY_WITH_TIMEOUT(!playermenus::present(prop("sid")), WAIT_MS);
    }

    // One right-click on the playing video is one menu: the widget's own
    // report of the click, which arrives while the first menu is up, opens
    // no second one in its place.
    void one_right_click_opens_one_menu()
    {
        QVERIFY(play(tracks_url, "Tracks"));
        struct MenuCount : QObject
        {
            QWidget *window = nullptr;
            int shown = 0;
            bool eventFilter(QObject *obj, QEvent *event) override
            {
                auto *menu = qobject_cast<QMenu *>(obj);
                if (menu && event->type() == QEvent::Show && menu->parent() == window) {
                    // A second menu is closed at once, so the check fails instead of hanging.
                    if (++shown > 1)
                        QTimer::singleShot(0, menu, &QMenu::close);
                }
                return false;
            }
        } count;
        count.window = window.get();
        qApp->installEventFilter(&count);
        QPointer<QMenu> first;
        const bool acted = mouse_right_click([&](QMenu *menu) {
            first = menu;
            // Everything the click queued has been delivered by the time a
            // turn queued now comes.
            bool turned = false;
            QTimer::singleShot(0, this, [&turned] { turned = true; });
            QVERIFY(QTest::qWaitFor([&turned] { return turned; }, WAIT_MS));
            QVERIFY(first && first->isVisible());
            menu->close();
        });
        qApp->removeEventFilter(&count);
        QCOMPARE(count.shown, 1);
        QVERIFY(acted);
        QTRY_VERIFY(!window->_video_menu->active_menu());
    }

    void toolbar_track_pickers_and_stream_info_button()
    {
        QVERIFY(play(tracks_url, "Tracks"));
        QTRY_COMPARE_WITH_TIMEOUT(prop("aid").toLongLong(), 1LL, WAIT_MS);
        QPushButton *audio = window->floatingToolbar->audio_btn;
        QPushButton *subs = window->floatingToolbar->subtitle_btn;
        QVERIFY(toolbar_up());
        QVERIFY(audio->isVisible() && subs->isVisible() && window->floatingToolbar->streaminfo_btn->isVisible());

        // The audio menu rises from its button: left edges aligned, its bottom
        // 2 px below the button's top.
        QStringList entries;
        QRect shown;
        const QPoint button_top = audio->mapToGlobal(QPoint(0, 0));
        menuclicks::when_popup_shown(this, [&](QMenu *menu) {
            QVERIFY(menu);
            entries = titles(menu);
            shown = menu->geometry();
            QVERIFY(choose(menu, { "deu" }));
        });
        QTest::mouseClick(audio, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!entries.isEmpty(), WAIT_MS);
        QCOMPARE(entries, QStringList({ "Stereo / eng (default) [x]", "deu" }));
        QCOMPARE(shown.left(), button_top.x());
        QCOMPARE(shown.bottom() + 1, button_top.y() + 2);
        QTRY_COMPARE_WITH_TIMEOUT(prop("aid").toLongLong(), 2LL, WAIT_MS);

        // Subtitles start off; the one track is offered and taken.
        QVERIFY(toolbar_up());
        entries.clear();
        menuclicks::when_popup_shown(this, [&](QMenu *menu) {
            QVERIFY(menu);
            entries = titles(menu);
            QVERIFY(choose(menu, { "English / eng" }));
        });
        QTest::mouseClick(subs, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!entries.isEmpty(), WAIT_MS);
        QCOMPARE(entries, QStringList({ "Disable Subtitles [x]", "-", "English / eng" }));
        QTRY_COMPARE_WITH_TIMEOUT(prop("sid").toLongLong(), 1LL, WAIT_MS);
        // The next click shows it checked; Disable turns it off again.
        QVERIFY(toolbar_up());
        entries.clear();
        menuclicks::when_popup_shown(this, [&](QMenu *menu) {
            QVERIFY(menu);
            entries = titles(menu);
            QVERIFY(choose(menu, { "Disable Subtitles" }));
        });
        QTest::mouseClick(subs, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!entries.isEmpty(), WAIT_MS);
        QCOMPARE(entries, QStringList({ "Disable Subtitles", "-", "English / eng [x]" }));
        QTRY_VERIFY_WITH_TIMEOUT(!playermenus::present(prop("sid")), WAIT_MS);
        window->_tracks->set_audio_track(1);

        // The information button opens Stream Information.
        QVERIFY(toolbar_up());
        QTest::mouseClick(window->floatingToolbar->streaminfo_btn, Qt::LeftButton);
        QTRY_VERIFY(window->_video_menu->stream_info_dialog() && window->_video_menu->stream_info_dialog()->isVisible());
        window->_video_menu->stream_info_dialog()->close();
        QTRY_VERIFY(!window->_video_menu->stream_info_dialog());

        // One audio track: offered, checked, greyed. No subtitle: no menu at all
        // (a note on the picture instead).
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        window->_playback->play_single_source(plain_url, "Plain", "Plain");
        QVERIFY(started.count() > 0 || started.wait(WAIT_MS));
        QTRY_VERIFY_WITH_TIMEOUT(prop("track-list").toList().size() == 2, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(prop("aid").toLongLong(), 1LL, WAIT_MS);
        QVERIFY(toolbar_up());
        entries.clear();
        menuclicks::when_popup_shown(this, [&](QMenu *menu) {
            QVERIFY(menu);
            entries = titles(menu);
            menu->close();
        });
        QTest::mouseClick(audio, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!entries.isEmpty(), WAIT_MS);
        QCOMPARE(entries.size(), 1);
        QVERIFY2(entries.first().endsWith(" [x] off"), qPrintable(entries.first()));
        // Were a menu shown, the click would not return until it closed.
        bool popped = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&popped] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                popped = true;
                popup->close();
            }
        });
        closer.start(10);
        QTest::mouseClick(subs, Qt::LeftButton);
        closer.stop();
        QVERIFY(!popped);
    }

    void filters_switch_in_order_and_roll_back()
    {
        // Every catalogue entry is one the real libmpv accepts.
        for (const auto *list : { "vf", "af" }) {
            const bool video = QByteArray(list) == "vf";
            const auto rows = video
                ? QList<playermenus::FilterToggle>(
                    std::begin(playermenus::VIDEO_FILTERS), std::end(playermenus::VIDEO_FILTERS))
                : QList<playermenus::FilterToggle>(
                    std::begin(playermenus::AUDIO_FILTERS), std::end(playermenus::AUDIO_FILTERS));
            for (const auto &row : rows) {
                try {
                    player()->command({ "set", list, row.filter_string });
                } catch (const std::exception &e) {
                    QFAIL(qPrintable(QString(row.label) + ": " + e.what()));
                }
            }
            player()->command({ "set", list, "" });
        }
        // The deinterlace switch (on by default) puts its filter back.
        window->_playback->apply_deinterlace(true);

        QVERIFY(right_click([](QMenu *menu) {
            QVERIFY(choose(menu, { "Video", "Filters", "Deblock" }));
        }));
        QVERIFY(right_click([](QMenu *menu) {
            QVERIFY(choose(menu, { "Video", "Filters", "Debanding (gradfun)" }));
        }));
        // The deinterlace filter (the switch is on) stays first in the list.
        QCOMPARE(prop("vf").toList().size(), 3);
        QVERIFY(playback::deinterlace_in_chain(QVariantList { prop("vf").toList().first() }));
        QCOMPARE(playermenus::filter_list_text(window->videoWidget->_vf_flags),
            QStringLiteral("lavfi=[deblock],lavfi=[gradfun]"));

        // A filter the player refuses: the old list stays, the entry unchecked.
        QMenu holder;
        QAction *bad = window->_tracks->build_vf_toggle(
            &holder, "Broken", "broken", "broken", "no_such_filter_here");
        bad->setChecked(true);
        QVERIFY(!bad->isChecked());
        QCOMPARE(playermenus::filter_list_text(window->videoWidget->_vf_flags),
            QStringLiteral("lavfi=[deblock],lavfi=[gradfun]"));
        QCOMPARE(prop("vf").toList().size(), 3);

        // Another stream in the same player keeps them, and the menu shows them.
        QVERIFY(play(hostile_url, "Other"));
        QCOMPARE(prop("vf").toList().size(), 3);
        QStringList filters;
        QVERIFY(right_click([&](QMenu *menu) {
            filters = titles(sub(sub(menu, "Video"), "Filters"));
            menu->close();
        }));
        QVERIFY(filters.contains("Deblock [x]"));
        QVERIFY(filters.contains("Debanding (gradfun) [x]"));
        QVERIFY(filters.contains("Dering"));
        window->videoWidget->_vf_flags.clear();
        player()->command({ "set", "vf", "" });
    }

    void one_open_menu_and_a_flat_window()
    {
        QPointer<QMenu> first;
        QPointer<QMenu> second;
        bool first_open_at_second = true;
        QVERIFY(right_click([&](QMenu *menu) {
            first = menu;
            // A second right-click while this menu is open replaces it.
            QVERIFY(right_click([&](QMenu *newer) {
                second = newer;
                first_open_at_second = first && first->isVisible();
                QCOMPARE(window->_video_menu->active_menu(), newer);
                newer->close();
            }));
        }));
        QVERIFY(!first_open_at_second);
        QVERIFY(first != second);
        QVERIFY(!window->_video_menu->active_menu());

        const auto children = [this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window->findChildren<QObject *>().size();
        };
        const auto before = children();
        for (int i = 0; i < 1000; ++i) {
            auto *menu = new QMenu(window.get());
            window->_player_menus->fill_video_context_menu(menu);
            menu->deleteLater();
        }
        QCOMPARE(children(), before);
    }

    void recent_streams_replay_with_their_context()
    {
        const settings::Json ctx = { { "stream_id", 42 } };
        QVERIFY(play(tracks_url, "Live & Loud", "live", ctx));
        QVERIFY(play(hostile_url, "Film", "movie"));
        QStringList shown;
        QSignalSpy started(window->videoWidget, &MPVWidget::playbackStarted);
        QVERIFY(right_click([&](QMenu *menu) {
            shown = titles(sub(sub(menu, "View"), "Recent Streams"));
            QVERIFY(choose(menu, { "View", "Recent Streams", "Live && Loud" }));
        }));
        QCOMPARE(shown.mid(0, 2), QStringList({ "Film", "Live && Loud" }));
        QVERIFY(started.count() > 0 || started.wait(WAIT_MS));
        QCOMPARE(window->_playback->now.channel_name, std::optional<QString>("Live & Loud"));
        QCOMPARE(window->videoWidget->current_url.load(), std::optional<QString>(tracks_url));
        const settings::Json &newest
            = window->_channel_list->state().user_lists.recent_channels.at(0);
        QCOMPARE(QString::fromStdString(newest["type"].get<std::string>()), QStringLiteral("live"));
        // Completed when it was first played: the offset it was shown with.
        settings::Json completed = ctx;
        completed["offset"] = 0;
        QCOMPARE(newest["epg_ctx"], completed);
    }

    void stream_information_window()
    {
        QVERIFY(play(hostile_url, "Hostile"));
        QVERIFY(menuclicks::choose_in_bar(*window, "View", { "Stream Info" }));
        QTRY_VERIFY(window->_video_menu->stream_info_dialog());
        StreamInfoDialog *dialog = window->_video_menu->stream_info_dialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString text = dialog->browser->toPlainText();
        for (const char *expected : { "320x240", "h264", "aac", "deu", "English / eng" })
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // The stream's markup is text, shown as it stands.
        QVERIFY(text.contains(QString::fromUtf8(testclips::HOSTILE_TRACK_TITLE) + " / eng, deu"));
        QVERIFY(!dialog->browser->toHtml().contains("<img"));
        // Headings stand apart from their fields, which read "Label: value";
        // the audio rows describe the stream that plays now, after every
        // change of stream (this is not the window's first).
        const auto audio_rows_read = [dialog] {
            const QString now = dialog->browser->toPlainText();
            return now.contains(QRegularExpression("\nFormat: (?!N/A)\\S"))
                && now.contains(QRegularExpression("\nAudio Channels: (?!N/A)\\S"))
                && now.contains(QRegularExpression("\nSample Rate: \\d+\\.\\d kHz\n"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            audio_rows_read(), qPrintable(dialog->browser->toPlainText()), WAIT_MS);
        QVERIFY2(text.contains("\nGeneral\nDimensions: 320x240\n"), qPrintable(text));
        QVERIFY(play(tracks_url, "Tracks"));
        QVERIFY(play(hostile_url, "Hostile"));
        QTRY_VERIFY2_WITH_TIMEOUT(
            audio_rows_read(), qPrintable(dialog->browser->toPlainText()), WAIT_MS);

        // A refresh keeps the place the user scrolled to.
        // (Made short enough to scroll: the one-line rows fit its least height.)
        dialog->setMinimumHeight(0);
        dialog->resize(dialog->width(), 200);
        QScrollBar *bar = dialog->browser->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 40);
        bar->setValue(bar->maximum() / 2);
        const int place = bar->value();
        dialog->refresh();
        QTRY_COMPARE(bar->value(), place);

        // Asked again: the same window comes to the front.
        dialog->showMinimized();
        QVERIFY(right_click([](QMenu *menu) { QVERIFY(choose(menu, { "View", "Stream Info" })); }));
        QCOMPARE(window->_video_menu->stream_info_dialog(), dialog);
        QVERIFY(!(dialog->windowState() & Qt::WindowMinimized));

        dialog->copy_all();
        QVERIFY(dialog->copied_label->isVisible());
        dialog->close();
        QTRY_VERIFY(!window->_video_menu->stream_info_dialog());

        // Without a player there is nothing to report.
        window->videoWidget->cleanup();
        window->_video_menu->show_stream_info_dialog();
        QCOMPARE(prompts.infos, QStringList({ "Stream Info: No active stream." }));
        QVERIFY(!window->_video_menu->stream_info_dialog());
    }
};

QTEST_MAIN(TestPlayerMenusWindow)
#include "test_player_menus_window.moc"
