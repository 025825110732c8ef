// The main window's side of Preferences and Cleanup: the values the pages
// open with, the OK step that stores and applies them, the global proxy at
// run time, and the measures and clearings behind the Cleanup rows.

#include "main_window.h"
#include "recorder.h"

#include "app_folders.h"
#include "cleanup_dialog.h"
#include "config_keys.h"
#include "config_values.h"
#include "debug.h"
#include "fsutil.h"
#include "help_controller.h"
#include "guide/guide_engine.h"
#include "logo_queue.h"
#include "network_controller.h"
#include "network_model.h"
#include "playlist_loader.h"
#include "playlist_policy.h"
#include "preferences_dialog.h"
#include "prefs_model.h"
#include "prompts.h"
#include "screen_fit.h"
#include "text_rules.h"
#include "translations.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using platform::debug_print;
using settings::Json;
namespace keys = settings::keys;

namespace {

QString key_name(const char *key)
{
    return QString::fromLatin1(key);
}

// The language this copy runs in: the one it started with, else the stored one.
QString running_language(const std::optional<QString> &active, const Json &doc)
{
    return active && !active->isEmpty()
        ? *active
        : settings::get_text(doc, keys::LANGUAGE, QStringLiteral("en"));
}

void log_line(const QString &line)
{
    debug_print(line);
}

// Cleanup's work on a folder that stays where it is while the dialog is open.
std::function<prefs::FolderWork()> fixed_folder(const prefs::FolderWork &work)
{
    return [work] { return work; };
}

// A media folder: only the program's own files lying directly in it.
prefs::FolderWork media_folder(const QString &dir)
{
    return { [dir] { return prefs::media_dir_size(dir); },
        [dir] { prefs::clear_media_dir(dir, log_line); } };
}

} // namespace

// --- Preferences ------------------------------------------------------------------

void MainWindow::show_preferences()
{
    prefs::PrefsInitial initial;
    initial.startup_action = startup_action;
    for (const QString &code : translations::get_available_languages())
        initial.languages.append({ code, translations::get_language_name(code) });
    std::stable_sort(initial.languages.begin(), initial.languages.end(),
        [](const auto &a, const auto &b) { return textrules::codepoint_less(a.second, b.second); });
    initial.running_language = running_language(active_language, config());
    initial.user_agent = _get_default_playlist_user_agent();
    initial.epg_offset = _get_default_epg_offset();
    initial.epg_reload_policy = _get_epg_reload_policy();
    initial.playlist_reload_policy = sources::_get_playlist_reload_policy(config());
    initial.background_rate = sources::_background_rate_limit(config());
    initial.category_sort = category_sort_order;
    initial.channel_sort = channel_sort_order;
    initial.deinterlace = _get_config_bool(key_name(keys::DEINTERLACE_ENABLED), true);
    initial.watermark_enabled = watermark_enabled;
    initial.show_record_indicator = _recorder->show_indicator();
    initial.proxy = _network->proxy_settings();
    initial.pin_set = !settings::get_text(config(), keys::PARENTAL_PIN).isEmpty();
    initial.protected_categories = _get_protected_categories();

    prefs::PrefsHooks hooks;
    hooks.update_config
        = [this](const QString &key, const Json &value) { _update_config_value(key, value); };
    hooks.config = [this]() -> const Json & { return config(); };
    hooks.strip_saved_proxy_references
        = [this](const QString &name) { _strip_saved_proxy_references(name); };
    hooks.prompt_set_parental_pin = [this] { return _prompt_set_parental_pin(); };
    hooks.verify_parental_pin
        = [this](const QString &title) { return _verify_parental_pin(title); };
    hooks.protected_categories = [this] { return _get_protected_categories(); };
    hooks.add_help_dot
        = [this](QGroupBox *group, const QString &anchor) { _help->_add_help_dot(group, anchor); };

    prefs::PreferencesDialog dialog(initial, std::move(hooks), this);
    std::optional<QString> new_language;
    connect(dialog.buttons, &QDialogButtonBox::accepted, &dialog, [this, &dialog, &new_language] {
        new_language = _apply_preferences(dialog.values());
        dialog.accept();
    });
    fit_window(&dialog);
    Prompts::current().exec_dialog(&dialog);

    if (dialog.cleanup_requested()) {
        show_cleanup_dialog();
        return;
    }
    if (!new_language)
        return;
    // Asked once Preferences has closed.
    const QString text
        = tr("Language changed to {lang}.\n\nThe application needs to restart for "
             "the change to take effect.\n\nRestart now?")
              .replace(QStringLiteral("{lang}"), translations::get_language_name(*new_language));
    const auto reply = Prompts::current().question(
        this, tr("Restart Required"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (reply == QMessageBox::Yes)
        _request_restart_all_instances();
}

std::optional<QString> MainWindow::_apply_preferences(const prefs::PrefsValues &v)
{
    set_startup_action(v.startup_action);

    const bool language_changed
        = !v.language.isEmpty() && v.language != running_language(active_language, config());
    if (language_changed)
        _update_config_value(key_name(keys::LANGUAGE), settings::to_std(v.language));

    QString ua = textrules::strip(v.user_agent);
    if (ua.isEmpty())
        ua = QString::fromLatin1(DEFAULT_PLAYLIST_USER_AGENT);
    _update_config_value(key_name(keys::DEFAULT_PLAYLIST_USER_AGENT), settings::to_std(ua));
    _update_config_value(key_name(keys::DEFAULT_EPG_OFFSET), v.epg_offset);
    _update_config_value(key_name(keys::EPG_RELOAD_POLICY), settings::to_std(v.epg_reload_policy));
    _update_config_value(
        key_name(keys::PLAYLIST_RELOAD_POLICY), settings::to_std(v.playlist_reload_policy));
    _update_config_value(key_name(keys::BACKGROUND_RATE_BPS), v.background_rate);
    if (_playlist_loader)
        _playlist_loader->_update_playlist_refresh_rate_limits();

    if (v.category_sort != category_sort_order)
        _set_category_sort(v.category_sort);
    if (v.channel_sort != channel_sort_order)
        _set_channel_sort(v.channel_sort);

    if (v.deinterlace_changed) {
        _update_config_value(key_name(keys::DEINTERLACE_ENABLED), v.deinterlace);
        if (videoWidget && videoWidget->playback_started.load())
            _apply_deinterlace(v.deinterlace);
    }
    if (watermarkAction && v.watermark_enabled != watermark_enabled)
        watermarkAction->setChecked(v.watermark_enabled);
    if (recordIndicatorAction && v.show_record_indicator != _recorder->show_indicator())
        recordIndicatorAction->setChecked(v.show_record_indicator);

    const Json new_proxy = prefs::global_proxy_record(v.proxy_enabled, v.proxy_host,
        prefs::global_proxy_port(v.proxy_port), v.proxy_username, v.proxy_password);
    const bool proxy_changed = prefs::proxy_changed(_network->proxy_settings(), new_proxy);
    _update_config_value(key_name(keys::PROXY_SETTINGS), new_proxy);
    if (proxy_changed)
        _apply_proxy_settings(false);

    _configure_epg_auto_reload(true);
    _maybe_run_startup_epg_reload();
    return language_changed ? std::optional(v.language) : std::nullopt;
}

void MainWindow::_request_restart_all_instances()
{
    // Written with an immediate save, which carries every pending setting with it.
    _config_store->request_restart_all_instances();
    if (_restart_hook)
        _restart_hook();
    else
        _restart_application();
}

// --- the global proxy at run time -------------------------------------------------

void MainWindow::_apply_proxy_settings(bool recreate_player)
{
    const std::optional<QString> url = _network->global_proxy_url();
    const bool enabled = settings::get_bool(_network->proxy_settings(), "enabled");
    if (url && !url->isEmpty() && enabled) {
        network::apply_proxy_environment(url);
        debug_print(
            QStringLiteral("[Proxy] Enabled: ") + network::proxy_url_without_credentials(*url));
    } else {
        network::apply_proxy_environment(std::nullopt);
        debug_print(QStringLiteral("[Proxy] Disabled"));
    }
    // A player with no proxy of its own would have libav fall back on the
    // environment; the running players get the new value as a property
    // instead, for their next stream.
    _apply_entry_network_to_player(_network->entry.value_or(Json()));
    // The proxy already reaches the running players; a rebuild gives the
    // main player a fresh core when asked for.
    if (recreate_player && videoWidget)
        _recreate_video_widget();
}

std::optional<net::ProxyMap> MainWindow::_get_requests_proxies() const
{
    const std::optional<QString> url = _network->global_proxy_url();
    if (!url || url->isEmpty())
        return std::nullopt;
    return network::proxy_map(*url);
}

void MainWindow::_strip_saved_proxy_references(const QString &proxy_name)
{
    const prefs::StrippedReferences changed
        = prefs::strip_saved_proxy_references(config(), proxy_name);
    if (changed.saved_playlists)
        _update_config_value(key_name(keys::SAVED_PLAYLISTS), *changed.saved_playlists);
    if (changed.xtream_accounts)
        _update_config_value(key_name(keys::XTREAM_ACCOUNTS), *changed.xtream_accounts);
}

// --- Cleanup ----------------------------------------------------------------------

void MainWindow::show_cleanup_dialog()
{
    QList<prefs::CleanupRow> rows;
    const std::pair<QString, const char *> settings_rows[] = {
        { tr("Playlist History"), keys::PLAYLIST_HISTORY },
        { tr("Recent Channels"), keys::RECENT_CHANNELS },
        { tr("Favorites"), keys::FAVORITES },
        { tr("Watch Later"), keys::WATCH_LATER },
        { tr("Favorite Categories"), keys::FAVORITE_CATEGORIES },
        { tr("Resume Positions"), keys::RESUME_POSITIONS },
    };
    for (const auto &[label, key_text] : settings_rows) {
        const QString key = key_name(key_text);
        const Json empty = prefs::empty_value_for(key);
        auto clear = [this, key, empty] { _clear_config_key(key, empty); };
        rows.append({ .label = label,
            .measure =
                [this, key, empty] {
                    const Json *value = settings::find_value(config(), settings::to_std(key));
                    return _serialized_size(value ? *value : empty);
                },
            .clear =
                [clear](QWidget *) {
                    clear();
                    return true;
                },
            .clear_quietly = clear });
    }
    const QString logos = icon_cache_dir;
    rows.append({ .label = tr("Channel Logo Cache"),
        .folder = fixed_folder({ [logos] { return prefs::tree_size(logos); },
            [logos] {
                prefs::empty_folder(logos, QStringLiteral("Icon cache"), false, log_line);
            } }),
        .clear =
            [this](QWidget *) {
                if (Prompts::current().question(this, tr("Clear Icon Cache"),
                        tr("This will delete all cached channel logos. Continue?"))
                    != QMessageBox::Yes)
                    return false;
                _drop_logos_in_memory();
                return true;
            },
        .clear_quietly = [this] { _drop_logos_in_memory(); },
        .after_files =
            [this](bool own_clear) {
                // Clean Up All says nothing when it is done.
                if (own_clear)
                    Prompts::current().information(
                        this, tr("Success"), tr("Icon cache cleared successfully."));
            } });
    const QString guides = _epg_cache_dir();
    rows.append({ .label = tr("TV Guide Cache"),
        .folder = fixed_folder({ [guides] { return guide::GuideEngine::epg_cache_size_of(guides); },
            [guides] { _clear_epg_cache_files(guides); } }),
        .clear =
            [this](QWidget *) {
                _forget_epg_cache();
                return true;
            },
        .clear_quietly = [this] { _forget_epg_cache(); } });
    const sources::PlaylistCache cache = _playlist_loader->cache;
    rows.append({ .label = tr("Playlist Cache"),
        .folder = fixed_folder({ [cache] { return qint64(cache._playlist_cache_size()); },
            [cache] { cache.clear_playlist_cache(); } }),
        .after_files = [this](bool) { _refresh_playlist_header(); } });
    // The recordings row reads the folder whenever it acts.
    const QString recordings = tr("Recordings");
    rows.append({ .label = recordings,
        .folder = [this] { return media_folder(_recorder->record_dir()); },
        .clear = [this, recordings](
                     QWidget *dialog) { return _confirm_media_delete(dialog, recordings); } });
    // The screenshots folder as it is now, for as long as the dialog is open.
    const QString screenshots = tr("Screenshots");
    rows.append({ .label = screenshots,
        .folder = fixed_folder(media_folder(get_screenshots_dir())),
        .clear = [this, screenshots](
                     QWidget *dialog) { return _confirm_media_delete(dialog, screenshots); } });

    prefs::CleanupDialog dialog(std::move(rows), this);
    Prompts::current().exec_dialog(&dialog);
}

qint64 MainWindow::_serialized_size(const Json &obj)
{
    return prefs::serialized_size(obj);
}

void MainWindow::_drop_logos_in_memory()
{
    if (!_logo_queue)
        return;
    _logo_queue->clear_icon_queue();
    _logo_queue->channel_icons.clear();
}

void MainWindow::_clear_epg_cache_files(const QString &dir)
{
    try {
        prefs::empty_folder(dir, QStringLiteral("EPG cache"), true, log_line);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to clear EPG cache: ") + QString::fromUtf8(e.what()));
    }
}

void MainWindow::_forget_epg_cache()
{
    try {
        _guide->_epg_indices.clear();
        _guide->_epg_channel_names.clear();
        _guide->_epg_channel_logos.clear();
        _guide->_epg_index_order.clear();
        _guide->_epg_index_sources.clear();
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[EPG] Could not drop in-memory indices: ")
            + QString::fromUtf8(e.what()));
    }
    try {
        // The stored values themselves, edited in place: every other field and
        // every other entry (incomplete accounts too) stays as it is.
        const auto drop_paths = [](Json &record) {
            if (!record.is_object() || settings::get_text(record, "epg_path").isEmpty())
                return false;
            record["epg_path"] = "";
            return true;
        };
        const Json *saved = settings::find_value(config(), keys::SAVED_PLAYLISTS);
        if (saved && saved->is_object()) {
            Json playlists = *saved;
            bool changed = false;
            for (auto &[name, entry] : playlists.items())
                changed = drop_paths(entry) || changed;
            if (changed)
                _update_config_value(key_name(keys::SAVED_PLAYLISTS), playlists);
        }
        const Json *stored = settings::find_value(config(), keys::XTREAM_ACCOUNTS);
        if (stored && stored->is_array()) {
            Json accounts = *stored;
            bool changed = false;
            for (Json &account : accounts)
                changed = drop_paths(account) || changed;
            if (changed)
                _update_config_value(key_name(keys::XTREAM_ACCOUNTS), accounts);
        }
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[EPG] Could not clear epg_path references: ")
            + QString::fromUtf8(e.what()));
    }
}

bool MainWindow::_confirm_media_delete(QWidget *parent, const QString &what)
{
    const QString text = tr("This will permanently delete your Tarkel screenshots and video "
                            "recordings.")
        + QStringLiteral("\n\n") + tr("This cannot be undone.");
    return Prompts::current().question(parent, what, text) == QMessageBox::Yes;
}

void MainWindow::_clear_config_key(const QString &key, const Json &empty_value)
{
    _update_config_value(key, empty_value);
    if (key == QLatin1String(keys::WATCH_LATER)) {
        _user_lists.watch_later = Json::array();
    } else if (key == QLatin1String(keys::FAVORITE_CATEGORIES)) {
        favorite_categories.clear();
    } else if (key == QLatin1String(keys::FAVORITES)) {
        // Reloaded and redrawn as the row's own button does, for Clean Up All too.
        _user_lists.favorites = load_favorites();
        if (showing_favorites)
            show_favorites();
    } else if (key == QLatin1String(keys::RECENT_CHANNELS)) {
        _update_config_value(key_name(keys::LAST_CHANNEL), Json::object());
        _user_lists.recent_channels = load_recent_channels();
        update_recent_menu();
    } else if (key == QLatin1String(keys::PLAYLIST_HISTORY)) {
        history.clear();
        _update_config_value(key_name(keys::LAST_PLAYLIST_URL), "");
        update_history_menu();
    }
    // resumePositions has no copy in memory: the stored value is the list.
}
