#pragma once

// Where the program keeps its files on each operating system and in each
// Linux packaging (snap, flatpak).
//
// Every folder operation takes an optional platform name and a PathInputs
// (environment, home folder, known-folder lookup). Both default to the running
// process, read anew on every call, so the rule of any system can be computed
// and tested on any other. Nothing here creates or tests a folder, except
// ensure_directories.

#include "os.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace platform {

inline constexpr const char MEDIA_FOLDER_NAME[] = "Tarkel Player";

// Windows known-folder lookup: folder kind -> path text (may be empty or throw).
using KnownFolderFn = std::function<QString(const QString &kind)>;
// The user-database home folder (macOS).
using PasswordHomeFn = std::function<QString()>;

// Makes path values in one system's spelling. Windows paths use back-slashes
// and take a forward slash in their text as a separator too, as Windows does;
// every other system uses "/".
class PathCls
{
public:
    explicit PathCls(QChar sep) : sep_(sep) {}

    // A path value from its text.
    QString operator()(const QString &text) const;
    // `base` followed by each component.
    QString join(const QString &base, const QStringList &components) const;
    QChar sep() const { return sep_; }

private:
    QChar sep_;
};

// The path spelling of a platform name: back-slashes for "win32".
PathCls path_cls_for(const QString &platform_name);

// What the folder rules read from the running process. Built from an Env, it
// takes the home folder from that environment the way the process does.
struct PathInputs
{
    PathInputs(Env env = process_env()) : env(std::move(env)) {} // NOLINT: implicit on purpose

    Env env;
    // ~, the process's home folder; when absent it comes from `env` (HOME, or
    // USERPROFILE on Windows) and then from the user database.
    std::optional<QString> home;
    // Empty: Qt's writable locations (_qt_known_folder).
    KnownFolderFn known_folder;

    // Throws std::runtime_error when no home folder can be found.
    QString home_dir() const;
};

// The process's home folder as the running system finds it from `env`.
QString process_home(const Env &env);

bool is_snap(const Env &env = process_env());
bool is_flatpak(const Env &env = process_env());

// The program runs as the installed build: its executable sits in a folder
// with a sibling "../share/tarkel-player", where the install rules put the
// resources. That folder is the bundle folder.
std::optional<QString> frozen_bundle_dir(const QString &executable_dir);
// The folder of the running executable ("" when it cannot be told).
QString executable_dir();
bool is_frozen();
// The bundle folder of the running program, when it is the installed build.
std::optional<QString> bundle_dir();

QString get_app_name();

QString get_config_dir(const OsName &os_name = std::nullopt, const PathInputs &in = PathInputs());
QString get_data_dir(const OsName &os_name = std::nullopt, const PathInputs &in = PathInputs());
QString get_cache_dir(const OsName &os_name = std::nullopt, const PathInputs &in = PathInputs());
QString get_recordings_dir(const OsName &os_name = std::nullopt,
                           const PathInputs &in = PathInputs());
QString get_screenshots_dir(const OsName &os_name = std::nullopt,
                            const PathInputs &in = PathInputs());
QString get_log_dir(const OsName &os_name = std::nullopt, const PathInputs &in = PathInputs());
QString get_documents_dir(const OsName &os_name = std::nullopt,
                          const PathInputs &in = PathInputs());
// On macOS the user-database home (password_home, default getpwuid) when it is
// a non-empty absolute path; ~ otherwise and on every other system.
QString get_user_home(const OsName &os_name = std::nullopt,
                      const PasswordHomeFn &password_home = {},
                      const PathInputs &in = PathInputs());

// Qt's writable location for a Windows folder kind ("data", "videos",
// "pictures", "documents"); any other kind throws std::out_of_range.
QString _qt_known_folder(const QString &kind);
// The Windows folder of a kind from explicit inputs; pure.
QString windows_dir(const QString &kind, const KnownFolderFn &known_folder, const Env &env,
                    const QString &home, const PathCls &path_cls);
// windows_dir with the inputs of `in` (the running process by default).
QString _windows_dir(const QString &kind, const PathInputs &in = PathInputs());

// The folder that holds the program's src folder, for a build that runs from
// its tree.
QString project_root();

// Where a resource file belongs: the bundle folder of the installed build,
// else the project's src/resources. Not tested for existence.
QString get_resource_path(const QString &filename);
QString get_resource_path(const QString &filename, const std::optional<QString> &bundle);
// The resource base's "icons" sub-folder.
QString get_icon_path(const QString &filename);
QString get_icon_path(const QString &filename, const std::optional<QString> &bundle);

using FolderTable = QList<std::pair<QString, QString>>;
// Creates the config, cache, recordings, screenshots and logs folders of the
// running system; a folder that cannot be created gets one warning line on
// standard output. Returns the table of all five.
FolderTable ensure_directories(const PathInputs &in = PathInputs());

} // namespace platform
