#include "guide_index.h"

#include "text_rules.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace guide {

namespace {

// Texts longer than this get a block of their own instead of a fresh shared one.
constexpr size_t MAX_ARENA_BLOCK = 1024 * 1024;
// Output is handed to the file in pieces of about this size.
constexpr size_t WRITE_CHUNK = 1024 * 1024;

std::runtime_error file_error(const QFile &file, const QString &path)
{
    return std::runtime_error(
        (file.errorString() + QStringLiteral(": '") + path + QLatin1Char('\'')).toStdString());
}

} // namespace

// --- storage ----------------------------------------------------------------------

const char *TextArena::add(std::string_view text)
{
    const size_t need = text.size() + 1;
    if (need > left_) {
        if (need > next_block_ / 2) {
            // A long text alone in a block: the current block stays in use.
            std::unique_ptr<char[]> block(new char[need]);
            char *p = block.get();
            std::memcpy(p, text.data(), text.size());
            p[text.size()] = '\0';
            blocks_.push_back(std::move(block));
            allocated_ += need;
            return p;
        }
        // Not zeroed: every byte is written before it is read.
        std::unique_ptr<char[]> block(new char[next_block_]);
        cursor_ = block.get();
        left_ = next_block_;
        allocated_ += next_block_;
        blocks_.push_back(std::move(block));
        next_block_ = std::min(next_block_ * 2, MAX_ARENA_BLOCK);
    }
    char *p = cursor_;
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = '\0';
    cursor_ += need;
    left_ -= need;
    return p;
}

void TextArena::adopt(TextArena &&other)
{
    for (auto &block : other.blocks_)
        blocks_.push_back(std::move(block));
    allocated_ += other.allocated_;
    other.blocks_.clear();
    other.cursor_ = nullptr;
    other.left_ = 0;
    other.allocated_ = 0;
}

QString ProgrammeList::title(qsizetype i) const
{
    return QString::fromUtf8(entries_[size_t(i)].title);
}

QString ProgrammeList::desc(qsizetype i) const
{
    const char *d = entries_[size_t(i)].desc;
    return d ? QString::fromUtf8(d) : QString();
}

GuideProgramme ProgrammeList::at(qsizetype i) const
{
    return { start(i), stop(i), title(i), desc(i) };
}

size_t GuideIndex::memory_bytes() const
{
    std::unordered_set<const void *> seen_lists;
    std::unordered_set<const void *> seen_arenas;
    size_t total = 0;
    for (qsizetype i = 0; i < lists.size(); ++i) {
        total += size_t(lists.key_at(i).size()) * 2 + 64;
        const ProgrammeListPtr &list = lists.value_at(i);
        if (!list || !seen_lists.insert(list.get()).second)
            continue;
        total += sizeof(ProgrammeList) + list->entry_bytes();
        if (list->arena() && seen_arenas.insert(list->arena().get()).second)
            total += list->arena()->allocated();
    }
    return total;
}

QString index_cache_path(const QString &xml_path)
{
    const QFileInfo info(xml_path);
    const QString name = info.fileName();
    // The last suffix only; a name without one gains the ending.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString dir = xml_path.left(xml_path.size() - name.size());
    return dir + stem + QStringLiteral(".index.json");
}

// --- writing ----------------------------------------------------------------------

namespace {

// Compact JSON with every character outside printable ASCII escaped, as the
// index cache file has always been written.
void append_number(std::string &out, double v)
{
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e16) {
        char tmp[32];
        const int n = std::snprintf(tmp, sizeof tmp, "%lld.0", static_cast<long long>(v));
        out.append(tmp, size_t(n));
    } else {
        out += textrules::float_repr(v).toStdString();
    }
}

void append_escaped(std::string &out, std::string_view s)
{
    static const char hex[] = "0123456789abcdef";
    auto u_escape = [&out](unsigned cp) {
        const char esc[6] = { '\\', 'u', hex[(cp >> 12) & 0xF], hex[(cp >> 8) & 0xF],
            hex[(cp >> 4) & 0xF], hex[cp & 0xF] };
        out.append(esc, 6);
    };
    const auto *p = reinterpret_cast<const unsigned char *>(s.data());
    const auto *end = p + s.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            // A run of plain characters in one go.
            const auto *run = p;
            while (p < end && *p >= 0x20 && *p < 0x7F && *p != '"' && *p != '\\')
                ++p;
            out.append(reinterpret_cast<const char *>(run), size_t(p - run));
            continue;
        }
        if (c < 0x80) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                u_escape(c);
                break;
            }
            ++p;
            continue;
        }
        // Texts come from QString::toUtf8 and are valid UTF-8.
        unsigned cp;
        int extra;
        if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            cp = c & 0x07;
            extra = 3;
        }
        ++p;
        for (int k = 0; k < extra && p < end; ++k, ++p)
            cp = (cp << 6) | (*p & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            u_escape(0xD800 + (cp >> 10));
            u_escape(0xDC00 + (cp & 0x3FF));
        } else {
            u_escape(cp);
        }
    }
}

void append_string(std::string &out, std::string_view utf8)
{
    out.push_back('"');
    append_escaped(out, utf8);
    out.push_back('"');
}

void append_string(std::string &out, const QString &s)
{
    const QByteArray utf8 = s.toUtf8();
    append_string(out, std::string_view(utf8.constData(), size_t(utf8.size())));
}

void append_list(std::string &out, const ProgrammeList *list)
{
    out.push_back('[');
    if (list) {
        for (qsizetype i = 0; i < list->size(); ++i) {
            const ProgrammeEntry &e = list->entry(i);
            out += i ? ",[" : "[";
            append_number(out, e.start);
            out.push_back(',');
            append_number(out, e.stop);
            out.push_back(',');
            append_string(out, std::string_view(e.title));
            out.push_back(',');
            append_string(out, std::string_view(e.desc ? e.desc : ""));
            out.push_back(']');
        }
    }
    out.push_back(']');
}

void append_text_map(std::string &out, const TextMap &map)
{
    out.push_back('{');
    for (qsizetype i = 0; i < map.size(); ++i) {
        if (i)
            out.push_back(',');
        append_string(out, map.key_at(i));
        out.push_back(':');
        append_string(out, map.value_at(i));
    }
    out.push_back('}');
}

} // namespace

void write_index_cache_file(const QString &path, const GuideIndex &index,
    const TextMap &channel_names, const TextMap &channel_logos)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw file_error(file, path);
    std::string buf;
    buf.reserve(WRITE_CHUNK + 64 * 1024);
    auto flush = [&] {
        if (!buf.empty() && file.write(buf.data(), qint64(buf.size())) != qint64(buf.size()))
            throw file_error(file, path);
        buf.clear();
    };
    buf += "{\"index\":{";
    // The keys of one channel follow each other and share a list: its text is
    // made once and written again for each of them.
    const ProgrammeList *last_list = nullptr;
    std::string list_text;
    for (qsizetype k = 0; k < index.lists.size(); ++k) {
        if (k)
            buf.push_back(',');
        append_string(buf, index.lists.key_at(k));
        buf.push_back(':');
        const ProgrammeList *list = index.lists.value_at(k).get();
        if (k == 0 || list != last_list) {
            last_list = list;
            list_text.clear();
            append_list(list_text, list);
        }
        buf += list_text;
        if (buf.size() >= WRITE_CHUNK)
            flush();
    }
    buf += "},\"channel_names\":";
    append_text_map(buf, channel_names);
    buf += ",\"channel_logos\":";
    append_text_map(buf, channel_logos);
    buf.push_back('}');
    flush();
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw file_error(file, path);
}

// --- reading ----------------------------------------------------------------------

namespace {

class CacheReader : public nlohmann::json_sax<nlohmann::json>
{
public:
    CacheReader()
        : arena_(std::make_shared<TextArena>())
        , index_(std::make_shared<GuideIndex>())
    { }

    std::string failure;
    bool seen_top = false;
    bool has_index = false;
    bool has_names = false;
    bool has_logos = false;

    IndexCacheContent finish()
    {
        unshare_id_keys();
        IndexCacheContent out;
        if (has_index)
            out.index = index_;
        if (has_names)
            out.channel_names = std::make_shared<TextMap>(std::move(names_));
        if (has_logos)
            out.channel_logos = std::make_shared<TextMap>(std::move(logos_));
        return out;
    }

    bool null() override { return scalar(Kind::Other); }
    bool boolean(bool) override { return scalar(Kind::Other); }
    bool number_integer(number_integer_t v) override { return number(double(v)); }
    bool number_unsigned(number_unsigned_t v) override { return number(double(v)); }
    bool number_float(number_float_t v, const string_t &) override { return number(v); }
    bool string(string_t &v) override
    {
        if (stack_.empty())
            return fail("the document is not an object");
        switch (top()) {
        case Ctx::Prog:
            return prog_text(v);
        case Ctx::Names:
        case Ctx::Logos:
            (top() == Ctx::Names ? names_ : logos_)
                .insert(current_key_, QString::fromUtf8(v.data(), qsizetype(v.size())));
            return true;
        default:
            return scalar(Kind::Other);
        }
    }
    bool binary(binary_t &) override { return fail("unexpected binary value"); }

    bool start_object(std::size_t) override
    {
        if (stack_.empty()) {
            seen_top = true;
            stack_.push_back(Ctx::Top);
            return true;
        }
        switch (top()) {
        case Ctx::Top:
            switch (member_) {
            case Member::Index:
                has_index = true;
                stack_.push_back(Ctx::Index);
                return true;
            case Member::Names:
                has_names = true;
                names_ = TextMap();
                stack_.push_back(Ctx::Names);
                return true;
            case Member::Logos:
                has_logos = true;
                logos_ = TextMap();
                stack_.push_back(Ctx::Logos);
                return true;
            case Member::Other:
                stack_.push_back(Ctx::Skip);
                return true;
            }
            return true;
        case Ctx::Skip:
            stack_.push_back(Ctx::Skip);
            return true;
        default:
            return fail("unexpected object");
        }
    }
    bool key(string_t &k) override
    {
        switch (top()) {
        case Ctx::Top:
            member_ = k == "index"     ? Member::Index
                : k == "channel_names" ? Member::Names
                : k == "channel_logos" ? Member::Logos
                                       : Member::Other;
            return true;
        case Ctx::Index:
        case Ctx::Names:
        case Ctx::Logos:
            current_key_ = QString::fromUtf8(k.data(), qsizetype(k.size()));
            return true;
        default:
            return true;
        }
    }
    bool end_object() override
    {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override
    {
        if (stack_.empty())
            return fail("the document is not an object");
        switch (top()) {
        case Ctx::Top:
            if (member_ != Member::Other)
                return fail("a member is not an object");
            stack_.push_back(Ctx::Skip);
            return true;
        case Ctx::Index:
            entries_.clear();
            equal_so_far_ = bool(prev_list_);
            stack_.push_back(Ctx::List);
            return true;
        case Ctx::List:
            field_ = 0;
            entry_ = { 0, 0, nullptr, nullptr };
            stack_.push_back(Ctx::Prog);
            return true;
        case Ctx::Skip:
            stack_.push_back(Ctx::Skip);
            return true;
        default:
            return fail("unexpected array");
        }
    }
    bool end_array() override
    {
        const Ctx done = top();
        stack_.pop_back();
        if (done == Ctx::Prog) {
            if (field_ < 3)
                return fail("a programme has fewer than three values");
            // Texts equal to the previous list's were given its pointers, so
            // comparing pointers compares texts.
            const size_t i = entries_.size();
            if (equal_so_far_ && i < size_t(prev_list_->size())) {
                const ProgrammeEntry &p = prev_list_->entry(qsizetype(i));
                equal_so_far_ = p.start == entry_.start && p.stop == entry_.stop
                    && p.title == entry_.title && p.desc == entry_.desc;
            } else {
                equal_so_far_ = false;
            }
            entries_.push_back(entry_);
        } else if (done == Ctx::List) {
            finish_list();
        }
        return true;
    }
    bool parse_error(
        std::size_t, const std::string &, const nlohmann::detail::exception &ex) override
    {
        if (failure.empty())
            failure = ex.what();
        return false;
    }

private:
    enum class Ctx { Top, Index, List, Prog, Names, Logos, Skip };
    enum class Member { Index, Names, Logos, Other };
    enum class Kind { Number, Other };

    Ctx top() const { return stack_.back(); }

    bool fail(const char *why)
    {
        if (failure.empty())
            failure = std::string("not an index cache file: ") + why;
        return false;
    }

    bool scalar(Kind)
    {
        if (stack_.empty())
            return fail("the document is not an object");
        switch (top()) {
        case Ctx::Top:
            return member_ == Member::Other ? true : fail("a member is not an object");
        case Ctx::Skip:
            return true;
        case Ctx::Prog:
            if (field_ >= 4) {
                ++field_;
                return true;
            }
            return fail("a programme value has the wrong type");
        case Ctx::Names:
        case Ctx::Logos:
            return fail("a channel name or logo is not text");
        default:
            return fail("a programme list is not a list of programmes");
        }
    }

    bool number(double v)
    {
        if (!stack_.empty() && top() == Ctx::Prog && field_ < 2) {
            (field_ == 0 ? entry_.start : entry_.stop) = v;
            ++field_;
            return true;
        }
        return scalar(Kind::Number);
    }

    // Texts equal to the ones at the same place in the previous list are not
    // stored again: a channel's id and display names hold the same programmes.
    bool prog_text(const std::string &v)
    {
        if (field_ >= 4) {
            ++field_;
            return true;
        }
        if (field_ < 2)
            return fail("a programme time is not a number");
        const char *text = nullptr;
        const size_t i = entries_.size();
        if (prev_list_ && i < size_t(prev_list_->size())) {
            const ProgrammeEntry &p = prev_list_->entry(qsizetype(i));
            const char *cand = field_ == 2 ? p.title : p.desc;
            if (cand && v.size() == std::strlen(cand) && std::memcmp(cand, v.data(), v.size()) == 0)
                text = cand;
        }
        if (!text && field_ == 3 && v == entry_.title)
            text = entry_.title;
        if (!text)
            text = arena_->add(v);
        (field_ == 2 ? entry_.title : entry_.desc) = text;
        ++field_;
        return true;
    }

    void finish_list()
    {
        const bool shared
            = equal_so_far_ && prev_list_ && entries_.size() == size_t(prev_list_->size());
        ProgrammeListPtr list;
        if (shared) {
            list = prev_list_;
        } else {
            std::vector<ProgrammeEntry> exact(entries_.begin(), entries_.end());
            list = std::make_shared<ProgrammeList>(std::move(exact), arena_);
        }
        shared_with_prev_.push_back(shared);
        index_->lists.insert(current_key_, list);
        order_.push_back(current_key_);
        prev_list_ = list;
    }

    // Sharing is right for a channel's display names, which follow its id;
    // an id key of a channel with names, or a key after a channel without
    // names, gets a list of its own as a freshly built index would have.
    void unshare_id_keys()
    {
        bool owner_has_names = false;
        for (size_t i = 0; i < order_.size(); ++i) {
            const QString &key = order_[i];
            const bool is_named_id = names_.contains(key);
            if (shared_with_prev_[i] && (is_named_id || !owner_has_names)) {
                const ProgrammeListPtr *cur = index_->lists.find(key);
                if (cur && *cur)
                    index_->lists.insert(
                        key, std::make_shared<ProgrammeList>((*cur)->entries(), (*cur)->arena()));
            }
            if (is_named_id)
                owner_has_names = true;
            else if (!shared_with_prev_[i])
                owner_has_names = false;
        }
    }

    std::vector<Ctx> stack_;
    Member member_ = Member::Other;
    QString current_key_;
    std::shared_ptr<TextArena> arena_;
    std::shared_ptr<GuideIndex> index_;
    TextMap names_;
    TextMap logos_;
    std::vector<ProgrammeEntry> entries_;
    ProgrammeEntry entry_ { 0, 0, nullptr, nullptr };
    int field_ = 0;
    ProgrammeListPtr prev_list_;
    bool equal_so_far_ = false;
    std::vector<QString> order_;
    std::vector<bool> shared_with_prev_;
};

} // namespace

IndexCacheContent read_index_cache_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw file_error(file, path);
    const qint64 size = file.size();
    QByteArray whole;
    const char *begin = nullptr;
    const char *end = nullptr;
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    if (mapped) {
        begin = reinterpret_cast<const char *>(mapped);
        end = begin + size;
    } else {
        whole = file.readAll();
        begin = whole.constData();
        end = begin + whole.size();
    }
    CacheReader reader;
    const bool ok = nlohmann::json::sax_parse(begin, end, &reader);
    if (mapped)
        file.unmap(mapped);
    if (!ok || !reader.seen_top)
        throw std::runtime_error(
            reader.failure.empty() ? "the document is not an object" : reader.failure);
    return reader.finish();
}

} // namespace guide
