// The XMLTV reader on hostile guides, through the whole of build_guide_index:
// plain and gzip files, read whole and read in parts at once.
//
// The first input byte picks the run; the rest is the guide. A guide read in
// parts must give what reading it whole gives (the same programmes, names
// and logos, or a failure both ways), and a built index must survive its
// cache file's write and read unchanged.

#include "epg_index_thread.h"
#include "fuzz_support.h"
#include "guide_index.h"

#include <QCoreApplication>
#include <QFile>

#include <zlib.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

QByteArray gzip(const QByteArray &plain)
{
    z_stream z {};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        fail("deflateInit2");
    QByteArray out(qsizetype(deflateBound(&z, uLong(plain.size())) + 32), '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    z.avail_in = uInt(plain.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END)
        fail("deflate");
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

struct Outcome
{
    std::optional<guide::BuiltIndex> built;
    bool failed = false;
};

Outcome build(const QString &path, double cutoff, int threads, qint64 split)
{
    const std::atomic<bool> cancelled { false };
    guide::BuildOptions options;
    options.threads = threads;
    options.min_split_bytes = split;
    Outcome o;
    try {
        o.built = guide::build_guide_index(path, cutoff, cancelled, options);
        if (!o.built)
            fail("a run nobody cancelled gave nothing");
    } catch (const std::runtime_error &) {
        o.failed = true;
    }
    return o;
}

bool same_map(const guide::TextMap *a, const guide::TextMap *b)
{
    if (!a || !b)
        return !a == !b;
    if (a->keys() != b->keys())
        return false;
    for (qsizetype i = 0; i < a->size(); ++i)
        if (a->value_at(i) != b->value_at(i))
            return false;
    return true;
}

bool same_index(const guide::GuideIndex &a, const guide::GuideIndex &b)
{
    if (a.lists.keys() != b.lists.keys())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!a.lists.value_at(i)->same_as(*b.lists.value_at(i)))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir(scratch_template());
    if (size == 0)
        return 0;
    const unsigned mode = data[0];
    QByteArray guide_text(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (mode & 1)
        guide_text = gzip(guide_text);
    const QString path = dir.filePath(QStringLiteral("guide.xml"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the input");
        f.write(guide_text);
    }
    // Most runs keep every programme; some cut at a moment the input may use.
    const double cutoff = (mode & 2) ? 1000000000.0 : 0.0;
    const Outcome whole = build(path, cutoff, 1, std::numeric_limits<qint64>::max());
    if (mode & 4) {
        // Parts as small as the reader will cut them.
        const Outcome parts = build(path, cutoff, 2 + int((mode >> 3) & 3), 1);
        if (whole.failed != parts.failed)
            fail("reading in parts and reading whole disagree on failure");
        if (!whole.failed
            && (!same_index(*whole.built->index, *parts.built->index)
                || !same_map(whole.built->channel_names.get(), parts.built->channel_names.get())
                || !same_map(whole.built->channel_logos.get(), parts.built->channel_logos.get())))
            fail("reading in parts and reading whole give different indexes");
    }
    if (whole.failed)
        return 0;
    const QString cache = guide::index_cache_path(path);
    guide::write_index_cache_file(
        cache, *whole.built->index, *whole.built->channel_names, *whole.built->channel_logos);
    const guide::IndexCacheContent read = guide::read_index_cache_file(cache);
    if (!read.index || !same_index(*whole.built->index, *read.index)
        || !same_map(whole.built->channel_names.get(), read.channel_names.get())
        || !same_map(whole.built->channel_logos.get(), read.channel_logos.get()))
        fail("the index cache file does not give the index back");
    return 0;
}
