#include "failure_text.h"

#include "text_rules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace net {

namespace {

// What stands in a placeholder: 'n' a whole number (written with the
// language's digit grouping), 'k' words kept as they are (a server's reason
// phrase, a host, a path, a figure), 'd' libcurl's detail, whose commonest
// phrases are translated, 'e' the system's reason for a file failure
// (translated when it is one of the common ones), 'u' an address.
struct FailureForm
{
    const char *text; // the English form, as the failure is written
    const char *roles; // one letter per placeholder, %1 first
    // The form as it is shown, when that differs from how it is written.
    const char *shown = nullptr;
};

// Most specific first: the last one takes any detail before " for url: ".
const FailureForm FORMS[] = {
    { QT_TRANSLATE_NOOP("net", "%1 Client Error: %2 for url: %3"), "nku" },
    { QT_TRANSLATE_NOOP("net", "%1 Server Error: %2 for url: %3"), "nku" },
    { QT_TRANSLATE_NOOP("net", "The proxy refused the tunnel: %1 for url: %2"), "ku" },
    { QT_TRANSLATE_NOOP("net", "Connection to %1 timed out. (connect timeout=%2) for url: %3"),
        "kku" },
    { QT_TRANSLATE_NOOP("net", "Read timed out. (read timeout=%1) for url: %2"), "ku" },
    { QT_TRANSLATE_NOOP("net", "Request timed out. (total timeout=%1) for url: %2"), "ku" },
    { QT_TRANSLATE_NOOP("net", "Failed to resolve the proxy (%1) for url: %2"), "du" },
    { QT_TRANSLATE_NOOP("net", "Failed to resolve '%1' (%2) for url: %3"), "kdu" },
    { QT_TRANSLATE_NOOP("net", "Failed to establish a new connection: %1 for url: %2"), "du" },
    { QT_TRANSLATE_NOOP("net", "The connection was broken: %1 for url: %2"), "du" },
    { QT_TRANSLATE_NOOP("net", "SSL error: %1 for url: %2"), "du" },
    { QT_TRANSLATE_NOOP(
          "net", "Refused to follow an address that is not http or https (%1) for url: %2"),
        "du" },
    { QT_TRANSLATE_NOOP(
          "net", "Refused a redirect to an address that is not http or https: %1 (from url: %2)"),
        "uu" },
    { QT_TRANSLATE_NOOP("net", "Exceeded %1 redirects. for url: %2"), "nu" },
    { QT_TRANSLATE_NOOP("net",
          "Received a response whose content encoding could not be decoded (%1) for url: %2"),
        "du" },
    { QT_TRANSLATE_NOOP("net", "Response body exceeds %1 bytes for url: %2"), "nu" },
    { QT_TRANSLATE_NOOP("net", "Out of memory while receiving the response for url: %1"), "u" },
    { QT_TRANSLATE_NOOP("net", "The server's response headers are too large for url: %1"), "u" },
    { QT_TRANSLATE_NOOP("net", "The request is too large to be sent for url: %1"), "u" },
    { QT_TRANSLATE_NOOP("net", "Only http and https addresses can be fetched, not '%1': %2"),
        "ku" },
    { QT_TRANSLATE_NOOP("net", "Only https addresses can be fetched here, not '%1': %2"), "ku" },
    { QT_TRANSLATE_NOOP("net", "The request was cancelled"), "" },
    // The downloads' own refusals of what came in, for a file the user picked too.
    { QT_TRANSLATE_NOOP("net", "The playlist is larger than %1 MB"), "n" },
    { QT_TRANSLATE_NOOP("net", "The playlist holds more than %1 channels"), "n" },
    { QT_TRANSLATE_NOOP("net", "The playlist holds no channels"), "" },
    { QT_TRANSLATE_NOOP("net", "The server did not return a playlist"), "" },
    { QT_TRANSLATE_NOOP("net", "The TV guide is larger than %1 MB"), "n" },
    { QT_TRANSLATE_NOOP("net", "the guide holds more than %1 programmes"), "n" },
    { QT_TRANSLATE_NOOP("net", "The playlist could not be kept in the cache folder %1: %2"), "ke" },
    // A file-system failure as the file readers and writers word it; the
    // error number means nothing to the user.
    { "[Errno %1] %2: '%3'", "nek", QT_TRANSLATE_NOOP("net", "%2 (%3)") },
    { QT_TRANSLATE_NOOP("net", "%1 for url: %2"), "du" },
};

// libcurl's commonest words for why a transfer failed.
const char *const DETAIL_PHRASES[] = {
    QT_TRANSLATE_NOOP("net", "Empty reply from server"),
    QT_TRANSLATE_NOOP("net", "Connection reset by peer"),
    QT_TRANSLATE_NOOP("net", "Connection refused"),
    QT_TRANSLATE_NOOP("net", "Could not resolve host"),
};

// The system's commonest reasons for a failed file operation, as the C
// library words them in English.
const char *const SYSTEM_REASONS[] = {
    QT_TRANSLATE_NOOP("net", "No such file or directory"),
    QT_TRANSLATE_NOOP("net", "Permission denied"),
    QT_TRANSLATE_NOOP("net", "Operation not permitted"),
    QT_TRANSLATE_NOOP("net", "No space left on device"),
    QT_TRANSLATE_NOOP("net", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("net", "Read-only file system"),
    QT_TRANSLATE_NOOP("net", "Input/output error"),
    QT_TRANSLATE_NOOP("net", "Is a directory"),
    QT_TRANSLATE_NOOP("net", "Not a directory"),
    QT_TRANSLATE_NOOP("net", "File exists"),
    QT_TRANSLATE_NOOP("net", "File too large"),
    QT_TRANSLATE_NOOP("net", "File name too long"),
    QT_TRANSLATE_NOOP("net", "Too many open files"),
    QT_TRANSLATE_NOOP("net", "Device or resource busy"),
};

QLocale figure_locale = QLocale::c();

struct CompiledForm
{
    const FailureForm *form;
    QRegularExpression pattern;
};

QRegularExpression pattern_of(const FailureForm &form)
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    const QString text = QString::fromLatin1(form.text);
    QString re;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        re += QRegularExpression::escape(text.mid(last, m.capturedStart() - last));
        last = m.capturedEnd();
        const char role = form.roles[m.captured(1).toInt() - 1];
        const bool at_end = last == text.size();
        if (role == 'n')
            re += QStringLiteral("(\\d+)");
        else if (role == 'u')
            re += at_end ? QStringLiteral("(\\S+)") : QStringLiteral("(\\S+?)");
        else
            re += at_end ? QStringLiteral("(.+)") : QStringLiteral("(.+?)");
    }
    re += QRegularExpression::escape(text.mid(last));
    return QRegularExpression(re);
}

const std::vector<CompiledForm> &compiled_forms()
{
    static const std::vector<CompiledForm> forms = [] {
        std::vector<CompiledForm> out;
        for (const FailureForm &form : FORMS)
            out.push_back({ &form, pattern_of(form) });
        return out;
    }();
    return forms;
}

QString translated_detail(QString detail)
{
    for (const char *phrase : DETAIL_PHRASES) {
        const QString english = QString::fromLatin1(phrase);
        if (detail.contains(english))
            detail.replace(english, QCoreApplication::translate("net", phrase));
    }
    return detail;
}

QString translated_reason(const QString &reason)
{
    for (const char *known : SYSTEM_REASONS)
        if (reason == QLatin1String(known))
            return QCoreApplication::translate("net", known);
    return reason;
}

// A figure in the language's grouping; digits that are no plain whole number
// (leading zeros, too many of them) stay as they came.
QString grouped(const QString &digits)
{
    bool ok = false;
    const long long n = digits.toLongLong(&ok);
    if (!ok || QString::number(n) != digits)
        return digits;
    return textrules::group_digits(n, figure_locale);
}

QString shown_value(char role, const QString &value)
{
    switch (role) {
    case 'd':
        return translated_detail(value);
    case 'e':
        return translated_reason(value);
    case 'n':
        return grouped(value);
    default:
        return value;
    }
}

// %1..%9 of `form` filled in one pass, so that a "%2" inside a filled-in
// value stays as it is.
QString fill(const QString &form, const QStringList &values)
{
    QString out;
    for (qsizetype i = 0; i < form.size(); ++i) {
        const QChar c = form.at(i);
        if (c == QLatin1Char('%') && i + 1 < form.size() && form.at(i + 1).isDigit()) {
            const int n = form.at(i + 1).digitValue();
            if (n >= 1 && n <= values.size()) {
                out += values.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

QString shown_failure(const QString &text)
{
    for (const CompiledForm &compiled : compiled_forms()) {
        const QRegularExpressionMatch m = compiled.pattern.match(text);
        if (!m.hasMatch())
            continue;
        const FailureForm &f = *compiled.form;
        const QString form = QCoreApplication::translate("net", f.shown ? f.shown : f.text);
        QStringList values;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            values << shown_value(f.roles[i - 1], m.captured(i));
        return text.left(m.capturedStart()) + fill(form, values) + text.mid(m.capturedEnd());
    }
    return text;
}

void set_figure_locale(const QLocale &locale)
{
    figure_locale = locale;
}

} // namespace net
