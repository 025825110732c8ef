#pragma once

// Whole-file reads and writes for tests that set up or inspect real files.

#include <QByteArray>
#include <QString>

// The file's bytes; empty when it cannot be read.
QByteArray read_file_bytes(const QString &path);
// Writes the bytes over the file, creating its folder; false on failure.
bool write_file_bytes(const QString &path, const QByteArray &data);

// Puts at `path`, renamed over whatever stands there (as a running program
// meets it), what a reader of whole files must not open or read: "named
// pipe" (that nobody writes), "link to a device" (/dev/zero) or, for any
// other kind, a sparse file of `size` bytes, none of them stored. False on
// failure.
bool put_unreadable_file(const QString &kind, const QString &path, qint64 size = 0);
