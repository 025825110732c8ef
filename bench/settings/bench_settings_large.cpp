// A settings file with a very large favourites list (stream addresses of two
// accounts, as added from a provider's channel list): the time of loading it
// and of one save after a small change, for each list length given on the
// command line (default 100000 and 1000000 entries; two million favourites
// as objects are past the values a settings file may hold).
//
// Then, at a 20 MB and a 200 MB file as the program writes it, each in a
// fresh child process: the peak memory of loading it and saving one change,
// above the process before the load, and its multiple of the file's size.
// At 200 MB the real program as well, on an X display (Xvfb when none is
// set): the time until its window shows, SIGTERM to exit right then (the
// start-up's own save still to come) and once that save is done, and its
// peak memory against the file's size.
//
// Last, the real program on a settings file whose first favourite, recent
// entry and last channel are each named by 50 million letters: the time
// until its window shows, from the click on "Favorite Streams" until the
// window answers with the view drawn (it is titled "Favorites", and the
// Backspace pressed then steps back out of it), from SIGTERM then to its end,
// and its peak memory above the same program's on an empty settings file.
//
// Then the real program on a settings file that is no regular file within
// the size cap, a good backup beside it: a named pipe nobody writes, a link
// to /dev/zero, 2 GB of NUL bytes (a broken disk). The time until its window
// shows with the "Settings Restored" box, the damaged file kept aside and
// the backup in its place, and the program's peak memory.
//
// Last, the real program on a settings file of 1,000,003 favourites written
// on one line (about 85 MB, as a script makes it), the first of them a clip
// on disk, against the same program on a file of that one favourite: the
// time until its window shows, its peak memory once the start-up's save is
// done, from the click on "Favorite Streams" until the view is titled
// "Favorites" and until all its rows are in and laid out (drawn, and found
// under a click), the longest the window did not answer in that time and at
// least the view's first 3 s (0 for under the stall watchdog's 100 ms), with
// the same of the one favourite's run (the window's own pauses), and its
// peak memory once a double click on the first row played the clip and the
// save of the recent and last channel that follows is done. The program's
// debug output, line by line, says when.
//
//   settings_<size>_peak_MB, settings_<size>_peak_x_file
//   settings_program_200mb_window_s, settings_program_200mb_sigterm_at_window_s,
//   settings_program_200mb_sigterm_settled_s, settings_program_200mb_peak_MB,
//   settings_program_200mb_peak_x_file
//   settings_program_50m_name_window_s, settings_program_50m_name_favourites_s,
//   settings_program_50m_name_sigterm_s, settings_program_50m_name_peak_above_empty_MB
//   settings_program_{fifo,device,2gb_nul}_window_s, settings_program_{…}_peak_MB
//   settings_program_1m_favourites_window_s,
//   settings_program_1m_favourites_start_peak_above_one_MB,
//   settings_program_1m_favourites_view_s, settings_program_1m_favourites_list_s,
//   settings_program_1m_favourites_longest_stall_ms,
//   settings_program_one_favourite_longest_stall_ms,
//   settings_program_1m_favourites_play_peak_above_one_MB

#include "bench_common.h"
#include "bench_program.h"
#include "clips.h"
#include "config_json.h"
#include "config_keys.h"
#include "config_store.h"
#include "file_contents.h"
#include "temp_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <malloc.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

using settings::ConfigStore;
using settings::Json;

namespace {

double ms_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Favourites as objects, or as bare addresses (the short form older
// versions and hand-made files use).
Json document_with_favorites(long n, bool bare, bool own_users)
{
    Json doc = Json::object();
    doc["theme"] = "dark";
    doc["volume"] = 65.0;
    doc["xtreamAccounts"]
        = Json::array({ { { "name", "Provider" }, { "server", "http://iptv.example.com:8080" },
            { "username", "user" }, { "password", "secret" } } });
    Json favorites = Json::array();
    for (long i = 0; i < n; ++i) {
        const std::string id = std::to_string(i);
        const std::string user = own_users ? "user" + id : i % 2 ? "user" : "other";
        const std::string url
            = "http://iptv.example.com:8080/live/" + user + "/secret/" + id + ".ts";
        if (bare) {
            favorites.push_back(url);
            continue;
        }
        favorites.push_back({ { "url", url }, { "name", "Favourite channel " + id },
            { "category", "News" }, { "logo", "https://logos.example.com/" + id + ".png" } });
    }
    doc["favorites"] = std::move(favorites);
    return doc;
}

// `clear`: the file holds the passwords in clear, as written by hand or by
// an older version; the save moves them to the credential store.
void run(long n, bool bare, bool clear, bool own_users)
{
    QTemporaryDir dir;
    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    ConfigStore::Options o;
    o.config_dir = dir.path();
    o.credentials = creds;
    bool prepared = false;
    if (clear) {
        QFile f(QDir(dir.path()).filePath(QLatin1String(settings::CONFIG_FILE_NAME)));
        prepared = f.open(QIODevice::WriteOnly)
            && f.write(settings::dump_json(document_with_favorites(n, bare, own_users))) >= 0;
    } else {
        // The first save files the passwords and masks the addresses.
        ConfigStore first(o);
        first.load();
        first.replace_config(document_with_favorites(n, bare, own_users));
        prepared = first.save(true);
    }
    // The peak of the load and save alone: what the set-up (the document
    // built, the first save) or an earlier, larger run held is given back
    // first.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    ConfigStore store(o);
    auto t0 = std::chrono::steady_clock::now();
    store.load();
    const double load_ms = ms_since(t0);
    // A load that did not take in the list did not load what it is timed for.
    const auto favourites = store.config().find("favorites");
    const bool loaded = favourites != store.config().end() && favourites->is_array()
        && long(favourites->size()) == n;
    store.update_value("volume", 40.0);
    t0 = std::chrono::steady_clock::now();
    const bool written = store.save();
    const double save_ms = ms_since(t0);
    const double mb = double(QFileInfo(store.config_path()).size()) / (1024.0 * 1024.0);
    const std::string tag
        = n % 1000000 == 0 ? std::to_string(n / 1000000) + "m" : std::to_string(n / 1000) + "k";
    const std::string name = tag + (bare ? "_bare" : "") + (clear ? "_clear" : "")
        + (own_users ? "_users" : "") + "_favourites_ms";
    std::printf("%ld favourites, %.1f MB, written %d\n", n, mb, written ? 1 : 0);
    const char *why = !prepared ? "the settings file could not be written"
        : !loaded               ? "the load did not take in the list"
                                : nullptr;
    const bench::Value load = why ? bench::Value::failed(why) : bench::Value(load_ms);
    const bench::Value save = !load.ok() ? load
        : written                        ? bench::Value(save_ms)
                                         : bench::Value::failed("the save failed");
    bench::figure(("settings_load_" + name).c_str(), load, "ms");
    bench::figure(("settings_save_" + name).c_str(), save, "ms");
    bench::figure(("settings_peak_rss_" + tag + (bare ? "_bare" : "") + (clear ? "_clear" : "")
                      + (own_users ? "_users" : "") + "_MB")
                      .c_str(),
        save.ok() ? bench::Value(double(bench::status_kib("VmHWM")) / 1024.0) : save, "MB");
}

constexpr double MB = 1024.0 * 1024.0;

// The file as the program writes it for an account whose password the
// credential store keeps: favourites of its streams, masked; `count` is set
// to the number of favourites.
QByteArray file_of_size(qint64 bytes, long *count = nullptr)
{
    const auto doc_of = [](long n) {
        Json doc = Json::object();
        doc["theme"] = "dark";
        doc["volume"] = 65.0;
        doc["muted"] = false;
        doc["xtreamAccounts"]
            = Json::array({ { { "name", "Provider" }, { "server", "http://iptv.example.com:8080" },
                { "username", "user" }, { "password", "" } } });
        Json favorites = Json::array();
        for (long i = 0; i < n; ++i) {
            const std::string id = std::to_string(i);
            favorites.push_back(
                { { "url", "http://iptv.example.com:8080/live/user/***/" + id + ".ts" },
                    { "name", "Channel " + id }, { "category", "News" }, { "logo", "" },
                    { "account", "Provider" } });
        }
        doc["favorites"] = std::move(favorites);
        return settings::dump_json(doc);
    };
    const long sample = 10000;
    const double per_entry = double(doc_of(sample).size()) / double(sample);
    const long n = long(double(bytes) / per_entry);
    if (count)
        *count = n;
    return doc_of(n);
}

void reset_peak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// In the child: loads the settings folder's file and saves one change;
// prints "PEAK <KiB above the start> <load ms> <save ms>". A load that did
// not take in the file's `favourites` (a file the store could not read is
// put aside and the defaults load) measured nothing: status 2.
int measure(const QString &dir, long favourites)
{
    ConfigStore::Options o;
    o.config_dir = dir;
    o.credentials = std::make_shared<settings::MemoryCredentialStore>();
    ConfigStore store(o);
    malloc_trim(0);
    reset_peak();
    const long start_kib = bench::status_kib("VmRSS");
    auto t0 = std::chrono::steady_clock::now();
    store.load();
    const double load_ms = ms_since(t0);
    const auto list = store.config().find("favorites");
    const long loaded = list != store.config().end() && list->is_array() ? long(list->size()) : -1;
    if (loaded != favourites) {
        std::fprintf(stderr, "the load took in %ld favourites, not %ld\n", loaded, favourites);
        return 2;
    }
    store.update_value("volume", 40.0);
    t0 = std::chrono::steady_clock::now();
    const bool written = store.save();
    const double save_ms = ms_since(t0);
    if (!written)
        return 1;
    std::printf("PEAK %ld %.0f %.0f\n", bench::status_kib("VmHWM") - start_kib, load_ms, save_ms);
    return 0;
}

void store_peak(const char *tag, qint64 bytes)
{
    const std::string name = std::string("settings_") + tag;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QLatin1String(settings::CONFIG_FILE_NAME));
    long favourites = 0;
    {
        QFile f(path);
        const QByteArray text = file_of_size(bytes, &favourites);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
            bench::figure_error((name + "_peak_MB").c_str(), "the settings file was not written");
            return;
        }
    }
    malloc_trim(0);
    const double file_mb = double(QFileInfo(path).size()) / MB;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        { "--measure", dir.path(), QString::number(favourites) });
    if (!child.waitForFinished(bench::WAIT_LIMIT_MS)) {
        child.kill();
        child.waitForFinished(5000);
    }
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0
        || f.value(0) != "PEAK") {
        const char *why = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 2
            ? "the load did not take in the favourites"
            : "the load or the save failed";
        bench::figure_errors({ (name + "_peak_MB").c_str(), (name + "_peak_x_file").c_str() }, why);
        return;
    }
    const double peak_mb = f.value(1).toDouble() / 1024.0;
    std::printf("%.1f MB file: load %s ms, save %s ms\n", file_mb, f.value(2).constData(),
        f.value(3).constData());
    bench::figure((name + "_peak_MB").c_str(), peak_mb, "MB");
    bench::figure((name + "_peak_x_file").c_str(), peak_mb / file_mb, "x");
}

// Starts the program with this process's environment, its errors shown here.
bool start_program(QProcess &player)
{
    player.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.start(QStringLiteral(TARKEL_PLAYER_BIN), {});
    return player.waitForStarted();
}

// The processor time process `pid` used so far, in seconds; -1 when unread.
double cpu_seconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // Fields after the command name, which may hold blanks: utime is 14th, stime 15th.
    const QList<QByteArray> rest = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return double(rest.value(11).toLongLong() + rest.value(12).toLongLong())
        / double(sysconf(_SC_CLK_TCK));
}

quint64 inode_of(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

// Starts the program on the 200 MB file and ends it with SIGTERM, at once
// when its window shows or once the start-up is over.
// Returns false when a step failed (its figures say why).
bool program_run(bool settled, const QByteArray &text)
{
    const char *exit_name = settled ? "settings_program_200mb_sigterm_settled_s"
                                    : "settings_program_200mb_sigterm_at_window_s";
    TempHome home;
    if (!home.write_settings(text)) {
        bench::figure_error(exit_name, "the settings file was not written");
        return false;
    }
    const QString path = QDir(home.configDir()).filePath(QLatin1String(settings::CONFIG_FILE_NAME));
    const double file_mb = double(QFileInfo(path).size()) / MB;
    const quint64 first_inode = inode_of(path);
    QProcess player;
    QElapsedTimer clock;
    clock.start();
    if (!start_program(player)) {
        bench::figure_error(exit_name, "the program did not start");
        return false;
    }
    const qint64 pid = player.processId();
    long peak_kib = 0;
    const auto sample = [&] { peak_kib = std::max(peak_kib, bench::status_kib(pid, "VmHWM")); };
    while (bench::program_window(pid).isEmpty()) {
        if (player.state() != QProcess::Running || clock.elapsed() > 300000) {
            bench::figure_error(exit_name, "the window never showed");
            player.kill();
            player.waitForFinished();
            return false;
        }
        sample();
        QThread::msleep(100);
    }
    if (!settled)
        bench::figure("settings_program_200mb_window_s", double(clock.elapsed()) / 1000.0, "s");
    if (settled) {
        // Settled: the start-up's save replaced the file (a new inode) and
        // ended, or, for a start-up that has nothing to write, the program
        // has written nothing and gone quiet (under half a core for 3 s, which
        // a save of this file is not) at least 20 s after its window showed.
        // Which of the two came is said; a program that neither saved nor
        // went quiet is no settled start.
        QElapsedTimer since_window;
        since_window.start();
        const QString lock
            = QDir(home.configDir()).filePath(QLatin1String(settings::CONFIG_LOCK_NAME));
        QElapsedTimer spell;
        spell.start();
        double spell_cpu = cpu_seconds(pid);
        bool quiet = false;
        while (inode_of(path) == first_inode || QFileInfo::exists(lock)) {
            if (spell.elapsed() >= 3000) {
                const double now = cpu_seconds(pid);
                quiet = now >= 0 && (now - spell_cpu) * 1000.0 / double(spell.elapsed()) < 0.5;
                spell_cpu = now;
                spell.restart();
            }
            if (inode_of(path) == first_inode && !QFileInfo::exists(lock) && quiet
                && since_window.elapsed() > 20000)
                break;
            const char *why = player.state() != QProcess::Running ? "the program ended"
                : clock.elapsed() > 300000 ? "the program neither saved nor went quiet"
                                           : nullptr;
            if (why) {
                bench::figure_errors({ exit_name, "settings_program_200mb_peak_MB",
                                         "settings_program_200mb_peak_x_file" },
                    why);
                player.kill();
                player.waitForFinished();
                return false;
            }
            sample();
            QThread::msleep(100);
        }
        std::printf("settled %.1f s after the window showed: %s\n",
            double(since_window.elapsed()) / 1000.0,
            inode_of(path) != first_inode ? "the start-up's save replaced the file"
                                          : "nothing written, the program quiet");
        QThread::msleep(3000);
    }
    sample();
    if (player.state() != QProcess::Running) {
        bench::figure_error(exit_name, "the program ended before its SIGTERM");
        return false;
    }
    ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer exit_clock;
    exit_clock.start();
    while (!player.waitForFinished(50) && exit_clock.elapsed() < 120000)
        sample();
    const double exit_s = double(exit_clock.elapsed()) / 1000.0;
    if (player.state() != QProcess::NotRunning) {
        player.kill();
        player.waitForFinished(5000);
        bench::figure_error(exit_name, "the program did not end within 120 s of its SIGTERM");
        return false;
    }
    if (player.exitStatus() != QProcess::NormalExit || player.exitCode() != 0) {
        bench::figure_error(exit_name, "the program did not end normally");
        return false;
    }
    bench::figure(exit_name, exit_s, "s");
    if (settled) {
        bench::figure("settings_program_200mb_peak_MB", double(peak_kib) / 1024.0, "MB");
        bench::figure(
            "settings_program_200mb_peak_x_file", double(peak_kib) / 1024.0 / file_mb, "x");
    }
    return true;
}

// The window's title as the X server has it; "" when unread.
// The window's title, or none when xdotool could not read it.
std::optional<QString> window_title(const QString &id)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), { "getwindowname", id });
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The first row of the sidebar when no source is loaded ("Favorite
// Streams"), in the window's coordinates.
constexpr int FIRST_ROW_X = 60;
constexpr int FIRST_ROW_Y = 121;

// Runs the program on `text` until its window shows and, with `open_view`,
// until the favourites view opened from its row and the program went quiet;
// then SIGTERM. Returns false when a step failed (its figures say why);
// `peak_kib` is the program's peak memory.
bool long_name_run(const QByteArray &text, bool open_view, long *peak_kib)
{
    const std::initializer_list<const char *> names = { "settings_program_50m_name_window_s",
        "settings_program_50m_name_favourites_s", "settings_program_50m_name_sigterm_s",
        "settings_program_50m_name_peak_above_empty_MB" };
    TempHome home;
    if (!home.write_settings(text)) {
        bench::figure_errors(names, "the settings file was not written");
        return false;
    }
    bench::WatchedProgram player(QStringLiteral(TARKEL_PLAYER_BIN));
    const auto fail = [&](const char *why) {
        bench::figure_errors(names, why);
        return false;
    };
    if (!player.started())
        return fail("the program did not start");
    const QString window = player.wait_for_window();
    if (window.isEmpty())
        return fail("the window never showed");
    const double window_s = player.elapsed_s();
    // Settled: what the start-up does right after the window shows.
    player.settle(3000);
    double favourites_s = 0;
    if (open_view) {
        QProcess::execute(QStringLiteral("xdotool"),
            { "mousemove", "--window", window, QString::number(FIRST_ROW_X),
                QString::number(FIRST_ROW_Y), "click", "1" });
        QElapsedTimer since_click;
        since_click.start();
        for (;;) {
            const std::optional<QString> title = window_title(window);
            if (!title)
                return fail("the window's title could not be read");
            if (*title == QLatin1String("Favorites"))
                break;
            if (!player.running() || since_click.elapsed() > 30000)
                return fail("the click did not open Favorite Streams");
            QThread::msleep(20);
        }
        // Open and answering: Backspace, which steps back out of the view,
        // is handled once the view's rows are drawn.
        QProcess::execute(QStringLiteral("xdotool"), { "key", "BackSpace" });
        for (;;) {
            const std::optional<QString> title = window_title(window);
            if (!title)
                return fail("the window's title could not be read");
            if (*title != QLatin1String("Favorites"))
                break;
            player.sample();
            if (!player.running() || since_click.elapsed() > 300000)
                return fail("the window did not answer within 300 s of the click");
            QThread::msleep(20);
        }
        favourites_s = double(since_click.elapsed()) / 1000.0;
    }
    const char *why = nullptr;
    const double exit_s = player.terminate(&why);
    if (why)
        return fail(why);
    *peak_kib = player.peak_kib();
    if (open_view) {
        bench::figure("settings_program_50m_name_window_s", window_s, "s");
        bench::figure("settings_program_50m_name_favourites_s", favourites_s, "s");
        bench::figure("settings_program_50m_name_sigterm_s", exit_s, "s");
    }
    return true;
}

void long_names()
{
    long empty_kib = 0;
    if (!long_name_run(R"({"startupAction": "none"})", false, &empty_kib))
        return;
    const std::string name(50000000, 'N');
    Json doc = Json::object();
    doc["startupAction"] = "none";
    doc["favorites"] = Json::array({ { { "url", "http://127.0.0.1:9/a.ts" }, { "name", name },
        { "category", "" }, { "logo", "" } } });
    doc["recentChannels"]
        = Json::array({ { { "name", name }, { "url", "http://127.0.0.1:9/a.ts" } } });
    doc["lastChannel"] = { { "name", name }, { "url", "http://127.0.0.1:9/a.ts" } };
    long peak_kib = 0;
    if (long_name_run(settings::dump_json(doc), true, &peak_kib))
        bench::figure("settings_program_50m_name_peak_above_empty_MB",
            double(peak_kib - empty_kib) / 1024.0, "MB");
}

// One run of the program on a settings file of `kind` (put_unreadable_file)
// beside a good backup; figures named settings_program_<tag>_….
void damaged_run(const char *kind, const std::string &tag)
{
    const std::string window_name = "settings_program_" + tag + "_window_s";
    const std::string peak_name = "settings_program_" + tag + "_peak_MB";
    const auto fail = [&](const char *why) {
        bench::figure_errors({ window_name.c_str(), peak_name.c_str() }, why);
    };
    TempHome home;
    const QDir dir(home.configDir());
    const QByteArray backup = R"({"startupAction": "none", "theme": "dark", "volume": 30.0})";
    if (!home.write_settings("{}") || !write_file_bytes(dir.filePath("config.bak"), backup)
        || !put_unreadable_file(QString::fromLatin1(kind),
            dir.filePath(QLatin1String(settings::CONFIG_FILE_NAME)), 2LL * 1024 * 1024 * 1024))
        return fail("the settings folder was not set up");
    QProcess player;
    QElapsedTimer clock;
    clock.start();
    if (!start_program(player))
        return fail("the program did not start");
    const qint64 pid = player.processId();
    long peak_kib = 0;
    const auto sample = [&] { peak_kib = std::max(peak_kib, bench::status_kib(pid, "VmHWM")); };
    const auto end = [&] {
        player.kill();
        player.waitForFinished();
    };
    while (bench::program_window(pid).isEmpty()
        || bench::program_window(pid, "Settings Restored").isEmpty()) {
        if (player.state() != QProcess::Running || clock.elapsed() > 300000) {
            end();
            return fail("the window and its box never showed");
        }
        sample();
        QThread::msleep(50);
    }
    const double window_s = double(clock.elapsed()) / 1000.0;
    sample();
    end();
    const QStringList kept
        = dir.entryList({ QStringLiteral("config.corrupt-*") }, QDir::Files | QDir::System);
    // The program may have saved since, over the backup's copy.
    bool restored = false;
    try {
        const Json now = settings::parse_json(read_file_bytes(dir.filePath("config.json")));
        restored = now.is_object() && now.value("theme", "") == "dark";
    } catch (const std::exception &) {
    }
    if (kept.size() != 1 || !restored)
        return fail("the damaged file was not kept aside with the backup in its place");
    bench::figure(window_name.c_str(), window_s, "s");
    bench::figure(peak_name.c_str(), double(peak_kib) / 1024.0, "MB");
}

void damaged_runs()
{
    damaged_run("named pipe", "fifo");
    damaged_run("link to a device", "device");
    damaged_run("2 GB of NUL bytes", "2gb_nul");
}

// The settings file of the million favourites, as a script writes it: on
// one line, the first a clip on disk; `count` 1 for the file of the clip
// alone.
QByteArray favourites_file(const QString &clip, long count)
{
    QByteArray text = R"({"startupAction": "none", "volume": 50.0, "favorites": [)";
    text.reserve(90 * count + 200);
    text += R"({"url": ")" + QUrl::fromLocalFile(clip).toEncoded() + R"(", "name": "Clip", )"
        + R"("category": "News"})";
    for (long i = 1; i < count; ++i) {
        const QByteArray id = QByteArray::number(qlonglong(i));
        text += R"(,{"url":"http://tv.example.com/live/)" + id + R"(.ts","name":"Channel )" + id
            + R"(","category":"News"})";
    }
    return text + "]}";
}

// The least time after the click whose pauses are looked at.
constexpr qint64 STALL_SPAN_MS = 3000;

// What one run of the program on a favourites file gave.
struct FavouritesRun
{
    double window_s = 0, view_s = 0, list_s = 0;
    long longest_stall_ms = 0;
    long start_peak_kib = 0, play_peak_kib = 0;
};

// The program on `text` (with the debug output it writes line by line):
// start, its start-up save, the favourites view, a play of the first row and
// the save after it, SIGTERM. Returns why a step failed, or "" and `out`.
std::string favourites_run(const QByteArray &text, bool long_list, FavouritesRun *out)
{
    TempHome home;
    if (!home.write_settings(text))
        return "the settings file was not written";
    const QString path = QDir(home.configDir()).filePath(QLatin1String(settings::CONFIG_FILE_NAME));
    const quint64 as_written = inode_of(path);
    QProcess player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARKEL_DEBUG"), QStringLiteral("1"));
    player.setProcessEnvironment(env);
    player.setProcessChannelMode(QProcess::SeparateChannels);
    player.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    player.start(QStringLiteral("stdbuf"), { "-oL", QStringLiteral(TARKEL_PLAYER_BIN) });
    if (!player.waitForStarted())
        return "the program did not start";
    const qint64 pid = player.processId();
    const auto end = [&](std::string why) {
        if (player.state() != QProcess::NotRunning) {
            player.kill();
            player.waitForFinished();
        }
        return why;
    };
    QList<QByteArray> lines;
    const auto read_lines = [&] {
        player.waitForReadyRead(20);
        while (player.canReadLine())
            lines << player.readLine().trimmed();
    };
    // Waits until `done` holds, reading the program's lines; false when the
    // program ended or `limit_ms` passed first.
    const auto wait_for = [&](const std::function<bool()> &done, qint64 limit_ms) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            read_lines();
            if (done())
                return true;
            if (player.state() != QProcess::Running || waited.elapsed() > limit_ms)
                return false;
        }
    };
    const auto line_from = [&](qsizetype from, const char *start) -> qsizetype {
        for (qsizetype i = from; i < lines.size(); ++i)
            if (lines.at(i).contains(start))
                return i;
        return -1;
    };
    // A save of the program's own replaces the file: a new inode.
    const auto saved_since
        = [&](quint64 inode) { return wait_for([&] { return inode_of(path) != inode; }, 120000); };

    QString window;
    if (!wait_for([&] { return !(window = bench::program_window(pid)).isEmpty(); }, 300000))
        return end("the window never showed");
    out->window_s = double(clock.elapsed()) / 1000.0;
    // The start-up writes the theme it applied, which the file lacks.
    if (!saved_since(as_written))
        return end("the start-up's save never came");
    out->start_peak_kib = bench::status_kib(pid, "VmHWM");

    const qsizetype before_click = lines.size();
    QProcess::execute(QStringLiteral("xdotool"),
        { "mousemove", "--window", window, QString::number(FIRST_ROW_X),
            QString::number(FIRST_ROW_Y), "click", "1" });
    QElapsedTimer since_click;
    since_click.start();
    if (!wait_for([&] { return window_title(window) == QStringLiteral("Favorites"); }, 60000))
        return end("the click did not open Favorite Streams");
    out->view_s = double(since_click.elapsed()) / 1000.0;
    // In, and laid out: the list draws them and finds them under a click
    // (a long list says so once its layout is done, a short one is laid out
    // as soon as its rows are in).
    const char *ready = long_list ? "[SIDEBAR] rows laid out" : "[SIDEBAR] rows filled";
    if (!wait_for([&] { return line_from(before_click, ready) >= 0; }, 300000))
        return end("the favourites never all went in");
    out->list_s = double(since_click.elapsed()) / 1000.0;
    // The pauses until then, and for at least a few seconds after the click,
    // in which the view's video picture starts.
    wait_for([&] { return since_click.elapsed() >= STALL_SPAN_MS; }, STALL_SPAN_MS);
    static const QRegularExpression stall(
        QStringLiteral("\\[STALL\\] GUI thread blocked (\\d+) ms"));
    for (qsizetype i = before_click; i < lines.size(); ++i)
        if (const auto m = stall.match(QString::fromUtf8(lines.at(i))); m.hasMatch())
            out->longest_stall_ms = std::max(out->longest_stall_ms, m.captured(1).toLong());

    // The first row, once all are laid out; played, it is added to the
    // recent channels and made the last channel, which a save writes.
    const quint64 before_play = inode_of(path);
    const qsizetype before_double_click = lines.size();
    QProcess::execute(QStringLiteral("xdotool"),
        { "mousemove", "--window", window, QString::number(FIRST_ROW_X + 20),
            QString::number(FIRST_ROW_Y), "click", "--repeat", "2", "--delay", "80", "1" });
    if (!wait_for(
            [&] { return line_from(before_double_click, "Playing channel: Clip") >= 0; }, 60000))
        return end("the double click did not play the first favourite");
    if (!saved_since(before_play))
        return end("the save after the play never came");
    out->play_peak_kib = bench::status_kib(pid, "VmHWM");

    ::kill(pid_t(pid), SIGTERM);
    if (!player.waitForFinished(120000))
        return end("the program did not end within 120 s of its SIGTERM");
    if (out->start_peak_kib <= 0 || out->play_peak_kib <= 0)
        return "the program's memory was not read";
    return std::string();
}

void million_favourites()
{
    const std::initializer_list<const char *> names = { "settings_program_1m_favourites_window_s",
        "settings_program_1m_favourites_start_peak_above_one_MB",
        "settings_program_1m_favourites_view_s", "settings_program_1m_favourites_list_s",
        "settings_program_1m_favourites_longest_stall_ms",
        "settings_program_one_favourite_longest_stall_ms",
        "settings_program_1m_favourites_play_peak_above_one_MB" };
    const QString clip = testclips::ts_clip(30);
    if (clip.isEmpty()) {
        bench::figure_errors(names, "the clip could not be made");
        return;
    }
    FavouritesRun one, million;
    std::string why = favourites_run(favourites_file(clip, 1), false, &one);
    if (why.empty()) {
        const QByteArray text = favourites_file(clip, 1000003);
        std::printf("%.1f MB settings file\n", double(text.size()) / MB);
        why = favourites_run(text, true, &million);
    }
    if (!why.empty()) {
        bench::figure_errors(names, why.c_str());
        return;
    }
    bench::figure("settings_program_1m_favourites_window_s", million.window_s, "s");
    bench::figure("settings_program_1m_favourites_start_peak_above_one_MB",
        double(million.start_peak_kib - one.start_peak_kib) / 1024.0, "MB");
    bench::figure("settings_program_1m_favourites_view_s", million.view_s, "s");
    bench::figure("settings_program_1m_favourites_list_s", million.list_s, "s");
    bench::figure(
        "settings_program_1m_favourites_longest_stall_ms", double(million.longest_stall_ms), "ms");
    // The window's own pauses (the video picture starting beside the view).
    bench::figure(
        "settings_program_one_favourite_longest_stall_ms", double(one.longest_stall_ms), "ms");
    bench::figure("settings_program_1m_favourites_play_peak_above_one_MB",
        double(million.play_peak_kib - one.play_peak_kib) / 1024.0, "MB");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--measure") {
        QCoreApplication app(argc, argv);
        return measure(QString::fromLocal8Bit(argv[2]), std::atol(argv[3]));
    }
    // The real program needs an X display.
    if (!bench::ensure_x_display(argc, argv)) {
        bench::figure_error("settings_program_200mb_window_s", "no X display");
        return 1;
    }
    QCoreApplication app(argc, argv);
    // Arguments: list lengths, each optionally followed by "b" (bare
    // addresses), "c" (passwords in clear) and/or "u" (a user name of its own
    // for each, so each has its own password entry), as in "20000bc".
    // "large": only the 20 MB and 200 MB steps.
    const bool large_only = argc == 2 && std::string(argv[1]) == "large";
    // "names": only the program on the long stored names.
    if (argc == 2 && std::string(argv[1]) == "names") {
        long_names();
        return 0;
    }
    // "damaged": only the program on settings files that are not read.
    if (argc == 2 && std::string(argv[1]) == "damaged") {
        damaged_runs();
        return 0;
    }
    // "favourites": only the program on the million favourites.
    if (argc == 2 && std::string(argv[1]) == "favourites") {
        million_favourites();
        return 0;
    }
    if (argc > 1 && !large_only) {
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            run(std::atol(a.c_str()), a.find('b') != std::string::npos,
                a.find('c') != std::string::npos, a.find('u') != std::string::npos);
        }
        return 0;
    }
    if (!large_only) {
        for (long n : { 100000L, 1000000L })
            run(n, false, false, false);
        run(2000000L, true, true, false);
        run(100000L, true, false, true);
    }

    store_peak("20mb", 20 * 1024 * 1024);
    store_peak("200mb", 200 * 1024 * 1024);
    const QByteArray text = file_of_size(200 * 1024 * 1024);
    if (program_run(false, text))
        program_run(true, text);
    long_names();
    damaged_runs();
    million_favourites();
    return 0;
}
