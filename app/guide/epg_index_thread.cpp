#include "epg_index_thread.h"

#include "app_constants.h"
#include "debug.h"
#include "fsutil.h"
#include "guide_time.h"
#include "text_caps.h"
#include "text_rules.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <expat.h>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <thread>
#include <utility>
#include <vector>

using platform::debug_print;

namespace guide {

namespace {

constexpr qint64 READ_CHUNK = GUIDE_READ_CHUNK;

// Between every EPG_INDEX_YIELD_EVERY elements (and programme lists built)
// the worker lets other threads run. It runs beside the interface thread,
// not in turns with it, so a yield serves where a pause would only slow the
// indexing down.
void pause_briefly()
{
    QThread::yieldCurrentThread();
}

std::runtime_error open_failure(const QFile &file)
{
    return std::runtime_error(
        (file.errorString() + QStringLiteral(": '") + file.fileName() + QLatin1Char('\''))
            .toStdString());
}

std::string too_many_programmes_text(qint64 max_programmes)
{
    return "the guide holds more than " + std::to_string(max_programmes) + " programmes";
}

struct TooManyProgrammes : std::runtime_error
{
    explicit TooManyProgrammes(qint64 max_programmes)
        : std::runtime_error(too_many_programmes_text(max_programmes))
    { }
};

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

    // Reads the next piece of document text into `buf` (up to `cap` bytes):
    // how many bytes, 0 at the end. A plain file is read straight into it.
    qint64 read_into(char *buf, qint64 cap)
    {
        if (rest_.isEmpty() && !gzip_ && head_.isEmpty() && left_ > 0) {
            const qint64 n = file_.read(buf, std::min(cap, left_));
            if (n < 0)
                throw std::runtime_error(file_.errorString().toStdString());
            left_ = n == 0 ? 0 : left_ - n;
            if (n > 0)
                return n;
        }
        if (rest_.isEmpty())
            rest_ = next();
        const qint64 n = std::min<qint64>(cap, rest_.size());
        std::memcpy(buf, rest_.constData(), size_t(n));
        rest_.remove(0, n);
        return n;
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
    QByteArray rest_; // what read_into could not take yet
    // Plain bytes still to read; the whole file unless a stretch was given.
    qint64 left_ = std::numeric_limits<qint64>::max();
    bool gzip_ = false;
    z_stream zs_ {};
    bool zs_open_ = false;
    bool member_done_ = false;
    QByteArray in_;
};

// --- text helpers over UTF-8 ------------------------------------------------------

// The code point that starts at s[i] (valid UTF-8, as the parser hands out)
// and the length of its sequence.
char32_t code_point_at(std::string_view s, size_t i, size_t &len)
{
    const auto c = uchar(s[i]);
    if (c < 0x80) {
        len = 1;
        return c;
    }
    len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    len = std::min(len, s.size() - i);
    char32_t cp = c & (0x3F >> (len - 1));
    for (size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (uchar(s[i + k]) & 0x3F);
    return cp;
}

// The text without Unicode white space at either end.
std::string_view strip_utf8(std::string_view s)
{
    // Most texts start and end with a visible ASCII character.
    if (s.empty()
        || (uchar(s.front()) > 0x20 && uchar(s.front()) < 0x7F && uchar(s.back()) > 0x20
            && uchar(s.back()) < 0x7F))
        return s;
    size_t b = 0;
    while (b < s.size()) {
        size_t len = 1;
        if (!textrules::is_space(code_point_at(s, b, len)))
            break;
        b += len;
    }
    size_t e = s.size();
    while (e > b) {
        size_t start = e - 1;
        while (start > b && (uchar(s[start]) & 0xC0) == 0x80)
            --start;
        size_t len = 1;
        if (!textrules::is_space(code_point_at(s, start, len)))
            break;
        e = start;
    }
    return s.substr(b, e - b);
}

// Whether a name ends with `word` (lower-case ASCII), letter case aside, as
// Qt's case-insensitive comparison takes it.
bool ends_with_folded(std::string_view name, std::string_view word)
{
    // From the end: while the bytes are ASCII they are the name's last
    // characters one for one, so the first that differs decides. A
    // character outside ASCII among them may fold into the word (U+017F
    // into "s"), and is left to Qt. Called several times for every element.
    if (name.size() < word.size())
        return false;
    for (size_t i = 1; i <= word.size(); ++i) {
        const auto c = uchar(name[name.size() - i]);
        if (c >= 0x80)
            return QString::fromUtf8(name.data(), qsizetype(name.size()))
                .endsWith(QLatin1String(word.data(), qsizetype(word.size())), Qt::CaseInsensitive);
        if ((c >= 'A' && c <= 'Z' ? c | 0x20 : c) != uchar(word[word.size() - i]))
            return false;
    }
    return true;
}

// The value of an attribute by its name (no namespace), or "" when absent.
const char *attribute(const XML_Char **atts, const char *name)
{
    for (; atts[0]; atts += 2)
        if (std::strcmp(atts[0], name) == 0)
            return atts[1];
    return "";
}

// A guide time given as UTF-8; the common ASCII form without a copy on the heap.
std::optional<double> parse_time(const char *value)
{
    const size_t n = std::strlen(value);
    char16_t wide[64];
    if (n < std::size(wide)) {
        size_t i = 0;
        for (; i < n && uchar(value[i]) < 0x80; ++i)
            wide[i] = char16_t(value[i]);
        if (i == n)
            return parse_guide_time(QStringView(wide, qsizetype(n)));
    }
    return parse_guide_time(textrules::from_utf8(std::string_view(value, n)));
}

// Encodings the parser reads itself; a guide in any other encoding it names
// is decoded to UTF-8 on the way in, the way Qt decodes it.
bool parser_reads_encoding(const QByteArray &name)
{
    for (const char *own : { "UTF-8", "UTF-16", "UTF-16LE", "UTF-16BE", "ISO-8859-1", "US-ASCII" })
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The encoding named in the XML declaration at the start of a document
// whose first bytes read as ASCII; empty when there is none.
QByteArray declared_encoding(const QByteArray &head)
{
    qsizetype i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (head.mid(i, 5) != "<?xml")
        return QByteArray();
    const qsizetype end = head.indexOf("?>", i);
    if (end < 0)
        return QByteArray();
    const QByteArray decl = head.mid(i + 5, end - i - 5);
    const qsizetype at = decl.indexOf("encoding");
    if (at < 0)
        return QByteArray();
    qsizetype j = at + 8;
    auto blanks = [&] {
        while (j < decl.size() && std::strchr(" \t\r\n", decl[j]))
            ++j;
    };
    blanks();
    if (j >= decl.size() || decl[j] != '=')
        return QByteArray();
    ++j;
    blanks();
    if (j >= decl.size() || (decl[j] != '"' && decl[j] != '\''))
        return QByteArray();
    const qsizetype close = decl.indexOf(decl[j], j + 1);
    return close < 0 ? QByteArray() : decl.mid(j + 1, close - j - 1);
}

// Characters an entity may expand to, as Qt's reader has always allowed:
// more is refused, which also stops exponential entity expansion early.
constexpr qint64 MAX_ENTITY_EXPANSION = 4096;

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

// A trimmed text cut to `max` code points, trimmed again where it was cut.
std::string_view capped_text(std::string_view trimmed, qsizetype max)
{
    const std::string_view cut = textcaps::capped_utf8(trimmed, max);
    return cut.size() == trimmed.size() ? trimmed : strip_utf8(cut);
}

// The candidates for a programme's title (or description): the first
// direct child and the first element at any depth named exactly "title",
// and the first non-blank text of an element whose name ends in "title".
struct TextCandidates
{
    bool has_direct = false, has_any = false;
    std::string direct, any, loose;

    void clear()
    {
        has_direct = has_any = false;
        direct.clear();
        any.clear();
        loose.clear();
    }
    void exact(int depth, std::string_view text)
    {
        if (depth == 1 && !has_direct) {
            direct.assign(text);
            has_direct = true;
        }
        if (!has_any) {
            any.assign(text);
            has_any = true;
        }
    }
    void ending(std::string_view text)
    {
        if (loose.empty())
            loose.assign(strip_utf8(text));
    }
    // The direct child's text when not empty, else the first at any depth,
    // trimmed; the loose one when that is empty.
    std::string_view chosen() const
    {
        const std::string &t = has_direct && !direct.empty() ? direct : has_any ? any : loose;
        const std::string_view v = strip_utf8(t);
        return v.empty() ? std::string_view(loose) : v;
    }
};

// A channel or programme element being read, with only what it contributes.
// Records are reused from one element to the next.
struct Record
{
    bool programme = false;
    bool keep = false;
    size_t frame = 0; // its place in the stack of open elements
    std::string cid;
    double start = 0, stop = 0;
    TextCandidates title, desc;
    // Channel: display names and logo.
    std::vector<std::string> names;
    std::string logo;
    bool has_logo = false;
};

struct ChannelProgrammes
{
    std::string cid;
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

    // Programmes kept by this builder and those reading the other parts of
    // the same guide; past `max` the reading fails.
    void limit_programmes(std::shared_ptr<std::atomic<qint64>> kept, qint64 max)
    {
        kept_ = std::move(kept);
        max_programmes_ = max;
    }

    // False when cancelled.
    bool read(GuideInput &input)
    {
        QByteArray chunk = input.next();
        const QByteArray encoding = declared_encoding(chunk);
        std::optional<QStringDecoder> decoder;
        if (!encoding.isEmpty() && !parser_reads_encoding(encoding)) {
            decoder.emplace(encoding.constData());
            if (!decoder->isValid())
                throw std::runtime_error(
                    "Encoding " + encoding.toStdString() + " is unsupported: line 1, column 0");
        }
        // A decoded guide reaches the parser as UTF-8, whatever it declares.
        const std::unique_ptr<std::remove_pointer_t<XML_Parser>, void (*)(XML_Parser)> owner(
            XML_ParserCreate(decoder ? "UTF-8" : nullptr), XML_ParserFree);
        parser_ = owner.get();
        if (!parser_)
            throw std::runtime_error("out of memory for the XML parser");
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &IndexBuilder::on_start, &IndexBuilder::on_end);
        XML_SetCharacterDataHandler(parser_, &IndexBuilder::on_text);
        XML_SetEntityDeclHandler(parser_, &IndexBuilder::on_entity_declaration);
        XML_SetSkippedEntityHandler(parser_, &IndexBuilder::on_skipped_entity);
        qint64 fed = 0;
        bool first = true;
        for (;;) {
            // A cancel is seen between pieces too, not only when elements end.
            if (cancelled_.load(std::memory_order_relaxed))
                return false;
            bool last = false;
            XML_Status status;
            if (first || decoder) {
                // The piece read to find the encoding, or a decoded one.
                if (!first)
                    chunk = input.next();
                last = chunk.isEmpty();
                if (decoder) {
                    std::optional<QByteArray> utf8 = decoded(*decoder, chunk);
                    if (!utf8)
                        return false;
                    chunk = std::move(*utf8);
                }
                fed += chunk.size();
                status = XML_Parse(parser_, chunk.constData(), int(chunk.size()), last);
                first = false;
            } else {
                // Read straight into the parser's own buffer.
                void *buf = XML_GetBuffer(parser_, int(READ_CHUNK));
                if (!buf)
                    throw std::runtime_error(position("out of memory for the XML parser"));
                const qint64 n = input.read_into(static_cast<char *>(buf), READ_CHUNK);
                last = n == 0;
                fed += n;
                status = XML_ParseBuffer(parser_, int(n), last);
            }
            if (status != XML_STATUS_OK) {
                if (stopped_cancelled_)
                    return false;
                if (!stop_message_.empty())
                    throw std::runtime_error(stop_message_);
                throw std::runtime_error(
                    position(parser_error(XML_GetErrorCode(parser_))));
            }
            if (last)
                return true;
            // Markup the parser holds back until it is whole.
            const XML_Index at = XML_GetCurrentByteIndex(parser_);
            if (fed - (at >= 0 ? at : 0) > MAX_XML_TOKEN_BYTES)
                throw std::runtime_error(
                    position("text or markup too long (over 16 MB in one piece)"));
        }
    }

    // The piece as UTF-8. Bytes the declared encoding does not allow are
    // refused, as the parser refuses them in the encodings it reads itself:
    // what comes before them is parsed first, so the message names their
    // place. None when a cancel was seen meanwhile.
    std::optional<QByteArray> decoded(QStringDecoder &decoder, const QByteArray &piece)
    {
        const QString text = decoder.decode(piece);
        if (!decoder.hasError())
            return text.toUtf8();
        const qsizetype bad = text.indexOf(QChar::ReplacementCharacter);
        const QByteArray before = text.left(std::max<qsizetype>(bad, 0)).toUtf8();
        if (XML_Parse(parser_, before.constData(), int(before.size()), XML_FALSE) != XML_STATUS_OK
            && stop_message_.empty() && !stopped_cancelled_)
            throw std::runtime_error(position(parser_error(XML_GetErrorCode(parser_))));
        if (stopped_cancelled_)
            return std::nullopt;
        if (!stop_message_.empty())
            throw std::runtime_error(stop_message_);
        throw std::runtime_error(position(XML_ErrorString(XML_ERROR_INVALID_TOKEN)));
    }

    // Takes over what a builder of the next stretch of the document read, as
    // if this one had read on.
    void append(IndexBuilder &&next)
    {
        arena_->adopt(std::move(*next.arena_));
        for (auto &[cid, names] : next.channel_names_)
            channel_names_[cid] = std::move(names);
        for (auto &[cid, logo] : next.channel_logos_)
            channel_logos_[cid] = std::move(logo);
        for (ChannelProgrammes &ch : next.programmes_) {
            const auto pos = programme_pos_.find(ch.cid);
            if (pos == programme_pos_.end()) {
                programme_pos_.emplace(ch.cid, programmes_.size());
                programmes_.push_back(std::move(ch));
            } else {
                std::vector<ProgrammeEntry> &list = programmes_[pos->second].list;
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
        ProgrammeList::Packer packer;
        qint64 built = 0;
        for (ChannelProgrammes &ch : programmes_) {
            if (++built % EPG_INDEX_YIELD_EVERY == 0)
                pause_briefly();
            std::stable_sort(ch.list.begin(), ch.list.end(),
                [](const ProgrammeEntry &a, const ProgrammeEntry &b) { return a.start < b.start; });
            for (const ProgrammeEntry &e : ch.list) {
                const std::string_view desc(e.desc);
                packer.add(e.start, e.stop, e.title, &desc);
            }
            std::vector<ProgrammeEntry>().swap(ch.list);
            ProgrammeListPtr plist = packer.finish();
            const QString cid_lower = guide_key(textrules::from_utf8(ch.cid));
            index->lists.insert(cid_lower, plist);
            const auto names_it = channel_names_.find(ch.cid);
            if (names_it != channel_names_.end() && !names_it->second.empty())
                display->insert(cid_lower, textrules::from_utf8(names_it->second.front()));
            const auto logo_it = channel_logos_.find(ch.cid);
            if (logo_it != channel_logos_.end() && !logo_it->second.empty())
                logos->insert(cid_lower, textrules::from_utf8(logo_it->second));
            if (names_it != channel_names_.end())
                for (const std::string &name : names_it->second)
                    index->lists.insert(
                        guide_key(textrules::strip(textrules::from_utf8(name))), plist);
        }
        programmes_.clear();
        programmes_.shrink_to_fit();
        // The lists hold their texts packed: what was read goes.
        arena_ = std::make_shared<TextArena>();
        return { index, display, logos, seen_ };
    }

private:
    static IndexBuilder &self(void *data) { return *static_cast<IndexBuilder *>(data); }

    static void on_start(void *data, const XML_Char *name, const XML_Char **atts)
    {
        self(data).start_element(name, atts);
    }
    static void on_end(void *data, const XML_Char *) { self(data).end_element(); }
    static void on_text(void *data, const XML_Char *text, int len)
    {
        IndexBuilder &b = self(data);
        if (b.stopped())
            return;
        b.text_run_ += len;
        if (b.text_run_ > MAX_XML_TOKEN_BYTES)
            b.stop(b.position("text or markup too long (over 16 MB in one piece)"));
        else if (b.collecting_)
            b.text_.append(text, size_t(len));
    }
    static void on_entity_declaration(void *data, const XML_Char *name, int is_parameter,
        const XML_Char *value, int length, const XML_Char *, const XML_Char *system_id,
        const XML_Char *public_id, const XML_Char *)
    {
        IndexBuilder &b = self(data);
        // Nothing outside the guide is ever read: a guide that names an
        // external entity is refused instead of being read with texts missing.
        if (system_id || public_id || !value) {
            b.stop(b.position(std::string("external entity ") + (is_parameter ? "%" : "&")
                + name + "; is not allowed"));
            return;
        }
        if (!is_parameter)
            b.note_entity(name, std::string_view(value, size_t(length)));
    }
    static void on_skipped_entity(void *data, const XML_Char *name, int is_parameter)
    {
        IndexBuilder &b = self(data);
        b.stop(b.position(std::string("undefined entity ") + (is_parameter ? "%" : "&") + name + ";"));
    }

    // The parse was ended (the parser may still report what it had in hand).
    bool stopped() const { return stopped_cancelled_ || !stop_message_.empty(); }

    // Ends the parse with a failure of ours.
    void stop(std::string message)
    {
        if (stop_message_.empty() && !stopped_cancelled_)
            stop_message_ = std::move(message);
        XML_StopParser(parser_, XML_FALSE);
    }

    // The characters an internal entity expands to; one that would give
    // more than the limit is refused.
    void note_entity(const char *name, std::string_view value)
    {
        qint64 chars = 0;
        size_t i = 0;
        while (i < value.size()) {
            if (value[i] == '&') {
                const size_t semi = value.find(';', i);
                if (semi != std::string_view::npos) {
                    const std::string ref(value.substr(i + 1, semi - i - 1));
                    const auto known = entity_chars_.find(ref);
                    chars += known != entity_chars_.end() ? known->second : 1;
                    i = semi + 1;
                    if (chars > MAX_ENTITY_EXPANSION)
                        break;
                    continue;
                }
            }
            if ((uchar(value[i]) & 0xC0) != 0x80)
                ++chars;
            ++i;
        }
        if (chars > MAX_ENTITY_EXPANSION) {
            stop(position("Entity expands to more characters than the entity expansion limit."));
            return;
        }
        entity_chars_[name] = chars;
    }

    std::string position(const std::string &what) const
    {
        return what + ": line " + std::to_string(XML_GetCurrentLineNumber(parser_)) + ", column "
            + std::to_string(XML_GetCurrentColumnNumber(parser_));
    }

    // The parser's message, with the name of an undefined entity.
    std::string parser_error(XML_Error code) const
    {
        std::string what = XML_ErrorString(code);
        if (code == XML_ERROR_UNDEFINED_ENTITY) {
            int offset = 0, size = 0;
            const char *context = XML_GetInputContext(parser_, &offset, &size);
            if (context && offset >= 0 && offset < size && context[offset] == '&') {
                const std::string_view rest(context + offset, size_t(size - offset));
                const size_t semi = rest.find(';');
                if (semi != std::string_view::npos && semi < 256)
                    what += " " + std::string(rest.substr(0, semi + 1));
            }
        }
        return what;
    }

    // The text gathered for the innermost element is complete: its first
    // child starts or it ends.
    void close_text()
    {
        Frame &f = frames_.back();
        if (!f.collecting)
            return;
        f.collecting = false;
        collecting_ = false;
        Record &r = records_[open_records_ - 1];
        const std::string_view text = text_;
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
            const std::string_view name = capped_text(strip_utf8(text), textcaps::NAME_MAX_CHARS);
            if (!name.empty())
                r.names.emplace_back(name);
        }
        text_.clear();
    }

    Record &open_record(bool programme)
    {
        if (open_records_ == records_.size())
            records_.emplace_back();
        Record &r = records_[open_records_++];
        r.programme = programme;
        r.keep = false;
        r.frame = frames_.size();
        r.cid.clear();
        r.title.clear();
        r.desc.clear();
        r.names.clear();
        r.logo.clear();
        r.has_logo = false;
        return r;
    }

    void start_element(const XML_Char *name, const XML_Char **atts)
    {
        if (stopped())
            return;
        text_run_ = 0;
        if (!frames_.empty())
            close_text();
        if (frames_.size() >= MAX_XML_DEPTH) {
            stop(position("elements nested too deeply (over "
                + std::to_string(MAX_XML_DEPTH) + " levels)"));
            return;
        }
        // Namespaces are followed here rather than by the parser, which
        // costs it a tenth of its time on every element: names come as
        // written, "prefix:local".
        if (!take_namespaces(name, atts))
            return;
        const char *colon = std::strchr(name, ':');
        const std::string_view local = colon ? std::string_view(colon + 1) : std::string_view(name);
        const bool plain = !colon && !default_namespace_;
        Frame f;
        if (ends_with_folded(local, "channel")) {
            f.record = true;
            Record &r = open_record(false);
            r.cid.assign(strip_utf8(attribute(atts, "id")));
            r.keep = !r.cid.empty();
        } else if (ends_with_folded(local, "programme")) {
            f.record = true;
            programme_record(open_record(true), atts);
        } else if (open_records_ > 0) {
            Record &r = records_[open_records_ - 1];
            // Levels below the record element, counted from its place.
            f.depth = int(frames_.size() - r.frame);
            if (r.programme) {
                if (plain && local == "title")
                    f.flags |= EXACT_TITLE;
                if (plain && local == "desc")
                    f.flags |= EXACT_DESC;
                if (ends_with_folded(local, "title"))
                    f.flags |= ENDS_TITLE;
                if (ends_with_folded(local, "desc"))
                    f.flags |= ENDS_DESC;
            } else if (plain) {
                if (local == "display-name")
                    f.flags |= DISPLAY_NAME;
                if (local == "icon" && !r.has_logo) {
                    r.logo.assign(strip_utf8(attribute(atts, "src")));
                    // An address too long to be one is no logo.
                    r.has_logo = !r.logo.empty() && textcaps::address_fits_utf8(r.logo);
                }
            }
            f.collecting = r.keep && f.flags != NONE;
        }
        collecting_ = f.collecting;
        frames_.push_back(f);
    }

    // Takes the namespace declarations of an element starting, and checks
    // that its prefixes (and its attributes') are declared. False when not.
    bool take_namespaces(const XML_Char *name, const XML_Char **atts)
    {
        const size_t depth = frames_.size();
        for (const XML_Char **a = atts; a[0]; a += 2) {
            const std::string_view attr(a[0]);
            if (attr == "xmlns") {
                bindings_.push_back({ std::string(), *a[1] != '\0', depth });
            } else if (attr.starts_with("xmlns:")) {
                if (*a[1] == '\0') {
                    stop(position("Namespace prefix " + std::string(attr.substr(6))
                        + " cannot be undeclared"));
                    return false;
                }
                bindings_.push_back({ std::string(attr.substr(6)), true, depth });
            }
        }
        if (!bindings_.empty())
            default_namespace_ = bound(std::string_view());
        auto declared = [this](std::string_view qualified) {
            const size_t colon = qualified.find(':');
            if (colon == std::string_view::npos)
                return true;
            const std::string_view prefix = qualified.substr(0, colon);
            if (prefix == "xml" || prefix == "xmlns" || bound(prefix))
                return true;
            stop(position("Namespace prefix " + std::string(prefix) + " not declared"));
            return false;
        };
        if (!declared(name))
            return false;
        for (const XML_Char **a = atts; a[0]; a += 2)
            if (!declared(a[0]))
                return false;
        return true;
    }
    // Whether the prefix ("" for the default namespace) names a namespace now.
    bool bound(std::string_view prefix) const
    {
        for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
            if (it->prefix == prefix)
                return it->declared;
        return false;
    }

    void programme_record(Record &r, const XML_Char **atts)
    {
        r.cid.assign(strip_utf8(attribute(atts, "channel")));
        if (r.cid.empty())
            return;
        const auto start = parse_time(attribute(atts, "start"));
        const auto stop = parse_time(attribute(atts, "stop"));
        if (!start || !stop || !(*stop > *start) || !(*stop >= cutoff_))
            return;
        r.start = *start;
        r.stop = *stop;
        r.keep = true;
    }

    void end_element()
    {
        if (stopped())
            return;
        text_run_ = 0;
        if (cancelled_.load(std::memory_order_relaxed)) {
            stopped_cancelled_ = true;
            XML_StopParser(parser_, XML_FALSE);
            return;
        }
        close_text();
        const Frame f = frames_.back();
        frames_.pop_back();
        if (!bindings_.empty() && bindings_.back().depth == frames_.size()) {
            while (!bindings_.empty() && bindings_.back().depth == frames_.size())
                bindings_.pop_back();
            default_namespace_ = bound(std::string_view());
        }
        if (++seen_ % EPG_INDEX_YIELD_EVERY == 0)
            pause_briefly();
        if (!f.record)
            return;
        Record &r = records_[--open_records_];
        if (!r.keep)
            return;
        if (r.programme)
            add_programme(r);
        else
            add_channel(r);
    }

    void add_channel(Record &r)
    {
        channel_names_[r.cid] = std::move(r.names);
        r.names = {};
        if (r.has_logo)
            channel_logos_[r.cid] = r.logo;
    }

    void add_programme(const Record &r)
    {
        if (kept_ && kept_->fetch_add(1) >= max_programmes_) {
            stop(too_many_programmes_text(max_programmes_));
            return;
        }
        const std::string_view title = capped_text(r.title.chosen(), textcaps::NAME_MAX_CHARS);
        std::string_view desc = capped_text(r.desc.chosen(), textcaps::DESCRIPTION_MAX_CHARS);
        if (desc.empty())
            desc = title;
        const char *title_text = arena_->add(title);
        const char *desc_text = desc == title ? title_text : arena_->add(desc);
        channel_for(r.cid).list.push_back({ r.start, r.stop, title_text, desc_text });
    }

    ChannelProgrammes &channel_for(const std::string &cid)
    {
        // Programmes of one channel mostly come in a run.
        if (last_ && last_->cid == cid)
            return *last_;
        const auto it = programme_pos_.find(cid);
        if (it != programme_pos_.end()) {
            last_ = &programmes_[it->second];
        } else {
            programme_pos_.emplace(cid, programmes_.size());
            programmes_.push_back({ cid, {} });
            last_ = &programmes_.back();
        }
        return *last_;
    }

    const double cutoff_;
    const std::atomic<bool> &cancelled_;
    std::shared_ptr<TextArena> arena_;
    XML_Parser parser_ = nullptr;
    std::string stop_message_;
    std::shared_ptr<std::atomic<qint64>> kept_;
    qint64 max_programmes_ = 0;
    bool stopped_cancelled_ = false;
    std::vector<Frame> frames_;
    // Namespace declarations in force: prefix ("" for the default), whether
    // it names a namespace, and the depth of the element that made it.
    struct Binding
    {
        std::string prefix;
        bool declared;
        size_t depth;
    };
    std::vector<Binding> bindings_;
    bool default_namespace_ = false;
    std::vector<Record> records_;
    size_t open_records_ = 0;
    std::string text_;
    bool collecting_ = false;
    qint64 text_run_ = 0;
    qint64 seen_ = 0;
    std::unordered_map<std::string, qint64> entity_chars_;
    std::unordered_map<std::string, std::vector<std::string>> channel_names_;
    std::unordered_map<std::string, std::string> channel_logos_;
    std::vector<ChannelProgrammes> programmes_;
    std::unordered_map<std::string, size_t> programme_pos_;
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
std::optional<IndexBuilder> read_parts(const QString &path, const SplitPlan &plan, double cutoff,
    const std::atomic<bool> &cancelled, qint64 max_programmes)
{
    const size_t n = plan.starts.size();
    std::vector<IndexBuilder> builders;
    builders.reserve(n);
    const auto kept = std::make_shared<std::atomic<qint64>>(0);
    for (size_t k = 0; k < n; ++k) {
        builders.emplace_back(cutoff, cancelled);
        builders.back().limit_programmes(kept, max_programmes);
    }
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
    // Over the cap as a whole: reading it again in one piece would fail the
    // same way.
    if (kept->load() > max_programmes)
        throw TooManyProgrammes(max_programmes);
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
            std::optional<IndexBuilder> joined
                = read_parts(path, *plan, history_cutoff, cancelled, options.max_programmes);
            if (!joined)
                return std::nullopt;
            return joined->build();
        } catch (const TooManyProgrammes &) {
            throw;
        } catch (const std::exception &) {
            if (cancelled.load())
                return std::nullopt;
            // Read in one piece: a guide that cannot be cut, or that fails,
            // gives the reader's own message and place.
        }
    }
    IndexBuilder builder(history_cutoff, cancelled);
    builder.limit_programmes(std::make_shared<std::atomic<qint64>>(0), options.max_programmes);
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
