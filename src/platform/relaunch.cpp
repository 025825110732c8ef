/*
 * Builds the command that starts the program again, and runs it. Facts about the build go from
 * _compiled through the functions ending in _of, which give its folder, executable and macOS
 * bundle; the command builders turn these and the environment into argument lists.
 * restart_in_place then chooses by platform: a standalone macOS build and Windows start a second
 * process and report success as a bool, while other cases replace the current process and do not
 * return.
 */
#include "relaunch.h"

#include "fsutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <vector>

#if !defined(Q_OS_WIN)
#include <unistd.h>
#endif

namespace platform {

// --- build facts --------------------------------------------------------------

OptFacts _compiled()
{
#if defined(TARKEL_STANDALONE_BUILD)
    const QString exe = host_executable();
    return BuildFacts{true, QFileInfo(exe).absolutePath(), exe};
#else
    return std::nullopt;
#endif
}

bool is_compiled()
{
    return _compiled().has_value();
}

// relaunch_command passes this as frozen, so a command it gets from relaunch_argv holds no
// main_file.
bool is_native_executable()
{
    return true;
}

QString host_executable()
{
    // applicationFilePath needs an application object, so a call made before one exists goes on to
    // the ways below.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
#if defined(Q_OS_LINUX)
    const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!target.isEmpty())
        return target;
#endif
    const QStringList argv = current_argv();
    return argv.isEmpty() ? QString() : QFileInfo(argv.first()).absoluteFilePath();
}

bool is_standalone_of(const OptFacts &facts)
{
    // Missing facts and an unset standalone flag both count as not standalone.
    return facts && facts->standalone.value_or(false);
}

std::optional<QString> program_dir_of(const OptFacts &facts)
{
    if (!is_standalone_of(facts) || facts->runtime_dir.isEmpty())
        return std::nullopt;
    // Cleaning drops a trailing slash, which would leave QFileInfo::fileName empty in
    // mac_bundle_path_of.
    return QDir::cleanPath(facts->runtime_dir);
}

std::optional<QString> program_exe_of(const OptFacts &facts)
{
    if (!is_standalone_of(facts) || facts->process_exe.isEmpty())
        return std::nullopt;
    return facts->process_exe;
}

std::optional<QString> mac_bundle_path_of(const OptFacts &facts)
{
    const auto folder = program_dir_of(facts);
    if (!folder)
        return std::nullopt;
    // Works on the text of the path alone. /Applications/P.app/Contents/MacOS gives contents
    // /Applications/P.app/Contents and bundle /Applications/P.app; its last dot is at 1, so ext is
    // ".app" and the bundle is returned. A folder such as /opt/p fails the name test and gives
    // nothing.
    const QFileInfo folder_info(*folder);
    const QString contents = folder_info.path();
    const QString bundle = QFileInfo(contents).path();
    const QString bundle_name = QFileInfo(bundle).fileName();
    const qsizetype dot = bundle_name.lastIndexOf(QLatin1Char('.'));
    // A leading dot alone is a hidden name, not an extension.
    const QString ext = dot > 0 ? bundle_name.mid(dot) : QString();
    if (folder_info.fileName() == QLatin1String("MacOS")
        && QFileInfo(contents).fileName() == QLatin1String("Contents")
        && ext == QLatin1String(".app"))
        return bundle;
    return std::nullopt;
}

// Facts passed in replace those of this build. Passing none means asking _compiled, not claiming
// that there are no facts; the next three functions follow the same rule.
bool is_standalone(const OptFacts &compiled)
{
    return is_standalone_of(compiled ? compiled : _compiled());
}

std::optional<QString> program_dir(const OptFacts &compiled)
{
    return program_dir_of(compiled ? compiled : _compiled());
}

std::optional<QString> program_exe(const OptFacts &compiled)
{
    return program_exe_of(compiled ? compiled : _compiled());
}

std::optional<QString> mac_bundle_path(const OptFacts &compiled)
{
    return mac_bundle_path_of(compiled ? compiled : _compiled());
}

QString _windows_executable(const QString &os_name)
{
    if (os_name == QLatin1String("win32")) {
        if (const auto exe = program_exe())
            return *exe;
    }
    return host_executable();
}

// --- launch commands ----------------------------------------------------------

QStringList relaunch_argv(const QString &os_name, const Env &env, bool frozen, bool standalone,
                          const QString &executable, const QString &main_file)
{
    const bool windows = os_name == QLatin1String("win32");
    if (windows && standalone)
        return {executable};
    // An AppImage runs from a temporary mount that goes away with the process, so the image file
    // is started rather than the executable inside it.
    if (!windows && standalone && env_set(env, QStringLiteral("APPIMAGE")))
        return {env.value(QStringLiteral("APPIMAGE"))};
    if (frozen)
        return {executable};
    if (env_set(env, QStringLiteral("SNAP"))
        && env.value(QStringLiteral("SNAP_INSTANCE_NAME")) == QLatin1String("tarkel-player")) {
        // With SNAP=/snap/p/7 on Linux the second item is /snap/p/7/app/launcher, in the place
        // main_file takes below.
        const QString sep = windows ? QStringLiteral("\\") : QStringLiteral("/");
        return {executable, env.value(QStringLiteral("SNAP")) + sep + "app" + sep + "launcher"};
    }
    return {executable, main_file};
}

QStringList darwin_relaunch_argv(const std::optional<QString> &bundle,
                                 const std::optional<QString> &exe, bool standalone,
                                 const QString &executable, const QString &main_file,
                                 const QStringList &extra_args)
{
    // The -n flag starts a new instance even while this one runs. What follows --args goes to the
    // program, so it must come last: P.app with a.mkv gives the tool, -n, P.app, --args, a.mkv.
    if (bundle) {
        QStringList argv{QString::fromLatin1(MAC_OPEN_TOOL), QStringLiteral("-n"), *bundle};
        if (!extra_args.isEmpty()) {
            argv << QStringLiteral("--args");
            argv << extra_args;
        }
        return argv;
    }
    if (standalone && exe && !exe->isEmpty())
        return QStringList{*exe} + extra_args;
    return QStringList{executable, main_file} + extra_args;
}

QStringList relaunch_command(const QString &main_file, const OsName &os_name)
{
    const QString name = _platform(os_name);
    if (name == QLatin1String("darwin") && is_standalone())
        return darwin_relaunch_argv(mac_bundle_path(), program_exe(), true, host_executable(),
                                    main_file);
    return relaunch_argv(name, process_env(), is_native_executable(), is_standalone(),
                         _windows_executable(name), main_file);
}

std::pair<QString, QStringList> windows_restart_command(bool standalone, const QString &executable,
                                                        const QStringList &argv,
                                                        const QString &main_file)
{
    // mid(1) drops the program name and gives an empty list for an empty argv. The executable is
    // left out of the arguments because QProcess supplies it itself: {p.exe, a.mkv} standalone
    // gives a.mkv alone.
    const QStringList rest = argv.mid(1);
    if (standalone)
        return {executable, rest};
    return {executable, QStringList{main_file} + rest};
}

std::pair<QString, QStringList> unix_restart_argv(bool standalone, const QString &appimage,
                                                  bool appimage_is_file,
                                                  const QString &executable,
                                                  const QStringList &argv)
{
    const QStringList rest = argv.mid(1);
    // A stale APPIMAGE that names no file falls through to the executable. Here the program is
    // repeated as the first argument, since execv takes argv[0] from the list.
    if (standalone && !appimage.isEmpty() && appimage_is_file)
        return {appimage, QStringList{appimage} + rest};
    return {executable, QStringList{executable} + rest};
}

// --- starting processes -------------------------------------------------------

bool _qprocess_start_detached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool _mac_launch(const QString &program, const QStringList &arguments)
{
    // Only the open tool is run to its end, because its exit code tells whether the launch worked;
    // another program may run on for long, so it is detached.
    if (program != QLatin1String(MAC_OPEN_TOOL))
        return _qprocess_start_detached(program, arguments);
    QProcess tool;
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(program, arguments);
    if (!tool.waitForStarted())
        throw OSError(QStringLiteral("Failed to start ") + program + ": " + tool.errorString());
    if (!tool.waitForFinished(MAC_OPEN_TIMEOUT_SECONDS * 1000)) {
        // The short wait after kill lets the process be reaped before tool is destroyed.
        tool.kill();
        tool.waitForFinished(1000);
        throw OSError(QStringLiteral("Command '") + program + "' timed out after "
                      + QString::number(MAC_OPEN_TIMEOUT_SECONDS) + " seconds");
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QStringList current_argv()
{
    if (QCoreApplication::instance())
        return QCoreApplication::arguments();
#if defined(Q_OS_LINUX)
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        QByteArray raw = cmdline.readAll();
        // Each argument ends with a NUL, so without the chop the split would add an empty last
        // argument.
        if (raw.endsWith('\0'))
            raw.chop(1);
        QStringList argv;
        for (const QByteArray &part : raw.split('\0'))
            argv << QString::fromLocal8Bit(part);
        return argv;
    }
#endif
    return {};
}

namespace {

// Turns an exception from a launcher, such as the OSError of _mac_launch, into a plain false.
bool call_launcher(const Launcher &launcher, const QString &program, const QStringList &args)
{
    try {
        return launcher(program, args);
    } catch (...) {
        return false;
    }
}

[[noreturn]] void replace_process(const QString &program, const QStringList &args)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(args);
    throw OSError(QStringLiteral("Cannot replace the process on this system: ") + program);
#else
    // storage keeps the encoded bytes alive while cargv points into them, so it is filled
    // completely before the first pointer is taken. The list must end with a null pointer, by
    // which execv finds its end.
    std::vector<QByteArray> storage;
    storage.reserve(size_t(args.size()));
    for (const QString &a : args)
        storage.push_back(QFile::encodeName(a));
    std::vector<char *> cargv;
    for (QByteArray &a : storage)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    const QByteArray path = QFile::encodeName(program);
    ::execv(path.constData(), cargv.data());
    // execv returns only on failure. errno is copied first, since later calls may change it.
    const int err = errno;
    throw OSError(QStringLiteral("[Errno %1] %2: '%3'")
                      .arg(err)
                      .arg(QString::fromLocal8Bit(std::strerror(err)), program),
                  err);
#endif
}

} // namespace

bool restart_in_place(const QString &main_file, const OsName &os_name, Launcher start_detached)
{
    const QString name = _platform(os_name);
    const QStringList argv = current_argv();
    if (name == QLatin1String("darwin") && is_standalone()) {
        const QStringList cmd = darwin_relaunch_argv(mac_bundle_path(), program_exe(), true,
                                                     host_executable(), main_file, argv.mid(1));
        const Launcher launcher = start_detached ? start_detached : Launcher(_mac_launch);
        return call_launcher(launcher, cmd.first(), cmd.mid(1));
    }
    // replace_process never returns, so the code below runs for win32 alone. A failed exec reaches
    // the caller as OSError rather than false, and start_detached is not used on this path.
    if (name != QLatin1String("win32")) {
        const QString appimage = process_env().value(QStringLiteral("APPIMAGE"));
        const bool appimage_is_file = !appimage.isEmpty() && QFileInfo(appimage).isFile();
        const auto [program, args] = unix_restart_argv(is_standalone(), appimage,
                                                       appimage_is_file, host_executable(), argv);
        replace_process(program, args);
    }
    // A native executable is its own main file: it is never passed to itself
    // again as an argument.
    const auto [program, args] = windows_restart_command(is_standalone() || is_native_executable(),
                                                         _windows_executable(QStringLiteral("win32")),
                                                         argv, main_file);
    const Launcher launcher = start_detached ? start_detached : Launcher(_qprocess_start_detached);
    return call_launcher(launcher, program, args);
}

} // namespace platform
