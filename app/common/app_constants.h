#pragma once

// Tunables and names shared by several features of the player: identity,
// time-outs, rates, cache limits, guide limits, list limits, sizes and links.
// Constants of one class live in that class.

#include "appcast.h"
#include "constants.h"
#include "debug.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <utility>

// --- identity and version -----------------------------------------------------

inline constexpr const char PLAYER_NAME[] = "Tarkel Player";
inline constexpr const char *VERSION = platform::__version__;

// --- diagnostics --------------------------------------------------------------

// The interface-thread stall watchdog runs in every build.
inline constexpr bool STALL_WATCHDOG = true;

// --- network and time-outs ----------------------------------------------------

inline constexpr const char *XTREAM_USER_AGENT = platform::XTREAM_USER_AGENT;
// One shared value with the Xtream User-Agent.
inline constexpr const char *DEFAULT_PLAYLIST_USER_AGENT = XTREAM_USER_AGENT;
// Connect and read time-outs of a playlist download, in seconds.
inline constexpr std::pair<int, int> M3U_PLAYLIST_DOWNLOAD_TIMEOUT{15, 180};
// Largest playlist a download takes, counted after any content decoding, so a
// server sending without end (or a small gzip body that inflates without end)
// cannot fill the disk.
inline constexpr std::int64_t M3U_PLAYLIST_MAX_BYTES = std::int64_t(1) << 30;
// Most channels a playlist may hold. The largest real playlists hold about
// 200,000; a few megabytes of gzip can inflate to tens of millions of tiny
// entries, which would take gigabytes as channels.
inline constexpr std::int64_t M3U_PLAYLIST_MAX_CHANNELS = 2000000;
// Less than this within one read time-out is a time-out too: a body
// trickling a few bytes per wait would otherwise never end.
inline constexpr std::int64_t M3U_PLAYLIST_MIN_BYTES_PER_READ_TIMEOUT = 1024;
inline constexpr int XTREAM_CATEGORY_ITEMS_TIMEOUT = 30;

// --- background download rate -------------------------------------------------

inline constexpr std::int64_t PLAYLIST_BACKGROUND_RATE_BPS = 2097152;

struct BackgroundRateChoice
{
    std::int64_t bytes_per_second; // 0: no limit
    const char *label;             // nullptr for "no limit"
};

inline constexpr std::array<BackgroundRateChoice, 14> BACKGROUND_RATE_CHOICES{{
    {262144, "256 KB/s"},
    {524288, "512 KB/s"},
    {786432, "768 KB/s"},
    {1048576, "1 MB/s"},
    {2097152, "2 MB/s"},
    {3145728, "3 MB/s"},
    {4194304, "4 MB/s"},
    {5242880, "5 MB/s"},
    {6291456, "6 MB/s"},
    {7340032, "7 MB/s"},
    {8388608, "8 MB/s"},
    {9437184, "9 MB/s"},
    {10485760, "10 MB/s"},
    {0, nullptr},
}};

// --- caches -------------------------------------------------------------------

inline constexpr int PLAYLIST_CACHE_MAX_AGE_DAYS = 7;
inline constexpr std::int64_t PLAYLIST_CACHE_MAX_TOTAL_BYTES = 2147483648LL;
inline constexpr int EPG_CACHE_ORPHAN_MAX_AGE_DAYS = 7;
inline constexpr int EPG_CACHE_MAX_AGE_DAYS = 30;
inline constexpr int EPG_INDEX_CACHE_MAX = 2;

// --- programme guide ----------------------------------------------------------

inline constexpr int EPG_MAX_CONCURRENT_DOWNLOADS = 2;
inline constexpr int EPG_MAX_CONCURRENT_INDEXERS = 1;
inline constexpr int EPG_INDEX_YIELD_EVERY = 4000;
inline constexpr int EPG_KEEP_HISTORY_DAYS = 1;
inline constexpr int EPG_STARTUP_SWEEP_DELAY_MS = 15000;

// --- reload policies ----------------------------------------------------------

inline constexpr std::array<const char *, 5> RELOAD_POLICY_KEYS{"startup", "6h", "12h", "24h",
                                                                "manual"};
inline constexpr const char DEFAULT_RELOAD_POLICY[] = "24h";

// --- search and lists ---------------------------------------------------------

inline constexpr int SEARCH_RESULT_LIMIT = 500;
inline constexpr int SEARCH_ID_MIN_DIGITS = 3;
using platform::STREAM_URL_EXTENSIONS;

// --- interface sizes and timings ----------------------------------------------

inline constexpr int CHANNEL_ICON_W = 48;
inline constexpr int CHANNEL_ICON_H = 28;
inline constexpr int CURSOR_HIDE_DELAY_MS = 3000;

// --- links --------------------------------------------------------------------

// The maker's pages, opened in the browser and never fetched; their host is
// a build constant (see appcast.h).
using platform::appcast::CONTACT_PAGE_URL;
using platform::appcast::MANUAL_URL;
using platform::appcast::PRIVACY_PAGE_URL;
using platform::appcast::SITE_URL;
// Marks a link to those pages opened from the macOS app-store build.
inline constexpr const char STORE_LINK_QUERY[] = "from=mas";

// --- update check -------------------------------------------------------------

// The signed-feed verifier is linked into the program, so it is always there.
inline constexpr bool VERIFIER_AVAILABLE = true;

// --- third-party components ---------------------------------------------------

// One row of the third-party licences dialog. Each licence key names the
// shipped text "licenses/<key>.txt" (the full licence, or for permissive terms
// the component's copyright notice with its licence).
struct ComponentCredit
{
    const char *name;
    const char *licence; // marked for translation: shown in the user's language
    std::array<const char *, 2> texts; // unused slots are nullptr
    const char *url;
};

// What this build links or compiles in, in display order. The program draws
// its own icons and cursors, so no icon or cursor theme ships with it.
inline constexpr ComponentCredit THIRD_PARTY_COMPONENTS[] = {
    { "Qt 6", QT_TRANSLATE_NOOP("MainWindow", "GNU LGPL v3"), { "LGPL-3.0", "GPL-3.0" },
        "https://www.qt.io/" },
    { "QtKeychain", QT_TRANSLATE_NOOP("MainWindow", "BSD 2-Clause License"),
        { "BSD-2-Clause", nullptr }, "https://github.com/frankosterfeld/qtkeychain" },
    { "mpv (libmpv)",
        QT_TRANSLATE_NOOP(
            "MainWindow", "GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later"),
        { "LGPL-2.1", "GPL-2.0" }, "https://mpv.io/" },
    { "FFmpeg",
        QT_TRANSLATE_NOOP(
            "MainWindow", "GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later"),
        { "LGPL-2.1", "GPL-2.0" }, "https://ffmpeg.org/" },
    { "libcurl", QT_TRANSLATE_NOOP("MainWindow", "curl License (MIT/X derivative)"),
        { "curl", nullptr }, "https://curl.se/libcurl/" },
    { "OpenSSL", QT_TRANSLATE_NOOP("MainWindow", "Apache License 2.0"), { "Apache-2.0", nullptr },
        "https://www.openssl.org/" },
    { "libidn2", QT_TRANSLATE_NOOP("MainWindow", "GNU LGPL v3 or later, or GNU GPL v2 or later"),
        { "LGPL-3.0", "GPL-2.0" }, "https://gitlab.com/libidn/libidn2" },
    { "JSON for Modern C++ (nlohmann/json)", QT_TRANSLATE_NOOP("MainWindow", "MIT License"),
        { "MIT", nullptr }, "https://json.nlohmann.me/" },
    { "libsodium", QT_TRANSLATE_NOOP("MainWindow", "ISC License"), { "ISC", nullptr },
        "https://libsodium.org/" },
    { "GCC runtime libraries (libstdc++, libgcc)",
        QT_TRANSLATE_NOOP("MainWindow", "GNU GPL v3 with the GCC Runtime Library Exception"),
        { "GPL-3.0", "GCC-exception-3.1" }, "https://gcc.gnu.org/" },
};
