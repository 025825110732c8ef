#include "playlist_file.h"

#include "fsutil.h"
#include "playlist_fetch_thread.h"
#include "text_codec.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sources {

namespace {

// lupdate files the tr() texts of namespace functions under the namespace name.
QString tr(const char *text)
{
    return QCoreApplication::translate("sources", text);
}

// Why a file of this kind and size is not read, or none.
std::optional<QString> refusal_of(const struct stat &st, const QString &path, qint64 max_bytes)
{
    if (S_ISREG(st.st_mode)) {
        if (qint64(st.st_size) > max_bytes)
            return playlist_too_large_text(max_bytes);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode))
        return tr("%1 is a folder, not a playlist file").arg(path);
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return tr("%1 is a device, not a playlist file").arg(path);
    if (S_ISFIFO(st.st_mode))
        return tr("%1 is a named pipe, not a playlist file").arg(path);
    if (S_ISSOCK(st.st_mode))
        return tr("%1 is a socket, not a playlist file").arg(path);
    return tr("%1 is not a regular file").arg(path);
}

} // namespace

QString file_error_text(int err, const QString &path)
{
    return QStringLiteral("[Errno %1] %2: '%3'")
        .arg(err)
        .arg(QString::fromLocal8Bit(std::strerror(err)), path);
}

void raise_file_error(int err, const QString &path)
{
    throw platform::OSError(file_error_text(err, path), err);
}

std::optional<QString> playlist_file_refusal(const QString &path, qint64 max_bytes)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return file_error_text(errno, path);
    }
    return refusal_of(st, path, max_bytes);
}

PlaylistFileReader::PlaylistFileReader(const QString &path, qint64 max_bytes)
    : path_(path)
    , max_bytes_(max_bytes)
{
    // Decided before the open: opening a device may act on it, and opening a
    // FIFO waits for a writer.
    if (const std::optional<QString> refusal = playlist_file_refusal(path, max_bytes))
        throw std::runtime_error(refusal->toStdString());
    // Non-blocking, so a FIFO put in the file's place meanwhile cannot hold
    // the open; reads of a regular file do not heed the flag.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        raise_file_error(errno, path);
    struct stat st
    {
    };
    if (::fstat(fd_, &st) != 0) {
        const int err = errno;
        ::close(fd_);
        raise_file_error(err, path);
    }
    if (const std::optional<QString> refusal = refusal_of(st, path, max_bytes)) {
        ::close(fd_);
        throw std::runtime_error(refusal->toStdString());
    }
    size_ = qint64(st.st_size);
    mode_ = unsigned(st.st_mode & 0777);
}

PlaylistFileReader::~PlaylistFileReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

size_t PlaylistFileReader::read(char *data, size_t size)
{
    // One byte past the cap is enough to know the file outgrew it.
    const size_t room = size_t(std::max<qint64>(0, max_bytes_ + 1 - total_));
    size = std::min(size, room);
    for (;;) {
        const ssize_t n = ::read(fd_, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            raise_file_error(errno, path_);
        total_ += n;
        if (total_ > max_bytes_)
            throw std::runtime_error(playlist_too_large_text(max_bytes_).toStdString());
        return size_t(n);
    }
}

std::optional<std::string> read_playlist_text(
    const QString &path, qint64 max_bytes, const std::function<bool()> &between)
{
    PlaylistFileReader file(path, max_bytes);
    constexpr size_t SLICE = size_t(PLAYLIST_READ_SLICE);
    const bool sliced = file.size() > PLAYLIST_READ_SLICE;
    std::string text;
    // One byte more than the file: the read that finds its end needs room
    // too, and growing a text of a gigabyte for it would copy it whole.
    text.reserve(size_t(file.size()) + 1);
    for (;;) {
        const size_t before = text.size();
        // Fill one block (a read may return less). A file that grew since it
        // was opened goes on past the reserved room, up to the cap.
        size_t got = 0;
        bool at_end = false;
        while (got < SLICE) {
            const size_t room = text.capacity() - text.size();
            const size_t want = std::min(SLICE - got, room > 0 ? room : SLICE - got);
            text.resize(before + got + want);
            const size_t n = file.read(text.data() + before + got, want);
            text.resize(before + got + n);
            if (n == 0) {
                at_end = true;
                break;
            }
            got += n;
        }
        if (at_end && got == 0)
            break;
        if (sliced && between && !between())
            return std::nullopt;
        if (at_end)
            break;
    }
    // Dropping invalid sequences from the whole text gives what decoding
    // block by block gives, a sequence cut by a block end included.
    if (!net::is_valid_utf8(text))
        return net::clean_utf8(text, net::Utf8Errors::Ignore);
    return text;
}

} // namespace sources
