#pragma once

// Indexing a stored XMLTV guide into per-channel programme lists.
//
// The guide is read as a stream (expat fed in chunks; a gzip file is
// inflated on the way, and a guide in an encoding expat does not read itself
// is decoded to UTF-8 by Qt's decoder; bytes its encoding does not allow are
// refused either way), keeping only what the element being
// read needs: memory follows the programmes kept, not the size of the document. No DTD
// or external entity is ever fetched: a guide that declares an external
// entity, or refers to one that cannot be resolved, is refused.
// Programmes that ended before yesterday's local midnight are dropped while
// reading. Channel elements may stand anywhere: names and logos are attached
// once the whole document has been read.
//
// EPGIndexThread runs the builder on a worker thread, writes the index cache
// file beside the guide and reports the payload. A cancel while the document
// is read ends the run silently; a cancel after that still lets the result
// out (without writing the cache file when it came before the write).

#include "background_worker.h"
#include "guide_index.h"

#include <QMetaType>
#include <QString>

#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace guide {

// Input the reader may take in before handing out a token; a longer text,
// comment or tag is refused, which bounds the memory a hostile guide costs.
inline constexpr qint64 MAX_XML_TOKEN_BYTES = 16 * 1024 * 1024;
// Bytes of the guide the reader takes in per step (after inflating); a
// cancel is seen at least this often.
inline constexpr qint64 GUIDE_READ_CHUNK = 256 * 1024;
// Elements open at once; deeper nesting is refused, which bounds the memory
// that open elements hold (real guides nest a handful of levels).
inline constexpr size_t MAX_XML_DEPTH = 1000000;

// Most programmes one guide may give. Real guides give a few million; a few
// megabytes of gzip can inflate to tens of millions, which would take
// gigabytes as an index.
inline constexpr qint64 EPG_MAX_PROGRAMMES = 10000000;

// What one reading of a guide gives.
struct BuiltIndex
{
    std::shared_ptr<GuideIndex> index;
    std::shared_ptr<TextMap> channel_names; // lower-cased id -> first display name
    std::shared_ptr<TextMap> channel_logos; // lower-cased id -> logo address
    qint64 elements = 0;
};

// A plain guide of this size or more is read in parts at once.
inline constexpr qint64 SPLIT_READ_MIN_BYTES = 16 * 1024 * 1024;

struct BuildOptions
{
    int threads = 0; // parts read at once; 0: as many as the cores allow
    qint64 min_split_bytes = SPLIT_READ_MIN_BYTES;
    qint64 max_programmes = EPG_MAX_PROGRAMMES; // more kept: the reading fails
};

// Threads a guide is read with by default: the cores but one, at most four.
int default_read_threads();

// Reads the guide file and builds its index. Programmes whose stop is before
// `history_cutoff` are dropped. Returns none when `cancelled` was seen while
// reading; throws std::runtime_error with the reader's or the file system's
// message for an unreadable or malformed guide.
//
// A large plain guide is cut before children of its root element and the
// parts are read at once, each as a document of its own (the guide's head,
// the part, the root's end tag), then joined in document order: the result
// is the one of reading it whole. When a part fails, the guide is read
// again in one piece, so that an error names its real place.
std::optional<BuiltIndex> build_guide_index(const QString &path, double history_cutoff,
    const std::atomic<bool> &cancelled, const BuildOptions &options = {});

// The same with today's history cut-off.
std::optional<BuiltIndex> build_guide_index_today(
    const QString &path, const std::atomic<bool> &cancelled);

// One guide at a time is read into an index in this process, whether an
// index worker or a download that checks its guide before the guide replaces
// the old one asks. The holder also writes its index cache file (and the
// download replaces the guide) before it lets go, so that no reader of the
// old guide writes its index beside the new one.
class IndexBuildTurn
{
public:
    // Waits for the turn; a cancel seen while waiting gives it up.
    explicit IndexBuildTurn(const std::atomic<bool> &cancelled);
    bool acquired() const { return lock_.owns_lock(); }

private:
    std::unique_lock<std::timed_mutex> lock_;
};

// Writes the index cache file beside `xml_path` in one step; a failure is
// only logged (the index is built again next time).
void write_index_cache_beside(const QString &xml_path, const GuideIndex &index,
    const TextMap &channel_names, const TextMap &channel_logos);

} // namespace guide

class EPGIndexThread : public BackgroundWorker
{
    Q_OBJECT
public:
    EPGIndexThread(const QString &path, const QString &key, QObject *parent = nullptr);

    // The guide file, and the source it is indexed for (read by the owner
    // while the worker runs).
    const QString path;
    const QString key;

    // The time of one guide attribute, or none.
    static std::optional<double> _parse_ts(const QString &value);

signals:
    void resultReady(const guide::GuideIndexPayloadPtr &payload);
    void error(const QString &message);

protected:
    void run() override;
};

Q_DECLARE_METATYPE(guide::GuideIndexPayloadPtr)
