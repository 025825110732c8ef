#pragma once

// Each process sends its standard error to a file of its own in the temporary
// folder; this module names those files and deletes the ones that other
// processes left behind more than a week ago.

#include <QRegularExpression>
#include <QString>

#include <optional>

namespace platform {

inline constexpr const char STDERR_LOG_PREFIX[] = "TarkelPlayer-stderr-";
inline constexpr int STDERR_LOG_MAX_AGE_DAYS = 7;

// "^TarkelPlayer-stderr-(\d+)\.log$", compiled once; group 1 is the process id.
const QRegularExpression &STDERR_LOG_RE();

// The folder that holds the files: the system's temporary folder. Start-up
// and rotation both use this.
QString stderr_log_folder();
// "TarkelPlayer-stderr-<pid>.log" inside `folder` (default stderr_log_folder()).
QString stderr_log_path(qint64 pid, const std::optional<QString> &folder = std::nullopt);

// Makes this process's standard error the file of its process id, replacing an
// older file of that name, and keeps it open for the process's life. Returns
// the path, or nothing when the file could not be opened (standard error then
// stays where it was).
std::optional<QString> redirect_stderr_to_log(const std::optional<QString> &folder = std::nullopt);

// Deletes the standard-error files of other processes last modified before
// now - max_age_days days and returns how many it deleted. Symbolic links,
// folders and anything else that is not a regular file are left alone; a file
// that cannot be examined or deleted is skipped silently. A folder that cannot
// be listed gives 0.
int rotate_stderr_logs(const std::optional<QString> &folder = std::nullopt,
    std::optional<double> now = std::nullopt, std::optional<qint64> own_pid = std::nullopt,
    std::optional<double> max_age_days = std::nullopt);

} // namespace platform
