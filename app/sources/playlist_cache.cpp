/*
 * Finds, measures and clears the playlist files cached on disk, and prunes them on a background
 * thread. A source's address becomes a key and the key a file name; age, freshness and pruning all
 * rest on that mapping, so a file is kept only while a saved playlist yields its key. Pruning
 * first drops old and unreferenced files, then the oldest of the rest until the total fits the
 * limit. File problems are logged and do not stop the program.
 */
#include "playlist_cache.h"

#include "app_constants.h"
#include "debug.h"
#include "fsutil.h"
#include "logrotate.h"
#include "playlist_fetch_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#ifdef __linux__
#include <pthread.h>
#endif
#include <exception>
#include <thread>
#include <vector>

namespace sources {

// Divides by 1024 up to TB at most. Plain bytes are shown whole and larger units with one decimal:
// 500 gives "500 B" and 1536 gives "1.5 KB".
QString human_size(std::int64_t bytes)
{
    static const char *units[] = { "B", "KB", "MB", "GB", "TB" };
    double size = double(bytes);
    int unit = 0;
    while (size >= 1024 && unit < 4) {
        size /= 1024;
        ++unit;
    }
    if (unit == 0)
        return QStringLiteral("%1 B").arg(bytes);
    return QStringLiteral("%1 %2").arg(size, 0, 'f', 1).arg(QLatin1String(units[unit]));
}

// True only when this call removed the file; a file that was already gone counts as a failure. The
// kind serves the log text alone.
bool _delete_cache_file(const QString &path, const QString &kind)
{
    QFileInfo info(path);
    QFile file(path);
    // Read before the removal: afterwards the file has no size to tell.
    const qint64 size = info.exists() ? info.size() : 0;
    if (!info.exists() || !file.remove()) {
        QString why
            = info.exists() ? file.errorString() : QStringLiteral("No such file or directory");
        platform::debug_print("[CACHE] Could not remove " + path + ": " + why);
        return false;
    }
    platform::debug_print(
        "[CACHE] Removed " + kind + " cache " + info.fileName() + " (" + human_size(size) + ")");
    return true;
}

PlaylistCache::PlaylistCache(const QString &config_dir)
    : config_dir_(config_dir)
{ }

QString PlaylistCache::_playlist_cache_dir() const
{
    return QDir(config_dir_).filePath(QLatin1String(PLAYLIST_CACHE_FOLDER));
}

// An empty address and a local file have no cache file, and the age and freshness checks below
// pass that on as no age and not fresh.
std::optional<QString> PlaylistCache::_playlist_cache_path(const QString &url) const
{
    if (url.isEmpty() || _is_local_file(url))
        return std::nullopt;
    return QDir(_playlist_cache_dir()).filePath(playlist_cache_key(url) + QStringLiteral(".m3u"));
}

std::optional<double> PlaylistCache::_playlist_cache_age(
    const QString &url, const QDateTime &now) const
{
    auto path = _playlist_cache_path(url);
    if (!path)
        return std::nullopt;
    QFileInfo info(*path);
    if (!info.exists())
        return std::nullopt;
    double age = double(info.lastModified().msecsTo(now)) / 1000.0;
    // A file dated after now, as when the clock was set back, counts as brand new instead of
    // having a negative age.
    return std::max(0.0, age);
}

bool PlaylistCache::_playlist_cache_is_fresh(
    const QString &url, const QString &policy, const QDateTime &now) const
{
    auto age = _playlist_cache_age(url, now);
    if (!age)
        return false;
    auto interval = _reload_policy_interval_seconds(policy);
    // A policy without an interval never lets a cached copy expire, so here its mere existence is
    // enough. With an interval, an age equal to it is already too old.
    if (!interval)
        return true;
    return *age < *interval;
}

std::int64_t PlaylistCache::_playlist_cache_size() const
{
    QDir dir(_playlist_cache_dir());
    if (!dir.exists())
        return 0;
    std::int64_t total = 0;
    // Counts the files directly in the folder; links are left out, so the size of a target
    // elsewhere is not added.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (info.isFile() && !info.isSymLink())
            total += info.size();
    return total;
}

void PlaylistCache::clear_playlist_cache() const
{
    const QString path = _playlist_cache_dir();
    if (!QFileInfo(path).isDir())
        return;
    // Removes the whole folder and then makes it anew with private access, so later writes find it
    // in place. Items still in use are only counted in the log. The throw leads a failed creation
    // into the same log line as other errors.
    try {
        QStringList left = platform::remove_tree(path);
        if (!left.isEmpty())
            platform::debug_print(QStringLiteral("Playlist cache: %1 item(s) in use, left in place")
                                      .arg(left.size()));
        if (!platform::make_private_dir(path))
            throw std::runtime_error("cannot create " + path.toStdString());
    } catch (const std::exception &e) {
        platform::debug_print("Failed to clear playlist cache: ", e);
    }
}

// Both the saved sources here and the file names in _playlist_cache_path go through
// playlist_cache_key; if one side changed alone, pruning would delete the files of saved
// playlists.
QSet<QString> PlaylistCache::live_keys(const Json &saved_playlists)
{
    QSet<QString> keys;
    if (!saved_playlists.is_object())
        return keys;
    for (const auto &item : saved_playlists.items()) {
        QString source = _playlist_entry_source(item.value());
        if (!source.isEmpty() && !_is_local_file(source))
            keys.insert(playlist_cache_key(source));
    }
    return keys;
}

PlaylistCache::PruneLimits PlaylistCache::default_limits()
{
    // Days are turned into seconds here, since the ages compared with this limit are in seconds.
    return { PLAYLIST_CACHE_MAX_AGE_DAYS * 86400.0, PLAYLIST_CACHE_MAX_TOTAL_BYTES };
}

void PlaylistCache::_prune_playlist_cache(
    const Json &saved_playlists, const PruneLimits &limits, const QDateTime &now) const
{
    QDir dir(_playlist_cache_dir());
    if (!dir.exists())
        return;
    try {
        const QSet<QString> live = live_keys(saved_playlists);
        struct Survivor
        {
            qint64 mtime_ms;
            std::int64_t size;
            QString path;
        };
        std::vector<Survivor> survivors;
        const auto entries
            = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
        for (QFileInfo info : entries) {
            // The listing may be out of date by the time an entry's turn comes, so its data is
            // read again and a file that has vanished is skipped.
            info.refresh();
            if (!info.isFile() || info.isSymLink() || !info.exists())
                continue;
            const QDateTime mtime = info.lastModified();
            if (!mtime.isValid())
                continue;
            const double age = double(mtime.msecsTo(now)) / 1000.0;
            const QString path = info.filePath();
            if (info.suffix() == QLatin1String("tmp")
                && info.fileName().endsWith(QLatin1String(".tmp"))) {
                // An unfinished file has its own age limit, so a download still being written is
                // left alone. It is never matched against the live keys and does not count towards
                // the total.
                if (age > PLAYLIST_CACHE_TMP_MAX_AGE_S)
                    _delete_cache_file(path, QStringLiteral("playlist"));
                continue;
            }
            // The stem drops only the last suffix: "key.m3u.bak" has the stem "key.m3u".
            const QString name = info.fileName();
            // A dot in first place does not start a suffix: "abc.m3u" has the stem "abc", while
            // ".m3u" stays whole.
            const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
            const QString stem = dot > 0 ? name.left(dot) : name;
            if (age > limits.max_age_s || !live.contains(stem)) {
                _delete_cache_file(path, QStringLiteral("playlist"));
                continue;
            }
            survivors.push_back({ mtime.toMSecsSinceEpoch(), info.size(), path });
        }
        std::int64_t total = 0;
        for (const auto &s : survivors)
            total += s.size;
        if (total <= limits.max_total_bytes)
            return;
        // Oldest first; size and path settle equal times, so the order does not depend on how the
        // folder was listed.
        std::sort(survivors.begin(), survivors.end(), [](const Survivor &a, const Survivor &b) {
            if (a.mtime_ms != b.mtime_ms)
                return a.mtime_ms < b.mtime_ms;
            if (a.size != b.size)
                return a.size < b.size;
            return a.path < b.path;
        });
        for (const auto &s : survivors) {
            if (total <= limits.max_total_bytes)
                break;
            // Only a real removal lowers the total, so a file that cannot be deleted makes the
            // loop go on to the next. With a limit of 100 and sizes 60, 50, 40 from the oldest,
            // the first removal brings 150 down to 90 and the loop stops.
            if (_delete_cache_file(s.path, QStringLiteral("playlist")))
                total -= s.size;
        }
    } catch (const std::exception &e) {
        platform::debug_print("[CACHE] Playlist cache prune failed: ", e);
    }
}

// The thread is detached and may outlive the caller, so it owns copies of everything it uses. The
// functions passed in run on that thread and must not rely on objects that may be gone by then.
void PlaylistCache::_prune_caches_background(const QString &config_dir, Json saved_playlists,
    std::function<void()> after, std::function<void()> logs, bool orphaned_imports)
{
    std::thread worker([config_dir, saved = std::move(saved_playlists), after = std::move(after),
                           logs = std::move(logs), orphaned_imports] {
        try {
            PlaylistCache(config_dir)._prune_playlist_cache(saved, default_limits());
            // What copies of imported files left when they were killed.
            const QString imports
                = QDir(config_dir).filePath(QLatin1String(IMPORTED_PLAYLISTS_FOLDER));
            remove_interrupted_imports(imports);
            if (orphaned_imports)
                remove_orphaned_imports(imports, saved);
            if (after)
                after();
        } catch (const std::exception &e) {
            platform::debug_print(
                QStringLiteral("[CACHE] Prune thread failed: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            platform::debug_print("[CACHE] Prune thread failed: unknown error");
        }
        // Runs after a failed prune too. It stands outside the try block, so logs must not throw:
        // an exception leaving a thread function ends the program.
        if (logs)
            logs();
    });
    // Name it for debuggers; nothing waits for it.
#ifdef __linux__
    pthread_setname_np(worker.native_handle(), "cache-prune");
#endif
    // A std::thread that is destroyed while still joinable ends the program, so it has to be
    // detached before this function returns.
    worker.detach();
}

void rotate_stderr_logs_after_prune(bool standalone, const std::function<int()> &rotate)
{
    if (!standalone)
        return;
    try {
        // An empty rotate selects the platform's own rotation; a caller can pass another function
        // in its place.
        const int removed = rotate ? rotate() : platform::rotate_stderr_logs();
        if (removed != 0)
            platform::debug_print(
                QStringLiteral("[LOGS] Removed %1 stderr log(s) older than %2 days")
                    .arg(removed)
                    .arg(platform::STDERR_LOG_MAX_AGE_DAYS));
    } catch (const std::exception &e) {
        // Both handlers keep exceptions inside, which the prune thread needs when it calls this as
        // its last step.
        platform::debug_print(
            QStringLiteral("[LOGS] Rotation failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        platform::debug_print("[LOGS] Rotation failed: unknown error");
    }
}

} // namespace sources
