/*
 * Asks the running macOS process about its own entitlements and code signature, takes and releases
 * display-sleep assertions, and looks up OpenGL functions, all through framework symbols found at
 * run time. Each operation copies the tables passed to it and fills missing ones through _lib,
 * which checks the system and then takes the opened library from a shared cache. Operations that
 * create framework objects bind every function they need first, so a missing symbol fails with
 * nothing to release. The objects then sit in scope guards, which release them even when an error
 * is thrown.
 */
#include "darwin_bindings.h"

#include "fsutil.h"
#include "os.h"

#include <cstring>
#include <memory>

namespace platform::darwin {

namespace {

// Maps a short name to its absolute path and loads it. An unknown name and a failed load both
// throw, so a returned library is always a loaded one.
std::shared_ptr<QLibrary> open_framework(const QString &name)
{
    const auto it = FRAMEWORKS().find(name);
    if (it == FRAMEWORKS().end())
        throw OSError(QStringLiteral("unknown Apple framework ") + name);
    auto lib = std::make_shared<QLibrary>(it->second);
    if (!lib->load())
        throw OSError(QStringLiteral("cannot open %1: %2").arg(it->second, lib->errorString()));
    return lib;
}

// Reached when an operation needs a symbol, not while a table is filled, so an unexported name
// breaks only the operations that use it.
[[noreturn]] void lookup_error(const char *name)
{
    throw OSError(QStringLiteral("symbol %1 not found").arg(QLatin1String(name)));
}

// A binding the operation needs: present, or a lookup error.
template <typename F> const F &_bind(const F &fn, const char *name)
{
    if (!fn)
        lookup_error(name);
    // The reference points into the caller's table, which must outlive it; the operations here
    // bind from their own local copies.
    return fn;
}

// Serves exported data as well as functions: Fn is then a pointer to the variable. The cast checks
// nothing, so Fn must match the symbol's real C type.
template <typename Fn> Fn resolve_as(QLibrary &lib, const char *name)
{
    return reinterpret_cast<Fn>(lib.resolve(name));
}

// Assigns the exported function, when there is one, to a table member.
template <typename Fn, typename Member>
void bind_into(Member &member, QLibrary &lib, const char *name)
{
    // A name that does not resolve leaves the member an empty std::function, which _bind later
    // turns into an error.
    if (Fn f = resolve_as<Fn>(lib, name))
        member = f;
}

// Releases a framework object when the scope ends, unless it is null.
class Owned
{
public:
    explicit Owned(const std::function<void(CFRef)> &release)
        : release_(release)
    { }
    ~Owned()
    {
        if (ref)
            release_(ref);
    }
    // A copy would release the same object a second time.
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
    // Public so that a framework call can write its result straight into the guard, as
    // own_signature does with &info.ref.
    CFRef ref = nullptr;

private:
    // Held by reference, so the table that owns the function must be declared before the guard and
    // destroyed after it.
    const std::function<void(CFRef)> &release_;
};

} // namespace

LibraryCache &_libs()
{
    static LibraryCache cache(open_framework);
    return cache;
}

// The system test comes before the cache is touched, so no load is attempted on other systems.
QLibrary &_lib(const QString &name)
{
    if (current_os() != QLatin1String("darwin"))
        throw OSError(QStringLiteral("Apple framework call on ") + current_os());
    return _libs().get(name);
}

Security security_table(QLibrary &lib)
{
    Security t;
    bind_into<CFRef (*)(CFRef)>(t.SecTaskCreateFromSelf, lib, "SecTaskCreateFromSelf");
    bind_into<CFRef (*)(CFRef, CFRef, CFRef *)>(
        t.SecTaskCopyValueForEntitlement, lib, "SecTaskCopyValueForEntitlement");
    bind_into<int32_t (*)(uint32_t, CFRef *)>(t.SecCodeCopySelf, lib, "SecCodeCopySelf");
    bind_into<int32_t (*)(CFRef, uint32_t, CFRef *)>(
        t.SecCodeCopySigningInformation, lib, "SecCodeCopySigningInformation");
    // The symbol is a variable holding the key, so this stores the variable's address;
    // _signing_info_keys reads the key itself through it.
    t.kSecCodeInfoTeamIdentifier = resolve_as<const CFRef *>(lib, "kSecCodeInfoTeamIdentifier");
    t.kSecCodeInfoFlags = resolve_as<const CFRef *>(lib, "kSecCodeInfoFlags");
    return t;
}

CoreFoundation corefoundation_table(QLibrary &lib)
{
    CoreFoundation t;
    bind_into<CFRef (*)(CFRef, const char *, uint32_t)>(
        t.CFStringCreateWithCString, lib, "CFStringCreateWithCString");
    bind_into<void (*)(CFRef)>(t.CFRelease, lib, "CFRelease");
    bind_into<unsigned long (*)(CFRef)>(t.CFGetTypeID, lib, "CFGetTypeID");
    bind_into<unsigned long (*)()>(t.CFBooleanGetTypeID, lib, "CFBooleanGetTypeID");
    // CoreFoundation's Boolean is an unsigned char.
    bind_into<unsigned char (*)(CFRef)>(t.CFBooleanGetValue, lib, "CFBooleanGetValue");
    bind_into<CFRef (*)(CFRef, CFRef)>(t.CFDictionaryGetValue, lib, "CFDictionaryGetValue");
    bind_into<unsigned long (*)()>(t.CFStringGetTypeID, lib, "CFStringGetTypeID");
    bind_into<unsigned long (*)()>(t.CFNumberGetTypeID, lib, "CFNumberGetTypeID");
    bind_into<unsigned char (*)(CFRef, char *, long, uint32_t)>(
        t.CFStringGetCString, lib, "CFStringGetCString");
    bind_into<unsigned char (*)(CFRef, long, void *)>(t.CFNumberGetValue, lib, "CFNumberGetValue");
    return t;
}

IOKit iokit_table(QLibrary &lib)
{
    IOKit t;
    bind_into<int32_t (*)(CFRef, uint32_t, CFRef, uint32_t *)>(
        t.IOPMAssertionCreateWithName, lib, "IOPMAssertionCreateWithName");
    bind_into<int32_t (*)(uint32_t)>(t.IOPMAssertionRelease, lib, "IOPMAssertionRelease");
    return t;
}

OpenGL opengl_table(QLibrary &lib)
{
    OpenGL t;
    QLibrary *handle = &lib; // opened frameworks live as long as the process
    t.resolve = [handle](const char *name) { return handle->resolve(name); };
    return t;
}

// Each address is tested before it is read, so an unexported key gives a lookup error instead of a
// null dereference. A key that is exported but holds null passes here and is rejected by
// own_signature.
SigningKeys _signing_info_keys(const Security &security)
{
    if (!security.kSecCodeInfoTeamIdentifier)
        lookup_error("kSecCodeInfoTeamIdentifier");
    const CFRef team = *security.kSecCodeInfoTeamIdentifier;
    if (!security.kSecCodeInfoFlags)
        lookup_error("kSecCodeInfoFlags");
    const CFRef flags = *security.kSecCodeInfoFlags;
    return { team, flags };
}

// True only for an entitlement that is present, is a CoreFoundation boolean and is set. Absent or
// of another type, such as a string, gives false; failing to create the task or the key string
// throws.
bool own_entitlement(const QString &key, const Security *security, const CoreFoundation *cf)
{
    const Security sec = security ? *security : security_table(_lib(QStringLiteral("security")));
    const CoreFoundation c
        = cf ? *cf : corefoundation_table(_lib(QStringLiteral("corefoundation")));

    const auto &create_from_self = _bind(sec.SecTaskCreateFromSelf, "SecTaskCreateFromSelf");
    const auto &copy_value
        = _bind(sec.SecTaskCopyValueForEntitlement, "SecTaskCopyValueForEntitlement");
    const auto &create_string = _bind(c.CFStringCreateWithCString, "CFStringCreateWithCString");
    const auto &release = _bind(c.CFRelease, "CFRelease");
    const auto &type_id = _bind(c.CFGetTypeID, "CFGetTypeID");
    const auto &boolean_type = _bind(c.CFBooleanGetTypeID, "CFBooleanGetTypeID");
    const auto &boolean_value = _bind(c.CFBooleanGetValue, "CFBooleanGetValue");

    const CFRef task_ref = create_from_self(nullptr);
    if (!task_ref)
        throw OSError(QStringLiteral("SecTaskCreateFromSelf failed"));
    // Declared in reverse so they are released value, name, task.
    Owned task(release);
    task.ref = task_ref;
    Owned name(release);
    Owned value(release);

    const QByteArray utf8 = key.toUtf8();
    name.ref = create_string(nullptr, utf8.constData(), K_CF_STRING_ENCODING_UTF8);
    if (!name.ref)
        throw OSError(QStringLiteral("CFStringCreateWithCString failed"));
    value.ref = copy_value(task.ref, name.ref, nullptr);
    // The order matters: null is ruled out before the type is asked for, and the type is confirmed
    // before the value is read as a boolean.
    return value.ref && type_id(value.ref) == boolean_type() && boolean_value(value.ref);
}

SigningFacts own_signature(
    const Security *security, const CoreFoundation *cf, const std::optional<SigningKeys> &keys)
{
    const Security sec = security ? *security : security_table(_lib(QStringLiteral("security")));
    const CoreFoundation c
        = cf ? *cf : corefoundation_table(_lib(QStringLiteral("corefoundation")));
    // Keys passed in replace the exported ones, so a table without key addresses works when the
    // caller supplies both.
    const SigningKeys k = keys ? *keys : _signing_info_keys(sec);

    const auto &copy_self = _bind(sec.SecCodeCopySelf, "SecCodeCopySelf");
    const auto &copy_info
        = _bind(sec.SecCodeCopySigningInformation, "SecCodeCopySigningInformation");
    const auto &dict_get = _bind(c.CFDictionaryGetValue, "CFDictionaryGetValue");
    const auto &release = _bind(c.CFRelease, "CFRelease");
    const auto &type_id = _bind(c.CFGetTypeID, "CFGetTypeID");
    const auto &string_type = _bind(c.CFStringGetTypeID, "CFStringGetTypeID");
    const auto &number_type = _bind(c.CFNumberGetTypeID, "CFNumberGetTypeID");
    const auto &get_cstring = _bind(c.CFStringGetCString, "CFStringGetCString");
    const auto &get_number = _bind(c.CFNumberGetValue, "CFNumberGetValue");

    if (!k.first || !k.second)
        throw OSError(QStringLiteral("Security signing-information keys unavailable"));

    CFRef code_ref = nullptr;
    const int32_t status = copy_self(0, &code_ref);
    if (status != 0 || !code_ref)
        throw OSError(QStringLiteral("SecCodeCopySelf failed"));
    // Declared in reverse so they are released info, then code.
    Owned code(release);
    code.ref = code_ref;
    Owned info(release);

    // The result goes directly into the guard, so anything written there is released even if the
    // status reports failure.
    const int32_t info_status = copy_info(code.ref, K_SEC_CS_SIGNING_INFORMATION, &info.ref);
    if (info_status != 0 || !info.ref)
        throw OSError(QStringLiteral("SecCodeCopySigningInformation failed"));

    SigningFacts facts;
    // Values read from the dictionary belong to it: never released here.
    const CFRef team_value = dict_get(info.ref, k.first);
    if (team_value && type_id(team_value) == string_type()) {
        char buffer[TEAM_ID_BUFFER_SIZE];
        std::memset(buffer, 0, sizeof buffer);
        // The size includes the terminating null, so at most 255 bytes of UTF-8 fit; a longer
        // identifier throws and is not cut short. A 10-character ASCII team takes 11 bytes.
        if (!get_cstring(team_value, buffer, TEAM_ID_BUFFER_SIZE, K_CF_STRING_ENCODING_UTF8))
            throw OSError(QStringLiteral("CFStringGetCString failed"));
        facts.team = QString::fromUtf8(buffer, qsizetype(strnlen(buffer, sizeof buffer)));
    }
    // A missing or non-numeric value leaves the flags at 0, which own_signature_ok treats as no
    // hardened runtime.
    const CFRef flags_value = dict_get(info.ref, k.second);
    if (flags_value && type_id(flags_value) == number_type()) {
        int64_t out = 0;
        if (!get_number(flags_value, K_CF_NUMBER_SINT64, &out))
            throw OSError(QStringLiteral("CFNumberGetValue failed"));
        facts.flags = out;
    }
    return facts;
}

// Compares the team exactly, including case, and tests one flag bit: 0x10200 & 0x10000 is 0x10000
// and passes, while 0x200 gives 0 and fails. A signature without a team returns false, but errors
// while reading the signature still throw.
bool own_signature_ok(const QString &team_id, const Security *security, const CoreFoundation *cf,
    const std::optional<SigningKeys> &keys)
{
    const SigningFacts facts = own_signature(security, cf, keys);
    return facts.team && *facts.team == team_id
        && (facts.flags & K_SEC_CODE_SIGNATURE_RUNTIME) != 0;
}

// The strings are needed only for the call and are released on return, while the assertion stays
// in force. The caller must keep the returned identifier and hand it to allow_display_sleep.
uint32_t prevent_display_sleep(const QString &reason, const IOKit *iokit, const CoreFoundation *cf)
{
    const IOKit io = iokit ? *iokit : iokit_table(_lib(QStringLiteral("iokit")));
    const CoreFoundation c
        = cf ? *cf : corefoundation_table(_lib(QStringLiteral("corefoundation")));

    const auto &create_assertion
        = _bind(io.IOPMAssertionCreateWithName, "IOPMAssertionCreateWithName");
    const auto &create_string = _bind(c.CFStringCreateWithCString, "CFStringCreateWithCString");
    const auto &release = _bind(c.CFRelease, "CFRelease");

    // Declared in reverse so they are released name, then kind.
    Owned kind(release);
    Owned name(release);
    kind.ref = create_string(nullptr, DISPLAY_SLEEP_ASSERTION, K_CF_STRING_ENCODING_UTF8);
    const QByteArray utf8 = reason.toUtf8();
    name.ref = create_string(nullptr, utf8.constData(), K_CF_STRING_ENCODING_UTF8);
    // Both strings are checked together after both guards exist, so if one creation fails the
    // other string is still released.
    if (!kind.ref || !name.ref)
        throw OSError(QStringLiteral("CFStringCreateWithCString failed"));
    uint32_t assertion = 0;
    if (create_assertion(kind.ref, K_IOPM_ASSERTION_LEVEL_ON, name.ref, &assertion) != 0)
        throw OSError(QStringLiteral("IOPMAssertionCreateWithName failed"));
    return assertion;
}

// Only the system's refusal becomes false; a framework that cannot be opened or a missing release
// function still throws.
bool allow_display_sleep(uint32_t assertion_id, const IOKit *iokit)
{
    const IOKit io = iokit ? *iokit : iokit_table(_lib(QStringLiteral("iokit")));
    const auto &release_assertion = _bind(io.IOPMAssertionRelease, "IOPMAssertionRelease");
    return release_assertion(assertion_id) == 0;
}

// An empty resolver and an unexported name both give 0, so callers must test the address before
// calling it. Without a table, the framework access can throw instead.
quintptr opengl_symbol(const QByteArray &name, const OpenGL *opengl)
{
    const OpenGL gl = opengl ? *opengl : opengl_table(_lib(QStringLiteral("opengl")));
    if (!gl.resolve)
        return 0;
    return reinterpret_cast<quintptr>(gl.resolve(name.constData()));
}

} // namespace platform::darwin
