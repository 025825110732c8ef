#pragma once

// The distribution channel of the running copy and the update policy that
// goes with it.
//
// What decides what: decide() maps facts about the running copy (system name,
// environment, standalone build, Windows package identity, macOS stamp and
// sandbox) to a Channel; policy_for() maps a channel and the system name to an
// UpdatePolicy (feed address or none, the kind the signed feed must declare,
// and the prefix and suffix every announced installer address must have).
// current() and update_policy() fill the facts from the running system; the
// two system probes are asked at most once per run and their answers kept,
// failures included.

#include "os.h"

#include <QString>

#include <functional>
#include <optional>

namespace dist {

// The channel a copy reaches its users through (not the playlist channel).
enum class Channel {
    SOURCE, // run from the source tree; on Linux any copy outside a package
    SNAP,
    APPIMAGE,
    FLATPAK,
    MSIX, // Windows package with package identity
    WIN_INSTALLER, // standalone Windows build without package identity
    MAC_WEBSITE, // macOS build for the maker's site, unsandboxed
    MAC_APPSTORE, // macOS app-store build, sandboxed
    MAC_MISMATCH, // standalone macOS build whose stamp and facts disagree or are unknown
};

// How a user of a channel goes back to an earlier release.
enum class RevertHint {
    SNAP_REVERT,
    LINUX_PREVIOUS_BUILD,
    WINDOWS_PREVIOUS_INSTALLER,
    MAC_PREVIOUS_DMG,
    STORE,
    NONE,
};

// The text values ("source", "win-installer", "snap-revert", ...).
QString value_of(Channel channel);
QString value_of(RevertHint hint);
// The member whose text value is `text`; throws std::invalid_argument for
// any other text.
Channel channel_from(const QString &text);

inline constexpr const char BUILD_MAC_WEBSITE[] = "mac-website";
inline constexpr const char BUILD_MAC_APPSTORE[] = "mac-appstore";

struct UpdatePolicy
{
    std::optional<QString> appcast_url; // none: this copy makes no update check
    QString appcast_kind;
    QString url_prefix;
    QString url_suffix; // empty: any ending
    RevertHint revert = RevertHint::NONE;

    bool operator==(const UpdatePolicy &) const = default;
};

Channel decide(const QString &os_name, const platform::Env &env, bool standalone, bool packaged,
    const std::optional<QString> &build_channel = std::nullopt,
    std::optional<bool> sandboxed = std::nullopt);
UpdatePolicy policy_for(Channel channel, const QString &os_name);
// Throws std::invalid_argument when `channel` names no member.
UpdatePolicy policy_for(const QString &channel, const QString &os_name);

// Every fact not given is taken from the running system; whether the copy is
// a standalone build is always asked of the platform layer.
Channel current(const platform::OsName &os_name = std::nullopt,
    const std::optional<platform::Env> &env = std::nullopt,
    std::optional<bool> packaged = std::nullopt,
    const std::optional<QString> &build_channel = std::nullopt,
    std::optional<bool> sandboxed = std::nullopt);
UpdatePolicy update_policy(const platform::OsName &os_name = std::nullopt,
    const std::optional<platform::Env> &env = std::nullopt,
    std::optional<bool> packaged = std::nullopt);
// True only for the macOS app-store build; elsewhere false without probing.
bool is_mac_appstore(const platform::OsName &os_name = std::nullopt);

// --- probes -------------------------------------------------------------------

// Package identity; a binding that fails counts as packaged (no feed).
bool _is_packaged();
// The app-sandbox entitlement; none when it cannot be established.
std::optional<bool> _is_sandboxed();

// The system calls behind the probes; an empty member stands for the real
// binding. Tests install their own and clear the stored answers.
struct ProbeBindings
{
    std::function<bool()> has_package_identity;
    std::function<bool()> own_sandbox_entitlement;
};
void _set_probe_bindings(const ProbeBindings &bindings);
void _reset_probe_caches();

} // namespace dist
