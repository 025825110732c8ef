#pragma once

// Whole-file reads and writes for tests that set up or inspect real files.

#include <QByteArray>
#include <QString>

// The file's bytes; empty when it cannot be read.
QByteArray read_file_bytes(const QString &path);
// Writes the bytes over the file, creating its folder; false on failure.
bool write_file_bytes(const QString &path, const QByteArray &data);
