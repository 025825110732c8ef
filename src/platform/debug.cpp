#include "debug.h"

#include "text_rules.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

bool DEBUG = false;

bool debug_enabled_for(const char *value)
{
    return value && std::strcmp(value, "1") == 0;
}

void init_debug()
{
    DEBUG = debug_enabled_for(std::getenv("TARKEL_DEBUG"));
}

namespace {

struct RedactRule
{
    QRegularExpression re;
    QString replacement;
};

const std::vector<RedactRule> &redact_patterns()
{
    // Compiled once; shared read-only by every thread afterwards.
    static const std::vector<RedactRule> rules = {
        {QRegularExpression(QStringLiteral(
             R"((?i)\b(password|passwd|pass|pwd|username|user|token|key)=([^&\s'"]+))")),
         QStringLiteral("\\1=***")},
        {QRegularExpression(QStringLiteral(
             R"((?i)/(live|movie|movies|series|timeshift)/([^/\s'"]+)/([^/\s'"]+)/)")),
         QStringLiteral("/\\1/***/***/")},
        // Up to the last "@" before the path: credentials are not always
        // percent-encoded, and a password may hold an "@" of its own.
        {QRegularExpression(QStringLiteral(R"((?i)\b([a-z][a-z0-9+.-]*://)([^/\s'"]+)@)")),
         QStringLiteral("\\1***@")},
    };
    return rules;
}

} // namespace

QString redact(const QString &text)
{
    QString out = text;
    for (const RedactRule &rule : redact_patterns())
        out.replace(rule.re, rule.replacement);
    return out;
}

QString redact_head(const QString &text, qsizetype n)
{
    return textrules::cut_codepoints(redact(text), n);
}

QString debug_text(double v)
{
    return textrules::float_repr(v);
}

void debug_write(const QStringList &parts)
{
    QByteArray line("[DEBUG]");
    for (const QString &p : parts) {
        line += ' ';
        line += redact(p).toUtf8();
    }
    line += '\n';
    // One fwrite per line keeps lines of different threads apart.
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
}

QString stream_id_from_url(const QString &url)
{
    if (url.isEmpty())
        return QString();
    QString tail = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype q = tail.indexOf(QLatin1Char('?'));
    if (q >= 0)
        tail.truncate(q);
    const qsizetype h = tail.indexOf(QLatin1Char('#'));
    if (h >= 0)
        tail.truncate(h);
    for (const char *ext : STREAM_URL_EXTENSIONS) {
        const QLatin1String e(ext);
        if (tail.endsWith(e, Qt::CaseInsensitive))
            return tail.left(tail.size() - e.size());
    }
    return tail;
}

} // namespace platform
