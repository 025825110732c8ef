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

// A failure when the transfer had returned before the cancel, or ended
// otherwise than by it.
bench::Value cancel_latency_ms(LoopbackServer &server, const char *path)
{
    std::atomic<bool> cancel { false };
    net::HttpRequest r;
    r.url = server.url(QString::fromLatin1(path));
    r.connect_timeout = 5;
    r.read_timeout = 60;
    r.cancel = &cancel;
    QElapsedTimer t;
    std::atomic<qint64> returned_ns { 0 };
    std::atomic<bool> by_cancel { false };
    t.start();
    std::thread worker([&] {
        try {
            net::http_get(r);
        } catch (const net::HttpError &e) {
            by_cancel = e.kind == net::HttpErrorKind::Cancelled;
        }
        returned_ns = t.nsecsElapsed();
    });
    QThread::msleep(300);
    const bool running = returned_ns.load() == 0;
    const qint64 cancelled_ns = t.nsecsElapsed();
    cancel = true;
    worker.join();
    if (!running)
        return bench::Value::failed("a transfer returned before its cancel");
    if (!by_cancel)
        return bench::Value::failed("a transfer ended otherwise than by its cancel");
    return double(returned_ns - cancelled_ns) / 1e6;
}

// A failure when the transfer ended otherwise than by its read time-out.
bench::Value read_timeout_overrun_ms(LoopbackServer &server)
{
    net::HttpRequest r;
    r.url = server.url(QStringLiteral("/stall"));
    r.connect_timeout = 5;
    r.read_timeout = 0.3;
    QElapsedTimer t;
    t.start();
    bool timed_out = false;
    try {
        net::http_get(r);
    } catch (const net::HttpError &e) {
        timed_out = e.kind == net::HttpErrorKind::Timeout;
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!timed_out)
        return bench::Value::failed("a transfer ended otherwise than by its time-out");
    return ms - 300.0;
}

// A failure when no stalled connection was open.
bench::Value stop_with_stall_ms()
{
    LoopbackServer server;
    server.route("/stall", { .body = "never", .stall = true });
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    if (!s.waitForConnected(2000))
        return bench::Value::failed("the server took no connection");
    s.write("GET /stall HTTP/1.1\r\n\r\n");
    // The headers come, then nothing: the connection is stalled.
    if (!s.waitForReadyRead(2000))
        return bench::Value::failed("the stalled route sent no headers");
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

    bench::Rounds cancel_ms, timeout_ms, stop_ms;
    for (int i = 0; i < ROUNDS; ++i) {
        for (const char *path : { "/stall", "/slow", "/endless" })
            cancel_ms.add(cancel_latency_ms(server, path));
        timeout_ms.add(read_timeout_overrun_ms(server));
        stop_ms.add(stop_with_stall_ms());
    }
    bench::figure("http_cancel_to_return_median_ms", cancel_ms.median(), "ms");
    bench::figure("http_cancel_to_return_max_ms", cancel_ms.max(), "ms");
    bench::figure("http_read_timeout_overrun_median_ms", timeout_ms.median(), "ms");
    bench::figure("loopback_stop_with_stall_median_ms", stop_ms.median(), "ms");
    return 0;
}
