/*
 * Loads a playlist on a worker thread, from a local file or from an address, and hands it over by
 * signal, grouped and ordered. run() leads both ways: a local file goes from _read_text to _parse,
 * while a download goes from _throttled_download through _decode and _parse and takes the place of
 * the cached copy once it has proved to hold channels. The download writes to a temporary file and
 * moves to memory when that file fails, so a cache folder in trouble costs the copy and not the
 * playlist. _charset, _memory_body and _cache_error carry state between these steps, which makes
 * their order matter. Cancelling ends the work without a signal.
 */
#include "playlist_fetch_thread.h"

#include "app_constants.h"
#include "debug.h"
#include "fsutil.h"
#include "playlist_file.h"
#include "text_codec.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both limits count code points, not bytes; looks_like_playlist turns them into byte offsets.
constexpr int HEAD_CHARS = 2048;
constexpr int EXTINF_SCAN_CHARS = 8192;
// Slept after each read or parse slice, so a large playlist does not hold the processor without a
// break.
constexpr auto SLICE_PAUSE = std::chrono::milliseconds(1);

const QString NOT_A_PLAYLIST = QStringLiteral("The server did not return a playlist");
const QString NO_CACHE_PATH = QStringLiteral("playlist download requires a cache path");

using sources::raise_file_error;

// An empty path counts as no path, so run() can choose between file and download by testing the
// optional alone.
std::optional<QString> path_or_none(const std::optional<QString> &p)
{
    if (!p || p->isEmpty())
        return std::nullopt;
    return p;
}

// Owns a POSIX file descriptor.
class File
{
public:
    // Owner-only: a provider's playlist carries the account's user name and
    // password in every address.
    File(const QString &path, int flags, mode_t mode = 0600)
        : path_(path)
    {
        // O_CLOEXEC keeps the descriptor out of programs started meanwhile. The mode applies only
        // when the call creates the file; an existing one keeps its permissions.
        fd_ = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
        if (fd_ < 0)
            raise_file_error(errno, path);
    }
    ~File()
    {
        // A close error is dropped here, since a destructor must not throw. Writers call close()
        // themselves to hear of it.
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had gone to
    // another file.
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    // One write may take only part of the data, so the loop goes on with the rest. written_ grows
    // with each part, so it stays exact after a throw: if 100000 of 262144 bytes went in before
    // the disk filled, written() has risen by 100000.
    void write_all(const char *data, size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, size);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                raise_file_error(errno, path_);
            }
            data += n;
            size -= size_t(n);
            written_ += size_t(n);
        }
    }
    // Bytes write_all has put in the file.
    size_t written() const { return written_; }
    // Up to `size` bytes appended to out; 0 at the end of the file.
    size_t read_some(std::string &out, size_t size)
    {
        // The text is grown first, read into, then cut to what arrived. On failure it gets its old
        // length back, so no zero bytes stay at its end.
        const size_t old = out.size();
        out.resize(old + size);
        for (;;) {
            const ssize_t n = ::read(fd_, out.data() + old, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                // Saved at once, because a later call could change errno.
                const int err = errno;
                out.resize(old);
                raise_file_error(err, path_);
            }
            out.resize(old + size_t(n));
            return size_t(n);
        }
    }
    std::string read_all()
    {
        std::string out;
        struct stat st
        {
        };
        // One byte more than the file: the read that finds its end needs room
        // too, and growing a text of a gigabyte for it would copy it whole.
        if (::fstat(fd_, &st) == 0 && st.st_size > 0)
            out.reserve(size_t(st.st_size) + 1);
        // For a file of 3000000 bytes and a capacity of 3000001, two reads of 1048576 are followed
        // by one that asks for 902849 and gets 902848. The last byte of room then serves the read
        // that returns 0. With no room left, as when the file grew meanwhile, the text grows by a
        // block.
        constexpr size_t BLOCK = 1 << 20;
        for (;;) {
            const size_t room = out.capacity() - out.size();
            if (read_some(out, room > 0 ? std::min(room, BLOCK) : BLOCK) == 0)
                break;
        }
        return out;
    }
    void close()
    {
        // Some file systems report a failed write only at close. fd_ is cleared before the throw,
        // so the destructor does not close the number again.
        if (fd_ >= 0 && ::close(fd_) != 0) {
            fd_ = -1;
            raise_file_error(errno, path_);
        }
        fd_ = -1;
    }

private:
    QString path_;
    int fd_ = -1;
    size_t written_ = 0;
};

// The error number of a failed file operation (EIO when it has none).
int errno_of(const platform::OSError &e)
{
    return e.errno_value != 0 ? e.errno_value : EIO;
}

// A character set name as compared here: lower case, without "-" and "_".
QString charset_key(const QString &name)
{
    // "ISO-8859-1" becomes "iso88591" and "US-ASCII" becomes "usascii"; the names it is compared
    // with must be written in that form.
    return name.toLower().remove(QLatin1Char('-')).remove(QLatin1Char('_'));
}

// Character sets in which text of ASCII bytes only reads as itself.
bool reads_ascii_as_itself(const QString &key)
{
    // The prefixes take in whole families, such as "iso885915" and "windows1252".
    return key == QLatin1String("ascii") || key == QLatin1String("usascii")
        || key == QLatin1String("latin1") || key.startsWith(QLatin1String("iso8859"))
        || key.startsWith(QLatin1String("windows125")) || key.startsWith(QLatin1String("cp125"));
}

bool all_ascii(std::string_view bytes)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
    // cast.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// The result is ignored, so removing a file that is already gone does no harm; run() relies on
// this when its handler removes the file a second time.
void remove_quietly(const QString &path)
{
    ::unlink(QFile::encodeName(path).constData());
}

// ASCII-only lower-casing suffices for the tests below: no character outside
// ASCII lower-cases into the ASCII words they look for.
bool starts_with_ci(std::string_view s, std::string_view lower_prefix)
{
    if (s.size() < lower_prefix.size())
        return false;
    for (size_t i = 0; i < lower_prefix.size(); ++i) {
        char c = s[i];
        // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61). Only the text is folded, so the
        // prefix has to be lower case already.
        if (c >= 'A' && c <= 'Z')
            c = char(c | 0x20);
        if (c != lower_prefix[i])
            return false;
    }
    return true;
}

bool contains_ci(std::string_view s, std::string_view lower_needle)
{
    if (lower_needle.empty())
        return true;
    // Written as a sum because s.size() - lower_needle.size() would wrap round for a text shorter
    // than the needle.
    for (size_t i = 0; i + lower_needle.size() <= s.size(); ++i) {
        if (starts_with_ci(s.substr(i), lower_needle))
            return true;
    }
    return false;
}

} // namespace

QString playlist_too_large_text(qint64 max_bytes)
{
    // Whole units of 1048576 bytes, rounded down: a cap of 1500000 bytes reads as 1 MB.
    return QStringLiteral("The playlist is larger than %1 MB").arg(max_bytes / (1024 * 1024));
}

QString playlist_too_many_channels_text(qint64 max_channels)
{
    return QStringLiteral("The playlist holds more than %1 channels").arg(max_channels);
}

QString playlist_cache_write_text(int err, const QString &folder)
{
    return QStringLiteral("The playlist could not be kept in the cache folder %1: %2")
        .arg(folder, sources::system_reason(err));
}

QString playlist_cache_key(const QString &url)
{
    // The address is hashed exactly as given, so a different spelling, even one more slash, gets
    // its own cache file.
    return QString::fromLatin1(
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// The refusals come first and outweigh the rest: a web page that quotes "#EXTINF" is still
// refused. A text with neither marker passes only when the parser found a channel in it.
bool looks_like_playlist(std::string_view text, const ChannelList &channels)
{
    // Blanks count towards the limit. A text that opens with more than 2048 of them leaves an
    // empty head, which matches no prefix, and the later tests decide.
    std::string_view head = text.substr(0, net::offset_of_code_point(text, HEAD_CHARS));
    // Leading byte-order marks and blanks go.
    for (;;) {
        if (head.starts_with("\xEF\xBB\xBF"))
            head.remove_prefix(3);
        else if (!head.empty()
            && (head[0] == ' ' || head[0] == '\t' || head[0] == '\r' || head[0] == '\n'))
            head.remove_prefix(1);
        else
            break;
    }
    for (std::string_view refused : { "<!doctype", "<html", "<?xml", "{", "[" }) {
        if (starts_with_ci(head, refused))
            return false;
    }
    if (starts_with_ci(head, "#extm3u"))
        return true;
    if (contains_ci(text.substr(0, net::offset_of_code_point(text, EXTINF_SCAN_CHARS)), "#extinf"))
        return true;
    return !channels.isEmpty();
}

DownloadTimeout PlaylistFetchThread::DEFAULT_TIMEOUT()
{
    return { double(M3U_PLAYLIST_DOWNLOAD_TIMEOUT.first),
        double(M3U_PLAYLIST_DOWNLOAD_TIMEOUT.second) };
}

PlaylistFetchThread::PlaylistFetchThread(const QString &url, const std::optional<QString> &name,
    DownloadTimeout timeout, const std::optional<net::HeaderMap> &headers,
    const std::optional<net::ProxyMap> &proxies, const std::optional<QString> &local_path,
    const std::optional<QString> &cache_path, bool background)
    : BackgroundWorker(nullptr)
    , url(url)
    , name(name)
    , timeout(timeout)
    , headers(headers.value_or(net::HeaderMap()))
    , proxies(proxies)
    , local_path(path_or_none(local_path))
    , cache_path(path_or_none(cache_path))
    , background(background)
{ }

// Failures in the steps below are thrown and become the error signal here, so no exception leaves
// the thread function.
void PlaylistFetchThread::run()
{
    try {
        ChannelList channels;
        bool from_cache = false;
        if (local_path) {
            // A read that was cancelled can come back as an empty text, so the cancel mark is
            // tested before the text is used.
            const ChannelTextPtr text = make_channel_text(_read_text(*local_path));
            if (_cancelled)
                return;
            channels = _parse(text);
            if (_cancelled)
                return;
            // A local file needs only one channel to be accepted; it does not go through
            // looks_like_playlist.
            if (channels.isEmpty())
                throw std::runtime_error(PLAYLIST_NO_CHANNELS_TEXT);
            from_cache = true;
        } else {
            if (!cache_path)
                throw std::runtime_error(NO_CACHE_PATH.toStdString());
            const QString folder = QFileInfo(*cache_path).absolutePath();
            // A cache folder that cannot be written keeps no copy; the
            // download still opens.
            std::error_code ec;
            std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), ec);
            // Setting _cache_error before the download makes on_response take the body into memory
            // without trying the file, and skips the replacement further down.
            if (ec)
                _cache_error = playlist_cache_write_text(ec.value(), folder);
            else
                platform::make_private_dir(folder);
            // The worker's own address in the name keeps two workers that run at once for the same
            // source out of each other's file.
            const QString tmp_path = *cache_path + QLatin1Char('.')
                + QString::number(reinterpret_cast<quintptr>(this)) + QStringLiteral(".tmp");
            try {
                // False means cancelled; other failures arrive as exceptions.
                if (!_throttled_download(tmp_path)) {
                    remove_quietly(tmp_path);
                    return;
                }
                // A body in memory comes first, since its temporary file is gone by then. It is
                // moved out of the member, so the text is not held twice.
                std::string raw;
                if (_memory_body)
                    raw = std::move(*std::exchange(_memory_body, std::nullopt));
                else
                    raw = File(tmp_path, O_RDONLY).read_all();
                // _decode must run before _already_utf8 is asked: where the body decides, it sets
                // _charset, and until then an undeclared body would count as UTF-8.
                const ChannelTextPtr text = make_channel_text(_decode(std::move(raw)));
                // The copy is stored as UTF-8 and read back as a local file,
                // under the same cap: a text that decoding made longer than
                // the cap would be a copy that never opens.
                if (!_already_utf8() && text->utf8.size() > size_t(max_bytes))
                    throw std::runtime_error(playlist_too_large_text(max_bytes).toStdString());
                if (_cancelled) {
                    remove_quietly(tmp_path);
                    return;
                }
                channels = _parse(text);
                // A cancelled _parse returns the channels found so far, so this test has to come
                // before the list is judged.
                if (_cancelled) {
                    remove_quietly(tmp_path);
                    return;
                }
                // Tested before the empty list, so a web page is reported as no playlist, while a
                // lone "#EXTM3U" line passes here and fails below for want of channels.
                if (!looks_like_playlist(text->utf8, channels)) {
                    remove_quietly(tmp_path);
                    throw std::runtime_error(NOT_A_PLAYLIST.toStdString());
                }
                // Not kept: the copy the source had stays its cache.
                if (channels.isEmpty())
                    throw std::runtime_error(PLAYLIST_NO_CHANNELS_TEXT);
                if (!_cache_error) {
                    try {
                        // A body counted as UTF-8 is kept as downloaded. Another is rewritten from
                        // the decoded text, into the temporary file, so a write that fails halfway
                        // leaves the old cached copy whole.
                        if (!_already_utf8()) {
                            File out(tmp_path, O_WRONLY | O_CREAT | O_TRUNC);
                            out.write_all(text->utf8.data(), text->utf8.size());
                            // Closed by hand so that a late write error is thrown before the file
                            // replaces the cached copy.
                            out.close();
                        }
                        // A worker cancelled by now leaves the cache file as it was.
                        if (_cancelled) {
                            remove_quietly(tmp_path);
                            return;
                        }
                        platform::replace_private_file(tmp_path, *cache_path);
                    } catch (const platform::OSError &e) {
                        // The channels are already parsed, so this failure is only noted and
                        // travels with the result as cache_error.
                        remove_quietly(tmp_path);
                        _cache_error = playlist_cache_write_text(errno_of(e), folder);
                    }
                }
                if (_cache_error)
                    platform::debug_print("[PLAYLIST] " + *_cache_error);
            } catch (...) {
                // Covers each failure after the temporary name was chosen; the outer handlers then
                // report it.
                remove_quietly(tmp_path);
                throw;
            }
        }
        // Grouped and ordered here, so the window does neither.
        auto playlist = std::make_shared<const sources::ParsedPlaylist>(
            sources::group_playlist(std::move(channels)));
        if (_cancelled)
            return;
        PlaylistLoadResult result { std::move(playlist), url, name, from_cache, background,
            _cache_error };
        emit_unless_cancelled([&] { emit resultReady(QVariant::fromValue(std::move(result))); });
    } catch (const std::exception &e) {
        // The messages were made with toStdString, which writes UTF-8, so they are read back the
        // same way.
        const QString message = QString::fromUtf8(e.what());
        emit_unless_cancelled([&] { emit error(QVariant(message)); });
    } catch (...) {
        emit_unless_cancelled([&] { emit error(QVariant(QStringLiteral("Unknown failure"))); });
    }
}

// Returns true with the body in tmp_path or, after a file failure, in _memory_body; false when
// cancelled. A body over the cap and network errors are thrown.
bool PlaylistFetchThread::_throttled_download(const QString &tmp_path)
{
    const bool proxied = proxies && !proxies->isEmpty();
    platform::debug_print(QStringLiteral("[PLAYLIST] GET ") + url + QStringLiteral(" user_agent=")
        + headers.value(QStringLiteral("User-Agent")) + QStringLiteral(" proxied=")
        + (proxied ? QStringLiteral("True") : QStringLiteral("False")));

    net::HttpRequest request;
    request.url = url;
    request.headers = headers;
    request.proxies = proxies;
    request.connect_timeout = timeout.first;
    request.read_timeout = timeout.second;
    request.chunk_size = int(CHUNK);
    // The client watches the worker's own mark, so a cancel can end a wait in which no data
    // arrives.
    request.cancel = &_cancelled;
    request.max_body = max_bytes;
    request.min_bytes_per_read_timeout = M3U_PLAYLIST_MIN_BYTES_PER_READ_TIMEOUT;

    std::optional<File> file;
    RateWindow window;
    bool cancelled = false;

    const QString folder = QFileInfo(tmp_path).absolutePath();
    // Past a failure of the cache file the body goes on in memory, after
    // what the file took.
    const auto keep_in_memory = [&](const platform::OSError &e) {
        _cache_error = playlist_cache_write_text(errno_of(e), folder);
        std::string body;
        if (file) {
            // Read before reset() destroys the File, which is closed before its path is opened
            // again. Say four chunks of 262144 bytes went in and the fifth failed after 100000:
            // the body starts with 1148576 bytes, and on_data adds the other 162144.
            const size_t written = file->written();
            file.reset();
            body = File(tmp_path, O_RDONLY).read_all();
            body.resize(std::min(body.size(), written));
            remove_quietly(tmp_path);
        }
        _memory_body = std::move(body);
    };
    // Has to run before the first bytes reach on_data, which expects either an open file or a
    // _memory_body to append to.
    auto on_response = [&](const net::HttpResponse &response) {
        // Where the body decides, _decode settles the character set.
        _charset_from_body = response.charset_from_body();
        _charset = _charset_from_body ? std::nullopt : response.text_encoding();
        if (_charset && _charset->isEmpty())
            _charset.reset();
        // Opened when the answer comes, so the time spent connecting does not count towards the
        // rate.
        window.open(rate_limit_bps.load());
        if (_cache_error) {
            _memory_body.emplace();
            return;
        }
        try {
            file.emplace(tmp_path, O_WRONLY | O_CREAT | O_TRUNC);
        } catch (const platform::OSError &e) {
            // A failed emplace leaves `file` empty, so the body in memory starts from nothing.
            keep_in_memory(e);
        }
    };
    auto on_data = [&](const char *data, qsizetype size) -> bool {
        if (_cancelled) {
            cancelled = true;
            return false;
        }
        if (size == 0)
            return true;
        if (file) {
            const size_t before = file->written();
            try {
                file->write_all(data, size_t(size));
            } catch (const platform::OSError &e) {
                // The part of this chunk already in the file comes back through keep_in_memory;
                // appending the whole chunk would repeat it.
                const size_t taken = file->written() - before;
                keep_in_memory(e);
                _memory_body->append(data + taken, size_t(size) - taken);
            }
        } else {
            _memory_body->append(data, size_t(size));
        }
        // The limit is loaded anew for each chunk, so a change takes effect while the download
        // runs. A false return is treated as a cancel.
        if (!throttle_chunk(window, size, rate_limit_bps.load())) {
            cancelled = true;
            return false;
        }
        return true;
    };
    try {
        net::http_stream(request, on_response, on_data);
    } catch (const net::HttpError &e) {
        // An error that comes after a cancel is taken as part of the cancel and not reported.
        if (e.kind == net::HttpErrorKind::Cancelled || _cancelled)
            return false;
        if (e.kind == net::HttpErrorKind::TooLarge)
            throw std::runtime_error(playlist_too_large_text(max_bytes).toStdString());
        throw;
    }
    // Also catches a stream that on_data stopped and that ended without an exception.
    if (cancelled || _cancelled)
        return false;
    if (_memory_body)
        return true;
    if (!file) // never reached when the response was announced; kept for safety
        file.emplace(tmp_path, O_WRONLY | O_CREAT | O_TRUNC);
    // Closed before run() opens the file by its path, and by hand so that an error is thrown.
    file->close();
    return true;
}

// No character set counts as UTF-8, and ASCII is a subset of it. Latin-1 gives false even for a
// body of plain ASCII, which is then rewritten with the same bytes.
bool PlaylistFetchThread::_already_utf8() const
{
    const QString cs
        = charset_key((_charset && !_charset->isEmpty()) ? *_charset : QStringLiteral("utf-8"));
    return cs == QLatin1String("utf8") || cs == QLatin1String("ascii")
        || cs == QLatin1String("usascii");
}

// Tries the character set the body or the server settles, then UTF-8, and last replaces what
// cannot be read, so bad bytes do not fail the load. A lone byte 0xE9 in a body without a declared
// set is not valid UTF-8, so the body is read as ISO-8859-1 and the byte becomes 0xC3 0xA9.
std::string PlaylistFetchThread::_decode(std::string raw)
{
    // A view into `raw`, which therefore stays unchanged until it is returned; returning the
    // parameter moves it.
    const std::string_view bytes(raw);
    if (_charset_from_body) {
        // Cleared so that a second call goes by the character set found here.
        _charset_from_body = false;
        if (net::is_valid_utf8(bytes)) {
            _charset = QStringLiteral("utf-8");
            return raw;
        }
        _charset = QStringLiteral("ISO-8859-1");
    }
    if (_charset && !_charset->isEmpty()) {
        const QString key = charset_key(*_charset);
        if (key == QLatin1String("utf8")) {
            // Already the text: no copy.
            if (net::is_valid_utf8(bytes))
                return raw;
        } else if (reads_ascii_as_itself(key) && all_ascii(bytes)) {
            // Also the text already: a copy of a gigabyte would double the
            // memory a large playlist takes.
            return raw;
        } else if (auto text = net::decode_strict(bytes, *_charset)) {
            return std::move(*text);
        }
    }
    // Reached with no character set, or when the bytes do not fit the declared one.
    if (net::is_valid_utf8(bytes))
        return raw;
    return net::clean_utf8(bytes, net::Utf8Errors::Replace);
}

std::string PlaylistFetchThread::_read_text(const QString &path)
{
    // The callback's false ends the read. A missing result becomes an empty text, so callers must
    // test _cancelled to tell it from an empty file.
    return sources::read_playlist_text(path, max_bytes, [this] {
        if (_cancelled)
            return false;
        std::this_thread::sleep_for(SLICE_PAUSE);
        return true;
    }).value_or(std::string());
}

// For ASCII text and pos 0, `end` is 2097152. With the line break before the next "#EXTINF" 300
// bytes on, the result is 2097453, the '#' itself. The result lies beyond `pos` while text is
// left, so the parse loop moves on.
size_t playlist_slice_end(std::string_view data, size_t pos)
{
    // An entry's "#EXTINF" line and its address are a few hundred bytes
    // apart; looking further only makes a text without entries one slice.
    constexpr size_t ENTRY_LOOKAHEAD = 65536;
    const size_t total = data.size();
    // Counting code points keeps the end from falling inside a multi-byte character.
    const size_t end = pos
        + net::offset_of_code_point(data.substr(pos), size_t(PlaylistFetchThread::PARSE_SLICE));
    if (end >= total)
        return total;
    const size_t entry = data.substr(end, ENTRY_LOOKAHEAD).find("\n#EXTINF");
    if (entry != std::string_view::npos)
        return end + entry + 1;
    // `end` may lie in the middle of a line, so the slice runs on to finish it, however long it
    // is.
    const size_t line_end = data.find_first_of("\r\n", end);
    if (line_end == std::string_view::npos)
        return total;
    // A "\r\n" pair stays together; split, its '\n' would open the next slice as an empty line.
    if (data[line_end] == '\r' && line_end + 1 < total && data[line_end + 1] == '\n')
        return line_end + 2;
    return line_end + 1;
}

ChannelList parse_playlist_capped(
    const ChannelTextPtr &text, qint64 max_channels, const std::function<bool()> &between)
{
    constexpr qint64 PARSE_SLICE = PlaylistFetchThread::PARSE_SLICE;
    const std::string_view data = text->utf8;
    ChannelList out;
    // One parser for all slices: an entry cut by a slice end keeps its values.
    M3uPieceParser parser(text);
    const auto parse = [&](size_t begin, size_t end) {
        if (!parser.parse(begin, end, out, qsizetype(max_channels)))
            throw std::runtime_error(playlist_too_many_channels_text(max_channels).toStdString());
    };
    // Cheap bound first: fewer bytes than PARSE_SLICE means fewer characters.
    if (data.size() <= size_t(PARSE_SLICE) || net::count_code_points(data) <= size_t(PARSE_SLICE)) {
        // A text parsed in one go does not call `between`, so a cancel during it is seen only by
        // the caller's own test. Two-byte characters count once: 3 MB of them is about 1.5 million
        // and still goes this way.
        parse(0, data.size());
        return out;
    }
    // C++ has no collector to pause here: records are freed when their last
    // list goes.
    out.reserve(qsizetype(std::min<qint64>(qint64(data.size() / 256), max_channels)));
    size_t pos = 0;
    const size_t total = data.size();
    while (pos < total) {
        const size_t end = playlist_slice_end(data, pos);
        parse(pos, end);
        pos = end;
        // An early end returns the channels so far with nothing to mark the list as partial; the
        // caller has to know that it asked for the stop.
        if (between && !between())
            break;
    }
    return out;
}

// After a cancel the list may be incomplete, so run() tests _cancelled before using it.
ChannelList PlaylistFetchThread::_parse(const ChannelTextPtr &text)
{
    return parse_playlist_capped(text, max_channels, [this] {
        if (_cancelled)
            return false;
        std::this_thread::sleep_for(SLICE_PAUSE);
        return true;
    });
}
