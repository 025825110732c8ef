#pragma once

// The programme guide engine: the indices of the guide sources in memory,
// loading them on demand, the queue of indexing jobs, and programme lookup.
//
// What decides what:
// - An index is looked for in memory first (and dropped there when its guide
//   file changed since it was built), then read from the index cache file
//   beside the guide, else built from the guide file by an EPGIndexThread.
//   Nothing here downloads: a source without a guide file has no index.
// - At most EPG_INDEX_CACHE_MAX indices stay in memory, least recently used
//   first out; the index just used and the open source's never go.
// - One index worker runs at a time; waiting jobs are kept once per key, the
//   open source's in front.
// - Lookups search the open source's index: a channel by its guide id, then
//   its guide name, then its name, each trimmed and lower-cased.
//
// Everything runs on the interface thread; workers report through queued
// signals. The window's guide members forward to this class.

#include "epg_index_thread.h"
#include "guide_index.h"
#include "guide_sources.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class BackgroundWorker;

namespace guide {

// What the engine needs of the main window.
struct GuideWindowHooks
{
    // The in-memory settings document.
    std::function<const Json &()> config;
    // Stores a top-level settings value (debounced save).
    std::function<void(const QString &key, const Json &value)> update_config_value;
    // The open source's key, or none.
    std::function<std::optional<QString>()> current_epg_key;
    // Redraws the guide lines of the visible channel rows (unset: nothing).
    std::function<void()> refresh_visible_epg;
    // Tells the TV guide window, when it shows `key`, that its index arrived.
    std::function<void(const QString &key)> epg_data_updated;
    // Seconds since the epoch (with fractions) of the current wall-clock time.
    std::function<double()> now;
};

// The guide file an index was built from and its modification time then.
struct IndexSource
{
    QString path;
    double mtime = 0;
};

class GuideEngine : public QObject
{
    Q_OBJECT
public:
    GuideEngine(const QString &config_dir, GuideWindowHooks hooks, QObject *parent = nullptr);

    // --- state, read by the guide display, the TV guide window and shut-down
    // Guide workers started and not yet finished (index and download workers).
    QSet<BackgroundWorker *> _epg_workers;
    // Index jobs waiting for the indexer: (guide file, source key).
    QList<QPair<QString, QString>> _epg_index_queue;
    QHash<QString, GuideIndexPtr> _epg_indices;
    QHash<QString, TextMapPtr> _epg_channel_names;
    QHash<QString, TextMapPtr> _epg_channel_logos;
    QHash<QString, IndexSource> _epg_index_sources;
    // Keys of the indices in memory, least recently used first.
    QStringList _epg_index_order;

    // --- guide cache files
    QString _epg_cache_dir() const;
    std::optional<QString> _epg_cached_path_for_url(const QString &url) const;

    // --- index memory
    void _remember_epg_index(const QString &key);
    void _note_epg_index_source(const QString &key, const QString &xml_path);
    bool _epg_index_is_stale(const QString &key);
    std::optional<IndexCacheContent> _load_epg_index_cache(const QString &xml_path);
    void _save_epg_index_cache(const QString &xml_path, const GuideIndex &index,
        const TextMap &channel_names, const TextMap &channel_logos);

    // --- loading on demand
    void _ensure_epg_index_loaded(const QString &key);
    void _warm_epg_indices();

    // --- index queue
    void _start_epg_index(const QString &path, const QString &key);
    void _pump_epg_index_queue();
    void _launch_epg_index(const QString &path, const QString &key);
    void _on_epg_index_ready(const GuideIndexPayloadPtr &payload);
    // Index workers running now.
    int running_index_workers() const;

    // --- programme lookup
    ProgrammeListPtr _match_epg_programmes(const QString &channel_name,
        const std::optional<QString> &tvg_id = std::nullopt,
        const std::optional<QString> &tvg_name = std::nullopt);
    std::optional<NowPlayingInfo> _epg_now_info(const QString &channel_name,
        const std::optional<QString> &tvg_id = std::nullopt,
        const std::optional<QString> &tvg_name = std::nullopt, int offset_hours = 0);
    static QString _epg_progress_bar(double percent, int width = 12);

    // Cancels every guide worker and waits up to `msecs` for each (shut-down).
    void cancel_all(int msecs);

signals:
    // An index job failed; the source's guide status holds the message.
    void indexFailed(const QString &key, const QString &message);

private:
    // The guide file a source already has, saving its path into the source
    // when it was found by address; "" when none.
    QString _source_guide_path(const QString &key);
    void _install_index(const QString &key, const GuideIndexPtr &index, const TextMapPtr &names,
        const TextMapPtr &logos, const QString &xml_path);
    void _on_epg_index_error(const QString &key, const QString &message);
    std::optional<QString> current_key() const;

    QString config_dir_;
    GuideWindowHooks hooks_;
};

// Modification time of a file in seconds since the epoch, or none when its
// status cannot be read.
std::optional<double> file_mtime(const QString &path);

} // namespace guide
