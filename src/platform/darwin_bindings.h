#pragma once

// Apple's system frameworks: the process's boolean entitlements, the code
// signature of the running code, the display-sleep power assertion, and the
// address of an OpenGL function.
//
// Each framework is opened at run time from its absolute path and each
// function is looked up by name on every call. Every operation takes optional
// function tables that stand in for the frameworks; given all it needs, it
// opens nothing and makes no platform test. On any system other than macOS the
// first framework access throws OSError "Apple framework call on <os>". No
// operation logs anything; every framework object an operation creates or
// copies is released before it returns, on success and failure alike.

#include "library_cache.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace platform::darwin {

// An opaque framework object; null means none.
using CFRef = const void *;

// Short name -> absolute path of each framework the module may open. (A
// leading underscore before a capital is reserved in C++.)
inline const std::map<QString, QString> &FRAMEWORKS()
{
    static const std::map<QString, QString> frameworks = {
        { QStringLiteral("corefoundation"),
            QStringLiteral("/System/Library/Frameworks/CoreFoundation.framework/CoreFoundation") },
        { QStringLiteral("security"),
            QStringLiteral("/System/Library/Frameworks/Security.framework/Security") },
        { QStringLiteral("opengl"),
            QStringLiteral("/System/Library/Frameworks/OpenGL.framework/OpenGL") },
        { QStringLiteral("iokit"),
            QStringLiteral("/System/Library/Frameworks/IOKit.framework/IOKit") },
    };
    return frameworks;
}

inline constexpr uint32_t K_CF_STRING_ENCODING_UTF8 = 0x08000100;
inline constexpr const char SANDBOX_ENTITLEMENT[] = "com.apple.security.app-sandbox";
inline constexpr uint32_t K_SEC_CS_SIGNING_INFORMATION = 2;
inline constexpr int64_t K_SEC_CODE_SIGNATURE_RUNTIME = 0x10000;
inline constexpr long K_CF_NUMBER_SINT64 = 4;
inline constexpr const char DISPLAY_SLEEP_ASSERTION[] = "PreventUserIdleDisplaySleep";
inline constexpr uint32_t K_IOPM_ASSERTION_LEVEL_ON = 255;
inline constexpr const char DISPLAY_SLEEP_REASON[] = "Tarkel Player is playing video";
inline constexpr int TEAM_ID_BUFFER_SIZE = 256;

// Function tables; an empty member is a name the framework does not export.
struct Security
{
    std::function<CFRef(CFRef allocator)> SecTaskCreateFromSelf;
    std::function<CFRef(CFRef task, CFRef entitlement, CFRef *error)>
        SecTaskCopyValueForEntitlement;
    std::function<int32_t(uint32_t flags, CFRef *code)> SecCodeCopySelf;
    std::function<int32_t(CFRef code, uint32_t flags, CFRef *information)>
        SecCodeCopySigningInformation;
    // Addresses of the exported dictionary keys; null when not exported.
    const CFRef *kSecCodeInfoTeamIdentifier = nullptr;
    const CFRef *kSecCodeInfoFlags = nullptr;
};

struct CoreFoundation
{
    std::function<CFRef(CFRef allocator, const char *text, uint32_t encoding)>
        CFStringCreateWithCString;
    std::function<void(CFRef object)> CFRelease;
    std::function<unsigned long(CFRef object)> CFGetTypeID;
    std::function<unsigned long()> CFBooleanGetTypeID;
    std::function<bool(CFRef boolean)> CFBooleanGetValue;
    std::function<CFRef(CFRef dictionary, CFRef key)> CFDictionaryGetValue;
    std::function<unsigned long()> CFStringGetTypeID;
    std::function<unsigned long()> CFNumberGetTypeID;
    std::function<bool(CFRef string, char *buffer, long size, uint32_t encoding)>
        CFStringGetCString;
    std::function<bool(CFRef number, long type, void *value)> CFNumberGetValue;
};

struct IOKit
{
    std::function<int32_t(CFRef type, uint32_t level, CFRef name, uint32_t *assertion)>
        IOPMAssertionCreateWithName;
    std::function<int32_t(uint32_t assertion)> IOPMAssertionRelease;
};

struct OpenGL
{
    // The address a name is exported at; null when it is not exported.
    std::function<QFunctionPointer(const char *name)> resolve;
};

// Team identifier (absent when the signing information has none, or not as a
// string) and signature flags (0 when absent or not a number).
struct SigningFacts
{
    std::optional<QString> team;
    int64_t flags = 0;
};

using SigningKeys = std::pair<CFRef, CFRef>;

// The opened frameworks by short name (module state, never emptied).
LibraryCache &_libs();
// The framework of a short name of FRAMEWORKS, opened once. Throws OSError.
QLibrary &_lib(const QString &name);

// Tables of an opened framework, every name looked up anew.
Security security_table(QLibrary &lib);
CoreFoundation corefoundation_table(QLibrary &lib);
IOKit iokit_table(QLibrary &lib);
OpenGL opengl_table(QLibrary &lib);

// (team-identifier key, flags key) read from the framework's exported data.
SigningKeys _signing_info_keys(const Security &security);

bool own_entitlement(
    const QString &key, const Security *security = nullptr, const CoreFoundation *cf = nullptr);
SigningFacts own_signature(const Security *security = nullptr, const CoreFoundation *cf = nullptr,
    const std::optional<SigningKeys> &keys = std::nullopt);
// The team is exactly team_id and the hardened-runtime bit is set.
bool own_signature_ok(const QString &team_id, const Security *security = nullptr,
    const CoreFoundation *cf = nullptr, const std::optional<SigningKeys> &keys = std::nullopt);
// The identifier of a new assertion that keeps the display awake.
uint32_t prevent_display_sleep(const QString &reason = QString::fromLatin1(DISPLAY_SLEEP_REASON),
    const IOKit *iokit = nullptr, const CoreFoundation *cf = nullptr);
// True when the system released the assertion; a refusal is no error.
bool allow_display_sleep(uint32_t assertion_id, const IOKit *iokit = nullptr);
// The address of an OpenGL function, 0 when not exported.
quintptr opengl_symbol(const QByteArray &name, const OpenGL *opengl = nullptr);

} // namespace platform::darwin
