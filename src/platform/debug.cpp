#include "debug.h"

#include "text_rules.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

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
        // Credentials by the names panels, CDNs and web services give them
        // (keys, secrets, signed-address signatures); the whole name counts,
        // so "oauth", "my_token", "sigma" or "design" keep their values.
        { QRegularExpression(QStringLiteral(
              R"((?i)\b(password|passwd|pass|pwd|passphrase|username|user|access_token|)"
              R"(token|auth|key|api_key|apikey|x_api_key|api_token|auth_token|refresh_token|)"
              R"(access_key|secret_key|private_key|secret|client_secret|api_secret|app_secret|)"
              R"(signature|sig)=([^&\s'"]+))")),
            QStringLiteral("\\1=***") },
        { QRegularExpression(QStringLiteral(
              R"((?i)/(live|movie|movies|series|timeshift)/([^/\s'"]+)/([^/\s'"]+)/)")),
            QStringLiteral("/\\1/***/***/") },
    };
    return rules;
}

// The held secrets, as expressions tried in turn, longest secrets first so
// that a secret inside a longer one does not leave the rest of the longer
// one in clear. One expression of them all would be too large to compile
// once thousands are held, and would then mask none; each expression holds
// secrets of one length, up to a bound. A group is compiled when the next
// line is masked, not when a secret joins it: the passwords of many accounts
// arrive together when the settings are read, and compiling (and JIT
// compiling) a group again for each of them made holding them quadratic.
struct HeldGroup
{
    qsizetype length = 0; // of each of its secrets
    QStringList patterns;
    qsizetype pattern_chars = 0;
    QRegularExpression re;
    bool compiled = false; // re matches patterns as they are now
};

struct HeldSecrets
{
    QSet<QString> secrets;
    std::vector<HeldGroup> groups; // longest secrets first
    bool compiled = true; // every group is
};

std::atomic<std::shared_ptr<const HeldSecrets>> &held_secrets()
{
    static std::atomic<std::shared_ptr<const HeldSecrets>> held;
    return held;
}

// A hexadecimal digit of a percent escape, in either case.
QString hex_digit_pattern(int v)
{
    const QChar upper = QLatin1Char("0123456789ABCDEF"[v]);
    if (v < 10)
        return QString(upper);
    return QLatin1Char('[') + upper + upper.toLower() + QLatin1Char(']');
}

// The secret as an address may carry it: each character as it is or as the
// percent escapes of its UTF-8 bytes (once more escaped when the address
// sits inside another one's query), a blank also as "+".
QString secret_pattern(const QString &secret)
{
    QString out;
    const QList<uint> code_points = secret.toUcs4();
    for (const uint cp : code_points) {
        const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t *>(&cp), 1);
        QString escaped;
        for (const char byte : ch.toUtf8()) {
            const auto b = uchar(byte);
            escaped += QStringLiteral("%(?:25)?") + hex_digit_pattern(b >> 4)
                + hex_digit_pattern(b & 0xF);
        }
        out += QStringLiteral("(?:") + QRegularExpression::escape(ch) + QLatin1Char('|') + escaped;
        if (cp == ' ')
            out += QStringLiteral("|\\+");
        out += QLatin1Char(')');
    }
    return out;
}

// Held secrets as one expression: each only as a whole word, since a short
// password would otherwise eat every word it is a part of. What precedes
// may be an escape ("%2F" before an escaped address's segment).
QRegularExpression whole_word(const QStringList &alternatives)
{
    QRegularExpression re(QStringLiteral("(?:(?<![A-Za-z0-9])|(?<=%[0-9A-Fa-f]{2}))(?:")
        + alternatives.join(QLatin1Char('|')) + QStringLiteral(")(?![A-Za-z0-9])"));
    re.optimize();
    return re;
}

// The length of the patterns one expression holds, well inside what the
// engine compiles.
constexpr qsizetype HELD_PATTERN_CHARS = 8000;

// Guards every change of the held secrets; readers only load the snapshot.
QMutex &held_writers()
{
    static QMutex writers;
    return writers;
}

// The groups that `patterns` (of secrets of one length) compile into: one
// when they compile together, as they do within the bound; otherwise as
// many as needed, a pattern that does not compile even alone (a secret of
// thousands of characters) being left to the address rules.
std::vector<HeldGroup> compiled_groups(qsizetype length, const QStringList &patterns)
{
    std::vector<HeldGroup> out;
    QRegularExpression re = whole_word(patterns);
    if (re.isValid()) {
        HeldGroup group;
        group.length = length;
        group.patterns = patterns;
        for (const QString &p : patterns)
            group.pattern_chars += p.size();
        group.re = std::move(re);
        group.compiled = true;
        out.push_back(std::move(group));
        return out;
    }
    if (patterns.size() == 1)
        return out;
    const qsizetype half = patterns.size() / 2;
    out = compiled_groups(length, patterns.first(half));
    for (HeldGroup &g : compiled_groups(length, patterns.sliced(half)))
        out.push_back(std::move(g));
    return out;
}

// The held secrets with every group compiled, published for the readers
// that come after.
std::shared_ptr<const HeldSecrets> compiled_held_secrets()
{
    QMutexLocker lock(&held_writers());
    std::shared_ptr<const HeldSecrets> now = held_secrets().load();
    if (!now || now->compiled)
        return now;
    auto next = std::make_shared<HeldSecrets>();
    next->secrets = now->secrets;
    for (const HeldGroup &group : now->groups) {
        if (group.compiled) {
            next->groups.push_back(group);
            continue;
        }
        for (HeldGroup &g : compiled_groups(group.length, group.patterns))
            next->groups.push_back(std::move(g));
    }
    std::shared_ptr<const HeldSecrets> done = std::move(next);
    held_secrets().store(done);
    return done;
}

} // namespace

void hold_secret(const QString &secret)
{
    if (secret.isEmpty())
        return;
    QMutexLocker lock(&held_writers());
    const std::shared_ptr<const HeldSecrets> now = held_secrets().load();
    if (now && now->secrets.contains(secret))
        return;
    auto next = now ? std::make_shared<HeldSecrets>(*now) : std::make_shared<HeldSecrets>();
    next->secrets.insert(secret);
    next->compiled = false;
    const QString pattern = secret_pattern(secret);
    auto &groups = next->groups;
    // After the groups of longer and equal secrets.
    auto at = std::find_if(groups.begin(), groups.end(),
        [&](const HeldGroup &g) { return g.length < secret.size(); });
    if (at != groups.begin()) {
        HeldGroup &last = *std::prev(at);
        if (last.length == secret.size()
            && last.pattern_chars + pattern.size() <= HELD_PATTERN_CHARS) {
            last.patterns.append(pattern);
            last.pattern_chars += pattern.size();
            last.re = QRegularExpression();
            last.compiled = false;
            held_secrets().store(std::move(next));
            return;
        }
    }
    HeldGroup group;
    group.length = secret.size();
    group.patterns = QStringList { pattern };
    group.pattern_chars = pattern.size();
    groups.insert(at, std::move(group));
    held_secrets().store(std::move(next));
}

bool is_held_secret(const QString &secret)
{
    const std::shared_ptr<const HeldSecrets> held = held_secrets().load();
    return held && held->secrets.contains(secret);
}

namespace {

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

QString redact_for_log(const QString &text)
{
    // Held secrets first: the rules stop at a blank or a quote and would
    // leave the rest of such a secret in clear.
    std::shared_ptr<const HeldSecrets> held = held_secrets().load();
    if (held && !held->compiled)
        held = compiled_held_secrets();
    if (!held)
        return redact(text);
    QString out = without_lone_surrogates(text);
    for (const HeldGroup &group : held->groups)
        out.replace(group.re, QStringLiteral("***"));
    return redact(out);
}

QString redact_head(const QString &text, qsizetype n)
{
    return textrules::cut_codepoints(redact_for_log(text), n);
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
        line += redact_for_log(p).toUtf8();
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
