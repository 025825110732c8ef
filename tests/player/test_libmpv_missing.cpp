// libmpv is bound at run time: a machine without it gets the program's own
// report (exit code 1, the reason on standard error) instead of the dynamic
// loader's, an unbound call stops with a clear message, and a library that
// lacks client functions or is too old fails the binding with a describing text.
//
// The missing library is simulated in a private mount namespace with every
// libmpv file the loader would find hidden behind /dev/null.

#include "libmpv.h"
#include "libmpv_api.h"
#include "temp_home.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>

using namespace platform::libmpv;

namespace {

// Checks how a missing, incomplete or outdated libmpv is reported, using child processes and
// bindings made in this process. run_without_libmpv() collects the library files, starts a program
// with those files hidden and returns its ending and error text in a Run. One case runs the player
// that way; another runs this test executable again with a variable set that main() looks at
// before any test starts. The remaining cases bind a fake library and the real one directly.
constexpr const char CALL_UNBOUND_ENV[] = "TARKEL_TEST_CALL_UNBOUND";
constexpr int RUN_TIMEOUT_MS = 20000;
// Exit code of the shell when a bind mount fails, later turned into a skip. It must differ from
// the codes the tested programs end with, such as the player's 1, or a real result would be taken
// for a skip.
constexpr int MOUNT_REFUSED = 97;

// The real files behind every name the lookup tries.
QStringList libmpv_files()
{
    QSet<QString> files;
    // Several of these names can lead to one file through symbolic links. Canonical paths in a set
    // leave each file once.
    for (const char *name : { "libmpv.so.2", "libmpv.so.1", "libmpv.so" }) {
        void *handle = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
        if (!handle)
            continue;
        link_map *map = nullptr;
        // The loader's own record tells which file it really opened, so its search rules need not
        // be repeated here.
        if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name
            && *map->l_name)
            files.insert(QFileInfo(QString::fromLocal8Bit(map->l_name)).canonicalFilePath());
        dlclose(handle);
    }
    // canonicalFilePath() is empty for a file that does not exist, and an empty name would make
    // the mount fail.
    files.remove(QString());
    return files.values();
}

struct Run
{
    bool skipped = false;
    QString skip_reason;
    // Stays -1 when the run is skipped before the program is started.
    int exit_code = -1;
    QProcess::ExitStatus status = QProcess::NormalExit;
    QString err;
    qint64 elapsed_ms = 0;
};

// Runs `program` with libmpv hidden; `skipped` when this machine does not let
// us make a private mount namespace.
Run run_without_libmpv(const QString &program, const QProcessEnvironment &env)
{
    Run run;
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) {
        run.skipped = true;
        run.skip_reason = QStringLiteral("unshare is not installed");
        return run;
    }
    QProcess probe;
    // Tries a namespace with a command that does nothing, so that missing rights lead to a skip
    // with the system's own message and not to a failed test.
    probe.start(unshare, { QStringLiteral("-m"), QStringLiteral("true") });
    if (!probe.waitForFinished(RUN_TIMEOUT_MS) || probe.exitStatus() != QProcess::NormalExit
        || probe.exitCode() != 0) {
        run.skipped = true;
        run.skip_reason = QStringLiteral("no private mount namespace: ")
            + QString::fromLocal8Bit(probe.readAllStandardError()).trimmed();
        return run;
    }
    const QStringList files = libmpv_files();
    if (files.isEmpty()) {
        run.skipped = true;
        run.skip_reason = QStringLiteral("no libmpv on this machine to hide");
        return run;
    }

    // After `sh -c script` the next argument becomes $0, so the second "sh" fills that place, $1
    // is the program and the rest are the files. The shift takes the program off, and `for f`
    // walks over what is left. arg() puts 97 in place of %1 and does not touch the shell's $1. The
    // exec replaces the shell, so the exit code or the signal seen by QProcess is the program's
    // own.
    QStringList args { QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
        QStringLiteral("bin=$1; shift; for f; do mount --bind /dev/null \"$f\" || exit %1; "
                       "done; exec \"$bin\"")
            .arg(MOUNT_REFUSED),
        QStringLiteral("sh"), program };
    args += files;
    QProcess proc;
    proc.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    proc.start(unshare, args);
    if (!proc.waitForFinished(RUN_TIMEOUT_MS)) {
        // A killed process ends as CrashExit, so a hanging player fails the NormalExit check. The
        // second wait collects the process before its status is read.
        proc.kill();
        proc.waitForFinished();
    }
    run.elapsed_ms = timer.elapsed();
    run.status = proc.exitStatus();
    run.exit_code = proc.exitCode();
    run.err = QString::fromLocal8Bit(proc.readAllStandardError());
    // The status is tested first because an exit code means nothing after a crash.
    if (run.status == QProcess::NormalExit && run.exit_code == MOUNT_REFUSED) {
        run.skipped = true;
        run.skip_reason = QStringLiteral("cannot hide libmpv: ") + run.err.trimmed();
    }
    return run;
}

} // namespace

class TestLibmpvMissing : public QObject
{
    Q_OBJECT

private slots:
    void program_reports_missing_libmpv_and_exits_1()
    {
        // An unset variable gives an empty path, which fails here instead of ending in a skip.
        const QString program = qEnvironmentVariable("TARKEL_PLAYER_BIN");
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        TempHome home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With this platform plugin Qt needs no display, so a missing screen cannot be the cause
        // of the exit.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        const Run run = run_without_libmpv(program, env);
        if (run.skipped)
            QSKIP(qPrintable(run.skip_reason));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(run.err.contains(QLatin1String("Installation Problem: ")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QLatin1String("libmpv")), qPrintable(run.err));
        // Stopped before the application and its window were built: nothing
        // was written to the settings folder.
        QVERIFY(!QFileInfo::exists(home.configDir()));
    }

    void unbound_call_stops_with_a_clear_message()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(CALL_UNBOUND_ENV), QStringLiteral("1"));
        const Run run = run_without_libmpv(QCoreApplication::applicationFilePath(), env);
        if (run.skipped)
            QSKIP(qPrintable(run.skip_reason));
        // A message followed by an ordinary exit is not enough: the process has to be ended by a
        // signal. The text check is needed too, since a time-out also ends as CrashExit.
        QCOMPARE(run.status, QProcess::CrashExit);
        QVERIFY2(run.err.contains(QLatin1String("mpv_create called, but libmpv is not bound: "
                                                "libmpv was not found")),
            qPrintable(run.err));
    }

    void incomplete_or_old_library_fails_the_binding_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        const QString fake = qEnvironmentVariable("TARKEL_FAKE_LIBMPV");
        QTest::newRow("current version, functions missing")
            << QStringLiteral("2.1")
            << QStringList { fake + QStringLiteral(" lacks the libmpv functions mpv_create, "),
                   QStringLiteral("mpv_render_context_free") }
            << QStringList { QStringLiteral("required") };
        // One minor version below the limit: 1.107 is packed as (1 << 16) | 107 = 65643, and 1.108
        // as 65644. The fake lacks the functions as well, so the absent word "lacks" proves that
        // the version is checked before them.
        QTest::newRow("too old: the version speaks first")
            << QStringLiteral("1.107")
            << QStringList { QStringLiteral("1.108 or newer is required, found 1.107") }
            << QStringList { QStringLiteral("lacks") };
    }

    void incomplete_or_old_library_fails_the_binding()
    {
        QFETCH(QString, api);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        const QString fake = qEnvironmentVariable("TARKEL_FAKE_LIBMPV");
        QVERIFY2(QFileInfo(fake).isFile(), qPrintable(fake));
        EnvGuard guard;
        // The fake library reads this variable in this same process when asked for its version, so
        // it must be set before load().
        guard.set("TARKEL_FAKE_MPV_API", api);

        const LoadResult result = load(QStringLiteral("linux"), nullptr, [&fake] {
            return bind_file(fake);
        });
        QVERIFY(!result.binding);
        QVERIFY(result.error);
        for (const QString &text : expected)
            QVERIFY2(result.error->contains(text), qPrintable(*result.error));
        for (const QString &text : absent)
            QVERIFY2(!result.error->contains(text), qPrintable(*result.error));
    }

    void real_library_binds_every_function()
    {
        const BindingPtr binding = _import_mpv(QStringLiteral("linux"),
            QProcessEnvironment::systemEnvironment());
        QVERIFY(binding && binding->api);
// Applied to each name in the function list, with the name as the failure text, so a function
// added to the list is checked without a change here.
#define TARKEL_CHECK_BOUND(name) QVERIFY2(binding->api->name, #name);
        TARKEL_LIBMPV_FUNCTIONS(TARKEL_CHECK_BOUND)
#undef TARKEL_CHECK_BOUND
        QCOMPARE(binding->api->mpv_client_api_version(), binding->client_api_version);
    }
};

int main(int argc, char *argv[])
{
    // The child of unbound_call_stops_with_a_clear_message: libmpv is hidden,
    // so this call must stop the process with the reason.
    if (std::getenv(CALL_UNBOUND_ENV)) {
        mpv_create();
        // Reached only if the call returns; the parent then sees NormalExit and its check fails.
        return 0;
    }
    // applicationFilePath(), which the unbound-call case uses to start this executable again,
    // needs an application object.
    QCoreApplication app(argc, argv);
    TestLibmpvMissing test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_libmpv_missing.moc"
