/*
 * Keeps guide indices in memory per source key and answers what is on now for the open source. A
 * lookup takes the index from memory, else from the cache file beside the guide, else has a worker
 * parse the XML. Results from disk and from workers all go through one install step, which also
 * records the guide's modification time and evicts old entries. Workers beyond the limit wait in a
 * queue that moves on whenever a worker's end is handled. The maps have no lock: worker results
 * come back as signals to the engine object. Saved sources are read and changed only through the
 * hooks.
 */
#include "guide_engine.h"

#include "app_constants.h"
#include "config_values.h"
#include "debug.h"
#include "playlist_policy.h"
#include "text_rules.h"
#include "xtream_accounts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <exception>

using platform::debug_print;

namespace guide {

namespace {

// Reads a member as text without throwing: an absent member and one of another type both give an
// empty string, which callers treat as "not set".
QString member_text(const Json &record, const char *key)
{
    const Json *v = settings::find_value(record, key);
    return v && v->is_string() ? QString::fromStdString(v->get<std::string>()) : QString();
}

QString what_of(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

// Gives seconds with a fraction: 10 s and 500000000 ns become 10.5. At present-day times a double
// resolves roughly a quarter of a microsecond, so two writes closer than that compare as equal. An
// empty path and a failed stat both give nullopt, never 0, so that a missing file isn't taken for
// a very old one.
std::optional<double> file_mtime(const QString &path)
{
    struct stat st
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
}

GuideEngine::GuideEngine(const QString &config_dir, GuideWindowHooks hooks, QObject *parent)
    : QObject(parent)
    , config_dir_(config_dir)
    , hooks_(std::move(hooks))
{
    // Only the clock gets a default, in seconds with milliseconds as the fraction (1500 ms is
    // 1.5), the unit the programme times are compared in. The config and update hooks are called
    // without a test, so the caller has to set them.
    if (!hooks_.now)
        hooks_.now = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
}

// A missing hook reads as no open source: eviction then protects only the key just used, and
// programme lookups find nothing.
std::optional<QString> GuideEngine::current_key() const
{
    return hooks_.current_epg_key ? hooks_.current_epg_key() : std::nullopt;
}

// --- guide cache files ------------------------------------------------------------

QString GuideEngine::_epg_cache_dir() const
{
    return epg_cache_dir(config_dir_);
}

std::optional<QString> GuideEngine::_epg_cached_path_for_url(const QString &url) const
{
    return epg_cached_path_for_url(config_dir_, url);
}

// --- index memory -----------------------------------------------------------------

void GuideEngine::_remember_epg_index(const QString &key)
{
    // Keeps the keys in order of last use, the most recent at the end, and evicts from the front
    // once the cap is passed. Call it after the index is inserted, and again on each use, or a
    // busy index ages like an idle one.
    if (key.isEmpty())
        return;
    try {
        _epg_index_order.removeAll(key);
        _epg_index_order.append(key);
        // The key just used and the open source are never evicted, even if that leaves more
        // indices than the cap allows.
        QSet<QString> protected_keys { key };
        if (const std::optional<QString> open = current_key())
            protected_keys.insert(*open);
        while (_epg_index_order.size() > EPG_INDEX_CACHE_MAX) {
            const QString oldest = _epg_index_order.takeFirst();
            // A protected key goes back to the end so that the next oldest gets its turn. With a
            // cap of 1, order [A, B] and both protected, A is moved behind B, the check finds only
            // protected keys and the loop stops; without that check it would rotate them forever.
            if (protected_keys.contains(oldest)) {
                _epg_index_order.append(oldest);
                bool all_protected = true;
                for (const QString &k : std::as_const(_epg_index_order))
                    all_protected = all_protected && protected_keys.contains(k);
                if (all_protected)
                    break;
                continue;
            }
            // The three maps are dropped together, so that names and logos don't outlive their
            // index.
            _epg_indices.remove(oldest);
            _epg_channel_names.remove(oldest);
            _epg_channel_logos.remove(oldest);
            debug_print(QStringLiteral("[EPG] Evicted in-memory index for %1 (cache cap %2)")
                            .arg(oldest)
                            .arg(EPG_INDEX_CACHE_MAX));
        }
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[EPG] Index cache bookkeeping failed: ") + what_of(e));
    }
}

void GuideEngine::_note_epg_index_source(const QString &key, const QString &xml_path)
{
    if (key.isEmpty() || xml_path.isEmpty())
        return;
    // Without a readable time the old entry is removed rather than kept, since comparing against a
    // time from an earlier file would mislead. The staleness test then has nothing to compare and
    // leaves the index in use.
    if (const std::optional<double> mtime = file_mtime(xml_path))
        _epg_index_sources.insert(key, { xml_path, *mtime });
    else
        _epg_index_sources.remove(key);
}

// Not a plain query: when it answers true it has already dropped the index, names, logos and
// source time of the key, so the caller must load again. A key with no recorded source counts as
// fresh.
bool GuideEngine::_epg_index_is_stale(const QString &key)
{
    const auto it = _epg_index_sources.constFind(key);
    if (it == _epg_index_sources.cend())
        return false;
    const std::optional<double> mtime = file_mtime(it->path);
    // Only a strictly newer file makes the index stale. If the XML has since vanished or can't be
    // read, the loaded index stays, as there would be nothing to rebuild it from.
    if (!mtime || !(*mtime > it->mtime))
        return false;
    debug_print(QStringLiteral("[EPG] %1: XML is newer than the loaded index, reparsing").arg(key));
    _epg_indices.remove(key);
    _epg_channel_names.remove(key);
    _epg_channel_logos.remove(key);
    _epg_index_sources.remove(key);
    return true;
}

// Returns nullopt for every reason not to use the cache: no file, older than the XML, another
// format, or a read error. The caller needs no distinction, because each case leads to parsing the
// XML again.
std::optional<IndexCacheContent> GuideEngine::_load_epg_index_cache(const QString &xml_path)
{
    const QString cache_path = index_cache_path(xml_path);
    try {
        if (!QFileInfo::exists(cache_path))
            return std::nullopt;
        const std::optional<double> xml_mtime = file_mtime(xml_path);
        const std::optional<double> cache_mtime = file_mtime(cache_path);
        // Caught by the handler below, which logs the name of the file at fault and reports no
        // cache. The XML is named first when neither time can be read.
        if (!xml_mtime || !cache_mtime)
            throw std::runtime_error("cannot read the modification time of "
                + QFileInfo(!xml_mtime ? xml_path : cache_path).fileName().toStdString());
        // Equal times pass as current: a cache written within the same clock tick as its guide is
        // still used.
        if (*cache_mtime < *xml_mtime) {
            debug_print("[EPG] Cached index outdated, will reparse");
            return std::nullopt;
        }
        IndexCacheContent content = read_index_cache_file(cache_path);
        // Checked after reading, since the format number is part of the content. A cache left by a
        // build with another layout is thus rebuilt instead of being misread.
        if (content.format != INDEX_CACHE_FORMAT) {
            debug_print("[EPG] Cached index outdated, will reparse");
            return std::nullopt;
        }
        debug_print(
            QStringLiteral("[EPG] Loaded cached index from ") + QFileInfo(cache_path).fileName());
        return content;
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[EPG] Failed to load cached index: ") + what_of(e));
        return std::nullopt;
    }
}

// A failed write is only logged. The index in memory is unaffected, and the cost is another parse
// on a later load.
void GuideEngine::_save_epg_index_cache(const QString &xml_path, const GuideIndex &index,
    const TextMap &channel_names, const TextMap &channel_logos)
{
    const QString target = index_cache_path(xml_path);
    try {
        write_index_cache_file(target, index, channel_names, channel_logos);
        debug_print(QStringLiteral("[EPG] Cached index to ") + QFileInfo(target).fileName());
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[EPG] Failed to cache index: ") + what_of(e));
    }
}

// The single way into the index maps, for cached, parsed and downloaded guides alike. The index is
// inserted before the order is updated, so that the eviction there counts the new key and protects
// it.
void GuideEngine::_install_index(const QString &key, const GuideIndexPtr &index,
    const TextMapPtr &names, const TextMapPtr &logos, const QString &xml_path)
{
    _epg_indices.insert(key, index);
    // An empty map keeps what an earlier index of the key left.
    if (names && !names->isEmpty())
        _epg_channel_names.insert(key, names);
    if (logos && !logos->isEmpty())
        _epg_channel_logos.insert(key, logos);
    _note_epg_index_source(key, xml_path);
    _remember_epg_index(key);
}

// --- loading on demand ------------------------------------------------------------

void GuideEngine::_ensure_epg_index_loaded(const QString &key)
{
    if (key.isEmpty())
        return;
    try {
        // The staleness test runs only for a loaded key and may drop it, in which case control
        // falls through to loading from disk.
        if (_epg_indices.contains(key) && !_epg_index_is_stale(key)) {
            _remember_epg_index(key);
            return;
        }
        // The running index worker of this key will bring it.
        for (BackgroundWorker *worker : QSet<BackgroundWorker *>(_epg_workers)) {
            const auto *indexer = qobject_cast<const EPGIndexThread *>(worker);
            if (indexer && indexer->key == key)
                return;
        }
    } catch (const std::exception &) {
        // Taken as not in memory and not being indexed.
    }

    const QString path = _source_guide_path(key);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const std::optional<IndexCacheContent> content = _load_epg_index_cache(path);
    // An empty cached index isn't accepted, so the XML is parsed again rather than leaving the
    // source without programmes.
    if (content && content->index && !content->index->isEmpty()) {
        _install_index(key, content->index, content->channel_names, content->channel_logos, path);
        debug_print(QStringLiteral("[EPG] Index ready for %1: %2 channel keys (from cache)")
                        .arg(key)
                        .arg(content->index->size()));
        return;
    }
    _start_epg_index(path, key);
}

namespace {

// The saved source a key names, with its type ("xtream" or "playlist") and
// its guide address by the source's rule; none for a key of no saved source.
struct SavedGuideSource
{
    QString type;
    QString name;
    Json record;
    QString guide_url;
};

// Turns a key into its source. The name starts after the first "::", so a name may contain the
// separator itself: for "playlist::A::B" the separator is at 8 and the name is "A::B". The record
// is copied, so the result stays valid when the config is changed afterwards.
std::optional<SavedGuideSource> saved_guide_source(const Json &config, const QString &key)
{
    const qsizetype sep = key.indexOf(QStringLiteral("::"));
    const QString name = sep >= 0 ? key.mid(sep + 2) : QString();
    if (key.startsWith(QLatin1String(XTREAM_KEY_PREFIX))) {
        // Accounts form a list and are searched by their name member, the first match winning,
        // whereas saved playlists are looked up directly by name.
        for (const Json &account : xtream::get_xtream_accounts(config))
            if (member_text(account, "name") == name)
                return SavedGuideSource { QStringLiteral("xtream"), name, account,
                    xtream_guide_url(account) };
        return std::nullopt;
    }
    if (key.startsWith(QLatin1String(PLAYLIST_KEY_PREFIX))) {
        const Json *saved = settings::find_value(config, "savedPlaylists");
        const Json *entry = saved ? settings::find_value(*saved, name.toStdString()) : nullptr;
        if (!entry || !entry->is_object())
            return std::nullopt;
        return SavedGuideSource { QStringLiteral("playlist"), name, *entry,
            playlist_guide_url(*entry) };
    }
    return std::nullopt;
}

} // namespace

// Prefers the path stored with the source. Without one it looks for a cached file of the guide
// address and, if found, writes that path into the config, so this lookup can change settings. The
// path isn't tested here when it comes from the config; callers check that the file exists.
QString GuideEngine::_source_guide_path(const QString &key)
{
    const Json &config = hooks_.config();
    const std::optional<SavedGuideSource> source = saved_guide_source(config, key);
    if (!source)
        return QString();
    QString path = member_text(source->record, "epg_path");
    if (path.isEmpty()) {
        if (const auto found = _epg_cached_path_for_url(source->guide_url)) {
            path = *found;
            const std::optional<ConfigChange> change = guide_status_change(
                config, source->type, source->name, Json { { "epg_path", path.toStdString() } });
            if (change)
                hooks_.update_config_value(change->key, change->value);
        }
    }
    return path;
}

// Tells whether a guide address is known, not whether anything was downloaded or indexed.
bool GuideEngine::source_has_guide(const QString &key) const
{
    const std::optional<SavedGuideSource> source = saved_guide_source(hooks_.config(), key);
    return source && !source->guide_url.isEmpty();
}

// A download is reported before any indexing, and a queued index counts as indexing just as a
// running one does.
GuideEngine::GuideWork GuideEngine::guide_work(const QString &key) const
{
    GuideInflightKey inflight;
    // The sizeof of a prefix array includes its terminating zero, hence the minus one. This holds
    // only while the prefixes are arrays; a pointer would give the size of the pointer.
    if (key.startsWith(QLatin1String(PLAYLIST_KEY_PREFIX)))
        inflight = { QStringLiteral("playlist"), key.mid(sizeof(PLAYLIST_KEY_PREFIX) - 1) };
    else if (key.startsWith(QLatin1String(XTREAM_KEY_PREFIX)))
        inflight = { QStringLiteral("xtream"), key.mid(sizeof(XTREAM_KEY_PREFIX) - 1) };
    else
        return GuideWork::None;
    if (_epg_inflight.contains(inflight))
        return GuideWork::Downloading;
    for (const auto &job : _epg_index_queue)
        if (job.second == key)
            return GuideWork::Indexing;
    // An index worker stays registered until its `finished` is handled,
    // which comes after its result: one whose thread just ended still
    // brings the index. A cancelled one was overtaken and brings nothing.
    for (BackgroundWorker *worker : _epg_workers) {
        const auto *indexer = qobject_cast<const EPGIndexThread *>(worker);
        if (indexer && indexer->key == key && !indexer->isCancelled())
            return GuideWork::Indexing;
    }
    return GuideWork::None;
}

void GuideEngine::_warm_epg_indices()
{
    const Json &config = hooks_.config();
    // The keys are collected before any is resolved, because resolving a path may update the
    // config, which must not happen while its members are being iterated.
    QStringList keys;
    const Json *saved = settings::find_value(config, "savedPlaylists");
    if (saved && saved->is_object())
        for (const auto &[name, entry] : saved->items())
            if (entry.is_object())
                keys.append(QLatin1String(PLAYLIST_KEY_PREFIX) + QString::fromStdString(name));
    for (const Json &account : xtream::get_xtream_accounts(config))
        keys.append(QLatin1String(XTREAM_KEY_PREFIX) + member_text(account, "name"));
    for (const QString &key : std::as_const(keys)) {
        // Sources whose guide file isn't on disk are passed over. Loading resolves the path again,
        // by then from the config if it was just stored there.
        const QString path = _source_guide_path(key);
        if (!path.isEmpty() && QFileInfo::exists(path))
            _ensure_epg_index_loaded(key);
    }
}

// --- index queue ------------------------------------------------------------------

int GuideEngine::running_index_workers() const
{
    int running = 0;
    for (BackgroundWorker *worker : _epg_workers)
        running += qobject_cast<EPGIndexThread *>(worker) ? 1 : 0;
    return running;
}

// Starts a worker at once if a slot is free, otherwise queues the job. A key waits in the queue at
// most once: a second request leaves the first in its place with its path.
void GuideEngine::_start_epg_index(const QString &path, const QString &key)
{
    if (path.isEmpty() || key.isEmpty())
        return;
    const int running = running_index_workers();
    if (running < EPG_MAX_CONCURRENT_INDEXERS) {
        _launch_epg_index(path, key);
        return;
    }
    for (const auto &waiting : std::as_const(_epg_index_queue))
        if (waiting.second == key)
            return;
    // The open source goes to the front, since its programmes are the ones being looked up; the
    // others keep their order of arrival.
    if (current_key() == key) {
        _epg_index_queue.prepend({ path, key });
        debug_print(QStringLiteral("[EPG] Index queued FIRST for %1 (open source)").arg(key));
    } else {
        _epg_index_queue.append({ path, key });
        debug_print(QStringLiteral("[EPG] Index queued for %1 (%2 waiting, %3 running)")
                        .arg(key)
                        .arg(_epg_index_queue.size())
                        .arg(running));
    }
}

void GuideEngine::_pump_epg_index_queue()
{
    try {
        while (!_epg_index_queue.isEmpty()) {
            // Counted afresh on each turn, as every launch takes a slot. With a limit of 2 and one
            // worker running, one job is started and the rest wait for the next end.
            if (running_index_workers() >= EPG_MAX_CONCURRENT_INDEXERS)
                break;
            const auto [path, key] = _epg_index_queue.takeFirst();
            _launch_epg_index(path, key);
        }
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[EPG] Index queue pump failed: ") + what_of(e));
    }
}

void GuideEngine::_launch_epg_index(const QString &path, const QString &key)
{
    // An end handled after shutdown still calls the pump, so the flag is tested here, at the one
    // place where index workers are created.
    if (_shut_down) {
        debug_print(QStringLiteral("[EPG] Not indexing %1: the window closed").arg(key));
        return;
    }
    auto *worker = new EPGIndexThread(path, key);
    // A cancelled job was overtaken by a newer index (or the window closes).
    connect(worker, &EPGIndexThread::resultReady, this,
        [this, worker](const GuideIndexPayloadPtr &payload) {
            if (!worker->isCancelled())
                _on_epg_index_ready(payload);
        });
    connect(worker, &EPGIndexThread::error, this,
        [this, key](const QString &message) { _on_epg_index_error(key, message); });
    // Must be connected before the pump below: slots run in the order of connection, and the pump
    // counts the workers in the set. The other way round, the finished worker would still fill its
    // slot and the queue could stall. Deletion is deferred because the worker's own signal is
    // being handled.
    connect(worker, &QThread::finished, this, [this, worker] {
        _epg_workers.remove(worker);
        worker->deleteLater();
    });
    connect(worker, &QThread::finished, this, &GuideEngine::_pump_epg_index_queue);
    _epg_workers.insert(worker);
    worker->start();
    debug_print(QStringLiteral("[EPG] Indexing %1 from %2").arg(key, path));
}

// Takes an index built during a download and makes it win over older jobs of the same key: queued
// ones are removed and running ones cancelled before it is installed. `built` must not be null.
void GuideEngine::install_downloaded_index(const QString &key, const GuideIndexPayloadPtr &built)
{
    // Jobs of this key would bring an index of the guide this one replaced.
    _epg_index_queue.erase(std::remove_if(_epg_index_queue.begin(), _epg_index_queue.end(),
                               [&key](const auto &job) { return job.second == key; }),
        _epg_index_queue.end());
    for (BackgroundWorker *worker : std::as_const(_epg_workers)) {
        auto *indexer = qobject_cast<EPGIndexThread *>(worker);
        if (indexer && indexer->key == key)
            indexer->cancel();
    }
    // The payload is copied so that the key can be set without altering the caller's object; from
    // there it takes the same path as a worker's result.
    auto payload = std::make_shared<GuideIndexPayload>(*built);
    payload->key = key;
    _on_epg_index_ready(payload);
}

void GuideEngine::_on_epg_index_error(const QString &key, const QString &message)
{
    debug_print(QStringLiteral("[EPG] Index error %1: %2").arg(key, message));
    // A guide that cannot be read is told in the source's guide status, which
    // the source dialogs show; the index in memory is not touched.
    const qsizetype sep = key.indexOf(QStringLiteral("::"));
    // The part before "::" is the source type and the part after it the name, as the status update
    // expects them. A key with no separator, or nothing before it, has no source to write to, and
    // only the signal is sent.
    if (sep > 0) {
        const QString text = QLatin1String(GUIDE_UNREADABLE_TEXT) + message;
        // The text is redacted before it is stored, since an error message may carry details that
        // shouldn't end up in the settings.
        const std::optional<ConfigChange> change
            = guide_status_change(hooks_.config(), key.left(sep), key.mid(sep + 2),
                Json { { "epg_last_error", platform::redact(text).toStdString() } });
        if (change)
            hooks_.update_config_value(change->key, change->value);
    }
    emit indexFailed(key, message);
}

// A payload lacking a key or an index is ignored, leaving the previous index in use. Installation
// comes before the hooks, so that whatever they refresh already reads the new index.
void GuideEngine::_on_epg_index_ready(const GuideIndexPayloadPtr &payload)
{
    if (!payload || payload->key.isEmpty() || !payload->index)
        return;
    _install_index(payload->key, payload->index, payload->channel_names, payload->channel_logos,
        payload->path);
    debug_print(QStringLiteral("[EPG] Index ready for %1: %2 channel keys")
                    .arg(payload->key)
                    .arg(payload->index->size()));
    if (hooks_.refresh_visible_epg)
        hooks_.refresh_visible_epg();
    if (hooks_.epg_data_updated)
        hooks_.epg_data_updated(payload->key);
}

// Each worker is cancelled and waited for before the next one is told, so the waits add up: three
// running workers and 2000 ms can take 6 seconds. A worker that outlasts its wait keeps running,
// and the set is emptied only as the ends are handled.
void GuideEngine::cancel_all(int msecs)
{
    const QList<BackgroundWorker *> snapshot = _epg_workers.values();
    for (BackgroundWorker *worker : snapshot) {
        worker->cancel();
        if (worker->isRunning())
            worker->wait(msecs);
    }
}

void GuideEngine::shut_down(int msecs)
{
    // The flag and the emptied queues come before the wait, so that no worker ending meanwhile can
    // bring in new work.
    _shut_down = true;
    _epg_index_queue.clear();
    _epg_download_queue.clear();
    cancel_all(msecs);
}

// --- programme lookup -------------------------------------------------------------

ProgrammeListPtr GuideEngine::_match_epg_programmes(const QString &channel_name,
    const std::optional<QString> &tvg_id, const std::optional<QString> &tvg_name)
{
    const std::optional<QString> key = current_key();
    if (key && !_epg_indices.contains(*key))
        _ensure_epg_index_loaded(*key);
    if (!key)
        return nullptr;
    const auto it = _epg_indices.constFind(*key);
    if (it == _epg_indices.cend() || !*it)
        return nullptr;
    const GuideIndex &index = **it;
    // The guide id is tried first, then the guide name, then the visible channel name. A candidate
    // that matches only an empty list doesn't end the search.
    for (const std::optional<QString> &candidate :
        { tvg_id, tvg_name, std::optional<QString>(channel_name) }) {
        if (!candidate || candidate->isEmpty())
            continue;
        ProgrammeListPtr list = index.find(guide_key(textrules::strip(*candidate)));
        if (list && !list->isEmpty())
            return list;
    }
    return nullptr;
}

std::optional<NowPlayingInfo> GuideEngine::_epg_now_info(const QString &channel_name,
    const std::optional<QString> &tvg_id, const std::optional<QString> &tvg_name, int offset_hours)
{
    const ProgrammeListPtr list = _match_epg_programmes(channel_name, tvg_id, tvg_name);
    if (!list || list->isEmpty())
        return std::nullopt;
    // The offset moves the moment looked up, not the programme times: with 2 the search is for now
    // plus 7200 seconds, and the returned start and end remain those of the guide.
    const double moment = hooks_.now() + double(offset_hours) * 3600.0;
    qsizetype low = 0;
    qsizetype high = list->size() - 1;
    qsizetype found = -1;
    // The binary search relies on entries sorted by start and not overlapping. A moment in a gap
    // ends with found at -1. Both ends are inclusive, so on a shared boundary the entry probed
    // first wins: with 0–100, 100–200 and 200–300, both 100 and 200 hit the middle one.
    while (low <= high) {
        const qsizetype mid = (low + high) / 2;
        const ProgrammeEntry &p = list->entry(mid);
        if (p.start <= moment && moment <= p.stop) {
            found = mid;
            break;
        }
        if (moment < p.start)
            high = mid - 1;
        else
            low = mid + 1;
    }
    if (found < 0)
        return std::nullopt;
    const ProgrammeEntry &p = list->entry(found);
    NowPlayingInfo info;
    info.title = list->title(found);
    info.desc = list->desc(found);
    info.start = p.start;
    info.end = p.stop;
    const double duration = p.stop - p.start;
    const double elapsed = std::max(0.0, moment - p.start);
    // A fraction from 0 to 1, not a percentage: start 1000, stop 4600 and moment 1900 give 900 /
    // 3600 = 0.25. A programme of zero length gives 0 instead of dividing by zero.
    info.percent = duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 0.0;
    debug_print(QStringLiteral("[EPG] now_info match: start=%1 end=%2 title=%3 desc=%4")
                    .arg(textrules::float_repr(p.start), textrules::float_repr(p.stop),
                        textrules::quoted(info.title), textrules::quoted(info.desc)));
    // Filled in after the log line, which thus shows the title as the guide has it.
    if (info.title.isEmpty())
        info.title = QCoreApplication::translate("MainWindow", "Now playing");
    return info;
}

// Takes a fraction from 0 to 1 and returns exactly w characters, filled blocks first. Widths below
// 6 are raised to 6: width 3 with 0.5 gives three filled and three light blocks.
QString GuideEngine::_epg_progress_bar(double percent, int width)
{
    const int w = std::max(6, width);
    // Halves go to the even neighbour.
    const double filled_exact = std::isfinite(percent) ? std::nearbyint(percent * w) : 0.0;
    const int filled = int(std::clamp(filled_exact, 0.0, double(w)));
    return QString(filled, QChar(0x2588)) + QString(w - filled, QChar(0x2591));
}

} // namespace guide
