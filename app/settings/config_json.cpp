#include "config_json.h"

#include "text_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace settings {

namespace {

std::pair<long long, long long> position_of(const char *s, size_t at)
{
    return textrules::line_column(std::string_view(s, at), at);
}

// The members of an object being read. The library's object grows by copying
// its members (a member's name is constant, so it cannot be moved), so each
// key read after a list of a million favourites would copy the list; gathered
// here, they move into storage of exactly their number. A key given twice
// keeps the last value at the first key's place.
template <typename Value> class Members
{
public:
    void add(std::string key, Value value)
    {
        if (const std::optional<size_t> at = find(key)) {
            list_[*at].second = std::move(value);
            return;
        }
        list_.emplace_back(std::move(key), std::move(value));
        // Looked up by name past a few members: an object of many keys
        // would otherwise compare each with all before it.
        if (list_.size() == INDEX_FROM)
            for (size_t k = 0; k < list_.size(); ++k)
                index_.emplace(list_[k].first, k);
        else if (list_.size() > INDEX_FROM)
            index_.emplace(list_.back().first, list_.size() - 1);
    }

    void move_into(Json &obj)
    {
        auto &storage = obj.get_ref<Json::object_t &>();
        storage.reserve(list_.size());
        for (auto &[key, value] : list_)
            storage.emplace_back(std::move(key), std::move(value));
    }

    std::vector<std::pair<std::string, Value>> &list() { return list_; }

private:
    static constexpr size_t INDEX_FROM = 16;

    std::optional<size_t> find(const std::string &key) const
    {
        if (list_.size() < INDEX_FROM) {
            for (size_t k = 0; k < list_.size(); ++k)
                if (list_[k].first == key)
                    return k;
            return std::nullopt;
        }
        const auto it = index_.find(key);
        return it == index_.end() ? std::nullopt : std::optional<size_t>(it->second);
    }

    std::vector<std::pair<std::string, Value>> list_;
    std::unordered_map<std::string, size_t> index_;
};

// Where a top-level member's value lies, and how many values it holds.
struct Span
{
    qsizetype begin = 0, end = 0;
    long long values = 0;
};
using Spans = Members<Span>;

class Parser
{
public:
    explicit Parser(const QByteArray &text)
        : s_(text.constData())
        , n_(size_t(text.size()))
    { }

    Json parse_document()
    {
        skip_ws();
        Json v = parse_value();
        skip_ws();
        if (i_ != n_)
            fail("Extra data");
        return v;
    }

    // Checks the whole text as parse_document does, but keeps only the
    // top-level member `key` of an object.
    JsonMember parse_member(const std::string &key)
    {
        only_ = &key;
        skip_ws();
        JsonMember out;
        out.is_object = i_ < n_ && s_[i_] == '{';
        skipping_ = out.is_object ? 0 : 1;
        parse_value();
        skip_ws();
        if (i_ != n_)
            fail("Extra data");
        out.value = std::move(member_);
        return out;
    }

    // Checks the whole text as parse_document does, keeping no value: where
    // each top-level member's value lies.
    std::vector<JsonMemberText> parse_spans()
    {
        skip_ws();
        if (i_ >= n_ || s_[i_] != '{')
            fail("Expecting an object");
        Spans spans;
        spans_ = &spans;
        parse_value();
        skip_ws();
        if (i_ != n_)
            fail("Extra data");
        std::vector<JsonMemberText> out;
        out.reserve(spans.list().size());
        for (auto &[key, at] : spans.list())
            out.push_back({ std::move(key), at.begin, at.end, at.values });
        return out;
    }

private:
    [[noreturn]] void fail(const char *what, JsonError::Kind kind = JsonError::Kind::Syntax) const
    {
        const auto [line, column] = position_of(s_, std::min(i_, n_));
        throw JsonError(kind,
            std::string(what) + ": line " + std::to_string(line) + " column "
                + std::to_string(column) + " (char " + std::to_string(i_) + ")",
            line, column);
    }

    void skip_ws()
    {
        while (i_ < n_ && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }

    bool match(const char *word)
    {
        size_t k = 0;
        while (word[k]) {
            if (i_ + k >= n_ || s_[i_ + k] != word[k])
                return false;
            ++k;
        }
        i_ += k;
        return true;
    }

    Json parse_value()
    {
        if (i_ >= n_)
            fail("Expecting value");
        // Skipped values count too: they cost the reading as much.
        if (++values_ > JSON_MAX_VALUES)
            fail("Too many values", JsonError::Kind::TooManyValues);
        const char c = s_[i_];
        if (c == '{')
            return parse_object();
        if (c == '[')
            return parse_array();
        if (c == '"')
            return Json(parse_string());
        if (match("true"))
            return Json(true);
        if (match("false"))
            return Json(false);
        if (match("null"))
            return Json(nullptr);
        if (match("NaN"))
            return Json(std::numeric_limits<double>::quiet_NaN());
        if (match("Infinity"))
            return Json(std::numeric_limits<double>::infinity());
        if (match("-Infinity"))
            return Json(-std::numeric_limits<double>::infinity());
        if (c == '-' || (c >= '0' && c <= '9'))
            return parse_number();
        fail("Expecting value");
    }

    // Each nested object or array costs a stack frame: a file of nothing but
    // brackets must fail as unusable, not overflow the stack.
    void enter()
    {
        if (++depth_ > JSON_MAX_DEPTH)
            fail("Too deeply nested", JsonError::Kind::TooDeep);
    }

    Json parse_object()
    {
        enter();
        ++i_; // {
        Json obj = Json::object();
        Members<Json> members;
        skip_ws();
        if (i_ < n_ && s_[i_] == '}') {
            ++i_;
            --depth_;
            return obj;
        }
        for (;;) {
            skip_ws();
            if (i_ >= n_ || s_[i_] != '"')
                fail("Expecting property name enclosed in double quotes");
            std::string key = parse_string();
            skip_ws();
            if (i_ >= n_ || s_[i_] != ':')
                fail("Expecting ':' delimiter");
            ++i_;
            skip_ws();
            if (spans_ && depth_ == 1) {
                const size_t begin = i_;
                const long long values_before = values_;
                ++skipping_;
                parse_value();
                --skipping_;
                spans_->add(
                    std::move(key), { qsizetype(begin), qsizetype(i_), values_ - values_before });
            } else if (only_ && depth_ == 1) {
                const bool wanted = key == *only_;
                skipping_ += wanted ? 0 : 1;
                Json v = parse_value();
                skipping_ -= wanted ? 0 : 1;
                if (wanted)
                    member_ = std::move(v);
            } else if (skipping_) {
                parse_value();
            } else {
                members.add(std::move(key), parse_value());
            }
            skip_ws();
            if (i_ < n_ && s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (i_ < n_ && s_[i_] == '}') {
                ++i_;
                --depth_;
                members.move_into(obj);
                return obj;
            }
            fail("Expecting ',' delimiter");
        }
    }

    Json parse_array()
    {
        enter();
        ++i_; // [
        Json arr = Json::array();
        skip_ws();
        if (i_ < n_ && s_[i_] == ']') {
            ++i_;
            --depth_;
            return arr;
        }
        for (;;) {
            skip_ws();
            if (skipping_)
                parse_value();
            else
                arr.push_back(parse_value());
            skip_ws();
            if (i_ < n_ && s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (i_ < n_ && s_[i_] == ']') {
                ++i_;
                --depth_;
                return arr;
            }
            fail("Expecting ',' delimiter");
        }
    }

    int hex4()
    {
        if (i_ + 4 > n_)
            fail("Invalid \\uXXXX escape");
        int v = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = textrules::hex_value(s_[i_ + size_t(k)]);
            if (d < 0)
                fail("Invalid \\uXXXX escape");
            v = v * 16 + d;
        }
        i_ += 4;
        return v;
    }

    static void append_utf8(std::string &out, char32_t cp)
    {
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }

    std::string parse_string()
    {
        ++i_; // opening quote
        // Most texts hold no escape: taken whole, they get exactly the room
        // they need instead of what growing one letter at a time leaves.
        size_t end = i_;
        while (end < n_ && s_[end] != '"' && s_[end] != '\\'
            && static_cast<unsigned char>(s_[end]) >= 0x20)
            ++end;
        std::string out(s_ + i_, end - i_);
        i_ = end;
        for (;;) {
            if (i_ >= n_)
                fail("Unterminated string starting at");
            const unsigned char c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                ++i_;
                return out;
            }
            if (c < 0x20)
                fail("Invalid control character at");
            if (c != '\\') {
                out.push_back(char(c));
                ++i_;
                continue;
            }
            ++i_;
            if (i_ >= n_)
                fail("Unterminated string starting at");
            const char e = s_[i_++];
            switch (e) {
            case '"':
                out.push_back('"');
                break;
            case '\\':
                out.push_back('\\');
                break;
            case '/':
                out.push_back('/');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'u': {
                char32_t cp = char32_t(hex4());
                if (cp >= 0xD800 && cp <= 0xDBFF && i_ + 6 <= n_ && s_[i_] == '\\'
                    && s_[i_ + 1] == 'u') {
                    const size_t save = i_;
                    i_ += 2;
                    const int low = hex4();
                    if (low >= 0xDC00 && low <= 0xDFFF)
                        cp = 0x10000 + ((cp - 0xD800) << 10) + char32_t(low - 0xDC00);
                    else
                        i_ = save;
                }
                // A lone surrogate has no UTF-8 form; it becomes U+FFFD.
                if (cp >= 0xD800 && cp <= 0xDFFF)
                    cp = 0xFFFD;
                append_utf8(out, cp);
                break;
            }
            default:
                --i_;
                fail("Invalid \\escape");
            }
        }
    }

    Json parse_number()
    {
        const size_t start = i_;
        if (s_[i_] == '-')
            ++i_;
        if (i_ >= n_ || !(s_[i_] >= '0' && s_[i_] <= '9')) {
            i_ = start;
            fail("Expecting value");
        }
        if (s_[i_] == '0') {
            ++i_;
        } else {
            while (i_ < n_ && s_[i_] >= '0' && s_[i_] <= '9')
                ++i_;
        }
        bool is_float = false;
        if (i_ + 1 < n_ && s_[i_] == '.' && s_[i_ + 1] >= '0' && s_[i_ + 1] <= '9') {
            is_float = true;
            i_ += 1;
            while (i_ < n_ && s_[i_] >= '0' && s_[i_] <= '9')
                ++i_;
        }
        if (i_ < n_ && (s_[i_] == 'e' || s_[i_] == 'E')) {
            size_t k = i_ + 1;
            if (k < n_ && (s_[k] == '+' || s_[k] == '-'))
                ++k;
            if (k < n_ && s_[k] >= '0' && s_[k] <= '9') {
                is_float = true;
                while (k < n_ && s_[k] >= '0' && s_[k] <= '9')
                    ++k;
                i_ = k;
            }
        }
        const char *b = s_ + start;
        const char *e = s_ + i_;
        if (!is_float) {
            long long v = 0;
            auto r = std::from_chars(b, e, v);
            if (r.ec == std::errc() && r.ptr == e)
                return Json(v);
            unsigned long long u = 0;
            auto ru = std::from_chars(b, e, u);
            if (ru.ec == std::errc() && ru.ptr == e)
                return Json(u);
            // Wider than 64 bits: kept as the nearest double.
        }
        double d = 0;
        auto r = std::from_chars(b, e, d);
        if (r.ec == std::errc::result_out_of_range) {
            // Too large is infinite; too small (1e-400) is zero, keeping its sign.
            const bool negative = *b == '-';
            if (too_small(b, e))
                d = negative ? -0.0 : 0.0;
            else
                d = negative ? -HUGE_VAL : HUGE_VAL;
        } else if (r.ec != std::errc()) {
            fail("Expecting value");
        }
        return Json(d);
    }

    // For a number out of the double range: whether its first significant
    // digit lies right of the decimal point once the exponent is applied.
    static bool too_small(const char *b, const char *e)
    {
        const char *p = b + (*b == '-' ? 1 : 0);
        long long place = 0; // decimal place of the first significant digit
        bool found = false, after_point = false;
        long long zeros_after_point = 0;
        for (; p < e && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.') {
                after_point = true;
            } else if (!found && *p == '0') {
                zeros_after_point += after_point ? 1 : 0;
            } else if (!found) {
                found = true;
                place = after_point ? -zeros_after_point : 1;
            } else if (!after_point) {
                ++place;
            }
        }
        long long exponent = 0;
        if (p < e) {
            const char *x = p + 1;
            const bool minus = *x == '-';
            if (*x == '+' || *x == '-')
                ++x;
            if (std::from_chars(x, e, exponent).ec == std::errc::result_out_of_range)
                return minus;
            exponent = minus ? -exponent : exponent;
        }
        return place + exponent <= 0;
    }

    const char *s_;
    size_t n_;
    size_t i_ = 0;
    int depth_ = 0;
    long long values_ = 0;
    // Inside a value that is checked but not kept.
    int skipping_ = 0;
    // parse_member: the top-level member kept, and its value.
    const std::string *only_ = nullptr;
    std::optional<Json> member_;
    // parse_spans: where the top-level members' values lie.
    Spans *spans_ = nullptr;
};

// Decodes one UTF-8 sequence at s[i]; returns the code point or -1.
long decode_utf8(std::string_view s, size_t &i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int len;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return -1;
    }
    if (i + size_t(len) > s.size())
        return -1;
    for (int k = 1; k < len; ++k) {
        const unsigned char cc = byte(i + size_t(k));
        if ((cc & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) | (cc & 0x3F);
    }
    static const char32_t min_for_len[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (cp < min_for_len[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    i += size_t(len);
    return long(cp);
}

// The text of a value (QByteArray), or only its size (ByteCount): one
// writer serves both, so the size is that of the text to the byte.
struct ByteCount
{
    qint64 size = 0;
    void push_back(char) { ++size; }
    void append(qsizetype n, char) { size += qint64(n); }
    void append(const char *, qsizetype n) { size += qint64(n); }
    ByteCount &operator+=(const char *s)
    {
        size += qint64(std::strlen(s));
        return *this;
    }
    ByteCount &operator+=(const QByteArray &s)
    {
        size += qint64(s.size());
        return *this;
    }
};

template <typename Out> void write_escaped(Out &out, const std::string &s)
{
    static const char hex[] = "0123456789abcdef";
    const auto u4 = [&](unsigned v) {
        out += "\\u";
        out.push_back(hex[(v >> 12) & 0xF]);
        out.push_back(hex[(v >> 8) & 0xF]);
        out.push_back(hex[(v >> 4) & 0xF]);
        out.push_back(hex[v & 0xF]);
    };
    const auto plain = [](char c) { return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\'; };
    out.push_back('"');
    size_t i = 0;
    while (i < s.size()) {
        // Runs of letters written as they are go over at once.
        size_t run = i;
        while (run < s.size() && plain(s[run]))
            ++run;
        if (run > i) {
            out.append(s.data() + i, qsizetype(run - i));
            i = run;
            continue;
        }
        const long cp = decode_utf8(s, i);
        if (cp < 0)
            throw JsonError(JsonError::Kind::NotWritable, "text is not valid UTF-8");
        switch (cp) {
        case '"':
            out += "\\\"";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\b':
            out += "\\b";
            continue;
        case '\f':
            out += "\\f";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (cp >= 0x20 && cp <= 0x7E) {
            out.push_back(char(cp));
        } else if (cp < 0x10000) {
            u4(unsigned(cp));
        } else {
            const unsigned v = unsigned(cp) - 0x10000;
            u4(0xD800 + (v >> 10));
            u4(0xDC00 + (v & 0x3FF));
        }
    }
    out.push_back('"');
}

template <typename Out> void write_float(Out &out, double v)
{
    // JSON has no NaN or infinities, and strict readers refuse the bare
    // words: null, which every reader of a number takes as its default as
    // it takes those (number_of).
    if (!std::isfinite(v))
        out += "null";
    else
        out += textrules::float_repr(v).toLatin1();
}

// Pieces of the text are handed on at about this size.
constexpr size_t WRITE_PIECE_BYTES = size_t(1) << 20;

// Where the text goes: all of it into `out`, or, with a sink, handed on in
// pieces as it grows, a held value's text from where it lies.
struct Writer
{
    QByteArray out;
    const JsonSink *sink = nullptr;
    long long values = 0; // the values written, those inside held values included

    void flush()
    {
        if (sink && !out.isEmpty()) {
            (*sink)(std::string_view(out.constData(), size_t(out.size())));
            out.resize(0); // keeps its room for the next piece
        }
    }
    void flush_if_large()
    {
        if (sink && size_t(out.size()) >= WRITE_PIECE_BYTES)
            flush();
    }
    void put(std::string_view piece)
    {
        if (sink && piece.size() >= WRITE_PIECE_BYTES) {
            flush();
            (*sink)(piece);
        } else {
            out.append(piece.data(), qsizetype(piece.size()));
            flush_if_large();
        }
    }
};

// A held value's text, written at the top level, laid out at `depth`: a
// line break in it is always one of the layout's (a text's own are escaped).
template <typename W> void write_held(W &w, std::string_view text, int depth, const char *nl)
{
    size_t from = 0;
    for (size_t at; (at = text.find('\n', from)) != std::string_view::npos; from = at + 1) {
        w.put(text.substr(from, at - from));
        w.out += nl;
        w.out.append(qsizetype(depth) * 2, ' ');
    }
    w.put(text.substr(from));
}

// Only the size of what a Writer would write (dumped_size).
struct SizeWriter
{
    ByteCount out;
    long long values = 0;

    void flush_if_large() { }
    void put(std::string_view piece) { out.size += qint64(piece.size()); }
};

// How many values the text of a held value holds.
std::uint64_t held_values_inside(const Json &held);

template <typename Out> void indent(Out &out, int depth, const char *nl)
{
    out += nl;
    out.append(qsizetype(depth) * 2, ' ');
}

template <typename W> void write_value(W &w, const Json &v, int depth, const char *nl);

// A list's elements, each written in the form `element_form` gives it.
template <typename W, typename List, typename Form>
void write_array(W &w, const List &v, int depth, const char *nl, Form &&element_form)
{
    auto &out = w.out;
    if (v.empty()) {
        out += "[]";
        return;
    }
    out.push_back('[');
    for (size_t k = 0; k < v.size(); ++k) {
        if (k)
            out.push_back(',');
        indent(out, depth + 1, nl);
        write_value(w, element_form(v[k]), depth + 1, nl);
        w.flush_if_large();
    }
    indent(out, depth, nl);
    out.push_back(']');
}

// An object's members, with `verbatim` ones put in at their places, and
// each of its own in the form `form` gives when there is one.
template <typename W>
void write_members(W &w, const Json &v, int depth, const char *nl,
    const std::vector<VerbatimMember> &verbatim = {}, const MemberForm *form = nullptr,
    const MemberForm *list_form = nullptr)
{
    auto &out = w.out;
    const size_t count = v.size() + verbatim.size();
    if (count == 0) {
        out += "{}";
        return;
    }
    out.push_back('{');
    auto it = v.begin();
    auto kept = verbatim.begin();
    for (size_t place = 0; place < count; ++place) {
        if (place)
            out.push_back(',');
        indent(out, depth + 1, nl);
        if (kept != verbatim.end() && (kept->place == place || it == v.end())) {
            write_escaped(out, kept->key);
            out += ": ";
            if (kept->list) {
                ++w.values;
                Json scratch;
                write_array(
                    w, *kept->list, depth + 1, nl, [&](const Json &element) -> const Json & {
                        return list_form ? (*list_form)(kept->key, element, true, scratch)
                                         : element;
                    });
            } else {
                w.put(std::string_view(kept->text.data(), size_t(kept->text.size())));
                w.values += kept->values;
            }
            w.flush_if_large();
            ++kept;
            continue;
        }
        write_escaped(out, it.key());
        out += ": ";
        if (!form) {
            write_value(w, it.value(), depth + 1, nl);
        } else if (it.value().is_array()) {
            ++w.values;
            Json scratch;
            write_array(w, it.value(), depth + 1, nl, [&](const Json &element) -> const Json & {
                return (*form)(it.key(), element, true, scratch);
            });
        } else {
            Json scratch;
            write_value(w, (*form)(it.key(), it.value(), false, scratch), depth + 1, nl);
        }
        w.flush_if_large();
        ++it;
    }
    indent(out, depth, nl);
    out.push_back('}');
}

template <typename W> void write_value(W &w, const Json &v, int depth, const char *nl)
{
    ++w.values;
    auto &out = w.out;
    switch (v.type()) {
    case Json::value_t::object:
        write_members(w, v, depth, nl);
        return;
    case Json::value_t::array:
        write_array(w, v, depth, nl, [](const Json &element) -> const Json & { return element; });
        return;
    case Json::value_t::string:
        write_escaped(out, v.get_ref<const std::string &>());
        return;
    case Json::value_t::boolean:
        out += v.get<bool>() ? "true" : "false";
        return;
    case Json::value_t::number_integer:
        out += QByteArray::number(qlonglong(v.get<std::int64_t>()));
        return;
    case Json::value_t::number_unsigned:
        out += QByteArray::number(qulonglong(v.get<std::uint64_t>()));
        return;
    case Json::value_t::number_float:
        write_float(out, v.get<double>());
        return;
    case Json::value_t::null:
    case Json::value_t::discarded:
        out += "null";
        return;
    case Json::value_t::binary:
        if (!is_held(v))
            throw JsonError(
                JsonError::Kind::NotWritable, "binary values cannot be written as JSON");
        write_held(w, held_text(v), depth, nl);
        w.values += (long long)held_values_inside(v) - 1;
        return;
    }
}

} // namespace

namespace {

void check_text(const QByteArray &utf8)
{
    if (utf8.startsWith("\xEF\xBB\xBF"))
        throw JsonError(JsonError::Kind::ByteOrderMark,
            "Unexpected UTF-8 BOM (decode using utf-8-sig): line 1 column 1 (char 0)", 1, 1);
    // The whole text must be UTF-8, strings or not; checked where it lies,
    // a settings file can be hundreds of MB. A NUL byte is UTF-8 but never
    // JSON: it tells a binary file from a text with a mistake in it.
    const std::string_view all(utf8.constData(), size_t(utf8.size()));
    size_t i = 0;
    while (i < all.size()) {
        const size_t at = i;
        if (all[i] == '\0' || decode_utf8(all, i) < 0) {
            const auto [line, column] = position_of(all.data(), at);
            throw JsonError(JsonError::Kind::NotText,
                (all[at] == '\0' ? "NUL byte at position "
                                 : "'utf-8' codec can't decode byte at position ")
                    + std::to_string(at),
                line, column);
        }
    }
}

} // namespace

Json parse_json(const QByteArray &utf8)
{
    check_text(utf8);
    return Parser(utf8).parse_document();
}

JsonMember parse_json_member(const QByteArray &utf8, const std::string &key)
{
    check_text(utf8);
    return Parser(utf8).parse_member(key);
}

namespace {

// The whole document, its members that did not change copied from the file:
// one way for the write and for its measure, so the two never disagree.
template <typename W>
void write_document(W &w, const Json &doc, const std::vector<VerbatimMember> &verbatim, bool crlf,
    const MemberForm *list_form = nullptr)
{
    if (verbatim.empty()) {
        write_value(w, doc, 0, crlf ? "\r\n" : "\n");
        return;
    }
    if (!doc.is_object())
        throw JsonError(JsonError::Kind::NotWritable, "only an object takes members");
    ++w.values;
    write_members(w, doc, 0, crlf ? "\r\n" : "\n", verbatim, nullptr, list_form);
}

} // namespace

QByteArray dump_json(const Json &doc, bool crlf, long long *values)
{
    // Written where it is handed out: a text of a few hundred MB is not
    // copied once more.
    Writer w;
    write_value(w, doc, 0, crlf ? "\r\n" : "\n");
    if (values)
        *values = w.values;
    return std::move(w.out);
}

void dump_json(const Json &doc, bool crlf, const JsonSink &sink, long long *values)
{
    dump_json(doc, std::vector<VerbatimMember>(), crlf, sink, values);
}

void dump_json(const Json &doc, const std::vector<VerbatimMember> &verbatim, bool crlf,
    const JsonSink &sink, long long *values, const MemberForm *list_form)
{
    Writer w;
    w.sink = &sink;
    write_document(w, doc, verbatim, crlf, list_form);
    w.flush();
    if (values)
        *values = w.values;
}

void dump_json(const Json &doc, const std::vector<VerbatimMember> &verbatim, const MemberForm &form,
    bool crlf, const JsonSink &sink, long long *values)
{
    if (!doc.is_object())
        throw JsonError(JsonError::Kind::NotWritable, "only an object takes members");
    Writer w;
    w.sink = &sink;
    ++w.values;
    write_members(w, doc, 0, crlf ? "\r\n" : "\n", verbatim, &form, &form);
    w.flush();
    if (values)
        *values = w.values;
}

QByteArray dump_json(const Json &doc, const std::vector<VerbatimMember> &verbatim, bool crlf)
{
    QByteArray out;
    dump_json(doc, verbatim, crlf,
        [&](std::string_view piece) { out.append(piece.data(), qsizetype(piece.size())); });
    return out;
}

namespace {

// The texts of this run's held values, each once. A held value is the number
// of its text here, so that the copies readers make of what holds it (a map
// read whole, the snapshot of a save) copy eight bytes, not the text. A text
// is kept until the program ends: the same value read again (each merge reads
// the file) finds its own.
class HeldTexts
{
public:
    struct Held
    {
        std::string text;
        std::uint64_t values; // the values the text holds, for the writer's count
    };

    std::uint64_t add(std::string &&text, std::uint64_t values)
    {
        const size_t hash = std::hash<std::string_view>()(text);
        std::lock_guard<std::mutex> guard(mutex_);
        const auto [from, to] = by_hash_.equal_range(hash);
        for (auto it = from; it != to; ++it)
            if (texts_[it->second]->text == text)
                return it->second;
        texts_.push_back(std::make_unique<const Held>(Held { std::move(text), values }));
        by_hash_.emplace(hash, texts_.size() - 1);
        return texts_.size() - 1;
    }
    const Held *find(std::uint64_t id) const
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return id < texts_.size() ? texts_[id].get() : nullptr;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<const Held>> texts_; // by number
    std::unordered_multimap<size_t, std::uint64_t> by_hash_;
};

HeldTexts &held_texts()
{
    static HeldTexts texts;
    return texts;
}

constexpr size_t HELD_ID_BYTES = sizeof(std::uint64_t);

} // namespace

Json held_value(const Json &value)
{
    if (is_held(value))
        return value;
    Writer w;
    write_value(w, value, 0, "\n");
    const std::uint64_t id = held_texts().add(w.out.toStdString(), std::uint64_t(w.values));
    std::vector<std::uint8_t> bytes(HELD_ID_BYTES);
    std::memcpy(bytes.data(), &id, HELD_ID_BYTES);
    return Json::binary(std::move(bytes), HELD_VALUE_SUBTYPE);
}

bool is_held(const Json &value)
{
    if (!value.is_binary())
        return false;
    const Json::binary_t &b = value.get_binary();
    return b.has_subtype() && b.subtype() == HELD_VALUE_SUBTYPE && b.size() == HELD_ID_BYTES;
}

namespace {

const HeldTexts::Held *held_entry(const Json &value)
{
    if (!is_held(value))
        return nullptr;
    std::uint64_t id = 0;
    std::memcpy(&id, value.get_binary().data(), HELD_ID_BYTES);
    return held_texts().find(id);
}

std::uint64_t held_values_inside(const Json &held)
{
    const HeldTexts::Held *entry = held_entry(held);
    return entry ? entry->values : 1;
}

} // namespace

std::string_view held_text(const Json &value)
{
    const HeldTexts::Held *held = held_entry(value);
    return held ? std::string_view(held->text) : std::string_view();
}

qint64 dumped_size(const Json &doc, bool crlf)
{
    SizeWriter w;
    write_value(w, doc, 0, crlf ? "\r\n" : "\n");
    return w.out.size;
}

qint64 dumped_size(const Json &doc, const std::vector<VerbatimMember> &verbatim, bool crlf,
    long long *values, const MemberForm *list_form)
{
    SizeWriter w;
    write_document(w, doc, verbatim, crlf, list_form);
    if (values)
        *values = w.values;
    return w.out.size;
}

void set_member(Json &obj, const std::string &key, Json value)
{
    if (!obj.is_object())
        obj = Json::object();
    auto &storage = obj.get_ref<Json::object_t &>();
    for (auto &member : storage)
        if (member.first == key) {
            member.second = std::move(value);
            return;
        }
    if (storage.size() == storage.capacity()) {
        Json::object_t grown;
        grown.reserve(std::max<size_t>(8, storage.size() * 2));
        for (auto &member : storage)
            grown.emplace_back(member.first, std::move(member.second));
        storage.swap(grown);
    }
    storage.emplace_back(key, std::move(value));
}

std::vector<JsonMemberText> json_member_texts(const QByteArray &utf8)
{
    check_text(utf8);
    return Parser(utf8).parse_spans();
}

} // namespace settings
