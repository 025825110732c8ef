#pragma once

// The application's identity: names, folder names and the identifiers each
// operating system knows it by. Values only.

namespace platform {

inline constexpr const char APP_NAME[] = "Tavrino Player";
inline constexpr const char APP_NAME_SHORT[] = "TavrinoPlayer";
inline constexpr const char APP_AUTHOR[] = "TavrinoPlayer";
// Not the program's version (that is VERSION / __version__ below).
inline constexpr const char APP_VERSION[] = "1.4.3";
inline constexpr const char LINUX_APP_ID[] = "io.tarkel.TavrinoPlayer";
inline constexpr const char WINDOWS_APP_ID[] = "TavrinoPlayer.TavrinoPlayer";
inline constexpr const char MACOS_BUNDLE_ID[] = "io.tarkel.player";
inline constexpr const char MACOS_DATA_FOLDER[] = "Tarkel Player";
inline constexpr const char WINDOWS_DATA_FOLDER[] = "Tarkel Player";
inline constexpr const char WINDOWS_AUMID[] = "Tarkel.TarkelPlayer";
inline constexpr const char SNAP_NAME[] = "tavrino-player";
inline constexpr const char FLATPAK_APP_ID[] = "io.tarkel.TavrinoPlayer";
inline constexpr const char XTREAM_USER_AGENT[] = "IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)";
inline constexpr const char DEFAULT_PLAYLIST_USER_AGENT[] = "IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)";

// The program's version, shown by the About box and compared by the update check.
inline constexpr const char __version__[] = "1.31.1";

} // namespace platform
