// Replace with retries, tree removal and Windows-safe names.

#include "fsutil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

using namespace platform;

// QTest data columns store their values by meta type, and the retry tables below keep lists of
// seconds in this type.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Creates the parent folders first, so a test can name a deep path in one call. WriteOnly
// truncates a file that is already there. The QVERIFY needs a function returning void and, when it
// fails, leaves this helper but not its caller.
void write_file(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A file that can't be opened reads as a marker text rather than as empty bytes, so a comparison
// tells a lost file from an empty one.
QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Removes one file or empty folder, as the system does.
void real_remove(const QString &p)
{
    // The call takes a link itself and not its target, and it refuses a folder that still has
    // entries. It returns false without an error code when nothing was there, so both results are
    // tested and a missing path raises too.
    std::error_code ec;
    if (!std::filesystem::remove(std::filesystem::path(p.toStdString()), ec) || ec)
        throw OSError(QString::fromStdString(ec.message()), ec.value());
}

// Copied from the library's own table, so the "always 33" row follows a change to the delays. Rows
// that spell out 0.025, 0.05 and 0.1 have to be changed by hand.
const std::vector<double> DEFAULT_WAITS(std::begin(REPLACE_RETRY_DELAYS),
                                        std::end(REPLACE_RETRY_DELAYS));

} // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot without that ending, which then runs once per row, so the two names must stay in step.
class TestFsutil : public QObject
{
    Q_OBJECT

private slots:
    void sharing_violation_codes();
    void replace_schedule_data();
    void replace_schedule();
    void replace_moves_real_file();
    void remove_tree_never_follows_links();
    void remove_tree_top_link_untouched();
    void remove_tree_windows_order_data();
    void remove_tree_windows_order();
    void remove_tree_elsewhere_raises_first_failure();
    void safe_filename_data();
    void safe_filename();
    void capped_read_takes_only_regular_files_within_the_cap_data();
    void capped_read_takes_only_regular_files_within_the_cap();
};

void TestFsutil::sharing_violation_codes()
{
    // The third argument is the Windows code and the second the errno value. Codes 5, 32 and 33
    // count as a sharing violation. EACCES without a Windows code does not, and neither does an
    // exception of another type.
    QVERIFY(is_sharing_violation(OSError("x", 0, 5)));
    QVERIFY(is_sharing_violation(OSError("x", 0, 32)));
    QVERIFY(is_sharing_violation(OSError("x", 0, 33)));
    QVERIFY(!is_sharing_violation(OSError("x", 0, 2)));
    QVERIFY(!is_sharing_violation(OSError("x", EACCES)));
    QVERIFY(!is_sharing_violation(std::runtime_error("x")));
    // Pins the size of the reserved name set, so adding or dropping a name means changing this
    // number as well.
    QCOMPARE(DOS_DEVICE_NAMES().size(), 30);
}

// A row scripts what the successive attempts do and states what must be seen: how many attempts
// ran, which waits lay between them and what kind of error came out. No wait follows the final
// attempt, so three listed waits go with four attempts.
void TestFsutil::replace_schedule_data()
{
    // Each outcome: a Windows code (0 succeeds), -1 an OSError without a
    // Windows code, -2 an error that is not an OS error.
    QTest::addColumn<QString>("os");
    QTest::addColumn<QList<int>>("outcomes");
    // True passes no delays at all and the delays column is ignored. The flag is needed because an
    // empty list has its own meaning, a single attempt without a retry.
    QTest::addColumn<bool>("default_delays");
    QTest::addColumn<std::vector<double>>("delays");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<std::vector<double>>("waits");
    QTest::addColumn<int>("raises"); // 0 none, 1 OSError, 2 other

    // Attempts 1 to 3 fail with 32 and are followed by waits of 0.025, 0.05 and 0.1 seconds.
    // Attempt 4 succeeds, so nothing is raised.
    QTest::newRow("32 thrice then ok") << "win32" << QList<int>{32, 32, 32, 0} << true
                                       << std::vector<double>{} << 4
                                       << std::vector<double>{0.025, 0.05, 0.1} << 0;
    // Ten failures use up the whole default table. The tenth is raised at once, without another
    // wait.
    QTest::newRow("always 33") << "win32" << QList<int>(10, 33) << true << std::vector<double>{}
                               << 10 << DEFAULT_WAITS << 1;
    QTest::newRow("5 then ok") << "win32" << QList<int>{5, 0} << true << std::vector<double>{} << 2
                               << std::vector<double>{0.025} << 0;
    QTest::newRow("file not found") << "win32" << QList<int>{2} << true << std::vector<double>{}
                                    << 1 << std::vector<double>{} << 1;
    // The code is judged afresh after each failure: 32 earns one retry, then 2 ends the run
    // although delays are left.
    QTest::newRow("32 then not found") << "win32" << QList<int>{32, 2} << true
                                       << std::vector<double>{} << 2
                                       << std::vector<double>{0.025} << 1;
    QTest::newRow("no windows code") << "win32" << QList<int>{-1} << true << std::vector<double>{}
                                     << 1 << std::vector<double>{} << 1;
    QTest::newRow("not an os error") << "win32" << QList<int>{-2} << true << std::vector<double>{}
                                     << 1 << std::vector<double>{} << 2;
    // Code 32 would be retried under win32. Under linux the first failure is final.
    QTest::newRow("linux never retries") << "linux" << QList<int>{32} << true
                                         << std::vector<double>{} << 1 << std::vector<double>{}
                                         << 1;
    QTest::newRow("darwin ok") << "darwin" << QList<int>{0} << true << std::vector<double>{} << 1
                               << std::vector<double>{} << 0;
    // The scripted success in second place is not reached, because no delay means no second
    // attempt.
    QTest::newRow("empty delays one attempt") << "win32" << QList<int>{32, 0} << false
                                              << std::vector<double>{} << 1
                                              << std::vector<double>{} << 1;
    // Two delays allow three attempts. They are used in the order given, even though the second is
    // shorter.
    QTest::newRow("own delays") << "win32" << QList<int>{32, 32, 32} << false
                                << std::vector<double>{1.5, 0.5} << 3
                                << std::vector<double>{1.5, 0.5} << 1;
}

void TestFsutil::replace_schedule()
{
    QFETCH(QString, os);
    QFETCH(QList<int>, outcomes);
    QFETCH(bool, default_delays);
    QFETCH(std::vector<double>, delays);
    QFETCH(int, attempts);
    QFETCH(std::vector<double>, waits);
    QFETCH(int, raises);

    int calls = 0;
    std::vector<double> slept;
    // Stands in for the system's rename and plays the next scripted outcome. Past the end of the
    // list value() yields 0, a success, so a surplus attempt shows up as a wrong call count and
    // not as an index error.
    const ReplaceFn replace = [&](const QString &src, const QString &dst) {
        QCOMPARE(src, QStringLiteral("a.tmp"));
        QCOMPARE(dst, QStringLiteral("a"));
        const int code = outcomes.value(calls++, 0);
        // The count has already gone up, so messages start at "attempt 1". The last check relies
        // on this to tell the final error from an earlier one: "always 33" must end with "attempt
        // 10".
        const QString msg = QStringLiteral("attempt %1").arg(calls);
        if (code == -2)
            throw std::logic_error(msg.toStdString());
        if (code == -1)
            throw OSError(msg, EIO);
        if (code != 0)
            throw OSError(msg, 0, code);
    };
    // Records the wait instead of sleeping, which keeps the test fast and lets the exact delays be
    // compared.
    const SleepFn sleep = [&](double s) { slept.push_back(s); };
    // An empty vector still gives an optional that holds a value, which is how "empty delays one
    // attempt" differs from the default.
    const auto delay_arg = default_delays ? std::nullopt : std::optional(delays);

    int raised = 0;
    QString message;
    try {
        atomic_replace("a.tmp", "a", os, replace, sleep, delay_arg);
    } catch (const OSError &e) {
        // This handler stands before the general one so that an OS error is recorded as 1 and
        // anything else as 2.
        raised = 1;
        message = QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        raised = 2;
        message = QString::fromUtf8(e.what());
    }
    QCOMPARE(calls, attempts);
    QCOMPARE(slept, waits);
    QCOMPARE(raised, raises);
    if (raised) // the error of the last attempt
        QCOMPARE(message, QStringLiteral("attempt %1").arg(attempts));
}

void TestFsutil::replace_moves_real_file()
{
    QTemporaryDir dir;
    write_file(dir.filePath("config.json.tmp.0000abcd"), "new");
    write_file(dir.filePath("config.json"), "old");
    // Uses the default system, rename and sleep, so a real file replaces one that already exists.
    atomic_replace(dir.filePath("config.json.tmp.0000abcd"), dir.filePath("config.json"));
    QCOMPARE(read_file(dir.filePath("config.json")), QByteArray("new"));
    QVERIFY(!QFileInfo::exists(dir.filePath("config.json.tmp.0000abcd")));
    // A failed move leaves the target alone and raises an OS error.
    QVERIFY_THROWS_EXCEPTION(OSError, atomic_replace(dir.filePath("gone"), dir.filePath("config.json")));
    QCOMPARE(read_file(dir.filePath("config.json")), QByteArray("new"));
}

// Puts three kinds of link into the tree, to a folder, to a file and to nothing. The links must go
// with the tree while what they point at stays.
void TestFsutil::remove_tree_never_follows_links()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    write_file(outside + "/keep.txt", "precious");
    write_file(dir.filePath("outside.txt"), "also precious");
    const QString tree = dir.filePath("tree");
    write_file(tree + "/a/b/file.ts", "x");
    write_file(tree + "/top.txt", "x");
    QVERIFY(QFile::link(outside, tree + "/a/link_to_dir"));
    QVERIFY(QFile::link(dir.filePath("outside.txt"), tree + "/link_to_file"));
    // An existence test follows links and reports this one as absent. A walk relying on such a
    // test would leave it behind, and its folder could then not be removed.
    QVERIFY(QFile::link(dir.filePath("nowhere"), tree + "/a/b/dangling"));

    for (const QString os : {"linux", "win32"}) {
        // The linux pass has deleted the tree, so a smaller one is built for the second pass,
        // again with a link to the outside folder.
        if (os == QLatin1String("win32")) {
            write_file(tree + "/again.txt", "x");
            QVERIFY(QFile::link(outside, tree + "/link_to_dir"));
        }
        QCOMPARE(remove_tree(tree, os), QStringList());
        QVERIFY(!QFileInfo::exists(tree));
        QCOMPARE(read_file(outside + "/keep.txt"), QByteArray("precious"));
        QCOMPARE(read_file(dir.filePath("outside.txt")), QByteArray("also precious"));
    }
}

void TestFsutil::remove_tree_top_link_untouched()
{
    QTemporaryDir dir;
    write_file(dir.filePath("real/keep.txt"), "precious");
    QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("link")));
    // A link given as the tree itself is refused in both modes. Linux raises the error, while
    // win32 returns the path in its list of failures.
    QVERIFY_THROWS_EXCEPTION(OSError, remove_tree(dir.filePath("link"), QStringLiteral("linux")));
    QCOMPARE(remove_tree(dir.filePath("link"), QStringLiteral("win32")),
             QStringList{dir.filePath("link")});
    QVERIFY(QFileInfo(dir.filePath("link")).isSymLink());
    QCOMPARE(read_file(dir.filePath("real/keep.txt")), QByteArray("precious"));
}

void TestFsutil::remove_tree_windows_order_data()
{
    QTest::addColumn<QString>("locked"); // relative to the tree
    QTest::addColumn<QStringList>("expected");
    // Failures come bottom up: the locked file, then a/b, a and the tree, each of which can't be
    // emptied. The empty string stands for the tree itself. The folder a/c and the file z.ts are
    // deleted and so are not listed.
    QTest::newRow("deep") << "a/b/locked.ts" << QStringList{"a/b/locked.ts", "a/b", "a", ""};
    QTest::newRow("direct") << "locked.ts" << QStringList{"locked.ts", ""};
}

void TestFsutil::remove_tree_windows_order()
{
    QFETCH(QString, locked);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString tree = dir.filePath("tree");
    write_file(tree + "/a/b/locked.ts", "x");
    write_file(tree + "/locked.ts", "x");
    write_file(tree + "/a/b/free.ts", "x");
    write_file(tree + "/a/c/free.ts", "x");
    write_file(tree + "/z.ts", "x");
    const QString locked_path = tree + "/" + locked;
    // Both possible places hold a locked.ts at first. The one this row does not lock is deleted,
    // so the tree has a single file of that name.
    if (locked != QLatin1String("locked.ts"))
        QVERIFY(QFile::remove(tree + "/locked.ts"));
    else
        QVERIFY(QFile::remove(tree + "/a/b/locked.ts"));

    // The real walk over real files; only the locked file refuses, as a file
    // another process holds open does on Windows.
    const RmtreeFn rmtree = [&](const QString &path, const RmtreeErrorFn &onerror) {
        rmtree_walk(path, onerror, [&](const QString &p) {
            // The refusal is scripted for this file alone. Its parent folders fail by themselves,
            // because real_remove can't delete a folder with something in it.
            if (p == locked_path)
                throw OSError(QStringLiteral("in use"), EACCES, 32);
            real_remove(p);
        });
    };
    QStringList want;
    // The tree is added without a slash, since its path is compared as plain text.
    for (const QString &rel : expected)
        want << (rel.isEmpty() ? tree : tree + "/" + rel);
    QCOMPARE(remove_tree(tree, QStringLiteral("win32"), rmtree), want);
    // Everything else is gone.
    QStringList left;
    // The System flag also lists broken links and special files, so leftovers of those kinds would
    // be noticed too.
    QDirIterator it(tree, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        left << it.next();
    left.sort();
    // Drops the last entry, the tree, because the iterator lists what is inside a folder and not
    // the folder itself. Both lists are sorted because the iterator promises no order.
    QStringList kept = want.mid(0, want.size() - 1);
    kept.sort();
    QCOMPARE(left, kept);
}

void TestFsutil::remove_tree_elsewhere_raises_first_failure()
{
    QTemporaryDir dir;
    const QString tree = dir.filePath("tree");
    write_file(tree + "/a/locked.ts", "x");
    QCOMPARE(remove_tree(tree, QStringLiteral("linux")), QStringList());
    QVERIFY(!QFileInfo::exists(tree));

    write_file(tree + "/a/locked.ts", "x");
    const RmtreeFn rmtree = [&](const QString &path, const RmtreeErrorFn &onerror) {
        // Outside Windows the walk gets no error handler, so the first failure leaves it as an
        // exception instead of being collected.
        QVERIFY(!onerror);
        rmtree_walk(path, onerror, [&](const QString &p) {
            if (p.endsWith(QLatin1String("locked.ts")))
                throw OSError(QStringLiteral("locked.ts refused"), EPERM);
            real_remove(p);
        });
    };
    try {
        remove_tree(tree, QStringLiteral("linux"), rmtree);
        QFAIL("no error");
    } catch (const OSError &e) {
        // The message must be that of the file. Had the walk gone on, folder a would have failed
        // with another text.
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("locked.ts refused"));
    }
    QVERIFY(QFileInfo::exists(tree + "/a/locked.ts"));
}

void TestFsutil::safe_filename_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const QString sup1 = QString(QChar(0x00B9));
    const QString sup3 = QString(QChar(0x00B3));
    // Under win32 trailing dots and blanks are cut, then the part before the first dot is compared
    // with the device names regardless of case. A match gets a leading underscore and keeps its
    // own spelling.
    QTest::newRow("CON") << "win32" << "CON" << "_CON";
    QTest::newRow("con.txt") << "win32" << "con.txt" << "_con.txt";
    QTest::newRow("Lpt3.log") << "win32" << "Lpt3.log" << "_Lpt3.log";
    QTest::newRow("COM1.m3u") << "win32" << "COM1.m3u" << "_COM1.m3u";
    QTest::newRow("COM sup1") << "win32" << "COM" + sup1 + ".m3u" << "_COM" + sup1 + ".m3u";
    QTest::newRow("lpt sup3") << "win32" << "lpt" + sup3 << "_lpt" + sup3;
    QTest::newRow("CONOUT$.txt") << "win32" << "CONOUT$.txt" << "_CONOUT$.txt";
    QTest::newRow("conin$") << "win32" << "conin$" << "_conin$";
    // The dots go first, leaving "AUX", which then matches.
    QTest::newRow("AUX...") << "win32" << "AUX..." << "_AUX";
    // The blank before the dot is ignored for the comparison but kept in the result.
    QTest::newRow("CON blank .txt") << "win32" << "CON .txt" << "_CON .txt";
    QTest::newRow("nul.tar.gz") << "win32" << "nul.tar.gz" << "_nul.tar.gz";
    // Near misses stay as they are: COM0, COM10, CONSOLE and NULL are not device names, and a
    // leading blank prevents a match.
    QTest::newRow("COM0.txt") << "win32" << "COM0.txt" << "COM0.txt";
    QTest::newRow("COM10.txt") << "win32" << "COM10.txt" << "COM10.txt";
    QTest::newRow("CONSOLE.txt") << "win32" << "CONSOLE.txt" << "CONSOLE.txt";
    QTest::newRow("NULL") << "win32" << "NULL" << "NULL";
    QTest::newRow("leading blank hides") << "win32" << " CON.txt" << " CON.txt";
    QTest::newRow("trailing mix") << "win32" << "list. . " << "list";
    // Nothing remains once the dots are cut, and an empty result becomes a single underscore.
    QTest::newRow("dots only") << "win32" << "..." << "_";
    QTest::newRow("empty win32") << "win32" << "" << "_";
    // Other systems get the name back unchanged, even when it is empty or ends in a dot and a
    // blank.
    QTest::newRow("CON linux") << "linux" << "CON" << "CON";
    QTest::newRow("empty linux") << "linux" << "" << "";
    QTest::newRow("trailing darwin") << "darwin" << "list. " << "list. ";
}

void TestFsutil::safe_filename()
{
    QFETCH(QString, os);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The namespace has to be written out, because the plain name would find this test slot first.
    QCOMPARE(platform::safe_filename(name, os), expected);
}

void TestFsutil::capped_read_takes_only_regular_files_within_the_cap_data()
{
    using O = platform::CappedFileRead::Outcome;
    QTest::addColumn<QString>("kind"); // "file": one of `size` bytes
    QTest::addColumn<qint64>("size");
    QTest::addColumn<O>("outcome");
    // Must equal the limit passed to read_capped_file in the test below. Exactly 1000 bytes are
    // accepted and 1001 are too many.
    constexpr qint64 cap = 1000;
    // The zero is written as a long long because QTest expects a cell to have the type of its
    // column, and a plain 0 is an int.
    QTest::newRow("empty") << "file" << 0LL << O::Ok;
    QTest::newRow("at the cap") << "file" << cap << O::Ok;
    QTest::newRow("a byte past the cap") << "file" << cap + 1 << O::TooLarge;
    QTest::newRow("named pipe") << "named pipe" << 0LL << O::NotRegular;
    // Links are followed, so it is the target that decides: a device is not regular, and a link to
    // nothing counts as missing.
    QTest::newRow("link to a device") << "link to a device" << 0LL << O::NotRegular;
    QTest::newRow("folder") << "folder" << 0LL << O::NotRegular;
    QTest::newRow("missing") << "missing" << 0LL << O::Missing;
    QTest::newRow("link to nothing") << "dangling link" << 0LL << O::Missing;
}

void TestFsutil::capped_read_takes_only_regular_files_within_the_cap()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(platform::CappedFileRead::Outcome, outcome);
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    const QByteArray name = QFile::encodeName(path);
    const QByteArray bytes(size, 'x');
    // The kind "missing" has no branch here, which leaves the path without an entry.
    if (kind == "file")
        write_file(path, bytes);
    else if (kind == "named pipe")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kind == "link to a device")
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == "dangling link")
        QCOMPARE(::symlink("nowhere", name.constData()), 0);
    // Returns at once whatever it is: nothing waits on a writer or reads on.
    const platform::CappedFileRead read = platform::read_capped_file(path, 1000);
    QCOMPARE(read.outcome, outcome);
    // A file past the cap gives no bytes at all, not its first 1000. The modification time is
    // likewise valid just for a successful read.
    QCOMPARE(read.bytes, outcome == platform::CappedFileRead::Outcome::Ok ? bytes : QByteArray());
    QCOMPARE(read.modified.isValid(), outcome == platform::CappedFileRead::Outcome::Ok);
}

// Nothing here needs a window, so a core application is enough. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestFsutil)
#include "test_fsutil.moc"
