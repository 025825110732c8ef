// The guide engine on generated guides: indexing a 200 MB guide of about a
// million programmes (speed, peak memory against the index it keeps, and the
// longest stall of the interface thread meanwhile), indexing a 1 GB guide,
// reading the 200 MB guide's index cache file back on first lookup, and the
// now-playing lookup of 100 visible rows. Every memory figure comes from a
// fresh child process of its own.
//
// Figures:
//   guide_index_200mb_throughput   MB/s, file size / (worker start to result)
//   guide_index_peak_rss_ratio     (peak RSS - base) / (RSS holding the index - base)
//   guide_index_worst_stall        ms, longest gap of a 16 ms timer on the interface thread
//   guide_index_1gb_peak_rss_mb    MB, peak RSS of the process indexing the 1 GB guide
//   guide_index_cache_load_ms      ms, reading the 200 MB guide's index cache file
//   guide_index_cache_load_rss_mb  MB, RSS the loaded index adds to the process
//   guide_lookup_100_rows_ms       ms, now-playing lookups of 100 rows (median of 200 rounds)

#include "bench_common.h"
#include "epg_index_thread.h"
#include "guide_engine.h"
#include "guide_gen.h"
#include "stall_watchdog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

// The peak counter starts again from the current size.
void reset_peak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double mb(long kib)
{
    return double(kib) / 1024.0;
}

void result(const char *name, double value)
{
    std::printf("RESULT %s %.3f\n", name, value);
    std::fflush(stdout);
}

guidegen::GuideSpec spec_200mb()
{
    guidegen::GuideSpec spec;
    spec.channels = 2000;
    spec.days = 7;
    spec.per_day = 72; // 20-minute slots: 1,008,000 programmes
    spec.names_per_channel = 2;
    spec.desc_chars = 40;
    spec.first_day = QDate::currentDate();
    return spec;
}

guidegen::GuideSpec spec_1gb()
{
    guidegen::GuideSpec spec = spec_200mb();
    spec.channels = 4000; // 2,016,000 programmes with the usual extra elements
    spec.desc_chars = 150;
    spec.extras = true;
    return spec;
}

// Child: one indexing run through the worker, as the engine starts it.
int child_index(const QString &xml)
{
    malloc_trim(0);
    const long base = bench::status_kib("VmRSS");
    reset_peak();
    EPGIndexThread worker(xml, QStringLiteral("playlist::bench"));
    guide::GuideIndexPayloadPtr payload;
    QEventLoop loop;
    QObject::connect(&worker, &EPGIndexThread::resultReady, &loop,
        [&](const guide::GuideIndexPayloadPtr &p) { payload = p; });
    QObject::connect(&worker, &EPGIndexThread::error, &loop, [](const QString &message) {
        std::fprintf(stderr, "index failed: %s\n", qPrintable(message));
    });
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    platform::StallMeter stalls;
    clock.start();
    worker.start();
    bench::exec_bounded(loop);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    stalls.stop();
    bench::wait_bounded(worker);
    if (!payload)
        return 1;
    const long peak = bench::status_kib("VmHWM");
    malloc_trim(0);
    const long held = bench::status_kib("VmRSS");
    result("ms", ms);
    result("stall_ms", double(stalls.worst_ms()));
    result("base_mb", mb(base));
    result("peak_mb", mb(peak));
    result("held_mb", mb(held));
    result("index_mb", double(payload->index->memory_bytes()) / (1024.0 * 1024.0));
    result("keys", double(payload->index->size()));
    return 0;
}

// Child: the two phases of a run apart, reading (with building) and writing
// the index cache file.
int child_phases(const QString &xml)
{
    std::atomic<bool> cancelled { false };
    QElapsedTimer clock;
    clock.start();
    const auto built = guide::build_guide_index(xml, 0, cancelled);
    const double read_ms = double(clock.nsecsElapsed()) / 1e6;
    if (!built)
        return 1;
    clock.restart();
    guide::write_index_cache_file(xml + QStringLiteral(".phase.json"), *built->index,
        *built->channel_names, *built->channel_logos);
    result("read_ms", read_ms);
    result("write_ms", double(clock.nsecsElapsed()) / 1e6);
    QFile::remove(xml + QStringLiteral(".phase.json"));
    return 0;
}

// Child: the index cache file read back, then lookups of 100 rows.
int child_cache(const QString &xml)
{
    malloc_trim(0);
    const long base = bench::status_kib("VmRSS");
    reset_peak();
    guide::Json config = guide::Json::object();
    guide::GuideWindowHooks hooks;
    hooks.config = [&config]() -> const guide::Json & { return config; };
    hooks.update_config_value = [](const QString &, const guide::Json &) {};
    hooks.current_epg_key
        = [] { return std::optional<QString>(QStringLiteral("playlist::bench")); };
    guide::GuideEngine engine(QFileInfo(xml).absolutePath(), std::move(hooks));
    QElapsedTimer clock;
    clock.start();
    const std::optional<guide::IndexCacheContent> content = engine._load_epg_index_cache(xml);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!content || !content->index)
        return 1;
    const long peak = bench::status_kib("VmHWM");
    malloc_trim(0);
    result("ms", ms);
    result("added_mb", mb(bench::status_kib("VmRSS") - base));
    result("peak_mb", mb(peak - base));
    engine._epg_indices.insert(QStringLiteral("playlist::bench"), content->index);

    // 100 visible rows: by guide id, the way channel rows carry it.
    const guidegen::GuideSpec spec = spec_200mb();
    std::vector<double> rounds;
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        QElapsedTimer t;
        t.start();
        for (int row = 0; row < 100; ++row) {
            const int channel = (round * 37 + row * 13) % spec.channels;
            found += engine._epg_now_info(QStringLiteral("Channel %1").arg(channel),
                         guidegen::channel_id(channel), std::nullopt)
                ? 1
                : 0;
        }
        rounds.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    result("lookup_ms", bench::median(rounds));
    result("lookup_found", double(found) / 200.0);
    return 0;
}

using Results = std::optional<std::map<std::string, double>>;

Results run_child(const QString &mode, const QString &xml)
{
    return bench::run_child(QCoreApplication::applicationFilePath(), { mode, xml });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--child-index")
        return child_index(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "--child-cache")
        return child_cache(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "--child-phases")
        return child_phases(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    const QString xml200 = dir.filePath(QStringLiteral("guide200.xml"));
    guidegen::GuideStats stats;
    if (!guidegen::write_guide(xml200, spec_200mb(), &stats)) {
        bench::figure_errors({ "guide_index_200mb_throughput", "guide_index_peak_rss_ratio",
                                 "guide_index_worst_stall", "guide_index_cache_load_ms",
                                 "guide_index_cache_load_rss_mb", "guide_lookup_100_rows_ms",
                                 "guide_index_1gb_peak_rss_mb" },
            "the guide could not be written");
        return 1;
    }
    const double size200 = double(stats.bytes) / 1e6;
    std::printf(
        "guide 200: %.1f MB, %lld programmes\n", size200, static_cast<long long>(stats.programmes));

    // The worker writes the index cache file each time; the median of three runs.
    bench::Rounds ms, ratio, stall;
    for (int run = 0; run < 3; ++run) {
        const Results r = run_child(QStringLiteral("--child-index"), xml200);
        if (!r) {
            for (bench::Rounds *rounds : { &ms, &ratio, &stall })
                rounds->fail("an indexing run failed");
            continue;
        }
        const double base = r->at("base_mb");
        ms.add(r->at("ms"));
        // An index that holds nothing above the base is no index to compare with.
        const bench::Value held = bench::result_of(r, "held_mb") - bench::result_of(r, "base_mb");
        ratio.add((bench::result_of(r, "peak_mb") - bench::result_of(r, "base_mb"))
            / held.unless_failed(*held > 0, "the held index took no memory above the base"));
        stall.add(r->at("stall_ms"));
        std::printf("run %d: %.0f ms, base %.0f MB, peak %.0f MB, holding the index %.0f MB "
                    "(index estimate %.0f MB, %.0f keys)\n",
            run, r->at("ms"), base, r->at("peak_mb"), r->at("held_mb"), r->at("index_mb"),
            r->at("keys"));
    }
    const Results phases = run_child(QStringLiteral("--child-phases"), xml200);
    if (phases)
        std::printf("phases: reading and building %.0f ms with %d threads, writing the index "
                    "cache file %.0f ms\n",
            phases->at("read_ms"), guide::default_read_threads(), phases->at("write_ms"));
    std::printf("index cache file: %.1f MB\n",
        double(QFileInfo(guide::index_cache_path(xml200)).size()) / 1e6);
    const Results cache = run_child(QStringLiteral("--child-cache"), xml200);
    if (cache)
        std::printf("cache load: peak %.0f MB above base; %.0f of 100 rows have a programme now\n",
            cache->at("peak_mb"), cache->at("lookup_found"));

    bench::figure(
        "guide_index_200mb_throughput", bench::Value(size200 * 1000.0) / ms.median(), "MB/s");
    bench::figure("guide_index_peak_rss_ratio", ratio.median(), "x");
    bench::figure("guide_index_worst_stall", stall.max(), "ms");
    bench::figure("guide_index_cache_load_ms", bench::result_of(cache, "ms"), "ms");
    bench::figure("guide_index_cache_load_rss_mb", bench::result_of(cache, "added_mb"), "MB");
    // Lookups that find nothing take another path than those of a guide's rows.
    bench::figure("guide_lookup_100_rows_ms",
        bench::result_of(cache, "lookup_ms")
            .unless_failed(
                *bench::result_of(cache, "lookup_found") > 0, "no lookup found a programme"),
        "ms");

    QFile::remove(xml200);
    QFile::remove(guide::index_cache_path(xml200));
    const QString xml1g = dir.filePath(QStringLiteral("guide1g.xml"));
    if (!guidegen::write_guide(xml1g, spec_1gb(), &stats)) {
        bench::figure_error("guide_index_1gb_peak_rss_mb", "the guide could not be written");
        return 1;
    }
    std::printf("guide 1G: %.1f MB, %lld programmes\n", double(stats.bytes) / 1e6,
        static_cast<long long>(stats.programmes));
    const Results big = run_child(QStringLiteral("--child-index"), xml1g);
    if (big)
        std::printf("1G: %.0f ms, base %.0f MB, holding the index %.0f MB\n", big->at("ms"),
            big->at("base_mb"), big->at("held_mb"));
    bench::figure("guide_index_1gb_peak_rss_mb", bench::result_of(big, "peak_mb"), "MB");
    return 0;
}
