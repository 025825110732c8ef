#pragma once

// Which sandbox the program runs in, whether a folder can be written, the
// folder chooser, and the writability of the program's five folders.

#include "os.h"
#include "paths.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

inline constexpr const char WRITE_PROBE_NAME[] = ".write_test";
inline constexpr const char DEFAULT_ACCESS_PURPOSE[] = "Select a folder";

// "snap", "flatpak", "appcontainer" (a packaged Windows app), "app-sandbox"
// (a sandboxed macOS app: its home lies in its container) or "none".
QString sandbox_type_for(const QString &os_name, const Env &env, const QString &home);
QString get_sandbox_type(const OsName &os_name = std::nullopt, const PathInputs &in = PathInputs());
bool is_sandboxed(const OsName &os_name = std::nullopt, const PathInputs &in = PathInputs());

// The folder exists or could be created, and a probe file could be written
// into it and removed. Every file-system error gives false.
bool check_directory_writable(const QString &path);
// Creates the folder (an existing one is fine) and tests it.
bool ensure_directory(const QString &path);

// The modal folder chooser: (parent, caption, start folder) -> chosen folder,
// empty when cancelled.
using FolderChooser
    = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
// The folder the user chose, starting in the home folder; nothing when
// cancelled. Without a chooser, QFileDialog's.
std::optional<QString> request_file_access(QWidget *parent = nullptr,
    const QString &purpose = QString::fromLatin1(DEFAULT_ACCESS_PURPOSE),
    const FolderChooser &chooser = {});

// sandbox_type, then config_dir, cache_dir, recordings_dir, screenshots_dir
// and log_dir writable (creating each missing folder on the way).
using PermissionStatus = QList<QPair<QString, QVariant>>;
PermissionStatus get_permission_status(const PathInputs &in = PathInputs());

// Placeholders: nothing is stored or restored.
std::optional<QByteArray> save_security_bookmark(const QString &path);
std::optional<QString> restore_security_bookmark(const QByteArray &bookmark_data);

} // namespace platform
