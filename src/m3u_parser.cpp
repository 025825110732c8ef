#include "m3u_parser.h"

#include "text_caps.h"
#include "text_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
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

} // namespace

// Builds the channels of pieces of one shared text.
class M3uParser
{
public:
    explicit M3uParser(const ChannelTextPtr &text)
        : text_(text)
        , base_(text->utf8.data())
    { }

    size_t text_size() const { return text_->utf8.size(); }

    // False when it stopped because `out` holds more than `max_size` channels.
    bool run(size_t begin, size_t end_at, ChannelList &out,
        qsizetype max_size = std::numeric_limits<qsizetype>::max())
    {
        // About one channel per 256 bytes in real playlists; grow geometrically
        // when appending piece by piece.
        const qsizetype wanted = std::min(
            out.size() + qsizetype((end_at - begin) / 256), std::max(max_size, out.size()) + 1);
        if (wanted > out.capacity())
            out.reserve(std::max(wanted, out.capacity() + out.capacity() / 2));
        auto *p = reinterpret_cast<const unsigned char *>(base_ + begin);
        auto *end = reinterpret_cast<const unsigned char *>(base_ + end_at);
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
            if (out.size() > max_size)
                return false;
            p = next;
        }
        return true;
    }

private:
    using Span = Channel::Span;

    Span span_of(std::string_view v) const
    {
        return { std::uint32_t(v.data() - base_), std::uint32_t(v.size()) };
    }
    Span span_of(const std::optional<std::string_view> &v) const
    {
        return v ? span_of(*v) : Span {};
    }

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
            Channel ch;
            ch.text_ = text_;
            ch.url_ = span_of(line);
            ch.name_ = pending_.name_;
            ch.logo_ = pending_.logo_;
            ch.tvg_id_ = pending_.tvg_id_;
            if (pending_.category_ == UNPOOLED)
                pending_.category_ = pooled(pending_group_);
            ch.category_ = pending_.category_;
            out.append(std::move(ch));
        }
    }

    void extinf(std::string_view line)
    {
        std::optional<std::string_view> name = attribute(line, "tvg-name=\"");
        if (!name) {
            const size_t comma = line.rfind(',');
            name = comma == std::string_view::npos ? line : line.substr(comma + 1);
        }
        const auto group = attribute(line, "group-title=\"");
        pending_.name_ = span_of(textcaps::capped_utf8(*name, textcaps::NAME_MAX_CHARS));
        // Pooled with its first channel: "#EXTINF" lines without an address
        // add nothing to the pool.
        pending_group_ = group
            ? strip(textcaps::capped_utf8(strip(*group), textcaps::NAME_MAX_CHARS))
            : std::string_view();
        pending_.category_ = UNPOOLED;
        // An address too long to be one is no logo.
        std::optional<std::string_view> logo = attribute(line, "tvg-logo=\"");
        if (logo && !textcaps::address_fits_utf8(*logo))
            logo.reset();
        pending_.logo_ = span_of(logo);
        pending_.tvg_id_ = span_of(tvg_id_of(line));
    }

    qint32 pooled(std::string_view category)
    {
        if (last_category_ >= 0 && last_category_key_ == category)
            return last_category_;
        ChannelText &t = *text_;
        auto it = t.category_index.find(category);
        if (it == t.category_index.end()) {
            t.categories.append(textrules::from_utf8(category));
            it = t.category_index.emplace(category, qint32(t.categories.size() - 1)).first;
        }
        last_category_key_ = it->first;
        last_category_ = it->second;
        return last_category_;
    }

    ChannelTextPtr text_;
    const char *base_;
    static constexpr qint32 UNPOOLED = -2;
    // The values of the last "#EXTINF" line, as a channel without address;
    // its category is UNPOOLED until a channel takes pending_group_.
    Channel pending_;
    std::string_view pending_group_;
    std::string_view last_category_key_;
    qint32 last_category_ = -1;
};

// ---- Channel -------------------------------------------------------------------

Channel::Channel(const std::optional<QString> &name, const QString &url,
    const std::optional<QString> &category, const std::optional<QString> &logo,
    const std::optional<QString> &tvg_id)
    : text_(new ChannelText)
{
    std::string &utf8 = text_->utf8;
    const auto add = [&utf8](const std::optional<QString> &v) -> Span {
        if (!v)
            return {};
        const QByteArray bytes = v->toUtf8();
        const Span s { std::uint32_t(utf8.size()), std::uint32_t(bytes.size()) };
        utf8.append(bytes.constData(), size_t(bytes.size()));
        return s;
    };
    url_ = add(url);
    name_ = add(name);
    logo_ = add(logo);
    tvg_id_ = add(tvg_id);
    if (category) {
        text_->categories.append(*category);
        category_ = 0;
    }
}

std::optional<QString> Channel::text_of(Span s) const
{
    if (s.size == ABSENT)
        return std::nullopt;
    if (!text_)
        return QString();
    return textrules::from_utf8(std::string_view(text_->utf8.data() + s.offset, s.size));
}

std::optional<QString> Channel::category() const
{
    if (const QString *c = category_text())
        return *c;
    return std::nullopt;
}

const QString *Channel::category_text() const
{
    if (category_ < 0 || !text_)
        return nullptr;
    return &text_->categories.at(category_);
}

bool Channel::operator==(const Channel &other) const
{
    const auto same_category = [&] {
        const QString *a = category_text();
        const QString *b = other.category_text();
        return (!a && !b) || (a && b && *a == *b);
    };
    return url_utf8() == other.url_utf8() && name_utf8() == other.name_utf8()
        && view_of(logo_) == other.view_of(other.logo_)
        && view_of(tvg_id_) == other.view_of(other.tvg_id_) && same_category();
}

// ---- Parsing -------------------------------------------------------------------

ChannelTextPtr make_channel_text(std::string &&utf8)
{
    ChannelTextPtr text(new ChannelText);
    text->utf8 = std::move(utf8);
    return text;
}

void parse_m3u_piece(const ChannelTextPtr &text, size_t begin, size_t end, ChannelList &out)
{
    const size_t limit = std::min(text->utf8.size(), size_t(UINT32_MAX - 1));
    if (begin < limit)
        M3uParser(text).run(begin, std::min(end, limit), out);
}

M3uPieceParser::M3uPieceParser(const ChannelTextPtr &text)
    : parser_(std::make_unique<M3uParser>(text))
{ }

M3uPieceParser::~M3uPieceParser() = default;

bool M3uPieceParser::parse(size_t begin, size_t end, ChannelList &out, qsizetype max_size)
{
    const size_t limit = std::min(parser_->text_size(), size_t(UINT32_MAX - 1));
    if (begin >= limit)
        return true;
    return parser_->run(begin, std::min(end, limit), out, max_size);
}

ChannelList parse_m3u(std::string &&utf8)
{
    ChannelList out;
    const ChannelTextPtr text = make_channel_text(std::move(utf8));
    parse_m3u_piece(text, 0, text->utf8.size(), out);
    return out;
}

ChannelList parse_m3u(std::string_view utf8)
{
    return parse_m3u(std::string(utf8));
}

ChannelList parse_m3u(const QString &text)
{
    return parse_m3u(text.toStdString());
}
