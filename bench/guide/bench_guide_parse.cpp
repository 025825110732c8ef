// The index builder's reading cost against a plain streaming XML parser, the
// memory its index holds per programme, the peak memory of indexing a
// 20,000-channel week, and guides nested very deeply.
//
// CPU time (user + system, every thread), not wall time: the machine may be
// busy with other work. Each run is a fresh child process; the runs of this
// build, of `xmllint --stream --noout` and (when TARKEL_GUIDE_BASELINE names
// the bench_guide_parse binary of another build) of that build take turns on
// the same file, and each figure is the median of three rounds (BENCH_ROUNDS
// sets another number); each ratio, the median of the rounds' own ratios.
//
// Figures:
//   guide_index_cpu_ms_per_mb         ms of CPU per MB of guide, indexing
//   guide_xmllint_stream_cpu_ms_per_mb ms of CPU per MB, xmllint --stream --noout
//   guide_index_cpu_ratio_xmllint     the two above divided
//   guide_index_cpu_ms_per_mb_baseline and guide_index_speedup_vs_baseline
//                                     (only with TARKEL_GUIDE_BASELINE)
//   guide_index_bytes_per_programme   bytes, RSS that holding the index adds, per programme
//   guide_20k_peak_rss_mb             MB, ru_maxrss of a process indexing a generated
//                                     20,000-channel week through the worker
//   guide_deep_100k_cpu_ms, guide_deep_400k_cpu_ms
//                                     ms of CPU for a guide whose programme holds
//                                     elements nested 100,000 / 400,000 deep
//   guide_deep_cancel_ms              ms from cancel() to the worker's end, while it
//                                     reads comments 100,000 elements deep

#include "bench_common.h"
#include "epg_index_thread.h"
#include "guide_gen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

extern char **environ;

namespace {

double cpu_ms(const rusage &u)
{
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0
        + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

double own_cpu_ms()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return cpu_ms(u);
}

void result(const char *name, double value)
{
    std::printf("RESULT %s %.3f\n", name, value);
    std::fflush(stdout);
}


qint64 programme_count(const guide::GuideIndex &index)
{
    std::unordered_set<const void *> seen;
    qint64 n = 0;
    for (qsizetype i = 0; i < index.lists.size(); ++i) {
        const guide::ProgrammeListPtr &list = index.lists.value_at(i);
        if (list && seen.insert(list.get()).second)
            n += list->size();
    }
    return n;
}

// Child: one reading of the guide as the worker does it, CPU and memory.
int child_cpu(const QString &xml)
{
    malloc_trim(0);
    const long base = bench::status_kib("VmRSS");
    std::atomic<bool> cancelled { false };
    const double before = own_cpu_ms();
    std::optional<guide::BuiltIndex> built;
    try {
        built = guide::build_guide_index(xml, 0, cancelled);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "index failed: %s\n", e.what());
        return 1;
    }
    const double used = own_cpu_ms() - before;
    if (!built)
        return 1;
    malloc_trim(0);
    const long held = bench::status_kib("VmRSS");
    const qint64 programmes = programme_count(*built->index);
    result("cpu_ms", used);
    result("held_bytes", double(held - base) * 1024.0);
    result("index_bytes", double(built->index->memory_bytes()));
    result("programmes", double(programmes));
    return 0;
}

// Child: the worker indexing the guide and writing its cache file, as the
// engine runs it; the process's peak memory.
int child_worker(const QString &xml)
{
    EPGIndexThread worker(xml, QStringLiteral("playlist::bench"));
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&worker, &EPGIndexThread::resultReady, &loop,
        [&](const guide::GuideIndexPayloadPtr &) { ok = true; });
    QObject::connect(&worker, &EPGIndexThread::error, &loop, [](const QString &message) {
        std::fprintf(stderr, "index failed: %s\n", qPrintable(message));
    });
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    const double before = own_cpu_ms();
    worker.start();
    bench::exec_bounded(loop);
    bench::wait_bounded(worker);
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    result("cpu_ms", cpu_ms(u) - before);
    result("maxrss_mb", double(u.ru_maxrss) / 1024.0);
    return ok ? 0 : 1;
}

// Child: a deeply nested guide read to its end. Its one programme's title
// sits below all its levels: "reached 1" only when the index holds that
// programme with that title, i.e. the reading went down to it and on to the
// end of the document.
int child_deep(const QString &xml)
{
    std::atomic<bool> cancelled { false };
    const double before = own_cpu_ms();
    bool refused = false;
    bool reached = false;
    try {
        const auto built = guide::build_guide_index(xml, 0, cancelled);
        if (built && programme_count(*built->index) == 1)
            if (const guide::ProgrammeListPtr list = built->index->find(QStringLiteral("deep")))
                list->for_each([&](qsizetype, double, double, const guide::ProgrammeTexts &t) {
                    reached = t.title == "Deep";
                });
    } catch (const std::exception &e) {
        refused = true;
        std::fprintf(stderr, "deep guide refused: %s\n", e.what());
    }
    result("cpu_ms", own_cpu_ms() - before);
    result("refused", refused ? 1 : 0);
    result("reached", reached ? 1 : 0);
    return 0;
}

// Child: the worker cancelled while it reads; from cancel() to its end.
int child_cancel(const QString &xml)
{
    EPGIndexThread worker(xml, QStringLiteral("playlist::bench"));
    int signals_seen = 0;
    QObject::connect(&worker, &EPGIndexThread::resultReady, &worker,
        [&](const guide::GuideIndexPayloadPtr &) { ++signals_seen; }, Qt::DirectConnection);
    QObject::connect(&worker, &EPGIndexThread::error, &worker,
        [&](const QString &) { ++signals_seen; }, Qt::DirectConnection);
    worker.start();
    QThread::msleep(200);
    const bool still_running = worker.isRunning();
    QElapsedTimer clock;
    clock.start();
    worker.cancel();
    bench::wait_bounded(worker);
    result("cancel_ms", double(clock.nsecsElapsed()) / 1e6);
    result("was_running", still_running ? 1 : 0);
    result("signals", signals_seen);
    return 0;
}

using Results = std::optional<std::map<std::string, double>>;

Results run_child(const QString &program, const QString &mode, const QString &xml)
{
    return bench::run_child(program, { mode, xml });
}

// CPU milliseconds of `xmllint --stream --noout file`, or -1.
double xmllint_cpu_ms(const QString &xml)
{
    const QByteArray path = QFile::encodeName(xml);
    char *argv[] = { const_cast<char *>("xmllint"), const_cast<char *>("--stream"),
        const_cast<char *>("--noout"), const_cast<char *>(path.constData()), nullptr };
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xmllint", nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    rusage u {};
    if (wait4(pid, &status, 0, &u) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return cpu_ms(u);
}

// A week of `channels` channels, `per_day` programmes a day each.
guidegen::GuideSpec week_of(int channels, int per_day)
{
    guidegen::GuideSpec spec;
    spec.channels = channels;
    spec.days = 7;
    spec.per_day = per_day;
    spec.names_per_channel = 2;
    spec.desc_chars = 40;
    spec.first_day = QDate::currentDate();
    return spec;
}

// A guide with one programme whose title sits `levels` elements deep; with
// `comment_mb`, that many MB of comments stand at the deepest level, where
// no element ends.
bool write_deep(const QString &path, int levels, int comment_mb = 0)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QDate day = QDate::currentDate();
    const QByteArray start = day.toString("yyyyMMdd").toLatin1() + "120000 +0000";
    const QByteArray stop = day.toString("yyyyMMdd").toLatin1() + "130000 +0000";
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv><programme start=\"" + start
        + "\" stop=\"" + stop + "\" channel=\"deep\">";
    out.reserve(levels * 8 + 1024);
    for (int i = 0; i < levels; ++i)
        out += "<a>";
    out += "<title>Deep</title>";
    f.write(out);
    out.clear();
    if (comment_mb > 0) {
        const QByteArray comment = "<!--" + QByteArray(1024 * 1024 - 7, 'c') + "-->";
        for (int i = 0; i < comment_mb; ++i)
            f.write(comment);
    }
    for (int i = 0; i < levels; ++i)
        out += "</a>";
    out += "</programme></tv>\n";
    f.write(out);
    return f.error() == QFile::NoError;
}

// The median of one result over the rounds; a round whose child failed fails it.
bench::Value median_of(const std::vector<Results> &runs, const char *key)
{
    bench::Rounds rounds;
    for (const Results &r : runs)
        rounds.add(bench::result_of(r, key));
    return rounds.median();
}

// Bytes the index holds per programme in one round.
bench::Value per_programme(const Results &r)
{
    return bench::result_of(r, "held_bytes") / bench::result_of(r, "programmes");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3) {
        const std::string mode = argv[1];
        const QString xml = QString::fromLocal8Bit(argv[2]);
        if (mode == "--child-cpu")
            return child_cpu(xml);
        if (mode == "--child-worker")
            return child_worker(xml);
        if (mode == "--child-deep")
            return child_deep(xml);
        if (mode == "--child-cancel")
            return child_cancel(xml);
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString baseline = qEnvironmentVariable("TARKEL_GUIDE_BASELINE");
    QTemporaryDir dir;

    // --- reading cost and index memory: the 200 MB guide.
    const QString xml200 = dir.filePath(QStringLiteral("guide200.xml"));
    guidegen::GuideStats stats;
    // 1,008,000 programmes.
    if (!guidegen::write_guide(xml200, week_of(2000, 72), &stats)) {
        bench::figure_errors({ "guide_index_cpu_ms_per_mb", "guide_xmllint_stream_cpu_ms_per_mb",
                                 "guide_index_cpu_ratio_xmllint", "guide_index_bytes_per_programme",
                                 "guide_deep_100k_cpu_ms", "guide_deep_400k_cpu_ms",
                                 "guide_deep_cancel_ms", "guide_20k_peak_rss_mb" },
            "the guide could not be written");
        return 1;
    }
    const double size_mb = double(stats.bytes) / (1024.0 * 1024.0);
    std::printf("guide: %.1f MB, %lld programmes\n", size_mb,
        static_cast<long long>(stats.programmes));
    std::vector<Results> ours, base;
    bench::Rounds lint;
    bool asked_ok = false;
    const int asked = qEnvironmentVariableIntValue("BENCH_ROUNDS", &asked_ok);
    const int rounds = asked_ok && asked > 0 ? asked : 3;
    // Ratios are the median of each round's own: a load that drifts between
    // rounds weighs on both sides of a round alike.
    bench::Rounds to_lint, speedup, held_per_programme;
    for (int round = 0; round < rounds; ++round) {
        if (!baseline.isEmpty()) {
            base.push_back(run_child(baseline, QStringLiteral("--child-cpu"), xml200));
            std::printf("round %d baseline: %.0f ms CPU\n", round,
                *bench::result_of(base.back(), "cpu_ms"));
        }
        ours.push_back(run_child(self, QStringLiteral("--child-cpu"), xml200));
        const double lint_ms = xmllint_cpu_ms(xml200);
        const bench::Value lint_cpu
            = lint_ms >= 0 ? bench::Value(lint_ms) : bench::Value::failed("xmllint failed");
        lint.add(lint_cpu);
        const bench::Value cpu = bench::result_of(ours.back(), "cpu_ms");
        to_lint.add(cpu / lint_cpu);
        if (!baseline.isEmpty())
            speedup.add(bench::result_of(base.back(), "cpu_ms") / cpu);
        held_per_programme.add(per_programme(ours.back()));
        std::printf("round %d: %.0f ms CPU, xmllint %.0f ms CPU; index holds %.1f bytes per "
                    "programme (estimate %.1f)\n",
            round, *cpu, lint_ms, *per_programme(ours.back()),
            *(bench::result_of(ours.back(), "index_bytes")
                / bench::result_of(ours.back(), "programmes")));
    }
    bench::figure("guide_index_cpu_ms_per_mb", median_of(ours, "cpu_ms") / size_mb, "ms/MB");
    bench::figure("guide_xmllint_stream_cpu_ms_per_mb", lint.median() / size_mb, "ms/MB");
    bench::figure("guide_index_cpu_ratio_xmllint", to_lint.median(), "x");
    if (!base.empty()) {
        bench::figure(
            "guide_index_cpu_ms_per_mb_baseline", median_of(base, "cpu_ms") / size_mb, "ms/MB");
        bench::figure("guide_index_speedup_vs_baseline", speedup.median(), "x");
        bench::Rounds per;
        for (const Results &r : base)
            per.add(per_programme(r));
        std::printf("baseline index holds %.1f bytes per programme\n", *per.median());
    }
    bench::figure("guide_index_bytes_per_programme", held_per_programme.median(), "bytes");
    QFile::remove(xml200);

    // --- deep nesting: a reading down to the title below every level and on
    // to the end; one that stopped early (refused, or a file it could not
    // read) measured no such reading.
    for (const int levels : { 100000, 400000 }) {
        const QString deep = dir.filePath(QStringLiteral("deep%1.xml").arg(levels));
        const char *name = levels == 100000 ? "guide_deep_100k_cpu_ms" : "guide_deep_400k_cpu_ms";
        if (!write_deep(deep, levels)) {
            bench::figure_error(name, "the guide could not be written");
            continue;
        }
        const Results r = run_child(self, QStringLiteral("--child-deep"), deep);
        const bool reached
            = bench::result_of(r, "reached").ok() && *bench::result_of(r, "reached") > 0;
        std::printf("%d levels: %.0f ms CPU, %s\n", levels, *bench::result_of(r, "cpu_ms"),
            *bench::result_of(r, "refused") > 0 ? "refused"
                : reached                       ? "indexed to its deepest title"
                                                : "indexed without its deepest title");
        if (!baseline.isEmpty() && levels == 100000) {
            const Results b = run_child(baseline, QStringLiteral("--child-deep"), deep);
            std::printf(
                "%d levels, baseline: %.0f ms CPU\n", levels, *bench::result_of(b, "cpu_ms"));
        }
        bench::figure(name,
            bench::result_of(r, "cpu_ms")
                .unless_failed(reached, "the reading did not reach the deepest title and the end"),
            "ms");
        QFile::remove(deep);
    }
    const QString padded = dir.filePath(QStringLiteral("deep_padded.xml"));
    if (write_deep(padded, 100000, 400)) {
        const Results cancel = run_child(self, QStringLiteral("--child-cancel"), padded);
        const bool was_running = *bench::result_of(cancel, "was_running") > 0;
        std::printf("cancel while deep: %.1f ms (running at cancel: %s, signals %g)\n",
            *bench::result_of(cancel, "cancel_ms"), was_running ? "yes" : "no",
            *bench::result_of(cancel, "signals"));
        if (!baseline.isEmpty()) {
            const Results b = run_child(baseline, QStringLiteral("--child-cancel"), padded);
            std::printf(
                "cancel while deep, baseline: %.1f ms\n", *bench::result_of(b, "cancel_ms"));
        }
        // A worker that had ended before the cancel came tells nothing of a cancel.
        bench::figure("guide_deep_cancel_ms",
            bench::result_of(cancel, "cancel_ms")
                .unless_failed(was_running, "the worker had ended before the cancel"),
            "ms");
    } else {
        bench::figure_error("guide_deep_cancel_ms", "the guide could not be written");
    }
    QFile::remove(padded);

    // --- a 20,000-channel week through the worker, in a process of its own.
    const QString week = dir.filePath(QStringLiteral("week20k.xml"));
    // 3,360,000 programmes.
    if (!guidegen::write_guide(week, week_of(20000, 24), &stats)) {
        bench::figure_error("guide_20k_peak_rss_mb", "the guide could not be written");
        return 1;
    }
    std::printf("20k week: %.1f MB, %lld programmes\n", double(stats.bytes) / (1024.0 * 1024.0),
        static_cast<long long>(stats.programmes));
    if (!baseline.isEmpty()) {
        const Results b = run_child(baseline, QStringLiteral("--child-worker"), week);
        std::printf("20k week, baseline: peak %.0f MB, %.0f ms CPU\n",
            *bench::result_of(b, "maxrss_mb"), *bench::result_of(b, "cpu_ms"));
    }
    // The child ends with a status other than 0 when the worker did not index.
    const Results peak = run_child(self, QStringLiteral("--child-worker"), week);
    std::printf("20k week: %.0f ms CPU\n", *bench::result_of(peak, "cpu_ms"));
    bench::figure("guide_20k_peak_rss_mb", bench::result_of(peak, "maxrss_mb"), "MB");
    return 0;
}
