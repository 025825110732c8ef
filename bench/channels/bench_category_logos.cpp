// Opening a category of 50,000 channels whose rows all carry logo addresses,
// in the real main window with a playlist of 100,000 channels served over
// loopback (logos: most missing, some slow, some good). Measures the time from
// the click on the category to the first paint of the list with its rows, the
// longest interface-thread stall while the list fills and its logos queue,
// and the same opening without logo addresses for comparison.
//
// With TARKEL_TRACE=1 it also prints a trace of the event loop: every event
// that took longer than 10 ms while the category opened, with its receiver
// and its type, and the event types that took the most time in all.

#include "main_window.h"

#include "bench_common.h"
#include "channels/channel_list_controller.h"
#include "channels/sidebar_rows.h"
#include "logo_queue.h"
#include "loopback_server.h"
#include "platform/stall_watchdog.h"
#include "sources_controller.h"
#include "temp_home.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QMap>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int TOTAL_CHANNELS = 100000;
constexpr int BIG_CATEGORY = 50000;
constexpr int CATEGORIES = 300;
constexpr int ROUNDS = 5;
constexpr int FILL_WAIT_MS = 120000;
// Where the playlist's channels stream from: a channel row's address.
constexpr const char *STREAM_BASE = "http://127.0.0.1:9/live/";

// Times every event the application delivers while tracing is on.
class TracingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    struct Slow
    {
        qint64 at_ms;
        qint64 took_ms;
        QString what;
    };
    bool tracing = false;
    QElapsedTimer clock;
    std::vector<Slow> slow;
    QMap<QString, qint64> total_ns;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!tracing)
            return QApplication::notify(receiver, event);
        // Named before delivery: the event may delete its receiver.
        const QString what = QString::fromLatin1(receiver->metaObject()->className()) + " "
            + QString::number(int(event->type()));
        const qint64 start = clock.nsecsElapsed();
        const bool r = QApplication::notify(receiver, event);
        const qint64 took = clock.nsecsElapsed() - start;
        total_ns[what] += took;
        if (took > 10'000'000)
            slow.push_back({ start / 1'000'000, took / 1'000'000, what });
        return r;
    }
};

// Records the first paint of the list's viewport that shows channel rows: a
// row of the category list would not do.
class PaintWatch : public QObject
{
public:
    QListWidget *list = nullptr;
    QElapsedTimer *clock = nullptr;
    qint64 first_rows_ns = -1;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && clock && first_rows_ns < 0 && shows_channels())
            first_rows_ns = clock->nsecsElapsed();
        return QObject::eventFilter(o, e);
    }

private:
    bool shows_channels() const
    {
        const QListWidgetItem *top = list->count() > 0 ? list->item(0) : nullptr;
        return top
            && top->data(channels::ROLE_DATA).toString().startsWith(QLatin1String(STREAM_BASE));
    }
};

QByteArray png()
{
    QImage img(64, 40, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

// The playlist: channel i has the logo "/logo/<i>.png" when logos are on; one
// in 50 of those is served (one in 10 of the served ones slowly), the rest
// answer 404.
QByteArray playlist(const LoopbackServer &server, bool logos)
{
    QByteArray out = "#EXTM3U\n";
    out.reserve(TOTAL_CHANNELS * 140);
    const QByteArray base = server.url("/logo/").toUtf8();
    for (int i = 0; i < TOTAL_CHANNELS; ++i) {
        const int cat = i < BIG_CATEGORY ? 0 : 1 + (i * 7919) % (CATEGORIES - 1);
        out += "#EXTINF:-1 group-title=\"Group " + QByteArray::number(cat) + "\"";
        if (logos)
            out += " tvg-logo=\"" + base + QByteArray::number(i) + ".png\"";
        out += ",Channel " + QByteArray::number(i) + " HD\n" + STREAM_BASE + QByteArray::number(i)
            + ".ts\n";
    }
    return out;
}

struct Figures
{
    bench::Value first_rows_ms = bench::Value::failed("not measured");
    bench::Value worst_stall_ms = bench::Value::failed("not measured");
};

Figures open_big_category(TracingApplication &app, MainWindow &window, bool trace)
{
    PaintWatch watch;
    QElapsedTimer clock;
    watch.list = window.sidebar;
    watch.clock = &clock;
    window.sidebar->viewport()->installEventFilter(&watch);
    platform::StallMeter stalls;
    app.slow.clear();
    app.total_ns.clear();
    app.clock.start();
    app.tracing = trace;
    clock.start();
    window._channel_list->show_channels_for(QStringLiteral("Group 0"));
    QElapsedTimer wait;
    wait.start();
    while (watch.first_rows_ns < 0 && wait.elapsed() < FILL_WAIT_MS)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The rest of the fill, with its logo queueing, as the user scrolls on.
    while (window.sidebar->count() < BIG_CATEGORY && wait.elapsed() < FILL_WAIT_MS)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qWait(300);
    app.tracing = false;
    window.sidebar->viewport()->removeEventFilter(&watch);
    Figures f;
    f.first_rows_ms = watch.first_rows_ns >= 0
        ? bench::Value(double(watch.first_rows_ns) / 1e6)
        : bench::Value::failed("no channel rows were painted");
    f.worst_stall_ms
        = bench::Value(double(stalls.worst_ms()))
              .unless_failed(window.sidebar->count() >= BIG_CATEGORY, "the category did not fill");
    if (trace) {
        std::printf("event-loop trace (events over 10 ms, ms since the click):\n");
        for (const auto &s : app.slow)
            std::printf("  at %6lld ms  %5lld ms  %s\n", s.at_ms, s.took_ms, qPrintable(s.what));
        std::vector<std::pair<qint64, QString>> totals;
        for (auto it = app.total_ns.cbegin(); it != app.total_ns.cend(); ++it)
            totals.push_back({ it.value(), it.key() });
        std::sort(totals.rbegin(), totals.rend());
        std::printf("time by receiver and event type:\n");
        for (size_t i = 0; i < totals.size() && i < 8; ++i)
            std::printf(
                "  %8.1f ms  %s\n", double(totals[i].first) / 1e6, qPrintable(totals[i].second));
    }
    return f;
}

Figures run(TracingApplication &app, bool logos, bool trace)
{
    TempHome home;
    LoopbackServer server;
    const QByteArray image = png();
    for (int i = 0; i < TOTAL_CHANNELS; i += 50) {
        LoopbackServer::Response r { .body = image, .content_type = "image/png" };
        if (i % 500 == 0)
            r.delay_ms = 3000;
        server.route("/logo/" + QByteArray::number(i) + ".png", r);
    }
    server.route("/list.m3u", { .body = playlist(server, logos) });

    MainWindow window;
    window.resize(1280, 720);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        const bench::Value none = bench::Value::failed("the window was never shown");
        return { none, none };
    }
    window._sources->load_playlist_from_url(server.url("/list.m3u"));
    QElapsedTimer wait;
    wait.start();
    while (window._channel_list->playlist().categories.size() < CATEGORIES
        && wait.elapsed() < FILL_WAIT_MS)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (window._channel_list->playlist().categories.size() < CATEGORIES) {
        window.close();
        const bench::Value none = bench::Value::failed("the playlist did not load");
        return { none, none };
    }
    QTest::qWait(500);

    bench::Rounds first, worst;
    for (int round = 0; round < ROUNDS; ++round) {
        window._channel_list->show_categories();
        QTest::qWait(200);
        const Figures f = open_big_category(app, window, trace && round == 0);
        first.add(f.first_rows_ms);
        worst.add(f.worst_stall_ms);
    }
    window.close();
    return { first.median(), worst.max() };
}

} // namespace

int main(int argc, char *argv[])
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    TracingApplication app(argc, argv);
    const bool trace = qEnvironmentVariable("TARKEL_TRACE") == QLatin1String("1");
    const Figures with_logos = run(app, true, trace);
    const Figures without = run(app, false, false);
    bench::figure("category_50k_logos_first_rows_ms", with_logos.first_rows_ms, "ms", 1);
    bench::figure("category_50k_logos_worst_stall_ms", with_logos.worst_stall_ms, "ms", 0);
    bench::figure("category_50k_plain_first_rows_ms", without.first_rows_ms, "ms", 1);
    return 0;
}
