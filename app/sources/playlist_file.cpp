#include "playlist_file.h"

#include "debug.h"
#include "fsutil.h"
#include "playlist_fetch_thread.h"
#include "text_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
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
    device_ = quint64(st.st_dev);
    inode_ = quint64(st.st_ino);
    mtime_s_ = qint64(st.st_mtim.tv_sec);
    mtime_ns_ = long(st.st_mtim.tv_nsec);
}

bool PlaylistFileReader::changed_since_open() const
{
    if (total_ != size_)
        return true;
    struct stat now
    {
    };
    if (::fstat(fd_, &now) != 0 || qint64(now.st_size) != size_
        || qint64(now.st_mtim.tv_sec) != mtime_s_ || long(now.st_mtim.tv_nsec) != mtime_ns_)
        return true;
    // Another file moved into its place; a file only removed meanwhile was
    // read whole.
    struct stat named
    {
    };
    if (::stat(QFile::encodeName(path_).constData(), &named) != 0)
        return errno != ENOENT;
    return quint64(named.st_dev) != device_ || quint64(named.st_ino) != inode_;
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

namespace {

const QString IMPORT_TEMP_PREFIX = QStringLiteral(".~import-");
const QString IMPORT_TEMP_SUFFIX = QStringLiteral(".part");

bool same_file(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

bool is_import_temp_name(const QString &file_name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.~import-[0-9a-f]{8}\\.part$"));
    return pattern.match(file_name).hasMatch();
}

ImportTempFile create_import_temp(const QString &dir)
{
    for (int attempt = 0;; ++attempt) {
        const QString name = IMPORT_TEMP_PREFIX
            + QStringLiteral("%1").arg(
                QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
            + IMPORT_TEMP_SUFFIX;
        const QString path = QDir(dir).filePath(name);
        const QByteArray native = QFile::encodeName(path);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST && attempt < 100)
                continue;
            raise_file_error(errno, dir);
        }
        // Locked, then checked to be still the file of that name: a clean-up
        // that took it between the open and the lock removes it. A file
        // system without locks is taken as it is; no clean-up removes
        // anything there.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno != EWOULDBLOCK)
            return { path, fd };
        struct stat open_st
        {
        };
        struct stat named_st
        {
        };
        if (locked && ::fstat(fd, &open_st) == 0 && ::stat(native.constData(), &named_st) == 0
            && same_file(open_st, named_st))
            return { path, fd };
        ::close(fd);
        if (attempt >= 100)
            raise_file_error(EEXIST, dir);
    }
}

namespace {

// Removes the regular files among `names` in `dir` that `takes` chooses and
// no running copy holds locked, logging each after `what`; the number
// removed. Never a link or anything but a file: each is opened without
// following a link or waiting.
int remove_unheld_files(const QString &dir, const QStringList &names,
    const std::function<bool(const QString &path, const struct stat &st)> &takes,
    const QString &what)
{
    int removed = 0;
    for (const QString &name : names) {
        const QString path = QDir(dir).filePath(name);
        const QByteArray native = QFile::encodeName(path);
        const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st
        {
        };
        // A lock held means a running copy still writes it, or made it in
        // its run.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && takes(path, st)
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(native.constData()) == 0) {
            ++removed;
            platform::debug_print(what + name);
        }
        ::close(fd);
    }
    return removed;
}

} // namespace

int remove_interrupted_imports(const QString &dir)
{
    QStringList names = QDir(dir).entryList(
        { IMPORT_TEMP_PREFIX + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
    names.removeIf([](const QString &name) { return !is_import_temp_name(name); });
    return remove_unheld_files(
        dir, names, [](const QString &, const struct stat &) { return true; },
        QStringLiteral("[PLAYLIST] Removed the temporary file of an interrupted import: "));
}

namespace {

struct HeldCopy
{
    QString path;
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    const void *owner = nullptr;
    // A saved playlist of its owner named it when that was last followed.
    bool named = false;
};

struct HeldCopies
{
    QMutex mutex;
    std::vector<HeldCopy> copies;
};

HeldCopies &held_copies()
{
    static HeldCopies held;
    return held;
}

// The paths and files the saved playlists name.
struct NamedFiles
{
    QSet<QString> paths;
    QSet<QPair<quint64, quint64>> files;

    explicit NamedFiles(const Json &saved_playlists)
    {
        if (!saved_playlists.is_object())
            return;
        for (const auto &item : saved_playlists.items()) {
            const QString source = _playlist_entry_source(item.value());
            if (source.isEmpty())
                continue;
            const QString path
                = source.startsWith(QLatin1String("file://")) ? QUrl(source).toLocalFile() : source;
            paths.insert(QDir::cleanPath(path));
            struct stat st
            {
            };
            if (::stat(QFile::encodeName(path).constData(), &st) == 0)
                files.insert({ quint64(st.st_dev), quint64(st.st_ino) });
        }
    }
    bool names(const QString &path, const struct stat &st) const
    {
        return paths.contains(QDir::cleanPath(path))
            || files.contains({ quint64(st.st_dev), quint64(st.st_ino) });
    }
};

} // namespace

void hold_imported_copy(const QString &path, int fd)
{
    HeldCopy copy { path, fd };
    struct stat st
    {
    };
    if (::fstat(fd, &st) == 0) {
        copy.device = st.st_dev;
        copy.inode = st.st_ino;
    }
    HeldCopies &held = held_copies();
    QMutexLocker lock(&held.mutex);
    held.copies.push_back(std::move(copy));
}

void claim_imported_copy(const void *owner, const QString &path)
{
    HeldCopies &held = held_copies();
    QMutexLocker lock(&held.mutex);
    for (HeldCopy &copy : held.copies)
        if (copy.path == path)
            copy.owner = owner;
}

int follow_saved_playlists(const void *owner, const Json &saved_playlists, bool merged)
{
    HeldCopies &held = held_copies();
    QMutexLocker lock(&held.mutex);
    if (std::none_of(held.copies.cbegin(), held.copies.cend(),
            [owner](const HeldCopy &copy) { return copy.owner == owner; }))
        return 0;
    const NamedFiles named(saved_playlists);
    int removed = 0;
    for (auto it = held.copies.begin(); it != held.copies.end();) {
        if (it->owner != owner) {
            ++it;
            continue;
        }
        struct stat st
        {
        };
        st.st_dev = it->device;
        st.st_ino = it->inode;
        const bool now = named.names(it->path, st);
        if (merged && it->named && !now) {
            // Unlinked through its own name only while that is still this file.
            struct stat at
            {
            };
            const QByteArray native = QFile::encodeName(it->path);
            if (::lstat(native.constData(), &at) == 0 && at.st_dev == it->device
                && at.st_ino == it->inode && ::unlink(native.constData()) == 0) {
                ++removed;
                platform::debug_print(
                    "[PLAYLIST] Removed a copy whose playlist name another running copy took: "
                    + it->path);
            }
            ::close(it->fd);
            it = held.copies.erase(it);
            continue;
        }
        it->named = now;
        ++it;
    }
    return removed;
}

int remove_orphaned_imports(const QString &dir, const Json &saved_playlists)
{
    const NamedFiles named(saved_playlists);
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeIf(is_import_temp_name);
    return remove_unheld_files(
        dir, names,
        [&named](const QString &path, const struct stat &st) { return !named.names(path, st); },
        QStringLiteral("[PLAYLIST] Removed an imported copy no saved playlist names: "));
}

} // namespace sources
