#pragma once
// The time limits of the GUI tests hold for a plain build. Under valgrind or a sanitizer the same
// work runs many times slower; KANNEN_TEST_SLOWDOWN, a whole factor (default 1), stretches them.

#include <QtGlobal>

[[nodiscard]] inline qint64 timeLimitMs(qint64 plainMs)
{
    bool ok = false;
    const int factor = qEnvironmentVariableIntValue("KANNEN_TEST_SLOWDOWN", &ok);
    return ok && factor > 1 ? plainMs * factor : plainMs;
}
