#include "playlist_loader.h"

#include "debug.h"
#include "failure_text.h"
#include "playlist_status.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sources {

namespace {

QString label_of(const std::optional<QString> &name, const QString &url)
{
    return name && !name->isEmpty() ? *name : url;
}

// What the rules read without a settings document.
const Json &no_settings()
{
    static const Json empty = Json::object();
    return empty;
}

} // namespace

PlaylistLoader::PlaylistLoader(const QString &config_dir, PlaylistWindowHooks hooks,
    QObject *parent, PlaylistWorkers *registry)
    : QObject(parent)
    , cache(config_dir)
    ,
    // An own registry is a child of the loader and goes with it.
    workers(registry ? *registry : *new PlaylistWorkers(this))
    , hooks_(std::move(hooks))
{
    workers.current_limit = [this] { return _playlist_refresh_rate_limit(); };
    connect(&workers, &PlaylistWorkers::workerFinished, this, [this](PlaylistFetchThread *w) {
        foreground_order_.remove(w);
        started_at_.remove(w);
        if (hooks_.refresh_header)
            hooks_.refresh_header();
    });
}

Json PlaylistLoader::saved_entry(const std::optional<QString> &name) const
{
    if (!name || name->isEmpty() || !hooks_.config)
        return Json();
    const Json &doc = hooks_.config();
    auto saved = doc.find("savedPlaylists");
    if (saved == doc.end() || !saved->is_object())
        return Json();
    auto it = saved->find(name->toStdString());
    return it == saved->end() ? Json() : *it;
}

bool PlaylistLoader::_playlist_cache_is_fresh(const QString &url) const
{
    const Json &doc = hooks_.config ? hooks_.config() : no_settings();
    return cache._playlist_cache_is_fresh(url, _get_playlist_reload_policy(doc));
}

std::int64_t PlaylistLoader::_playlist_refresh_rate_limit() const
{
    const Json &doc = hooks_.config ? hooks_.config() : no_settings();
    std::optional<bool> playing;
    try {
        playing = hooks_.is_playing ? hooks_.is_playing() : std::optional<bool>(false);
    } catch (...) {
        playing.reset();
    }
    return sources::_playlist_refresh_rate_limit(doc, playing);
}

void PlaylistLoader::load_playlist_from_url(const QString &url, const std::optional<QString> &name)
{
    platform::debug_print("[PLAYLIST] load_playlist_from_url called with url='" + url + "' name='"
        + name.value_or(QStringLiteral("None")) + "'");
    // A saved entry that is no address and no file (a number, a list, an
    // empty text) names nothing to open.
    if (textrules::strip(url).isEmpty()) {
        if (hooks_.warning_box)
            hooks_.warning_box(
                QCoreApplication::translate("MainWindow", "Error"), playlist_no_address_text());
        return;
    }
    // A file on disk has no cached copy and nothing to download: it is read.
    // An absolute path names a file too, also one that is gone; a typed
    // address without its scheme is still refused as an address.
    if (_is_local_file(url) || QDir::isAbsolutePath(url)) {
        load_playlist_from_file(url, name);
        return;
    }
    const auto cache_path = cache._playlist_cache_path(url);
    if (cache_path && QFileInfo::exists(*cache_path)) {
        const bool fresh = _playlist_cache_is_fresh(url);
        platform::debug_print(
            "[PLAYLIST] cache hit for '" + label_of(name, url) + "' fresh=", fresh);
        _start_playlist_worker(url, name, cache_path, std::nullopt, false,
            QCoreApplication::translate("MainWindow", "Loading playlist..."));
        if (!fresh)
            _start_playlist_refresh(url, name, true);
        return;
    }
    _start_playlist_worker(url, name, std::nullopt, cache_path, false,
        QCoreApplication::translate("MainWindow", "Loading playlist..."));
}

void PlaylistLoader::load_playlist_from_file(
    const QString &path, const std::optional<QString> &name)
{
    if (hooks_.local_file_needs_reopening && hooks_.local_file_needs_reopening(path)) {
        if (hooks_.tell_to_open_file_again)
            hooks_.tell_to_open_file_again();
        return;
    }
    if (!QFileInfo::exists(path)) {
        if (hooks_.warning_box)
            hooks_.warning_box(QCoreApplication::translate("MainWindow", "Error"),
                QCoreApplication::translate("MainWindow", "Failed to read playlist file:") + "\n"
                    + path);
        return;
    }
    QString used = name.value_or(QString());
    if (used.isEmpty()) {
        const QFileInfo info(path);
        used = info.completeBaseName();
        if (used.isEmpty())
            used = info.fileName();
    }
    _start_playlist_worker(path, used, path, std::nullopt, false,
        QCoreApplication::translate("MainWindow", "Loading playlist..."));
}

PlaylistFetchThread *PlaylistLoader::_start_playlist_worker(const QString &url,
    const std::optional<QString> &name, const std::optional<QString> &local_path,
    const std::optional<QString> &cache_path, bool background,
    const std::optional<QString> &overlay, bool throttled)
{
    const Json entry = saved_entry(name);
    const net::HeaderMap headers
        = hooks_.playlist_headers ? hooks_.playlist_headers(entry) : net::HeaderMap();
    std::optional<net::ProxyMap> proxies;
    if (entry.is_object() && hooks_.entry_proxies)
        proxies = hooks_.entry_proxies(entry);
    auto *worker = new PlaylistFetchThread(
        url, name, timeout, headers, proxies, local_path, cache_path, background);
    worker->throttled = background && throttled;
    if (worker->throttled.load()) {
        worker->rate_limit_bps = _playlist_refresh_rate_limit();
        workers._ensure_refresh_rate_timer();
    }
    if (overlay && !overlay->isEmpty() && hooks_.show_loading_overlay)
        hooks_.show_loading_overlay(*overlay);
    if (!background)
        foreground_order_.insert(worker, ++last_foreground_);
    started_at_.insert(worker, ++sequence_);
    connect(worker, &PlaylistFetchThread::resultReady, this, [this, worker](const QVariant &v) {
        _on_playlist_ready(worker, v.value<PlaylistLoadResult>());
    });
    connect(worker, &PlaylistFetchThread::error, this,
        [this, worker](const QVariant &v) { _on_playlist_error(worker, v.toString()); });
    workers.start(worker);
    return worker;
}

PlaylistFetchThread *PlaylistLoader::_start_playlist_refresh(
    const QString &url, const std::optional<QString> &name, bool silent, bool user_initiated)
{
    const auto cache_path = cache._playlist_cache_path(url);
    if (!cache_path)
        return nullptr;
    if (workers.live_refresh(url)) {
        platform::debug_print(
            "[PLAYLIST] refresh already running for '" + label_of(name, url) + "'");
        return nullptr;
    }
    PlaylistFetchThread *worker = _start_playlist_worker(
        url, name, std::nullopt, cache_path, true, std::nullopt, !user_initiated);
    if (!silent && hooks_.set_header_busy)
        hooks_.set_header_busy(true);
    return worker;
}

void PlaylistLoader::reload_current_playlist()
{
    const QString address = hooks_.current_source ? hooks_.current_source() : QString();
    if ((hooks_.xtream_mode && hooks_.xtream_mode()) || address.isEmpty()
        || _is_local_file(address))
        return;
    std::optional<QString> name;
    const QString key = hooks_.current_key ? hooks_.current_key() : QString();
    if (!key.isEmpty() && hooks_.config) {
        const Json &doc = hooks_.config();
        auto saved = doc.find("savedPlaylists");
        if (saved != doc.end() && saved->is_object() && saved->contains(key.toStdString()))
            name = key;
    }
    _start_playlist_refresh(address, name, false, true);
}

int PlaylistLoader::cancel_playlist_refresh()
{
    const QString source = hooks_.current_source ? hooks_.current_source() : QString();
    const int count = workers.cancel_refreshes(source);
    platform::debug_print(QStringLiteral("[PLAYLIST] refresh cancelled (%1 worker(s))").arg(count));
    if (count != 0 && hooks_.show_header_message)
        hooks_.show_header_message(QCoreApplication::translate("MainWindow", "Refresh stopped"),
            HEADER_MESSAGE_MS, QString());
    if (hooks_.refresh_header)
        hooks_.refresh_header();
    return count;
}

bool PlaylistLoader::_playlist_refresh_running() const
{
    return workers.refresh_running(hooks_.current_source ? hooks_.current_source() : QString());
}

bool PlaylistLoader::is_newest_foreground(PlaylistFetchThread *worker) const
{
    return foreground_order_.value(worker) == last_foreground_;
}

void PlaylistLoader::_on_playlist_ready(
    PlaylistFetchThread *worker, const PlaylistLoadResult &result)
{
    if (!result.background) {
        if (!is_newest_foreground(worker)) {
            platform::debug_print("[PLAYLIST] older load of '" + label_of(result.name, result.url)
                + "' finished after a newer one; status only");
            _record_playlist_cache_meta(result.name, result.url, result.playlist->channels.size());
            return;
        }
        const ParsedPlaylistPtr *playlist = &result.playlist;
        const auto cache_path = cache._playlist_cache_path(result.url);
        if (worker->local_path && cache_path && *worker->local_path == *cache_path
            && last_refresh_.url == result.url && last_refresh_.at > started_at_.value(worker)) {
            platform::debug_print("[PLAYLIST] cached copy of '" + label_of(result.name, result.url)
                + "' was refreshed while it was read; showing the new copy");
            playlist = &last_refresh_.playlist;
        }
        if (hooks_.hide_loading_overlay)
            hooks_.hide_loading_overlay();
        if (hooks_.load_playlist_data)
            hooks_.load_playlist_data(result.url, result.name, *playlist);
        _record_playlist_cache_meta(result.name, result.url, (*playlist)->channels.size());
        tell_cache_error(result);
        return;
    }
    last_refresh_ = { result.url, ++sequence_, result.playlist };
    if (hooks_.set_header_busy)
        hooks_.set_header_busy(false);
    _record_playlist_cache_meta(result.name, result.url, result.playlist->channels.size());
    tell_cache_error(result);
    const bool open = result.url == (hooks_.current_source ? hooks_.current_source() : QString())
        && !(hooks_.xtream_mode && hooks_.xtream_mode());
    if (open) {
        platform::debug_print("[PLAYLIST] background refresh applied for '"
            + label_of(result.name, result.url) + "'");
        if (hooks_.apply_refresh_keeping_place)
            hooks_.apply_refresh_keeping_place(result.url, result.name, result.playlist);
    } else {
        platform::debug_print("[PLAYLIST] refresh cached only; '"
            + label_of(result.name, result.url) + "' is no longer open");
        if (hooks_.refresh_header)
            hooks_.refresh_header();
    }
}

void PlaylistLoader::tell_cache_error(const PlaylistLoadResult &result)
{
    if (!result.cache_error)
        return;
    // The channels are open; only the copy is missing, which the header and
    // the playlist's status say.
    _note_playlist_cache_error(result.name, *result.cache_error);
    const QString safe = playlist_error_text(*result.cache_error);
    if (hooks_.show_header_message)
        hooks_.show_header_message(
            _playlist_error_summary(safe), HEADER_MESSAGE_MS, net::shown_failure(safe));
}

void PlaylistLoader::_on_playlist_error(PlaylistFetchThread *worker, const QString &error)
{
    const bool background = worker && worker->background;
    const std::optional<QString> name = worker ? worker->name : std::nullopt;
    const QString safe = playlist_error_text(error);
    if (background) {
        platform::debug_print("[PLAYLIST] background refresh failed for '"
            + name.value_or(QString()) + "': " + error);
        if (hooks_.set_header_busy)
            hooks_.set_header_busy(false);
        _note_playlist_cache_error(name, error);
        if (hooks_.show_header_message)
            hooks_.show_header_message(
                _playlist_error_summary(safe), HEADER_MESSAGE_MS, net::shown_failure(safe));
        return;
    }
    _note_playlist_cache_error(name, error);
    if (!is_newest_foreground(worker)) {
        // The user has asked for another playlist since; this one's failure
        // is kept in its status fields only.
        platform::debug_print(
            "[PLAYLIST] older load failed after a newer one was asked for: " + error);
        return;
    }
    if (hooks_.hide_loading_overlay)
        hooks_.hide_loading_overlay();
    if (!hooks_.warning_box)
        return;
    // A playlist that came whole but holds nothing was no failed download.
    if (error == QLatin1String(PLAYLIST_NO_CHANNELS_TEXT)) {
        hooks_.warning_box(
            QCoreApplication::translate("MainWindow", "Error"), net::shown_failure(safe));
        return;
    }
    // A file on disk was read, not downloaded (a cached copy is read under
    // the address it came from).
    const bool local = worker && worker->local_path == worker->url;
    hooks_.warning_box(QCoreApplication::translate("MainWindow", "Error"),
        (local ? QCoreApplication::translate("MainWindow", "Failed to read playlist file:")
               : QCoreApplication::translate("MainWindow", "Failed to download playlist:"))
            + "\n" + net::shown_failure(safe));
}

void PlaylistLoader::_record_playlist_cache_meta(
    const std::optional<QString> &name, const QString &url, qsizetype channel_count)
{
    edit_saved_playlist_status(name, "metadata", [&](Json &saved, const QString &key) {
        return record_playlist_cache_meta(
            saved, key, cache._playlist_cache_path(url), channel_count);
    });
}

void PlaylistLoader::_note_playlist_cache_error(
    const std::optional<QString> &name, const QString &error)
{
    edit_saved_playlist_status(name, "error", [&](Json &saved, const QString &key) {
        return note_playlist_cache_error(saved, key, error);
    });
}

void PlaylistLoader::edit_saved_playlist_status(const std::optional<QString> &name,
    const char *what, const std::function<bool(Json &, const QString &)> &edit)
{
    try {
        if (!name || name->isEmpty() || !hooks_.config)
            return;
        Json saved = hooks_.config().value("savedPlaylists", Json::object());
        if (!edit(saved, *name))
            return;
        if (hooks_.store_saved_playlists)
            hooks_.store_saved_playlists(saved);
        if (hooks_.status_fields_changed)
            hooks_.status_fields_changed();
    } catch (const std::exception &e) {
        platform::debug_print(
            QStringLiteral("[PLAYLIST] Could not record cache %1: ").arg(QLatin1String(what)), e);
    }
}

} // namespace sources
