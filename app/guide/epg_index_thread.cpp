#include "epg_index_thread.h"

#include "app_constants.h"
#include "debug.h"
#include "fsutil.h"
#include "guide_time.h"
#include "text_rules.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

using platform::debug_print;

namespace guide {

namespace {

// Bytes read from the file per step.
constexpr qint64 READ_CHUNK = 256 * 1024;

// Between every EPG_INDEX_YIELD_EVERY elements (and programme lists built)
// the worker lets other threads run. It runs beside the interface thread,
// not in turns with it, so a yield serves where a pause would only slow the
// indexing down.
void pause_briefly()
{
    QThread::yieldCurrentThread();
}

QStringView strip_view(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && textrules::is_space(s[b].unicode()))
        ++b;
    while (e > b && textrules::is_space(s[e - 1].unicode()))
        --e;
    return s.mid(b, e - b);
}

std::runtime_error open_failure(const QFile &file)
{
    return std::runtime_error(
        (file.errorString() + QStringLiteral(": '") + file.fileName() + QLatin1Char('\''))
            .toStdString());
}

// The guide file's bytes in chunks, inflated when the file is gzip data; or
// one stretch of a plain file between a given head and tail, which makes a
// part of the guide a document of its own.
class GuideInput
{
public:
    explicit GuideInput(const QString &path)
        : file_(path)
    {
        if (!file_.open(QIODevice::ReadOnly))
            throw open_failure(file_);
        char magic[2];
        gzip_ = file_.peek(magic, 2) == 2 && uchar(magic[0]) == 0x1f && uchar(magic[1]) == 0x8b;
        if (gzip_) {
            if (inflateInit2(&zs_, 15 + 16) != Z_OK)
                throw std::runtime_error("could not start the gzip decoder");
            zs_open_ = true;
        }
    }
    GuideInput(const QString &path, const QByteArray &head, qint64 begin, qint64 end,
        const QByteArray &tail)
        : file_(path)
        , head_(head)
        , tail_(tail)
        , left_(end - begin)
    {
        if (!file_.open(QIODevice::ReadOnly) || !file_.seek(begin))
            throw open_failure(file_);
    }
    ~GuideInput()
    {
        if (zs_open_)
            inflateEnd(&zs_);
    }

    // The next piece of document text; empty at the end.
    QByteArray next()
    {
        if (!head_.isEmpty())
            return std::exchange(head_, QByteArray());
        if (!gzip_) {
            if (left_ == 0)
                return std::exchange(tail_, QByteArray());
            QByteArray chunk = file_.read(std::min(READ_CHUNK, left_));
            if (chunk.isEmpty() && file_.error() != QFileDevice::NoError)
                throw std::runtime_error(file_.errorString().toStdString());
            left_ = chunk.isEmpty() ? 0 : left_ - chunk.size();
            return chunk.isEmpty() ? std::exchange(tail_, QByteArray()) : chunk;
        }
        QByteArray out(READ_CHUNK, Qt::Uninitialized);
        zs_.next_out = reinterpret_cast<Bytef *>(out.data());
        zs_.avail_out = uInt(out.size());
        while (zs_.avail_out > 0) {
            if (zs_.avail_in == 0) {
                in_ = file_.read(READ_CHUNK);
                if (in_.isEmpty()) {
                    if (!member_done_)
                        throw std::runtime_error("the compressed guide is truncated");
                    break;
                }
                zs_.next_in = reinterpret_cast<Bytef *>(in_.data());
                zs_.avail_in = uInt(in_.size());
            }
            if (member_done_) {
                // Another gzip member follows the one that ended.
                inflateReset(&zs_);
                member_done_ = false;
            }
            const int rc = inflate(&zs_, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                member_done_ = true;
            } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
                throw std::runtime_error(std::string("the compressed guide is damaged: ")
                    + (zs_.msg ? zs_.msg : "invalid data"));
            }
        }
        out.truncate(out.size() - qsizetype(zs_.avail_out));
        return out;
    }

private:
    QFile file_;
    QByteArray head_;
    QByteArray tail_;
    // Plain bytes still to read; the whole file unless a stretch was given.
    qint64 left_ = std::numeric_limits<qint64>::max();
    bool gzip_ = false;
    z_stream zs_ {};
    bool zs_open_ = false;
    bool member_done_ = false;
    QByteArray in_;
};

// What an element's place says about the text it may give.
enum ElemFlags : unsigned {
    NONE = 0,
    EXACT_TITLE = 1,
    EXACT_DESC = 2,
    ENDS_TITLE = 4,
    ENDS_DESC = 8,
    DISPLAY_NAME = 16,
};

struct Frame
{
    unsigned flags = NONE;
    int depth = 0; // below its record (1: a direct child)
    bool record = false; // the element opens a channel or programme
    bool collecting = false; // its text is still being gathered
};

// The candidates for a programme's title (or description): the first
// direct child and the first element at any depth named exactly "title",
// and the first non-blank text of an element whose name ends in "title".
struct TextCandidates
{
    std::optional<QString> direct, any;
    QString loose;

    void exact(int depth, const QString &text)
    {
        if (depth == 1 && !direct)
            direct = text;
        if (!any)
            any = text;
    }
    void ending(QStringView text)
    {
        if (loose.isEmpty())
            loose = strip_view(text).toString();
    }
    // The direct child's text when not empty, else the first at any depth,
    // trimmed; the loose one when that is empty.
    QStringView chosen() const
    {
        const QString &t = direct && !direct->isEmpty() ? *direct : any ? *any : loose;
        const QStringView v = strip_view(t);
        return v.isEmpty() ? QStringView(loose) : v;
    }
};

// A channel or programme element being read, with only what it contributes.
struct Record
{
    bool programme = false;
    bool keep = false;
    QString cid;
    double start = 0, stop = 0;
    TextCandidates title, desc;
    // Channel: display names and logo.
    QStringList names;
    QString logo;
};

struct ChannelProgrammes
{
    QString cid;
    std::vector<ProgrammeEntry> list;
};

class IndexBuilder
{
public:
    IndexBuilder(double cutoff, const std::atomic<bool> &cancelled)
        : cutoff_(cutoff)
        , cancelled_(cancelled)
        , arena_(std::make_shared<TextArena>())
    { }

    // False when cancelled.
    bool read(GuideInput &input)
    {
        QXmlStreamReader xml;
        xml.setNamespaceProcessing(true);
        bool at_end = false;
        qint64 pending = 0;
        for (;;) {
            const QXmlStreamReader::TokenType tok = xml.readNext();
            if (tok == QXmlStreamReader::Invalid) {
                if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && !at_end) {
                    const QByteArray chunk = input.next();
                    if (chunk.isEmpty()) {
                        at_end = true;
                    } else {
                        pending += chunk.size();
                        if (pending > MAX_XML_TOKEN_BYTES)
                            throw std::runtime_error(
                                position(xml, "text or markup too long (over 16 MB in one piece)"));
                        xml.addData(chunk);
                    }
                    continue;
                }
                throw std::runtime_error(position(xml, xml.errorString().toStdString()));
            }
            pending = 0;
            switch (tok) {
            case QXmlStreamReader::StartElement:
                start_element(xml);
                break;
            case QXmlStreamReader::EndElement:
                if (cancelled_.load())
                    return false;
                end_element();
                if (++seen_ % EPG_INDEX_YIELD_EVERY == 0)
                    pause_briefly();
                break;
            case QXmlStreamReader::Characters:
                if (!frames_.empty() && frames_.back().collecting)
                    text_.append(xml.text());
                break;
            case QXmlStreamReader::EntityReference:
                throw std::runtime_error(position(
                    xml, "undefined entity &" + xml.name().toString().toStdString() + ";"));
            case QXmlStreamReader::DTD:
                // The reader never fetches an external entity, it drops its
                // references without a word; a guide that declares one is
                // refused instead of being read with texts missing.
                for (const QXmlStreamEntityDeclaration &decl : xml.entityDeclarations())
                    if (!decl.systemId().isEmpty() || !decl.publicId().isEmpty())
                        throw std::runtime_error(position(xml,
                            "external entity &" + decl.name().toString().toStdString()
                                + "; is not allowed"));
                break;
            case QXmlStreamReader::EndDocument:
                return true;
            default:
                // Comments and processing instructions do not split a text.
                break;
            }
        }
    }

    // Takes over what a builder of the next stretch of the document read, as
    // if this one had read on.
    void append(IndexBuilder &&next)
    {
        arena_->adopt(std::move(*next.arena_));
        for (auto it = next.channel_names_.cbegin(); it != next.channel_names_.cend(); ++it)
            channel_names_.insert(it.key(), it.value());
        for (auto it = next.channel_logos_.cbegin(); it != next.channel_logos_.cend(); ++it)
            channel_logos_.insert(it.key(), it.value());
        for (ChannelProgrammes &ch : next.programmes_) {
            const auto pos = programme_pos_.constFind(ch.cid);
            if (pos == programme_pos_.cend()) {
                programme_pos_.insert(ch.cid, programmes_.size());
                programmes_.push_back(std::move(ch));
            } else {
                std::vector<ProgrammeEntry> &list = programmes_[*pos].list;
                list.insert(list.end(), ch.list.begin(), ch.list.end());
                std::vector<ProgrammeEntry>().swap(ch.list);
            }
        }
        next.programmes_.clear();
        seen_ += next.seen_;
        last_ = nullptr;
    }

    BuiltIndex build()
    {
        auto index = std::make_shared<GuideIndex>();
        auto display = std::make_shared<TextMap>();
        auto logos = std::make_shared<TextMap>();
        index->lists.reserve(qsizetype(programmes_.size()) * 2);
        qint64 built = 0;
        for (ChannelProgrammes &ch : programmes_) {
            if (++built % EPG_INDEX_YIELD_EVERY == 0)
                pause_briefly();
            std::stable_sort(ch.list.begin(), ch.list.end(),
                [](const ProgrammeEntry &a, const ProgrammeEntry &b) { return a.start < b.start; });
            ch.list.shrink_to_fit();
            auto plist = std::make_shared<const ProgrammeList>(std::move(ch.list), arena_);
            const QString cid_lower = ch.cid.toLower();
            index->lists.insert(cid_lower, plist);
            const auto names_it = channel_names_.constFind(ch.cid);
            const QStringList names = names_it == channel_names_.cend() ? QStringList() : *names_it;
            if (!names.isEmpty())
                display->insert(cid_lower, names.first());
            const QString logo = channel_logos_.value(ch.cid);
            if (!logo.isEmpty())
                logos->insert(cid_lower, logo);
            for (const QString &name : names)
                index->lists.insert(textrules::strip(name).toLower(), plist);
        }
        programmes_.clear();
        programmes_.shrink_to_fit();
        return { index, display, logos, seen_ };
    }

private:
    static std::string position(const QXmlStreamReader &xml, const std::string &what)
    {
        return what + ": line " + std::to_string(xml.lineNumber()) + ", column "
            + std::to_string(xml.columnNumber());
    }

    // The text gathered for the innermost element is complete: its first
    // child starts or it ends.
    void close_text()
    {
        Frame &f = frames_.back();
        if (!f.collecting)
            return;
        f.collecting = false;
        Record &r = records_.back();
        const QString text = text_;
        text_.clear();
        if (r.programme) {
            if (f.flags & EXACT_TITLE)
                r.title.exact(f.depth, text);
            if (f.flags & EXACT_DESC)
                r.desc.exact(f.depth, text);
            if (f.flags & ENDS_TITLE)
                r.title.ending(text);
            if (f.flags & ENDS_DESC)
                r.desc.ending(text);
        } else if (f.flags & DISPLAY_NAME) {
            const QStringView name = strip_view(text);
            if (!name.isEmpty())
                r.names.append(name.toString());
        }
    }

    void start_element(const QXmlStreamReader &xml)
    {
        if (!frames_.empty())
            close_text();
        const QStringView local = xml.name();
        const bool plain = xml.namespaceUri().isEmpty();
        Frame f;
        if (local.endsWith(u"channel", Qt::CaseInsensitive)) {
            f.record = true;
            Record r;
            r.cid = strip_view(xml.attributes().value(QLatin1String("id"))).toString();
            r.keep = !r.cid.isEmpty();
            records_.push_back(std::move(r));
        } else if (local.endsWith(u"programme", Qt::CaseInsensitive)) {
            f.record = true;
            records_.push_back(programme_record(xml));
        } else if (!records_.empty()) {
            f.depth = depth_in_record();
            Record &r = records_.back();
            if (r.programme) {
                if (plain && local == u"title")
                    f.flags |= EXACT_TITLE;
                if (plain && local == u"desc")
                    f.flags |= EXACT_DESC;
                if (local.endsWith(u"title", Qt::CaseInsensitive))
                    f.flags |= ENDS_TITLE;
                if (local.endsWith(u"desc", Qt::CaseInsensitive))
                    f.flags |= ENDS_DESC;
            } else if (plain) {
                if (local == u"display-name")
                    f.flags |= DISPLAY_NAME;
                if (local == u"icon" && r.logo.isEmpty())
                    r.logo = strip_view(xml.attributes().value(QLatin1String("src"))).toString();
            }
            f.collecting = r.keep && f.flags != NONE;
        }
        frames_.push_back(f);
    }

    int depth_in_record() const
    {
        // Frames since the innermost record element, that one excluded.
        int depth = 1;
        for (auto it = frames_.rbegin(); it != frames_.rend() && !it->record; ++it)
            ++depth;
        return depth;
    }

    Record programme_record(const QXmlStreamReader &xml)
    {
        Record r;
        r.programme = true;
        const QXmlStreamAttributes attrs = xml.attributes();
        r.cid = strip_view(attrs.value(QLatin1String("channel"))).toString();
        if (r.cid.isEmpty())
            return r;
        const auto start = parse_guide_time(attrs.value(QLatin1String("start")));
        const auto stop = parse_guide_time(attrs.value(QLatin1String("stop")));
        if (!start || !stop || !(*stop > *start) || !(*stop >= cutoff_))
            return r;
        r.start = *start;
        r.stop = *stop;
        r.keep = true;
        return r;
    }

    void end_element()
    {
        close_text();
        const Frame f = frames_.back();
        frames_.pop_back();
        if (!f.record)
            return;
        Record r = std::move(records_.back());
        records_.pop_back();
        if (!r.keep)
            return;
        if (r.programme)
            add_programme(r);
        else
            add_channel(r);
    }

    void add_channel(Record &r)
    {
        channel_names_.insert(r.cid, r.names);
        if (!r.logo.isEmpty())
            channel_logos_.insert(r.cid, r.logo);
    }

    void add_programme(const Record &r)
    {
        const QStringView title = r.title.chosen();
        QStringView desc = r.desc.chosen();
        if (desc.isEmpty())
            desc = title;
        const char *title_text = add_text(title);
        const char *desc_text = desc == title ? title_text : add_text(desc);
        channel_for(r.cid).list.push_back({ r.start, r.stop, title_text, desc_text });
    }

    const char *add_text(QStringView text)
    {
        const QByteArray utf8 = text.toUtf8();
        return arena_->add(std::string_view(utf8.constData(), size_t(utf8.size())));
    }

    ChannelProgrammes &channel_for(const QString &cid)
    {
        // Programmes of one channel mostly come in a run.
        if (last_ && last_->cid == cid)
            return *last_;
        const auto it = programme_pos_.constFind(cid);
        if (it != programme_pos_.cend()) {
            last_ = &programmes_[*it];
        } else {
            programme_pos_.insert(cid, programmes_.size());
            programmes_.push_back({ cid, {} });
            last_ = &programmes_.back();
        }
        return *last_;
    }

    const double cutoff_;
    const std::atomic<bool> &cancelled_;
    std::shared_ptr<TextArena> arena_;
    std::vector<Frame> frames_;
    std::vector<Record> records_;
    QString text_;
    qint64 seen_ = 0;
    QHash<QString, QStringList> channel_names_;
    QHash<QString, QString> channel_logos_;
    std::vector<ChannelProgrammes> programmes_;
    QHash<QString, size_t> programme_pos_;
    ChannelProgrammes *last_ = nullptr;
};

// How a large plain guide is read in parts at once: the document's head up
// to and including the root element's start tag, the root's end tag, and
// where each part begins.
struct SplitPlan
{
    QByteArray head;
    QByteArray tail;
    std::vector<qint64> starts; // the first is 0
    qint64 size = 0;
};

bool name_start(uchar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

// The position just past `close` found from `from`, or -1.
qsizetype skip_to(const QByteArray &text, qsizetype from, const char *close)
{
    const qsizetype at = text.indexOf(close, from);
    return at < 0 ? -1 : at + qsizetype(std::strlen(close));
}

// The end of the root element's start tag in the head of a document (-1
// when the head has a form this does not follow), and the root's name.
qsizetype root_start_tag_end(const QByteArray &head, QByteArray &name)
{
    qsizetype i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i >= 0 && i < head.size()) {
        const uchar c = uchar(head[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (head.mid(i, 2) == "<?") {
            i = skip_to(head, i, "?>");
        } else if (head.mid(i, 4) == "<!--") {
            i = skip_to(head, i + 4, "-->");
        } else if (head.mid(i, 9) == "<!DOCTYPE") {
            // An internal subset ends at "]" then ">"; quoted text may hold either.
            char quote = 0;
            int depth = 0;
            for (++i; i < head.size(); ++i) {
                const char d = head[i];
                if (quote)
                    quote = d == quote ? 0 : quote;
                else if (d == '"' || d == '\'')
                    quote = d;
                else if (d == '[')
                    ++depth;
                else if (d == ']')
                    --depth;
                else if (d == '>' && depth == 0)
                    break;
            }
            i = i < head.size() ? i + 1 : -1;
        } else if (c == '<' && i + 1 < head.size() && name_start(uchar(head[i + 1]))) {
            qsizetype e = i + 1;
            while (e < head.size() && !std::strchr(" \t\r\n/>", head[e]))
                ++e;
            name = head.mid(i + 1, e - i - 1);
            char quote = 0;
            for (; e < head.size(); ++e) {
                const char d = head[e];
                if (quote)
                    quote = d == quote ? 0 : quote;
                else if (d == '"' || d == '\'')
                    quote = d;
                else if (d == '>')
                    return head[e - 1] == '/' ? -1 : e + 1;
            }
            return -1;
        } else {
            return -1;
        }
    }
    return -1;
}

const char PROGRAMME_END[] = "</programme>";

// Where to cut a guide into `parts` stretches: each cut just before the
// start tag that follows the end of a programme. A cut that is not between
// two children of the root makes its part fail to read, and the whole guide
// is then read in one piece.
std::optional<SplitPlan> plan_split(const QString &path, int parts, qint64 min_bytes)
{
    // Only a regular file can be read at several places; nothing else is
    // opened here, so a pipe is left to the one reader.
    const QFileInfo info(path);
    if (parts < 2 || !info.isFile() || info.size() < min_bytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    SplitPlan plan;
    plan.size = file.size();
    const QByteArray head = file.read(4 * 1024 * 1024);
    if (head.startsWith("\x1f\x8b"))
        return std::nullopt;
    QByteArray root;
    const qsizetype body = root_start_tag_end(head, root);
    if (body < 0)
        return std::nullopt;
    plan.head = head.left(body);
    plan.tail = "</" + root + ">";
    plan.starts.push_back(0);
    for (int k = 1; k < parts; ++k) {
        const qint64 target = body + (plan.size - body) * k / parts;
        if (target <= plan.starts.back() || !file.seek(target))
            continue;
        // Right after a programme ends, the next element is its sibling.
        const QByteArray window = file.read(1024 * 1024);
        qsizetype i = window.indexOf(PROGRAMME_END);
        if (i < 0)
            continue;
        for (i += qsizetype(std::strlen(PROGRAMME_END)); i + 1 < window.size(); ++i) {
            if (window[i] == '<' && name_start(uchar(window[i + 1]))) {
                plan.starts.push_back(target + i);
                break;
            }
        }
    }
    if (plan.starts.size() < 2)
        return std::nullopt;
    return plan;
}

// Reads the parts at once, each on a thread of its own, and joins them in
// document order. None when cancelled; throws when any part fails.
std::optional<IndexBuilder> read_parts(
    const QString &path, const SplitPlan &plan, double cutoff, const std::atomic<bool> &cancelled)
{
    const size_t n = plan.starts.size();
    std::vector<IndexBuilder> builders;
    builders.reserve(n);
    for (size_t k = 0; k < n; ++k)
        builders.emplace_back(cutoff, cancelled);
    std::vector<std::exception_ptr> failures(n);
    std::vector<std::thread> threads;
    for (size_t k = 0; k < n; ++k) {
        threads.emplace_back([&, k] {
            try {
                const qint64 end = k + 1 < n ? plan.starts[k + 1] : plan.size;
                // The first part holds the real head, the last the real end.
                GuideInput input(path, k ? plan.head : QByteArray(), plan.starts[k], end,
                    k + 1 < n ? plan.tail : QByteArray());
                builders[k].read(input);
            } catch (...) {
                failures[k] = std::current_exception();
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    if (cancelled.load())
        return std::nullopt;
    for (size_t k = 0; k < n; ++k)
        if (failures[k])
            std::rethrow_exception(failures[k]);
    for (size_t k = 1; k < n; ++k)
        builders[0].append(std::move(builders[k]));
    return std::move(builders[0]);
}

} // namespace

int default_read_threads()
{
    // One core stays with the interface.
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
}

std::optional<BuiltIndex> build_guide_index(const QString &path, double history_cutoff,
    const std::atomic<bool> &cancelled, const BuildOptions &options)
{
    const int threads = options.threads > 0 ? options.threads : default_read_threads();
    if (const auto plan = plan_split(path, threads, options.min_split_bytes)) {
        try {
            std::optional<IndexBuilder> joined = read_parts(path, *plan, history_cutoff, cancelled);
            if (!joined)
                return std::nullopt;
            return joined->build();
        } catch (const std::exception &) {
            if (cancelled.load())
                return std::nullopt;
            // Read in one piece: a guide that cannot be cut, or that fails,
            // gives the reader's own message and place.
        }
    }
    IndexBuilder builder(history_cutoff, cancelled);
    GuideInput input(path);
    if (!builder.read(input))
        return std::nullopt;
    return builder.build();
}

namespace {
std::timed_mutex build_turn;
}

IndexBuildTurn::IndexBuildTurn(const std::atomic<bool> &cancelled)
    : lock_(build_turn, std::defer_lock)
{
    while (!cancelled.load() && !lock_.try_lock_for(std::chrono::milliseconds(50))) { }
    if (cancelled.load() && lock_.owns_lock())
        lock_.unlock();
}

std::optional<BuiltIndex> build_guide_index_today(
    const QString &path, const std::atomic<bool> &cancelled)
{
    const double cutoff = local_midnight_before(QDate::currentDate(), EPG_KEEP_HISTORY_DAYS);
    return build_guide_index(path, cutoff, cancelled);
}

void write_index_cache_beside(const QString &xml_path, const GuideIndex &index,
    const TextMap &channel_names, const TextMap &channel_logos)
{
    try {
        const QString target = index_cache_path(xml_path);
        const QString tmp = target + QStringLiteral(".tmp");
        write_index_cache_file(tmp, index, channel_names, channel_logos);
        platform::replace_private_file(tmp, target);
        debug_print(QStringLiteral("[EPG] Cached index to %1 (worker thread)")
                        .arg(QFileInfo(target).fileName()));
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[EPG] Failed to cache index: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace guide

EPGIndexThread::EPGIndexThread(const QString &path, const QString &key, QObject *parent)
    : BackgroundWorker(parent)
    , path(path)
    , key(key)
{ }

std::optional<double> EPGIndexThread::_parse_ts(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    return guide::parse_guide_time(value);
}

void EPGIndexThread::run()
{
    try {
        const guide::IndexBuildTurn turn(_cancelled);
        if (!turn.acquired())
            return;
        std::optional<guide::BuiltIndex> built = guide::build_guide_index_today(path, _cancelled);
        if (!built)
            return;
        if (!_cancelled.load())
            guide::write_index_cache_beside(
                path, *built->index, *built->channel_names, *built->channel_logos);
        auto payload = std::make_shared<guide::GuideIndexPayload>();
        payload->key = key;
        payload->index = std::move(built->index);
        payload->channel_names = std::move(built->channel_names);
        payload->channel_logos = std::move(built->channel_logos);
        payload->path = path;
        // Once the document has been read, a cancel no longer holds the result back.
        emit resultReady(payload);
    } catch (const std::exception &e) {
        const QString message = QString::fromUtf8(e.what());
        emit_unless_cancelled([&] { emit error(message); });
    }
}
