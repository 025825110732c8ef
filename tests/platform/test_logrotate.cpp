/*
 * Checks the clean-up of old per-process stderr logs and the redirection of stderr into such a
 * log. The clean-up tests fill a temporary folder with entries of chosen names and ages, run the
 * rotation and compare both the returned count and what is left. Most of them pass a fixed time
 * and process id, so the results don't depend on the clock. The redirection test swaps the real
 * stderr of the test process and has to put it back before it checks anything.
 */
#include "logrotate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// A fixed present in seconds since the epoch. File times are set relative to it and it is passed
// to the rotation as the current time.
constexpr double NOW = 1700000000.0;
constexpr double DAY = 86400.0;

// Creates a file (or, with `link_to`, a symbolic link) and sets its own
// modification time, not following links.
void make_entry(const QString &path, double mtime, const QString &link_to = {})
{
    if (link_to.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    } else {
        QVERIFY(QFile::link(link_to, path));
    }
    // The file object above has gone out of scope and is closed by now, so no late write can
    // replace the time set here. Both slots, access and modification, get the same whole second.
    timespec times[2];
    times[0].tv_sec = time_t(mtime);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    QCOMPARE(
        utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

} // namespace

class TestLogRotate : public QObject
{
    Q_OBJECT

private slots:
    void names_and_ages()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The rotation is called without an age below, so this mirrors its default of seven days:
        // 1700000000 - 604800 = 1699395200. A file of exactly that time stays, and one dated
        // 1699395199 goes.
        const double cutoff = NOW - 7 * DAY;
        const double old = cutoff - 100 * DAY;
        struct Case
        {
            const char *name;
            double mtime;
            bool kept;
        };
        // Process ids are compared as numbers, so 0042 belongs to process 42 and is kept. The
        // 23-digit id fits no 64-bit integer, yet its file must still be deleted. Names differing
        // in case, suffix or digits don't match the pattern and stay however old they are.
        const Case cases[] = {
            { "TarkelPlayer-stderr-42.log", old, true }, // own process
            { "TarkelPlayer-stderr-0042.log", old, true }, // own process, leading zeros
            { "TarkelPlayer-stderr-100.log", cutoff, true }, // exactly at the cut-off
            { "TarkelPlayer-stderr-101.log", cutoff - 1, false }, // a second older
            { "TarkelPlayer-stderr-102.log", NOW - DAY, true }, // recent
            { "TarkelPlayer-stderr-0007.log", old, false },
            { "TarkelPlayer-stderr-99999999999999999999999.log", old, false },
            { "tarkelplayer-stderr-12.log", old, true },
            { "TarkelPlayer-stderr-12.log.bak", old, true },
            { "TarkelPlayer-stderr-.log", old, true },
            { "TarkelPlayer-stderr-12a.log", old, true },
            { "other.txt", old, true },
        };
        for (const Case &c : cases)
            make_entry(dir.filePath(QString::fromLatin1(c.name)), c.mtime);
        // A link with a matching name, old itself and pointing at an old file.
        make_entry(dir.filePath(QStringLiteral("TarkelPlayer-stderr-200.log")), old,
            dir.filePath(QStringLiteral("other.txt")));
        // A folder with a matching name.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TarkelPlayer-stderr-300.log")));

        // The three are 101, 0007 and the 23-digit id. The link and the folder have matching names
        // but are not counted.
        QCOMPARE(rotate_stderr_logs(dir.path(), NOW, 42), 3);

        for (const Case &c : cases)
            QVERIFY2(
                QFileInfo::exists(dir.filePath(QString::fromLatin1(c.name))) == c.kept, c.name);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("TarkelPlayer-stderr-200.log"))).isSymLink());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("TarkelPlayer-stderr-300.log"))).isDir());
        // Nothing old enough is left: a second run deletes nothing.
        QCOMPARE(rotate_stderr_logs(dir.path(), NOW, 42), 0);
    }

    void zero_age_deletes_everything_before_now()
    {
        QTemporaryDir dir;
        make_entry(dir.filePath(QStringLiteral("TarkelPlayer-stderr-1.log")), NOW - 1);
        make_entry(dir.filePath(QStringLiteral("TarkelPlayer-stderr-2.log")), NOW);
        // With an age of zero the cut-off is NOW itself. The file one second older goes, and the
        // one dated NOW stays, because the comparison is strict.
        QCOMPARE(rotate_stderr_logs(dir.path(), NOW, 42, 0.0), 1);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("TarkelPlayer-stderr-1.log"))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("TarkelPlayer-stderr-2.log"))));
    }

    void missing_or_empty_folder()
    {
        QTemporaryDir dir;
        QCOMPARE(rotate_stderr_logs(dir.filePath(QStringLiteral("missing")), NOW, 42), 0);
        QCOMPARE(rotate_stderr_logs(dir.path(), NOW, 42), 0);
    }

    void undeletable_file_is_skipped()
    {
        // Permission bits don't hold root back, so the deletion would succeed there.
        if (geteuid() == 0)
            QSKIP("root can delete from a read-only folder");
        QTemporaryDir dir;
        make_entry(dir.filePath(QStringLiteral("TarkelPlayer-stderr-5.log")), NOW - 30 * DAY);
        // Deleting a file needs write permission on its folder. Read and execute remain, so the
        // rotation can still list the file and see its age.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const int count = rotate_stderr_logs(dir.path(), NOW, 42);
        // Restored before the checks, since a failing check returns at once and the temporary
        // folder could then not be cleaned up.
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(count, 0);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("TarkelPlayer-stderr-5.log"))));
    }

    void stderr_goes_to_the_process_file()
    {
        QTemporaryDir dir;
        const QString expected = stderr_log_path(QCoreApplication::applicationPid(), dir.path());
        {
            // Leftover text under the same process id. The final comparison shows that redirecting
            // starts the file anew and does not append.
            QFile older(expected);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("an older process with the same id\n");
        }
        // Text still buffered belongs to the old stderr, so it is flushed before the descriptor
        // changes.
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        const std::optional<QString> path = redirect_stderr_to_log(dir.path());
        std::fputs("to the file\n", stderr);
        // Flushed while the descriptor still points at the log. After the dup2 below the text
        // would go to the original stderr.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        QCOMPARE(path, std::optional<QString>(expected));
        QFile f(expected);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("to the file\n"));

        // A folder that doesn't exist gives an empty result, which reports the failure without an
        // exception.
        QVERIFY(!redirect_stderr_to_log(dir.filePath(QStringLiteral("missing/folder"))));
    }

    void defaults_keep_this_process_file()
    {
        // The default folder is the temporary folder and the default pid this
        // process's: its own file survives however old it is.
        QTemporaryDir dir;
        const QString own = stderr_log_path(QCoreApplication::applicationPid(), dir.path());
        QCOMPARE(QFileInfo(own).fileName(),
            QStringLiteral("TarkelPlayer-stderr-%1.log").arg(QCoreApplication::applicationPid()));
        // One thousand seconds after the epoch, far older than seven days by the real clock, which
        // this test uses because it passes no time.
        make_entry(own, 1000.0);
        make_entry(dir.filePath(QStringLiteral("TarkelPlayer-stderr-1.log")), 1000.0);
        QCOMPARE(rotate_stderr_logs(dir.path()), 1);
        QVERIFY(QFileInfo::exists(own));
        QCOMPARE(stderr_log_folder(), QDir::tempPath());
    }
};

QTEST_GUILESS_MAIN(TestLogRotate)
#include "test_logrotate.moc"
