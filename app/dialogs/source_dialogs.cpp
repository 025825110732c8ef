/*
 * Runs the modal dialogs through which saved sources are added and managed, and carries out what
 * their answers ask for. A finished Add form comes back as one JSON record: an account is merged
 * into the stored list and opened through a hook, and any other mode is passed on to the playlist
 * manager's own saving. A local file is first copied on a worker thread while a nested event loop
 * keeps the interface alive. The interface side uses the config store and the hooks; the worker
 * shares only a small block holding a cancel flag, a byte count and the result.
 */
#include "source_dialogs.h"

#include "add_playlist_dialog.h"
#include "config_names.h"
#include "config_store.h"
#include "config_values.h"
#include "debug.h"
#include "failure_text.h"
#include "paths.h"
#include "playlist_file.h"
#include "playlist_manager_dialog.h"
#include "playlist_policy.h"
#include "prompts.h"
#include "source_rules.h"
#include "text_rules.h"
#include "xtream_accounts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

using platform::debug_print;
using settings::Json;

namespace dialogs {

// The two hooks set below replace whatever the caller passed in them and capture `this`, so no
// copy of `hooks_.manager` may be called once this object is gone. Being a child of `window`, it
// is deleted along with it.
SourceDialogs::SourceDialogs(
    QWidget *window, settings::ConfigStore &store, QString playlists_dir, Hooks hooks)
    : QObject(window)
    , window_(window)
    , store_(store)
    , playlists_dir_(std::move(playlists_dir))
    , hooks_(std::move(hooks))
{
    // The forms Manage Playlists shares with Add Playlist are this object's.
    hooks_.manager.prompt_import = [this](QWidget *parent, bool include_xtream) {
        return prompt_playlist_import(parent, include_xtream);
    };
    hooks_.manager.ua_proxy_widgets
        = [this](const Json &entry) { return build_ua_proxy_widgets(entry); };
}

PlaylistManagerDialog *SourceDialogs::manager() const
{
    return manager_.data();
}

void SourceDialogs::show_playlist_manager()
{
    // Gone at once when it closes: the keyboard focus returns to the window.
    const std::unique_ptr<PlaylistManagerDialog> dialog(
        new PlaylistManagerDialog(window_, store_, hooks_.manager));
    // Set before exec(), which returns only when the dialog closes: code run from its event loop
    // can then reach the dialog through manager().
    manager_ = dialog.get();
    dialog->exec();
    // Cleared while the dialog still exists, so nothing that runs during its destruction is handed
    // a dying pointer.
    manager_.clear();
}

std::optional<Json> SourceDialogs::prompt_playlist_import(QWidget *parent, bool include_xtream)
{
    const QString home = platform::get_user_home();
    // The dialog sits on the stack and exec() blocks, so the reference to it in `store_file` stays
    // good as long as the form can call it.
    AddPlaylistDialog dialog(
        parent ? parent : window_, include_xtream,
        sources::_get_default_epg_offset(store_.config()),
        [this] { return build_ua_proxy_widgets(); }, home);
    // Copied before the dialog closes: a refused file keeps what was typed.
    dialog.store_file = [this, &dialog](const QString &path, const QString &name) {
        // The form is passed as the parent, so a failure box appears over it and not over the
        // window behind.
        return store_playlist_file(path, name, &dialog);
    };
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.result;
}

void SourceDialogs::import_playlist()
{
    const std::optional<Json> result = prompt_playlist_import(window_, true);
    if (!result)
        return;
    const QString mode = settings::get_text(*result, "mode");
    const QString name = textrules::strip(settings::get_text(*result, "name"));
    if (mode == QLatin1String("xtream")) {
        const QString server = textrules::strip(settings::get_text(*result, "server"));
        // An account left without a name is stored under its server text, which then also serves
        // as the lookup key.
        const QString stored_name = name.isEmpty() ? server : name;
        // Starting from the account already stored under this name keeps the fields the form does
        // not give, such as its guide status.
        Json record = xtream::find_xtream_account(store_.config(), stored_name);
        if (!record.is_object())
            record = Json::object();
        record["name"] = settings::to_std(stored_name);
        // Only keys present in the form's answer are written; an absent one leaves the stored
        // value alone.
        for (const char *key : { "username", "password", "server", "epg_url", "epg_auto",
                 "epg_offset", "userAgent", "proxy" })
            if (const Json *v = settings::find_value(*result, key))
                record[key] = *v;
        store_.update_value("xtreamAccounts",
            xtream::store_account_by_name(store_.get_list("xtreamAccounts"), record));
        // Username, password and server are read from the merged record, so a value the form left
        // out still comes from the stored account.
        hooks_.manager.open_account(stored_name, settings::get_text(record, "username"),
            settings::get_text(record, "password"), settings::get_text(record, "server"));
        return;
    }
    PlaylistManagerDialog::save_and_open_playlist(window_, store_, hooks_.manager, *result);
}

bool SourceDialogs::local_file_needs_reopening(const QString &source) const
{
    // The qualified name is needed: unqualified, the call would find this method and not the free
    // function that holds the rule.
    return dialogs::local_file_needs_reopening(source, hooks_.store_build());
}

void SourceDialogs::tell_to_open_file_again()
{
    Prompts::current().information(window_, QCoreApplication::translate("MainWindow", "File"),
        QCoreApplication::translate("MainWindow",
            "macOS lets Tarkel Player open a file from an earlier session only after you "
            "choose it again. Drag the file onto the window, or open it again from the File "
            "menu."));
}

std::optional<QString> SourceDialogs::store_playlist_file(
    const QString &src_path, const QString &playlist_name, QWidget *parent)
{
    QWidget *over = parent ? parent : window_;
    const QString title = QCoreApplication::translate("MainWindow", "Playlist Import");
    if (!QFileInfo::exists(src_path)) {
        Prompts::current().warning(over, title,
            QCoreApplication::translate("MainWindow", "File not found:") + QLatin1Char('\n')
                + src_path);
        return std::nullopt;
    }
    // Gives back an empty optional so that each failing path can report and return in one
    // statement. The log gets the raw error, the box the text from shown_failure().
    const auto failed = [&](const QString &error) -> std::optional<QString> {
        debug_print(QStringLiteral("Failed to store playlist file: ") + error);
        Prompts::current().warning(over, title,
            QCoreApplication::translate("MainWindow", "Failed to import playlist file:")
                + QLatin1Char('\n') + net::shown_failure(error));
        return std::nullopt;
    };
    // Decided before anything is opened or copied: a device, a FIFO or a
    // file past the size cap ends here.
    if (const std::optional<QString> refusal = sources::playlist_file_refusal(src_path))
        return failed(*refusal);

    // The copy runs on a thread of its own while this waits with the events
    // flowing; a box with a Cancel follows it once it takes a moment.
    struct Copy
    {
        // A plain field, written by the worker and read here only after wait() has returned. The
        // two atomics below are the only members used from both sides while the copy runs.
        CopyResult result;
        std::atomic<bool> cancel { false };
        std::atomic<qint64> copied { 0 };
    };
    // Shared ownership: the worker, the cancel handlers and the ticker each hold the block, so
    // none depends on this function's locals for it.
    const auto copy = std::make_shared<Copy>();
    // A local copy of the folder, so that the worker never touches `this`.
    const QString dir = playlists_dir_;
    QThread *thread = QThread::create([copy, src_path, dir, playlist_name] {
        copy->result
            = copy_playlist_file(src_path, dir, playlist_name, &copy->cancel, &copy->copied);
    });
    // The open dialog waits disabled so the same action cannot start twice.
    QPointer<QWidget> blocked = QApplication::activeModalWidget();
    if (blocked)
        blocked->setEnabled(false);
    {
        // The box lives only while the copy runs: its own timer would show
        // it again over whatever follows.
        const qint64 total = std::max<qint64>(1, QFileInfo(src_path).size());
        QProgressDialog progress(window_);
        progress.setWindowTitle(title);
        progress.setLabelText(
            QCoreApplication::translate("MainWindow", "Importing playlist file..."));
        progress.setCancelButtonText(QCoreApplication::translate("MainWindow", "Cancel"));
        progress.setWindowModality(Qt::ApplicationModal);
        // The bar reaches its end when the last byte is written, but flushing and renaming still
        // follow. Auto close and auto reset would drop the box at that point.
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        // Thousandths instead of bytes, because the bar takes an int and a file size may not fit
        // one.
        progress.setRange(0, 1000);
        progress.setMinimumDuration(progress_delay_ms);
        // Starts the wait after which the box shows.
        progress.setValue(0);
        // Cancelling only raises a flag; the worker looks at it before each block. Both signals
        // may fire for one click, which just sets it twice.
        const auto cancel = [copy] { copy->cancel = true; };
        connect(&progress, &QProgressDialog::canceled, this, cancel);
        connect(&progress, &QDialog::rejected, this, cancel);
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, &progress, [&progress, copy, total] {
            // With 3,000,000 of 12,000,000 bytes written this gives 250. `total` is at least 1, so
            // an empty file does not divide by zero, and the minimum holds the bar at 1000 if the
            // file grew meanwhile.
            const int value = int(std::min<qint64>(1000, copy->copied.load() * 1000 / total));
            if (value != progress.value())
                progress.setValue(value);
        });
        ticker.start(PROGRESS_TICK_MS);
        QEventLoop loop;
        // Connected before start(): a very short copy could otherwise finish before anyone
        // listens, and the loop would never quit.
        connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
        // The loop also ends when the program quits: the copy stops then too.
        if (!thread->isFinished())
            copy->cancel = true;
        // Joins the worker, which makes its result readable here and the thread object deletable;
        // destroying a running QThread aborts the program.
        thread->wait();
        delete thread;
    }
    // The QPointer is null by now if that dialog was destroyed while the loop ran.
    if (blocked)
        blocked->setEnabled(true);
    // The path alone decides success. A Cancel that comes after the worker's last look at the flag
    // has no effect, and the finished copy is kept. A real cancel ends without a box.
    if (copy->result.path.isEmpty()) {
        if (copy->result.cancelled) {
            debug_print(QStringLiteral("Playlist file import cancelled: ") + src_path);
            return std::nullopt;
        }
        return failed(copy->result.error);
    }
    sources::claim_imported_copy(&store_, copy->result.path);
    return copy->result.path;
}

std::pair<QWidget *, network::UaProxyGetter> SourceDialogs::build_ua_proxy_widgets(
    const Json &entry) const
{
    // A config without saved proxies passes an empty JSON value on, so the rows are built all the
    // same.
    const Json *proxies = settings::find_value(store_.config(), "savedProxies");
    return network::build_ua_proxy_rows(
        entry, hooks_.default_user_agent(), settings::shown_names(proxies ? *proxies : Json()));
}

} // namespace dialogs
