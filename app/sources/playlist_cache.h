#pragma once

// The cached copies of playlist addresses in "playlist_cache" of the settings
// folder: their paths, age and freshness, the folder's size, clearing it, and
// the pruning that keeps it small (orphans, old copies, a total size cap).
//
// The pruning runs on the "cache-prune" thread. It works on a copy of the
// saved playlists taken on the interface thread when the thread is started
// and never touches the window.

#include "playlist_policy.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace sources {

inline constexpr const char PLAYLIST_CACHE_FOLDER[] = "playlist_cache";
// Left-over temporary files younger than this may still be written to.
inline constexpr double PLAYLIST_CACHE_TMP_MAX_AGE_S = 3600;

// "12.0 MB" style size for the log lines.
QString human_size(std::int64_t bytes);

// Removes one cache file and logs it; false (and a log line) when it could
// not be examined or removed.
bool _delete_cache_file(const QString &path, const QString &kind);

class PlaylistCache
{
public:
    explicit PlaylistCache(const QString &config_dir);

    QString _playlist_cache_dir() const;
    // None for an empty source or a local file.
    std::optional<QString> _playlist_cache_path(const QString &url) const;
    std::optional<double> _playlist_cache_age(
        const QString &url, const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    bool _playlist_cache_is_fresh(const QString &url, const QString &policy,
        const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    std::int64_t _playlist_cache_size() const;
    void clear_playlist_cache() const;

    // The cache keys of the saved playlists whose source is an address.
    static QSet<QString> live_keys(const Json &saved_playlists);

    struct PruneLimits
    {
        double max_age_s;
        std::int64_t max_total_bytes;
    };
    static PruneLimits default_limits();
    // Prunes against a copy of the saved playlists.
    void _prune_playlist_cache(const Json &saved_playlists, const PruneLimits &limits,
        const QDateTime &now = QDateTime::currentDateTimeUtc()) const;

    // Starts the detached "cache-prune" thread: the playlist cache, the
    // leftovers of interrupted imports in the "playlists" folder and, with
    // `orphaned_imports`, the copies there no saved playlist names, then
    // `after` (the guide cache), guarded together; then `logs` (the log
    // rotation), which runs even when the pruning failed.
    // `saved_playlists` is the interface thread's copy.
    static void _prune_caches_background(const QString &config_dir, Json saved_playlists,
        std::function<void()> after = {}, std::function<void()> logs = {},
        bool orphaned_imports = false);

private:
    QString config_dir_;
};

// The last step of the "cache-prune" thread: in a standalone packaged build
// only, removes the standard-error logs of other runs older than a week and
// logs how many went. `rotate` stands for the platform's rotation (tests).
void rotate_stderr_logs_after_prune(bool standalone, const std::function<int()> &rotate = {});

} // namespace sources
