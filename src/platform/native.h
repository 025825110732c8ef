#pragma once

// Per-system set-up before the toolkit starts (DPI awareness and the libmpv
// folder on Windows, the library search path on macOS), the light or dark
// preference, the window icon, and a summary of the platform.
//
// The set-up and queries take their inputs and effects as arguments so each
// system's rule runs anywhere; the defaults act on the running process.

#include "os.h"
#include "paths.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

inline constexpr const char DEFAULT_URL_SCHEME[] = "iptv";
inline constexpr int THEME_QUERY_TIMEOUT_MS = 3000;

// What the environment set-up reads and changes.
struct NativeSetup
{
    bool frozen = false;
    QString bundle_dir; // the packaged build's files
    QString project_root; // the folder that holds src
    std::function<bool(const QString &folder)> dir_exists;
    std::function<QString(const char *name)> getenv; // "" when unset
    std::function<void(const char *name, const QString &value)> setenv;
    // Per-monitor DPI awareness; may throw, failures are ignored.
    std::function<void()> request_dpi_awareness;
    // Adds a folder to the process's DLL search folders. Returns false when
    // the system has no such facility; throws OSError on any other failure.
    std::function<bool(const QString &folder)> add_dll_directory;

    // The running process's inputs and effects.
    static NativeSetup for_process();
};

// The folder of the libmpv library (Windows) or frameworks (macOS) to put on
// the search path; "" for other systems.
QString mpv_library_folder(
    const QString &os_name, bool frozen, const QString &bundle_dir, const QString &project_root);

void setup_environment(
    const OsName &os_name = std::nullopt, const NativeSetup &setup = NativeSetup::for_process());
void _setup_windows_environment(const NativeSetup &setup = NativeSetup::for_process());
void _setup_macos_environment(const NativeSetup &setup = NativeSetup::for_process());
void _setup_linux_environment();
// Windows: the whole Windows set-up, DPI request included. Elsewhere nothing.
void setup_mpv_library_path(
    const OsName &os_name = std::nullopt, const NativeSetup &setup = NativeSetup::for_process());

// Where the light or dark preference comes from.
struct ThemeSources
{
    // Windows: the value "AppsUseLightTheme" (invalid when missing); may throw.
    std::function<QVariant()> read_apps_use_light_theme;
    // Runs a query program; nothing when it could not run or failed.
    std::function<std::optional<QString>(const QString &program, const QStringList &args)> run;
};

// "light" for the number 1, "dark" for any other value, "light" when missing.
QString theme_from_registry_value(const QVariant &value);
// macOS: `defaults read -g AppleInterfaceStyle` answers "Dark" in dark mode.
QString theme_from_apple_interface_style(const std::optional<QString> &output);
// Linux: a GTK theme name with "dark" in it.
QString theme_from_gtk_theme(const std::optional<QString> &output);
// "light" or "dark"; never fails.
QString get_system_theme(const OsName &os_name = std::nullopt, const ThemeSources &sources = {});

// The icon file of the window in `icons_dir`: on Windows "app.ico", else
// "app.png"; elsewhere "app.png". "" when none exists.
QString app_icon_file(const QString &os_name, const QString &icons_dir);
// Sets that icon on the window; leaves it unchanged when there is none.
void set_app_icon(QWidget *window, const OsName &os_name = std::nullopt,
    const std::optional<QString> &icons_dir = std::nullopt);

bool setup_single_instance(const QString &app_id);
bool register_url_scheme(const QString &scheme = QString::fromLatin1(DEFAULT_URL_SCHEME));

// One line: the toolkit version the program was built with, build date,
// compiler and architecture.
QString runtime_version();

// platform, runtime_version, frozen, snap, flatpak, sandbox, theme,
// config_dir, recordings_dir, screenshots_dir, in that order.
using PlatformInfo = QList<QPair<QString, QVariant>>;
PlatformInfo get_platform_info(
    const PathInputs &in = PathInputs(), const ThemeSources &theme_sources = {});

} // namespace platform
