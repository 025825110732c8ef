#pragma once

// The folders and resource files the rest of the program asks for: thin
// wrappers over the per-OS rules with the program's own overrides, the move
// of media files left by earlier versions, and a wider resource lookup.
// None of these creates the folder it returns (the legacy move aside).

#include "paths.h"

#include <QString>

#include <functional>

// True when the per-OS folder rules are built in, which they always are; false
// selects the fixed fallbacks below.
inline constexpr bool PLATFORM_MODULE_AVAILABLE = true;

inline constexpr const char MEDIA_FOLDER_NAME[] = "Tarkel Player";
// The media folder name of earlier versions, inside the videos and pictures
// folders or an override folder.
inline constexpr const char LEGACY_MEDIA_FOLDER_NAME[] = "TAVRINO_PLAYER";

// The settings folder: $SNAP_USER_COMMON first, then the per-OS rule (or
// ~/.local/share/TavrinoPlayer without it).
QString get_config_dir(const platform::PathInputs &in = platform::PathInputs(),
                       bool platform_available = PLATFORM_MODULE_AVAILABLE);
// $IPTV_RECORDINGS_DIR, else the per-OS rule (or ~/Videos/Tarkel Player without
// it). The override and fallback roads move the legacy folder's files first.
QString get_recordings_dir(const platform::PathInputs &in = platform::PathInputs(),
                           bool platform_available = PLATFORM_MODULE_AVAILABLE);
// As get_recordings_dir with $IPTV_SCREENSHOTS_DIR and ~/Pictures.
QString get_screenshots_dir(const platform::PathInputs &in = platform::PathInputs(),
                            bool platform_available = PLATFORM_MODULE_AVAILABLE);

// Moves one entry to a path that does not exist yet; throws platform::OSError.
using MigrationRenameFn = std::function<void(const QString &from, const QString &to)>;
// Moves the entries of legacy_dir into new_dir, skipping names already there,
// and removes legacy_dir once empty. Failures are logged, never raised.
// `rename` is the plain move tried first (default: the system's rename).
void _migrate_legacy_media_dir(const QString &new_dir, const QString &legacy_dir,
                               const MigrationRenameFn &rename = {});

// The first that exists of: the per-OS resource path, root/filename,
// root/src/resources/filename; root/filename when none does.
QString get_resource_path(const QString &filename,
                          bool platform_available = PLATFORM_MODULE_AVAILABLE,
                          const QString &root = platform::project_root());
// As get_resource_path, in the "icons" sub-folders.
QString get_icon_path(const QString &filename, bool platform_available = PLATFORM_MODULE_AVAILABLE,
                      const QString &root = platform::project_root());
