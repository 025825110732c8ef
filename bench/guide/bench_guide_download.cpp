// Guide downloads over loopback: a generated guide of about 200 MB fetched by
// the download worker at full speed (against curl fetching the same address
// to a file in the same run), and a part of it at a 2 MB/s cap, while the
// interface thread's stall watchdog runs.
//
// Figures:
//   guide_download_200mb_ms          ms, worker start to its result (download,
//                                    content check, replace and counting pass)
//   guide_download_vs_curl_ratio     that time / curl's time for the same body
//   guide_download_peak_rss_mb       MB, peak RSS above the process's base while
//                                    the worker runs (the body is never held whole)
//   guide_download_capped_rate_error %, |measured rate - cap| / cap for a guide
//                                    of about 32 MB at 2 MB/s (body bytes / time
//                                    to result)
//   guide_download_worst_stall       ms, longest gap of a 16 ms timer on the
//                                    interface thread during the two downloads

#include "bench_common.h"
#include "epg_xml_fetch_thread.h"
#include "guide_gen.h"
#include "loopback_server.h"
#include "stall_watchdog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Runs one download to its result; the elapsed milliseconds, or -1.
double download(const QString &url, const QString &dest, qint64 rate)
{
    EPGXmlFetchThread worker(url, dest);
    worker.rate_limit_bps = rate;
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&worker, &EPGXmlFetchThread::resultReady, &loop, [&] { ok = true; });
    QObject::connect(&worker, &EPGXmlFetchThread::error, &loop,
        [&](const QString &e) { std::fprintf(stderr, "download failed: %s\n", qPrintable(e)); });
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    worker.start();
    bench::exec_bounded(loop);
    bench::wait_bounded(worker);
    return ok ? double(clock.nsecsElapsed()) / 1e6 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("guide.xml"));
    guidegen::GuideSpec spec;
    spec.channels = 2000;
    spec.days = 7;
    spec.per_day = 72;
    spec.names_per_channel = 2;
    spec.first_day = QDate::currentDate();
    guidegen::GuideStats stats;
    if (!guidegen::write_guide(xml, spec, &stats)) {
        std::fprintf(stderr, "could not write the guide\n");
        return 1;
    }
    // The capped run takes a whole guide of about 32 MB: a cut one is
    // refused before it replaces the guide, and its time would not be the
    // time of a download.
    const QString head = dir.filePath(QStringLiteral("head.xml"));
    guidegen::GuideSpec small = spec;
    small.channels = spec.channels * 32 / 200;
    if (!guidegen::write_guide(head, small, nullptr)) {
        std::fprintf(stderr, "could not write the small guide\n");
        return 1;
    }
    const qint64 capped_bytes = QFileInfo(head).size();
    LoopbackServer server;
    server.serve_file("/guide.xml", xml, "application/xml");
    server.serve_file("/head.xml", head, "application/xml");
    const QString dest = dir.filePath(QStringLiteral("epg_cache/0123456789abcdef.xml"));

    // curl to a file, as the reference of the same run.
    QElapsedTimer curl_clock;
    curl_clock.start();
    QProcess curl;
    curl.start(QStringLiteral("curl"),
        { QStringLiteral("-s"), QStringLiteral("-o"), dir.filePath(QStringLiteral("curl.xml")),
            server.url(QStringLiteral("/guide.xml")) });
    curl.waitForFinished(bench::WAIT_LIMIT_MS);
    const double curl_ms = double(curl_clock.nsecsElapsed()) / 1e6;
    QFile::remove(dir.filePath(QStringLiteral("curl.xml")));

    platform::StallMeter stalls;
    const long base_kib = bench::status_kib("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";
    const double full_ms = download(server.url(QStringLiteral("/guide.xml")), dest, 0);
    const long peak_kib = bench::status_kib("VmHWM");
    const double capped_ms = download(server.url(QStringLiteral("/head.xml")), dest, 2097152);
    stalls.stop();

    std::printf("guide: %.1f MB, %lld programmes; curl %.0f ms\n",
        double(QFileInfo(xml).size()) / 1048576.0, static_cast<long long>(stats.programmes),
        curl_ms);
    const bool curl_ok = curl.exitStatus() == QProcess::NormalExit && curl.exitCode() == 0;
    if (full_ms < 0) {
        bench::figure_error("guide_download_200mb_ms", "the download failed");
        bench::figure_error("guide_download_vs_curl_ratio", "the download failed");
        bench::figure_error("guide_download_peak_rss_mb", "the download failed");
    } else {
        bench::figure("guide_download_200mb_ms", full_ms, "ms");
        if (curl_ok)
            bench::figure("guide_download_vs_curl_ratio", full_ms / curl_ms, "x");
        else
            bench::figure_error("guide_download_vs_curl_ratio", "curl failed");
        bench::figure("guide_download_peak_rss_mb", double(peak_kib - base_kib) / 1024.0, "MB");
    }
    if (capped_ms < 0) {
        bench::figure_error("guide_download_capped_rate_error", "the capped download failed");
    } else {
        std::printf("capped: %.1f MB in %.0f ms\n", double(capped_bytes) / 1048576.0, capped_ms);
        const double rate = double(capped_bytes) / (capped_ms / 1000.0);
        bench::figure("guide_download_capped_rate_error",
            std::abs(rate - 2097152.0) / 2097152.0 * 100.0, "%");
    }
    if (full_ms < 0 || capped_ms < 0)
        bench::figure_error("guide_download_worst_stall", "a download failed");
    else
        bench::figure("guide_download_worst_stall", double(stalls.worst_ms()), "ms");
    return 0;
}
