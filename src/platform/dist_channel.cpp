#include "dist_channel.h"

#include "appcast.h"
#include "build_channel.h"
#include "darwin_bindings.h"
#include "relaunch.h"
#include "win32_bindings.h"

#include <mutex>
#include <stdexcept>

namespace dist {

namespace {

struct ChannelName
{
    Channel channel;
    const char *text;
};

constexpr ChannelName CHANNEL_NAMES[] = {
    { Channel::SOURCE, "source" },
    { Channel::SNAP, "snap" },
    { Channel::APPIMAGE, "appimage" },
    { Channel::FLATPAK, "flatpak" },
    { Channel::MSIX, "msix" },
    { Channel::WIN_INSTALLER, "win-installer" },
    { Channel::MAC_WEBSITE, "mac-website" },
    { Channel::MAC_APPSTORE, "mac-appstore" },
    { Channel::MAC_MISMATCH, "mac-mismatch" },
};

// The probes' stored answers and the bindings they ask; one lock keeps a
// first call from two threads from tearing them.
struct ProbeState
{
    std::mutex mutex;
    ProbeBindings bindings;
    std::optional<bool> packaged;
    bool sandbox_known = false;
    std::optional<bool> sandboxed;
};

ProbeState &probes()
{
    static ProbeState state;
    return state;
}

} // namespace

QString value_of(Channel channel)
{
    for (const auto &n : CHANNEL_NAMES) {
        if (n.channel == channel)
            return QString::fromLatin1(n.text);
    }
    return QString();
}

QString value_of(RevertHint hint)
{
    switch (hint) {
    case RevertHint::SNAP_REVERT:
        return QStringLiteral("snap-revert");
    case RevertHint::LINUX_PREVIOUS_BUILD:
        return QStringLiteral("linux-previous-build");
    case RevertHint::WINDOWS_PREVIOUS_INSTALLER:
        return QStringLiteral("windows-previous-installer");
    case RevertHint::MAC_PREVIOUS_DMG:
        return QStringLiteral("mac-previous-dmg");
    case RevertHint::STORE:
        return QStringLiteral("store");
    case RevertHint::NONE:
        break;
    }
    return QStringLiteral("none");
}

Channel channel_from(const QString &text)
{
    for (const auto &n : CHANNEL_NAMES) {
        if (text == QLatin1String(n.text))
            return n.channel;
    }
    throw std::invalid_argument("'" + text.toStdString() + "' is not a valid Channel");
}

Channel decide(const QString &os_name, const platform::Env &env, bool standalone, bool packaged,
    const std::optional<QString> &build_channel, std::optional<bool> sandboxed)
{
    if (os_name == QLatin1String("darwin")) {
        if (!standalone)
            return Channel::SOURCE;
        // An undetermined sandbox answer satisfies neither build.
        if (build_channel == QLatin1String(BUILD_MAC_APPSTORE) && sandboxed == true)
            return Channel::MAC_APPSTORE;
        if (build_channel == QLatin1String(BUILD_MAC_WEBSITE) && sandboxed == false)
            return Channel::MAC_WEBSITE;
        return Channel::MAC_MISMATCH;
    }
    if (os_name == QLatin1String("win32")) {
        if (packaged)
            return Channel::MSIX;
        return standalone ? Channel::WIN_INSTALLER : Channel::SOURCE;
    }
    if (platform::env_set(env, QStringLiteral("SNAP")))
        return Channel::SNAP;
    if (platform::env_set(env, QStringLiteral("APPIMAGE")))
        return Channel::APPIMAGE;
    if (platform::env_set(env, QStringLiteral("FLATPAK_ID")))
        return Channel::FLATPAK;
    return Channel::SOURCE;
}

UpdatePolicy policy_for(Channel channel, const QString &os_name)
{
    using namespace platform::appcast;
    const QString prefix = QString::fromLatin1(DOWNLOAD_URL_PREFIX);
    auto policy = [&](const char *url, const char *kind, const char *suffix, RevertHint revert) {
        return UpdatePolicy { url ? std::optional<QString>(QString::fromLatin1(url)) : std::nullopt,
            QString::fromLatin1(kind), prefix, QString::fromLatin1(suffix), revert };
    };
    if (os_name == QLatin1String("darwin")) {
        if (channel == Channel::MAC_WEBSITE)
            return policy(MACOS_APPCAST_URL, MACOS_APPCAST_KIND, MACOS_URL_SUFFIX,
                RevertHint::MAC_PREVIOUS_DMG);
        return policy(nullptr, MACOS_APPCAST_KIND, MACOS_URL_SUFFIX,
            channel == Channel::MAC_APPSTORE ? RevertHint::STORE : RevertHint::NONE);
    }
    if (os_name == QLatin1String("win32")) {
        if (channel == Channel::WIN_INSTALLER)
            return policy(WINDOWS_APPCAST_URL, WINDOWS_APPCAST_KIND, WINDOWS_URL_SUFFIX,
                RevertHint::WINDOWS_PREVIOUS_INSTALLER);
        return policy(nullptr, WINDOWS_APPCAST_KIND, WINDOWS_URL_SUFFIX,
            channel == Channel::MSIX ? RevertHint::STORE : RevertHint::NONE);
    }
    if (channel == Channel::SNAP)
        return policy(nullptr, LINUX_APPCAST_KIND, "", RevertHint::SNAP_REVERT);
    return policy(LINUX_APPCAST_URL, LINUX_APPCAST_KIND, "", RevertHint::LINUX_PREVIOUS_BUILD);
}

UpdatePolicy policy_for(const QString &channel, const QString &os_name)
{
    return policy_for(channel_from(channel), os_name);
}

bool _is_packaged()
{
    ProbeState &p = probes();
    std::lock_guard lock(p.mutex);
    if (!p.packaged) {
        try {
            p.packaged = p.bindings.has_package_identity ? p.bindings.has_package_identity()
                                                         : platform::win32::has_package_identity();
        } catch (...) {
            // An identity that cannot be established counts as packaged, so
            // such a copy fetches no feed.
            p.packaged = true;
        }
    }
    return *p.packaged;
}

std::optional<bool> _is_sandboxed()
{
    ProbeState &p = probes();
    std::lock_guard lock(p.mutex);
    if (!p.sandbox_known) {
        try {
            p.sandboxed = p.bindings.own_sandbox_entitlement
                ? p.bindings.own_sandbox_entitlement()
                : platform::darwin::own_entitlement(
                    QString::fromLatin1(platform::darwin::SANDBOX_ENTITLEMENT));
        } catch (...) {
            p.sandboxed.reset();
        }
        p.sandbox_known = true;
    }
    return p.sandboxed;
}

void _set_probe_bindings(const ProbeBindings &bindings)
{
    ProbeState &p = probes();
    std::lock_guard lock(p.mutex);
    p.bindings = bindings;
}

void _reset_probe_caches()
{
    ProbeState &p = probes();
    std::lock_guard lock(p.mutex);
    p.packaged.reset();
    p.sandboxed.reset();
    p.sandbox_known = false;
}

Channel current(const platform::OsName &os_name, const std::optional<platform::Env> &env,
    std::optional<bool> packaged, const std::optional<QString> &build_channel,
    std::optional<bool> sandboxed)
{
    const QString os = platform::_platform(os_name);
    const platform::Env environment = env ? *env : platform::process_env();
    const bool is_packaged
        = packaged ? *packaged : (os == QLatin1String("win32") && _is_packaged());
    const bool standalone = platform::is_standalone();
    if (os == QLatin1String("darwin")) {
        const QString stamp = build_channel
            ? *build_channel
            : QString::fromLatin1(platform::_build_channel::CHANNEL);
        if (!sandboxed && standalone)
            sandboxed = _is_sandboxed();
        return decide(os, environment, standalone, is_packaged, stamp, sandboxed);
    }
    return decide(os, environment, standalone, is_packaged);
}

UpdatePolicy update_policy(const platform::OsName &os_name, const std::optional<platform::Env> &env,
    std::optional<bool> packaged)
{
    const QString os = platform::_platform(os_name);
    return policy_for(current(os, env, packaged), os);
}

bool is_mac_appstore(const platform::OsName &os_name)
{
    const QString os = platform::_platform(os_name);
    if (os != QLatin1String("darwin"))
        return false;
    return current(os) == Channel::MAC_APPSTORE;
}

} // namespace dist
