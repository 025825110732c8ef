// The channel list's right-click menu and the copying of a row's stream
// address and title. The menu is built anew for the row under the pointer
// from the view flags; every entry captures the values it needs when the menu
// is built, never the row, since the list may be refilled while the menu is
// open or by the entry itself.

#include "main_window.h"

#include "channels/protection_controller.h"
#include "channels/row_activation.h"
#include "channels/sidebar_rows.h"
#include "channels/user_lists.h"
#include "channels/user_lists_controller.h"
#include "config_values.h"
#include "json_variant.h"
#include "platform/debug.h"
#include "prompts.h"
#include "text_rules.h"
#include "xtream_api.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QToolTip>

using platform::debug_print;

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// An invalid QVariant has no type name to convert, so it gets a fixed word in the log.
QString type_name(const QVariant &v)
{
    return v.isValid() ? QString::fromLatin1(v.typeName()) : QStringLiteral("NoneType");
}

// A map without "type" gives an empty text and matches no type. Rows whose data is not a map reach
// this as an empty map, so they fail each test too.
bool is_type(const QVariantMap &target, const char *type)
{
    return target.value(QStringLiteral("type")).toString() == QLatin1String(type);
}

} // namespace

// --- copying -----------------------------------------------------------------------

QString MainWindow::_copyable_stream_url(const QVariant &url, const QVariant &extra) const
{
    // An address that can be copied as it stands needs no account, so it is settled before the
    // account is looked at.
    if (channels::has_copyable_scheme(url))
        return url.toString();
    // From here the address has to be built, which takes both a map describing the row and an
    // account that is filled in.
    if (extra.typeId() != QMetaType::QVariantMap || !xtream_account() || xtream_account()->empty())
        return QString();
    const QVariantMap x = extra.toMap();
    const QString kind = channels::value_text(x.value(QStringLiteral("kind")));
    const QVariant meta_value = x.value(QStringLiteral("meta"));
    const QVariantMap meta
        = meta_value.typeId() == QMetaType::QVariantMap ? meta_value.toMap() : QVariantMap();
    // The id in "meta" is listed before the row's own "stream_id" and "id"; the extension below
    // follows the same order.
    const QString id = channels::first_set_text({ meta.value(QStringLiteral("stream_id")),
        x.value(QStringLiteral("stream_id")), x.value(QStringLiteral("id")) });
    // Only live and vod addresses are built here. A series row with an id still gives an empty
    // text, and so gets no copy entry unless it carries an address of its own.
    if (id.isEmpty() || (kind != QLatin1String("live") && kind != QLatin1String("vod")))
        return QString();
    const QString ext = channels::first_set_text(
        { meta.value(QStringLiteral("ext")), x.value(QStringLiteral("ext")) });
    // A failed build ends as an empty text, the same answer as for a row without an address. The
    // exception must not leave this method, since it runs while a menu is being built from a Qt
    // event.
    try {
        return _xtream_build_url(kind, id, ext);
    } catch (const xtream::XtreamError &e) {
        debug_print(QStringLiteral("[copy] could not build a stream URL: ") + e.message());
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[copy] could not build a stream URL: ")
            + QString::fromLocal8Bit(e.what()));
    }
    return QString();
}

void MainWindow::copy_stream_url(const QString &url)
{
    if (url.isEmpty())
        return;
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard) {
        debug_print("[copy] clipboard failed: no clipboard");
        Prompts::current().warning(
            this, tr("Copy Stream URL"), tr("Could not copy to the clipboard."));
        return;
    }
    clipboard->setText(url);
    QToolTip::showText(QCursor::pos(), tr("Stream URL copied"));
    // The address holds the account's password: only its length is logged.
    debug_print(QStringLiteral("[copy] stream URL copied (%1 chars)").arg(url.size()));
}

QString MainWindow::_copyable_stream_title(const QVariant &raw)
{
    return channels::copyable_stream_title(raw);
}

void MainWindow::copy_stream_title(const QString &title)
{
    // The menu passes a title that is already cleaned, but other callers may pass a raw one, so it
    // is cleaned here as well. A title with nothing left leaves the clipboard as it was.
    const QString clean = _copyable_stream_title(title);
    if (clean.isEmpty())
        return;
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard) {
        debug_print("[copy] clipboard failed: no clipboard");
        Prompts::current().warning(
            this, tr("Copy Stream Title"), tr("Could not copy to the clipboard."));
        return;
    }
    clipboard->setText(clean);
    QToolTip::showText(QCursor::pos(), tr("Stream title copied"));
    debug_print(QStringLiteral("[copy] stream title copied: ") + quoted(clean));
}

// The address is worked out now and captured as text, so the entry copies what the row stood for
// when the menu opened. The result tells the caller whether an entry was added, which lets it drop
// a menu that would be empty.
bool MainWindow::_add_copy_url_action(QMenu *menu, const QVariant &url, const QVariant &extra)
{
    const QString address = _copyable_stream_url(url, extra);
    if (address.isEmpty())
        return false;
    QAction *action = menu->addAction(tr("Copy Stream URL"));
    connect(action, &QAction::triggered, this, [this, address] { copy_stream_url(address); });
    return true;
}

bool MainWindow::_add_copy_title_action(QMenu *menu, const QVariant &title)
{
    const QString clean = _copyable_stream_title(title);
    if (clean.isEmpty())
        return false;
    QAction *action = menu->addAction(tr("Copy Stream Title"));
    connect(action, &QAction::triggered, this, [this, clean] { copy_stream_title(clean); });
    return true;
}

// --- the row menu -------------------------------------------------------------------

QVariantMap MainWindow::_row_meta(const QVariant &value)
{
    return channels::row_meta(value);
}

// Returns a menu for the row at `position`, or null when the row offers nothing. The caller has to
// delete the menu; its parent is the window, so it would otherwise stay until the window goes. The
// order of the cases matters: Xtream films and series come first, then the category view, then
// Watch Later, and what is left is treated as a playable row or a category row outside the
// category view.
QMenu *MainWindow::_build_context_menu(const QPoint &position)
{
    const QListWidgetItem *item = sidebar->itemAt(position);
    if (!item)
        return nullptr;
    const QVariant data = item->data(channels::ROLE_DATA);
    const QVariant meta_value = item->data(channels::ROLE_META);
    const QString raw_name = channels::value_text(item->data(channels::ROLE_RAW_NAME));
    // The raw name is preferred over the item's text, which is only what the list displays.
    const QString display_name = raw_name.isEmpty() ? item->text() : raw_name;
    // Data of another type becomes an empty map, so the type tests below can run on it without a
    // check of their own.
    const QVariantMap target
        = data.typeId() == QMetaType::QVariantMap ? data.toMap() : QVariantMap();

    // Table A: films and series of an Xtream category, copy entries only.
    if (xtream_mode && !showing_watch_later && !showing_favorites
        && xtream_level == QLatin1String("items")
        && (xtream_current_kind == QLatin1String("vod")
            || xtream_current_kind == QLatin1String("series"))) {
        auto *menu = new QMenu(this);
        // Missing metadata becomes an empty map, so the copy entry is given a map either way.
        const QVariant extra
            = meta_value.isNull() || !meta_value.isValid() ? QVariant(QVariantMap()) : meta_value;
        const bool url_added = _add_copy_url_action(menu, data, extra);
        const bool title_added = _add_copy_title_action(menu, display_name);
        // With neither entry the menu would open empty. It has not been shown yet, so it can be
        // deleted at once instead of through the event loop.
        if (!url_added && !title_added) {
            delete menu;
            return nullptr;
        }
        return menu;
    }

    // The star and protection entries of a category row (Tables B, C and D).
    const auto category_menu = [this](QMenu *menu, const QString &name, bool starred,
                                   std::function<void()> star, std::function<void()> unstar) {
        // Whether the category is starred or protected is read once, while the menu is built. The
        // entry then offers the opposite action, and its callback holds a copy of the name.
        if (starred)
            connect(menu->addAction(tr("Unstar Category")), &QAction::triggered, this, unstar);
        else
            connect(menu->addAction(tr("Star Category")), &QAction::triggered, this, star);
        menu->addSeparator();
        if (_protection->is_category_protected(name))
            connect(menu->addAction(tr("Remove Parental Protection")), &QAction::triggered, this,
                [this, name] { _protection->remove_category_protection(name); });
        else
            connect(menu->addAction(tr("Add Parental Protection")), &QAction::triggered, this,
                [this, name] { _protection->add_category_protection(name); });
    };
    // Captures by reference, which holds only because it is called before this method returns. The
    // callbacks it hands on outlive the call and therefore capture the name by value.
    const auto playlist_category_menu = [&](const QString &name) {
        auto *menu = new QMenu(this);
        category_menu(
            menu, name, favorite_categories.contains(name),
            [this, name] { _lists->star_category(name); },
            [this, name] { _lists->unstar_category(name); });
        return menu;
    };

    if (showing_categories) {
        if (is_type(target, "xtream-cat")) {
            const QString name
                = textrules::strip(channels::value_text(target.value(QStringLiteral("name"))));
            // The id is passed on as JSON text, whatever type the row held it in.
            const settings::Json id = settings::to_std(
                textrules::strip(channels::value_text(target.value(QStringLiteral("id")))));
            if (name.isEmpty())
                return nullptr;
            auto *menu = new QMenu(this);
            category_menu(
                menu, name, _lists->is_xtream_category_favorite(name),
                [this, name, id] { _lists->star_xtream_category(name, id); },
                [this, name] { _lists->unstar_xtream_category(name); });
            return menu;
        }
        if (is_type(target, "xtream-fav-category")) {
            const QString name = textrules::strip(
                channels::value_text(target.value(QStringLiteral("category_name"))));
            if (name.isEmpty())
                return nullptr;
            auto *menu = new QMenu(this);
            // This row is itself a starred category, so `starred` is fixed to true and the empty
            // star callback is never connected.
            category_menu(
                menu, name, true, [] {}, [this, name] { _lists->unstar_xtream_category(name); });
            return menu;
        }
        if (!is_type(target, "category"))
            return nullptr; // pseudo rows, Xtream sections, headers
        const QString name
            = textrules::strip(channels::value_text(target.value(QStringLiteral("value"))));
        if (name.isEmpty())
            return nullptr;
        return playlist_category_menu(name);
    }

    if (showing_watch_later) {
        if (data.typeId() != QMetaType::QVariantMap)
            return nullptr;
        const settings::Json entry = settings::from_variant(data);
        // Remembered in the window's state as soon as the menu is built, even if nothing is
        // chosen. The remove entry does not depend on it: it works from the key captured below.
        _user_lists.current_watch_later_entry = entry;
        const QString key = channels::watch_later_key(entry);
        auto *menu = new QMenu(this);
        connect(menu->addAction(tr("Remove from Watch Later")), &QAction::triggered, this,
            [this, key] { _lists->remove_from_watch_later(key); });
        return menu;
    }

    // Table F: a playable row.
    if (is_type(target, "category")) {
        // Category rows can also turn up outside the category view. They get the same menu as
        // there, and must be caught before the address check below, which would refuse their map.
        const QString name
            = textrules::strip(channels::value_text(target.value(QStringLiteral("value"))));
        if (name.isEmpty())
            return nullptr;
        return playlist_category_menu(name);
    }
    const QVariantMap meta = _row_meta(meta_value);
    // The category stored with a favourite is looked for in the metadata first, then in the row's
    // kind, then in the open category. With no open category the last candidate is an invalid
    // value.
    const QString fav_category = channels::first_set_text(
        { meta.value(QStringLiteral("category")), meta.value(QStringLiteral("kind")),
            current_category ? QVariant(*current_category) : QVariant() });
    const QString fav_logo = meta.contains(QStringLiteral("logo"))
        ? channels::value_text(meta.value(QStringLiteral("logo")))
        : QString();
    // A live row may come without an address, in which case one is built from its metadata. Other
    // kinds are not filled in, so an empty vod row ends at the check below.
    QVariant url = data;
    if (channels::is_empty_value(url)
        && meta.value(QStringLiteral("kind")).toString() == QLatin1String("live")) {
        const QString built = channels::xtream_live_row_url(meta);
        if (!built.isEmpty())
            url = built;
    }
    // Favourites are keyed by address, so a row needs a non-empty text here. A map, a number or an
    // empty text gets no menu at all, not even the copy entries.
    if (url.typeId() != QMetaType::QString || url.toString().isEmpty()) {
        debug_print(QStringLiteral("context menu aborted: invalid url type=") + type_name(url));
        return nullptr;
    }
    const QString address = url.toString();
    debug_print(QStringLiteral("context menu favorite: url=") + quoted(address)
        + QStringLiteral(" type=str name=") + quoted(display_name) + QStringLiteral(" category=")
        + quoted(fav_category) + QStringLiteral(" logo=") + quoted(fav_logo));

    auto *menu = new QMenu(this);
    // Looked up by address while the menu is built, so the menu holds either the add or the remove
    // entry, never both.
    if (_lists->is_favorite(address))
        connect(menu->addAction(tr("Remove from Favorites")), &QAction::triggered, this,
            [this, address] { _lists->remove_from_favorites(address); });
    else
        connect(menu->addAction(tr("Add to Favorites")), &QAction::triggered, this,
            [this, address, display_name, fav_category, fav_logo] {
                _lists->add_to_favorites(address, display_name, fav_category, fav_logo);
            });
    // Live rows open the guide from their metadata in either mode. Other rows get the playlist
    // guide only outside Xtream mode, so a row of kind "vod" in Xtream mode has no guide entry.
    if (meta.value(QStringLiteral("kind")).toString() == QLatin1String("live"))
        connect(menu->addAction(tr("TV Guide")), &QAction::triggered, this,
            [this, meta, display_name] { _open_epg_item(meta, display_name); });
    else if (!xtream_mode)
        connect(menu->addAction(tr("TV Guide")), &QAction::triggered, this,
            [this, meta, display_name] { _open_epg_playlist_item(meta, display_name); });
    menu->addSeparator();
    // The results are not needed here: the menu already holds a favourites entry, so it cannot be
    // empty.
    _add_copy_url_action(menu, address, meta);
    _add_copy_title_action(menu, display_name);
    return menu;
}

void MainWindow::show_context_menu(const QPoint &position)
{
    QMenu *menu = _build_context_menu(position);
    if (!menu)
        return;
    // exec runs its own event loop until the menu closes, and the list may change during that
    // time. deleteLater then leaves the deletion to the event loop, after any signal of the chosen
    // entry has been delivered.
    menu->exec(sidebar->mapToGlobal(position));
    menu->deleteLater();
}
