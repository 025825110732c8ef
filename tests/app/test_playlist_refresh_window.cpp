// The real main window around a playlist's life: a background refresh that
// arrives while the user is inside a category keeps the category and the
// scroll position, and the start-up replay of a playlist that was removed
// tells the user and forgets it.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "sources_controller.h"
#include "temp_home.h"

#include "config_json.h"
#include "loopback_server.h"
#include "playlist_cache.h"
#include "recording_prompts.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

namespace {

QByteArray news_playlist(int count)
{
    QByteArray out = "#EXTM3U\n#EXTINF:-1 group-title=\"Sport\",Match\nhttp://127.0.0.1:9/s\n";
    for (int i = 0; i < count; ++i)
        out += "#EXTINF:-1 group-title=\"News\",News "
            + QByteArray::number(i).rightJustified(3, '0') + "\nhttp://127.0.0.1:9/n"
            + QByteArray::number(i) + "\n";
    return out;
}

void write_settings(const TempHome &home, const settings::Json &doc)
{
    QDir().mkpath(home.configDir());
    QFile f(QDir(home.configDir()).filePath("config.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(doc.dump()));
}

} // namespace

class TestPlaylistRefreshWindow : public QObject
{
    Q_OBJECT

private slots:
    void background_refresh_keeps_category_and_scroll();
    void removed_last_playlist_is_reported_and_forgotten();
};

void TestPlaylistRefreshWindow::background_refresh_keeps_category_and_scroll()
{
    TempHome home;
    LoopbackServer server;
    // The refresh is held until the user is inside News and has scrolled.
    server.route("/list.m3u", { .body = news_playlist(301) });
    server.hold("/list.m3u");
    const QString url = server.url("/list.m3u");
    settings::Json doc = settings::Json::object();
    doc["savedPlaylists"]["Served"]["url"] = url.toStdString();
    doc["playlistReloadPolicy"] = "24h";
    write_settings(home, doc);

    // A cached copy two days old: shown at once, refreshed in the background.
    const QString cached = *sources::PlaylistCache(home.configDir())._playlist_cache_path(url);
    QDir().mkpath(QFileInfo(cached).absolutePath());
    {
        QFile f(cached);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(news_playlist(300));
        QVERIFY(f.setFileTime(
            QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    }

    MainWindow window;
    window.resize(1000, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window._sources->load_playlist_from_url(url, QStringLiteral("Served"));
    QTRY_COMPARE(window._channel_list->playlist().channels.size(),
        301); // 300 News + 1 Sport, from the cache
    QVERIFY(window._channel_list->state().showing_categories);

    window._channel_list->show_channels_for(QStringLiteral("News"));
    QScrollBar *bar = window.sidebar->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 100);
    QTest::qWait(20); // the view's own scroll to the top has run
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    QVERIFY(scrolled > 0);
    QTRY_COMPARE(server.hits("/list.m3u"), 1); // the refresh is on its way
    QCOMPARE(window._channel_list->playlist().channels.size(), 301);
    server.release("/list.m3u");

    QTRY_COMPARE_WITH_TIMEOUT(window._channel_list->playlist().channels.size(), 302, 30000);
    QCOMPARE(window._channel_list->state().current_category, std::optional<QString>("News"));
    QVERIFY(!window._channel_list->state().showing_categories);
    QTRY_COMPARE(window.sidebar->count(), 301);
    QTRY_COMPARE(bar->value(), scrolled);
    QTest::qWait(100); // nothing later moves it back to the top
    QCOMPARE(bar->value(), scrolled);
}

void TestPlaylistRefreshWindow::removed_last_playlist_is_reported_and_forgotten()
{
    TempHome home;
    PromptsGuard guard;
    settings::Json doc = settings::Json::object();
    doc["savedPlaylists"]["Other"]["url"] = "http://127.0.0.1:9/other.m3u";
    doc["lastPlaylistType"] = "playlist";
    doc["lastPlaylistURL"] = "http://127.0.0.1:9/removed.m3u";
    write_settings(home, doc);

    MainWindow window;
    window.show();
    window._sources->schedule_startup_action();
    QVERIFY(guard.prompts.seen.isEmpty()); // not before the start-up delay
    QTRY_COMPARE(guard.prompts.seen,
        QStringList { "information|Playlist Not Found|The last loaded playlist has been removed. "
                      "Please select a new playlist from Manage Playlists." });
    QCOMPARE(window.config().value("lastPlaylistURL", "?"), std::string());
    QVERIFY(window._channel_list->playlist().channels.isEmpty());
}

QTEST_MAIN(TestPlaylistRefreshWindow)
#include "test_playlist_refresh_window.moc"
