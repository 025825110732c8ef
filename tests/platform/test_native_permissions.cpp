/*
 * Checks the start-up setup for the native player library, the theme and icon lookup, the sandbox
 * detection and the folder permission helpers. System access is mostly replaced by functions the
 * tests supply, so Windows and macOS behaviour can be checked on another system by passing its
 * name. The setup tests share one pattern: a fake holds the environment and the folders, the code
 * under test acts through it, and the test then reads the fake's fields. The icon and folder tests
 * work on real temporary files, and two tests use a temporary home.
 */
#include "fsutil.h"
#include "native.h"
#include "permissions.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <map>
#include <unistd.h>

using namespace platform;

namespace {

// A NativeSetup over a fake environment map and folder set.
struct FakeSetup
{
    // Starts empty and doesn't reflect the real environment, so an empty map after a call proves
    // that nothing was set.
    std::map<QByteArray, QString> env;
    QStringList existing;
    QStringList dll_dirs;
    int dpi_requests = 0;
    // False imitates a system without DLL search folders: add_dll_directory then returns false and
    // the folder must go into PATH instead.
    bool has_dll_facility = false;
    bool dpi_throws = false;
    bool dll_throws = false;

    // The functions keep a pointer to this object, so the fake must outlive the setup it returns
    // and must not be moved meanwhile. The tests can change its fields between calls and the same
    // setup sees the change.
    NativeSetup make(bool frozen = false)
    {
        NativeSetup s;
        s.frozen = frozen;
        s.bundle_dir = QStringLiteral("/opt/app/Contents/Resources");
        s.project_root = QStringLiteral("/src/tarkel");
        s.dir_exists = [this](const QString &f) { return existing.contains(f); };
        s.getenv = [this](const char *name) {
            const auto it = env.find(name);
            // An unset variable reads as a null string, which also counts as empty.
            return it == env.end() ? QString() : it->second;
        };
        s.setenv = [this](const char *name, const QString &v) { env[name] = v; };
        s.request_dpi_awareness = [this] {
            // Counted before the possible throw, so a failed request still shows as made.
            ++dpi_requests;
            if (dpi_throws)
                throw OSError(QStringLiteral("no shcore"));
        };
        s.add_dll_directory = [this](const QString &f) {
            if (dll_throws)
                throw OSError(QStringLiteral("denied"));
            if (!has_dll_facility)
                return false;
            dll_dirs << f;
            return true;
        };
        return s;
    }
};

// Keeps the order of the record, so comparing the keys also pins the positions that the tests
// index by number.
QStringList keys_of(const QList<QPair<QString, QVariant>> &record)
{
    QStringList keys;
    for (const auto &kv : record)
        keys << kv.first;
    return keys;
}

} // namespace

class TestNativePermissions : public QObject
{
    Q_OBJECT

private slots:
    void library_folders()
    {
        const QString bundle = QStringLiteral("/opt/app/Contents/Resources");
        const QString root = QStringLiteral("/src/tarkel");
        QCOMPARE(mpv_library_folder(QStringLiteral("win32"), true, bundle, root), bundle + "/mpv");
        QCOMPARE(mpv_library_folder(QStringLiteral("win32"), false, bundle, root),
            root + "/platforms/windows/mpv");
        // In a macOS bundle the libraries lie beside the Resources folder and not in it, so the
        // last part of the path is exchanged. Without a bundle the project folder is used.
        QCOMPARE(mpv_library_folder(QStringLiteral("darwin"), true, bundle, root),
            QStringLiteral("/opt/app/Contents/Frameworks"));
        QCOMPARE(mpv_library_folder(QStringLiteral("darwin"), false, bundle, root),
            root + "/platforms/macos/frameworks");
    }

    void windows_setup()
    {
        const QString folder = QStringLiteral("/src/tarkel/platforms/windows/mpv");
        {
            // No DLL search folder facility and PATH unset: PATH gets the folder.
            FakeSetup f;
            f.existing << folder;
            setup_environment(QStringLiteral("win32"), f.make());
            // The separator is added even though PATH was unset, giving the folder, a semicolon
            // and nothing after it.
            QCOMPARE(f.env["PATH"], folder + ";");
            QCOMPARE(f.dpi_requests, 1);
        }
        {
            FakeSetup f;
            f.existing << folder;
            f.env["PATH"] = QStringLiteral("C:\\bin");
            f.has_dll_facility = true;
            // With the DLL facility present the folder is registered there, and PATH keeps its old
            // value.
            setup_mpv_library_path(QStringLiteral("win32"), f.make());
            QCOMPARE(f.dll_dirs, QStringList({ folder }));
            QCOMPARE(f.env["PATH"], QStringLiteral("C:\\bin"));
        }
        {
            // Folder missing: nothing changes, the DPI request is still made
            // and its failure ignored.
            FakeSetup f;
            f.has_dll_facility = true;
            f.dpi_throws = true;
            setup_environment(QStringLiteral("win32"), f.make());
            QVERIFY(f.env.empty());
            QVERIFY(f.dll_dirs.isEmpty());
            QCOMPARE(f.dpi_requests, 1);
        }
        {
            FakeSetup f;
            f.existing << folder;
            f.dll_throws = true;
            // An error while adding the DLL folder reaches the caller, unlike the failed DPI
            // request in the block above.
            QVERIFY_THROWS_EXCEPTION(OSError, setup_environment(QStringLiteral("win32"), f.make()));
        }
    }

    void macos_setup()
    {
        const QString folder = QStringLiteral("/opt/app/Contents/Frameworks");
        FakeSetup f;
        f.existing << folder;
        // One setup serves all three calls, so the later ones meet the environment the first one
        // left.
        const NativeSetup s = f.make(true);
        setup_environment(QStringLiteral("darwin"), s);
        QCOMPARE(f.env["DYLD_LIBRARY_PATH"], folder + ":");
        // A second run finds the folder in the variable and adds nothing, so the value doesn't
        // grow.
        setup_environment(QStringLiteral("darwin"), s);
        QCOMPARE(f.env["DYLD_LIBRARY_PATH"], folder + ":");

        // Contained as part of a longer entry: a substring is enough.
        f.env["DYLD_LIBRARY_PATH"] = QStringLiteral("/x") + folder + QStringLiteral("/more");
        setup_environment(QStringLiteral("darwin"), s);
        QCOMPARE(
            f.env["DYLD_LIBRARY_PATH"], QStringLiteral("/x") + folder + QStringLiteral("/more"));
        QCOMPARE(f.dpi_requests, 0);
    }

    void linux_setup_changes_nothing()
    {
        FakeSetup f;
        // Both folders exist, so it is the system name, and not a missing folder, that keeps the
        // environment unchanged.
        f.existing << QStringLiteral("/src/tarkel/platforms/windows/mpv")
                   << QStringLiteral("/src/tarkel/platforms/macos/frameworks");
        setup_environment(QStringLiteral("linux"), f.make());
        setup_mpv_library_path(QStringLiteral("linux"), f.make());
        // The macOS variable is set by setup_environment. This narrower call changes nothing for
        // darwin, even with the library folder present.
        setup_mpv_library_path(QStringLiteral("darwin"), f.make());
        QVERIFY(f.env.empty());
        QCOMPARE(f.dpi_requests, 0);
    }

    void system_theme()
    {
        // A missing value or the integer 1, signed or unsigned, means light. Any other value here
        // is dark, including the text "1" and a single byte holding 1, so the type matters as well
        // as the value.
        const struct
        {
            QVariant value;
            const char *theme;
        } registry[] = { { QVariant(1), "light" }, { QVariant(0), "dark" }, { QVariant(2), "dark" },
            { QVariant(uint(1)), "light" }, { QVariant(), "light" },
            { QVariant(QStringLiteral("1")), "dark" }, { QVariant(QByteArray("\x01")), "dark" } };
        for (const auto &c : registry) {
            ThemeSources s;
            s.read_apps_use_light_theme = [&] { return c.value; };
            QCOMPARE(get_system_theme(QStringLiteral("win32"), s), QString::fromLatin1(c.theme));
        }
        ThemeSources failing;
        failing.read_apps_use_light_theme
            = []() -> QVariant { throw OSError(QStringLiteral("x")); };
        // A registry read that throws is treated like a missing value and gives light.
        QCOMPARE(get_system_theme(QStringLiteral("win32"), failing), QStringLiteral("light"));

        QStringList commands;
        std::optional<QString> answer;
        ThemeSources query;
        // Records the command line and returns whatever answer holds at that moment, so assigning
        // answer before a call scripts its reply.
        query.run = [&](const QString &program, const QStringList &args) {
            commands << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
            return answer;
        };
        answer = QStringLiteral("Dark\n");
        QCOMPARE(get_system_theme(QStringLiteral("darwin"), query), QStringLiteral("dark"));
        answer = std::nullopt; // light mode: the key does not exist and defaults fails
        QCOMPARE(get_system_theme(QStringLiteral("darwin"), query), QStringLiteral("light"));
        // The reply carries quotes and a line break. The theme counts as dark because its name
        // contains "dark", while plain Adwaita is light.
        answer = QStringLiteral("'Adwaita-dark'\n");
        QCOMPARE(get_system_theme(QStringLiteral("linux"), query), QStringLiteral("dark"));
        answer = QStringLiteral("'Adwaita'\n");
        QCOMPARE(get_system_theme(QStringLiteral("linux"), query), QStringLiteral("light"));
        answer = std::nullopt;
        QCOMPARE(get_system_theme(QStringLiteral("linux"), query), QStringLiteral("light"));
        // The first command recorded comes from the darwin calls and the last from the linux ones,
        // which pins the exact query for both systems.
        QCOMPARE(commands.first(), QStringLiteral("defaults read -g AppleInterfaceStyle"));
        QCOMPARE(
            commands.last(), QStringLiteral("gsettings get org.gnome.desktop.interface gtk-theme"));
    }

    void window_icon()
    {
        QTemporaryDir icons;
        QImage img(8, 8, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QWidget w;
        set_app_icon(&w, QStringLiteral("win32"), icons.path()); // neither file: unchanged
        QVERIFY(w.windowIcon().isNull());
        QCOMPARE(app_icon_file(QStringLiteral("win32"), icons.path()), QString());

        QVERIFY(img.save(icons.filePath(QStringLiteral("app.png"))));
        // Windows prefers app.ico but falls back to app.png while the former is missing.
        QCOMPARE(app_icon_file(QStringLiteral("win32"), icons.path()),
            icons.filePath(QStringLiteral("app.png")));
        set_app_icon(&w, QStringLiteral("win32"), icons.path());
        QVERIFY(!w.windowIcon().isNull());

        QFile ico(icons.filePath(QStringLiteral("app.ico")));
        QVERIFY(ico.open(QIODevice::WriteOnly));
        // Not a real image, which is enough because app_icon_file picks a path and the file is not
        // loaded as an icon afterwards.
        ico.write("ico");
        ico.close();
        QCOMPARE(app_icon_file(QStringLiteral("win32"), icons.path()), ico.fileName());
        // Linux keeps to the PNG even when an ICO file lies beside it.
        QCOMPARE(app_icon_file(QStringLiteral("linux"), icons.path()),
            icons.filePath(QStringLiteral("app.png")));
        // A null widget has to be accepted. The test passes here by not crashing.
        set_app_icon(nullptr, QStringLiteral("win32"), icons.path());
    }

    void fixed_answers()
    {
        // These calls give the same answer whatever they are passed: the single instance check
        // succeeds even for an empty name, and the scheme and bookmark calls report false.
        QVERIFY(setup_single_instance(QStringLiteral("anything")));
        QVERIFY(setup_single_instance(QString()));
        QVERIFY(!register_url_scheme());
        QVERIFY(!register_url_scheme(QStringLiteral("other")));
        QVERIFY(!save_security_bookmark(QStringLiteral("/tmp")));
        QVERIFY(!restore_security_bookmark(QByteArray("data")));
    }

    void platform_info()
    {
        TempHome home;
        ThemeSources theme;
        // Answers any command with a dark theme, so the result doesn't depend on the desktop the
        // test runs on.
        theme.run = [](const QString &, const QStringList &) -> std::optional<QString> {
            return QStringLiteral("'Yaru-dark'");
        };
        const PlatformInfo info = get_platform_info(PathInputs(), theme);
        QCOMPARE(keys_of(info),
            QStringList({ "platform", "runtime_version", "frozen", "snap", "flatpak", "sandbox",
                "theme", "config_dir", "recordings_dir", "screenshots_dir" }));
        // The positions follow the key list above: 0 is the platform, 3 the snap flag, 5 the
        // sandbox, 6 the theme and 7 the config folder. The real system name is expected here, so
        // this test is meant to run on Linux.
        QCOMPARE(info[0].second.toString(), QStringLiteral("linux"));
        QVERIFY(
            info[1].second.toString().startsWith(QStringLiteral("Qt " QT_VERSION_STR " (built ")));
        QCOMPARE(info[3].second.toBool(), false);
        QCOMPARE(info[5].second.toString(), QStringLiteral("none"));
        QCOMPARE(info[6].second.toString(), QStringLiteral("dark"));
        QCOMPARE(info[7].second.toString(), get_config_dir());
    }

    void sandbox_kinds()
    {
        struct Case
        {
            const char *os;
            std::vector<std::pair<const char *, const char *>> env;
            const char *home;
            const char *kind;
        };
        const Case cases[] = {
            { "win32",
                { { "LOCALAPPDATA", "C:\\Users\\a\\AppData\\Local" }, { "PACKAGE_PATH", "C:\\p" } },
                "", "appcontainer" },
            { "win32",
                { { "LOCALAPPDATA", "C:\\Users\\a\\AppData\\Local" }, { "PACKAGE_PATH", "" } }, "",
                "none" },
            { "win32", { { "LOCALAPPDATA", "C:\\Users\\a\\AppData\\Local" } }, "", "none" },
            { "win32", { { "LOCALAPPDATA", "D:\\Users\\a" }, { "PACKAGE_PATH", "C:\\p" } }, "",
                "none" },
            { "win32", { { "LOCALAPPDATA", "c:\\users\\a" }, { "PACKAGE_PATH", "C:\\p" } }, "",
                "none" },
            { "linux", { { "LOCALAPPDATA", "C:\\Users\\a" }, { "PACKAGE_PATH", "C:\\p" } }, "",
                "none" },
            { "linux", { { "SNAP", "/snap/x" }, { "FLATPAK_ID", "io.x" } }, "", "snap" },
            { "win32", { { "FLATPAK_ID", "io.x" } }, "", "flatpak" },
            { "linux", { { "SNAP", "" } }, "", "none" },
            { "darwin", {}, "/Users/a/Library/Containers/io.tarkel.player/Data", "app-sandbox" },
            { "darwin", {}, "/Users/a", "none" },
        };
        for (const Case &c : cases) {
            // Built anew for each case, so no variable carries over from the case before.
            Env env;
            for (const auto &kv : c.env)
                env.insert(QString::fromLatin1(kv.first), QString::fromLatin1(kv.second));
            QCOMPARE(sandbox_type_for(QString::fromLatin1(c.os), env, QString::fromLatin1(c.home)),
                QString::fromLatin1(c.kind));
        }
        PathInputs in { Env() };
        // The same container path counts as a sandbox under darwin but not under linux, so the
        // path alone isn't enough.
        in.home = QStringLiteral("/Users/a/Library/Containers/x/Data");
        QVERIFY(is_sandboxed(QStringLiteral("darwin"), in));
        QVERIFY(!is_sandboxed(QStringLiteral("linux"), in));
    }

    void writable_folders()
    {
        QTemporaryDir tmp;
        const QString nested = tmp.filePath(QStringLiteral("a/b/c"));
        // The check creates the folder together with its missing parents, then writes a probe file
        // and removes it again. A caller asking whether a folder is writable may therefore find it
        // newly made.
        QVERIFY(check_directory_writable(nested));
        QVERIFY(QFileInfo(nested).isDir());
        QVERIFY(!QFileInfo::exists(nested + QStringLiteral("/.write_test")));

        // A probe left behind is overwritten and removed.
        QFile old(nested + QStringLiteral("/.write_test"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous contents");
        old.close();
        QVERIFY(check_directory_writable(nested));
        QVERIFY(!old.exists());

        const QString file = tmp.filePath(QStringLiteral("plain"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The path exists but is a file, so it can be neither used as a folder nor replaced by
        // one. A path below it fails as well.
        QVERIFY(!check_directory_writable(file));
        QVERIFY(!ensure_directory(file));
        QVERIFY(!ensure_directory(file + QStringLiteral("/below")));
        QVERIFY(ensure_directory(tmp.filePath(QStringLiteral("x/y"))));

        // Root may write in spite of the permission bits, so this part is left out for it.
        if (geteuid() != 0) {
            const QString ro = tmp.filePath(QStringLiteral("ro"));
            QVERIFY(QDir().mkpath(ro));
            QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QVERIFY(!check_directory_writable(ro));
            // The subfolder doesn't exist and can't be created in a read-only parent, which gives
            // false rather than an error.
            QVERIFY(!check_directory_writable(ro + QStringLiteral("/sub")));
            // Write permission is given back so that the temporary folder can be removed at the
            // end.
            QFile::setPermissions(
                ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    void folder_chooser()
    {
        QString caption;
        QString start;
        // A value that is not null and is never dereferenced. Finding nullptr later proves that
        // the chooser was called and was handed the null parent.
        QWidget *parent_seen = reinterpret_cast<QWidget *>(1);
        FolderChooser cancel = [&](QWidget *parent, const QString &cap, const QString &st) {
            parent_seen = parent;
            caption = cap;
            start = st;
            // An empty string is how a chooser reports that the user cancelled, and the caller
            // turns it into nullopt.
            return QString();
        };
        QCOMPARE(
            request_file_access(nullptr, QStringLiteral("Select a folder"), cancel), std::nullopt);
        QCOMPARE(caption, QStringLiteral("Select a folder"));
        // No start folder is passed in, so the dialog opens in the user's home folder.
        QCOMPARE(start, QDir::homePath());
        QCOMPARE(parent_seen, nullptr);
        FolderChooser pick = [](QWidget *, const QString &, const QString &) {
            return QStringLiteral("/media/x");
        };
        QCOMPARE(request_file_access(nullptr, QStringLiteral("Recordings"), pick),
            std::optional<QString>(QStringLiteral("/media/x")));
    }

    void permission_status_creates_the_folders()
    {
        TempHome home;
        // Asking for the status also creates the folders, which the second loop relies on.
        const PermissionStatus status = get_permission_status();
        QCOMPARE(keys_of(status),
            QStringList({ "sandbox_type", "config_dir", "cache_dir", "recordings_dir",
                "screenshots_dir", "log_dir" }));
        QCOMPARE(status[0].second.toString(), QStringLiteral("none"));
        // Starts at 1 because entry 0 is the sandbox type, a text. The remaining entries are
        // flags, one per folder, and the key is printed when one is false.
        for (qsizetype i = 1; i < status.size(); ++i)
            QVERIFY2(status[i].second.toBool(), qPrintable(status[i].first));
        for (const QString &dir : { get_config_dir(), get_cache_dir(), get_recordings_dir(),
                 get_screenshots_dir(), get_log_dir() }) {
            QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
            // Shows that the folders were made inside the temporary home and that the user's own
            // were left alone.
            QVERIFY(dir.startsWith(home.path()));
        }
    }
};

// The icon test creates a QWidget, which needs a full application object, so the variant without a
// GUI would not do here.
QTEST_MAIN(TestNativePermissions)
#include "test_native_permissions.moc"
