// Reload policies, the background download cap, saved-source helpers, the
// error summaries, the age text and the status fields of saved playlists.

#include "app_constants.h"
#include "playlist_apply.h"
#include "playlist_fetch_thread.h"
#include "playlist_policy.h"
#include "playlist_status.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using sources::Json;

class TestPlaylistRules : public QObject
{
    Q_OBJECT

private slots:
    void reload_policy_reader_data()
    {
        QTest::addColumn<QString>("stored"); // JSON text of the stored value, "" = missing
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << ""
                                 << "24h";
        QTest::newRow("12h") << "\"12h\""
                             << "12h";
        QTest::newRow("manual") << "\"manual\""
                                << "manual";
        QTest::newRow("upper case") << "\"12H\""
                                    << "24h";
        QTest::newRow("leading blank") << "\" 12h\""
                                       << "24h";
        QTest::newRow("number") << "12"
                                << "24h";
        QTest::newRow("null") << "null"
                              << "24h";
    }
    void reload_policy_reader()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        Json config = Json::object();
        if (!stored.isEmpty()) {
            config["playlistReloadPolicy"] = Json::parse(stored.toStdString());
            config["epgReloadPolicy"] = Json::parse(stored.toStdString());
        }
        QCOMPARE(sources::_get_playlist_reload_policy(config), expected);
        QCOMPARE(sources::_get_epg_reload_policy(config), expected);
    }

    void grouping_by_category()
    {
        const ChannelList c = parse_m3u(QStringLiteral(
            "#EXTM3U\nhttp://h/before.ts\n"
            "#EXTINF:-1 group-title=\"B\",b1\nhttp://h/1\n#EXTINF:-1 "
            "group-title=\"A\",a1\nhttp://h/2\n"
            "#EXTINF:-1,plain\nhttp://h/3\n#EXTINF:-1 group-title=\"B\",b2\nhttp://h/4\n"
            "#EXTINF:-1 group-title=\"C\",c1\nhttp://h/5\n"));
        const sources::ParsedPlaylist p = sources::group_playlist(c);
        QCOMPARE(p.channels.size(), c.size());
        QCOMPARE(p.categories, QStringList({ "B", "A", "C" }));
        QVERIFY(!p.only_default_category);
        QCOMPARE(p.channels_by_category["B"].size(), 2);
        QCOMPARE(*p.channels_in(QString("B"))[1].name(), QString("b2"));
        QVERIFY(!p.channels_in(std::nullopt)[0].name());
        QCOMPARE(p.channels_in(std::nullopt)[0].url(), QString("http://h/before.ts"));
        QVERIFY(p.channels_in(QString("missing")).isEmpty());
        QCOMPARE(p.channels_by_category[""].size(), 1);
        QCOMPARE(p.without_category.size(), 1);
        QCOMPARE(p.category_order.first(), std::optional<QString>());

        const sources::ParsedPlaylist flat = sources::group_playlist(
            parse_m3u(QStringLiteral("#EXTM3U\n#EXTINF:-1,x\nhttp://h/x\n")));
        QVERIFY(flat.only_default_category);
        QCOMPARE(flat.channels_by_category.keys(), QStringList({ "" }));
        QVERIFY(sources::group_playlist({}).only_default_category);
    }

    void reload_intervals_and_labels()
    {
        QCOMPARE(sources::_reload_policy_interval_seconds("startup"), std::optional<int>(86400));
        QCOMPARE(sources::_reload_policy_interval_seconds("24h"), std::optional<int>(86400));
        QCOMPARE(sources::_reload_policy_interval_seconds("6h"), std::optional<int>(21600));
        QCOMPARE(sources::_reload_policy_interval_seconds("12h"), std::optional<int>(43200));
        QVERIFY(!sources::_reload_policy_interval_seconds("manual"));
        QVERIFY(!sources::_reload_policy_interval_seconds(""));
        QCOMPARE(sources::_reload_option_label("manual"), QString("Manual Only"));
        QCOMPARE(sources::_reload_option_label("weekly"), QString("weekly"));
    }

    void default_epg_offset_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("text -5") << "\"-5\"" << -5;
        QTest::newRow("2.9") << "2.9" << 2;
        QTest::newRow("-2.5") << "-2.5" << -2;
        QTest::newRow("text 2.5") << "\"2.5\"" << 0;
        QTest::newRow("abc") << "\"abc\"" << 0;
        QTest::newRow("missing") << "" << 0;
        QTest::newRow("no clamp") << "100" << 100;
        QTest::newRow("list") << "[1]" << 0;
    }
    void default_epg_offset()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        Json config = Json::object();
        if (!stored.isEmpty())
            config["defaultEpgOffset"] = Json::parse(stored.toStdString());
        QCOMPARE(sources::_get_default_epg_offset(config), expected);
    }

    void background_rate_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("missing") << "" << qint64(2097152);
        QTest::newRow("512 KB/s") << "524288" << qint64(524288);
        QTest::newRow("unlimited") << "0" << qint64(0);
        QTest::newRow("not a choice") << "1000000" << qint64(2097152);
        QTest::newRow("negative") << "-1" << qint64(2097152);
        QTest::newRow("abc") << "\"abc\"" << qint64(2097152);
        QTest::newRow("null") << "null" << qint64(2097152);
        QTest::newRow("text choice") << "\"4194304\"" << qint64(4194304);
        QTest::newRow("fraction") << "1048576.9" << qint64(1048576);
    }
    void background_rate()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, expected);
        Json config = Json::object();
        if (!stored.isEmpty())
            config["backgroundRateBps"] = Json::parse(stored.toStdString());
        QCOMPARE(qint64(sources::_background_rate_limit(config)), expected);
        // Nothing playing lifts the cap; playing or not knowing keeps it.
        QCOMPARE(qint64(sources::_playlist_refresh_rate_limit(config, false)), qint64(0));
        QCOMPARE(qint64(sources::_playlist_refresh_rate_limit(config, true)), expected);
        QCOMPARE(qint64(sources::_playlist_refresh_rate_limit(config, std::nullopt)), expected);
    }

    void entry_source_and_local_files()
    {
        QCOMPARE(
            sources::_playlist_entry_source(Json("http://h/a.m3u")), QString("http://h/a.m3u"));
        QCOMPARE(sources::_playlist_entry_source(
                     Json { { "mode", "file" }, { "value", "" }, { "path", "C:\\data\\a.m3u" } }),
            QString("C:\\data\\a.m3u"));
        QCOMPARE(
            sources::_playlist_entry_source(Json { { "url", "http://h/b" }, { "path", "/x" } }),
            QString("http://h/b"));
        QCOMPARE(sources::_playlist_entry_source(Json { { "mode", "url" } }), QString());
        QCOMPARE(sources::_playlist_entry_source(Json("")), QString());
        QCOMPARE(sources::_playlist_entry_source(Json()), QString());

        QTemporaryDir dir;
        QFile f(dir.filePath("a.m3u"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(sources::_is_local_file(dir.filePath("a.m3u")));
        QVERIFY(!sources::_is_local_file(dir.path()));
        QVERIFY(!sources::_is_local_file(dir.filePath("missing.m3u")));
        QVERIFY(!sources::_is_local_file(""));
        QVERIFY(!sources::_is_local_file("http://127.0.0.1/a.m3u"));
    }

    void error_summary_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("summary");
        QTest::newRow("404") << "404 Client Error: Not Found for url: http://h/x"
                             << "Playlist not found on the server";
        QTest::newRow("404 beats timeout") << "timed out after 404"
                                           << "Playlist not found on the server";
        QTest::newRow("not found") << "File NOT FOUND"
                                   << "Playlist not found on the server";
        QTest::newRow("401") << "401 Client Error"
                             << "The server rejected these credentials";
        QTest::newRow("forbidden") << "Forbidden"
                                   << "The server rejected these credentials";
        QTest::newRow("timeout first") << "connection pool: Read timed out."
                                       << "The server did not respond";
        QTest::newRow("connection") << "Connection refused"
                                    << "Could not reach the server";
        QTest::newRow("resolve") << "Could not resolve host"
                                 << "Could not reach the server";
        QTest::newRow("name or service") << "Name or service not known"
                                         << "Could not reach the server";
        QTest::newRow("a proxy's 403 is no verdict of the server")
            << "The proxy refused the tunnel: 403 Forbidden for url: https://h/x"
            << "Could not reach the server";
        QTest::newRow("no playlist") << "The server did not return a playlist"
                                     << "The server did not return a playlist";
        QTest::newRow("no channels") << "The playlist holds no channels"
                                     << "The playlist holds no channels";
        // The download's own refusals, as the worker words them.
        // Figures grouped as English writes them.
        QTest::newRow("too many channels") << playlist_too_many_channels_text(
            M3U_PLAYLIST_MAX_CHANNELS) << "Too many channels (over 2,000,000)";
        QTest::newRow("too large")
            << playlist_too_large_text(M3U_PLAYLIST_MAX_BYTES) << "Too large (over 1,024 MB)";
        QTest::newRow("a limit's figure is no status")
            << playlist_too_many_channels_text(4040401) << "Too many channels (over 4,040,401)";
        // The folder's path is no server's answer, whatever words it holds.
        QTest::newRow("cache folder not writable")
            << playlist_cache_write_text(EROFS, "/srv/404 not found/connection timed out")
            << "The cache folder cannot be written";
        QTest::newRow("empty") << ""
                               << "Could not refresh";
        QTest::newRow("other") << "disk full"
                               << "Could not refresh";
    }
    void error_summary()
    {
        QFETCH(QString, error);
        QFETCH(QString, summary);
        QCOMPARE(sources::_playlist_error_summary(error), summary);
    }

    void human_age_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -5.0 << "Updated just now";
        QTest::newRow("89.9") << 89.9 << "Updated just now";
        QTest::newRow("90") << 90.0 << "Updated 1 minute ago";
        QTest::newRow("120") << 120.0 << "Updated 2 minutes ago";
        QTest::newRow("3599") << 3599.0 << "Updated 59 minutes ago";
        QTest::newRow("3600") << 3600.0 << "Updated 1 hour ago";
        QTest::newRow("172799") << 172799.0 << "Updated 47 hours ago";
        QTest::newRow("172800") << 172800.0 << "Updated 2 days ago";
        QTest::newRow("10 days") << 864000.0 << "Updated 10 days ago";
    }
    void human_age()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(sources::_human_age(seconds), text);
    }

    void status_fields_after_success()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath("k.m3u");
        QFile f(cache);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#EXTM3U\n#EXTINF:-1,A\nhttp://a\n");
        f.close();
        Json saved = { { "News",
                           { { "mode", "url" }, { "value", "http://h/n.m3u" },
                               { "cache_last_error", "old failure" } } },
            { "Bare", "http://h/bare.m3u" } };
        const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
        QVERIFY(sources::record_playlist_cache_meta(saved, "News", cache, 1, now));
        QCOMPARE(saved["News"]["cache_size"].get<long long>(), QFileInfo(cache).size());
        QCOMPARE(saved["News"]["cache_channels"].get<long long>(), 1LL);
        QCOMPARE(saved["News"]["cache_last_update"].get<std::string>(),
            std::string("2026-01-02 03:04:05"));
        QCOMPARE(saved["News"]["cache_last_error"].get<std::string>(), std::string());

        // A bare address, an unnamed load and a missing record get nothing.
        const Json before = saved;
        QVERIFY(!sources::record_playlist_cache_meta(saved, "Bare", cache, 1, now));
        QVERIFY(!sources::record_playlist_cache_meta(saved, "", cache, 1, now));
        QVERIFY(!sources::note_playlist_cache_error(saved, "Missing", "x"));
        QCOMPARE(saved, before);
    }

    void local_file_success_clears_a_stale_error()
    {
        Json saved = { { "Local", { { "mode", "file" }, { "value", "/tmp/x.m3u" } } } };
        QVERIFY(sources::note_playlist_cache_error(saved, "Local", "No such file"));
        QCOMPARE(
            saved["Local"]["cache_last_error"].get<std::string>(), std::string("No such file"));
        QVERIFY(sources::record_playlist_cache_meta(saved, "Local", std::nullopt, 3));
        QCOMPARE(saved["Local"]["cache_last_error"].get<std::string>(), std::string());
        QVERIFY(!saved["Local"].contains("cache_size"));
        QVERIFY(!saved["Local"].contains("cache_last_update"));
    }

    void stored_error_is_cut_and_keeps_no_credentials()
    {
        Json saved = { { "P", { { "value", "http://h/p" } } } };
        QVERIFY(sources::note_playlist_cache_error(saved, "P", QString(1000, QLatin1Char('e'))));
        QCOMPARE(saved["P"]["cache_last_error"].get<std::string>().size(), size_t(300));

        const QString msg = "404 Client Error: Not Found for url: "
                            "http://h/get.php?username=alice&password=s3cret&type=m3u";
        QVERIFY(sources::note_playlist_cache_error(saved, "P", msg));
        const QString stored
            = QString::fromStdString(saved["P"]["cache_last_error"].get<std::string>());
        QVERIFY2(!stored.contains("s3cret"), qPrintable(stored));
        QVERIFY(!stored.contains("alice"));
        QCOMPARE(
            sources::_playlist_error_summary(stored), QString("Playlist not found on the server"));
        const QString shown
            = sources::playlist_error_text("Connection refused: http://bob:pw9@h/x.m3u");
        QVERIFY2(!shown.contains("pw9"), qPrintable(shown));
        QCOMPARE(sources::_playlist_error_summary(shown), QString("Could not reach the server"));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistRules)
#include "test_playlist_rules.moc"
