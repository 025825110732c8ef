// How soon the HTTP client gives up: the time from a cancel to the return of
// the transfer (a stalled body, a slow one and an endless one), and from a
// 0.3 s read time-out to the return on a stalled body; and how long the
// loopback server takes to stop with a stalled connection open.
//
// An Xtream panel that drips its answer, with the request's own limits: the
// time from the start to the end by the minimum rate (a byte every 2 s) and
// by the deadline (a byte every 5 ms, above the minimum rate), and the time
// from a cancel (the overlay's Cancel) to the return and to the server
// seeing the connection closed.

#include "http_client.h"
#include "loopback_server.h"
#include "xtream_api.h"

#include "bench_common.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr int ROUNDS = 5;

struct CancelTimes
{
    bench::Value to_return_ms;
    bench::Value to_closed_ms;
};

// Runs `transfer` (true when it ended by its cancel) on a thread, cancels it
// 300 ms on, and times its return and, with `watch_close`, the server's side
// of its connection closing. Failures when the transfer had returned before
// the cancel, or ended otherwise than by it.
CancelTimes time_cancel(LoopbackServer &server, bool watch_close,
    const std::function<bool(const std::atomic<bool> &cancel)> &transfer)
{
    std::atomic<bool> cancel { false };
    QElapsedTimer t;
    std::atomic<qint64> returned_ns { 0 };
    std::atomic<bool> by_cancel { false };
    t.start();
    std::thread worker([&] {
        by_cancel = transfer(cancel);
        returned_ns = t.nsecsElapsed();
    });
    QThread::msleep(300);
    const bool running
        = returned_ns.load() == 0 && (!watch_close || server.connections_open() == 1);
    const qint64 cancelled_ns = t.nsecsElapsed();
    cancel = true;
    qint64 closed_ns = 0;
    while (watch_close && server.connections_open() > 0
        && t.nsecsElapsed() - cancelled_ns < 5000000000LL)
        QThread::usleep(200);
    if (watch_close && server.connections_open() == 0)
        closed_ns = t.nsecsElapsed();
    worker.join();
    const auto both = [](const char *why) {
        return CancelTimes { bench::Value::failed(why), bench::Value::failed(why) };
    };
    if (!running)
        return both("a transfer returned before its cancel");
    if (!by_cancel)
        return both("a transfer ended otherwise than by its cancel");
    return { double(returned_ns - cancelled_ns) / 1e6,
        closed_ns ? bench::Value(double(closed_ns - cancelled_ns) / 1e6)
                  : bench::Value::failed("the server saw the connection open 5 s on") };
}

bench::Value cancel_latency_ms(LoopbackServer &server, const char *path)
{
    net::HttpRequest r;
    r.url = server.url(QString::fromLatin1(path));
    r.connect_timeout = 5;
    r.read_timeout = 60;
    return time_cancel(server, false, [r](const std::atomic<bool> &cancel) mutable {
        r.cancel = &cancel;
        try {
            net::http_get(r);
        } catch (const net::HttpError &e) {
            return e.kind == net::HttpErrorKind::Cancelled;
        }
        return false;
    }).to_return_ms;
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

xtream::XtreamRequest drip_request(LoopbackServer &server, const char *base)
{
    xtream::AccountConnection account;
    account.server = server.url(QString::fromLatin1(base));
    account.username = QStringLiteral("joe");
    account.password = QStringLiteral("pw");
    return xtream::prepare_request(account, QStringLiteral("get_live_categories"));
}

// Seconds from the start of a categories request to its end as too slow; a
// failure when it ended otherwise.
bench::Value drip_to_end_s(LoopbackServer &server, const char *base)
{
    QElapsedTimer t;
    t.start();
    try {
        xtream::fetch_answer(drip_request(server, base));
    } catch (const xtream::XtreamError &e) {
        if (!e.message().contains(QLatin1String("too slowly")))
            return bench::Value::failed("the request ended otherwise than as too slow");
        return double(t.nsecsElapsed()) / 1e9;
    }
    return bench::Value::failed("the dripping answer arrived whole");
}

// From a cancel 300 ms into a dripping answer to the request's return, and
// to the server's side of the connection being closed.
CancelTimes xtream_cancel_ms(LoopbackServer &server)
{
    const xtream::XtreamRequest r = drip_request(server, "/drip");
    return time_cancel(server, true, [&r](const std::atomic<bool> &cancel) {
        try {
            xtream::fetch_answer(r, &cancel);
        } catch (const xtream::XtreamError &e) {
            return e.message().contains(QLatin1String("cancelled"));
        }
        return false;
    });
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

    // Each a real panel's pace against the real limits: one round each.
    for (const char *base : { "/drip", "/fast-drip" }) {
        server.route(QByteArray(base) + "/player_api.php",
            { .body = QByteArray(1 << 20, ' '),
                .drip_ms = base == QByteArrayView("/drip") ? 2000 : 5 });
    }
    bench::figure("xtream_drip_to_end_by_min_rate_s", drip_to_end_s(server, "/drip"), "s");
    bench::figure("xtream_drip_to_end_by_deadline_s", drip_to_end_s(server, "/fast-drip"), "s");
    bench::Rounds xtream_return_ms, xtream_closed_ms;
    for (int i = 0; i < ROUNDS; ++i) {
        const CancelTimes c = xtream_cancel_ms(server);
        xtream_return_ms.add(c.to_return_ms);
        xtream_closed_ms.add(c.to_closed_ms);
    }
    bench::figure("xtream_cancel_to_return_max_ms", xtream_return_ms.max(), "ms");
    bench::figure("xtream_cancel_to_connection_closed_max_ms", xtream_closed_ms.max(), "ms");
    return 0;
}
