// The playlist cache folder: paths, age and freshness by policy, size,
// clearing, and the pruning of orphans, old copies, left-over temporary files
// and copies above the size cap.

#include "debug.h"
#include "playlist_cache.h"
#include "playlist_fetch_thread.h"
#include "stdout_capture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <stdexcept>

using sources::Json;
using sources::PlaylistCache;

namespace {

void write_file(const QString &path, qint64 size, const QDateTime &mtime)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
    f.flush();
    QVERIFY(f.setFileTime(mtime, QFileDevice::FileModificationTime));
    f.close();
}

} // namespace

class TestPlaylistCacheStore : public QObject
{
    Q_OBJECT

    QDateTime now = QDateTime::currentDateTimeUtc();

private slots:
    void paths_age_and_freshness()
    {
        QTemporaryDir home;
        PlaylistCache cache(home.path());
        const QString url = "http://127.0.0.1:9/list.m3u";
        QCOMPARE(cache._playlist_cache_dir(), home.filePath("playlist_cache"));
        QCOMPARE(*cache._playlist_cache_path(url),
            home.filePath("playlist_cache/" + playlist_cache_key(url) + ".m3u"));
        QVERIFY(!cache._playlist_cache_path(""));

        // No copy: no age, never fresh (also under "manual").
        QVERIFY(!cache._playlist_cache_age(url, now));
        QVERIFY(!cache._playlist_cache_is_fresh(url, "manual", now));

        write_file(*cache._playlist_cache_path(url), 10, now.addSecs(-7200));
        QVERIFY(qAbs(*cache._playlist_cache_age(url, now) - 7200) < 1.5);
        QVERIFY(cache._playlist_cache_is_fresh(url, "24h", now));
        QVERIFY(cache._playlist_cache_is_fresh(url, "startup", now));
        QVERIFY(!cache._playlist_cache_is_fresh(url, "6h", now.addSecs(21600)));
        QVERIFY(cache._playlist_cache_is_fresh(url, "manual", now.addDays(400)));

        // A time in the future counts as age 0.
        write_file(*cache._playlist_cache_path(url), 10, now.addSecs(3600));
        QCOMPARE(*cache._playlist_cache_age(url, now), 0.0);
        QVERIFY(cache._playlist_cache_is_fresh(url, "6h", now));

        // A local file has no cached copy, no age, and is never fresh.
        const QString local = home.filePath("mine.m3u");
        write_file(local, 5, now);
        QVERIFY(!cache._playlist_cache_path(local));
        QVERIFY(!cache._playlist_cache_age(local, now));
        QVERIFY(!cache._playlist_cache_is_fresh(local, "manual", now));
    }

    void size_and_clearing()
    {
        QTemporaryDir home;
        PlaylistCache cache(home.path());
        QCOMPARE(cache._playlist_cache_size(), 0);
        cache.clear_playlist_cache();
        QVERIFY(!QFileInfo::exists(cache._playlist_cache_dir()));

        write_file(cache._playlist_cache_dir() + "/a.m3u", 100, now);
        write_file(cache._playlist_cache_dir() + "/b.m3u.tmp", 20, now);
        write_file(cache._playlist_cache_dir() + "/sub/c.m3u", 1000, now);
        QCOMPARE(cache._playlist_cache_size(), 120); // sub-folders are not counted

        cache.clear_playlist_cache();
        QVERIFY(QFileInfo(cache._playlist_cache_dir()).isDir());
        QVERIFY(QDir(cache._playlist_cache_dir()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }

    void prune_removes_orphans_old_copies_and_old_temporaries()
    {
        QTemporaryDir home;
        PlaylistCache cache(home.path());
        const QString dir = cache._playlist_cache_dir();
        const QString saved_url = "http://127.0.0.1:9/saved.m3u";
        const QString old_url = "http://127.0.0.1:9/old.m3u";
        const QString edge_url = "http://127.0.0.1:9/edge.m3u";
        const QString local = home.filePath("local.m3u");
        write_file(local, 3, now);
        Json saved = { { "Saved", { { "mode", "url" }, { "value", saved_url.toStdString() } } },
            { "Old", old_url.toStdString() }, { "Edge", { { "url", edge_url.toStdString() } } },
            { "Local", { { "mode", "file" }, { "value", local.toStdString() } } } };
        const double week = 7 * 86400.0;
        write_file(*cache._playlist_cache_path(saved_url), 10, now.addSecs(-60));
        write_file(*cache._playlist_cache_path(old_url), 10, now.addSecs(-qint64(week) - 1));
        write_file(*cache._playlist_cache_path(edge_url), 10, now.addSecs(-qint64(week)));
        const QString orphan
            = dir + "/" + playlist_cache_key("http://127.0.0.1:9/unsaved") + ".m3u";
        write_file(orphan, 10, now);
        // A local playlist is no live key even though its key names a file here.
        const QString local_key_copy = dir + "/" + playlist_cache_key(local) + ".m3u";
        write_file(local_key_copy, 10, now);
        const QString bak = *cache._playlist_cache_path(saved_url) + ".bak";
        write_file(bak, 10, now);
        write_file(dir + "/young.tmp", 10, now.addSecs(-3600));
        write_file(dir + "/stale.tmp", 10, now.addSecs(-3601));
        write_file(dir + "/sub/keep.m3u", 10, now.addYears(-1));

        cache._prune_playlist_cache(saved, { week, 1 << 30 }, now);

        QVERIFY(QFileInfo::exists(*cache._playlist_cache_path(saved_url)));
        QVERIFY(QFileInfo::exists(*cache._playlist_cache_path(edge_url))); // exactly 7 days stays
        QVERIFY(!QFileInfo::exists(*cache._playlist_cache_path(old_url)));
        QVERIFY(!QFileInfo::exists(orphan));
        QVERIFY(!QFileInfo::exists(local_key_copy));
        QVERIFY(!QFileInfo::exists(bak));
        QVERIFY(QFileInfo::exists(dir + "/young.tmp"));
        QVERIFY(!QFileInfo::exists(dir + "/stale.tmp"));
        QVERIFY(QFileInfo::exists(dir + "/sub/keep.m3u"));
    }

    void prune_stops_at_the_size_cap_oldest_first()
    {
        QTemporaryDir home;
        PlaylistCache cache(home.path());
        Json saved = Json::object();
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            const QString url = QString("http://127.0.0.1:9/%1.m3u").arg(i);
            saved[QString("P%1").arg(i).toStdString()] = url.toStdString();
            paths << *cache._playlist_cache_path(url);
            write_file(paths.last(), 1000, now.addSecs(-300 + i * 60));
        }
        // A young temporary file is outside the total.
        write_file(cache._playlist_cache_dir() + "/x.tmp", 5000, now);

        cache._prune_playlist_cache(saved, { 7 * 86400.0, 2000 }, now);
        QVERIFY(!QFileInfo::exists(paths[0]));
        QVERIFY(QFileInfo::exists(paths[1])); // 2000 is not above the cap
        QVERIFY(QFileInfo::exists(paths[2]));
        QVERIFY(QFileInfo::exists(cache._playlist_cache_dir() + "/x.tmp"));
    }

    void prune_thread_works_on_its_copy()
    {
        QTemporaryDir home;
        PlaylistCache cache(home.path());
        const QString url = "http://127.0.0.1:9/a.m3u";
        Json saved = { { "A", url.toStdString() } };
        write_file(*cache._playlist_cache_path(url), 10, now);
        write_file(cache._playlist_cache_dir() + "/orphan.m3u", 10, now);
        std::atomic<bool> after { false };
        PlaylistCache::_prune_caches_background(home.path(), saved, [&] { after = true; });
        saved.clear(); // the caller's document changes; the thread keeps its copy
        QTRY_VERIFY(after.load());
        QVERIFY(QFileInfo::exists(*cache._playlist_cache_path(url)));
        QVERIFY(!QFileInfo::exists(cache._playlist_cache_dir() + "/orphan.m3u"));
    }

    // The log step runs after the pruning even when that failed; it rotates
    // only in a standalone build and says what it removed or why it could not.
    void log_rotation_after_the_pruning()
    {
        const bool debug = platform::DEBUG;
        platform::DEBUG = true;
        QTemporaryDir home;
        StdoutCapture out;
        std::atomic<bool> logs { false };
        PlaylistCache::_prune_caches_background(
            home.path(), Json::object(), [] { throw std::runtime_error("guide prune broke"); },
            [&] { logs = true; });
        QTRY_VERIFY(logs.load());

        int calls = 0;
        sources::rotate_stderr_logs_after_prune(false, [&] { return ++calls; });
        QCOMPARE(calls, 0);
        sources::rotate_stderr_logs_after_prune(true, [] { return 3; });
        sources::rotate_stderr_logs_after_prune(true, [] { return 0; });
        sources::rotate_stderr_logs_after_prune(
            true, []() -> int { throw std::runtime_error("folder gone"); });
        const QByteArray text = out.take();
        platform::DEBUG = debug;
        QCOMPARE(text,
            QByteArray("[DEBUG] [CACHE] Prune thread failed: guide prune broke\n"
                       "[DEBUG] [LOGS] Removed 3 stderr log(s) older than 7 days\n"
                       "[DEBUG] [LOGS] Rotation failed: folder gone\n"));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistCacheStore)
#include "test_playlist_cache_store.moc"
