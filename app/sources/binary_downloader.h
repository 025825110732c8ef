#pragma once

// One file downloaded to a destination on a detached thread and put in place
// only once the whole body has arrived, is not empty and, when a SHA-256
// digest is given, has exactly that digest. The bytes go to a part file beside
// the destination, which is checked and then moved over the destination in
// one step; an existing destination stays untouched until then, and a failure
// leaves no part file behind.

#include "background_worker.h"

#include <QString>

#include <optional>

class BinaryDownloader : public _DaemonWorker
{
    Q_OBJECT
public:
    static constexpr qint64 CHUNK = 65536;
    // Less than this per timeout (4 KB/s at the default) ends the download
    // as timed out: a server dripping bytes would hold it for good, each
    // wait being short. A file is tens of megabytes at most: 100 MB within
    // DEADLINE_S still needs only 28 KB/s.
    static constexpr qint64 MIN_BYTES_PER_TIMEOUT = 64 * 1024;
    static constexpr double DEADLINE_S = 3600.0;

    explicit BinaryDownloader(const QString &url, const QString &dest, double timeout = 15.0,
        const std::optional<QString> &expected_sha256 = std::nullopt);

    const QString url;
    const QString dest;
    const double timeout; // seconds, to connect and for each read
    // Lower-cased; an empty text counts as none.
    const std::optional<QString> expected_sha256;
    // "<dest name>.<process id>.<worker address in hex>.part" beside the
    // destination: two copies of the program downloading to one destination
    // never share a part file.
    const QString _part;
    // Set before start: seconds the download may take in all.
    double deadline = DEADLINE_S;

    void _discard_part();

signals:
    void resultReady(const QString &path);
    void error(const QString &message);

protected:
    void run() override;
};
