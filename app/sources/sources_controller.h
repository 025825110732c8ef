#pragma once

// The open playlist source: loading through the loader, the header above the
// channel list, making a loaded playlist the open one (or refreshing it in
// place), and the start-up replay of the last source.
//
// The open source's key, name and address are kept here; the guide, the
// title and the Xtream browser read them too, and the controller is the one
// that sets them for a playlist (an opened account sets the name). What the
// channel list, the Xtream browser, the guide and playback do when a
// playlist opens is done through the hooks.

#include "playlist_loader.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class PlaylistHeader;
class QWidget;

namespace settings {
class ConfigStore;
}

namespace sources {

struct StartupStep;

class SourcesController : public QObject
{
    Q_OBJECT

public:
    struct CurrentSource
    {
        // The saved playlist's name, else its address.
        QString key;
        // As the header and the title show it.
        QString name;
        // Address or path; "" when none is open.
        QString source;
        // What the next start replays ("lastPlaylist", "lastChannel", ...).
        QString startup_action;
    };

    struct Hooks
    {
        // The open account's name for the header; none while no account is open.
        std::function<std::optional<QString>()> account_name;
        // An open Xtream account and its detail page end: the list leaves the browser.
        std::function<void()> leave_account;
        // The players use the source's proxy and User-Agent (null entry: the defaults).
        std::function<void(const Json &entry)> apply_entry_network;
        // The channel list takes the playlist's channels and categories.
        std::function<void(const ParsedPlaylistPtr &playlist)> take_playlist;
        // The channel list forgets the channels and empties its rows.
        std::function<void()> forget_playlist;
        std::function<void(const QString &source, const std::optional<QString> &name)>
            add_to_history;
        // The list shows the new playlist from its top; flat when it has only
        // the default category.
        std::function<void(bool flat)> show_playlist;
        // The guide index of the open source is loaded or asked for.
        std::function<void()> open_guide;
        std::function<void()> refresh_title;
        // A refresh in place: the category open inside the list (none for the
        // category list and the user-list views), the list's scroll, and the
        // way back there.
        std::function<std::optional<QString>()> open_category;
        std::function<int()> list_scroll;
        std::function<void(const QString &category, int scroll)> reopen_category;
        // The start-up replay: the last channel (the parental gate asks
        // first), the last account, the last multi-view grid.
        std::function<void(const QString &source, const QString &label)> play_last_channel;
        std::function<void(const QString &name, const QString &username, const QString &password,
            const QString &server)>
            open_account;
        std::function<void()> restore_multiview;
        // The saved accounts the last grid's streams take their login from.
        std::function<QStringList()> last_grid_accounts;
        // Whether something plays, alone or in the multi-view grid.
        std::function<bool()> watching;
        // The credential store's failure notice waits while the replay may
        // tell it in its own words; released with whether it did.
        std::function<void()> hold_store_failure;
        std::function<void(bool told)> release_store_failure;
        // Prunes the guide cache against a copy of the saved sources; runs on
        // a worker thread, so it may touch nothing of the interface.
        std::function<void(const QString &config_dir, const Json &sources, double now_seconds)>
            prune_guide_cache;
    };

    // Boxes sit above `window`. `loader_hooks` carries what the loader asks of
    // the rest of the program; the controller adds what concerns the open
    // source and the header. `registry` is the program's playlist workers.
    SourcesController(QWidget *window, settings::ConfigStore &store,
        PlaylistWindowHooks loader_hooks, Hooks hooks, PlaylistWorkers *registry);

    // The open source; the next start's replay is read from the settings
    // when the controller is made.
    CurrentSource current;

    PlaylistLoader *loader() const { return loader_; }
    // Not placed anywhere yet: the window puts it above the channel list.
    PlaylistHeader *header() const { return header_; }

    void load_playlist_from_url(
        const QString &url, const std::optional<QString> &name = std::nullopt);
    void load_playlist_from_file(
        const QString &path, const std::optional<QString> &name = std::nullopt);
    void reload_current_playlist();
    int cancel_playlist_refresh();
    // The header's round button: stops a running refresh, else reloads.
    void on_reload_clicked();
    void refresh_header();
    std::optional<double> playlist_cache_age(const QString &source) const;

    // Makes the playlist the open one.
    void open_playlist(const QString &source, const std::optional<QString> &name,
        const ParsedPlaylistPtr &playlist);
    // The same for a refresh of the open playlist, keeping the open category
    // and its scroll position.
    void apply_refresh_keeping_place(
        const QString &url, const std::optional<QString> &name, const ParsedPlaylistPtr &playlist);
    // The open playlist was removed from the saved ones: the list empties and
    // nothing of it stays to be reloaded or replayed.
    void unload_removed_playlist();
    // The same for the open account when it is the one removed: the browser
    // leaves it, and nothing of it stays to be browsed or saved again. True
    // when it was the open account.
    bool close_removed_account(const QString &name);

    void set_startup_action(const QString &mode);
    // The cache prune and the replay, after the window is shown.
    void schedule_startup_action();
    void run_startup_action();
    // The replay has run (and may be waiting for the last account's password).
    bool startup_replayed() const { return startup_replayed_; }

private:
    // The last account is opened once the credential store gives its
    // password back, unless the user opened something else first.
    void open_account_when_password_comes();
    void stop_account_wait();
    void run_startup_step();
    // The last stream or grid waits for passwords the credential store has
    // not answered about yet; once it has, the step runs and what is still
    // missing is told in one box, naming the accounts and why.
    bool step_waits_for_store(const StartupStep &step);
    bool user_opened_something() const;
    void stop_step_wait();
    void tell_grid_passwords_missing();
    // Once the store's answer is known and holds no password, the user is
    // asked for it once, told by name which account waits and why.
    void ask_password_once_known(const Json &account);
    void ask_password(const Json &account);
    void release_store_failure(bool told);
    // The list empties and no source is open.
    void forget_open_source();

    QMetaObject::Connection account_wait_;
    QMetaObject::Connection account_edit_wait_;
    QMetaObject::Connection step_wait_;
    bool step_wait_logged_ = false;
    bool password_asked_ = false;
    bool startup_replayed_ = false;
    bool holding_store_failure_ = false;
    QWidget *window_;
    settings::ConfigStore &store_;
    Hooks hooks_;
    PlaylistHeader *header_ = nullptr;
    PlaylistLoader *loader_ = nullptr;
};

} // namespace sources
