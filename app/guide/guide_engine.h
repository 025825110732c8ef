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
// - Downloads: at most EPG_MAX_CONCURRENT_DOWNLOADS run at once, at the
//   background rate while something plays; waiting addresses are kept once,
//   the open source's in front. One address is never fetched twice at once:
//   a source asking for an address that is already running or waiting rides
//   on that download and gets its status, index and in-flight mark from it.
//   A download indexes its guide before the guide replaces the old one; that
//   index is installed at once and overtakes index jobs of the same source.
// - Updates: by hand (with a box when nothing can be done), silently after a
//   source changed, and by the reload policy: a sweep after start-up and on
//   the policy's timer requests every guide that is due, the open source
//   first.
//
// Everything runs on the interface thread; workers report through queued
// signals.

#include "epg_index_thread.h"
#include "epg_xml_fetch_thread.h"
#include "guide_index.h"
#include "guide_sources.h"

#include <QDateTime>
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
class QTimer;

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

    // What the window has open (the reload sweep visits it first).
    std::function<OpenSource()> open_source;
    // Request headers and own proxies of a saved source record (null: none).
    std::function<net::HeaderMap(const Json &entry)> headers_for;
    std::function<std::optional<net::ProxyMap>(const Json &entry)> proxies_for;
    // The background download cap in force now, and the timer that keeps it
    // applied to running downloads.
    std::function<std::int64_t()> refresh_rate_limit;
    std::function<void()> ensure_refresh_rate_timer;
    // A message box of the manual updates, titled "TV Guide".
    std::function<void(bool warning, const QString &text)> inform;
    // The source dialog, when it is open: reload its two lists, and refresh
    // the guide status line of its playlist and its account tab.
    std::function<void()> manager_reload_lists;
    std::function<void()> manager_refresh_status;
};

// A source whose guide download is under way: (type, name).
using GuideInflightKey = QPair<QString, QString>;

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

    // The clock lookups run on (seconds since the epoch); tests set their own.
    double now() const { return hooks_.now(); }
    void set_clock(std::function<double()> now) { hooks_.now = std::move(now); }

    // Cancels every guide worker and waits up to `msecs` for each (shut-down).
    void cancel_all(int msecs);
    // The window's close: the waiting jobs are dropped, cancel_all, and no
    // guide worker starts from now on. Code that resumes after the close
    // (behind a nested event loop it was in) may still ask for one, which
    // would run on while the program's objects go and the process exits.
    void shut_down(int msecs);
    bool is_shut_down() const { return _shut_down; }

    // --- downloads (guide_downloads.cpp)
    // Downloads waiting for a free slot: (guide address, GuideFetchContext).
    QList<QPair<QString, Json>> _epg_download_queue;
    // Running downloads whose rate limit follows the background cap.
    QSet<EPGXmlFetchThread *> _epg_rate_workers;
    // Sources whose download was requested and has not reported yet.
    QSet<GuideInflightKey> _epg_inflight;
    // Contexts of further sources waiting on the download of an address.
    QHash<QString, QList<Json>> _epg_download_riders;

    qint64 _epg_cache_size() const;
    // The same for a folder given, from any thread.
    static qint64 epg_cache_size_of(const QString &dir);
    void _start_epg_xml_fetch(const QString &epg_url, const Json &context);
    bool _is_open_source(const Json &context) const;
    Json _entry_for_context(const Json &context) const;
    void _pump_epg_download_queue();
    void _launch_epg_xml_fetch(const QString &epg_url, const Json &context);
    void _on_epg_xml_ready(const GuideFetchResult &info);
    void _on_epg_xml_error(const QString &err, const Json &ctx);
    // Download workers running now.
    int running_download_workers() const;
    // Writes the limit in force into every running download.
    void set_download_rate_limit(std::int64_t limit);

    // --- update requests
    void trigger_playlist_epg_update(const QString &playlist_name);
    void trigger_xtream_epg_update(const QString &account_name);
    void _trigger_playlist_epg_background(const QString &playlist_name);
    void _trigger_xtream_epg_background(const QString &account_name);

    // --- reload policy and automatic updates
    QTimer *_epg_auto_timer = nullptr;
    bool _epg_startup_reload_pending = false;
    // Makes the reload timer, which repeats at the policy's interval, and
    // configures it once; that first configuration also arms the start-up
    // sweep that the first source load runs.
    void start_auto_reload();
    // Runs the start-up sweep EPG_STARTUP_SWEEP_DELAY_MS after a source has
    // loaded (when it is still armed then).
    void schedule_startup_reload();
    QString _get_epg_reload_policy() const;
    static std::optional<int> _epg_reload_interval_ms(const QString &policy);
    static std::optional<int> _epg_policy_interval_seconds(const QString &policy);
    static std::optional<QDateTime> _parse_epg_last_update(const Json &last_update);
    bool _epg_due_for_update(
        const Json &last_update, const QString &policy, const QString &epg_url = QString()) const;
    bool _epg_cache_file_present(const QString &epg_url) const;
    static bool _epg_policy_requires_startup(const QString &policy);
    void _configure_epg_auto_reload(bool reset_startup = false);
    void _maybe_run_startup_epg_reload();
    void _on_epg_auto_timer();
    void _auto_update_due_epg(const QString &reason);
    bool _auto_update_playlist_epg(
        const QString &playlist_name, const QString &policy, const QString &reason);
    bool _auto_update_xtream_epg(
        const QString &account_name, const QString &policy, const QString &reason);
    std::optional<QString> _find_current_playlist_entry_name() const;

    // The open source's key, or none.
    std::optional<QString> current_key() const;
    // The saved source of the key has a guide address (its own, or one its
    // address gives).
    bool source_has_guide(const QString &key) const;
    // What the engine does now for the guide of a source key: its download
    // is queued or running, or its guide waits for or is in the indexer.
    enum class GuideWork { None, Downloading, Indexing };
    GuideWork guide_work(const QString &key) const;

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
    // Installs the index a download built of its guide for `key`, in place
    // of any index job of that key still waiting or running.
    void install_downloaded_index(const QString &key, const GuideIndexPayloadPtr &built);
    // The local date and time now.
    QDateTime local_now() const;
    // One playlist's or account's request, shared by the manual, background
    // and automatic updates: the address and context, or none when the
    // source is missing (`found` false) or has no guide address.
    struct UpdateRequest
    {
        bool found = false;
        QString url;
        Json context;
        long long offset = 0;
    };
    UpdateRequest playlist_update_request(const QString &playlist_name) const;
    UpdateRequest xtream_update_request(const QString &account_name, bool with_credentials) const;
    // Hands the request to the download queue and marks the source in flight.
    void request_download(const UpdateRequest &request);
    // A manual update: a box when the source is missing or has no address,
    // else the request, then the source dialog's status lines.
    void manual_update(const UpdateRequest &request, const QString &source_label,
        const char *not_found, const char *no_address);
    // Adds `context` to the sources waiting on the download of `url`.
    void ride_on(const QString &url, const Json &context);
    void write_guide_status(const Json &ctx, const Json &fields);
    void clear_inflight(const Json &ctx);

    QString config_dir_;
    GuideWindowHooks hooks_;
    bool _shut_down = false;
};

// Modification time of a file in seconds since the epoch, or none when its
// status cannot be read.
std::optional<double> file_mtime(const QString &path);

// The stems of the guide cache files the saved sources still use: each
// source's last guide file and the file its present guide address maps to.
// `doc` holds "savedPlaylists" and "xtreamAccounts" (a snapshot).
QSet<QString> _epg_cache_live_keys(const Json &doc);
// Deletes from the guide cache folder the files no saved source uses that
// are older than EPG_CACHE_ORPHAN_MAX_AGE_DAYS and any file older than
// EPG_CACHE_MAX_AGE_DAYS; links are never followed. Runs on the pruning
// thread over a snapshot of the saved sources.
void _prune_epg_cache(const QString &config_dir, const Json &doc, double now_seconds);
// The text form of a download context for a log line, credentials masked.
QString context_log_text(const Json &ctx);

} // namespace guide
