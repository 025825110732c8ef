// The main window's access to the settings document: typed reads, the one
// write path and the debounced save, over the settings store.

#include "main_window.h"

#include "app_constants.h"
#include "config_values.h"
#include "keychain_store.h"
#include "prompts.h"
#include "recent_channels.h"
#include "resume_tracker.h"

#include <QTimer>

#include <memory>

settings::Json &MainWindow::config()
{
    return _config_store->config();
}

const settings::Json &MainWindow::config() const
{
    return _config_store->config();
}

void MainWindow::_load_config()
{
    settings::ConfigStore::Options options;
    options.config_dir = config_dir;
    options.credentials = settings::installed_credential_store();
    if (!options.credentials)
        options.credentials
            = std::make_shared<settings::KeychainCredentialStore>(QString::fromUtf8(PLAYER_NAME));
    _config_store = new settings::ConfigStore(std::move(options), this);
    _config_store->load();
    connect(_config_store, &settings::ConfigStore::restartRequested, this,
        &MainWindow::_restart_application);
    connect(_config_store, &settings::ConfigStore::saveFailedWarning, this,
        &MainWindow::_show_config_save_failed);
    connect(
        _config_store, &settings::ConfigStore::reloaded, this, &MainWindow::_on_config_reloaded);
    connect(_config_store, &settings::ConfigStore::secretsAnswered, this,
        &MainWindow::_on_secrets_answered);
    connect(_config_store, &settings::ConfigStore::credentialStoreFailed, this,
        &MainWindow::_on_credential_store_failed, Qt::QueuedConnection);
    // Told once the window is up rather than from inside its constructor.
    if (_config_store->recovery())
        QTimer::singleShot(0, this, &MainWindow::_show_config_recovery);
}

void MainWindow::_on_config_reloaded()
{
    const settings::Json favorites = load_favorites();
    if (favorites != _user_lists.favorites) {
        _user_lists.favorites = favorites;
        if (showing_favorites)
            show_favorites();
    }
    const settings::Json watch_later = _get_watch_later();
    if (watch_later != _user_lists.watch_later) {
        _user_lists.watch_later = watch_later;
        if (showing_watch_later)
            show_watch_later();
    }
    settings::Json recent = load_recent_channels();
    if (channels::recent_channels_stored_form(recent)
        != channels::recent_channels_stored_form(_user_lists.recent_channels)) {
        // The guide context of an entry lives in memory only: it stays with
        // its address.
        for (settings::Json &entry : recent)
            for (const settings::Json &old : _user_lists.recent_channels)
                if (old.is_object() && old.contains("epg_ctx") && entry.is_object()
                    && settings::get_text(old, "url") == settings::get_text(entry, "url")) {
                    entry["epg_ctx"] = old["epg_ctx"];
                    break;
                }
        _user_lists.recent_channels = std::move(recent);
        update_recent_menu();
        if (showing_recent)
            show_recent_channels();
    }
    const channels::PlaylistHistory stored_history = load_history();
    if (stored_history != history) {
        history = stored_history;
        update_history_menu();
    }
    _resume->take_stored_positions();
}

void MainWindow::_show_config_recovery()
{
    const auto &rec = _config_store->recovery();
    if (!rec)
        return;
    const QString where = rec->kept_backup_path.isEmpty()
        ? tr("The damaged file is kept as:") + QLatin1Char('\n') + rec->kept_path
        : tr("The damaged files are kept as:") + QLatin1Char('\n') + rec->kept_path
            + QLatin1Char('\n') + rec->kept_backup_path;
    if (rec->restored_from_backup)
        Prompts::current().warning(this, tr("Settings Restored"),
            tr("The settings file could not be read, so the settings were "
               "restored from the backup.")
                + QStringLiteral("\n\n") + where);
    else
        Prompts::current().warning(this, tr("Settings Reset"),
            tr("The settings file could not be read and no usable backup "
               "was found, so the player starts with default settings.")
                + QStringLiteral("\n\n") + where);
}

void MainWindow::_show_config_save_failed(const QString &path, const QString &error)
{
    Prompts::current().warning(this, tr("Config Save Failed"),
        tr("Could not save settings to:") + QLatin1Char('\n') + path + QStringLiteral("\n\n")
            + tr("Reason:") + QLatin1Char(' ') + error + QLatin1Char('\n')
            + tr("Favorites/recents may not persist until this is fixed."));
}

void MainWindow::_on_credential_store_failed(const QString &reason)
{
    Prompts::current().warning(this, tr("Passwords Not Stored"),
        tr("The system's credential store could not store passwords:") + QStringLiteral("\n")
            + reason + QStringLiteral("\n\n")
            + tr("Passwords already in the settings file stay there. A password entered now is "
                 "kept only until Tarkel Player closes."));
}

settings::Json MainWindow::_get_config_dict(const QString &key) const
{
    return _config_store->get_map(key.toStdString());
}

settings::Json MainWindow::_get_config_list(const QString &key) const
{
    return _config_store->get_list(key.toStdString());
}

bool MainWindow::_get_config_bool(const QString &key, bool def) const
{
    return _config_store->get_bool(key.toStdString(), def);
}

std::optional<double> MainWindow::_get_config_number(const QString &key,
                                                     std::optional<double> def) const
{
    return _config_store->get_number(key.toStdString(), def);
}

void MainWindow::_update_config_value(
    const QString &key, const settings::Json &value, bool immediate)
{
    _config_store->update_value(key.toStdString(), value, immediate);
}

void MainWindow::_schedule_config_save()
{
    emit configSaveRequested();
}

void MainWindow::_start_config_save_timer()
{
    _config_store->start_save_timer();
}

void MainWindow::save_config()
{
    _config_store->save();
}

void MainWindow::_flush_config_now()
{
    _config_store->flush_now();
}
