/*
 * Builds a form that turns what the user types into one JSON record for a playlist or an Xtream
 * account. The constructor creates the widgets and connects them to the slots: the toggles switch
 * which fields are shown or enabled, and _choose_file fills in a path and perhaps a name. OK leads
 * to _handle_accept, which reads one tab, checks it, builds a local record and assigns it to
 * `result` just before accept(). A caller that wants files copied must therefore set store_file
 * before exec(), and should read `result` only after exec() returned Accepted.
 */
#include "add_playlist_dialog.h"

#include "config_values.h"
#include "failure_text.h"
#include "form_fields.h"
#include "playlist_file.h"
#include "prompts.h"
#include "screen_fit.h"
#include "source_rules.h"
#include "text_rules.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dialogs {

namespace {

// On a key both sides have, the value of `from` wins. _handle_accept calls this after setting its
// own fields, so a key returned by the network rows would replace a field of the same name.
void merge(settings::Json &into, const settings::Json &from)
{
    for (auto it = from.begin(); it != from.end(); ++it)
        into[it.key()] = it.value();
}

} // namespace

// include_xtream decides both the title and whether the second tab exists. Without it the xtream_
// pointers stay null and xt_ua_proxy_getter stays empty, so code that uses them has to test
// include_xtream_ first. `rows` is called once for each tab, because each needs its own widgets
// and the getter that reads them, and it is not kept after construction.
AddPlaylistDialog::AddPlaylistDialog(QWidget *parent, bool include_xtream, int default_offset,
    const RowsFactory &rows, const QString &home_dir)
    : QDialog(parent)
    , include_xtream_(include_xtream)
    , home_dir_(home_dir)
{
    setWindowTitle(include_xtream ? tr("Import Playlist") : tr("Add Playlist"));
    setMinimumSize(520, 280);
    tabs = new QTabWidget;

    // Playlist tab.
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    playlist_name_input = new QLineEdit;
    playlist_name_input->setObjectName(QStringLiteral("playlist_name_input"));
    form->addRow(tr("Playlist Name:"), playlist_name_input);

    // The address field sits in a wrapper widget so that _toggle_import_mode can hide the row as
    // one unit and reach the form through the wrapper's parent.
    url_row = new QWidget;
    auto *url_layout = new QHBoxLayout(url_row);
    url_layout->setContentsMargins(0, 0, 0, 0);
    playlist_url_input = new QLineEdit;
    playlist_url_input->setObjectName(QStringLiteral("playlist_url_input"));
    playlist_url_input->setPlaceholderText(QStringLiteral("https://example.com/list.m3u"));
    url_layout->addWidget(playlist_url_input);
    form->addRow(tr("M3U URL:"), url_row);

    import_file_checkbox = new QCheckBox(tr("Import from file"));
    import_file_checkbox->setObjectName(QStringLiteral("import_file_checkbox"));
    form->addRow(QString(), import_file_checkbox);

    file_row = new QWidget;
    auto *file_layout = new QHBoxLayout(file_row);
    file_layout->setContentsMargins(0, 0, 0, 0);
    playlist_file_input = new QLineEdit;
    playlist_file_input->setObjectName(QStringLiteral("playlist_file_input"));
    // The user cannot type here. A path to be typed goes into the address field, where
    // _handle_accept recognises it.
    playlist_file_input->setReadOnly(true);
    browse_file_btn = new QPushButton(tr("Browse..."));
    browse_file_btn->setObjectName(QStringLiteral("browse_file_btn"));
    file_layout->addWidget(playlist_file_input);
    file_layout->addWidget(browse_file_btn);
    form->addRow(tr("File:"), file_row);

    epg_url_input = new QLineEdit;
    epg_url_input->setObjectName(QStringLiteral("epg_url_input"));
    epg_url_input->setPlaceholderText(
        QStringLiteral("http://example-server.com:8080/xmltv.php?username=...&password=..."));
    form->addRow(tr("TV Guide URL:"), epg_url_input);
    epg_auto_checkbox = new QCheckBox(tr("Auto-detect TV Guide URL"));
    epg_auto_checkbox->setObjectName(QStringLiteral("epg_auto_checkbox"));
    epg_auto_checkbox->setChecked(true);
    // The box was checked before its signal is connected further down, so the slot has not run and
    // the field must be disabled by hand to match.
    epg_url_input->setEnabled(false);
    form->addRow(QString(), epg_auto_checkbox);
    // The spin box limits the value, and _handle_accept reads it back from there: a default_offset
    // of 30 shows as 24, and 24 is what the record gets.
    epg_offset_spin = offset_spin(default_offset);
    epg_offset_spin->setObjectName(QStringLiteral("epg_offset_spin"));
    form->addRow(tr("TV Guide Offset:"), epg_offset_spin);
    auto [pl_rows, pl_getter] = rows();
    pl_ua_proxy_getter = pl_getter;
    form->addRow(pl_rows);

    connect(epg_auto_checkbox, &QCheckBox::toggled, this, &AddPlaylistDialog::_toggle_epg_auto);
    connect(
        import_file_checkbox, &QCheckBox::toggled, this, &AddPlaylistDialog::_toggle_import_mode);
    connect(browse_file_btn, &QPushButton::clicked, this, &AddPlaylistDialog::_choose_file);
    // An unchecked box sends no toggled signal, so the first state is set by a direct call. It has
    // to come after both rows are in the form, because the slot looks up their labels there.
    _toggle_import_mode(false);
    tabs->addTab(scroll_page(page), tr("Playlist"));

    if (include_xtream) {
        auto *xt_page = new QWidget;
        auto *xt_form = new QFormLayout(xt_page);
        // Takes the member pointer by reference, so one call creates the edit, stores it in the
        // class field and adds its row to this tab.
        const auto add_edit = [&](QLineEdit *&edit, const char *object_name, const QString &label) {
            edit = new QLineEdit;
            edit->setObjectName(QLatin1String(object_name));
            xt_form->addRow(label, edit);
        };
        add_edit(xtream_name_input, "xtream_name_input", tr("Name:"));
        add_edit(xtream_user_input, "xtream_user_input", tr("Username:"));
        add_edit(xtream_pass_input, "xtream_pass_input", tr("Password:"));
        xtream_pass_input->setEchoMode(QLineEdit::Password);
        add_edit(xtream_server_input, "xtream_server_input", tr("Server (with port):"));
        add_edit(xtream_epg_url_input, "xtream_epg_url_input", tr("TV Guide URL:"));
        xtream_epg_url_input->setPlaceholderText(tr("Leave empty to auto-detect"));
        xtream_epg_url_input->setEnabled(false);
        xtream_epg_auto_checkbox = new QCheckBox(tr("Auto-detect TV Guide URL"));
        xtream_epg_auto_checkbox->setObjectName(QStringLiteral("xtream_epg_auto_checkbox"));
        xtream_epg_auto_checkbox->setChecked(true);
        xt_form->addRow(QString(), xtream_epg_auto_checkbox);
        xtream_epg_offset_spin = offset_spin(default_offset);
        xtream_epg_offset_spin->setObjectName(QStringLiteral("xtream_epg_offset_spin"));
        xt_form->addRow(tr("TV Guide Offset:"), xtream_epg_offset_spin);
        auto [xt_rows, xt_getter] = rows();
        xt_ua_proxy_getter = xt_getter;
        xt_form->addRow(xt_rows);
        connect(xtream_epg_auto_checkbox, &QCheckBox::toggled, this,
            &AddPlaylistDialog::_toggle_xt_epg_auto);
        // Added second, so its index is 1, the number _handle_accept compares with. A tab inserted
        // before it would make OK read the wrong form.
        tabs->addTab(scroll_page(xt_page), tr("Xtream API"));
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    // OK goes to _handle_accept and not straight to accept(), so the input is checked while the
    // dialog is still open.
    connect(buttons, &QDialogButtonBox::accepted, this, &AddPlaylistDialog::_handle_accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fit_window(this);
}

// The address is only disabled, not cleared, so unchecking the box brings it back. _handle_accept
// stores the text together with epg_auto in either state.
void AddPlaylistDialog::_toggle_epg_auto(bool checked)
{
    epg_url_input->setEnabled(!checked);
}

// Connected only when the Xtream tab was built, so the field exists whenever the signal arrives.
void AddPlaylistDialog::_toggle_xt_epg_auto(bool checked)
{
    xtream_epg_url_input->setEnabled(!checked);
}

// Shows either the address row or the file row. The caption that addRow made is a separate widget
// and would stay on screen if only the field were hidden, hence the labelForField lookup. If no
// form is found, the fields still switch and the captions are left alone.
void AddPlaylistDialog::_toggle_import_mode(bool checked)
{
    auto *form = qobject_cast<QFormLayout *>(url_row->parentWidget()->layout());
    const auto show = [form](QWidget *field, bool visible) {
        field->setVisible(visible);
        if (QWidget *label = form ? form->labelForField(field) : nullptr)
            label->setVisible(visible);
    };
    show(url_row, !checked);
    show(file_row, checked);
}

void AddPlaylistDialog::_choose_file()
{
    const QString path = Prompts::current().get_open_file_name(
        this, tr("Select Playlist File"), home_dir_, tr("M3U Files (*.m3u *.m3u8);;All Files (*)"));
    // No path was chosen: an earlier choice and the name stay as they are.
    if (path.isEmpty())
        return;
    playlist_file_input->setText(path);
    if (trimmed(playlist_name_input).isEmpty()) {
        const QString file = QFileInfo(path).fileName();
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        // Only the last suffix is cut, so "sports.hd.m3u" gives "sports.hd". A dot at position 0
        // does not count: ".m3u" stays whole instead of leaving an empty name.
        playlist_name_input->setText(dot > 0 ? file.left(dot) : file);
    }
}

void AddPlaylistDialog::_handle_accept()
{
    const auto text = [](const QString &s) { return settings::to_std(s); };
    // Only the tab in front is read; whatever was typed in the other one is ignored.
    if (include_xtream_ && tabs->currentIndex() == 1) {
        const QString name = trimmed(xtream_name_input);
        const QString user = trimmed(xtream_user_input);
        const QString pass = trimmed(xtream_pass_input);
        const QString server = trimmed(xtream_server_input);
        // The name may stay empty, as MainWindow::import_playlist then uses the server in its
        // place.
        if (user.isEmpty() || pass.isEmpty() || server.isEmpty()) {
            Prompts::current().warning(
                this, tr("Xtream API"), tr("Username, password, and server are required."));
            return;
        }
        settings::Json r = settings::Json::object();
        r["mode"] = "xtream";
        r["name"] = text(name);
        r["username"] = text(user);
        r["password"] = text(pass);
        r["server"] = text(server);
        r["epg_url"] = text(trimmed(xtream_epg_url_input));
        r["epg_auto"] = xtream_epg_auto_checkbox->isChecked();
        r["epg_offset"] = xtream_epg_offset_spin->value();
        merge(r, xt_ua_proxy_getter());
        result = r;
        accept();
        return;
    }
    const QString name = trimmed(playlist_name_input);
    if (name.isEmpty()) {
        Prompts::current().warning(this, tr("Playlist"), tr("Please enter a playlist name."));
        return;
    }
    settings::Json r = settings::Json::object();
    if (import_file_checkbox->isChecked()) {
        const QString path = trimmed(playlist_file_input);
        if (path.isEmpty()) {
            Prompts::current().warning(this, tr("Playlist"), tr("Please choose a playlist file."));
            return;
        }
        r["mode"] = "file";
        r["name"] = text(name);
        r["value"] = text(path);
    } else {
        const QString url = trimmed(playlist_url_input);
        if (url.isEmpty()) {
            Prompts::current().warning(this, tr("Playlist"), tr("Please enter an M3U URL."));
            return;
        }
        // A path typed here is a file to import, not an address to download.
        if (const std::optional<QString> path = typed_playlist_path(url, home_dir_)) {
            if (!QFileInfo::exists(*path)) {
                Prompts::current().warning(this, tr("Playlist"),
                    tr("There is no playlist file at:") + QLatin1Char('\n') + *path);
                return;
            }
            // A folder, pipe or device is named as such, before anything opens it.
            if (const std::optional<QString> why = sources::playlist_file_refusal(*path)) {
                Prompts::current().warning(this, tr("Playlist"), net::shown_failure(*why));
                return;
            }
            // The mode becomes "file" although the import box is unchecked, so a typed path goes
            // through store_file below just like a browsed one. The value is the path
            // typed_playlist_path gave, not the raw text.
            r["mode"] = "file";
            r["name"] = text(name);
            r["value"] = text(*path);
        } else {
            // Refused here, the form kept, rather than saved to fail at every load.
            if (const std::optional<QString> why = playlist_address_refusal(url, home_dir_)) {
                Prompts::current().warning(this, tr("Playlist"), net::shown_failure(*why));
                return;
            }
            r["mode"] = "url";
            r["name"] = text(name);
            r["value"] = text(url);
        }
    }
    r["epg_url"] = text(trimmed(epg_url_input));
    r["epg_auto"] = epg_auto_checkbox->isChecked();
    r["epg_offset"] = epg_offset_spin->value();
    merge(r, pl_ua_proxy_getter());
    // Runs after the other checks, so a form that is refused copies no file.
    if (r["mode"] == "file" && store_file) {
        const std::optional<QString> stored
            = store_file(settings::to_qstring(r["value"].get<std::string>()), name);
        if (!stored)
            return;
        r["value"] = text(*stored);
    }
    result = r;
    accept();
}

} // namespace dialogs
