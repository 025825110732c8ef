#pragma once

// Diagnostic output with credential masking, and the stream id of an address.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// True exactly when TARKEL_DEBUG held "1" at start-up; set once by init_debug().
extern bool DEBUG;

// The decision: does this value of TARKEL_DEBUG switch output on?
bool debug_enabled_for(const char *value);
// Reads TARKEL_DEBUG from the process environment into DEBUG. Called once at
// the top of main, before any thread starts.
void init_debug();

// Masks user names, passwords and tokens in addresses and query strings.
QString redact(const QString &text);
// Makes `secret` (a password of an account or a proxy) one that no
// diagnostic line shows, wherever it stands in it as a word of its own (not
// glued to letters or digits), as typed or percent-encoded in any mix (a
// blank also as "+"). Held for the rest of the run; "" is ignored.
// Thread-safe.
void hold_secret(const QString &secret);
// Whether that exact secret is held.
bool is_held_secret(const QString &secret);
// The text with every held secret masked, then redacted: what a diagnostic
// line shows of one value.
QString redact_for_log(const QString &text);
// The first `n` code points of the masked text, for log lines that shorten an
// address. Masking comes first: a cut address may no longer look like one, and
// its user name or password would then show.
QString redact_head(const QString &text, qsizetype n);

// The stream id of a channel address ("…/123.ts" -> "123"), or "".
QString stream_id_from_url(const QString &url);

inline constexpr const char *STREAM_URL_EXTENSIONS[] = {
    ".ts", ".m3u8", ".mp4", ".mkv", ".avi", ".mov", ".m4v", ".mpg", ".mpeg", ".flv", ".wmv"};

// Text form of one debug_print value.
inline QString debug_text(const QString &v) { return v; }
inline QString debug_text(const char *v) { return QString::fromUtf8(v ? v : ""); }
inline QString debug_text(const std::string &v) { return QString::fromStdString(v); }
inline QString debug_text(std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); }
inline QString debug_text(const QByteArray &v) { return QString::fromUtf8(v); }
inline QString debug_text(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
inline QString debug_text(const std::exception &e) { return QString::fromUtf8(e.what()); }
inline QString debug_text(const QStringList &v) { return QLatin1Char('[') + v.join(QStringLiteral(", ")) + QLatin1Char(']'); }
QString debug_text(double v);
inline QString debug_text(float v) { return debug_text(double(v)); }
template <typename T>
    requires std::is_integral_v<T>
QString debug_text(T v)
{
    return QString::number(v);
}

// Writes one already-formatted line (each part redacted on its own).
void debug_write(const QStringList &parts);

// One line "[DEBUG] a b c" on standard output while DEBUG is on; each value is
// redacted by itself.
template <typename... Args>
void debug_print(const Args &...args)
{
    if (!DEBUG)
        return;
    QStringList parts;
    parts.reserve(sizeof...(Args));
    (parts.append(debug_text(args)), ...);
    debug_write(parts);
}

} // namespace platform
