// The program's folders, the move of media files left by earlier versions,
// and the resource lookup.

#include "app_folders.h"
#include "debug.h"
#include "fsutil.h"
#include "stdout_capture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>

namespace {

// Parent folders are made first, so a test can name a deep path in an empty temporary folder.
// QVERIFY returns from this helper alone: a failed open marks the test as failed, but the calling
// test runs on.
void write_file(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The marker sets a file that cannot be opened apart from one that is empty, so a comparison fails
// with a readable value.
QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Hidden and System entries are listed too, so a leftover dot file, a pipe or a dangling link
// shows up in the comparison. Sorting by name gives a fixed order to compare with. A folder that
// does not exist also gives an empty list, so an empty result does not prove that the folder is
// there.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                   | QDir::System,
                               QDir::Name);
}

// Builds the environment from nothing but HOME and the given NAME=value strings, so the variables
// of the machine running the test have no say. The split is at the first equals sign:
// "SNAP_USER_COMMON=" gives a variable that is set but empty, and later equals signs stay in the
// value.
platform::PathInputs inputs_with(const QString &home, const QStringList &vars)
{
    platform::Env env;
    env.insert(QStringLiteral("HOME"), home);
    for (const QString &v : vars)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    return platform::PathInputs(env);
}

// The move that fails as it does between two file systems.
void cross_device_rename(const QString &from, const QString &)
{
    // EXDEV is the error rename() gives across file systems. Throwing it here lets the copying
    // branch run inside a single temporary folder.
    throw platform::OSError(QStringLiteral("Invalid cross-device link: ") + from, EXDEV);
}

} // namespace

// Checks the folder functions against real files in a fresh temporary folder per test. The media
// tests either call the public getters, with an environment from inputs_with(), or call
// _migrate_legacy_media_dir() directly, where the rename step can be replaced by one that throws.
// Results are read back from the disk and from captured standard output.
class TestAppFolders : public QObject
{
    Q_OBJECT

private slots:
    // A skipped migration is reported as a debug line, so the switch must be on for the tests that
    // expect the line, and for an empty capture to mean that nothing was reported.
    void init() { platform::DEBUG = true; }
    void cleanup() { platform::DEBUG = false; }
    void config_dir();
    void override_skips_existing_names();
    void override_without_legacy_creates_nothing();
    void legacy_is_a_file();
    void legacy_link_to_new_folder();
    void legacy_link_to_other_folder();
    void empty_legacy_removed();
    void platform_road_moves_nothing();
    void fallback_road_moves_legacy();
    void cross_device_move_copies();
    void failed_copy_leaves_no_partial_target();
    void non_os_rename_error_is_logged();
    void resource_lookup();
};

void TestAppFolders::config_dir()
{
    QTemporaryDir dir;
    // SNAP_USER_COMMON wins even outside a snap.
    QCOMPARE(get_config_dir(inputs_with(dir.path(), {"SNAP_USER_COMMON=/s/common"})),
             QStringLiteral("/s/common"));
    QCOMPARE(get_config_dir(inputs_with(dir.path(), {"SNAP_USER_COMMON=/s/common"}), false),
             QStringLiteral("/s/common"));
    // An empty SNAP_USER_COMMON counts as not set, so the choice falls to XDG_DATA_HOME.
    QCOMPARE(get_config_dir(inputs_with(dir.path(), {"XDG_DATA_HOME=/x", "SNAP_USER_COMMON="})),
             QStringLiteral("/x/TavrinoPlayer"));
    // With false as the last argument XDG_DATA_HOME is passed over and the path is built from
    // HOME.
    QCOMPARE(get_config_dir(inputs_with(dir.path(), {"XDG_DATA_HOME=/x"}), false),
             dir.path() + "/.local/share/TavrinoPlayer");
    // Asking for the path must not create it.
    QVERIFY(!QFileInfo::exists(dir.path() + "/.local"));
}

void TestAppFolders::override_skips_existing_names()
{
    QTemporaryDir dir;
    const QString rec = dir.filePath("m/rec");
    // a.ts exists on both sides and b.ts only in the old folder, so one call shows both the clash
    // and the plain move.
    write_file(rec + "/TAVRINO_PLAYER/a.ts", "old a");
    write_file(rec + "/TAVRINO_PLAYER/b.ts", "old b");
    write_file(rec + "/a.ts", "new a");

    StdoutCapture out;
    QCOMPARE(get_recordings_dir(inputs_with(dir.path(), {"IPTV_RECORDINGS_DIR=" + rec})), rec);
    // A name clash is an ordinary outcome and prints nothing.
    QCOMPARE(out.take(), QByteArray());
    QCOMPARE(read_file(rec + "/a.ts"), QByteArray("new a"));
    QCOMPARE(read_file(rec + "/b.ts"), QByteArray("old b"));
    // The old a.ts stays where it was, and its folder with it, because removing the folder would
    // lose the recording.
    QCOMPARE(entries(rec + "/TAVRINO_PLAYER"), QStringList{"a.ts"});

    // Screenshots take the same road with their own variable.
    const QString shots = dir.filePath("shots");
    write_file(shots + "/TAVRINO_PLAYER/s.png", "png");
    QCOMPARE(get_screenshots_dir(inputs_with(dir.path(), {"IPTV_SCREENSHOTS_DIR=" + shots})),
             shots);
    // Without a clash the old folder ends up empty and is removed as well.
    QCOMPARE(entries(shots), QStringList{"s.png"});
}

void TestAppFolders::override_without_legacy_creates_nothing()
{
    QTemporaryDir dir;
    // Two levels are missing, so the check below also catches a parent folder made on the way.
    const QString rec = dir.filePath("not/there");
    QCOMPARE(get_recordings_dir(inputs_with(dir.path(), {"IPTV_RECORDINGS_DIR=" + rec})), rec);
    QVERIFY(!QFileInfo::exists(dir.filePath("not")));
}

void TestAppFolders::legacy_is_a_file()
{
    QTemporaryDir dir;
    write_file(dir.filePath("legacy"), "not a folder");
    StdoutCapture out;
    _migrate_legacy_media_dir(dir.filePath("new"), dir.filePath("legacy"));
    QCOMPARE(out.take(), QByteArray());
    QVERIFY(!QFileInfo::exists(dir.filePath("new")));
    QCOMPARE(read_file(dir.filePath("legacy")), QByteArray("not a folder"));
}

void TestAppFolders::legacy_link_to_new_folder()
{
    QTemporaryDir dir;
    write_file(dir.filePath("new/a.ts"), "a");
    QVERIFY(QFile::link(dir.filePath("new"), dir.filePath("legacy")));
    StdoutCapture out;
    // Also through a path that names the new folder in another way.
    _migrate_legacy_media_dir(dir.filePath("new/../new"), dir.filePath("legacy"));
    // Here the old and new folders are one and the same. The migration must notice this by what
    // the paths resolve to, not by their text, and leave both files and link alone.
    QCOMPARE(out.take(), QByteArray());
    QCOMPARE(entries(dir.filePath("new")), QStringList{"a.ts"});
    QVERIFY(QFileInfo(dir.filePath("legacy")).isSymLink());
}

void TestAppFolders::legacy_link_to_other_folder()
{
    QTemporaryDir dir;
    write_file(dir.filePath("old/a.ts"), "a");
    QVERIFY(QFile::link(dir.filePath("old"), dir.filePath("legacy")));
    _migrate_legacy_media_dir(dir.filePath("new"), dir.filePath("legacy"));
    QCOMPARE(entries(dir.filePath("new")), QStringList{"a.ts"});
    // The link is not a folder to remove; the folder behind it is emptied.
    QVERIFY(QFileInfo(dir.filePath("legacy")).isSymLink());
    QCOMPARE(entries(dir.filePath("old")), QStringList());
}

void TestAppFolders::empty_legacy_removed()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("legacy")));
    // An old folder that exists, even an empty one, is enough for the new folder to be created,
    // missing parents included.
    _migrate_legacy_media_dir(dir.filePath("deep/new"), dir.filePath("legacy"));
    QVERIFY(QFileInfo(dir.filePath("deep/new")).isDir());
    QVERIFY(!QFileInfo::exists(dir.filePath("legacy")));
}

void TestAppFolders::platform_road_moves_nothing()
{
    QTemporaryDir dir;
    write_file(dir.filePath("Videos/TAVRINO_PLAYER/x.ts"), "x");
    const platform::PathInputs in = inputs_with(dir.path(), {"XDG_VIDEOS_DIR=" + dir.filePath("v"),
                                                             "XDG_PICTURES_DIR=" + dir.filePath("p")});
    // The unqualified call is the program's own function, the qualified one the platform's; on
    // this road both must agree.
    QCOMPARE(get_recordings_dir(in), platform::get_recordings_dir(std::nullopt, in));
    QCOMPARE(get_recordings_dir(in), dir.filePath("v/Tarkel Player"));
    QCOMPARE(get_screenshots_dir(in), dir.filePath("p/Tarkel Player"));
    // Neither v nor p was created, and the old folder under HOME kept its file.
    QCOMPARE(entries(dir.path()), QStringList{"Videos"});
    QCOMPARE(entries(dir.filePath("Videos/TAVRINO_PLAYER")), QStringList{"x.ts"});
}

void TestAppFolders::fallback_road_moves_legacy()
{
    QTemporaryDir dir;
    write_file(dir.filePath("Videos/TAVRINO_PLAYER/x.ts"), "x");
    write_file(dir.filePath("Videos/TAVRINO_PLAYER/sub/y.ts"), "y");
    write_file(dir.filePath("Pictures/TAVRINO_PLAYER/s.png"), "s");
    // The variable points elsewhere to show that the fallback road ignores it and uses Videos
    // under HOME.
    const platform::PathInputs in = inputs_with(dir.path(), {"XDG_VIDEOS_DIR=/elsewhere"});
    QCOMPARE(get_recordings_dir(in, false), dir.filePath("Videos/Tarkel Player"));
    QCOMPARE(get_screenshots_dir(in, false), dir.filePath("Pictures/Tarkel Player"));
    QCOMPARE(entries(dir.filePath("Videos")), QStringList{"Tarkel Player"});
    QCOMPARE(read_file(dir.filePath("Videos/Tarkel Player/sub/y.ts")), QByteArray("y"));
    QCOMPARE(entries(dir.filePath("Pictures/Tarkel Player")), QStringList{"s.png"});
    // Once moved, a second call finds nothing to do.
    QCOMPARE(get_recordings_dir(in, false), dir.filePath("Videos/Tarkel Player"));
    QCOMPARE(entries(dir.filePath("Videos/Tarkel Player")), (QStringList{"sub", "x.ts"}));
}

void TestAppFolders::cross_device_move_copies()
{
    QTemporaryDir dir;
    write_file(dir.filePath("legacy/rec.ts"), "recording");
    write_file(dir.filePath("legacy/clips/a.ts"), "clip a");
    // The link text is relative, so it names the a.ts beside the link wherever the folder goes.
    QVERIFY(QFile::link("a.ts", dir.filePath("legacy/clips/latest")));
    const QDateTime old_time = QDateTime::currentDateTimeUtc().addDays(-30);
    {
        // The block closes the file before the migration starts; setFileTime() needs it open.
        QFile f(dir.filePath("legacy/rec.ts"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old_time, QFileDevice::FileModificationTime));
    }

    StdoutCapture out;
    _migrate_legacy_media_dir(dir.filePath("new"), dir.filePath("legacy"), cross_device_rename);
    QCOMPARE(out.take(), QByteArray());
    QCOMPARE(entries(dir.filePath("new")), (QStringList{"clips", "rec.ts"}));
    QCOMPARE(read_file(dir.filePath("new/rec.ts")), QByteArray("recording"));
    // Thirty days back, the time cannot be mistaken for that of a fresh copy. Whole seconds are
    // compared, so a lost fraction does not matter.
    QCOMPARE(QFileInfo(dir.filePath("new/rec.ts")).lastModified().toSecsSinceEpoch(),
             old_time.toSecsSinceEpoch());
    QCOMPARE(read_file(dir.filePath("new/clips/a.ts")), QByteArray("clip a"));
    // symLinkTarget() gives an absolute path worked out from the link's own folder. A target under
    // new shows that the link was copied as a link and no longer leads to the old folder.
    QCOMPARE(QFileInfo(dir.filePath("new/clips/latest")).symLinkTarget(),
             dir.filePath("new/clips/a.ts"));
    QVERIFY(!QFileInfo::exists(dir.filePath("legacy")));
}

void TestAppFolders::failed_copy_leaves_no_partial_target()
{
    QTemporaryDir dir;
    // A folder whose copy fails halfway: a.ts copies, the pipe cannot.
    write_file(dir.filePath("legacy/clips/a.ts"), "clip a");
    const QString pipe = dir.filePath("legacy/clips/z.pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    StdoutCapture out;
    _migrate_legacy_media_dir(dir.filePath("new"), dir.filePath("legacy"), cross_device_rename);
    const QByteArray printed = out.take();
    QVERIFY2(printed.startsWith("[DEBUG] [paths] legacy media migration skipped: "), printed);
    QCOMPARE(printed.count('\n'), 1);
    // The a.ts already copied is gone again, together with the clips folder begun for it.
    QCOMPARE(entries(dir.filePath("new")), QStringList());
    QCOMPARE(entries(dir.filePath("legacy/clips")), (QStringList{"a.ts", "z.pipe"}));

    // The next attempt is not blocked by anything the failed one left.
    QVERIFY(QFile::remove(pipe));
    // A half-filled clips folder left in new would now count as an existing name, and the old one
    // would be skipped.
    _migrate_legacy_media_dir(dir.filePath("new"), dir.filePath("legacy"), cross_device_rename);
    QCOMPARE(entries(dir.filePath("new")), QStringList{"clips"});
    QCOMPARE(read_file(dir.filePath("new/clips/a.ts")), QByteArray("clip a"));
    QVERIFY(!QFileInfo::exists(dir.filePath("legacy")));
}

void TestAppFolders::non_os_rename_error_is_logged()
{
    QTemporaryDir dir;
    write_file(dir.filePath("legacy/a.ts"), "a");
    StdoutCapture out;
    _migrate_legacy_media_dir(dir.filePath("new"), dir.filePath("legacy"),
                              [](const QString &, const QString &) {
                                  // This is not an OSError with EXDEV, so there is no fallback to
                                  // copying: the file stays in place and the exception's text ends
                                  // the debug line.
                                  throw std::runtime_error("bad move");
                              });
    QCOMPARE(out.take(), QByteArray("[DEBUG] [paths] legacy media migration skipped: bad move\n"));
    QCOMPARE(entries(dir.filePath("legacy")), QStringList{"a.ts"});
    QCOMPARE(entries(dir.filePath("new")), QStringList());
}

void TestAppFolders::resource_lookup()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    write_file(root + "/src/resources/only_here.png", "r");
    QCOMPARE(get_resource_path("only_here.png", false, root), root + "/src/resources/only_here.png");
    // A name found nowhere still gives a path directly under the root, not an empty string.
    QCOMPARE(get_resource_path("nowhere.png", false, root), root + "/nowhere.png");
    QCOMPARE(get_resource_path("nowhere-at-all.png", true, root), root + "/nowhere-at-all.png");

    write_file(root + "/src/resources/icons/app.png", "tree");
    QCOMPARE(get_icon_path("app.png", false, root), root + "/src/resources/icons/app.png");
    write_file(root + "/app.png", "beside");
    // The same icon now exists in both places, and the one directly under the root wins over the
    // resources tree.
    QCOMPARE(get_icon_path("app.png", false, root), root + "/app.png");
    QCOMPARE(get_icon_path("nowhere.png", false, root), root + "/nowhere.png");

    // With the platform rules a name missing from the project's resources is
    // still found beside the program.
    QCOMPARE(get_icon_path("app.png", true, root), QFileInfo::exists(platform::get_icon_path("app.png"))
                                                       ? platform::get_icon_path("app.png")
                                                       : root + "/app.png");
    write_file(root + "/beside-only.txt", "b");
    QCOMPARE(get_resource_path("beside-only.txt", true, root), root + "/beside-only.txt");
}

// No GUI application is created, so the test runs without a display.
QTEST_GUILESS_MAIN(TestAppFolders)
#include "test_app_folders.moc"
