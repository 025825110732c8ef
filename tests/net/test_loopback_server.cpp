// The loopback server itself, spoken to over a raw socket so that its framing
// (ranges, chunks, keep-alive) is checked byte for byte.

#include "loopback_server.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QtTest>

namespace {

// Sends raw request text and reads until the peer closes or `until` is seen.
QByteArray exchange(quint16 port, const QByteArray &request, int timeout_ms = 3000)
{
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!s.waitForConnected(timeout_ms))
        return {};
    s.write(request);
    s.waitForBytesWritten(timeout_ms);
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeout_ms) {
        if (!s.waitForReadyRead(100)) {
            if (s.state() != QAbstractSocket::ConnectedState)
                break;
            continue;
        }
        out += s.readAll();
    }
    out += s.readAll();
    return out;
}

} // namespace

class TestLoopbackServer : public QObject
{
    Q_OBJECT
private slots:
    void routes_and_404();
    void file_ranges();
    void chunked_and_keep_alive();
    void gzip_round_trip();
    void pacing_stall_and_stop();
    void held_answer_waits_for_release_or_stop();
    void generated_bodies();
};

void TestLoopbackServer::routes_and_404()
{
    LoopbackServer server;
    QVERIFY(server.isListening());
    server.route("/a",
        { .status = 201,
            .body = "hello",
            .content_type = "text/plain; charset=utf-8",
            .headers = { { "X-Test", "1" } } });
    const QByteArray a
        = exchange(server.port(), "GET /a?x=1 HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n");
    QVERIFY(a.startsWith("HTTP/1.1 201 Created\r\n"));
    QVERIFY(a.contains("Content-Type: text/plain; charset=utf-8\r\n"));
    QVERIFY(a.contains("X-Test: 1\r\n"));
    QVERIFY(a.endsWith("\r\n\r\nhello"));
    const QByteArray b
        = exchange(server.port(), "GET /nothing HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY(b.startsWith("HTTP/1.1 404 Not Found"));
    const auto reqs = server.requests();
    QCOMPARE(reqs.size(), 2);
    QCOMPARE(reqs[0].query, QByteArray("x=1"));
    QCOMPARE(reqs[0].header("host"), QByteArray("h"));
    QCOMPARE(server.hits("/a"), 1);
}

void TestLoopbackServer::file_ranges()
{
    QTemporaryFile f;
    QVERIFY(f.open());
    QByteArray data;
    for (int i = 0; i < 1000; ++i)
        data += char('a' + i % 26);
    f.write(data);
    f.flush();
    LoopbackServer server;
    server.serve_file("/clip.ts", f.fileName(), "video/MP2T");

    struct Case
    {
        QByteArray range;
        QByteArray status;
        QByteArray content_range;
        QByteArray body;
    };
    const QList<Case> cases = {
        { "", "200 OK", "", data },
        { "bytes=10-19", "206 Partial Content", "bytes 10-19/1000", data.mid(10, 10) },
        { "bytes=990-", "206 Partial Content", "bytes 990-999/1000", data.mid(990) },
        { "bytes=-5", "206 Partial Content", "bytes 995-999/1000", data.right(5) },
        { "bytes=995-5000", "206 Partial Content", "bytes 995-999/1000", data.right(5) },
        { "bytes=1000-", "416 Range Not Satisfiable", "bytes */1000", "" },
    };
    for (const Case &c : cases) {
        QByteArray req = "GET /clip.ts HTTP/1.1\r\nConnection: close\r\n";
        if (!c.range.isEmpty())
            req += "Range: " + c.range + "\r\n";
        const QByteArray out = exchange(server.port(), req + "\r\n");
        QVERIFY2(out.startsWith("HTTP/1.1 " + c.status), c.range.constData());
        if (!c.content_range.isEmpty())
            QVERIFY2(out.contains("Content-Range: " + c.content_range + "\r\n"),
                out.left(300).constData());
        QVERIFY(out.contains("Content-Length: " + QByteArray::number(c.body.size()) + "\r\n"));
        QCOMPARE(out.mid(out.indexOf("\r\n\r\n") + 4), c.body);
    }
}

void TestLoopbackServer::chunked_and_keep_alive()
{
    LoopbackServer server;
    server.route("/c", { .body = "abcdefgh", .chunked = true, .chunk_size = 3 });
    // Two requests on one connection; the second asks to close it.
    const QByteArray out = exchange(
        server.port(), "GET /c HTTP/1.1\r\n\r\nGET /c HTTP/1.1\r\nConnection: close\r\n\r\n");
    const QByteArray framed = "3\r\nabc\r\n3\r\ndef\r\n2\r\ngh\r\n0\r\n\r\n";
    QCOMPARE(out.count(framed), 2);
    QCOMPARE(server.connections_accepted(), 1);
}

void TestLoopbackServer::gzip_round_trip()
{
    const QByteArray text = QByteArray("#EXTM3U\n").repeated(100);
    const QByteArray z = gzip_compress(text);
    QVERIFY(z.startsWith("\x1f\x8b"));
    QVERIFY(z.size() < text.size());
}

void TestLoopbackServer::pacing_stall_and_stop()
{
    LoopbackServer server;
    server.route("/slow", { .body = QByteArray(100 * 1024, 'x'), .bytes_per_second = 200 * 1024 });
    server.route("/stall", { .body = "never", .stall = true });
    QElapsedTimer t;
    t.start();
    const QByteArray slow
        = exchange(server.port(), "GET /slow HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY(slow.endsWith(QByteArray(100 * 1024, 'x')));
    QVERIFY2(t.elapsed() >= 400, QByteArray::number(t.elapsed()).constData());

    // Headers arrive, the body never does; stop() ends the stalled connection at once.
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    QVERIFY(s.waitForConnected(2000));
    s.write("GET /stall HTTP/1.1\r\n\r\n");
    QVERIFY(s.waitForReadyRead(2000));
    QVERIFY(s.readAll().endsWith("Content-Length: 5\r\n\r\n"));
    QVERIFY(!s.waitForReadyRead(200));
    // The stall never ends by itself: a stop that waited for it would not return.
    server.stop();
    QCOMPARE(server.connections_open(), 0);
}

void TestLoopbackServer::held_answer_waits_for_release_or_stop()
{
    LoopbackServer server;
    server.route("/list", { .body = "late" });
    server.hold("/list");
    QTcpSocket first;
    first.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    QVERIFY(first.waitForConnected(2000));
    first.write("GET /list HTTP/1.1\r\n\r\n");
    QTRY_COMPARE(server.hits("/list"), 1); // recorded while held
    QVERIFY(!first.waitForReadyRead(200));
    server.release("/list");
    QByteArray answer;
    while (!answer.endsWith("late") && first.waitForReadyRead(2000))
        answer += first.readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n"), answer.constData());
    QVERIFY(answer.endsWith("\r\n\r\nlate"));

    // A request still held when the server stops does not keep it waiting.
    server.hold("/list");
    QTcpSocket second;
    second.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    QVERIFY(second.waitForConnected(2000));
    second.write("GET /list HTTP/1.1\r\n\r\n");
    QTRY_COMPARE(server.hits("/list"), 2);
    // Nothing releases the request: a stop that waited for it would not return.
    server.stop();
    QCOMPARE(server.connections_open(), 0);
}

void TestLoopbackServer::generated_bodies()
{
    LoopbackServer server;
    // The body repeated to a size, plain and gzip: chunks that add up to it.
    server.route("/rep", { .body = "abc", .repeat_to = 100000 });
    server.route("/bomb", { .body = "#", .gzip = true, .repeat_to = 50 << 20 });
    const QByteArray rep
        = exchange(server.port(), "GET /rep HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY(rep.contains("Transfer-Encoding: chunked\r\n"));
    QVERIFY(rep.endsWith("\r\n0\r\n\r\n"));
    const QByteArray bomb
        = exchange(server.port(), "GET /bomb HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY(bomb.contains("Content-Encoding: gzip\r\n"));
    // 50 MiB inflated arrive as well under 1 MiB.
    QVERIFY2(bomb.size() < (1 << 20), qPrintable(QString::number(bomb.size())));

    // Without end, paced: the connection stays busy until the peer leaves.
    server.route("/trickle", { .body = "x", .bytes_per_second = 100, .endless = true });
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    QVERIFY(s.waitForConnected(3000));
    s.write("GET /trickle HTTP/1.1\r\n\r\n");
    QByteArray got;
    const auto body_bytes = [&] { return got.mid(got.indexOf("\r\n\r\n")).count("x"); };
    while (body_bytes() < 6 && s.waitForReadyRead(3000))
        got += s.readAll();
    // Two bytes a piece at this rate, framed as chunks.
    QVERIFY2(got.contains("\r\n2\r\nxx\r\n2\r\nxx\r\n"), got.constData());
    // The connections of the two exchanges above end on the server's threads a
    // moment after their peers have read everything.
    QTRY_COMPARE(server.connections_open(), 1);
}

QTEST_GUILESS_MAIN(TestLoopbackServer)
#include "test_loopback_server.moc"
