#pragma once

// Text and number rules the program's settings files and texts were written
// against: whitespace and line breaks as Python's str defines them, code-point
// counting and ordering, number texts as Python formats them. Every module uses
// these instead of Qt's own rules where the two differ.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace textrules {

// str.isspace() for one code point.
bool is_space(char32_t cp);
// str.strip() / lstrip() / rstrip() with no argument.
QString strip(const QString &s);
QString lstrip(const QString &s);
QString rstrip(const QString &s);
// str.strip(chars): removes any of the given characters from both ends.
QString strip_chars(const QString &s, const QString &chars);
// str.splitlines(): \n, \r, \r\n, \v, \f, \x1c, \x1d, \x1e, \x85, \u2028, \u2029.
QStringList splitlines(const QString &s);
// True when the code point ends a line for splitlines().
bool is_line_break(char32_t cp);

// The text lower-cased for matching: lower-casing writes σ for every Σ,
// while a word written in small letters ends in ς, so ς is written σ too and
// "ΑΧΕΛΩΟΣ" and "Αχελωος" match.
QString lower_key(const QString &s);

// Number of code points (not UTF-16 units).
qsizetype codepoint_count(const QString &s);
// The first n code points of s (s[:n] in Python).
QString cut_codepoints(const QString &s, qsizetype n);
// Three-way comparison by code point, as Python compares str.
int compare_codepoints(const QString &a, const QString &b);
inline bool codepoint_less(const QString &a, const QString &b)
{
    return compare_codepoints(a, b) < 0;
}

// Python's a % b for integers: the result has the sign of b.
long long py_mod(long long a, long long b);
double py_fmod(double a, double b);

// A text as diagnostic lines quote names and addresses: in single quotes,
// with backslashes, single quotes and line breaks escaped.
QString quoted(const QString &text);

// repr(float): the shortest text that reads back as the same double, with
// Python's layout ("10.0", "0.1", "1e-05", "1e+16", "inf", "nan").
QString float_repr(double v);
// format(v, ".Nf"): fixed decimals rounded the way C and Python round the
// binary value (1.125 -> "1.12"; 2.675 -> "2.67").
QString fixed(double v, int decimals);
// A whole number in `locale`'s digits, grouped by threes from 1000 on with
// its group separator ("2.000.000" in German, "1\u00a0000" in Polish); the C
// locale, which groups nothing, groups with "," as English does.
QString group_digits(long long n, const QLocale &locale);
// fixed() in `locale`'s digits and decimal sign ("1,78" in French); the C
// locale writes it as fixed() does.
QString local_fixed(double v, int decimals, const QLocale &locale);

// "label: value" as `locale`'s language sets a label before its value: with
// a no-break space before the colon in French, the full-width colon in
// Chinese, ": " elsewhere. With no value it is the label and its colon with
// what follows them, for a value set after it (in markup, the part in bold).
QString labelled(const QString &label, const QString &value, const QLocale &locale);
// A name or a path in `locale`'s quotation marks ("« x »" in French,
// "„x“" in German); in the C locale the single quotes the
// English texts set a path in.
QString quote_name(const QString &name, const QLocale &locale);
// Names each quoted so, listed as the language lists them ("'A', 'B' and
// 'C'"; "„A“ und „B“").
QString quoted_names(const QStringList &names, const QLocale &locale);

// int(text) for a setting value given as text: optional blanks, optional sign,
// decimal digits (Unicode digits too) with single underscores between them.
std::optional<long long> parse_int(const QString &s);
// float(text): blanks stripped, "inf"/"nan" words, decimal and exponent forms.
std::optional<double> parse_float(const QString &s);

// The code points of s, surrogate pairs combined; two of these compared with <
// order as Python orders str.
std::u32string codepoints(const QString &s);

// The natural sort key Python code builds by cutting a text into maximal runs
// of decimal digits (Unicode digits with their values) and the stretches
// between them: [text, int, text, int, ..., text], text stretches possibly
// empty. It is packed into one string so that comparing two keys with < (or ==)
// compares those lists: stretches by code point with a prefix first, digit runs
// by value of any size, leading zeros carrying no weight.
std::u32string natural_key(const QString &s);
// The same key appended to out, of s lower-cased first (str.lower()) when
// lower_case is set; the form for sorting many texts with one buffer.
void append_natural_key(std::u32string &out, const QString &s, bool lower_case);
// The code points of s (lower-cased first when asked) appended to out.
void append_codepoints(std::u32string &out, const QString &s, bool lower_case);

// The same two keys as bytes, for sorting many texts with little memory: the
// UTF-8 text `utf8` lower-cased, its natural key or its code points, appended
// to out in a form whose byte order (std::string_view's <) is the order of
// the code-point keys above.
void append_natural_key_bytes(std::string &out, std::string_view utf8);
void append_lower_text_bytes(std::string &out, std::string_view utf8);

// UTF-8 to text, invalid bytes replaced as QString::fromUtf8 does, but every
// U+FEFF kept: QString::fromUtf8 drops a leading one as a byte-order mark,
// which a field of a playlist is not.
QString from_utf8(std::string_view utf8);

// The byte length of the first n code points of UTF-8 text, ending at a
// sequence boundary; an invalid byte counts as one code point, as it decodes
// to one U+FFFD.
size_t utf8_prefix_bytes(std::string_view utf8, qsizetype n);
// from_utf8() of the first n code points; the bytes past them are never
// decoded, so a long text costs no more than its head.
QString from_utf8_cut(std::string_view utf8, qsizetype n);
// The same of the text with white space stripped from both ends: strip(),
// then the first n code points, stripped again at the end.
QString from_utf8_stripped_cut(std::string_view utf8, qsizetype n);

// The line and column (in characters) of byte `at` of a text whose bytes
// before it are UTF-8, both counted from 1.
std::pair<long long, long long> line_column(std::string_view utf8, size_t at);

// str.isdigit()-style decimal value of one code point, or -1.
int digit_value(char32_t cp);

// The value of one hexadecimal digit (0-9, a-f, A-F), or -1.
inline int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" escapes turned into their bytes; a "%" without two hexadecimal
// digits stays as it is.
QByteArray percent_decode(const QByteArray &in);

} // namespace textrules
