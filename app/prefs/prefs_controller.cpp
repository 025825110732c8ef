#include "prefs_controller.h"

#include "app_constants.h"
#include "app_folders.h"
#include "cleanup_dialog.h"
#include "config_keys.h"
#include "config_names.h"
#include "config_store.h"
#include "config_values.h"
#include "debug.h"
#include "guide/guide_engine.h"
#include "network_controller.h"
#include "network_model.h"
#include "playlist_cache.h"
#include "playlist_policy.h"
#include "preferences_dialog.h"
#include "prefs_model.h"
#include "prompts.h"
#include "screen_fit.h"
#include "text_rules.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>

#include <algorithm>

using platform::debug_print;
using settings::Json;
namespace keys = settings::keys;

namespace prefs {

namespace {

QString key_name(const char *key)
{
    return QString::fromLatin1(key);
}

void log_line(const QString &line)
{
    debug_print(line);
}

// Cleanup's work on a folder that stays where it is while the dialog is open.
std::function<FolderWork()> fixed_folder(const FolderWork &work)
{
    return [work] { return work; };
}

// A media folder: only the program's own files lying directly in it.
FolderWork media_folder(const QString &dir)
{
    return { [dir] { return media_dir_size(dir); }, [dir] { clear_media_dir(dir, log_line); } };
}

// Clearing the guide cache's folder; safe on any thread.
void clear_epg_cache_files(const QString &dir)
{
    try {
        empty_folder(dir, QStringLiteral("EPG cache"), true, log_line);
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("Failed to clear EPG cache: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace

PrefsController::PrefsController(QWidget *window, settings::ConfigStore &store,
    network::NetworkController &network, Hooks hooks, QObject *parent)
    : QObject(parent)
    , window_(window)
    , store_(store)
    , network_(network)
    , hooks_(std::move(hooks))
{ }

const Json &PrefsController::config() const
{
    return store_.config();
}

void PrefsController::update_config(const QString &key, const Json &value)
{
    store_.update_value(key.toStdString(), value);
}

// The language this copy runs in: the one it started with, else the stored one.
QString PrefsController::running_language() const
{
    return active_language && !active_language->isEmpty()
        ? *active_language
        : settings::get_text(config(), keys::LANGUAGE, QStringLiteral("en"));
}

// --- Preferences
// ------------------------------------------------------------------

void PrefsController::show_preferences()
{
    PrefsInitial initial;
    initial.startup_action = hooks_.startup_action();
    for (const QString &code : translations::get_available_languages())
        initial.languages.append({ code, translations::get_language_name(code) });
    std::stable_sort(initial.languages.begin(), initial.languages.end(),
        [](const auto &a, const auto &b) { return textrules::codepoint_less(a.second, b.second); });
    initial.running_language = running_language();
    initial.user_agent = network_.default_playlist_user_agent();
    initial.epg_offset = hooks_.default_epg_offset();
    initial.epg_reload_policy = hooks_.epg_reload_policy();
    initial.playlist_reload_policy = sources::_get_playlist_reload_policy(config());
    initial.background_rate = sources::_background_rate_limit(config());
    initial.category_sort = hooks_.category_sort();
    initial.channel_sort = hooks_.channel_sort();
    initial.deinterlace = store_.get_bool(keys::DEINTERLACE_ENABLED, true);
    initial.watermark_enabled = hooks_.watermark_enabled();
    initial.show_record_indicator = hooks_.record_indicator_shown();
    initial.proxy = network_.proxy_settings();
    initial.proxy_password_unknown
        = settings::proxy_password_unknown(initial.proxy, *store_.credentials());
    initial.pin_set = !settings::get_text(config(), keys::PARENTAL_PIN).isEmpty();
    initial.protected_categories = hooks_.protected_categories();

    PrefsHooks hooks;
    hooks.update_config
        = [this](const QString &key, const Json &value) { update_config(key, value); };
    hooks.config = [this]() -> const Json & { return config(); };
    hooks.strip_saved_proxy_references
        = [this](const QString &name) { strip_saved_proxy_references(name); };
    hooks.prompt_set_parental_pin = hooks_.prompt_set_parental_pin;
    hooks.verify_parental_pin = hooks_.verify_parental_pin;
    hooks.protected_categories = hooks_.protected_categories;
    hooks.add_help_dot = hooks_.add_help_dot;

    PreferencesDialog dialog(initial, std::move(hooks), window_);
    std::optional<QString> new_language;
    connect(dialog.buttons, &QDialogButtonBox::accepted, &dialog, [this, &dialog, &new_language] {
        new_language = apply_preferences(dialog.values());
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
        = QCoreApplication::translate("MainWindow",
            "Language changed to {lang}.\n\nThe application needs to restart for "
            "the change to take effect.\n\nRestart now?")
              .replace(QStringLiteral("{lang}"), translations::get_language_name(*new_language));
    const auto reply = Prompts::current().question(window_,
        QCoreApplication::translate("MainWindow", "Restart Required"), text,
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (reply == QMessageBox::Yes)
        request_restart_all_instances();
}

std::optional<QString> PrefsController::apply_preferences(const PrefsValues &v)
{
    hooks_.set_startup_action(v.startup_action);

    const bool language_changed = !v.language.isEmpty() && v.language != running_language();
    if (language_changed)
        update_config(key_name(keys::LANGUAGE), settings::to_std(v.language));

    QString ua = textrules::strip(v.user_agent);
    if (ua.isEmpty())
        ua = QString::fromLatin1(DEFAULT_PLAYLIST_USER_AGENT);
    // A stored User-Agent too long to use was not shown (the one in use
    // was): it stays as it is unless another is typed.
    const Json *stored_ua = settings::find_value(config(), keys::DEFAULT_PLAYLIST_USER_AGENT);
    if (!(stored_ua && settings::is_held(*stored_ua)
            && ua == network_.default_playlist_user_agent()))
        update_config(key_name(keys::DEFAULT_PLAYLIST_USER_AGENT), settings::to_std(ua));
    update_config(key_name(keys::DEFAULT_EPG_OFFSET), v.epg_offset);
    update_config(key_name(keys::EPG_RELOAD_POLICY), settings::to_std(v.epg_reload_policy));
    update_config(
        key_name(keys::PLAYLIST_RELOAD_POLICY), settings::to_std(v.playlist_reload_policy));
    update_config(key_name(keys::BACKGROUND_RATE_BPS), v.background_rate);
    hooks_.rate_limits_changed();

    if (v.category_sort != hooks_.category_sort())
        hooks_.set_category_sort(v.category_sort);
    if (v.channel_sort != hooks_.channel_sort())
        hooks_.set_channel_sort(v.channel_sort);

    if (v.deinterlace_changed) {
        update_config(key_name(keys::DEINTERLACE_ENABLED), v.deinterlace);
        hooks_.deinterlace_changed(v.deinterlace);
    }
    if (v.watermark_enabled != hooks_.watermark_enabled())
        hooks_.set_watermark(v.watermark_enabled);
    if (v.show_record_indicator != hooks_.record_indicator_shown())
        hooks_.set_record_indicator(v.show_record_indicator);

    Json new_proxy = global_proxy_record(v.proxy_enabled, v.proxy_host,
        global_proxy_port(v.proxy_port), v.proxy_username, v.proxy_password);
    // A field too long to show stays as it is unless something is typed in it.
    settings::keep_held_fields(new_proxy, network_.proxy_settings());
    const bool changed = proxy_changed(network_.proxy_settings(), new_proxy);
    update_config(key_name(keys::PROXY_SETTINGS), new_proxy);
    if (changed)
        apply_proxy_settings();

    hooks_.guide_policy_changed();
    return language_changed ? std::optional(v.language) : std::nullopt;
}

void PrefsController::request_restart_all_instances()
{
    // Written with an immediate save, which carries every pending setting with
    // it.
    store_.request_restart_all_instances();
    if (restart_hook)
        restart_hook();
    else
        hooks_.restart();
}

// --- the global proxy at run time
// -------------------------------------------------

void PrefsController::apply_proxy_settings()
{
    const std::optional<QString> url = network_.global_proxy_url();
    const bool enabled = settings::get_bool(network_.proxy_settings(), "enabled");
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
    network_.apply_entry_to_players(network_.entry.value_or(Json()));
}

void PrefsController::strip_saved_proxy_references(const QString &proxy_name)
{
    const StrippedReferences changed = prefs::strip_saved_proxy_references(config(), proxy_name);
    if (changed.saved_playlists)
        update_config(key_name(keys::SAVED_PLAYLISTS), *changed.saved_playlists);
    if (changed.xtream_accounts)
        update_config(key_name(keys::XTREAM_ACCOUNTS), *changed.xtream_accounts);
}

// --- Cleanup
// ----------------------------------------------------------------------

void PrefsController::show_cleanup_dialog()
{
    QList<CleanupRow> rows;
    const std::pair<QString, const char *> settings_rows[] = {
        { QCoreApplication::translate("MainWindow", "Playlist History"), keys::PLAYLIST_HISTORY },
        { QCoreApplication::translate("MainWindow", "Recent Channels"), keys::RECENT_CHANNELS },
        { QCoreApplication::translate("MainWindow", "Favorites"), keys::FAVORITES },
        { QCoreApplication::translate("MainWindow", "Watch Later"), keys::WATCH_LATER },
        { QCoreApplication::translate("MainWindow", "Favorite Categories"),
            keys::FAVORITE_CATEGORIES },
        { QCoreApplication::translate("MainWindow", "Resume Positions"), keys::RESUME_POSITIONS },
    };
    for (const auto &[label, key_text] : settings_rows) {
        const QString key = key_name(key_text);
        const Json empty = empty_value_for(key);
        auto clear = [this, key, empty] { clear_config_key(key, empty); };
        rows.append({ .label = label,
            .measure =
                [this, key, empty] {
                    const Json *value = settings::find_value(config(), settings::to_std(key));
                    return serialized_size(value ? *value : empty);
                },
            .clear =
                [clear](QWidget *) {
                    clear();
                    return true;
                },
            .clear_quietly = clear });
    }
    const QString logos = hooks_.icon_cache_dir();
    rows.append({ .label = QCoreApplication::translate("MainWindow", "Channel Logo Cache"),
        .folder = fixed_folder({ [logos] { return tree_size(logos); },
            [logos] { empty_folder(logos, QStringLiteral("Icon cache"), false, log_line); } }),
        .clear =
            [this](QWidget *) {
                if (Prompts::current().question(window_,
                        QCoreApplication::translate("MainWindow", "Clear Icon Cache"),
                        QCoreApplication::translate("MainWindow",
                            "This will delete all cached channel "
                            "logos. Continue?"))
                    != QMessageBox::Yes)
                    return false;
                hooks_.drop_logos_in_memory();
                return true;
            },
        .clear_quietly = [this] { hooks_.drop_logos_in_memory(); },
        .after_files =
            [this](bool own_clear) {
                // Clean Up All says nothing when it is done.
                if (own_clear)
                    Prompts::current().information(window_,
                        QCoreApplication::translate("MainWindow", "Success"),
                        QCoreApplication::translate(
                            "MainWindow", "Icon cache cleared successfully."));
            } });
    const QString guides = hooks_.epg_cache_dir();
    rows.append({ .label = QCoreApplication::translate("MainWindow", "TV Guide Cache"),
        .folder = fixed_folder({ [guides] { return guide::GuideEngine::epg_cache_size_of(guides); },
            [guides] { clear_epg_cache_files(guides); } }),
        .clear =
            [this](QWidget *) {
                forget_epg_cache();
                return true;
            },
        .clear_quietly = [this] { forget_epg_cache(); } });
    const sources::PlaylistCache cache = hooks_.playlist_cache();
    rows.append({ .label = QCoreApplication::translate("MainWindow", "Playlist Cache"),
        .folder = fixed_folder({ [cache] { return qint64(cache._playlist_cache_size()); },
            [cache] { cache.clear_playlist_cache(); } }),
        .after_files = [this](bool) { hooks_.playlist_cache_cleared(); } });
    // The recordings row reads the folder whenever it acts.
    const QString recordings = QCoreApplication::translate("MainWindow", "Recordings");
    rows.append({ .label = recordings,
        .folder = [this] { return media_folder(hooks_.record_dir()); },
        .clear = [this, recordings](
                     QWidget *dialog) { return confirm_media_delete(dialog, recordings); } });
    // The screenshots folder as it is now, for as long as the dialog is open.
    const QString screenshots = QCoreApplication::translate("MainWindow", "Screenshots");
    rows.append({ .label = screenshots,
        .folder = fixed_folder(media_folder(get_screenshots_dir())),
        .clear = [this, screenshots](
                     QWidget *dialog) { return confirm_media_delete(dialog, screenshots); } });

    CleanupDialog dialog(std::move(rows), window_);
    Prompts::current().exec_dialog(&dialog);
}

void PrefsController::forget_epg_cache()
{
    try {
        hooks_.forget_guide_indices();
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
                update_config(key_name(keys::SAVED_PLAYLISTS), playlists);
        }
        const Json *stored = settings::find_value(config(), keys::XTREAM_ACCOUNTS);
        if (stored && stored->is_array()) {
            Json accounts = *stored;
            bool changed = false;
            for (Json &account : accounts)
                changed = drop_paths(account) || changed;
            if (changed)
                update_config(key_name(keys::XTREAM_ACCOUNTS), accounts);
        }
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[EPG] Could not clear epg_path references: ")
            + QString::fromUtf8(e.what()));
    }
}

bool PrefsController::confirm_media_delete(QWidget *parent, const QString &what)
{
    const QString text = QCoreApplication::translate("MainWindow",
                             "This will permanently delete your Tarkel screenshots and video "
                             "recordings.")
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("MainWindow", "This cannot be undone.");
    return Prompts::current().question(parent, what, text) == QMessageBox::Yes;
}

void PrefsController::clear_config_key(const QString &key, const Json &empty_value)
{
    update_config(key, empty_value);
    // The keys that point into an emptied list go with it.
    if (key == QLatin1String(keys::RECENT_CHANNELS))
        update_config(key_name(keys::LAST_CHANNEL), Json::object());
    else if (key == QLatin1String(keys::PLAYLIST_HISTORY))
        update_config(key_name(keys::LAST_PLAYLIST_URL), "");
    hooks_.list_cleared(key);
}

} // namespace prefs
