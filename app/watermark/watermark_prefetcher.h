#pragma once

// WatermarkPrefetcher: fills the watermark image cache in the background.
// For each remote entry whose image is not cached (or whose cached file does
// not match its digest), it downloads the image over https into a temporary
// file of its own, checks the digest, and only then moves it into place, so
// the cache never holds a partial or foreign file under a final name.

#include "background_worker.h"
#include "watermark_rules.h"

#include <QString>
#include <QVariant>

#include <functional>

class WatermarkPrefetcher : public _DaemonWorker
{
    Q_OBJECT

public:
    static constexpr int ATTEMPTS = 3;
    static constexpr double REQUEST_TIMEOUT_S = 15.0;
    // An image is a few hundred kilobytes; nothing larger is stored.
    static constexpr qint64 MAX_IMAGE_BYTES = 8LL * 1024 * 1024;
    static constexpr qint64 PIECE = 65536;

    using CachePathFn = std::function<QString(const QString &sha256, const QString &url)>;

    WatermarkPrefetcher(const watermark::Entries &entries, CachePathFn cache_path_fn);

    // The temporary name of a download: unique per process and worker.
    QString temporary_path(const QString &final_path) const;

    const watermark::Entries _entries;
    const CachePathFn _cache_path_fn;
    // Set before start. The pause after a failed attempt (seconds); tests
    // record instead of sleeping. Certificates to verify against (tests only).
    std::function<void(double)> sleep_fn;
    QString ca_file;
    // Seconds for connecting and for each read (tests shorten it).
    double request_timeout_s = REQUEST_TIMEOUT_S;

signals:
    void done(const QVariant &payload);

protected:
    void run() override;

private:
    void fetch_one(const watermark::WatermarkEntry &entry, bool &cancelled);
    void pause(double seconds);
};
