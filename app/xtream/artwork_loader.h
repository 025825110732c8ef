#pragma once

// Fetches the artwork of a detail page off the interface thread, one
// picture after another in the given order: http and https only, 5 s to
// connect and per wait for data, bodies capped, decoded and scaled to the
// thumbnail size here. A cancelled loader reports nothing more.

#include "background_worker.h"

#include <QImage>
#include <QSize>
#include <QStringList>

namespace xtream {

inline constexpr double ARTWORK_TIMEOUT_SECONDS = 5.0;
inline constexpr qint64 ARTWORK_MAX_BYTES = 20LL * 1024 * 1024;

class ArtworkLoader : public BackgroundWorker
{
    Q_OBJECT
public:
    ArtworkLoader(const QStringList &urls, const QSize &thumb_size);

    const QStringList urls;
    const QSize thumb_size;

signals:
    // One picture, full size and as its thumbnail.
    void pictureReady(int index, const QImage &full, const QImage &thumb);
    // A download that failed; the text is masked for the log.
    void pictureFailed(int index, const QString &url, const QString &message);

protected:
    void run() override;
};

} // namespace xtream
