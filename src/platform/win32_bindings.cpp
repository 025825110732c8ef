/*
 * Resolves a few Windows functions at run time and wraps them in typed calls. A public operation
 * uses the caller's function table when given one; otherwise it gets the library through the
 * shared cache, builds a fresh table from it and calls through that. A symbol that cannot be
 * resolved leaves its table entry empty, so the operations test an entry before calling it:
 * invoking an empty std::function would throw std::bad_function_call.
 */
#include "win32_bindings.h"

#include "fsutil.h"
#include "os.h"

#include <memory>

#if defined(_WIN32) && !defined(_WIN64)
// On 32-bit Windows the system functions pop their own arguments, so a call through a pointer of
// the default convention would unbalance the stack. 64-bit Windows has one convention and needs no
// marker.
#define TARKEL_WINAPI __stdcall
#else
#define TARKEL_WINAPI
#endif

namespace platform::win32 {

namespace {

std::shared_ptr<QLibrary> load_system_library(const QString &name)
{
    if (current_os() != QLatin1String("win32"))
        throw OSError(
            QStringLiteral("Windows library %1 is not available on %2").arg(name, current_os()));
    auto lib = std::make_shared<QLibrary>(name);
    if (!lib->load())
        throw OSError(QStringLiteral("cannot load %1: %2").arg(name, lib->errorString()));
    return lib;
}

[[noreturn]] void missing(const char *function, const char *library)
{
    throw OSError(QStringLiteral("function %1 not found in %2")
                      .arg(QLatin1String(function), QLatin1String(library)));
}

} // namespace

LibraryCache &_dlls()
{
    static LibraryCache cache(load_system_library);
    return cache;
}

QLibrary &_dll(const QString &name)
{
    return _dlls().get(name);
}

Kernel32 kernel32_table(QLibrary &lib)
{
    using Fn = int32_t(TARKEL_WINAPI *)(uint32_t *, char16_t *);
    Kernel32 t;
    if (auto f = reinterpret_cast<Fn>(lib.resolve("GetCurrentPackageFullName")))
        t.GetCurrentPackageFullName = f;
    return t;
}

Shell32 shell32_table(QLibrary &lib)
{
    using Fn = int32_t(TARKEL_WINAPI *)(const char16_t *);
    Shell32 t;
    if (auto f = reinterpret_cast<Fn>(lib.resolve("SetCurrentProcessExplicitAppUserModelID")))
        t.SetCurrentProcessExplicitAppUserModelID = f;
    return t;
}

User32 user32_table(QLibrary &lib)
{
    using GetWindowFn = void *(TARKEL_WINAPI *)(void *, uint32_t);
    using IsWindowEnabledFn = int32_t(TARKEL_WINAPI *)(void *);
    User32 t;
    if (auto f = reinterpret_cast<GetWindowFn>(lib.resolve("GetWindow"))) {
        // The captured pointer is valid only while the library stays loaded, so a table must not
        // outlive it.
        t.GetWindow = [f](uintptr_t hwnd, uint32_t command) {
            return reinterpret_cast<uintptr_t>(f(reinterpret_cast<void *>(hwnd), command));
        };
    }
    if (auto f = reinterpret_cast<IsWindowEnabledFn>(lib.resolve("IsWindowEnabled"))) {
        t.IsWindowEnabled = [f](uintptr_t hwnd) { return f(reinterpret_cast<void *>(hwnd)); };
    }
    return t;
}

bool has_package_identity(const Kernel32 *kernel32)
{
    const Kernel32 table = kernel32 ? *kernel32 : kernel32_table(_dll(QStringLiteral("kernel32")));
    if (!table.GetCurrentPackageFullName)
        return false;
    // Zero length and no buffer ask just for the size. A packaged process then answers with a
    // buffer-too-small error, not success, which is why the result is compared with the no-package
    // code and not with zero.
    uint32_t length = 0;
    const int32_t rc = table.GetCurrentPackageFullName(&length, nullptr);
    return rc != APPMODEL_ERROR_NO_PACKAGE;
}

bool set_app_user_model_id(const QString &aumid, const Shell32 *shell32)
{
    const Shell32 table = shell32 ? *shell32 : shell32_table(_dll(QStringLiteral("shell32")));
    if (!table.SetCurrentProcessExplicitAppUserModelID)
        missing("SetCurrentProcessExplicitAppUserModelID", "shell32");
    // QString keeps its UTF-16 text null-terminated.
    return table.SetCurrentProcessExplicitAppUserModelID(
               reinterpret_cast<const char16_t *>(aumid.utf16()))
        == 0;
}

std::vector<ChildWindow> child_windows(uintptr_t hwnd, const User32 *user32)
{
    const User32 table = user32 ? *user32 : user32_table(_dll(QStringLiteral("user32")));
    if (!table.GetWindow)
        missing("GetWindow", "user32");
    if (!table.IsWindowEnabled)
        missing("IsWindowEnabled", "user32");
    std::vector<ChildWindow> out;
    uintptr_t child = table.GetWindow(hwnd, GW_CHILD);
    // Windows can be reordered or destroyed between two calls, so the chain need not end by
    // itself; the cap stops the walk and drops a 65th child.
    while (child != 0 && out.size() < size_t(CHILD_WINDOW_WALK_LIMIT)) {
        out.push_back({ child, table.IsWindowEnabled(child) != 0 });
        child = table.GetWindow(child, GW_HWNDNEXT);
    }
    return out;
}

} // namespace platform::win32
