#pragma once

// Manage Playlists: the saved M3U playlists and Xtream accounts, each on its
// own tab with its actions, a grey status line per tab, and a double-click
// that makes a source the window's current one. Rows carry only their text:
// every action finds its record by the text of the current row.
//
// The dialog reads and writes the saved sources in the settings store; what
// it asks of the rest of the program (opening a source, the guide, the open
// playlist, the forms it shares) goes through its hooks.

#include "config_json.h"
#include "http_client.h"
#include "ua_proxy_rows.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class XtreamRequestThread;

namespace settings {
class ConfigStore;
}

namespace dialogs {

// What the account form returns on OK, each text trimmed.
struct XtreamFormValues
{
    QString name;
    QString username;
    QString password;
    QString server;
    QString epg_url;
    bool epg_auto = true;
    int epg_offset = 0;
    settings::Json network; // {"userAgent": ..., "proxy": ...}
};

class PlaylistManagerDialog : public QDialog
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Add Playlist's record above `parent` (a chosen file already copied
        // into the playlist folder); none when cancelled.
        std::function<std::optional<settings::Json>(QWidget *parent, bool include_xtream)>
            prompt_import;
        // The User-Agent and proxy rows of a form, filled from a saved record.
        std::function<std::pair<QWidget *, network::UaProxyGetter>(const settings::Json &entry)>
            ua_proxy_widgets;
        // The proxies the requests of a saved record use.
        std::function<std::optional<net::ProxyMap>(const settings::Json &entry)> entry_proxies;
        // Opening a saved source.
        std::function<void(const QString &path, const QString &name)> load_playlist_from_file;
        std::function<void(const QString &url, const QString &name)> load_playlist_from_url;
        std::function<void(const QString &name, const QString &username, const QString &password,
            const QString &server)>
            open_account;
        // An account was edited: its record before and after (the open
        // account and the copies of it take a changed password).
        std::function<void(const settings::Json &before, const settings::Json &after)>
            account_edited;
        // A removed account's copies and addresses left the lists the window
        // plays from.
        std::function<void()> account_removed;
        // A removed account that is the open one is closed; `removed` holds
        // its records as they were.
        std::function<void(const QString &name, const settings::Json &removed)>
            close_removed_account;
        // The open playlist's key, a download of a saved playlist's copy, the
        // age of a cached copy, and emptying the list when the open one goes.
        std::function<QString()> current_key;
        std::function<void(const QString &url, const QString &name)> refresh_playlist;
        std::function<std::optional<double>(const QString &source)> cache_age;
        std::function<void()> unload_removed_playlist;
        // The guide: an update asked for here (it shows its own boxes), a
        // quiet one after an edit, and whether one runs for a source
        // ("playlist" or "xtream", and its name).
        std::function<void(const QString &name)> update_playlist_guide;
        std::function<void(const QString &name)> update_account_guide;
        std::function<void(const QString &name)> playlist_guide_in_background;
        std::function<void(const QString &name)> account_guide_in_background;
        std::function<bool(const QString &kind, const QString &name)> guide_updating;
    };

    PlaylistManagerDialog(QWidget *parent, settings::ConfigStore &store, Hooks hooks);
    ~PlaylistManagerDialog() override;

    QListWidget *playlist_list = nullptr;
    QPushButton *add_button = nullptr;
    QPushButton *edit_button = nullptr;
    QPushButton *reload_button = nullptr;
    QPushButton *update_epg_button = nullptr;
    QPushButton *remove_button = nullptr;
    QLabel *playlist_epg_status = nullptr;
    QListWidget *xtream_list = nullptr;
    QPushButton *add_xtream_button = nullptr;
    QPushButton *edit_xtream_button = nullptr;
    QPushButton *update_xtream_epg_button = nullptr;
    QPushButton *info_xtream_button = nullptr;
    QPushButton *remove_xtream_button = nullptr;
    QLabel *xtream_epg_status = nullptr;

    // Lists and loading.
    void load_playlists();
    void load_xtream_accounts();
    void load_selected_playlist(QListWidgetItem *item);
    void load_selected_xtream(QListWidgetItem *item);

    // Playlist actions.
    void add_playlist();
    // Saves what Add Playlist gave under its name (a file as the copy the
    // dialog made) and opens it; the name, none when nothing was saved. A
    // name a saved playlist too long to list holds is taken: refused in a
    // box over `parent`.
    static std::optional<QString> save_and_open_playlist(QWidget *parent,
        settings::ConfigStore &store, const Hooks &hooks, const settings::Json &result);
    // Whether `name` is that of a playlist of `saved` that is not listed
    // (held); if so, says so in a box over `parent`.
    static bool held_name(QWidget *parent, const settings::Json &saved, const QString &name);
    void edit_playlist();
    void reload_selected_playlist();
    void update_playlist_epg();
    void remove_playlist();

    // Account form and actions.
    std::optional<XtreamFormValues> _prompt_xtream_fields(const QString &name = QString(),
        const QString &username = QString(), const QString &password = QString(),
        const QString &server = QString(), const QString &epg_url = QString(), bool epg_auto = true,
        int epg_offset = 0, const settings::Json &entry = settings::Json());
    void add_xtream_account();
    void edit_xtream_account();
    void update_xtream_epg();
    void remove_xtream_account();

    // Account information: asked on a worker; the button waits disabled and
    // closing the dialog drops the request.
    void show_xtream_info();
    bool info_request_running() const { return !info_worker_.isNull(); }

    // Status lines. The rows are ignored: the same call serves as the slot of
    // the list's current-row change.
    void _update_playlist_epg_status_label(
        QListWidgetItem *current = nullptr, QListWidgetItem *previous = nullptr);
    void _update_xtream_epg_status_label(
        QListWidgetItem *current = nullptr, QListWidgetItem *previous = nullptr);

    // Connect and inactivity time-out of the information request, seconds.
    static constexpr double INFO_TIMEOUT = 10.0;
    static constexpr qint64 INFO_MAX_BYTES = 1 << 20;

protected:
    void done(int result) override;
    // Enter or Return on a highlighted row opens it, as a double-click does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Writes `record` as the last account, replacing every record named
    // `name` and, when given, every record named `old_name`.
    void store_account(const settings::Json &record, const QString &old_name = QString());
    void cancel_info_request();
    void open_saved_account(const QString &name);
    void show_account_info(const QString &name);
    // The account's password is missing: the credential store is asked
    // again, and `then` runs once it gives the password back; an answer
    // without it is told with its cause in a box titled `title`.
    void when_password_comes(const QString &name, const QString &title, std::function<void()> then);

    settings::ConfigStore &store_;
    Hooks hooks_;
    QPointer<XtreamRequestThread> info_worker_;
    // The wait of the last action asked for an account without its password.
    QMetaObject::Connection password_wait_;
};

} // namespace dialogs
