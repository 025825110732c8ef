#include "loopback_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstring>
#include <optional>

namespace {

using Header = QPair<QByteArray, QByteArray>;

constexpr int LISTEN_BACKLOG = 64;
// Piece size for file and memory bodies, and for generated ones, when no pace, drip or chunk size
// asks for smaller pieces.
constexpr qint64 FILE_PIECE = 64 * 1024;
// How often paced and stalled connections look at the stop flag.
constexpr int POLL_MS = 20;

// Gives the text after the status number. Unlisted codes get a placeholder, so a route may use any
// number and still produce a well-formed status line.
QByteArray reason_phrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 407:
        return "Proxy Authentication Required";
    case 416:
        return "Range Not Satisfiable";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "Status";
    }
}

// Parses "bytes=a-b", "bytes=a-", "bytes=-n" against a size. Returns false
// when the header is malformed or unsatisfiable.
bool parse_range(const QByteArray &value, qint64 size, qint64 &first, qint64 &last)
{
    const QByteArray v = value.trimmed();
    // A list of several ranges would need a multipart answer, so it is refused like a malformed
    // header.
    if (!v.startsWith("bytes=") || v.contains(','))
        return false;
    const QByteArray spec = v.mid(6).trimmed();
    const int dash = spec.indexOf('-');
    if (dash < 0)
        return false;
    const QByteArray a = spec.left(dash).trimmed();
    const QByteArray b = spec.mid(dash + 1).trimmed();
    bool ok_a = true, ok_b = true;
    // The suffix form counts from the end: "bytes=-200" of 1000 bytes gives 800 to 999. A suffix
    // longer than the file starts at 0, and an empty file has nothing to offer.
    if (a.isEmpty()) {
        const qint64 n = b.toLongLong(&ok_b);
        if (!ok_b || n <= 0 || size == 0)
            return false;
        first = std::max<qint64>(0, size - n);
        last = size - 1;
        return true;
    }
    first = a.toLongLong(&ok_a);
    last = b.isEmpty() ? size - 1 : b.toLongLong(&ok_b);
    // The start must lie inside the file, but the end may lie beyond it and is clipped below:
    // "bytes=900-2000" of 1000 bytes becomes 900 to 999.
    if (!ok_a || !ok_b || first < 0 || first >= size || last < first)
        return false;
    last = std::min(last, size - 1);
    return true;
}

// Deflates a stream piece by piece into the gzip container.
class GzipStream
{
public:
    GzipStream()
    {
        std::memset(&zs_, 0, sizeof zs_);
        // Adding 16 to the window bits of 15 selects the gzip header and trailer instead of zlib's
        // own.
        deflateInit2(&zs_, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    }
    ~GzipStream() { deflateEnd(&zs_); }
    // Returns whatever compressed bytes are ready, which can be none, because deflate holds input
    // back until it has enough. The call with last set ends the stream and brings out the rest, so
    // nothing may be fed after it.
    QByteArray feed(const QByteArray &plain, bool last)
    {
        QByteArray out;
        zs_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
        zs_.avail_in = uInt(plain.size());
        char buf[64 * 1024];
        // A completely filled buffer means more output may be waiting; the loop ends once deflate
        // leaves room.
        do {
            zs_.next_out = reinterpret_cast<Bytef *>(buf);
            zs_.avail_out = sizeof buf;
            deflate(&zs_, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buf, qsizetype(sizeof buf - zs_.avail_out));
        } while (zs_.avail_out == 0);
        return out;
    }

private:
    // zlib's internal state points back at this struct, so the object must stay where it was
    // constructed.
    z_stream zs_;
};

} // namespace

// Streams head, then the repeated pattern, then tail as chunks, making each piece just before it
// is sent so that a huge or endless body needs little memory. With a negative repeat_to it runs
// until a send fails or the server stops. False means that the body was not finished and the
// connection must end.
bool LoopbackServer::send_generated(
    const Response &r, const std::function<bool(const char *, qint64)> &send_all)
{
    std::optional<GzipStream> gzip;
    if (r.gzip)
        gzip.emplace();
    // An empty body falls back to one letter, which also keeps the remainder below from dividing
    // by zero.
    const QByteArray pattern = r.body.isEmpty() ? QByteArray(1, 'x') : r.body;
    const int rate = r.bytes_per_second;
    // A paced piece is about a fiftieth of a second of data: 50000 bytes per second gives pieces
    // of 1000. The minimum of 1 keeps very low rates moving.
    const qint64 piece = rate > 0 ? std::max(1, rate / 50) : FILE_PIECE;
    const auto start = std::chrono::steady_clock::now();
    qint64 made = 0; // plain bytes
    qint64 sent = 0; // bytes on the wire
    auto send_chunk = [&](const QByteArray &data) {
        // A chunk of size zero would mark the end of the body, so output that gzip is still
        // holding back must not be framed.
        if (data.isEmpty())
            return true;
        const QByteArray framed = QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
        sent += data.size();
        return send_all(framed.constData(), framed.size());
    };
    if (!r.head.isEmpty() && !send_chunk(gzip ? gzip->feed(r.head, false) : r.head))
        return false;
    for (;;) {
        if (stopping_)
            return false;
        qint64 n = piece;
        if (r.repeat_to >= 0)
            n = std::min(n, r.repeat_to - made);
        // repeat_to counts pattern bytes without head and tail. With 100000 and pieces of 65536,
        // the second round makes 34464 bytes and is the last.
        const bool last = r.repeat_to >= 0 && made + n >= r.repeat_to;
        QByteArray plain;
        plain.reserve(n);
        while (plain.size() < n) {
            // Continues the pattern where the previous piece stopped: with a body of "abc" and 4
            // bytes made, the next byte is "b".
            const qint64 at = (made + plain.size()) % pattern.size();
            plain.append(pattern.constData() + at, std::min(n - plain.size(), pattern.size() - at));
        }
        made += n;
        // The pace follows the bytes sent, which with gzip are the compressed ones, and not the
        // bytes made.
        if (wait_for_pace(start, sent, rate))
            return false;
        // When a tail follows, the final pattern piece must not finish the gzip stream; the tail
        // does that.
        const bool tail = last && !r.tail.isEmpty();
        if (!send_chunk(gzip ? gzip->feed(plain, last && !tail) : plain))
            return false;
        if (tail && !send_chunk(gzip ? gzip->feed(r.tail, true) : r.tail))
            return false;
        if (last)
            return send_all("0\r\n\r\n", 5);
    }
}

QByteArray gzip_compress(const QByteArray &data)
{
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // 15 + 16: gzip wrapper rather than zlib's own.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY)
        != Z_OK)
        return {};
    QByteArray out;
    // deflateBound gives room for the worst case, which lets a single call with Z_FINISH complete
    // the stream.
    out.resize(qsizetype(deflateBound(&zs, uLong(data.size())) + 32));
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

// Expects the name in lower case, as serve stores it. The first match wins, and a missing header
// gives the same empty result as an empty one.
QByteArray LoopbackServer::Request::header(const QByteArray &lower_name) const
{
    for (const auto &h : headers) {
        if (h.first == lower_name)
            return h.second;
    }
    return {};
}

// Owns the TLS context. OpenSSL counts references to it, so connections that already have an SSL
// object keep working if use_tls installs a new one.
struct LoopbackServer::Tls
{
    SSL_CTX *ctx = nullptr;
    ~Tls()
    {
        if (ctx)
            SSL_CTX_free(ctx);
    }
};

// One client socket with its TLS state and unread bytes. The destructor frees the SSL object but
// does not close fd; serve does that, or accept_loop when the server is already stopping.
struct LoopbackServer::Connection
{
    int fd = -1;
    SSL *ssl = nullptr;
    QByteArray pending; // bytes received beyond the last request
    ~Connection()
    {
        if (ssl)
            SSL_free(ssl);
    }
    // TLS reports both a close and an error as -1, while recv gives 0 for a close, so callers must
    // treat anything not above zero as the end.
    ssize_t read(char *buf, size_t size)
    {
        if (ssl) {
            const int n = SSL_read(ssl, buf, int(size));
            return n > 0 ? n : -1;
        }
        return ::recv(fd, buf, size, 0);
    }
    ssize_t write(const char *data, size_t size)
    {
        if (ssl) {
            const int n = SSL_write(ssl, data, int(size));
            if (n <= 0) {
                // OpenSSL need not set errno, and a leftover EINTR would make the sending loop in
                // answer retry a dead connection for ever.
                errno = EPIPE;
                return -1;
            }
            return n;
        }
        return ::send(fd, data, size, MSG_NOSIGNAL);
    }
};

// Switches connections accepted from now on to TLS; those already open stay as they are. Returns
// false when the openssl program fails or its files cannot be loaded, leaving the server as it
// was.
bool LoopbackServer::use_tls()
{
    // SSL_write takes no MSG_NOSIGNAL: a client that hangs up in the middle of
    // an answer must end that answer, not the test process.
    std::signal(SIGPIPE, SIG_IGN);
    static QTemporaryDir dir; // one certificate per test process
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    // Made by the first call in the process and shared by later ones, as generating an RSA key
    // takes time.
    if (!QFile::exists(cert)) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
            { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                QStringLiteral("subjectAltName=IP:127.0.0.1") });
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return false;
    }
    auto tls = std::make_shared<Tls>();
    tls->ctx = SSL_CTX_new(TLS_server_method());
    if (!tls->ctx
        || SSL_CTX_use_certificate_file(tls->ctx, cert.toLocal8Bit().constData(), SSL_FILETYPE_PEM)
            != 1
        || SSL_CTX_use_PrivateKey_file(tls->ctx, key.toLocal8Bit().constData(), SSL_FILETYPE_PEM)
            != 1)
        return false;
    // The accepting thread reads tls_ under the same mutex. The certificate is self-signed, so it
    // also serves as the CA file with which a client can verify the server.
    std::lock_guard lock(mutex_);
    tls_ = tls;
    ca_file_ = cert;
    return true;
}

int listen_on_loopback(int backlog, quint16 &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0
        || ::listen(fd, backlog) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

LoopbackServer::LoopbackServer()
{
    const int fd = listen_on_loopback(LISTEN_BACKLOG, port_);
    if (fd < 0)
        return;
    // Set before the thread starts, because accept_loop reads it at once.
    listen_fd_ = fd;
    acceptor_ = std::thread([this] { accept_loop(); });
}

LoopbackServer::~LoopbackServer()
{
    stop();
}

// The scheme follows the current TLS state, so call use_tls before taking addresses.
QString LoopbackServer::url(const QString &path_and_query) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port_)
        .arg(path_and_query);
}

// The handler keeps its own copy of the response and returns a fresh one per request, which answer
// is then free to alter.
void LoopbackServer::route(const QByteArray &path, const Response &response)
{
    route(path, Handler([response](const Request &) { return response; }));
}

// Replaces any handler already at the path. Handlers run on the connection threads, possibly
// several at once, so state they share needs its own locking.
void LoopbackServer::route(const QByteArray &path, Handler handler)
{
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
}

void LoopbackServer::redirect(const QByteArray &path, const QString &location, int status)
{
    Response r;
    r.status = status;
    r.content_type = "text/html";
    r.headers.append(Header("Location", location.toUtf8()));
    route(path, r);
}

// Stores just the path; the file is opened for each request, so changes on disk show up in later
// answers.
void LoopbackServer::serve_file(
    const QByteArray &path, const QString &file_path, const QByteArray &content_type)
{
    Response r;
    r.file_path = file_path;
    r.content_type = content_type;
    route(path, r);
}

// Imitates a live stream: chunked, without a length and sent at the given rate. The bytes are read
// now, so later changes to the file have no effect, and an unreadable file registers no route.
bool LoopbackServer::serve_live(const QByteArray &path, const QString &file_path,
    const QByteArray &content_type, int bytes_per_second)
{
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Response r;
    r.body = file.readAll(); // from memory: file_path would answer Range
    r.content_type = content_type;
    r.chunked = true;
    r.bytes_per_second = bytes_per_second;
    route(path, r);
    return true;
}

// Acts as a plain HTTP proxy for a request in absolute form: connects to the origin, forwards the
// request, reads the whole reply into memory and turns it into a Response. Failures on the way to
// a complete reply head give the 502 prepared here.
LoopbackServer::Response LoopbackServer::relay(const Request &request)
{
    Response bad;
    bad.status = 502;
    bad.body = "bad gateway";
    const QByteArray target = request.target;
    if (!target.startsWith("http://"))
        return bad;
    const qsizetype host_start = 7;
    qsizetype slash = target.indexOf('/', host_start);
    if (slash < 0)
        slash = target.size();
    const QByteArray authority = target.mid(host_start, slash - host_start);
    const QByteArray local = slash < target.size() ? target.mid(slash) : QByteArray("/");
    const qsizetype colon = authority.lastIndexOf(':');
    const QByteArray host = colon < 0 ? authority : authority.left(colon);
    const int port = colon < 0 ? 80 : authority.mid(colon + 1).toInt();

    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(quint16(port));
    // Takes numeric IPv4 addresses; host names are not looked up and end in 502.
    if (::inet_pton(AF_INET, host.constData(), &addr.sin_addr) != 1)
        return bad;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return bad;
    const auto closer = qScopeGuard([fd] { ::close(fd); });
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
        return bad;
    // One request per origin connection; the proxy's own headers stay here.
    QByteArray out = request.method + ' ' + local + " HTTP/1.1\r\nHost: " + authority
        + "\r\nConnection: close\r\n";
    for (const auto &h : request.headers) {
        if (h.first.startsWith("proxy-") || h.first == "connection" || h.first == "host"
            || h.first == "keep-alive")
            continue;
        out += h.first + ": " + h.second + "\r\n";
    }
    out += "\r\n" + request.body;
    // send may take part of the data, so the loop goes on from where it stopped.
    for (qint64 done = 0; done < out.size();) {
        const ssize_t n
            = ::send(fd, out.constData() + done, size_t(out.size() - done), MSG_NOSIGNAL);
        if (n <= 0)
            return bad;
        done += n;
    }
    QByteArray in;
    char buf[64 * 1024];
    // The origin was asked to close the connection, so the end of the stream marks the end of the
    // reply.
    for (;;) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        in.append(buf, n);
    }

    const qsizetype head_end = in.indexOf("\r\n\r\n");
    if (head_end < 0)
        return bad;
    const QList<QByteArray> lines = in.left(head_end).split('\n');
    Response r;
    r.status = lines.value(0).trimmed().split(' ').value(1).toInt();
    // Emptied so that a reply without a content type is passed on without one.
    r.content_type.clear();
    qint64 length = -1;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype c = line.indexOf(':');
        if (c <= 0)
            continue;
        const QByteArray name = line.left(c).trimmed();
        const QByteArray value = line.mid(c + 1).trimmed();
        const QByteArray lower = name.toLower();
        // The length is used to trim the body but is not copied as a header, since answer writes
        // its own framing headers and a second set could contradict them.
        if (lower == "content-length")
            length = value.toLongLong();
        else if (lower == "content-type")
            r.content_type = value;
        else if (lower != "connection" && lower != "transfer-encoding")
            r.headers.append(Header(name, value));
    }
    r.body = in.mid(head_end + 4);
    if (length >= 0)
        r.body.truncate(length);
    return r;
}

// A request that has already picked up its handler is still answered with it.
void LoopbackServer::remove_route(const QByteArray &path)
{
    std::lock_guard lock(mutex_);
    routes_.erase(path);
}

// Requests for the path wait in answer until release or stop. They are logged before they wait, so
// hits counts them while they are held.
void LoopbackServer::hold(const QByteArray &path)
{
    std::lock_guard lock(mutex_);
    held_.insert(path);
}

// Wakes all waiters, because each one has to check whether its own path is still held.
void LoopbackServer::release(const QByteArray &path)
{
    std::lock_guard lock(mutex_);
    held_.erase(path);
    stop_cv_.notify_all();
}

QList<LoopbackServer::Request> LoopbackServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

// Compares paths without their query, so "/a?x=1" and "/a?x=2" both count for "/a".
int LoopbackServer::hits(const QByteArray &path) const
{
    std::lock_guard lock(mutex_);
    return int(std::count_if(
        requests_.begin(), requests_.end(), [&](const Request &r) { return r.path == path; }));
}

// Ends all threads in a fixed order: wake the waiters and unblock the reads, join the acceptor so
// that no new workers appear, then join the workers. Must not be called from a handler, since its
// worker would wait for itself.
void LoopbackServer::stop()
{
    if (stopping_.exchange(true))
        return;
    {
        std::lock_guard lock(mutex_);
        // Notifying under the lock means a worker is either already asleep and woken, or has yet
        // to check stopping_ and will see it.
        stop_cv_.notify_all();
        for (auto &c : connections_)
            ::shutdown(c->fd, SHUT_RDWR);
    }
    // Shutting the listening socket down makes the blocked accept4 return. It is closed after the
    // join, so the number cannot be reused while the acceptor still holds it.
    if (listen_fd_ >= 0)
        ::shutdown(listen_fd_, SHUT_RDWR);
    if (acceptor_.joinable())
        acceptor_.join();
    if (listen_fd_ >= 0) {
        ::close(listen_fd_);
    }
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // Moved out first because the joins must run without the mutex: each worker needs it to
        // take its connection off the list.
        workers.swap(workers_);
    }
    for (auto &t : workers)
        t.join();
}

// Waits until the bytes sent so far are due and returns true if the server stopped meanwhile. At
// 50000 bytes per second, 25000 bytes are due 500 ms after start. Counting from the start lets a
// late sender catch up instead of adding up delays.
bool LoopbackServer::wait_for_pace(
    std::chrono::steady_clock::time_point start, qint64 sent, int rate)
{
    if (rate <= 0)
        return false;
    const auto due = start + std::chrono::microseconds(sent * 1000000 / rate);
    const auto now = std::chrono::steady_clock::now();
    if (due <= now)
        return false;
    const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count());
    return ms > 0 && wait_stopped(ms);
}

// Sleeps for the given time and returns true as soon as the server is stopping, so a delay cannot
// hold up shutdown.
bool LoopbackServer::wait_stopped(int ms)
{
    std::unique_lock lock(mutex_);
    return stop_cv_.wait_for(
        lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}

void LoopbackServer::accept_loop()
{
    while (!stopping_) {
        const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // A signal or a client that left before being accepted is no reason to stop listening.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // Without this the system may hold small writes back to join them, which would blur the
        // timing of dripped and paced bodies.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto conn = std::make_shared<Connection>();
        conn->fd = fd;
        ++accepted_;
        std::lock_guard lock(mutex_);
        if (tls_) {
            conn->ssl = SSL_new(tls_->ctx);
            SSL_set_fd(conn->ssl, fd);
        }
        // stop may already have gone through the list and would miss this connection. Checking
        // under the same mutex means it is either listed in time or closed here.
        if (stopping_) {
            ::close(fd);
            return;
        }
        ++open_;
        connections_.push_back(conn);
        workers_.emplace_back([this, conn] { serve(conn); });
    }
}

// Serves one connection until the client closes it, a request asks for that, or answer returns
// false. The cleanup at done is shared by all these ways out.
void LoopbackServer::serve(std::shared_ptr<Connection> conn)
{
    char buf[16 * 1024];
    // The handshake runs here, not in the accepting thread, so a client that
    // never speaks holds only its own connection.
    if (conn->ssl && SSL_accept(conn->ssl) != 1) {
        ERR_clear_error();
        goto done;
    }
    for (;;) {
        // Read one request head.
        qsizetype head_end;
        // Looks in pending before reading, since bytes of the next request may have arrived
        // together with the last one.
        while ((head_end = conn->pending.indexOf("\r\n\r\n")) < 0) {
            const ssize_t n = conn->read(buf, sizeof buf);
            if (n <= 0)
                goto done;
            conn->pending.append(buf, qsizetype(n));
        }
        Request req;
        bool close_wanted = false;
        {
            const QByteArray head = conn->pending.left(head_end);
            conn->pending.remove(0, head_end + 4);
            const QList<QByteArray> lines = head.split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            // value() gives an empty string for a missing word, so a garbled request line still
            // goes on to the route lookup.
            req.method = first.value(0);
            req.target = first.value(1);
            // A request in absolute form (as sent to a proxy) is routed by its path.
            QByteArray local = req.target;
            if (local.startsWith("http://") || local.startsWith("https://")) {
                const qsizetype slash = local.indexOf('/', local.indexOf("://") + 3);
                local = slash < 0 ? QByteArray("/") : local.mid(slash);
            }
            // "/a?x=1" becomes path "/a" and query "x=1"; routes see the path alone.
            const qsizetype q = local.indexOf('?');
            req.path = q < 0 ? local : local.left(q);
            req.query = q < 0 ? QByteArray() : local.mid(q + 1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon > 0)
                    req.headers.append(Header(
                        line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()));
            }
            // No Content-Length reads as 0, which means no body. Bytes beyond the length stay in
            // pending for the next request.
            const qint64 length = req.header("content-length").toLongLong();
            while (conn->pending.size() < length) {
                const ssize_t n = conn->read(buf, sizeof buf);
                if (n <= 0)
                    goto done;
                conn->pending.append(buf, qsizetype(n));
            }
            req.body = conn->pending.left(length);
            conn->pending.remove(0, length);
            const bool http10 = first.value(2) == "HTTP/1.0";
            const QByteArray connection = req.header("connection").toLower();
            // HTTP/1.1 keeps the connection open unless told to close, while HTTP/1.0 closes it
            // unless told to keep it.
            close_wanted = connection == "close" || (http10 && connection != "keep-alive");
        }
        {
            // Logged before the answer, so a client that has its reply finds the request in the
            // log.
            std::lock_guard lock(mutex_);
            requests_.append(req);
        }
        if (!answer(*conn, req))
            break;
        if (close_wanted)
            break;
    }
done : {
    // Closing and removing happen under one lock, so stop never shuts down a descriptor that was
    // closed here and has since been given to something else.
    std::lock_guard lock(mutex_);
    ::shutdown(conn->fd, SHUT_RDWR);
    ::close(conn->fd);
    connections_.erase(
        std::remove(connections_.begin(), connections_.end(), conn), connections_.end());
    --open_;
}
}

// Sends the answer to one request; false when the connection must end.
bool LoopbackServer::answer(Connection &conn, const Request &req)
{
    Handler handler;
    {
        std::unique_lock lock(mutex_);
        // A held path waits here, before the route lookup, so a route changed during the hold
        // applies to the waiting request.
        stop_cv_.wait(lock, [&] { return stopping_.load() || !held_.count(req.path); });
        if (stopping_)
            return false;
        auto it = routes_.find(req.path);
        // Copied so that it can run without the lock; a handler may then be slow or register
        // routes itself without blocking the server.
        if (it != routes_.end())
            handler = it->second;
    }
    Response r;
    if (handler) {
        r = handler(req);
    } else {
        r.status = 404;
        r.content_type = "text/html";
        r.body = "<html><body><h1>404 Not Found</h1></body></html>";
    }

    if (r.delay_ms > 0 && wait_stopped(r.delay_ms))
        return false;

    auto send_all = [&](const char *data, qint64 size) {
        while (size > 0) {
            const ssize_t n = conn.write(data, size_t(size));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            data += n;
            size -= n;
        }
        return true;
    };

    // Where the body comes from: memory, or a byte range of a file.
    QFile file;
    qint64 first = 0, total = r.body.size();
    int status = r.status;
    QList<QPair<QByteArray, QByteArray>> extra = r.headers;
    if (!r.file_path.isEmpty()) {
        file.setFileName(r.file_path);
        if (!file.open(QIODevice::ReadOnly)) {
            status = 404;
            r.body = "not found";
            total = r.body.size();
            // An empty path makes the sending code take the body from memory, here the short error
            // text.
            r.file_path.clear();
        } else {
            const qint64 size = file.size();
            total = size;
            extra.append(Header("Accept-Ranges", "bytes"));
            const QByteArray range = req.header("range");
            if (!range.isEmpty()) {
                qint64 a = 0, b = 0;
                // For 1000 bytes and "bytes=200-299", first is 200, total is 100 and the header
                // reads "bytes 200-299/1000".
                if (parse_range(range, size, a, b)) {
                    status = 206;
                    first = a;
                    total = b - a + 1;
                    extra.append(Header("Content-Range",
                        QByteArray("bytes ") + QByteArray::number(a) + '-' + QByteArray::number(b)
                            + '/' + QByteArray::number(size)));
                } else {
                    status = 416;
                    total = 0;
                    extra.append(Header("Content-Range", "bytes */" + QByteArray::number(size)));
                }
            }
            // Compression works on memory, so the chosen bytes are loaded and the file is no
            // longer the source.
            if (r.gzip) {
                file.seek(first);
                r.body = file.read(total);
                r.file_path.clear();
                first = 0;
            }
        }
    }
    // Such a body is made while it is sent and its length is not worked out beforehand, so it has
    // to be chunked.
    const bool generated = r.endless || r.repeat_to >= 0;
    if (generated)
        r.chunked = true;
    if (r.gzip && generated) {
        extra.append(Header("Content-Encoding", "gzip"));
    } else if (r.gzip && r.file_path.isEmpty()) {
        r.body = gzip_compress(r.body);
        // Content-Length must give the compressed size, which is known once the body has been
        // compressed.
        total = r.body.size();
        extra.append(Header("Content-Encoding", "gzip"));
    }
    const bool head_only = req.method == "HEAD";

    QByteArray head
        = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason_phrase(status) + "\r\n";
    if (!r.content_type.isEmpty())
        head += "Content-Type: " + r.content_type + "\r\n";
    if (r.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else
        head += "Content-Length: " + QByteArray::number(total) + "\r\n";
    const bool close_after = r.close || r.close_after >= 0;
    if (close_after)
        head += "Connection: close\r\n";
    for (const auto &h : extra)
        head += h.first + ": " + h.second + "\r\n";
    head += "\r\n";
    if (!send_all(head.constData(), head.size()))
        return false;

    // Always returns false, so the connection ends once the stall is over.
    auto stall = [&] {
        // Silence until the peer hangs up or the server stops.
        while (!stopping_) {
            pollfd p { conn.fd, POLLIN | POLLRDHUP, 0 };
            const int n = ::poll(&p, 1, POLL_MS);
            if (n > 0) {
                if (p.revents & (POLLRDHUP | POLLHUP | POLLERR))
                    break;
                // A new request on a stalled connection is not answered; drain it.
                char sink[4096];
                if (conn.read(sink, sizeof sink) <= 0)
                    break;
            }
        }
        return false;
    };

    // HEAD gets the same headers as GET, including the length, but no body.
    if (head_only)
        return !close_after;
    if (r.stall)
        return stall();
    if (generated)
        return send_generated(r, send_all) && !close_after;

    // The header still announces the full total. With total 1000 and close_after 300, the client
    // is promised 1000 bytes and gets 300. close_after wins over stall_after if both are set.
    const qint64 limit = r.close_after >= 0 ? std::min(r.close_after, total)
        : r.stall_after >= 0                ? std::min(r.stall_after, total)
                                            : total;
    const int rate = r.bytes_per_second;
    // Dripping sends single bytes and comes before chunk size, which comes before rate. Both
    // minimums keep the piece above zero, as the loop would not advance otherwise.
    const qint64 piece = r.drip_ms > 0 ? 1
        : r.chunked                    ? std::max(1, r.chunk_size)
        : rate > 0                     ? std::max<qint64>(1, rate / 50)
                                       : FILE_PIECE;
    // Between drops: false once the peer hung up or the server stops.
    auto wait_for_drop = [&](std::chrono::steady_clock::time_point due) {
        while (!stopping_) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                due - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0)
                return true;
            pollfd p { conn.fd, POLLIN | POLLRDHUP, 0 };
            // Waits in slices of at most POLL_MS, so a stopping server is noticed even during a
            // long gap between drops.
            if (::poll(&p, 1, int(std::min<qint64>(left, POLL_MS))) > 0
                && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)))
                return false;
        }
        return false;
    };
    const auto start = std::chrono::steady_clock::now();
    if (!r.file_path.isEmpty())
        file.seek(first);
    qint64 sent = 0;
    while (sent < limit) {
        if (stopping_)
            return false;
        const qint64 n = std::min(piece, limit - sent);
        QByteArray data = r.file_path.isEmpty() ? r.body.mid(sent, n) : file.read(n);
        // The file gave less than announced, so the promised length cannot be kept and the
        // connection has to end.
        if (data.isEmpty())
            return false;
        // Byte number k is due k times drip_ms after the start, the first one at once. The two
        // helpers report in opposite ways: wait_for_drop returns true to go on, wait_for_pace to
        // stop.
        if (r.drip_ms > 0 ? !wait_for_drop(start + std::chrono::milliseconds(sent * r.drip_ms))
                          : wait_for_pace(start, sent, rate))
            return false;
        bool ok;
        if (r.chunked) {
            // The chunk size is hexadecimal: 26 bytes are framed with "1a".
            const QByteArray framed = QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
            ok = send_all(framed.constData(), framed.size());
        } else {
            ok = send_all(data.constData(), data.size());
        }
        if (!ok)
            return false;
        sent += data.size();
    }
    // Ends here even if the whole body went out, and before the final chunk, so a chunked body
    // stays visibly incomplete.
    if (r.close_after >= 0)
        return false;
    // A stall point at or past the end of the body has no effect, and the answer finishes
    // normally.
    if (r.stall_after >= 0 && sent < total)
        return stall();
    if (r.chunked && !send_all("0\r\n\r\n", 5))
        return false;
    return !close_after;
}
