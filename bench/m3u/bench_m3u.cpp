// Parsing speed and the playlist fetch worker's whole path (read or download,
// decode, sliced parse, result delivered) on synthetic playlists of 100,000
// and 500,000 channels. Peak memory is measured in a fresh child process.
//
// Figures:
//   m3u_parse_{100k,500k}_throughput        MB/s of parse_m3u on the text
//   m3u_parse_linearity                     time per MB at 500k / at 100k
//   m3u_fetch_local_{100k,500k}             ms from start to result, local file
//   m3u_fetch_http_{100k,500k}              ms, same over loopback HTTP, no rate limit
//   m3u_fetch_http_vs_local_100k            ratio of the two
//   m3u_fetch_local_{100k,500k}_peak_rss_ratio  peak RSS of a fresh process / file size
//   m3u_fetch_local_{100k,500k}_fresh_process   ms of the same fetch as the first work
//                                               of a fresh process (cold heap)
//   m3u_parse_100k_cold_throughput          MB/s of parse_m3u as the first parse of a
//                                           fresh process (the text read beforehand)
//   m3u_fetch_4mib_capped_2mibps(_vs_cap)   ms of a 4 MiB download under a 2 MiB/s cap,
//                                           and its ratio to the 1.9 s the cap asks
//   m3u_fetch_4mib_cap_lifted_after_300ms   ms of the same under 256 KiB/s, the cap
//                                           lifted after 300 ms

#include "bench_common.h"
#include "loopback_server.h"
#include "m3u_parser.h"
#include "playlist_fetch_thread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::map<int, QString> files; // channels -> path
    std::map<int, std::string> texts; // channels -> content
    std::unique_ptr<LoopbackServer> server;
};
Fixture *fx = nullptr;
std::map<std::string, double> best_ms; // figure name -> best time of one run
std::map<std::string, std::string> failed_runs; // figure name -> why a run of it failed

std::string generate(int channels)
{
    std::string s = "#EXTM3U\n";
    s.reserve(size_t(channels) * 260);
    for (int i = 0; i < channels; ++i) {
        const std::string n = std::to_string(i);
        const std::string g = std::to_string(i % 500);
        s += "#EXTINF:-1 tvg-id=\"channel" + n + ".de\" tvg-name=\"Канал " + n
            + " HD Ünïcødé\" "
              "tvg-logo=\"https://logos.example-cdn.com/images/channels/"
            + n
            + "/logo_large.png\" "
              "group-title=\"Группа "
            + g + " | Sports\",Канал " + n
            + " HD Ünïcødé\n"
              "http://provider.example.com:8080/live/user123/pass456/"
            + n + ".ts\n";
    }
    return s;
}

double elapsed_ms(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

void record(const std::string &name, double ms)
{
    auto it = best_ms.find(name);
    if (it == best_ms.end() || ms < it->second)
        best_ms[name] = ms;
}

// A run that gave a wrong result: the best of the others is no figure.
void record_failure(benchmark::State &state, const std::string &name, const char *why)
{
    failed_runs.emplace(name, why);
    state.SkipWithError(why);
}

// The best time of the runs of `name`; a failure when one failed or none ran.
bench::Value best(const std::string &name)
{
    if (const auto f = failed_runs.find(name); f != failed_runs.end())
        return bench::Value::failed(f->second);
    if (const auto b = best_ms.find(name); b != best_ms.end())
        return b->second;
    return bench::Value::failed("the benchmark did not run");
}

// Runs one worker to its result on this thread's event loop; returns channels.
qsizetype run_fetch(
    const QString &url, const std::optional<QString> &local, const std::optional<QString> &cache)
{
    PlaylistFetchThread w(url, QStringLiteral("bench"), PlaylistFetchThread::DEFAULT_TIMEOUT(),
        std::nullopt, std::nullopt, local, cache);
    QEventLoop loop;
    qsizetype count = -1;
    QObject::connect(&w, &PlaylistFetchThread::resultReady, &loop, [&](const QVariant &v) {
        count = v.value<PlaylistLoadResult>().playlist->channels.size();
        loop.quit();
    });
    QObject::connect(&w, &PlaylistFetchThread::error, &loop, [&](const QVariant &v) {
        std::fprintf(stderr, "fetch failed: %s\n", qPrintable(v.toString()));
        loop.quit();
    });
    w.start();
    bench::exec_bounded(loop);
    bench::wait_bounded(w);
    return count;
}

// A download under a rate cap, until the worker ends; the cap is lifted
// after `lift_after_ms` unless that is negative. A failure when the download
// failed or its result did not hold `channels`.
bench::Value rate_limited_ms(
    const QString &url, const QString &cache, qint64 cap, int lift_after_ms, qsizetype channels)
{
    PlaylistFetchThread w(url, QStringLiteral("bench"), PlaylistFetchThread::DEFAULT_TIMEOUT(),
        std::nullopt, std::nullopt, std::nullopt, cache);
    w.rate_limit_bps = cap;
    QEventLoop loop;
    QObject::connect(&w, &QThread::finished, &loop, &QEventLoop::quit);
    bool failed = false;
    qsizetype count = -1;
    QObject::connect(&w, &PlaylistFetchThread::resultReady, &loop, [&count](const QVariant &v) {
        count = v.value<PlaylistLoadResult>().playlist->channels.size();
    });
    QObject::connect(&w, &PlaylistFetchThread::error, &loop, [&failed](const QVariant &v) {
        failed = true;
        std::fprintf(stderr, "capped fetch failed: %s\n", qPrintable(v.toString()));
    });
    if (lift_after_ms >= 0)
        QTimer::singleShot(lift_after_ms, &loop, [&w] { w.rate_limit_bps = 0; });
    const auto start = std::chrono::steady_clock::now();
    w.start();
    bench::exec_bounded(loop);
    bench::wait_bounded(w);
    const double ms = elapsed_ms(start);
    if (failed)
        return bench::Value::failed("the capped download failed");
    // The worker's quiet ends (a cancel) deliver nothing.
    if (count != channels) {
        std::fprintf(stderr, "capped fetch gave %lld channels, not %lld\n",
            static_cast<long long>(count), static_cast<long long>(channels));
        return bench::Value::failed("the capped download gave another playlist");
    }
    return ms;
}

void BM_parse(benchmark::State &state)
{
    const int n = int(state.range(0));
    const std::string &text = fx->texts.at(n);
    for (auto _ : state) {
        // The parser keeps the text its channels point into; the worker hands
        // it its own, so the copy made here is not measured.
        std::string own = text;
        const auto t0 = std::chrono::steady_clock::now();
        ChannelList channels = parse_m3u(std::move(own));
        benchmark::DoNotOptimize(channels);
        const double ms = elapsed_ms(t0);
        if (channels.size() != n) {
            record_failure(state, "parse_" + std::to_string(n), "wrong channel count");
            break;
        }
        // The list is freed outside the measured part, as the caller keeps it.
        record("parse_" + std::to_string(n), ms);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_fetch_local(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (run_fetch(QStringLiteral("local"), fx->files.at(n), std::nullopt) != n) {
            record_failure(state, "local_" + std::to_string(n), "wrong channel count");
            break;
        }
        record("local_" + std::to_string(n), elapsed_ms(t0));
    }
}

void BM_fetch_http(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QString url = fx->server->url(QStringLiteral("/%1.m3u").arg(n));
    const QString cache = fx->dir.filePath(QStringLiteral("playlist_cache/%1.m3u").arg(n));
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (run_fetch(url, std::nullopt, cache) != n) {
            record_failure(state, "http_" + std::to_string(n), "wrong channel count");
            break;
        }
        record("http_" + std::to_string(n), elapsed_ms(t0));
    }
}

// Fixed iteration counts keep the whole run within a few minutes on a busy host;
// the figures are the best run of each.
BENCHMARK(BM_parse)->Arg(100000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_parse)->Arg(500000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fetch_local)->Arg(100000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fetch_local)->Arg(500000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fetch_http)->Arg(100000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fetch_http)->Arg(500000)->Iterations(3)->Unit(benchmark::kMillisecond);

long vm_hwm_kib()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// Child mode: one local fetch in a fresh process, then its peak RSS.
int child_main(const QString &path)
{
    const long before = vm_hwm_kib();
    const auto t0 = std::chrono::steady_clock::now();
    const qsizetype n = run_fetch(QStringLiteral("local"), path, std::nullopt);
    const double ms = elapsed_ms(t0);
    std::printf("CHILD %ld %ld %lld %.0f\n", before, vm_hwm_kib(), static_cast<long long>(n), ms);
    return n > 0 ? 0 : 1;
}

// Child mode: the text read, then its first parse in this process.
int child_parse_main(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = f.readAll();
    std::string text(bytes.constData(), size_t(bytes.size()));
    const double mb = double(text.size()) / 1e6;
    const auto t0 = std::chrono::steady_clock::now();
    const ChannelList channels = parse_m3u(std::move(text));
    const double ms = elapsed_ms(t0);
    std::printf("CHILD %lld %.3f %.3f\n", static_cast<long long>(channels.size()), mb, ms);
    return channels.isEmpty() ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--child-local")
        return child_main(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "--child-parse")
        return child_parse_main(QString::fromLocal8Bit(argv[2]));

    // Keep freed memory in the process between iterations: on a virtual
    // machine whose memory is backed lazily, every first touch of a page is
    // expensive, and without this each iteration would measure that instead of
    // the code. The fresh child process below shows the cold case.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // glibc's largest allowed value

    Fixture fixture;
    fx = &fixture;
    fixture.server = std::make_unique<LoopbackServer>();
    for (int n : { 100000, 500000 }) {
        fixture.texts[n] = generate(n);
        const QString path = fixture.dir.filePath(QStringLiteral("%1.m3u").arg(n));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(fixture.texts[n].data(), qint64(fixture.texts[n].size()));
        f.close();
        fixture.files[n] = path;
        fixture.server->serve_file(
            QStringLiteral("/%1.m3u").arg(n).toUtf8(), path, "audio/x-mpegurl");
        std::printf("playlist %d channels: %.1f MB\n", n, double(fixture.texts[n].size()) / 1e6);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    using bench::figure;
    const double mb100 = double(fixture.texts[100000].size()) / 1e6;
    const double mb500 = double(fixture.texts[500000].size()) / 1e6;
    const bench::Value parse100 = best("parse_100000"), parse500 = best("parse_500000");
    figure("m3u_parse_100k_throughput", bench::Value(mb100 * 1000.0) / parse100, "MB/s");
    figure("m3u_parse_500k_throughput", bench::Value(mb500 * 1000.0) / parse500, "MB/s");
    figure("m3u_parse_linearity", (parse500 / mb500) / (parse100 / mb100), "x");
    for (const char *kind : { "local", "http" }) {
        for (int n : { 100000, 500000 }) {
            const std::string key = std::string(kind) + "_" + std::to_string(n);
            const std::string name
                = "m3u_fetch_" + std::string(kind) + (n == 100000 ? "_100k" : "_500k");
            figure(name.c_str(), best(key), "ms");
        }
    }
    figure("m3u_fetch_http_vs_local_100k", best("http_100000") / best("local_100000"), "x");

    {
        // 4 MiB under a cap of 2 MiB/s: the first chunk passes at once, so the
        // cap alone asks about 1.9 s. And 4 MiB under 256 KiB/s (16 s), the cap
        // lifted after 300 ms: only the chunk in progress still pays its debt.
        const std::string &text = fixture.texts[100000];
        const std::string body = text.substr(0, std::min<size_t>(text.size(), 4 << 20));
        fixture.server->route(
            "/4mib.m3u", { .body = QByteArray(body.data(), qsizetype(body.size())) });
        // What the worker must give: the channels of the 4 MiB as the parser reads them.
        const qsizetype channels = parse_m3u(std::string(body)).size();
        const QString url = fixture.server->url(QStringLiteral("/4mib.m3u"));
        const QString cache = fixture.dir.filePath(QStringLiteral("4mib-cache.m3u"));
        const bench::Value capped = rate_limited_ms(url, cache, 2 << 20, -1, channels);
        figure("m3u_fetch_4mib_capped_2mibps", capped, "ms");
        figure("m3u_fetch_4mib_capped_2mibps_vs_cap", capped / 1875.0, "x");
        figure("m3u_fetch_4mib_cap_lifted_after_300ms",
            rate_limited_ms(url, cache, 256 << 10, 300, channels), "ms");
    }
    {
        // The best of a few fresh processes: each is the first parse of its
        // process; one that failed or parsed a wrong count fails the figure.
        double most = 0;
        const char *failed = nullptr;
        for (int i = 0; i < 5; ++i) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--child-parse"), fixture.files[100000] });
            const bool ended = child.waitForFinished(120000);
            const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
            if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0
                || parts.size() != 4 || parts[0] != "CHILD" || parts[1].toLongLong() != 100000
                || parts[3].toDouble() <= 0) {
                failed = "a fresh process did not parse the playlist";
                continue;
            }
            most = std::max(most, parts[2].toDouble() / (parts[3].toDouble() / 1000.0));
        }
        figure("m3u_parse_100k_cold_throughput",
            failed ? bench::Value::failed(failed) : bench::Value(most), "MB/s");
    }
    for (int n : { 100000, 500000 }) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--child-local"), fixture.files[n] });
        const bool ended = child.waitForFinished(120000);
        const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
        const std::string tag = n == 100000 ? "100k" : "500k";
        const std::string names[] = { "m3u_fetch_local_" + tag + "_peak_rss",
            "m3u_fetch_local_" + tag + "_peak_rss_ratio",
            "m3u_fetch_local_" + tag + "_process_base_rss",
            "m3u_fetch_local_" + tag + "_fresh_process" };
        if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0
            || parts.size() != 5 || parts[0] != "CHILD" || parts[3].toLongLong() != n) {
            for (const std::string &name : names)
                bench::figure_error(name.c_str(), "the fresh process did not load the playlist");
            continue;
        }
        const double base_mb = parts[1].toDouble() / 1024.0;
        const double peak_mb = parts[2].toDouble() / 1024.0;
        const double file_mb = double(fixture.texts[n].size()) / (1024.0 * 1024.0);
        figure(names[0].c_str(), peak_mb, "MiB");
        figure(names[1].c_str(), peak_mb / file_mb, "x");
        figure(names[2].c_str(), base_mb, "MiB");
        figure(names[3].c_str(), parts[4].toDouble(), "ms");
    }
    return 0;
}
