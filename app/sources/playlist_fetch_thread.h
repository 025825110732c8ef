#pragma once

// The playlist fetch worker: reads a playlist file, or downloads a playlist
// address into its cache file under a rate limit the owner may change while
// it runs, and hands back the channels.

#include "app_constants.h"
#include "background_worker.h"
#include "http_client.h"
#include "m3u_parser.h"
#include "playlist_apply.h"
#include "playlist_file.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// Connect and read time-outs of a playlist download, in seconds.
using DownloadTimeout = std::pair<double, double>;

// The payload of PlaylistFetchThread::resultReady: the channels grouped and
// ordered on the worker.
struct PlaylistLoadResult
{
    sources::ParsedPlaylistPtr playlist;
    QString url;
    std::optional<QString> name;
    bool from_cache = false; // read from a file (a local playlist or the cached copy)
    bool background = false;
    // Why the download could not be kept as the cached copy (the cache folder
    // could not be written); the channels came from the download all the same.
    std::optional<QString> cache_error;
};
Q_DECLARE_METATYPE(PlaylistLoadResult)

// Stem of the cache file of an address: the first 16 hex digits of the SHA-1
// of its UTF-8 bytes.
QString playlist_cache_key(const QString &url);
// The failure text of a playlist over the size cap.
QString playlist_too_large_text(qint64 max_bytes);
// The failure text of a playlist over the channel cap.
QString playlist_too_many_channels_text(qint64 max_channels);
// The text of a download that could not be kept in the cache `folder`
// (the system's error number `err`).
QString playlist_cache_write_text(int err, const QString &folder);
// The failure text of a load that found no channel: such a text is not kept
// as the source's cache, nor shown as an empty list.
inline const char PLAYLIST_NO_CHANNELS_TEXT[] = "The playlist holds no channels";
// Where the slice of a sliced parse that begins at `pos` ends: about
// PARSE_SLICE characters on, before the next "#EXTINF" line when one comes
// soon after, else at the next line end (the end of the text when none).
size_t playlist_slice_end(std::string_view data, size_t pos);
// The channels of `text`, refused past `max_channels` with the text above.
// Large texts are parsed a slice at a time; the count is checked as channels
// are made, so never more than one channel lies beyond the cap. `between`,
// when given, runs after each slice and ends the parse early by returning
// false.
ChannelList parse_playlist_capped(const ChannelTextPtr &text,
    qint64 max_channels = M3U_PLAYLIST_MAX_CHANNELS, const std::function<bool()> &between = {});
inline ChannelList parse_playlist_capped(std::string &&utf8)
{
    return parse_playlist_capped(make_channel_text(std::move(utf8)));
}
// Whether a downloaded text is a playlist (and not a web page, an XML or a
// JSON document).
bool looks_like_playlist(std::string_view text, const ChannelList &channels);

class PlaylistFetchThread : public BackgroundWorker
{
    Q_OBJECT
public:
    static constexpr qint64 CHUNK = 262144;
    static constexpr qint64 PARSE_SLICE = 2097152;
    static constexpr qint64 READ_SLICE = sources::PLAYLIST_READ_SLICE;

    explicit PlaylistFetchThread(const QString &url,
        const std::optional<QString> &name = std::nullopt,
        DownloadTimeout timeout = DEFAULT_TIMEOUT(),
        const std::optional<net::HeaderMap> &headers = std::nullopt,
        const std::optional<net::ProxyMap> &proxies = std::nullopt,
        const std::optional<QString> &local_path = std::nullopt,
        const std::optional<QString> &cache_path = std::nullopt, bool background = false);

    static DownloadTimeout DEFAULT_TIMEOUT();

    // Inputs, fixed before start().
    const QString url;
    const std::optional<QString> name;
    const DownloadTimeout timeout;
    const net::HeaderMap headers;
    const std::optional<net::ProxyMap> proxies;
    const std::optional<QString> local_path;
    const std::optional<QString> cache_path;
    const bool background;
    // Written by the owner while the worker runs; read after each chunk.
    std::atomic<qint64> rate_limit_bps { 0 };
    // The owner's mark for the workers whose rate limit it keeps up to date.
    std::atomic<bool> throttled { true };
    // The download ends with an error past this many bytes (after decoding),
    // and so does a local file of more.
    qint64 max_bytes = M3U_PLAYLIST_MAX_BYTES;
    // Reading or parsing ends with an error past this many channels.
    qint64 max_channels = M3U_PLAYLIST_MAX_CHANNELS;

    // The character set the body is read in: the declared one once the download
    // has answered; for a text type that declares none, once the body was decoded.
    const std::optional<QString> &charset() const { return _charset; }

    // Steps of run(), public so that each can be exercised alone. The body
    // goes to `tmp_path`; where that cannot be written it is kept in memory
    // instead and the failure noted (_cache_error).
    bool _throttled_download(const QString &tmp_path);
    bool _already_utf8() const;
    std::string _read_text(const QString &path);
    // Parses the text in slices; the channels point into `text`. Throws past
    // max_channels.
    ChannelList _parse(const ChannelTextPtr &text);
    ChannelList _parse(std::string_view data)
    {
        return _parse(make_channel_text(std::string(data)));
    }
    std::string _decode(std::string raw);

signals:
    // PlaylistLoadResult
    void resultReady(const QVariant &result);
    // The failure's message text (QString)
    void error(const QVariant &failure);

protected:
    void run() override;

private:
    // A body that could not go to the cache file, and why.
    std::optional<std::string> _memory_body;
    std::optional<QString> _cache_error;
    std::optional<QString> _charset;
    // A text type without a charset: the downloaded bytes decide in _decode.
    bool _charset_from_body = false;
};
