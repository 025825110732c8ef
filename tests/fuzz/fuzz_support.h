#pragma once

// What the harnesses share: a scratch folder in memory where there is one
// (every settings save syncs its file), and the end of a run that found a
// fault of its own kind (libFuzzer keeps the input).

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

inline QString scratch_template()
{
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
    return base + QStringLiteral("/tarkel-fuzz-XXXXXX");
}
