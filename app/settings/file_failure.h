#pragma once

// A file-system failure in the system's words, as every failure text is
// stored: the C library's English ones whatever the process's locale; they
// are shown in the user's language (net::shown_failure).

#include <QString>

namespace settings {

// "[Errno 2] No such file or directory: '<path>'".
QString file_error_text(int err, const QString &path);
// The C library's English words for an error number ("Read-only file system").
QString system_reason(int err);

} // namespace settings
