// The playlist history in the real main window: every load puts its source
// first under the name worked out for it, the "History" menu lists the
// entries, and choosing one opens that playlist again.

#include "channels/channel_list_controller.h"
#include "channels/history_menu.h"
#include "main_window.h"
#include "menu_bar.h"
#include "sources_controller.h"
#include "temp_home.h"

#include "config_json.h"
#include "loopback_server.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QtTest>

namespace {

// The one channel's name identifies the playlist, so a test can tell which source is loaded by
// reading a single name. The tests here read only that name; none of them asks for the stream
// address to be played.
QByteArray playlist_with(const QString &channel)
{
    return "#EXTM3U\n#EXTINF:-1 group-title=\"G\"," + channel.toUtf8() + "\nhttp://127.0.0.1:9/x\n";
}

// The tests call this before they construct MainWindow, so that the window starts with these
// settings. It has to stay a void function, because QVERIFY leaves it with a plain return.
void write_settings(const TempHome &home, const settings::Json &doc)
{
    // QFile::open does not create missing directories, so the folder has to exist first.
    QDir().mkpath(home.configDir());
    QFile f(QDir(home.configDir()).filePath("config.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(doc.dump()));
}

QStringList menu_texts(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << a->text();
    return out;
}

// Matches on the address held in the action's data, because the visible text may be a name and has
// its ampersands doubled. It returns the first match, or nullptr when the address is not listed,
// which is how a test shows that an entry has dropped out.
QAction *action_for(const QMenu *menu, const QString &url)
{
    for (QAction *a : menu->actions())
        if (a->data().toMap().value("url").toString() == url)
            return a;
    return nullptr;
}

// Gives an empty string both for an empty playlist and for a channel without a name, so it can be
// polled while a load is still running.
QString first_channel(const MainWindow &w)
{
    return w._channel_list->playlist().channels.isEmpty()
        ? QString()
        : w._channel_list->playlist().channels.first().name().value_or(QString());
}

} // namespace

class TestPlaylistHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void loads_fill_the_history_newest_first();
    void stored_history_and_the_empty_menu();
    void choosing_an_entry_opens_it_again();
};

void TestPlaylistHistoryWindow::loads_fill_the_history_newest_first()
{
    // Locals are destroyed in reverse order, so the home folder and the server outlive the window
    // declared after them.
    TempHome home;
    LoopbackServer server;
    QStringList urls;
    for (int i = 0; i < 11; ++i) {
        const QByteArray path = "/p" + QByteArray::number(i) + ".m3u";
        server.route(path, { .body = playlist_with(QStringLiteral("Ch%1").arg(i)) });
        urls << server.url(path);
    }
    settings::Json doc = settings::Json::object();
    // open(2) passes no name, so the text "Saved Two" can reach the menu only through this saved
    // entry.
    doc["savedPlaylists"]["Saved Two"] = urls[2].toStdString(); // the older bare form
    write_settings(home, doc);

    MainWindow window;
    window.show();
    QVERIFY(window._menu_bar->history_menu);
    QCOMPARE(window._menu_bar->history_menu->title(), QStringLiteral("History"));

    // Each call waits until the playlist's own channel shows up before it returns. Without the
    // wait the loads could overlap, and the order of the history would no longer be known.
    const auto open = [&](int i, std::optional<QString> name = std::nullopt) {
        window._sources->load_playlist_from_url(urls[i], name);
        QTRY_COMPARE(first_channel(window), QStringLiteral("Ch%1").arg(i));
    };
    open(0, QStringLiteral("Rock & Pop"));
    open(1);
    open(2);
    for (int i = 3; i < 11; ++i)
        open(i);

    // Eleven loads leave the ten newest; the first one fell off.
    QCOMPARE(window._history->history().size(), 10);
    // Loading 0 to 10 in turn leaves 10, 9, ... 1, newest first, so urls[10] leads and urls[0] is
    // gone.
    QCOMPARE(window._history->history().first().url, urls[10]);
    QVERIFY(!action_for(window._menu_bar->history_menu, urls[0]));
    QCOMPARE(window._menu_bar->history_menu->actions().size(), 10);
    // An unnamed address is listed under itself; a saved one under its name.
    QCOMPARE(window._menu_bar->history_menu->actions().first()->text(), urls[10]);
    QCOMPARE(
        action_for(window._menu_bar->history_menu, urls[2])->text(), QStringLiteral("Saved Two"));

    // Loading a listed address again without a name moves it up, name kept.
    open(0, QStringLiteral("Rock & Pop"));
    // Traced from 10, 9, ... 1: reopening 0 pushes out 1, giving 0, 10, ... 2. Reopening 1 pushes
    // out 2, giving 1, 0, 10, ... 3. The last open(0) only moves an entry, giving 0, 1, 10, ... 3,
    // still ten.
    open(1, QStringLiteral("Named"));
    open(0);
    QCOMPARE(window._history->history().first(),
        (channels::PlaylistHistoryEntry { urls[0], "Rock & Pop" }));
    // In a QAction text a single ampersand marks the shortcut letter, so a literal one must be
    // doubled. The history entry itself keeps the single ampersand.
    QCOMPARE(
        window._menu_bar->history_menu->actions().first()->text(), QStringLiteral("Rock && Pop"));
    QCOMPARE(window._history->history().at(1).name, QStringLiteral("Named"));
    QCOMPARE(window._history->history().size(), 10);
    QCOMPARE(window.config().value("lastPlaylistURL", ""), urls[0].toStdString());

    // The stored list is what the window holds.
    const settings::Json stored = window.config()["playlistHistory"];
    // The JSON size is unsigned, and QCOMPARE wants both sides to have the same type, hence the
    // size_t.
    QCOMPARE(stored.size(), size_t(10));
    QCOMPARE(stored[0].value("url", ""), urls[0].toStdString());
    QCOMPARE(stored[0].value("name", ""), std::string("Rock & Pop"));
}

void TestPlaylistHistoryWindow::stored_history_and_the_empty_menu()
{
    {
        // The inner scope ends this window and its home before the second pair is created, so the
        // two cases share no settings.
        TempHome home;
        MainWindow window;
        QCOMPARE(menu_texts(window._menu_bar->history_menu), QStringList { "(empty)" });
        QVERIFY(!window._menu_bar->history_menu->actions().first()->isEnabled());
    }
    TempHome home;
    settings::Json doc = settings::Json::object();
    doc["playlistHistory"] = settings::Json::array();
    // Fifteen entries are more than the ten that remain after loads. Reading the stored list does
    // not shorten it, and it keeps the stored order, so N14 is still at index 14.
    for (int i = 0; i < 15; ++i)
        doc["playlistHistory"].push_back(
            { { "url", std::string("http://127.0.0.1:9/").append(std::to_string(i)) },
                { "name", std::string("N").append(std::to_string(i)) } });
    doc["playlistHistory"].push_back(42); // hand-edited rubbish is skipped
    write_settings(home, doc);

    MainWindow window;
    // Sixteen elements went in and fifteen come out: the number is left out without costing the
    // entries before it.
    QCOMPARE(window._history->history().size(), 15);
    QCOMPARE(window._menu_bar->history_menu->actions().size(), 15);
    QCOMPARE(window._menu_bar->history_menu->actions().at(14)->text(), QStringLiteral("N14"));
}

void TestPlaylistHistoryWindow::choosing_an_entry_opens_it_again()
{
    TempHome home;
    LoopbackServer server;
    server.route("/served.m3u", { .body = playlist_with("Served") });
    const QString url = server.url("/served.m3u");
    const QString file = QDir(home.path()).filePath("Local List.m3u");
    {
        // The scope closes the file, which flushes it to disk before the window reads it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(playlist_with("FromFile"));
    }
    settings::Json doc = settings::Json::object();
    // Entries may also be plain strings instead of objects. They carry no name, so the menu shows
    // the address or path itself.
    doc["playlistHistory"] = settings::Json::array({ url.toStdString(), file.toStdString() });
    write_settings(home, doc);

    MainWindow window;
    window.show();
    QCOMPARE(menu_texts(window._menu_bar->history_menu), QStringList({ url, file }));

    // The action is looked up anew for each choice, since a load reorders the history and a
    // pointer kept from before might not match the menu any more.
    action_for(window._menu_bar->history_menu, file)->trigger();
    QTRY_COMPARE(first_channel(window), QStringLiteral("FromFile"));
    QCOMPARE(window._sources->current.source, file);
    // The file's entry now comes first, named after the file.
    QCOMPARE(window._history->history().first(),
        (channels::PlaylistHistoryEntry { file, "Local List" }));

    // Counting from here makes the later check exact: choosing the entry must cause one request,
    // no more and no fewer.
    const int hits = server.hits("/served.m3u");
    action_for(window._menu_bar->history_menu, url)->trigger();
    QTRY_COMPARE(first_channel(window), QStringLiteral("Served"));
    QCOMPARE(server.hits("/served.m3u"), hits + 1);
    QCOMPARE(window._history->history().first().url, url);

    // The file is read again, not served from anywhere else.
    {
        QFile f(file);
        // WriteOnly truncates the file, so "Edited" replaces the old channel instead of following
        // it.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(playlist_with("Edited"));
    }
    action_for(window._menu_bar->history_menu, file)->trigger();
    QTRY_COMPARE(first_channel(window), QStringLiteral("Edited"));
}

QTEST_MAIN(TestPlaylistHistoryWindow)
#include "test_playlist_history_window.moc"
