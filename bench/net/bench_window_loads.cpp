// The same inputs as bench_download_bombs, loaded by the whole program: the
// tarkel-player binary of the build runs on an X display with a fresh home
// whose settings name the source, the input comes from a loopback server, and
// the program's memory is sampled (VmRSS every 100 ms, VmHWM at the end) from
// its start until the load has been refused or finished.
//
//   xtream categories bomb: LIVE TV clicked on the root of an account whose
//                           categories answer inflates to 250 MB of [{},...]
//   xtream long category name(s): LIVE TV clicked, the categories named by
//                           one text of 200 million letters, or 2000 of 100 KB
//   xtream 200k films:      MOVIES, then its one category of 200,000 films
//   playlist bomb / 200k:   the last playlist reopened at start
//   playlist 200k opened:   the same, then its one category of 200,000
//                           channels opened
//   guide bomb / 3m:        the guide of the last playlist (one channel)
//                           fetched and indexed at start (12 million and
//                           3 million programmes)
//
// How a load ends is read from the program itself: the playlist's status
// fields in its settings file (the channels it took in, or its error), its
// diagnostic lines on standard output (TARKEL_DEBUG=1: the guide's index and
// its channel keys, the rows a sidebar fill ended with, the words of a
// message box). A case's figures are taken only when its own end came: the
// count it should take in, or for a bomb a cap's refusal in the cap's own
// words; any other end prints the figures' ERROR lines, saying which end
// came. Each case then samples on until the program is idle, as what the
// window makes of the outcome counts too.
//
// With BENCH_WINDOW_SHOTS=<folder>, a picture of the display as each case
// ended is left there.
//
// Figures (MB above the idle window: the same program with no source, once
// its window is shown and it went idle; seconds from the program's request
// for the input, or the click that opens it, to the load's end):
//   window_idle_mb, window_<case>_peak_mb, window_<case>_load_s

#include "bench_caps.h"
#include "bench_common.h"
#include "bench_inputs.h"
#include "loopback_server.h"
#include "temp_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr double MB = 1024.0;
// The program counts as idle once it used no more processor time than its
// idle window (which plays its placeholder clip) plus this share of a core,
// for QUIET_MS.
constexpr int QUIET_MS = 3000;
constexpr double QUIET_EXTRA_CORE = 0.15;

// Processor time the process used so far, in clock ticks.
long long proc_cpu_ticks(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // Fields after the command name, which may hold blanks: utime is 14th, stime 15th.
    const QList<QByteArray> rest = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return rest.value(11).toLongLong() + rest.value(12).toLongLong();
}

QStringList run_tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// One run of the program in a home of its own.
class Program
{
public:
    Program(const QString &binary, TempHome &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARKEL_DEBUG", "1");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LIBGL_ALWAYS_SOFTWARE", "1");
        env.insert("HOME", home.path());
        // The interface in English, whose words the caps' refusals are read in.
        env.insert("LC_ALL", "C.UTF-8");
        // No session bus: the system's credential store is unavailable (the
        // program says so in a box, which the Xtream cases close), and no
        // keyring prompt waits on the display.
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        proc_.setProcessEnvironment(env);
        proc_.setProcessChannelMode(QProcess::MergedChannels);
        // Line-buffered, so each diagnostic line is read as it is written.
        proc_.start(QStringLiteral("stdbuf"), { "-oL", binary });
        proc_.waitForStarted(10000);
        pid_ = proc_.processId();
        clock_.start();
    }
    ~Program()
    {
        if (proc_.state() == QProcess::NotRunning)
            return;
        proc_.terminate();
        if (!proc_.waitForFinished(20000)) {
            proc_.kill();
            proc_.waitForFinished(5000);
        }
    }

    bool running() const { return proc_.state() == QProcess::Running; }
    double seconds() const { return double(clock_.elapsed()) / 1000.0; }
    long max_rss_kib() const { return max_rss_; }
    long rss_kib() const { return bench::status_kib(pid_, "VmRSS"); }
    long hwm_kib() const { return bench::status_kib(pid_, "VmHWM"); }
    const QString &output() const { return output_; }
    // Where the output read so far ends, and what came after such a mark.
    qint64 mark() const { return output_dropped_ + output_.size(); }
    QString output_since(qint64 mark) const
    {
        return output_.mid(std::max<qint64>(0, mark - output_dropped_));
    }

    // Samples and reads until `done` holds or the bound passes; false then.
    bool wait_for(const std::function<bool()> &done, int bound_ms)
    {
        QElapsedTimer waited;
        waited.start();
        while (running()) {
            poll();
            if (done())
                return true;
            if (waited.elapsed() > bound_ms)
                return false;
        }
        return false;
    }

    // Processor time a second of the idle window takes, in clock ticks.
    static inline double idle_ticks_per_s = 0;

    // Processor time per second over the next `ms`, in clock ticks.
    double cpu_rate(int ms)
    {
        const long long before = proc_cpu_ticks(pid_);
        QElapsedTimer t;
        t.start();
        wait_for([&] { return t.elapsed() >= ms; }, ms + 1000);
        return double(proc_cpu_ticks(pid_) - before) * 1000.0
            / double(std::max<qint64>(1, t.elapsed()));
    }

    // Until the program took no more processor time than the idle window for
    // QUIET_MS, or `stop` holds.
    bool wait_idle(
        int bound_ms, const std::function<bool()> &stop = [] { return false; })
    {
        const double quiet = idle_ticks_per_s + QUIET_EXTRA_CORE * double(sysconf(_SC_CLK_TCK));
        long long since_ticks = proc_cpu_ticks(pid_);
        QElapsedTimer since;
        since.start();
        return wait_for(
            [&] {
                if (stop())
                    return true;
                if (since.elapsed() < QUIET_MS)
                    return false;
                const long long now = proc_cpu_ticks(pid_);
                const bool idle
                    = double(now - since_ticks) * 1000.0 / double(since.elapsed()) <= quiet;
                since_ticks = now;
                since.restart();
                return idle;
            },
            bound_ms);
    }

    // The main window (the first to show), once it shows within 60 s; "" if not.
    QString main_window()
    {
        if (main_window_.isEmpty())
            wait_for(
                [&] {
                    // The main window shows first, so its id is the lowest.
                    QStringList found = windows();
                    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
                        return a.toULongLong() < b.toULongLong();
                    });
                    main_window_ = found.value(0);
                    return !main_window_.isEmpty();
                },
                60000);
        return main_window_;
    }

    // The titles of the windows that stand beside the main window (message boxes).
    QStringList boxes() const
    {
        QStringList titles;
        for (const QString &w : windows())
            if (w != main_window_)
                titles << run_tool("xdotool", { "getwindowname", w }).value(0);
        return titles;
    }

    // Closes the box of that title with its default button once it shows
    // (within 30 s); false when it did not show or stayed.
    bool dismiss(const QString &title)
    {
        if (!wait_for([&] { return boxes().contains(title); }, 30000))
            return false;
        // The box takes the focus as it shows; a window manager that keeps the
        // focus elsewhere gets the key sent to the box itself.
        run_tool("xdotool", { "key", "Return" });
        if (wait_for([&] { return !boxes().contains(title); }, 5000))
            return true;
        for (const QString &w : windows())
            if (w != main_window_ && run_tool("xdotool", { "getwindowname", w }).value(0) == title)
                run_tool("xdotool", { "key", "--window", w, "Return" });
        return wait_for([&] { return !boxes().contains(title); }, 30000);
    }

    // A left click at (x, y) inside the main window.
    void click(int x, int y)
    {
        run_tool("xdotool",
            { "mousemove", "--window", main_window(), QString::number(x), QString::number(y),
                "click", "1" });
    }

private:
    void poll()
    {
        proc_.waitForReadyRead(100);
        output_ += QString::fromUtf8(proc_.readAll());
        if (output_.size() > 4 * 1024 * 1024) {
            output_dropped_ += output_.size() - 1024 * 1024;
            output_ = output_.right(1024 * 1024);
        }
        max_rss_ = std::max(max_rss_, rss_kib());
    }

    QProcess proc_;
    qint64 pid_ = 0;
    QElapsedTimer clock_;
    long max_rss_ = 0;
    QString output_;
    qint64 output_dropped_ = 0;
    QString main_window_;

    QStringList windows() const
    {
        return run_tool("xdotool",
            { "search", "--onlyvisible", "--pid", QString::number(pid_), "--name", "." });
    }
};

// The settings file's value at `path` ("savedPlaylists/Bench/cache_channels").
QJsonValue settings_value(const TempHome &home, const QString &path)
{
    QFile f(QDir(home.configDir()).filePath("config.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QJsonValue v = QJsonDocument::fromJson(f.readAll()).object();
    for (const QString &key : path.split('/'))
        v = v.toObject().value(key);
    return v;
}

void write_settings(TempHome &home, const QJsonObject &doc)
{
    home.write_settings(QJsonDocument(doc).toJson(QJsonDocument::Compact));
}

// The settings of a saved playlist reopened at start, with its guide address.
QJsonObject playlist_settings(const QString &url, const QString &guide_url = QString())
{
    QJsonObject entry { { "url", url } };
    if (!guide_url.isEmpty())
        entry.insert("epg_url", guide_url);
    return { { "savedPlaylists", QJsonObject { { "Bench", entry } } },
        { "lastPlaylistType", "playlist" }, { "lastPlaylistURL", url } };
}

// How a case's load ended. `ended` only when its own end came: the load took
// in what it should (the count read from the program), or, for a bomb, a cap
// refused it in the cap's own words; `how` says which end came in either case.
// The times are on the program's clock: from the request for the input (or the
// click that opens it) to the end.
struct Outcome
{
    bool ended = false;
    QString how;
    double from_s = -1;
    double to_s = -1;
};

// A failed end, said as `how`.
Outcome failed(const QString &how)
{
    return Outcome { false, how };
}

struct Case
{
    const char *name;
    int bound_s;
    using Prepare = std::function<void(LoopbackServer &, TempHome &, QTemporaryDir &)>;
    Prepare prepare;
    std::function<Outcome(Program &, TempHome &, LoopbackServer &)> load;
};

// The rows of the sidebar in a window of the default size on an empty
// 1280x720 display: the middle of the first row, and the height of a row.
constexpr int ROW_X = 40;
constexpr int FIRST_ROW_Y = 162;
constexpr int ROW_H = 29;
// The rows of an account's root.
constexpr int LIVE_TV_ROW = 3;
constexpr int MOVIES_ROW = 4;
// The one category of a playlist, under the three lists of the user's own.
constexpr int GROUP_ROW = 3;

// Whether the program asked for `path` (or, with `action`, that Xtream action).
bool asked(const LoopbackServer &server, const QByteArray &path, const QByteArray &action = {})
{
    if (action.isEmpty())
        return server.hits(path) > 0;
    for (const LoopbackServer::Request &r : server.requests())
        if (r.path == path && r.query.contains("action=" + action))
            return true;
    return false;
}

// The playlist reopened at start, to its status in the settings: `expected`
// channels taken in, or (a bomb, `expected` < 0) a cap's refusal.
Outcome playlist_end(
    Program &p, TempHome &home, LoopbackServer &server, qint64 expected, int bound_ms)
{
    Outcome out;
    p.wait_for(
        [&] {
            if (out.from_s < 0 && asked(server, "/list.m3u"))
                out.from_s = p.seconds();
            const QString error
                = settings_value(home, "savedPlaylists/Bench/cache_last_error").toString();
            const qint64 count
                = settings_value(home, "savedPlaylists/Bench/cache_channels").toInteger();
            if (!error.isEmpty()) {
                out.how = error;
                out.ended = expected < 0 && bench::cap_refusal(error);
            } else if (count > 0) {
                out.how = QStringLiteral("loaded %1 channels").arg(count);
                out.ended = count == expected;
                if (!out.ended)
                    out.how += expected < 0 ? QStringLiteral(", the cap let it in")
                                            : QStringLiteral(", not %1").arg(expected);
            }
            out.to_s = p.seconds();
            return !out.how.isEmpty();
        },
        bound_ms);
    return out;
}

// The guide of the playlist reopened at start, to its line on the output: the
// index of `expected_keys` channels ready, or (a bomb, `expected_keys` < 0) a
// cap's refusal. A playlist that failed brings no guide.
Outcome guide_end(
    Program &p, TempHome &home, LoopbackServer &server, qint64 expected_keys, int bound_ms)
{
    static const QRegularExpression ready(
        QStringLiteral("Index ready for .*: (\\d+) channel keys"));
    Outcome out;
    p.wait_for(
        [&] {
            if (out.from_s < 0 && asked(server, "/guide.xml.gz"))
                out.from_s = p.seconds();
            const QString failed
                = settings_value(home, "savedPlaylists/Bench/cache_last_error").toString();
            if (!failed.isEmpty()) {
                out.how = QStringLiteral("the playlist failed: ") + failed;
                return true;
            }
            for (const char *mark :
                { "[EPG] Index ready", "[EPG] Index error", "[EPG] Failed to fetch" }) {
                const qsizetype at = p.output().indexOf(QLatin1String(mark));
                if (at < 0)
                    continue;
                out.how = p.output().mid(at).section('\n', 0, 0).left(300);
                out.to_s = p.seconds();
                const QRegularExpressionMatch keys = ready.match(out.how);
                if (keys.hasMatch()) {
                    out.ended = keys.captured(1).toLongLong() == expected_keys;
                    if (!out.ended)
                        out.how += expected_keys < 0
                            ? QStringLiteral(": the cap let it in")
                            : QStringLiteral(": not %1 channel keys").arg(expected_keys);
                } else {
                    out.ended = expected_keys < 0 && bench::cap_refusal(out.how);
                }
                return true;
            }
            return false;
        },
        bound_ms);
    return out;
}

// The text of the first message box the program showed after `mark`, or "".
QString box_text(const Program &p, qint64 mark)
{
    const QString after = p.output_since(mark);
    const qsizetype at = after.indexOf(QLatin1String("[BOX] "));
    return at < 0 ? QString() : after.mid(at + 6, 600).simplified();
}

// The number of rows the sidebar held when its last fill after `mark` ended,
// or -1 when none ended.
qint64 rows_filled(const Program &p, qint64 mark)
{
    static const QRegularExpression filled(QStringLiteral("\\[SIDEBAR\\] rows filled: (\\d+)"));
    qint64 rows = -1;
    for (QRegularExpressionMatchIterator it = filled.globalMatch(p.output_since(mark));
         it.hasNext();)
        rows = it.next().captured(1).toLongLong();
    return rows;
}

// The playlist the guide cases open: one channel, which the guide names.
const QByteArray ONE_CHANNEL
    = "#EXTM3U\n#EXTINF:-1 tvg-id=\"ch1.example\",Channel 1\nhttp://127.0.0.1:9/1\n";

// Serves a one-channel playlist and, through `serve`, its guide at
// /guide.xml.gz; names the playlist in the settings as the one reopened at start.
Case::Prepare guide_source(const std::function<void(LoopbackServer &, QTemporaryDir &)> &serve)
{
    return [serve](LoopbackServer &server, TempHome &home, QTemporaryDir &dir) {
        serve(server, dir);
        server.route("/list.m3u", { .body = ONE_CHANNEL });
        write_settings(
            home, playlist_settings(server.url("/list.m3u"), server.url("/guide.xml.gz")));
    };
}

// A guide written as a gzip file of 500 channels x `days` x 24 programmes.
Case::Prepare guide_file(int days)
{
    return guide_source([days](LoopbackServer &server, QTemporaryDir &dir) {
        const QString path = dir.filePath("guide.xml.gz");
        guidegen::write_guide(path, bench::inputs::guide(days));
        server.serve_file("/guide.xml.gz", path, "application/gzip");
    });
}

// The index keys of the guides' 500 channels (bench::inputs::guide): each
// under its id and under its name.
constexpr qint64 GUIDE_KEYS = 2 * 500;

Outcome indexed(Program &p, TempHome &home, LoopbackServer &server)
{
    return guide_end(p, home, server, GUIDE_KEYS, 600000);
}

Outcome guide_refused(Program &p, TempHome &home, LoopbackServer &server)
{
    return guide_end(p, home, server, -1, 600000);
}

QJsonObject xtream_settings(const LoopbackServer &server)
{
    const QJsonObject account { { "name", "Bench" }, { "username", "u" }, { "password", "p" },
        { "server", server.url("/").chopped(1) } };
    return { { "lastPlaylistType", "xtream" }, { "lastXtreamAccount", account },
        { "xtreamAccounts", QJsonArray { account } } };
}

// Xtream answers by action: the test's input for `big`, one category otherwise.
void serve_xtream(
    LoopbackServer &server, const QByteArray &big, const LoopbackServer::Response &answer)
{
    server.route("/player_api.php", [big, answer](const LoopbackServer::Request &r) {
        if (r.query.contains("action=" + big))
            return answer;
        if (r.query.contains("_categories"))
            return LoopbackServer::Response { .body
                = R"([{"category_id":"12","category_name":"Films","parent_id":0}])",
                .content_type = "application/json" };
        return LoopbackServer::Response { .body = "[]", .content_type = "application/json" };
    });
}

// Opens the account's root (the box saying its password stays in memory
// closed) and clicks a row of it.
bool open_root_row(Program &p, int row)
{
    if (p.main_window().isEmpty() || !p.dismiss(QStringLiteral("Passwords Not Stored")))
        return false;
    p.click(ROW_X, FIRST_ROW_Y + row * ROW_H);
    return true;
}

// Once the program asked for `action` (the load's start): until a message box
// stands beside the window, the sidebar's fill ended, or the program went
// idle. A box ends the load of a bomb (`expected_rows` < 0) when a cap's
// refusal is its text; `expected_rows` rows filled end any other load.
Outcome xtream_end(Program &p, LoopbackServer &server, const QByteArray &action,
    qint64 expected_rows, int bound_ms)
{
    Outcome out;
    QElapsedTimer waited;
    waited.start();
    const qint64 mark = p.mark();
    if (!p.wait_for([&] { return asked(server, "/player_api.php", action); }, 30000))
        return failed(QStringLiteral("the program did not ask for ") + action);
    out.from_s = p.seconds();
    qint64 rows = -1;
    const bool came = p.wait_idle(bound_ms - int(waited.elapsed()), [&] {
        rows = rows_filled(p, mark);
        return !p.boxes().isEmpty() || !box_text(p, mark).isEmpty() || rows >= 0;
    });
    out.to_s = p.seconds();
    const QString box = box_text(p, mark);
    if (!box.isEmpty()) {
        out.how = QStringLiteral("refused: box \"%1\"").arg(box);
        out.ended = expected_rows < 0 && bench::cap_refusal(box);
    } else if (rows >= 0) {
        out.how = QStringLiteral("%1 rows filled").arg(rows);
        out.ended = expected_rows >= 0 && rows >= expected_rows;
        if (!out.ended)
            out.how += expected_rows < 0 ? QStringLiteral(", the cap let it in")
                                         : QStringLiteral(", not %1").arg(expected_rows);
    } else {
        out.how
            = came ? QStringLiteral("the program went idle with no rows and no box") : QString();
    }
    return out;
}

// Serves a playlist and names it in the settings as the one reopened at start.
Case::Prepare playlist_source(
    const std::function<LoopbackServer::Response(const LoopbackServer &)> &make)
{
    return [make](LoopbackServer &server, TempHome &home, QTemporaryDir &) {
        server.route("/list.m3u", make(server));
        write_settings(home, playlist_settings(server.url("/list.m3u")));
    };
}

LoopbackServer::Response playlist_200k(const LoopbackServer &server)
{
    return bench::inputs::playlist(200000, server.url("").toUtf8());
}

Outcome reopened(Program &p, TempHome &home, LoopbackServer &server)
{
    return playlist_end(p, home, server, 200000, 300000);
}

Outcome playlist_refused(Program &p, TempHome &home, LoopbackServer &server)
{
    return playlist_end(p, home, server, -1, 300000);
}

// LIVE TV clicked on the root of an account whose categories answer is
// `answer`, which lists `rows` categories.
Case live_categories(const char *name, const LoopbackServer::Response &answer, qint64 rows)
{
    return { name, 300,
        [answer](LoopbackServer &server, TempHome &home, QTemporaryDir &) {
            serve_xtream(server, "get_live_categories", answer);
            write_settings(home, xtream_settings(server));
        },
        [rows](Program &p, TempHome &, LoopbackServer &server) {
            if (!open_root_row(p, LIVE_TV_ROW))
                return failed(QStringLiteral("the account's root did not show"));
            return xtream_end(p, server, "get_live_categories", rows, 300000);
        } };
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> table {
        { "xtream_categories_bomb", 300,
            [](LoopbackServer &server, TempHome &home, QTemporaryDir &) {
                serve_xtream(server, "get_live_categories", bench::inputs::categories_bomb());
                write_settings(home, xtream_settings(server));
            },
            [](Program &p, TempHome &, LoopbackServer &server) {
                if (!open_root_row(p, LIVE_TV_ROW))
                    return failed(QStringLiteral("the account's root did not show"));
                return xtream_end(p, server, "get_live_categories", -1, 300000);
            } },
        live_categories(
            "xtream_long_category_name", bench::inputs::long_category_names(1, 200000000), 1),
        live_categories("xtream_2000_long_category_names",
            bench::inputs::long_category_names(2000, 100000), 2000),
        { "xtream_200k_films", 300,
            [](LoopbackServer &server, TempHome &home, QTemporaryDir &) {
                serve_xtream(server, "get_vod_streams",
                    bench::inputs::films(200000, server.url("").toUtf8()));
                write_settings(home, xtream_settings(server));
            },
            [](Program &p, TempHome &, LoopbackServer &server) {
                if (!open_root_row(p, MOVIES_ROW))
                    return failed(QStringLiteral("the account's root did not show"));
                // The one category is a row of its own, not a fill: the step
                // ended once the program went idle without a box.
                const qint64 mark = p.mark();
                if (!p.wait_for(
                        [&] { return asked(server, "/player_api.php", "get_vod_categories"); },
                        30000))
                    return failed(QStringLiteral("the program did not ask for the categories"));
                if (!p.wait_idle(60000, [&] { return !p.boxes().isEmpty(); })
                    || !p.boxes().isEmpty())
                    return failed(QStringLiteral("the categories did not show: ")
                        + (box_text(p, mark).isEmpty() ? QStringLiteral("no idle window")
                                                       : box_text(p, mark)));
                p.click(ROW_X, FIRST_ROW_Y); // its one category
                return xtream_end(p, server, "get_vod_streams", 200000, 300000);
            } },
        // Just under the playlist's byte cap of 1 GiB.
        { "playlist_bomb", 300, playlist_source([](const LoopbackServer &) {
             return bench::inputs::playlist_bomb((1LL << 30) - 64);
         }),
            playlist_refused },
        { "playlist_200k", 300, playlist_source(playlist_200k), reopened },
        { "playlist_200k_opened", 300, playlist_source(playlist_200k),
            [](Program &p, TempHome &home, LoopbackServer &server) {
                const Outcome loaded = reopened(p, home, server);
                if (!loaded.ended)
                    return loaded;
                if (!p.wait_idle(60000) || p.main_window().isEmpty())
                    return failed(loaded.how + QStringLiteral(", then no idle window"));
                // From the click: the category's rows, filled a step at a time.
                const qint64 mark = p.mark();
                Outcome opened;
                opened.from_s = p.seconds();
                p.click(ROW_X, FIRST_ROW_Y + GROUP_ROW * ROW_H);
                qint64 rows = -1;
                p.wait_idle(300000, [&] {
                    rows = rows_filled(p, mark);
                    return rows >= 0 || !p.boxes().isEmpty();
                });
                opened.to_s = p.seconds();
                opened.ended = rows >= 200000;
                opened.how = loaded.how
                    + (rows >= 0 ? QStringLiteral(", its category opened: %1 rows").arg(rows)
                                 : QStringLiteral(", its category did not fill"));
                return opened;
            } },
        { "guide_bomb", 600, guide_file(1000), guide_refused },
        { "guide_dense_bomb", 600,
            // Under the guide's byte cap, so that its programmes are counted.
            guide_source([](LoopbackServer &server, QTemporaryDir &) {
                server.route(
                    "/guide.xml.gz", bench::inputs::dense_guide_bomb((1LL << 30) - (1 << 20)));
            }),
            guide_refused },
        { "guide_3m", 600, guide_file(250), indexed },
    };
    return table;
}

} // namespace

int main(int argc, char **argv)
{
    if (!bench::ensure_x_display(argc, argv))
        return 1;
    QCoreApplication app(argc, argv);
    const QString binary
        = QDir(QCoreApplication::applicationDirPath()).filePath("../bin/tarkel-player");
    const QString filter = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!QFileInfo(binary).isExecutable()) {
        bench::figure_error("window_idle_mb", "no tarkel-player beside the benchmarks");
        return 1;
    }

    long idle_kib = -1;
    {
        TempHome home;
        Program p(binary, home);
        // Settled once two spells of 2 s take the same processor time
        // (within 5% of a core): start-up is over, the placeholder plays on.
        const double tolerance = 0.05 * double(sysconf(_SC_CLK_TCK));
        QElapsedTimer settling;
        settling.start();
        if (!p.main_window().isEmpty()) {
            double before = p.cpu_rate(2000);
            while (p.running() && settling.elapsed() < 60000) {
                const double now = p.cpu_rate(2000);
                if (std::abs(now - before) <= tolerance) {
                    Program::idle_ticks_per_s = now;
                    idle_kib = p.rss_kib();
                    break;
                }
                before = now;
            }
        }
    }
    if (idle_kib < 0) {
        bench::figure_error("window_idle_mb", "the window did not show and settle within 60 s");
        return 1;
    }
    bench::figure("window_idle_mb", double(idle_kib) / MB, "MB");

    for (const Case &c : cases()) {
        if (!QString::fromUtf8(c.name).contains(QRegularExpression(filter)))
            continue;
        const QByteArray peak_name = QByteArray("window_") + c.name + "_peak_mb";
        const QByteArray load_name = QByteArray("window_") + c.name + "_load_s";
        LoopbackServer server;
        TempHome home;
        QTemporaryDir dir;
        c.prepare(server, home, dir);
        Program p(binary, home);
        const Outcome outcome = c.load(p, home, server);
        // What the window does with the outcome (rows made a step at a time)
        // counts too.
        if (outcome.ended)
            p.wait_idle(60000);
        if (!qEnvironmentVariableIsEmpty("BENCH_WINDOW_SHOTS"))
            run_tool("import",
                { "-window", "root",
                    qEnvironmentVariable("BENCH_WINDOW_SHOTS") + "/" + c.name + ".png" });
        const long peak = std::max(p.max_rss_kib(), p.hwm_kib());
        std::printf("%s: %s\n", c.name, qPrintable(outcome.how));
        QString why;
        if (!outcome.ended)
            why = !outcome.how.isEmpty() ? outcome.how
                : !p.running()           ? QStringLiteral("the program ended before the load did")
                               : QStringLiteral("load did not end within %1 s (peak so far %2 MB)")
                                     .arg(c.bound_s)
                                     .arg(double(peak - idle_kib) / MB, 0, 'f', 0);
        else if (outcome.from_s < 0)
            why = QStringLiteral("the program's request was never seen");
        if (!why.isEmpty()) {
            bench::figure_errors({ peak_name.constData(), load_name.constData() },
                why.simplified().toUtf8().constData());
            continue;
        }
        bench::figure(peak_name.constData(), double(peak - idle_kib) / MB, "MB");
        bench::figure(load_name.constData(), outcome.to_s - outcome.from_s, "s");
    }
    return 0;
}
