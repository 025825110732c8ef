#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for network tests.
//
// It runs on its own threads (one accepting, one per connection, plain
// blocking sockets), so it answers whether the test thread spins an event
// loop, blocks in a client call, or sleeps. Routes may be added or changed
// while it runs.
//
//   LoopbackServer server;                       // listens on a free port
//   server.route("/list.m3u", {.body = "#EXTM3U\n"});
//   server.route("/slow", {.body = big, .bytes_per_second = 512 * 1024});
//   server.route("/stall", {.stall = true});     // headers, then silence
//   server.route("/endless", {.body = "#EXTINF\n", .endless = true});
//   server.route("/trickle", {.body = "x", .bytes_per_second = 20, .endless = true});
//   server.route("/drip", {.body = big, .drip_ms = 2000});  // a byte every 2 s
//   server.route("/bomb", {.body = QByteArray(1, ' '), .gzip = true,
//                          .repeat_to = 2LL << 30});     // 2 GiB inflated, ~2 MB sent
//   server.route("/list", {.body = "{},", .gzip = true, .repeat_to = 3 << 20,
//                          .head = "[", .tail = "{}]"});  // a million {} in one list
//   server.route("/huge", {.headers = {{"X-Big", QByteArray(200000, 'h')}}});
//   server.redirect("/old", server.url("/list.m3u"));
//   server.redirect("/evil", "file:///etc/passwd");
//   server.serve_file("/clip.ts", "/tmp/clip.ts", "video/MP2T");  // Range -> 206
//   server.serve_live("/live.ts", "/tmp/clip.ts");  // chunked, not seekable
//   server.hold("/list.m3u");                    // answers wait ...
//   server.release("/list.m3u");                 // ... until the test lets them go
//   QString address = server.url("/list.m3u");   // "http://127.0.0.1:<port>/list.m3u"
//   server.use_tls();                            // HTTPS from now on, with a certificate
//   req.ca_file = server.ca_file();              // made for this run (openssl CLI)
//
// Unknown paths answer 404. The query string is not part of the route path;
// requests() records every request with its query and headers.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// A listening TCP socket on 127.0.0.1 at a free port (written to port), or -1.
int listen_on_loopback(int backlog, quint16 &port);

class LoopbackServer
{
public:
    // One request as received.
    struct Request
    {
        QByteArray method; // "GET", "HEAD", ...
        QByteArray path; // without the query, still percent-encoded
        QByteArray query; // text after "?", still encoded ("" when none)
        QByteArray target; // exactly as on the request line (absolute when sent to a proxy)
        QList<QPair<QByteArray, QByteArray>> headers; // names lower-cased
        QByteArray body;
        QByteArray header(const QByteArray &lower_name) const;
    };

    // What a route answers.
    struct Response
    {
        int status = 200;
        QByteArray body;
        // Sent as Content-Type unless empty; a charset goes here too
        // ("text/plain; charset=iso-8859-1").
        QByteArray content_type = "text/plain";
        // Further headers, sent as given (Location, Set-Cookie, ...).
        QList<QPair<QByteArray, QByteArray>> headers;
        int delay_ms = 0; // wait before the status line
        bool stall = false; // send the headers, then nothing until the peer or
                            // the server goes away
        qint64 stall_after = -1; // send this many body bytes, then stall
        qint64 close_after = -1; // send this many body bytes, then drop the connection
                                 // (Content-Length still announces the whole body)
        int bytes_per_second = 0; // pace the body (0: as fast as possible)
        // Send the body one byte every drip_ms (0: off), the way a server
        // that drips holds a client: each wait is short, the body never
        // ends. A peer that hangs up is seen at once.
        int drip_ms = 0;
        bool chunked = false; // Transfer-Encoding: chunked
        int chunk_size = 16 * 1024;
        bool gzip = false; // Content-Encoding: gzip (body compressed here)
        bool close = false; // Connection: close after this response
        QString file_path; // serve this file (Range requests answered with 206)
        // Bodies made on the fly (chunked, compressed as they go with gzip),
        // so the server never holds them whole: the body repeated without
        // end, or until this many bytes.
        bool endless = false;
        qint64 repeat_to = -1;
        // Sent once before and after a body made with repeat_to ("[" and "]"
        // around repeated "{},").
        QByteArray head;
        QByteArray tail;
    };

    using Handler = std::function<Response(const Request &)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    bool isListening() const { return listen_fd_ >= 0; }
    quint16 port() const { return port_; }
    // "http://127.0.0.1:<port>" + path_and_query ("https://" after use_tls).
    QString url(const QString &path_and_query = QStringLiteral("/")) const;

    // Answers over TLS from now on, with a self-signed certificate for
    // 127.0.0.1 made for this server; call before the first request. False
    // when the certificate could not be made. The certificate is its own CA.
    bool use_tls();
    QString ca_file() const { return ca_file_; }

    // Fixed answer for a path.
    void route(const QByteArray &path, const Response &response);
    // Computed answer for a path (called on a server thread).
    void route(const QByteArray &path, Handler handler);
    // A handler that makes the server a plain HTTP forward proxy for a path:
    // the request in absolute form ("GET http://127.0.0.1:<port>/x HTTP/1.1")
    // goes on to that origin (a numeric address), and its answer comes back
    // whole. 502 when the target is not absolute or the origin cannot be
    // reached. For test-sized bodies: the answer is held in memory.
    //   proxy.route("/clip.ts", LoopbackServer::relay);
    static Response relay(const Request &request);

    // Answers with `status` and Location: location.
    void redirect(const QByteArray &path, const QString &location, int status = 302);
    // Serves a file from disk with Content-Length and byte ranges.
    void serve_file(const QByteArray &path, const QString &file_path,
        const QByteArray &content_type = "application/octet-stream");
    // Serves a file the way a live channel arrives: chunked, with no length,
    // Range ignored, so a player cannot seek in it; paced at bytes_per_second
    // (0: all at once). False when the file cannot be read.
    bool serve_live(const QByteArray &path, const QString &file_path,
        const QByteArray &content_type = "video/MP2T", int bytes_per_second = 0);
    void remove_route(const QByteArray &path);
    // Requests for a path are recorded (hits() counts them) but not answered
    // until release(path) or stop(), so a test decides when a response lands
    // instead of trusting a delay.
    void hold(const QByteArray &path);
    void release(const QByteArray &path);

    // Every request so far, oldest first.
    QList<Request> requests() const;
    // Number of requests for a path so far.
    int hits(const QByteArray &path) const;
    // Connections accepted so far, and those still open.
    int connections_accepted() const { return accepted_.load(); }
    int connections_open() const { return open_.load(); }

    // Ends every open connection (stalled ones included) and stops serving.
    // The destructor calls it.
    void stop();

private:
    struct Connection;

    void accept_loop();
    void serve(std::shared_ptr<Connection> conn);
    bool answer(Connection &conn, const Request &request);
    bool send_generated(
        const Response &r, const std::function<bool(const char *, qint64)> &send_all);
    bool wait_stopped(int ms); // true when stopping
    // Waits until `sent` bytes are due at `rate` bytes a second from `start`;
    // true when stopping.
    bool wait_for_pace(std::chrono::steady_clock::time_point start, qint64 sent, int rate);

    struct Tls;
    std::shared_ptr<Tls> tls_;
    QString ca_file_;

    int listen_fd_ = -1;
    quint16 port_ = 0;
    std::thread acceptor_;
    std::atomic<bool> stopping_ { false };
    std::atomic<int> accepted_ { 0 };
    std::atomic<int> open_ { 0 };

    mutable std::mutex mutex_;
    std::condition_variable stop_cv_;
    std::map<QByteArray, Handler> routes_;
    std::set<QByteArray> held_;
    QList<Request> requests_;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::vector<std::thread> workers_;
};

// gzip container around deflated data, as a server sends with
// Content-Encoding: gzip.
QByteArray gzip_compress(const QByteArray &data);
