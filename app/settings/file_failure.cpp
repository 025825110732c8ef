#include "file_failure.h"

#include <cstring>

#include <locale.h>
#include <string.h>

namespace settings {

QString system_reason(int err)
{
    // The process runs in the user's locale, in which strerror may answer in
    // another language than the interface's.
    static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    return QString::fromLocal8Bit(c_locale ? ::strerror_l(err, c_locale) : std::strerror(err));
}

QString file_error_text(int err, const QString &path)
{
    return QStringLiteral("[Errno %1] %2: '%3'").arg(err).arg(system_reason(err), path);
}

} // namespace settings
