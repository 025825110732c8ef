// Opening playlists against the loopback server and a temporary settings
// folder: the first open downloads into the cache, a later open reads the
// cached copy and refreshes in the background only when the reload policy
// says it is stale, failures of a refresh reach the header (never with the
// password), the newest foreground load decides, local files, the user's
// reload, and the start-up replay's decision.

#include "config_values.h"
#include "debug.h"
#include "loopback_server.h"
#include "playlist_loader.h"
#include "startup_replay.h"
#include "stdout_capture.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <utility>

using namespace sources;

namespace {

QByteArray playlist(const QByteArray &prefix, int n)
{
    QByteArray out = "#EXTM3U\n";
    for (int i = 0; i < n; ++i)
        out += "#EXTINF:-1 group-title=\"G\"," + prefix + QByteArray::number(i)
            + "\nhttp://127.0.0.1/s/" + QByteArray::number(i) + ".ts\n";
    return out;
}

// A window stand-in that records what the loader asks of it.
struct FakeWindow
{
    Json config = Json::object();
    QString source;
    QString key;
    bool xtream = false;
    bool playing = false;
    QStringList events;
    ChannelList channels;
    QString header_message;
    QString header_detail;
    QString box;
    bool overlay = false;

    PlaylistWindowHooks hooks()
    {
        PlaylistWindowHooks h;
        h.config = [this]() -> const Json & { return config; };
        h.store_saved_playlists = [this](const Json &m) { config["savedPlaylists"] = m; };
        h.current_source = [this] { return source; };
        h.current_key = [this] { return key; };
        h.xtream_mode = [this] { return xtream; };
        h.is_playing = [this] { return std::optional<bool>(playing); };
        h.show_loading_overlay = [this](const QString &) { overlay = true; };
        h.hide_loading_overlay = [this] { overlay = false; };
        h.warning_box = [this](const QString &t, const QString &text) {
            box = t + "|" + text;
            events << "box";
        };
        h.load_playlist_data = [this](const QString &url, const std::optional<QString> &name,
                                   const ParsedPlaylistPtr &p) {
            source = url;
            key = name.value_or(url);
            channels = p->channels;
            events << "load:" + url;
        };
        h.apply_refresh_keeping_place = [this](const QString &url, const std::optional<QString> &,
                                            const ParsedPlaylistPtr &p) {
            channels = p->channels;
            events << "refresh:" + url;
        };
        h.refresh_header = [] {};
        h.set_header_busy = [this](bool b) { events << (b ? "busy" : "idle"); };
        h.show_header_message = [this](const QString &t, int, const QString &d) {
            header_message = t;
            header_detail = d;
            events << "message";
        };
        return h;
    }
};

QString first_name(const ChannelList &c)
{
    return c.empty() ? QString() : QString(c.front().name().value_or(QString()));
}

} // namespace

class TestPlaylistLoading : public QObject
{
    Q_OBJECT

    void wait_idle(PlaylistLoader &loader)
    {
        QTRY_VERIFY(loader.workers.isEmpty());
        QCoreApplication::processEvents();
    }

private slots:
    void cache_first_opening_and_stale_refresh()
    {
        TempHome home;
        LoopbackServer server;
        server.route(
            "/list.m3u", { .body = playlist("One ", 3), .content_type = "audio/x-mpegurl" });
        const QString url = server.url("/list.m3u");
        FakeWindow win;
        win.config["savedPlaylists"] = { { "News",
            { { "mode", "url" }, { "value", url.toStdString() },
                { "cache_last_error", "old" } } } };
        PlaylistLoader loader(home.configDir(), win.hooks());

        // First open: one download into the cache, then the channels.
        loader.load_playlist_from_url(url, QString("News"));
        QVERIFY(win.overlay);
        wait_idle(loader);
        QCOMPARE(server.hits("/list.m3u"), 1);
        QVERIFY(!win.overlay);
        QCOMPARE(win.channels.size(), qsizetype(3));
        QCOMPARE(win.source, url);
        const QString cached = *loader.cache._playlist_cache_path(url);
        QVERIFY(QFileInfo::exists(cached));
        const Json &rec = win.config["savedPlaylists"]["News"];
        QCOMPARE(rec["cache_channels"].get<int>(), 3);
        QCOMPARE(rec["cache_size"].get<qint64>(), QFileInfo(cached).size());
        QCOMPARE(rec["cache_last_error"].get<std::string>(), std::string());

        // Second open with a fresh copy: shown from the cache, no download.
        server.route(
            "/list.m3u", { .body = playlist("Two ", 5), .content_type = "audio/x-mpegurl" });
        win.events.clear();
        loader.load_playlist_from_url(url, QString("News"));
        wait_idle(loader);
        QCOMPARE(server.hits("/list.m3u"), 1);
        QCOMPARE(first_name(win.channels), QString("One 0"));
        QVERIFY(!win.events.contains("busy"));

        // Stale by the policy: cached copy at once, then a quiet refresh applied in place.
        QFile f(cached);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(
            QDateTime::currentDateTimeUtc().addSecs(-7 * 3600), QFileDevice::FileModificationTime));
        f.close();
        win.config["playlistReloadPolicy"] = "6h";
        win.events.clear();
        loader.load_playlist_from_url(url, QString("News"));
        // Asking again while the refresh runs starts no second download.
        QVERIFY(!loader._start_playlist_refresh(url, QString("News"), true));
        wait_idle(loader);
        QCOMPARE(server.hits("/list.m3u"), 2);
        QVERIFY(win.events.contains("load:" + url));
        QVERIFY(win.events.contains("refresh:" + url));
        QVERIFY(!win.events.contains("busy"));
        QCOMPARE(first_name(win.channels), QString("Two 0"));
        QCOMPARE(win.config["savedPlaylists"]["News"]["cache_channels"].get<int>(), 5);

        // Under "manual" even an old copy is never downloaded by opening.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(
            QDateTime::currentDateTimeUtc().addDays(-30), QFileDevice::FileModificationTime));
        f.close();
        win.config["playlistReloadPolicy"] = "manual";
        loader.load_playlist_from_url(url, QString("News"));
        wait_idle(loader);
        QCOMPARE(server.hits("/list.m3u"), 2);
    }

    void failed_refresh_shows_a_short_line_and_keeps_the_channels()
    {
        TempHome home;
        LoopbackServer server;
        server.route(
            "/get.php", { .body = playlist("Old ", 2), .content_type = "audio/x-mpegurl" });
        const QString url = server.url("/get.php?username=alice&password=s3cret&type=m3u");
        FakeWindow win;
        win.config["savedPlaylists"]
            = { { "P", url.toStdString() }, { "Q", { { "value", url.toStdString() } } } };
        PlaylistLoader loader(home.configDir(), win.hooks());
        loader.load_playlist_from_url(url, QString("Q"));
        wait_idle(loader);
        QCOMPARE(win.channels.size(), qsizetype(2));

        server.route("/get.php", { .status = 404, .body = "gone" });
        win.events.clear();
        loader.reload_current_playlist();
        QCOMPARE(win.events.value(0), QString("busy"));
        wait_idle(loader);
        QVERIFY(win.events.contains("idle"));
        QCOMPARE(win.header_message, QString("Playlist not found on the server"));
        QVERIFY2(win.header_detail.contains("404"), qPrintable(win.header_detail));
        QVERIFY2(!win.header_detail.contains("s3cret"), qPrintable(win.header_detail));
        QVERIFY(!win.events.contains("box"));
        QCOMPARE(first_name(win.channels), QString("Old 0"));
        const QString stored = QString::fromStdString(
            win.config["savedPlaylists"]["Q"]["cache_last_error"].get<std::string>());
        QVERIFY(stored.contains("404"));
        QVERIFY(!stored.contains("s3cret"));
        QVERIFY(QFileInfo::exists(*loader.cache._playlist_cache_path(url)));

        // A foreground failure: a box with the masked text, no overlay left.
        const QString other = server.url("/missing.m3u?password=hunter2");
        loader.load_playlist_from_url(other);
        wait_idle(loader);
        QVERIFY(win.box.startsWith("Error|Failed to download playlist:\n"));
        QVERIFY(!win.box.contains("hunter2"));
        QVERIFY(!win.overlay);
        QCOMPARE(win.source, url);

        // A few hundred kilobytes that inflate past the channel cap: refused
        // with the cap named, and the open playlist stays.
        server.route("/bomb.m3u",
            { .body = "#EXTINF:,\nhttp:\n",
                .gzip = true,
                .repeat_to = 16 * (M3U_PLAYLIST_MAX_CHANNELS + 1),
                .head = "#EXTM3U\n" });
        loader.load_playlist_from_url(server.url("/bomb.m3u"));
        wait_idle(loader);
        QCOMPARE(win.box,
            QString("Error|Failed to download playlist:\nThe playlist holds more than 2,000,000 "
                    "channels"));
        QVERIFY(!win.overlay);
        QCOMPARE(win.source, url);

        // A playlist that downloaded whole but holds nothing is said to be
        // empty, not a failed download.
        server.route("/empty.m3u", { .body = "#EXTM3U\n", .content_type = "audio/x-mpegurl" });
        loader.load_playlist_from_url(server.url("/empty.m3u"));
        wait_idle(loader);
        QCOMPARE(win.box, QString("Error|The playlist holds no channels"));
        QCOMPARE(win.source, url);

        // A saved entry without an address (a number, null, a list, a list
        // as its value, a blank text) names nothing to download.
        for (const char *blank : { "", "   " }) {
            win.box.clear();
            loader.load_playlist_from_url(QString::fromLatin1(blank), QString("Broken"));
            QCOMPARE(win.box,
                QString("Error|This saved playlist has no address. Use Edit in Manage Playlists "
                        "to enter one."));
            QVERIFY(loader.workers.isEmpty());
            QVERIFY(!win.overlay);
        }
    }

    void unwritable_cache_folder_still_opens_the_download_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("reason");
        // A file where the folder should be; root passes every permission
        // check, so no mode makes a folder unwritable here.
        QTest::newRow("folder blocked by a file") << "file"
                                                  << "Not a directory";
        // The file size limit makes the cache file's writes fail part-way.
        QTest::newRow("writes fail mid-download") << "fsize"
                                                  << "File too large";
    }
    void unwritable_cache_folder_still_opens_the_download()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, reason);
        TempHome home;
        LoopbackServer server;
        const QByteArray body = playlist("C ", 20000);
        server.route("/list.m3u", { .body = body, .content_type = "audio/x-mpegurl" });
        const QString url = server.url("/list.m3u");
        FakeWindow win;
        win.config["savedPlaylists"]
            = { { "Cached", { { "mode", "url" }, { "value", url.toStdString() } } } };
        PlaylistLoader loader(home.configDir(), win.hooks());
        const QString folder = loader.cache._playlist_cache_dir();
        QVERIFY(QDir().mkpath(home.configDir()));
        struct rlimit saved_limit
        {
        };
        ::getrlimit(RLIMIT_FSIZE, &saved_limit);
        bool limited = false;
        const auto restore = [&] {
            if (!std::exchange(limited, false))
                return;
            ::setrlimit(RLIMIT_FSIZE, &saved_limit);
            ::signal(SIGXFSZ, SIG_DFL);
        };
        const auto guard = qScopeGuard(restore);
        if (blocker == "file") {
            QFile block(folder);
            QVERIFY(block.open(QIODevice::WriteOnly));
        } else {
            // Past the limit a write fails with EFBIG instead of a signal.
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit small = saved_limit;
            small.rlim_cur = rlim_t(body.size() / 3);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
            limited = true;
        }
        loader.load_playlist_from_url(url, QString("Cached"));
        wait_idle(loader);
        restore();

        // Every channel came from the download; nothing was refused.
        QCOMPARE(win.channels.size(), qsizetype(20000));
        QCOMPARE(win.source, url);
        QVERIFY(!win.events.contains("box"));
        QVERIFY(!win.overlay);
        // What failed is said in the header and kept on the playlist.
        QCOMPARE(win.header_message, QString("The cache folder cannot be written"));
        QCOMPARE(win.header_detail,
            QString("The playlist could not be kept in the cache folder %1: %2")
                .arg(folder, reason));
        QCOMPARE(settings::get_text(win.config["savedPlaylists"]["Cached"], "cache_last_error"),
            win.header_detail);
        // No copy kept, no part of one left.
        QVERIFY(!QFileInfo::exists(*loader.cache._playlist_cache_path(url)));
        if (blocker == "fsize")
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void newest_foreground_load_decides()
    {
        TempHome home;
        LoopbackServer server;
        server.route("/slow.m3u",
            { .body = playlist("Slow ", 2), .content_type = "audio/x-mpegurl", .delay_ms = 700 });
        server.route(
            "/fast.m3u", { .body = playlist("Fast ", 2), .content_type = "audio/x-mpegurl" });
        FakeWindow win;
        win.config["savedPlaylists"] = { { "Slow", server.url("/slow.m3u").toStdString() } };
        PlaylistLoader loader(home.configDir(), win.hooks());
        loader.load_playlist_from_url(server.url("/slow.m3u"), QString("Slow"));
        loader.load_playlist_from_url(server.url("/fast.m3u"));
        wait_idle(loader);
        QCOMPARE(win.source, server.url("/fast.m3u"));
        QCOMPARE(first_name(win.channels), QString("Fast 0"));
        QCOMPARE(win.events.filter("load:").size(), 1);
        // The older load still recorded its own status.
        QVERIFY(win.config["savedPlaylists"]["Slow"].is_string()); // bare address: no fields
    }

    void background_result_for_a_playlist_no_longer_open()
    {
        TempHome home;
        LoopbackServer server;
        server.route("/a.m3u",
            { .body = playlist("A ", 1), .content_type = "audio/x-mpegurl", .delay_ms = 300 });
        FakeWindow win;
        win.source = server.url("/other.m3u");
        PlaylistLoader loader(home.configDir(), win.hooks());
        QVERIFY(loader._start_playlist_refresh(server.url("/a.m3u")));
        wait_idle(loader);
        QVERIFY(win.events.filter("refresh:").isEmpty());
        QVERIFY(QFileInfo::exists(*loader.cache._playlist_cache_path(server.url("/a.m3u"))));
    }

    void local_files()
    {
        TempHome home;
        FakeWindow win;
        const QString path = home.filePath("news.m3u");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(playlist("L ", 4));
        f.close();
        win.config["savedPlaylists"] = { { "news",
            { { "mode", "file" }, { "value", path.toStdString() },
                { "cache_last_error", "No such file" } } } };
        PlaylistLoader loader(home.configDir(), win.hooks());
        loader.load_playlist_from_file(path);
        wait_idle(loader);
        QCOMPARE(win.key, QString("news")); // named after the file
        QCOMPARE(win.channels.size(), qsizetype(4));
        // A successful read clears the stale failure but writes no cache fields.
        QCOMPARE(win.config["savedPlaylists"]["news"]["cache_last_error"].get<std::string>(),
            std::string());
        QVERIFY(!win.config["savedPlaylists"]["news"].contains("cache_size"));

        // Nothing to download for a local file.
        loader.reload_current_playlist();
        QVERIFY(loader.workers.isEmpty());

        loader.load_playlist_from_file(home.filePath("gone.m3u"));
        QCOMPARE(win.box, "Error|Failed to read playlist file:\n" + home.filePath("gone.m3u"));
        QVERIFY(loader.workers.isEmpty());
        // A saved file that has gone reaches the same words through the address
        // loader; an address typed without its scheme is still no file.
        win.box.clear();
        loader.load_playlist_from_url(home.filePath("gone.m3u"));
        QCOMPARE(win.box, "Error|Failed to read playlist file:\n" + home.filePath("gone.m3u"));
        win.box.clear();
        loader.load_playlist_from_url("example.com/list.m3u");
        wait_idle(loader);
        QCOMPARE(win.box,
            "Error|Failed to download playlist:\nThis address does not start with http:// or "
            "https://, and only such addresses can be fetched: example.com/list.m3u");

        // A file on disk that cannot be read was no download; the ": " of its
        // folder stays in the path.
        QVERIFY(QDir().mkpath(home.filePath("a: b")));
        const QString pipe = home.filePath("a: b/list.m3u");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        win.box.clear();
        loader.load_playlist_from_file(pipe);
        wait_idle(loader);
        QVERIFY2(win.box.startsWith("Error|Failed to read playlist file:\n"), qPrintable(win.box));
        QVERIFY2(win.box.contains(pipe), qPrintable(win.box));
    }

    void startup_replay_decisions()
    {
        Json doc = Json::object();
        QCOMPARE(read_startup_action(doc), QString("lastPlaylist"));
        doc["startupAction"] = "lastStream";
        QCOMPARE(read_startup_action(doc), QString("lastChannel"));
        QCOMPARE(normalise_startup_action("lastStream"), QString("lastChannel"));
        QCOMPARE(normalise_startup_action("weekly"), QString("none"));

        // Single stream: its label, or "Stream"; no address does nothing.
        doc["lastChannel"] = { { "url", "http://h/s.ts" } };
        StartupStep s = decide_startup_step("lastChannel", doc);
        QCOMPARE(int(s.kind), int(StartupStep::PlaySingle));
        QCOMPARE(s.name, QString("Stream"));
        doc["lastChannel"] = { { "name", "News" }, { "url", "" } };
        QCOMPARE(int(decide_startup_step("lastChannel", doc).kind), int(StartupStep::Nothing));

        // The playlist is found by its source; the first match wins; bare addresses too.
        doc["lastPlaylistURL"] = "http://h/a.m3u";
        doc["savedPlaylists"] = { { "Old", { { "value", "http://h/b.m3u" } } },
            { "First", "http://h/a.m3u" }, { "Second", { { "value", "http://h/a.m3u" } } } };
        s = decide_startup_step("lastPlaylist", doc);
        QCOMPARE(int(s.kind), int(StartupStep::LoadUrl));
        QCOMPARE(s.name, QString("First"));

        // Xtream without a server falls through to the playlist branch.
        doc["lastPlaylistType"] = "xtream";
        doc["lastXtreamAccount"] = { { "name", "X" } };
        QCOMPARE(int(decide_startup_step("lastPlaylist", doc).kind), int(StartupStep::LoadUrl));
        doc["lastXtreamAccount"]["server"] = "http://x";
        QCOMPARE(int(decide_startup_step("lastPlaylist", doc).kind), int(StartupStep::LoadXtream));
        doc["lastPlaylistType"] = "playlist";

        // Removed, or renamed source: "Playlist Not Found".
        doc["lastPlaylistURL"] = "http://h/gone.m3u";
        QCOMPARE(
            int(decide_startup_step("lastPlaylist", doc).kind), int(StartupStep::PlaylistNotFound));
        // The shortened source of the log line shows no credentials.
        const std::string long_url
            = "http://alice:0123456789abcdef0123456789abcdef@tv.example/get.php?"
              "username=alice&password=0123456789abcdef0123&type=m3u_plus&"
            + std::string(120, 'x');
        doc["lastPlaylistURL"] = long_url;
        platform::DEBUG = true;
        StdoutCapture out;
        decide_startup_step("lastPlaylist", doc);
        const QByteArray log = out.take();
        platform::DEBUG = false;
        QVERIFY(log.contains("lastPlaylistURL: http://***@tv.example/"));
        QVERIFY(!log.contains("alice"));
        QVERIFY(!log.contains("0123"));

        doc["lastPlaylistURL"] = "";
        QCOMPARE(int(decide_startup_step("lastPlaylist", doc).kind), int(StartupStep::Nothing));
        QCOMPARE(int(decide_startup_step("none", doc).kind), int(StartupStep::Nothing));
        QCOMPARE(int(decide_startup_step("bogus", doc).kind), int(StartupStep::Nothing));

        // A saved local file is read from disk.
        TempHome home;
        const QString path = home.filePath("l.m3u");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        doc["lastPlaylistURL"] = path.toStdString();
        doc["savedPlaylists"]["Local"] = { { "mode", "file" }, { "value", path.toStdString() } };
        QCOMPARE(int(decide_startup_step("lastPlaylist", doc).kind), int(StartupStep::LoadFile));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistLoading)
#include "test_playlist_loading.moc"
