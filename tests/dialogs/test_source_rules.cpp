// The rules behind the source dialogs, one table per behaviour: guide
// settings of saved playlists in every stored form, source labels, the store
// build's reopening check, the file chooser's start folder, the names and
// failures of imported copies (a full disk, a copy killed mid-way and what
// the next start clears, a source that changes while it is copied, copies no
// saved playlist names), sizes,
// the two status lines, epoch texts and the account information box.

#include "playlist_file.h"
#include "playlist_policy.h"
#include "source_rules.h"

#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using dialogs::Json;

namespace {

QString write_file(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(bytes);
    return path;
}

QString bullet(const QString &a, const QString &b)
{
    return a + QString::fromUtf8(" \u2022 ") + b;
}

// Set in the child that copies and is killed after its first block.
constexpr char KILLED_COPY_ENV[] = "TARKEL_KILLED_COPY";

// The files of a folder in code-point order.
QStringList entries(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

class TestSourceRules : public QObject
{
    Q_OBJECT

private slots:
    void guide_settings_of_every_form()
    {
        struct Case
        {
            Json entry;
            QString url;
            bool auto_;
            int offset;
        };
        const QList<Case> cases {
            { "http://host/list.m3u", "", true, 0 },
            { Json(), "", true, 0 },
            { Json { { "epg_url", "  http://g/x.xml " }, { "epg_auto", false },
                  { "epg_offset", "2" } },
                "http://g/x.xml", false, 2 },
            { Json { { "epg_offset", "" } }, "", true, 0 },
            { Json { { "epg_offset", nullptr } }, "", true, 0 },
            { Json { { "epg_offset", -3.7 } }, "", true, -3 },
            { Json { { "epg_offset", 30 } }, "", true, 30 }, // the spin box shows 24
            // Readers never throw: wrong types read as the defaults.
            { Json { { "epg_url", 5 }, { "epg_offset", "two" } }, "", true, 0 },
            { Json { { "epg_url", Json::array() }, { "epg_offset", Json::object() } }, "", true,
                0 },
        };
        for (const Case &c : cases) {
            const dialogs::GuideSettings s = dialogs::playlist_entry_epg_settings(c.entry);
            QCOMPARE(s.epg_url, c.url);
            QCOMPARE(s.epg_auto, c.auto_);
            QCOMPARE(s.epg_offset, c.offset);
        }
    }

    void source_labels()
    {
        const QList<QPair<QString, QString>> cases {
            { "http://user:pass@Example.com:8080/get.php?x=1", "example.com:8080" },
            { "https://example.com/list.m3u", "example.com" },
            { "file:///home/a/list.m3u", "file:///home/a/list.m3u" },
            { "C:\\lists\\my.m3u", "my.m3u" },
            { "/home/a/b.m3u8", "b.m3u8" },
            { "/home/a/", "/home/a/" },
            { "", "Playlist" },
        };
        for (const auto &[source, label] : cases)
            QCOMPARE(sources::friendly_source_label(source), label);
        QCOMPARE(sources::friendly_source_label("http://h/x", QStringLiteral("Mine")),
            QStringLiteral("Mine"));
        QCOMPARE(sources::friendly_source_label("http://h/x", QString()), QStringLiteral("h"));
    }

    void reopening_only_for_eperm_in_store_builds()
    {
        const auto err = [](int e) { return [e](const QString &) { return e; }; };
        QVERIFY(!dialogs::local_file_needs_reopening("/a/b.m3u", false, err(EPERM)));
        QVERIFY(dialogs::local_file_needs_reopening("/a/b.m3u", true, err(EPERM)));
        QVERIFY(dialogs::local_file_needs_reopening("file:///a/b.m3u", true, err(EPERM)));
        QVERIFY(!dialogs::local_file_needs_reopening("a/b.m3u", true, err(EPERM)));
        QVERIFY(!dialogs::local_file_needs_reopening("/a/b.m3u", true, err(EACCES)));
        QVERIFY(!dialogs::local_file_needs_reopening("/a/b.m3u", true, err(ENOENT)));
        QVERIFY(!dialogs::local_file_needs_reopening("/a/b.m3u", true, err(0)));
        // The real open: a missing file is no reason to choose it again.
        QVERIFY(!dialogs::local_file_needs_reopening("/no/such/file.m3u", true));
    }

    void last_local_dir_falls_back_to_home()
    {
        QTemporaryDir home;
        QDir(home.path()).mkpath("media/tv");
        const QString file = write_file(home.filePath("f.txt"), "x");
        const QList<QPair<Json, QString>> cases {
            { Json { { "lastLocalDir", "~/media/tv" } }, home.filePath("media/tv") },
            { Json { { "lastLocalDir", home.filePath("media").toStdString() } },
                home.filePath("media") },
            { Json { { "lastLocalDir", file.toStdString() } }, home.path() },
            { Json { { "lastLocalDir", "/no/such/dir" } }, home.path() },
            { Json { { "lastLocalDir", 7 } }, home.path() },
            { Json::object(), home.path() },
        };
        for (const auto &[config, expected] : cases)
            QCOMPARE(dialogs::last_local_dir(config, home.path()), expected);
    }

    void typed_paths_and_addresses()
    {
        // What the address field holds: a path to import, or an address.
        const QString home = "/home/ann";
        const QList<QPair<QString, std::optional<QString>>> cases {
            { "http://h/list.m3u", std::nullopt },
            { "HTTPS://h/a.m3u", std::nullopt },
            { "h/list.m3u", std::nullopt }, // no such file: an address
            { "", std::nullopt },
            { "/srv/lists/a.m3u", QString("/srv/lists/a.m3u") },
            { "~/a.m3u", QString("/home/ann/a.m3u") },
            { "~", QString("/home/ann") },
            { "file:///srv/my%20lists/a.m3u", QString("/srv/my lists/a.m3u") },
            { "FILE:///srv/a.m3u", QString("/srv/a.m3u") },
        };
        for (const auto &[typed, expected] : cases)
            QCOMPARE(dialogs::typed_playlist_path(typed, home), expected);
        // A relative name of an existing file is that file.
        QTemporaryDir dir;
        QVERIFY(!write_file(dir.filePath("rel.m3u"), "#EXTM3U\n").isEmpty());
        const QString saved = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const std::optional<QString> relative = dialogs::typed_playlist_path("rel.m3u", home);
        QDir::setCurrent(saved);
        QCOMPARE(relative, std::optional<QString>("rel.m3u"));
    }

    void imported_copy_names()
    {
        QTemporaryDir tmp;
        const QString src = write_file(tmp.filePath("a.m3u8"), "#EXTM3U\n");
        const QString bare = write_file(tmp.filePath("list"), "#EXTM3U\n");
        const QString spaced = write_file(tmp.filePath("My List.m3u"), "#EXTM3U\n");
        const QString dir = tmp.filePath("cfg/playlists"); // made by the copy
        const QList<QPair<QPair<QString, QString>, QString>> cases {
            { { src, " Sports & News " }, "Sports_News.m3u8" },
            { { src, " Sports & News " }, "Sports_News_1.m3u8" },
            { { src, " Sports & News " }, "Sports_News_2.m3u8" },
            { { bare, "***  " }, "playlist.m3u" },
            { { spaced, "" }, "My_List.m3u" },
        };
        for (const auto &[in, name] : cases) {
            const dialogs::CopyResult r = dialogs::copy_playlist_file(in.first, dir, in.second);
            QCOMPARE(r.error, QString());
            QCOMPARE(QFileInfo(r.path).fileName(), name);
            QCOMPARE(QFileInfo(r.path).size(), 8);
        }
        // The first copies stay as they were.
        QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 5);
        QCOMPARE(dialogs::playlist_copy_base("x.m3u", "CON", QStringLiteral("win32")),
            QStringLiteral("_CON"));
        QCOMPARE(dialogs::playlist_copy_suffix("/a/.hidden"), QStringLiteral(".m3u"));
        QCOMPARE(dialogs::playlist_copy_suffix("/a/b."), QStringLiteral(".m3u"));
        QCOMPARE(dialogs::playlist_copy_suffix("/a/b.txt"), QStringLiteral(".txt"));
    }

    void failed_copies_leave_nothing()
    {
        QTemporaryDir tmp;
        const QString src = write_file(tmp.filePath("a.m3u"), QByteArray(3 << 20, 'x'));
        // "playlists" being a file.
        write_file(tmp.filePath("playlists"), "not a folder");
        dialogs::CopyResult r = dialogs::copy_playlist_file(src, tmp.filePath("playlists"), "x");
        QVERIFY(r.path.isEmpty());
        QVERIFY(!r.error.isEmpty());
        // A copy that stops half-way removes what it wrote.
        const QString out = tmp.filePath("out");
        std::atomic<bool> cancel { true };
        r = dialogs::copy_playlist_file(src, out, "x", &cancel);
        QVERIFY(r.path.isEmpty());
        QVERIFY(QDir(out).entryList(QDir::Files).isEmpty());
        QVERIFY(r.cancelled);
        // What is no regular file within the cap is refused before it is
        // opened (a FIFO without a writer would hold the open for good, a
        // device would be copied without end), and nothing is written.
        const QString fifo = tmp.filePath("pipe.m3u");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString big = write_file(tmp.filePath("big.m3u"), QByteArray(1000, 'x'));
        const QString folder = tmp.filePath("s");
        QVERIFY(QDir().mkpath(folder));
        const QList<QPair<QPair<QString, qint64>, QString>> refused {
            { { tmp.filePath("gone.m3u"), 1 << 30 }, "No such file or directory" },
            { { "/dev/zero", 1 << 30 }, "/dev/zero is a device, not a playlist file" },
            { { fifo, 1 << 30 }, fifo + " is a named pipe, not a playlist file" },
            { { folder, 1 << 30 }, folder + " is a folder, not a playlist file" },
            { { big, 999 }, "The playlist is larger than 0 MB" },
        };
        for (const auto &[in, error] : refused) {
            r = dialogs::copy_playlist_file(in.first, out, "x", nullptr, nullptr, in.second);
            QVERIFY2(r.error.contains(error), qPrintable(in.first + ": " + r.error));
            QVERIFY(r.path.isEmpty() && !r.cancelled);
            QVERIFY(QDir(out).entryList(QDir::Files | QDir::System).isEmpty());
        }
        // A file of exactly the cap is taken.
        r = dialogs::copy_playlist_file(big, out, "x", nullptr, nullptr, 1000);
        QCOMPARE(QFileInfo(r.path).size(), 1000);
        QFile::remove(r.path);

        // A full disk: the writes go to /dev/full, which answers as a full
        // disk does; the reason is the system's and the folder is named.
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full >= 0) {
            r = dialogs::copy_playlist_file(src, out, "x", nullptr, nullptr, M3U_PLAYLIST_MAX_BYTES,
                [full](int, const char *data, size_t size) { return ::write(full, data, size); });
            ::close(full);
            QCOMPARE(r.error, QString("[Errno 28] No space left on device: '%1'").arg(out));
            QVERIFY(r.path.isEmpty() && !r.cancelled);
            QCOMPARE(entries(out), QStringList());
        }

        if (::geteuid() == 0)
            QSKIP("permissions do not bind root: the unwritable folder is left out");
        const QString locked = tmp.filePath("locked");
        QDir().mkpath(locked);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        r = dialogs::copy_playlist_file(src, locked, "x");
        QVERIFY(r.path.isEmpty());
        QVERIFY(!r.error.isEmpty());
        QVERIFY(QDir(locked).entryList(QDir::Files).isEmpty());
    }

    void killed_copy_leaves_no_playlist_name()
    {
        QTemporaryDir tmp;
        const QString src = write_file(tmp.filePath("a.m3u"), QByteArray(9 << 20, 'x'));
        const QString dir = tmp.filePath("playlists");
        QVERIFY(QDir().mkpath(dir));
        const QString earlier = write_file(QDir(dir).filePath("Earlier.m3u"), "#EXTM3U\n");
        // Named as the copies name their temporary files, but not one of them.
        const QString lookalike = write_file(QDir(dir).filePath(".~import-zz.part"), "x");

        // A child copies and is killed by its writer after the first block.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(KILLED_COPY_ENV, src + QLatin1Char('\n') + dir);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Part of the file lies under a temporary name; none under "Killed".
        QStringList left = entries(dir);
        QCOMPARE(left.size(), 3);
        QVERIFY(left.contains("Earlier.m3u") && left.contains(".~import-zz.part"));
        left.removeAll("Earlier.m3u");
        left.removeAll(".~import-zz.part");
        QVERIFY2(sources::is_import_temp_name(left.first()), qPrintable(left.first()));
        QCOMPARE(QFileInfo(QDir(dir).filePath(left.first())).size(), dialogs::IMPORT_COPY_BLOCK);

        // A copy running meanwhile holds its own temporary file locked.
        const sources::ImportTempFile running = sources::create_import_temp(dir);
        QVERIFY(running.fd >= 0);
        QVERIFY(sources::is_import_temp_name(QFileInfo(running.path).fileName()));

        // The next start clears the killed copy's leftover only.
        QCOMPARE(sources::remove_interrupted_imports(dir), 1);
        QCOMPARE(entries(dir),
            sorted({ ".~import-zz.part", QFileInfo(running.path).fileName(), "Earlier.m3u" }));
        ::close(running.fd);
        QCOMPARE(sources::remove_interrupted_imports(dir), 1);
        QCOMPARE(entries(dir), sorted({ ".~import-zz.part", "Earlier.m3u" }));
        QVERIFY(QFileInfo::exists(earlier) && QFileInfo::exists(lookalike));

        // The name the killed copy would have taken is still free.
        const dialogs::CopyResult r = dialogs::copy_playlist_file(src, dir, "Killed");
        QCOMPARE(QFileInfo(r.path).fileName(), QStringLiteral("Killed.m3u"));
        QCOMPARE(QFileInfo(r.path).size(), QFileInfo(src).size());
    }

    // The source changes while its copy is written: a copy of no one state
    // of the file is refused in words and leaves nothing in the folder; a
    // file left as it was is copied.
    void changed_source_is_refused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refused");
        QTest::newRow("left as it was") << "none" << false;
        QTest::newRow("cut short") << "shrink" << true;
        QTest::newRow("grown") << "grow" << true;
        QTest::newRow("rewritten, same size") << "touch" << true;
        QTest::newRow("replaced by another file") << "replace" << true;
        QTest::newRow("removed once read") << "remove" << false;
    }
    void changed_source_is_refused()
    {
        QFETCH(QString, change);
        QFETCH(bool, refused);
        QTemporaryDir tmp;
        // Two blocks: the change comes between their reads.
        const QByteArray body = "#EXTM3U\n" + QByteArray(int(sources::PLAYLIST_READ_SLICE), 'x');
        const QString src = write_file(tmp.filePath("a.m3u"), body);
        const QByteArray native = QFile::encodeName(src);
        const QString out = tmp.filePath("playlists");
        bool changed = false;
        bool change_made = false;
        const auto writer = [&](int fd, const char *data, size_t size) {
            if (!std::exchange(changed, true)) {
                if (change == "shrink") {
                    change_made = ::truncate(native.constData(), 100) == 0;
                } else if (change == "grow") {
                    QFile f(src);
                    change_made = f.open(QIODevice::Append)
                        && f.write("#EXTINF:-1,More\nhttp://h/more\n") > 0;
                } else if (change == "touch") {
                    const struct timespec times[2] = { { 0, UTIME_OMIT }, { 12345, 0 } };
                    change_made = ::utimensat(AT_FDCWD, native.constData(), times, 0) == 0;
                } else if (change == "replace") {
                    const QString other = write_file(tmp.filePath("b.m3u"), body);
                    change_made
                        = ::rename(QFile::encodeName(other).constData(), native.constData()) == 0;
                } else if (change == "remove") {
                    change_made = ::unlink(native.constData()) == 0;
                } else {
                    change_made = true;
                }
            }
            return ::write(fd, data, size);
        };
        const dialogs::CopyResult r = dialogs::copy_playlist_file(
            src, out, "Changed", nullptr, nullptr, M3U_PLAYLIST_MAX_BYTES, writer);
        QVERIFY(changed && change_made);
        QVERIFY(!r.cancelled);
        if (refused) {
            QCOMPARE(r.error, QStringLiteral("The file changed while it was being copied"));
            QVERIFY(r.path.isEmpty());
            QCOMPARE(entries(out), QStringList());
        } else {
            QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
            QCOMPARE(entries(out), QStringList { "Changed.m3u" });
            QCOMPARE(QFileInfo(r.path).size(), body.size());
        }
    }

    // The prune takes from the playlists folder only what no saved playlist
    // names (by its path, or another spelling of it) and no running copy
    // holds: a copy this run made is held even before it is named, and a
    // link, a folder or a copy's temporary file is never taken.
    void orphaned_copies_go_at_the_prune()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath("playlists");
        QVERIFY(QDir().mkpath(dir));
        const QString src = write_file(tmp.filePath("a.m3u"), "#EXTM3U\n");
        const QString named = write_file(QDir(dir).filePath("Named.m3u"), "#EXTM3U\n");
        const QString spelled = write_file(QDir(dir).filePath("Spelled.m3u"), "#EXTM3U\n");
        write_file(QDir(dir).filePath("Orphan.m3u"), "#EXTM3U\n");
        write_file(QDir(dir).filePath(".~import-0badf00d.part"), "#EXT");
        QVERIFY(QFile::link(src, QDir(dir).filePath("Link.m3u")));
        QVERIFY(QDir().mkpath(QDir(dir).filePath("Folder")));
        const dialogs::CopyResult held = dialogs::copy_playlist_file(src, dir, "Held");
        QVERIFY(!held.path.isEmpty());
        const Json saved { { "Named",
                               Json { { "mode", "file" }, { "value", named.toStdString() } } },
            { "Spelled", (QFileInfo(dir).path() + "/./playlists//Spelled.m3u").toStdString() },
            { "Address", "http://127.0.0.1:9/list.m3u" } };
        QCOMPARE(sources::remove_orphaned_imports(dir, saved), 1);
        QCOMPARE(entries(dir),
            sorted(
                { ".~import-0badf00d.part", "Held.m3u", "Link.m3u", "Named.m3u", "Spelled.m3u" }));
        QVERIFY(QFileInfo::exists(src) && QFileInfo::exists(spelled));
    }

    // A held copy goes when a merge drops the record that named it (another
    // running copy took its name); a removal made here, or a record never
    // saved, leaves it to the prune.
    void held_copy_goes_when_a_merge_drops_its_name()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath("playlists");
        const QString src = write_file(tmp.filePath("a.m3u"), "#EXTM3U\n");
        const QString mine = dialogs::copy_playlist_file(src, dir, "News").path;
        const QString theirs = dialogs::copy_playlist_file(src, dir, "News").path;
        const QString removed_here = dialogs::copy_playlist_file(src, dir, "Old").path;
        const QString never_saved = dialogs::copy_playlist_file(src, dir, "Draft").path;
        const int owner = 0;
        for (const QString &path : { mine, removed_here, never_saved })
            sources::claim_imported_copy(&owner, path);
        const auto follow = [&](const Json &saved, bool merged) {
            return sources::follow_saved_playlists(&owner, saved, merged);
        };
        const auto record = [](const QString &path) {
            return Json { { "mode", "file" }, { "value", path.toStdString() } };
        };
        Json saved { { "News", record(mine) }, { "Old", record(removed_here) } };
        QCOMPARE(follow(saved, false), 0);
        // Removed here: not a merge.
        saved.erase("Old");
        QCOMPARE(follow(saved, false), 0);
        QCOMPARE(follow(saved, true), 0);
        // The other copy's save took the name.
        saved["News"] = record(theirs);
        QCOMPARE(follow(saved, true), 1);
        QCOMPARE(entries(dir), sorted({ "Draft.m3u", "News_1.m3u", "Old.m3u" }));
        QVERIFY(QFileInfo(theirs).fileName() == "News_1.m3u" && QFileInfo::exists(never_saved));
    }

    void copies_keep_permission_bits()
    {
        QTemporaryDir tmp;
        const QString src = write_file(tmp.filePath("a.m3u"), "#EXTM3U\n");
        ::chmod(QFile::encodeName(src).constData(), 0640);
        const dialogs::CopyResult r = dialogs::copy_playlist_file(src, tmp.filePath("p"), "A");
        QCOMPARE(QFileInfo(r.path).permissions(), QFileInfo(src).permissions());
    }

    void human_sizes()
    {
        const QList<QPair<double, QString>> cases {
            { -5, "0 B" },
            { 0, "0 B" },
            { 2, "0 B" },
            { 3, "3 B" },
            { 1023, "1023 B" },
            { 1024, "1.0 KB" },
            { 1536, "1.5 KB" },
            { 1048575, "1024.0 KB" },
            { 1048576, "1.0 MB" },
            { 1099511627775.0, "1024.0 GB" },
            { 1099511627776.0, "1.0 TB" },
            { 5 * 1099511627776.0, "5.0 TB" },
        };
        for (const auto &[n, text] : cases)
            QCOMPARE(dialogs::human_size(n), text);
    }

    void status_lines()
    {
        const QString guide = "Last TV guide update: 2024-05-01 10:00:00";
        struct Case
        {
            Json entry;
            bool inflight;
            std::optional<double> age;
            bool local;
            QString text;
        };
        const Json with_guide { { "mode", "url" }, { "value", "http://h/l.m3u" },
            { "epg_last_update", "2024-05-01 10:00:00" }, { "epg_size", 1536 },
            { "cache_size", 2048 } };
        Json failed = with_guide;
        failed["epg_last_error"] = "boom";
        failed["cache_last_error"] = "404 Client Error";
        Json zero = with_guide;
        zero["epg_size"] = 0;
        zero["cache_size"] = 0;
        const QList<Case> cases {
            { with_guide, true, 10, false, "Updating TV guide..." },
            { with_guide, false, 10, false,
                bullet(guide, "1.5 KB") + "\nPlaylist: " + bullet("Updated just now", "2.0 KB") },
            { failed, false, 7200, false,
                bullet(bullet(guide, "1.5 KB"), "Error: boom") + "\nPlaylist: "
                    + bullet(bullet("Updated 2 hours ago", "2.0 KB"), "Error: 404 Client Error") },
            { zero, false, 120, false, guide + "\nPlaylist: Updated 2 minutes ago" },
            { "http://h/bare.m3u", false, std::nullopt, false, "Playlist: Not cached" },
            // The last download's failure left no copy: its reason is shown.
            { Json { { "mode", "url" }, { "value", "http://h/gone.m3u" },
                  { "cache_last_error", "Playlist not found on the server" } },
                false, std::nullopt, false,
                "Playlist: " + bullet("Not cached", "Error: Playlist not found on the server") },
            { Json { { "mode", "file" }, { "value", "/x/a.m3u" } }, false, std::nullopt, true,
                "TV guide not updated" },
            { Json { { "mode", "file" }, { "value", "/x/a.m3u" },
                  { "epg_last_update", "2024-05-01 10:00:00" } },
                false, std::nullopt, true, guide },
            { Json { { "mode", "url" }, { "value", "" } }, false, std::nullopt, false,
                "TV guide not updated" },
            // Wrong types read as absent.
            { Json { { "value", "http://h" }, { "epg_size", "big" }, { "cache_size", true },
                  { "epg_last_update", 5 } },
                false, 100, false, "Playlist: Updated 1 minute ago" },
        };
        for (const Case &c : cases)
            QCOMPARE(dialogs::playlist_status_text(c.entry, c.inflight, c.age, c.local), c.text);
        QCOMPARE(
            dialogs::xtream_status_text(Json(), false), QStringLiteral("TV guide not updated"));
        QCOMPARE(dialogs::xtream_status_text(Json::object(), false),
            QStringLiteral("TV guide not updated"));
        QCOMPARE(dialogs::xtream_status_text(failed, false),
            bullet(bullet(guide, "1.5 KB"), "Error: boom"));
        QCOMPARE(dialogs::xtream_status_text(failed, true), QStringLiteral("Updating TV guide..."));
    }

    void epoch_texts()
    {
        const QList<QPair<Json, QString>> cases {
            { 86400, "1970-01-02 00:00:00 UTC" },
            { 86400.9, "1970-01-02 00:00:00 UTC" },
            { " 86400 ", "1970-01-02 00:00:00 UTC" },
            { "+86400", "1970-01-02 00:00:00 UTC" },
            { nullptr, "Unknown" },
            { 0, "Unknown" },
            { -5, "Unknown" },
            { "0", "Unknown" },
            { "", "" },
            { "unlimited", "unlimited" },
            { "1.5", "1.5" },
            // Out of range: shown as it came.
            { 99999999999999LL, "99999999999999" },
        };
        for (const auto &[value, text] : cases)
            QCOMPARE(dialogs::fmt_epoch(value), text);
    }

    void info_box_rows()
    {
        const Json answer = Json::parse(R"({
            "user_info": {"username": "<b>x</b>", "password": "secret", "status": "Active",
                "message": "", "auth": 1, "exp_date": "86400", "created_at": null,
                "active_cons": 0, "max_connections": "0", "is_trial": "0",
                "allowed_output_formats": ["m3u8", "ts"]},
            "server_info": {"url": "srv.example", "port": "8080", "https_port": -5,
                "rtmp_port": null, "server_protocol": "http", "timestamp_now": 86400,
                "timezone": "Europe/Paris"}})");
        const QStringList rows
            = dialogs::xtream_info_html(answer, "joe", "http://srv").split("<br>");
        QCOMPARE(rows.size(), 18);
        const QString bullets(8, QChar(0x2022));
        const QStringList expected {
            "<b>Username:</b> &lt;b&gt;x&lt;/b&gt;",
            "<b>Password:</b> " + bullets,
            "<b>Status:</b> Active",
            "<b>Message:</b> -",
            "<b>Auth:</b> 1",
            "<b>Expires:</b> 1970-01-02 00:00:00 UTC",
            "<b>Created:</b> Unknown",
            "<b>Active Connections:</b> -",
            "<b>Max Connections:</b> 0",
            "<b>Trial:</b> 0",
            "<b>Allowed Formats:</b> m3u8, ts",
            dialogs::XTREAM_INFO_RULE,
            "<b>URL:</b> srv.example",
            "<b>Port:</b> 8080",
            "<b>HTTPS Port:</b> -5",
            "<b>RTMP Port:</b> -",
            "<b>Protocol:</b> http",
            "<b>Server Time:</b> 1970-01-02 00:00:00 UTC (Europe/Paris)",
        };
        QCOMPARE(rows, expected);
        QVERIFY(!rows.join("").contains("secret"));

        // A JSON list: the account's own values, and dashes for the empty epochs too.
        const QStringList list_rows
            = dialogs::xtream_info_html(Json::array({ 1, 2 }), "joe", "http://srv").split("<br>");
        QCOMPARE(list_rows.size(), 18);
        QCOMPARE(list_rows[0], QStringLiteral("<b>Username:</b> joe"));
        QCOMPARE(list_rows[2], QStringLiteral("<b>Status:</b> -"));
        QCOMPARE(list_rows[5], QStringLiteral("<b>Expires:</b> -"));
        QCOMPARE(list_rows[6], QStringLiteral("<b>Created:</b> -"));
        QCOMPARE(list_rows[10], QStringLiteral("<b>Allowed Formats:</b> -"));
        QCOMPARE(list_rows[12], QStringLiteral("<b>URL:</b> http://srv"));
        QCOMPARE(list_rows[17], QStringLiteral("<b>Server Time:</b> - (UTC)"));
        // Maps of the wrong type read as empty.
        const QStringList odd = dialogs::xtream_info_html(
            Json { { "user_info", "x" }, { "server_info", Json::array() } }, "joe", "http://srv")
                                    .split("<br>");
        QCOMPARE(odd, list_rows);
    }
};

int main(int argc, char **argv)
{
    // The child of killed_copy_leaves_no_playlist_name: dies mid-copy, as a
    // program killed by the user does.
    if (const char *job = std::getenv(KILLED_COPY_ENV)) {
        const QStringList parts = QString::fromLocal8Bit(job).split(QLatin1Char('\n'));
        dialogs::copy_playlist_file(parts.value(0), parts.value(1), QStringLiteral("Killed"),
            nullptr, nullptr, M3U_PLAYLIST_MAX_BYTES, [](int fd, const char *data, size_t size) {
                const ssize_t n = ::write(fd, data, size);
                ::raise(SIGKILL);
                return n;
            });
        return 1;
    }
    QCoreApplication app(argc, argv);
    TestSourceRules test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_source_rules.moc"
