#pragma once
// A test that cannot run here is skipped and says why; in CI (CI=true), where everything it
// needs is installed, the same test fails instead, so a missing piece never reads as a pass.

#include <QByteArray>
#include <QtTest>

inline bool SkipsMustFail() {
    return qgetenv("CI") == "true";
}

#define SkipOrFail(why)                                                                            \
    do {                                                                                           \
        const QByteArray skipOrFailWhy = QByteArray(why);                                          \
        if (SkipsMustFail())                                                                       \
            QFAIL(("CI=true, and this cannot run: " + skipOrFailWhy).constData());                 \
        QSKIP(skipOrFailWhy.constData());                                                          \
    } while (false)
