// Folder rules of every system and packaging, computed here on Linux.

#include "constants.h"
#include "paths.h"
#include "stdout_capture.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

#include <stdexcept>

using namespace platform;

namespace {

// Fixed homes that belong to no real account, so expected paths can be written out in full. On a
// win32 row the POSIX one is respelled, giving "\h" in user_home_data().
const QString HOME = QStringLiteral("/h");
const QString WIN_HOME = QStringLiteral("C:\\Users\\x");

// "A=1;B=" -> environment with A set to 1 and B set to the empty text.
Env env_of(const QString &spec)
{
    Env env;
    // Skipping empty parts lets a spec be empty or end in a semicolon. A value cannot itself
    // contain a semicolon, because that always starts a new item.
    for (const QString &item : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Only the first equals sign splits, so a value may contain more of them. Every item needs
        // one: with none, indexOf() gives -1 and the whole item would become both name and value.
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        env.insert(item.left(eq), item.mid(eq + 1));
    }
    return env;
}

// Inputs for one row: Windows rows get a Windows home and a known-folder
// lookup that answers from the row's table ("kind:answer,..."; "!" throws).
PathInputs inputs(const QString &os, const QString &env_spec, const QString &known = QString())
{
    PathInputs in(env_of(env_spec));
    // The home is set explicitly, so the rules under test do not have to derive it from the row's
    // environment, which rarely has HOME.
    in.home = os == QLatin1String("win32") ? WIN_HOME : HOME;
    QMap<QString, QString> answers;
    // Only the first colon separates kind from answer, which keeps drive letters whole:
    // "data:C:\L" becomes kind "data" with answer "C:\L".
    for (const QString &pair : known.split(QLatin1Char(','), Qt::SkipEmptyParts))
        answers.insert(pair.section(QLatin1Char(':'), 0, 0), pair.section(QLatin1Char(':'), 1));
    // The table is captured by value because the lambda leaves this function inside the returned
    // PathInputs. A kind missing from the table yields an empty text, which the rules treat as no
    // answer.
    in.known_folder = [answers](const QString &kind) {
        const QString a = answers.value(kind);
        if (a == QLatin1String("!"))
            throw std::runtime_error("lookup failed");
        return a;
    };
    return in;
}

using FolderFn = QString (*)(const OsName &, const PathInputs &);

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
// "_data", which supplies its rows. Renaming one of a pair means renaming both. The class has no
// fields, so no test hands results to another.
class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void identity();
    void folder_rules_data();
    void folder_rules();
    void windows_dir_fallbacks_data();
    void windows_dir_fallbacks();
    void unknown_windows_kind_is_an_error();
    void qt_known_folder_maps_kinds();
    void user_home_data();
    void user_home();
    void user_home_reads_user_database_on_darwin();
    void environment_read_on_every_call();
    void frozen_mark();
    void resource_and_icon_paths();
    void ensure_directories_reports_and_goes_on();
};

void TestPaths::identity()
{
    // The expected values are literals on purpose: the application name is also the last folder of
    // the XDG paths below, so changing it changes where settings are looked up.
    QCOMPARE(get_app_name(), QStringLiteral("TavrinoPlayer"));
    QCOMPARE(QString::fromUtf8(WINDOWS_AUMID), QStringLiteral("Tarkel.TarkelPlayer"));
    QCOMPARE(QString::fromUtf8(DEFAULT_PLAYLIST_USER_AGENT),
             QStringLiteral("IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)"));
    QCOMPARE(QString::fromUtf8(XTREAM_USER_AGENT), QString::fromUtf8(DEFAULT_PLAYLIST_USER_AGENT));
    // The Windows and macOS data folders must keep the same name as the media folder. The
    // comparison is between constants, so a joint rename passes here but still breaks the literal
    // paths in the row tables.
    QCOMPARE(QString::fromUtf8(WINDOWS_DATA_FOLDER), QString::fromUtf8(MEDIA_FOLDER_NAME));
    QCOMPARE(QString::fromUtf8(MACOS_DATA_FOLDER), QString::fromUtf8(MEDIA_FOLDER_NAME));
    // This literal has to be raised together with the version constant.
    QCOMPARE(QString::fromUtf8(__version__), QStringLiteral("1.31.1"));
}

void TestPaths::folder_rules_data()
{
    // Each row must stream its values in this column order. "folder" picks the function in
    // folder_rules(), while "env" and "known" use the small formats parsed by env_of() and
    // inputs().
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("env");
    QTest::addColumn<QString>("known");
    QTest::addColumn<QString>("expected");

    // Shared known-folder answer for Windows rows. Rows that expect a packaging path also receive
    // it, which shows that the packaging rule wins over an available Windows folder.
    const QString win_data = QStringLiteral("data:C:\\Users\\x\\AppData\\Local");
    // settings
    QTest::newRow("config linux xdg") << "config" << "linux" << "XDG_DATA_HOME=/x/data" << ""
                                      << "/x/data/TavrinoPlayer";
    QTest::newRow("config linux no xdg") << "config" << "linux" << "" << ""
                                         << "/h/.local/share/TavrinoPlayer";
    // A variable set to empty text counts as unset, so the result equals the row above.
    QTest::newRow("config linux empty xdg") << "config" << "linux" << "XDG_DATA_HOME=" << ""
                                            << "/h/.local/share/TavrinoPlayer";
    // The trailing slash must not produce a double slash. The row also shows that another Unix
    // name, freebsd, follows the Linux rule.
    QTest::newRow("config linux xdg trailing slash") << "config" << "freebsd"
                                                     << "XDG_DATA_HOME=/x/data/" << ""
                                                     << "/x/data/TavrinoPlayer";
    // With both snap folders present, the common one wins for settings. No application folder is
    // appended, since snap already gives each package its own directory.
    QTest::newRow("config snap common") << "config" << "linux"
                                        << "SNAP=/snap/t;SNAP_USER_COMMON=/s/common;"
                                           "SNAP_USER_DATA=/s/data"
                                        << "" << "/s/common";
    // An empty common folder is passed over in favour of the user data folder.
    QTest::newRow("config snap only user data") << "config" << "linux"
                                                << "SNAP=/snap/t;SNAP_USER_COMMON=;"
                                                   "SNAP_USER_DATA=/s/data"
                                                << "" << "/s/data";
    // Being in a snap is not enough: with neither folder usable, the choice falls through to the
    // ordinary XDG rule.
    QTest::newRow("config snap without its folders") << "config" << "linux"
                                                     << "SNAP=/snap/t;SNAP_USER_COMMON=;"
                                                        "SNAP_USER_DATA=;XDG_DATA_HOME=/x/data"
                                                     << "" << "/x/data/TavrinoPlayer";
    // The fall-through reaches the flatpak rule before the ordinary one, so XDG_CONFIG_HOME
    // decides here.
    QTest::newRow("config snap without folders in flatpak")
        << "config" << "linux" << "SNAP=/snap/t;FLATPAK_ID=t;XDG_CONFIG_HOME=/x/cfg" << ""
        << "/x/cfg/TavrinoPlayer";
    // Both packagings are marked and both have usable folders, so this row fixes the order: snap
    // is considered first.
    QTest::newRow("config snap beats flatpak") << "config" << "linux"
                                               << "SNAP=/snap/t;SNAP_USER_DATA=/s/data;"
                                                  "FLATPAK_ID=t;XDG_CONFIG_HOME=/x/cfg"
                                               << "" << "/s/data";
    // Packaging is considered before the operating system, so a snap folder replaces the known
    // data folder even under win32.
    QTest::newRow("config snap on win32") << "config" << "win32"
                                          << "SNAP=/snap/t;SNAP_USER_COMMON=D:\\snap\\common"
                                          << win_data << "D:\\snap\\common";
    // Windows spelling turns the value's forward slashes into back-slashes.
    QTest::newRow("config snap on win32 slashes") << "config" << "win32"
                                                  << "SNAP=/snap/t;SNAP_USER_COMMON=/s/common"
                                                  << win_data << "\\s\\common";
    // The mark itself must be non-empty; otherwise the snap folder is ignored although it is set.
    QTest::newRow("config empty SNAP is no snap") << "config" << "linux"
                                                  << "SNAP=;SNAP_USER_COMMON=/s/common" << ""
                                                  << "/h/.local/share/TavrinoPlayer";
    // Flatpak settings follow XDG_CONFIG_HOME, whereas unpackaged Linux settings follow
    // XDG_DATA_HOME. Both are set here to tell the two rules apart.
    QTest::newRow("config flatpak xdg") << "config" << "linux"
                                        << "FLATPAK_ID=t;XDG_CONFIG_HOME=/x/cfg;"
                                           "XDG_DATA_HOME=/x/data"
                                        << "" << "/x/cfg/TavrinoPlayer";
    QTest::newRow("config flatpak no xdg") << "config" << "linux" << "FLATPAK_ID=t" << ""
                                           << "/h/.config/TavrinoPlayer";
    // The flatpak rule also comes before the macOS one, giving ~/.config instead of ~/Library.
    QTest::newRow("config flatpak on darwin") << "config" << "darwin" << "FLATPAK_ID=t" << ""
                                              << "/h/.config/TavrinoPlayer";
    // XDG variables have no effect on unpackaged macOS.
    QTest::newRow("config darwin") << "config" << "darwin" << "XDG_DATA_HOME=/x/data" << ""
                                   << "/h/Library/Application Support/Tarkel Player";
    QTest::newRow("config win32") << "config" << "win32" << "" << win_data
                                  << "C:\\Users\\x\\AppData\\Local\\Tarkel Player";
    // Qt reports Windows paths with forward slashes, so the answer has to be respelled before it
    // is joined.
    QTest::newRow("config win32 qt spelling") << "config" << "win32" << ""
                                              << "data:C:/Users/x/AppData/Local"
                                              << "C:\\Users\\x\\AppData\\Local\\Tarkel Player";
    // The empty table makes the lookup answer with empty text, which sends the rule on to
    // LOCALAPPDATA.
    QTest::newRow("config win32 localappdata") << "config" << "win32" << "LOCALAPPDATA=C:\\L"
                                               << "" << "C:\\L\\Tarkel Player";
    QTest::newRow("data dir is config dir") << "data" << "linux" << "SNAP=s;SNAP_USER_DATA=/s/d"
                                            << "" << "/s/d";
    // cache
    QTest::newRow("cache snap uses user data") << "cache" << "linux"
                                               << "SNAP=s;SNAP_USER_COMMON=/s/common;"
                                                  "SNAP_USER_DATA=/s/data"
                                               << "" << "/s/data/cache";
    // Unlike settings, the cache does not fall back to the common snap folder. Without
    // SNAP_USER_DATA it goes straight to XDG_CACHE_HOME.
    QTest::newRow("cache snap without user data") << "cache" << "linux"
                                                  << "SNAP=s;SNAP_USER_COMMON=/s/common;"
                                                     "XDG_CACHE_HOME=/x/c"
                                                  << "" << "/x/c/TavrinoPlayer";
    QTest::newRow("cache snap on darwin") << "cache" << "darwin" << "SNAP=s;SNAP_USER_DATA=/s/d"
                                          << "" << "/s/d/cache";
    QTest::newRow("cache flatpak xdg") << "cache" << "linux" << "FLATPAK_ID=t;XDG_CACHE_HOME=/x/c"
                                       << "" << "/x/c/TavrinoPlayer";
    // The flatpak cache rule wins on win32 too, and its ~/.cache default is then written with
    // back-slashes under the Windows home.
    QTest::newRow("cache flatpak on win32") << "cache" << "win32" << "FLATPAK_ID=t" << win_data
                                            << "C:\\Users\\x\\.cache\\TavrinoPlayer";
    QTest::newRow("cache linux no xdg") << "cache" << "linux" << "" << ""
                                        << "/h/.cache/TavrinoPlayer";
    // The Windows cache is a subfolder of the application's data folder, while macOS below uses a
    // separate Caches tree.
    QTest::newRow("cache win32") << "cache" << "win32" << "" << win_data
                                 << "C:\\Users\\x\\AppData\\Local\\Tarkel Player\\cache";
    QTest::newRow("cache darwin") << "cache" << "darwin" << "XDG_CACHE_HOME=/x/c" << ""
                                  << "/h/Library/Caches/Tarkel Player";
    // logs
    QTest::newRow("logs linux in snap") << "logs" << "linux"
                                        << "SNAP=s;SNAP_USER_COMMON=/s/common;"
                                           "SNAP_USER_DATA=/s/data"
                                        << "" << "/s/common/logs";
    // On Linux the logs live in a "logs" folder under the settings folder, so they inherit its
    // packaging rules; here that is the flatpak default ~/.config.
    QTest::newRow("logs linux in flatpak") << "logs" << "linux" << "FLATPAK_ID=t" << ""
                                           << "/h/.config/TavrinoPlayer/logs";
    QTest::newRow("logs linux") << "logs" << "linux" << "XDG_DATA_HOME=/x/data" << ""
                                << "/x/data/TavrinoPlayer/logs";
    // Windows logs are built from the known data folder directly. With the same environment,
    // settings would move to /s/common in Windows spelling, but logs stay put.
    QTest::newRow("logs win32 ignores snap") << "logs" << "win32"
                                             << "SNAP=s;SNAP_USER_COMMON=/s/common" << win_data
                                             << "C:\\Users\\x\\AppData\\Local\\Tarkel Player\\logs";
    QTest::newRow("logs darwin ignores flatpak") << "logs" << "darwin" << "FLATPAK_ID=t" << ""
                                                 << "/h/Library/Logs/Tarkel Player";
    // recordings, screenshots, documents: no packaging rule
    QTest::newRow("recordings linux xdg") << "recordings" << "linux"
                                          << "XDG_VIDEOS_DIR=/v;SNAP=s;SNAP_USER_DATA=/s/d" << ""
                                          << "/v/Tarkel Player";
    // The flatpak mark changes nothing for recordings: without XDG_VIDEOS_DIR they go to Videos
    // under the home.
    QTest::newRow("recordings linux no xdg") << "recordings" << "linux" << "FLATPAK_ID=t" << ""
                                             << "/h/Videos/Tarkel Player";
    QTest::newRow("recordings darwin") << "recordings" << "darwin" << "XDG_VIDEOS_DIR=/v" << ""
                                       << "/h/Movies/Tarkel Player";
    QTest::newRow("recordings win32") << "recordings" << "win32" << "SNAP=s;SNAP_USER_DATA=/s"
                                      << "videos:D:\\Media\\Videos"
                                      << "D:\\Media\\Videos\\Tarkel Player";
    QTest::newRow("screenshots linux xdg") << "screenshots" << "linux" << "XDG_PICTURES_DIR=/p"
                                           << "" << "/p/Tarkel Player";
    QTest::newRow("screenshots linux no xdg") << "screenshots" << "linux" << "" << ""
                                              << "/h/Pictures/Tarkel Player";
    QTest::newRow("screenshots darwin") << "screenshots" << "darwin" << "" << ""
                                        << "/h/Pictures/Tarkel Player";
    // A lookup that throws is handled like an empty answer, so the path falls back to Pictures
    // under the Windows home.
    QTest::newRow("screenshots win32 fallback") << "screenshots" << "win32" << "" << "pictures:!"
                                                << "C:\\Users\\x\\Pictures\\Tarkel Player";
    // Documents is the user's own folder, so no application folder is appended. The trailing slash
    // is dropped as well.
    QTest::newRow("documents linux xdg") << "documents" << "linux" << "XDG_DOCUMENTS_DIR=/d/"
                                         << "" << "/d";
    QTest::newRow("documents linux no xdg") << "documents" << "linux" << "" << ""
                                            << "/h/Documents";
    QTest::newRow("documents darwin") << "documents" << "darwin" << "XDG_DOCUMENTS_DIR=/d" << ""
                                      << "/h/Documents";
    QTest::newRow("documents win32") << "documents" << "win32" << ""
                                     << "documents:E:\\Docs" << "E:\\Docs";
}

void TestPaths::folder_rules()
{
    QFETCH(QString, folder);
    QFETCH(QString, os);
    QFETCH(QString, env);
    QFETCH(QString, known);
    QFETCH(QString, expected);
    // A folder name absent from this map would give a null function pointer, and calling it would
    // crash the test. Add an entry here before using a new name in the rows.
    static const QMap<QString, FolderFn> ops = {
        {QStringLiteral("config"), &get_config_dir},
        {QStringLiteral("data"), &get_data_dir},
        {QStringLiteral("cache"), &get_cache_dir},
        {QStringLiteral("logs"), &get_log_dir},
        {QStringLiteral("recordings"), &get_recordings_dir},
        {QStringLiteral("screenshots"), &get_screenshots_dir},
        {QStringLiteral("documents"), &get_documents_dir},
    };
    QCOMPARE(ops.value(folder)(os, inputs(os, env, known)), expected);
}

void TestPaths::windows_dir_fallbacks_data()
{
    // These rows call the Windows rule directly and walk its order: the known folder, then
    // LOCALAPPDATA for "data" alone, then a default folder under the home.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("answer"); // "!" throws
    QTest::addColumn<QString>("env");
    QTest::addColumn<QString>("expected");

    QTest::newRow("videos known") << "videos" << "D:\\Media\\Videos" << "" << "D:\\Media\\Videos\\Tarkel Player";
    // LOCALAPPDATA is set but must not be used for videos, because it stands in only for the data
    // folder.
    QTest::newRow("videos empty ignores LOCALAPPDATA")
        << "videos" << "" << "LOCALAPPDATA=C:\\L" << "C:\\Users\\x\\Videos\\Tarkel Player";
    QTest::newRow("videos lookup fails") << "videos" << "!" << "" << "C:\\Users\\x\\Videos\\Tarkel Player";
    QTest::newRow("pictures empty") << "pictures" << "" << "" << "C:\\Users\\x\\Pictures\\Tarkel Player";
    // A usable answer from the lookup wins over LOCALAPPDATA.
    QTest::newRow("data known") << "data" << "C:\\AD" << "LOCALAPPDATA=C:\\L" << "C:\\AD\\Tarkel Player";
    QTest::newRow("data empty uses LOCALAPPDATA") << "data" << "" << "LOCALAPPDATA=C:\\L" << "C:\\L\\Tarkel Player";
    QTest::newRow("data lookup fails uses LOCALAPPDATA")
        << "data" << "!" << "LOCALAPPDATA=C:\\L" << "C:\\L\\Tarkel Player";
    QTest::newRow("data nothing") << "data" << "" << "" << "C:\\Users\\x\\AppData\\Local\\Tarkel Player";
    // An empty LOCALAPPDATA is skipped too, leaving AppData\Local under the home.
    QTest::newRow("data empty LOCALAPPDATA") << "data" << "" << "LOCALAPPDATA=" << "C:\\Users\\x\\AppData\\Local\\Tarkel Player";
    QTest::newRow("documents known") << "documents" << "E:\\Docs\\" << "" << "E:\\Docs";
    QTest::newRow("documents empty") << "documents" << "" << "" << "C:\\Users\\x\\Documents";
    // A drive root already ends in a back-slash: joining must neither double it nor drop it, as
    // "V:" followed by a name would be relative to the drive's current folder.
    QTest::newRow("drive root") << "videos" << "V:\\" << "" << "V:\\Tarkel Player";
}

void TestPaths::windows_dir_fallbacks()
{
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    QFETCH(QString, env);
    QFETCH(QString, expected);
    QStringList asked;
    // Capturing by reference is fine here, since the lookup is used only while this function runs.
    const KnownFolderFn lookup = [&](const QString &k) {
        asked << k;
        if (answer == QLatin1String("!"))
            throw std::runtime_error("no such folder");
        return answer;
    };
    QCOMPARE(windows_dir(kind, lookup, env_of(env), WIN_HOME, path_cls_for("win32")), expected);
    // Exactly one question, with the kind passed through unchanged. A retry after an empty or
    // failed lookup would add a second entry and fail.
    QCOMPARE(asked, QStringList{kind});
}

void TestPaths::unknown_windows_kind_is_an_error()
{
    // The lookup succeeds with an empty answer, so the exception can come only from the unknown
    // kind. A failed lookup is absorbed by the fallbacks, but an unknown kind must reach the
    // caller.
    const KnownFolderFn empty = [](const QString &) { return QString(); };
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             windows_dir("music", empty, Env(), WIN_HOME, path_cls_for("win32")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, _qt_known_folder("music"));
}

void TestPaths::qt_known_folder_maps_kinds()
{
    // The real folders differ between machines, so the expected value is asked from Qt instead of
    // being written out.
    QCOMPARE(_qt_known_folder("documents"),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(_qt_known_folder("videos"),
             QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
    // Without an injected lookup the Windows rules ask Qt.
    PathInputs in(Env{});
    in.home = WIN_HOME;
    // The answer comes from the Linux machine running the test, so the expected side needs the
    // same Windows respelling.
    QCOMPARE(_windows_dir("documents", in),
             path_cls_for("win32")(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

void TestPaths::user_home_data()
{
    // "called" tells whether the user database should be asked at all, which the returned path
    // alone would not reveal.
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("answer"); // "!" throws
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("called");

    QTest::newRow("darwin absolute") << "darwin" << "/Users/x" << "/Users/x" << true;
    // Only an absolute answer is accepted. A relative, empty or failed one falls back to the given
    // home.
    QTest::newRow("darwin relative") << "darwin" << "Users/x" << HOME << true;
    QTest::newRow("darwin empty") << "darwin" << "" << HOME << true;
    QTest::newRow("darwin error") << "darwin" << "!" << HOME << true;
    QTest::newRow("linux not asked") << "linux" << "/Users/x" << HOME << false;
    // The database is ignored, and the given "/h" comes back in Windows spelling.
    QTest::newRow("win32 not asked") << "win32" << "/Users/x" << "\\h" << false;
}

void TestPaths::user_home()
{
    QFETCH(QString, os);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QFETCH(bool, called);
    bool was_called = false;
    const PasswordHomeFn db = [&] {
        was_called = true;
        if (answer == QLatin1String("!"))
            throw std::runtime_error("no entry");
        return answer;
    };
    PathInputs in(Env{});
    in.home = HOME;
    QCOMPARE(get_user_home(os, db, in), expected);
    QCOMPARE(was_called, called);
}

void TestPaths::user_home_reads_user_database_on_darwin()
{
    const struct passwd *pw = ::getpwuid(::getuid());
    // The next comparison needs an account entry with an absolute folder; otherwise
    // get_user_home() would fall back to the given home.
    QVERIFY(pw && pw->pw_dir && pw->pw_dir[0] == '/');
    PathInputs in(Env{});
    in.home = HOME;
    // The empty function stands for no injected lookup, so the real user database is read.
    QCOMPARE(get_user_home(QStringLiteral("darwin"), {}, in), QString::fromLocal8Bit(pw->pw_dir));
    // Without an explicit home, ~ comes from HOME of the given environment.
    QCOMPARE(get_user_home(QStringLiteral("linux"), {}, Env(env_of("HOME=/e/home"))),
             QStringLiteral("/e/home"));
}

void TestPaths::environment_read_on_every_call()
{
    TempHome home;
    // The calls below pass no inputs and must see the current environment. A value cached by the
    // first call would still give /first after the change to /second.
    home.env().set("XDG_DATA_HOME", "/first");
    QCOMPARE(get_config_dir("linux"), QStringLiteral("/first/TavrinoPlayer"));
    home.env().set("XDG_DATA_HOME", "/second");
    QCOMPARE(get_config_dir("linux"), QStringLiteral("/second/TavrinoPlayer"));
    // XDG_DATA_HOME is still set to /second here, so the log path also shows that the snap folder
    // takes precedence once the mark appears.
    home.env().set("SNAP", "/snap/t");
    home.env().set("SNAP_USER_COMMON", "/s/common");
    QVERIFY(is_snap());
    QCOMPARE(get_log_dir("linux"), QStringLiteral("/s/common/logs"));
    // Recordings stay under the home despite the snap mark. With no system argument the running
    // one applies, which is Linux.
    QCOMPARE(get_recordings_dir(), home.path() + "/Videos/Tarkel Player");
}

void TestPaths::frozen_mark()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("usr/bin")));
    // A bin folder alone is not enough: the bundle is recognised only once its directory exists in
    // the share folder beside bin.
    QCOMPARE(frozen_bundle_dir(dir.filePath("usr/bin")), std::nullopt);
    QVERIFY(QDir().mkpath(dir.filePath("usr/share/tarkel-player")));
    QCOMPARE(frozen_bundle_dir(dir.filePath("usr/bin")),
             std::optional<QString>(dir.filePath("usr/share/tarkel-player")));
    // A file of that name is not the installed layout.
    QVERIFY(QDir().mkpath(dir.filePath("opt/bin")) && QDir().mkpath(dir.filePath("opt/share")));
    QFile f(dir.filePath("opt/share/tarkel-player"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(frozen_bundle_dir(dir.filePath("opt/bin")), std::nullopt);
    // An empty executable folder must give no bundle instead of being resolved against the current
    // directory.
    QCOMPARE(frozen_bundle_dir(QString()), std::nullopt);
    // The test runs from the build tree, which is not installed.
    QVERIFY(!executable_dir().isEmpty());
    QVERIFY(!is_frozen());
}

void TestPaths::resource_and_icon_paths()
{
    // Checks that project_root() really points at the source tree, because the expected paths
    // below are built from it.
    QVERIFY(QFileInfo(project_root() + "/src/platform").isDir());
    QCOMPARE(get_icon_path("app.png", QStringLiteral("/opt/b")),
             QStringLiteral("/opt/b/icons/app.png"));
    // An explicit nullopt means there is no bundle, so the icon comes from the resources in the
    // source tree.
    QCOMPARE(get_icon_path("app.png", std::nullopt),
             project_root() + "/src/resources/icons/app.png");
    QCOMPARE(get_resource_path("licenses/mpv.txt", QStringLiteral("/opt/b")),
             QStringLiteral("/opt/b/licenses/mpv.txt"));
    // Without a bundle argument the function finds out for itself, and ends in the source tree
    // because the test is not installed.
    QCOMPARE(get_resource_path("base.mp4"), project_root() + "/src/resources/base.mp4");
}

void TestPaths::ensure_directories_reports_and_goes_on()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // A regular file where a parent folder is needed makes creation fail even for root, which a
    // folder without write permission would not.
    QFile blocker(root + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Every location lies under the temporary folder, so nothing is created in the real home. Only
    // the videos path leads through the blocker.
    Env env = env_of("HOME=" + root + ";XDG_DATA_HOME=" + root + "/data;XDG_CACHE_HOME=" + root
                     + "/cache;XDG_VIDEOS_DIR=" + root + "/blocker;XDG_PICTURES_DIR=" + root
                     + "/pics");

    StdoutCapture out;
    const FolderTable table = ensure_directories(env);
    // Taken right after the call, so that the text holds just what ensure_directories() printed.
    const QString printed = QString::fromUtf8(out.take());

    QStringList names;
    for (const auto &[name, path] : table)
        names << name;
    // The order is part of the contract, and the numeric indexes below rely on it: 2 is recordings
    // and 4 is logs.
    QCOMPARE(names, (QStringList{"config", "cache", "recordings", "screenshots", "logs"}));
    // A folder that could not be created keeps its place in the table with its intended path.
    QCOMPARE(table[2].second, root + "/blocker/Tarkel Player");
    const QStringList lines = printed.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith("Warning: Could not create recordings directory " + root
                                 + "/blocker/Tarkel Player: "),
             qPrintable(lines[0]));
    // The 2 covers the colon and space after the path, so a longer line proves that a reason
    // follows them.
    QVERIFY(lines[0].size() > QStringLiteral("Warning: Could not create recordings directory ").size()
                                  + table[2].second.size() + 2);
    // Index 2 is left out because it failed. Entries 3 and 4 come after it, so their existence
    // shows that the work went on.
    for (int i : {0, 1, 3, 4})
        QVERIFY2(QFileInfo(table[i].second).isDir(), qPrintable(table[i].second));
    QCOMPARE(table[4].second, root + "/data/TavrinoPlayer/logs");
}

// Creates only a core application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPaths)
#include "test_paths.moc"
