#include "failure_text.h"

#include "text_rules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>
#include <vector>

namespace net {

namespace {

// What stands in a placeholder: 'n' a whole number (written with the
// language's digit grouping), 'k' words kept as they are (a server's reason
// phrase, a host, a path, a figure), 'd' libcurl's detail, whose commonest
// phrases are translated, 'e' the system's reason for a file failure
// (translated when it is one of the common ones), 'x' the guide reader's
// words, whose commonest phrases are translated, 'f' a failure text of its
// own, shown as shown_failure shows it, 'r' a server's reason phrase
// (translated when it is a standard one), 's' a status code and the reason
// phrase after it, taken as 'r' is, 'u' an address.
struct FailureForm
{
    const char *text; // the English form, as the failure is written
    const char *roles; // one letter per placeholder, %1 first
    // The form as it is shown, when that differs from how it is written.
    const char *shown = nullptr;
    // Taken only where its 'e' is one of the known reasons: the form alone
    // says too little to be told from other text.
    bool known_reasons_only = false;
};

// Most specific first: the last one takes any detail before " for url: ".
const FailureForm FORMS[] = {
    { QT_TRANSLATE_NOOP("net", "%1 Client Error: %2 for url: %3"), "nru" },
    { QT_TRANSLATE_NOOP("net", "%1 Server Error: %2 for url: %3"), "nru" },
    { QT_TRANSLATE_NOOP("net", "The proxy refused the tunnel: %1 for url: %2"), "su" },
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
    { QT_TRANSLATE_NOOP("net",
          "This address does not start with http:// or https://, and only such addresses can "
          "be fetched: %1"),
        "u" },
    { QT_TRANSLATE_NOOP("net",
          "This address does not start with https://, and only such addresses can be fetched "
          "here: %1"),
        "u" },
    { QT_TRANSLATE_NOOP("net", "Only http and https addresses can be fetched, not '%1': %2"),
        "ku" },
    { QT_TRANSLATE_NOOP("net", "Only https addresses can be fetched here, not '%1': %2"), "ku" },
    { QT_TRANSLATE_NOOP("net", "The request was cancelled"), "" },
    // Why an answer could not be read as JSON, and where.
    { QT_TRANSLATE_NOOP("net", "Invalid JSON document: it is empty"), "" },
    { QT_TRANSLATE_NOOP("net", "Invalid JSON document: it breaks off at line %1, column %2"),
        "nn" },
    { QT_TRANSLATE_NOOP("net",
          "Invalid JSON document: it is not text: it holds binary data at line %1, column %2"),
        "nn" },
    { QT_TRANSLATE_NOOP("net", "Invalid JSON document: it is not valid JSON at line %1, column %2"),
        "nn" },
    { QT_TRANSLATE_NOOP("net", "Invalid JSON document: a number in it is too large"), "" },
    { QT_TRANSLATE_NOOP("net", "Invalid JSON document: it cannot be read"), "" },
    { QT_TRANSLATE_NOOP("net", "Invalid JSON document: it is nested deeper than %1 levels"), "n" },
    { QT_TRANSLATE_NOOP("net", "the document holds more than %1 values"), "n" },
    // The downloads' own refusals of what came in, for a file the user picked too.
    { QT_TRANSLATE_NOOP("net", "The playlist is larger than %1 MB"), "n" },
    { QT_TRANSLATE_NOOP("net", "The playlist holds more than %1 channels"), "n" },
    { QT_TRANSLATE_NOOP("net", "The playlist holds no channels"), "" },
    { QT_TRANSLATE_NOOP("net", "The server did not return a playlist"), "" },
    { QT_TRANSLATE_NOOP("net", "The server did not answer with a category list"), "" },
    { QT_TRANSLATE_NOOP("net", "The server did not answer with a stream list"), "" },
    // The TV guide's download and reading; what the reader says comes after
    // the heading.
    { QT_TRANSLATE_NOOP("net", "The server did not return a TV guide"), "" },
    { QT_TRANSLATE_NOOP("net", "The TV guide holds no programmes"), "" },
    { QT_TRANSLATE_NOOP("net", "The TV guide is larger than %1 MB"), "n" },
    { "The TV guide could not be read: %1: line %2, column %3", "xnn",
        QT_TRANSLATE_NOOP("net", "The TV guide could not be read: %1 at line %2, column %3") },
    { QT_TRANSLATE_NOOP("net", "The TV guide could not be read: %1"), "f" },
    { QT_TRANSLATE_NOOP("net", "The TV guide could not be unpacked: %1"), "k" },
    { QT_TRANSLATE_NOOP("net", "the guide holds more than %1 programmes"), "n" },
    { QT_TRANSLATE_NOOP("net", "could not create the folder '%1'"), "k" },
    { QT_TRANSLATE_NOOP("net", "could not start the gzip decoder"), "" },
    { QT_TRANSLATE_NOOP("net", "The playlist could not be kept in the cache folder %1: %2"), "ke" },
    // A file-system failure as the file readers and writers word it; the
    // error number means nothing to the user.
    { "[Errno %1] %2: '%3'", "nek", QT_TRANSLATE_NOOP("net", "%2 (%3)") },
    // The same without the number; its roles are those of the form above.
    { "%2: '%3'", "-ek", "%2 (%3)", true },
    { QT_TRANSLATE_NOOP("net", "%1 for url: %2"), "du" },
};

// libcurl's commonest words for why a transfer failed.
const char *const DETAIL_PHRASES[] = {
    QT_TRANSLATE_NOOP("net", "Empty reply from server"),
    QT_TRANSLATE_NOOP("net", "Connection reset by peer"),
    QT_TRANSLATE_NOOP("net", "Connection refused"),
    QT_TRANSLATE_NOOP("net", "Could not resolve host"),
};

// The TV guide reader's commonest words for why a guide cannot be read: the
// XML parser's, then its own; a longer phrase before one it holds.
const char *const GUIDE_READER_PHRASES[] = {
    QT_TRANSLATE_NOOP("net", "syntax error"),
    QT_TRANSLATE_NOOP("net", "no element found"),
    QT_TRANSLATE_NOOP("net", "not well-formed (invalid token)"),
    QT_TRANSLATE_NOOP("net", "unclosed token"),
    QT_TRANSLATE_NOOP("net", "partial character"),
    QT_TRANSLATE_NOOP("net", "mismatched tag"),
    QT_TRANSLATE_NOOP("net", "duplicate attribute"),
    QT_TRANSLATE_NOOP("net", "junk after document element"),
    QT_TRANSLATE_NOOP("net", "undefined entity"),
    QT_TRANSLATE_NOOP("net", "unclosed CDATA section"),
    QT_TRANSLATE_NOOP("net", "unknown encoding"),
    QT_TRANSLATE_NOOP("net", "the compressed guide is truncated"),
    QT_TRANSLATE_NOOP("net", "the compressed guide is damaged"),
    QT_TRANSLATE_NOOP("net", "out of memory for the XML parser"),
    QT_TRANSLATE_NOOP("net", "text or markup too long (over 16 MB in one piece)"),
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

// The standard reason phrases servers send with the commonest refusals; any
// other phrase is the server's own and stays as it came.
const char *const HTTP_REASONS[] = {
    QT_TRANSLATE_NOOP("net", "Bad Request"),
    QT_TRANSLATE_NOOP("net", "Unauthorized"),
    QT_TRANSLATE_NOOP("net", "Forbidden"),
    QT_TRANSLATE_NOOP("net", "Not Found"),
    QT_TRANSLATE_NOOP("net", "Method Not Allowed"),
    QT_TRANSLATE_NOOP("net", "Proxy Authentication Required"),
    QT_TRANSLATE_NOOP("net", "Request Timeout"),
    QT_TRANSLATE_NOOP("net", "Gone"),
    QT_TRANSLATE_NOOP("net", "Too Many Requests"),
    QT_TRANSLATE_NOOP("net", "Internal Server Error"),
    QT_TRANSLATE_NOOP("net", "Bad Gateway"),
    QT_TRANSLATE_NOOP("net", "Service Unavailable"),
    QT_TRANSLATE_NOOP("net", "Gateway Timeout"),
};

QLocale shown_locale = QLocale::c();

// A form's pattern, in two kinds: the first takes an 'e' only where it is
// one of the known reasons, so that a path before or after it may hold ": "
// and the reason is still told from it; the second takes any reason.
struct CompiledForm
{
    const FailureForm *form;
    QRegularExpression known_reasons;
    QRegularExpression any_reason; // none for a form of known reasons only
    std::vector<int> placeholders; // of each capture, 1 for %1
};

QString known_reason_pattern()
{
    QStringList words;
    for (const char *known : SYSTEM_REASONS)
        words << QRegularExpression::escape(QString::fromLatin1(known));
    return QStringLiteral("(") + words.join(QLatin1Char('|')) + QLatin1Char(')');
}

QRegularExpression pattern_of(
    const FailureForm &form, bool known_reasons, std::vector<int> *placeholders = nullptr)
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    const QString text = QString::fromLatin1(form.text);
    QString re;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        re += QRegularExpression::escape(text.mid(last, m.capturedStart() - last));
        last = m.capturedEnd();
        const int number = m.captured(1).toInt();
        if (placeholders)
            placeholders->push_back(number);
        const char role = form.roles[number - 1];
        // A value at the form's end, or in the quotes that end it (a path,
        // which may hold a quote itself), takes all it can.
        const bool at_end = last == text.size() || text.mid(last) == QLatin1String("'");
        if (role == 'n')
            re += QStringLiteral("(\\d+)");
        else if (role == 'e' && known_reasons)
            re += known_reason_pattern();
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
        for (const FailureForm &form : FORMS) {
            CompiledForm compiled { &form, {}, {}, {} };
            compiled.known_reasons = pattern_of(form, true, &compiled.placeholders);
            if (!form.known_reasons_only && std::strchr(form.roles, 'e'))
                compiled.any_reason = pattern_of(form, false);
            out.push_back(std::move(compiled));
        }
        return out;
    }();
    return forms;
}

// `text` with each of `phrases` in it translated.
template <size_t N> QString translated_phrases(QString text, const char *const (&phrases)[N])
{
    for (const char *phrase : phrases) {
        const QString english = QString::fromLatin1(phrase);
        if (text.contains(english))
            text.replace(english, QCoreApplication::translate("net", phrase));
    }
    return text;
}

template <size_t N> QString translated_whole(const QString &text, const char *const (&known)[N])
{
    for (const char *phrase : known)
        if (text == QLatin1String(phrase))
            return QCoreApplication::translate("net", phrase);
    return text;
}

QString translated_reason(const QString &reason)
{
    return translated_whole(reason, SYSTEM_REASONS);
}

// A figure in the language's grouping; digits that are no plain whole number
// (leading zeros, too many of them) stay as they came.
QString grouped(const QString &digits)
{
    bool ok = false;
    const long long n = digits.toLongLong(&ok);
    if (!ok || QString::number(n) != digits)
        return digits;
    return shown_figure(n);
}

QString shown_value(char role, const QString &value)
{
    switch (role) {
    case 'd':
        return translated_phrases(value, DETAIL_PHRASES);
    case 'x':
        return translated_phrases(value, GUIDE_READER_PHRASES);
    case 'f':
        return shown_failure(value);
    case 'e':
        return translated_reason(value);
    case 'r':
        return translated_whole(value, HTTP_REASONS);
    case 's': {
        static const QRegularExpression status(QStringLiteral("^(\\d+) (.+)$"));
        const QRegularExpressionMatch m = status.match(value);
        return m.hasMatch()
            ? m.captured(1) + QLatin1Char(' ') + translated_whole(m.captured(2), HTTP_REASONS)
            : value;
    }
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
        QRegularExpressionMatch m = compiled.known_reasons.match(text);
        if (!m.hasMatch() && !compiled.any_reason.pattern().isEmpty())
            m = compiled.any_reason.match(text);
        if (!m.hasMatch())
            continue;
        const FailureForm &f = *compiled.form;
        const QString form = QCoreApplication::translate("net", f.shown ? f.shown : f.text);
        QStringList values;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            const int number = compiled.placeholders.at(size_t(i - 1));
            while (values.size() < number)
                values << QString();
            values[number - 1] = shown_value(f.roles[number - 1], m.captured(i));
        }
        return text.left(m.capturedStart()) + fill(form, values) + text.mid(m.capturedEnd());
    }
    return text;
}

QString shown_figure(long long n)
{
    return textrules::group_digits(n, shown_locale);
}

void set_figure_locale(const QLocale &locale)
{
    shown_locale = locale;
}

QLocale figure_locale()
{
    return shown_locale;
}

} // namespace net
