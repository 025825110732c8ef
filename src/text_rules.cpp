/*
 * Turns text into the forms the rest of a program displays, compares or stores, counting in code
 * points rather than UTF-16 units, so a surrogate pair is never split. The number parsers first
 * strip whitespace, then reduce digits of other scripts to ASCII, and only then check syntax and
 * range. The number writers build a plain ASCII figure first and localise its digits, point and
 * sign afterwards. The sort-key functions append to a buffer the caller owns, with a quick path
 * for pure ASCII that must give the same key as the general one. The UTF-8 functions measure raw
 * bytes before decoding, so long input is cut cheaply. No function keeps changing state between
 * calls.
 */
#include "text_rules.h"

#include <QRegularExpression>

#include <algorithm>

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace textrules {

namespace {

// Code points of a QString, surrogate pairs combined.
std::u32string to_u32(const QString &s)
{
    std::u32string out;
    out.reserve(size_t(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        // A pair such as D83D DE00 becomes the single value 0x1F600. A surrogate without its
        // partner falls to the other branch and is kept as a value of its own, so no unit is lost.
        if (QChar::isHighSurrogate(c) && i + 1 < s.size()
            && QChar::isLowSurrogate(s.at(i + 1).unicode())) {
            out.push_back(QChar::surrogateToUcs4(c, s.at(i + 1).unicode()));
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

QString from_u32(const std::u32string &s)
{
    return QString::fromUcs4(s.data(), qsizetype(s.size()));
}

} // namespace

// The set that Python's str.strip() removes. It includes the separators 0x1C to 0x1F, but not the
// zero-width space U+200B or the mark U+FEFF.
bool is_space(char32_t cp)
{
    switch (cp) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x1F:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return cp >= 0x2000 && cp <= 0x200A;
    }
}

// The set Python's str.splitlines() breaks at. It is narrower than is_space: 0x1F and the tab are
// whitespace but end no line.
bool is_line_break(char32_t cp)
{
    switch (cp) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Whitespace is always in the BMP, so the UTF-16 units can be tested directly.
QString lstrip(const QString &s)
{
    qsizetype b = 0;
    while (b < s.size() && is_space(s.at(b).unicode()))
        ++b;
    return s.mid(b);
}

QString rstrip(const QString &s)
{
    qsizetype e = s.size();
    while (e > 0 && is_space(s.at(e - 1).unicode()))
        --e;
    return s.left(e);
}

QString strip(const QString &s)
{
    return lstrip(rstrip(s));
}

// Treats chars as a set, not as a prefix or suffix: "xyhixx" with "xy" gives "hi". Both texts are
// compared as code points, so half of a surrogate pair can't match and leave the other half
// behind.
QString strip_chars(const QString &s, const QString &chars)
{
    const std::u32string set = to_u32(chars);
    const std::u32string cps = to_u32(s);
    size_t b = 0, e = cps.size();
    while (b < e && set.find(cps[b]) != std::u32string::npos)
        ++b;
    while (e > b && set.find(cps[e - 1]) != std::u32string::npos)
        --e;
    return from_u32(cps.substr(b, e - b));
}

// A break ends a line rather than separating two, so "a\r\nb\n" gives "a" and "b" with no empty
// last entry, while "\n\n" gives two empty lines. Empty input gives an empty list.
QStringList splitlines(const QString &s)
{
    QStringList out;
    qsizetype start = 0;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = s.at(i).unicode();
        if (is_line_break(c)) {
            out.append(s.mid(start, i - start));
            // CR LF counts as one break; without this skip it would add an empty line between the
            // two.
            if (c == u'\r' && i + 1 < n && s.at(i + 1) == u'\n')
                ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    // Only text after the last break is left to add; when the input ends in a break, start equals
    // n and nothing follows.
    if (start < n)
        out.append(s.mid(start));
    return out;
}

// Must count as to_u32 does, with an unpaired surrogate as one, so that the result equals the
// length of codepoints(s).
qsizetype codepoint_count(const QString &s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (QChar::isHighSurrogate(s.at(i).unicode()) && i + 1 < s.size()
            && QChar::isLowSurrogate(s.at(i + 1).unicode()))
            ++i;
        ++n;
    }
    return n;
}

// Returns an empty string when n is zero or negative and the whole text when it is shorter than n.
// The index moves over a full pair at once, so the cut never falls inside one.
QString cut_codepoints(const QString &s, qsizetype n)
{
    if (n <= 0)
        return QString();
    qsizetype i = 0, count = 0;
    while (i < s.size() && count < n) {
        if (QChar::isHighSurrogate(s.at(i).unicode()) && i + 1 < s.size()
            && QChar::isLowSurrogate(s.at(i + 1).unicode()))
            i += 2;
        else
            i += 1;
        ++count;
    }
    return s.left(i);
}

int compare_codepoints(const QString &a, const QString &b)
{
    // UTF-16 order equals code-point order except where a surrogate meets a
    // unit at or above U+E000; fix up only that case.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x == y)
            continue;
        // U+1F600 starts with the unit D83D, which is below the unit FF01 although its code point
        // is higher. When just one side is a surrogate, that side is therefore the larger. Two
        // surrogates, or two ordinary units, compare correctly as they are.
        const bool xs = QChar::isSurrogate(x), ys = QChar::isSurrogate(y);
        if (xs != ys)
            return xs ? 1 : -1;
        return x < y ? -1 : 1;
    }
    // One text is a prefix of the other here, and the shorter sorts first.
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// The result takes the sign of the divisor, as in Python, where the C++ remainder takes that of
// the dividend: -1 mod 24 is 23, and 1 mod -24 is -23. The divisor must not be zero.
long long py_mod(long long a, long long b)
{
    long long r = a % b;
    // An exact multiple must stay 0; without the first test, -24 mod 24 would come out as 24.
    if (r != 0 && ((r < 0) != (b < 0)))
        r += b;
    return r;
}

// The floating-point counterpart of py_mod: -0.5 mod 3 gives 2.5. A zero divisor yields NaN from
// std::fmod, which passes through unchanged.
double py_fmod(double a, double b)
{
    double r = std::fmod(a, b);
    if (r != 0.0 && ((r < 0) != (b < 0)))
        r += b;
    return r;
}

QString quoted(const QString &text)
{
    QString out = text;
    // Backslashes go first. Done later, this step would double the ones that the quote and newline
    // escapes have just added.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// Writes the shortest digits that read back as the same double, laid out as Python's repr does: a
// whole number keeps ".0", and very large or small values use an exponent.
QString float_repr(double v)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buf[64];
    // Without a precision, to_chars gives the shortest text that round-trips. The scientific form
    // is used only to get the digits and exponent apart; the layout is rebuilt below.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    // sci is like "-1.2345e+02" or "5e-324": split sign, digits and exponent.
    bool neg = false;
    size_t pos = 0;
    if (sci[0] == '-') {
        neg = true;
        pos = 1;
    }
    const size_t epos = sci.find('e');
    std::string digits;
    for (size_t i = pos; i < epos; ++i)
        if (sci[i] != '.')
            digits.push_back(sci[i]);
    const int exp = std::atoi(sci.c_str() + epos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = neg ? "-" : "";
    // Fixed notation covers exponents -4 to 15: 0.0001 stays as it is, while 0.00001 becomes
    // "1e-05" and 1e16 becomes "1e+16".
    if (exp >= -5 + 1 && exp < 16) {
        // Fixed notation.
        if (exp < 0) {
            // 0.00123 has digits "123" and exponent -3, so two zeros go between the point and the
            // digits.
            out += "0.";
            out += std::string(size_t(-exp - 1), '0');
            out += digits;
        } else if (size_t(exp + 1) >= digits.size()) {
            // 1200 has digits "12" and exponent 3; it needs four integer digits, so two zeros are
            // added, giving "1200.0".
            out += digits;
            out += std::string(size_t(exp + 1) - digits.size(), '0');
            out += ".0";
        } else {
            // 123.45 has digits "12345" and exponent 2, so the point goes after the third digit.
            out += digits.substr(0, size_t(exp + 1));
            out += ".";
            out += digits.substr(size_t(exp + 1));
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += ".";
            out += digits.substr(1);
        }
        char eb[16];
        // The exponent has a sign and at least two digits, hence "e-05" and not "e-5".
        std::snprintf(eb, sizeof eb, "e%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out += eb;
    }
    return QString::fromLatin1(out);
}

QString fixed(double v, int decimals)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // The largest double has 309 digits before the point, so 400 extra bytes also hold the sign,
    // the point and the terminator.
    std::vector<char> buf(size_t(decimals) + 400);
    std::snprintf(buf.data(), buf.size(), "%.*f", decimals, v);
    return QString::fromLatin1(buf.data());
}

namespace {

// The ASCII digits of `plain` in the digits of the language whose zero is
// `zero`: they follow it in one block.
QString local_digits(const QString &plain, const QString &zero)
{
    if (zero == QLatin1String("0"))
        return plain;
    // The zero comes as a string because in some scripts it lies outside the BMP and takes two
    // UTF-16 units; it is read as one code point.
    const char32_t base = char32_t(QStringView(zero).toUcs4().value(0));
    QString out;
    for (const QChar c : plain) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // With the Arabic-Indic zero U+0660, '7' becomes U+0667.
            const char32_t cp = base + char32_t(c.unicode() - '0');
            out += QString::fromUcs4(&cp, 1);
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString group_digits(long long n, const QLocale &locale)
{
    // Grouped by threes by hand: Qt's locales leave four-digit figures (and,
    // in some languages, the top group of larger ones) ungrouped, so the
    // same text would write "2000" beside "20 000".
    const bool c = locale.language() == QLocale::C;
    const QString separator = c ? QStringLiteral(",") : locale.groupSeparator();
    const QString zero = c ? QStringLiteral("0") : locale.zeroDigit();
    // Unsigned, so that the lowest value has a magnitude too.
    const unsigned long long magnitude
        = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const QString plain = QString::number(magnitude);
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: "1234567"
        // gets one before index 1 and one before index 4. The test on i keeps "123" from starting
        // with one.
        if (i > 0 && (plain.size() - i) % 3 == 0)
            out += separator;
        out += local_digits(plain.mid(i, 1), zero);
    }
    // The sign is added last, so it takes no part in counting the groups.
    if (n < 0)
        out.prepend(c ? QStringLiteral("-") : locale.negativeSign());
    return out;
}

QString local_fixed(double v, int decimals, const QLocale &locale)
{
    const QString plain = fixed(v, decimals);
    if (locale.language() == QLocale::C)
        return plain;
    // The figure from fixed() has no group separators, so the only '.' in it is the decimal point,
    // and a '-' can only be the leading sign. The replacements below depend on that.
    QString out = local_digits(plain, locale.zeroDigit());
    out.replace(QLatin1Char('.'), locale.decimalPoint());
    if (out.startsWith(QLatin1Char('-')))
        out.replace(0, 1, locale.negativeSign());
    return out;
}

QString labelled(const QString &label, const QString &value, const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::French:
        // The no-break space keeps the colon on the same line as the label.
        return label + QStringLiteral("\u00a0: ") + value;
    case QLocale::Chinese:
        // The full-width colon fills a whole character cell, so no space follows it.
        return label + QStringLiteral("\uff1a") + value;
    default:
        return label + QStringLiteral(": ") + value;
    }
}

// Nothing inside the name is escaped, unlike in quoted(): the result is for reading, not for
// parsing back.
QString quote_name(const QString &name, const QLocale &locale)
{
    // The marks the catalogues quote names in within their sentences, so
    // that a name set in by the code reads as one set in by a translator.
    const auto in = [&name](const char16_t *open, const char16_t *close) {
        return QString::fromUtf16(open) + name + QString::fromUtf16(close);
    };
    switch (locale.language()) {
    case QLocale::C:
    case QLocale::English:
        return in(u"'", u"'");
    case QLocale::French:
        return in(u"\u00ab\u00a0", u"\u00a0\u00bb");
    case QLocale::German:
        return in(u"\u201e", u"\u201c");
    case QLocale::Polish:
        return in(u"\u201e", u"\u201d");
    case QLocale::Dutch:
        return in(u"\u2018", u"\u2019");
    case QLocale::Turkish:
    case QLocale::Chinese:
        return in(u"\u201c", u"\u201d");
    case QLocale::Spanish:
    case QLocale::Italian:
    case QLocale::Portuguese:
    case QLocale::Russian:
    case QLocale::Arabic:
        return in(u"\u00ab", u"\u00bb");
    default:
        return locale.quoteString(name);
    }
}

QString quoted_names(const QStringList &names, const QLocale &locale)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << quote_name(name, locale);
    // The C locale lists with commas alone; English says "and".
    const QLocale lister = locale.language() == QLocale::C
        ? QLocale(QLocale::English, QLocale::UnitedKingdom)
        : locale;
    // British English puts no comma before the "and" of a longer list, where American English
    // would. The choice of territory above decides this.
    return lister.createSeparatedList(quoted);
}

// Greek writes sigma differently at the end of a word, while its capital has one form. Folding the
// two lets a word match whether it was typed in capitals or in small letters.
QString lower_key(const QString &s)
{
    QString key = s.toLower();
    key.replace(QChar(0x03C2), QChar(0x03C3)); // ς as σ
    return key;
}

// Takes a byte offset and returns a line and column that both start at 1. An offset past the end
// gives the position at the end of the text.
std::pair<long long, long long> line_column(std::string_view utf8, size_t at)
{
    long long line = 1, column = 1;
    for (size_t k = 0; k < at && k < utf8.size(); ++k) {
        const auto c = static_cast<unsigned char>(utf8[k]);
        if (c == '\n') {
            ++line;
            // Bytes of the form 10xxxxxx continue a character, so a two-byte "é" moves the column
            // by one, not two.
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return { line, column };
}

int digit_value(char32_t cp)
{
    if (cp >= '0' && cp <= '9')
        return int(cp - '0');
    if (cp < 0x80)
        return -1;
    // The category test shuts out characters such as the superscript two, which have a digit value
    // but can't form part of a decimal number.
    if (QChar::category(cp) != QChar::Number_DecimalDigit)
        return -1;
    return QChar::digitValue(cp);
}

namespace {

// Digits (any script) to ASCII, keeping other code points; underscores are
// accepted only between two digits. Returns nullopt on a misplaced underscore.
std::optional<std::string> ascii_number_text(const QString &s)
{
    const std::u32string cps = to_u32(s);
    std::string out;
    out.reserve(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (c == '_') {
            // "1_000" passes as "1000", while "_1", "1_" and "1__0" are refused.
            const bool prev = i > 0 && digit_value(cps[i - 1]) >= 0;
            const bool next = i + 1 < cps.size() && digit_value(cps[i + 1]) >= 0;
            if (!prev || !next)
                return std::nullopt;
            continue;
        }
        const int d = digit_value(c);
        // ASCII letters, signs and points go through for the callers to judge; any other character
        // that isn't a digit makes the whole text fail. The result is therefore pure ASCII.
        if (d >= 0)
            out.push_back(char('0' + d));
        else if (c < 0x80)
            out.push_back(char(c));
        else
            return std::nullopt;
    }
    return out;
}

} // namespace

std::optional<long long> parse_int(const QString &s)
{
    const auto text = ascii_number_text(strip(s));
    if (!text || text->empty())
        return std::nullopt;
    const std::string &t = *text;
    size_t i = 0;
    bool neg = false;
    if (t[0] == '+' || t[0] == '-') {
        neg = t[0] == '-';
        i = 1;
    }
    // A sign alone is not a number.
    if (i >= t.size())
        return std::nullopt;
    unsigned long long value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        const unsigned d = unsigned(t[i] - '0');
        // Tested before the multiplication, since an unsigned overflow would wrap silently and
        // leave a wrong but plausible value.
        if (value > (ULLONG_MAX - d) / 10)
            return std::nullopt; // beyond what the program stores
        value = value * 10 + d;
    }
    if (!neg && value > (unsigned long long)LLONG_MAX)
        return std::nullopt;
    // The negative side reaches one further than the positive, so "-9223372036854775808" is
    // accepted and the same figure without its sign is not.
    if (neg && value > (unsigned long long)LLONG_MAX + 1ULL)
        return std::nullopt;
    // Negating while still unsigned avoids signed overflow for the lowest value, whose magnitude
    // doesn't fit a long long.
    return neg ? (long long)(0ULL - value) : (long long)value;
}

std::optional<double> parse_float(const QString &s)
{
    const auto text = ascii_number_text(strip(s));
    if (!text || text->empty())
        return std::nullopt;
    std::string t = *text;
    std::string body = t;
    bool neg = false;
    if (body[0] == '+' || body[0] == '-') {
        neg = body[0] == '-';
        body = body.substr(1);
    }
    std::string lower;
    for (char c : body)
        lower.push_back(char(std::tolower((unsigned char)c)));
    if (lower == "inf" || lower == "infinity")
        return neg ? -INFINITY : INFINITY;
    if (lower == "nan")
        return NAN;
    // Accepts "5.", ".5" and "1e3", but not a lone "." or a hexadecimal form. Checking the whole
    // text here matters because from_chars stops at the first character it can't use and still
    // reports success.
    static const QRegularExpression re(
        QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!re.match(QString::fromLatin1(body)).hasMatch())
        return std::nullopt;
    double v = 0;
    // from_chars ignores the C locale and takes no leading '+', which is why the sign was cut off
    // above and is put back at the end.
    auto res = std::from_chars(body.data(), body.data() + body.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Python gives inf for huge values and 0.0 for tiny ones.
        v = std::strtod(body.c_str(), nullptr);
    } else if (res.ec != std::errc()) {
        return std::nullopt;
    }
    return neg ? -v : v;
}

std::u32string codepoints(const QString &s)
{
    return to_u32(s);
}

namespace {

bool is_ascii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

inline char32_t ascii_lower(char16_t c)
{
    return c >= 'A' && c <= 'Z' ? char32_t(c + ('a' - 'A')) : char32_t(c);
}

// Key values go out as code points, or, for byte keys, in the UTF-8 scheme
// extended to 31 bits: it keeps the order of the values in the order of the
// bytes, and a value below 0x80 takes one byte.
constexpr size_t MAX_KEY_VALUE = 0x7FFFFFFF;

inline void put(std::u32string &key, char32_t v)
{
    key.push_back(v);
}

inline void put(std::string &key, char32_t v)
{
    if (v < 0x80) {
        key.push_back(char(v));
        return;
    }
    // Counts the bytes that follow the lead byte. For 0xEB it is one: the lead is 0xC0 | 3 = 0xC3
    // and the next byte 0x80 | 0x2B = 0xAB.
    int extra = v < 0x800 ? 1 : v < 0x10000 ? 2 : v < 0x200000 ? 3 : v < 0x4000000 ? 4 : 5;
    static constexpr unsigned char lead[] = { 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC };
    key.push_back(char(lead[extra] | (v >> (6 * extra))));
    while (extra-- > 0)
        key.push_back(char(0x80 | ((v >> (6 * extra)) & 0x3F)));
}

// The key layout: a text stretch is its code points shifted up by 2 and
// closed by 1, so a stretch that ends sorts before one that goes on; a digit
// run is its length without leading zeros followed by its digit values, so a
// longer run is the larger number and equal lengths compare digit by digit.
template <typename Key, typename At, typename Digit>
void encode_natural(Key &key, size_t n, At at, Digit digit)
{
    // "a9" encodes as 99, 1, 1, 9, 1 and "a10" as 99, 1, 2, 1, 0, 1. They first differ at the run
    // length, 1 against 2, so "a9" sorts first.
    size_t i = 0;
    while (true) {
        // The shift by 2 keeps even code point 0 above the closing 1.
        while (i < n && digit(at(i)) < 0)
            put(key, at(i++) + 2);
        // Written even for an empty stretch, so text and digit runs alternate strictly and two
        // keys stay in step. A text that starts with a digit thus begins with 1 and sorts before
        // one that starts with a letter.
        put(key, 1);
        if (i == n)
            break;
        size_t end = i;
        while (end < n && digit(at(end)) >= 0)
            ++end;
        // "007" and "7" get the same key, and a run of zeros is stored as length 0 with no digits.
        // Equal keys therefore don't prove equal texts.
        size_t first = i;
        while (first < end && digit(at(first)) == 0)
            ++first;
        put(key, char32_t(std::min<size_t>(end - first, MAX_KEY_VALUE)));
        for (size_t k = first; k < end; ++k)
            put(key, char32_t(digit(at(k))));
        i = end;
    }
}

} // namespace

// Adds to the end of out without clearing it, so a caller can put several parts into one key.
void append_natural_key(std::u32string &out, const QString &s, bool lower_case)
{
    if (is_ascii(s)) {
        // ASCII needs no tables: the common case of long channel lists.
        const char16_t *p = reinterpret_cast<const char16_t *>(s.utf16());
        const auto ascii_digit
            = [](char32_t c) { return c >= '0' && c <= '9' ? int(c - '0') : -1; };
        if (lower_case)
            encode_natural(
                out, size_t(s.size()), [p](size_t i) { return ascii_lower(p[i]); }, ascii_digit);
        else
            encode_natural(
                out, size_t(s.size()), [p](size_t i) { return char32_t(p[i]); }, ascii_digit);
        return;
    }
    // Lower-casing comes before the split into code points because it can change the length of the
    // text. Here digit_value also recognises digits of other scripts; for ASCII it agrees with the
    // lambda above.
    const std::u32string cps = to_u32(lower_case ? s.toLower() : s);
    encode_natural(
        out, cps.size(), [&cps](size_t i) { return cps[i]; }, digit_value);
}

std::u32string natural_key(const QString &s)
{
    std::u32string key;
    key.reserve(size_t(s.size()) + 4);
    append_natural_key(key, s, false);
    return key;
}

// Appends the bare code points, with neither the shift nor the closing 1 of the natural key.
void append_codepoints(std::u32string &out, const QString &s, bool lower_case)
{
    if (is_ascii(s)) {
        const char16_t *p = reinterpret_cast<const char16_t *>(s.utf16());
        for (qsizetype i = 0; i < s.size(); ++i)
            out.push_back(lower_case ? ascii_lower(p[i]) : char32_t(p[i]));
        return;
    }
    out += to_u32(lower_case ? s.toLower() : s);
}

namespace {

bool is_ascii_bytes(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

// The byte form of the natural key, always in lower case. std::string compares its characters as
// unsigned bytes, so plain string comparison gives the order of the encoded values.
void append_natural_key_bytes(std::string &out, std::string_view utf8)
{
    if (is_ascii_bytes(utf8)) {
        const char *p = utf8.data();
        encode_natural(
            out, utf8.size(),
            [p](size_t i) { return ascii_lower(static_cast<unsigned char>(p[i])); },
            [](char32_t c) { return c >= '0' && c <= '9' ? int(c - '0') : -1; });
        return;
    }
    const std::u32string cps = to_u32(from_utf8(utf8).toLower());
    encode_natural(
        out, cps.size(), [&cps](size_t i) { return cps[i]; }, digit_value);
}

void append_lower_text_bytes(std::string &out, std::string_view utf8)
{
    if (is_ascii_bytes(utf8)) {
        for (char c : utf8)
            out.push_back(char(ascii_lower(static_cast<unsigned char>(c))));
        return;
    }
    // UTF-8 orders as code points do.
    out += from_utf8(utf8).toLower().toStdString();
}

QString from_utf8(std::string_view utf8)
{
    // Qt's decoder drops a byte order mark at the start of its input. The leading marks are
    // counted here and put back as U+FEFF, so the decoded text keeps them all.
    static constexpr std::string_view BOM = "\xEF\xBB\xBF";
    size_t marks = 0;
    while (utf8.substr(marks * BOM.size()).starts_with(BOM))
        ++marks;
    if (marks == 0)
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    // What follows the marks no longer starts with one, so nothing is dropped.
    const std::string_view rest = utf8.substr(marks * BOM.size());
    return QString(qsizetype(marks), QChar(0xFEFF))
        + QString::fromUtf8(rest.data(), qsizetype(rest.size()));
}

namespace {

// The length and code point of the UTF-8 sequence at the start of `s`; an
// invalid byte is a sequence of its own with no code point.
std::pair<size_t, std::optional<char32_t>> utf8_sequence(std::string_view s)
{
    // The caller must pass at least one byte.
    const auto b = static_cast<unsigned char>(s[0]);
    if (b < 0x80)
        return { 1, char32_t(b) };
    size_t len = 0;
    char32_t cp = 0;
    // C0 and C1 are left out because they could only begin an overlong form of an ASCII character.
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        cp = b & 0x07;
    } else {
        return { 1, std::nullopt };
    }
    if (s.size() < len)
        return { 1, std::nullopt };
    for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[k]);
        // Only the first byte is given up, so the scan resumes at the byte that broke the
        // sequence: C3 41 reads as one invalid byte and then 'A'.
        if ((c & 0xC0) != 0x80)
            return { 1, std::nullopt };
        cp = (cp << 6) | (c & 0x3F);
    }
    return { len, cp };
}

} // namespace

// An invalid byte counts as one towards n. For "aéb" and n = 2 the result is 3 bytes; a shorter
// text gives its full size, and n of zero or less gives 0.
size_t utf8_prefix_bytes(std::string_view utf8, qsizetype n)
{
    size_t at = 0;
    for (qsizetype count = 0; count < n && at < utf8.size(); ++count)
        at += utf8_sequence(utf8.substr(at)).first;
    return at;
}

// Cuts the bytes before decoding, so the cost follows n and not the size of the input.
QString from_utf8_cut(std::string_view utf8, qsizetype n)
{
    // The decoder may join what the count took apart; the last cut is exact.
    return cut_codepoints(from_utf8(utf8.substr(0, utf8_prefix_bytes(utf8, n))), n);
}

// Leading whitespace is skipped before counting, so it doesn't use up n. Trailing whitespace goes
// after the cut, so the result can be shorter than n: "  ab c" with n = 3 is cut to "ab " and
// returned as "ab".
QString from_utf8_stripped_cut(std::string_view utf8, qsizetype n)
{
    size_t at = 0;
    while (at < utf8.size()) {
        const auto [len, cp] = utf8_sequence(utf8.substr(at));
        if (!cp || !is_space(*cp))
            break;
        at += len;
    }
    return rstrip(from_utf8_cut(utf8.substr(at), n));
}

QByteArray percent_decode(const QByteArray &in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        // A '%' without two hex digits after it is copied as it stands, and '+' is not turned into
        // a space. "%41" gives 4 * 16 + 1 = 65, the letter 'A'.
        if (in[i] == '%' && i + 2 < in.size() && hex_value(in[i + 1]) >= 0
            && hex_value(in[i + 2]) >= 0) {
            out.append(char(hex_value(in[i + 1]) * 16 + hex_value(in[i + 2])));
            // Decoded bytes are not looked at again, so "%2541" gives "%41" and not "A".
            i += 2;
        } else {
            out.append(in[i]);
        }
    }
    return out;
}

} // namespace textrules
