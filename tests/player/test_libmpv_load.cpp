// Loading libmpv: the Windows search path narrowing and restoring, the macOS
// bundle file, failure texts, the start-up outcome per OS, and the real load here.

#include "libmpv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>
#include <stdexcept>

using namespace platform;
using namespace platform::libmpv;

namespace {

// Calls load() with a chosen OS name, an Env owned by the test and usually an injected loader, so
// the Windows and macOS branches can run on another system. The injected loaders look at PATH or
// at the library lookup while load() has them changed, and the test afterwards checks the result
// and that the old state is back. A failed load gives a LoadResult with an error and no binding,
// and report_load_failure() turns that into an exit code and a message.
struct EmptyMessageError : std::exception
{
    const char *what() const noexcept override { return ""; }
};

// Only the path and the version are filled in: enough to test that a binding came back, not to
// call mpv functions through it.
BindingPtr fake_binding()
{
    auto b = std::make_shared<Binding>();
    b->library_path = QStringLiteral("fake");
    b->client_api_version = MIN_CLIENT_API;
    return b;
}

} // namespace

class TestLibmpvLoad : public QObject
{
    Q_OBJECT

private slots:
    void windows_path_is_narrowed_then_restored()
    {
        Env env;
        env.insert("PATH", "C:\\Windows;C:\\Other\\mpv");
        QString seen;
        // The loader runs inside load(), so `seen` holds the PATH that a library search would meet
        // at that moment.
        const LoadResult r = load(
            QStringLiteral("win32"), &env,
            [&] {
                seen = env.value("PATH");
                return fake_binding();
            },
            QStringLiteral("C:\\Program\\Tarkel"));
        QVERIFY(r.binding);
        QVERIFY(!r.error);
        QCOMPARE(seen, QStringLiteral("C:\\Program\\Tarkel"));
        QCOMPARE(env.value("PATH"), QStringLiteral("C:\\Windows;C:\\Other\\mpv"));
    }

    // Without a PATH at the start, load() has to insert one for the loader and remove the key
    // again, even when the loader throws. An empty PATH left behind would fail, as the key itself
    // is checked.
    void windows_without_path_leaves_none_and_failures_restore()
    {
        Env env;
        bool had_path_inside = false;
        LoadResult r = load(
            QStringLiteral("win32"), &env,
            [&]() -> BindingPtr {
                had_path_inside = env.contains("PATH");
                throw std::runtime_error("mpv-2.dll, libmpv-2.dll and mpv-1.dll were not found");
            },
            QStringLiteral("D:\\app"));
        QVERIFY(had_path_inside);
        QVERIFY(!env.contains("PATH"));
        QVERIFY(!r.binding);
        QVERIFY(r.error->contains("not found"));

        // An empty message still gives a text: the kind of failure.
        env.insert("PATH", "X");
        r = load(
            QStringLiteral("win32"), &env, []() -> BindingPtr { throw EmptyMessageError(); },
            QStringLiteral("D:\\app"));
        QVERIFY(r.error && !r.error->isEmpty());
        QCOMPARE(env.value("PATH"), QStringLiteral("X"));
    }

    void windows_search_only_sees_the_program_folder()
    {
        // A second copy on the old PATH is never found: only the program folder is searched.
        QTemporaryDir program, elsewhere;
        // The unnamed QFile closes at the end of the statement and leaves an empty file: enough
        // for a search by name, but nothing that can be loaded.
        QFile(elsewhere.filePath("mpv-2.dll")).open(QIODevice::WriteOnly);
        Env env;
        env.insert("PATH", elsewhere.path());
        // The empty loader makes load() do its own search instead of calling an injected one.
        const LoadResult r = load(QStringLiteral("win32"), &env, {}, program.path());
        QVERIFY(r.error);
        QVERIFY2(r.error->contains("not found in the search path"), qPrintable(*r.error));
        QCOMPARE(env.value("PATH"), elsewhere.path());

        // A found file that is not a loadable library names the path.
        QFile(program.filePath("libmpv-2.dll")).open(QIODevice::WriteOnly);
        const LoadResult r2 = load(QStringLiteral("win32"), &env, {}, program.path());
        QVERIFY(r2.error);
        QVERIFY2(r2.error->contains(program.filePath("libmpv-2.dll")), qPrintable(*r2.error));
    }

    void macos_missing_bundle_file()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath("Tarkel Player.app/Contents/MacOS");
        const QString exe_dir = root.filePath("Tarkel Player.app/Contents/MacOS");
        const QString dylib = darwin_dylib_path(exe_dir);
        // The path steps from Contents/MacOS over to Contents/Frameworks and must come out without
        // "..". Only the MacOS folder was made, so the file it names does not exist.
        QCOMPARE(dylib, root.filePath("Tarkel Player.app/Contents/Frameworks/libmpv.2.dylib"));
        bool called = false;
        const LoadResult r = _load_darwin(
            [&] {
                called = true;
                return fake_binding();
            },
            dylib);
        QVERIFY(!called);
        QCOMPARE(*r.error, QStringLiteral("[Errno 2] No such file or directory: '%1'").arg(dylib));
        // Without an executable folder the second argument is used, and the file name is joined to
        // it directly.
        QCOMPARE(
            darwin_dylib_path(std::nullopt, "/dev/dir"), QStringLiteral("/dev/dir/libmpv.2.dylib"));
    }

    void macos_lookup_answers_mpv_then_is_restored()
    {
        QTemporaryDir dir;
        const QString dylib = dir.filePath(DARWIN_DYLIB);
        // The file has to exist, or load() would give up before it reaches the injected loader.
        QFile(dylib).open(QIODevice::WriteOnly);
        // The prefix marks answers of the lookup that was there before load(). Inside the loader
        // "mpv" gives the bundle file while "z" still gives "kept:z"; after the throw "mpv" gives
        // "kept:mpv" again.
        set_library_lookup([](const QString &name) { return QStringLiteral("kept:") + name; });
        QString inside_mpv, inside_other;
        LoadResult r = load(
            QStringLiteral("darwin"), nullptr,
            [&]() -> BindingPtr {
                inside_mpv = library_lookup()("mpv");
                inside_other = library_lookup()("z");
                throw std::runtime_error("bad");
            },
            dir.path());
        QCOMPARE(inside_mpv, dylib);
        QCOMPARE(inside_other, QStringLiteral("kept:z"));
        QCOMPARE(*r.error, QStringLiteral("bad"));
        QCOMPARE(library_lookup()("mpv"), QStringLiteral("kept:mpv"));
        // The lookup outlives this case, so later ones would still get the "kept:" answers without
        // this reset.
        set_library_lookup({});
    }

    void other_systems_leave_path_alone()
    {
        Env env;
        env.insert("PATH", "/usr/bin");
        const LoadResult r = load(QStringLiteral("linux"), &env, [&] { return fake_binding(); });
        QVERIFY(r.binding);
        QCOMPARE(env.value("PATH"), QStringLiteral("/usr/bin"));
    }

    void real_libmpv_loads_here()
    {
        const LoadResult r = load(QStringLiteral("linux"));
        QVERIFY2(r.binding, r.error ? qPrintable(*r.error) : "");
        QVERIFY(r.binding->client_api_version >= MIN_CLIENT_API);
    }

    void startup_outcome_per_os_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("box");
        QTest::newRow("windows") << "win32" << true;
        QTest::newRow("macos") << "darwin" << true;
        QTest::newRow("linux") << "linux" << false;
    }
    void startup_outcome_per_os()
    {
        QFETCH(QString, os);
        QFETCH(bool, box);
        // An injected failing loader: the program must stop with exit code 1.
        Env env;
        // On darwin the folder holds no library file, so load() fails with "Errno 2" before this
        // loader runs; on win32 the text thrown here comes through. The check on the box text
        // therefore accepts either.
        const LoadResult failed = load(
            os, &env,
            []() -> BindingPtr {
                throw std::runtime_error("libmpv was not found in the usual places");
            },
            QStringLiteral("/nowhere"));
        QString title, text;
        std::ostringstream err;
        const auto code = report_load_failure(
            failed, os,
            [&](const QString &t, const QString &m) {
                title = t;
                text = m;
            },
            err);
        QCOMPARE(code, std::optional<int>(1));
        if (box) {
            QCOMPARE(title, QStringLiteral("Installation Problem"));
            QVERIFY(text.contains("not found") || text.contains("Errno 2"));
            QVERIFY(err.str().empty());
        } else {
            QVERIFY(title.isEmpty());
            QVERIFY(QString::fromStdString(err.str()).contains("libmpv was not found"));
        }
        // A successful load must give no exit code, so that start-up goes on.
        LoadResult ok;
        ok.binding = fake_binding();
        QCOMPARE(report_load_failure(ok, os, {}, err), std::optional<int>());
    }
};

QTEST_GUILESS_MAIN(TestLibmpvLoad)
#include "test_libmpv_load.moc"
