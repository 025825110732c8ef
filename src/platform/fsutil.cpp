#include "fsutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace platform {

namespace {

fs::path to_fs(const QString &p)
{
    return fs::path(p.toStdU16String());
}

QString from_fs(const fs::path &p)
{
    return QString::fromStdU16String(p.u16string());
}

OSError os_error(const QString &what, const QString &path, const std::error_code &ec)
{
#if defined(Q_OS_WIN)
    const std::optional<int> win = ec.category() == std::system_category()
                                       ? std::optional<int>(ec.value())
                                       : std::nullopt;
    const int err = 0;
#else
    const std::optional<int> win = std::nullopt;
    const int err = ec.value();
#endif
    return OSError(QStringLiteral("%1 failed for %2: %3")
                       .arg(what, path, QString::fromStdString(ec.message())),
                   err, win);
}

void system_remove(const QString &path)
{
    std::error_code ec;
    if (!fs::remove(to_fs(path), ec) || ec)
        throw os_error(QStringLiteral("remove"), path,
                       ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
}

void remove_entry(const fs::path &p, const RmtreeErrorFn &onerror, const RemoveEntryFn &remove,
                  bool top)
{
    auto report = [&](const QString &op, const OSError &err) {
        if (onerror)
            onerror(op, from_fs(p), err);
        else
            throw err;
    };
    auto fail = [&](const QString &op, const std::error_code &ec) {
        report(op, os_error(op, from_fs(p), ec));
    };
    // Removes p itself; a folder only once it is empty.
    auto remove_self = [&](const QString &op) {
        try {
            remove(from_fs(p));
        } catch (const OSError &err) {
            report(op, err);
        }
    };
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (ec) {
        fail(QStringLiteral("lstat"), ec);
        return;
    }
    if (fs::is_symlink(st)) {
        // A link is removed as a link and never entered; given as the tree
        // itself it is not touched at all.
        if (top)
            fail(QStringLiteral("islink"), std::make_error_code(std::errc::not_a_directory));
        else
            remove_self(QStringLiteral("unlink"));
        return;
    }
    if (!fs::is_directory(st)) {
        if (top)
            fail(QStringLiteral("scandir"), std::make_error_code(std::errc::not_a_directory));
        else
            remove_self(QStringLiteral("unlink"));
        return;
    }
    std::vector<fs::path> children;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec))
        children.push_back(it->path());
    if (ec)
        fail(QStringLiteral("scandir"), ec);
    for (const fs::path &child : children)
        remove_entry(child, onerror, remove, false);
    remove_self(QStringLiteral("rmdir"));
}

} // namespace

const QStringList &DOS_DEVICE_NAMES()
{
    static const QStringList names = [] {
        QStringList n{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                      QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        for (int i = 1; i <= 9; ++i)
            n << QStringLiteral("COM%1").arg(i);
        for (int i = 1; i <= 9; ++i)
            n << QStringLiteral("LPT%1").arg(i);
        for (const char16_t d : {u'\u00B9', u'\u00B2', u'\u00B3'})
            n << QStringLiteral("COM") + QChar(d);
        for (const char16_t d : {u'\u00B9', u'\u00B2', u'\u00B3'})
            n << QStringLiteral("LPT") + QChar(d);
        return n;
    }();
    return names;
}

bool is_sharing_violation(const std::exception &exc)
{
    const auto *os = dynamic_cast<const OSError *>(&exc);
    if (!os || !os->winerror)
        return false;
    for (int code : RETRY_WINERRORS)
        if (*os->winerror == code)
            return true;
    return false;
}

void default_replace(const QString &src, const QString &dst)
{
    std::error_code ec;
    fs::rename(to_fs(src), to_fs(dst), ec);
    if (ec)
        throw os_error(QStringLiteral("replace"), src, ec);
}

void default_rmtree(const QString &path, const RmtreeErrorFn &onerror)
{
    rmtree_walk(path, onerror, system_remove);
}

void rmtree_walk(const QString &path, const RmtreeErrorFn &onerror, const RemoveEntryFn &remove)
{
    remove_entry(to_fs(path), onerror, remove ? remove : RemoveEntryFn(system_remove), true);
}

void atomic_replace(const QString &src, const QString &dst, const OsName &os_name,
                    ReplaceFn replace, SleepFn sleep, std::optional<std::vector<double>> delays)
{
    if (!replace)
        replace = default_replace;
    if (_platform(os_name) != QLatin1String("win32")) {
        replace(src, dst);
        return;
    }
    if (!sleep)
        sleep = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
    const std::vector<double> waits =
        delays ? *delays : std::vector<double>(std::begin(REPLACE_RETRY_DELAYS), std::end(REPLACE_RETRY_DELAYS));
    // Every wait of the schedule, then one final attempt without a wait.
    for (size_t i = 0; i <= waits.size(); ++i) {
        try {
            replace(src, dst);
            return;
        } catch (const OSError &err) {
            if (i == waits.size() || !is_sharing_violation(err))
                throw;
            sleep(waits[i]);
        }
    }
}

void rename_no_replace(const QString &src, const QString &dst)
{
#ifdef Q_OS_UNIX
    const QByteArray from = QFile::encodeName(src);
    const QByteArray to = QFile::encodeName(dst);
    const auto fail = [&](int err) {
        throw os_error(
            QStringLiteral("rename"), src, std::error_code(err, std::generic_category()));
    };
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return;
    // File systems without the flag answer EINVAL; old kernels ENOSYS.
    if (errno != EINVAL && errno != ENOSYS)
        fail(errno);
#endif
    // A hard link is taken only when the name is free; then the old name goes.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        fail(errno);
    // No links here either (a FAT stick): checked, then moved.
    if (QFileInfo::exists(dst) || QFileInfo(dst).isSymLink())
        fail(EEXIST);
    if (::rename(from.constData(), to.constData()) != 0)
        fail(errno);
#else
    // MoveFile without the replace flag refuses an existing target.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to_fs(dst), ec)))
        throw os_error(QStringLiteral("rename"), src, std::make_error_code(std::errc::file_exists));
    fs::rename(to_fs(src), to_fs(dst), ec);
    if (ec)
        throw os_error(QStringLiteral("rename"), src, ec);
#endif
}

QStringList remove_tree(const QString &path, const OsName &os_name, RmtreeFn rmtree)
{
    if (!rmtree)
        rmtree = default_rmtree;
    if (_platform(os_name) != QLatin1String("win32")) {
        rmtree(path, RmtreeErrorFn());
        return {};
    }
    QStringList failed;
    rmtree(path, [&failed](const QString &, const QString &p, const OSError &) { failed.append(p); });
    return failed;
}

QString safe_filename(const QString &name, const OsName &os_name)
{
    if (_platform(os_name) != QLatin1String("win32"))
        return name;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    QString stem = dot >= 0 ? name.left(dot) : name;
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    QString result = name;
    if (DOS_DEVICE_NAMES().contains(stem.toUpper()))
        result.prepend(QLatin1Char('_'));
    while (!result.isEmpty() && (result.endsWith(QLatin1Char(' ')) || result.endsWith(QLatin1Char('.'))))
        result.chop(1);
    return result.isEmpty() ? QStringLiteral("_") : result;
}

// --- a regular file read whole -------------------------------------------------

namespace {

using Outcome = CappedFileRead::Outcome;

#ifndef Q_OS_WIN
// Decides from the metadata; nullopt when the file may be read.
std::optional<Outcome> refusal_of(const struct stat &st, qint64 max_bytes)
{
    if (!S_ISREG(st.st_mode))
        return Outcome::NotRegular;
    if (qint64(st.st_size) > max_bytes)
        return Outcome::TooLarge;
    return std::nullopt;
}

CappedFileRead::Kind kind_of(const struct stat &st)
{
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return CappedFileRead::Kind::Device;
    if (S_ISFIFO(st.st_mode))
        return CappedFileRead::Kind::NamedPipe;
    return CappedFileRead::Kind::Other;
}
#endif

} // namespace

CappedFileRead read_capped_file(const QString &path, qint64 max_bytes)
{
    CappedFileRead r;
    const auto failed = [&r](Outcome outcome, int err = 0) {
        r.outcome = outcome;
        r.error = err;
        r.bytes = QByteArray();
        return std::move(r);
    };
#ifndef Q_OS_WIN
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? failed(Outcome::Missing)
                                                   : failed(Outcome::Failed, errno);
    if (const std::optional<Outcome> refused = refusal_of(st, max_bytes)) {
        r.not_regular = kind_of(st);
        return failed(*refused);
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failed(errno == ENOENT ? Outcome::Missing : Outcome::Failed, errno);
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer { fd };
    if (::fstat(fd, &st) != 0)
        return failed(Outcome::Failed, errno);
    if (const std::optional<Outcome> refused = refusal_of(st, max_bytes)) {
        r.not_regular = kind_of(st);
        return failed(*refused);
    }
    r.modified = QDateTime::fromMSecsSinceEpoch(
        qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
    // Room for the size found and one byte more, to see the end without a
    // second allocation; a file that grows gets more, up to a byte past the cap.
    r.bytes.resize(qsizetype(std::min<qint64>(qint64(st.st_size) + 1, max_bytes + 1)));
    qint64 got = 0;
    for (;;) {
        if (got == r.bytes.size()) {
            if (got > max_bytes)
                return failed(Outcome::TooLarge);
            r.bytes.resize(qsizetype(std::min<qint64>(got * 2 + 4096, max_bytes + 1)));
        }
        const ssize_t n = ::read(fd, r.bytes.data() + got, size_t(r.bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(Outcome::Failed, errno);
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > max_bytes)
        return failed(Outcome::TooLarge);
    // The room left over is a byte unless the file grew while it was read;
    // a copy to give it back would hold the file twice.
    r.bytes.resize(qsizetype(got));
#else
    const QFileInfo info(path);
    if (!info.exists())
        return failed(Outcome::Missing);
    if (!info.isFile())
        return failed(Outcome::NotRegular);
    if (info.size() > max_bytes)
        return failed(Outcome::TooLarge);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return failed(Outcome::Failed, EACCES);
    r.modified = f.fileTime(QFileDevice::FileModificationTime);
    r.bytes = f.read(max_bytes + 1);
    if (f.error() != QFileDevice::NoError)
        return failed(Outcome::Failed, EIO);
    if (r.bytes.size() > max_bytes)
        return failed(Outcome::TooLarge);
#endif
    r.outcome = Outcome::Ok;
    return r;
}

// --- owner-only folders and files ---------------------------------------------

namespace {

#ifdef Q_OS_UNIX
constexpr fs::perms PRIVATE_DIR = fs::perms::owner_all;
constexpr fs::perms PRIVATE_FILE = fs::perms::owner_read | fs::perms::owner_write;

// Narrows the mode when it grants anything beyond `mode`; a wider owner part
// (an owner-executable file) is narrowed as well.
void narrow(const fs::path &p, fs::perms mode)
{
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (ec || fs::is_symlink(st))
        return;
    if ((st.permissions() & fs::perms::mask) != mode)
        fs::permissions(p, mode, fs::perm_options::replace, ec);
}
#endif

} // namespace

bool make_private_dir(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
#ifdef Q_OS_UNIX
    narrow(to_fs(path), PRIVATE_DIR);
#endif
    return true;
}

void make_private_file(const QString &path)
{
#ifdef Q_OS_UNIX
    narrow(to_fs(path), PRIVATE_FILE);
#else
    Q_UNUSED(path);
#endif
}

void replace_private_file(const QString &src, const QString &dst)
{
    make_private_file(src);
    atomic_replace(src, dst);
}

void tighten_private_tree(const QString &root)
{
#ifdef Q_OS_UNIX
    const fs::path top = to_fs(root);
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(top, ec)))
        return;
    narrow(top, PRIVATE_DIR);
    fs::recursive_directory_iterator it(top, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        if (ec) {
            ec.clear();
            continue;
        }
        if (fs::is_directory(st))
            narrow(it->path(), PRIVATE_DIR);
        else if (fs::is_regular_file(st))
            narrow(it->path(), PRIVATE_FILE);
    }
#else
    Q_UNUSED(root);
#endif
}

} // namespace platform
