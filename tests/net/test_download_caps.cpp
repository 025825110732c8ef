// Every download held in memory or written to disk has a size cap and can be
// cancelled: an endless body stops at the cap with a text that says so, and
// a cancel ends a transfer that is waiting for data (the server sends the
// headers, then nothing) without a failure being reported as such. The
// downloads of answers of a natural size also end when their body comes too
// slowly: a drip under the minimum rate, or a steady body past the deadline.

#include "binary_downloader.h"
#include "epg_xml_fetch_thread.h"
#include "guide_window_fetch.h"
#include "json_fetchers.h"
#include "loopback_server.h"
#include "proxy_test.h"
#include "xtream_api.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// One download of some kind on a thread of its own. What it reports is
// written on that thread before the thread ends.
struct Download
{
    std::unique_ptr<QThread> thread;
    std::function<void()> cancel;
    std::shared_ptr<QString> failure = std::make_shared<QString>();
    std::shared_ptr<bool> succeeded = std::make_shared<bool>(false);
};

// Starts a download of `base` (an address on the loopback server, under which
// each kind asks for its own path) capped at `cap` bytes.
using Starter = std::function<Download(const QString &base, quint16 port, qint64 cap)>;

// A plain function run on a thread, with a cancel flag of its own.
Download run_function(std::function<void(const std::atomic<bool> &)> fn)
{
    Download d;
    auto flag = std::make_shared<std::atomic<bool>>(false);
    d.cancel = [flag] { *flag = true; };
    d.thread.reset(QThread::create([fn, flag, failure = d.failure, ok = d.succeeded] {
        try {
            fn(*flag);
            *ok = true;
        } catch (const std::exception &e) {
            *failure = QString::fromUtf8(e.what());
        }
    }));
    d.thread->start();
    return d;
}

// A worker whose `error` carries its text.
template <typename Worker, typename Result, typename Error>
Download run_worker(Worker *worker, Result result, Error error)
{
    Download d;
    d.thread.reset(worker);
    d.cancel = [worker] { worker->cancel(); };
    QObject::connect(
        worker, result, worker, [ok = d.succeeded] { *ok = true; }, Qt::DirectConnection);
    QObject::connect(
        worker, error, worker,
        [failure = d.failure](const auto &e) {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, WorkerFailure>)
                *failure = e.message;
            else
                *failure = e;
        },
        Qt::DirectConnection);
    worker->start();
    return d;
}

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

xtream::XtreamRequest xtream_request(const QString &base, double timeout)
{
    xtream::AccountConnection account;
    account.server = base;
    account.username = QStringLiteral("joe");
    account.password = QStringLiteral("pw");
    return xtream::prepare_request(account, QStringLiteral("get_live_categories"), {}, timeout);
}

const std::map<QString, Starter> &kinds()
{
    static const std::map<QString, Starter> table {
        { "guide download",
            [](const QString &base, quint16, qint64 cap) {
                auto *w = new EPGXmlFetchThread(
                    base, scratch().filePath("epg_cache/0123456789abcdef.xml"));
                w->max_bytes = cap;
                return run_worker(w, &EPGXmlFetchThread::resultReady, &EPGXmlFetchThread::error);
            } },
        { "short guide",
            [](const QString &base, quint16, qint64 cap) {
                auto *w = new EPGFetchThread(base);
                w->max_bytes = cap;
                return run_worker(w, &EPGFetchThread::resultReady, &EPGFetchThread::error);
            } },
        { "json key",
            [](const QString &base, quint16, qint64 cap) {
                auto *w = new JsonKeyFetcher(base, QStringLiteral("k"), 60);
                w->max_bytes = cap;
                return run_worker(w, &JsonKeyFetcher::resultReady, &JsonKeyFetcher::error);
            } },
        { "proxy test",
            [](const QString &base, quint16 port, qint64) {
                // The loopback server is the proxy; it answers by path.
                prefs::ProxyTestRequest request;
                request.host = QStringLiteral("127.0.0.1");
                request.port = port;
                request.endpoint.url = QStringLiteral("http://echo.invalid") + QUrl(base).path();
                request.endpoint.timeout_s = 60;
                return run_function([request](const std::atomic<bool> &cancel) {
                    const prefs::ProxyTestOutcome out = prefs::run_proxy_test(request, &cancel);
                    if (!out.ok)
                        throw std::runtime_error(out.text.toStdString());
                });
            } },
        { "guide window playlist",
            [](const QString &base, quint16, qint64 cap) {
                return run_function([base, cap](const std::atomic<bool> &cancel) {
                    tvguide::fetch_playlist(base, cancel, cap);
                });
            } },
        { "guide window live streams",
            [](const QString &base, quint16, qint64 cap) {
                const settings::Json account { { "server", base.toStdString() },
                    { "username", "joe" }, { "password", "pw" } };
                return run_function([account, cap](const std::atomic<bool> &cancel) {
                    tvguide::fetch_live_streams(account, cancel, cap);
                });
            } },
        { "xtream request",
            [](const QString &base, quint16, qint64 cap) {
                return run_function([base, cap](const std::atomic<bool> &cancel) {
                    xtream::XtreamRequest r = xtream_request(base, 60);
                    r.http.max_body = cap;
                    xtream::fetch_answer(r, &cancel);
                });
            } },
    };
    return table;
}

// Starts a download of `base` with `timeout` seconds for each wait and, when
// `deadline` is above 0, that many seconds in all (else the kind's own).
using TimedStarter = std::function<Download(const QString &base, double timeout, double deadline)>;

const std::map<QString, TimedStarter> &timed_kinds()
{
    static const std::map<QString, TimedStarter> table {
        { "xtream request",
            [](const QString &base, double timeout, double deadline) {
                return run_function([base, timeout, deadline](const std::atomic<bool> &cancel) {
                    xtream::XtreamRequest r = xtream_request(base, timeout);
                    if (deadline > 0)
                        r.http.total_timeout = deadline;
                    xtream::fetch_answer(r, &cancel);
                });
            } },
        { "json key",
            [](const QString &base, double timeout, double deadline) {
                auto *w = new JsonKeyFetcher(base, QStringLiteral("k"), timeout);
                if (deadline > 0)
                    w->deadline = deadline;
                return run_worker(w, &JsonKeyFetcher::resultReady, &JsonKeyFetcher::error);
            } },
        { "verified download",
            [](const QString &base, double timeout, double deadline) {
                // A daemon worker: it frees itself, so the download's thread
                // is a plain one that waits for it.
                return run_function([base, timeout, deadline](const std::atomic<bool> &) {
                    auto d = make_daemon_worker<BinaryDownloader>(
                        base, scratch().filePath("download/file.bin"), timeout);
                    if (deadline > 0)
                        d->deadline = deadline;
                    auto failure = std::make_shared<QString>();
                    QObject::connect(
                        d.get(), &BinaryDownloader::error, d.get(),
                        [failure](const QString &e) { *failure = e; }, Qt::DirectConnection);
                    d->start();
                    if (!d->wait(60000) || !failure->isEmpty())
                        throw std::runtime_error(failure->toStdString());
                });
            } },
    };
    return table;
}

} // namespace

class TestDownloadCaps : public QObject
{
    Q_OBJECT

    LoopbackServer server_;

    static void finish(Download &d)
    {
        QTRY_VERIFY_WITH_TIMEOUT(d.thread->isFinished(), 30000);
        QVERIFY(d.thread->wait(30000));
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch().isValid());
        QVERIFY(server_.isListening());
        // Each kind asks for the base address, or for its API path under it.
        // A byte every 100 ms of a body that would take hours; a body that
        // keeps up with every minimum rate but would take 20 s.
        const std::map<QByteArray, LoopbackServer::Response> routes {
            { "/endless", { .body = "#EXTM3U\n", .endless = true } },
            { "/stall", { .body = QByteArray(4096, ' '), .stall_after = 0 } },
            { "/drip", { .body = QByteArray(100000, ' '), .drip_ms = 100 } },
            { "/steady", { .body = QByteArray(8 << 20, ' '), .bytes_per_second = 400 << 10 } },
        };
        for (const auto &[base, r] : routes) {
            server_.route(base, r);
            server_.route(base + "/player_api.php", r);
        }
    }

    void endless_body_stops_at_the_cap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        const QString exceeds = QStringLiteral("Response body exceeds 1048576 bytes");
        QTest::newRow("guide download")
            << "guide download" << QStringLiteral("The TV guide is larger than 1 MB");
        QTest::newRow("short guide") << "short guide" << exceeds;
        QTest::newRow("json key") << "json key" << exceeds;
        // The proxy test's own cap is 1 MiB, shown with its digits grouped.
        QTest::newRow("proxy test")
            << "proxy test" << QStringLiteral("Error: Response body exceeds 1,048,576 bytes");
        QTest::newRow("guide window playlist")
            << "guide window playlist" << QStringLiteral("The playlist is larger than 1 MB");
        QTest::newRow("guide window live streams") << "guide window live streams" << exceeds;
        QTest::newRow("xtream request") << "xtream request" << exceeds;
    }
    void endless_body_stops_at_the_cap()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QCOMPARE(prefs::PROXY_TEST_MAX_BYTES, qint64(1 << 20));
        Download d = kinds().at(kind)(server_.url("/endless"), server_.port(), 1 << 20);
        finish(d);
        QVERIFY(!*d.succeeded);
        QVERIFY2(d.failure->startsWith(text), qPrintable(*d.failure));
    }

    void cancel_ends_the_transfer_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[name, starter] : kinds())
            QTest::newRow(qPrintable(name)) << name;
    }
    void cancel_ends_the_transfer()
    {
        QFETCH(QString, kind);
        const qsizetype before = server_.requests().size();
        Download d = kinds().at(kind)(server_.url("/stall"), server_.port(), 1 << 20);
        QTRY_VERIFY_WITH_TIMEOUT(server_.requests().size() > before, 30000);
        d.cancel();
        finish(d);
        QVERIFY(!*d.succeeded);
        // Workers say nothing once cancelled; plain calls end with the cancel.
        QVERIFY2(d.failure->isEmpty() || d.failure->contains(QLatin1String("cancelled")),
            qPrintable(*d.failure));
    }

    void slow_bodies_time_out_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("deadline"); // 0: the kind's own
        QTest::addColumn<QString>("text");
        for (const auto &[name, starter] : timed_kinds()) {
            const bool xtream = name == QLatin1String("xtream request");
            QTest::newRow(qPrintable(name + " drip"))
                << name << "/drip" << 0.0
                << (xtream ? "The server sent the answer too slowly: Read timed out."
                           : "timed out");
            QTest::newRow(qPrintable(name + " past the deadline"))
                << name << "/steady" << 1.0
                << (xtream ? "The server sent the answer too slowly: Request timed out."
                           : "timed out");
        }
    }
    void slow_bodies_time_out()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(double, deadline);
        QFETCH(QString, text);
        // Each wait for data is far shorter than the time-out: only the
        // minimum rate or the deadline ends these.
        Download d = timed_kinds().at(kind)(server_.url(path), 0.5, deadline);
        finish(d);
        QVERIFY(!*d.succeeded);
        QVERIFY2(d.failure->contains(text), qPrintable(*d.failure));
        QVERIFY2(!d.failure->contains(QLatin1String("pw")), qPrintable(*d.failure));
    }
};

QTEST_GUILESS_MAIN(TestDownloadCaps)
#include "test_download_caps.moc"
