/*
 * Keeps a guide's programme lists in packed form and moves whole indices to and from the JSON
 * cache file. A Packer collects one list at a time, times as offsets where they fit and texts
 * front-coded, and hands it out as a finished list. The writer streams those lists into the file
 * in chunks. The reader maps the file, parses it strictly in one pass and feeds the same Packer
 * through an assembler, which restores the sharing of equal lists between the keys of one channel.
 * Failures leave both directions as exceptions.
 */
#include "guide_index.h"

#include "text_caps.h"
#include "text_rules.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include <sys/mman.h>
#include <unistd.h>

namespace guide {

QString guide_key(const QString &text)
{
    return textrules::lower_key(text);
}

namespace {

// Texts longer than this get a block of their own instead of a fresh shared one.
constexpr size_t MAX_ARENA_BLOCK = 1024 * 1024;
// Output is handed to the file in pieces of about this size.
constexpr size_t WRITE_CHUNK = 1024 * 1024;

// Call it while `file` still holds the error of the failed operation. The message reads as the
// system's reason followed by the quoted path.
std::runtime_error file_error(const QFile &file, const QString &path)
{
    return std::runtime_error(
        (file.errorString() + QStringLiteral(": '") + path + QLatin1Char('\'')).toStdString());
}

} // namespace

// --- storage ----------------------------------------------------------------------

void TextArena::Unmap::operator()(char *p) const
{
    // munmap needs the length of the mapping, so the deleter carries it along with the pointer.
    munmap(p, size);
}

// Blocks come straight from the kernel rather than the heap, so freeing one returns its memory to
// the system at once. Throws std::bad_alloc when the mapping fails, as `new` would.
TextArena::Block TextArena::new_block(size_t size)
{
    void *p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return Block(static_cast<char *>(p), Unmap { size });
}

// Copies `text` with a closing NUL and returns its address. The address stays valid while the
// block lives, because growing blocks_ moves the owning pointers and not the mapped memory.
const char *TextArena::add(std::string_view text)
{
    // The NUL counts towards the space, so an empty text still takes one byte and has an address
    // of its own.
    const size_t need = text.size() + 1;
    if (need > left_) {
        if (need > next_block_ / 2) {
            // A long text alone in a block: the current block stays in use.
            Block block = new_block(need);
            char *p = block.get();
            std::memcpy(p, text.data(), text.size());
            p[text.size()] = '\0';
            blocks_.push_back(std::move(block));
            allocated_ += need;
            return p;
        }
        // Not zeroed: every byte is written before it is read.
        Block block = new_block(next_block_);
        // The unused tail of the previous shared block is given up here. The test above bounds
        // that loss: a text that gets this far needs at most half of the next block.
        cursor_ = block.get();
        left_ = next_block_;
        allocated_ += next_block_;
        blocks_.push_back(std::move(block));
        // Shared blocks double up to 1 MiB. At that size a 600 KiB text that does not fit gets its
        // own block, while a 100 KiB one starts a new shared block.
        next_block_ = std::min(next_block_ * 2, MAX_ARENA_BLOCK);
    }
    char *p = cursor_;
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = '\0';
    cursor_ += need;
    left_ -= need;
    return p;
}

// Takes over the blocks of `other` without copying, so texts already handed out by it keep their
// addresses. This arena goes on filling its own current block, and `other` is left empty and
// starts a new block on its next add.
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

// --- programme lists ----------------------------------------------------------------

namespace {

// Seven bits a byte, lowest first, with the top bit set on all but the last byte. 300 becomes AC
// 02: 300 & 0x7F is 0x2C, marked 0xAC, and 300 >> 7 is 2.
void append_varint(std::string &out, std::uint32_t v)
{
    while (v >= 0x80) {
        out.push_back(char(0x80 | (v & 0x7F)));
        v >>= 7;
    }
    out.push_back(char(v));
}

// A text up to its first NUL (the form texts are kept in).
std::string_view up_to_nul(std::string_view text)
{
    // Stored texts end at a NUL, so a NUL inside one would make the bytes after it read as the
    // next field.
    const size_t nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

// `text` as the length it keeps of `prev`, the rest and a NUL; `prev` becomes `text`.
void append_front_coded(std::string &out, std::string_view text, std::string &prev)
{
    // With "News at Six" before it, "News at Ten" is stored as 8, "Ten" and a NUL. The comparison
    // is by bytes, so the shared part may end inside a UTF-8 character; only the rejoined text is
    // whole.
    text = up_to_nul(text);
    const size_t limit = std::min(text.size(), prev.size());
    size_t keep = 0;
    while (keep < limit && text[keep] == prev[keep])
        ++keep;
    append_varint(out, std::uint32_t(keep));
    out.append(text.data() + keep, text.size() - keep);
    out.push_back('\0');
    prev.assign(text);
}

// The bound keeps the value inside std::int64_t, so the casts in finish() are defined. NaN fails
// the first test and infinity the second.
bool whole_seconds(double v)
{
    return v == std::floor(v) && std::fabs(v) < 4.0e18;
}

} // namespace

// Appends one programme; `desc` is null when it has no description. A text record is a flag byte,
// the front-coded title and, with flag 0, the front-coded description.
void ProgrammeList::Packer::add(
    double start, double stop, std::string_view title, const std::string_view *desc)
{
    // At every PACK_RESTART-th programme the previous texts are forgotten, so that record stands
    // on its own and decoding can begin at its offset instead of at the start of the list.
    if (starts_.size() % size_t(PACK_RESTART) == 0) {
        // Only restart offsets are stored in 32 bits, so checking the size where one is taken is
        // enough.
        if (texts_.size() > UINT32_MAX)
            throw std::runtime_error("a channel's programme texts exceed 4 GB");
        restarts_.push_back(std::uint32_t(texts_.size()));
        prev_title_.clear();
        prev_desc_.clear();
    }
    // 1 means no description, 2 a description equal to the title, 0 one stored in full. The
    // comparison uses the texts as they will be kept, up to their first NUL.
    const unsigned flags = !desc ? 1 : up_to_nul(*desc) == up_to_nul(title) ? 2 : 0;
    texts_.push_back(char(flags));
    append_front_coded(texts_, title, prev_title_);
    // The next description is coded against this one even though its text was not written, so
    // prev_desc_ has to follow it. With flag 1 it stays at the last description there was.
    if (flags == 2)
        prev_desc_ = prev_title_;
    else if (flags == 0)
        append_front_coded(texts_, *desc, prev_desc_);
    starts_.push_back(start);
    stops_.push_back(stop);
}

// Turns the collected programmes into a list and empties the packer for the next one. Times are
// packed for the whole list or not at all: a single fractional, reversed or too distant time puts
// the entire list into the wide form.
std::shared_ptr<ProgrammeList> ProgrammeList::Packer::finish()
{
    std::shared_ptr<ProgrammeList> list(new ProgrammeList());
    const size_t n = starts_.size();
    list->count_ = qsizetype(n);
    // The first start is the base the other starts are measured from. An empty list has none and
    // takes the wide branch with nothing in it.
    bool packs = n > 0 && whole_seconds(starts_[0]);
    const std::int64_t base = packs ? std::int64_t(starts_[0]) : 0;
    for (size_t i = 0; packs && i < n; ++i) {
        // Whole seconds are tested first because the later casts rely on them. A start may lie
        // before the base, hence the signed offset; a stop before its start would not fit the
        // unsigned length.
        packs = whole_seconds(starts_[i]) && whole_seconds(stops_[i]) && stops_[i] >= starts_[i]
            && stops_[i] - starts_[i] <= double(UINT32_MAX)
            && std::fabs(starts_[i] - double(base)) <= double(INT32_MAX);
    }
    if (packs) {
        // Starts 1000 and 4600 with stops 4600 and 8200 give base 1000 and the pairs {0, 3600} and
        // {3600, 3600}.
        list->base_ = base;
        list->times_.resize(n);
        for (size_t i = 0; i < n; ++i)
            list->times_[i] = { std::int32_t(std::int64_t(starts_[i]) - base),
                std::uint32_t(std::int64_t(stops_[i]) - std::int64_t(starts_[i])) };
    } else {
        // Start and stop alternate, so programme i sits at 2 * i and 2 * i + 1; start() and stop()
        // rely on this layout.
        list->wide_times_.resize(n * 2);
        for (size_t i = 0; i < n; ++i) {
            list->wide_times_[2 * i] = starts_[i];
            list->wide_times_[2 * i + 1] = stops_[i];
        }
    }
    // Copied out at their size; the packer keeps its buffers for the next
    // list, so building an index does not leave the heap full of holes.
    list->texts_.assign(texts_);
    list->restarts_.assign(restarts_.begin(), restarts_.end());
    // Clearing the previous texts matters as much as clearing the buffers: the next list must not
    // be coded against texts of this one.
    texts_.clear();
    restarts_.clear();
    starts_.clear();
    stops_.clear();
    prev_title_.clear();
    prev_desc_.clear();
    return list;
}

// A list keeps its times in one of three forms: packed offsets, wide doubles or plain entries. The
// filled container tells which. `i` has to be below the list's count; nothing here checks it.
double ProgrammeList::start(qsizetype i) const
{
    if (!times_.empty())
        return double(base_ + times_[size_t(i)].start);
    if (!wide_times_.empty())
        return wide_times_[2 * size_t(i)];
    return entries_[size_t(i)].start;
}

double ProgrammeList::stop(qsizetype i) const
{
    if (!times_.empty()) {
        const Times &t = times_[size_t(i)];
        // The length is widened before the addition, so the sum is made in 64 bits: base 1000,
        // offset 3600 and length 3600 give 8200.
        return double(base_ + t.start + std::int64_t(t.length));
    }
    if (!wide_times_.empty())
        return wide_times_[2 * size_t(i) + 1];
    return entries_[size_t(i)].stop;
}

// A packed list has no text addresses to give, so its entries come back with null title and
// description. Use texts_of() or at() when the texts are needed.
ProgrammeEntry ProgrammeList::entry(qsizetype i) const
{
    if (!entries_.empty())
        return entries_[size_t(i)];
    return { start(i), stop(i), nullptr, nullptr };
}

// The returned views point into the arena for a list of plain entries, else into the caller's
// `title` and `desc`. Those strings must therefore outlive the result and stay unchanged while it
// is used.
ProgrammeTexts ProgrammeList::texts_of(qsizetype i, std::string &title, std::string &desc) const
{
    if (!entries_.empty()) {
        const ProgrammeEntry &e = entries_[size_t(i)];
        return { e.title ? std::string_view(e.title) : std::string_view(),
            e.desc ? std::string_view(e.desc) : std::string_view(), e.desc != nullptr };
    }
    ProgrammeTexts out;
    // Decodes the one programme and copies its texts out, so that the result does not depend on
    // the decoder's own buffers.
    decode(i, i + 1, [&](qsizetype, const ProgrammeTexts &t) {
        title.assign(t.title);
        desc.assign(t.desc);
        out.has_desc = t.has_desc;
    });
    out.title = title;
    out.desc = desc;
    return out;
}

QString ProgrammeList::title(qsizetype i) const
{
    std::string title, desc;
    const ProgrammeTexts t = texts_of(i, title, desc);
    return textrules::from_utf8(t.title);
}

// A programme without a description gives a null QString.
QString ProgrammeList::desc(qsizetype i) const
{
    std::string title, desc;
    const ProgrammeTexts t = texts_of(i, title, desc);
    return t.has_desc ? textrules::from_utf8(t.desc) : QString();
}

// Decodes the texts once for both; calling title() and desc() in turn would decode the record
// twice.
GuideProgramme ProgrammeList::at(qsizetype i) const
{
    std::string title, desc;
    const ProgrammeTexts t = texts_of(i, title, desc);
    return { start(i), stop(i), textrules::from_utf8(t.title),
        t.has_desc ? textrules::from_utf8(t.desc) : QString() };
}

// Counts reserved capacity, not just what is filled. The arena is left out because several lists
// can share one; GuideIndex::memory_bytes() adds it.
size_t ProgrammeList::memory_bytes() const
{
    return sizeof(*this) + entries_.capacity() * sizeof(ProgrammeEntry)
        + times_.capacity() * sizeof(Times) + wide_times_.capacity() * sizeof(double)
        + texts_.capacity() + restarts_.capacity() * sizeof(std::uint32_t);
}

// Compares the stored form without decoding. Equal programmes added in the same order pack to the
// same bytes, so this finds equal packed lists. Plain entries are compared by the address of their
// texts and need the same arena, so equal texts at different addresses count as different.
bool ProgrammeList::same_as(const ProgrammeList &other) const
{
    if (count_ != other.count_ || base_ != other.base_ || texts_ != other.texts_
        || wide_times_ != other.wide_times_ || restarts_ != other.restarts_
        || times_.size() != other.times_.size() || arena_ != other.arena_
        || entries_.size() != other.entries_.size())
        return false;
    for (size_t i = 0; i < times_.size(); ++i)
        if (times_[i].start != other.times_[i].start || times_[i].length != other.times_[i].length)
            return false;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const ProgrammeEntry &a = entries_[i], &b = other.entries_[i];
        if (a.start != b.start || a.stop != b.stop || a.title != b.title || a.desc != b.desc)
            return false;
    }
    return true;
}

// An estimate: two bytes for each UTF-16 unit of a key and a flat 64 per key, then the lists and
// arenas. Several keys can point to one list and several lists to one arena, so the two sets make
// sure each is counted once.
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
        total += list->memory_bytes();
        if (list->arena() && seen_arenas.insert(list->arena().get()).second)
            total += list->arena()->allocated();
    }
    return total;
}

// "/c/guide.xml" gives "/c/guide.index.json", and "/c/a.tar.gz" gives "/c/a.tar.index.json".
QString index_cache_path(const QString &xml_path)
{
    const QFileInfo info(xml_path);
    const QString name = info.fileName();
    // The last suffix only; a name without one gains the ending.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place does not start a suffix: ".guide" keeps its whole name and becomes
    // ".guide.index.json".
    const QString stem = dot > 0 ? name.left(dot) : name;
    // The folder is cut from the path as given, so a relative path stays relative.
    const QString dir = xml_path.left(xml_path.size() - name.size());
    return dir + stem + QStringLiteral(".index.json");
}

// --- writing ----------------------------------------------------------------------

namespace {

// Compact JSON with every character outside printable ASCII escaped, as the
// index cache file has always been written.
void append_number(std::string &out, double v)
{
    // Whole values keep a ".0": 1700000000 is written as "1700000000.0". From 1e16 on, and for
    // fractions, float_repr chooses the form.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e16) {
        char tmp[32];
        const auto end = std::to_chars(tmp, tmp + sizeof tmp, static_cast<long long>(v)).ptr;
        out.append(tmp, size_t(end - tmp));
        out += ".0";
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
        // The bound on `p` keeps a sequence cut off at the end of the text from reading past it.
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

// Writes a list as [[start,stop,"title","desc"],...], the record order CacheParser::programme()
// reads. A null list becomes [], so a key in the file has a value either way.
void append_list(std::string &out, const ProgrammeList *list)
{
    out.push_back('[');
    if (list) {
        list->for_each([&out](qsizetype i, double start, double stop, const ProgrammeTexts &t) {
            out += i ? ",[" : "[";
            append_number(out, start);
            out.push_back(',');
            append_number(out, stop);
            out.push_back(',');
            append_string(out, t.title);
            out.push_back(',');
            append_string(out, t.desc);
            out.push_back(']');
        });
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

// Overwrites `path` directly and throws when opening, writing or closing fails. What had been
// written by then stays in the file.
void write_index_cache_file(const QString &path, const GuideIndex &index,
    const TextMap &channel_names, const TextMap &channel_logos)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw file_error(file, path);
    std::string buf;
    // The size is checked after a whole list has been added, so the buffer can pass WRITE_CHUNK;
    // the reserve leaves room for the usual overshoot.
    buf.reserve(WRITE_CHUNK + 64 * 1024);
    auto flush = [&] {
        if (!buf.empty() && file.write(buf.data(), qint64(buf.size())) != qint64(buf.size()))
            throw file_error(file, path);
        buf.clear();
    };
    buf += "{\"format\":" + std::to_string(INDEX_CACHE_FORMAT) + ",\"index\":{";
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
        // last_list starts out null, so without the k == 0 test a null first list would pass for
        // already made and its key would be written without a value.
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
    // QFile buffers writes, so the last bytes may reach the disk only here. The error is therefore
    // checked after closing, where a full disk can still show up.
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw file_error(file, path);
}

// --- reading ----------------------------------------------------------------------

namespace {

// For well-formed JSON that does not have the expected shape; CacheParser::fail() reports broken
// JSON together with its byte offset.
std::runtime_error shape_error(const char *why)
{
    return std::runtime_error(std::string("not an index cache file: ") + why);
}

// Builds the index from the lists as they are read. A list equal to the
// previous one is that list: a channel's id and display names hold the same
// programmes.
class IndexAssembler
{
public:
    // For each key the order is begin_list(), add() per programme, end_list(). finish() comes
    // once, after the last list.
    void begin_list(std::string_view key) { key_ = textrules::from_utf8(key); }
    // desc is null for a record of three values.
    void add(double start, double stop, std::string_view title, const std::string_view *desc)
    {
        packer_.add(start, stop, title, desc);
    }
    void end_list()
    {
        // Packing comes first because same_as() compares packed lists. When the new one equals its
        // predecessor it is dropped and the key points to the earlier one. Two channels without
        // programmes also match here; finish() separates those.
        ProgrammeListPtr list = packer_.finish();
        const bool shared = prev_list_ && list->same_as(*prev_list_);
        if (shared)
            list = prev_list_;
        shared_with_prev_.push_back(shared);
        order_.push_back(key_);
        index_->lists.insert(key_, list);
        prev_list_ = list;
    }

    // Say "bbc1" and "itv1" have names and the keys "bbc1", "bbc one", "itv1" all hold equal
    // lists. "bbc one" keeps sharing with "bbc1", while "itv1", being a named id, gets a copy.
    // Without a names map no key counts as named, so every shared list is copied.
    std::shared_ptr<GuideIndex> finish(const TextMap *names)
    {
        // Sharing is right for a channel's display names, which follow its
        // id; an id key of a channel with names, or a key after a channel
        // without names, gets a list of its own as a freshly built index
        // would have.
        bool owner_has_names = false;
        for (size_t i = 0; i < order_.size(); ++i) {
            const QString &key = order_[i];
            const bool is_named_id = names && names->contains(key);
            if (shared_with_prev_[i] && (is_named_id || !owner_has_names)) {
                const ProgrammeListPtr *cur = index_->lists.find(key);
                if (cur && *cur)
                    index_->lists.insert(key, std::make_shared<ProgrammeList>(**cur));
            }
            if (is_named_id)
                owner_has_names = true;
            else if (!shared_with_prev_[i])
                owner_has_names = false;
        }
        return index_;
    }

private:
    ProgrammeList::Packer packer_;
    std::shared_ptr<GuideIndex> index_ = std::make_shared<GuideIndex>();
    QString key_;
    // The list as stored, so a run of equal lists ends up pointing to the first of them.
    ProgrammeListPtr prev_list_;
    // Keys in file order, with a flag for each in shared_with_prev_ at the same position.
    std::vector<QString> order_;
    std::vector<bool> shared_with_prev_;
};

// A strict JSON reader for the index cache file's shape, over the file's
// bytes; members it does not know are read past whatever they hold.
class CacheParser
{
public:
    // The bytes from `begin` to `end` must stay readable while the parser works. `consumed` is
    // told now and then how far the reading has got.
    CacheParser(const char *begin, const char *end, std::function<void(const char *)> consumed)
        : p_(begin)
        , end_(end)
        , consumed_(std::move(consumed))
    { }

    IndexCacheContent parse()
    {
        IndexAssembler assembler;
        std::shared_ptr<TextMap> names, logos;
        bool has_index = false;
        // A file without a format member counts as format 1. A number below 0 or above a million
        // becomes 0, and fractions are cut off.
        int format = 1;
        ws();
        if (peek() != '{')
            throw shape_error("the document is not an object");
        members([&](std::string_view member) {
            if (member == "index") {
                has_index = true;
                object_of("the index is not an object", [&](std::string_view key) {
                    assembler.begin_list(key);
                    list_of_programmes(assembler);
                    assembler.end_list();
                });
            } else if (member == "format") {
                if (peek() != '-' && !(peek() >= '0' && peek() <= '9'))
                    throw shape_error("the format is not a number");
                const double v = number();
                format = v >= 0 && v <= 1e6 ? int(v) : 0;
            } else if (member == "channel_names" || member == "channel_logos") {
                auto map = std::make_shared<TextMap>();
                object_of("a member is not an object", [&](std::string_view key) {
                    const QString k = textrules::from_utf8(key);
                    if (peek() != '"')
                        throw shape_error("a channel name or logo is not text");
                    const std::string_view value = string(scratch_value_);
                    // An overlong name is shortened, but an overlong logo address is left out,
                    // since a cut address would no longer lead to the picture.
                    if (member == "channel_names")
                        map->insert(k, textrules::from_utf8_cut(value, textcaps::NAME_MAX_CHARS));
                    else if (textcaps::address_fits_utf8(value))
                        map->insert(k, textrules::from_utf8(value));
                });
                (member == "channel_names" ? names : logos) = std::move(map);
            } else {
                skip_value();
            }
        });
        ws();
        // Only whitespace may follow the closing brace.
        if (p_ != end_)
            fail("extra data after the document");
        IndexCacheContent out;
        out.format = format;
        // Done after the whole document is read, because deciding which lists stay shared takes
        // the channel names and the writer puts those behind the index. Without an index member
        // `out.index` is not set.
        if (has_index)
            out.index = assembler.finish(names.get());
        out.channel_names = std::move(names);
        out.channel_logos = std::move(logos);
        return out;
    }

private:
    [[noreturn]] void fail(const char *what) const
    {
        throw std::runtime_error(
            std::string("invalid JSON at byte ") + std::to_string(offset()) + ": " + what);
    }
    size_t offset() const { return size_t(p_ - begin_); }
    // Gives NUL at the end of the data. No caller accepts a NUL as a token, so running out of
    // input ends in an error rather than a read past the end.
    char peek() const { return p_ < end_ ? *p_ : '\0'; }
    void ws()
    {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }
    // Skips whitespace and consumes `c`, or fails. Progress is reported from here: a programme
    // record with values closes through this method, so the check runs often without burdening
    // each byte.
    void expect(char c)
    {
        ws();
        if (peek() != c)
            fail("unexpected character");
        ++p_;
        // The bytes behind can leave memory now and then.
        if (p_ - released_ > (16 << 20)) {
            consumed_(p_);
            released_ = p_;
        }
    }

    // Calls f(key) for each member of the object at hand, positioned at the value.
    template <typename F> void members(F &&f)
    {
        expect('{');
        ws();
        if (peek() == '}') {
            ++p_;
            return;
        }
        for (;;) {
            ws();
            if (peek() != '"')
                fail("a member name is missing");
            // Copied, because the key may be a view of scratch_key_, which nested members and
            // programme titles reuse while `f` runs.
            const std::string key(string(scratch_key_));
            expect(':');
            ws();
            f(std::string_view(key));
            ws();
            if (peek() == ',') {
                // After a comma another member is required, so a trailing comma as in {"a":1,}
                // fails at the name check.
                ++p_;
                continue;
            }
            expect('}');
            return;
        }
    }
    template <typename F> void object_of(const char *not_object, F &&f)
    {
        if (peek() != '{')
            throw shape_error(not_object);
        members(std::forward<F>(f));
    }

    // Hands the records to the assembler one at a time, between its begin_list() and end_list().
    // An empty list adds nothing.
    void list_of_programmes(IndexAssembler &assembler)
    {
        if (peek() != '[')
            throw shape_error("a programme list is not a list");
        ++p_;
        ws();
        if (peek() == ']') {
            ++p_;
            return;
        }
        for (;;) {
            ws();
            programme(assembler);
            ws();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            expect(']');
            return;
        }
    }

    // Reads one record of start, stop, title and an optional description. Further values are read
    // past, and fewer than three are an error.
    void programme(IndexAssembler &assembler)
    {
        if (peek() != '[')
            throw shape_error("a programme is not a list");
        ++p_;
        ws();
        double times[2] = { 0, 0 };
        std::string_view title, desc;
        int field = 0;
        if (peek() == ']') {
            ++p_;
        } else {
            for (;;) {
                ws();
                if (field < 2) {
                    if (peek() != '-' && !(peek() >= '0' && peek() <= '9'))
                        throw shape_error("a programme time is not a number");
                    times[field] = number();
                } else if (field < 4) {
                    if (peek() != '"')
                        throw shape_error("a programme text is not text");
                    (field == 2 ? title : desc)
                        = string(field == 2 ? scratch_key_ : scratch_value_);
                } else {
                    skip_value();
                }
                ++field;
                ws();
                if (peek() == ',') {
                    ++p_;
                    continue;
                }
                expect(']');
                break;
            }
        }
        if (field < 3)
            throw shape_error("a programme has fewer than three values");
        // Files written before texts were capped are cut as a fresh index
        // would be; a description that repeats the title stays the title.
        const bool desc_is_title = desc == title;
        // Equality was taken before the cut. With caps of different sizes a long repeated title
        // would otherwise end at two lengths, and the packer would store it twice instead of
        // setting its flag.
        title = textcaps::capped_utf8(title, textcaps::NAME_MAX_CHARS);
        desc = desc_is_title ? title : textcaps::capped_utf8(desc, textcaps::DESCRIPTION_MAX_CHARS);
        assembler.add(times[0], times[1], title, field > 3 ? &desc : nullptr);
    }

    // Walks the JSON number grammar first, since from_chars accepts more than JSON does. A leading
    // zero ends the integer part: "01" is read as 0 and the caller then stops at the "1".
    double number()
    {
        const char *start = p_;
        if (peek() == '-')
            ++p_;
        if (peek() == '0') {
            ++p_;
        } else if (peek() >= '1' && peek() <= '9') {
            while (peek() >= '0' && peek() <= '9')
                ++p_;
        } else {
            fail("a number is malformed");
        }
        if (peek() == '.') {
            ++p_;
            if (!(peek() >= '0' && peek() <= '9'))
                fail("a number is malformed");
            while (peek() >= '0' && peek() <= '9')
                ++p_;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++p_;
            if (peek() == '+' || peek() == '-')
                ++p_;
            if (!(peek() >= '0' && peek() <= '9'))
                fail("a number is malformed");
            while (peek() >= '0' && peek() <= '9')
                ++p_;
        }
        // from_chars ignores the locale, so the decimal point is a dot everywhere. A value beyond
        // the range of a double leaves `v` at 0.
        double v = 0;
        std::from_chars(start, p_, v);
        return v;
    }

    // The text of the string at hand, escapes resolved: a view of the file
    // when it has none, else of `scratch`.
    std::string_view string(std::string &scratch)
    {
        // The caller has already seen the quote. A result that lies in `scratch` lasts until that
        // scratch string is used again.
        ++p_; // the opening quote
        const char *run = p_;
        // Plain printable ASCII runs are taken as they stand.
        while (p_ < end_ && *p_ != '"' && *p_ != '\\' && uchar(*p_) >= 0x20 && uchar(*p_) < 0x80)
            ++p_;
        if (p_ < end_ && *p_ == '"') {
            ++p_;
            return std::string_view(run, size_t(p_ - 1 - run));
        }
        // The plain run ended early, so what was read moves to scratch and the rest is appended
        // there. Text beyond ASCII takes this path too, because its UTF-8 has to be checked.
        scratch.assign(run, size_t(p_ - run));
        for (;;) {
            if (p_ >= end_)
                fail("a string does not end");
            const uchar c = uchar(*p_);
            if (c == '"') {
                ++p_;
                return scratch;
            }
            if (c < 0x20)
                fail("a control character in a string");
            if (c == '\\') {
                escape(scratch);
                continue;
            }
            if (c >= 0x80) {
                utf8_sequence(scratch);
                continue;
            }
            scratch.push_back(char(c));
            ++p_;
        }
    }

    // Checks one multi-byte character and copies its bytes unchanged. E2 82 AC has two
    // continuation bytes and yields 0x20AC.
    void utf8_sequence(std::string &out)
    {
        const uchar c = uchar(*p_);
        const int extra = (c & 0xE0) == 0xC0 ? 1
            : (c & 0xF0) == 0xE0             ? 2
            : (c & 0xF8) == 0xF0             ? 3
                                             : -1;
        // The lead byte and `extra` more must be there: with two bytes left, a three-byte
        // character fails before anything past the end is read.
        if (extra < 0 || end_ - p_ <= extra)
            fail("invalid UTF-8");
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three continuation bytes.
        char32_t cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const uchar d = uchar(p_[k]);
            if ((d & 0xC0) != 0x80)
                fail("invalid UTF-8");
            cp = (cp << 6) | (d & 0x3F);
        }
        // The smallest code point each length may hold, indexed by `extra`. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        static const char32_t least[] = { 0, 0x80, 0x800, 0x10000 };
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            fail("invalid UTF-8");
        out.append(p_, size_t(extra + 1));
        p_ += extra + 1;
    }

    unsigned hex4()
    {
        if (end_ - p_ < 4)
            fail("a \\u escape is cut short");
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = textrules::hex_value(*p_++);
            if (d < 0)
                fail("a \\u escape is malformed");
            v = (v << 4) | unsigned(d);
        }
        return v;
    }

    // Resolves one escape, with `p_` on the backslash, and appends the result as UTF-8.
    void escape(std::string &out)
    {
        ++p_; // the backslash
        if (p_ >= end_)
            fail("a string does not end");
        const char e = *p_++;
        switch (e) {
        case '"':
            out.push_back('"');
            return;
        case '\\':
            out.push_back('\\');
            return;
        case '/':
            out.push_back('/');
            return;
        case 'b':
            out.push_back('\b');
            return;
        case 'f':
            out.push_back('\f');
            return;
        case 'n':
            out.push_back('\n');
            return;
        case 'r':
            out.push_back('\r');
            return;
        case 't':
            out.push_back('\t');
            return;
        case 'u':
            break;
        default:
            fail("an unknown escape");
        }
        char32_t cp = hex4();
        if (cp >= 0xD800 && cp <= 0xDBFF && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
            const char *save = p_;
            p_ += 2;
            const unsigned low = hex4();
            if (low >= 0xDC00 && low <= 0xDFFF)
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            else
                p_ = save;
        }
        // A lone surrogate cannot be written as UTF-8: it becomes U+FFFD.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;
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

    // Skipped values still go through the full grammar, so broken JSON inside an unknown member
    // fails the whole file.
    void skip_value()
    {
        ws();
        const char c = peek();
        if (c == '{') {
            members([this](std::string_view) { skip_value(); });
        } else if (c == '[') {
            ++p_;
            ws();
            if (peek() == ']') {
                ++p_;
                return;
            }
            for (;;) {
                skip_value();
                ws();
                if (peek() == ',') {
                    ++p_;
                    continue;
                }
                expect(']');
                return;
            }
        } else if (c == '"') {
            string(scratch_value_);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            number();
        } else {
            for (const char *word : { "true", "false", "null" }) {
                const size_t n = std::strlen(word);
                // The remaining length is tested before the bytes are compared. Letters following
                // the word, as in "truex", are left for the caller, which finds no separator
                // there.
                if (size_t(end_ - p_) >= n && std::memcmp(p_, word, n) == 0) {
                    p_ += n;
                    return;
                }
            }
            fail("unexpected value");
        }
    }

    const char *p_;
    const char *const end_;
    // Members are initialised in the order of their declaration, so begin_ and released_ have to
    // stay below p_, whose starting value they copy.
    const char *const begin_ = p_;
    const char *released_ = p_;
    std::function<void(const char *)> consumed_;
    std::string scratch_key_;
    std::string scratch_value_;
};

} // namespace

// Throws when the file cannot be opened, is empty, is not valid JSON or has another shape. The
// format number is only passed on, so judging it is left to the caller.
IndexCacheContent read_index_cache_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw file_error(file, path);
    const qint64 size = file.size();
    if (size == 0)
        throw std::runtime_error("invalid JSON at byte 0: the file is empty");
    uchar *mapped = file.map(0, size);
    QByteArray whole;
    const char *begin = nullptr;
    if (mapped) {
        begin = reinterpret_cast<const char *>(mapped);
        madvise(mapped, size_t(size), MADV_SEQUENTIAL);
    } else {
        // Without a mapping the whole file is held in memory. `whole` owns those bytes and has to
        // live until the parser is done.
        whole = file.readAll();
        begin = whole.constData();
    }
    const char *end = begin + (mapped ? size : whole.size());
    // Pages already read leave the process's memory as the reader moves on,
    // so a large file costs its index, not its size.
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const char *released = begin;
    auto consumed = [&](const char *upto) {
        if (!mapped)
            return;
        // Rounded down to a page start, so the page being read stays. With 4096-byte pages, offset
        // 10000 releases up to 8192.
        const char *until = reinterpret_cast<const char *>(uintptr_t(upto) & ~(page - 1));
        if (until > released) {
            // madvise needs a page-aligned start, which `released` keeps: the mapping begins on a
            // page and later values are rounded. A text view into a released page still works, as
            // the kernel reads the page from the file again.
            madvise(const_cast<char *>(released), size_t(until - released), MADV_DONTNEED);
            released = until;
        }
    };
    // Removes the mapping on return and also when the parser throws. It is declared after `file`
    // and so destroyed before it. The parsed content holds its own copies of the texts, so nothing
    // points into the mapping afterwards.
    struct Unmap
    {
        QFile &file;
        uchar *mapped;
        ~Unmap()
        {
            if (mapped)
                file.unmap(mapped);
        }
    } unmap { file, mapped };
    return CacheParser(begin, end, consumed).parse();
}

} // namespace guide
