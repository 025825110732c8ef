// Guide sources: the key of the open source, guide addresses derived from a
// source and its credentials, the playlist and account rules, the guide
// cache file name, the guide settings of a saved playlist and the guide
// status writer.

#include "config_names.h"
#include "guide_sources.h"
#include "playlist_policy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using guide::Json;

class TestGuideSources : public QObject
{
    Q_OBJECT

private slots:
    void open_source_key_data()
    {
        QTest::addColumn<bool>("xtream");
        QTest::addColumn<QString>("account"); // "-" none
        QTest::addColumn<QString>("kind"); // "-" none
        QTest::addColumn<QString>("playlist_key");
        QTest::addColumn<QString>("playlist_name");
        QTest::addColumn<QString>("expected"); // "-" none
        QTest::newRow("nothing open") << false << "-"
                                      << "-"
                                      << ""
                                      << ""
                                      << "-";
        QTest::newRow("saved playlist, blank kept") << false << "-"
                                                    << "-"
                                                    << "My TV"
                                                    << "My TV"
                                                    << "playlist::My TV";
        QTest::newRow("playlist by address") << false << "-"
                                             << "-"
                                             << "http://h/l.m3u"
                                             << "h"
                                             << "playlist::http://h/l.m3u";
        QTest::newRow("name when no key") << false << "-"
                                          << "-"
                                          << ""
                                          << "Playlist"
                                          << "playlist::Playlist";
        QTest::newRow("account, live section") << true << "Home"
                                               << "live"
                                               << "old"
                                               << "old"
                                               << "xtream::Home";
        QTest::newRow("account, films: none, playlist not consulted") << true << "Home"
                                                                      << "vod"
                                                                      << "old"
                                                                      << "old"
                                                                      << "-";
        QTest::newRow("account, no section yet") << true << "Home"
                                                 << "-"
                                                 << "old"
                                                 << "old"
                                                 << "-";
    }
    void open_source_key()
    {
        QFETCH(bool, xtream);
        QFETCH(QString, account);
        QFETCH(QString, kind);
        QFETCH(QString, playlist_key);
        QFETCH(QString, playlist_name);
        QFETCH(QString, expected);
        guide::OpenSource open;
        open.xtream_mode = xtream;
        if (account != "-")
            open.xtream_account_name = account;
        if (kind != "-")
            open.xtream_current_kind = kind;
        open.current_playlist_key = playlist_key;
        open.current_playlist_name = playlist_name;
        QCOMPARE(guide::current_epg_key(open).value_or("-"), expected);
    }

    void derived_address_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("expected");
        QTest::newRow("query credentials, port kept, path dropped")
            << "http://tv.example:8080/sub/get.php?username=ann&password=pw&type=m3u#x"
            << ""
            << ""
            << "http://tv.example:8080/xmltv.php?username=ann&password=pw";
        QTest::newRow("scheme lower-cased") << "HTTPS://Tv.Example/get.php?username=a&password=b"
                                            << ""
                                            << ""
                                            << "https://Tv.Example/xmltv.php?username=a&password=b";
        QTest::newRow("names are case-sensitive") << "http://h/get.php?Username=a&Password=b"
                                                  << ""
                                                  << ""
                                                  << "";
        QTest::newRow("first value, empty ones ignored")
            << "http://h/get.php?username=&username=a&username=z&password=b"
            << ""
            << ""
            << "http://h/xmltv.php?username=a&password=b";
        QTest::newRow("decoded, then encoded again")
            << "http://h/get.php?username=John%20Doe&password=a+b"
            << ""
            << ""
            << "http://h/xmltv.php?username=John%20Doe&password=a%20b";
        QTest::newRow("arguments win, one each") << "http://h/get.php?username=q&password=qp"
                                                 << "arg"
                                                 << ""
                                                 << "http://h/xmltv.php?username=arg&password=qp";
        QTest::newRow("password with & # + and a blank") << "http://h:81"
                                                         << "u"
                                                         << "p&w#d+ x"
                                                         << "http://h:81/xmltv.php?username=u&"
                                                            "password=p%26w%23d%2B%20x";
        QTest::newRow("user information kept") << "http://me@h/get.php?username=a&password=b"
                                               << ""
                                               << ""
                                               << "http://me@h/xmltv.php?username=a&password=b";
        QTest::newRow("one credential missing") << "http://h/get.php?username=a"
                                                << ""
                                                << ""
                                                << "";
        QTest::newRow("POSIX file") << "/home/ann/list.m3u?username=a&password=b"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("Windows file") << "C:\\lists\\tv.m3u"
                                      << "a"
                                      << "b"
                                      << "";
        QTest::newRow("unbalanced IPv6 bracket") << "http://[::1/get.php"
                                                 << "a"
                                                 << "b"
                                                 << "";
        QTest::newRow("no scheme: nothing to fetch from") << "h:8080/get.php?username=a&password=b"
                                                          << ""
                                                          << ""
                                                          << "";
        QTest::newRow("empty") << ""
                               << "a"
                               << "b"
                               << "";
    }
    void derived_address()
    {
        QFETCH(QString, source);
        QFETCH(QString, user);
        QFETCH(QString, pass);
        QFETCH(QString, expected);
        QCOMPARE(guide::compute_autodetect_epg_url(source, user, pass), expected);
    }

    void source_rules_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("playlist"); // the address by the playlist rule
        QTest::addColumn<QString>("account"); // by the account rule
        const QString derived = "http://h/xmltv.php?username=u&password=p";
        const QString base = R"("value": "http:\/\/h/get.php?username=u&password=p",
                                "server": "http:\/\/h", "username": "u", "password": "p")";
        QTest::newRow("auto on, nothing configured") << "{" + base + "}" << derived << derived;
        QTest::newRow("auto on, address configured")
            << "{" + base + R"(, "epg_url": "http:\/\/g/x.xml", "epg_auto": true})"
            << "http://g/x.xml" << derived;
        QTest::newRow("auto off, address configured")
            << "{" + base + R"(, "epg_url": "http:\/\/g/x.xml", "epg_auto": false})"
            << "http://g/x.xml"
            << "http://g/x.xml";
        QTest::newRow("auto off, nothing configured") << "{" + base + R"(, "epg_auto": false})"
                                                      << "" << derived;
        QTest::newRow("blank address") << "{" + base + R"(, "epg_url": "   ", "epg_auto": false})"
                                       << ""
                                       << "   ";
        QTest::newRow("local file") << R"({"mode": "file", "value": "/tmp/l.m3u"})"
                                    << ""
                                    << "";
    }
    void source_rules()
    {
        QFETCH(QString, record);
        QFETCH(QString, playlist);
        QFETCH(QString, account);
        const Json r = Json::parse(record.toStdString());
        QCOMPARE(guide::playlist_guide_url(r), playlist);
        QCOMPARE(guide::xtream_guide_url(r), account);
    }

    void entry_guide_settings_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("offset");
        QTest::newRow("bare address") << R"("http:\/\/h/l.m3u")"
                                      << "" << true << 0;
        QTest::newRow("defaults") << R"({"value": "x"})"
                                  << "" << true << 0;
        QTest::newRow("all set")
            << R"({"epg_url": " http:\/\/g ", "epg_auto": false, "epg_offset": -2})"
            << "http://g" << false << -2;
        QTest::newRow("offset as text") << R"({"epg_offset": "3", "epg_auto": 0})"
                                        << "" << false << 3;
        QTest::newRow("offset truncated") << R"({"epg_offset": -1.7})"
                                          << "" << true << -1;
        QTest::newRow("wrong types give defaults") << R"({"epg_url": 5, "epg_offset": "x"})"
                                                   << "" << true << 0;
    }
    void entry_guide_settings()
    {
        QFETCH(QString, entry);
        QFETCH(QString, url);
        QFETCH(bool, automatic);
        QFETCH(int, offset);
        const auto s = sources::_playlist_entry_epg_settings(Json::parse(entry.toStdString()));
        QCOMPARE(s.epg_url, url);
        QCOMPARE(s.epg_auto, automatic);
        QCOMPARE(int(s.epg_offset), offset);
    }

    void cache_file_names()
    {
        QTemporaryDir dir;
        const QString url = "http://h/xmltv.php?username=u&password=p";
        const QString expected
            = QString::fromLatin1(
                  QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex().left(16))
            + ".xml";
        QCOMPARE(guide::guide_cache_file_name(url), expected);
        QCOMPARE(guide::epg_cache_dir(dir.path()), dir.filePath("epg_cache"));
        QVERIFY(!guide::epg_cached_path_for_url(dir.path(), url));
        QVERIFY(!guide::epg_cached_path_for_url(dir.path(), ""));
        QVERIFY(QDir(dir.path()).mkpath("epg_cache"));
        QFile f(dir.filePath("epg_cache/" + expected));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(guide::epg_cached_path_for_url(dir.path(), url).value_or(""), f.fileName());
        // The address is hashed as given: no trimming.
        QVERIFY(!guide::epg_cached_path_for_url(dir.path(), url + " "));
    }

    void guide_status_writes()
    {
        const Json config = Json::parse(R"({
            "savedPlaylists": {"Bare": "http:\/\/h/l.m3u",
                               "Old": {"url": "http:\/\/h/o.m3u", "epg_size": 5}},
            "xtreamAccounts": [
                {"name": "X", "server": "http:\/\/x", "username": "u", "password": "p",
                 "proxy": {"enabled": true, "name": "office"}},
                {"name": "X", "server": "http:\/\/x2", "username": "u", "password": "p"},
                {"name": "Y", "server": "", "username": "u", "password": "p"}]})");
        const Json fields = Json { { "epg_last_error", "bad" } };
        auto bare = guide::guide_status_change(config, "playlist", "Bare", fields);
        QVERIFY(bare);
        QVERIFY(bare->key == "savedPlaylists");
        QVERIFY(bare->value["Bare"]
            == Json::parse(
                R"({"mode": "url", "value": "http:\/\/h/l.m3u", "epg_last_error": "bad"})"));
        auto old = guide::guide_status_change(config, "playlist", "Old", fields);
        QVERIFY(old->value["Old"]["url"] == "http://h/o.m3u");
        QVERIFY(old->value["Old"]["epg_size"] == 5);
        QVERIFY(!guide::guide_status_change(config, "playlist", "Gone", fields));
        // The first account of the name; the list as the reader gives it.
        auto acc = guide::guide_status_change(config, "xtream", "X", fields);
        QVERIFY(acc);
        QVERIFY(acc->key == "xtreamAccounts");
        QVERIFY(acc->value.size() == size_t(3));
        QVERIFY(acc->value[0]["epg_last_error"] == "bad");
        QVERIFY(acc->value[0]["proxy"]["name"] == "office");
        QVERIFY(!acc->value[1].contains("epg_last_error"));
        // An element that does not count as an account stays as stored.
        QVERIFY(acc->value[2] == config["xtreamAccounts"][2]);
        QVERIFY(!guide::guide_status_change(config, "xtream", "Y", fields));
        QVERIFY(!guide::guide_status_change(config, "other", "X", fields));

        // A long failure is stored cut: the record stays one in use.
        const std::string long_error = "Failed: " + std::string(50000, 'e');
        const Json long_fields = { { "epg_last_error", long_error } };
        const std::string cut = long_error.substr(0, size_t(settings::STORED_STATUS_MAX_CHARS));
        QVERIFY(guide::guide_status_change(config, "playlist", "Old", long_fields)
                    ->value["Old"]["epg_last_error"]
            == cut);
        QVERIFY(guide::guide_status_change(config, "xtream", "X", long_fields)
                    ->value[0]["epg_last_error"]
            == cut);
    }
};

QTEST_GUILESS_MAIN(TestGuideSources)
#include "test_guide_sources.moc"
