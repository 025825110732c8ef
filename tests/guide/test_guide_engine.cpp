// The guide engine on a real settings folder and real guide files: the
// indices in memory (use order, eviction, staleness), index cache files
// (current, outdated, damaged), loading an index on demand for playlists
// and accounts by their own rules, the index queue with a held indexer, a
// failing index job, and programme lookups.

#include "debug.h"
#include "guide_engine.h"
#include "guide_gen.h"
#include "stdout_capture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using guide::GuideEngine;
using guide::Json;

namespace {

// The guide address that the playlists and two of the data sets below share. Its file in the cache
// folder is found by the name guide_cache_file_name makes of this text, so tests must use the very
// same string.
const QString NEWS_GUIDE = QStringLiteral("http://g.example/news.xml");
// The address the engine derives from server, user name and password. It must match the values in
// the account configs and in the get.php address of the playlists below, or put_guide would write
// a file that the engine does not look for.
const QString XT_DERIVED = QStringLiteral("http://xt.example:8080/xmltv.php?username=u&password=p");
// A saved playlist whose guide is NEWS_GUIDE.
const char NEWS_CONFIG[]
    = R"({"savedPlaylists": {"News": {"value": "x", "epg_url": "http:\/\/g.example/news.xml"}}})";
// The address written by hand in the account configs. It differs from the derived one, so a test
// can tell which of the two the engine chose.
const QString XT_CONFIGURED = QStringLiteral("http://g.example/xt.xml");

// Opened for reading and writing because setFileTime needs an open file and the contents must
// stay. A failed QVERIFY leaves only this helper: the failure is recorded, but the calling test
// runs on.
void set_mtime(const QString &path, const QDateTime &when)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// A new QFileInfo for each call, so the time is read from the disk and not from an earlier look at
// the file.
QDateTime mtime_of(const QString &path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

// Wraps a built index as the payload _on_epg_index_ready takes. The maps are shared, not copied,
// which lets a test compare pointers to see whether the engine still holds this very index.
guide::GuideIndexPayloadPtr payload_of(
    const QString &key, const guide::BuiltIndex &b, const QString &path = QString())
{
    auto p = std::make_shared<guide::GuideIndexPayload>();
    p->key = key;
    p->index = b.index;
    p->channel_names = b.channel_names;
    p->channel_logos = b.channel_logos;
    p->path = path;
    return p;
}

} // namespace

// Each test gets its engine from fresh_engine. The hooks tie that engine to the fields here:
// config_, open_key_ and now_ are what it reads, config_ is also what it writes, and refreshes_
// and tv_guide_updates_ record what it reported. The tests also read and set the engine's own maps
// and queue directly.
class TestGuideEngine : public QObject
{
    Q_OBJECT

private:
    // The settings folder, one for the whole run. It is declared before engine_ and so destroyed
    // after it. cleanup() empties only the guide cache inside it; files put directly in the
    // folder, such as hold.xml, stay for later tests.
    QTemporaryDir dir_;
    // The engine gets this by reference through the config hook, so it has to outlive the engine
    // and changes made by a test are seen at once.
    Json config_;
    // Empty means that no source is open, which is different from an open source with some key.
    std::optional<QString> open_key_;
    // The engine's clock in seconds since 1970. fresh_engine does not set it back, so a test that
    // depends on the time sets it first.
    double now_ = 0;
    int refreshes_ = 0;
    QStringList tv_guide_updates_;
    // Declared last and so destroyed first: its hooks point into the fields above.
    std::unique_ptr<GuideEngine> engine_;

    // Replaces the engine and sets back what the hooks read and record, except the clock. Indices,
    // queue and source notes start empty; files on disk are left as they are.
    void fresh_engine(const QString &config_text = QStringLiteral("{}"))
    {
        // Workers of the previous engine are stopped before it goes, since they may still be
        // reading guides or waiting to deliver an index.
        if (engine_)
            engine_->cancel_all(5000);
        // The old engine goes before config_ is replaced, because its hook hands out a reference
        // to that object.
        engine_.reset();
        config_ = Json::parse(config_text.toStdString());
        open_key_.reset();
        refreshes_ = 0;
        tv_guide_updates_.clear();
        guide::GuideWindowHooks hooks;
        // The return type is spelled out because the lambda would otherwise return a copy of the
        // whole config at each call.
        hooks.config = [this]() -> const Json & { return config_; };
        // Replaces one top-level member, such as savedPlaylists, as a whole. Tests read the result
        // straight from config_.
        hooks.update_config_value
            = [this](const QString &key, const Json &value) { config_[key.toStdString()] = value; };
        // Read at the time of the call, so a test may change the open source between two calls
        // without making a new engine.
        hooks.current_epg_key = [this] { return open_key_; };
        hooks.refresh_visible_epg = [this] { ++refreshes_; };
        hooks.epg_data_updated = [this](const QString &key) { tv_guide_updates_ << key; };
        hooks.now = [this] { return now_; };
        engine_ = std::make_unique<GuideEngine>(dir_.path(), std::move(hooks));
    }

    // A small guide that starts on the machine's current date and not at now_. With two names per
    // channel, a channel can be found under three keys: its id and both names.
    guidegen::GuideSpec today_spec(int channels = 2)
    {
        guidegen::GuideSpec spec;
        spec.channels = channels;
        spec.days = 2;
        spec.per_day = 24;
        spec.names_per_channel = 2;
        spec.first_day = QDate::currentDate();
        return spec;
    }

    // Builds the index in the calling thread, with a cancel flag that stays unset. The result is
    // dereferenced at once, so the file must be a guide the builder can read.
    guide::BuiltIndex build(const QString &xml)
    {
        std::atomic<bool> cancelled { false };
        return *guide::build_guide_index(xml, 0, cancelled);
    }

    // The guide file of an address in the cache, with (by choice) its index
    // cache file written after it.
    QString put_guide(const QString &address, bool with_cache = true, int channels = 2)
    {
        // cleanup() removes the cache folder after every test, so it is made again here.
        QDir().mkpath(guide::epg_cache_dir(dir_.path()));
        // The name comes from the address alone: a second call with the same address overwrites
        // the first guide, and the engine finds the file without being told its path.
        const QString xml
            = guide::epg_cache_dir(dir_.path()) + "/" + guide::guide_cache_file_name(address);
        // qFatal, because QVERIFY returns without a value and cannot stand in a function that
        // returns a string.
        if (!guidegen::write_guide(xml, today_spec(channels)))
            qFatal("guide not written");
        // A cache file from an earlier call for the same address would make with_cache = false
        // untrue, so it is removed in any case.
        const QString cache = guide::index_cache_path(xml);
        QFile::remove(cache);
        // Whole seconds, so that the two files can have the very same time.
        const QDateTime written
            = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 60);
        // The guide gets a time one minute back. A test can then make it newer or older than its
        // index by setting the time again, without waiting.
        set_mtime(xml, written);
        if (with_cache) {
            const guide::BuiltIndex b = build(xml);
            guide::write_index_cache_file(cache, *b.index, *b.channel_names, *b.channel_logos);
            // The cache file was written just now and would be newer than the guide. With equal
            // times it sits on the limit: the oldest cache file that still counts as current.
            set_mtime(cache, written);
        }
        return xml;
    }

    // An index cache file of the given text beside the guide file, that
    // many seconds newer than it.
    void put_cache_text(const QString &xml, const QByteArray &text, int newer_by)
    {
        // The text is written as it stands, so that tests can store damaged JSON, other formats or
        // an index without programmes. The guide must exist already, since the time is counted
        // from its own.
        QFile cache(guide::index_cache_path(xml));
        QVERIFY(cache.open(QIODevice::WriteOnly));
        cache.write(text);
        // Closed before the time is set: buffered text written out at closing would change the
        // modification time again.
        cache.close();
        set_mtime(cache.fileName(), mtime_of(xml).addSecs(newer_by));
    }

    // Looks through the running workers only, not the queue. Workers of other kinds fail the cast
    // and are passed over.
    bool has_indexer_for(const QString &key) const
    {
        for (BackgroundWorker *w : engine_->_epg_workers)
            if (auto *t = qobject_cast<EPGIndexThread *>(w); t && t->key == key)
                return true;
        return false;
    }

private slots:
    // Several tests look for the engine's [EPG] lines on standard output, so debug output is
    // switched on for the whole run.
    void initTestCase()
    {
        platform::DEBUG = true;
        QVERIFY(dir_.isValid());
    }

    // Qt Test calls this after every test function and every data row, also after a failed one.
    // The engine goes first, so that no worker still reads or writes in the folder while it is
    // removed.
    void cleanup()
    {
        if (engine_)
            engine_->cancel_all(5000);
        engine_.reset();
        QDir(guide::epg_cache_dir(dir_.path())).removeRecursively();
    }

    // The cap is two indices. The columns give the open source, the keys in the order they are
    // remembered, the use order expected afterwards (oldest first) and the keys that must be gone.
    void use_order_and_eviction_data()
    {
        QTest::addColumn<QString>("open"); // "" none
        QTest::addColumn<QStringList>("remembered");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("evicted");
        // Remembering C makes three: A, B, C. A is the oldest but open, so it is passed over and
        // ends up at the recent end, and B goes instead. That leaves C, A and not A, C.
        QTest::newRow("open source survives, the other goes")
            << "A" << QStringList { "A", "B", "C" } << QStringList { "C", "A" }
            << QStringList { "B" };
        QTest::newRow("no open source: oldest goes")
            << "" << QStringList { "A", "B", "C" } << QStringList { "B", "C" }
            << QStringList { "A" };
        QTest::newRow("remembering again only moves")
            << "" << QStringList { "A", "B", "A" } << QStringList { "B", "A" } << QStringList {};
        // An open source changes nothing when it is not the oldest: A is first in line and goes as
        // usual.
        QTest::newRow("open source is the one remembered")
            << "C" << QStringList { "A", "B", "C" } << QStringList { "B", "C" }
            << QStringList { "A" };
    }
    void use_order_and_eviction()
    {
        QFETCH(QString, open);
        QFETCH(QStringList, remembered);
        QFETCH(QStringList, order);
        QFETCH(QStringList, evicted);
        fresh_engine();
        if (!open.isEmpty())
            open_key_ = open;
        // All three keys get an index and names before any is remembered. In the row that never
        // remembers C, its entries must therefore survive: only keys in the use order can be
        // evicted.
        for (const char *k : { "A", "B", "C" }) {
            engine_->_epg_indices.insert(k, std::make_shared<guide::GuideIndex>());
            engine_->_epg_channel_names.insert(k, std::make_shared<guide::TextMap>());
        }
        StdoutCapture out;
        for (const QString &k : remembered)
            engine_->_remember_epg_index(k);
        const QString log = QString::fromUtf8(out.take());
        QCOMPARE(engine_->_epg_index_order, order);
        // Index and names must go together, and the log must name the evicted keys and none of the
        // others.
        for (const char *k : { "A", "B", "C" }) {
            QCOMPARE(engine_->_epg_indices.contains(k), !evicted.contains(k));
            QCOMPARE(engine_->_epg_channel_names.contains(k), !evicted.contains(k));
            QCOMPARE(
                log.contains(
                    QStringLiteral("[EPG] Evicted in-memory index for %1 (cache cap 2)").arg(k)),
                evicted.contains(k));
        }
    }

    // Follows one index through the three states of its guide file: unchanged, newer than noted,
    // and deleted.
    void stale_indices()
    {
        fresh_engine();
        const QString xml = put_guide(NEWS_GUIDE, false);
        const QDateTime built = QDateTime::currentDateTime().addSecs(-100);
        set_mtime(xml, built);
        const QString key = "playlist::News";
        engine_->_epg_indices.insert(key, std::make_shared<guide::GuideIndex>());
        engine_->_epg_channel_logos.insert(key, std::make_shared<guide::TextMap>());
        // Notes the path and present time of the guide. The staleness check compares the file with
        // this note, so it must be taken after the time is set above.
        engine_->_note_epg_index_source(key, xml);
        engine_->_remember_epg_index(key);
        QVERIFY(!engine_->_epg_index_is_stale(key));
        // A newer guide file drops the index; its key keeps its place.
        set_mtime(xml, built.addSecs(10));
        // The check does more than answer: finding the guide newer, it also drops the index, the
        // logos and the source note, as the next lines verify.
        QVERIFY(engine_->_epg_index_is_stale(key));
        QVERIFY(!engine_->_epg_indices.contains(key));
        QVERIFY(!engine_->_epg_channel_logos.contains(key));
        QVERIFY(!engine_->_epg_index_sources.contains(key));
        QCOMPARE(engine_->_epg_index_order, QStringList { key });
        // A deleted guide file leaves the index in use.
        engine_->_epg_indices.insert(key, std::make_shared<guide::GuideIndex>());
        engine_->_note_epg_index_source(key, xml);
        QVERIFY(QFile::remove(xml));
        QVERIFY(!engine_->_epg_index_is_stale(key));
        QVERIFY(engine_->_epg_indices.contains(key));
        // Noting a file that is gone removes the source entry.
        engine_->_note_epg_index_source(key, xml);
        QVERIFY(!engine_->_epg_index_sources.contains(key));
    }

    // Goes through the reasons for refusing an index cache file: older than the guide, damaged,
    // another format, absent. Each step has a capture of its own, so a message from one step
    // cannot satisfy the next.
    void index_cache_file_currency()
    {
        fresh_engine();
        const QString xml = put_guide(NEWS_GUIDE, true);
        const QString cache = guide::index_cache_path(xml);
        {
            StdoutCapture out;
            QVERIFY(engine_->_load_epg_index_cache(xml)); // same modification time
            QVERIFY(out.take().contains(
                "[EPG] Loaded cached index from " + QFileInfo(cache).fileName().toUtf8()));
        }
        // One second older than the guide is enough to be outdated, while the equal times above
        // were accepted.
        set_mtime(cache, mtime_of(xml).addSecs(-1));
        {
            StdoutCapture out;
            QVERIFY(!engine_->_load_epg_index_cache(xml));
            QVERIFY(out.take().contains("[EPG] Cached index outdated, will reparse"));
        }
        // JSON that breaks off, in a file five seconds newer than the guide: it passes the
        // comparison of times and fails only when it is parsed.
        put_cache_text(xml, "{\"index\": {", 5);
        {
            StdoutCapture out;
            QVERIFY(!engine_->_load_epg_index_cache(xml));
            QVERIFY(out.take().contains("[EPG] Failed to load cached index: "));
        }
        // Written before compact times were read two digits a field (no
        // format member, or another one): built again, however new.
        // Format 2 keys kept a final sigma that the keys now write as any other.
        const QByteArray programmes = "\"index\":{\"a\":[[4102444800.0,4102448400.0,\"T\"]]}}";
        // Each head opens the object that the text above closes. No format, 1, 2 and 4 are all
        // refused, so a higher number is no better than a lower one.
        for (const QByteArray &head : { QByteArray("{"), QByteArray("{\"format\":1,"),
                 QByteArray("{\"format\":2,"), QByteArray("{\"format\":4,") }) {
            put_cache_text(xml, head + programmes, 5);
            StdoutCapture out;
            QVERIFY(!engine_->_load_epg_index_cache(xml));
            QVERIFY(out.take().contains("[EPG] Cached index outdated, will reparse"));
        }
        // The same programmes as in the refused files; only the format number 3 makes the
        // difference.
        put_cache_text(xml, "{\"format\":3," + programmes, 5);
        QVERIFY(engine_->_load_epg_index_cache(xml));
        QVERIFY(QFile::remove(cache));
        {
            // A missing cache file is the ordinary case before the first indexing, so it gives
            // false without a message.
            StdoutCapture out;
            QVERIFY(!engine_->_load_epg_index_cache(xml));
            QVERIFY(out.take().isEmpty());
        }
    }

    // The address to look for follows different rules for playlists and accounts. Each row names
    // the guide that must be installed, with the other candidates present as well in most rows.
    void loading_on_demand_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QStringList>("guides"); // addresses whose guide file exists
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("used"); // address whose guide is installed, "" none
        // The stored address has a blank at either end and must still lead to the file of
        // NEWS_GUIDE. The get.php address would give XT_DERIVED, which must lose although
        // detection is on.
        const QString playlist_auto_configured = QStringLiteral(
            R"({"savedPlaylists": {"News": {"mode": "url",
                "value": "http:\/\/xt.example:8080/get.php?username=u&password=p",
                "epg_url": " http:\/\/g.example/news.xml ", "epg_auto": true}}})");
        // The get.php address could give XT_DERIVED, and that file exists, but with detection off
        // it must not be used.
        const QString playlist_off = QStringLiteral(
            R"({"savedPlaylists": {"News": {"mode": "url",
                "value": "http:\/\/xt.example:8080/get.php?username=u&password=p",
                "epg_auto": false}}})");
        // Without an epg_auto member, detection counts as on. The derived address then wins over
        // epg_url, the opposite of the playlist rule.
        const QString account_auto = QStringLiteral(
            R"({"xtreamAccounts": [{"name": "Home", "server": "http:\/\/xt.example:8080",
                "username": "u", "password": "p", "epg_url": "http:\/\/g.example/xt.xml"}]})");
        // Even with detection off, an account without an address of its own falls back to the
        // derived one, whereas a playlist gets nothing.
        const QString account_off_empty = QStringLiteral(
            R"({"xtreamAccounts": [{"name": "Home", "server": "http:\/\/xt.example:8080",
                "username": "u", "password": "p", "epg_auto": false, "epg_url": ""}]})");
        const QString account_off_configured = QStringLiteral(
            R"({"xtreamAccounts": [{"name": "Home", "server": "http:\/\/xt.example:8080",
                "username": "u", "password": "p", "epg_auto": false,
                "epg_url": "http:\/\/g.example/xt.xml"}]})");
        // Three guides in spite of the name. With all of them on disk, a row shows which one is
        // chosen and not merely which one exists.
        const QStringList both { NEWS_GUIDE, XT_DERIVED, XT_CONFIGURED };
        QTest::newRow("playlist: a configured address wins over detection")
            << playlist_auto_configured << both << "playlist::News" << NEWS_GUIDE;
        QTest::newRow("playlist with detection off and no address: nothing")
            << playlist_off << both << "playlist::News"
            << "";
        QTest::newRow("account with detection on: the derived address")
            << account_auto << both << "xtream::Home" << XT_DERIVED;
        QTest::newRow("account with detection off, no address: derived")
            << account_off_empty << both << "xtream::Home" << XT_DERIVED;
        QTest::newRow("account with detection off and an address: that address")
            << account_off_configured << both << "xtream::Home" << XT_CONFIGURED;
        QTest::newRow("no guide file yet: nothing, nothing downloaded")
            << account_auto << QStringList {} << "xtream::Home"
            << "";
        // The entry is a plain string and not an object with settings, so nothing is loaded
        // although its address could give XT_DERIVED.
        QTest::newRow("bare address entry: nothing")
            << R"({"savedPlaylists": {"News": "http:\/\/xt.example:8080/get.php?username=u&password=p"}})"
            << both << "playlist::News"
            << "";
        QTest::newRow("name not saved") << playlist_auto_configured << both << "playlist::Other"
                                        << "";
        QTest::newRow("key of another kind") << playlist_auto_configured << both << "news"
                                             << "";
        QTest::newRow("empty key") << playlist_auto_configured << both << ""
                                   << "";
    }
    void loading_on_demand()
    {
        QFETCH(QString, config);
        QFETCH(QStringList, guides);
        QFETCH(QString, key);
        QFETCH(QString, used);
        fresh_engine(config);
        QHash<QString, QString> paths;
        // The expected guide gets three channels and the others one, so the size of the installed
        // index tells which file it came from.
        for (const QString &address : guides)
            paths[address] = put_guide(address, true, address == used ? 3 : 1);
        const Json before = config_;
        engine_->_ensure_epg_index_loaded(key);
        // No worker may be started in any row: either the index cache file serves at once or there
        // is nothing to load.
        QVERIFY(engine_->_epg_workers.isEmpty());
        if (used.isEmpty()) {
            QVERIFY(engine_->_epg_indices.isEmpty());
            // A demand that finds nothing must leave the settings untouched, without an empty or
            // guessed epg_path.
            QVERIFY(config_ == before);
            return;
        }
        // Installed at once from the index cache file (3 channels, 2 names each).
        QVERIFY(engine_->_epg_indices.contains(key));
        // Three channels with three keys each (the id and two names) make 9; one of the other
        // guides would give 3.
        QCOMPARE(engine_->_epg_indices[key]->size(), 9);
        QCOMPARE(engine_->_epg_channel_names[key]->size(), 3);
        QCOMPARE(engine_->_epg_index_sources[key].path, paths[used]);
        // The found guide file is stored in the source; nothing else changes.
        Json expected = before;
        // For an account only the new path and the server are compared; for a playlist the whole
        // config must equal the old one plus epg_path.
        if (key.startsWith("xtream::")) {
            QVERIFY(config_["xtreamAccounts"][0]["epg_path"] == paths[used].toStdString());
            QVERIFY(
                config_["xtreamAccounts"][0]["server"] == before["xtreamAccounts"][0]["server"]);
        } else {
            expected["savedPlaylists"]["News"]["epg_path"] = paths[used].toStdString();
            QVERIFY(config_ == expected);
        }
    }

    // Follows one account through repeated demands: loaded from the cache file, served from
    // memory, indexed again after a change, and left alone when its guide is gone.
    void loading_from_saved_path_and_memory()
    {
        fresh_engine(R"({"xtreamAccounts": [
            {"name": "Home", "server": "http:\/\/xt.example:8080", "username": "u", "password": "p",
             "proxy": {"enabled": true, "name": "office"}, "userAgent": {"enabled": true, "value": "UA"}},
            {"name": "Other", "server": "http:\/\/o", "username": "a", "password": "b"}]})");
        const QString xml = put_guide(XT_DERIVED, true);
        const QString key = "xtream::Home";
        engine_->_ensure_epg_index_loaded(key);
        QVERIFY(engine_->_epg_indices.contains(key));
        // The account keeps its other settings; the other account stays as stored.
        QVERIFY(config_["xtreamAccounts"][0]["proxy"]["name"] == "office");
        QVERIFY(config_["xtreamAccounts"][0]["userAgent"]["value"] == "UA");
        QVERIFY(config_["xtreamAccounts"][1]["name"] == "Other");
        QVERIFY(!config_["xtreamAccounts"][1].contains("epg_path"));
        // In memory and current: no file is read (the cache file may be gone).
        QVERIFY(QFile::remove(guide::index_cache_path(xml)));
        // Comparing the pointer shows that the second demand kept the index; an equal one loaded
        // again would be another object.
        const guide::GuideIndexPtr held = engine_->_epg_indices[key];
        engine_->_ensure_epg_index_loaded(key);
        QVERIFY(engine_->_epg_indices[key] == held);
        QVERIFY(engine_->_epg_workers.isEmpty());
        // A newer guide file: dropped, and with no current cache file the
        // guide is indexed again in the background.
        set_mtime(xml, QDateTime::currentDateTime().addSecs(30));
        engine_->_ensure_epg_index_loaded(key);
        QVERIFY(!engine_->_epg_indices.contains(key));
        QVERIFY(has_indexer_for(key));
        // While that runs, another demand does nothing.
        engine_->_ensure_epg_index_loaded(key);
        QCOMPARE(engine_->_epg_workers.size(), 1);
        // The waiting macros process events while they wait, which lets the worker's result reach
        // the engine.
        QTRY_VERIFY_WITH_TIMEOUT(engine_->_epg_indices.contains(key), 30000);
        QTRY_VERIFY(engine_->_epg_workers.isEmpty());
        // One refresh in all: the index finished in the background caused it, while the earlier
        // load from the cache file told nobody.
        QCOMPARE(refreshes_, 1);
        QCOMPARE(tv_guide_updates_, QStringList { key });
        // The builder wrote a new index cache file; the saved path serves.
        QVERIFY(QFile::exists(guide::index_cache_path(xml)));
        // A saved path whose file is gone: nothing, and the path stays.
        engine_->_epg_indices.clear();
        // Only the guide goes; the index cache file checked above is still there, and it must not
        // lead to a new indexing job.
        QVERIFY(QFile::remove(xml));
        engine_->_ensure_epg_index_loaded(key);
        QVERIFY(engine_->_epg_workers.isEmpty());
        QVERIFY(config_["xtreamAccounts"][0]["epg_path"] == xml.toStdString());
    }

    void empty_cached_index_is_built_again()
    {
        fresh_engine(NEWS_CONFIG);
        const QString xml = put_guide(NEWS_GUIDE, false);
        // Current, well formed and in the accepted format, but without a programme. Such a file
        // must not be installed, or the source would stay empty until its guide changed.
        put_cache_text(xml, "{\"format\":3,\"index\":{},\"channel_names\":{\"x\":\"y\"}}", 1);
        engine_->_ensure_epg_index_loaded("playlist::News");
        QVERIFY(!engine_->_epg_indices.contains("playlist::News"));
        QVERIFY(has_indexer_for("playlist::News"));
        QTRY_VERIFY_WITH_TIMEOUT(engine_->_epg_indices.contains("playlist::News"), 30000);
    }

    // One job runs at a time. The first is held on its input so that the queue can be filled and
    // inspected without a race.
    void index_queue()
    {
        fresh_engine();
        const QString hold = dir_.filePath("hold.xml");
        // mkfifo fails if the path exists, for instance from an earlier run of this test on the
        // same folder.
        QFile::remove(hold);
        // Opening a named pipe for reading blocks until a writer opens it, so a job on this path
        // runs for as long as the test wants.
        QCOMPARE(::mkfifo(QFile::encodeName(hold).constData(), 0600), 0);
        QStringList paths;
        for (int i = 0; i < 4; ++i) {
            paths << dir_.filePath(QStringLiteral("q%1.xml").arg(i));
            QVERIFY(guidegen::write_guide(paths.last(), today_spec(1)));
        }
        StdoutCapture out;
        // The first job starts at once and waits on its input.
        engine_->_start_epg_index(hold, "k1");
        QCOMPARE(engine_->running_index_workers(), 1);
        engine_->_start_epg_index(paths[0], "k2");
        engine_->_start_epg_index(paths[1], "k3");
        engine_->_start_epg_index(paths[2], "k2"); // already waits: dropped
        open_key_ = "k2";
        engine_->_start_epg_index(paths[2], "k2"); // the open source, but waiting: dropped
        open_key_ = "k4";
        engine_->_start_epg_index(paths[3], "k4"); // the open source: to the front
        engine_->_start_epg_index(paths[0], "k1"); // the running key waits behind
        engine_->_start_epg_index("", "k5");
        engine_->_start_epg_index(paths[0], "");
        using Job = QPair<QString, QString>;
        // k2 and k3 wait in order, k4 jumps to the front and k1 joins at the end. k2 keeps
        // paths[0], so a dropped request does not replace the path either. The calls without a
        // path or a key leave nothing.
        QCOMPARE(engine_->_epg_index_queue,
            (QList<Job> {
                { paths[3], "k4" }, { paths[0], "k2" }, { paths[1], "k3" }, { paths[0], "k1" } }));
        QCOMPARE(engine_->running_index_workers(), 1);
        // The held job gets a malformed guide and fails; the rest follow one by one.
        {
            // Opening the pipe for writing releases the held job. It is closed at the end of the
            // block, so the reader meets the end of its input inside an unfinished tag.
            QFile fifo(hold);
            QVERIFY(fifo.open(QIODevice::WriteOnly));
            fifo.write("<tv><programme");
        }
        QTRY_VERIFY_WITH_TIMEOUT(engine_->_epg_index_queue.isEmpty(), 30000);
        // An empty queue is not the end: the last job has left the queue but may still be running.
        QTRY_VERIFY_WITH_TIMEOUT(engine_->_epg_workers.isEmpty(), 30000);
        const QString log = QString::fromUtf8(out.take());
        QVERIFY(log.contains("[EPG] Index queued for k2 (1 waiting, 1 running)"));
        QVERIFY(log.contains("[EPG] Index queued for k3 (2 waiting, 1 running)"));
        QVERIFY(log.contains("[EPG] Index queued FIRST for k4 (open source)"));
        QVERIFY(log.contains("[EPG] Index error k1: "));
        QStringList started;
        // The fourth word of an indexing line is the key, which gives the order in which the jobs
        // really started.
        for (const QString &line : log.split('\n'))
            if (line.contains("[EPG] Indexing "))
                started << line.section(' ', 3, 3);
        // k1 appears twice: the held job that failed, and the request made while it was running. A
        // failure neither stops the queue nor blocks its key.
        QCOMPARE(started, (QStringList { "k1", "k4", "k2", "k3", "k1" }));
        // At most two indices stay: the open source's and the last one.
        QCOMPARE(engine_->_epg_index_order, (QStringList { "k4", "k1" }));
        QVERIFY(engine_->_epg_indices.contains("k1") && engine_->_epg_indices.contains("k4"));
    }

    // A failed job must leave its message in the settings of the playlist and must not touch the
    // index in memory.
    void failed_index_is_told_in_the_source()
    {
        fresh_engine(NEWS_CONFIG);
        const QString xml = put_guide(NEWS_GUIDE, false);
        // An index held from before stays when the new guide cannot be read.
        const guide::BuiltIndex earlier = build(xml);
        engine_->_on_epg_index_ready(payload_of("playlist::News", earlier));
        // Overwrites the guide after the earlier index was built from it. The reference to an
        // undeclared entity makes the new text an error for the reader.
        QFile f(xml);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<tv><programme channel=\"c\"><title>&undeclared;</title></programme></tv>");
        f.close();
        // The spy is set up before the job starts, so that the signal cannot be missed.
        QSignalSpy failed(engine_.get(), &GuideEngine::indexFailed);
        engine_->_start_epg_index(xml, "playlist::News");
        QVERIFY(failed.wait(30000));
        const std::string error = config_["savedPlaylists"]["News"]["epg_last_error"];
        // Only the beginning is compared, as the rest of the message is the reader's own text.
        QVERIFY2(QString::fromStdString(error).startsWith("The TV guide could not be read: "),
            error.c_str());
        // The same object as before, so the viewer keeps the older programmes.
        QVERIFY(engine_->_epg_indices["playlist::News"] == earlier.index);
    }

    void installing_an_index()
    {
        fresh_engine();
        const QString xml = dir_.filePath("inst.xml");
        QVERIFY(guidegen::write_guide(xml, today_spec()));
        const guide::BuiltIndex b = build(xml);
        engine_->_on_epg_index_ready(payload_of("k", b, xml));
        QVERIFY(engine_->_epg_index_sources.contains("k"));
        QCOMPARE(refreshes_, 1);
        // A later index without names keeps the names of the earlier one.
        guide::BuiltIndex bare = b;
        bare.channel_names = std::make_shared<guide::TextMap>();
        engine_->_on_epg_index_ready(payload_of("k", bare, xml));
        // today_spec makes two channels by default, and both names must have survived the payload
        // without names.
        QCOMPARE(engine_->_epg_channel_names["k"]->size(), 2);
        // Malformed payloads are dropped.
        engine_->_on_epg_index_ready(nullptr);
        engine_->_on_epg_index_ready(payload_of("", b));
        // Still two, from the two good payloads: the null one and the one without a key did not
        // reach the refresh.
        QCOMPARE(refreshes_, 2);
    }

    // Looks up programmes by id, by name and by Greek spellings, then checks which programme runs
    // at moments on and around the limits.
    void programme_lookup()
    {
        fresh_engine();
        const QString xml = dir_.filePath("look.xml");
        QFile f(xml);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<tv><channel id=\"BBC1.uk\"><display-name>BBC One</display-name></channel>"
                "<programme start=\"21000101000000 +0000\" stop=\"21000101010000 +0000\" "
                "channel=\"BBC1.uk\"><title>First</title><desc>About first</desc></programme>"
                "<programme start=\"21000101010000 +0000\" stop=\"21000101020000 +0000\" "
                "channel=\"BBC1.uk\"><desc>no title</desc></programme>"
                "<programme start=\"21000101030000 +0000\" stop=\"21000101040000 +0000\" "
                "channel=\"BBC1.uk\"><title>Later</title></programme>"
                "<programme start=\"21000101000000 +0000\" stop=\"21000101010000 +0000\" "
                "channel=\"other\"><title>Other</title></programme>"
                // Greek names: one in capitals, an id in small letters ending in a final sigma.
                "<channel id=\"acheloos.gr\"><display-name>ΑΧΕΛΩΟΣ</display-name></channel>"
                "<programme start=\"21000101000000 +0000\" stop=\"21000101010000 +0000\" "
                "channel=\"acheloos.gr\"><title>Ειδήσεις</title></programme>"
                "<programme start=\"21000101010000 +0000\" stop=\"21000101020000 +0000\" "
                "channel=\"acheloos.gr\"><title>Καιρός</title></programme>"
                "<programme start=\"21000101000000 +0000\" stop=\"21000101010000 +0000\" "
                "channel=\"κρητης\"><title>Νέα</title></programme></tv>");
        f.close();
        engine_->_on_epg_index_ready(payload_of("playlist::P", build(xml), xml));
        // The first of January 2100, 00:00 UTC. On BBC1.uk, "First" runs in hour 0 to 1, the
        // untitled programme in 1 to 2, nothing in 2 to 3 and "Later" in 3 to 4.
        const double t0 = 4102444800.0;
        // No open source: nothing, also with an index in memory.
        QVERIFY(!engine_->_match_epg_programmes("BBC One"));
        open_key_ = "playlist::P";
        // Blanks around the id and its case do not count. The name "x" fits no channel, so the
        // three programmes can only come from the id.
        QCOMPARE(engine_->_match_epg_programmes("x", QString(" BBC1.UK "))->size(), 3);
        // An id that is not in the guide does not end the search: the next name given is tried.
        QCOMPARE(
            engine_->_match_epg_programmes("x", QString("nope"), QString("BBC One"))->size(), 3);
        // Empty strings for the id and the second name are passed over, and the first name finds
        // the channel by its id. This channel has programmes but no channel element.
        QCOMPARE(engine_->_match_epg_programmes("Other", QString(), QString())->size(), 1);
        QVERIFY(!engine_->_match_epg_programmes("nobody"));
        // Lower-casing gives σ for every Σ, while small letters end a word
        // in ς: either way of writing either side finds the channel.
        const struct
        {
            const char *tvg_id; // nullptr: none, the name is looked up
            const char *name;
            qsizetype found;
        } greek[] = {
            { nullptr, "Αχελωος", 2 },
            { nullptr, "ΑΧΕΛΩΟΣ", 2 },
            { nullptr, "αχελωος", 2 },
            { nullptr, "Αχελωοσ", 2 },
            { "ΚΡΗΤΗΣ", "x", 1 },
            { "Κρητης", "x", 1 },
            { "κρητησ", "x", 1 },
        };
        for (const auto &row : greek) {
            const std::optional<QString> id
                = row.tvg_id ? std::optional(QString::fromUtf8(row.tvg_id)) : std::nullopt;
            const guide::ProgrammeListPtr list
                = engine_->_match_epg_programmes(QString::fromUtf8(row.name), id);
            QVERIFY2(list, row.tvg_id ? row.tvg_id : row.name);
            QCOMPARE(list->size(), row.found);
        }

        struct Case
        {
            double moment;
            int offset;
            const char *title; // nullptr: nothing running
            double percent;
        };
        // The percent is a fraction from 0 to 1: half an hour into an hour is 1800 / 3600 = 0.5.
        // In the offset row, 900 - 7200 + 2 * 3600 gives 900 seconds after t0, and 900 / 3600 =
        // 0.25. A programme without a title shows as "Now playing".
        const Case cases[] = {
            { t0, 0, "First", 0.0 }, // exactly at the start
            { t0 + 1800, 0, "First", 0.5 },
            { t0 + 3600, 0, "Now playing", 0.0 }, // the boundary: the search meets this one first
            { t0 + 9000, 0, nullptr, 0 }, // a gap
            { t0 + 4 * 3600, 0, "Later", 1.0 }, // exactly at the stop
            { t0 - 7200 + 900, 2, "First", 0.25 }, // offset two hours
            { t0 - 10, 0, nullptr, 0 },
        };
        for (const Case &c : cases) {
            now_ = c.moment;
            const auto info
                = engine_->_epg_now_info("BBC One", std::nullopt, std::nullopt, c.offset);
            if (!c.title) {
                QVERIFY(!info);
                continue;
            }
            QVERIFY(info);
            QCOMPARE(info->title, QString::fromUtf8(c.title));
            QCOMPARE(info->percent, c.percent);
        }
        // 100 seconds into the untitled programme, clear of the boundary it shares with "First".
        // The description and times must be its own.
        now_ = t0 + 3700;
        const auto untitled = engine_->_epg_now_info("BBC One");
        QCOMPARE(untitled->desc, QStringLiteral("no title"));
        QCOMPARE(untitled->start, t0 + 3600);
        QCOMPARE(untitled->end, t0 + 7200);
        // Account in its films section: no source, no lookup.
        open_key_.reset();
        QVERIFY(!engine_->_epg_now_info("BBC One"));
    }

    // Nothing is in memory and no load is asked for: the lookup itself must fetch the index of the
    // open source.
    void lookup_loads_the_open_source_from_its_cache_file()
    {
        fresh_engine(NEWS_CONFIG);
        const QString xml = put_guide(NEWS_GUIDE, false);
        // An index cache file with three-value records.
        put_cache_text(
            xml, "{\"format\":3,\"index\":{\"a\":[[4102444800.0,4102448400.0,\"T\"]]}}", 0);
        open_key_ = "playlist::News";
        // One minute after the start of the only record, which ends an hour after it began.
        now_ = 4102444800.0 + 60;
        const auto info = engine_->_epg_now_info("a");
        QVERIFY(info);
        QCOMPARE(info->title, QStringLiteral("T"));
        // A record of start, end and title has no description, which must come out as an empty
        // string and not as an error.
        QCOMPARE(info->desc, QString());
    }

    // The filled part is percent times width, rounded with ties going to the even number: 0.125 *
    // 12 = 1.5 gives 2, and 0.375 * 12 = 4.5 gives 4. Both fractions are exact in binary, so these
    // are true ties.
    void progress_bar_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("total");
        QTest::newRow("half") << 0.5 << 12 << 6 << 12;
        QTest::newRow("1.5 rounds to 2") << 0.125 << 12 << 2 << 12;
        QTest::newRow("4.5 rounds to 4") << 0.375 << 12 << 4 << 12;
        // The minimum width applies before the filling is worked out: 0.5 * 6 = 3 blocks of 6.
        QTest::newRow("width raised to 6") << 0.5 << 3 << 3 << 6;
        // A percent outside 0 to 1 is held to the ends of the bar, so the number of empty cells
        // cannot turn negative.
        QTest::newRow("over full") << 1.7 << 12 << 12 << 12;
        QTest::newRow("below empty") << -0.2 << 12 << 0 << 12;
    }
    void progress_bar()
    {
        QFETCH(double, percent);
        QFETCH(int, width);
        QFETCH(int, filled);
        QFETCH(int, total);
        // Full blocks for the part gone by, then light shade up to the total, so the text has the
        // same length at any percent.
        QCOMPARE(GuideEngine::_epg_progress_bar(percent, width),
            QString(filled, QChar(0x2588)) + QString(total - filled, QChar(0x2591)));
    }
};

// Runs the tests under a QCoreApplication: the workers' signals need its event loop, but no
// display is needed.
QTEST_GUILESS_MAIN(TestGuideEngine)
#include "test_guide_engine.moc"
