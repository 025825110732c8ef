// A playlist address that answers with a gzip bomb: about 1 MB on the wire
// that inflates to 2 GiB. The download must end at the playlist size cap
// without holding the body in memory or writing past the cap. Reports the
// process's peak resident memory during the download and the most bytes the
// cache folder held at any moment.

#include "app_constants.h"
#include "bench_common.h"
#include "loopback_server.h"
#include "sources/playlist_fetch_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr qint64 MB = 1024 * 1024;

// Peak resident set of this process since the last reset, in bytes.
qint64 peak_rss()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

void reset_peak_rss()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

qint64 folder_bytes(const QString &dir)
{
    qint64 total = 0;
    for (const QFileInfo &fi : QDir(dir).entryInfoList(QDir::Files))
        total += fi.size();
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LoopbackServer server;
    server.route("/bomb.m3u",
        { .body = QByteArray("#EXTM3U\n") + QByteArray(4096, ' '),
            .gzip = true,
            .repeat_to = 2 * M3U_PLAYLIST_MAX_BYTES });
    QTemporaryDir dir;
    const QString cache_dir = dir.filePath(QStringLiteral("playlist_cache"));
    const QString cache = QDir(cache_dir).filePath(QStringLiteral("bomb.m3u"));

    PlaylistFetchThread worker(server.url(QStringLiteral("/bomb.m3u")), QStringLiteral("Bomb"),
        PlaylistFetchThread::DEFAULT_TIMEOUT(), std::nullopt, std::nullopt, std::nullopt, cache);
    QString failure;
    QEventLoop loop;
    QObject::connect(&worker, &PlaylistFetchThread::error, &loop,
        [&](const QVariant &v) { failure = v.toString(); });
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    qint64 peak_disk = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &loop,
        [&] { peak_disk = std::max(peak_disk, folder_bytes(cache_dir)); });
    sampler.start(5);
    reset_peak_rss();
    worker.start();
    bench::exec_bounded(loop);
    bench::wait_bounded(worker);
    peak_disk = std::max(peak_disk, folder_bytes(cache_dir));
    const qint64 rss = peak_rss();

    std::printf("download ended with: %s\n", qPrintable(failure));
    std::printf("left in the cache folder: %lld bytes\n", folder_bytes(cache_dir));
    // Only a download that ran to the cap measured the bomb: one refused
    // for another reason (or none refused) never held what it would have.
    const bool capped = failure == playlist_too_large_text(M3U_PLAYLIST_MAX_BYTES);
    const char *why = capped ? nullptr
        : failure.isEmpty()  ? "the download was not stopped at the cap"
                             : "the download failed before the cap";
    bench::figure("playlist_download_bomb_peak_rss_mb",
        why            ? bench::Value::failed(why)
            : rss >= 0 ? bench::Value(double(rss) / MB)
                       : bench::Value::failed("no peak memory"),
        "MB", 1);
    bench::figure("playlist_download_bomb_disk_mb",
        why ? bench::Value::failed(why) : bench::Value(double(peak_disk) / MB), "MB", 1);
    return 0;
}
