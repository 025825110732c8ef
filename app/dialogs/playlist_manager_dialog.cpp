/*
 * Shows the saved playlists and Xtream accounts on two tabs, where they can be opened, added,
 * edited, removed and refreshed. The settings store holds the data and a row stands for little
 * more than a name, so an action looks its entry up by that name, changes a copy of the stored
 * collection, writes it back with update_value and refills the list. Loading, guide updates and
 * network rows are reached through hooks_. When an account lacks its password, when_password_comes
 * holds the action until the credential store answers. The account information request runs on its
 * own thread and is cancelled when the dialog closes.
 */
#include "playlist_manager_dialog.h"

#include "app_constants.h"
#include "config_names.h"
#include "config_store.h"
#include "config_values.h"
#include "debug.h"
#include "failure_text.h"
#include "form_fields.h"
#include "password_words.h"
#include "paths.h"
#include "playlist_policy.h"
#include "playlist_status.h"
#include "prompts.h"
#include "removed_account.h"
#include "screen_fit.h"
#include "small_widgets.h"
#include "source_rules.h"
#include "text_rules.h"
#include "theme.h"
#include "xtream_accounts.h"
#include "xtream_api.h"
#include "xtream_request_thread.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using platform::debug_print;
using settings::Json;

namespace dialogs {

namespace {

// The list's current row; without one, a warning naming what to select.
QListWidgetItem *selected_or_warn(QWidget *dialog, QListWidget *list, const QString &text)
{
    // Null is returned after the warning was shown, so a caller only has to stop.
    QListWidgetItem *current = list->currentItem();
    if (!current)
        Prompts::current().warning(dialog, PlaylistManagerDialog::tr("No Selection"), text);
    return current;
}

// Refills `list` with `rows`, keeping the current row by its exact text.
void refill(QListWidget *list, const QStringList &rows)
{
    const QListWidgetItem *current = list->currentItem();
    // The text is copied, because clear() below deletes the item it belongs to.
    const std::optional<QString> remembered
        = current ? std::optional<QString>(current->text()) : std::nullopt;
    // Blocked so that clearing and selecting again do not run the currentItemChanged slots at
    // every step. The callers update the status line themselves afterwards for the same reason.
    list->blockSignals(true);
    list->clear();
    list->addItems(rows);
    // Begins with no current row. If the remembered text is gone, nothing is selected, and an
    // action such as Remove cannot fall on a neighbouring row.
    list->setCurrentRow(-1);
    if (remembered) {
        const auto found = list->findItems(*remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!found.isEmpty())
            list->setCurrentItem(found.first());
    }
    list->blockSignals(false);
}

// The account a row of the Xtream list stands for: a row marked as needing
// its password carries the account's name beside its text.
QString account_row_name(const QListWidgetItem *row)
{
    // An ordinary row has no UserRole data, so its text is the name. A row shown as "Home
    // (password needed)" gives "Home", the name the store knows.
    const QVariant name = row->data(Qt::UserRole);
    return name.isValid() ? name.toString() : row->text();
}

// The saved account of that name: a counted one, else one whose password is
// missing (its password empty).
Json stored_account(const Json &doc, const QString &name)
{
    const Json counted = xtream::find_xtream_account(doc, name);
    if (counted.is_object())
        return counted;
    for (const Json &acc : xtream::accounts_needing_password(doc))
        if (settings::get_text(acc, "name") == name)
            return acc;
    // A null value stands for "no such account"; callers test it with is_object().
    return Json();
}

// A saved account listed as needing its password: the credential store did
// not give it back.
bool password_missing(const Json &doc, const QString &name)
{
    // False for a name found in neither place, so an account that has been removed does not count
    // as waiting for its password.
    return !xtream::find_xtream_account(doc, name).is_object()
        && stored_account(doc, name).is_object();
}

// Made without a parent; it gets one when the caller's layout takes it into the dialog.
QPushButton *button(const QString &text, const char *object_name)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(object_name));
    // A row's action is never taken by Enter: the first of them, Add, would
    // otherwise open its form when Enter was meant for the row.
    b->setAutoDefault(false);
    return b;
}

// A dialog's OK that checks first: `check` returns false to keep it open.
void ok_checks(QDialog *dialog, QDialogButtonBox *box, std::function<bool()> check)
{
    // Takes the place of the usual link from accepted to accept(); with both connected, the form
    // would close despite a failed check. `check` is copied into the connection, so whatever it
    // captures by reference must live until the form's exec() has returned.
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, [dialog, check] {
        if (check())
            dialog->accept();
    });
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

} // namespace

// --- window, lists and loading ---------------------------------------------------

PlaylistManagerDialog::PlaylistManagerDialog(
    QWidget *parent, settings::ConfigStore &store, Hooks hooks)
    : QDialog(parent)
    , store_(store)
    , hooks_(std::move(hooks))
{
    setWindowTitle(tr("Manage Playlists"));
    setMinimumSize(500, 400);
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget;
    layout->addWidget(tabs);

    auto *page = new QWidget;
    auto *page_layout = new QVBoxLayout(page);
    playlist_list = new QListWidget;
    playlist_list->setObjectName(QStringLiteral("playlist_list"));
    connect(playlist_list, &QListWidget::itemDoubleClicked, this,
        &PlaylistManagerDialog::load_selected_playlist);
    connect(playlist_list, &QListWidget::currentItemChanged, this,
        &PlaylistManagerDialog::_update_playlist_epg_status_label);
    // Lets eventFilter see the list's key presses before the list handles them.
    playlist_list->installEventFilter(this);
    page_layout->addWidget(new QLabel(tr("Saved Playlists:")));
    page_layout->addWidget(playlist_list);
    auto *row = new QHBoxLayout;
    add_button = button(tr("Add"), "add_button");
    connect(add_button, &QPushButton::clicked, this, &PlaylistManagerDialog::add_playlist);
    edit_button = button(tr("Edit"), "edit_button");
    connect(edit_button, &QPushButton::clicked, this, &PlaylistManagerDialog::edit_playlist);
    reload_button = button(tr("Reload Playlist"), "reload_button");
    reload_button->setToolTip(tr("Download this playlist again, ignoring the cache"));
    connect(reload_button, &QPushButton::clicked, this,
        &PlaylistManagerDialog::reload_selected_playlist);
    update_epg_button = button(tr("Update TV Guide"), "update_epg_button");
    connect(update_epg_button, &QPushButton::clicked, this,
        &PlaylistManagerDialog::update_playlist_epg);
    remove_button = button(tr("Remove"), "remove_button");
    connect(remove_button, &QPushButton::clicked, this, &PlaylistManagerDialog::remove_playlist);
    for (QPushButton *b :
        { add_button, edit_button, reload_button, update_epg_button, remove_button })
        row->addWidget(b);
    playlist_epg_status = new QLabel;
    playlist_epg_status->setObjectName(QStringLiteral("playlist_epg_status"));
    playlist_epg_status->setStyleSheet(QStringLiteral("color: gray;"));
    playlist_epg_status->setWordWrap(true);
    // The status line between the list and the buttons: a line that wraps
    // takes its room from the list, and the buttons stay where the pointer
    // found them.
    page_layout->addWidget(playlist_epg_status);
    page_layout->addLayout(row);
    tabs->addTab(page, tr("Playlists"));

    auto *xt_page = new QWidget;
    auto *xt_layout = new QVBoxLayout(xt_page);
    xtream_list = new QListWidget;
    xtream_list->setObjectName(QStringLiteral("xtream_list"));
    connect(xtream_list, &QListWidget::itemDoubleClicked, this,
        &PlaylistManagerDialog::load_selected_xtream);
    connect(xtream_list, &QListWidget::currentItemChanged, this,
        &PlaylistManagerDialog::_update_xtream_epg_status_label);
    xtream_list->installEventFilter(this);
    xt_layout->addWidget(new QLabel(tr("Xtream API Accounts:")));
    xt_layout->addWidget(xtream_list);
    auto *xt_row = new QHBoxLayout;
    add_xtream_button = button(tr("Add"), "add_xtream_button");
    connect(
        add_xtream_button, &QPushButton::clicked, this, &PlaylistManagerDialog::add_xtream_account);
    edit_xtream_button = button(tr("Edit"), "edit_xtream_button");
    connect(edit_xtream_button, &QPushButton::clicked, this,
        &PlaylistManagerDialog::edit_xtream_account);
    update_xtream_epg_button = button(tr("Update TV Guide"), "update_xtream_epg_button");
    connect(update_xtream_epg_button, &QPushButton::clicked, this,
        &PlaylistManagerDialog::update_xtream_epg);
    info_xtream_button = button(tr("Info"), "info_xtream_button");
    connect(
        info_xtream_button, &QPushButton::clicked, this, &PlaylistManagerDialog::show_xtream_info);
    remove_xtream_button = button(tr("Remove"), "remove_xtream_button");
    connect(remove_xtream_button, &QPushButton::clicked, this,
        &PlaylistManagerDialog::remove_xtream_account);
    for (QPushButton *b : { add_xtream_button, edit_xtream_button, update_xtream_epg_button,
             info_xtream_button, remove_xtream_button })
        xt_row->addWidget(b);
    xtream_epg_status = new QLabel;
    xtream_epg_status->setObjectName(QStringLiteral("xtream_epg_status"));
    xtream_epg_status->setStyleSheet(QStringLiteral("color: gray;"));
    xtream_epg_status->setWordWrap(true);
    xt_layout->addWidget(xtream_epg_status);
    xt_layout->addLayout(xt_row);
    tabs->addTab(xt_page, tr("Xtream API"));

    // Close has the reject role, so pressing it arrives as rejected. This dialog has no OK:
    // accept() is called only when a row is opened.
    auto *box = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    // Filled once the labels exist, since both calls also write the status lines. Called earlier,
    // they would leave those lines blank.
    load_playlists();
    load_xtream_accounts();
    // Another copy saved: the lists show the sources it stored.
    connect(&store_, &settings::ConfigStore::reloaded, this, [this] {
        load_playlists();
        load_xtream_accounts();
    });
    // Passwords the credential store gives back later take the marks away.
    connect(&store_, &settings::ConfigStore::secretsAnswered, this,
        &PlaylistManagerDialog::load_xtream_accounts);
    fit_window(this);
}

// Covers a dialog destroyed without passing through done().
PlaylistManagerDialog::~PlaylistManagerDialog()
{
    cancel_info_request();
}

// accept(), reject() and closing the window all end up here, so a running information request is
// cancelled whichever way the dialog closes.
void PlaylistManagerDialog::done(int result)
{
    cancel_info_request();
    QDialog::done(result);
}

// Enter opens the current row as a double click does. Returning true consumes the key, so neither
// the list nor a default button acts on it as well. With no current row the key takes its normal
// way.
bool PlaylistManagerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == playlist_list && playlist_list->currentItem()) {
                load_selected_playlist(playlist_list->currentItem());
                return true;
            }
            if (watched == xtream_list && xtream_list->currentItem()) {
                load_selected_xtream(xtream_list->currentItem());
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Entries that shown_names leaves out stay in the store without a row, which is why held_name has
// to look for them before a name is used. The status line is updated by hand at the end because
// refill blocks the list's signals.
void PlaylistManagerDialog::load_playlists()
{
    const Json *saved = settings::find_value(store_.config(), "savedPlaylists");
    QStringList names = settings::shown_names(saved ? *saved : Json());
    std::sort(names.begin(), names.end(), textrules::codepoint_less);
    refill(playlist_list, names);
    _update_playlist_epg_status_label();
}

// Lists the accounts that can be used first, then those lacking a password. refill matches rows by
// exact text and so loses an account whose mark has just come or gone; the loop at the end selects
// by account name instead.
void PlaylistManagerDialog::load_xtream_accounts()
{
    // The account selected stays so, with its mark or without it: the list
    // is filled again whenever the credential store answers.
    const QListWidgetItem *current = xtream_list->currentItem();
    const std::optional<QString> selected
        = current ? std::optional(account_row_name(current)) : std::nullopt;
    QStringList rows;
    for (const Json &account : xtream::get_xtream_accounts(store_.config())) {
        const QString name = settings::get_text(account, "name");
        // An account without a name is shown by its server, the same fallback account_record
        // applies when saving.
        rows << (name.isEmpty() ? settings::get_text(account, "server") : name);
    }
    refill(xtream_list, rows);
    // Accounts whose password the credential store did not give back stay
    // listed, marked, so Edit can take the password again.
    for (const Json &account : xtream::accounts_needing_password(store_.config())) {
        QString name = settings::get_text(account, "name");
        if (name.isEmpty())
            name = settings::get_text(account, "server");
        auto *row = new QListWidgetItem(
            name + QStringLiteral(" (") + tr("password needed") + QLatin1Char(')'));
        row->setData(Qt::UserRole, name);
        row->setToolTip(tr("The password of this account is not available. Use Edit to enter "
                           "it again."));
        xtream_list->addItem(row);
    }
    for (int i = 0; selected && i < xtream_list->count(); ++i)
        if (account_row_name(xtream_list->item(i)) == *selected) {
            xtream_list->setCurrentRow(i);
            break;
        }
    // Called in any case: if no row was selected, or refill had already selected the right one, no
    // signal comes to update the line.
    _update_xtream_epg_status_label();
}

// Opens the playlist a row stands for and closes the dialog. A row whose entry has left the store
// in the meantime does nothing, and the dialog stays open.
void PlaylistManagerDialog::load_selected_playlist(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString name = item->text();
    const Json saved = store_.get_map("savedPlaylists");
    const auto it = saved.find(settings::to_std(name));
    if (it == saved.end())
        return;
    const QString source = sources::_playlist_entry_source(*it);
    debug_print(QStringLiteral("[PLAYLIST] Manager load: name=") + name + QStringLiteral(" source=")
        + source);
    // exec() returns only after this slot has finished, so hooks_ can still be used for the load
    // below.
    accept();
    // Decided by whether the source exists on disk, not by the stored mode, so an entry saved as
    // plain text without a mode works too.
    if (!source.isEmpty() && QFileInfo::exists(source))
        hooks_.load_playlist_from_file(source, name);
    else
        hooks_.load_playlist_from_url(source, name);
}

// There are three cases: an account with its password opens at once, one that lacks it opens when
// the password arrives, and a name no longer stored does nothing.
void PlaylistManagerDialog::load_selected_xtream(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString name = account_row_name(item);
    const Json account = xtream::find_xtream_account(store_.config(), name);
    if (!account.is_object()) {
        if (password_missing(store_.config(), name))
            when_password_comes(name, tr("Xtream API"), [this, name] { open_saved_account(name); });
        return;
    }
    open_saved_account(name);
}

// Looks the account up afresh instead of taking a record, because when_password_comes may call
// this long after the click, and only the newer record has the password.
void PlaylistManagerDialog::open_saved_account(const QString &name)
{
    const Json account = xtream::find_xtream_account(store_.config(), name);
    if (!account.is_object())
        return;
    hooks_.open_account(settings::get_text(account, "name"),
        settings::get_text(account, "username"), settings::get_text(account, "password"),
        settings::get_text(account, "server"));
    accept();
}

// --- playlist actions ---------------------------------------------------------------

bool PlaylistManagerDialog::held_name(QWidget *parent, const Json &saved, const QString &name)
{
    // True means a held entry has this name and the user has been told. Saving over it would
    // destroy a value the list never showed. An entry of that name that is not held gives false,
    // and saving then replaces it.
    const auto it = saved.find(settings::to_std(name));
    if (it == saved.end() || !settings::is_held(*it))
        return false;
    Prompts::current().warning(parent, tr("Invalid Input"),
        tr("A saved playlist is already named \"%1\". It is not listed because it holds a "
           "value too long to use. Choose another name.")
            .arg(name));
    return true;
}

// Returns the name the playlist was saved under, or none if nothing was stored. The checks come
// before update_value, so a refusal leaves the store as it was, and the save comes before the
// load, so the entry exists when loading begins. The name is stripped, so callers should go on
// with the returned one, which is the stored key, and not with the one in `result`.
std::optional<QString> PlaylistManagerDialog::save_and_open_playlist(
    QWidget *parent, settings::ConfigStore &store, const Hooks &hooks, const Json &result)
{
    const QString mode = settings::get_text(result, "mode");
    const QString name = textrules::strip(settings::get_text(result, "name"));
    const QString source = textrules::strip(settings::get_text(result, "value"));
    if (name.isEmpty() || source.isEmpty())
        return std::nullopt;
    if (mode != QLatin1String("file") && mode != QLatin1String("url"))
        return std::nullopt;
    Json saved = store.get_map("savedPlaylists");
    if (held_name(parent, saved, name))
        return std::nullopt;
    saved[settings::to_std(name)] = new_playlist_entry(mode, source, result);
    store.update_value("savedPlaylists", saved);
    if (mode == QLatin1String("file"))
        hooks.load_playlist_from_file(source, name);
    else
        hooks.load_playlist_from_url(source, name);
    return name;
}

// Asks for the form without the Xtream tab, since accounts are added on their own tab here. The
// list is refilled before the guide update is requested, so the new row is there when its status
// changes.
void PlaylistManagerDialog::add_playlist()
{
    const std::optional<Json> result = hooks_.prompt_import(this, false);
    if (!result)
        return;
    const std::optional<QString> name = save_and_open_playlist(this, store_, hooks_, *result);
    if (!name)
        return;
    load_playlists();
    hooks_.playlist_guide_in_background(*name);
}

// Edits one entry in a form that lives on the stack, and writes nothing unless OK passes the
// checks. A rename removes the old key and adds the new one; another entry that already has the
// new name is replaced, unless held_name refuses it.
void PlaylistManagerDialog::edit_playlist()
{
    QListWidgetItem *current
        = selected_or_warn(this, playlist_list, tr("Please select a playlist to edit."));
    if (!current)
        return;
    const QString old_name = current->text();
    Json saved = store_.get_map("savedPlaylists");
    const auto it = saved.find(settings::to_std(old_name));
    if (it == saved.end())
        return;
    Json old_entry = *it;
    // An entry may be a bare address instead of an object. It is wrapped as a "url" object here so
    // the code below can treat both alike.
    if (!old_entry.is_object())
        old_entry = Json { { "mode", "url" },
            { "value", settings::to_std(sources::_playlist_entry_source(old_entry)) } };
    const GuideSettings guide = playlist_entry_epg_settings(old_entry);

    QDialog form(this);
    form.setWindowTitle(tr("Edit Playlist"));
    form.setMinimumSize(500, 150);
    auto *layout = new QFormLayout(&form);
    const auto field = [](const QString &text) {
        auto *e = new QLineEdit;
        set_field_text(e, text);
        return e;
    };
    auto *name_edit = field(old_name);
    name_edit->setObjectName(QStringLiteral("name_edit"));
    auto *url_edit = field(sources::_playlist_entry_source(old_entry));
    url_edit->setObjectName(QStringLiteral("url_edit"));
    auto *epg_edit = field(guide.epg_url);
    epg_edit->setObjectName(QStringLiteral("epg_url_input"));
    auto *auto_check = new QCheckBox(tr("Auto-detect TV Guide URL"));
    auto_check->setObjectName(QStringLiteral("epg_auto_checkbox"));
    auto_check->setChecked(guide.epg_auto);
    // Set by hand, as the connection below reacts only to later changes of the box.
    epg_edit->setEnabled(!guide.epg_auto);
    connect(auto_check, &QCheckBox::toggled, epg_edit,
        [epg_edit](bool on) { epg_edit->setEnabled(!on); });
    QSpinBox *spin = offset_spin(guide.epg_offset);
    spin->setObjectName(QStringLiteral("epg_offset_spin"));
    auto [rows, getter] = hooks_.ua_proxy_widgets(old_entry);
    layout->addRow(tr("Playlist Name:"), name_edit);
    layout->addRow(tr("M3U URL:"), url_edit);
    layout->addRow(tr("TV Guide URL:"), epg_edit);
    layout->addRow(QString(), auto_check);
    layout->addRow(tr("TV Guide Offset:"), spin);
    layout->addRow(rows);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addRow(box);
    // The form does not show the mode, so the stored one is carried over, and a missing one counts
    // as "url". It has to be settled before the check below, which depends on it.
    QString mode = settings::get_text(old_entry, "mode");
    if (mode.isEmpty())
        mode = QStringLiteral("url");
    // An empty name or address, or an address that would never download,
    // keeps the form open with what was typed.
    ok_checks(&form, box, [&] {
        if (trimmed(name_edit).isEmpty() || trimmed(url_edit).isEmpty()) {
            Prompts::current().warning(
                &form, tr("Invalid Input"), tr("Name and URL cannot be empty."));
            return false;
        }
        // An entry of mode "file" holds a local path in this field, so the address rule is not
        // applied to it.
        if (mode == QLatin1String("url")) {
            if (const std::optional<QString> why
                = playlist_address_refusal(trimmed(url_edit), platform::get_user_home())) {
                Prompts::current().warning(&form, tr("Invalid Input"), net::shown_failure(*why));
                return false;
            }
        }
        // Asks the store again at the moment of OK, so a held entry that appeared while the form
        // was open is noticed.
        return !held_name(&form, store_.get_map("savedPlaylists"), trimmed(name_edit));
    });
    fit_dialog(&form, box);
    if (form.exec() != QDialog::Accepted)
        return;

    const QString new_name = trimmed(name_edit);
    // Starts from the network settings the rows return. The guide fields are added to the same
    // record because new_playlist_entry takes everything from one.
    Json result = getter();
    result["epg_url"] = settings::to_std(trimmed(epg_edit));
    result["epg_auto"] = auto_check->isChecked();
    result["epg_offset"] = spin->value();
    // Read again: a loader's status change while the form was open stays.
    saved = store_.get_map("savedPlaylists");
    // The old key must go before the new one is written. With an unchanged name the two are the
    // same key, and erasing last would delete the edited entry.
    saved.erase(settings::to_std(old_name));
    Json entry = new_playlist_entry(mode, trimmed(url_edit), result);
    // A guide address or User-Agent too long to show stays unless replaced.
    settings::keep_held_fields(entry, old_entry);
    saved[settings::to_std(new_name)] = std::move(entry);
    store_.update_value("savedPlaylists", saved);
    load_playlists();
    hooks_.playlist_guide_in_background(new_name);
}

// Downloads a playlist again only if it has an address: an empty source and a local file each end
// with a message instead.
void PlaylistManagerDialog::reload_selected_playlist()
{
    QListWidgetItem *current
        = selected_or_warn(this, playlist_list, tr("Please select a playlist to update."));
    if (!current)
        return;
    const QString name = current->text();
    const Json saved = store_.get_map("savedPlaylists");
    const auto it = saved.find(settings::to_std(name));
    // An entry that has left the store gives an empty source and ends in the same message as one
    // without an address.
    const QString source = it == saved.end() ? QString() : sources::_playlist_entry_source(*it);
    if (textrules::strip(source).isEmpty()) {
        Prompts::current().information(
            this, tr("Reload Playlist"), sources::playlist_no_address_text());
        return;
    }
    if (sources::_is_local_file(source)) {
        Prompts::current().information(this, tr("Reload Playlist"),
            tr("This playlist is a local file, so there is nothing to download."));
        return;
    }
    hooks_.refresh_playlist(source, name);
    _update_playlist_epg_status_label();
}

void PlaylistManagerDialog::update_playlist_epg()
{
    QListWidgetItem *current
        = selected_or_warn(this, playlist_list, tr("Please select a playlist to update."));
    if (!current)
        return;
    // The engine shows its own boxes and refreshes this dialog's status line.
    hooks_.update_playlist_guide(current->text());
}

void PlaylistManagerDialog::remove_playlist()
{
    QListWidgetItem *current
        = selected_or_warn(this, playlist_list, tr("Please select a playlist to remove."));
    if (!current)
        return;
    const QString name = current->text();
    if (Prompts::current().question(this, tr("Confirm Remove"),
            tr("Remove playlist '%1'?").arg(name), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Read only after the question was answered, since the store may have changed while the box
    // was open.
    Json saved = store_.get_map("savedPlaylists");
    const auto it = saved.find(settings::to_std(name));
    if (it == saved.end())
        return;
    // Taken before erase(), which makes `it` invalid.
    const QString deleted_source = sources::_playlist_entry_source(*it);
    saved.erase(it);
    store_.update_value("savedPlaylists", saved);

    const QString last = settings::get_text(store_.config(), "lastPlaylistURL");
    const QString current_key = hooks_.current_key();
    debug_print(QStringLiteral("[PLAYLIST] Deleted playlist '") + name
        + QStringLiteral("' with source '") + deleted_source + QLatin1Char('\''));
    debug_print(QStringLiteral("[PLAYLIST] Current lastPlaylistURL: '") + last + QLatin1Char('\''));
    debug_print(
        QStringLiteral("[PLAYLIST] Current playlist_key: '") + current_key + QLatin1Char('\''));
    // Either match is enough to treat the removed playlist as the loaded one: its source is the
    // last address opened, or its name is the current key. The entry has already left the store,
    // so the player is unloaded after the removal is saved.
    if (last == deleted_source || current_key == name) {
        debug_print(QStringLiteral(
            "[PLAYLIST] Deleted playlist is currently loaded - clearing UI and lastPlaylistURL"));
        hooks_.unload_removed_playlist();
        Prompts::current().information(this, tr("Playlist Removed"),
            tr("The playlist was removed and unloaded from the player."));
    }
    load_playlists();
}

// --- account form and actions -----------------------------------------------------

std::optional<XtreamFormValues> PlaylistManagerDialog::_prompt_xtream_fields(const QString &name,
    const QString &username, const QString &password, const QString &server, const QString &epg_url,
    bool epg_auto, int epg_offset, const Json &entry)
{
    // Serves both Add, which passes empty texts, and Edit, which passes the stored account. It
    // saves nothing: the trimmed fields go back to the caller, or none on Cancel.
    QDialog form(this);
    form.setWindowTitle(tr("Xtream API Account"));
    form.setMinimumSize(520, 280);
    auto *layout = new QFormLayout(&form);
    const auto edit = [](const QString &text, const char *object_name) {
        auto *e = new QLineEdit;
        set_field_text(e, text);
        e->setObjectName(QLatin1String(object_name));
        return e;
    };
    QLineEdit *name_edit = edit(name, "xtream_name_input");
    QLineEdit *user_edit = edit(username, "xtream_user_input");
    QLineEdit *pass_edit = edit(password, "xtream_pass_input");
    pass_edit->setEchoMode(QLineEdit::Password);
    QLineEdit *server_edit = edit(server, "xtream_server_input");
    QLineEdit *epg_edit = edit(epg_url, "xtream_epg_url_input");
    epg_edit->setPlaceholderText(tr("Leave empty to auto-detect"));

    auto *pass_row = new QWidget;
    pass_row->setProperty(theme::FORM_ROW_PROPERTY, true);
    auto *pass_layout = new QHBoxLayout(pass_row);
    pass_layout->setContentsMargins(0, 0, 0, 0);
    pass_layout->setSpacing(6);
    auto *eye = new QPushButton;
    eye->setObjectName(QStringLiteral("show_password_button"));
    eye->setFlat(true);
    eye->setCheckable(true);
    eye->setFixedWidth(32);
    eye->setIconSize(QSize(16, 16));
    // Changes the echo mode, icon and tooltip together so they cannot disagree. The icon and
    // tooltip stand for what the next click will do, not for the present state.
    const auto _toggle_password = [eye, pass_edit](bool checked) {
        pass_edit->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
        eye->setIcon(QIcon(platform::get_icon_path(
            checked ? QStringLiteral("fa_eye_slash.svg") : QStringLiteral("fa_eye.svg"))));
        eye->setToolTip(checked ? tr("Hide password") : tr("Show password"));
    };
    // An unchecked button sends no signal of its own, so this first call gives the eye its icon
    // and tooltip and keeps the password masked.
    _toggle_password(false);
    connect(eye, &QPushButton::toggled, &form, _toggle_password);
    pass_layout->addWidget(pass_edit, 1);
    pass_layout->addWidget(eye, 0);

    auto *auto_check = new QCheckBox(tr("Auto-detect TV Guide URL"));
    auto_check->setObjectName(QStringLiteral("xtream_epg_auto_checkbox"));
    auto_check->setChecked(epg_auto);
    // The connection below reacts only to later toggles, so the first state is set here.
    epg_edit->setEnabled(!epg_auto);
    connect(auto_check, &QCheckBox::toggled, epg_edit,
        [epg_edit](bool on) { epg_edit->setEnabled(!on); });
    QSpinBox *spin = offset_spin(epg_offset);
    spin->setObjectName(QStringLiteral("xtream_epg_offset_spin"));
    auto [rows, getter] = hooks_.ua_proxy_widgets(entry);

    layout->addRow(tr("Name:"), name_edit);
    layout->addRow(tr("Username:"), user_edit);
    layout->addRow(tr("Password:"), pass_row);
    layout->addRow(tr("Server (with port):"), server_edit);
    layout->addRow(tr("TV Guide URL:"), epg_edit);
    layout->addRow(QStringLiteral(""), auto_check);
    layout->addRow(tr("TV Guide Offset:"), spin);
    layout->addRow(rows);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addRow(box);
    // Missing credentials keep the form open with what was typed.
    ok_checks(&form, box, [&] {
        // The name is not required, because account_record uses the server when it is empty.
        if (trimmed(user_edit).isEmpty() || trimmed(pass_edit).isEmpty()
            || trimmed(server_edit).isEmpty()) {
            Prompts::current().warning(
                &form, tr("Xtream API"), tr("Username, password, and server are required."));
            return false;
        }
        return true;
    });
    fit_dialog(&form, box);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    XtreamFormValues v;
    v.name = trimmed(name_edit);
    v.username = trimmed(user_edit);
    v.password = trimmed(pass_edit);
    v.server = trimmed(server_edit);
    v.epg_url = trimmed(epg_edit);
    v.epg_auto = auto_check->isChecked();
    v.epg_offset = spin->value();
    // Read here because the rows belong to `form`, which is destroyed on return.
    v.network = getter();
    return v;
}

// Replaces the account list in a single write. Renaming "A" to "B" while another "B" is saved
// leaves one "B", at the end of the list: the loop drops "A" and store_account_by_name drops the
// old "B". With an empty old_name the loop drops nothing, and elements that are not objects are
// carried over.
void PlaylistManagerDialog::store_account(const Json &record, const QString &old_name)
{
    Json kept = Json::array();
    for (const Json &element : store_.get_list("xtreamAccounts")) {
        // Every record of the old name leaves too: no two accounts share a name.
        if (!old_name.isEmpty() && element.is_object()
            && settings::get_text(element, "name") == old_name)
            continue;
        kept.push_back(element);
    }
    // Drops every record of the final name and appends this one.
    store_.update_value("xtreamAccounts", xtream::store_account_by_name(kept, record));
}

namespace {

// An empty name becomes the server text, so each record has a name to be found by: name "" with
// server "host:8080" is saved as "host:8080". The form refuses an empty server, so the fallback
// has something to use.
Json account_record(const XtreamFormValues &v)
{
    const QString name = v.name.isEmpty() ? v.server : v.name;
    Json r = Json::object();
    r["name"] = settings::to_std(name);
    r["username"] = settings::to_std(v.username);
    r["password"] = settings::to_std(v.password);
    r["server"] = settings::to_std(v.server);
    r["epg_url"] = settings::to_std(v.epg_url);
    r["epg_auto"] = v.epg_auto;
    r["epg_offset"] = v.epg_offset;
    r["userAgent"] = settings::get_map(v.network, "userAgent");
    r["proxy"] = settings::get_map(v.network, "proxy");
    return r;
}

} // namespace

void PlaylistManagerDialog::add_xtream_account()
{
    // A new account starts with auto-detection on and the default offset from the settings. Giving
    // it a name that is already saved replaces that account, through store_account.
    const std::optional<XtreamFormValues> v = _prompt_xtream_fields(QString(), QString(), QString(),
        QString(), QString(), true, sources::_get_default_epg_offset(store_.config()));
    if (!v)
        return;
    const Json record = account_record(*v);
    store_account(record);
    load_xtream_accounts();
    // Uses the name in the record, not the one typed, since an empty name has been replaced by the
    // server.
    hooks_.account_guide_in_background(settings::get_text(record, "name"));
}

void PlaylistManagerDialog::edit_xtream_account()
{
    QListWidgetItem *current
        = selected_or_warn(this, xtream_list, tr("Please select an account to edit."));
    if (!current)
        return;
    const QString old_name = account_row_name(current);
    // stored_account also finds an account that lacks its password, so that one can be edited too.
    // Its password field opens empty and has to be filled before OK is accepted.
    const Json account = stored_account(store_.config(), old_name);
    if (!account.is_object()) {
        Prompts::current().warning(this, tr("Not Found"), tr("Account not found."));
        return;
    }
    const GuideSettings guide = playlist_entry_epg_settings(account);
    const std::optional<XtreamFormValues> v = _prompt_xtream_fields(
        settings::get_text(account, "name"), settings::get_text(account, "username"),
        settings::get_text(account, "password"), settings::get_text(account, "server"),
        guide.epg_url, guide.epg_auto, guide.epg_offset, account);
    if (!v)
        return;
    Json record = account_record(*v);
    // A guide address or User-Agent too long to show stays unless replaced.
    settings::keep_held_fields(record, account);
    store_account(record, old_name);
    // This hook may be unset. It gets the record as it was and as it is now, after the new one has
    // been stored.
    if (hooks_.account_edited)
        hooks_.account_edited(account, record);
    load_xtream_accounts();
    hooks_.account_guide_in_background(settings::get_text(record, "name"));
}

void PlaylistManagerDialog::update_xtream_epg()
{
    QListWidgetItem *current
        = selected_or_warn(this, xtream_list, tr("Please select an account to update."));
    if (!current)
        return;
    const QString name = account_row_name(current);
    // Without its password the update is put off, and when_password_comes runs it once the account
    // is complete.
    if (password_missing(store_.config(), name)) {
        when_password_comes(
            name, tr("TV Guide"), [this, name] { hooks_.update_account_guide(name); });
        return;
    }
    hooks_.update_account_guide(name);
}

// Runs `then` once the account has its password, or shows a warning under `title` if the
// credential store answers without giving it. settle has three outcomes: the password is there, so
// it stops listening and runs `then`; the store is still waiting, so it stays connected; any other
// answer ends the wait with the reason. One connection is kept, so a new call drops the action
// that was waiting before.
void PlaylistManagerDialog::when_password_comes(
    const QString &name, const QString &title, std::function<void()> then)
{
    // The store may answer now (a keyring that offers its unlock, or one
    // unlocked since): the list loses the mark when it does. Nothing is said
    // while it is being asked.
    disconnect(password_wait_);
    store_.ask_secrets_again();
    const auto settle = [this, name, title, then] {
        if (!password_missing(store_.config(), name)) {
            // Disconnected before `then` runs, so an answer that arrives during it cannot start
            // the action a second time.
            disconnect(password_wait_);
            // Counted now; an account removed meanwhile does nothing.
            if (xtream::find_xtream_account(store_.config(), name).is_object())
                then();
            return;
        }
        // The account is still listed as lacking its password here, so stored_account does find a
        // record to ask about.
        const auto answer = store_.password_answer(stored_account(store_.config(), name));
        if (answer.kind == settings::CachedCredentialStore::Answer::Waiting)
            return;
        disconnect(password_wait_);
        Prompts::current().warning(this, title,
            settings::password_unavailable_text(answer, name) + QStringLiteral("\n\n")
                + settings::password_advice(answer));
    };
    password_wait_ = connect(&store_, &settings::ConfigStore::secretsAnswered, this, settle);
    // The answer may be there already, with no further signal to come; this direct call deals with
    // that case.
    settle();
}

void PlaylistManagerDialog::remove_xtream_account()
{
    QListWidgetItem *current
        = selected_or_warn(this, xtream_list, tr("Please select an account to remove."));
    if (!current)
        return;
    const QString name = account_row_name(current);
    if (Prompts::current().question(this, tr("Confirm Remove"),
            tr("Remove account '%1'?").arg(name), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // One pass splits the list into the records of this name and all the rest, elements that are
    // not objects included. The removed records are kept because the hook and
    // forget_removed_account below need them after the store has dropped them.
    Json kept = Json::array();
    Json removed = Json::array();
    for (const Json &element : store_.get_list("xtreamAccounts"))
        (element.is_object() && settings::get_text(element, "name") == name ? removed : kept)
            .push_back(element);
    store_.update_value("xtreamAccounts", kept);
    // Nothing of it stays to be opened, saved or played again.
    if (hooks_.close_removed_account)
        hooks_.close_removed_account(name, removed);
    // forget_removed_account has to run whether or not a hook is set, so it stands first in the
    // condition. The hook is called only if that call returned something.
    if (!settings::forget_removed_account(store_, name, removed).empty() && hooks_.account_removed)
        hooks_.account_removed();
    load_xtream_accounts();
}

// --- account information ----------------------------------------------------------

void PlaylistManagerDialog::show_xtream_info()
{
    QListWidgetItem *current
        = selected_or_warn(this, xtream_list, tr("Please select an account to view info."));
    if (!current)
        return;
    const QString name = account_row_name(current);
    // Also finds an account that lacks its password, so "not found" is said only when the name has
    // really left the store.
    const Json account = stored_account(store_.config(), name);
    if (!account.is_object()) {
        Prompts::current().warning(this, tr("Not Found"), tr("Account not found."));
        return;
    }
    if (password_missing(store_.config(), name)) {
        when_password_comes(name, tr("Xtream API"), [this, name] { show_account_info(name); });
        return;
    }
    show_account_info(name);
}

// Fetches the account's details on a worker thread and shows them in a box. The account is looked
// up by name again, as this may run late from when_password_comes. The three credentials are
// checked once more, because normalizing and stripping can leave one of them empty.
void PlaylistManagerDialog::show_account_info(const QString &name)
{
    const Json account = stored_account(store_.config(), name);
    const QString server = xtream::normalize_xtream_server(settings::get_text(account, "server"));
    const QString username = textrules::strip(settings::get_text(account, "username"));
    const QString password = textrules::strip(settings::get_text(account, "password"));
    if (server.isEmpty() || username.isEmpty() || password.isEmpty()) {
        Prompts::current().warning(
            this, tr("Xtream API"), tr("Username, password, and server are required."));
        return;
    }
    // One request at a time: a second call does nothing until the first is finished or cancelled.
    if (info_worker_)
        return;

    xtream::AccountConnection connection;
    connection.server = server;
    connection.username = username;
    connection.password = password;
    connection.user_agent = QString::fromLatin1(XTREAM_USER_AGENT);
    // The account's own proxy applies, as to every other request of it.
    connection.proxies = hooks_.entry_proxies(account);
    const xtream::XtreamRequest request
        = xtream::account_request(connection, INFO_TIMEOUT, INFO_MAX_BYTES);

    // The work captures the finished request by value and not the dialog, so it stays valid if the
    // dialog goes away meanwhile. The reply travels as JSON text and is decoded in the dialog's
    // own slot below.
    auto *worker = new XtreamRequestThread(
        [request](const QString &, const QVariantMap &, const std::atomic<bool> &cancelled) {
            return QVariant(
                QString::fromStdString(xtream::perform_request(request, &cancelled).dump()));
        },
        QString());
    info_worker_ = worker;
    info_xtream_button->setEnabled(false);
    // Deleted once its thread has finished, not together with the dialog, since destroying a
    // running QThread aborts the program.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // With `this` as the context, the connection ends if the dialog is destroyed first. The name
    // and server shown are copies taken when the request was made, so a later edit of the account
    // does not mix with the answer.
    connect(worker, &XtreamRequestThread::resultReady, this,
        [this, username, server](const QVariant &answer) {
            info_xtream_button->setEnabled(true);
            Json doc;
            try {
                doc = net::decode_json(answer.toString().toUtf8());
            } catch (const std::exception &) {
                // Shown as an account without details.
            }
            Prompts::current().information(
                this, tr("Xtream API Account Info"), xtream_info_html(doc, username, server));
        });
    connect(worker, &XtreamRequestThread::error, this, [this](const QVariant &failure) {
        info_xtream_button->setEnabled(true);
        // The request was made with the account's user name and password, so the failure text goes
        // through redact() before it is shown.
        Prompts::current().warning(this, tr("Xtream API Info"),
            tr("Failed to fetch info:") + QLatin1Char('\n')
                + net::shown_failure(platform::redact(failure.toString())));
    });
    worker->start();
}

// Works with no request running and may be called more than once, as done() and the destructor
// both use it. Clearing info_worker_ lets a new request start without waiting for the cancelled
// thread to end. The button is enabled here because a cancelled request may bring no answer that
// would do it.
void PlaylistManagerDialog::cancel_info_request()
{
    if (info_worker_)
        info_worker_->cancel();
    info_worker_.clear();
    if (info_xtream_button)
        info_xtream_button->setEnabled(true);
}

// --- status lines ---------------------------------------------------------------------

void PlaylistManagerDialog::_update_playlist_epg_status_label(QListWidgetItem *, QListWidgetItem *)
{
    // The list and its signal are set up before the label in the constructor, so a call that comes
    // too early ends here.
    if (!playlist_epg_status)
        return;
    // The items passed by the signal are ignored in favour of the list's current row, which lets
    // other methods call this without arguments.
    const QListWidgetItem *current = playlist_list->currentItem();
    const Json saved = store_.get_map("savedPlaylists");
    // end() stands both for no selection and for a name no longer stored, so the single test below
    // covers the two.
    const auto it = current ? saved.find(settings::to_std(current->text())) : saved.end();
    if (it == saved.end()) {
        set_status_text(playlist_epg_status, tr("TV guide not updated"));
        return;
    }
    const bool inflight = hooks_.guide_updating(QStringLiteral("playlist"), current->text());
    const QString source = sources::_playlist_entry_source(*it);
    // The cache age is asked for by source, not by name, while a running guide update is looked up
    // by name.
    set_status_text(playlist_epg_status,
        playlist_status_text(
            *it, inflight, hooks_.cache_age(source), sources::_is_local_file(source)));
}

void PlaylistManagerDialog::_update_xtream_epg_status_label(QListWidgetItem *, QListWidgetItem *)
{
    if (!xtream_epg_status)
        return;
    const QListWidgetItem *current = xtream_list->currentItem();
    const QString name = current ? account_row_name(current) : QString();
    // stored_account is used so that a row marked as needing its password gets a status as well.
    // With no row selected the account is null and guide_updating is not asked about an empty
    // name.
    const Json account = current ? stored_account(store_.config(), name) : Json();
    const bool inflight = current && hooks_.guide_updating(QStringLiteral("xtream"), name);
    set_status_text(xtream_epg_status, xtream_status_text(account, inflight));
}

} // namespace dialogs
