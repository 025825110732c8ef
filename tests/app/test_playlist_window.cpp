// Opening a served playlist in the real main window: its categories in the
// channel list, the cached copy on the second open, the header's name, and
// the start-up replay of the last playlist.

#include "channels/channel_list_controller.h"
#include "main_window.h"
#include "sources_controller.h"
#include "temp_home.h"

#include "config_json.h"
#include "loopback_server.h"
#include "playlist_header.h"
#include "small_widgets.h"
#include "theme_controller.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QtTest>

namespace {

// News appears twice with Sport in between, so the expected category list of News and Sport also
// shows that a repeated group is listed once.
const QByteArray PLAYLIST_A = "#EXTM3U\n"
                              "#EXTINF:-1 group-title=\"News\",One\nhttp://127.0.0.1:9/1\n"
                              "#EXTINF:-1 group-title=\"Sport\",Two\nhttp://127.0.0.1:9/2\n"
                              "#EXTINF:-1 group-title=\"News\",Three\nhttp://127.0.0.1:9/3\n";
// Shares no category with PLAYLIST_A, so the category list alone tells which of the two is loaded.
const QByteArray PLAYLIST_B = "#EXTM3U\n"
                              "#EXTINF:-1 group-title=\"Movies\",Four\nhttp://127.0.0.1:9/4\n";

// Has to run before MainWindow is constructed for the window to start with these settings. It
// stays void because QVERIFY returns without a value.
void write_settings(const TempHome &home, const settings::Json &doc)
{
    QDir().mkpath(home.configDir());
    QFile f(QDir(home.configDir()).filePath("config.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(doc.dump()));
}

// Drops `mime` on the window as a drag would end; true when it was taken.
bool drop_on(MainWindow &window, QMimeData *mime)
{
    // The handler is called directly, without the drag-enter and drag-move events that come before
    // a real drop. The event does not take ownership of `mime`; the caller's object must live
    // until the call is over.
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, mime, Qt::LeftButton, {});
    window.dropEvent(&drop);
    // A drop event starts out ignored, so it reads as accepted only if the window accepted it.
    return drop.isAccepted();
}

QStringList row_texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// Each test builds its own home, server and window, so none depends on what another left behind or
// on the order they run in.
class TestPlaylistWindow : public QObject
{
    Q_OBJECT

private slots:
    void opens_served_playlist_then_cached_copy();
    void reload_keeps_open_category();
    void startup_reopens_last_playlist();
    void dropped_playlist_opens();
};

void TestPlaylistWindow::opens_served_playlist_then_cached_copy()
{
    TempHome home;
    LoopbackServer server;
    server.route("/list.m3u", { .body = PLAYLIST_A });
    const QString url = server.url("/list.m3u");
    settings::Json doc = settings::Json::object();
    doc["savedPlaylists"]["Served"]["url"] = url.toStdString();
    // The copy cached by the first open is seconds old at the second one, well inside 24 hours, so
    // the second open must not need the server.
    doc["playlistReloadPolicy"] = "24h";
    write_settings(home, doc);

    MainWindow window;
    window.show();
    QVERIFY(window._sources->header());
    QCOMPARE(window._sources->header()->parentWidget(), window.sidebar_container.data());
    QCOMPARE(
        window._sources->header()->_reload_icon_colour, std::optional(window._theme->palette.text));

    window._sources->load_playlist_from_url(url, QStringLiteral("Served"));
    // Loading finishes later, through the event loop, so the result is polled for. Once it has
    // arrived, the plain comparisons below can read the state directly.
    QTRY_COMPARE(window._channel_list->playlist().categories, QStringList({ "News", "Sport" }));
    QCOMPARE(window._channel_list->playlist().channels.size(), 3);
    QTRY_VERIFY(row_texts(window.sidebar).join('|').contains("Sport"));
    QCOMPARE(window._sources->current.name, QStringLiteral("Served"));
    QCOMPARE(window.config().value("lastPlaylistURL", ""), url.toStdString());
    QCOMPARE(window.config().value("lastPlaylistType", ""), "playlist");
    QCOMPARE(window._sources->header()->_playlist_full_name, QStringLiteral("Served"));

    // A fresh cached copy is shown without asking the server again.
    const int hits = server.hits("/list.m3u");
    // With different content on the server, an unwanted request would show twice: in the hit count
    // and as the category Movies.
    server.route("/list.m3u", { .body = PLAYLIST_B });
    // Entering News turns showing_categories off. Otherwise the wait after the second load would
    // be satisfied at once by the state left from the first.
    window._channel_list->show_channels_for(QStringLiteral("News"));
    window._sources->load_playlist_from_url(url, QStringLiteral("Served"));
    QTRY_VERIFY(window._channel_list->state().showing_categories);
    QCOMPARE(window._channel_list->playlist().categories, QStringList({ "News", "Sport" }));
    // Gives a late background request time to turn up before the hits and categories are checked.
    QTest::qWait(200);
    QCOMPARE(server.hits("/list.m3u"), hits);
    QCOMPARE(window._channel_list->playlist().categories, QStringList({ "News", "Sport" }));
}

void TestPlaylistWindow::reload_keeps_open_category()
{
    TempHome home;
    LoopbackServer server;
    server.route("/list.m3u", { .body = PLAYLIST_A });
    const QString url = server.url("/list.m3u");
    settings::Json doc = settings::Json::object();
    doc["savedPlaylists"]["Served"]["url"] = url.toStdString();
    write_settings(home, doc);

    MainWindow window;
    window.show();
    window._sources->load_playlist_from_url(url, QStringLiteral("Served"));
    QTRY_COMPARE(window._channel_list->playlist().channels.size(), 3);
    window._channel_list->show_channels_for(QStringLiteral("News"));
    // One and Three are the two News channels; Two belongs to Sport and must not be listed.
    QTRY_COMPARE(window.sidebar->count(), 2);

    // The refreshed list gains a News channel; the user stays inside News.
    server.route("/list.m3u",
        { .body = PLAYLIST_A + "#EXTINF:-1 group-title=\"News\",Five\nhttp://127.0.0.1:9/5\n" });
    // The fourth channel exists only on the server, so the count can reach 4 only if the reload
    // really fetches the list again.
    window._sources->reload_current_playlist();
    QTRY_COMPARE(window._channel_list->playlist().channels.size(), 4);
    QCOMPARE(window._channel_list->state().current_category, std::optional<QString>("News"));
    QVERIFY(!window._channel_list->state().showing_categories);
    // The visible rows must follow the new data as well: two News channels plus Five make three.
    QTRY_COMPARE(window.sidebar->count(), 3);
}

void TestPlaylistWindow::startup_reopens_last_playlist()
{
    TempHome home;
    LoopbackServer server;
    server.route("/list.m3u", { .body = PLAYLIST_B });
    const QString url = server.url("/list.m3u");
    settings::Json doc = settings::Json::object();
    doc["savedPlaylists"]["Served"]["url"] = url.toStdString();
    doc["lastPlaylistType"] = "playlist";
    // Only the address is stored as the last playlist. The name "Served" checked at the end has to
    // be found by matching this address against the saved playlists.
    doc["lastPlaylistURL"] = url.toStdString();
    write_settings(home, doc);

    MainWindow window;
    window.show();
    window._sources->schedule_startup_action();
    // Still empty straight after the call: the start-up action is only scheduled here and runs
    // once the event loop turns.
    QVERIFY(window._channel_list->playlist().categories.isEmpty());
    QTRY_COMPARE(window._channel_list->playlist().categories, QStringList({ "Movies" }));
    QCOMPARE(window._sources->current.key, QStringLiteral("Served"));
}

// A playlist dropped on the window opens as the playlist: a file by its
// path, an address dropped as text by its URL.
void TestPlaylistWindow::dropped_playlist_opens()
{
    TempHome home;
    LoopbackServer server;
    server.route("/dropped.m3u", { .body = PLAYLIST_B });
    const QString path = home.filePath("local.m3u");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(PLAYLIST_A);
    }

    MainWindow window;
    window.show();
    QMimeData file;
    // No settings are written in this test, so a dropped playlist opens without having been saved
    // first.
    file.setUrls({ QUrl::fromLocalFile(path) });
    QVERIFY(drop_on(window, &file));
    QTRY_COMPARE(window._channel_list->playlist().categories, QStringList({ "News", "Sport" }));
    QCOMPARE(window._channel_list->playlist().channels.size(), 3);

    // A fresh object carries text only. Reusing the first one would leave the file's URL in it
    // beside the text.
    QMimeData address;
    // The spaces and the newline around the address must be stripped before it is used as a URL.
    address.setText("  " + server.url("/dropped.m3u") + "\n");
    QVERIFY(drop_on(window, &address));
    QTRY_COMPARE(window._channel_list->playlist().categories, QStringList({ "Movies" }));
}

QTEST_MAIN(TestPlaylistWindow)
#include "test_playlist_window.moc"
