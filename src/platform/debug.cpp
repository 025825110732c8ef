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
    // Compiled once; shared read-only by every thread afterwards. User
    // information goes first: masking a parameter value cuts an address in
    // it at "&" and masking a stream path eats the "//" after it, and either
    // would hide the user information that follows from its rule.
    static const std::vector<RedactRule> rules = {
        // Up to the last "@" before the path: credentials are not always
        // percent-encoded, and a password may hold an "@" (or a name an
        // apostrophe) of its own. No word boundary before the scheme, so a
        // word glued to it ("3http://") hides nothing; its length is bounded
        // instead, so a long word costs no rescan from each of its letters.
        { QRegularExpression(QStringLiteral(R"((?i)([a-z][a-z0-9+.-]{0,31}://)([^/\s"]+)@)")),
            QStringLiteral("\\1***@") },
        { QRegularExpression(QStringLiteral(
              R"((?i)\b(password|passwd|pass|pwd|username|user|token|key)=([^&\s'"]+))")),
            QStringLiteral("\\1=***") },
        { QRegularExpression(QStringLiteral(
              R"((?i)/(live|movie|movies|series|timeshift)/([^/\s'"]+)/([^/\s'"]+)/)")),
            QStringLiteral("/\\1/***/***/") },
    };
    return rules;
}

// The expressions match nothing in a text that is not valid UTF-16, so a
// lone surrogate becomes U+FFFD first, as it would on output anyway.
QString without_lone_surrogates(const QString &text)
{
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < n && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

} // namespace

QString redact(const QString &text)
{
    QString out = without_lone_surrogates(text);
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
