/*
 * Lets the user pick one channel from the current list, a saved playlist or an Xtream account, and
 * sends its URL, name and logo out through channel_selected. A source change either fills the tree
 * directly from the given channels or starts a loader thread, whose result handler stores the
 * channels and rebuilds the tree; an Xtream source first loads categories, then the streams of the
 * chosen one. The _loading flag spans that whole path, and a handler has to clear it before
 * another load can start. Protected categories stay closed until the unlock hook agrees, and stay
 * open for the rest of the dialog's life. The chosen source is handed back on selection so that a
 * later dialog can start from it.
 */
#include "channel_picker_dialog.h"

#include "translations.h"

#include "channel_picker_loader.h"
#include "config_names.h"
#include "config_values.h"
#include "debug.h"
#include "failure_text.h"
#include "json_variant.h"
#include "screen_fit.h"
#include "text_rules.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Holds the Channel itself on channel rows and an invalid value on category and locked rows, which
// is how the selection and double-click handlers tell them apart.
constexpr int ChannelRole = Qt::UserRole;
// A locked category row: the category's name.
constexpr int LockedRole = Qt::UserRole + 1;
// A category name in the Xtream category selector.
constexpr int CategoryNameRole = Qt::UserRole + 1;
// Display decoration only: lock checks work on the plain category name kept in a data role, not on
// the text that carries this mark.
const QString LOCK_MARK = QStringLiteral("🔒 ");

// Removes all trailing slashes, so "host//" becomes "host" and a text made of slashes alone
// becomes empty, which the credential check then treats as no server.
QString strip_slashes(QString s)
{
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

// The entry data of the source selector: (type, name); name null for the
// current list.
QVariant source_ref(const QString &type, const QVariant &name)
{
    // Readers of this entry check for exactly two elements. An invalid name differs from an empty
    // one, and the comparison with the saved source relies on that.
    return QVariantList { type, name };
}

// A text id equals only the same text, a number only the same number.
bool same_id(const QVariant &a, const QVariant &b)
{
    // The text "12" and the number 12 therefore do not match, while the numbers 12 and 12.0 do.
    const bool a_text = a.typeId() == QMetaType::QString, b_text = b.typeId() == QMetaType::QString;
    if (a_text != b_text)
        return false;
    return a_text ? a.toString() == b.toString() : a.toDouble() == b.toDouble();
}
} // namespace

// Builds the widgets from top to bottom, then fills the source list and leaves the first load to a
// timer. The signals are connected before the source list is filled, so the filling has to block
// them itself.
ChannelPickerDialog::ChannelPickerDialog(const PickerSources &src, QWidget *parent)
    : QDialog(parent)
    , sources(src)
{
    setWindowTitle(tr("Select Channel"));
    setMinimumSize(500, 600);
    resize(550, 650);
    auto *layout = new QVBoxLayout(this);

    header = new QLabel(QStringLiteral("<b>") + tr("Select a channel") + QStringLiteral("</b>"));
    layout->addWidget(header);

    auto *source_row = new QHBoxLayout;
    source_row->addWidget(new QLabel(tr("Source:")));
    source_combo = new QComboBox;
    source_row->addWidget(source_combo, 1);
    layout->addLayout(source_row);
    connect(source_combo, &QComboBox::currentIndexChanged, this,
        &ChannelPickerDialog::_on_source_changed);

    category_layout = new QHBoxLayout;
    category_label = new QLabel(tr("Category:"));
    category_combo = new QComboBox;
    category_layout->addWidget(category_label);
    category_layout->addWidget(category_combo, 1);
    // The selector stays hidden until an Xtream source has delivered its categories; the other
    // sources have no use for it.
    category_label->hide();
    category_combo->hide();
    layout->addLayout(category_layout);
    connect(category_combo, &QComboBox::currentIndexChanged, this,
        &ChannelPickerDialog::_on_category_changed);

    auto *search_row = new QHBoxLayout;
    search_row->addWidget(new QLabel(tr("Search:")));
    search_input = new QLineEdit;
    search_input->setPlaceholderText(tr("Type to filter channels..."));
    search_row->addWidget(search_input);
    layout->addLayout(search_row);
    connect(search_input, &QLineEdit::textChanged, this, &ChannelPickerDialog::_filter_channels);

    status_label = new QLabel;
    status_label->setStyleSheet(QStringLiteral("color: #888; font-style: italic;"));
    layout->addWidget(status_label);

    tree = new QTreeWidget;
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setIndentation(20);
    layout->addWidget(tree);
    connect(
        tree, &QTreeWidget::itemDoubleClicked, this, &ChannelPickerDialog::_on_item_double_clicked);
    connect(tree, &QTreeWidget::itemSelectionChanged, this,
        &ChannelPickerDialog::_on_selection_changed);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_btn = new QPushButton(tr("Cancel"));
    connect(cancel_btn, &QPushButton::clicked, this, &ChannelPickerDialog::reject);
    buttons->addWidget(cancel_btn);
    select_btn = new QPushButton(tr("Select"));
    // Nothing is selected yet; _on_selection_changed enables the button once a channel row is
    // highlighted.
    select_btn->setEnabled(false);
    // Enter and Return choose the highlighted channel; Cancel, first in the
    // row, would otherwise take them.
    cancel_btn->setAutoDefault(false);
    select_btn->setDefault(true);
    connect(select_btn, &QPushButton::clicked, this, &ChannelPickerDialog::_on_select);
    buttons->addWidget(select_btn);
    layout->addLayout(buttons);

    _create_loading_overlay();
    _populate_sources();
    fit_window(this);
    // The delay lets the constructor finish and the event loop start, so the dialog can appear
    // before loading begins. With this dialog as context, the timer does nothing if the dialog is
    // destroyed first.
    QTimer::singleShot(50, this, &ChannelPickerDialog::_load_initial_source);
}

ChannelPickerDialog::~ChannelPickerDialog()
{
    _cleanup_thread();
}

// The overlay is a child of the dialog but in none of its layouts, so its geometry has to be set
// by hand, both when it is shown and when the dialog is resized.
void ChannelPickerDialog::_create_loading_overlay()
{
    loading_overlay = new QWidget(this);
    loading_overlay->setStyleSheet(
        QStringLiteral("QWidget { background-color: rgba(0, 0, 0, 150); }"));
    loading_overlay->hide();
    auto *l = new QVBoxLayout(loading_overlay);
    l->setAlignment(Qt::AlignCenter);
    loading_label = new QLabel(tr("Loading..."));
    loading_label->setAlignment(Qt::AlignCenter);
    loading_label->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-size: 16px; font-weight: bold; "
        "background-color: rgba(50, 50, 50, 200); padding: 20px 40px; border-radius: 10px; }"));
    l->addWidget(loading_label);
}

// Covers the dialog and disables the inputs for the length of a load; _hide_loading is its
// counterpart and has to follow on success and on failure alike.
void ChannelPickerDialog::_show_loading(const QString &message)
{
    loading_label->setText(message.isEmpty() ? tr("Loading...") : message);
    loading_overlay->setGeometry(rect());
    loading_overlay->raise();
    loading_overlay->show();
    // The inputs are disabled as well as covered, since the keyboard could still reach them under
    // the overlay. Cancel is left out, so a slow load can be abandoned.
    for (QWidget *w : { static_cast<QWidget *>(source_combo),
             static_cast<QWidget *>(category_combo), static_cast<QWidget *>(search_input),
             static_cast<QWidget *>(tree), static_cast<QWidget *>(select_btn) })
        w->setEnabled(false);
    // The overlay is painted once before the work that follows; input stays
    // excluded from this pass, so no handler of the user's runs inside it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Select is not enabled again here: that depends on a channel being selected, which
// _on_selection_changed decides after the tree has been refilled.
void ChannelPickerDialog::_hide_loading()
{
    loading_overlay->hide();
    for (QWidget *w :
        { static_cast<QWidget *>(source_combo), static_cast<QWidget *>(category_combo),
            static_cast<QWidget *>(search_input), static_cast<QWidget *>(tree) })
        w->setEnabled(true);
}

void ChannelPickerDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // A resize can arrive before the overlay has been created, hence the check.
    if (loading_overlay)
        loading_overlay->setGeometry(rect());
}

void ChannelPickerDialog::_populate_sources()
{
    // The first entry added to an empty combo box moves its index from -1 to 0; unblocked, that
    // would start a load in the middle of filling.
    const QSignalBlocker block(source_combo);
    source_combo->clear();
    if (!sources.current_channels.isEmpty()) {
        const QString name
            = sources.current_name.isEmpty() ? tr("Current Playlist") : sources.current_name;
        source_combo->addItem(tr("Current: {name}").replace(QStringLiteral("{name}"), name),
            source_ref(QStringLiteral("current"), QVariant()));
    }
    if (sources.saved_playlists.is_object()) {
        QStringList names = settings::shown_names(sources.saved_playlists);
        // Sorted by code point, the same order the category groups of the tree use.
        std::sort(names.begin(), names.end(), textrules::codepoint_less);
        for (const QString &n : names)
            source_combo->addItem(tr("Playlist: {name}").replace(QStringLiteral("{name}"), n),
                source_ref(QStringLiteral("playlist"), n));
    }
    if (sources.accounts.is_array()) {
        for (const settings::Json &acc : sources.accounts) {
            QString data_name = settings::get_text(acc, "name");
            QString shown = data_name;
            if (data_name.isEmpty())
                data_name = shown = settings::get_text(acc, "server");
            if (data_name.isEmpty()) {
                data_name = QStringLiteral("Account");
                shown = tr("Account");
            }
            source_combo->addItem(tr("Xtream API: {name}").replace(QStringLiteral("{name}"), shown),
                source_ref(QStringLiteral("xtream"), data_name));
        }
    }
    status_label->setText(source_combo->count() > 0 ? tr("Select a source to load channels...")
                                                    : tr("No playlists or accounts configured."));
}

// Restores the source saved by the last selection, or falls back to the first entry when nothing
// was saved or the saved source is no longer listed.
void ChannelPickerDialog::_load_initial_source()
{
    if (source_combo->count() == 0)
        return;
    const settings::Json &last = sources.last_source;
    if (last.is_object() && !last.empty()) {
        const settings::Json *t = settings::find_value(last, "type");
        const settings::Json *n = settings::find_value(last, "name");
        const QString type
            = t && t->is_string() ? settings::to_qstring(t->get<std::string>()) : QString();
        // A null or missing name stays invalid, which matches the "current" entry, whose name is
        // invalid too.
        const QVariant name = n && n->is_string()
            ? QVariant(settings::to_qstring(n->get<std::string>()))
            : QVariant();
        for (int i = 0; i < source_combo->count(); ++i) {
            const QVariantList ref = source_combo->itemData(i).toList();
            if (ref.size() != 2 || ref[0].toString() != type || !t)
                continue;
            // Validity is compared before the text, because an invalid name and an empty one both
            // read as an empty string.
            if (ref[1].isValid() != name.isValid() || ref[1].toString() != name.toString())
                continue;
            source_combo->setCurrentIndex(i);
            // Setting the index emits nothing when entry i is already the current one, as entry 0
            // is after filling, so the handler is called directly too. If the signal did start a
            // loader, _loading makes this second call return at once.
            _on_source_changed(i);
            if (type == QLatin1String("xtream")) {
                const settings::Json *c = settings::find_value(last, "category_id");
                // The category can't be chosen yet, as its list is still on the way; the id is
                // parked here and used by _on_categories_loaded.
                _pending_category_id = c ? settings::to_variant(*c) : QVariant();
            }
            return;
        }
    }
    _on_source_changed(0);
}

// Resets everything that belongs to the previous source, then loads the new one. The "current"
// branch finishes on the spot and clears _loading itself; the two loader branches leave that to
// their early exits and result handlers.
void ChannelPickerDialog::_on_source_changed(int index)
{
    // The index is -1 when the combo box has no current entry. A change during a running load is
    // dropped, so two loaders never feed the same tree.
    if (index < 0 || _loading)
        return;
    const QVariantList ref = source_combo->currentData().toList();
    if (ref.size() != 2)
        return;
    _loading = true;
    const QString type = ref[0].toString();
    current_source_type = type;
    current_channels.clear();
    tree->clear();
    // Clearing a non-empty search field runs _filter_channels at once. The source type is already
    // set and the channel list already empty by then, so that run leaves an empty tree instead of
    // bringing back the old channels.
    search_input->clear();
    category_label->hide();
    category_combo->hide();
    if (type == QLatin1String("current")) {
        _show_loading(tr("Loading channels..."));
        current_channels = sources.current_channels;
        _populate_tree();
        status_label->setText(_channels_text(current_channels.size(), false));
        _hide_loading();
        _loading = false;
    } else if (type == QLatin1String("playlist")) {
        _load_m3u_playlist(ref[1].toString());
    } else if (type == QLatin1String("xtream")) {
        _load_xtream_categories(ref[1].toString());
    } else {
        _loading = false;
    }
}

// Looks the text up by its source string, so callers wrap the literal in QT_TR_NOOP to have it
// collected for translation. The number goes in after the lookup, with its digits grouped.
QString ChannelPickerDialog::_count_text(const char *text, qsizetype n) const
{
    return tr(text).replace(QStringLiteral("%d"), translations::group_digits(n));
}

// A count of zero gets a sentence of its own, worded for a category or for a playlist.
QString ChannelPickerDialog::_channels_text(qsizetype n, bool category) const
{
    if (n > 0)
        return _count_text(QT_TR_NOOP("%d channels"), n);
    return category ? tr("This category has no channels.") : tr("This playlist has no channels.");
}

// Callers connect their result handlers first, since the thread may deliver as soon as it has
// started.
void ChannelPickerDialog::_start_loader(ChannelPickerLoadThread *loader)
{
    // A loader is never deleted while it runs: it goes when its thread ends,
    // also after the dialog stopped waiting for it.
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    // Kept so that _cleanup_thread can stop the loader. The result handlers reset it to null,
    // because the thread object deletes itself and the pointer would otherwise dangle.
    _load_thread = loader;
    loader->start();
}

// Each early exit has to clear _loading, which _on_source_changed has already set; otherwise no
// source could be loaded any more.
void ChannelPickerDialog::_load_m3u_playlist(const QString &playlist_name)
{
    const settings::Json *entry = sources.saved_playlists.is_object()
        ? settings::find_value(sources.saved_playlists, settings::to_std(playlist_name))
        : nullptr;
    if (!entry || !settings::truth(*entry)) {
        status_label->setText(tr("Playlist not found."));
        _loading = false;
        return;
    }
    // The hook turns the saved entry into a path or URL; without a hook the source counts as empty
    // and the load ends here.
    const QString source = sources.entry_source ? sources.entry_source(*entry) : QString();
    if (source.isEmpty()) {
        status_label->setText(tr("No source URL for playlist."));
        _loading = false;
        return;
    }
    _show_loading(tr("Loading playlist:") + QStringLiteral("\n") + playlist_name);
    // Whatever exists on disk is read as a file. Anything else, including the path of a file that
    // has since been removed, is handed to the loader as a URL.
    const QString type
        = QFileInfo::exists(source) ? QStringLiteral("m3u_file") : QStringLiteral("m3u_url");
    auto *loader = new ChannelPickerLoadThread(type, source);
    connect(loader, &ChannelPickerLoadThread::finished_loading, this,
        &ChannelPickerDialog::_on_channels_loaded);
    connect(loader, &ChannelPickerLoadThread::error_occurred, this,
        &ChannelPickerDialog::_on_load_error);
    _start_loader(loader);
}

// The channels have to be stored before the tree is built, as _populate_tree reads them from the
// member.
void ChannelPickerDialog::_on_channels_loaded(const ChannelList &channels)
{
    current_channels = channels;
    _populate_tree();
    status_label->setText(_channels_text(channels.size(), false));
    _hide_loading();
    _loading = false;
    _load_thread = nullptr;
}

// Shared by all three kinds of load, so it undoes what they have in common: the overlay, the
// _loading flag and the thread pointer. The status line shows the error as net::shown_failure
// words it, while the debug output gets it unchanged.
void ChannelPickerDialog::_on_load_error(const QString &error)
{
    status_label->setText(tr("Error:") + QStringLiteral(" ") + net::shown_failure(error));
    platform::debug_print(QStringLiteral("[ChannelPicker] Load error: ") + error);
    // A category list that never came leaves no selector behind.
    category_combo->blockSignals(false);
    _hide_loading();
    _loading = false;
    _load_thread = nullptr;
}

void ChannelPickerDialog::_load_xtream_categories(const QString &account_name)
{
    std::optional<settings::Json> account;
    // With several accounts of the same name the first one wins.
    if (sources.accounts.is_array())
        for (const settings::Json &acc : sources.accounts)
            if (settings::get_text(acc, "name") == account_name) {
                account = acc;
                break;
            }
    if (!account) {
        status_label->setText(tr("Account not found."));
        _loading = false;
        return;
    }
    // The copy outlives this call because _load_xtream_streams needs the same account again for
    // the chosen category.
    xtream_account = account;
    if (strip_slashes(settings::get_text(*account, "server")).isEmpty()
        || settings::get_text(*account, "username").isEmpty()
        || settings::get_text(*account, "password").isEmpty()) {
        status_label->setText(tr("Invalid account credentials."));
        _loading = false;
        return;
    }
    _show_loading(tr("Loading categories:") + QStringLiteral("\n") + account_name);
    auto *loader
        = new ChannelPickerLoadThread(QStringLiteral("xtream_categories"), QString(), *account);
    connect(loader, &ChannelPickerLoadThread::categories_loaded, this,
        &ChannelPickerDialog::_on_categories_loaded);
    connect(loader, &ChannelPickerLoadThread::error_occurred, this,
        &ChannelPickerDialog::_on_load_error);
    _start_loader(loader);
}

// Fills the category selector, ends the load, and then reopens the category remembered from the
// last selection if it is still in the list.
void ChannelPickerDialog::_on_categories_loaded(const QVariantList &categories)
{
    xtream_categories = categories;
    category_label->show();
    category_combo->show();
    {
        // Without the block, adding the first row would already run _on_category_changed.
        const QSignalBlocker block(category_combo);
        category_combo->clear();
        // Row 0 is a prompt with an invalid id, which is why _on_category_changed loads nothing
        // for index 0.
        category_combo->addItem(tr("-- Select a category --"), QVariant());
        for (const QVariant &c : categories) {
            const QVariantMap m = c.toMap();
            const QVariant name = m.value(QStringLiteral("category_name"));
            const QString text
                = name.typeId() == QMetaType::QString ? name.toString() : tr("Unknown");
            // A name that isn't text shows as "Unknown" but is stored as empty, and an empty name
            // is never locked.
            const QString raw = name.typeId() == QMetaType::QString ? name.toString() : QString();
            category_combo->addItem(
                _locked(raw) ? LOCK_MARK + text : text, m.value(QStringLiteral("category_id")));
            // The plain name is stored next to the id because the visible text may be translated
            // or carry the lock mark, and the PIN check needs the name itself.
            category_combo->setItemData(category_combo->count() - 1, raw, CategoryNameRole);
        }
    }
    status_label->setText(
        _count_text(QT_TR_NOOP("%d categories. Select one to see channels."), categories.size()));
    search_input->setPlaceholderText(tr("Search within category..."));
    _hide_loading();
    // This has to come before the remembered category is selected, since _on_category_changed
    // refuses to load while the flag is set.
    _loading = false;
    _load_thread = nullptr;
    if (_pending_category_id.isValid()) {
        const QVariant wanted = _pending_category_id;
        // Cleared before use, so the remembered category is applied once and not again when
        // another account is opened.
        _pending_category_id = QVariant();
        for (int i = 0; i < category_combo->count(); ++i) {
            const QVariant data = category_combo->itemData(i);
            if (data.isValid() && same_id(data, wanted)) {
                category_combo->setCurrentIndex(i);
                _on_category_changed(i);
                break;
            }
        }
    }
}

// Loads the chosen category's streams, after the PIN if it is protected. The prompt row just
// empties the tree.
void ChannelPickerDialog::_on_category_changed(int index)
{
    if (index <= 0 || _loading) {
        tree->clear();
        current_channels.clear();
        return;
    }
    const QVariant id = category_combo->currentData();
    if (!id.isValid())
        return;
    // A protected category opens with the PIN, as in the channel list.
    if (!_open_locked(category_combo->itemData(index, CategoryNameRole).toString())) {
        // A refused PIN puts the selector back on the prompt row. The block keeps that from
        // running this handler again, so the tree is emptied here.
        const QSignalBlocker block(category_combo);
        category_combo->setCurrentIndex(0);
        tree->clear();
        current_channels.clear();
        return;
    }
    // Set after the PIN check, so _save_last_source can't record a category that was refused.
    xtream_category_id = id;
    _load_xtream_streams(id);
}

void ChannelPickerDialog::_load_xtream_streams(const QVariant &category_id)
{
    // The account is stored by _load_xtream_categories, so streams can't be asked for before an
    // account was opened.
    if (!xtream_account)
        return;
    _loading = true;
    _show_loading(tr("Loading channels:") + QStringLiteral("\n") + category_combo->currentText());
    auto *loader = new ChannelPickerLoadThread(QStringLiteral("xtream_streams"), QString(),
        *xtream_account, settings::from_variant(category_id));
    connect(loader, &ChannelPickerLoadThread::finished_loading, this,
        &ChannelPickerDialog::_on_xtream_streams_loaded);
    connect(loader, &ChannelPickerLoadThread::error_occurred, this,
        &ChannelPickerDialog::_on_load_error);
    _start_loader(loader);
}

// The streams belong to the one category chosen in the selector, so they are listed flat instead
// of grouped.
void ChannelPickerDialog::_on_xtream_streams_loaded(const ChannelList &channels)
{
    current_channels = channels;
    _populate_tree(QString(), false);
    status_label->setText(_channels_text(channels.size(), true));
    _hide_loading();
    _loading = false;
    _load_thread = nullptr;
}

// Rebuilds the tree from current_channels, either as category groups or as a flat list. An empty
// filter matches everything, and both sides of the comparison go through textrules::lower_key.
void ChannelPickerDialog::_populate_tree(const QString &filter_text, bool group_by_category)
{
    // Cleared before the check for an empty list, so that a source without channels leaves no old
    // rows behind.
    tree->clear();
    const QString key = textrules::lower_key(filter_text);
    if (current_channels.isEmpty())
        return;
    auto channel_item = [](const Channel &ch) {
        auto *item = new QTreeWidgetItem(QStringList { ch.name().value_or(QString()) });
        // The row carries the channel as a value, so choosing it needs no index into
        // current_channels.
        item->setData(0, ChannelRole, QVariant::fromValue(ch));
        return item;
    };
    if (group_by_category && current_source_type != QStringLiteral("xtream")) {
        const QString uncategorized = tr("Uncategorized");
        QMap<QString, QList<int>> groups; // ordered below by code point
        QStringList order;
        for (int i = 0; i < current_channels.size(); ++i) {
            const Channel &ch = current_channels[i];
            QString group = ch.category().value_or(QString());
            if (group.isEmpty())
                group = uncategorized;
            // The group is recorded even if none of its channels match the filter, because locked
            // rows and the group count below depend on the full set of categories.
            if (!groups.contains(group)) {
                groups.insert(group, {});
                order << group;
            }
            // A hit on the category name brings in all its channels: "news" lists the whole News
            // group, whatever its channels are called.
            if (key.isEmpty() || textrules::lower_key(ch.name().value_or(QString())).contains(key)
                || textrules::lower_key(group).contains(key))
                groups[group].append(i);
        }
        std::sort(order.begin(), order.end(), textrules::codepoint_less);
        // Counted over all categories, not just the matching ones: with three the groups open
        // expanded, with four they start collapsed unless a filter is typed.
        const bool few = order.size() <= 3;
        for (const QString &g : std::as_const(order)) {
            const QList<int> &members = groups[g];
            // A protected category shows as one locked row whose channels
            // stay hidden (also from the search) until the PIN opens it.
            if (g != uncategorized && _locked(g)) {
                // The row answers to its own name alone, so a search that hits a hidden channel
                // doesn't reveal it.
                if (key.isEmpty() || textrules::lower_key(g).contains(key)) {
                    auto *locked = new QTreeWidgetItem(QStringList { LOCK_MARK + g });
                    locked->setData(0, ChannelRole, QVariant());
                    locked->setData(0, LockedRole, g);
                    tree->addTopLevelItem(locked);
                }
                continue;
            }
            if (members.isEmpty())
                continue;
            // Reads like "News (12)", where the number counts the channels that pass the filter.
            // _on_item_double_clicked finds an opened group by this form, so the two have to
            // change together.
            auto *cat = new QTreeWidgetItem(QStringList {
                g + QStringLiteral(" (") + QString::number(members.size()) + QStringLiteral(")") });
            cat->setData(0, ChannelRole, QVariant());
            for (int i : members)
                cat->addChild(channel_item(current_channels[i]));
            tree->addTopLevelItem(cat);
            cat->setExpanded(!filter_text.isEmpty() || few);
        }
        return;
    }
    // The flat list compares channel names only and leaves out channels of locked categories
    // without showing a row for them.
    for (const Channel &ch : std::as_const(current_channels))
        if ((key.isEmpty() || textrules::lower_key(ch.name().value_or(QString())).contains(key))
            && !_locked(ch.category().value_or(QString())))
            tree->addTopLevelItem(channel_item(ch));
}

void ChannelPickerDialog::_filter_channels(const QString &text)
{
    _populate_tree(text, current_source_type != QStringLiteral("xtream"));
}

// Keeps selected_channel and the Select button in step: category and locked rows hold no Channel,
// so highlighting one clears the choice and disables the button.
void ChannelPickerDialog::_on_selection_changed()
{
    const QList<QTreeWidgetItem *> items = tree->selectedItems();
    if (items.isEmpty()) {
        selected_channel.reset();
        select_btn->setEnabled(false);
        return;
    }
    const QVariant data = items.first()->data(0, ChannelRole);
    if (data.canConvert<Channel>() && data.isValid())
        selected_channel = data.value<Channel>();
    else
        selected_channel.reset();
    select_btn->setEnabled(selected_channel.has_value());
}

// A category is locked if it has a name, was not opened in this dialog, and the hook calls it
// protected. Without the hook nothing is locked.
bool ChannelPickerDialog::_locked(const QString &category) const
{
    return !category.isEmpty() && !_unlocked.contains(category) && sources.is_protected
        && sources.is_protected(category);
}

// Returns true when the category may be used, asking for the PIN only if it is still locked. A
// missing unlock hook counts as a refusal, and a success is remembered, so the same category isn't
// asked for twice.
bool ChannelPickerDialog::_open_locked(const QString &category)
{
    if (!_locked(category))
        return true;
    if (!sources.unlock || !sources.unlock(category))
        return false;
    _unlocked.insert(category);
    return true;
}

// For Xtream the answer is the plain name from the selector, even before a channel is picked; for
// the other sources it is the selected channel's own category.
QString ChannelPickerDialog::selected_category() const
{
    if (current_source_type == QStringLiteral("xtream"))
        return category_combo->currentData(CategoryNameRole).toString();
    return selected_channel ? selected_channel->category().value_or(QString()) : QString();
}

void ChannelPickerDialog::_on_item_double_clicked(QTreeWidgetItem *item, int)
{
    // A locked category opens with the PIN and shows its channels.
    if (const QString locked = item ? item->data(0, LockedRole).toString() : QString();
        !locked.isEmpty()) {
        if (!_open_locked(locked))
            return;
        // Rebuilding deletes every row, including the clicked one, so item must not be used after
        // this; the name was copied out beforehand.
        _populate_tree(search_input->text(), current_source_type != QStringLiteral("xtream"));
        // The opened category is now an ordinary group labelled with its name and a count. It is
        // searched for by that label and expanded, since with more than three groups it would come
        // up collapsed.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (QTreeWidgetItem *group = tree->topLevelItem(i);
                group->text(0).startsWith(locked + QStringLiteral(" (")))
                group->setExpanded(true);
        return;
    }
    const QVariant data = item ? item->data(0, ChannelRole) : QVariant();
    // An ordinary category row has no channel, so a double click on it selects nothing.
    if (!data.isValid() || !data.canConvert<Channel>())
        return;
    selected_channel = data.value<Channel>();
    _on_select();
}

// Reached from the button and from a double click. The source is saved and the channel sent out
// before the dialog closes; a missing name or logo goes out as an empty string.
void ChannelPickerDialog::_on_select()
{
    if (!selected_channel)
        return;
    // Only a channel of an opened category can be selected; this holds if
    // the tree was left stale.
    if (current_source_type != QStringLiteral("xtream")
        && !_open_locked(selected_channel->category().value_or(QString())))
        return;
    _save_last_source();
    const QString url = selected_channel->url();
    const QString name = selected_channel->name().value_or(QString());
    const QString logo = selected_channel->logo().value_or(QString());
    emit channel_selected(url, name, logo);
    QDialog::accept();
}

// Writes what _load_initial_source reads back, for instance type "playlist" with name "Home". The
// "current" source gets a null name, and an Xtream source adds the category id when there is one.
void ChannelPickerDialog::_save_last_source()
{
    const QVariantList ref = source_combo->currentData().toList();
    if (ref.size() != 2)
        return;
    settings::Json value = { { "type", settings::to_std(ref[0].toString()) },
        { "name",
            ref[1].isValid() ? settings::Json(settings::to_std(ref[1].toString()))
                             : settings::Json() } };
    if (ref[0].toString() == QLatin1String("xtream") && xtream_category_id.isValid())
        value["category_id"] = settings::from_variant(xtream_category_id);
    if (sources.save_last_source)
        sources.save_last_source(value);
}

// Lets go of a running loader. It is called on reject, on close and on destruction; later calls
// find a null pointer and return.
void ChannelPickerDialog::_cleanup_thread()
{
    if (!_load_thread)
        return;
    ChannelPickerLoadThread *loader = _load_thread;
    loader->cancel();
    // Cuts the connections to this dialog only. The loader's link from finished to its own
    // deleteLater stays, so it still frees itself.
    disconnect(loader, nullptr, this, nullptr);
    if (loader->isRunning())
        loader->wait(LOADER_WAIT_MS);
    _load_thread = nullptr;
}

void ChannelPickerDialog::reject()
{
    _cleanup_thread();
    QDialog::reject();
}

void ChannelPickerDialog::closeEvent(QCloseEvent *event)
{
    // QDialog's own close handling can call reject, whose second clean-up then has nothing left to
    // do.
    _cleanup_thread();
    QDialog::closeEvent(event);
}
