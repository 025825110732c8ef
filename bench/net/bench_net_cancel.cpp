// How soon the HTTP client gives up: the time from a cancel to the return of
// the transfer (a stalled body, a slow one and an endless one), and from a
// 0.3 s read time-out to the return on a stalled body; and how long the
// loopback server takes to stop with a stalled connection open.

#include "http_client.h"
#include "loopback_server.h"

#include "bench_common.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int ROUNDS = 5;

double cancel_latency_ms(LoopbackServer &server, const char *path)
{
    std::atomic<bool> cancel { false };
    net::HttpRequest r;
    r.url = server.url(QString::fromLatin1(path));
    r.connect_timeout = 5;
    r.read_timeout = 60;
    r.cancel = &cancel;
    QElapsedTimer t;
    std::atomic<qint64> returned_ns { 0 };
    t.start();
    std::thread worker([&] {
        try {
            net::http_get(r);
        } catch (const net::HttpError &) {
        }
        returned_ns = t.nsecsElapsed();
    });
    QThread::msleep(300);
    const qint64 cancelled_ns = t.nsecsElapsed();
    cancel = true;
    worker.join();
    return double(returned_ns - cancelled_ns) / 1e6;
}

double read_timeout_overrun_ms(LoopbackServer &server)
{
    net::HttpRequest r;
    r.url = server.url(QStringLiteral("/stall"));
    r.connect_timeout = 5;
    r.read_timeout = 0.3;
    QElapsedTimer t;
    t.start();
    try {
        net::http_get(r);
    } catch (const net::HttpError &) {
    }
    return double(t.nsecsElapsed()) / 1e6 - 300.0;
}

double stop_with_stall_ms()
{
    LoopbackServer server;
    server.route("/stall", { .body = "never", .stall = true });
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    s.waitForConnected(2000);
    s.write("GET /stall HTTP/1.1\r\n\r\n");
    s.waitForReadyRead(2000);
    QElapsedTimer t;
    t.start();
    server.stop();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LoopbackServer server;
    server.route("/stall", { .body = "never", .stall = true });
    server.route("/slow", { .body = QByteArray(10 << 20, 'x'), .bytes_per_second = 256 * 1024 });
    server.route("/endless", { .body = QByteArray(4096, 'e'), .endless = true });

    std::vector<double> cancel_ms, timeout_ms, stop_ms;
    for (int i = 0; i < ROUNDS; ++i) {
        for (const char *path : { "/stall", "/slow", "/endless" })
            cancel_ms.push_back(cancel_latency_ms(server, path));
        timeout_ms.push_back(read_timeout_overrun_ms(server));
        stop_ms.push_back(stop_with_stall_ms());
    }
    bench::figure("http_cancel_to_return_median_ms", bench::median(cancel_ms), "ms");
    bench::figure("http_cancel_to_return_max_ms", bench::percentile(cancel_ms, 100), "ms");
    bench::figure("http_read_timeout_overrun_median_ms", bench::median(timeout_ms), "ms");
    bench::figure("loopback_stop_with_stall_median_ms", bench::median(stop_ms), "ms");
    return 0;
}
