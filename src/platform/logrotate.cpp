/*
 * Points the process's standard error at a log file named after its process id, and clears out
 * such files once they are old. Both halves use the same default folder, and rotation recognises
 * by name what redirection wrote in other processes. Rotation lists the folder first, then filters
 * each entry by name, process id, file type and age before deleting it.
 */
#include "logrotate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#if defined(Q_OS_WIN)
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace platform {

const QRegularExpression &STDERR_LOG_RE()
{
    // Spells the prefix out again, so it has to change together with STDERR_LOG_PREFIX, or
    // rotation stops finding the files that stderr_log_path names.
    static const QRegularExpression re(QStringLiteral("^TarkelPlayer-stderr-(\\d+)\\.log$"));
    return re;
}

QString stderr_log_folder()
{
    return QDir::tempPath();
}

QString stderr_log_path(qint64 pid, const std::optional<QString> &folder)
{
    const QString dir = folder ? *folder : stderr_log_folder();
    return QDir(dir).filePath(
        QLatin1String(STDERR_LOG_PREFIX) + QString::number(pid) + QStringLiteral(".log"));
}

std::optional<QString> redirect_stderr_to_log(const std::optional<QString> &folder)
{
    const QString path = stderr_log_path(QCoreApplication::applicationPid(), folder);
#if defined(Q_OS_WIN)
    // Shared for reading and writing, not for deletion: another copy's
    // rotation cannot remove the file while this process runs.
    int fd = -1;
    if (_wsopen_s(&fd, reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
            _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _SH_DENYNO, _S_IREAD | _S_IWRITE)
            != 0
        || fd < 0)
        return std::nullopt;
    // _dup2 answers 0 on success, whereas the POSIX dup2 answers the new descriptor, hence the
    // different tests.
    if (_dup2(fd, 2) != 0) {
        _close(fd);
        return std::nullopt;
    }
    _close(fd);
#else
    const QByteArray native = QFile::encodeName(path);
    // A newly created file is open to its owner only. O_CLOEXEC stays with this first descriptor;
    // the copy that dup2 makes does not carry it, so child programs still inherit standard error.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::nullopt;
    if (::dup2(fd, STDERR_FILENO) < 0) {
        ::close(fd);
        return std::nullopt;
    }
    ::close(fd);
#endif
    return path;
}

namespace {

// Compares the digits of a file name with a process id without converting
// them, so leading zeros and runs longer than any integer are fine.
bool digits_equal_pid(const QString &digits, qint64 pid)
{
    qsizetype start = 0;
    // Stops before the last digit so that "000" still leaves "0" to compare; "0042" becomes "42"
    // and matches process 42.
    while (start < digits.size() - 1 && digits.at(start) == QLatin1Char('0'))
        ++start;
    return QStringView(digits).mid(start) == QString::number(pid);
}

fs::path to_fs_path(const QString &path)
{
#if defined(Q_OS_WIN)
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

QString from_fs_path(const fs::path &path)
{
#if defined(Q_OS_WIN)
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

double mtime_seconds(const fs::file_time_type &t)
{
    // The file clock's epoch depends on the library, so the time is moved to the system clock to
    // be comparable with seconds since 1970.
    const auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::duration<double>(sys.time_since_epoch()).count();
}

} // namespace

int rotate_stderr_logs(const std::optional<QString> &folder, std::optional<double> now,
    std::optional<qint64> own_pid, std::optional<double> max_age_days)
{
    const QString dir = folder ? *folder : stderr_log_folder();
    const double now_s = now ? *now : double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    const qint64 pid = own_pid ? *own_pid : QCoreApplication::applicationPid();
    const double days = max_age_days ? *max_age_days : double(STDERR_LOG_MAX_AGE_DAYS);
    // With now at 1000000 and 7 days the cutoff is 1000000 - 604800 = 395200; a file changed
    // exactly then is kept.
    const double cutoff = now_s - days * 86400.0;

    // One snapshot of the listing, taken before anything is deleted.
    std::vector<fs::path> entries;
    {
        std::error_code ec;
        fs::directory_iterator it(to_fs_path(dir), ec);
        if (ec)
            return 0;
        // A failed increment turns the iterator into the end iterator, so the loop stops and the
        // check after it catches the error.
        for (const fs::directory_iterator end; it != end; it.increment(ec)) {
            if (ec)
                return 0;
            entries.push_back(it->path());
        }
        if (ec)
            return 0;
    }

    int count = 0;
    for (const fs::path &p : entries) {
        const QString name = from_fs_path(p.filename());
        const QRegularExpressionMatch m = STDERR_LOG_RE().match(name);
        if (!m.hasMatch())
            continue;
        if (digits_equal_pid(m.captured(1), pid))
            continue;
        std::error_code ec;
        // symlink_status looks at the entry itself; plain status would follow a link and report on
        // its target.
        const fs::file_status st = fs::symlink_status(p, ec);
        if (ec || fs::is_symlink(st) || !fs::is_regular_file(st))
            continue;
        // Not a link (checked just above), so this reads the file's own time.
        const fs::file_time_type t = fs::last_write_time(p, ec);
        if (ec || mtime_seconds(t) >= cutoff)
            continue;
        // QFile::remove unlinks; it never removes a folder.
        if (!QFile::remove(from_fs_path(p)))
            continue;
        ++count;
    }
    return count;
}

} // namespace platform
