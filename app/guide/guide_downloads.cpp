// Guide downloads: the queue in front of the download workers, what their
// results and failures write into the saved sources, the manual and
// background update requests, the reload policy with its sweeps, and the
// pruning of the guide cache folder.

#include "guide_engine.h"

#include "app_constants.h"
#include "config_values.h"
#include "debug.h"
#include "fsutil.h"
#include "playlist_cache.h"
#include "playlist_policy.h"
#include "text_rules.h"
#include "xtream_accounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <exception>

using platform::debug_print;

namespace guide {

namespace {

constexpr char STAMP_FORMAT[] = "yyyy-MM-dd HH:mm:ss";

QString member_text(const Json &record, const char *key)
{
    const Json *v = settings::find_value(record, key);
    return v && v->is_string() ? QString::fromStdString(v->get<std::string>()) : QString();
}

QString tr_window(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

GuideInflightKey inflight_key(const Json &ctx)
{
    return { member_text(ctx, "type"), member_text(ctx, "name") };
}

bool same_source(const Json &a, const Json &b)
{
    return inflight_key(a) == inflight_key(b);
}

// A whole number of a stored value: absent, empty or unreadable give 0.
long long whole_or_zero(const Json &record, const char *key)
{
    const Json *v = settings::find_value(record, key);
    return v ? sources::whole_number_of(*v).value_or(0) : 0;
}

// The stem of a guide cache file name: the name up to its first ".".
QString cache_stem(const QString &file_name)
{
    const qsizetype dot = file_name.indexOf(QLatin1Char('.'));
    return dot >= 0 ? file_name.left(dot) : file_name;
}

QString python_repr(const Json &value)
{
    if (value.is_string())
        return textrules::quoted(QString::fromStdString(value.get<std::string>()));
    if (value.is_boolean())
        return value.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.is_null())
        return QStringLiteral("None");
    return QString::fromStdString(value.dump());
}

} // namespace

QString context_log_text(const Json &ctx)
{
    if (!ctx.is_object())
        return python_repr(ctx);
    QStringList parts;
    for (const auto &[key, value] : ctx.items()) {
        const bool secret = key == "username" || key == "password";
        parts.append(QStringLiteral("'%1': %2")
                         .arg(QString::fromStdString(key),
                             secret ? QStringLiteral("'***'") : python_repr(value)));
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QDateTime GuideEngine::local_now() const
{
    return QDateTime::fromMSecsSinceEpoch(qint64(hooks_.now() * 1000.0), Qt::LocalTime);
}

// --- guide cache folder -----------------------------------------------------------

qint64 GuideEngine::_epg_cache_size() const
{
    return epg_cache_size_of(_epg_cache_dir());
}

qint64 GuideEngine::epg_cache_size_of(const QString &path)
{
    qint64 total = 0;
    QDir dir(path);
    if (!dir.exists())
        return 0;
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        total += info.size();
    return total;
}

// --- download queue ---------------------------------------------------------------

int GuideEngine::running_download_workers() const
{
    int running = 0;
    for (BackgroundWorker *worker : _epg_workers)
        running += qobject_cast<EPGXmlFetchThread *>(worker) ? 1 : 0;
    return running;
}

void GuideEngine::set_download_rate_limit(std::int64_t limit)
{
    for (EPGXmlFetchThread *worker : std::as_const(_epg_rate_workers))
        worker->rate_limit_bps.store(limit);
}

bool GuideEngine::_is_open_source(const Json &context) const
{
    if (!context.is_object())
        return false;
    const std::optional<QString> key = current_key();
    return key && source_key(member_text(context, "type"), member_text(context, "name")) == *key;
}

Json GuideEngine::_entry_for_context(const Json &context) const
{
    if (!context.is_object())
        return Json();
    const QString name = member_text(context, "name");
    if (name.isEmpty())
        return Json();
    const Json &config = hooks_.config();
    if (member_text(context, "type") == QLatin1String("xtream")) {
        for (const Json &account : xtream::get_xtream_accounts(config))
            if (member_text(account, "name") == name)
                return account;
        return Json();
    }
    const Json *saved = settings::find_value(config, "savedPlaylists");
    const Json *entry = saved ? settings::find_value(*saved, name.toStdString()) : nullptr;
    return entry && entry->is_object() ? *entry : Json();
}

void GuideEngine::ride_on(const QString &url, const Json &context)
{
    // A source already fetching or waiting for this address needs no second place.
    for (BackgroundWorker *worker : std::as_const(_epg_workers))
        if (const auto *fetch = qobject_cast<EPGXmlFetchThread *>(worker))
            if (fetch->url == url && same_source(fetch->context, context))
                return;
    for (const auto &[waiting_url, waiting_ctx] : std::as_const(_epg_download_queue))
        if (waiting_url == url && same_source(waiting_ctx, context))
            return;
    QList<Json> &riders = _epg_download_riders[url];
    for (const Json &rider : std::as_const(riders))
        if (same_source(rider, context))
            return;
    riders.append(context);
}

void GuideEngine::_start_epg_xml_fetch(const QString &epg_url, const Json &context)
{
    if (epg_url.isEmpty())
        return;
    // Two downloads of one address would write one file at once: a request
    // for an address being fetched waits on that download.
    for (BackgroundWorker *worker : std::as_const(_epg_workers)) {
        const auto *fetch = qobject_cast<EPGXmlFetchThread *>(worker);
        if (fetch && fetch->url == epg_url && !fetch->isCancelled()) {
            ride_on(epg_url, context);
            return;
        }
    }
    const int running = running_download_workers();
    if (running < EPG_MAX_CONCURRENT_DOWNLOADS) {
        _launch_epg_xml_fetch(epg_url, context);
        return;
    }
    for (const auto &waiting : std::as_const(_epg_download_queue)) {
        if (waiting.first == epg_url) {
            ride_on(epg_url, context);
            return;
        }
    }
    if (_is_open_source(context)) {
        _epg_download_queue.prepend({ epg_url, context });
        debug_print(
            QStringLiteral("[EPG] Queued ") + epg_url + QStringLiteral(" FIRST (open source)"));
    } else {
        _epg_download_queue.append({ epg_url, context });
        debug_print(QStringLiteral("[EPG] Queued %1 (%2 waiting, %3 running)")
                        .arg(epg_url)
                        .arg(_epg_download_queue.size())
                        .arg(running));
    }
}

void GuideEngine::_pump_epg_download_queue()
{
    try {
        while (!_epg_download_queue.isEmpty()) {
            if (running_download_workers() >= EPG_MAX_CONCURRENT_DOWNLOADS)
                break;
            const auto [url, context] = _epg_download_queue.takeFirst();
            _launch_epg_xml_fetch(url, context);
        }
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[EPG] Queue pump failed: ") + QString::fromUtf8(e.what()));
    }
}

void GuideEngine::_launch_epg_xml_fetch(const QString &epg_url, const Json &context)
{
    if (epg_url.isEmpty())
        return;
    if (_shut_down) {
        debug_print(QStringLiteral("[EPG] Not fetching %1: the window closed").arg(epg_url));
        return;
    }
    const Json entry = _entry_for_context(context);
    const net::HeaderMap headers
        = hooks_.headers_for ? hooks_.headers_for(entry) : net::HeaderMap();
    const std::optional<net::ProxyMap> proxies
        = (entry.is_object() && hooks_.proxies_for) ? hooks_.proxies_for(entry) : std::nullopt;
    const bool proxied = proxies && !proxies->isEmpty();
    debug_print(QStringLiteral("[EPG] Fetch XMLTV url=") + epg_url + QStringLiteral(" user_agent=")
        + headers.value(QStringLiteral("User-Agent")) + QStringLiteral(" proxied=")
        + (proxied ? QStringLiteral("True") : QStringLiteral("False")));
    platform::make_private_dir(_epg_cache_dir());
    const QString dest = QDir(_epg_cache_dir()).filePath(guide_cache_file_name(epg_url));

    auto *worker = new EPGXmlFetchThread(epg_url, dest, context, 20, headers, proxies);
    worker->rate_limit_bps.store(hooks_.refresh_rate_limit ? hooks_.refresh_rate_limit() : 0);
    _epg_rate_workers.insert(worker);
    connect(worker, &QThread::finished, this, [this, worker] { _epg_rate_workers.remove(worker); });
    if (hooks_.ensure_refresh_rate_timer)
        hooks_.ensure_refresh_rate_timer();
    connect(worker, &EPGXmlFetchThread::resultReady, this,
        [this, epg_url](const GuideFetchResult &info) {
            _on_epg_xml_ready(info);
            for (const Json &rider : _epg_download_riders.take(epg_url)) {
                GuideFetchResult shared = info;
                shared.context = rider;
                _on_epg_xml_ready(shared);
            }
        });
    connect(worker, &EPGXmlFetchThread::error, this, [this, epg_url, context](const QString &err) {
        _on_epg_xml_error(err, context);
        for (const Json &rider : _epg_download_riders.take(epg_url))
            _on_epg_xml_error(err, rider);
    });
    connect(worker, &QThread::finished, this, [this, worker, epg_url] {
        _epg_workers.remove(worker);
        const bool cancelled = worker->isCancelled();
        worker->deleteLater();
        _pump_epg_download_queue();
        // Sources that asked after this download had reported (or one that
        // was cancelled) are still waiting: they get a download of their own,
        // or, at shut-down, their marks go.
        const QList<Json> late = _epg_download_riders.take(epg_url);
        for (const Json &rider : late) {
            if (cancelled)
                _epg_inflight.remove(inflight_key(rider));
            else
                _start_epg_xml_fetch(epg_url, rider);
        }
    });
    _epg_workers.insert(worker);
    worker->start();
}

// --- results and source status ----------------------------------------------------

void GuideEngine::write_guide_status(const Json &ctx, const Json &fields)
{
    const std::optional<ConfigChange> change = guide_status_change(
        hooks_.config(), member_text(ctx, "type"), member_text(ctx, "name"), fields);
    if (change)
        hooks_.update_config_value(change->key, change->value);
}

void GuideEngine::clear_inflight(const Json &ctx)
{
    _epg_inflight.remove(inflight_key(ctx));
}

void GuideEngine::_on_epg_xml_ready(const GuideFetchResult &info)
{
    const Json ctx = info.context.is_object() ? info.context : Json::object();
    const QString ts = local_now().toString(QLatin1String(STAMP_FORMAT));
    write_guide_status(ctx,
        Json { { "epg_path", info.path.toStdString() },
            { "epg_size", std::max<qint64>(0, info.size) },
            { "epg_channels", std::max<qint64>(0, info.channels) },
            { "epg_programmes", std::max<qint64>(0, info.programmes) },
            { "epg_last_update", ts.toStdString() }, { "epg_last_error", "" } });
    debug_print(QStringLiteral("[EPG] Parsed %1 channels / %2 programmes from %3")
                    .arg(info.channels)
                    .arg(info.programmes)
                    .arg(info.path));
    if (hooks_.manager_reload_lists) {
        try {
            hooks_.manager_reload_lists();
        } catch (const std::exception &) {
            // The status lines are refreshed below all the same.
        }
    }
    const QString key = source_key(member_text(ctx, "type"), member_text(ctx, "name"));
    if (info.index)
        install_downloaded_index(key, info.index);
    else
        _start_epg_index(info.path, key);
    clear_inflight(ctx);
    if (hooks_.manager_refresh_status)
        hooks_.manager_refresh_status();
}

void GuideEngine::_on_epg_xml_error(const QString &err, const Json &ctx)
{
    // Stored and shown: an address in it keeps no credentials. The time of
    // the last good update stays: the guide in use is still that one.
    const QString msg = platform::redact(err);
    write_guide_status(ctx, Json { { "epg_last_error", msg.toStdString() } });
    debug_print(QStringLiteral("[EPG] Failed to fetch ") + context_log_text(ctx)
        + QStringLiteral(": ") + msg);
    clear_inflight(ctx);
    if (hooks_.manager_refresh_status)
        hooks_.manager_refresh_status();
}

// --- update requests --------------------------------------------------------------

GuideEngine::UpdateRequest GuideEngine::playlist_update_request(const QString &playlist_name) const
{
    UpdateRequest request;
    const Json *saved = settings::find_value(hooks_.config(), "savedPlaylists");
    const Json *entry = saved ? settings::find_value(*saved, playlist_name.toStdString()) : nullptr;
    if (!entry || entry->is_null() || (entry->is_object() && entry->empty())
        || (entry->is_string() && entry->get<std::string>().empty()))
        return request;
    request.found = true;
    const Json record
        = entry->is_string() ? Json { { "mode", "url" }, { "value", *entry } } : *entry;
    request.offset = sources::_playlist_entry_epg_settings(record).epg_offset;
    request.url = playlist_guide_url(record);
    request.context = Json { { "type", "playlist" }, { "name", playlist_name.toStdString() },
        { "offset", request.offset } };
    return request;
}

GuideEngine::UpdateRequest GuideEngine::xtream_update_request(
    const QString &account_name, bool with_credentials) const
{
    UpdateRequest request;
    for (const Json &account : xtream::get_xtream_accounts(hooks_.config())) {
        if (member_text(account, "name") != account_name)
            continue;
        request.found = true;
        request.url = xtream_guide_url(account);
        request.offset = whole_or_zero(account, "epg_offset");
        request.context = Json { { "type", "xtream" }, { "name", account_name.toStdString() },
            { "offset", request.offset } };
        if (with_credentials) {
            request.context["username"] = member_text(account, "username").toStdString();
            request.context["password"] = member_text(account, "password").toStdString();
            request.context["server"] = member_text(account, "server").toStdString();
        }
        break;
    }
    return request;
}

void GuideEngine::request_download(const UpdateRequest &request)
{
    _start_epg_xml_fetch(request.url, request.context);
    _epg_inflight.insert(inflight_key(request.context));
}

void GuideEngine::manual_update(const UpdateRequest &request, const QString &source_label,
    const char *not_found, const char *no_address)
{
    if (!request.found || request.url.isEmpty()) {
        if (hooks_.inform)
            hooks_.inform(!request.found, tr_window(!request.found ? not_found : no_address));
        return;
    }
    debug_print(QStringLiteral("[EPG] Manual update for %1 url=%2 (offset local=%3h)")
                    .arg(source_label, request.url)
                    .arg(request.offset));
    request_download(request);
    if (hooks_.manager_refresh_status)
        hooks_.manager_refresh_status();
}

void GuideEngine::trigger_playlist_epg_update(const QString &playlist_name)
{
    manual_update(playlist_update_request(playlist_name),
        QStringLiteral("playlist '%1'").arg(playlist_name),
        QT_TRANSLATE_NOOP("MainWindow", "Playlist not found."),
        QT_TRANSLATE_NOOP("MainWindow", "No TV guide URL configured for this playlist."));
}

void GuideEngine::trigger_xtream_epg_update(const QString &account_name)
{
    manual_update(xtream_update_request(account_name, true),
        QStringLiteral("Xtream '%1'").arg(account_name),
        QT_TRANSLATE_NOOP("MainWindow", "Account not found."),
        QT_TRANSLATE_NOOP("MainWindow", "No TV guide URL configured for this account."));
}

void GuideEngine::_trigger_playlist_epg_background(const QString &playlist_name)
{
    const UpdateRequest request = playlist_update_request(playlist_name);
    if (!request.found || request.url.isEmpty())
        return;
    debug_print(QStringLiteral("[EPG] Background update for playlist '%1' url=%2")
                    .arg(playlist_name, request.url));
    request_download(request);
}

void GuideEngine::_trigger_xtream_epg_background(const QString &account_name)
{
    const UpdateRequest request = xtream_update_request(account_name, true);
    if (!request.found || request.url.isEmpty())
        return;
    debug_print(QStringLiteral("[EPG] Background update for Xtream '%1' url=%2")
                    .arg(account_name, request.url));
    request_download(request);
}

// --- reload policy and automatic updates ------------------------------------------

QString GuideEngine::_get_epg_reload_policy() const
{
    return sources::_get_epg_reload_policy(hooks_.config());
}

std::optional<int> GuideEngine::_epg_reload_interval_ms(const QString &policy)
{
    if (policy == QLatin1String("6h"))
        return 21600000;
    if (policy == QLatin1String("12h"))
        return 43200000;
    if (policy == QLatin1String("24h"))
        return 86400000;
    return std::nullopt;
}

std::optional<int> GuideEngine::_epg_policy_interval_seconds(const QString &policy)
{
    return sources::_reload_policy_interval_seconds(policy);
}

std::optional<QDateTime> GuideEngine::_parse_epg_last_update(const Json &last_update)
{
    if (!last_update.is_string())
        return std::nullopt;
    // The whole text in the form the result handlers write; fields of one
    // digit are read as the C library's strptime reads them.
    static const QRegularExpression form(QStringLiteral(
        "^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2}) ([0-9]{1,2}):([0-9]{1,2}):([0-9]{1,2})$"));
    const QRegularExpressionMatch m
        = form.match(QString::fromStdString(last_update.get<std::string>()));
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // A wall-clock reading without a zone; ages are taken between readings.
    return QDateTime(date, time, Qt::UTC);
}

bool GuideEngine::_epg_cache_file_present(const QString &epg_url) const
{
    const QString path = QDir(_epg_cache_dir()).filePath(guide_cache_file_name(epg_url));
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && st.st_size > 1024;
}

bool GuideEngine::_epg_due_for_update(
    const Json &last_update, const QString &policy, const QString &epg_url) const
{
    const std::optional<int> interval = _epg_policy_interval_seconds(policy);
    if (!interval || *interval == 0)
        return false;
    if (!epg_url.isEmpty() && !_epg_cache_file_present(epg_url)) {
        debug_print("[EPG] Due: cached guide is missing regardless of timestamp");
        return true;
    }
    const std::optional<QDateTime> last = _parse_epg_last_update(last_update);
    if (!last)
        return true;
    const QDateTime now = local_now();
    const QDateTime now_wall(now.date(), now.time(), Qt::UTC);
    const double age = double(last->msecsTo(now_wall)) / 1000.0;
    return age >= double(*interval);
}

bool GuideEngine::_epg_policy_requires_startup(const QString &policy)
{
    return policy == QLatin1String("startup") || policy == QLatin1String("6h")
        || policy == QLatin1String("12h") || policy == QLatin1String("24h");
}

void GuideEngine::_configure_epg_auto_reload(bool reset_startup)
{
    const QString policy = _get_epg_reload_policy();
    const std::optional<int> ms = _epg_reload_interval_ms(policy);
    if (_epg_auto_timer) {
        _epg_auto_timer->stop();
        if (ms) {
            _epg_auto_timer->setInterval(*ms);
            _epg_auto_timer->start();
        }
    }
    if (reset_startup)
        _epg_startup_reload_pending = _epg_policy_requires_startup(policy);
}

void GuideEngine::start_auto_reload()
{
    _epg_auto_timer = new QTimer(this);
    connect(_epg_auto_timer, &QTimer::timeout, this, &GuideEngine::_on_epg_auto_timer);
    _epg_startup_reload_pending = false;
    _configure_epg_auto_reload(true);
}

void GuideEngine::schedule_startup_reload()
{
    QTimer::singleShot(
        EPG_STARTUP_SWEEP_DELAY_MS, this, [this] { _maybe_run_startup_epg_reload(); });
}

void GuideEngine::_maybe_run_startup_epg_reload()
{
    if (!_epg_startup_reload_pending)
        return;
    _epg_startup_reload_pending = false;
    _auto_update_due_epg(QStringLiteral("startup"));
}

void GuideEngine::_on_epg_auto_timer()
{
    _auto_update_due_epg(QStringLiteral("timer"));
}

void GuideEngine::_auto_update_due_epg(const QString &reason)
{
    const QString policy = _get_epg_reload_policy();
    if (policy == QLatin1String("manual"))
        return;
    bool started_any = false;
    const OpenSource open = hooks_.open_source ? hooks_.open_source() : OpenSource();
    QString open_account;
    QString open_playlist;
    if (open.xtream_mode && open.xtream_account_name)
        open_account = *open.xtream_account_name;
    else
        open_playlist = !open.current_playlist_key.isEmpty() ? open.current_playlist_key
                                                             : open.current_playlist_name;

    QStringList names;
    const Json *saved = settings::find_value(hooks_.config(), "savedPlaylists");
    if (saved && saved->is_object())
        for (const auto &[name, entry] : saved->items())
            names.append(QString::fromStdString(name));
    if (!open_playlist.isEmpty() && names.contains(open_playlist)) {
        names.removeAll(open_playlist);
        names.prepend(open_playlist);
    }
    for (const QString &name : std::as_const(names))
        started_any = _auto_update_playlist_epg(name, policy, reason) || started_any;

    Json accounts = xtream::get_xtream_accounts(hooks_.config());
    if (!open_account.isEmpty())
        std::stable_sort(accounts.begin(), accounts.end(), [&](const Json &a, const Json &b) {
            return (member_text(a, "name") == open_account ? 0 : 1)
                < (member_text(b, "name") == open_account ? 0 : 1);
        });
    for (const Json &account : accounts) {
        const QString name = member_text(account, "name");
        if (!name.isEmpty())
            started_any = _auto_update_xtream_epg(name, policy, reason) || started_any;
    }
    if (started_any && hooks_.manager_refresh_status)
        hooks_.manager_refresh_status();
}

bool GuideEngine::_auto_update_playlist_epg(
    const QString &playlist_name, const QString &policy, const QString &reason)
{
    const UpdateRequest request = playlist_update_request(playlist_name);
    if (!request.found)
        return false;
    if (_epg_inflight.contains({ QStringLiteral("playlist"), playlist_name }))
        return false;
    if (request.url.isEmpty()) {
        debug_print(QStringLiteral("[EPG] Auto update skipped for playlist '%1': missing URL")
                        .arg(playlist_name));
        return false;
    }
    const Json *saved = settings::find_value(hooks_.config(), "savedPlaylists");
    const Json *entry = saved ? settings::find_value(*saved, playlist_name.toStdString()) : nullptr;
    const Json *stamp
        = (entry && entry->is_object()) ? settings::find_value(*entry, "epg_last_update") : nullptr;
    if (!_epg_due_for_update(stamp ? *stamp : Json(""), policy, request.url))
        return false;
    debug_print(
        QStringLiteral("[EPG] Auto update (%1) for playlist '%2'").arg(reason, playlist_name));
    request_download(request);
    return true;
}

bool GuideEngine::_auto_update_xtream_epg(
    const QString &account_name, const QString &policy, const QString &reason)
{
    const UpdateRequest request = xtream_update_request(account_name, false);
    if (!request.found)
        return false;
    if (_epg_inflight.contains({ QStringLiteral("xtream"), account_name }))
        return false;
    if (request.url.isEmpty()) {
        debug_print(QStringLiteral("[EPG] Auto update skipped for Xtream '%1': missing URL")
                        .arg(account_name));
        return false;
    }
    const Json account = xtream::find_xtream_account(hooks_.config(), account_name);
    const Json *stamp = settings::find_value(account, "epg_last_update");
    if (!_epg_due_for_update(stamp ? *stamp : Json(""), policy, request.url))
        return false;
    debug_print(QStringLiteral("[EPG] Auto update (%1) for Xtream '%2'").arg(reason, account_name));
    request_download(request);
    return true;
}

std::optional<QString> GuideEngine::_find_current_playlist_entry_name() const
{
    const Json *saved = settings::find_value(hooks_.config(), "savedPlaylists");
    if (!saved || !saved->is_object())
        return std::nullopt;
    const OpenSource open = hooks_.open_source ? hooks_.open_source() : OpenSource();
    for (const QString &name : { open.current_playlist_key, open.current_playlist_name })
        if (!name.isEmpty() && saved->contains(name.toStdString()))
            return name;
    return std::nullopt;
}

// --- guide cache pruning ----------------------------------------------------------

QSet<QString> _epg_cache_live_keys(const Json &doc)
{
    QSet<QString> live;
    auto record = [&live](const Json &entry, const QString &url) {
        if (!entry.is_object())
            return;
        const QString path = member_text(entry, "epg_path");
        if (!path.isEmpty())
            live.insert(cache_stem(QFileInfo(path).fileName()));
        if (!url.isEmpty())
            live.insert(cache_stem(guide_cache_file_name(url)));
    };
    const Json *saved = settings::find_value(doc, "savedPlaylists");
    if (saved && saved->is_object())
        for (const auto &[name, entry] : saved->items())
            if (entry.is_object())
                record(entry, playlist_guide_url(entry));
    for (const Json &account : xtream::get_xtream_accounts(doc))
        record(account, xtream_guide_url(account));
    return live;
}

void _prune_epg_cache(const QString &config_dir, const Json &doc, double now_seconds)
{
    const QString epg_dir = epg_cache_dir(config_dir);
    if (!QFileInfo(epg_dir).isDir())
        return;
    try {
        const QSet<QString> live = _epg_cache_live_keys(doc);
        const double orphan_age = double(EPG_CACHE_ORPHAN_MAX_AGE_DAYS) * 86400.0;
        const double max_age = double(EPG_CACHE_MAX_AGE_DAYS) * 86400.0;
        std::int64_t freed = 0;
        const QStringList names
            = QDir(epg_dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        for (const QString &name : names) {
            const QString path = QDir(epg_dir).filePath(name);
            // lstat: a link is no regular file and is never followed.
            struct stat st
            {
            };
            if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
                continue;
            const double mtime = double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
            const double age = now_seconds - mtime;
            const bool orphaned = !live.contains(cache_stem(name)) && age > orphan_age;
            const bool expired = age > max_age;
            if ((orphaned || expired) && sources::_delete_cache_file(path, QStringLiteral("guide")))
                freed += std::int64_t(st.st_size);
        }
        if (freed > 0)
            debug_print(
                QStringLiteral("[CACHE] Guide cache prune freed ") + sources::human_size(freed));
    } catch (const std::exception &e) {
        debug_print(
            QStringLiteral("[CACHE] Guide cache prune failed: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace guide
