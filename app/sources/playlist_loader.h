#pragma once

// Loading playlists into the main window: cache-first opening, the quiet
// background refresh of a stale copy, the user's reload, and what each
// worker's result or failure does to the window and to the saved playlist.
//
// The loader owns the worker registry and decides; the window does the
// drawing through the hooks below. Everything runs on the interface thread.
//
// Of two foreground loads the newest one the user asked for decides the open
// playlist: an older one that ends later only updates its status fields. A
// read of the cached copy never shows channels older than a background
// refresh of the same address that finished while it ran.

#include "playlist_cache.h"
#include "playlist_workers.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace sources {

struct PlaylistWindowHooks
{
    // The settings document as it is now (read only): the settings
    // themselves, not a copy, which for a million favourites is hundreds
    // of MB.
    std::function<const Json &()> config;
    // Stores the changed "savedPlaylists" map (a debounced save).
    std::function<void(const Json &)> store_saved_playlists;
    // The open playlist's address or path ("" when none), its saved name or
    // source, and whether an Xtream account is open.
    std::function<QString()> current_source;
    std::function<QString()> current_key;
    std::function<bool()> xtream_mode;
    // Whether something plays; none when asking failed.
    std::function<std::optional<bool>()> is_playing;
    // Request headers and proxies of a saved entry (absent entry: defaults).
    std::function<net::HeaderMap(const Json &entry)> playlist_headers;
    std::function<std::optional<net::ProxyMap>(const Json &entry)> entry_proxies;

    std::function<void(const QString &text)> show_loading_overlay;
    std::function<void()> hide_loading_overlay;
    std::function<void(const QString &title, const QString &text)> warning_box;
    // Makes the channels the window's playlist (foreground), or refreshes the
    // open playlist keeping the open category and scroll position.
    using PlaylistHook = std::function<void(
        const QString &url, const std::optional<QString> &name, const ParsedPlaylistPtr &)>;
    PlaylistHook load_playlist_data;
    PlaylistHook apply_refresh_keeping_place;
    // The playlist header.
    std::function<void()> refresh_header;
    std::function<void(bool busy)> set_header_busy;
    std::function<void(const QString &text, int msecs, const QString &detail)> show_header_message;
    // The open Manage Playlists dialog shows the new status fields.
    std::function<void()> status_fields_changed;
    // Store builds only: a file chosen in an earlier run must be chosen again.
    std::function<bool(const QString &path)> local_file_needs_reopening;
    std::function<void()> tell_to_open_file_again;
};

class PlaylistLoader : public QObject
{
    Q_OBJECT
public:
    static constexpr int HEADER_MESSAGE_MS = 8000;

    // `registry` is the window's worker registry; without one the loader keeps its own.
    PlaylistLoader(const QString &config_dir, PlaylistWindowHooks hooks, QObject *parent = nullptr,
        PlaylistWorkers *registry = nullptr);

    PlaylistCache cache;
    PlaylistWorkers &workers;
    // Connect and read time-outs of the downloads.
    DownloadTimeout timeout = PlaylistFetchThread::DEFAULT_TIMEOUT();

    void load_playlist_from_url(
        const QString &url, const std::optional<QString> &name = std::nullopt);
    void load_playlist_from_file(
        const QString &path, const std::optional<QString> &name = std::nullopt);
    PlaylistFetchThread *_start_playlist_worker(const QString &url,
        const std::optional<QString> &name, const std::optional<QString> &local_path,
        const std::optional<QString> &cache_path, bool background,
        const std::optional<QString> &overlay, bool throttled = true);
    PlaylistFetchThread *_start_playlist_refresh(const QString &url,
        const std::optional<QString> &name = std::nullopt, bool silent = false,
        bool user_initiated = false);
    void reload_current_playlist();
    // Stops the background downloads of the open playlist; returns how many.
    int cancel_playlist_refresh();
    bool _playlist_refresh_running() const;
    bool _playlist_cache_is_fresh(const QString &url) const;
    std::int64_t _playlist_refresh_rate_limit() const;
    void _update_playlist_refresh_rate_limits() { workers._update_playlist_refresh_rate_limits(); }

    void _on_playlist_ready(PlaylistFetchThread *worker, const PlaylistLoadResult &result);
    void _on_playlist_error(PlaylistFetchThread *worker, const QString &error);
    void _record_playlist_cache_meta(
        const std::optional<QString> &name, const QString &url, qsizetype channel_count);
    void _note_playlist_cache_error(const std::optional<QString> &name, const QString &error);

private:
    Json saved_entry(const std::optional<QString> &name) const;
    // A result whose download could not be kept in the cache: noted on the
    // saved playlist and said in the header.
    void tell_cache_error(const PlaylistLoadResult &result);
    bool is_newest_foreground(PlaylistFetchThread *worker) const;
    // Lets `edit` change the saved playlist `name`'s status fields in a copy
    // of "savedPlaylists"; stores the copy when it reports a change. A
    // failure is logged as a failure to record the cache `what`.
    void edit_saved_playlist_status(const std::optional<QString> &name, const char *what,
        const std::function<bool(Json &, const QString &)> &edit);

    PlaylistWindowHooks hooks_;
    // Order of the foreground loads the user asked for.
    QHash<PlaylistFetchThread *, quint64> foreground_order_;
    quint64 last_foreground_ = 0;
    // When each running worker started, and the newest background result: a
    // read of the cached copy that started before that result replaced the
    // copy shows the newer channels instead of what it read.
    QHash<PlaylistFetchThread *, quint64> started_at_;
    quint64 sequence_ = 0;
    struct Refreshed
    {
        QString url;
        quint64 at = 0;
        ParsedPlaylistPtr playlist;
    };
    Refreshed last_refresh_;
};

} // namespace sources
