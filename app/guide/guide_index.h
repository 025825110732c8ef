#pragma once

// The programme index of one guide source, as it is held in memory and as its
// index cache file stores it.
//
// A guide of hundreds of megabytes keeps about a million programmes, so the
// index is compact: programme texts live once, as UTF-8, in a text arena that
// every list of the index shares; a programme is two times and two pointers.
// A channel's id and its display names map to one and the same list.
//
// The index cache file beside a guide file ("<stem>.index.json") is one line
// of ASCII JSON: {"index": {key: [[start, stop, title, desc], ...]},
// "channel_names": {id: name}, "channel_logos": {id: address}}.

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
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

// Lower-cased channel id to a display name or a logo address.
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
    std::vector<std::unique_ptr<char[]>> blocks_;
    char *cursor_ = nullptr;
    size_t left_ = 0;
    size_t next_block_ = 64 * 1024;
    size_t allocated_ = 0;
};

// One programme: start and stop in seconds since the epoch, title and
// description. `desc` is null for a record that has no description (an index
// cache file may hold three-value records); it shares the title's text when
// the guide gave none.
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

// A channel's programmes, sorted by start. Read-only once built.
class ProgrammeList
{
public:
    ProgrammeList(std::vector<ProgrammeEntry> entries, std::shared_ptr<const TextArena> arena)
        : entries_(std::move(entries))
        , arena_(std::move(arena))
    { }
    qsizetype size() const { return qsizetype(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    const ProgrammeEntry &entry(qsizetype i) const { return entries_[size_t(i)]; }
    const std::vector<ProgrammeEntry> &entries() const { return entries_; }
    double start(qsizetype i) const { return entries_[size_t(i)].start; }
    double stop(qsizetype i) const { return entries_[size_t(i)].stop; }
    QString title(qsizetype i) const;
    // "" for a record without a description.
    QString desc(qsizetype i) const;
    GuideProgramme at(qsizetype i) const;
    // Bytes of the entries (texts are counted by the arena).
    size_t entry_bytes() const { return entries_.capacity() * sizeof(ProgrammeEntry); }
    const std::shared_ptr<const TextArena> &arena() const { return arena_; }

private:
    std::vector<ProgrammeEntry> entries_;
    std::shared_ptr<const TextArena> arena_;
};

using ProgrammeListPtr = std::shared_ptr<const ProgrammeList>;

// Lower-cased channel id or display name to the channel's programme list.
// Keys of one channel share one list object.
class GuideIndex
{
public:
    OrderedMap<ProgrammeListPtr> lists;

    qsizetype size() const { return lists.size(); }
    bool isEmpty() const { return lists.isEmpty(); }
    // The list under an already lower-cased key, or null.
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

// The guide file's path with its last suffix replaced by ".index.json".
QString index_cache_path(const QString &xml_path);

// Writes the document to `path` (created or truncated). Throws std::runtime_error
// with the file system's message on failure.
void write_index_cache_file(const QString &path, const GuideIndex &index,
    const TextMap &channel_names, const TextMap &channel_logos);

// What an index cache file held. A member the file lacks stays null.
struct IndexCacheContent
{
    GuideIndexPtr index;
    TextMapPtr channel_names;
    TextMapPtr channel_logos;
};

// Reads an index cache file. Throws std::runtime_error (the reader's message)
// for an unreadable file, invalid JSON, or a document not of the cache file's
// shape (a programme that is not [number, number, text, text?]).
IndexCacheContent read_index_cache_file(const QString &path);

} // namespace guide
