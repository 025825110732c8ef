#include "epg_xml_fetch_thread.h"

#include "app_constants.h"
#include "debug.h"
#include "fsutil.h"
#include "guide_element_count.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <zlib.h>

#include <cstring>
#include <functional>

namespace guide {

namespace {

// Pieces the counting pass reads the file in.
constexpr qint64 COUNT_READ_CHUNK = 1 << 20;

// The temporary name of a guide cache file: its extension replaced by ".tmp".
QString temporary_path(const QString &dest)
{
    const QFileInfo info(dest);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    return info.dir().filePath(stem + QStringLiteral(".tmp"));
}

void remove_quietly(const QString &path)
{
    QFile::remove(path);
}

[[noreturn]] void raise_file_error(const QFile &file)
{
    throw std::runtime_error(
        QStringLiteral("%1: '%2'").arg(file.errorString(), file.fileName()).toStdString());
}

// Inflates a gzip body as it arrives; several members follow one another.
class GzipInflater
{
public:
    GzipInflater()
    {
        if (inflateInit2(&zs_, 15 + 16) != Z_OK)
            throw std::runtime_error("could not start the gzip decoder");
    }
    ~GzipInflater() { inflateEnd(&zs_); }
    GzipInflater(const GzipInflater &) = delete;
    GzipInflater &operator=(const GzipInflater &) = delete;

    void feed(
        const char *data, qsizetype size, const std::function<void(const char *, qsizetype)> &out)
    {
        zs_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        zs_.avail_in = uInt(size);
        while (zs_.avail_in > 0) {
            if (ended_) {
                // Another gzip member follows the one that ended.
                inflateReset(&zs_);
                ended_ = false;
            }
            zs_.next_out = reinterpret_cast<Bytef *>(buffer_);
            zs_.avail_out = sizeof(buffer_);
            const int rc = inflate(&zs_, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                throw std::runtime_error(std::string("The TV guide could not be unpacked: ")
                    + (zs_.msg ? zs_.msg : "damaged gzip data"));
            const qsizetype produced = qsizetype(sizeof(buffer_) - zs_.avail_out);
            if (produced > 0)
                out(buffer_, produced);
            if (rc == Z_STREAM_END)
                ended_ = true;
            else if (rc == Z_BUF_ERROR && produced == 0)
                break;
        }
    }

private:
    z_stream zs_ {};
    bool ended_ = false;
    char buffer_[256 * 1024];
};

} // namespace

QString guide_too_large_text(qint64 max_bytes)
{
    return QStringLiteral("The TV guide is larger than %1 MB").arg(max_bytes / (1024 * 1024));
}

bool _looks_like_xmltv(const QString &path)
{
    QFile file(path);
    if (!file.exists() || file.size() < XMLTV_MIN_BYTES || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = file.read(XMLTV_HEAD_BYTES);
    qsizetype skip = 0;
    while (skip < head.size()) {
        const uchar c = uchar(head[skip]);
        if (c != 0xEF && c != 0xBB && c != 0xBF && c != ' ' && c != '\t' && c != '\r' && c != '\n')
            break;
        ++skip;
    }
    head = head.mid(skip).toLower();
    for (const char *refused : { "<!doctype html", "<html", "{", "[" })
        if (head.startsWith(refused))
            return false;
    if (head.startsWith("<?xml"))
        return true;
    return head.contains("<tv");
}

std::pair<qint64, qint64> _quick_parse(const QString &path, const std::atomic<bool> *cancelled)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { 0, 0 };
    ElementCounter counter;
    QByteArray chunk(COUNT_READ_CHUNK, Qt::Uninitialized);
    qint64 yields = 0;
    while (true) {
        const qint64 got = file.read(chunk.data(), COUNT_READ_CHUNK);
        if (got <= 0)
            break;
        const bool more = counter.feed(chunk.constData(), got);
        if (counter.elements() / EPG_INDEX_YIELD_EVERY != yields) {
            yields = counter.elements() / EPG_INDEX_YIELD_EVERY;
            QThread::yieldCurrentThread();
        }
        if (cancelled && cancelled->load())
            return { counter.channels(), counter.programmes() };
        if (!more)
            break;
    }
    counter.finish();
    if (!counter.unsure())
        return { counter.channels(), counter.programmes() };
    return count_file_with_reader(path, cancelled);
}

std::pair<qint64, qint64> count_file_with_reader(
    const QString &path, const std::atomic<bool> *cancelled)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { 0, 0 };
    return count_with_reader(file, cancelled);
}

} // namespace guide

using guide::GuideFetchResult;

EPGXmlFetchThread::EPGXmlFetchThread(const QString &url, const QString &dest,
    const guide::Json &context, double timeout, const std::optional<net::HeaderMap> &headers,
    const std::optional<net::ProxyMap> &proxies)
    : url(url)
    , dest(dest)
    , context((context.is_object() && !context.empty()) ? context : guide::Json::object())
    , timeout(timeout)
    , headers(headers.value_or(net::HeaderMap()))
    , proxies(proxies)
{ }

void EPGXmlFetchThread::run()
{
    const QString tmp = guide::temporary_path(dest);
    try {
        if (!platform::make_private_dir(QFileInfo(dest).absolutePath()))
            throw std::runtime_error(QStringLiteral("could not create the folder '%1'")
                                         .arg(QFileInfo(dest).absolutePath())
                                         .toStdString());
        guide::CountingThread counting;
        const qint64 size = _download(tmp, &counting);
        if (_cancelled) {
            guide::remove_quietly(tmp);
            return;
        }
        if (!guide::_looks_like_xmltv(tmp)) {
            QFile leftover(tmp);
            if (leftover.exists() && !leftover.remove())
                guide::raise_file_error(leftover);
            throw std::runtime_error(guide::NOT_A_GUIDE_TEXT);
        }
        // The body was counted as it was written; only a guide the fast
        // count leaves to the full reader is read again.
        const guide::ElementCounter &counter = counting.finish();
        const auto [channels, programmes] = counter.unsure()
            ? guide::count_file_with_reader(tmp, &_cancelled)
            : std::pair(counter.channels(), counter.programmes());
        // Indexed before it replaces the old guide, so that a guide that
        // cannot be read leaves the old one and its index as they were.
        const guide::IndexBuildTurn turn(_cancelled);
        std::optional<guide::BuiltIndex> built;
        try {
            if (turn.acquired())
                built = guide::build_guide_index_today(tmp, _cancelled);
        } catch (const std::exception &e) {
            throw std::runtime_error(guide::GUIDE_UNREADABLE_TEXT + std::string(e.what()));
        }
        if (!built || _cancelled) {
            guide::remove_quietly(tmp);
            return;
        }
        // Counted programmes are not enough: a guide of programmes that are
        // all dropped (no stop, bad times, past) would index to nothing and
        // take the place of one that shows what is on.
        if (programmes == 0 || built->index->isEmpty())
            throw std::runtime_error(guide::NO_PROGRAMMES_TEXT);
        platform::replace_private_file(tmp, dest);
        guide::write_index_cache_beside(
            dest, *built->index, *built->channel_names, *built->channel_logos);
        auto payload = std::make_shared<guide::GuideIndexPayload>();
        payload->index = std::move(built->index);
        payload->channel_names = std::move(built->channel_names);
        payload->channel_logos = std::move(built->channel_logos);
        payload->path = dest;
        // Once the guide is in place its result goes out, cancelled or not.
        GuideFetchResult result { dest, size, channels, programmes, context, payload };
        emit resultReady(result);
    } catch (const std::exception &e) {
        // A partial or refused body is of no use to anyone.
        guide::remove_quietly(tmp);
        const QString message = platform::redact(QString::fromUtf8(e.what()));
        emit_unless_cancelled([&] { emit error(message); });
    }
}

qint64 EPGXmlFetchThread::_download(const QString &tmp_path, guide::CountingThread *counter)
{
    net::HttpRequest request;
    request.url = url;
    request.headers = headers;
    request.proxies = proxies;
    request.connect_timeout = timeout;
    request.read_timeout = timeout;
    request.chunk_size = int(guide::EPG_DOWNLOAD_CHUNK);
    request.cancel = &_cancelled;

    QFile file(tmp_path);
    RateWindow window;
    qint64 total = 0;
    bool cancelled = false;
    // Decided by the body's first two bytes: gzip data that the server sent
    // without naming a content coding is inflated.
    std::optional<guide::GzipInflater> inflater;
    QByteArray head;
    bool decided = false;

    auto write = [&](const char *data, qsizetype size) {
        if (total + size > max_bytes)
            throw std::runtime_error(guide::guide_too_large_text(max_bytes).toStdString());
        if (file.write(data, size) != size)
            guide::raise_file_error(file);
        total += size;
        if (counter)
            counter->feed(data, size);
    };
    auto store = [&](const char *data, qsizetype size) {
        if (inflater)
            inflater->feed(data, size, write);
        else
            write(data, size);
    };
    auto on_response = [&](const net::HttpResponse &) {
        window.open(rate_limit_bps.load());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            guide::raise_file_error(file);
    };
    auto on_data = [&](const char *data, qsizetype size) -> bool {
        if (_cancelled) {
            cancelled = true;
            return false;
        }
        if (size == 0)
            return true;
        if (!decided) {
            head.append(data, size);
            if (head.size() >= 2) {
                decided = true;
                if (uchar(head[0]) == 0x1f && uchar(head[1]) == 0x8b)
                    inflater.emplace();
                store(head.constData(), head.size());
                head.clear();
            }
        } else {
            store(data, size);
        }
        if (!throttle_chunk(window, size, rate_limit_bps.load())) {
            cancelled = true;
            return false;
        }
        return true;
    };
    try {
        net::http_stream(request, on_response, on_data);
    } catch (const net::HttpError &e) {
        if (e.kind == net::HttpErrorKind::Cancelled || _cancelled) {
            file.close();
            return -1;
        }
        throw;
    }
    if (cancelled || _cancelled) {
        file.close();
        return -1;
    }
    if (!file.isOpen() && !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        guide::raise_file_error(file);
    if (!head.isEmpty())
        write(head.constData(), head.size());
    if (!file.flush())
        guide::raise_file_error(file);
    file.close();
    return total;
}

EPGFetchThread::EPGFetchThread(const QString &url)
    : url(url)
{ }

void EPGFetchThread::run()
{
    try {
        net::HttpRequest request;
        request.url = url;
        request.connect_timeout = TIMEOUT;
        request.read_timeout = TIMEOUT;
        request.max_body = max_bytes;
        request.cancel = &_cancelled;
        const net::HttpResponse response = net::http_get(request);
        const guide::Json doc = net::decode_json(response.body);
        guide::Json listings = guide::Json::array();
        if (doc.is_object()) {
            const auto it = doc.find("epg_listings");
            if (it != doc.end())
                listings = *it;
        }
        emit_unless_cancelled([&] { emit resultReady(listings); });
    } catch (const std::exception &e) {
        const QString message = platform::redact(QString::fromUtf8(e.what()));
        emit_unless_cancelled([&] { emit error(message); });
    }
}
