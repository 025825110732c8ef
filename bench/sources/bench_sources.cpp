// The source dialogs' two long waits, with the interface thread watched:
// - a 150 MB playlist file added by file: its copy into the settings folder
//   (timed against `cp` of the same file followed by `sync` of the copy, the
//   same work, since the import's copy is on disk before it takes its name;
//   the plain `cp` beside it) and then its loading, until the channels are in;
// - the account information of a player API that answers after 2 s.

#include "main_window.h"

#include "bench_common.h"
#include "bench_prompts.h"
#include "channels/channel_list_controller.h"
#include "config_store.h"
#include "fake_xtream.h"
#include "loopback_server.h"
#include "sources_controller.h"
#include "temp_home.h"

#include "platform/stall_watchdog.h"
#include "playlist_manager_dialog.h"
#include "source_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <unistd.h>

#include <cstdio>

namespace {

constexpr qint64 FILE_BYTES = 150LL * 1000 * 1000;
constexpr int RUNS = 3;

// About 150 MB of playlist: 100,000 channels with long attribute lines.
QString write_big_playlist(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#EXTM3U\n");
    const QByteArray pad(1400, 'x');
    qint64 written = 8;
    for (int i = 0; written < FILE_BYTES; ++i) {
        const QByteArray entry = "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(i) + "\" tvg-name=\""
            + pad + "\" group-title=\"Group " + QByteArray::number(i % 50) + "\",Channel "
            + QByteArray::number(i) + "\nhttp://127.0.0.1:9/" + QByteArray::number(i) + ".ts\n";
        f.write(entry);
        written += entry.size();
    }
    // On disk before the rounds, so that no round's sync pays for its writeback.
    if (!f.flush() || ::fsync(f.handle()) != 0)
        return QString();
    return path;
}

// `cp` of `src` to `dst`, with `synced` then `sync` of the copy alone (an
// fsync of that file, as the import does before its rename).
bench::Value cp_ms(const QString &src, const QString &dst, bool synced)
{
    QElapsedTimer t;
    t.start();
    int status = QProcess::execute(QStringLiteral("cp"), { src, dst });
    if (status == 0 && synced)
        status = QProcess::execute(QStringLiteral("sync"), { dst });
    const double ms = double(t.nsecsElapsed()) / 1e6;
    QFile::remove(dst);
    return status == 0 ? bench::Value(ms)
                       : bench::Value::failed(synced ? "cp or sync failed" : "cp failed");
}

} // namespace

int main(int argc, char **argv)
{
    TempHome home;
    QApplication app(argc, argv);
    bench::QuietWindow quiet;
    bench::SilentPrompts &prompts = quiet.prompts;

    const QString src = write_big_playlist(home.filePath("big.m3u"));
    if (src.isEmpty()) {
        bench::figure_errors(
            { "source_add_file_150mb_copy", "source_add_file_150mb_cp",
                "source_add_file_150mb_cp_synced", "source_add_file_150mb_copy_synced_ratio",
                "source_add_file_150mb_copy_worst_stall", "source_add_file_150mb_worst_stall",
                "xtream_info_slow_server_worst_stall" },
            "the playlist file could not be written");
        return 0;
    }
    MainWindow w;
    w.resize(1280, 720);
    w.show();
    // The first layout and paints of a new window are not the copy's.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    bench::Rounds cp, cp_synced, copy, copy_stall;
    for (int i = 0; i < RUNS; ++i) {
        cp.add(cp_ms(src, home.filePath("cp.m3u"), false));
        cp_synced.add(cp_ms(src, home.filePath("cp.m3u"), true));
        QElapsedTimer t;
        platform::StallMeter meter;
        t.start();
        const std::optional<QString> stored
            = w._source_dialogs->store_playlist_file(src, QStringLiteral("Big"));
        const double ms = double(t.nsecsElapsed()) / 1e6;
        meter.stop();
        std::fprintf(stderr, "copy round %d: worst stall %lld ms\n", i,
            static_cast<long long>(meter.worst_ms()));
        if (!stored || QFileInfo(*stored).size() != QFileInfo(src).size()) {
            std::fprintf(stderr, "copy failed\n");
            copy.fail("the copy failed");
            copy_stall.fail("the copy failed");
            continue;
        }
        copy.add(ms);
        copy_stall.add(double(meter.worst_ms()));
        if (i + 1 < RUNS)
            QFile::remove(*stored);
    }

    // The whole add: the copy, then the loading until the channels are in.
    bench::Value add_stall = 0;
    {
        platform::StallMeter meter;
        const std::optional<QString> stored
            = w._source_dialogs->store_playlist_file(src, QStringLiteral("Big"));
        if (stored) {
            w._sources->load_playlist_from_file(*stored, QStringLiteral("Big"));
            QElapsedTimer t;
            t.start();
            while (w._channel_list->playlist().channels.isEmpty() && t.elapsed() < 120000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        meter.stop();
        add_stall = !stored ? bench::Value::failed("the copy failed")
            : w._channel_list->playlist().channels.isEmpty()
            ? bench::Value::failed("the channels never came in")
            : bench::Value(double(meter.worst_ms()));
        std::fprintf(stderr, "channels: %lld\n",
            static_cast<long long>(w._channel_list->playlist().channels.size()));
    }

    // Account information from a server that answers after 2 s.
    LoopbackServer server;
    FakeXtreamServer fake(server);
    fake.add_account("joe", "pw");
    fake.set_raw("", "", { .body = R"({"user_info":{"status":"Active"}})", .delay_ms = 2000 });
    w._config_store->update_value("xtreamAccounts",
        settings::Json::array({ { { "name", "Acc" }, { "username", "joe" }, { "password", "pw" },
            { "server", fake.server_url().toStdString() } } }));
    // Manage Playlists as the user opens it (it runs modally): the step runs
    // inside its loop, then closes it.
    bench::Value info_stall = bench::Value::failed("Manage Playlists did not open");
    QTimer::singleShot(0, &w, [&] {
        dialogs::PlaylistManagerDialog *dialog = w._source_dialogs->manager();
        if (!dialog)
            return;
        dialog->xtream_list->setCurrentRow(0);
        prompts.boxes = 0;
        platform::StallMeter meter;
        QElapsedTimer asked;
        asked.start();
        dialog->info_xtream_button->click();
        const bool answered = bench::wait_until([&] { return prompts.boxes > 0; }, 60000);
        meter.stop();
        // The server answers after 2 s: a box before then tells of no answer.
        info_stall = !answered       ? bench::Value::failed("no box came")
            : asked.elapsed() < 2000 ? bench::Value::failed("the box came before the answer")
                                     : bench::Value(double(meter.worst_ms()));
        dialog->reject();
    });
    w._source_dialogs->show_playlist_manager();
    w.videoWidget->cleanup();

    bench::figure("source_add_file_150mb_copy", copy.median(), "ms", 0);
    bench::figure("source_add_file_150mb_cp", cp.median(), "ms", 0);
    bench::figure("source_add_file_150mb_cp_synced", cp_synced.median(), "ms", 0);
    bench::figure(
        "source_add_file_150mb_copy_synced_ratio", copy.median() / cp_synced.median(), "x", 2);
    bench::figure("source_add_file_150mb_copy_worst_stall", copy_stall.max(), "ms", 0);
    bench::figure("source_add_file_150mb_worst_stall", add_stall, "ms", 0);
    bench::figure("xtream_info_slow_server_worst_stall", info_stall, "ms", 0);
    return 0;
}
