#include "m3u_parser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

// Bytes that may begin a line break: LF, CR, VT, FF, FS, GS, RS, and the
// lead bytes of U+0085 (C2 85) and U+2028/U+2029 (E2 80 A8/A9).
struct BreakTable
{
    bool t[256] = {};
    constexpr BreakTable()
    {
        for (unsigned char c : { 0x0A, 0x0B, 0x0C, 0x0D, 0x1C, 0x1D, 0x1E, 0xC2, 0xE2 })
            t[c] = true;
    }
};
constexpr BreakTable BREAK_START;

constexpr bool is_ascii_space(unsigned char c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F);
}

// Length of the white-space character at p (0 when there is none). White
// space is what Python's str.isspace() accepts.
inline size_t space_at(const unsigned char *p, const unsigned char *end)
{
    const unsigned char c = *p;
    if (c < 0x80)
        return is_ascii_space(c) ? 1 : 0;
    const size_t left = size_t(end - p);
    if (c == 0xC2)
        return left >= 2 && (p[1] == 0x85 || p[1] == 0xA0) ? 2 : 0;
    if (left < 3)
        return 0;
    if (c == 0xE1)
        return p[1] == 0x9A && p[2] == 0x80 ? 3 : 0; // U+1680
    if (c == 0xE2) {
        if (p[1] == 0x80) // U+2000..200A, U+2028, U+2029, U+202F
            return (p[2] >= 0x80 && p[2] <= 0x8A) || p[2] == 0xA8 || p[2] == 0xA9 || p[2] == 0xAF
                ? 3
                : 0;
        return p[1] == 0x81 && p[2] == 0x9F ? 3 : 0; // U+205F
    }
    if (c == 0xE3)
        return p[1] == 0x80 && p[2] == 0x80 ? 3 : 0; // U+3000
    return 0;
}

// Length of the white-space character that ends just before `end`.
inline size_t space_before(const unsigned char *begin, const unsigned char *end)
{
    const size_t len = size_t(end - begin);
    const unsigned char c = end[-1];
    if (c < 0x80)
        return is_ascii_space(c) ? 1 : 0;
    if (len >= 2 && end[-2] == 0xC2)
        return c == 0x85 || c == 0xA0 ? 2 : 0;
    if (len >= 3 && end[-3] >= 0xE1 && end[-3] <= 0xE3)
        return space_at(end - 3, end) == 3 ? 3 : 0;
    return 0;
}

inline std::string_view strip(std::string_view s)
{
    auto *b = reinterpret_cast<const unsigned char *>(s.data());
    auto *e = b + s.size();
    while (b < e) {
        const size_t n = space_at(b, e);
        if (!n)
            break;
        b += n;
    }
    while (e > b) {
        const size_t n = space_before(b, e);
        if (!n)
            break;
        e -= n;
    }
    return { reinterpret_cast<const char *>(b), size_t(e - b) };
}

// The value of an attribute: from after the first occurrence of its opener
// up to the next double quote, or to the end of the line. Absent when the
// opener does not occur.
inline std::optional<std::string_view> attribute(std::string_view line, std::string_view opener)
{
    const size_t at = line.find(opener);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = line.substr(at + opener.size());
    const size_t quote = rest.find('"');
    return quote == std::string_view::npos ? rest : rest.substr(0, quote);
}

inline unsigned char lower_ascii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c | 0x20 : c;
}

// Length of `tvg-id="` matched at p without regard to case, 0 when it does
// not match. Besides the ASCII letters, the "i" also matches U+0130 and
// U+0131, as a case-blind regular expression on Unicode text matches them.
inline size_t tvg_id_opener_at(const unsigned char *p, const unsigned char *end, bool ascii_only)
{
    static constexpr char head[] = "tvg-";
    const unsigned char *q = p;
    for (int k = 0; k < 4; ++k, ++q) {
        if (q >= end || lower_ascii(*q) != static_cast<unsigned char>(head[k]))
            return 0;
    }
    if (q >= end)
        return 0;
    if (lower_ascii(*q) == 'i')
        ++q;
    else if (!ascii_only && end - q >= 2 && q[0] == 0xC4 && (q[1] == 0xB0 || q[1] == 0xB1))
        q += 2;
    else
        return 0;
    if (end - q < 3 || lower_ascii(q[0]) != 'd' || q[1] != '=' || q[2] != '"')
        return 0;
    return size_t(q + 3 - p);
}

// The tvg-id of an "#EXTINF" line, looked for only when the line, lower-cased,
// contains the opener; a value without its closing quote gives none.
std::optional<std::string_view> tvg_id_of(std::string_view line)
{
    auto *b = reinterpret_cast<const unsigned char *>(line.data());
    auto *e = b + line.size();
    bool present = false;
    for (auto *p = b; p + 8 <= e; ++p) {
        if ((*p | 0x20) == 't' && tvg_id_opener_at(p, e, true)) {
            present = true;
            break;
        }
    }
    if (!present)
        return std::nullopt;
    for (auto *p = b; p < e; ++p) {
        if ((*p | 0x20) != 't')
            continue;
        const size_t n = tvg_id_opener_at(p, e, false);
        if (!n)
            continue;
        const auto *v = reinterpret_cast<const char *>(p + n);
        const std::string_view rest(v, size_t(reinterpret_cast<const char *>(e) - v));
        const size_t quote = rest.find('"');
        if (quote == std::string_view::npos)
            return std::nullopt;
        return rest.substr(0, quote);
    }
    return std::nullopt;
}

inline QString text_of(std::string_view v)
{
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

inline std::optional<QString> text_of(const std::optional<std::string_view> &v)
{
    if (!v)
        return std::nullopt;
    return text_of(*v);
}

struct Pending
{
    // Views into the input; turned into texts once, when the first address
    // line needs them.
    std::optional<std::string_view> name, logo, tvg_id;
    std::optional<QString> category;
    bool converted = false;
    std::optional<QString> name_text, logo_text, tvg_id_text;

    void convert()
    {
        if (converted)
            return;
        name_text = text_of(name);
        logo_text = text_of(logo);
        tvg_id_text = text_of(tvg_id);
        converted = true;
    }
};

class Parser
{
public:
    explicit Parser(std::string_view data)
        : data_(data)
    { }

    void run(ChannelList &out)
    {
        // About one channel per 256 bytes in real playlists; grow geometrically
        // when appending piece by piece.
        const qsizetype wanted = out.size() + qsizetype(data_.size() / 256);
        if (wanted > out.capacity())
            out.reserve(std::max(wanted, out.capacity() + out.capacity() / 2));
        auto *p = reinterpret_cast<const unsigned char *>(data_.data());
        auto *end = p + data_.size();
        while (p < end) {
            // Find the end of the line and the start of the next one.
            const unsigned char *q = p;
            const unsigned char *next = end;
            const unsigned char *line_end = end;
            while (q < end) {
                if (!BREAK_START.t[*q]) {
                    ++q;
                    continue;
                }
                const unsigned char c = *q;
                if (c == 0xC2) {
                    if (q + 1 < end && q[1] == 0x85) {
                        line_end = q;
                        next = q + 2;
                        break;
                    }
                    ++q;
                    continue;
                }
                if (c == 0xE2) {
                    if (q + 2 < end && q[1] == 0x80 && (q[2] == 0xA8 || q[2] == 0xA9)) {
                        line_end = q;
                        next = q + 3;
                        break;
                    }
                    ++q;
                    continue;
                }
                line_end = q;
                next = (c == '\r' && q + 1 < end && q[1] == '\n') ? q + 2 : q + 1;
                break;
            }
            handle_line(
                std::string_view(reinterpret_cast<const char *>(p), size_t(line_end - p)), out);
            p = next;
        }
    }

private:
    void handle_line(std::string_view raw, ChannelList &out)
    {
        if (raw.empty())
            return;
        // Only lines whose first visible characters are "#EXTINF" or "http" matter.
        const unsigned char first = static_cast<unsigned char>(raw.front());
        if (first != '#' && first != 'h' && !is_ascii_space(first) && first < 0x80)
            return;
        const std::string_view line = strip(raw);
        if (line.size() >= 7 && line.compare(0, 7, "#EXTINF") == 0) {
            extinf(line);
        } else if (line.size() >= 4 && line.compare(0, 4, "http") == 0) {
            pending_.convert();
            out.append(Channel { pending_.name_text, text_of(line), pending_.category,
                pending_.logo_text, pending_.tvg_id_text });
        }
    }

    void extinf(std::string_view line)
    {
        Pending p;
        p.name = attribute(line, "tvg-name=\"");
        if (!p.name) {
            const size_t comma = line.rfind(',');
            p.name = comma == std::string_view::npos ? line : line.substr(comma + 1);
        }
        const auto group = attribute(line, "group-title=\"");
        p.category = pooled(group ? strip(*group) : std::string_view());
        p.logo = attribute(line, "tvg-logo=\"");
        p.tvg_id = tvg_id_of(line);
        pending_ = std::move(p);
    }

    const QString &pooled(std::string_view category)
    {
        if (last_category_ && *last_category_key_ == category)
            return *last_category_;
        auto it = pool_.find(category);
        if (it == pool_.end())
            it = pool_.emplace(category, text_of(category)).first;
        last_category_key_ = &it->first;
        last_category_ = &it->second;
        return it->second;
    }

    std::string_view data_;
    Pending pending_;
    std::unordered_map<std::string_view, QString> pool_;
    const std::string_view *last_category_key_ = nullptr;
    const QString *last_category_ = nullptr;
};

} // namespace

ChannelList parse_m3u(std::string_view utf8)
{
    ChannelList out;
    Parser(utf8).run(out);
    return out;
}

void parse_m3u(std::string_view utf8, ChannelList &out)
{
    Parser(utf8).run(out);
}

ChannelList parse_m3u(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return parse_m3u(std::string_view(utf8.constData(), size_t(utf8.size())));
}
