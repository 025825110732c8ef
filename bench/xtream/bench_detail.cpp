// A series page of 40 seasons x 25 episodes with six 1 MB backdrops served
// at 256 KB/s, opened in the real window from the fake player API:
// - from the answer reaching the interface thread to the page painted;
// - the longest interface-thread stall from the click to the last backdrop
//   on the page.

#include "main_window.h"

#include "bench_common.h"
#include "bench_prompts.h"
#include "bench_watch.h"
#include "detail_controller.h"
#include "fake_xtream.h"
#include "loopback_server.h"
#include "temp_home.h"
#include "xtream_controller.h"

#include "detail_page.h"
#include "platform/stall_watchdog.h"
#include "request_line.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QRandomGenerator>
#include <QTextBrowser>

#include <cstdio>

namespace {

constexpr int RUNS = 3;
constexpr int BACKDROPS = 6;
constexpr int SHOW_WAIT_MS = 120000;

// A PNG of noise of about a megabyte (noise does not compress).
QByteArray megabyte_png(quint32 seed)
{
    QImage image(580, 580, QImage::Format_RGB888);
    QRandomGenerator rng(seed);
    for (int y = 0; y < image.height(); ++y)
        rng.fillRange(reinterpret_cast<quint32 *>(image.scanLine(y)), image.bytesPerLine() / 4);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    TempHome home;
    QApplication app(argc, argv);
    bench::QuietWindow quiet;

    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", "pw");
    QStringList backdrops;
    for (int i = 0; i < BACKDROPS; ++i) {
        const QByteArray path = "/art/" + QByteArray::number(i) + ".png";
        server.route(path,
            { .body = megabyte_png(quint32(i + 1)), .content_type = "image/png",
                .bytes_per_second = 256 * 1024 });
        backdrops << server.url(QString::fromLatin1(path));
    }
    const QByteArray answer = FakeXtreamServer::series_info(40, 25, backdrops);
    std::fprintf(stderr, "answer: %.1f KB\n", double(answer.size()) / 1e3);
    fake.set_answer("get_series_info", "1", answer);

    MainWindow w;
    w.resize(1280, 720);
    w.show();
    w._xtream_controller->load_account("Bench", "joe", "pw", fake.server_url());
    QCoreApplication::processEvents();
    // A user clicks a catalogue row only after the window has drawn itself
    // and started its idle clip: the first run begins once the window has
    // settled (its detail page has prepared itself), at most 10 s.
    // BENCH_DETAIL_NO_SETTLE=1 clicks at once, the window's start included.
    if (!qEnvironmentVariableIsSet("BENCH_DETAIL_NO_SETTLE")) {
        QElapsedTimer settle;
        settle.start();
        while (!w.detailContainer->warmed_up() && settle.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::fprintf(stderr, "settled in %lld ms\n", static_cast<long long>(settle.elapsed()));
    }

    if (qEnvironmentVariableIsSet("BENCH_DETAIL_WARM")) {
        QElapsedTimer t;
        t.start();
        w._show_detail_page();
        QCoreApplication::processEvents();
        std::fprintf(stderr, "first show of the empty page: %.1f ms\n", double(t.nsecsElapsed()) / 1e6);
        w._show_video_page();
        QCoreApplication::processEvents();
    }
    bench::Rounds shown, worst;
    for (int run = 0; run < RUNS; ++run) {
        w._show_video_page();
        QCoreApplication::processEvents();
        bench::PaintWatch watch;
        w.detailContainer->detailSummary->viewport()->installEventFilter(&watch);
        const auto arm = QObject::connect(
            w._detail->requests(), &xtream::RequestLine::answerArrived, [&] { watch.arm(); });
        platform::StallMeter meter;
        w._detail->show_series(QStringLiteral("1"), QStringLiteral("Bench series"), {});
        const bool complete = bench::wait_until(
            [&] {
                return watch.first_paint_ns >= 0
                    && w.detailContainer->detailImagesLayout->count() >= BACKDROPS;
            },
            SHOW_WAIT_MS);
        meter.stop();
        QObject::disconnect(arm);
        w.detailContainer->detailSummary->viewport()->removeEventFilter(&watch);
        std::fprintf(stderr, "run %d: shown %.1f ms, worst stall %lld ms\n", run,
            double(watch.first_paint_ns) / 1e6, static_cast<long long>(meter.worst_ms()));
        if (!complete) {
            const char *why = watch.first_paint_ns < 0 ? "the page was never shown"
                                                       : "the backdrops did not all come";
            shown.fail(why);
            worst.fail(why);
            break;
        }
        shown.add(double(watch.first_paint_ns) / 1e6);
        worst.add(double(meter.worst_ms()));
    }
    if (quiet.prompts.boxes)
        std::fprintf(stderr, "unexpected boxes: %d\n", quiet.prompts.boxes);
    w.videoWidget->cleanup();

    bench::figure("series_page_answer_to_shown", shown.median(), "ms", 1);
    bench::figure("series_page_worst_stall", worst.max(), "ms", 0);
    return 0;
}
