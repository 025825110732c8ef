/*
 * Points file descriptor 1 at a temporary file and back again, so raw writes are caught as well as
 * stdio's. saved_fd_ holds the real output meanwhile; -1 means that nothing is being captured.
 */
#include "stdout_capture.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

StdoutCapture::StdoutCapture()
{
    path_ = QDir::tempPath().toLocal8Bit() + "/stdout-capture-XXXXXX";
    const int fd = ::mkstemp(path_.data());
    if (fd < 0)
        return;
    // Text buffered earlier goes to the real output, not into the file.
    std::fflush(stdout);
    saved_fd_ = ::dup(STDOUT_FILENO);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

StdoutCapture::~StdoutCapture()
{
    // Not taken: a check failed while capturing, and its message is in here.
    const QByteArray rest = take();
    std::fwrite(rest.constData(), 1, size_t(rest.size()), stdout);
}

QByteArray StdoutCapture::take()
{
    if (saved_fd_ < 0)
        return QByteArray();
    // Text still buffered belongs in the file, so it goes out before the switch back.
    std::fflush(stdout);
    ::dup2(saved_fd_, STDOUT_FILENO);
    ::close(saved_fd_);
    saved_fd_ = -1;
    QFile f(QString::fromLocal8Bit(path_));
    QByteArray out;
    if (f.open(QIODevice::ReadOnly))
        out = f.readAll();
    f.remove();
    return out;
}
