/*
 * Reads, replaces and plants files for tests, reporting trouble through an empty array or false.
 */
#include "file_contents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

QByteArray read_file_bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write_file_bytes(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A short write counts as a failure too.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

bool put_unreadable_file(const QString &kind, const QString &path, qint64 size)
{
    // Built beside the target and renamed at the end, so whoever opens the path meets the old
    // entry or the finished new one.
    const QString tmp = path + QStringLiteral(".new");
    const QByteArray name = QFile::encodeName(tmp);
    bool made = false;
    if (kind == QLatin1String("named pipe")) {
        // mkfifo, like symlink below, fails when the temporary name is already taken.
        made = ::mkfifo(name.constData(), 0600) == 0;
    } else if (kind == QLatin1String("link to a device")) {
        made = ::symlink("/dev/zero", name.constData()) == 0;
    } else {
        QFile f(tmp);
        made = f.open(QIODevice::WriteOnly) && f.resize(size);
    }
    return made && std::rename(name.constData(), QFile::encodeName(path).constData()) == 0;
}
