// The main window's side of the saved sources: opening Manage Playlists, the
// Add / Import Playlist dialog and the import's own saving, and the small
// readers of saved playlists that the loader, the guide and the dialogs share.

#include "main_window.h"

#include "add_playlist_dialog.h"
#include "config_values.h"
#include "debug.h"
#include "help_controller.h"
#include "paths.h"
#include "playlist_cache.h"
#include "playlist_header.h"
#include "playlist_loader.h"
#include "playlist_manager_dialog.h"
#include "playlist_policy.h"
#include "prompts.h"
#include "text_rules.h"
#include "xtream_accounts.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QListWidget>
#include <QThread>

#include <memory>

using platform::debug_print;
using settings::Json;

// _playlist_manager holds the dialog only while exec() runs. It is cleared before the unique_ptr
// deletes the dialog at the end of the function, so code that runs later finds it empty.
void MainWindow::show_playlist_manager()
{
    // Gone at once when it closes: the keyboard focus returns to the window.
    const std::unique_ptr<dialogs::PlaylistManagerDialog> dialog(
        new dialogs::PlaylistManagerDialog(this));
    _playlist_manager = dialog.get();
    dialog->exec();
    _playlist_manager.clear();
}

// Gives a copy of the dialog's record, or none if the user cancelled. store_file is left unset
// here, so a file record carries the path as chosen and import_playlist does its own copying.
std::optional<Json> MainWindow::_prompt_playlist_import(QWidget *parent, bool include_xtream)
{
    const QString home = platform::get_user_home();
    dialogs::AddPlaylistDialog dialog(
        parent ? parent : this, include_xtream, _get_default_epg_offset(),
        [this] { return _build_ua_proxy_widgets(); }, home);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.result;
}

// Turns the dialog's record into the form kept in savedPlaylists. The name is left out, because it
// is the key the entry is stored under. A record without guide or network keys is saved with
// auto-detection on, offset 0, and User-Agent and proxy switched off.
Json MainWindow::_new_playlist_entry(const QString &mode, const QString &source, const Json &result)
{
    // A key that is present is copied as it is, even when its value is empty; the fallback serves
    // only for a missing key.
    const auto record_or = [&](const char *key, const Json &fallback) {
        const Json *v = settings::find_value(result, key);
        return v ? *v : fallback;
    };
    Json entry = Json::object();
    entry["mode"] = settings::to_std(mode);
    entry["value"] = settings::to_std(source);
    entry["epg_url"] = record_or("epg_url", "");
    entry["epg_auto"] = record_or("epg_auto", true);
    entry["epg_offset"] = record_or("epg_offset", 0);
    entry["userAgent"] = record_or("userAgent", Json { { "enabled", false }, { "value", "" } });
    entry["proxy"] = record_or("proxy", Json { { "enabled", false }, { "name", "" } });
    return entry;
}

// Saves first and loads afterwards, so the entry is in the settings when the load begins. Xtream
// records go to xtreamAccounts and return early; "file" and "url" records go to savedPlaylists,
// where an entry of the same name is replaced. Any other mode is dropped with nothing saved.
void MainWindow::import_playlist()
{
    const std::optional<Json> result = _prompt_playlist_import(this, true);
    if (!result)
        return;
    const QString mode = settings::get_text(*result, "mode");
    const QString name = textrules::strip(settings::get_text(*result, "name"));
    if (mode == QLatin1String("xtream")) {
        const QString server = textrules::strip(settings::get_text(*result, "server"));
        const QString stored_name = name.isEmpty() ? server : name;
        // An account already saved under this name serves as the base, so fields it has beyond
        // those copied below survive the import.
        Json record = xtream::find_xtream_account(config(), stored_name);
        if (!record.is_object())
            record = Json::object();
        record["name"] = settings::to_std(stored_name);
        // A key missing from the result leaves the saved account's value alone.
        for (const char *key : { "username", "password", "server", "epg_url", "epg_auto",
                 "epg_offset", "userAgent", "proxy" })
            if (const Json *v = settings::find_value(*result, key))
                record[key] = *v;
        _update_config_value(QStringLiteral("xtreamAccounts"),
            xtream::store_account_by_name(
                _get_config_list(QStringLiteral("xtreamAccounts")), record));
        load_xtream_account(stored_name, settings::get_text(record, "username"),
            settings::get_text(record, "password"), settings::get_text(record, "server"));
        return;
    }
    QString source = textrules::strip(settings::get_text(*result, "value"));
    if (name.isEmpty() || source.isEmpty())
        return;
    if (mode == QLatin1String("file")) {
        // Copied before anything is saved, so a failed copy leaves the saved playlists unchanged.
        // From here on `source` is the copy's path, both in the entry and for the load.
        const std::optional<QString> stored = _store_playlist_file(source, name);
        if (!stored)
            return;
        source = *stored;
    } else if (mode != QLatin1String("url")) {
        return;
    }
    Json saved = _get_config_dict(QStringLiteral("savedPlaylists"));
    saved[settings::to_std(name)] = _new_playlist_entry(mode, source, *result);
    _update_config_value(QStringLiteral("savedPlaylists"), saved);
    if (mode == QLatin1String("file"))
        load_playlist_from_file(source, name);
    else
        load_playlist_from_url(source, name);
}

QString MainWindow::_playlist_entry_source(const Json &entry) const
{
    return sources::_playlist_entry_source(entry);
}

dialogs::GuideSettings MainWindow::_playlist_entry_epg_settings(const Json &entry) const
{
    return dialogs::playlist_entry_epg_settings(entry);
}

// _help must be set, as its _store_build is read here and passed to the shared rule.
bool MainWindow::_local_file_needs_reopening(const QString &source) const
{
    return dialogs::local_file_needs_reopening(source, _help->_store_build);
}

void MainWindow::_tell_to_open_file_again()
{
    Prompts::current().information(this, tr("File"),
        tr("macOS lets Tarkel Player open a file from an earlier session only after you "
           "choose it again. Drag the file onto the window, or open it again from the File "
           "menu."));
}

// Copies the file on a worker thread and waits in a local event loop, so the window can repaint
// while the caller still gets a plain return value: the copy's path, or none after a warning. An
// empty path in the CopyResult is what counts as failure.
std::optional<QString> MainWindow::_store_playlist_file(
    const QString &src_path, const QString &playlist_name)
{
    if (!QFileInfo::exists(src_path)) {
        Prompts::current().warning(
            this, tr("Playlist Import"), tr("File not found:") + QLatin1Char('\n') + src_path);
        return std::nullopt;
    }
    // A large file is copied on a thread of its own; the open dialog waits
    // disabled meanwhile so the same action cannot start twice.
    auto result = std::make_shared<dialogs::CopyResult>();
    // Copied here so the worker has its own value and does not read the window's member from
    // another thread.
    const QString dir = playlists_dir;
    QThread *thread = QThread::create([result, src_path, dir, playlist_name] {
        *result = dialogs::copy_playlist_file(src_path, dir, playlist_name);
    });
    // The dialog could be destroyed while the loop below runs; the QPointer then reads null and
    // nothing is enabled again.
    QPointer<QWidget> blocked = QApplication::activeModalWidget();
    if (blocked)
        blocked->setEnabled(false);
    QEventLoop loop;
    // The quit reaches this thread as a queued call, so a copy that ends before exec() has begun
    // still stops the loop.
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished is sent shortly before the thread has really ended. Waiting closes that gap, since
    // deleting a running QThread would abort the program.
    thread->wait();
    delete thread;
    if (blocked)
        blocked->setEnabled(true);
    if (result->path.isEmpty()) {
        debug_print(QStringLiteral("Failed to store playlist file: ") + result->error);
        Prompts::current().warning(this, tr("Playlist Import"),
            tr("Failed to import playlist file:") + QLatin1Char('\n') + result->error);
        return std::nullopt;
    }
    return result->path;
}

QString MainWindow::_get_last_local_dir() const
{
    return dialogs::last_local_dir(config(), platform::get_user_home());
}

QString MainWindow::_human_size(double num_bytes)
{
    return dialogs::human_size(num_bytes);
}

// The proxy names offered are the keys of savedProxies. The widget and the getter belong together:
// the getter reads the rows returned with it.
std::pair<QWidget *, network::UaProxyGetter> MainWindow::_build_ua_proxy_widgets(
    const Json &entry) const
{
    QStringList names;
    const Json proxies = _get_config_dict(QStringLiteral("savedProxies"));
    for (auto it = proxies.begin(); it != proxies.end(); ++it)
        names << settings::to_qstring(it.key());
    return network::build_ua_proxy_rows(entry, _get_default_playlist_user_agent(), names);
}

// Gives none while there is no loader, so a status line can ask before one exists.
std::optional<double> MainWindow::_playlist_cache_age(const QString &source) const
{
    if (!_playlist_loader)
        return std::nullopt;
    return _playlist_loader->cache._playlist_cache_age(source);
}

int MainWindow::_get_default_epg_offset() const
{
    return sources::_get_default_epg_offset(config());
}

// Unlike _playlist_cache_age, this needs _playlist_loader to be set already.
void MainWindow::_start_playlist_refresh(
    const QString &url, const std::optional<QString> &name, bool silent, bool user_initiated)
{
    _playlist_loader->_start_playlist_refresh(url, name, silent, user_initiated);
}

// Clears the stored last address, the channel data and the current playlist fields first. The
// title and header are refreshed last, so they cannot pick up the old name.
void MainWindow::_unload_removed_playlist()
{
    _update_config_value(QStringLiteral("lastPlaylistURL"), "");
    channels.clear();
    channels_by_category.clear();
    categories.clear();
    _clear_sidebar();
    current_playlist_key.clear();
    current_playlist_name.clear();
    // The header's reload button must not reopen the removed playlist.
    current_playlist_source.clear();
    _refresh_window_title();
    _refresh_playlist_header();
}
