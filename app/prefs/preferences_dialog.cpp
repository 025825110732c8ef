/*
 * Builds a tabbed settings dialog from a set of starting values and gives the edited state back as
 * a plain struct through values(). The General, Playlists and Video pages and the active proxy's
 * fields are held in widgets until the owner reads them, and the owner has to connect the OK
 * button itself. The parental PIN, the protected categories and the saved-proxy library work
 * differently: their buttons act through the hooks at once, so Cancel does not undo them. Each of
 * those steps asks its questions first, then updates the configuration, then brings the widgets
 * into line. The proxy test runs on its own thread, shares a cancel flag with the dialog and
 * reports back by signal.
 */
#include "preferences_dialog.h"

#include "app_constants.h"
#include "config_keys.h"
#include "config_values.h"
#include "debug.h"
#include "network_model.h"
#include "playlist_policy.h"
#include "prompts.h"
#include "proxy_test.h"
#include "screen_fit.h"
#include "small_widgets.h"
#include "text_rules.h"
#include "theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using platform::debug_print;

namespace prefs {

namespace {

constexpr int PAGE_MARGIN = 12;
constexpr int MIN_WIDTH = 520;
constexpr int MIN_HEIGHT = 220;
// In hours and applied both ways, so the spin box runs from -24 to 24.
constexpr int EPG_OFFSET_LIMIT = 24;
constexpr int PORT_FIELD_MAX_WIDTH = 100;
constexpr int TEST_RESULT_MIN_WIDTH = 200;
// A floor, not a fixed width: _reload_saved_proxy_combo raises the minimum when a longer entry
// needs it.
constexpr int SAVED_PROXY_COMBO_MIN_WIDTH = 180;
// What a combo box's frame, padding and arrow take from its width.
constexpr int COMBO_CHROME = 48;
constexpr int PROTECTED_LIST_MAX_HEIGHT = 120;
constexpr int LANGUAGE_COMBO_MIN_WIDTH = 120;

// The sort orders of both sort combos: (key, text).
QList<std::pair<QString, QString>> sort_orders()
{
    // The keys become the items' data and come back out of values(), so they must stay the same in
    // every language; just the second text of each pair is translated. tr is called through
    // PreferencesDialog because a free function has no translation context of its own.
    return {
        { QStringLiteral("playlist"), PreferencesDialog::tr("Playlist Order") },
        { QStringLiteral("asc"), PreferencesDialog::tr("A - Z") },
        { QStringLiteral("desc"), PreferencesDialog::tr("Z - A") },
        { QStringLiteral("natural_asc"), PreferencesDialog::tr("Natural A - Z") },
        { QStringLiteral("natural_desc"), PreferencesDialog::tr("Natural Z - A") },
    };
}

// Selects the item whose data equals `value`; none found keeps the first.
void select_data(QComboBox *combo, const QVariant &value)
{
    // findData gives -1 when nothing matches. A combo that has just been filled already stands on
    // its first item, so an unknown stored value ends up there instead of on an empty selection.
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// Fills a combo with the reload policies, the label for the user and the raw key as item data.
// Callers get a widget without a parent; it finds its owner once the page takes over the layout.
QComboBox *reload_combo(const QString &current)
{
    auto *combo = new QComboBox;
    for (const char *key : RELOAD_POLICY_KEYS)
        combo->addItem(
            sources::_reload_option_label(QString::fromLatin1(key)), QString::fromLatin1(key));
    select_data(combo, current);
    return combo;
}

// Works like reload_combo, with the key as data. A `current` that matches no key shows the
// playlist order, because that entry is added first.
QComboBox *sort_combo(const QString &current)
{
    auto *combo = new QComboBox;
    for (const auto &[key, text] : sort_orders())
        combo->addItem(text, key);
    select_data(combo, current);
    return combo;
}

// setLayout makes the page own the layout and adopts the widgets already placed in it. This is why
// the page builders can create their widgets with no parent.
QWidget *page_with_margins(QLayout *layout)
{
    auto *page = new QWidget;
    layout->setContentsMargins(PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN);
    page->setLayout(layout);
    return page;
}

} // namespace

// hooks_ has to be in place before the pages are built: the General page looks for the help hook,
// and the Network page reads the configuration to list the saved proxies. `initial` is read during
// construction and no reference to it is kept in the dialog.
PreferencesDialog::PreferencesDialog(const PrefsInitial &initial, PrefsHooks hooks, QWidget *parent)
    : QDialog(parent)
    , hooks_(std::move(hooks))
    , test_cancel_(std::make_shared<std::atomic<bool>>(false))
{
    setWindowTitle(tr("Preferences"));
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    tabs = new QTabWidget;
    tabs->addTab(scroll_page(_build_general_page(initial)), tr("General"));
    tabs->addTab(scroll_page(_build_playlists_page(initial)), tr("Playlists"));
    tabs->addTab(scroll_page(_build_video_page(initial)), tr("Video"));
    tabs->addTab(scroll_page(_build_security_page(initial)), tr("Security"));
    tabs->addTab(scroll_page(_build_network_page(initial)), tr("Network"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    // The window connects `accepted` to its apply step; Cancel rejects.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PreferencesDialog::~PreferencesDialog()
{
    // A running test is signalled here, not waited for, so closing the dialog does not block on
    // the network. The flag sits behind a shared_ptr handed to the worker, since the dialog's own
    // members are about to go.
    test_cancel_->store(true);
}

// --- General ----------------------------------------------------------------------

QWidget *PreferencesDialog::_build_general_page(const PrefsInitial &initial)
{
    auto *general_layout = new QVBoxLayout;

    auto *startup_group = new QGroupBox(tr("Startup Action"));
    auto *startup_layout = new QVBoxLayout(startup_group);
    startup_none_radio = new QRadioButton(tr("Do nothing"));
    startup_playlist_radio = new QRadioButton(tr("Load last playlist"));
    startup_channel_radio = new QRadioButton(tr("Play last stream"));
    startup_multiview_radio = new QRadioButton(tr("Restore last Multi-View"));
    // The radios end up under the same group box, and Qt makes sibling radio buttons exclusive, so
    // checking one clears the others.
    for (QRadioButton *radio : { startup_none_radio, startup_playlist_radio, startup_channel_radio,
             startup_multiview_radio })
        startup_layout->addWidget(radio);
    // These strings must match the ones values() writes. Anything else, including an empty or
    // unknown action, falls through to "Do nothing" and would come back from values() as "none".
    if (initial.startup_action == QLatin1String("lastPlaylist"))
        startup_playlist_radio->setChecked(true);
    else if (initial.startup_action == QLatin1String("lastChannel"))
        startup_channel_radio->setChecked(true);
    else if (initial.startup_action == QLatin1String("lastMultiView"))
        startup_multiview_radio->setChecked(true);
    else
        startup_none_radio->setChecked(true);
    general_layout->addWidget(startup_group);

    auto *language_group = new QGroupBox(tr("Language"));
    auto *language_layout = new QHBoxLayout(language_group);
    language_combo = new QComboBox;
    language_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    language_combo->setMinimumWidth(LANGUAGE_COMBO_MIN_WIDTH);
    // The name is shown and the code is the data that values() returns. A running language missing
    // from the list leaves the first entry selected.
    for (const auto &[code, name] : initial.languages)
        language_combo->addItem(name, code);
    select_data(language_combo, initial.running_language);
    auto *restart_hint = new QLabel(tr("(Restart required)"));
    restart_hint->setProperty(theme::HINT_PROPERTY, true);
    language_layout->addWidget(language_combo);
    language_layout->addStretch();
    language_layout->addWidget(restart_hint);
    general_layout->addWidget(language_group);

    auto *cleanup_group = new QGroupBox(tr("Maintenance"));
    auto *cleanup_layout = new QVBoxLayout(cleanup_group);
    cleanup_btn = new QPushButton(tr("Cleanup..."));
    cleanup_btn->setToolTip(tr("Remove unused cache files and data"));
    // Closes without the apply step (that belongs to OK); Cleanup follows.
    connect(cleanup_btn, &QPushButton::clicked, this, [this] {
        // Set before accept(), which closes the dialog and emits its signals straight away:
        // whoever reacts to them must already find the request recorded.
        cleanup_requested_ = true;
        accept();
    });
    cleanup_layout->addWidget(cleanup_btn);
    general_layout->addWidget(cleanup_group);
    general_layout->addStretch();

    // The help hook is optional; without it the page is simply built without help dots.
    if (hooks_.add_help_dot) {
        hooks_.add_help_dot(startup_group, QStringLiteral("preferences-general-startup-action"));
        hooks_.add_help_dot(language_group, QStringLiteral("preferences-general-language"));
        hooks_.add_help_dot(cleanup_group, QStringLiteral("preferences-general-maintenance"));
    }
    return page_with_margins(general_layout);
}

// --- Playlists --------------------------------------------------------------------

QWidget *PreferencesDialog::_build_playlists_page(const PrefsInitial &initial)
{
    auto *playlists_form = new QFormLayout;

    user_agent_input = new QLineEdit;
    // The field may stay empty. The placeholder then shows the default agent, but values() still
    // returns the empty text, not the placeholder.
    set_field_text(user_agent_input, initial.user_agent);
    user_agent_input->setPlaceholderText(QString::fromLatin1(DEFAULT_PLAYLIST_USER_AGENT));

    epg_offset_spin = new QSpinBox;
    // The range must come before the value. A new spin box spans 0 to 99, so a stored -3 would be
    // pulled up to 0 if it were set first; with this range -3 stays, and 30 becomes 24.
    epg_offset_spin->setRange(-EPG_OFFSET_LIMIT, EPG_OFFSET_LIMIT);
    epg_offset_spin->setSuffix(QStringLiteral(" h"));
    epg_offset_spin->setValue(initial.epg_offset); // held at the nearer bound

    epg_reload_combo = reload_combo(initial.epg_reload_policy);
    playlist_reload_combo = reload_combo(initial.playlist_reload_policy);
    playlist_reload_combo->setToolTip(tr("How often a cached playlist is re-downloaded. Between "
                                         "refreshes it opens instantly from the cache."));

    rate_combo = new QComboBox;
    // A choice without a label is the unlimited one and gets a translated text here; the others
    // have their text made from the rate itself.
    for (const BackgroundRateChoice &choice : BACKGROUND_RATE_CHOICES)
        rate_combo->addItem(
            choice.label ? rate_choice_text(choice.bytes_per_second) : tr("No limit"),
            qlonglong(choice.bytes_per_second));
    // Stored and searched as qlonglong on both sides, so findData compares equal types; values()
    // reads it back with toLongLong. A rate that is not among the choices shows the first one.
    select_data(rate_combo, qlonglong(initial.background_rate));
    rate_combo->setToolTip(
        tr("How fast playlists and TV guides may download in the background while you are "
           "watching something. It does not affect the picture quality of the stream, and it "
           "never applies when you press Reload yourself."));
    auto *rate_note = new QLabel(tr("Only applies while a channel is playing, so a background "
                                    "download cannot make it stutter. Lower is gentler; No "
                                    "limit is fastest."));
    rate_note->setWordWrap(true);
    rate_note->setProperty(theme::HINT_PROPERTY, true);

    category_sort_combo = sort_combo(initial.category_sort);
    channel_sort_combo = sort_combo(initial.channel_sort);

    playlists_form->addRow(tr("Default User Agent:"), user_agent_input);
    playlists_form->addRow(tr("Default TV Guide Offset:"), epg_offset_spin);
    playlists_form->addRow(tr("TV Guide Reload:"), epg_reload_combo);
    playlists_form->addRow(tr("Playlist Reload:"), playlist_reload_combo);
    playlists_form->addRow(tr("Background Download Speed:"), rate_combo);
    playlists_form->addRow(QString(), rate_note);
    playlists_form->addRow(tr("Category Default Sort:"), category_sort_combo);
    playlists_form->addRow(tr("Channels Default Sort:"), channel_sort_combo);
    return page_with_margins(playlists_form);
}

// --- Video ------------------------------------------------------------------------

QWidget *PreferencesDialog::_build_video_page(const PrefsInitial &initial)
{
    auto *video_form = new QFormLayout;
    deinterlace_checkbox = new QCheckBox(tr("Enable deinterlace filter by default"));
    deinterlace_checkbox->setToolTip(
        tr("When enabled, deinterlacing is automatically applied when playback starts"));
    // deinterlace_changed_ goes true on the first toggle and is not reset, even if the user puts
    // the box back. values() passes it along so that the owner can tell a box that was touched
    // from one that was left alone.
    deinterlace_checkbox->setChecked(initial.deinterlace);
    // Connected after the first state is set, so building never marks it.
    connect(deinterlace_checkbox, &QCheckBox::stateChanged, this,
        [this] { deinterlace_changed_ = true; });
    watermark_checkbox = new QCheckBox(tr("Show watermark"));
    watermark_checkbox->setToolTip(tr("Display a watermark overlay on the video"));
    watermark_checkbox->setChecked(initial.watermark_enabled);
    record_indicator_checkbox = new QCheckBox(tr("Show recording indicator"));
    record_indicator_checkbox->setToolTip(tr("Show a blinking indicator when recording is active"));
    record_indicator_checkbox->setChecked(initial.show_record_indicator);
    video_form->addRow(deinterlace_checkbox);
    video_form->addRow(watermark_checkbox);
    video_form->addRow(record_indicator_checkbox);
    return page_with_margins(video_form);
}

// --- Security ---------------------------------------------------------------------

QWidget *PreferencesDialog::_build_security_page(const PrefsInitial &initial)
{
    auto *security_layout = new QVBoxLayout;
    pin_status_label
        = new QLabel(initial.pin_set ? tr("Parental PIN is set") : tr("Parental PIN is not set"));
    set_pin_btn = new QPushButton(initial.pin_set ? tr("Change PIN") : tr("Set PIN"));
    clear_pin_btn = new QPushButton(tr("Clear PIN"));
    // There is something to clear only while a PIN exists; _set_pin and _clear_pin keep this
    // button in step afterwards.
    clear_pin_btn->setEnabled(initial.pin_set);
    auto *pin_buttons_layout = new QHBoxLayout;
    pin_buttons_layout->addWidget(set_pin_btn);
    pin_buttons_layout->addWidget(clear_pin_btn);
    pin_buttons_layout->addStretch();

    protected_list = new QListWidget;
    protected_list->setMaximumHeight(PROTECTED_LIST_MAX_HEIGHT);
    // Filled once from the starting values. Later removals take out single rows instead of loading
    // the list again.
    protected_list->addItems(initial.protected_categories);
    remove_protection_btn = new QPushButton(tr("Remove protection from selected"));
    remove_protection_btn->setEnabled(false);

    security_layout->addWidget(pin_status_label);
    security_layout->addLayout(pin_buttons_layout);
    security_layout->addSpacing(10);
    security_layout->addWidget(new QLabel(tr("Protected categories:")));
    security_layout->addWidget(protected_list);
    security_layout->addWidget(remove_protection_btn);
    security_layout->addStretch();

    connect(protected_list, &QListWidget::itemSelectionChanged, this,
        &PreferencesDialog::_on_protected_selection_changed);
    connect(set_pin_btn, &QPushButton::clicked, this, &PreferencesDialog::_set_pin);
    connect(clear_pin_btn, &QPushButton::clicked, this, &PreferencesDialog::_clear_pin);
    connect(remove_protection_btn, &QPushButton::clicked, this,
        &PreferencesDialog::_remove_selected_protection);
    return page_with_margins(security_layout);
}

void PreferencesDialog::_on_protected_selection_changed()
{
    // Follows the current row, not the selection, because the current row is what
    // _remove_selected_protection acts on.
    remove_protection_btn->setEnabled(protected_list->currentItem() != nullptr);
}

// Writes nothing to the configuration itself: the hook runs the whole prompt, and a true result is
// taken to mean that a PIN is now set. A missing hook or a false result leaves the labels and
// buttons as they were.
void PreferencesDialog::_set_pin()
{
    if (!hooks_.prompt_set_parental_pin || !hooks_.prompt_set_parental_pin())
        return;
    pin_status_label->setText(tr("Parental PIN is set"));
    set_pin_btn->setText(tr("Change PIN"));
    clear_pin_btn->setEnabled(true);
}

// Needs the current PIN first, and a missing verify hook counts as a refusal. The configuration is
// updated before the widgets, so the page shows the cleared state only after both entries have
// been written.
void PreferencesDialog::_clear_pin()
{
    if (!hooks_.verify_parental_pin
        || !hooks_.verify_parental_pin(tr("Enter current PIN to clear")))
        return;
    hooks_.update_config(QString::fromLatin1(settings::keys::PARENTAL_PIN), "");
    // Cleared along with the PIN, so that no category stays listed as protected when there is no
    // PIN left to open it.
    hooks_.update_config(QString::fromLatin1(settings::keys::PROTECTED_CATEGORIES), Json::array());
    pin_status_label->setText(tr("Parental PIN is not set"));
    set_pin_btn->setText(tr("Set PIN"));
    clear_pin_btn->setEnabled(false);
    protected_list->clear();
    Prompts::current().information(this, tr("PIN Cleared"),
        tr("Parental PIN and all category protections have been removed."));
}

void PreferencesDialog::_remove_selected_protection()
{
    QListWidgetItem *item = protected_list->currentItem();
    if (!item)
        return;
    // The row's name before the PIN box runs its own event loop.
    const QString name = item->text();
    if (!hooks_.verify_parental_pin
        || !hooks_.verify_parental_pin(tr("Enter PIN to remove protection")))
        return;
    // Read afresh from the hook, not gathered from the rows, because the stored list may have
    // changed while the PIN box was open. With A, B and C stored and B picked, A and C are written
    // back.
    QStringList names = hooks_.protected_categories();
    // If the name has already gone from the stored list, nothing is written, but its row is still
    // taken out below.
    if (names.removeOne(name)) {
        Json list = Json::array();
        for (const QString &n : names)
            list.push_back(settings::to_std(n));
        hooks_.update_config(QString::fromLatin1(settings::keys::PROTECTED_CATEGORIES), list);
    }
    // takeItem hands the item over to the caller, so it has to be deleted here or it would leak.
    delete protected_list->takeItem(protected_list->row(item));
}

// --- Network ----------------------------------------------------------------------

QWidget *PreferencesDialog::_build_network_page(const PrefsInitial &initial)
{
    auto *network_form = new QFormLayout;
    auto *proxy_header
        = new QLabel(QStringLiteral("<b>") + tr("HTTP Proxy") + QStringLiteral("</b>"));
    proxy_header->setStyleSheet(QStringLiteral("font-size: 13px; margin-bottom: 4px;"));
    network_form->addRow(proxy_header);

    const Json &proxy = initial.proxy;
    // Set apart from the other proxy fields, which _show_proxy_record fills: that method also
    // serves the saved proxies, and picking one of those must not switch the proxy on or off.
    proxy_enabled_checkbox = new QCheckBox(tr("Enable HTTP proxy for all connections"));
    proxy_enabled_checkbox->setChecked(settings::get_bool(proxy, "enabled"));
    proxy_host_input = new QLineEdit;
    proxy_host_input->setPlaceholderText(
        tr("e.g., 127.0.0.1 or ") + QStringLiteral("proxy.example.com"));
    proxy_port_input = new QLineEdit;
    proxy_port_input->setPlaceholderText(tr("e.g., 8080, 3128"));
    proxy_port_input->setMaximumWidth(PORT_FIELD_MAX_WIDTH);
    proxy_username_input = new QLineEdit;
    proxy_username_input->setPlaceholderText(tr("Optional"));
    proxy_password_input = new QLineEdit;
    proxy_password_input->setPlaceholderText(tr("Optional"));
    proxy_password_input->setEchoMode(QLineEdit::Password);
    _show_proxy_record(proxy);
    // An empty field would read as "no password"; the saved one stays as it
    // is unless a new one is typed.
    if (initial.proxy_password_unknown)
        proxy_password_input->setPlaceholderText(tr("Saved password not available yet"));

    auto *test_row = new QHBoxLayout;
    proxy_test_btn = new QPushButton(tr("Test Connection"));
    // A proxy's refusal is shown whole: the label wraps rather than widen the
    // dialog.
    proxy_test_result = new QLabel;
    proxy_test_result->setWordWrap(true);
    // Its width is the row's, whatever the text: a long one takes lines.
    proxy_test_result->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With the Ignored policy the label's text no longer asks for any width, so this is what keeps
    // the result readable in a narrow row.
    proxy_test_result->setMinimumWidth(TEST_RESULT_MIN_WIDTH);
    test_row->addWidget(proxy_test_btn);
    test_row->addWidget(proxy_test_result, 1);

    // The fields stay enabled with the proxy off: a proxy can be edited,
    // saved and tested before it is switched on.
    connect(proxy_test_btn, &QPushButton::clicked, this, &PreferencesDialog::_test_proxy);

    saved_proxy_combo = new QComboBox;
    saved_proxy_combo->setMinimumWidth(SAVED_PROXY_COMBO_MIN_WIDTH);
    // Connected before the combo is filled. The first fill does not reach the slot because
    // _reload_saved_proxy_combo blocks the combo's signals.
    connect(saved_proxy_combo, &QComboBox::currentIndexChanged, this,
        &PreferencesDialog::_on_saved_proxy_selected);
    saved_proxy_save_btn = new QPushButton(tr("Save"));
    saved_proxy_delete_btn = new QPushButton(tr("Delete"));
    connect(saved_proxy_save_btn, &QPushButton::clicked, this,
        &PreferencesDialog::_save_proxy_to_library);
    connect(saved_proxy_delete_btn, &QPushButton::clicked, this,
        &PreferencesDialog::_delete_saved_proxy);
    auto *saved_proxy_row = new QHBoxLayout;
    saved_proxy_row->addWidget(saved_proxy_combo, 1);
    saved_proxy_row->addWidget(saved_proxy_save_btn);
    saved_proxy_row->addWidget(saved_proxy_delete_btn);
    _reload_saved_proxy_combo();

    network_form->addRow(proxy_enabled_checkbox);
    network_form->addRow(tr("Host:"), proxy_host_input);
    network_form->addRow(tr("Port:"), proxy_port_input);
    network_form->addRow(tr("Username:"), proxy_username_input);
    network_form->addRow(tr("Password:"), proxy_password_input);
    network_form->addRow(test_row);
    network_form->addRow(tr("Saved proxies:"), saved_proxy_row);
    return page_with_margins(network_form);
}

// Puts one proxy record into the four text fields, for the active proxy as well as for a saved
// one. It replaces whatever was typed there and leaves the enable box alone.
void PreferencesDialog::_show_proxy_record(const Json &record)
{
    // JSON numbers arrive as double, and the cast drops any fraction, so 8080.0 shows as "8080". A
    // record with no usable port shows the default one.
    const std::optional<double> port = settings::get_number(record, "port");
    set_field_text(proxy_host_input, settings::get_text(record, "host"));
    set_field_text(proxy_port_input,
        QString::number(port ? qint64(*port) : qint64(network::DEFAULT_PROXY_PORT)));
    set_field_text(proxy_username_input, settings::get_text(record, "username"));
    set_field_text(proxy_password_input, settings::get_text(record, "password"));
}

// Rebuilds the list from the stored library, then selects `select_name`, or stays on the prompt
// when that is empty or not found.
void PreferencesDialog::_reload_saved_proxy_combo(const QString &select_name)
{
    // Clearing, adding the first item and selecting a name all change the current index.
    // Unblocked, each could run _on_saved_proxy_selected and overwrite what the user has typed in
    // the fields.
    const QSignalBlocker block(saved_proxy_combo);
    saved_proxy_combo->clear();
    // The prompt carries no data, so currentData() reads as an empty string. The select, save and
    // delete handlers rely on that to recognise that no proxy is chosen.
    saved_proxy_combo->addItem(tr("Select saved proxy..."));
    for (const QString &name : saved_proxy_names(hooks_.config()))
        saved_proxy_combo->addItem(name, name);
    // As wide as its longest entry: the prompt reads longer in some languages.
    // Measured in the font the style sheet gives it.
    saved_proxy_combo->ensurePolished();
    int widest = 0;
    for (int i = 0; i < saved_proxy_combo->count(); ++i)
        widest = std::max(widest,
            saved_proxy_combo->fontMetrics().horizontalAdvance(saved_proxy_combo->itemText(i)));
    // A longest text of 100 pixels needs 148 and so gets the floor of 180; one of 150 pixels gets
    // 198.
    saved_proxy_combo->setMinimumWidth(
        std::max(SAVED_PROXY_COMBO_MIN_WIDTH, widest + COMBO_CHROME));
    if (!select_name.isEmpty())
        select_data(saved_proxy_combo, select_name);
}

// Copies the chosen record into the fields. This changes the form alone; the active proxy is not
// stored until the owner applies values().
void PreferencesDialog::_on_saved_proxy_selected(int)
{
    const QString name = saved_proxy_combo->currentData().toString();
    if (name.isEmpty())
        return;
    // Kept in a named variable because cfg points into it. A name that is no longer in the
    // library, or whose entry is not an object, leaves the fields untouched.
    const Json lib = saved_proxies(hooks_.config());
    const Json *cfg = settings::find_value(lib, settings::to_std(name));
    if (!cfg || !cfg->is_object())
        return;
    // The hint about an unavailable password concerned the active proxy; the field now shows the
    // picked record, so the normal hint returns.
    proxy_password_input->setPlaceholderText(tr("Optional"));
    _show_proxy_record(*cfg);
}

// Stores the fields under a name as a library entry. Host and port are checked before the name is
// asked for, so the user is not asked to name something that cannot be saved.
void PreferencesDialog::_save_proxy_to_library()
{
    Prompts &prompts = Prompts::current();
    const QString host = textrules::strip(proxy_host_input->text());
    if (host.isEmpty()) {
        prompts.warning(this, tr("Saved Proxies"), tr("Host is required to save a proxy."));
        return;
    }
    const std::optional<long long> port = library_proxy_port(proxy_port_input->text());
    if (!port) {
        prompts.warning(this, tr("Saved Proxies"), tr("Invalid port."));
        return;
    }
    // Copied before the name box runs its own event loop.
    const QString username = proxy_username_input->text();
    const QString password = proxy_password_input->text();
    // The selected entry's name is offered as the default, which makes updating it a matter of
    // confirming the box. With the prompt selected the default is empty.
    const QString default_name = saved_proxy_combo->currentData().toString();
    bool ok = false;
    const QString answer
        = prompts.get_text(this, tr("Save Proxy"), tr("Proxy name:"), default_name, &ok);
    if (!ok)
        return;
    const QString name = textrules::strip(answer);
    if (name.isEmpty())
        return;
    // Read after the name box has closed, so that library changes made while it was open are not
    // lost when the whole object is written back.
    Json lib = saved_proxies(hooks_.config());
    // Asks only when another entry would be replaced. With "Home" selected, answering "Home"
    // updates it straight away, while answering "Work" asks first if "Work" already exists.
    if (lib.contains(settings::to_std(name)) && name != default_name) {
        const auto reply = prompts.question(this, tr("Overwrite?"),
            tr("A proxy named \"%1\" already exists. Overwrite it?").arg(name));
        if (reply != QMessageBox::Yes)
            return;
    }
    lib[settings::to_std(name)] = saved_proxy_record(host, *port, username, password);
    hooks_.update_config(QString::fromLatin1(settings::keys::SAVED_PROXIES), lib);
    // Selects the new entry with signals blocked, so the fields keep exactly what the user typed.
    _reload_saved_proxy_combo(name);
}

void PreferencesDialog::_delete_saved_proxy()
{
    Prompts &prompts = Prompts::current();
    const QString name = saved_proxy_combo->currentData().toString();
    if (name.isEmpty()) {
        prompts.information(this, tr("Saved Proxies"), tr("Select a saved proxy to delete."));
        return;
    }
    const auto reply
        = prompts.question(this, tr("Delete Proxy"), tr("Delete saved proxy \"%1\"?").arg(name));
    if (reply != QMessageBox::Yes)
        return;
    Json lib = saved_proxies(hooks_.config());
    // Written back only if something was erased. The references to the name are stripped either
    // way, which also tidies up when the entry itself had already gone.
    if (lib.erase(settings::to_std(name)) > 0)
        hooks_.update_config(QString::fromLatin1(settings::keys::SAVED_PROXIES), lib);
    hooks_.strip_saved_proxy_references(name);
    // Returns to the prompt. The proxy fields keep their text, since the selection signal is
    // blocked.
    _reload_saved_proxy_combo();
}

// Tests what is in the fields now, saved or not, and whether or not the proxy is enabled. Bad
// input is reported in the result label, without a message box and without starting a worker.
void PreferencesDialog::_test_proxy()
{
    set_status_text(proxy_test_result, tr("Testing..."));
    // Drops the colour of the previous result, so "Testing..." does not appear as a success or an
    // error.
    proxy_test_result->setStyleSheet(QString());
    const QString host = textrules::strip(proxy_host_input->text());
    // The port is checked before the host, so when both are wrong the port is what gets reported.
    const std::optional<long long> port = library_proxy_port(proxy_port_input->text());
    if (!port) {
        _show_test_outcome({ false, tr("Invalid port"), QString() });
        return;
    }
    if (host.isEmpty()) {
        _show_test_outcome({ false, tr("Host required"), QString() });
        return;
    }
    // Holds its own copies of the field values, so edits made during the test do not alter this
    // request.
    ProxyTestRequest request;
    request.host = host;
    request.port = int(*port);
    request.username = textrules::strip(proxy_username_input->text());
    request.password = proxy_password_input->text();
    request.endpoint = ProxyTestEndpoint::current();
    debug_print(QStringLiteral("[Proxy] Testing connection via http://") + host + QLatin1Char(':')
        + QString::number(*port));

    // The worker is not the dialog's child: it ends by itself, and its
    // result reaches the label only while the dialog still exists.
    proxy_test_btn->setEnabled(false);
    auto *worker = new ProxyTestThread(request, test_cancel_);
    // The button was disabled above so that one test runs at a time, and this is where it comes
    // back. With `this` as context, an outcome emitted from the worker's thread is queued to the
    // dialog's thread, where widgets may be touched.
    connect(worker, &ProxyTestThread::tested, this, [this](const ProxyTestOutcome &outcome) {
        proxy_test_btn->setEnabled(true);
        _show_test_outcome(outcome);
    });
    // The worker has no parent, so nothing else would delete it; deleteLater runs once its thread
    // has finished.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

// The one place where a result is displayed, for early refusals and for finished tests. Text and
// style are set before the height is measured, because both can affect how many lines the label
// needs.
void PreferencesDialog::_show_test_outcome(const ProxyTestOutcome &outcome)
{
    set_status_text(proxy_test_result, outcome.text, outcome.full);
    proxy_test_result->setStyleSheet(QString::fromLatin1(outcome.ok ? OK_STYLE : ERROR_STYLE));
    // The scrolled page lays its rows out at their one-line height: the
    // lines a long result wraps into take their room here.
    proxy_test_result->setMinimumHeight(
        proxy_test_result->heightForWidth(proxy_test_result->width()));
    if (!outcome.log.isEmpty())
        debug_print(outcome.log);
}

// --- values -----------------------------------------------------------------------

PrefsValues PreferencesDialog::values() const
{
    // Reads the widgets without changing or checking anything: host, port and user name come back
    // as typed, the port as text, so trimming and validation are left to the caller. Combos give
    // their item data, not the translated label.
    PrefsValues v;
    // The reverse of the mapping in _build_general_page; a new startup action has to be added in
    // both places.
    if (startup_channel_radio->isChecked())
        v.startup_action = QStringLiteral("lastChannel");
    else if (startup_playlist_radio->isChecked())
        v.startup_action = QStringLiteral("lastPlaylist");
    else if (startup_multiview_radio->isChecked())
        v.startup_action = QStringLiteral("lastMultiView");
    else
        v.startup_action = QStringLiteral("none");
    v.language = language_combo->currentData().toString();
    v.user_agent = user_agent_input->text();
    v.epg_offset = epg_offset_spin->value();
    v.epg_reload_policy = epg_reload_combo->currentData().toString();
    v.playlist_reload_policy = playlist_reload_combo->currentData().toString();
    v.background_rate = rate_combo->currentData().toLongLong();
    v.category_sort = category_sort_combo->currentData().toString();
    v.channel_sort = channel_sort_combo->currentData().toString();
    v.deinterlace = deinterlace_checkbox->isChecked();
    v.deinterlace_changed = deinterlace_changed_;
    v.watermark_enabled = watermark_checkbox->isChecked();
    v.show_record_indicator = record_indicator_checkbox->isChecked();
    v.proxy_enabled = proxy_enabled_checkbox->isChecked();
    v.proxy_host = proxy_host_input->text();
    v.proxy_port = proxy_port_input->text();
    v.proxy_username = proxy_username_input->text();
    v.proxy_password = proxy_password_input->text();
    return v;
}

} // namespace prefs
