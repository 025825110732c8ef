#include "text_codec.h"

#include <QByteArray>
#include <QSet>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace net {

namespace {

constexpr bool is_cont(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

constexpr int TRUNCATED = -1;

// Length of the valid UTF-8 sequence at p (> 0); 0 when it is invalid, with
// `bad` set to the length of its maximal invalid part; TRUNCATED when the
// bytes up to `e` are a valid but unfinished beginning.
inline int sequence_at(const unsigned char *p, const unsigned char *e, int &bad)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    int need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c < 0xC2) {
        bad = 1;
        return 0;
    } else if (c < 0xE0) {
        need = 1;
    } else if (c < 0xF0) {
        need = 2;
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F; // no surrogates
    } else if (c < 0xF5) {
        need = 3;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F; // nothing above U+10FFFF
    } else {
        bad = 1;
        return 0;
    }
    for (int k = 1; k <= need; ++k) {
        if (p + k >= e) {
            bad = k;
            return TRUNCATED;
        }
        const unsigned char b = p[k];
        const bool ok = k == 1 ? (b >= lo && b <= hi) : is_cont(b);
        if (!ok) {
            bad = k;
            return 0;
        }
    }
    return need + 1;
}

inline bool ascii8(const unsigned char *p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return (v & 0x8080808080808080ULL) == 0;
}

// End of the valid UTF-8 run that starts at p: e when all of [p, e) is valid,
// otherwise the start of the first invalid or unfinished sequence.
inline const unsigned char *valid_run_end(const unsigned char *p, const unsigned char *e)
{
    while (p < e) {
        if (e - p >= 8 && ascii8(p)) {
            p += 8;
            continue;
        }
        int bad = 0;
        const int n = sequence_at(p, e, bad);
        if (n <= 0)
            return p;
        p += n;
    }
    return p;
}

// Decodes [p, e) into out; returns the number of trailing bytes that form an
// unfinished sequence and were not consumed (only when keep_tail is set).
size_t decode_into(const unsigned char *p, const unsigned char *e, std::string &out,
    Utf8Errors errors, bool keep_tail)
{
    while (p < e) {
        const unsigned char *stop = valid_run_end(p, e);
        out.append(reinterpret_cast<const char *>(p), size_t(stop - p));
        if (stop == e)
            break;
        int bad = 0;
        const int n = sequence_at(stop, e, bad);
        if (n == TRUNCATED && keep_tail)
            return size_t(e - stop);
        if (errors == Utf8Errors::Replace)
            out.append("\xEF\xBF\xBD");
        p = stop + bad;
    }
    return 0;
}

QString charset_key(const QString &name)
{
    QString k = name.trimmed().toLower();
    k.remove(QLatin1Char('-'));
    k.remove(QLatin1Char('_'));
    k.remove(QLatin1Char(' '));
    return k;
}

std::optional<std::string> iconv_decode(std::string_view bytes, const QByteArray &name)
{
    iconv_t cd = iconv_open("UTF-8", name.constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    out.resize(bytes.size() * 2 + 16);
    char *in = const_cast<char *>(bytes.data());
    size_t in_left = bytes.size();
    size_t used = 0;
    bool ok = true;
    for (;;) {
        char *dst = out.data() + used;
        size_t out_left = out.size() - used;
        const size_t r = iconv(cd, in_left ? &in : nullptr, &in_left, &dst, &out_left);
        used = out.size() - out_left;
        if (r != size_t(-1)) {
            if (in_left == 0)
                break;
            continue;
        }
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        ok = false; // EILSEQ or EINVAL: invalid or incomplete input
        break;
    }
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    out.resize(used);
    // A decoder must never hand on broken text.
    if (!is_valid_utf8(out))
        return std::nullopt;
    return out;
}

} // namespace

bool is_valid_utf8(std::string_view bytes)
{
    auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    auto *e = p + bytes.size();
    return valid_run_end(p, e) == e;
}

std::string clean_utf8(std::string_view bytes, Utf8Errors errors)
{
    std::string out;
    out.reserve(bytes.size());
    auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    decode_into(p, p + bytes.size(), out, errors, false);
    return out;
}

void Utf8IncrementalDecoder::decode(std::string_view block, std::string &out)
{
    if (!carry_.empty()) {
        // Complete the held sequence with the first bytes of this block.
        std::string joined = carry_;
        joined.append(block.substr(0, std::min<size_t>(block.size(), 3)));
        auto *p = reinterpret_cast<const unsigned char *>(joined.data());
        int bad = 0;
        const int n = sequence_at(p, p + joined.size(), bad);
        const size_t held = carry_.size();
        carry_.clear();
        if (n > 0) {
            out.append(joined, 0, size_t(n));
            block.remove_prefix(size_t(n) - held);
        } else if (n == TRUNCATED && block.size() < 3) {
            // Still unfinished: the whole block joins the held bytes.
            carry_ = joined;
            return;
        } else {
            // Invalid: drop the held part; bytes of this block that belonged to
            // it are dropped as well.
            const size_t from_block = size_t(bad) > held ? size_t(bad) - held : 0;
            block.remove_prefix(std::min(from_block, block.size()));
        }
    }
    auto *p = reinterpret_cast<const unsigned char *>(block.data());
    const size_t tail = decode_into(p, p + block.size(), out, Utf8Errors::Ignore, true);
    if (tail)
        carry_.assign(block.substr(block.size() - tail));
}

void Utf8IncrementalDecoder::finish(std::string &)
{
    carry_.clear();
}

std::optional<std::string> decode_strict(std::string_view bytes, const QString &name)
{
    static const QSet<QString> utf8_names = { QStringLiteral("utf8"), QStringLiteral("u8"),
        QStringLiteral("utf"), QStringLiteral("cp65001") };
    static const QSet<QString> ascii_names = { QStringLiteral("ascii"), QStringLiteral("usascii"),
        QStringLiteral("646"), QStringLiteral("us"), QStringLiteral("iso646us") };
    static const QSet<QString> latin1_names = { QStringLiteral("latin1"),
        QStringLiteral("iso88591"), QStringLiteral("l1"), QStringLiteral("8859"),
        QStringLiteral("cp819"), QStringLiteral("latin"), QStringLiteral("iso885911987") };
    const QString key = charset_key(name);
    if (key.isEmpty())
        return std::nullopt;
    if (utf8_names.contains(key)) {
        if (!is_valid_utf8(bytes))
            return std::nullopt;
        return std::string(bytes);
    }
    if (ascii_names.contains(key)) {
        for (const char c : bytes) {
            if (static_cast<unsigned char>(c) >= 0x80)
                return std::nullopt;
        }
        return std::string(bytes);
    }
    if (latin1_names.contains(key)) {
        std::string out;
        out.reserve(bytes.size() + bytes.size() / 8);
        for (const char ch : bytes) {
            const auto c = static_cast<unsigned char>(ch);
            if (c < 0x80) {
                out += char(c);
            } else {
                out += char(0xC0 | (c >> 6));
                out += char(0x80 | (c & 0x3F));
            }
        }
        return out;
    }
    // Other character sets through the system's converter, under the name as
    // given and in the spellings Python also accepts ("iso8859_5", "cp1251").
    const QString trimmed = name.trimmed();
    QString dashed = trimmed;
    dashed.replace(QLatin1Char('_'), QLatin1Char('-'));
    for (const QString &candidate : { trimmed, dashed }) {
        if (candidate.isEmpty() || candidate.contains(QLatin1Char('/')))
            continue;
        if (auto text = iconv_decode(bytes, candidate.toLatin1()))
            return text;
        iconv_t probe = iconv_open("UTF-8", candidate.toLatin1().constData());
        if (probe != reinterpret_cast<iconv_t>(-1)) {
            // Known name, invalid bytes: no other spelling will do better.
            iconv_close(probe);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string decode_text(std::string_view bytes, const std::optional<QString> &charset)
{
    if (charset)
        if (std::optional<std::string> text = decode_strict(bytes, *charset))
            return std::move(*text);
    return clean_utf8(bytes, Utf8Errors::Replace);
}

size_t count_code_points(std::string_view utf8)
{
    size_t n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

size_t offset_of_code_point(std::string_view utf8, size_t n)
{
    size_t seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (seen == n)
                return i;
            ++seen;
        }
    }
    return utf8.size();
}

} // namespace net
