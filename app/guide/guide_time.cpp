#include "guide_time.h"

#include "text_rules.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace guide {

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + std::int64_t(doe) - 719468;
}

bool is_leap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int y, int m)
{
    static const int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

std::int64_t naive_seconds(int y, int mo, int d, int h, int mi, int s)
{
    return days_from_civil(y, unsigned(mo), unsigned(d)) * 86400 + h * 3600 + mi * 60 + s;
}

// The local calendar time of an instant, counted like naive_seconds.
std::optional<std::int64_t> local_naive(std::int64_t instant)
{
    const std::time_t t = std::time_t(instant);
    std::tm tm {};
#ifdef _WIN32
    if (localtime_s(&tm, &t) != 0)
        return std::nullopt;
#else
    if (!localtime_r(&t, &tm))
        return std::nullopt;
#endif
    return naive_seconds(
        tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

double mktime_fallback(int y, int mo, int d, int h, int mi, int s)
{
    std::tm tm {};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return double(std::mktime(&tm));
}

// The instant a local calendar time names, from the zone's offsets alone.
// mktime's answer for an hour that comes twice depends on what it was asked
// before (in any thread), so one guide read twice, or read in parts, would
// not give one answer. Here a time of the repeated hour at the end of
// summer time is its first occurrence, and a time in the skipped hour is
// read with the offset in force before the change.
double mktime_local(int y, int mo, int d, int h, int mi, int s)
{
    const std::int64_t t = naive_seconds(y, mo, d, h, mi, s);
    const std::optional<std::int64_t> lt = local_naive(t);
    if (!lt)
        return mktime_fallback(y, mo, d, h, mi, s);
    // Try the offset found near t, then the other one in force within a day.
    const std::int64_t a = *lt - t;
    const std::int64_t u1 = t - a;
    const std::optional<std::int64_t> t1 = local_naive(u1);
    if (!t1)
        return mktime_fallback(y, mo, d, h, mi, s);
    std::int64_t b = 0;
    if (*t1 == t) {
        // A solution; an earlier one exists when the offset a day before differs.
        const std::int64_t before = u1 - 86400;
        const std::optional<std::int64_t> lb = local_naive(before);
        if (!lb)
            return double(u1);
        b = *lb - before;
        if (b == a)
            return double(u1);
    } else {
        b = *t1 - u1;
    }
    const std::int64_t u2 = t - b;
    const std::optional<std::int64_t> t2 = local_naive(u2);
    if (t2 && *t2 == t)
        return double(*t1 == t ? std::min(u1, u2) : u2);
    if (*t1 == t)
        return double(u1);
    // Neither offset gives t: it lies in the skipped hour.
    return double(std::max(u1, u2));
}

// Guides hold a few hundred distinct hours; the offset of an hour that has
// one offset throughout is asked of the system once per thread.
struct HourOffsets
{
    QHash<std::int64_t, std::int64_t> by_hour;
};

// A calendar time whose fields passed the reader's checks.
struct Fields
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool has_offset = false;
    double offset = 0; // seconds east of UTC
};

bool valid_date(const Fields &f)
{
    return f.year >= 1 && f.day <= days_in_month(f.year, f.month) && f.second <= 59;
}

double to_epoch(const Fields &f)
{
    if (f.has_offset)
        return double(naive_seconds(f.year, f.month, f.day, f.hour, f.minute, f.second)) - f.offset;
    return local_to_epoch(f.year, f.month, f.day, f.hour, f.minute, f.second);
}

// --- the general reader ---------------------------------------------------------
// Patterns match the way Python's strptime regular expressions do: each field
// tries its alternatives in order with backtracking, the first match wins,
// and that match must then take the whole text.

enum class Tok { Y, m, d, H, M, S, z, Space, Dash, Colon };

using CodePoints = std::u32string;

int digit(char32_t c)
{
    return textrules::digit_value(c);
}

bool ascii_in(char32_t c, char lo, char hi)
{
    return c >= char32_t(lo) && c <= char32_t(hi);
}

struct Matcher
{
    const CodePoints &s;
    const Tok *toks;
    size_t ntok;
    Fields f;
    bool zulu = false;
    std::u32string z;

    // Alternatives of a numeric field, longest-first as the expressions list
    // them: returns the lengths that match at pos, in trial order.
    int alts(Tok t, size_t pos, int out[5]) const
    {
        const size_t n = s.size();
        auto at = [&](size_t i) -> char32_t { return i < n ? s[i] : 0; };
        auto is_d = [&](size_t i) { return i < n && digit(s[i]) >= 0; };
        int k = 0;
        const char32_t c0 = at(pos), c1 = at(pos + 1);
        switch (t) {
        case Tok::Y:
            if (is_d(pos) && is_d(pos + 1) && is_d(pos + 2) && is_d(pos + 3))
                out[k++] = 4;
            break;
        case Tok::m: // 1[0-2]|0[1-9]|[1-9]
            if (c0 == U'1' && ascii_in(c1, '0', '2'))
                out[k++] = 2;
            if (c0 == U'0' && ascii_in(c1, '1', '9'))
                out[k++] = 2;
            if (ascii_in(c0, '1', '9'))
                out[k++] = 1;
            break;
        case Tok::d: // 3[0-1]|[1-2]\d|0[1-9]|[1-9]| [1-9]
            if (c0 == U'3' && ascii_in(c1, '0', '1'))
                out[k++] = 2;
            if (ascii_in(c0, '1', '2') && is_d(pos + 1))
                out[k++] = 2;
            if (c0 == U'0' && ascii_in(c1, '1', '9'))
                out[k++] = 2;
            if (ascii_in(c0, '1', '9'))
                out[k++] = 1;
            if (c0 == U' ' && ascii_in(c1, '1', '9'))
                out[k++] = -2; // a blank and one digit
            break;
        case Tok::H: // 2[0-3]|[0-1]\d|\d
            if (c0 == U'2' && ascii_in(c1, '0', '3'))
                out[k++] = 2;
            if (ascii_in(c0, '0', '1') && is_d(pos + 1))
                out[k++] = 2;
            if (is_d(pos))
                out[k++] = 1;
            break;
        case Tok::M: // [0-5]\d|\d
            if (ascii_in(c0, '0', '5') && is_d(pos + 1))
                out[k++] = 2;
            if (is_d(pos))
                out[k++] = 1;
            break;
        case Tok::S: // 6[0-1]|[0-5]\d|\d
            if (c0 == U'6' && ascii_in(c1, '0', '1'))
                out[k++] = 2;
            if (ascii_in(c0, '0', '5') && is_d(pos + 1))
                out[k++] = 2;
            if (is_d(pos))
                out[k++] = 1;
            break;
        default:
            break;
        }
        return k;
    }

    int value(size_t pos, int len) const
    {
        int v = 0;
        for (int i = 0; i < len; ++i)
            v = v * 10 + digit(s[pos + size_t(i)]);
        return v;
    }

    void set(Tok t, int v)
    {
        switch (t) {
        case Tok::Y:
            f.year = v;
            break;
        case Tok::m:
            f.month = v;
            break;
        case Tok::d:
            f.day = v;
            break;
        case Tok::H:
            f.hour = v;
            break;
        case Tok::M:
            f.minute = v;
            break;
        case Tok::S:
            f.second = v;
            break;
        default:
            break;
        }
    }

    // [+-]\d\d:?[0-5]\d(:?[0-5]\d(\.\d{1,6})?)?|Z, taken greedily: nothing
    // follows it in any pattern.
    std::optional<size_t> offset_at(size_t pos)
    {
        const size_t n = s.size();
        auto is_d = [&](size_t i) { return i < n && digit(s[i]) >= 0; };
        auto is_05 = [&](size_t i) { return i < n && ascii_in(s[i], '0', '5'); };
        if (pos < n && (s[pos] == U'+' || s[pos] == U'-')) {
            size_t p = pos + 1;
            if (!is_d(p) || !is_d(p + 1))
                return std::nullopt;
            p += 2;
            const size_t save = p;
            if (p < n && s[p] == U':')
                ++p;
            if (!(is_05(p) && is_d(p + 1))) {
                // The optional colon given back.
                p = save;
                if (!(is_05(p) && is_d(p + 1)))
                    return std::nullopt;
            }
            p += 2;
            size_t q = p;
            if (q < n && s[q] == U':')
                ++q;
            if (is_05(q) && is_d(q + 1)) {
                q += 2;
                p = q;
                if (p < n && s[p] == U'.' && is_d(p + 1)) {
                    size_t r = p + 1;
                    while (r < n && r - (p + 1) < 6 && is_d(r))
                        ++r;
                    p = r;
                }
            }
            z.assign(s, pos, p - pos);
            zulu = false;
            return p;
        }
        if (pos < n && s[pos] == U'Z') {
            zulu = true;
            z = U"Z";
            return pos + 1;
        }
        return std::nullopt;
    }

    std::optional<size_t> match(size_t pos, size_t ti)
    {
        if (ti == ntok)
            return pos;
        const Tok t = toks[ti];
        switch (t) {
        case Tok::Space: {
            size_t end = pos;
            while (end < s.size() && textrules::is_space(s[end]))
                ++end;
            for (size_t e = end; e > pos; --e)
                if (auto r = match(e, ti + 1))
                    return r;
            return std::nullopt;
        }
        case Tok::Dash:
        case Tok::Colon:
            if (pos < s.size() && s[pos] == (t == Tok::Dash ? U'-' : U':'))
                return match(pos + 1, ti + 1);
            return std::nullopt;
        case Tok::z: {
            const auto e = offset_at(pos);
            return e ? match(*e, ti + 1) : std::nullopt;
        }
        default: {
            int lens[5];
            const int k = alts(t, pos, lens);
            for (int i = 0; i < k; ++i) {
                const bool blank = lens[i] < 0;
                const int len = blank ? 1 : lens[i];
                const size_t at = blank ? pos + 1 : pos;
                set(t, value(at, len));
                if (auto r = match(at + size_t(len), ti + 1))
                    return r;
            }
            return std::nullopt;
        }
        }
    }
};

// The offset text in seconds east of UTC; none when Python's reader refuses it.
std::optional<double> offset_seconds(const std::u32string &z)
{
    if (z == U"Z")
        return 0.0;
    std::u32string t = z;
    if (t.size() > 3 && t[3] == U':') {
        t.erase(3, 1);
        if (t.size() > 5) {
            if (t[5] != U':')
                return std::nullopt;
            t.erase(5, 1);
        }
    }
    auto num = [&](size_t from, size_t len) -> std::optional<int> {
        if (from + len > t.size())
            return std::nullopt;
        int v = 0;
        for (size_t i = from; i < from + len; ++i) {
            const int dv = digit(t[i]);
            if (dv < 0)
                return std::nullopt;
            v = v * 10 + dv;
        }
        return v;
    };
    const auto hours = num(1, 2);
    const auto minutes = num(3, 2);
    if (!hours || !minutes)
        return std::nullopt;
    int seconds = 0;
    double fraction = 0;
    if (t.size() > 5) {
        const auto sec = num(5, 2);
        if (!sec)
            return std::nullopt;
        seconds = *sec;
        if (t.size() > 7) {
            // ".ffffff", padded to microseconds.
            std::u32string frac = t.substr(8);
            frac.resize(6, U'0');
            const auto us = [&]() -> std::optional<int> {
                int v = 0;
                for (char32_t c : frac) {
                    const int dv = digit(c);
                    if (dv < 0)
                        return std::nullopt;
                    v = v * 10 + dv;
                }
                return v;
            }();
            if (!us)
                return std::nullopt;
            fraction = *us / 1e6;
        }
    }
    double total = (*hours * 60 + *minutes) * 60 + seconds + fraction;
    // An offset of a day or more is refused by the reader.
    if (total >= 86400)
        return std::nullopt;
    if (t[0] == U'-')
        total = -total;
    return total;
}

std::optional<double> try_pattern(const CodePoints &s, const std::initializer_list<Tok> toks)
{
    Matcher m { s, toks.begin(), toks.size(), {}, false, {} };
    const auto end = m.match(0, 0);
    if (!end || *end != s.size())
        return std::nullopt;
    Fields f = m.f;
    if (!m.z.empty()) {
        const auto off = offset_seconds(m.z);
        if (!off)
            return std::nullopt;
        f.has_offset = true;
        f.offset = *off;
    }
    if (!valid_date(f))
        return std::nullopt;
    return to_epoch(f);
}

// --- compact times of fewer fields -------------------------------------------------
// Guides write each field of a compact time with two digits and may leave out
// the trailing ones: "YYYYMMDDhhmm", "YYYYMMDDhh", "YYYYMMDD". The patterns'
// fields of one or two digits would split the "1230" of a 12-digit time into
// 12, 3 and 0, so these lengths are read two digits a field first. A value
// whose fields do not fit two digits each is left to the patterns, which
// read it as before.

bool short_compact_length(size_t n)
{
    return n == 8 || n == 10 || n == 12;
}

// The ASCII digits at the start of `s`; 0 when a digit of another script
// follows them: the patterns read such a run as one, so the value is theirs.
size_t leading_ascii_digits(const CodePoints &s)
{
    size_t n = 0;
    while (n < s.size() && s[n] >= U'0' && s[n] <= U'9')
        ++n;
    return n < s.size() && digit(s[n]) >= 0 ? 0 : n;
}

// The first `n` digits of `s` (8, 10 or 12) as two-digit fields, those left
// out at zero; none when a field is out of its range.
std::optional<Fields> short_compact_fields(const CodePoints &s, size_t n)
{
    auto field = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i)
            v = v * 10 + int(s[i] - U'0');
        return v;
    };
    Fields f;
    f.year = field(0, 4);
    f.month = field(4, 2);
    f.day = field(6, 2);
    f.hour = n >= 10 ? field(8, 2) : 0;
    f.minute = n >= 12 ? field(10, 2) : 0;
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1
        || f.day > days_in_month(f.year, f.month) || f.hour > 23 || f.minute > 59)
        return std::nullopt;
    return f;
}

// A trimmed value made of a compact time of fewer fields, then nothing or
// white space and an offset as the patterns take it.
std::optional<double> short_compact(const CodePoints &s)
{
    const size_t n = leading_ascii_digits(s);
    if (!short_compact_length(n))
        return std::nullopt;
    std::optional<Fields> f = short_compact_fields(s, n);
    if (!f)
        return std::nullopt;
    if (n == s.size())
        return to_epoch(*f);
    size_t p = n;
    while (p < s.size() && textrules::is_space(s[p]))
        ++p;
    Matcher m { s, nullptr, 0, {}, false, {} };
    const std::optional<size_t> end = m.offset_at(p);
    if (!end || *end != s.size())
        return std::nullopt;
    const std::optional<double> offset = offset_seconds(m.z);
    if (!offset)
        return std::nullopt;
    f->has_offset = true;
    f->offset = *offset;
    return to_epoch(*f);
}

CodePoints code_points(QStringView v)
{
    CodePoints out;
    out.reserve(size_t(v.size()));
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < v.size()
            && QChar::isLowSurrogate(v[i + 1].unicode())) {
            out.push_back(QChar::surrogateToUcs4(c, v[i + 1].unicode()));
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool ascii_digits(QStringView v, qsizetype from, qsizetype count, int &out)
{
    int x = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = v[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        x = x * 10 + (c - u'0');
    }
    out = x;
    return true;
}

bool is_blank(char16_t c)
{
    return textrules::is_space(c);
}

} // namespace

double local_to_epoch(int year, int month, int day, int hour, int minute, int second)
{
    thread_local HourOffsets cache;
    const std::int64_t hour_key = naive_seconds(year, month, day, hour, 0, 0);
    const auto it = cache.by_hour.constFind(hour_key);
    if (it != cache.by_hour.cend())
        return double(hour_key - *it + minute * 60 + second);
    const double start = mktime_local(year, month, day, hour, 0, 0);
    const double end = mktime_local(year, month, day, hour, 59, 59);
    if (end - start == 3599) {
        if (cache.by_hour.size() > 100000)
            cache.by_hour.clear();
        cache.by_hour.insert(hour_key, hour_key - std::int64_t(start));
        return start + minute * 60 + second;
    }
    // An hour in which the offset changes: each time asked on its own.
    return mktime_local(year, month, day, hour, minute, second);
}

double local_midnight_before(const QDate &today, int days_back)
{
    const QDate day = today.addDays(-days_back);
    return local_to_epoch(day.year(), day.month(), day.day(), 0, 0, 0);
}

namespace detail {

std::optional<double> parse_guide_time_general(QStringView value)
{
    if (value.isEmpty())
        return std::nullopt;
    const CodePoints all = code_points(value);
    size_t b = 0, e = all.size();
    while (b < e && textrules::is_space(all[b]))
        ++b;
    while (e > b && textrules::is_space(all[e - 1]))
        --e;
    const CodePoints s = all.substr(b, e - b);
    if (auto r = short_compact(s))
        return r;
    using T = Tok;
    if (auto r = try_pattern(s, { T::Y, T::m, T::d, T::H, T::M, T::S, T::Space, T::z }))
        return r;
    if (auto r = try_pattern(s, { T::Y, T::m, T::d, T::H, T::M, T::S, T::z }))
        return r;
    if (auto r = try_pattern(s,
            { T::Y, T::Dash, T::m, T::Dash, T::d, T::Space, T::H, T::Colon, T::M, T::Colon, T::S }))
        return r;
    if (auto r
        = try_pattern(s, { T::Y, T::Dash, T::m, T::Dash, T::d, T::Space, T::H, T::Colon, T::M }))
        return r;
    // The salvage: blanks removed from the text as it came, its first 14
    // characters read as a compact local time.
    CodePoints squeezed;
    for (char32_t c : all)
        if (c != U' ')
            squeezed.push_back(c);
    squeezed.resize(std::min<size_t>(squeezed.size(), 14));
    if (auto r = try_pattern(squeezed, { T::Y, T::m, T::d, T::H, T::M, T::S }))
        return r;
    // A compact time of fewer fields before the tail; a non-digit follows it
    // within the 14 characters, so the pattern above never reads one.
    const size_t n = leading_ascii_digits(squeezed);
    if (short_compact_length(n))
        if (const std::optional<Fields> f = short_compact_fields(squeezed, n))
            return to_epoch(*f);
    return std::nullopt;
}

} // namespace detail

std::optional<double> parse_guide_time(QStringView value)
{
    // The common form: 14 ASCII digits at the very start, every field of two
    // digits in its plain range, then nothing, an offset, or text to ignore.
    const qsizetype n = value.size();
    Fields f;
    if (n >= 14 && ascii_digits(value, 0, 4, f.year) && ascii_digits(value, 4, 2, f.month)
        && ascii_digits(value, 6, 2, f.day) && ascii_digits(value, 8, 2, f.hour)
        && ascii_digits(value, 10, 2, f.minute) && ascii_digits(value, 12, 2, f.second)
        && f.year >= 1 && f.month >= 1 && f.month <= 12 && f.day >= 1
        && f.day <= days_in_month(f.year, f.month) && f.hour <= 23 && f.minute <= 59
        && f.second <= 59) {
        qsizetype end = n;
        while (end > 14 && is_blank(value[end - 1].unicode()))
            --end;
        if (end == 14)
            return to_epoch(f);
        qsizetype p = 14;
        while (p < end && is_blank(value[p].unicode()))
            ++p;
        const QStringView tail = value.mid(p, end - p);
        int hh = 0, mm = 0;
        const char16_t sign = tail.isEmpty() ? 0 : tail[0].unicode();
        const bool numeric = (sign == u'+' || sign == u'-')
            && ((tail.size() == 5 && ascii_digits(tail, 1, 2, hh) && ascii_digits(tail, 3, 2, mm))
                || (tail.size() == 6 && tail[3] == u':' && ascii_digits(tail, 1, 2, hh)
                    && ascii_digits(tail, 4, 2, mm)));
        if (numeric && hh < 24 && mm <= 59) {
            f.has_offset = true;
            f.offset = (sign == u'-' ? -1 : 1) * double(hh * 3600 + mm * 60);
            return to_epoch(f);
        }
        if (tail == u"Z") {
            f.has_offset = true;
            return to_epoch(f);
        }
        // A tail of letters after a blank (a zone name) is ignored: no
        // pattern takes it and the salvage reads the first 14 digits.
        bool letters = p > 14 && !tail.isEmpty();
        for (QChar c : tail)
            letters = letters && c.unicode() < 0x80 && c.isLetter();
        if (letters)
            return to_epoch(f);
    }
    return detail::parse_guide_time_general(value);
}

} // namespace guide
