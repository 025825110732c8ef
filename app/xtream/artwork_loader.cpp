/*
 * Downloads a list of pictures in sequence and signals each one with its thumbnail. One bad
 * address or failed download is reported and the loop goes on; only cancelling ends it early.
 */
#include "artwork_loader.h"

#include "http_client.h"

#include <QUrl>

namespace xtream {

ArtworkLoader::ArtworkLoader(const QStringList &urls, const QSize &thumb_size)
    : urls(urls)
    , thumb_size(thumb_size)
{ }

void ArtworkLoader::run()
{
    for (int i = 0; i < urls.size(); ++i) {
        if (_cancelled.load())
            return;
        const QString &url = urls.at(i);
        if (url.isEmpty())
            continue;
        const QString scheme = QUrl(url).scheme().toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            // The index is the position in urls, with skipped entries counted, so a receiver can
            // match it to its own list.
            emit_unless_cancelled([&] {
                emit pictureFailed(i, url, QStringLiteral("Unsupported address scheme"));
            });
            continue;
        }
        net::HttpRequest req;
        req.url = url;
        req.connect_timeout = ARTWORK_TIMEOUT_SECONDS;
        req.read_timeout = ARTWORK_TIMEOUT_SECONDS;
        req.max_body = ARTWORK_MAX_BYTES;
        // The request shares the worker's flag, so a cancel can reach a download already under
        // way.
        req.cancel = &_cancelled;
        QImage full;
        try {
            full = QImage::fromData(net::http_get(req).body);
        } catch (const std::exception &e) {
            const QString message = QString::fromUtf8(e.what());
            emit_unless_cancelled([&] { emit pictureFailed(i, url, message); });
            continue;
        }
        // Not a picture (an HTML page, say): skipped without a word.
        if (full.isNull())
            continue;
        // The picture is fitted inside the box: with 120 x 120, a 600 x 900 poster becomes 80 x
        // 120. Smaller pictures are enlarged.
        const QImage thumb
            = full.scaled(thumb_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        emit_unless_cancelled([&] { emit pictureReady(i, full, thumb); });
    }
}

} // namespace xtream
