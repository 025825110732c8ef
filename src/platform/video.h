#pragma once

// Per-OS rules of the libmpv players: how the picture is embedded, which
// options each system needs at creation and after it, the window-id text, and
// whether a playback address names a local file. Every rule takes the OS name
// so each system's row is computed and tested anywhere.

#include "os.h"
#include "win32_bindings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// An ordered map from libmpv option name to value. Assigning a present name
// keeps its place; a new name is appended. Values are bool (flag), int, double
// or text; a null QVariant means "not set" and is skipped when applied.
class OptionSet
{
public:
    using Entry = std::pair<QString, QVariant>;

    void set(const QString &name, const QVariant &value);
    void remove(const QString &name);
    bool contains(const QString &name) const;
    QVariant value(const QString &name) const;
    QStringList names() const;
    const std::vector<Entry> &entries() const { return entries_; }
    bool operator==(const OptionSet &other) const { return entries_ == other.entries_; }

    // The text libmpv receives: "yes"/"no" for flags, 150.0 as "150.0", 0 as "0".
    static QString value_text(const QVariant &value);

private:
    std::vector<Entry> entries_;
};

using SettingRow = std::pair<const char *, const char *>;

inline constexpr const char *WINDOWS_NO_BUILTIN_SCRIPTS[]
    = { "osc", "ytdl", "load-stats-overlay", "load-console", "load-commands", "load-auto-profiles",
          "load-select", "load-context-menu", "load-positioning" };
inline constexpr const char *DARWIN_REMOVED_OPTIONS[]
    = { "wid", "osc", "player-operation-mode", "force-window" };
inline constexpr SettingRow WINDOWS_AFTER_CREATE[]
    = { { "osd-bar", "no" }, { "input-cursor", "no" }, { "cursor-autohide", "no" },
          { "curl-enabled", "no" }, { "tls-verify", "yes" } };
inline constexpr SettingRow DARWIN_AFTER_CREATE[] = { { "osd-bar", "no" }, { "input-cursor", "no" },
    { "cursor-autohide", "no" }, { "tls-verify", "yes" } };
inline constexpr const char WINDOWS_DEBUG_MSG_LEVEL[] = "vo/gpu/win32=v,vo/gpu/d3d11=v,vo/gpu=v";
inline constexpr const char DARWIN_DEBUG_MSG_LEVEL[] = "vo/libmpv=v,vo/gpu=v";
inline constexpr const char LINUX_DEBUG_MSG_LEVEL[] = "vo/gpu/x11=v,vo/gpu=v";
inline constexpr const char _WIN_DRIVE_PATH[] = R"(^[A-Za-z]:[\\/])";
inline constexpr const char _WIN_FILE_URL_DRIVE[] = R"(^/[A-Za-z]:)";
inline constexpr int WATERMARK_GIF_LOOP_FRAMES = 32767;

// "render": frames go through libmpv's render API into our OpenGL surface;
// "wid": libmpv draws into the widget's native child window. Only Windows uses
// "wid": on X11 a native child window covers every Qt overlay laid over the
// video, so Linux draws through the render API like macOS.
QString embed_mode(const OsName &os_name = std::nullopt);

// A copy of `base` with the creation rules of the system applied.
OptionSet mpv_ctor_options(const OptionSet &base, bool debug = false, bool placeholder = false,
    const OsName &os_name = std::nullopt);

// The settings each system applies with "set" after creation (empty on Linux).
std::vector<SettingRow> mpv_after_create_rows(const OsName &os_name = std::nullopt);

// Sends each after-creation row through `set_cmd` (which throws when the
// player refuses it) and returns the refused names in table order.
using SetCommand = std::function<void(const QString &name, const QString &value)>;
QStringList mpv_after_create(const SetCommand &set_cmd, const OsName &os_name = std::nullopt);

// The text libmpv takes as option `wid`; Windows handles keep their low 32 bits.
QString wid_value(unsigned long long winid, const OsName &os_name = std::nullopt);

// True when `url` names an existing local file or folder. `exists` is used on
// Windows only (default: the file system's test). Never throws.
using ExistsTest = std::function<bool(const QString &path)>;
bool is_local_path(
    const QString &url, const OsName &os_name = std::nullopt, const ExistsTest &exists = {});

// The direct child windows libmpv placed in the video window `wid` (handle,
// enabled), for diagnostics: Windows only; none on every other system and
// whenever the lookup fails.
// `user32` stands in for the system library.
using ChildWindowList = std::vector<win32::ChildWindow>;
std::optional<ChildWindowList> check_embedded_child(uintptr_t wid,
    const OsName &os_name = std::nullopt, const win32::User32 *user32 = nullptr);
// "[(1234, True), (5678, False)]", or "None".
QString child_windows_text(const std::optional<ChildWindowList> &children);

// The in-picture watermark's filter graph pieces. The loop option makes a GIF
// repeat ("" for other images). The escaped path survives both parsers the
// graph text goes through (the graph's, then the movie source's options), so
// no character of a file name can end the path or add a filter.
QString watermark_loop_option(const QString &path, const OsName &os_name = std::nullopt);
QString lavfi_escape_path(const QString &path, const OsName &os_name = std::nullopt);
// "movie=<path><loop>[wm];[vid1][wm]overlay=W-w-10:10[vo]".
QString watermark_graph(const QString &path, bool with_loop, const OsName &os_name = std::nullopt);

} // namespace platform
