// The playlist header drawn from the window's state: hidden, an Xtream
// account, refreshing, an aged copy, no copy; short messages that outlive
// redraws and give way to a new refresh; and a real failed refresh showing
// its summary with the whole (masked) text as tooltip.

#include "loopback_server.h"
#include "playlist_header.h"
#include "playlist_loader.h"
#include "small_widgets.h"
#include "temp_home.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

struct Window
{
    bool xtream = false;
    std::optional<QString> account;
    QString name;
    QString source;
    bool refreshing = false;
    std::optional<double> age;

    PlaylistHeader::State state()
    {
        PlaylistHeader::State s;
        s.xtream_mode = [this] { return xtream; };
        s.xtream_account_name = [this] { return account; };
        s.playlist_name = [this] { return name; };
        s.playlist_source = [this] { return source; };
        s.refresh_running = [this] { return refreshing; };
        s.cache_age = [this](const QString &) { return age; };
        return s;
    }
};

} // namespace

class TestPlaylistHeader : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        Window w;
        PlaylistHeader header(w.state());
        QVERIFY(header.isHidden());
        QCOMPARE(header.playlistAgeLabel->text(), QString());
        QCOMPARE(header.playlistNameLabel->text(), QString());
        QVERIFY(header.reloadPlaylistButton->icon().isNull());
        QCOMPARE(header.reloadPlaylistButton->toolTip(), QString("Reload Playlist"));
        QCOMPARE(header.reloadPlaylistButton->size(), QSize(28, 28));
        QVERIFY(header._playlist_age_timer->isActive());
        QCOMPARE(header._playlist_age_timer->interval(), 60000);
    }

    void states()
    {
        Window w;
        QWidget host;
        auto *header = new PlaylistHeader(w.state(), &host);
        host.show();

        header->_refresh_playlist_header();
        QVERIFY(header->isHidden());

        w.name = "News";
        w.source = "http://127.0.0.1:9/news.m3u";
        w.age = 300;
        header->_refresh_playlist_header();
        QVERIFY(header->isVisible());
        QCOMPARE(header->playlistNameLabel->fullText(), QString("News"));
        QCOMPARE(header->playlistNameLabel->toolTip(), QString("News\nOpen the playlist manager"));
        QCOMPARE(header->playlistAgeLabel->text(), QString("Updated 5 minutes ago"));
        QVERIFY(header->reloadPlaylistButton->isVisible());
        QCOMPARE(header->reloadPlaylistButton->property("busy").toString(), QString("false"));

        w.refreshing = true;
        header->_refresh_playlist_header();
        QCOMPARE(header->playlistAgeLabel->text(), QString("Refreshing..."));
        QCOMPARE(header->reloadPlaylistButton->toolTip(), QString("Stop refreshing"));
        QCOMPARE(header->reloadPlaylistButton->property("busy").toString(), QString("true"));
        QVERIFY(!header->reloadPlaylistButton->icon().isNull());

        // An address without a copy: empty age, button shown.
        w.refreshing = false;
        w.age.reset();
        header->_refresh_playlist_header();
        QCOMPARE(header->playlistAgeLabel->text(), QString());
        QVERIFY(header->reloadPlaylistButton->isVisible());

        // A local file: no button.
        TempHome home;
        const QString path = home.filePath("l.m3u");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        w.source = path;
        header->_refresh_playlist_header();
        QVERIFY(!header->reloadPlaylistButton->isVisible());

        // An Xtream account: its name only.
        w.xtream = true;
        w.account = "Acc";
        header->_refresh_playlist_header();
        QCOMPARE(header->playlistNameLabel->fullText(), QString("Acc"));
        QCOMPARE(header->playlistAgeLabel->text(), QString());
        QVERIFY(!header->reloadPlaylistButton->isVisible());
    }

    void messages()
    {
        Window w;
        w.name = "News";
        w.source = "http://127.0.0.1:9/news.m3u";
        w.age = 10;
        QWidget host;
        auto *header = new PlaylistHeader(w.state(), &host);
        header->resize(600, 40); // room for every text: none is shortened
        host.show();
        header->_show_playlist_header_message("Could not refresh", 150, "the whole text");
        header->_refresh_playlist_header();
        header->_tick_playlist_age();
        QCOMPARE(header->playlistAgeLabel->text(), QString("Could not refresh"));
        QCOMPARE(header->playlistAgeLabel->toolTip(), QString("the whole text"));
        QTRY_COMPARE(header->playlistAgeLabel->text(), QString("Updated just now"));
        QCOMPARE(header->playlistAgeLabel->toolTip(), QString());

        // A new refresh ends a message at once.
        header->_show_playlist_header_message("Refresh stopped");
        w.refreshing = true;
        header->_set_playlist_header_busy(true);
        QCOMPARE(header->playlistAgeLabel->text(), QString("Refreshing..."));
    }

    void name_and_message_share_the_row_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("name");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("below");
        QTest::addColumn<int>("width");
        // 300 pixels beside the button, 340 for a line of its own.
        QTest::newRow("both fit") << 300 << 100 << 150 << false << 150;
        QTest::newRow("both fit to the pixel") << 300 << 150 << 150 << false << 150;
        QTest::newRow("a pixel short: the age goes below") << 300 << 151 << 150 << true << 150;
        QTest::newRow("a long message goes below, cut to its line") << 300 << 80 << 400 << true << 340;
        QTest::newRow("a long name: the age below, whole") << 300 << 400 << 90 << true << 90;
        QTest::newRow("no message") << 300 << 400 << 0 << false << 0;
        QTest::newRow("no room") << -20 << 100 << 100 << true << 0;
    }
    void name_and_message_share_the_row()
    {
        QFETCH(int, row);
        QFETCH(int, name);
        QFETCH(int, age);
        QFETCH(bool, below);
        QFETCH(int, width);
        const PlaylistHeader::AgePlace place
            = PlaylistHeader::age_place(row, row < 0 ? -1 : row + 40, name, age);
        QCOMPARE(place.below, below);
        QCOMPARE(place.width, width);
    }

    // The name is shown whole and the age or message takes a second line
    // when both do not fit: a German name beside its age, a refusal's line
    // longer than the sidebar, and the row shared again when room comes.
    void name_stays_whole_and_the_age_takes_a_second_line()
    {
        Window w;
        w.name = "Wachsende Liste";
        w.source = "http://127.0.0.1:9/ge.m3u";
        w.age = 10;
        QWidget host;
        auto *header = new PlaylistHeader(w.state(), &host);
        header->resize(360, 40);
        host.show();
        header->_refresh_playlist_header();
        // The long age of the language the user reads: set as a message.
        const QString age = "Vor 4 Minuten aktualisiert, im Cache gespeichert";
        header->_show_playlist_header_message(age, 60000);
        const auto below = [header] {
            return header->playlistAgeLabel->geometry().top()
                >= header->playlistNameLabel->geometry().bottom();
        };
        QTRY_VERIFY(below());
        QCOMPARE(header->playlistNameLabel->text(), w.name);
        QCOMPARE(header->playlistAgeLabel->shownText(), age);

        const QString message = "Too many channels (over 2,000,000) in this playlist, of which";
        header->_show_playlist_header_message(message, 60000, "The playlist holds more than");
        QTRY_VERIFY(header->playlistAgeLabel->shownText().endsWith(QChar(0x2026)));
        QVERIFY(below());
        QCOMPARE(header->playlistNameLabel->text(), w.name);
        QCOMPARE(header->playlistAgeLabel->text(), message);
        QCOMPARE(header->playlistAgeLabel->toolTip(), QString("The playlist holds more than"));
        // Without a detail, the shortened line's own text is the tooltip.
        header->_show_playlist_header_message(message, 60000);
        QCOMPARE(header->playlistAgeLabel->toolTip(), message);

        // Given room again, both show whole on one line.
        header->resize(1200, 40);
        QTRY_COMPARE(header->playlistAgeLabel->shownText(), message);
        QTRY_VERIFY(!below());
        QCOMPARE(header->playlistNameLabel->text(), w.name);
        QVERIFY(header->playlistAgeLabel->geometry().left()
            > header->playlistNameLabel->geometry().left());

        // A name longer than the whole row is the only text cut.
        header->resize(360, 40);
        w.name = "A playlist whose name is far longer than the list is wide";
        header->_refresh_playlist_header();
        QCOMPARE(header->playlistNameLabel->fullText(), w.name);
        QTRY_VERIFY(header->playlistNameLabel->text().contains(QChar(0x2026)));
    }

    void failed_refresh_reaches_the_header()
    {
        TempHome home;
        LoopbackServer server;
        server.route("/get.php",
            { .body = "#EXTM3U\n#EXTINF:-1,Old\nhttp://127.0.0.1/1.ts\n",
                .content_type = "audio/x-mpegurl" });
        const QString url = server.url("/get.php?username=alice&password=s3cret");
        sources::Json config
            = { { "savedPlaylists", { { "P", { { "value", url.toStdString() } } } } } };
        QString current_source;
        QString current_name;
        ChannelList channels;

        sources::PlaylistLoader *loader = nullptr;
        Window w;
        PlaylistHeader::State state;
        state.playlist_name = [&] { return current_name; };
        state.playlist_source = [&] { return current_source; };
        state.refresh_running = [&] { return loader && loader->_playlist_refresh_running(); };
        state.cache_age = [&](const QString &s) { return loader->cache._playlist_cache_age(s); };
        QWidget host;
        auto *header = new PlaylistHeader(state, &host);
        host.show();

        sources::PlaylistWindowHooks hooks;
        hooks.config = [&]() -> const sources::Json & { return config; };
        hooks.store_saved_playlists = [&](const sources::Json &m) { config["savedPlaylists"] = m; };
        hooks.current_source = [&] { return current_source; };
        hooks.current_key = [&] { return current_name; };
        hooks.load_playlist_data = [&](const QString &u, const std::optional<QString> &n,
                                       const sources::ParsedPlaylistPtr &p) {
            current_source = u;
            current_name = n.value_or(u);
            channels = p->channels;
            header->_refresh_playlist_header();
        };
        hooks.apply_refresh_keeping_place = hooks.load_playlist_data;
        hooks.refresh_header = [&] { header->_refresh_playlist_header(); };
        hooks.set_header_busy = [&](bool b) { header->_set_playlist_header_busy(b); };
        hooks.show_header_message = [&](const QString &t, int ms, const QString &d) {
            header->_show_playlist_header_message(t, ms, d);
        };
        sources::PlaylistLoader l(home.configDir(), hooks);
        loader = &l;
        l.load_playlist_from_url(url, QString("P"));
        QTRY_VERIFY_WITH_TIMEOUT(l.workers.isEmpty(), 10000);
        QTRY_COMPARE(header->playlistAgeLabel->text(), QString("Updated just now"));

        server.route("/get.php", { .status = 404, .body = "no" });
        connect(header, &PlaylistHeader::reloadClicked, &l, [&] {
            if (l._playlist_refresh_running())
                l.cancel_playlist_refresh();
            else
                l.reload_current_playlist();
        });
        header->reloadPlaylistButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(l.workers.isEmpty(), 10000);
        QTRY_COMPARE(header->playlistAgeLabel->text(), QString("Playlist not found on the server"));
        const QString tip = header->playlistAgeLabel->toolTip();
        QVERIFY2(tip.contains("404"), qPrintable(tip));
        QVERIFY2(!tip.contains("s3cret"), qPrintable(tip));
        QCOMPARE(channels.size(), qsizetype(1));
        QCOMPARE(header->reloadPlaylistButton->toolTip(), QString("Reload Playlist"));
    }
};

QTEST_MAIN(TestPlaylistHeader)
#include "test_playlist_header.moc"
