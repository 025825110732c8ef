/*
 * Tests when the crash log turns on, how its file is kept or emptied by size, and which start-up
 * steps run for a platform name. Names are passed as strings, so the Windows and macOS branches
 * run on Linux too. In the test process a fake installer and a local CrashLogState stand in for
 * the real handler and its state. The one test of the real handler starts this same executable
 * again with two environment variables set; main sees them, turns the log on and crashes, and the
 * parent reads the file left behind.
 */
#include "fsutil.h"
#include "runtime.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace platform;

namespace {

// An installer that records its calls and writes one byte, standing in for
// the real handler.
struct FakeInstaller
{
    int calls = 0;
    int fd = -1;
    bool all_threads = false;
    bool fail = false;

    // The callable captures this, so the FakeInstaller has to outlive any call made through it.
    FatalHandlerInstaller fn()
    {
        return [this](int f, bool all) {
            // Recorded before the possible throw, so a test of a failing installer can still see
            // which descriptor it was given.
            ++calls;
            fd = f;
            all_threads = all;
            if (fail)
                throw OSError(QStringLiteral("refused"));
            QCOMPARE(::write(f, "X", 1), ssize_t(1));
        };
    }
};

// Sets the length without writing data, so a file as large as the cap is quick to make.
void write_size(const QString &path, qint64 size)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(f.resize(size));
}

bool fd_open(int fd)
{
    // F_GETFD reads flags and changes nothing. EBADF alone counts as closed; any other error is
    // taken as open.
    return fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

// The undefined-behaviour sanitizer would stop the null store itself, before
// the signal the handler under test is for.
[[gnu::noinline, gnu::no_sanitize("undefined")]] void crash_now(const char *how)
{
    if (std::strcmp(how, "abort") == 0)
        std::abort();
    // The volatile target keeps the compiler from dropping the store, and the null address is the
    // 0x0 expected in the report.
    volatile int *p = nullptr;
    *p = 1;
}

// Runs in a child process started by the tests below: turns the crash log on
// with the real handler (the Windows rule forces it on here) and crashes.
int crash_child(const char *how, const char *dir)
{
    rlimit no_core { 0, 0 };
    setrlimit(RLIMIT_CORE, &no_core);
    // Codes 3 and 4 are normal exits, so the parent's check for CrashExit fails on both: 3 if the
    // log did not turn on, 4 if the crash did not happen.
    if (!enable_crash_log(QString::fromLocal8Bit(dir), QStringLiteral("win32")))
        return 3;
    crash_now(how);
    return 4;
}

} // namespace

class TestCrashLog : public QObject
{
    Q_OBJECT

private slots:
    void decisions()
    {
        QVERIFY(crash_log_wanted(QStringLiteral("win32"), false));
        QVERIFY(crash_log_wanted(QStringLiteral("darwin"), true));
        QVERIFY(!crash_log_wanted(QStringLiteral("darwin"), false));
        QVERIFY(!crash_log_wanted(QStringLiteral("linux"), true));
        // The cap itself is still allowed: a file of exactly CRASH_LOG_MAX_BYTES is kept, one byte
        // more is rewritten, and no file leaves nothing to rewrite.
        QVERIFY(!crash_log_rewrites(std::nullopt));
        QVERIFY(!crash_log_rewrites(CRASH_LOG_MAX_BYTES));
        QVERIFY(crash_log_rewrites(CRASH_LOG_MAX_BYTES + 1));
    }

    void off_on_linux_and_unpackaged_macos()
    {
        QTemporaryDir tmp;
        const QString logs = tmp.filePath(QStringLiteral("logs"));
        FakeInstaller inst;
        CrashLogState state;
        QVERIFY(!enable_crash_log(logs, QStringLiteral("linux"), inst.fn(), true, &state));
        QVERIFY(!enable_crash_log(logs, std::nullopt, inst.fn(), true, &state));
        QVERIFY(!enable_crash_log(logs, QStringLiteral("darwin"), inst.fn(), false, &state));
        // A refusal comes before any side effect: no installer call, no folder, and a state that
        // the next call can still use.
        QCOMPARE(inst.calls, 0);
        QVERIFY(!QFileInfo::exists(logs));
        QVERIFY(!state.on());

        QVERIFY(enable_crash_log(logs, QStringLiteral("darwin"), inst.fn(), true, &state));
        QVERIFY(QFileInfo::exists(QDir(logs).filePath(QStringLiteral("crash.log"))));
        QVERIFY(inst.all_threads);
    }

    void size_rule()
    {
        struct Case
        {
            const char *name;
            qint64 before; // -1: no file
            qint64 after;
        };
        // The installer's one byte explains the sizes: a file at the cap is appended to and ends
        // at cap + 1, while one a byte over is emptied first and ends at 1.
        const Case cases[] = {
            { "missing", -1, 1 },
            { "exactly the cap", CRASH_LOG_MAX_BYTES, CRASH_LOG_MAX_BYTES + 1 },
            { "one byte over", CRASH_LOG_MAX_BYTES + 1, 1 },
            { "small", 10, 11 },
        };
        for (const Case &c : cases) {
            QTemporaryDir tmp;
            // Neither a nor b exists yet, so the missing-file case also checks that parent folders
            // are created.
            const QString logs = tmp.filePath(QStringLiteral("a/b/logs"));
            const QString path = QDir(logs).filePath(QStringLiteral("crash.log"));
            if (c.before >= 0) {
                QVERIFY(QDir().mkpath(logs));
                write_size(path, c.before);
            }
            FakeInstaller inst;
            CrashLogState state;
            QVERIFY2(
                enable_crash_log(logs, QStringLiteral("win32"), inst.fn(), std::nullopt, &state),
                c.name);
            QCOMPARE(state.path, path);
            QVERIFY2(QFileInfo(path).size() == c.after, c.name);
            ::close(state.fd);
        }
    }

    void second_call_keeps_first_file()
    {
        QTemporaryDir tmp;
        FakeInstaller inst;
        CrashLogState state;
        const QString first = tmp.filePath(QStringLiteral("one"));
        const QString second = tmp.filePath(QStringLiteral("two"));
        QVERIFY(enable_crash_log(first, QStringLiteral("win32"), inst.fn(), std::nullopt, &state));
        const int fd = state.fd;
        // Still true, since the log is already on, but the new folder is ignored: same descriptor,
        // no second installer call, nothing created.
        QVERIFY(enable_crash_log(second, QStringLiteral("win32"), inst.fn(), std::nullopt, &state));
        QCOMPARE(inst.calls, 1);
        QCOMPARE(state.fd, fd);
        QVERIFY(!QFileInfo::exists(second));
        ::close(state.fd);
    }

    void failures_give_false_and_allow_retry()
    {
        QTemporaryDir tmp;
        CrashLogState state;

        // A log folder below a file cannot be created.
        const QString blocker = tmp.filePath(QStringLiteral("file"));
        write_size(blocker, 1);
        FakeInstaller ok;
        QVERIFY(!enable_crash_log(blocker + QStringLiteral("/logs"), QStringLiteral("win32"),
            ok.fn(), std::nullopt, &state));
        QCOMPARE(ok.calls, 0);

        // An installer that fails: false, the file is closed, nothing kept.
        FakeInstaller bad;
        bad.fail = true;
        const QString logs = tmp.filePath(QStringLiteral("logs"));
        QVERIFY(!enable_crash_log(logs, QStringLiteral("win32"), bad.fn(), std::nullopt, &state));
        QCOMPARE(bad.calls, 1);
        // Checked before anything else is opened, because a new file could take over the same
        // descriptor number and make a closed one look open.
        QVERIFY(!fd_open(bad.fd));
        QVERIFY(!state.on());

        // A later call tries again.
        QVERIFY(enable_crash_log(logs, QStringLiteral("win32"), ok.fn(), std::nullopt, &state));
        QVERIFY(state.on());
        ::close(state.fd);
    }

    void real_crash_writes_the_stack()
    {
        QTemporaryDir tmp;
        const QString logs = tmp.filePath(QStringLiteral("logs"));
        const QString path = QDir(logs).filePath(QStringLiteral("crash.log"));
        // Starts this executable without arguments; the two variables send it into crash_child
        // instead of the tests. A failed check in here returns from the lambda, not from the test.
        auto run_child = [&](const char *how) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TARKEL_CRASH_CHILD"), QString::fromLatin1(how));
            env.insert(QStringLiteral("TARKEL_CRASH_DIR"), logs);
            // Under AddressSanitizer its own handler would take the signal
            // before ours; the handler under test must see it.
            QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
            if (!asan.isEmpty())
                asan += QLatin1Char(':');
            // Placed after options already set, since the last setting of a flag wins.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                asan + QStringLiteral("handle_segv=0:handle_abort=0:handle_sigbus=0"));
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForFinished(20000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        };

        run_child("segv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray first = f.readAll();
        f.close();
        QVERIFY2(first.startsWith("Fatal error: Segmentation fault (signal 11) at address 0x0\n"),
            first.constData());
        QVERIFY(first.contains("Crashing thread (most recent call first):\n"));
        // Frames of this executable, from the crashing function upwards.
        QVERIFY2(first.count("test_crash_log(") >= 2, first.constData());

        // A second run appends its own report after the first.
        run_child("abort");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray both = f.readAll();
        // The file must begin with the whole first report, so the second run appended rather than
        // rewrote. What follows it is the abort report, whose heading has no address.
        QVERIFY(both.startsWith(first));
        QVERIFY(both.mid(first.size()).startsWith("Fatal error: Aborted (signal 6)\n"));
    }

    void prepare_process_windows_identity()
    {
        QStringList calls;
        // packaged is captured by value because the lambdas outlive this call; calls is shared by
        // reference so that the order of steps shows.
        auto ops = [&](bool packaged) {
            Win32IdentityOps o;
            o.has_package_identity = [&calls, packaged] {
                calls << QStringLiteral("has");
                return packaged;
            };
            o.set_app_user_model_id = [&calls](const QString &id) {
                calls << QStringLiteral("set ") + id;
                return true;
            };
            return o;
        };
        Win32IdentityOps unpackaged = ops(false);
        prepare_process(QStringLiteral("win32"), &unpackaged);
        QCOMPARE(calls,
            QStringList({ QStringLiteral("has"), QStringLiteral("set Tarkel.TarkelPlayer") }));

        calls.clear();
        Win32IdentityOps packaged = ops(true);
        prepare_process(QStringLiteral("win32"), &packaged);
        QCOMPARE(calls, QStringList({ QStringLiteral("has") }));

        // Failures of the identity step are ignored, the system bindings'
        // included (they cannot load here).
        Win32IdentityOps throwing;
        throwing.has_package_identity = []() -> bool { throw OSError(QStringLiteral("no")); };
        // No check follows these two calls: an exception that got out would itself fail the test.
        prepare_process(QStringLiteral("win32"), &throwing);
        prepare_process(QStringLiteral("win32"));

        calls.clear();
        prepare_process(
            QStringLiteral("linux"), &unpackaged, [&] { calls << QStringLiteral("gl"); });
        QVERIFY(calls.isEmpty());
    }

    void prepare_process_macos_surface()
    {
        int gl = 0;
        prepare_process(QStringLiteral("darwin"), nullptr, [&] {
            ++gl;
            throw OSError(QStringLiteral("ignored"));
        });
        // The count shows that the step ran and its error was swallowed, not that the step was
        // skipped.
        QCOMPARE(gl, 1);

        // The real set-up fails outside macOS; prepare_process ignores that.
        const QSurfaceFormat before = QSurfaceFormat::defaultFormat();
        prepare_process(QStringLiteral("darwin"));
        QCOMPARE(QSurfaceFormat::defaultFormat(), before);
        try {
            _mac_gl_defaults();
            QFAIL("expected an OSError");
        } catch (const OSError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("macOS OpenGL setup on linux"));
        }
    }
};

int main(int argc, char **argv)
{
    // Comes before QCoreApplication and the tests, so a child crashes at once and cannot start
    // children of its own.
    if (const char *how = std::getenv("TARKEL_CRASH_CHILD"))
        return crash_child(how, std::getenv("TARKEL_CRASH_DIR"));
    QCoreApplication app(argc, argv);
    TestCrashLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_crash_log.moc"
