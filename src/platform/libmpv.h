#pragma once

// Finding and binding libmpv before any player exists. `load` never throws: it
// yields the binding or the text that says why libmpv cannot be used.

#include "os.h"

#include <QString>

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

namespace platform::libmpv {

inline constexpr const char DARWIN_DYLIB[] = "libmpv.2.dylib";
inline constexpr const char *WINDOWS_DLL_NAMES[] = { "mpv-2.dll", "libmpv-2.dll", "mpv-1.dll" };
// Oldest client API accepted: 1.108 (libmpv 0.33).
inline constexpr unsigned long MIN_CLIENT_API = (1UL << 16) | 108UL;

struct Api; // libmpv_api.h

// The bound library: where it came from, its client API version and the
// client functions resolved from it (never null in a binding made by
// _import_mpv).
struct Binding
{
    QString library_path;
    unsigned long client_api_version = 0;
    std::shared_ptr<const Api> api;
};
using BindingPtr = std::shared_ptr<const Binding>;

struct LoadResult
{
    BindingPtr binding; // set on success
    std::optional<QString> error; // set on failure, never empty
};

// The importer binds libmpv and returns the binding; it throws (any
// std::exception) with a describing text when that fails.
using Importer = std::function<BindingPtr()>;

// The source root (the folder holding src/) and the development library folders.
QString source_root();
QString _DEV_DLL_DIR();
QString _DEV_DYLIB_DIR();

// program_folder: the built program's folder (platform::program_dir), none
// when running from the source tree.
QString library_dir(const std::optional<QString> &program_folder);
QString darwin_dylib_path(
    const std::optional<QString> &program_folder, const QString &dev_dir = _DEV_DYLIB_DIR());

// The process-wide library lookup by short name ("mpv" -> a file path, or "").
// _load_darwin replaces it while binding and puts the previous one back.
using LibraryLookup = std::function<QString(const QString &name)>;
LibraryLookup library_lookup();
void set_library_lookup(LibraryLookup lookup);
QString default_library_lookup(const QString &name);

// Binds libmpv by the rules of `os_name`, reading PATH from `env` on
// Windows. Sets LC_NUMERIC to "C" on the other systems.
BindingPtr _import_mpv(const OsName &os_name, const Env &env);

// Loads the library file at `path`, resolves the client functions and checks
// the client API version; throws with a describing text when any step fails.
BindingPtr bind_file(const QString &path);

// `env` is the environment whose PATH is narrowed to the library folder
// on Windows while the importer runs, and restored afterwards.
LoadResult load(const OsName &os_name = std::nullopt, Env *env = nullptr, Importer importer = {},
    const std::optional<QString> &dll_dir = std::nullopt);
LoadResult _load_darwin(const Importer &importer, const QString &dylib);

// What start-up does with a failed load: on Windows and macOS the text goes to
// the "Installation Problem" box (`show_box(title, text)`), elsewhere to
// `err`. Returns the exit code (1), or none when libmpv loaded.
using ShowBox = std::function<void(const QString &title, const QString &text)>;
std::optional<int> report_load_failure(
    const LoadResult &result, const OsName &os_name, const ShowBox &show_box, std::ostream &err);

// The process's one load, made on first use and kept for the life of the process.
const LoadResult &process_load_result();

} // namespace platform::libmpv
