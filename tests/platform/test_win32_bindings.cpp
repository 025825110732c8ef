/*
 * Runs the Win32 binding functions against hand-filled function tables, so that their logic can be
 * checked without the real libraries. A test sets table members to lambdas that record their
 * arguments or give a fixed answer, then passes the table by pointer; a member left unset stands
 * for a library that lacks the function. FakeWindows supplies the window tree behind such a table.
 * Calls made without a table go to the real loader and are expected to throw, so the suite holds
 * only outside Windows.
 */
#include "fsutil.h"
#include "win32_bindings.h"

#include <QtTest>

#include <map>
#include <set>
#include <vector>

using namespace platform;
using namespace platform::win32;

namespace {

// A window tree for the fake user32: parent -> children in Z order.
struct FakeWindows
{
    std::map<uintptr_t, std::vector<uintptr_t>> children;
    std::map<uintptr_t, uintptr_t> next;
    std::set<uintptr_t> disabled;
    int calls = 0;

    void add(uintptr_t parent, std::vector<uintptr_t> kids)
    {
        // Writing the bound as i + 1 < size keeps an empty list from wrapping the unsigned count.
        // The last child gets no entry in next, which is what ends a walk with 0.
        for (size_t i = 0; i + 1 < kids.size(); ++i)
            next[kids[i]] = kids[i + 1];
        // Moved only after the loop, which still reads kids.
        children[parent] = std::move(kids);
    }

    User32 table()
    {
        User32 t;
        // Both lambdas capture this, so the FakeWindows must outlive the table and its copies;
        // changes made to the tree later show through a table made earlier.
        t.GetWindow = [this](uintptr_t hwnd, uint32_t cmd) -> uintptr_t {
            ++calls;
            if (cmd == GW_CHILD) {
                const auto it = children.find(hwnd);
                return it == children.end() || it->second.empty() ? 0 : it->second.front();
            }
            if (cmd == GW_HWNDNEXT) {
                const auto it = next.find(hwnd);
                return it == next.end() ? 0 : it->second;
            }
            return 0;
        };
        t.IsWindowEnabled = [this](uintptr_t hwnd) { return disabled.count(hwnd) ? 0 : 1; };
        return t;
    }
};

} // namespace

class TestWin32Bindings : public QObject
{
    Q_OBJECT

private slots:
    void package_identity_codes()
    {
        const struct
        {
            int32_t code;
            bool packaged;
        } cases[] = { { 15700, false }, { 122, true }, { 0, true }, { 5, true }, { -1, true } };
        for (const auto &c : cases) {
            // Starts at 99 so that the later check for 0 proves the function was called and got a
            // zero length.
            uint32_t seen_length = 99;
            bool null_buffer = false;
            Kernel32 k;
            k.GetCurrentPackageFullName = [&](uint32_t *length, char16_t *name) {
                seen_length = *length;
                null_buffer = name == nullptr;
                return c.code;
            };
            QCOMPARE(has_package_identity(&k), c.packaged);
            QCOMPARE(seen_length, 0u);
            QVERIFY(null_buffer);
        }
        // A kernel32 without the function: no package, no error.
        const Kernel32 empty;
        QVERIFY(!has_package_identity(&empty));
    }

    void app_user_model_id()
    {
        QString seen;
        // Only 0 counts as success: 1 gives false although it is not negative, and the cast turns
        // 0x80070057 into a negative value.
        for (int32_t hr : { 0, 1, int32_t(0x80070057) }) {
            Shell32 s;
            s.SetCurrentProcessExplicitAppUserModelID = [&](const char16_t *id) {
                seen = QString::fromUtf16(id);
                return hr;
            };
            QCOMPARE(set_app_user_model_id(QStringLiteral("Tarkel.TarkelPlayer"), &s), hr == 0);
            QCOMPARE(seen, QStringLiteral("Tarkel.TarkelPlayer"));
        }
        const Shell32 empty;
        QVERIFY_THROWS_EXCEPTION(OSError, set_app_user_model_id(QStringLiteral("x"), &empty));
    }

    void child_window_walk()
    {
        FakeWindows w;
        w.add(1, { 10, 11, 12 });
        w.add(10, { 100, 101 }); // grandchildren never appear
        w.disabled.insert(11);
        User32 t = w.table();
        const std::vector<ChildWindow> expected = { { 10, true }, { 11, false }, { 12, true } };
        QVERIFY(child_windows(1, &t) == expected);
        QVERIFY(child_windows(12, &t).empty());

        std::vector<uintptr_t> many;
        // Handles 1000 to 1069 exceed the walk limit. The last one kept is 1063, so the limit is
        // 64 and the list is cut without an error.
        for (uintptr_t i = 0; i < 70; ++i)
            many.push_back(1000 + i);
        w.add(2, many);
        const std::vector<ChildWindow> first64 = child_windows(2, &t);
        QCOMPARE(first64.size(), size_t(CHILD_WINDOW_WALK_LIMIT));
        QCOMPARE(first64.front().hwnd, uintptr_t(1000));
        QCOMPARE(first64.back().hwnd, uintptr_t(1063));

        // A copy loses one function while GetWindow still works, so a half-filled table must throw
        // too.
        User32 partial = t;
        partial.IsWindowEnabled = nullptr;
        QVERIFY_THROWS_EXCEPTION(OSError, child_windows(1, &partial));
    }

    void system_libraries_fail_outside_windows()
    {
        // The size is compared before and after, because a failed load must leave no entry behind.
        const qsizetype before = _dlls().size();
        QVERIFY_THROWS_EXCEPTION(OSError, has_package_identity());
        QVERIFY_THROWS_EXCEPTION(OSError, set_app_user_model_id(QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(OSError, child_windows(1));
        QVERIFY_THROWS_EXCEPTION(OSError, _dll(QStringLiteral("kernel32")));
        QCOMPARE(_dlls().size(), before);

        // Tables given: nothing is loaded.
        Kernel32 k;
        k.GetCurrentPackageFullName = [](uint32_t *, char16_t *) { return int32_t(15700); };
        QVERIFY(!has_package_identity(&k));
        QCOMPARE(_dlls().size(), before);
    }

    void library_cache_loads_once_and_retries_failures()
    {
        QStringList loads;
        // Captured by reference, so clearing it later lets the same cache load the name.
        bool fail = true;
        LibraryCache cache([&](const QString &name) -> std::shared_ptr<QLibrary> {
            loads << name;
            if (name == QLatin1String("broken") && fail)
                throw OSError(QStringLiteral("cannot load ") + name);
            return std::make_shared<QLibrary>();
        });
        QLibrary &a = cache.get(QStringLiteral("user32"));
        QLibrary &b = cache.get(QStringLiteral("user32"));
        QCOMPARE(&a, &b);
        QVERIFY_THROWS_EXCEPTION(OSError, cache.get(QStringLiteral("broken")));
        QVERIFY(!cache.contains(QStringLiteral("broken")));
        QVERIFY_THROWS_EXCEPTION(OSError, cache.get(QStringLiteral("broken")));
        fail = false;
        cache.get(QStringLiteral("broken"));
        // One load for two user32 requests, but three for broken: two that threw and one that
        // worked. A failure is therefore not remembered.
        QCOMPARE(loads,
            QStringList({ QStringLiteral("user32"), QStringLiteral("broken"),
                QStringLiteral("broken"), QStringLiteral("broken") }));
        QCOMPARE(cache.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestWin32Bindings)
#include "test_win32_bindings.moc"
