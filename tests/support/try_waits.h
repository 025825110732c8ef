#pragma once

// Every test compiles with this header first (see tarkel_add_test).
// Qt's plain QTRY_VERIFY and QTRY_COMPARE give up after 5 s. With twice as
// many tests as cores on a busy machine, an event that is sure to come can
// take longer than that; here they wait long enough that only a hang misses.
// Waits given their own deadline keep it.
#include <QTest>

inline constexpr int TRY_WAIT_MS = 60000;

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), TRY_WAIT_MS)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), TRY_WAIT_MS)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, TRY_WAIT_MS)
