/*
 * Decides where the program keeps its settings, cache, logs, recordings and screenshots on each
 * system, and finds its resources. The folder rules resolve the system name, pick the separator
 * through PathCls, and take environment, home folder and known-folder lookup from PathInputs, so a
 * rule can be run for a system other than the current one. Windows rules meet in windows_dir,
 * which tries the lookup, then for data the environment, then the home folder. The rules only
 * compute text; ensure_directories is what creates folders. A home folder that cannot be found
 * throws from process_home through the rule that asked for it.
 */
#include "paths.h"

#include "constants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <system_error>

#if !defined(Q_OS_WIN)
#include <pwd.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace platform {

namespace {

const QString WIN32_NAME = QStringLiteral("win32");
const QString DARWIN_NAME = QStringLiteral("darwin");

// Path components below the home folder that stand in for a Windows known
// folder the system does not give.
const std::map<QString, QStringList> &_WINDOWS_HOME_FALLBACK()
{
    // The keys are the folder kinds that windows_dir accepts. A kind without an entry makes at()
    // throw there, so a new kind needs a line here and one in _qt_known_folder.
    static const std::map<QString, QStringList> table = {
        {QStringLiteral("data"), {QStringLiteral("AppData"), QStringLiteral("Local")}},
        {QStringLiteral("videos"), {QStringLiteral("Videos")}},
        {QStringLiteral("pictures"), {QStringLiteral("Pictures")}},
        {QStringLiteral("documents"), {QStringLiteral("Documents")}},
    };
    return table;
}

// Where the install rules put the resources, relative to the executable.
constexpr const char INSTALLED_RESOURCE_DIR[] = "../share/tarkel-player";

QString user_database_home()
{
#if defined(Q_OS_WIN)
    return QString();
#else
    // getpwuid answers a pointer into storage that a later call may overwrite, so the folder is
    // copied into a QString before returning.
    const struct passwd *pw = ::getpwuid(::getuid());
    if (!pw || !pw->pw_dir)
        return QString();
    return QString::fromLocal8Bit(pw->pw_dir);
#endif
}

} // namespace

// --- path spelling -----------------------------------------------------------

QString PathCls::operator()(const QString &text) const
{
    // Only separators are tidied; "." and ".." stay. For Windows "//srv//share/" becomes
    // "\\srv\share"; elsewhere "//a//b/" becomes "/a/b" and backslashes are ordinary characters.
    QString p = text;
    const bool windows = sep_ == QLatin1Char('\\');
    if (windows)
        p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Collapse repeated separators; a leading pair on Windows is a network path.
    QString out;
    out.reserve(p.size());
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p[i] == sep_ && !out.isEmpty() && out.back() == sep_ && !(windows && i == 1))
            continue;
        out.append(p[i]);
    }
    // A trailing separator adds nothing, except on a root ("/", "C:\").
    while (out.size() > 1 && out.back() == sep_
           && !(windows && out.size() == 3 && out[1] == QLatin1Char(':')))
        out.chop(1);
    return out;
}

QString PathCls::join(const QString &base, const QStringList &components) const
{
    // Only the base is tidied; components are appended as given. An empty base gets no separator,
    // so "" and "a" give "a", while a root such as "C:\" already ends in one and gets no second.
    QString out = (*this)(base);
    for (const QString &c : components) {
        if (!out.isEmpty() && out.back() != sep_)
            out.append(sep_);
        out.append(c);
    }
    return out;
}

PathCls path_cls_for(const QString &platform_name)
{
    return PathCls(platform_name == WIN32_NAME ? QLatin1Char('\\') : QLatin1Char('/'));
}

// --- the process's inputs ----------------------------------------------------

QString process_home(const Env &env)
{
#if defined(Q_OS_WIN)
    if (env_set(env, QStringLiteral("USERPROFILE")))
        return env.value(QStringLiteral("USERPROFILE"));
    // HOMEPATH has no drive letter, so C: and \Users\a are put together as C:\Users\a.
    if (env_set(env, QStringLiteral("HOMEPATH")))
        return env.value(QStringLiteral("HOMEDRIVE")) + env.value(QStringLiteral("HOMEPATH"));
#else
    if (env_set(env, QStringLiteral("HOME")))
        return env.value(QStringLiteral("HOME"));
    const QString db = user_database_home();
    if (!db.isEmpty())
        return db;
#endif
    throw std::runtime_error("Could not determine home directory.");
}

QString PathInputs::home_dir() const
{
    return home ? *home : process_home(env);
}

bool is_snap(const Env &env)
{
    return env_set(env, QStringLiteral("SNAP"));
}

bool is_flatpak(const Env &env)
{
    return env_set(env, QStringLiteral("FLATPAK_ID"));
}

std::optional<QString> frozen_bundle_dir(const QString &executable_dir)
{
    if (executable_dir.isEmpty())
        return std::nullopt;
    // cleanPath removes the ".." by text alone: /opt/t/bin gives /opt/t/share/tarkel-player. That
    // folder's existence is what makes the build count as frozen.
    const QString candidate =
        QDir::cleanPath(executable_dir + QLatin1Char('/') + QLatin1String(INSTALLED_RESOURCE_DIR));
    if (!QFileInfo(candidate).isDir())
        return std::nullopt;
    return candidate;
}

QString executable_dir()
{
    // applicationDirPath needs the application object, and the environment set-up may run before
    // there is one; the /proc link then gives the answer on Linux. Where that link cannot be read,
    // the empty result means no bundle to frozen_bundle_dir.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return QString();
    return QString::fromStdString(exe.parent_path().string());
}

bool is_frozen()
{
    return bundle_dir().has_value();
}

std::optional<QString> bundle_dir()
{
    return frozen_bundle_dir(executable_dir());
}

QString get_app_name()
{
    return QString::fromUtf8(APP_NAME_SHORT);
}

// --- folder rules ------------------------------------------------------------

QString get_config_dir(const OsName &os_name, const PathInputs &in)
{
    const QString os = _platform(os_name);
    const PathCls path = path_cls_for(os);
    const Env &env = in.env;
    // The sandbox checks come before the system name, so they apply whatever os_name is. A snap
    // with neither folder variable falls through to the rules below.
    if (is_snap(env)) {
        if (env_set(env, QStringLiteral("SNAP_USER_COMMON")))
            return path(env.value(QStringLiteral("SNAP_USER_COMMON")));
        if (env_set(env, QStringLiteral("SNAP_USER_DATA")))
            return path(env.value(QStringLiteral("SNAP_USER_DATA")));
    }
    if (is_flatpak(env)) {
        if (env_set(env, QStringLiteral("XDG_CONFIG_HOME")))
            return path.join(env.value(QStringLiteral("XDG_CONFIG_HOME")), {get_app_name()});
        return path.join(in.home_dir(), {QStringLiteral(".config"), get_app_name()});
    }
    if (os == WIN32_NAME)
        return _windows_dir(QStringLiteral("data"), in);
    if (os == DARWIN_NAME)
        return path.join(in.home_dir(), {QStringLiteral("Library"),
                                         QStringLiteral("Application Support"),
                                         QString::fromUtf8(MACOS_DATA_FOLDER)});
    // Here the settings go under the data home, not XDG_CONFIG_HOME: with XDG_DATA_HOME=/d the
    // result is /d plus the program name, and with it unset and a home of /home/a it is
    // /home/a/.local/share plus that name.
    if (env_set(env, QStringLiteral("XDG_DATA_HOME")))
        return path.join(env.value(QStringLiteral("XDG_DATA_HOME")), {get_app_name()});
    return path.join(in.home_dir(),
                     {QStringLiteral(".local"), QStringLiteral("share"), get_app_name()});
}

QString get_data_dir(const OsName &os_name, const PathInputs &in)
{
    return get_config_dir(os_name, in);
}

QString get_cache_dir(const OsName &os_name, const PathInputs &in)
{
    const QString os = _platform(os_name);
    const PathCls path = path_cls_for(os);
    const Env &env = in.env;
    // Uses SNAP_USER_DATA alone, where get_config_dir prefers SNAP_USER_COMMON, so the two folders
    // can lie in different places. Without the variable the later rules apply.
    if (is_snap(env) && env_set(env, QStringLiteral("SNAP_USER_DATA")))
        return path.join(env.value(QStringLiteral("SNAP_USER_DATA")), {QStringLiteral("cache")});
    const auto xdg_cache = [&] {
        if (env_set(env, QStringLiteral("XDG_CACHE_HOME")))
            return path.join(env.value(QStringLiteral("XDG_CACHE_HOME")), {get_app_name()});
        return path.join(in.home_dir(), {QStringLiteral(".cache"), get_app_name()});
    };
    if (is_flatpak(env))
        return xdg_cache();
    if (os == WIN32_NAME)
        return path.join(_windows_dir(QStringLiteral("data"), in), {QStringLiteral("cache")});
    if (os == DARWIN_NAME)
        return path.join(in.home_dir(), {QStringLiteral("Library"), QStringLiteral("Caches"),
                                         QString::fromUtf8(MACOS_DATA_FOLDER)});
    return xdg_cache();
}

namespace {

// The recordings and screenshots rules differ only in their folder kind.
QString media_dir(const OsName &os_name, const PathInputs &in, const QString &kind,
                  const QString &mac_folder, const QString &xdg_var, const QString &home_folder)
{
    const QString os = _platform(os_name);
    const PathCls path = path_cls_for(os);
    if (os == WIN32_NAME)
        return _windows_dir(kind, in);
    const QString media = QString::fromUtf8(MEDIA_FOLDER_NAME);
    if (os == DARWIN_NAME)
        return path.join(in.home_dir(), {mac_folder, media});
    // The variable is read from the environment only. With XDG_VIDEOS_DIR=/v recordings go to /v
    // plus MEDIA_FOLDER_NAME; unset or empty, they go to Videos plus that name under the home
    // folder.
    if (env_set(in.env, xdg_var))
        return path.join(in.env.value(xdg_var), {media});
    return path.join(in.home_dir(), {home_folder, media});
}

} // namespace

QString get_recordings_dir(const OsName &os_name, const PathInputs &in)
{
    return media_dir(os_name, in, QStringLiteral("videos"), QStringLiteral("Movies"),
                     QStringLiteral("XDG_VIDEOS_DIR"), QStringLiteral("Videos"));
}

QString get_screenshots_dir(const OsName &os_name, const PathInputs &in)
{
    return media_dir(os_name, in, QStringLiteral("pictures"), QStringLiteral("Pictures"),
                     QStringLiteral("XDG_PICTURES_DIR"), QStringLiteral("Pictures"));
}

QString get_log_dir(const OsName &os_name, const PathInputs &in)
{
    const QString os = _platform(os_name);
    const PathCls path = path_cls_for(os);
    if (os == WIN32_NAME)
        return path.join(_windows_dir(QStringLiteral("data"), in), {QStringLiteral("logs")});
    if (os == DARWIN_NAME)
        return path.join(in.home_dir(), {QStringLiteral("Library"), QStringLiteral("Logs"),
                                         QString::fromUtf8(MACOS_DATA_FOLDER)});
    // Goes through get_config_dir so that logs follow the snap, flatpak and XDG rules; the Windows
    // and macOS branches above return before any sandbox check.
    return path.join(get_config_dir(os, in), {QStringLiteral("logs")});
}

QString get_documents_dir(const OsName &os_name, const PathInputs &in)
{
    const QString os = _platform(os_name);
    const PathCls path = path_cls_for(os);
    if (os == WIN32_NAME)
        return _windows_dir(QStringLiteral("documents"), in);
    if (os == DARWIN_NAME)
        return path.join(in.home_dir(), {QStringLiteral("Documents")});
    // Unlike the recordings rule, no program folder is added: the result is the user's own
    // documents folder.
    if (env_set(in.env, QStringLiteral("XDG_DOCUMENTS_DIR")))
        return path(in.env.value(QStringLiteral("XDG_DOCUMENTS_DIR")));
    return path.join(in.home_dir(), {QStringLiteral("Documents")});
}

QString get_user_home(const OsName &os_name, const PasswordHomeFn &password_home,
                      const PathInputs &in)
{
    const QString os = _platform(os_name);
    const PathCls path = path_cls_for(os);
    if (os == DARWIN_NAME) {
        try {
            // An empty password_home selects the real user database. An empty or relative answer
            // is passed over, and the process's home is used instead.
            const QString home = password_home ? password_home() : user_database_home();
            if (!home.isEmpty() && home.startsWith(QLatin1Char('/')))
                return path(home);
        } catch (...) {
            // An unusable user database falls back on the process's home.
        }
    }
    return path(in.home_dir());
}

// --- Windows known folders ---------------------------------------------------

QString _qt_known_folder(const QString &kind)
{
    // GenericDataLocation is the local AppData folder without organisation or program names, which
    // suits windows_dir because it adds its own folder name.
    static const std::map<QString, QStandardPaths::StandardLocation> locations = {
        {QStringLiteral("data"), QStandardPaths::GenericDataLocation},
        {QStringLiteral("videos"), QStandardPaths::MoviesLocation},
        {QStringLiteral("pictures"), QStandardPaths::PicturesLocation},
        {QStringLiteral("documents"), QStandardPaths::DocumentsLocation},
    };
    return QStandardPaths::writableLocation(locations.at(kind));
}

QString windows_dir(const QString &kind, const KnownFolderFn &known_folder, const Env &env,
                    const QString &home, const PathCls &path_cls)
{
    QString base;
    try {
        if (known_folder)
            base = known_folder(kind);
    } catch (...) {
        // A failing lookup leads to the fallbacks, like an empty answer.
        base.clear();
    }
    const bool data = kind == QLatin1String("data");
    // Only the data kind has a variable to fall back on; it is read when the lookup threw,
    // answered nothing or was not given.
    if (base.isEmpty() && data)
        base = env.value(QStringLiteral("LOCALAPPDATA"));
    // With no base, home C:\Users\a and kind data, the table adds AppData and Local, giving
    // C:\Users\a\AppData\Local; the program's data folder is then joined on.
    const QString root = !base.isEmpty() ? path_cls(base)
                                         : path_cls.join(home, _WINDOWS_HOME_FALLBACK().at(kind));
    if (data)
        return path_cls.join(root, {QString::fromUtf8(WINDOWS_DATA_FOLDER)});
    if (kind == QLatin1String("documents"))
        return root;
    return path_cls.join(root, {QString::fromUtf8(MEDIA_FOLDER_NAME)});
}

QString _windows_dir(const QString &kind, const PathInputs &in)
{
    const KnownFolderFn lookup = in.known_folder ? in.known_folder : KnownFolderFn(_qt_known_folder);
    // home_dir() is evaluated before windows_dir starts, so a home that cannot be found throws
    // here even when the lookup would have answered.
    return windows_dir(kind, lookup, in.env, in.home_dir(), path_cls_for(WIN32_NAME));
}

// --- resources ---------------------------------------------------------------

QString project_root()
{
    return QStringLiteral(TARKEL_PROJECT_ROOT);
}

QString get_resource_path(const QString &filename)
{
    return get_resource_path(filename, bundle_dir());
}

QString get_resource_path(const QString &filename, const std::optional<QString> &bundle)
{
    // A bundle holds the resources directly, while a source tree keeps them under src/resources.
    // The file is not checked for existence.
    const QString base = bundle ? *bundle : project_root() + QStringLiteral("/src/resources");
    return base + QLatin1Char('/') + filename;
}

QString get_icon_path(const QString &filename)
{
    return get_icon_path(filename, bundle_dir());
}

QString get_icon_path(const QString &filename, const std::optional<QString> &bundle)
{
    return get_resource_path(QStringLiteral("icons"), bundle) + QLatin1Char('/') + filename;
}

// --- creating the folders ----------------------------------------------------

FolderTable ensure_directories(const PathInputs &in)
{
    // All five are computed first: an error here leaves before any folder is made.
    const FolderTable table = {
        {QStringLiteral("config"), get_config_dir(std::nullopt, in)},
        {QStringLiteral("cache"), get_cache_dir(std::nullopt, in)},
        {QStringLiteral("recordings"), get_recordings_dir(std::nullopt, in)},
        {QStringLiteral("screenshots"), get_screenshots_dir(std::nullopt, in)},
        {QStringLiteral("logs"), get_log_dir(std::nullopt, in)},
    };
    for (const auto &[name, path] : table) {
        std::error_code ec;
        // A folder that already exists is not an error. The error_code form reports a failure
        // without throwing, so the remaining folders are still tried, and the returned table keeps
        // the failed one too.
        fs::create_directories(fs::path(path.toStdU16String()), ec);
        if (ec) {
            // The three texts go into one arg() call, so a %1 inside a path is not taken for a
            // placeholder.
            const QByteArray line = QStringLiteral("Warning: Could not create %1 directory %2: %3\n")
                                        .arg(name, path, QString::fromStdString(ec.message()))
                                        .toUtf8();
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        }
    }
    return table;
}

} // namespace platform
