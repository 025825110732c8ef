/*
 * Finds a libmpv file, loads it, checks that it can be used and turns the outcome into either a
 * binding or an error text. `load` picks the platform's route: on macOS it points the shared
 * lookup at one dylib, on Windows it narrows PATH, and both are put back once the importer
 * returns. The default importer, `_import_mpv`, picks a file and hands it to `bind_file`, which
 * throws on failure; `run_importer` is where exceptions become text. `process_load_result` runs
 * this once and keeps the result, which `report_load_failure` can turn into a message and an exit
 * code.
 */
#include "libmpv.h"

#include "libmpv_api.h"

#include "relaunch.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <typeinfo>

namespace platform::libmpv {

namespace {

// Guards g_lookup only. It is held just long enough to copy or assign the function, never while a
// lookup runs, so a lookup may itself call library_lookup without deadlock.
std::mutex g_mutex;
// Empty means that default_library_lookup applies.
LibraryLookup g_lookup;

class BindError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString &text)
{
    throw BindError(text.toStdString());
}

// The major version sits above the low 16 bits and the minor version in them: 65644 is 1 * 65536 +
// 108 and gives "1.108". This packing is also why bind_file can compare versions as plain
// integers.
QString api_text(unsigned long version)
{
    return QStringLiteral("%1.%2").arg(version >> 16).arg(version & 0xFFFF);
}

QString exception_text(const std::exception &e)
{
    QString text = QString::fromUtf8(e.what());
    // An exception with an empty text would break the rule that a set error is never empty, so the
    // type's name stands in for it.
    if (text.isEmpty())
        text = QString::fromUtf8(typeid(e).name());
    return text;
}

// Every exception stops here. The callers rely on that: they restore PATH or the lookup in plain
// statements after this call, which an escaping exception would skip.
LoadResult run_importer(const Importer &importer)
{
    LoadResult result;
    try {
        result.binding = importer();
        // An importer may also return null without throwing; that counts as a failure, so a result
        // never lacks both binding and error.
        if (!result.binding)
            result.error = QStringLiteral("libmpv binding failed");
    } catch (const std::exception &e) {
        result.binding.reset();
        result.error = exception_text(e);
    } catch (...) {
        result.binding.reset();
        result.error = QStringLiteral("unknown error");
    }
    return result;
}

} // namespace

// ---- Locations ---------------------------------------------------------------

QString source_root()
{
#ifdef TARKEL_PROJECT_ROOT
    return QDir::cleanPath(QStringLiteral(TARKEL_PROJECT_ROOT));
#else
    // This file lies in src/platform/: the root holds src.
    return QFileInfo(QStringLiteral(__FILE__))
        .absoluteDir()
        .absoluteFilePath(QStringLiteral("../.."));
#endif
}

QString _DEV_DLL_DIR()
{
    return QDir(source_root()).filePath(QStringLiteral("platforms/windows/mpv"));
}

QString _DEV_DYLIB_DIR()
{
    return QDir(source_root()).filePath(QStringLiteral("platforms/macos/mpv"));
}

QString library_dir(const std::optional<QString> &program_folder)
{
    return program_folder ? *program_folder : _DEV_DLL_DIR();
}

QString darwin_dylib_path(const std::optional<QString> &program_folder, const QString &dev_dir)
{
    if (program_folder) {
        // The Frameworks folder lies beside the program's folder, as in an app bundle:
        // Contents/MacOS leads to Contents/Frameworks/libmpv.2.dylib.
        QDir parent(*program_folder);
        parent.cdUp();
        return QDir(parent.filePath(QStringLiteral("Frameworks")))
            .filePath(QString::fromLatin1(DARWIN_DYLIB));
    }
    return QDir(dev_dir).filePath(QString::fromLatin1(DARWIN_DYLIB));
}

// ---- Library lookup ----------------------------------------------------------

QString default_library_lookup(const QString &name)
{
    if (name != QLatin1String("mpv"))
        return {};
    // The first name that loads wins, so the order is the preference: versioned names come before
    // the plain one.
    for (const char *candidate :
        { "libmpv.so.2", "libmpv.so.1", "libmpv.so", "libmpv.2.dylib", "libmpv.dylib" }) {
        QLibrary lib(QString::fromLatin1(candidate));
        if (lib.load())
            return QString::fromLatin1(candidate); // stays loaded; binding reuses it
    }
    return {};
}

LibraryLookup library_lookup()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Returns a copy, so the caller runs it after the lock is released and a later
    // set_library_lookup does not affect it.
    return g_lookup ? g_lookup : LibraryLookup(default_library_lookup);
}

void set_library_lookup(LibraryLookup lookup)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lookup = std::move(lookup);
}

// ---- Binding -----------------------------------------------------------------

BindingPtr bind_file(const QString &path)
{
    QLibrary lib(path);
    // Symbols are resolved at load time, so a library with an unresolved dependency fails in
    // load() below with a text, not later in the middle of a call.
    lib.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!lib.load())
        fail(QStringLiteral("loading libmpv from %1 failed: %2").arg(path, lib.errorString()));
    // The library stays loaded for the life of the process: QLibrary only
    // unloads on an explicit unload().
    auto api = std::make_shared<Api>();
    // The version function comes from this same table, so everything is resolved first and the
    // missing names are held back until the version has been judged.
    const QStringList missing
        = resolve_api(*api, [&lib](const char *name) { return lib.resolve(name); });
    if (!api->mpv_client_api_version)
        fail(QStringLiteral("%1 is not a usable libmpv (no mpv_client_api_version)").arg(path));
    // The version speaks first: an old library lacks newer functions.
    const unsigned long version = api->mpv_client_api_version();
    if (version < MIN_CLIENT_API)
        fail(QStringLiteral("libmpv client API %1 or newer is required, found %2")
                 .arg(api_text(MIN_CLIENT_API), api_text(version)));
    if (!missing.isEmpty())
        fail(QStringLiteral("%1 lacks the libmpv functions %2")
                 .arg(path, missing.join(QStringLiteral(", "))));
    auto binding = std::make_shared<Binding>();
    binding->library_path = path;
    binding->client_api_version = version;
    binding->api = std::move(api);
    return binding;
}

BindingPtr _import_mpv(const OsName &os_name, const Env &env)
{
    const QString os = _platform(os_name);
    if (os == QLatin1String("win32")) {
        const QStringList folders
            = env.value(QStringLiteral("PATH")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // File names form the outer loop, so a preferred name in a later folder beats a lesser
        // name in an earlier one: mpv-2.dll in the second folder wins over mpv-1.dll in the first.
        for (const char *file_name : WINDOWS_DLL_NAMES) {
            for (const QString &folder : folders) {
                const QString path = QDir(folder).filePath(QString::fromLatin1(file_name));
                // The first existing file settles the search. If bind_file rejects it, the
                // exception ends the import and no further candidate is tried.
                if (QFileInfo(path).isFile())
                    return bind_file(path);
            }
        }
        fail(QStringLiteral(
            "mpv-2.dll, libmpv-2.dll and mpv-1.dll were not found in the search path"));
    }
    // libmpv refuses to create a player unless LC_NUMERIC is "C". The setting is process-wide and
    // is not put back.
    std::setlocale(LC_NUMERIC, "C");
    const QString found = library_lookup()(QStringLiteral("mpv"));
    if (found.isEmpty())
        fail(QStringLiteral("libmpv was not found in the usual places"));
    return bind_file(found);
}

LoadResult _load_darwin(const Importer &importer, const QString &dylib)
{
    // Checked before the lookup is touched, so a missing dylib gives a text with its path and
    // leaves nothing to restore.
    if (!QFileInfo(dylib).isFile()) {
        LoadResult result;
        result.error = QStringLiteral("[Errno 2] %1: '%2'")
                           .arg(QString::fromLocal8Bit(std::strerror(ENOENT)), dylib);
        return result;
    }
    const LibraryLookup kept = library_lookup();
    // Only "mpv" is redirected; other names still reach the previous lookup, which is captured by
    // value because g_lookup now holds this very function.
    set_library_lookup([kept, dylib](const QString &name) {
        return name == QLatin1String("mpv") ? dylib : kept(name);
    });
    LoadResult result = run_importer(importer);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_lookup = kept;
    }
    return result;
}

LoadResult load(
    const OsName &os_name, Env *env, Importer importer, const std::optional<QString> &dll_dir)
{
    const QString os = _platform(os_name);
    Env process = process_env();
    // Without a given `env` the work is done on a local copy of the process environment. The
    // importer below holds a reference to it, so it must not outlive this call.
    Env &environment = env ? *env : process;
    const bool real_env = env == nullptr;
    if (!importer)
        importer = [os, &environment] { return _import_mpv(os, environment); };

    if (os == QLatin1String("darwin")) {
        const QString dylib = dll_dir ? QDir(*dll_dir).filePath(QString::fromLatin1(DARWIN_DYLIB))
                                      : darwin_dylib_path(platform::program_dir());
        return _load_darwin(importer, dylib);
    }

    // Remembered apart from the value, because an unset PATH must be removed again afterwards, not
    // left behind as an empty one.
    const bool had_path = environment.contains(QStringLiteral("PATH"));
    const QString kept_path = environment.value(QStringLiteral("PATH"));
    const bool windows = os == QLatin1String("win32");
    if (windows) {
        // Only the program's own library folder is searched while binding.
        const QString folder = dll_dir ? *dll_dir : library_dir(platform::program_dir());
        environment.insert(QStringLiteral("PATH"), folder);
        // The map serves the importer's own search; the real variable is changed as well only when
        // the caller passed no `env`, so a passed one leaves the process untouched.
        if (real_env)
            qputenv("PATH", folder.toLocal8Bit());
    }
    LoadResult result = run_importer(importer);
    if (windows) {
        if (had_path) {
            environment.insert(QStringLiteral("PATH"), kept_path);
            if (real_env)
                qputenv("PATH", kept_path.toLocal8Bit());
        } else {
            environment.remove(QStringLiteral("PATH"));
            if (real_env)
                qunsetenv("PATH");
        }
    }
    return result;
}

std::optional<int> report_load_failure(
    const LoadResult &result, const OsName &os_name, const ShowBox &show_box, std::ostream &err)
{
    if (!result.error)
        return std::nullopt;
    const QString os = _platform(os_name);
    // Without a `show_box` the text goes to `err` on Windows and macOS too, so a failure is always
    // reported somewhere.
    if ((os == QLatin1String("win32") || os == QLatin1String("darwin")) && show_box)
        show_box(QStringLiteral("Installation Problem"), *result.error);
    else
        err << "Installation Problem: " << result.error->toStdString() << std::endl;
    return 1;
}

const LoadResult &process_load_result()
{
    // Initialised once, even when several threads arrive together. A failure is kept as well:
    // later calls return the same error and do not try again.
    static const LoadResult result = load();
    return result;
}

} // namespace platform::libmpv
