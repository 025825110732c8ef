// Guide downloads through the engine on a real settings folder and the
// loopback server: the download queue (two at once, the open source first,
// one download per address with sources sharing it), nothing started once
// the window closed, what results and failures write into the saved
// sources, the manual and background update requests, the reload policy's
// due test, timer and sweep order, and the pruning of the guide cache
// folder.

#include "debug.h"
#include "guide_engine.h"
#include "guide_gen.h"
#include "loopback_server.h"
#include "stdout_capture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

using guide::GuideEngine;
using guide::Json;

namespace {

// Builds a guide with one channel, which is why tests that download it expect epg_channels to be
// 1.
QByteArray guide_body()
{
    QByteArray body
        = "<?xml version=\"1.0\"?>\n<tv><channel id=\"a\"><display-name>A</display-name>"
          "</channel>";
    // The programme started half an hour ago and lasts an hour, so it is on air while the test
    // runs. Its times are written in UTC with +0000 and do not depend on the local zone.
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1800);
    body += "<programme channel=\"a\" start=\"" + start.toString("yyyyMMddHHmmss").toLatin1()
        + " +0000\" stop=\"" + start.addSecs(3600).toString("yyyyMMddHHmmss").toLatin1()
        + " +0000\"><title>Now</title></programme></tv>\n";
    return body;
}

// Sets the file's age relative to the caller's now, so that ages near a limit are not shifted by
// the time the test takes. ReadWrite keeps the content, which WriteOnly would cut to nothing.
void set_mtime(const QString &path, qint64 seconds_ago, double now)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(
        f.setFileTime(QDateTime::fromMSecsSinceEpoch(qint64((now - double(seconds_ago)) * 1000)),
            QFileDevice::FileModificationTime));
}

// Only the size matters to the callers; the content is filler and no valid guide.
void write_file(const QString &path, qint64 size)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}

} // namespace

// Each test gets a new engine from fresh_engine(), whose hooks read and write the members below in
// place of a window. The tests set these members, drive the engine, and then look at the members,
// the engine's queues, the captured log and the server's hit counts.
class TestGuideUpdates : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    LoopbackServer server_;
    // The engine reads this through the config hook and stores results in it through
    // update_config_value, so the tests find saved statuses here.
    Json config_;
    // Key of the open source in the form "playlist::D"; no value means that nothing is open.
    std::optional<QString> open_key_;
    guide::OpenSource open_;
    // The engine's clock, set once in fresh_engine() and then standing still, so a stamp's age is
    // the same however long a test runs.
    double now_ = 0;
    // Messages the engine wanted to show, in order, each with its kind in front.
    QStringList boxes_;
    int status_refreshes_ = 0;
    // Declared last and so destroyed first: the hooks capture this and use the members above.
    std::unique_ptr<GuideEngine> engine_;

    // Replaces the engine and puts all state behind the hooks back to its start. The old engine is
    // cancelled and destroyed first, because its hooks still point at the members that are reset
    // afterwards.
    void fresh_engine(const Json &config)
    {
        if (engine_)
            engine_->cancel_all(5000);
        engine_.reset();
        config_ = config;
        open_key_.reset();
        open_ = {};
        boxes_.clear();
        status_refreshes_ = 0;
        now_ = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
        guide::GuideWindowHooks hooks;
        // The written return type hands out config_ itself; without it the lambda would return a
        // copy.
        hooks.config = [this]() -> const Json & { return config_; };
        hooks.update_config_value
            = [this](const QString &key, const Json &value) { config_[key.toStdString()] = value; };
        hooks.current_epg_key = [this] { return open_key_; };
        hooks.open_source = [this] { return open_; };
        hooks.now = [this] { return now_; };
        // The header tells which kind of entry the engine passed: "own" for a stored object,
        // "default" for anything else. The queue test looks for the latter in the log.
        hooks.headers_for = [](const Json &entry) {
            net::HeaderMap h;
            h.insert(QStringLiteral("User-Agent"),
                entry.is_object() ? QStringLiteral("own") : QStringLiteral("default"));
            return h;
        };
        hooks.inform = [this](bool warning, const QString &text) {
            boxes_ << (warning ? QStringLiteral("warning: ") : QStringLiteral("information: "))
                    + text;
        };
        hooks.manager_refresh_status = [this] { ++status_refreshes_; };
        engine_ = std::make_unique<GuideEngine>(dir_.path(), std::move(hooks));
    }

    // The name depends on the address alone, so sources that share an address also share the file.
    QString cache_file(const QString &url) const
    {
        return guide::epg_cache_dir(dir_.path()) + "/" + guide::guide_cache_file_name(url);
    }
    // The worker set also holds index jobs, for which the cast gives null and which are left out.
    // The result is sorted so that comparisons do not depend on the order of the set.
    QStringList running_urls() const
    {
        QStringList urls;
        for (BackgroundWorker *w : engine_->_epg_workers)
            if (auto *f = qobject_cast<EPGXmlFetchThread *>(w))
                urls << f->url;
        urls.sort();
        return urls;
    }
    // Not sorted, unlike running_urls(), because the order of the queue is what the tests check.
    QStringList queued_urls() const
    {
        QStringList urls;
        for (const auto &entry : engine_->_epg_download_queue)
            urls << entry.first;
        return urls;
    }
    static Json ctx(const char *type, const char *name)
    {
        return Json { { "type", type }, { "name", name }, { "offset", 0 } };
    }
    // Both conditions are needed: with no worker running, entries may still be waiting for their
    // turn.
    bool no_downloads_left() const
    {
        return engine_->running_download_workers() == 0 && engine_->_epg_download_queue.isEmpty();
    }
    // Returns a copy, so it has to be called again after the engine has changed the config.
    Json playlist(const char *name) const { return config_["savedPlaylists"][name]; }

private slots:
    void initTestCase()
    {
        // Several tests read the "[EPG]" and "[CACHE]" lines from standard output, so debug output
        // is turned on for all of them.
        platform::DEBUG = true;
        QVERIFY(dir_.isValid());
        QVERIFY(server_.isListening());
    }

    // Runs after every test and every data row, also after a failed one. Held answers are released
    // before the workers are cancelled, and the cache folder goes last, when no engine is left.
    // Rows that expect no cached file, such as "no file" in due_test, rely on this removal.
    void cleanup()
    {
        // Must name every path that a test holds; a path missing here could stay held into the
        // next test.
        for (const QByteArray path : { "/a.xml", "/b.xml", "/c.xml", "/d.xml", "/shared.xml",
                 "/run1.xml", "/run2.xml", "/waits.xml", "/late.xml" })
            server_.release(path);
        if (engine_)
            engine_->cancel_all(5000);
        engine_.reset();
        QDir(guide::epg_cache_dir(dir_.path())).removeRecursively();
    }

    // Two downloads run, the third waits; the open source's request goes in
    // front of the waiting ones; a waiting address is not entered twice;
    // when a download ends the front entry starts.
    void queue_two_at_a_time_open_source_first()
    {
        // The config stays empty because the downloads are started directly, with contexts made by
        // ctx().
        fresh_engine(Json::object());
        for (const QByteArray path : { "/a.xml", "/b.xml", "/c.xml", "/d.xml" }) {
            server_.route(path, { .body = guide_body() });
            // Held answers keep the downloads running, so the running set and the queue stand
            // still while they are compared.
            server_.hold(path);
        }
        const QString a = server_.url("/a.xml"), b = server_.url("/b.xml"),
                      c = server_.url("/c.xml"), d = server_.url("/d.xml");
        StdoutCapture out;
        engine_->_start_epg_xml_fetch(a, ctx("playlist", "A"));
        engine_->_start_epg_xml_fetch(b, ctx("playlist", "B"));
        engine_->_start_epg_xml_fetch(c, ctx("playlist", "C"));
        // An empty address neither starts nor queues anything; it shows up in neither list below.
        engine_->_start_epg_xml_fetch(QString(), ctx("playlist", "E"));
        // Must be set before the request for d, since the place in the queue is chosen when the
        // request is made.
        open_key_ = QStringLiteral("playlist::D");
        engine_->_start_epg_xml_fetch(d, ctx("playlist", "D"));
        // c is already waiting, so the queue keeps one entry for it, still behind d.
        engine_->_start_epg_xml_fetch(c, ctx("playlist", "C"));
        const QByteArray log = out.take();
        QCOMPARE(running_urls(), (QStringList { a, b }));
        QCOMPARE(queued_urls(), (QStringList { d, c }));
        // The counts include the entry just made: c is the one waiting, a and b are the two
        // running.
        QVERIFY2(log.contains("[EPG] Queued " + c.toUtf8() + " (1 waiting, 2 running)"), log);
        QVERIFY2(log.contains("[EPG] Queued " + d.toUtf8() + " FIRST (open source)"), log);
        QVERIFY2(log.contains("user_agent=default proxied=False"), log);
        // One rate worker goes with each running download; the count is back to zero at the end of
        // the test.
        QCOMPARE(engine_->_epg_rate_workers.size(), 2);

        server_.route("/a.xml", { .status = 500 });
        server_.release("/a.xml");
        // The slot that a leaves goes to d, the front entry, while c keeps waiting behind b and d.
        // The wait is needed because the change happens through the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(running_urls(), (QStringList { b, d }), 15000);
        QCOMPARE(queued_urls(), QStringList { c });
        for (const QByteArray path : { "/b.xml", "/c.xml", "/d.xml" })
            server_.release(path);
        QTRY_VERIFY_WITH_TIMEOUT(no_downloads_left(), 15000);
        QVERIFY(engine_->_epg_rate_workers.isEmpty());
    }

    // At the window's close the running downloads are cancelled and the
    // waiting one dropped; from then on nothing starts: not the waiting one
    // when a cancelled download ends, not a new download, not an index job.
    void nothing_starts_once_shut_down()
    {
        // D needs a usable address. Without one the background request below would do nothing
        // anyway and would prove nothing about the shutdown.
        Json config;
        config["savedPlaylists"]["D"]
            = Json { { "value", "x" }, { "epg_url", server_.url("/late.xml").toStdString() } };
        fresh_engine(config);
        for (const QByteArray path : { "/run1.xml", "/run2.xml", "/waits.xml", "/late.xml" }) {
            server_.route(path, { .body = guide_body() });
            server_.hold(path);
        }
        for (const char *name : { "run1", "run2", "waits" })
            engine_->_start_epg_xml_fetch(
                server_.url(QStringLiteral("/%1.xml").arg(name)), ctx("playlist", name));
        // Two running and one waiting is the starting point: the shutdown has to deal with both
        // kinds.
        QCOMPARE(engine_->running_download_workers(), 2);
        QCOMPARE(queued_urls().size(), 1);
        QVERIFY(!engine_->is_shut_down());

        engine_->shut_down(5000);
        QVERIFY(engine_->is_shut_down());
        QVERIFY(engine_->_epg_download_queue.isEmpty());
        // Three ways to start work are tried after the shutdown: a background update, a direct
        // download and an index job.
        engine_->_trigger_playlist_epg_background(QStringLiteral("D"));
        engine_->_start_epg_xml_fetch(server_.url("/late.xml"), ctx("playlist", "D"));
        // The index job gets a guide file that exists, so that a missing file cannot be the reason
        // why it does not start.
        QVERIFY(guidegen::write_guide(dir_.filePath("late.xml"), guidegen::GuideSpec {}));
        engine_->_start_epg_index(dir_.filePath("late.xml"), QStringLiteral("playlist::D"));
        // The cancelled downloads end and leave; nothing takes their place.
        QTRY_VERIFY_WITH_TIMEOUT(engine_->_epg_workers.isEmpty(), 15000);
        // The index request must not be left waiting either.
        QVERIFY(engine_->_epg_index_queue.isEmpty());
        // The held routes would have answered, so zero hits means that no request was sent at all.
        for (const QByteArray path : { "/waits.xml", "/late.xml" })
            QCOMPARE(server_.hits(path), 0);
    }

    // Sources that share an address share one download, and each gets its
    // status, its index job and its in-flight mark cleared.
    void sources_sharing_an_address()
    {
        // All three playlists are given this one address, which makes their requests fall
        // together.
        const QString shared = server_.url("/shared.xml");
        Json config;
        for (const char *name : { "One", "Two", "Three" })
            config["savedPlaylists"][name] = Json { { "value", "http://p.example/x.m3u" },
                { "epg_url", shared.toStdString() } };
        fresh_engine(config);
        server_.route("/shared.xml", { .body = guide_body() });
        // Held so that all the requests arrive while the first download is still running.
        server_.hold("/shared.xml");
        engine_->_trigger_playlist_epg_background(QStringLiteral("One"));
        engine_->_trigger_playlist_epg_background(QStringLiteral("Two"));
        // A repeated request for Two adds nothing: the marks count sources, so three remain after
        // four requests.
        engine_->_trigger_playlist_epg_background(QStringLiteral("Two"));
        // A manual update joins the running download just as the background ones do.
        engine_->trigger_playlist_epg_update(QStringLiteral("Three"));
        QCOMPARE(engine_->running_download_workers(), 1);
        QCOMPARE(engine_->_epg_inflight.size(), 3);
        server_.release("/shared.xml");
        // The marks go when the results have been handled, so the config can be read from here on.
        QTRY_VERIFY_WITH_TIMEOUT(engine_->_epg_inflight.isEmpty(), 15000);
        QCOMPARE(server_.hits("/shared.xml"), 1);
        for (const char *name : { "One", "Two", "Three" }) {
            // One file serves all three sources, and each entry stores its path.
            QCOMPARE(QString::fromStdString(playlist(name)["epg_path"]), cache_file(shared));
            QCOMPARE(playlist(name)["epg_channels"], Json(1));
            QCOMPARE(playlist(name)["epg_last_error"], Json(""));
        }
        // Each source's index arrives under its own key.
        QTRY_VERIFY_WITH_TIMEOUT(engine_->_epg_indices.size() >= 2 && no_downloads_left()
                && engine_->_epg_workers.isEmpty() && engine_->_epg_index_queue.isEmpty(),
            15000);
        // The index is looked up by the key made of kind and name, not by address. Three asked
        // last and still gets its own.
        QVERIFY(engine_->_epg_indices.contains(QStringLiteral("playlist::Three")));
    }

    // A failure keeps the last good download's fields, stores the error with
    // its address masked and moves the stamp; the next success clears it.
    // An account's status goes into that stored account alone.
    void results_and_failures_in_the_source()
    {
        const QString good = server_.url("/a.xml");
        server_.route("/a.xml", { .body = guide_body() });
        Json config;
        config["savedPlaylists"]["Bare"] = "http://p.example/get.php?username=u&password=p";
        // Three accounts share the name X. The first has an empty password and the third another
        // server and password, so storing by name alone would hit the wrong one; only the second
        // may change.
        config["xtreamAccounts"]
            = Json::array({ Json { { "name", "X" }, { "server", "http://x.example" },
                                { "username", "u" }, { "password", "" }, { "keep", 1 } },
                Json { { "name", "X" }, { "server", server_.url("/").chopped(1).toStdString() },
                    { "username", "u" }, { "password", "pw" }, { "epg_auto", false },
                    { "epg_url", good.toStdString() },
                    { "userAgent", { { "enabled", true }, { "value", "UA" } } } },
                Json { { "name", "X" }, { "server", "http://y.example" }, { "username", "u" },
                    { "password", "q" } } });
        fresh_engine(config);
        // A copy taken before the update, against which the untouched accounts are compared whole,
        // extra fields such as "keep" included.
        const Json before = config_["xtreamAccounts"];
        engine_->trigger_xtream_epg_update(QStringLiteral("X"));
        QTRY_VERIFY_WITH_TIMEOUT(engine_->_epg_inflight.isEmpty(), 15000);
        Json accounts = config_["xtreamAccounts"];
        QCOMPARE(accounts[0], before[0]);
        QCOMPARE(accounts[2], before[2]);
        QCOMPARE(accounts[1]["epg_channels"], Json(1));
        // The status is added to the stored account; nested settings and the password must come
        // through unchanged.
        QCOMPARE(accounts[1]["userAgent"], before[1]["userAgent"]);
        QCOMPARE(accounts[1]["password"], Json("pw"));
        QVERIFY(QFile::exists(cache_file(good)));

        // Kept to compare with after the failure below.
        const Json good_time = accounts[1]["epg_last_update"];
        QVERIFY(good_time.is_string());
        // From here on the same path fails, so the second update takes the error branch.
        server_.route("/a.xml", { .status = 404 });
        // The new address carries a password in its query. It would show up in the stored error if
        // the address were not masked.
        config_["xtreamAccounts"][1]["epg_url"]
            = (good + "?username=u&password=secret").toStdString();
        StdoutCapture out;
        engine_->trigger_xtream_epg_update(QStringLiteral("X"));
        QTRY_VERIFY_WITH_TIMEOUT(engine_->_epg_inflight.isEmpty(), 15000);
        const QByteArray log = out.take();
        accounts = config_["xtreamAccounts"];
        const QString error = QString::fromStdString(accounts[1]["epg_last_error"]);
        // The stored text keeps the status, so the user can see what failed, but not the password
        // from the address.
        QVERIFY2(
            error.startsWith("404 Client Error: ") && !error.contains("secret"), qPrintable(error));
        // The channel count and the path still describe the earlier download; an error must not
        // empty them.
        QCOMPARE(accounts[1]["epg_channels"], Json(1));
        QVERIFY(!QString::fromStdString(accounts[1]["epg_path"]).isEmpty());
        // The guide in use is still the one of the last good update.
        QCOMPARE(accounts[1]["epg_last_update"], good_time);
        // The log prints the context with both credentials masked. The account's real password is
        // "pw", so the second check looks for it with its closing quote.
        QVERIFY2(log.contains("'username': '***', 'password': '***'") && !log.contains("pw'"), log);

        // A bare address entry becomes a record with the status in it.
        engine_->_on_epg_xml_error(QStringLiteral("boom"), ctx("playlist", "Bare"));
        // A plain string has no room for status fields, so the entry is turned into an object with
        // its mode written out.
        QCOMPARE(playlist("Bare")["mode"], Json("url"));
        QCOMPARE(playlist("Bare")["epg_last_error"], Json("boom"));
    }

    // The manual updates explain what cannot be done; repeated updates of a
    // source leave one request and one mark.
    void manual_and_background_requests()
    {
        // Each playlist lacks a guide address for another reason: Local is a file, Off has
        // detection turned off although its address carries credentials, and Blank has an address
        // of blanks only.
        Json config;
        config["savedPlaylists"]["Local"]
            = Json { { "mode", "file" }, { "value", "/tmp/list.m3u" } };
        config["savedPlaylists"]["Off"]
            = Json { { "value", "http://p.example/get.php?username=u&password=p" },
                  { "epg_auto", false } };
        config["savedPlaylists"]["Blank"] = Json { { "value", "x" }, { "epg_url", "   " } };
        config["xtreamAccounts"] = Json::array({ Json { { "name", "Auto" },
            { "server", "http://s.example:8080" }, { "username", "u s" }, { "password", "p&w" },
            { "epg_url", "http://configured.example/g.xml" } } });
        fresh_engine(config);
        engine_->trigger_playlist_epg_update(QStringLiteral("Missing"));
        engine_->trigger_playlist_epg_update(QStringLiteral("Local"));
        engine_->trigger_playlist_epg_update(QStringLiteral("Off"));
        engine_->trigger_playlist_epg_update(QStringLiteral("Blank"));
        // The account is called "Auto"; the lower-case name is not found, so names are compared
        // with case.
        engine_->trigger_xtream_epg_update(QStringLiteral("auto"));
        // The background request for the same playlist stays silent: the list below has five
        // messages for the five manual calls and none for this one.
        engine_->_trigger_playlist_epg_background(QStringLiteral("Local"));
        const QString none
            = QStringLiteral("information: No TV guide URL configured for this playlist.");
        QCOMPARE(boxes_,
            (QStringList {
                "warning: Playlist not found.", none, none, none, "warning: Account not found." }));
        // A refused request must leave no mark, or later updates of that source would be taken for
        // repeats.
        QVERIFY(engine_->_epg_inflight.isEmpty());
        QCOMPARE(engine_->running_download_workers(), 0);

        // An account with auto detection on asks for the derived address,
        // its credentials encoded; the context carries them for the download.
        engine_->trigger_xtream_epg_update(QStringLiteral("Auto"));
        // Repeated at once, while the first request is still under way.
        engine_->trigger_xtream_epg_update(QStringLiteral("Auto"));
        QCOMPARE(engine_->running_download_workers(), 1);
        QCOMPARE(engine_->_epg_inflight.size(), 1);
        // Taking the first worker is enough, as only one download is running at this point.
        auto *worker = qobject_cast<EPGXmlFetchThread *>(*engine_->_epg_workers.begin());
        // The derived address wins over the configured one. The blank becomes %20 and the
        // ampersand %26; a bare ampersand would end the password parameter after "p".
        QCOMPARE(worker->url,
            QStringLiteral("http://s.example:8080/xmltv.php?username=u%20s&password=p%26w"));
        // The context holds the plain password, not the encoded form used in the address.
        QCOMPARE(worker->context["password"], Json("p&w"));
        // Counted over the whole test: the refused requests are included and add nothing.
        QCOMPARE(status_refreshes_, 2);
    }

    // Reading the policy and its timer interval.
    void policy_and_timer_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("timer_ms"); // 0: stopped
        QTest::addColumn<bool>("pending");
        // The timer runs in milliseconds: 24 x 3600 x 1000 = 86400000. This is also the fallback
        // for values that are not recognised.
        QTest::newRow("absent") << QByteArray("{}") << "24h" << 86400000 << true;
        QTest::newRow("other word")
            << QByteArray(R"({"epgReloadPolicy": "weekly"})") << "24h" << 86400000 << true;
        // Policies are compared with case, so "6H" is not "6h" and falls back to 24h.
        QTest::newRow("capitals") << QByteArray(R"({"epgReloadPolicy": "6H"})") << "24h" << 86400000
                                  << true;
        // A value of the wrong type must fall back as well, not throw.
        QTest::newRow("number") << QByteArray(R"({"epgReloadPolicy": 6})") << "24h" << 86400000
                                << true;
        QTest::newRow("6h") << QByteArray(R"({"epgReloadPolicy": "6h"})") << "6h" << 21600000
                            << true;
        QTest::newRow("12h") << QByteArray(R"({"epgReloadPolicy": "12h"})") << "12h" << 43200000
                             << true;
        // No timer, but the sweep at start is still pending.
        QTest::newRow("startup") << QByteArray(R"({"epgReloadPolicy": "startup"})") << "startup"
                                 << 0 << true;
        // The only policy with neither a timer nor a pending sweep.
        QTest::newRow("manual") << QByteArray(R"({"epgReloadPolicy": "manual"})") << "manual" << 0
                                << false;
    }
    void policy_and_timer()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, policy);
        QFETCH(int, timer_ms);
        QFETCH(bool, pending);
        fresh_engine(Json::parse(stored.toStdString()));
        QTimer timer;
        // The engine is lent a timer that lives on this function's stack.
        engine_->_epg_auto_timer = &timer;
        engine_->_configure_epg_auto_reload(true);
        QCOMPARE(engine_->_get_epg_reload_policy(), policy);
        QCOMPARE(timer.isActive(), timer_ms != 0);
        // A stopped timer has no interval worth comparing.
        if (timer_ms)
            QCOMPARE(timer.interval(), timer_ms);
        QCOMPARE(engine_->_epg_startup_reload_pending, pending);
        // The engine lives on until cleanup(), longer than the local timer, so the pointer is
        // taken back before the function ends.
        engine_->_epg_auto_timer = nullptr;
    }

    // The due test: the missing guide first, then the stamp's age.
    void due_test_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<qint64>("file_size"); // -1: no file
        // Ages are written relative to now because the clock is set anew for each row.
        QTest::addColumn<QString>("stamp"); // "@<seconds ago>" or literal text
        QTest::addColumn<bool>("due");
        QTest::addColumn<bool>("missing_line");
        // The startup policy uses a limit of one day: 82800 s is 23 hours and not yet due, while
        // the next row reaches 86400 s and is.
        QTest::newRow("startup 23h") << "startup" << 5000LL << "@82800" << false << false;
        QTest::newRow("startup 24h") << "startup" << 5000LL << "@86400" << true << false;
        // The limit for 6h is 21600 s, so an age of 21599 s is just short of it.
        QTest::newRow("6h one second short") << "6h" << 5000LL << "@21599" << false << false;
        // The minus sign puts the stamp an hour ahead of now; a negative age is not due.
        QTest::newRow("future stamp") << "24h" << 5000LL << "@-3600" << false << false;
        // A file of up to 1024 bytes counts as missing, so the guide is due although its stamp is
        // only 10 s old. One byte more and the stamp decides.
        QTest::newRow("1024 bytes") << "24h" << 1024LL << "@10" << true << true;
        QTest::newRow("1025 bytes") << "24h" << 1025LL << "@10" << false << false;
        QTest::newRow("no file") << "24h" << -1LL << "@10" << true << true;
        // With a guide in place but no readable stamp the source is due, and the log does not call
        // the guide missing.
        QTest::newRow("empty stamp") << "24h" << 5000LL << "" << true << false;
        QTest::newRow("letter between")
            << "24h" << 5000LL << "2024-01-01T10:00:00" << true << false;
        QTest::newRow("no seconds") << "24h" << 5000LL << "2024-01-01 10:00" << true << false;
        QTest::newRow("trailing blank")
            << "24h" << 5000LL << "2024-01-01 10:00:00 " << true << false;
        // Manual is decided before anything else: no file and no stamp, yet neither due nor
        // reported as missing.
        QTest::newRow("manual") << "manual" << -1LL << "" << false << false;
    }
    void due_test()
    {
        QFETCH(QString, policy);
        QFETCH(qint64, file_size);
        QFETCH(QString, stamp);
        QFETCH(bool, due);
        QFETCH(bool, missing_line);
        fresh_engine(Json::object());
        const QString url = QStringLiteral("http://g.example/due.xml");
        // The folder has to be made for each row, since cleanup() removes it.
        QDir().mkpath(guide::epg_cache_dir(dir_.path()));
        if (file_size >= 0)
            write_file(cache_file(url), file_size);
        QString text = stamp;
        // "@21599" becomes local time 21599 s before now_. The text drops the fraction of a
        // second, so the age comes out less than one second higher and stays below 21600.
        if (stamp.startsWith('@'))
            text = QDateTime::fromMSecsSinceEpoch(qint64(now_ * 1000), Qt::LocalTime)
                       .addSecs(-stamp.mid(1).toLongLong())
                       .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        StdoutCapture out;
        QCOMPARE(engine_->_epg_due_for_update(Json(text.toStdString()), policy, url), due);
        // The log line tells the two reasons apart: a missing guide writes it, an old or
        // unreadable stamp does not.
        QCOMPARE(out.take().contains("[EPG] Due: cached guide is missing regardless of timestamp"),
            missing_line);
    }

    // The sweep visits the open playlist first, then the others, then the
    // accounts with the open one first; sources in flight and sources
    // without an address are skipped.
    void sweep_order()
    {
        // The config gives every case of the sweep one source: three playlists with addresses, one
        // without, and three accounts whose addresses are derived.
        Json config;
        for (const char *name : { "A", "B", "C" })
            config["savedPlaylists"][name] = Json { { "value", "x" },
                { "epg_url",
                    server_.url(QStringLiteral("/%1.xml").arg(QString(name).toLower()))
                        .toStdString() } };
        config["savedPlaylists"]["Local"] = Json { { "mode", "file" }, { "value", "/tmp/x.m3u" } };
        config["xtreamAccounts"] = Json::array();
        for (const char *name : { "X", "Y", "Z" })
            config["xtreamAccounts"].push_back(Json { { "name", name },
                { "server", "http://127.0.0.1:9" }, { "username", name }, { "password", "p" } });
        for (const QByteArray path : { "/a.xml", "/b.xml", "/c.xml" }) {
            server_.route(path, { .body = guide_body() });
            server_.hold(path);
        }
        fresh_engine(config);
        open_.current_playlist_key = QStringLiteral("B");
        // Marked by hand as already in flight, so Z must not appear among the visits.
        engine_->_epg_inflight.insert({ QStringLiteral("xtream"), QStringLiteral("Z") });
        // Sets the pending mark that the startup sweep needs in order to run.
        engine_->_configure_epg_auto_reload(true);
        StdoutCapture out;
        engine_->_maybe_run_startup_epg_reload();
        // The first call uses up the pending mark, so the second adds no visits to the list below.
        engine_->_maybe_run_startup_epg_reload();
        const QByteArray log = out.take();
        QStringList visits;
        // Picks the source out of each log line: the text after " for ", which is five characters
        // long.
        for (const QByteArray &line : log.split('\n'))
            if (line.contains("[EPG] Auto update (startup) for "))
                visits << QString::fromUtf8(line.mid(line.indexOf(" for ") + 5));
        QCOMPARE(visits,
            (QStringList {
                "playlist 'B'", "playlist 'A'", "playlist 'C'", "Xtream 'X'", "Xtream 'Y'" }));
        QVERIFY(log.contains("[EPG] Auto update skipped for playlist 'Local': missing URL"));
        // One refresh for the whole sweep, not one for each source.
        QCOMPARE(status_refreshes_, 1);
        // Five sources were visited, and the mark set by hand for Z makes six.
        QCOMPARE(engine_->_epg_inflight.size(), 6);
        // The open playlist's download took the first slot.
        QVERIFY(running_urls().contains(server_.url("/b.xml")));

        // An account sweep with an account open puts it first.
        engine_->cancel_all(5000);
        fresh_engine(config);
        open_.xtream_mode = true;
        open_.xtream_account_name = QStringLiteral("Y");
        // With all three playlists marked as in flight, only the accounts are left to visit.
        for (const char *name : { "A", "B", "C" })
            engine_->_epg_inflight.insert({ QStringLiteral("playlist"), name });
        StdoutCapture again;
        // Called directly, so neither the pending mark nor a running timer is needed.
        engine_->_auto_update_due_epg(QStringLiteral("timer"));
        const QByteArray log2 = again.take();
        // Y comes first because it is open; X and Z follow in their stored order.
        QVERIFY2(log2.indexOf("for Xtream 'Y'") < log2.indexOf("for Xtream 'X'")
                && log2.indexOf("for Xtream 'X'") < log2.indexOf("for Xtream 'Z'"),
            log2);
    }

    // Orphaned files go after 7 days, every file after 30; links are never
    // followed nor removed.
    void pruning()
    {
        const QString live_url = QStringLiteral("http://g.example/live.xml");
        Json config;
        // The config refers to guides in three ways: by address, by the stored path of an earlier
        // download although detection is off, and by a bare string.
        config["savedPlaylists"]["P"]
            = Json { { "value", "x" }, { "epg_url", live_url.toStdString() } };
        config["savedPlaylists"]["Old"] = Json { { "value", "x" }, { "epg_auto", false },
            { "epg_path", (dir_.path() + "/epg_cache/feedfacefeedface.xml").toStdString() } };
        config["savedPlaylists"]["Bare"] = "http://g.example/bare.xml";
        const QString cache = guide::epg_cache_dir(dir_.path());
        QDir().mkpath(cache + "/sub");
        const double now = double(QDateTime::currentSecsSinceEpoch());
        // The part before the first dot. The guide, its index and its temporary file share it, so
        // one address keeps all three from counting as orphans.
        const QString live = guide::guide_cache_file_name(live_url).section('.', 0, 0);
        const qint64 day = 86400;
        struct Case
        {
            QString name;
            qint64 age;
            bool kept;
        };
        // The limits are tested from both sides. The live index goes at 31 days although its
        // source exists, and feedfacefeedface.xml stays at 10 days because a stored path names it.
        // The orphans lie 5 s on either side of 7 days.
        const QList<Case> cases {
            { live + ".xml", 29 * day, true },
            { live + ".index.json", 31 * day, false },
            { live + ".tmp", 8 * day, true },
            { "feedfacefeedface.xml", 10 * day, true },
            { "0000000000000000.xml", 7 * day - 5, true },
            { "0000000000000001.xml", 7 * day + 5, false },
            { "0000000000000002.tmp", 6 * day, true },
            { "notes.txt", 8 * day, false },
        };
        for (const Case &c : cases) {
            // Written first and aged afterwards, because writing sets a new modification time.
            write_file(cache + "/" + c.name, 100);
            set_mtime(cache + "/" + c.name, c.age, now);
        }
        // Far past both limits, yet expected to stay: the pruning does not go into subfolders.
        write_file(cache + "/sub/0000000000000003.xml", 100);
        set_mtime(cache + "/sub/0000000000000003.xml", 40 * day, now);
        write_file(dir_.path() + "/outside.xml", 100);
        set_mtime(dir_.path() + "/outside.xml", 40 * day, now);
        // The link is named like an orphaned guide and its target is 40 days old. Following it
        // would delete a file outside the cache, so link and target must both survive.
        QVERIFY(::symlink(QFile::encodeName(dir_.path() + "/outside.xml").constData(),
                    QFile::encodeName(cache + "/1111111111111111.xml").constData())
            == 0);

        StdoutCapture out;
        // Gets the same now as the ages were set from; with a later one the file 5 s below the
        // limit could cross it.
        guide::_prune_epg_cache(dir_.path(), config, now);
        const QByteArray log = out.take();
        for (const Case &c : cases)
            QVERIFY2(QFile::exists(cache + "/" + c.name) == c.kept, qPrintable(c.name));
        QVERIFY(QFile::exists(cache + "/sub/0000000000000003.xml"));
        // Asks about the link itself; exists() would follow it and report on the target.
        QVERIFY(QFileInfo(cache + "/1111111111111111.xml").isSymLink());
        QVERIFY(QFile::exists(dir_.path() + "/outside.xml"));
        // Three files of 100 bytes go: the live index, the older orphan and notes.txt.
        QVERIFY2(log.contains("[CACHE] Guide cache prune freed 300 B"), log);
        QVERIFY2(log.contains("[CACHE] Removed guide cache notes.txt (100 B)"), log);

        // Nothing to delete: no "freed" line; no folder: nothing at all.
        StdoutCapture quiet;
        // The same now again, so whatever survived the first run also survives this one.
        guide::_prune_epg_cache(dir_.path(), config, now);
        QVERIFY(!quiet.take().contains("freed"));
        QDir(cache).removeRecursively();
        // The folder is gone here; the call only has to return without failing.
        guide::_prune_epg_cache(dir_.path(), config, now);
    }

    void cache_size()
    {
        fresh_engine(Json::object());
        // The folder does not exist yet, which counts as empty and not as an error.
        QCOMPARE(engine_->_epg_cache_size(), qint64(0));
        const QString cache = guide::epg_cache_dir(dir_.path());
        QDir().mkpath(cache + "/sub");
        write_file(cache + "/a.xml", 1000);
        write_file(cache + "/a.index.json", 24);
        write_file(cache + "/sub/b.xml", 5000);
        // 1000 + 24 = 1024: files of any kind count, but the 5000 bytes in the subfolder do not.
        QCOMPARE(engine_->_epg_cache_size(), qint64(1024));
    }
};

// No window is opened, but an application object is still needed: the waiting checks run its event
// loop, through which the workers' results arrive.
QTEST_GUILESS_MAIN(TestGuideUpdates)
#include "test_guide_updates.moc"
