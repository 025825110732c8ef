#pragma once

// Brings one channel logo into the logo cache and reports its file.
//
// One loader serves one address: it answers from the cache file when there
// is one, decodes an inline "data:" address itself, or downloads an http or
// https address once. Bytes are stored only when they look like an image.
// Every failure is reported as an empty path. A logo is never read from a
// local file.

#include "background_worker.h"
#include "http_client.h"

#include <QByteArray>
#include <QString>

#include <optional>

class IconLoader : public BackgroundWorker
{
    Q_OBJECT
public:
    // Seconds for connecting and for each wait for data.
    static constexpr double TIMEOUT_S = 5.0;
    // Largest logo body taken from a server; a larger one is refused.
    static constexpr qint64 MAX_BODY_BYTES = 4 * 1024 * 1024;
    // A logo server slower than this per TIMEOUT_S, or one whose logo takes
    // longer than DEADLINE_S in all, is given up: a dripping server would
    // otherwise hold a slot of the logo queue for good.
    static constexpr qint64 MIN_BYTES_PER_TIMEOUT = 16 * 1024;
    static constexpr double DEADLINE_S = 20.0;

    IconLoader(const QString &logo_url, const QString &cache_dir,
        const std::optional<net::ProxyMap> &proxies = std::nullopt, QObject *parent = nullptr);

    const QString logo_url;
    const QString cache_dir;
    const std::optional<net::ProxyMap> proxies;
    // Set before the start: seconds the download may take in all.
    double deadline_s = DEADLINE_S;

    // Whether the bytes are an image: known signatures, an SVG document, or
    // (failing those) an image content type other than SVG.
    static bool _is_image_payload(
        const QByteArray &content, const QString &content_type = QString());
    // The cache file name of an address: md5 hex of its UTF-8 bytes + ".png".
    static QString cache_file_name(const QString &logo_url);
    // Body of an inline "data:" address; none when it is malformed.
    static std::optional<QByteArray> decode_data_url(const QString &logo_url);

signals:
    void iconReady(const QString &url, const QString &path);

protected:
    void run() override;

private:
    void report(const QString &path);
    void store(const QByteArray &bytes, const QString &path);
};
