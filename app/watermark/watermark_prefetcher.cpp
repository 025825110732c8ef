#include "watermark_prefetcher.h"

#include "fsutil.h"
#include "http_client.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <thread>

WatermarkPrefetcher::WatermarkPrefetcher(
    const watermark::Entries &entries, CachePathFn cache_path_fn)
    : _entries(entries)
    , _cache_path_fn(std::move(cache_path_fn))
{ }

QString WatermarkPrefetcher::temporary_path(const QString &final_path) const
{
    return final_path + QStringLiteral(".prefetch.")
        + QString::number(QCoreApplication::applicationPid(), 16) + QLatin1Char('.')
        + QString::number(quintptr(this), 16) + QStringLiteral(".part");
}

void WatermarkPrefetcher::pause(double seconds)
{
    if (sleep_fn) {
        sleep_fn(seconds);
        return;
    }
    // In slices, so a cancelled worker does not hold its thread for long.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!_cancelled.load() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void WatermarkPrefetcher::run()
{
    bool cancelled = false;
    for (const watermark::WatermarkEntry &entry : _entries) {
        if (_cancelled.load())
            return;
        fetch_one(entry, cancelled);
        if (cancelled)
            return;
    }
    _emit(&WatermarkPrefetcher::done, QVariant());
}

void WatermarkPrefetcher::fetch_one(const watermark::WatermarkEntry &entry, bool &cancelled)
{
    if (entry.embedded)
        return;
    const QString sha = entry.sha256.value_or(QString());
    const QString url = entry.image_url.value_or(QString());
    if (sha.isEmpty() || url.isEmpty())
        return;
    QString path;
    try {
        path = _cache_path_fn(sha, url);
    } catch (...) {
        return;
    }
    if (QFileInfo::exists(path)) {
        // A damaged or foreign file would otherwise block the image for good.
        if (watermark::file_sha256(path) == sha)
            return;
        QFile::remove(path);
    }
    const QString tmp = temporary_path(path);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        if (_cancelled.load()) {
            cancelled = true;
            return;
        }
        try {
            QFile out(tmp);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw std::runtime_error(out.errorString().toStdString());
            net::HttpRequest req;
            req.url = url;
            req.connect_timeout = request_timeout_s;
            req.read_timeout = request_timeout_s;
            // A server that holds the answer must not hold a cancelled
            // worker for the whole time-out.
            req.cancel = &_cancelled;
            req.max_body = MAX_IMAGE_BYTES;
            req.chunk_size = int(PIECE);
            req.https_only = true;
            req.ca_file = ca_file;
            QCryptographicHash hash(QCryptographicHash::Sha256);
            bool write_failed = false;
            net::http_stream(req, {}, [&](const char *data, qsizetype size) {
                if (size <= 0)
                    return true;
                hash.addData(QByteArrayView(data, size));
                write_failed = out.write(data, size) != size;
                return !write_failed;
            });
            if (write_failed || !out.flush())
                throw std::runtime_error("write failed");
            out.close();
            // The digest of what is on disk, not of what was received.
            if (watermark::file_sha256(tmp) != sha) {
                QFile::remove(tmp);
                return;
            }
            platform::replace_private_file(tmp, path);
            return;
        } catch (const net::HttpError &e) {
            QFile::remove(tmp);
            // A refused scheme or an oversized body will not change on retry.
            if (e.kind == net::HttpErrorKind::Scheme || e.kind == net::HttpErrorKind::TooLarge)
                return;
        } catch (...) {
            QFile::remove(tmp);
        }
        pause(1.0 + attempt);
    }
}
