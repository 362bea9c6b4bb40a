#pragma once

#include <QProcessEnvironment>
#include <QtTest>

// scripts/test (and scripts/asan) install everything the suite needs and run
// it in a private network namespace, and say so with ZV_TEST_ENV_COMPLETE=1.
// There, a test that finds something missing has found a fault and fails;
// run any other way (ctest by hand, an IDE), it skips with the reason.
namespace TestEnvironment {

inline bool complete()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZV_TEST_ENV_COMPLETE"))
           == QLatin1String("1");
}

} // namespace TestEnvironment

// Ends the test function: a failure where the environment is complete, else a skip.
#define ZV_REQUIRE_ENVIRONMENT(condition, reason)                                  \
    do {                                                                           \
        if (!(condition)) {                                                        \
            if (TestEnvironment::complete())                                       \
                QFAIL(qPrintable(QStringLiteral("set up by scripts/test, yet: ") \
                                 + QString(reason)));                              \
            QSKIP(qPrintable(QString(reason)));                                    \
        }                                                                          \
    } while (false)
