#pragma once

// Downloading one XMLTV guide into its guide cache file.
//
// The body is streamed in chunks of at most 256 KiB into "<stem>.tmp" beside
// the guide under a rate limit the owner may change while the worker runs; a
// body that is gzip data although the server named no content coding (the
// common ".xml.gz" address) is inflated on the way. The body is bounded after
// decoding (`max_bytes`). The file is accepted only when its first bytes look
// like a guide and it indexes to programmes kept: a truncated or malformed
// guide must never take the place of a good one, whose index would then be
// lost at the next load. Only then is it put in place of the old guide in
// one step (which stays whole until then), with its index cache file beside
// it, and the built index goes out with the result. Any failure removes the
// temporary file; a cancel seen before the replace also emits nothing.
//
// EPGFetchThread fetches the short programme list of one channel as JSON.

#include "background_worker.h"
#include "config_json.h"
#include "epg_index_thread.h"
#include "guide_element_count.h"
#include "http_client.h"
#include "xtream_api.h" // the metatype of settings::Json

#include <QMetaType>
#include <QString>

#include <atomic>
#include <optional>
#include <utility>

namespace guide {

using settings::Json;

// Chunks of the body as they are written and paced.
inline constexpr qint64 EPG_DOWNLOAD_CHUNK = 262144;
// A guide is refused once its body, after decoding, grows beyond this: the
// largest real guides are a few hundred megabytes, and an endless body or a
// small gzip bomb must not fill the disk.
inline constexpr qint64 EPG_MAX_GUIDE_BYTES = 1LL << 30;
// Below this size a download is never a guide.
inline constexpr qint64 XMLTV_MIN_BYTES = 64;
// How much of the head the content check reads.
inline constexpr qint64 XMLTV_HEAD_BYTES = 1024;

inline const char NOT_A_GUIDE_TEXT[] = "The server did not return a TV guide";
inline const char NO_PROGRAMMES_TEXT[] = "The TV guide holds no programmes";
// Followed by the reader's message.
inline const char GUIDE_UNREADABLE_TEXT[] = "The TV guide could not be read: ";
// "The TV guide is larger than N MB".
QString guide_too_large_text(qint64 max_bytes);

// What a finished download reports.
struct GuideFetchResult
{
    QString path; // the guide cache file
    qint64 size = 0; // bytes written (after decoding)
    qint64 channels = 0;
    qint64 programmes = 0;
    Json context; // the GuideFetchContext, unchanged
    // The index built from the guide before it was put in place (its key
    // empty: the receiver names the source); none when not built here.
    GuideIndexPayloadPtr index;
};

// The content check of a downloaded file: at least 64 bytes, and its head
// (after a byte-order mark and blank lines) starts with "<?xml" or holds
// "<tv", and is no web page or JSON document.
bool _looks_like_xmltv(const QString &path);
// Channel and programme elements of a guide file, counted in one streaming
// pass; a malformed document gives the counts reached. `cancelled`, when
// given, stops the pass early with the counts so far.
std::pair<qint64, qint64> _quick_parse(
    const QString &path, const std::atomic<bool> *cancelled = nullptr);
// The same pass with the full XML reader only.
std::pair<qint64, qint64> count_file_with_reader(
    const QString &path, const std::atomic<bool> *cancelled = nullptr);

} // namespace guide

class EPGXmlFetchThread : public BackgroundWorker
{
    Q_OBJECT
public:
    EPGXmlFetchThread(const QString &url, const QString &dest,
        const guide::Json &context = guide::Json(), double timeout = 20,
        const std::optional<net::HeaderMap> &headers = std::nullopt,
        const std::optional<net::ProxyMap> &proxies = std::nullopt);

    // Written by the owner at any time; read when the status has been tested
    // and after every chunk. 0 or less: no limit.
    std::atomic<qint64> rate_limit_bps { 0 };
    // Set before the start: the most body bytes taken, after decoding.
    qint64 max_bytes = guide::EPG_MAX_GUIDE_BYTES;
    const QString url;
    const QString dest;
    const guide::Json context;
    const double timeout;
    const net::HeaderMap headers;
    const std::optional<net::ProxyMap> proxies;

    // Streams the body into `tmp_path`: the bytes written, or -1 when a
    // cancel stopped it. Throws on HTTP, network and file failures and when
    // the body grows beyond `max_bytes`. Every
    // byte written also goes to `counter` when given, so that the counting
    // pass needs no second read of the file.
    qint64 _download(const QString &tmp_path, guide::CountingThread *counter = nullptr);

signals:
    void resultReady(const guide::GuideFetchResult &result);
    void error(const QString &message);

protected:
    void run() override;
};

class EPGFetchThread : public BackgroundWorker
{
    Q_OBJECT
public:
    // Connect and read time-out of the short guide, in seconds.
    static constexpr double TIMEOUT = 7;
    // The short list of one channel is a few kilobytes; a long one is a few
    // hundred.
    static constexpr qint64 MAX_BYTES = 16LL * 1024 * 1024;

    explicit EPGFetchThread(const QString &url);
    const QString url;
    // Set before the start: the most body bytes taken.
    qint64 max_bytes = MAX_BYTES;

signals:
    // The "epg_listings" member of the document as it stands, or an empty
    // list when the document is no object or has no such member.
    void resultReady(const guide::Json &listings);
    void error(const QString &message);

protected:
    void run() override;
};

Q_DECLARE_METATYPE(guide::GuideFetchResult)
