#pragma once

// File helpers: put a finished file in place, clear a folder, make a name
// Windows accepts, keep the settings folder and its caches to their owner,
// read a file whole only when it is a regular file within a size cap.

#include "os.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {

// An operating-system error: errno elsewhere, plus the Windows system error
// code where the system gave one.
class OSError : public std::runtime_error
{
public:
    OSError(const QString &message, int errno_value = 0, std::optional<int> winerror = std::nullopt)
        : std::runtime_error(message.toStdString()), errno_value(errno_value), winerror(winerror)
    {
    }
    int errno_value;
    std::optional<int> winerror;
};

inline constexpr double REPLACE_RETRY_DELAYS[] = {0.025, 0.05, 0.1, 0.2, 0.4, 0.4, 0.4, 0.4, 0.4};
inline constexpr int RETRY_WINERRORS[] = {5, 32, 33};
// The 30 device names Windows reserves, upper case.
const QStringList &DOS_DEVICE_NAMES();

using ReplaceFn = std::function<void(const QString &src, const QString &dst)>;
using SleepFn = std::function<void(double seconds)>;
using RmtreeErrorFn = std::function<void(const QString &op, const QString &path, const OSError &err)>;
// Called with the path and, on Windows, a failure callback (empty elsewhere).
using RmtreeFn = std::function<void(const QString &path, const RmtreeErrorFn &onerror)>;

bool is_sharing_violation(const std::exception &exc);

// Moves src over dst in one step; on Windows retries while the target is
// locked by another process. Throws the error of the last attempt.
void atomic_replace(const QString &src, const QString &dst, const OsName &os_name = std::nullopt,
                    ReplaceFn replace = {}, SleepFn sleep = {},
                    std::optional<std::vector<double>> delays = std::nullopt);

// Gives src the name dst in one step unless dst exists; throws OSError
// (errno EEXIST when the name is taken). An existing file is never replaced,
// so a name a copy was not first to take is not overwritten.
void rename_no_replace(const QString &src, const QString &dst);

// Removes the folder with everything below it, never following a link. On
// Windows entries that cannot be removed are left and returned.
QStringList remove_tree(const QString &path, const OsName &os_name = std::nullopt,
                        RmtreeFn rmtree = {});

// Outside Windows the name unchanged; on Windows device names get a "_" in
// front and trailing blanks and dots go.
QString safe_filename(const QString &name, const OsName &os_name = std::nullopt);

// The platform's defaults, exposed for callers that pass their own wrappers.
void default_replace(const QString &src, const QString &dst);
void default_rmtree(const QString &path, const RmtreeErrorFn &onerror);

// Removes one file, link or empty folder; throws OSError.
using RemoveEntryFn = std::function<void(const QString &path)>;
// The walk of default_rmtree with its single-entry removal given, so a caller
// can stand in for an entry the system refuses to remove (a file locked by
// another process).
void rmtree_walk(const QString &path, const RmtreeErrorFn &onerror, const RemoveEntryFn &remove);

// --- a regular file read whole -----------------------------------------------

// What read_capped_file found at a path.
struct CappedFileRead
{
    enum class Outcome {
        Ok,
        Missing, // nothing there (a link that leads nowhere included)
        NotRegular, // a folder, a device, a named pipe or a socket
        TooLarge, // more bytes than the cap
        Failed, // the system refused to open or read it
    };
    // What a NotRegular file is, where the user is told.
    enum class Kind { Other, Device, NamedPipe };
    Outcome outcome = Outcome::Missing;
    Kind not_regular = Kind::Other;
    QByteArray bytes; // the whole file when Ok
    int error = 0; // errno of Failed
    QDateTime modified; // the file's modification time when Ok
};

// Reads the file at `path` (links followed) when it is a regular file of at
// most `max_bytes`. The kind and the size are decided from the metadata
// before anything opens it: opening a named pipe waits for a writer, and a
// device such as /dev/zero never ends. They are checked again on the open
// file, which is opened without waiting, so what took the file's place
// meanwhile is refused too; a file that grows while it is read is refused
// once it passes the cap, never reading more than one byte past it.
CappedFileRead read_capped_file(const QString &path, qint64 max_bytes);

// --- owner-only folders and files -------------------------------------------
// The settings folder and its caches hold account names, passwords inside
// playlist and guide addresses, and what the user watched: folders are 0700,
// files 0600. Outside Unix the system's own access rules apply and these do
// nothing beyond creating the folder.

// Creates the folder with its missing parents (an existing one is fine) and
// makes it owner-only; false when it could not be created.
bool make_private_dir(const QString &path);
// Makes an existing file owner-only.
void make_private_file(const QString &path);
// atomic_replace for a file of the settings folder: src is made owner-only
// first, so dst never exists with a wider mode.
void replace_private_file(const QString &src, const QString &dst);
// Walks the folder and everything below it, never following a link, and
// narrows every folder to 0700 and every file to 0600; failures are skipped.
void tighten_private_tree(const QString &root);

} // namespace platform
