#include "sources_controller.h"

#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "debug.h"
#include "password_words.h"
#include "paths.h"
#include "playable_stream.h"
#include "playlist_cache.h"
#include "playlist_file.h"
#include "playlist_header.h"
#include "prompts.h"
#include "relaunch.h"
#include "startup_replay.h"
#include "stored_text.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

namespace sources {

namespace {

// The saved accounts with `password` given to each record of `account` (the
// same name, user name and server) that holds none.
Json with_account_password(const Json &accounts, const Json &account, const QString &password)
{
    Json out = accounts.is_array() ? accounts : Json::array();
    const auto login = [](const Json &record) {
        return QStringList { settings::get_text(record, "name"),
            settings::get_text(record, "username"),
            settings::normalized_server(settings::get_text(record, "server")) };
    };
    for (Json &entry : out)
        if (entry.is_object() && login(entry) == login(account)
            && settings::get_text(entry, "password").isEmpty())
            entry["password"] = password.toStdString();
    return out;
}

using Answer = settings::CachedCredentialStore::Answer;

// The store has not said yet whether it holds the password (or has, and
// the document does not carry it yet).
bool still_coming(const Answer &answer)
{
    return answer.kind == Answer::Waiting || answer.kind == Answer::Held;
}

// A box about this answer says why the store failed, in its own words.
bool tells_store_failure(const Answer &answer)
{
    return answer.kind == Answer::NoStore || answer.kind == Answer::Failed;
}

// The saved records of these accounts that hold no password.
QList<Json> without_password(const Json &config, const QStringList &names)
{
    QList<Json> out;
    for (const Json &record : settings::get_list(config, "xtreamAccounts"))
        if (record.is_object() && names.contains(settings::get_text(record, "name"))
            && settings::get_text(record, "password").isEmpty())
            out.append(record);
    return out;
}

} // namespace

SourcesController::SourcesController(QWidget *window, settings::ConfigStore &store,
    PlaylistWindowHooks loader_hooks, Hooks hooks, PlaylistWorkers *registry)
    : QObject(window)
    , window_(window)
    , store_(store)
    , hooks_(std::move(hooks))
{
    // As stored: an unknown value is normalised only when it is replayed.
    current.startup_action
        = settings::stored_text(store_.config(), "startupAction", QStringLiteral("lastPlaylist"));

    PlaylistHeader::State state;
    state.xtream_mode = loader_hooks.xtream_mode;
    state.xtream_account_name = hooks_.account_name;
    state.playlist_name = [this] { return current.name; };
    state.playlist_source = [this] { return current.source; };
    state.refresh_running = [this] { return loader_ && loader_->_playlist_refresh_running(); };
    state.cache_age = [this](const QString &source) { return playlist_cache_age(source); };
    state.icon_path = [](const QString &file) { return platform::get_icon_path(file); };
    header_ = new PlaylistHeader(std::move(state));
    connect(header_, &PlaylistHeader::reloadClicked, this, &SourcesController::on_reload_clicked);

    loader_hooks.config = [this]() -> const Json & { return store_.config(); };
    loader_hooks.store_saved_playlists
        = [this](const Json &saved) { store_.update_value("savedPlaylists", saved); };
    loader_hooks.current_source = [this] { return current.source; };
    loader_hooks.current_key = [this] { return current.key; };
    loader_hooks.warning_box = [this](const QString &title, const QString &text) {
        Prompts::current().warning(window_, title, text);
    };
    loader_hooks.load_playlist_data
        = [this](const QString &url, const std::optional<QString> &name,
              const ParsedPlaylistPtr &playlist) { open_playlist(url, name, playlist); };
    loader_hooks.apply_refresh_keeping_place
        = [this](const QString &url, const std::optional<QString> &name,
              const ParsedPlaylistPtr &playlist) {
              apply_refresh_keeping_place(url, name, playlist);
          };
    loader_hooks.refresh_header = [this] { refresh_header(); };
    loader_hooks.set_header_busy = [this](bool busy) { header_->_set_playlist_header_busy(busy); };
    loader_hooks.show_header_message
        = [this](const QString &text, int msecs, const QString &detail) {
              header_->_show_playlist_header_message(text, msecs, detail);
          };
    loader_ = new PlaylistLoader(store_.config_dir(), std::move(loader_hooks), this, registry);

    // A file this copy imported whose playlist name another running copy
    // took at the same time: the merge drops its record, and the copy goes.
    const auto follow = [this](bool merged) {
        static const Json none = Json::object();
        const Json *saved = settings::find_value(store_.config(), "savedPlaylists");
        follow_saved_playlists(&store_, saved ? *saved : none, merged);
    };
    connect(
        &store_, &settings::ConfigStore::configSaveRequested, this, [follow] { follow(false); });
    connect(&store_, &settings::ConfigStore::reloaded, this, [follow] { follow(true); });
}

void SourcesController::load_playlist_from_url(
    const QString &url, const std::optional<QString> &name)
{
    loader_->load_playlist_from_url(url, name);
}

void SourcesController::load_playlist_from_file(
    const QString &path, const std::optional<QString> &name)
{
    loader_->load_playlist_from_file(path, name);
}

void SourcesController::reload_current_playlist()
{
    loader_->reload_current_playlist();
}

int SourcesController::cancel_playlist_refresh()
{
    return loader_->cancel_playlist_refresh();
}

void SourcesController::on_reload_clicked()
{
    if (loader_->_playlist_refresh_running())
        cancel_playlist_refresh();
    else
        reload_current_playlist();
}

void SourcesController::refresh_header()
{
    if (header_)
        header_->_refresh_playlist_header();
}

std::optional<double> SourcesController::playlist_cache_age(const QString &source) const
{
    if (!loader_)
        return std::nullopt;
    return loader_->cache._playlist_cache_age(source);
}

void SourcesController::open_playlist(
    const QString &source, const std::optional<QString> &name, const ParsedPlaylistPtr &playlist)
{
    // An open account and its detail page end here.
    hooks_.leave_account();

    current.key = (name && !name->isEmpty()) ? *name : source;
    current.name = sources::friendly_source_label(source, name);
    current.source = source;
    refresh_header();
    store_.update_value("lastPlaylistType", "playlist");
    // The players open this source's streams with its proxy and User-Agent.
    Json entry;
    if (name && !name->isEmpty()) {
        const Json saved = store_.get_map("savedPlaylists");
        const auto it = saved.find(name->toStdString());
        if (it != saved.end())
            entry = *it;
    }
    hooks_.apply_entry_network(entry);

    // Grouped by positions: a large playlist is held once, and only the
    // category being opened is copied out.
    hooks_.take_playlist(playlist);
    hooks_.add_to_history(source, name);
    store_.update_value("lastPlaylistURL", source.toStdString());

    hooks_.show_playlist(playlist->only_default_category);
    // The guide index of the source: in memory, read from its cache file, or
    // on its way from the indexer.
    hooks_.open_guide();
    hooks_.refresh_title();
    refresh_header();
}

void SourcesController::apply_refresh_keeping_place(
    const QString &url, const std::optional<QString> &name, const ParsedPlaylistPtr &playlist)
{
    const std::optional<QString> previous = hooks_.open_category();
    const int scroll = hooks_.list_scroll();
    open_playlist(url, name, playlist);
    if (previous && !previous->isEmpty() && playlist->categories.contains(*previous))
        hooks_.reopen_category(*previous, scroll);
}

void SourcesController::unload_removed_playlist()
{
    store_.update_value("lastPlaylistURL", "");
    forget_open_source();
}

bool SourcesController::close_removed_account(const QString &name)
{
    const std::optional<QString> open = hooks_.account_name ? hooks_.account_name() : std::nullopt;
    if (!open || *open != name)
        return false;
    hooks_.leave_account();
    forget_open_source();
    return true;
}

void SourcesController::forget_open_source()
{
    hooks_.forget_playlist();
    current.key.clear();
    current.name.clear();
    // The header's reload button must not reopen the removed playlist.
    current.source.clear();
    hooks_.refresh_title();
    refresh_header();
}

// --- start-up replay ----------------------------------------------------------

void SourcesController::set_startup_action(const QString &mode)
{
    current.startup_action = normalise_startup_action(mode);
    store_.update_value("startupAction", current.startup_action.toStdString());
}

void SourcesController::schedule_startup_action()
{
    QTimer::singleShot(CACHE_PRUNE_DELAY_MS, this, [this] {
        // Decided here: the thread reads nothing of the window.
        const bool standalone = platform::is_standalone();
        // The guide cache is pruned after the playlist cache, against a copy
        // of the saved sources taken here.
        const Json sources_copy { { "savedPlaylists", store_.get_map("savedPlaylists") },
            { "xtreamAccounts", store_.get_list("xtreamAccounts") } };
        auto prune_guides = [prune = hooks_.prune_guide_cache, dir = store_.config_dir(),
                                sources_copy] {
            if (prune)
                prune(dir, sources_copy, double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
        };
        // Imported copies no saved playlist names go only when every record
        // can be read: not after the settings were reset or restored at
        // start, nor beside a record held as too long.
        const Json *saved = settings::find_value(store_.config(), "savedPlaylists");
        bool orphans = !store_.recovery() && (!saved || saved->is_object());
        if (orphans && saved)
            for (const auto &item : saved->items())
                orphans = orphans && !settings::is_held(item.value());
        PlaylistCache::_prune_caches_background(
            store_.config_dir(), store_.get_map("savedPlaylists"), prune_guides,
            [standalone] { rotate_stderr_logs_after_prune(standalone); }, orphans);
    });
    // What keeps the last account closed is told by the replay, once.
    if (hooks_.hold_store_failure) {
        hooks_.hold_store_failure();
        holding_store_failure_ = true;
    }
    // A source's proxy password may still be on its way from the credential
    // store: the replay waits for it, at most as long as the store may take.
    QTimer::singleShot(STARTUP_ACTION_DELAY_MS, this, [this] {
        store_.after_secrets(
            this, [this] { run_startup_action(); }, settings::CREDENTIAL_STORE_TIMEOUT_MS);
    });
}

void SourcesController::run_startup_action()
{
    // A box shown at start (the credential store's notice) is answered
    // before the replay asks anything of its own, such as the PIN.
    Prompts::after_open_boxes(this, [this] { run_startup_step(); });
}

void SourcesController::run_startup_step()
{
    startup_replayed_ = true;
    const StartupStep step
        = decide_startup_step(normalise_startup_action(current.startup_action), store_.config());
    if (step_waits_for_store(step))
        return;
    switch (step.kind) {
    case StartupStep::PlaySingle: {
        const std::optional<Answer> answer = settings::missing_password_answer(store_, step.source);
        // Told there in words that name the account and the cause.
        hooks_.play_last_channel(step.source, step.name);
        release_store_failure(answer && tells_store_failure(*answer));
        return;
    }
    case StartupStep::LoadFile:
        load_playlist_from_file(step.source, step.name);
        break;
    case StartupStep::LoadUrl:
        load_playlist_from_url(step.source, step.name);
        break;
    case StartupStep::PlaylistNotFound:
        Prompts::current().information(window_,
            QCoreApplication::translate("MainWindow", "Playlist Not Found"),
            QCoreApplication::translate("MainWindow",
                "The last loaded playlist has been removed. Please select a "
                "new playlist from Manage Playlists."));
        store_.update_value("lastPlaylistURL", "");
        break;
    case StartupStep::LoadXtream:
        // The password comes from a store that answers later (a keyring the
        // user unlocks), from the user asked once the store's answer is
        // known, or from Edit in Manage Playlists, where the account is
        // marked: any of them opens the account.
        if (settings::get_text(step.account, "password").isEmpty()) {
            platform::debug_print(
                QStringLiteral("[STARTUP] The password of the last Xtream account is not "
                               "available yet; the account opens when it comes"));
            open_account_when_password_comes();
            ask_password_once_known(step.account);
            return;
        }
        hooks_.open_account(settings::get_text(step.account, "name"),
            settings::get_text(step.account, "username"),
            settings::get_text(step.account, "password"),
            settings::get_text(step.account, "server"));
        break;
    case StartupStep::RestoreMultiView:
        hooks_.restore_multiview();
        tell_grid_passwords_missing();
        return;
    case StartupStep::Nothing:
        break;
    }
    release_store_failure(false);
}

bool SourcesController::step_waits_for_store(const StartupStep &step)
{
    bool waits = false;
    if (step.kind == StartupStep::PlaySingle) {
        const std::optional<Answer> answer = settings::missing_password_answer(store_, step.source);
        waits = answer && still_coming(*answer);
    } else if (step.kind == StartupStep::RestoreMultiView && hooks_.last_grid_accounts) {
        for (const Json &record : without_password(store_.config(), hooks_.last_grid_accounts()))
            waits = waits || still_coming(store_.password_answer(record));
    }
    if (!waits) {
        stop_step_wait();
        return false;
    }
    if (step_wait_)
        return true;
    if (!step_wait_logged_)
        platform::debug_print(QStringLiteral(
            "[STARTUP] The credential store has not answered yet; the replay runs when it does"));
    step_wait_logged_ = true;
    step_wait_ = connect(&store_, &settings::ConfigStore::secretsAnswered, this, [this] {
        if (user_opened_something()) {
            stop_step_wait();
            release_store_failure(false);
            return;
        }
        // Looked at again from the start: it waits again if it has to.
        stop_step_wait();
        run_startup_action();
    });
    return true;
}

// What the user opened while the replay waited stays: a source, an account,
// a stream or a grid.
bool SourcesController::user_opened_something() const
{
    return !current.source.isEmpty() || (hooks_.account_name && hooks_.account_name())
        || (hooks_.watching && hooks_.watching());
}

void SourcesController::stop_step_wait()
{
    disconnect(step_wait_);
    step_wait_ = {};
}

void SourcesController::tell_grid_passwords_missing()
{
    const QList<Json> missing = hooks_.last_grid_accounts
        ? without_password(store_.config(), hooks_.last_grid_accounts())
        : QList<Json>();
    bool told_failure = false;
    for (const Json &record : missing)
        told_failure = told_failure || tells_store_failure(store_.password_answer(record));
    if (!missing.isEmpty())
        settings::tell_passwords_missing(window_,
            QCoreApplication::translate("MainWindow", "Passwords Not Available"), store_, missing);
    release_store_failure(told_failure);
}

void SourcesController::release_store_failure(bool told)
{
    if (!holding_store_failure_)
        return;
    holding_store_failure_ = false;
    if (hooks_.release_store_failure)
        hooks_.release_store_failure(told);
}

void SourcesController::ask_password_once_known(const Json &account)
{
    if (password_asked_)
        return;
    const Answer answer = store_.password_answer(account);
    // A keyring asking its user to unlock it answers when the user is done.
    if (still_coming(answer))
        return;
    password_asked_ = true;
    // After a box the user is reading, not over it.
    Prompts::after_open_boxes(this, [this, account] { ask_password(account); });
}

void SourcesController::ask_password(const Json &account)
{
    // Opened meanwhile, or the password came after all.
    if (!account_wait_) {
        release_store_failure(false);
        return;
    }
    const Answer answer = store_.password_answer(account);
    QString name = settings::get_text(account, "name");
    if (name.isEmpty())
        name = settings::get_text(account, "server");
    QString text = settings::password_unavailable_text(answer, name) + QStringLiteral("\n\n")
        + QCoreApplication::translate("MainWindow", "Enter the password to open the account now.");
    if (const QString kept = settings::typed_password_note(answer); !kept.isEmpty())
        text += QLatin1Char(' ') + kept;
    bool ok = false;
    const QString password = textrules::strip(Prompts::current().get_password(
        window_, QCoreApplication::translate("MainWindow", "Password Needed"), text, &ok));
    // The store's failure was told here in its own words.
    release_store_failure(tells_store_failure(answer));
    if (!ok || password.isEmpty() || !account_wait_) {
        platform::debug_print(QStringLiteral(
            "[STARTUP] No password given; the account opens once it is entered with Edit"));
        return;
    }
    // Into the saved account and the copy the replay opens: the account
    // keeps its own settings, and the next save hands the password to the
    // store (without one, it is kept until the program closes).
    const Json accounts
        = with_account_password(store_.get_list("xtreamAccounts"), account, password);
    store_.update_value("xtreamAccounts", accounts);
    Json last = account;
    last["password"] = password.toStdString();
    store_.update_value("lastXtreamAccount", last);
    stop_account_wait();
    run_startup_step();
}

void SourcesController::open_account_when_password_comes()
{
    if (account_wait_)
        return;
    // The password comes from the credential store, or from the user: an
    // edit of the account in Manage Playlists is a change of the settings.
    auto retry = [this] {
        if (user_opened_something()) {
            stop_account_wait();
            release_store_failure(false);
            return;
        }
        const Json &config = store_.config();
        if (normalise_startup_action(current.startup_action) != QLatin1String("lastPlaylist")
            || settings::get_text(config, "lastPlaylistType") != QLatin1String("xtream")) {
            stop_account_wait();
            release_store_failure(false);
            return;
        }
        const Json last = last_xtream_account(config);
        if (settings::get_text(last, "password").isEmpty()) {
            ask_password_once_known(last);
            return;
        }
        stop_account_wait();
        run_startup_action();
    };
    account_wait_ = connect(&store_, &settings::ConfigStore::secretsAnswered, this, retry);
    account_edit_wait_ = connect(
        &store_, &settings::ConfigStore::configSaveRequested, this, retry, Qt::QueuedConnection);
}

void SourcesController::stop_account_wait()
{
    disconnect(account_wait_);
    disconnect(account_edit_wait_);
    account_wait_ = {};
    account_edit_wait_ = {};
}

} // namespace sources
