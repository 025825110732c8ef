#pragma once

// A tunnelling HTTP proxy on 127.0.0.1 for https requests sent through a
// proxy. Each connection brings one request; "CONNECT <ip>:<port> HTTP/1.1"
// is answered "200 Connection established" and from then on the bytes are
// copied both ways, untouched, until either side closes. Any other method is
// answered 405. Like LoopbackServer it runs on its own threads.
//
//   LoopbackServer echo;  echo.use_tls();  echo.route("/ip", {...});
//   ConnectProxy proxy;
//   proxy.require_credentials("ann:p@ss");   // 407 without them
//   req.url = echo.url("/ip");  req.ca_file = echo.ca_file();
//   req.proxies = {{"https", QString("http://ann:p@ss@127.0.0.1:%1").arg(proxy.port())}};
//   proxy.requests().first().line;           // "CONNECT 127.0.0.1:<port> HTTP/1.1"
//
// Targets are numeric IPv4 addresses (the tests' own servers); a target that
// cannot be reached is answered 502.

#include <QByteArray>
#include <QList>
#include <QPair>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class ConnectProxy
{
public:
    struct Request
    {
        QByteArray line; // the request line as received, without CRLF
        QList<QPair<QByteArray, QByteArray>> headers; // names lower-cased
        int status = 0; // what the proxy answered
        QByteArray header(const QByteArray &lower_name) const;
    };

    ConnectProxy();
    ~ConnectProxy();
    ConnectProxy(const ConnectProxy &) = delete;
    ConnectProxy &operator=(const ConnectProxy &) = delete;

    bool isListening() const { return listen_fd_ >= 0; }
    quint16 port() const { return port_; }

    // Basic credentials ("user:password") a request must carry in
    // Proxy-Authorization, else it is answered 407; empty: none asked.
    void require_credentials(const QByteArray &user_colon_password);
    // Every CONNECT answered with this status (403: a proxy whose rules
    // forbid the target), with `phrase` for its standard reason phrase when
    // given; 0: tunnels are opened.
    void refuse_tunnels(int status, const QByteArray &phrase = {});

    // Every request so far, oldest first.
    QList<Request> requests() const;
    // Bytes copied through tunnels so far, both ways together.
    qint64 bytes_tunnelled() const { return tunnelled_.load(); }

    // Ends every tunnel and stops serving. The destructor calls it.
    void stop();

private:
    void accept_loop();
    void serve(int fd);
    void tunnel(int client, int origin);

    int listen_fd_ = -1;
    quint16 port_ = 0;
    std::thread acceptor_;
    std::atomic<bool> stopping_ { false };
    std::atomic<qint64> tunnelled_ { 0 };
    std::atomic<int> refusal_ { 0 };
    QByteArray refusal_phrase_; // under mutex_

    mutable std::mutex mutex_;
    QByteArray credentials_;
    QList<Request> requests_;
    std::vector<int> open_fds_;
    std::vector<std::thread> workers_;
};
