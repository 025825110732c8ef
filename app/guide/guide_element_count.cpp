#include "guide_element_count.h"

#include "app_constants.h"

#include <QThread>
#include <QXmlStreamReader>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

namespace guide {

namespace {

// A unit cut off at the end of a piece is kept until it is whole; one this
// long is no guide's and goes to the full reader.
constexpr qsizetype MAX_CARRY = 16 * 1024 * 1024;
// Markup needs more bytes than the piece holds.
constexpr qsizetype MORE = 0;
// The count has stopped (unsure, or the document is over).
constexpr qsizetype STOP = -1;
// The longest character reference taken here ("&#x10FFFF;" and the like).
constexpr qsizetype MAX_REFERENCE = 12;
// Pieces the full reader is fed in.
constexpr qint64 READ_CHUNK = 1 << 20;
// Pieces a counting thread may hold before the writer waits.
constexpr size_t MAX_QUEUED = 16;

// Bytes that stand for themselves in text and attribute values.
constexpr std::array<bool, 256> plain_bytes()
{
    std::array<bool, 256> t {};
    for (int c = 0x20; c < 0x7F; ++c)
        t[c] = true;
    t['\t'] = t['\n'] = t['\r'] = true;
    t['&'] = t['<'] = t[']'] = false;
    return t;
}
constexpr std::array<bool, 256> PLAIN = plain_bytes();

// The length of the run of plain bytes at the front, up to `stop` (a plain
// byte that ends the run too), tested 16 or 8 bytes at a time: text and
// attribute values are most of a guide.
qsizetype plain_run(const char *p, qsizetype n, char stop = '<')
{
    qsizetype i = 0;
    while (i < n) {
#if defined(__SSE2__)
        const __m128i low = _mm_set1_epi8(0x20);
        const __m128i del = _mm_set1_epi8(0x7F);
        const __m128i amp = _mm_set1_epi8('&');
        const __m128i bracket = _mm_set1_epi8(']');
        const __m128i lt = _mm_set1_epi8('<');
        const __m128i end = _mm_set1_epi8(stop);
        while (i + 16 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            // Signed: bytes from 0x80 on count as below 0x20.
            const __m128i odd = _mm_or_si128(
                _mm_or_si128(_mm_cmplt_epi8(v, low), _mm_cmpeq_epi8(v, del)),
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, bracket)),
                    _mm_or_si128(_mm_cmpeq_epi8(v, lt), _mm_cmpeq_epi8(v, end))));
            const int mask = _mm_movemask_epi8(odd);
            if (mask != 0) {
                i += std::countr_zero(unsigned(mask));
                break;
            }
            i += 16;
        }
#else
        constexpr quint64 ones = 0x0101010101010101ULL;
        constexpr quint64 highs = 0x8080808080808080ULL;
        const auto has_zero = [](quint64 v) { return (v - ones) & ~v & highs; };
        while (i + 8 <= n) {
            quint64 w;
            std::memcpy(&w, p + i, 8);
            const quint64 below = (w - ones * 0x20) & ~w & highs; // a byte under 0x20
            const quint64 above = ((w + ones * (127 - 0x7E)) | w) & highs; // over 0x7E
            if (below | above | has_zero(w ^ (ones * '&')) | has_zero(w ^ (ones * ']'))
                | has_zero(w ^ (ones * '<')) | has_zero(w ^ (ones * uchar(stop))))
                break;
            i += 8;
        }
#endif
        // Byte by byte from there (blanks such as a line feed are plain too).
        const qsizetype until = std::min(n, i + 16);
        while (i < until && PLAIN[uchar(p[i])] && p[i] != stop)
            ++i;
        if (i < until)
            return i;
    }
    return n;
}

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr bool is_name_start(uchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr std::array<bool, 256> name_bytes()
{
    std::array<bool, 256> t {};
    for (int c = 0; c < 256; ++c)
        t[c] = is_name_start(uchar(c)) || (c >= '0' && c <= '9') || c == '.' || c == '-';
    return t;
}
constexpr std::array<bool, 256> NAME = name_bytes();

bool is_name_char(uchar c)
{
    return NAME[c];
}

// The length of the plain ASCII name at the front (no namespace prefix:
// a colon ends it like any other byte).
qsizetype name_length(const char *p, qsizetype n)
{
    if (n == 0 || !is_name_start(uchar(p[0])))
        return 0;
    qsizetype i = 1;
    while (i < n && is_name_char(uchar(p[i])))
        ++i;
    return i;
}

qsizetype skip_spaces(const char *p, qsizetype n, qsizetype i)
{
    while (i < n && is_space(p[i]))
        ++i;
    return i;
}

bool ends_with_folded(const char *name, qsizetype size, std::string_view tail)
{
    if (size < qsizetype(tail.size()))
        return false;
    const char *p = name + size - qsizetype(tail.size());
    for (size_t i = 0; i < tail.size(); ++i)
        if ((p[i] | 0x20) != tail[i])
            return false;
    return true;
}

bool equals_folded(std::string_view s, std::string_view lower)
{
    if (s.size() != lower.size())
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = (s[i] >= 'A' && s[i] <= 'Z') ? char(s[i] | 0x20) : s[i];
        if (c != lower[i])
            return false;
    }
    return true;
}

// One UTF-8 sequence at the front: its length; 0 when it is not a character
// taken here (malformed, a surrogate, U+FFFE/U+FFFF, a C1 control); -1 when
// the piece ends inside it.
qsizetype utf8_length(const char *p, qsizetype n)
{
    const uchar c = uchar(p[0]);
    qsizetype len;
    uchar lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        len = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        len = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        len = 4;
    else
        return 0;
    if (c == 0xC2)
        lo = 0xA0;
    else if (c == 0xE0)
        lo = 0xA0;
    else if (c == 0xED)
        hi = 0x9F;
    else if (c == 0xF0)
        lo = 0x90;
    else if (c == 0xF4)
        hi = 0x8F;
    for (qsizetype i = 1; i < len; ++i) {
        if (i >= n)
            return -1;
        const uchar b = uchar(p[i]);
        if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF))
            return 0;
    }
    if (c == 0xEF && uchar(p[1]) == 0xBF && (uchar(p[2]) == 0xBE || uchar(p[2]) == 0xBF))
        return 0;
    return len;
}

// A reference at the front ("&amp;", "&#65;", "&#x41;"): its length; 0 when
// it is none taken here; -1 when the piece may end inside it.
qsizetype reference_length(const char *p, qsizetype n)
{
    const char *semi = static_cast<const char *>(std::memchr(p, ';', size_t(std::min(n, MAX_REFERENCE))));
    if (!semi)
        return n < MAX_REFERENCE ? -1 : 0;
    const std::string_view body(p + 1, size_t(semi - p - 1));
    const qsizetype len = semi - p + 1;
    if (body == "lt" || body == "gt" || body == "amp" || body == "apos" || body == "quot")
        return len;
    if (body.size() < 2 || body[0] != '#')
        return 0;
    const bool hex = body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty())
        return 0;
    quint64 v = 0;
    for (const char d : digits) {
        int x;
        if (d >= '0' && d <= '9')
            x = d - '0';
        else if (hex && d >= 'a' && d <= 'f')
            x = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F')
            x = d - 'A' + 10;
        else
            return 0;
        v = v * (hex ? 16 : 10) + quint64(x);
    }
    const bool character = v == 0x9 || v == 0xA || v == 0xD || (v >= 0x20 && v <= 0xD7FF)
        || (v >= 0xE000 && v <= 0xFFFD) || (v >= 0x10000 && v <= 0x10FFFF);
    return character ? len : 0;
}

// Whether a whole stretch (a comment, CDATA, a processing instruction)
// holds only characters taken here.
bool characters_ok(const char *p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n) {
        i += plain_run(p + i, n - i);
        if (i == n)
            break;
        const uchar c = uchar(p[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
                return false;
            ++i;
            continue;
        }
        const qsizetype len = utf8_length(p + i, n - i);
        if (len <= 0)
            return false;
        i += len;
    }
    return true;
}

// An attribute value after its opening quote `q`: the index of the closing
// quote; -1 when the piece ends first; -2 when the value is none taken here.
qsizetype value_end(const char *p, qsizetype n, char q)
{
    qsizetype i = 0;
    while (i < n) {
        i += plain_run(p + i, n - i, q);
        if (i == n)
            break;
        const uchar c = uchar(p[i]);
        if (c == uchar(q))
            return i;
        qsizetype len = 1;
        if (c == '&')
            len = reference_length(p + i, n - i);
        else if (c >= 0x80)
            len = utf8_length(p + i, n - i);
        else if (!PLAIN[c] && c != ']')
            return -2; // '<' or a control character
        if (len < 0)
            return -1;
        if (len == 0)
            return -2;
        i += len;
    }
    return -1;
}

const char *find(const char *p, qsizetype n, std::string_view what)
{
    if (n < qsizetype(what.size()))
        return nullptr;
    return static_cast<const char *>(memmem(p, size_t(n), what.data(), what.size()));
}

// A quoted literal at p[i]: the index after its closing quote, or -1.
qsizetype quoted(const char *p, qsizetype n, qsizetype i, std::string_view *value)
{
    if (i >= n || (p[i] != '"' && p[i] != '\''))
        return -1;
    const char *end = static_cast<const char *>(std::memchr(p + i + 1, p[i], size_t(n - i - 1)));
    if (!end)
        return -1;
    *value = std::string_view(p + i + 1, size_t(end - p - i - 1));
    return end - p + 1;
}

// `name = "value"` at p[i] after at least one blank: the index after it, or -1.
qsizetype pseudo_attribute(
    const char *p, qsizetype n, qsizetype i, std::string_view name, std::string_view *value)
{
    const qsizetype at = skip_spaces(p, n, i);
    if (at == i || n - at < qsizetype(name.size()) || std::string_view(p + at, name.size()) != name)
        return -1;
    qsizetype j = skip_spaces(p, n, at + qsizetype(name.size()));
    if (j >= n || p[j] != '=')
        return -1;
    return quoted(p, n, skip_spaces(p, n, j + 1), value);
}

// The inside of an XML declaration after "<?xml": version 1.0, an encoding
// (if named) of UTF-8 and a standalone flag.
bool xml_declaration_ok(const char *p, qsizetype n)
{
    std::string_view v;
    qsizetype i = pseudo_attribute(p, n, 0, "version", &v);
    if (i < 0 || v != "1.0")
        return false;
    qsizetype j = pseudo_attribute(p, n, i, "encoding", &v);
    if (j >= 0) {
        if (!equals_folded(v, "utf-8"))
            return false;
        i = j;
    }
    j = pseudo_attribute(p, n, i, "standalone", &v);
    if (j >= 0) {
        if (v != "yes" && v != "no")
            return false;
        i = j;
    }
    return skip_spaces(p, n, i) == n;
}

// Literals of a DOCTYPE: a public identifier, or (with `extra` "-._/:%~")
// the plain file names and addresses a guide names for its DTD.
bool literal_ok(std::string_view id, std::string_view extra)
{
    return std::all_of(id.begin(), id.end(), [extra](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || extra.find(c) != std::string_view::npos;
    });
}
constexpr std::string_view PUBLIC_ID_EXTRA = " \r\n-'()+,./:=?;!*#@$_%";
constexpr std::string_view SYSTEM_ID_EXTRA = "-._/:%~";

// The inside of "<!DOCTYPE ...>" after "<!DOCTYPE": a name and an optional
// external identifier, no internal subset.
bool doctype_ok(const char *p, qsizetype n)
{
    qsizetype i = skip_spaces(p, n, 0);
    if (i == 0)
        return false;
    const qsizetype len = name_length(p + i, n - i);
    if (len == 0)
        return false;
    i += len;
    const qsizetype after = skip_spaces(p, n, i);
    if (after == n)
        return true;
    if (after == i)
        return false;
    i = after;
    std::string_view lit;
    const std::string_view rest(p + i, size_t(n - i));
    if (rest.starts_with("SYSTEM")) {
        const qsizetype s = skip_spaces(p, n, i + 6);
        if (s == i + 6 || (i = quoted(p, n, s, &lit)) < 0 || !literal_ok(lit, SYSTEM_ID_EXTRA))
            return false;
    } else if (rest.starts_with("PUBLIC")) {
        qsizetype s = skip_spaces(p, n, i + 6);
        if (s == i + 6 || (i = quoted(p, n, s, &lit)) < 0 || !literal_ok(lit, PUBLIC_ID_EXTRA))
            return false;
        s = skip_spaces(p, n, i);
        if (s == i || (i = quoted(p, n, s, &lit)) < 0 || !literal_ok(lit, SYSTEM_ID_EXTRA))
            return false;
    } else {
        return false;
    }
    return skip_spaces(p, n, i) == n;
}

// Whether the piece [p, p + n) is a proper start of `word`.
bool starts_word(const char *p, qsizetype n, std::string_view word)
{
    return n < qsizetype(word.size()) && word.starts_with(std::string_view(p, size_t(n)));
}

} // namespace

bool ElementCounter::feed(const char *data, qsizetype size)
{
    if (unsure_ || done_)
        return false;
    const char *p = data;
    qsizetype left = size;
    // Finish the unit cut off last time, adding new bytes in growing steps
    // so that a long unit is not scanned over and over.
    while (!carry_.isEmpty() && left > 0) {
        const qsizetype take = std::min(left, std::max<qsizetype>(carry_.size(), 64 * 1024));
        carry_.append(p, take);
        p += take;
        left -= take;
        const qsizetype used = scan(carry_.constData(), carry_.size(), false);
        if (unsure_ || done_)
            return false;
        const qsizetype rest = carry_.size() - used;
        if (rest <= take) {
            // What is left lies in the new bytes: go on from there.
            p -= rest;
            left += rest;
            carry_.clear();
        } else {
            carry_.remove(0, used);
            if (carry_.size() > MAX_CARRY) {
                give_up();
                return false;
            }
        }
    }
    if (left == 0)
        return true;
    const qsizetype used = scan(p, left, false);
    if (unsure_ || done_)
        return false;
    if (used < left) {
        if (left - used > MAX_CARRY) {
            give_up();
            return false;
        }
        carry_ = QByteArray(p + used, left - used);
    }
    return true;
}

void ElementCounter::finish()
{
    if (!unsure_ && !done_ && !carry_.isEmpty())
        scan(carry_.constData(), carry_.size(), true);
    carry_.clear();
    // A character cut off by the end of the input.
    if (!tail_.isEmpty())
        unsure_ = true;
    if (!unsure_)
        done_ = true;
}

qsizetype ElementCounter::give_up()
{
    // Once the root element has ended no further element can count, so a
    // fault after it leaves the counts as they are, as long as the rest of
    // the bytes decode.
    if (stage_ == Stage::Epilog)
        checking_only_ = true;
    else
        unsure_ = true;
    return STOP;
}

void ElementCounter::check_encoding(const char *p, qsizetype n)
{
    // The full reader decodes what it is given a piece at a time and drops a
    // piece that does not decode, elements in front of the fault included.
    if (!tail_.isEmpty()) {
        const QByteArray joined = tail_ + QByteArray(p, std::min<qsizetype>(n, 4));
        const qsizetype len = utf8_length(joined.constData(), joined.size());
        if (len < 0) {
            tail_ = joined;
            return;
        }
        if (len == 0) {
            unsure_ = true;
            return;
        }
        p += len - tail_.size();
        n -= len - tail_.size();
        tail_.clear();
    }
    qsizetype i = 0;
    while (i < n) {
        if (uchar(p[i]) < 0x80) {
            ++i;
            continue;
        }
        const qsizetype len = utf8_length(p + i, n - i);
        if (len < 0) {
            tail_ = QByteArray(p + i, n - i);
            return;
        }
        if (len == 0) {
            unsure_ = true;
            return;
        }
        i += len;
    }
}

void ElementCounter::count(const char *name, qsizetype size)
{
    ++elements_;
    if (ends_with_folded(name, size, "channel"))
        ++channels_;
    else if (ends_with_folded(name, size, "programme"))
        ++programmes_;
}

qsizetype ElementCounter::scan(const char *p, qsizetype n, bool final)
{
    if (checking_only_) {
        check_encoding(p, n);
        return n;
    }
    qsizetype i = 0;
    if (at_start_) {
        static constexpr std::string_view bom = "\xEF\xBB\xBF";
        if (!final && starts_word(p, n, bom))
            return 0;
        if (std::string_view(p, size_t(std::min<qsizetype>(n, 3))) == bom)
            i = 3;
        at_start_ = false;
    }
    while (i < n && !unsure_ && !done_) {
        if (p[i] != '<') {
            const qsizetype used = text(p + i, n - i, final);
            if (used < 0) {
                if (checking_only_)
                    check_encoding(p + i, n - i);
                return n;
            }
            if (used > 0)
                decl_allowed_ = false;
            i += used;
            if (i < n && p[i] != '<')
                return i; // cut off inside a reference or character
            continue;
        }
        const qsizetype used = markup(p + i, n - i, final);
        if (used < 0) {
            if (checking_only_)
                check_encoding(p + i, n - i);
            return n;
        }
        if (used == MORE) {
            if (!final)
                return i;
            // The document ends inside this markup.
            check_encoding(p + i, n - i);
            done_ = !unsure_;
            return n;
        }
        decl_allowed_ = false;
        i += used;
    }
    return i;
}

qsizetype ElementCounter::text(const char *p, qsizetype n, bool final)
{
    qsizetype i = 0;
    if (stage_ != Stage::Root) {
        while (i < n && is_space(p[i]))
            ++i;
        return (i == n || p[i] == '<') ? i : give_up();
    }
    while (i < n) {
        i += plain_run(p + i, n - i);
        if (i == n)
            break;
        const uchar c = uchar(p[i]);
        qsizetype len;
        if (c == '<') {
            return i;
        } else if (c == '&') {
            len = reference_length(p + i, n - i);
        } else if (c == ']') {
            if (i + 2 >= n && !final)
                return i;
            if (i + 2 < n && p[i + 1] == ']' && p[i + 2] == '>')
                return give_up();
            len = 1;
        } else if (c >= 0x80) {
            len = utf8_length(p + i, n - i);
        } else {
            return give_up(); // a control character
        }
        if (len < 0) {
            if (final)
                return give_up();
            return i;
        }
        if (len == 0)
            return give_up();
        i += len;
    }
    return n;
}

qsizetype ElementCounter::markup(const char *p, qsizetype n, bool final)
{
    Q_UNUSED(final);
    if (n < 2)
        return MORE;
    switch (p[1]) {
    case '/':
        return end_tag(p, n);
    case '!':
        return declaration(p, n, final);
    case '?': {
        const char *end = find(p + 2, n - 2, "?>");
        if (!end)
            return MORE;
        const qsizetype inner = end - p - 2;
        const qsizetype target = name_length(p + 2, inner);
        if (target == 0)
            return give_up();
        const std::string_view name(p + 2, size_t(target));
        const char *rest = p + 2 + target;
        const qsizetype rest_size = inner - target;
        if (name == "xml") {
            if (!decl_allowed_ || !xml_declaration_ok(rest, rest_size))
                return give_up();
        } else if (name.size() >= 3 && equals_folded(name.substr(0, 3), "xml")
            && name != "xml-stylesheet") {
            return give_up(); // names reserved for XML itself
        } else if (rest_size > 0 && (!is_space(rest[0]) || !characters_ok(rest, rest_size))) {
            return give_up();
        }
        return end - p + 2;
    }
    default:
        return start_tag(p, n);
    }
}

qsizetype ElementCounter::declaration(const char *p, qsizetype n, bool final)
{
    Q_UNUSED(final);
    static constexpr std::string_view comment = "<!--";
    static constexpr std::string_view cdata = "<![CDATA[";
    static constexpr std::string_view doctype = "<!DOCTYPE";
    const std::string_view head(p, size_t(std::min<qsizetype>(n, 9)));
    if (head.starts_with(comment)) {
        const char *end = find(p + 4, n - 4, "-->");
        if (!end)
            return MORE;
        const qsizetype inner = end - p - 4;
        if (find(p + 4, inner, "--") || (inner > 0 && p[3 + inner] == '-')
            || !characters_ok(p + 4, inner))
            return give_up();
        return end - p + 3;
    }
    if (head.starts_with(cdata)) {
        if (stage_ != Stage::Root)
            return give_up();
        const char *end = find(p + 9, n - 9, "]]>");
        if (!end)
            return MORE;
        if (!characters_ok(p + 9, end - p - 9))
            return give_up();
        return end - p + 3;
    }
    if (head.starts_with(doctype)) {
        if (stage_ != Stage::Prolog || doctype_seen_)
            return give_up();
        const char *end = static_cast<const char *>(std::memchr(p + 9, '>', size_t(n - 9)));
        if (!end)
            return MORE;
        if (!doctype_ok(p + 9, end - p - 9))
            return give_up();
        doctype_seen_ = true;
        return end - p + 1;
    }
    if (starts_word(p, n, comment) || starts_word(p, n, cdata) || starts_word(p, n, doctype))
        return MORE;
    return give_up();
}

qsizetype ElementCounter::end_tag(const char *p, qsizetype n)
{
    const qsizetype len = name_length(p + 2, n - 2);
    const qsizetype end = skip_spaces(p, n, 2 + len);
    if (end >= n)
        return MORE;
    if (len == 0 || p[end] != '>')
        return give_up();
    if (open_ends_.empty())
        return give_up();
    const size_t start = open_ends_.size() > 1 ? open_ends_[open_ends_.size() - 2] : 0;
    if (std::string_view(open_names_).substr(start) != std::string_view(p + 2, size_t(len)))
        return give_up();
    open_names_.resize(start);
    open_ends_.pop_back();
    count(p + 2, len);
    if (open_ends_.empty())
        stage_ = Stage::Epilog;
    return end + 1;
}

qsizetype ElementCounter::start_tag(const char *p, qsizetype n)
{
    const qsizetype len = name_length(p + 1, n - 1);
    if (len == 0)
        return give_up();
    if (stage_ == Stage::Epilog)
        return give_up(); // a second root element
    // Names of the attributes so far, to refuse one given twice; left
    // uninitialised, as clearing them costs more than the rest of the tag.
    constexpr size_t MAX_ATTRIBUTES = 24;
    const char *name_at[MAX_ATTRIBUTES];
    qsizetype name_size[MAX_ATTRIBUTES];
    size_t attributes = 0;
    qsizetype i = 1 + len;
    bool empty = false;
    while (true) {
        const qsizetype at = skip_spaces(p, n, i);
        if (at >= n)
            return MORE;
        if (p[at] == '>') {
            i = at + 1;
            break;
        }
        if (p[at] == '/') {
            if (at + 1 >= n)
                return MORE;
            if (p[at + 1] != '>')
                return give_up();
            i = at + 2;
            empty = true;
            break;
        }
        if (at == i)
            return give_up(); // attributes are set apart by blanks
        const qsizetype name_len = name_length(p + at, n - at);
        if (name_len == 0)
            return give_up();
        if (at + name_len >= n)
            return MORE;
        const std::string_view name(p + at, size_t(name_len));
        if ((name_len == 5 && name == "xmlns") || attributes == MAX_ATTRIBUTES)
            return give_up();
        for (size_t a = 0; a < attributes; ++a)
            if (name_size[a] == name_len && std::memcmp(name_at[a], name.data(), size_t(name_len)) == 0)
                return give_up();
        name_at[attributes] = name.data();
        name_size[attributes++] = name_len;
        qsizetype j = skip_spaces(p, n, at + name_len);
        if (j >= n)
            return MORE;
        if (p[j] != '=')
            return give_up();
        j = skip_spaces(p, n, j + 1);
        if (j >= n)
            return MORE;
        if (p[j] != '"' && p[j] != '\'')
            return give_up();
        const qsizetype close = value_end(p + j + 1, n - j - 1, p[j]);
        if (close == -1)
            return MORE;
        if (close < 0)
            return give_up();
        i = j + 1 + close + 1;
    }
    stage_ = Stage::Root;
    if (empty) {
        count(p + 1, len);
        if (open_ends_.empty())
            stage_ = Stage::Epilog;
    } else {
        open_names_.append(p + 1, size_t(len));
        open_ends_.push_back(open_names_.size());
    }
    return i;
}

CountingThread::CountingThread()
    : thread_([this] { run(); })
{ }

CountingThread::~CountingThread()
{
    stop();
}

void CountingThread::stop()
{
    {
        std::lock_guard lock(mutex_);
        dropped_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
}

void CountingThread::feed(const char *data, qsizetype size)
{
    if (size <= 0 || !wants_more_.load())
        return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.size() < MAX_QUEUED || dropped_; });
    QByteArray piece;
    if (!spare_.empty()) {
        piece = std::move(spare_.back());
        spare_.pop_back();
    }
    lock.unlock();
    piece.resize(size);
    std::memcpy(piece.data(), data, size_t(size));
    lock.lock();
    queue_.push_back(std::move(piece));
    changed_.notify_all();
}

const ElementCounter &CountingThread::finish()
{
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
    counter_.finish();
    return counter_;
}

void CountingThread::run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return !queue_.empty() || closed_ || dropped_; });
        if (dropped_ || queue_.empty())
            return;
        QByteArray piece = std::move(queue_.front());
        queue_.pop_front();
        changed_.notify_all();
        lock.unlock();
        if (!counter_.feed(piece.constData(), piece.size()))
            wants_more_.store(false);
        lock.lock();
        spare_.push_back(std::move(piece));
    }
}

std::pair<qint64, qint64> count_with_reader(QIODevice &device, const std::atomic<bool> *cancelled)
{
    qint64 channels = 0;
    qint64 programmes = 0;
    qint64 elements = 0;
    QXmlStreamReader reader;
    // Fed by hand so that the reader never waits on the device, and a
    // document that ends early simply stops the pass.
    bool at_end = false;
    while (true) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && !at_end) {
                const QByteArray chunk = device.read(READ_CHUNK);
                if (chunk.isEmpty())
                    at_end = true;
                else
                    reader.addData(chunk);
                continue;
            }
            break;
        }
        if (token == QXmlStreamReader::EndDocument)
            break;
        if (token != QXmlStreamReader::EndElement)
            continue;
        // The pass runs beside the interface thread, not in turns with it,
        // so a yield serves where a pause would only slow it down.
        if (++elements % EPG_INDEX_YIELD_EVERY == 0)
            QThread::yieldCurrentThread();
        // The qualified name: a namespace prefix stays in front.
        const QStringView name = reader.qualifiedName();
        if (name.endsWith(u"channel", Qt::CaseInsensitive))
            ++channels;
        else if (name.endsWith(u"programme", Qt::CaseInsensitive))
            ++programmes;
        if (cancelled && cancelled->load())
            break;
    }
    return { channels, programmes };
}

} // namespace guide
