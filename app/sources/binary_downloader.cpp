/*
 * Streams a URL into a part file, checks that file and moves it over the destination, all in run()
 * on the worker's thread. The response callback opens the part and the data callback appends to
 * it; the size and digest checks follow once the stream has ended. Each failure is thrown, turned
 * into a message by one of the handlers, and ends in the same place, where the part is removed and
 * the error signal emitted. A run therefore emits either resultReady or error, or neither once
 * terminated.
 */
#include "binary_downloader.h"

#include "fsutil.h"
#include "http_client.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// A check of this worker that failed (empty file, wrong digest).
class DownloadCheckFailed : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

std::optional<QString> normalised_digest(const std::optional<QString> &digest)
{
    if (!digest || digest->isEmpty())
        return std::nullopt;
    // QByteArray::toHex gives lower-case digits, so a digest supplied in capitals would never
    // match without this.
    return digest->toLower();
}

QString part_path(const QString &dest, const void *worker)
{
    const QFileInfo info(dest);
    // Staying in the destination's folder normally keeps the part on the same filesystem, which an
    // atomic move needs. The worker's address keeps apart two downloads running in one process.
    return info.dir().filePath(info.fileName() + QLatin1Char('.')
        + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.')
        + QString::number(quintptr(worker), 16) + QStringLiteral(".part"));
}

QString sha256_of_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::OSError(
            QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + file.errorString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!file.atEnd()) {
        // Reading in blocks keeps memory use flat whatever the file size. An empty block is a
        // failure only when the file also reports an error.
        const QByteArray block = file.read(BinaryDownloader::CHUNK);
        if (block.isEmpty() && file.error() != QFile::NoError)
            throw platform::OSError(
                QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + file.errorString());
        hash.addData(block);
    }
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

BinaryDownloader::BinaryDownloader(const QString &url, const QString &dest, double timeout,
    const std::optional<QString> &expected_sha256)
    : url(url)
    , dest(dest)
    , timeout(timeout)
    , expected_sha256(normalised_digest(expected_sha256))
    , _part(part_path(dest, this))
{ }

void BinaryDownloader::_discard_part()
{
    QFile::remove(_part);
}

void BinaryDownloader::run()
{
    QString message;
    // Everything that can throw stays inside this block: the thread's own handler in start()
    // swallows exceptions silently, so one escaping from here would end the download without an
    // error signal.
    try {
        const QString folder = QFileInfo(dest).absolutePath();
        if (!QDir().mkpath(folder))
            throw platform::OSError(QStringLiteral("Cannot create folder ") + folder);

        std::unique_ptr<QFile> part;
        net::HttpRequest req;
        req.url = url;
        req.connect_timeout = timeout;
        req.read_timeout = timeout;
        req.chunk_size = int(CHUNK);
        req.min_bytes_per_read_timeout = MIN_BYTES_PER_TIMEOUT;
        req.total_timeout = deadline;
        net::http_stream(
            req,
            [&](const net::HttpResponse &) {
                // Opened only once there is a response, so a connection that fails earlier creates
                // no file.
                part = std::make_unique<QFile>(_part);
                if (!part->open(QIODevice::WriteOnly | QIODevice::Truncate))
                    throw platform::OSError(QStringLiteral("Cannot write ") + _part
                        + QStringLiteral(": ") + part->errorString());
            },
            [&](const char *data, qsizetype size) {
                if (size > 0 && part->write(data, size) != size)
                    throw platform::OSError(QStringLiteral("Cannot write ") + _part
                        + QStringLiteral(": ") + part->errorString());
                return true;
            });
        // The part is still null if the response callback never ran. QFile buffers writes, so a
        // full disk may show up only at this flush, which has to succeed before the file is
        // judged.
        if (!part || !part->flush())
            throw platform::OSError(QStringLiteral("Cannot write ") + _part);
        const qint64 size = part->size();
        part->close();
        if (size == 0)
            throw DownloadCheckFailed("Download completed but file is empty");
        // The digest is taken from the closed file rather than from the arriving bytes, so it
        // covers what was actually written.
        if (expected_sha256 && sha256_of_file(_part) != *expected_sha256)
            throw DownloadCheckFailed("Downloaded image failed its signed hash check");
        platform::atomic_replace(_part, dest);
        // Emitted after the move, so a receiver finds the new file in place. terminate() does not
        // stop the transfer: the destination is still replaced and only the signal is dropped.
        _emit(&BinaryDownloader::resultReady, dest);
        return;
    } catch (const net::HttpError &e) {
        switch (e.kind) {
        case net::HttpErrorKind::Timeout:
            // The arguments go into one arg() call, which fills all places at once. In chained
            // calls a "%20" inside the URL would be taken for a place marker by the next call.
            message = QStringLiteral("Timeout downloading '%1' (timeout=%2s): %3")
                          .arg(url, textrules::float_repr(timeout), e.message());
            break;
        case net::HttpErrorKind::Connection:
        case net::HttpErrorKind::ProxyRefused:
        case net::HttpErrorKind::Resolve:
            message = QStringLiteral("Connection failed for '%1': %2").arg(url, e.message());
            break;
        case net::HttpErrorKind::Status:
            message = QStringLiteral("HTTP error %1 downloading '%2': %3")
                          .arg(QString::number(e.status), url, e.message());
            break;
        default:
            message = QStringLiteral("Failed to download '%1' to '%2': HttpError: %3")
                          .arg(url, dest, e.message());
            break;
        }
    } catch (const DownloadCheckFailed &e) {
        message = QStringLiteral("Failed to download '%1' to '%2': Exception: %3")
                      .arg(url, dest, QString::fromUtf8(e.what()));
    } catch (const platform::OSError &e) {
        message = QStringLiteral("Failed to download '%1' to '%2': OSError: %3")
                      .arg(url, dest, QString::fromUtf8(e.what()));
    } catch (const std::exception &e) {
        message = QStringLiteral("Failed to download '%1' to '%2': Exception: %3")
                      .arg(url, dest, QString::fromUtf8(e.what()));
    }
    // The QFile was local to the try block and is closed by now. When the failure came before the
    // part was created, the removal does nothing and its result is ignored.
    _discard_part();
    _emit(&BinaryDownloader::error, message);
}
