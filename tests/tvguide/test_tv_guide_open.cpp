// The TV guide window from the real main window: Ctrl+G opens it on the
// window's own source, a double-click on a past programme plays the channel
// in the main window and brings that window forward, and Ctrl+G brings the
// one kept window back, offering the playlists added meanwhile. Closing the
// program while the window changes its source starts no guide download.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "menu_bar.h"
#include "playback_controller.h"
#include "sources_controller.h"
#include "temp_home.h"

#include "add_playlist_dialog.h"
#include "clips.h"
#include "guide_engine.h"
#include "guide_gen.h"
#include "guide_rig.h"
#include "loopback_server.h"
#include "menu_clicks.h"
#include "mpv_widget.h"
#include "playlist_manager_dialog.h"
#include "recording_prompts.h"
#include "tv_guide_window.h"
#include "when_modal.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Settings that hold one saved playlist, "News", at `url`.
bool save_news_playlist(TempHome &home, const QString &url)
{
    settings::Json doc = settings::Json::object();
    doc["savedPlaylists"]["News"] = { { "mode", "url" }, { "value", url.toStdString() } };
    return home.write_settings(QByteArray::fromStdString(doc.dump()));
}

// The window at the size both tests lay out against, shown and exposed.
void show_window(MainWindow &window)
{
    window.resize(1000, 640);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Adds a playlist as the user does, through File › "Playlists" and Add, with
// its own guide address when one is given; true once the dialog took it.
bool add_playlist(MainWindow &window, const QString &name, const QString &url,
    const QString &guide_url = QString())
{
    bool added = false;
    when_modal("Manage Playlists", [&](QDialog *dialog) {
        auto *manager = qobject_cast<dialogs::PlaylistManagerDialog *>(dialog);
        QVERIFY(manager);
        when_modal("Add Playlist", [&](QDialog *add) {
            auto *a = qobject_cast<dialogs::AddPlaylistDialog *>(add);
            QVERIFY(a);
            QTest::keyClicks(a->playlist_name_input, name);
            QTest::keyClicks(a->playlist_url_input, url);
            if (!guide_url.isEmpty()) {
                a->epg_auto_checkbox->setChecked(false);
                a->epg_url_input->setText(guide_url);
            }
            a->buttons->button(QDialogButtonBox::Ok)->click();
            added = true;
        });
        QTest::mouseClick(manager->add_button, Qt::LeftButton);
        manager->reject();
    });
    return menuclicks::choose_in_bar(window, "File", { "Playlists" }) && added;
}

} // namespace

class TestTvGuideOpen : public QObject
{
    Q_OBJECT

private slots:
    void ctrl_g_opens_plays_and_comes_back();
    void sources_added_later_are_offered();
    void guide_asked_for_twice_is_downloaded_once();
    void closing_during_a_source_change_starts_no_download();
};

void TestTvGuideOpen::ctrl_g_opens_plays_and_comes_back()
{
    const double now = double(QDateTime::currentSecsSinceEpoch());
    const double midnight = double(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
    if (now - midnight < 3600)
        QSKIP("needs an hour of today behind it for a past programme");
    TempHome home;
    // A box nobody expects is remembered and named below, not left open for
    // good.
    PromptsGuard prompts;
    LoopbackServer server;
    const QString clip = testclips::ts_clip(6);
    QVERIFY(!clip.isEmpty());
    server.serve_file("/zero.ts", clip, "video/MP2T");
    const QByteArray m3u = "#EXTM3U\n"
                           "#EXTINF:-1 tvg-id=\"CH0.example\",Zero\n"
        + server.url("/zero.ts").toUtf8()
        + "\n"
          "#EXTINF:-1 tvg-id=\"unknown\",Other\nhttp://127.0.0.1:9/x\n";
    server.route("/list.m3u", { .body = m3u });
    const QString url = server.url("/list.m3u");
    QVERIFY(save_news_playlist(home, url));

    MainWindow window;
    show_window(window);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(window.videoWidget->player);
    window.videoWidget->player->set_property("ao", "null");
    window._sources->load_playlist_from_url(url, QStringLiteral("News"));
    QTRY_COMPARE(window._channel_list->playlist().channels.size(), 2);
    const QString key = QStringLiteral("playlist::News");
    // The guide as the engine keeps it: a programme that ended an hour ago.
    auto arena = std::make_shared<guide::TextArena>();
    std::vector<guide::ProgrammeEntry> entries {
        { midnight - 3600, now - 3600, arena->add("Earlier"), arena->add("") },
        { now - 3600, midnight + 25 * 3600, arena->add("Now on"), arena->add("") },
    };
    auto index = std::make_shared<guide::GuideIndex>();
    index->lists.insert(
        "ch0.example", std::make_shared<const guide::ProgrammeList>(std::move(entries), arena));
    window._guide->_epg_indices.insert(key, index);

    // The View menu holds the entry, with its key.
    QVERIFY(window._menu_bar->global_tv_guide_action);
    QCOMPARE(window._menu_bar->global_tv_guide_action->text(), QString("Global TV Guide"));
    QCOMPARE(window._menu_bar->global_tv_guide_action->shortcut(), QKeySequence("Ctrl+G"));
    bool in_view = false;
    for (QAction *menu : window.menuBar()->actions())
        if (menu->text() == QLatin1String("View") && menu->menu())
            in_view = menu->menu()->actions().contains(window._menu_bar->global_tv_guide_action);
    QVERIFY(in_view);

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(window._tv_guide->window());
    QPointer<tvguide::TVGuideWindow> guide = window._tv_guide->window();
    QVERIFY(guide->isVisible());
    QTRY_COMPARE(guide->_channels.size(), 1);
    QCOMPARE(guide->_channels[0].name, QString("Zero"));
    QCOMPARE(guide->source_combo->currentData().toString(), key);

    // Double-click on the past programme: the channel plays, the main window comes forward.
    QTableWidget *grid = guide->timeline_table;
    QTableWidgetItem *past = grid->item(0, 0);
    QVERIFY(past);
    QCOMPARE(past->text(), QString("Earlier"));
    grid->scrollToItem(past);
    QTRY_VERIFY(grid->visualItemRect(past).intersects(grid->viewport()->rect()));
    QSignalSpy started(window.videoWidget, &MPVWidget::playbackStarted);
    const QPoint at = grid->visualItemRect(past).topLeft() + QPoint(5, 5);
    // A double-click as the item view sees it: a press first, then the double-click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(guide->footer_label->text().contains("Earlier"));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(started.wait(30000) || started.count() > 0);
    QCOMPARE(window._playback->now.channel_name, std::optional<QString>("Zero"));
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QVERIFY(guide->isVisible());

    // Ctrl+G again: the same window; closed and opened again from the View
    // menu: still the same.
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(window._tv_guide->window(), guide.data());
    guide->close();
    QVERIFY(!guide->isVisible());
    QVERIFY(guide->_closing);
    QVERIFY(menuclicks::choose_in_bar(window, "View", { "Global TV Guide" }));
    QTRY_VERIFY(guide->isVisible());
    QCOMPARE(window._tv_guide->window(), guide.data());
    QVERIFY(!guide->_closing);
    QCOMPARE(guide->_channels.size(), 1);
    QVERIFY2(prompts.prompts.seen.isEmpty(), qPrintable(prompts.prompts.seen.join('\n')));
    window.videoWidget->cleanup();
}

void TestTvGuideOpen::sources_added_later_are_offered()
{
    // Playlists added in Manage Playlists after the window was first opened:
    // offered when its source list opens and when the View menu brings it
    // back, while the source it shows stays chosen.
    PromptsGuard prompts;
    TempHome home;
    LoopbackServer server;
    server.route("/list.m3u", { .body = "#EXTM3U\n#EXTINF:-1,One\nhttp://127.0.0.1:9/1\n" });
    const QString url = server.url("/list.m3u");
    QVERIFY(save_news_playlist(home, url));

    MainWindow window;
    show_window(window);
    if (QTest::currentTestFailed())
        return;
    // Through the menu bar: a click needs no active window, which Xvfb alone
    // may not give.
    QVERIFY(menuclicks::choose_in_bar(window, "View", { "Global TV Guide" }));
    QTRY_VERIFY(window._tv_guide->window());
    QPointer<tvguide::TVGuideWindow> guide = window._tv_guide->window();
    QComboBox *combo = guide->source_combo;
    QTRY_COMPARE(combo->count(), 1);
    QCOMPARE(combo->currentData().toString(), QString("playlist::News"));
    const auto offered = [combo] {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    };
    QVERIFY(add_playlist(window, "Sports", url));
    QTest::mouseClick(combo, Qt::LeftButton);
    QTRY_VERIFY(combo->view()->isVisible());
    QCOMPARE(offered(), QStringList({ "Playlist: News", "Playlist: Sports" }));
    QCOMPARE(combo->currentData().toString(), QString("playlist::News"));
    combo->hidePopup();

    guide->close();
    QVERIFY(add_playlist(window, "Movies", url));
    QVERIFY(menuclicks::choose_in_bar(window, "View", { "Global TV Guide" }));
    QTRY_VERIFY(guide->isVisible());
    QCOMPARE(offered(), QStringList({ "Playlist: News", "Playlist: Sports", "Playlist: Movies" }));
    QCOMPARE(combo->currentData().toString(), QString("playlist::News"));
    QCOMPARE(prompts.prompts.seen, QStringList());
    window.videoWidget->cleanup();
}

// A playlist added with its guide address starts the guide download; picked
// in the TV guide window while that download runs, it waits for it and shows
// its result: one download of the address.
void TestTvGuideOpen::guide_asked_for_twice_is_downloaded_once()
{
    PromptsGuard prompts;
    TempHome home;
    LoopbackServer server;
    server.route("/list.m3u",
        { .body = "#EXTM3U\n#EXTINF:-1 tvg-id=\"CH0.example\",Zero\nhttp://127.0.0.1:9/0\n" });
    guidegen::GuideSpec spec;
    spec.channels = 2;
    spec.days = 2;
    spec.first_day = QDate::currentDate().addDays(-1);
    QTemporaryDir scratch;
    QVERIFY(guidegen::write_guide(scratch.filePath("guide.xml"), spec));
    server.serve_file("/guide.xml", scratch.filePath("guide.xml"), "application/xml");
    server.hold("/guide.xml");
    QVERIFY(save_news_playlist(home, server.url("/list.m3u")));
    MainWindow window;
    show_window(window);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(add_playlist(window, "Guided", server.url("/list.m3u"), server.url("/guide.xml")));
    QTRY_COMPARE(server.hits("/guide.xml"), 1);

    QVERIFY(menuclicks::choose_in_bar(window, "View", { "Global TV Guide" }));
    QTRY_VERIFY(window._tv_guide->window());
    QPointer<tvguide::TVGuideWindow> guide = window._tv_guide->window();
    QComboBox *combo = guide->source_combo;
    QTRY_VERIFY(combo->findData("playlist::Guided") >= 0);
    combo->setCurrentIndex(combo->findData("playlist::Guided"));
    QTRY_VERIFY(guide->status_shown());
    server.release("/guide.xml");
    QTRY_VERIFY_WITH_TIMEOUT(guide->channel_table->rowCount() > 0, 30000);
    QCOMPARE(server.hits("/guide.xml"), 1);
    QCOMPARE(prompts.prompts.seen, QStringList());
    window.videoWidget->cleanup();
}

// The program closes (its window, or a SIGTERM that closes it) while the TV
// guide window changes its source and lets events through before it asks
// for the guide: once the close handler has cancelled the guide workers, no
// download starts, since it would run on while the process exits.
void TestTvGuideOpen::closing_during_a_source_change_starts_no_download()
{
    PromptsGuard prompts;
    TempHome home;
    LoopbackServer server;
    server.route("/list.m3u",
        { .body = "#EXTM3U\n#EXTINF:-1 tvg-id=\"CH0.example\",Zero\nhttp://127.0.0.1:9/0\n" });
    server.route("/guide.xml", { .body = "<tv/>" });
    server.hold("/guide.xml");
    const std::string list = server.url("/list.m3u").toStdString();
    settings::Json doc = settings::Json::object();
    doc["savedPlaylists"]["News"] = { { "mode", "url" }, { "value", list }, { "epg_auto", false } };
    doc["savedPlaylists"]["Guided"] = { { "mode", "url" }, { "value", list },
        { "epg_url", server.url("/guide.xml").toStdString() }, { "epg_auto", false } };
    QVERIFY(home.write_settings(QByteArray::fromStdString(doc.dump())));
    MainWindow window;
    show_window(window);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(menuclicks::choose_in_bar(window, "View", { "Global TV Guide" }));
    QTRY_VERIFY(window._tv_guide->window());
    QPointer<tvguide::TVGuideWindow> guide = window._tv_guide->window();
    QTRY_COMPARE(guide->_current_key, std::optional<QString>("playlist::News"));
    QVERIFY(window._guide->_epg_workers.isEmpty());

    // Closed as the program closes: the main window, then every other one.
    QMetaObject::invokeMethod(
        &window,
        [&window, guide] {
            window.close();
            guide->close();
        },
        Qt::QueuedConnection);
    guide->source_combo->setCurrentIndex(guide->source_combo->findData("playlist::Guided"));
    QVERIFY(!window.isVisible() && !guide->isVisible());
    QVERIFY(window._guide->_epg_workers.isEmpty());
    QVERIFY(window._guide->_epg_inflight.isEmpty());
    // Opened again it would load the source it was left on.
    QVERIFY(guide->_wait_interrupted);
}

QTEST_MAIN(TestTvGuideOpen)
#include "test_tv_guide_open.moc"
