#pragma once

// Small JSON documents fetched in the background.
//
// - JsonObjectFetcher (daemon kind): one document of at most 64 KiB, handed
//   back as a JSON object (any other JSON value as an empty object), within
//   a total deadline; terminate() ends its transfer. The update check uses
//   it for the signed feed.
// - JsonKeyFetcher (Qt thread): one member of a document of at most 1 MiB as
//   text, with a textual search when the document is not a JSON object; a
//   cancel ends its transfer and silences it.
//
// Both make a plain GET through the program's HTTP client (its default proxy,
// no headers of their own) and report only through their signals.

#include "background_worker.h"

#include <nlohmann/json.hpp>

#include <QMetaType>
#include <QString>
#include <QThread>

#include <string>

// A failure as a worker reports it: its kind ("Status", "Timeout", ...) and
// its message.
struct WorkerFailure
{
    QString kind;
    QString message;
};
Q_DECLARE_METATYPE(WorkerFailure)

class JsonObjectFetcher : public _DaemonWorker
{
    Q_OBJECT
public:
    static constexpr qsizetype CHUNK = 8192;
    static constexpr qsizetype MAX_BYTES = 65536;
    // A feed slower than this per timeout, or not whole within DEADLINE_S,
    // is given up: a dripping server would otherwise hold the check for good.
    static constexpr qint64 MIN_BYTES_PER_TIMEOUT = 4096;
    static constexpr double DEADLINE_S = 15.0;

    explicit JsonObjectFetcher(const QString &url, double timeout = 5.0);

    const QString url;
    const double timeout; // seconds, to connect and for each read
    // Set before start: refuse http (redirects included); certificates to
    // verify against (empty: the system's; only tests set it).
    bool https_only = false;
    QString ca_file;
    double deadline = DEADLINE_S; // seconds the fetch may take in all

signals:
    // A JSON object (empty when the document was JSON but no object).
    void resultReady(const nlohmann::ordered_json &document);
    // The failure's message text.
    void error(const QString &message);

protected:
    void run() override;
};

class JsonKeyFetcher : public BackgroundWorker
{
    Q_OBJECT
public:
    static constexpr qint64 MAX_BYTES = 1024 * 1024;
    // As for the feed; a document of the full megabyte within DEADLINE_S
    // still needs only 35 KB/s.
    static constexpr qint64 MIN_BYTES_PER_TIMEOUT = JsonObjectFetcher::MIN_BYTES_PER_TIMEOUT;
    static constexpr double DEADLINE_S = 30.0;

    explicit JsonKeyFetcher(const QString &url, const QString &key, double timeout = 5.0);

    const QString url;
    const QString key;
    const double timeout;
    // Set before the start: the most body bytes taken, and the seconds the
    // fetch may take in all.
    qint64 max_bytes = MAX_BYTES;
    double deadline = DEADLINE_S;

    // The member `key` of a document's text as the fetcher reports it: from a
    // top-level object when the text is one, else from the first quoted
    // "key": "value" place in the raw text; "" when there is none.
    static QString value_from_text(const std::string &text, const QString &key);

signals:
    void resultReady(const QString &value);
    void error(const WorkerFailure &failure);

protected:
    void run() override;
};
