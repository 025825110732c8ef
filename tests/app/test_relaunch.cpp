// Build facts and the commands that start another copy of the program, for
// every system, and one real restart in place on this one.

#include "relaunch.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

// A variable given an empty value is still present in the result, unlike one that is left out. The
// rows below rely on that difference for APPIMAGE.
Env env_of(std::initializer_list<std::pair<const char *, const char *>> vars)
{
    Env env;
    for (const auto &[k, v] : vars)
        env.insert(QString::fromLatin1(k), QString::fromLatin1(v));
    return env;
}

// Sets the standalone flag and leaves the executable as a null string unless one is given.
BuildFacts standalone_at(const QString &dir, const QString &exe = {})
{
    return BuildFacts{true, dir, exe};
}

} // namespace

// Most checks pass the system, environment and build facts as arguments, so the rules for every
// system can be tested on any one machine. Only the last test starts a real process.
class TestRelaunch : public QObject
{
    Q_OBJECT

private slots:
    // Qt pairs this slot with the next by its _data suffix: it fills the table, and the test then
    // runs once for each row.
    void relaunch_argv_rows_data();
    void relaunch_argv_rows();
    void darwin_rows();
    void windows_restart();
    void unix_restart_rows();
    void build_facts();
    void mac_bundle_layouts_data();
    void mac_bundle_layouts();
    void launcher_errors_give_false();
    void real_reexec_keeps_arguments_once();
};

// The rows fix an order of precedence. A standalone build with a non-empty APPIMAGE restarts that
// file, except on Windows; a frozen build needs only its executable; the program's own snap adds
// its launcher script; whatever remains runs the executable with the main script.
void TestRelaunch::relaunch_argv_rows_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<Env>("env");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<bool>("standalone");
    QTest::addColumn<QStringList>("expected");

    const Env none;
    QTest::newRow("windows packaged ignores APPIMAGE")
        << "win32" << env_of({{"APPIMAGE", "/a.AppImage"}}) << false << true << QStringList{"EXE"};
    QTest::newRow("linux AppImage") << "linux" << env_of({{"APPIMAGE", "/a.AppImage"}}) << false
                                    << true << QStringList{"/a.AppImage"};
    QTest::newRow("macOS AppImage variable counts too")
        << "darwin" << env_of({{"APPIMAGE", "/a.AppImage"}}) << false << true
        << QStringList{"/a.AppImage"};
    // An empty APPIMAGE counts as unset, so the command falls through to the executable and main
    // script.
    QTest::newRow("linux packaged, empty APPIMAGE")
        << "linux" << env_of({{"APPIMAGE", ""}}) << false << true << QStringList{"EXE", "MAIN"};
    QTest::newRow("APPIMAGE ignored when not standalone")
        << "linux" << env_of({{"APPIMAGE", "/a.AppImage"}}) << false << false
        << QStringList{"EXE", "MAIN"};
    // Both rules match here. The frozen one wins, and the launcher path must not be added.
    QTest::newRow("frozen beats snap")
        << "linux" << env_of({{"SNAP", "/snap/x/1"}, {"SNAP_INSTANCE_NAME", "tarkel-player"}})
        << true << false << QStringList{"EXE"};
    QTest::newRow("own snap") << "linux"
                              << env_of({{"SNAP", "/snap/x/1"},
                                         {"SNAP_INSTANCE_NAME", "tarkel-player"}})
                              << false << false << QStringList{"EXE", "/snap/x/1/app/launcher"};
    QTest::newRow("snap without instance name")
        << "linux" << env_of({{"SNAP", "/snap/x/1"}}) << false << false
        << QStringList{"EXE", "MAIN"};
    // The instance name has to match in full. The suffix _b makes it a different install, so its
    // launcher is not used.
    QTest::newRow("parallel snap install")
        << "linux" << env_of({{"SNAP", "/snap/x/1"}, {"SNAP_INSTANCE_NAME", "tarkel-player_b"}})
        << false << false << QStringList{"EXE", "MAIN"};
    QTest::newRow("windows development") << "win32" << none << false << false
                                         << QStringList{"EXE", "MAIN"};
    QTest::newRow("windows frozen") << "win32" << none << true << false << QStringList{"EXE"};
    QTest::newRow("development") << "linux" << none << false << false
                                 << QStringList{"EXE", "MAIN"};
}

void TestRelaunch::relaunch_argv_rows()
{
    QFETCH(QString, os);
    QFETCH(Env, env);
    QFETCH(bool, frozen);
    QFETCH(bool, standalone);
    QFETCH(QStringList, expected);
    // "EXE" and "MAIN" are plain markers, so the result shows directly which of the two inputs
    // were used and in what order.
    QCOMPARE(relaunch_argv(os, env, frozen, standalone, "EXE", "MAIN"), expected);
}

// The bundle is tried first, then the packaged executable, then the executable with the main
// script. A false third argument skips the packaged executable.
void TestRelaunch::darwin_rows()
{
    const QString open = QString::fromLatin1(MAC_OPEN_TOOL);
    // The bundle wins although an executable is given too. The -n option makes macOS open a new
    // instance even while one is running, and --args hands everything after it to the program.
    QCOMPARE(darwin_relaunch_argv(QString("/A/P.app"), QString("/A/P.app/Contents/MacOS/p"), true,
                                  "EXE", "MAIN", {"A", "B"}),
             (QStringList{open, "-n", "/A/P.app", "--args", "A", "B"}));
    // With nothing to pass on, --args is left out as well.
    QCOMPARE(darwin_relaunch_argv(QString("/A/P.app"), std::nullopt, true, "EXE", "MAIN"),
             (QStringList{open, "-n", "/A/P.app"}));
    QCOMPARE(darwin_relaunch_argv(std::nullopt, QString("/opt/p/p"), true, "EXE", "MAIN", {"A"}),
             (QStringList{"/opt/p/p", "A"}));
    QCOMPARE(darwin_relaunch_argv(std::nullopt, std::nullopt, true, "EXE", "MAIN", {"A"}),
             (QStringList{"EXE", "MAIN", "A"}));
    QCOMPARE(darwin_relaunch_argv(std::nullopt, QString("/opt/p/p"), false, "EXE", "MAIN"),
             (QStringList{"EXE", "MAIN"}));
}

void TestRelaunch::windows_restart()
{
    using R = std::pair<QString, QStringList>;
    QCOMPARE(windows_restart_command(true, "EXE", {"prog"}, "MAIN"), (R{"EXE", {}}));
    QCOMPARE(windows_restart_command(false, "EXE", {"prog"}, "MAIN"), (R{"EXE", {"MAIN"}}));
    // The first element, "prog", is the old program name and is dropped: prog, A, B becomes MAIN,
    // A, B. In a packaged build MAIN is left out too, leaving A, B.
    QCOMPARE(windows_restart_command(false, "EXE", {"prog", "A", "B"}, "MAIN"),
             (R{"EXE", {"MAIN", "A", "B"}}));
    QCOMPARE(windows_restart_command(true, "EXE", {"prog", "A", "B"}, "MAIN"),
             (R{"EXE", {"A", "B"}}));
}

void TestRelaunch::unix_restart_rows()
{
    using R = std::pair<QString, QStringList>;
    // The first element is how the program was called. It must be replaced by the path being
    // started, not passed on as an argument.
    const QStringList argv{"./tarkel-player", "-x", "y"};
    // The result holds the path to execute and the full argument list. That list begins with the
    // same path, since exec-style calls expect the program name as element zero.
    QCOMPARE(unix_restart_argv(true, "/a.AppImage", true, "/bin/tp", argv),
             (R{"/a.AppImage", {"/a.AppImage", "-x", "y"}}));
    // Missing AppImage file, or not the packaged build: the executable itself,
    // with the arguments once.
    QCOMPARE(unix_restart_argv(true, "/a.AppImage", false, "/bin/tp", argv),
             (R{"/bin/tp", {"/bin/tp", "-x", "y"}}));
    QCOMPARE(unix_restart_argv(false, "/a.AppImage", true, "/bin/tp", argv),
             (R{"/bin/tp", {"/bin/tp", "-x", "y"}}));
    QCOMPARE(unix_restart_argv(false, "", false, "/bin/tp", {"/bin/tp"}),
             (R{"/bin/tp", {"/bin/tp"}}));
}

void TestRelaunch::build_facts()
{
    const BuildFacts packaged = standalone_at("/opt/tp", "/opt/tp/tp");
    QVERIFY(is_standalone_of(packaged));
    QCOMPARE(program_dir_of(packaged), std::optional<QString>("/opt/tp"));
    QCOMPARE(program_exe_of(packaged), std::optional<QString>("/opt/tp/tp"));

    // An empty directory counts as unknown even with the standalone flag set, so neither a program
    // folder nor a bundle is reported.
    const BuildFacts empty_dir = standalone_at("");
    QVERIFY(!program_dir_of(empty_dir));
    QVERIFY(!mac_bundle_path_of(empty_dir));
    QVERIFY(!program_exe_of(empty_dir));

    // A missing flag is treated like false: the directory and executable are filled in, yet none
    // of the functions reports them.
    const BuildFacts no_flag{std::nullopt, "/opt/tp", "/opt/tp/tp"};
    QVERIFY(!is_standalone_of(no_flag));
    QVERIFY(!program_dir_of(no_flag));
    QVERIFY(!program_exe_of(no_flag));
    QVERIFY(!mac_bundle_path_of(no_flag));

    const BuildFacts not_packaged{false, "/opt/tp", "/opt/tp/tp"};
    QVERIFY(!program_dir_of(not_packaged));
    // The whole record may be absent too, which also means not standalone.
    QVERIFY(!is_standalone_of(std::nullopt));

    // The test build is run from its tree: no record, so not standalone.
    QVERIFY(!is_compiled());
    QVERIFY(!is_standalone());
    // A running development build starts a new copy as its own executable,
    // with no arguments.
    const QStringList cmd = relaunch_command("MAIN", QString("linux"));
    QCOMPARE(cmd, QStringList{host_executable()});
}

// Only a path ending in a folder named *.app, then Contents, then MacOS counts as a bundle, and
// the case must match. An empty expected value stands for no bundle.
void TestRelaunch::mac_bundle_layouts_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bundle") << "/Apps/Tarkel Player.app/Contents/MacOS"
                            << "/Apps/Tarkel Player.app";
    QTest::newRow("no .app") << "/Apps/Tarkel Player/Contents/MacOS" << "";
    QTest::newRow("lower-case macos") << "/Apps/T.app/Contents/macos" << "";
    QTest::newRow("no Contents") << "/Apps/T.app/Stuff/MacOS" << "";
    QTest::newRow(".APP upper case") << "/Apps/T.APP/Contents/MacOS" << "";
}

void TestRelaunch::mac_bundle_layouts()
{
    QFETCH(QString, dir);
    QFETCH(QString, expected);
    const auto got = mac_bundle_path_of(standalone_at(dir));
    // An absent result becomes a null string, which compares equal to the empty string used in the
    // rows.
    QCOMPARE(got.value_or(QString()), expected);
}

void TestRelaunch::launcher_errors_give_false()
{
    // Detached paths (Windows here) take the launcher's answer; an error is false.
    QStringList seen;
    // The launcher is passed in as a function, so this records the command instead of starting
    // anything. Its return value comes back as the result.
    const bool ok = restart_in_place("MAIN", QString("win32"),
                                     [&](const QString &p, const QStringList &a) {
                                         seen = QStringList{p} + a;
                                         return true;
                                     });
    QVERIFY(ok);
    // A native build never passes itself to itself again.
    QCOMPARE(seen.first(), host_executable());
    QVERIFY(!seen.contains("MAIN"));
    // The lambda's return type has to be written out: its body only throws, so it would otherwise
    // be deduced as void and not fit the launcher's bool.
    QVERIFY(!restart_in_place("MAIN", QString("win32"), [](const QString &, const QStringList &) -> bool {
        // The exception must be caught inside restart_in_place and turned into false; if it
        // escaped, it would end up in this test.
        throw std::runtime_error("boom");
    }));
}

void TestRelaunch::real_reexec_keeps_arguments_once()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath("argv.txt");
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("REEXEC_OUT", out);
    // Both variables could be inherited from the shell running the tests. A leftover stage could
    // confuse the helper, and APPIMAGE could send the restart to another file.
    env.remove("REEXEC_STAGE");
    env.remove("APPIMAGE");
    proc.setProcessEnvironment(env);
    // The space in "B c" shows that arguments survive as separate items and are not joined and
    // split again on the way.
    proc.start(QStringLiteral(REEXEC_HELPER), {"A", "B c"});
    QVERIFY(proc.waitForStarted());
    // Must be read while the process is running, because QProcess reports 0 once it has finished.
    const qint64 pid = proc.processId();
    QVERIFY(proc.waitForFinished(20000));
    QCOMPARE(proc.exitCode(), 0);

    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // Text that ends in a newline splits into one extra empty item, which is not an argument.
    if (lines.last().isEmpty())
        lines.removeLast();
    // Replacing a process in place keeps its id, while starting a second one would give a new id.
    // takeFirst also removes this line, leaving only the arguments for the next check.
    QCOMPARE(lines.takeFirst().toLongLong(), pid); // the same process, replaced
    QCOMPARE(lines, (QStringList{QStringLiteral(REEXEC_HELPER), "A", "B c"}));
}

QTEST_GUILESS_MAIN(TestRelaunch)
#include "test_relaunch.moc"
