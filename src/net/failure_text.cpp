#include "failure_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace net {

namespace {

// What stands in a placeholder: 'n' a number, 'k' words kept as they are
// (a server's reason phrase, a host, a figure), 'd' libcurl's detail, whose
// commonest phrases are translated, 'u' an address.
struct FailureForm
{
    const char *text; // the English form, as http_client writes it
    const char *roles; // one letter per placeholder, %1 first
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
    { QT_TRANSLATE_NOOP("net", "%1 for url: %2"), "du" },
};

// libcurl's commonest words for why a transfer failed.
const char *const DETAIL_PHRASES[] = {
    QT_TRANSLATE_NOOP("net", "Empty reply from server"),
    QT_TRANSLATE_NOOP("net", "Connection reset by peer"),
    QT_TRANSLATE_NOOP("net", "Connection refused"),
    QT_TRANSLATE_NOOP("net", "Could not resolve host"),
};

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
            re += QStringLiteral("(.+?)");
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
        const QString form = QCoreApplication::translate("net", compiled.form->text);
        if (form == QLatin1String(compiled.form->text))
            return text; // no catalogue, or this form not translated
        QStringList values;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            const QString value = m.captured(i);
            values << (compiled.form->roles[i - 1] == 'd' ? translated_detail(value) : value);
        }
        return text.left(m.capturedStart()) + fill(form, values) + text.mid(m.capturedEnd());
    }
    return text;
}

} // namespace net
