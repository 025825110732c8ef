/*
 * Tests the CoreFoundation, Security and IOKit wrappers through function tables filled with fakes,
 * so their logic runs away from macOS. A FakeMac hands out made-up references, returns the results
 * a test puts in its fields, and logs calls, which lets the tests compare releases by object and
 * by order. Signed adds a signing dictionary and calls the signature functions with it. The table
 * lambdas point back to their FakeMac: it has to outlive them, and since they read its fields when
 * called, a test can change a result after making the table. The last test leaves tables out and
 * expects an error on Linux.
 */
#include "darwin_bindings.h"
#include "fsutil.h"

#include <QtTest>

#include <cstring>
#include <map>

using namespace platform;
using namespace platform::darwin;

namespace {

// A small CoreFoundation world: typed objects with names, and a log of every
// call that matters for ownership.
class FakeMac
{
public:
    // CFGetTypeID and the per-type functions answer from these same values, so they need only
    // differ from one another. DICTIONARY also serves for the task and code objects.
    enum Type : unsigned long { BOOLEAN = 21, STRING = 7, NUMBER = 22, DICTIONARY = 18 };

    QStringList log;
    // The counter is raised before it is compared, so it starts at 1 and the default 0 never
    // matches.
    int fail_string_number = 0; // the n-th string creation returns null (1-based)
    CFRef task_result = nullptr;
    CFRef entitlement_value = nullptr;
    int32_t copy_self_status = 0;
    CFRef code_result = nullptr;
    int32_t copy_info_status = 0;
    CFRef info_result = nullptr;
    int32_t assertion_status = 0;
    uint32_t assertion_id = 77;
    int32_t release_status = 0;

    // A reference is the object's 1-based position times 16: the first is 16, the second 32, so
    // none is null. Objects are only ever appended, so a reference keeps its meaning, and it must
    // never be dereferenced.
    CFRef make(Type type, const QString &name)
    {
        objects_.push_back({ type, name });
        return reinterpret_cast<CFRef>(objects_.size() * 16);
    }
    CFRef make_string(const QByteArray &utf8, const QString &name)
    {
        CFRef s = make(STRING, name);
        strings_[s] = utf8;
        return s;
    }
    CFRef make_bool(bool v, const QString &name)
    {
        CFRef b = make(BOOLEAN, name);
        bools_[b] = v;
        return b;
    }
    CFRef make_number(int64_t v, const QString &name)
    {
        CFRef n = make(NUMBER, name);
        numbers_[n] = v;
        return n;
    }
    // Keys match by reference, not by text: a lookup finds a value only with the very key
    // reference stored here.
    CFRef make_dict(std::map<CFRef, CFRef> entries, const QString &name)
    {
        CFRef d = make(DICTIONARY, name);
        dicts_[d] = std::move(entries);
        return d;
    }
    QString name_of(CFRef ref) const
    {
        // Undoes make: 32 / 16 = 2 gives objects_[1]. Null gives 0 and falls to the question mark,
        // as does a number past the end.
        const size_t i = reinterpret_cast<uintptr_t>(ref) / 16;
        return i >= 1 && i <= objects_.size() ? objects_[i - 1].second : QStringLiteral("?");
    }
    QStringList releases() const { return log.filter(QStringLiteral("release ")); }

    CoreFoundation cf()
    {
        CoreFoundation t;
        t.CFStringCreateWithCString = [this](CFRef alloc, const char *text, uint32_t enc) -> CFRef {
            // Logged before the checks, so a refused creation leaves a line too. Strings the tests
            // make through make_string are neither logged nor counted.
            log << QStringLiteral("string %1").arg(QString::fromUtf8(text));
            if (alloc || enc != K_CF_STRING_ENCODING_UTF8)
                return nullptr;
            if (++strings_created_ == fail_string_number)
                return nullptr;
            return make_string(text, QStringLiteral("str:") + QString::fromUtf8(text));
        };
        // Nothing is freed, so a double release shows as a second line in the log and not as a
        // crash.
        t.CFRelease = [this](CFRef ref) { log << QStringLiteral("release ") + name_of(ref); };
        t.CFGetTypeID = [this](CFRef ref) {
            // For a null reference i is 0 and i - 1 wraps to a huge index, so at() throws instead
            // of reading stray memory.
            const size_t i = reinterpret_cast<uintptr_t>(ref) / 16;
            return static_cast<unsigned long>(objects_.at(i - 1).first);
        };
        t.CFBooleanGetTypeID = [] { return (unsigned long)BOOLEAN; };
        t.CFStringGetTypeID = [] { return (unsigned long)STRING; };
        t.CFNumberGetTypeID = [] { return (unsigned long)NUMBER; };
        // Throws for an object that is not a boolean, so the caller must check the type first.
        t.CFBooleanGetValue = [this](CFRef b) { return bools_.at(b); };
        t.CFDictionaryGetValue = [this](CFRef d, CFRef key) -> CFRef {
            const auto &entries = dicts_.at(d);
            const auto it = entries.find(key);
            // The value stays owned by the dictionary, so a caller that released it would add a
            // line the tests do not expect.
            return it == entries.end() ? nullptr : it->second;
        };
        t.CFStringGetCString = [this](CFRef s, char *buffer, long size, uint32_t enc) {
            const QByteArray &text = strings_.at(s);
            // The extra byte is the terminator: with a size of 256, 255 bytes fit and 256 do not.
            // Text that does not fit is refused, not cut.
            if (enc != K_CF_STRING_ENCODING_UTF8 || text.size() + 1 > size)
                return false;
            std::memcpy(buffer, text.constData(), size_t(text.size()) + 1);
            return true;
        };
        t.CFNumberGetValue = [this](CFRef n, long type, void *out) {
            if (type != K_CF_NUMBER_SINT64 || !numbers_.count(n))
                return false;
            *static_cast<int64_t *>(out) = numbers_.at(n);
            return true;
        };
        return t;
    }

    Security security()
    {
        Security t;
        t.SecTaskCreateFromSelf = [this](CFRef alloc) -> CFRef {
            log << QStringLiteral("task");
            return alloc ? nullptr : task_result;
        };
        t.SecTaskCopyValueForEntitlement = [this](CFRef task, CFRef name, CFRef *error) -> CFRef {
            log << QStringLiteral("copy %1 %2").arg(name_of(task), name_of(name));
            // A caller that asks for an error object gets null, so the wrapper has to pass none.
            return error ? nullptr : entitlement_value;
        };
        t.SecCodeCopySelf = [this](uint32_t flags, CFRef *code) {
            log << QStringLiteral("copy self %1").arg(flags);
            // The system hands out an object only with a success status.
            *code = copy_self_status == 0 ? code_result : nullptr;
            return copy_self_status;
        };
        t.SecCodeCopySigningInformation = [this](CFRef code, uint32_t flags, CFRef *info) {
            log << QStringLiteral("copy info %1 %2").arg(name_of(code)).arg(flags);
            *info = copy_info_status == 0 ? info_result : nullptr;
            return copy_info_status;
        };
        return t;
    }

    IOKit iokit()
    {
        IOKit t;
        t.IOPMAssertionCreateWithName
            = [this](CFRef kind, uint32_t level, CFRef name, uint32_t *id) {
                  log << QStringLiteral("assert %1 %2 %3")
                             .arg(name_of(kind))
                             .arg(level)
                             .arg(name_of(name));
                  *id = assertion_id;
                  // The id is filled in even when the status is a failure, so a caller has to go
                  // by the status.
                  return assertion_status;
              };
        t.IOPMAssertionRelease = [this](uint32_t id) {
            log << QStringLiteral("unassert %1").arg(id);
            return release_status;
        };
        return t;
    }

private:
    std::vector<std::pair<Type, QString>> objects_;
    std::map<CFRef, QByteArray> strings_;
    std::map<CFRef, bool> bools_;
    std::map<CFRef, int64_t> numbers_;
    std::map<CFRef, std::map<CFRef, CFRef>> dicts_;
    int strings_created_ = 0;
};

// Gives the OSError text, or an empty string when nothing was thrown. Other exception types pass
// through and fail the test.
QString error_of(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const OSError &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

const QString TEAM = QStringLiteral("ABCDE12345");

// Signing information with the given team and flags values (null: absent).
struct Signed
{
    FakeMac mac;
    CFRef team_key;
    CFRef flags_key;

    // The two functions receive this object's own mac, so that the values they make belong to the
    // same world as the keys. The keys, made first, are the ones facts and ok pass on.
    Signed(
        const std::function<CFRef(FakeMac &)> &team, const std::function<CFRef(FakeMac &)> &flags)
    {
        team_key = mac.make_string("TeamIdentifier", QStringLiteral("team-key"));
        flags_key = mac.make_string("Flags", QStringLiteral("flags-key"));
        mac.code_result = mac.make(FakeMac::DICTIONARY, QStringLiteral("code"));
        std::map<CFRef, CFRef> entries;
        if (CFRef t = team(mac))
            entries[team_key] = t;
        if (CFRef f = flags(mac))
            entries[flags_key] = f;
        mac.info_result = mac.make_dict(entries, QStringLiteral("info"));
    }
    SigningFacts facts()
    {
        // Fresh tables for the call, but the log is the mac's and keeps growing from one call to
        // the next.
        const Security sec = mac.security();
        const CoreFoundation cf = mac.cf();
        return own_signature(&sec, &cf, SigningKeys { team_key, flags_key });
    }
    bool ok(const QString &team_id)
    {
        const Security sec = mac.security();
        const CoreFoundation cf = mac.cf();
        return own_signature_ok(team_id, &sec, &cf, SigningKeys { team_key, flags_key });
    }
};

CFRef team_string(FakeMac &m, const QByteArray &team)
{
    return m.make_string(team, QStringLiteral("team"));
}
CFRef flags_number(FakeMac &m, int64_t flags)
{
    return m.make_number(flags, QStringLiteral("flags"));
}

} // namespace

class TestDarwinBindings : public QObject
{
    Q_OBJECT

private slots:
    void entitlement_values()
    {
        struct Case
        {
            const char *name;
            int kind; // 0 none, 1 true, 2 false, 3 a string
            bool result;
        };
        // The string case checks that a value of another type gives false and no error, though it
        // reads yes.
        const Case cases[] = { { "missing", 0, false }, { "true", 1, true }, { "false", 2, false },
            { "not a boolean", 3, false } };
        for (const Case &c : cases) {
            FakeMac mac;
            mac.task_result = mac.make(FakeMac::DICTIONARY, QStringLiteral("task"));
            if (c.kind == 1 || c.kind == 2)
                mac.entitlement_value = mac.make_bool(c.kind == 1, QStringLiteral("value"));
            else if (c.kind == 3)
                mac.entitlement_value = mac.make_string("yes", QStringLiteral("value"));
            const Security sec = mac.security();
            const CoreFoundation cf = mac.cf();
            QVERIFY2(
                own_entitlement(QString::fromLatin1(SANDBOX_ENTITLEMENT), &sec, &cf) == c.result,
                c.name);
            // Released in reverse order of creation: the value if there was one, then the name
            // string, then the task. A missing value is null and must not be released.
            QStringList released = { QStringLiteral("release str:com.apple.security.app-sandbox"),
                QStringLiteral("release task") };
            if (c.kind != 0)
                released.prepend(QStringLiteral("release value"));
            QCOMPARE(mac.releases(), released);
            QVERIFY(
                mac.log.contains(QStringLiteral("copy task str:com.apple.security.app-sandbox")));
        }
    }

    void entitlement_failures_release_what_exists()
    {
        FakeMac mac;
        Security sec = mac.security();
        CoreFoundation cf = mac.cf();
        QCOMPARE(error_of([&] { own_entitlement(QStringLiteral("k"), &sec, &cf); }),
            QStringLiteral("SecTaskCreateFromSelf failed"));
        QVERIFY(mac.releases().isEmpty());

        mac.task_result = mac.make(FakeMac::DICTIONARY, QStringLiteral("task"));
        // The task now exists and the name string does not, so the task alone has to be released.
        mac.fail_string_number = 1;
        QCOMPARE(error_of([&] { own_entitlement(QStringLiteral("k"), &sec, &cf); }),
            QStringLiteral("CFStringCreateWithCString failed"));
        QCOMPARE(mac.releases(), QStringList({ QStringLiteral("release task") }));

        // A function the framework lacks fails before any call.
        mac.log.clear();
        // Cleared in the local table. The empty log shows that the table is checked before a task
        // is created, not when the value is read.
        cf.CFBooleanGetValue = nullptr;
        QVERIFY(!error_of([&] { own_entitlement(QStringLiteral("k"), &sec, &cf); }).isEmpty());
        QVERIFY(mac.log.isEmpty());
    }

    void signature_facts()
    {
        const int64_t RUNTIME = K_SEC_CODE_SIGNATURE_RUNTIME;
        {
            // The extra bit 0x2 checks that the flags come back whole and not masked down to the
            // runtime bit.
            Signed s([](FakeMac &m) { return team_string(m, "ABCDE12345"); },
                [&](FakeMac &m) { return flags_number(m, RUNTIME | 0x2); });
            const SigningFacts f = s.facts();
            QCOMPARE(f.team, std::optional<QString>(TEAM));
            QCOMPARE(f.flags, RUNTIME | 0x2);
            // Only what the module copied is released, info first; the
            // dictionary's values are not.
            QCOMPARE(s.mac.releases(),
                QStringList({ QStringLiteral("release info"), QStringLiteral("release code") }));
            QVERIFY(s.mac.log.contains(QStringLiteral("copy self 0")));
            QVERIFY(s.mac.log.contains(QStringLiteral("copy info code 2")));
        }
        struct Case
        {
            const char *name;
            std::function<CFRef(FakeMac &)> team;
            std::function<CFRef(FakeMac &)> flags;
            bool ok;
        };
        // The first case passes and each other one changes a single value from it. In the
        // team-not-a-string case that value is a number object; in the last it is a string of
        // digits, which must not be parsed as flags.
        const Case cases[] = {
            { "team and runtime", [](FakeMac &m) { return team_string(m, "ABCDE12345"); },
                [&](FakeMac &m) { return flags_number(m, RUNTIME); }, true },
            { "runtime bit clear", [](FakeMac &m) { return team_string(m, "ABCDE12345"); },
                [&](FakeMac &m) { return flags_number(m, 0x2); }, false },
            { "other team", [](FakeMac &m) { return team_string(m, "ZZZZZ99999"); },
                [&](FakeMac &m) { return flags_number(m, RUNTIME); }, false },
            { "no team", [](FakeMac &) { return CFRef(nullptr); },
                [&](FakeMac &m) { return flags_number(m, RUNTIME); }, false },
            { "team not a string", [](FakeMac &m) { return flags_number(m, 1); },
                [&](FakeMac &m) { return flags_number(m, RUNTIME); }, false },
            { "no flags", [](FakeMac &m) { return team_string(m, "ABCDE12345"); },
                [](FakeMac &) { return CFRef(nullptr); }, false },
            { "flags not a number", [](FakeMac &m) { return team_string(m, "ABCDE12345"); },
                [](FakeMac &m) { return team_string(m, "65536"); }, false },
        };
        for (const Case &c : cases) {
            Signed s(c.team, c.flags);
            QVERIFY2(s.ok(TEAM) == c.ok, c.name);
        }
        Signed none(
            [](FakeMac &) { return CFRef(nullptr); }, [](FakeMac &) { return CFRef(nullptr); });
        const SigningFacts f = none.facts();
        QVERIFY(!f.team);
        QCOMPARE(f.flags, int64_t(0));
    }

    void team_identifier_buffer_limit()
    {
        // With the terminator the two teams take 256 and 257 bytes: the first fits the wrapper's
        // buffer, and the second must raise an error instead of giving a cut team id.
        Signed fits([](FakeMac &m) { return team_string(m, QByteArray(255, 'A')); },
            [](FakeMac &) { return CFRef(nullptr); });
        QCOMPARE(fits.facts().team->size(), 255);

        Signed too_long([](FakeMac &m) { return team_string(m, QByteArray(256, 'A')); },
            [](FakeMac &) { return CFRef(nullptr); });
        QCOMPARE(error_of([&] { too_long.facts(); }), QStringLiteral("CFStringGetCString failed"));
        QCOMPARE(too_long.mac.releases(),
            QStringList({ QStringLiteral("release info"), QStringLiteral("release code") }));
    }

    void signature_failures()
    {
        Signed s([](FakeMac &m) { return team_string(m, "ABCDE12345"); },
            [](FakeMac &) { return CFRef(nullptr); });
        Security sec = s.mac.security();
        CoreFoundation cf = s.mac.cf();

        // A missing key is refused before the code object is copied, so nothing has to be
        // released.
        QCOMPARE(error_of([&] {
            own_signature(&sec, &cf, SigningKeys { nullptr, s.flags_key });
        }),
            QStringLiteral("Security signing-information keys unavailable"));
        QVERIFY(!s.mac.log.contains(QStringLiteral("copy self 0")));

        // Any nonzero status is a failure. The fake then hands out null, so no release may follow.
        s.mac.copy_self_status = -67050;
        QCOMPARE(error_of([&] { s.facts(); }), QStringLiteral("SecCodeCopySelf failed"));
        QVERIFY(s.mac.releases().isEmpty());

        s.mac.copy_self_status = 0;
        // The code object is held by now and the info is not, so just the code is released.
        s.mac.copy_info_status = -1;
        QCOMPARE(
            error_of([&] { s.facts(); }), QStringLiteral("SecCodeCopySigningInformation failed"));
        QCOMPARE(s.mac.releases(), QStringList({ QStringLiteral("release code") }));

        // The keys come from the framework's exported data when not given.
        s.mac.log.clear();
        s.mac.copy_info_status = 0;
        const CFRef team_key = s.team_key;
        const CFRef flags_key = s.flags_key;
        // The field points to a variable that holds the key, so the wrapper reads through one more
        // pointer and the two locals must outlive the calls.
        sec.kSecCodeInfoTeamIdentifier = &team_key;
        sec.kSecCodeInfoFlags = &flags_key;
        QCOMPARE(own_signature(&sec, &cf).team, std::optional<QString>(TEAM));
        sec.kSecCodeInfoFlags = nullptr;
        QVERIFY(!error_of([&] { own_signature(&sec, &cf); }).isEmpty());
    }

    void display_sleep_assertion()
    {
        FakeMac mac;
        const IOKit io = mac.iokit();
        const CoreFoundation cf = mac.cf();
        QCOMPARE(prevent_display_sleep(QString::fromLatin1(DISPLAY_SLEEP_REASON), &io, &cf), 77u);
        QVERIFY(mac.log.contains(QStringLiteral(
            "assert str:PreventUserIdleDisplaySleep 255 str:Tarkel Player is playing video")));
        // The strings are temporary: both are released before the id is returned, last made first.
        QCOMPARE(mac.releases(),
            QStringList({ QStringLiteral("release str:Tarkel Player is playing video"),
                QStringLiteral("release str:PreventUserIdleDisplaySleep") }));

        // The second string fails: the first is still released.
        FakeMac second;
        second.fail_string_number = 2;
        const IOKit io2 = second.iokit();
        const CoreFoundation cf2 = second.cf();
        QCOMPARE(error_of([&] { prevent_display_sleep(QStringLiteral("r"), &io2, &cf2); }),
            QStringLiteral("CFStringCreateWithCString failed"));
        QCOMPARE(second.releases(),
            QStringList({ QStringLiteral("release str:PreventUserIdleDisplaySleep") }));

        FakeMac refused;
        // Refused after both strings exist. The fake still fills in an id, which must not be
        // returned.
        refused.assertion_status = -536870212;
        const IOKit io3 = refused.iokit();
        const CoreFoundation cf3 = refused.cf();
        QCOMPARE(error_of([&] { prevent_display_sleep(QStringLiteral("r"), &io3, &cf3); }),
            QStringLiteral("IOPMAssertionCreateWithName failed"));
        QCOMPARE(refused.releases().size(), 2);

        // io reads release_status when called, so the same table gives true here and false after
        // the change below.
        QVERIFY(allow_display_sleep(77, &io));
        mac.release_status = -536870160; // not held: false, no error
        QVERIFY(!allow_display_sleep(78, &io));
        QVERIFY(mac.log.contains(QStringLiteral("unassert 78")));
    }

    void opengl_lookup()
    {
        // Lends a unique address and is never called. Being static, it can be used in the lambda
        // without a capture.
        static int marker;
        OpenGL gl;
        gl.resolve = [](const char *name) -> QFunctionPointer {
            return std::strcmp(name, "glFinish") == 0 ? reinterpret_cast<QFunctionPointer>(&marker)
                                                      : nullptr;
        };
        QCOMPARE(opengl_symbol("glFinish", &gl), reinterpret_cast<quintptr>(&marker));
        QCOMPARE(opengl_symbol("glNothing", &gl), quintptr(0));
    }

    void frameworks_fail_outside_macos()
    {
        // A failed call must not leave an entry behind, so the count is compared again at the end.
        const qsizetype before = _libs().size();
        const QString expected = QStringLiteral("Apple framework call on linux");
        QCOMPARE(
            error_of([] { own_entitlement(QString::fromLatin1(SANDBOX_ENTITLEMENT)); }), expected);
        QCOMPARE(error_of([] { own_signature(); }), expected);
        QCOMPARE(error_of([] { own_signature_ok(TEAM); }), expected);
        QCOMPARE(error_of([] { prevent_display_sleep(); }), expected);
        QCOMPARE(error_of([] { allow_display_sleep(1); }), expected);
        QCOMPARE(error_of([] { opengl_symbol("glFinish"); }), expected);
        // One table missing is enough to reach for the framework.
        FakeMac mac;
        // mac's functions are usable, yet the missing CoreFoundation table stops the call first,
        // which the empty log shows.
        const Security sec = mac.security();
        QCOMPARE(error_of([&] { own_entitlement(QStringLiteral("k"), &sec); }), expected);
        QVERIFY(mac.log.isEmpty());
        QCOMPARE(_libs().size(), before);
        QCOMPARE(FRAMEWORKS().at(QStringLiteral("iokit")),
            QStringLiteral("/System/Library/Frameworks/IOKit.framework/IOKit"));
    }
};

QTEST_GUILESS_MAIN(TestDarwinBindings)
#include "test_darwin_bindings.moc"
