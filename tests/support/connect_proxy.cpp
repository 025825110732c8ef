#include "connect_proxy.h"
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr int POLL_MS = 20;
constexpr qsizetype MAX_HEAD = 64 * 1024;

bool send_all(int fd, const QByteArray &data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n
            = ::send(fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Reads up to the blank line that ends a request head. Bytes after it (a
// client may send its TLS hello early) go to `rest`.
bool read_head(int fd, const std::atomic<bool> &stopping, QByteArray &head, QByteArray &rest)
{
    QByteArray in;
    char buf[4096];
    while (!stopping.load()) {
        const qsizetype end = in.indexOf("\r\n\r\n");
        if (end >= 0) {
            head = in.left(end);
            rest = in.mid(end + 4);
            return true;
        }
        if (in.size() > MAX_HEAD)
            return false;
        pollfd p { fd, POLLIN, 0 };
        if (::poll(&p, 1, POLL_MS) <= 0)
            continue;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return false;
        in.append(buf, n);
    }
    return false;
}

int connect_to(const QByteArray &authority)
{
    const qsizetype colon = authority.lastIndexOf(':');
    if (colon < 0)
        return -1;
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    bool ok = false;
    const int port = authority.mid(colon + 1).toInt(&ok);
    if (!ok || port <= 0 || port > 65535)
        return -1;
    addr.sin_port = htons(quint16(port));
    if (::inet_pton(AF_INET, authority.left(colon).constData(), &addr.sin_addr) != 1)
        return -1;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QByteArray ConnectProxy::Request::header(const QByteArray &lower_name) const
{
    for (const auto &h : headers)
        if (h.first == lower_name)
            return h.second;
    return {};
}

ConnectProxy::ConnectProxy()
{
    const int fd = listen_on_loopback(16, port_);
    if (fd < 0)
        return;
    listen_fd_ = fd;
    acceptor_ = std::thread([this] { accept_loop(); });
}

ConnectProxy::~ConnectProxy()
{
    stop();
}

void ConnectProxy::require_credentials(const QByteArray &user_colon_password)
{
    std::lock_guard lock(mutex_);
    credentials_ = user_colon_password;
}

void ConnectProxy::refuse_tunnels(int status, const QByteArray &phrase)
{
    std::lock_guard lock(mutex_);
    refusal_phrase_ = phrase;
    refusal_ = status;
}

QList<ConnectProxy::Request> ConnectProxy::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

void ConnectProxy::stop()
{
    if (stopping_.exchange(true))
        return;
    if (listen_fd_ >= 0)
        ::shutdown(listen_fd_, SHUT_RDWR);
    if (acceptor_.joinable())
        acceptor_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        for (int fd : open_fds_)
            ::shutdown(fd, SHUT_RDWR);
        workers.swap(workers_);
    }
    for (std::thread &t : workers)
        t.join();
    if (listen_fd_ >= 0)
        ::close(listen_fd_);
    listen_fd_ = -1;
}

void ConnectProxy::accept_loop()
{
    while (!stopping_.load()) {
        pollfd p { listen_fd_, POLLIN, 0 };
        if (::poll(&p, 1, POLL_MS) <= 0)
            continue;
        const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(mutex_);
        if (stopping_.load()) {
            ::close(fd);
            break;
        }
        open_fds_.push_back(fd);
        workers_.emplace_back([this, fd] { serve(fd); });
    }
}

void ConnectProxy::serve(int fd)
{
    auto forget = [this](int gone) {
        std::lock_guard lock(mutex_);
        open_fds_.erase(std::remove(open_fds_.begin(), open_fds_.end(), gone), open_fds_.end());
        ::close(gone);
    };
    QByteArray head, rest;
    if (!read_head(fd, stopping_, head, rest)) {
        forget(fd);
        return;
    }
    const QList<QByteArray> lines = head.split('\n');
    Request request;
    request.line = lines.value(0).trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({ line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed() });
    }
    const QList<QByteArray> parts = request.line.split(' ');
    QByteArray wanted;
    {
        std::lock_guard lock(mutex_);
        wanted = credentials_;
    }
    QByteArray own_phrase;
    {
        std::lock_guard lock(mutex_);
        own_phrase = refusal_phrase_;
    }
    int origin = -1;
    if (parts.size() != 3 || parts[0] != "CONNECT")
        request.status = 405;
    else if (refusal_ != 0)
        request.status = refusal_;
    else if (!wanted.isEmpty()
        && request.header("proxy-authorization") != "Basic " + wanted.toBase64())
        request.status = 407;
    else if ((origin = connect_to(parts[1])) < 0)
        request.status = 502;
    else
        request.status = 200;
    {
        std::lock_guard lock(mutex_);
        requests_.append(request);
        if (origin >= 0)
            open_fds_.push_back(origin);
    }
    if (request.status != 200) {
        QByteArray phrase = request.status == 405 ? "Method Not Allowed"
            : request.status == 407               ? "Proxy Authentication Required"
            : request.status == 403               ? "Forbidden"
                                                  : "Bad Gateway";
        if (request.status == refusal_ && !own_phrase.isEmpty())
            phrase = own_phrase;
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(request.status) + ' ' + phrase
            + "\r\nContent-Length: 0\r\nConnection: close\r\n";
        if (request.status == 407)
            answer += "Proxy-Authenticate: Basic realm=\"loopback\"\r\n";
        send_all(fd, answer + "\r\n");
        forget(fd);
        return;
    }
    if (send_all(fd, "HTTP/1.1 200 Connection established\r\n\r\n")
        && (rest.isEmpty() || send_all(origin, rest)))
        tunnel(fd, origin);
    forget(origin);
    forget(fd);
}

void ConnectProxy::tunnel(int client, int origin)
{
    char buf[64 * 1024];
    while (!stopping_.load()) {
        pollfd p[2] = { { client, POLLIN, 0 }, { origin, POLLIN, 0 } };
        if (::poll(p, 2, POLL_MS) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const int from = i == 0 ? client : origin;
            const int to = i == 0 ? origin : client;
            const ssize_t n = ::recv(from, buf, sizeof buf, 0);
            if (n <= 0 || !send_all(to, QByteArray::fromRawData(buf, n)))
                return;
            tunnelled_ += n;
        }
    }
}
