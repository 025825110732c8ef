// How soon things end that wait on a worker which is slow to go: the window's
// close with a worker that ignores its cancel flag beside one that honours it,
// Escape in the channel picker while its Xtream request stalls, a cancel of a
// guide download waiting for its rate limit, a cancel of an Xtream request the
// server holds, and the exit of a process that leaves a daemon worker running
// (beside the same process without one).

#include "main_window.h"

#include "background_worker.h"
#include "channel_picker_dialog.h"
#include "config_values.h"
#include "credential_store.h"
#include "epg_xml_fetch_thread.h"
#include "fake_xtream.h"
#include "guide_engine.h"
#include "loopback_server.h"
#include "recording_prompts.h"
#include "slow_workers.h"
#include "temp_home.h"
#include "xtream_api.h"
#include "xtream_request_thread.h"

#include "bench_common.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

using settings::Json;

namespace {

constexpr int ROUNDS = 5;
// Upper bound in milliseconds for the waits on workers, requests and child processes. It is a
// limit for runs that hang, not a figure: where running into it spoils a measurement, the round is
// reported as failed instead of as 30000 ms.
constexpr int WAIT_MS = 30000;
// Its presence in the environment turns this binary into the child of child_run_ms(); the value
// "daemon" makes that child start a worker, any other value leaves it without one.
constexpr const char *DAEMON_CHILD = "TARKEL_BENCH_DAEMON_CHILD";

// Divides nanoseconds, so fractions survive: 1,500,000 ns gives 1.5, where a whole-millisecond
// clock would give 1.
double ms_since(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Never ends by itself; a daemon's owner does not wait for it.
class EndlessDaemon : public BackgroundWorker
{
protected:
    // Looks at no cancel flag and has no way out of the loop, so the thread is still running when
    // the child's main returns.
    void run() override
    {
        for (;;)
            QThread::sleep(1);
    }
};

// Puts both workers into the window's own guide engine before the close, then times close() alone.
// The result checks come last, after the stubborn worker has been released, so a failed round does
// not return with it still held.
bench::Value window_close_ms()
{
    MainWindow w;
    w.show();
    auto *stubborn = new StubbornWorker;
    auto *prompt = new PromptWorker;
    w._guide->_epg_workers.insert(stubborn);
    w._guide->_epg_workers.insert(prompt);
    stubborn->start();
    prompt->start();
    // The close is timed with both workers at work, or it waits for none.
    const bool both_running = stubborn->isRunning() && prompt->isRunning();
    QElapsedTimer t;
    t.start();
    const bool accepted = w.close();
    // Read before let_go is set; later it would also count the time the stubborn worker takes to
    // end.
    const double ms = ms_since(t);
    const bool closed = accepted && !w.isVisible();
    stubborn->let_go = true;
    stubborn->wait(WAIT_MS);
    QCoreApplication::processEvents();
    if (!both_running)
        return bench::Value::failed("a worker was not running at the close");
    if (!closed)
        return bench::Value::failed("the window did not close");
    return ms;
}

// Holds the server's answer to the categories request, waits until the dialog's request has
// arrived, and only then sends Escape, so the key meets a request that is in flight.
bench::Value picker_escape_ms(FakeXtreamServer &xtream)
{
    xtream.hold(QStringLiteral("get_live_categories"));
    // Hits are compared with the count before the dialog opens. If it stood at 3, only a fourth
    // request ends the wait, so one from an earlier round cannot pass for this one.
    const int before = xtream.hits(QStringLiteral("get_live_categories"));
    PickerSources sources;
    sources.saved_playlists = Json::object();
    // The user name and password must match the account main() adds to the fake server.
    sources.accounts = Json::array({ Json { { "name", "Home" },
        { "server", settings::to_std(xtream.server_url()) }, { "username", "joe" },
        { "password", "s3cret" } } });
    sources.entry_source = [](const Json &e) { return settings::get_text(e, "value"); };
    sources.save_last_source = [](const Json &) {};
    auto *d = new ChannelPickerDialog(sources);
    d->show();
    if (!QTest::qWaitFor(
            [&] { return xtream.hits(QStringLiteral("get_live_categories")) > before; }, WAIT_MS)) {
        delete d;
        xtream.release(QStringLiteral("get_live_categories"));
        return bench::Value::failed("the picker's request never reached the server");
    }
    QElapsedTimer t;
    t.start();
    // keyClick delivers the key events before it returns, so the time covers the dialog's whole
    // handling of Escape without an event loop pass in between.
    QTest::keyClick(d, Qt::Key_Escape);
    const double ms = ms_since(t);
    const bool closed = !d->isVisible();
    // The dialog goes while the request is still held; releasing first would let the answer arrive
    // at a live dialog.
    delete d;
    xtream.release(QStringLiteral("get_live_categories"));
    if (!closed)
        return bench::Value::failed("Escape did not close the picker");
    return ms;
}

bench::Value guide_throttle_cancel_ms(LoopbackServer &server, const QString &dir)
{
    const QString dest = dir + QStringLiteral("/epg_cache/0123456789abcdef.xml");
    // Clears a guide an earlier round may have left at the destination; a missing file is no error
    // here.
    QFile::remove(dest);
    EPGXmlFetchThread worker(server.url(QStringLiteral("/slow.xml")), dest,
        Json { { "type", "playlist" }, { "name", "P" } });
    worker.rate_limit_bps = 262144;
    worker.start();
    // Cancelled once the first second's share is written and the rate limit holds it.
    const QString tmp = dir + QStringLiteral("/epg_cache/0123456789abcdef.tmp");
    // A file that does not exist yet has size 0, so polling may begin before the worker creates
    // it.
    if (!QTest::qWaitFor([&] { return QFile(tmp).size() >= 262144; }, WAIT_MS)) {
        // The worker lives on this stack frame, so its thread is cancelled and waited for before
        // the early return destroys it.
        worker.cancel();
        worker.wait(WAIT_MS);
        return bench::Value::failed("the download never reached its rate limit");
    }
    QElapsedTimer t;
    t.start();
    worker.cancel();
    const bool ended = worker.wait(WAIT_MS);
    const double ms = ms_since(t);
    return ended ? bench::Value(ms) : bench::Value::failed("the cancelled download did not end");
}

bench::Value xtream_cancel_ms(FakeXtreamServer &xtream)
{
    // The hold is limited to category 1, the same category_id the request below asks for.
    xtream.hold(QStringLiteral("get_live_streams"), QStringLiteral("1"));
    const int before = xtream.hits(QStringLiteral("get_live_streams"), QStringLiteral("1"));
    xtream::AccountConnection account;
    account.server = xtream.server_url();
    account.username = QStringLiteral("joe");
    account.password = QStringLiteral("s3cret");
    account.proxies = net::ProxyMap();
    const xtream::XtreamRequest prepared = xtream::prepare_request(account,
        QStringLiteral("get_live_streams"), { { QStringLiteral("category_id"), QStringLiteral("1") } },
        600);
    // The request is already built and captured by value, so the thread's own arguments go unused.
    // Only the flag is passed on, which lets a cancel reach a request that is in flight.
    XtreamRequestThread worker(
        [prepared](const QString &, const QVariantMap &, const std::atomic<bool> &c) {
            return QVariant::fromValue(xtream::perform_request(prepared, &c));
        },
        QStringLiteral("get_live_streams"));
    worker.start();
    // A miss is only noted here: the cancel, the wait and the release below must run in either
    // case, or the hold would carry over into the next round.
    const bool held = QTest::qWaitFor(
        [&] { return xtream.hits(QStringLiteral("get_live_streams"), QStringLiteral("1")) > before; },
        WAIT_MS);
    QElapsedTimer t;
    t.start();
    worker.cancel();
    const bool ended = worker.wait(WAIT_MS);
    const double ms = ms_since(t);
    // Released after the wait, so the worker's end within the measured time cannot come from the
    // server's answer.
    xtream.release(QStringLiteral("get_live_streams"), QStringLiteral("1"));
    if (!held)
        return bench::Value::failed("the request never reached the server");
    return ended ? bench::Value(ms) : bench::Value::failed("the cancelled request did not end");
}

// The whole child process: start, (a daemon started), return from main, exit.
bench::Value child_run_ms(bool with_daemon)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(DAEMON_CHILD),
        with_daemon ? QStringLiteral("daemon") : QStringLiteral("plain"));
    child.setProcessEnvironment(env);
    // Started before the launch, so process start-up is included. The daemon's share is the
    // difference from the plain run: 45 ms against 40 ms would mean 5 ms.
    QElapsedTimer t;
    t.start();
    child.start(QCoreApplication::applicationFilePath(), {});
    const bool ended = child.waitForFinished(WAIT_MS);
    const double ms = ms_since(t);
    if (!ended) {
        child.kill();
        child.waitForFinished(WAIT_MS);
        return bench::Value::failed("the process did not exit");
    }
    // A crash during exit with the daemon still running counts as a failure, not as a quick exit.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return bench::Value::failed("the process failed");
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes before all other set-up: a child that went past this branch would run the whole
    // benchmark and launch children of its own.
    if (qEnvironmentVariableIsSet(DAEMON_CHILD)) {
        QCoreApplication app(argc, argv);
        if (qgetenv(DAEMON_CHILD) == "daemon") {
            auto w = make_daemon_worker<EndlessDaemon>();
            w->start();
        }
        return 0;
    }
    QApplication app(argc, argv);
    TempHome home;
    settings::install_credential_store(std::make_shared<settings::MemoryCredentialStore>());
    RecordingPrompts prompts;
    Prompts::install(&prompts);

    LoopbackServer server;
    QByteArray guide = "<?xml version=\"1.0\"?>\n<tv>\n";
    // At least 1 MiB, which at 262144 bytes a second takes about four seconds, so the cancel after
    // the first share finds most of the guide still to come.
    while (guide.size() < 1048576)
        guide += "<channel id=\"c\"><display-name>C</display-name></channel>\n";
    guide += "</tv>\n";
    server.route("/slow.xml", { .body = guide });
    FakeXtreamServer xtream(server);
    xtream.add_account(QStringLiteral("joe"), QStringLiteral("s3cret"));

    // A round whose set-up never came to the timed moment fails its figures.
    bench::Rounds close_ms, escape_ms, throttle_ms, xtream_ms, daemon_ms, plain_ms;
    // Runs with and without the daemon alternate, so a change in machine load during the benchmark
    // affects both figures alike.
    for (int i = 0; i < ROUNDS; ++i) {
        close_ms.add(window_close_ms());
        escape_ms.add(picker_escape_ms(xtream));
        throttle_ms.add(guide_throttle_cancel_ms(server, home.filePath(QStringLiteral("g"))));
        xtream_ms.add(xtream_cancel_ms(xtream));
        daemon_ms.add(child_run_ms(true));
        plain_ms.add(child_run_ms(false));
    }
    bench::figure("window_close_with_stuck_worker_median_ms", close_ms.median(), "ms");
    bench::figure("window_close_with_stuck_worker_max_ms", close_ms.max(), "ms");
    bench::figure("picker_escape_during_stall_median_ms", escape_ms.median(), "ms");
    bench::figure("guide_throttle_cancel_median_ms", throttle_ms.median(), "ms");
    bench::figure("guide_throttle_cancel_max_ms", throttle_ms.max(), "ms");
    bench::figure("xtream_worker_cancel_median_ms", xtream_ms.median(), "ms");
    bench::figure("xtream_worker_cancel_max_ms", xtream_ms.max(), "ms");
    bench::figure("process_exit_with_daemon_worker_median_ms", daemon_ms.median(), "ms");
    bench::figure("process_exit_without_daemon_median_ms", plain_ms.median(), "ms");
    // The installed pointer refers to a local of main, so it is withdrawn before that object is
    // destroyed.
    Prompts::install(nullptr);
    settings::install_credential_store(nullptr);
    return 0;
}
