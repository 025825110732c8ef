/*
 * Prepares the process for libmpv and the window system, works out a light or dark theme, and
 * collects facts about the platform. Set-up picks a rule by system name and acts through the
 * functions held in NativeSetup, while the theme query reads through ThemeSources; a caller can
 * replace either to run another system's rule. The helpers in the unnamed namespace hold the real
 * effects that for_process and the theme query use by default. Errors while asking for DPI
 * awareness, reading the theme or setting the icon are swallowed, but an error from adding the DLL
 * folder reaches the caller.
 */
#include "native.h"

#include "fsutil.h"
#include "permissions.h"
#include "win32_bindings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QWidget>
#include <QtGlobal>

#include <cstdlib>

namespace platform {

namespace {

QString join(const QString &base, const QStringList &parts)
{
    QString out = base;
    for (const QString &p : parts)
        out += QLatin1Char('/') + p;
    return out;
}

void process_setenv(const char *name, const QString &value)
{
#if defined(Q_OS_WIN)
    _wputenv_s(reinterpret_cast<const wchar_t *>(QString::fromLatin1(name).utf16()),
        reinterpret_cast<const wchar_t *>(value.utf16()));
#else
    qputenv(name, QFile::encodeName(value));
#endif
}

// Throws when the function is missing, which _setup_windows_environment swallows. The call's own
// result is not examined, so a refusal leaves the process as it was.
void process_request_dpi_awareness()
{
    using Fn = int32_t(
#if defined(_WIN32) && !defined(_WIN64)
        __stdcall
#endif
            *)(int32_t);
    QLibrary &shcore = win32::_dll(QStringLiteral("shcore"));
    auto f = reinterpret_cast<Fn>(shcore.resolve("SetProcessDpiAwareness"));
    if (!f)
        throw OSError(QStringLiteral("function SetProcessDpiAwareness not found in shcore"));
    f(2); // per-monitor DPI awareness
}

bool process_add_dll_directory(const QString &folder)
{
    if (current_os() != QLatin1String("win32"))
        return false;
    using Fn = void *(
#if defined(_WIN32) && !defined(_WIN64)
        __stdcall
#endif
            *)(const char16_t *);
    QLibrary &kernel32 = win32::_dll(QStringLiteral("kernel32"));
    auto f = reinterpret_cast<Fn>(kernel32.resolve("AddDllDirectory"));
    if (!f)
        return false;
    // AddDllDirectory answers null on failure and otherwise a cookie for removing the folder; the
    // cookie is dropped, so the folder stays until the process ends.
    if (!f(reinterpret_cast<const char16_t *>(folder.utf16())))
        throw OSError(QStringLiteral("cannot add the DLL search folder ") + folder);
    return true;
}

QVariant read_registry_theme_value()
{
#if defined(Q_OS_WIN)
    // A missing value comes back as an invalid QVariant, which theme_from_registry_value turns
    // into "light".
    const QSettings key(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    return key.value(QStringLiteral("AppsUseLightTheme"));
#else
    return QVariant();
#endif
}

// Blocks the caller. Start and finish may each take THEME_QUERY_TIMEOUT_MS and a killed program
// gets one more second, so the longest wait is about 3 + 3 + 1 = 7 seconds. The null input keeps a
// program from waiting for typed text.
std::optional<QString> run_query(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForStarted(THEME_QUERY_TIMEOUT_MS))
        return std::nullopt;
    if (!p.waitForFinished(THEME_QUERY_TIMEOUT_MS)) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    // A non-zero exit discards the output; the macOS defaults program ends that way when
    // AppleInterfaceStyle is unset, which leads to "light".
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

NativeSetup NativeSetup::for_process()
{
    NativeSetup s;
    s.frozen = is_frozen();
    // The platform:: prefix is needed because the member bundle_dir hides the function here. The
    // member is empty when no bundle was found, the same condition that makes frozen false.
    s.bundle_dir = platform::bundle_dir().value_or(QString());
    s.project_root = QString::fromUtf8(TARKEL_PROJECT_ROOT);
    s.dir_exists = [](const QString &folder) { return QFileInfo(folder).isDir(); };
    s.getenv = [](const char *name) { return qEnvironmentVariable(name); };
    s.setenv = process_setenv;
    s.request_dpi_awareness = process_request_dpi_awareness;
    s.add_dll_directory = process_add_dll_directory;
    return s;
}

QString mpv_library_folder(
    const QString &os_name, bool frozen, const QString &bundle_dir, const QString &project_root)
{
    if (os_name == QLatin1String("win32")) {
        return frozen
            ? join(bundle_dir, { QStringLiteral("mpv") })
            : join(project_root,
                { QStringLiteral("platforms"), QStringLiteral("windows"), QStringLiteral("mpv") });
    }
    if (os_name == QLatin1String("darwin")) {
        // The frameworks sit beside the bundle folder: for a bundle_dir of
        // /T.app/Contents/Resources the parent is /T.app/Contents and the result
        // /T.app/Contents/Frameworks.
        return frozen ? join(QFileInfo(bundle_dir).path(), { QStringLiteral("Frameworks") })
                      : join(project_root,
                          { QStringLiteral("platforms"), QStringLiteral("macos"),
                              QStringLiteral("frameworks") });
    }
    return QString();
}

void setup_environment(const OsName &os_name, const NativeSetup &setup)
{
    const QString name = _platform(os_name);
    if (name == QLatin1String("win32"))
        _setup_windows_environment(setup);
    else if (name == QLatin1String("darwin"))
        _setup_macos_environment(setup);
    else
        _setup_linux_environment();
}

// dir_exists, add_dll_directory, getenv and setenv have to be filled in, since calling an empty
// std::function throws; only request_dpi_awareness may be left empty.
void _setup_windows_environment(const NativeSetup &setup)
{
    try {
        if (setup.request_dpi_awareness)
            setup.request_dpi_awareness();
    } catch (...) { }
    const QString folder = QDir::toNativeSeparators(mpv_library_folder(
        QStringLiteral("win32"), setup.frozen, setup.bundle_dir, setup.project_root));
    if (!setup.dir_exists(folder))
        return;
    // True ends the set-up and an exception goes on to the caller; only false reaches the PATH
    // change. There the folder goes first, so C:\app\mpv with an old PATH of C:\Windows gives
    // C:\app\mpv;C:\Windows.
    if (setup.add_dll_directory(folder))
        return;
    // No DLL search folder facility: the library search falls back to PATH.
    setup.setenv("PATH", folder + QLatin1Char(';') + setup.getenv("PATH"));
}

void _setup_macos_environment(const NativeSetup &setup)
{
    const QString folder = mpv_library_folder(
        QStringLiteral("darwin"), setup.frozen, setup.bundle_dir, setup.project_root);
    if (!setup.dir_exists(folder))
        return;
    const QString current = setup.getenv("DYLD_LIBRARY_PATH");
    // A second call finds the folder already listed and changes nothing, so the variable does not
    // grow.
    if (current.contains(folder))
        return;
    setup.setenv("DYLD_LIBRARY_PATH", folder + QLatin1Char(':') + current);
}

void _setup_linux_environment()
{
    // Inside a snap, a flatpak or elsewhere the environment is left as it is.
}

void setup_mpv_library_path(const OsName &os_name, const NativeSetup &setup)
{
    if (_platform(os_name) == QLatin1String("win32"))
        _setup_windows_environment(setup);
}

QString theme_from_registry_value(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("light");
    // The stored type is checked before the number, because toLongLong would also turn the text
    // "1" into 1. The integer 1 gives "light"; the integer 0 and the text "1" give "dark".
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong() == 1 ? QStringLiteral("light") : QStringLiteral("dark");
    default:
        return QStringLiteral("dark");
    }
}

QString theme_from_apple_interface_style(const std::optional<QString> &output)
{
    // The program ends its answer with a line break, so the text has to be trimmed before the
    // whole of it is compared. No output counts as light.
    if (output && output->trimmed().compare(QLatin1String("Dark"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("dark");
    return QStringLiteral("light");
}

QString theme_from_gtk_theme(const std::optional<QString> &output)
{
    if (output && output->contains(QLatin1String("dark"), Qt::CaseInsensitive))
        return QStringLiteral("dark");
    return QStringLiteral("light");
}

QString get_system_theme(const OsName &os_name, const ThemeSources &sources)
{
    const QString name = _platform(os_name);
    const auto run = sources.run ? sources.run : run_query;
    try {
        if (name == QLatin1String("win32")) {
            const QVariant v = sources.read_apps_use_light_theme
                ? sources.read_apps_use_light_theme()
                : read_registry_theme_value();
            return theme_from_registry_value(v);
        }
        if (name == QLatin1String("darwin")) {
            return theme_from_apple_interface_style(run(QStringLiteral("defaults"),
                { QStringLiteral("read"), QStringLiteral("-g"),
                    QStringLiteral("AppleInterfaceStyle") }));
        }
        return theme_from_gtk_theme(run(QStringLiteral("gsettings"),
            { QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                QStringLiteral("gtk-theme") }));
    } catch (...) {
        return QStringLiteral("light");
    }
}

QString app_icon_file(const QString &os_name, const QString &icons_dir)
{
    QStringList candidates;
    if (os_name == QLatin1String("win32"))
        candidates << QStringLiteral("app.ico");
    candidates << QStringLiteral("app.png");
    for (const QString &c : candidates) {
        const QString path = QDir(icons_dir).filePath(c);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

void set_app_icon(QWidget *window, const OsName &os_name, const std::optional<QString> &icons_dir)
{
    try {
        if (!window)
            return;
        const QString dir = icons_dir ? *icons_dir : get_resource_path(QStringLiteral("icons"));
        const QString file = app_icon_file(_platform(os_name), dir);
        if (!file.isEmpty())
            window->setWindowIcon(QIcon(file));
    } catch (...) { }
}

bool setup_single_instance(const QString &)
{
    return true;
}

bool register_url_scheme(const QString &)
{
    return false;
}

// Clang is tested first because it also defines __GNUC__ and would otherwise be reported as GCC.
// The trim removes the blank that can end its version text. Date and time are those of this file's
// compilation.
QString runtime_version()
{
#if defined(__clang__)
    const QString compiler = QStringLiteral("Clang " __clang_version__);
#elif defined(__GNUC__)
    const QString compiler = QStringLiteral("GCC " __VERSION__);
#elif defined(_MSC_VER)
    const QString compiler = QStringLiteral("MSVC %1").arg(_MSC_FULL_VER);
#else
    const QString compiler = QStringLiteral("unknown compiler");
#endif
    return QStringLiteral("Qt %1 (built %2 %3, %4, %5)")
        .arg(QLatin1String(QT_VERSION_STR), QLatin1String(__DATE__), QLatin1String(__TIME__),
            compiler.trimmed(), QSysInfo::buildCpuArchitecture());
}

// Theme errors turn into "light", but the folder rules throw when no home folder can be found, and
// that leaves this function without a result. The default theme query may start a program, so the
// call can block.
PlatformInfo get_platform_info(const PathInputs &in, const ThemeSources &theme_sources)
{
    PlatformInfo info;
    info.append({ QStringLiteral("platform"), current_os() });
    info.append({ QStringLiteral("runtime_version"), runtime_version() });
    info.append({ QStringLiteral("frozen"), is_frozen() });
    info.append({ QStringLiteral("snap"), is_snap(in.env) });
    info.append({ QStringLiteral("flatpak"), is_flatpak(in.env) });
    info.append({ QStringLiteral("sandbox"), get_sandbox_type(std::nullopt, in) });
    info.append({ QStringLiteral("theme"), get_system_theme(std::nullopt, theme_sources) });
    info.append({ QStringLiteral("config_dir"), get_config_dir(std::nullopt, in) });
    info.append({ QStringLiteral("recordings_dir"), get_recordings_dir(std::nullopt, in) });
    info.append({ QStringLiteral("screenshots_dir"), get_screenshots_dir(std::nullopt, in) });
    return info;
}

} // namespace platform
