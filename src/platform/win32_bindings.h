#pragma once

// Windows services the widget toolkit does not offer: the process's package
// identity, its explicit application user-model identity, and the direct
// child windows of a window.
//
// "kernel32", "shell32" and "user32" are loaded by name on first use and each
// function is looked up by name before it is called. Every operation takes an
// optional function table that stands in for the system library; given one,
// no library is loaded. On any system other than Windows loading fails with
// OSError, and callers run these only on Windows and catch every failure.

#include "library_cache.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// The system headers spell some of these names as macros.
#pragma push_macro("ERROR_INSUFFICIENT_BUFFER")
#pragma push_macro("GW_HWNDNEXT")
#pragma push_macro("GW_CHILD")
#undef ERROR_INSUFFICIENT_BUFFER
#undef GW_HWNDNEXT
#undef GW_CHILD

namespace platform::win32 {

inline constexpr int32_t APPMODEL_ERROR_NO_PACKAGE = 15700;
inline constexpr int32_t ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr uint32_t GW_HWNDNEXT = 2;
inline constexpr uint32_t GW_CHILD = 5;
inline constexpr int CHILD_WINDOW_WALK_LIMIT = 64;

// Function tables; an empty member is a function the library does not export.
struct Kernel32
{
    std::function<int32_t(uint32_t *length, char16_t *name)> GetCurrentPackageFullName;
};
struct Shell32
{
    std::function<int32_t(const char16_t *aumid)> SetCurrentProcessExplicitAppUserModelID;
};
struct User32
{
    std::function<uintptr_t(uintptr_t hwnd, uint32_t command)> GetWindow;
    std::function<int32_t(uintptr_t hwnd)> IsWindowEnabled;
};

struct ChildWindow
{
    uintptr_t hwnd = 0;
    bool enabled = false;
    bool operator==(const ChildWindow &) const = default;
};

// The loaded libraries by name (module state, never emptied).
LibraryCache &_dlls();
// The system library of that name, loaded once. Throws OSError.
QLibrary &_dll(const QString &name);

// The tables of a loaded library, every function looked up by name.
Kernel32 kernel32_table(QLibrary &lib);
Shell32 shell32_table(QLibrary &lib);
User32 user32_table(QLibrary &lib);

// True unless GetCurrentPackageFullName answers APPMODEL_ERROR_NO_PACKAGE; a
// kernel32 without the function answers false.
bool has_package_identity(const Kernel32 *kernel32 = nullptr);
// True exactly when the system accepted the identity (S_OK).
bool set_app_user_model_id(const QString &aumid, const Shell32 *shell32 = nullptr);
// The direct children of `hwnd` in Z order, at most CHILD_WINDOW_WALK_LIMIT.
std::vector<ChildWindow> child_windows(uintptr_t hwnd, const User32 *user32 = nullptr);

} // namespace platform::win32

#pragma pop_macro("GW_CHILD")
#pragma pop_macro("GW_HWNDNEXT")
#pragma pop_macro("ERROR_INSUFFICIENT_BUFFER")
