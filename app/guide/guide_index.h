#pragma once

// The programme index of one guide source, as it is held in memory and as its
// index cache file stores it.
//
// A guide of hundreds of megabytes keeps about a million programmes, so the
// index is compact: each channel's list packs its times into eight bytes a
// programme and its texts, as UTF-8, front-coded against the programme
// before. A channel's id and its display names map to one and the same list.
//
// The index cache file beside a guide file ("<stem>.index.json") is one line
// of ASCII JSON: {"format": INDEX_CACHE_FORMAT, "index": {key: [[start, stop,
// title, desc], ...]}, "channel_names": {id: name}, "channel_logos": {id:
// address}}.

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

namespace guide {

// A map that remembers the order in which its keys were first added; writing
// an existing key keeps its place.
template <typename V> class OrderedMap
{
public:
    void insert(const QString &key, V value)
    {
        const auto it = pos_.constFind(key);
        if (it != pos_.cend()) {
            values_[size_t(*it)] = std::move(value);
            return;
        }
        pos_.insert(key, qsizetype(keys_.size()));
        keys_.append(key);
        values_.push_back(std::move(value));
    }
    const V *find(const QString &key) const
    {
        const auto it = pos_.constFind(key);
        return it == pos_.cend() ? nullptr : &values_[size_t(*it)];
    }
    bool contains(const QString &key) const { return pos_.contains(key); }
    qsizetype size() const { return keys_.size(); }
    bool isEmpty() const { return keys_.isEmpty(); }
    const QStringList &keys() const { return keys_; }
    const QString &key_at(qsizetype i) const { return keys_[i]; }
    const V &value_at(qsizetype i) const { return values_[size_t(i)]; }
    V &value_at(qsizetype i) { return values_[size_t(i)]; }
    void reserve(qsizetype n)
    {
        pos_.reserve(n);
        keys_.reserve(n);
        values_.reserve(size_t(n));
    }

private:
    QHash<QString, qsizetype> pos_;
    QStringList keys_;
    std::vector<V> values_;
};

// The key of a channel id or display name, the same on every side: the
// index, its cache file, the channel list's look-up and the TV guide window.
// Lower-casing writes σ for every Σ, while a name written in small letters
// ends its words in ς: the key writes ς as σ too, so "ΑΧΕΛΩΟΣ", "Αχελωος"
// and "αχελωοσ" are one channel.
QString guide_key(const QString &text);

// Channel key (guide_key) to a display name or a logo address.
using TextMap = OrderedMap<QString>;
using TextMapPtr = std::shared_ptr<const TextMap>;

// Append-only storage of NUL-terminated UTF-8 texts; a text never moves once
// added, so pointers into it stay valid while the arena lives.
class TextArena
{
public:
    const char *add(std::string_view text);
    // Takes over the texts of another arena; pointers into them stay valid.
    void adopt(TextArena &&other);
    // Bytes held, blocks included.
    size_t allocated() const { return allocated_; }

private:
    // Blocks are mapped from the system and given back when the arena goes,
    // whatever the allocator's threshold for that has grown to meanwhile.
    struct Unmap
    {
        size_t size;
        void operator()(char *p) const;
    };
    using Block = std::unique_ptr<char[], Unmap>;
    static Block new_block(size_t size);
    std::vector<Block> blocks_;
    char *cursor_ = nullptr;
    size_t left_ = 0;
    size_t next_block_ = 64 * 1024;
    size_t allocated_ = 0;
};

// One programme: start and stop in seconds since the epoch, title and
// description. `desc` is null for a record that has no description (an index
// cache file may hold three-value records); it shares the title's text when
// the guide gave none. A list built by the index builder or read from an
// index cache file keeps its texts packed: its entries carry no text
// pointers (title and desc are null), and the list's title()/desc() give
// the texts.
struct ProgrammeEntry
{
    double start;
    double stop;
    const char *title;
    const char *desc;
};

// A programme as a value, for callers that want texts.
struct GuideProgramme
{
    double start = 0;
    double stop = 0;
    QString title;
    QString desc;
};

// A programme's texts as UTF-8, while a list is packed.
struct ProgrammeTexts
{
    std::string_view title;
    std::string_view desc;
    bool has_desc = true;
};

// A channel's programmes, sorted by start. Read-only once built.
//
// Packed, a programme takes eight bytes for its times (whole seconds from
// the list's first start, and the length) and its texts are front-coded
// against the programme before it in the list (most guides repeat a title,
// or the start of a description, from one programme to the next), with a
// full record every PACK_RESTART programmes. A list whose times are not
// whole seconds in range keeps them as they are.
class ProgrammeList
{
public:
    // Programmes whose texts live in `arena`.
    ProgrammeList(std::vector<ProgrammeEntry> entries, std::shared_ptr<const TextArena> arena)
        : count_(qsizetype(entries.size()))
        , entries_(std::move(entries))
        , arena_(std::move(arena))
    { }

    // Packs programmes given one at a time, in list order.
    class Packer
    {
    public:
        void add(double start, double stop, std::string_view title,
            const std::string_view *desc);
        // The list; the packer is empty afterwards, ready for the next.
        std::shared_ptr<ProgrammeList> finish();
        qsizetype size() const { return qsizetype(starts_.size()); }

    private:
        std::vector<double> starts_, stops_;
        std::string texts_;
        std::vector<std::uint32_t> restarts_;
        std::string prev_title_, prev_desc_;
    };

    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    // Times and, for a list that is not packed, the texts.
    ProgrammeEntry entry(qsizetype i) const;
    double start(qsizetype i) const;
    double stop(qsizetype i) const;
    QString title(qsizetype i) const;
    // "" for a record without a description.
    QString desc(qsizetype i) const;
    GuideProgramme at(qsizetype i) const;
    // Calls f(i, start, stop, ProgrammeTexts) for every programme in order,
    // decoding each text once.
    template <typename F> void for_each(F &&f) const;
    // Bytes the list holds (the texts of an arena are counted by the arena).
    size_t memory_bytes() const;
    const std::shared_ptr<const TextArena> &arena() const { return arena_; }
    // Whether two lists hold the same programmes in the same form.
    bool same_as(const ProgrammeList &other) const;

private:
    ProgrammeList() = default;
    struct Times
    {
        std::int32_t start; // from base_
        std::uint32_t length;
    };
    // Decodes the texts of programmes [from, to) in order, the restart
    // record before `from` included, calling f(i, texts) for those in range.
    template <typename F> void decode(qsizetype from, qsizetype to, F &&f) const;
    ProgrammeTexts texts_of(qsizetype i, std::string &title, std::string &desc) const;

    qsizetype count_ = 0;
    // Not packed.
    std::vector<ProgrammeEntry> entries_;
    std::shared_ptr<const TextArena> arena_;
    // Packed.
    std::int64_t base_ = 0;
    std::vector<Times> times_;
    std::vector<double> wide_times_; // start, stop, ...: times that do not pack
    std::string texts_;
    std::vector<std::uint32_t> restarts_; // offset in texts_ of every PACK_RESTART-th record
};

// Programmes between two full text records of a packed list.
inline constexpr qsizetype PACK_RESTART = 16;

template <typename F> void ProgrammeList::decode(qsizetype from, qsizetype to, F &&f) const
{
    if (from >= to)
        return;
    const qsizetype first = from - from % PACK_RESTART;
    const char *p = texts_.data() + restarts_[size_t(first / PACK_RESTART)];
    std::string title, desc;
    for (qsizetype i = first; i < to; ++i) {
        // A record: flags, then the title and (unless the flags say) the
        // description, each as the length kept from the text before it, the
        // rest of its bytes and a NUL.
        const unsigned flags = static_cast<unsigned char>(*p++);
        auto text = [&p](std::string &prev) {
            std::uint32_t keep = 0;
            for (int shift = 0;; shift += 7) {
                const unsigned char b = static_cast<unsigned char>(*p++);
                keep |= std::uint32_t(b & 0x7F) << shift;
                if (!(b & 0x80))
                    break;
            }
            const size_t rest = std::strlen(p);
            prev.resize(keep);
            prev.append(p, rest);
            p += rest + 1;
        };
        text(title);
        const bool has_desc = !(flags & 1);
        if (flags & 2)
            desc = title;
        else if (has_desc)
            text(desc);
        if (i >= from)
            f(i, ProgrammeTexts { title, has_desc ? std::string_view(desc) : std::string_view(),
                     has_desc });
    }
}

template <typename F> void ProgrammeList::for_each(F &&f) const
{
    if (!texts_.empty() || entries_.empty()) {
        decode(0, count_, [&](qsizetype i, const ProgrammeTexts &t) { f(i, start(i), stop(i), t); });
        return;
    }
    for (qsizetype i = 0; i < count_; ++i) {
        const ProgrammeEntry &e = entries_[size_t(i)];
        f(i, e.start, e.stop,
            ProgrammeTexts { e.title ? std::string_view(e.title) : std::string_view(),
                e.desc ? std::string_view(e.desc) : std::string_view(), e.desc != nullptr });
    }
}

using ProgrammeListPtr = std::shared_ptr<const ProgrammeList>;

// Channel id or display name, as guide_key gives it, to the channel's
// programme list. Keys of one channel share one list object.
class GuideIndex
{
public:
    OrderedMap<ProgrammeListPtr> lists;

    qsizetype size() const { return lists.size(); }
    bool isEmpty() const { return lists.isEmpty(); }
    // The list under a key guide_key gave, or null.
    ProgrammeListPtr find(const QString &key) const
    {
        const ProgrammeListPtr *p = lists.find(key);
        return p ? *p : nullptr;
    }
    // Approximate bytes held: entries, arenas (each counted once) and keys.
    size_t memory_bytes() const;
};

using GuideIndexPtr = std::shared_ptr<const GuideIndex>;

// The result of one indexing run.
struct GuideIndexPayload
{
    QString key;
    GuideIndexPtr index;
    TextMapPtr channel_names;
    TextMapPtr channel_logos;
    QString path;
};

using GuideIndexPayloadPtr = std::shared_ptr<const GuideIndexPayload>;

// The programme running at a moment on one channel.
struct NowPlayingInfo
{
    QString title;
    QString desc;
    double start = 0;
    double end = 0;
    double percent = 0; // elapsed share, 0.0 to 1.0
};

// --- the index cache file -------------------------------------------------------

// The index cache file's format. A file of another format is built again
// from its guide: files without the member (format 1) hold times of 12, 10
// or 8 digits read with one-digit fields (12:03 for "…1230"); format 2 keys
// keep a final ς that guide_key now writes σ.
inline constexpr int INDEX_CACHE_FORMAT = 3;

// The guide file's path with its last suffix replaced by ".index.json".
QString index_cache_path(const QString &xml_path);

// Writes the document to `path` (created or truncated). Throws std::runtime_error
// with the file system's message on failure.
void write_index_cache_file(const QString &path, const GuideIndex &index,
    const TextMap &channel_names, const TextMap &channel_logos);

// What an index cache file held. A member the file lacks stays null.
struct IndexCacheContent
{
    int format = 1; // the "format" member; 1 without one
    GuideIndexPtr index;
    TextMapPtr channel_names;
    TextMapPtr channel_logos;
};

// Reads an index cache file. Throws std::runtime_error (the reader's message)
// for an unreadable file, invalid JSON, or a document not of the cache file's
// shape (a programme that is not [number, number, text, text?]).
IndexCacheContent read_index_cache_file(const QString &path);

} // namespace guide
