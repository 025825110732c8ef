#include "channels/row_menu.h"

#include "channels/channel_list_state.h"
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
#include <QCoreApplication>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QToolTip>

using platform::debug_print;

namespace channels {

namespace {

QString type_name(const QVariant &v)
{
    return v.isValid() ? QString::fromLatin1(v.typeName()) : QStringLiteral("NoneType");
}

bool is_type(const QVariantMap &target, const char *type)
{
    return target.value(QStringLiteral("type")).toString() == QLatin1String(type);
}

} // namespace

RowMenu::RowMenu(QWidget *window, QListWidget *list, ChannelListState &state,
    ProtectionController &protection, UserListsController &lists, Hooks hooks)
    : QObject(window)
    , window_(window)
    , list_(list)
    , state_(state)
    , protection_(protection)
    , lists_(lists)
    , hooks_(std::move(hooks))
{
}

// --- copying -----------------------------------------------------------------------

QString RowMenu::copyable_stream_url(const QVariant &url, const QVariant &extra) const
{
    if (has_copyable_scheme(url))
        return url.toString();
    if (extra.typeId() != QMetaType::QVariantMap || !hooks_.account_open())
        return QString();
    const QVariantMap x = extra.toMap();
    const QString kind = value_text(x.value(QStringLiteral("kind")));
    const QVariant meta_value = x.value(QStringLiteral("meta"));
    const QVariantMap meta
        = meta_value.typeId() == QMetaType::QVariantMap ? meta_value.toMap() : QVariantMap();
    const QString id = first_set_text({ meta.value(QStringLiteral("stream_id")),
        x.value(QStringLiteral("stream_id")), x.value(QStringLiteral("id")) });
    if (id.isEmpty() || (kind != QLatin1String("live") && kind != QLatin1String("vod")))
        return QString();
    const QString ext
        = first_set_text({ meta.value(QStringLiteral("ext")), x.value(QStringLiteral("ext")) });
    try {
        return hooks_.build_xtream_url(kind, id, ext);
    } catch (const xtream::XtreamError &e) {
        debug_print(QStringLiteral("[copy] could not build a stream URL: ") + e.message());
    } catch (const std::exception &e) {
        debug_print(QStringLiteral("[copy] could not build a stream URL: ")
            + QString::fromLocal8Bit(e.what()));
    }
    return QString();
}

void RowMenu::copy_stream_url(const QString &stored)
{
    if (stored.isEmpty())
        return;
    const std::optional<QString> playable
        = hooks_.playable_url ? hooks_.playable_url(stored) : std::optional<QString>(stored);
    if (!playable)
        return;
    const QString &url = *playable;
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard) {
        debug_print("[copy] clipboard failed: no clipboard");
        Prompts::current().warning(window_,
            QCoreApplication::translate("MainWindow", "Copy Stream URL"),
            QCoreApplication::translate("MainWindow", "Could not copy to the clipboard."));
        return;
    }
    clipboard->setText(url);
    QToolTip::showText(
        QCursor::pos(), QCoreApplication::translate("MainWindow", "Stream URL copied"));
    // The address holds the account's password: only its length is logged.
    debug_print(QStringLiteral("[copy] stream URL copied (%1 chars)").arg(url.size()));
}

void RowMenu::copy_stream_title(const QString &title)
{
    const QString clean = copyable_stream_title(title);
    if (clean.isEmpty())
        return;
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard) {
        debug_print("[copy] clipboard failed: no clipboard");
        Prompts::current().warning(window_,
            QCoreApplication::translate("MainWindow", "Copy Stream Title"),
            QCoreApplication::translate("MainWindow", "Could not copy to the clipboard."));
        return;
    }
    clipboard->setText(clean);
    QToolTip::showText(
        QCursor::pos(), QCoreApplication::translate("MainWindow", "Stream title copied"));
    debug_print(QStringLiteral("[copy] stream title copied: ") + textrules::quoted(clean));
}

bool RowMenu::add_copy_url_action(QMenu *menu, const QVariant &url, const QVariant &extra)
{
    const QString address = copyable_stream_url(url, extra);
    if (address.isEmpty())
        return false;
    QAction *action
        = menu->addAction(QCoreApplication::translate("MainWindow", "Copy Stream URL"));
    connect(action, &QAction::triggered, this, [this, address] { copy_stream_url(address); });
    return true;
}

bool RowMenu::add_copy_title_action(QMenu *menu, const QVariant &title)
{
    const QString clean = copyable_stream_title(title);
    if (clean.isEmpty())
        return false;
    QAction *action
        = menu->addAction(QCoreApplication::translate("MainWindow", "Copy Stream Title"));
    connect(action, &QAction::triggered, this, [this, clean] { copy_stream_title(clean); });
    return true;
}

// --- the menu -------------------------------------------------------------------------

void RowMenu::add_category_entries(QMenu *menu, const QString &name, bool starred,
    std::function<void()> star, std::function<void()> unstar)
{
    if (starred)
        connect(menu->addAction(QCoreApplication::translate("MainWindow", "Unstar Category")),
            &QAction::triggered, this, unstar);
    else
        connect(menu->addAction(QCoreApplication::translate("MainWindow", "Star Category")),
            &QAction::triggered, this, star);
    menu->addSeparator();
    if (protection_.is_category_protected(name))
        connect(menu->addAction(
                    QCoreApplication::translate("MainWindow", "Remove Parental Protection")),
            &QAction::triggered, this,
            [this, name] { protection_.remove_category_protection(name); });
    else
        connect(
            menu->addAction(QCoreApplication::translate("MainWindow", "Add Parental Protection")),
            &QAction::triggered, this, [this, name] { protection_.add_category_protection(name); });
}

QMenu *RowMenu::build(const QPoint &position)
{
    const QListWidgetItem *item = list_->itemAt(position);
    if (!item)
        return nullptr;
    const QVariant data = item->data(ROLE_DATA);
    const QVariant meta_value = item->data(ROLE_META);
    const QString raw_name = value_text(item->data(ROLE_RAW_NAME));
    const QString display_name = raw_name.isEmpty() ? item->text() : raw_name;
    const QVariantMap target
        = data.typeId() == QMetaType::QVariantMap ? data.toMap() : QVariantMap();

    // Films and series of an Xtream category: copy entries only.
    if (state_.xtream_mode && !state_.showing_watch_later && !state_.showing_favorites
        && state_.xtream_level == QLatin1String("items")
        && (state_.xtream_current_kind == QLatin1String("vod")
            || state_.xtream_current_kind == QLatin1String("series"))) {
        auto *menu = new QMenu(window_);
        const QVariant extra
            = meta_value.isNull() || !meta_value.isValid() ? QVariant(QVariantMap()) : meta_value;
        const bool url_added = add_copy_url_action(menu, data, extra);
        const bool title_added = add_copy_title_action(menu, display_name);
        if (!url_added && !title_added) {
            delete menu;
            return nullptr;
        }
        return menu;
    }

    const auto playlist_category_menu = [this](const QString &name) {
        auto *menu = new QMenu(window_);
        add_category_entries(
            menu, name, state_.favorite_categories.contains(name),
            [this, name] { lists_.star_category(name); },
            [this, name] { lists_.unstar_category(name); });
        return menu;
    };

    if (state_.showing_categories) {
        if (is_type(target, "xtream-cat")) {
            const QString name = textrules::strip(value_text(target.value(QStringLiteral("name"))));
            const settings::Json id = settings::to_std(
                textrules::strip(value_text(target.value(QStringLiteral("id")))));
            if (name.isEmpty())
                return nullptr;
            auto *menu = new QMenu(window_);
            add_category_entries(
                menu, name, lists_.is_xtream_category_favorite(name),
                [this, name, id] { lists_.star_xtream_category(name, id); },
                [this, name] { lists_.unstar_xtream_category(name); });
            return menu;
        }
        if (is_type(target, "xtream-fav-category")) {
            const QString name
                = textrules::strip(value_text(target.value(QStringLiteral("category_name"))));
            if (name.isEmpty())
                return nullptr;
            auto *menu = new QMenu(window_);
            add_category_entries(
                menu, name, true, [] {}, [this, name] { lists_.unstar_xtream_category(name); });
            return menu;
        }
        if (!is_type(target, "category"))
            return nullptr; // pseudo rows, Xtream sections, headers
        const QString name = textrules::strip(value_text(target.value(QStringLiteral("value"))));
        if (name.isEmpty())
            return nullptr;
        return playlist_category_menu(name);
    }

    if (state_.showing_watch_later) {
        if (data.typeId() != QMetaType::QVariantMap)
            return nullptr;
        const settings::Json entry = settings::from_variant(data);
        state_.user_lists.current_watch_later_entry = entry;
        const QString key = watch_later_key(entry);
        auto *menu = new QMenu(window_);
        connect(
            menu->addAction(QCoreApplication::translate("MainWindow", "Remove from Watch Later")),
            &QAction::triggered, this, [this, key] { lists_.remove_from_watch_later(key); });
        return menu;
    }

    // A playable row (or a category among search hits).
    if (is_type(target, "category")) {
        const QString name = textrules::strip(value_text(target.value(QStringLiteral("value"))));
        if (name.isEmpty())
            return nullptr;
        return playlist_category_menu(name);
    }
    const QVariantMap meta = row_meta(meta_value);
    const QString fav_category = first_set_text({ meta.value(QStringLiteral("category")),
        meta.value(QStringLiteral("kind")),
        state_.current_category ? QVariant(*state_.current_category) : QVariant() });
    const QString fav_logo = meta.contains(QStringLiteral("logo"))
        ? value_text(meta.value(QStringLiteral("logo")))
        : QString();
    QVariant url = data;
    if (is_empty_value(url) && meta.value(QStringLiteral("kind")).toString() == QLatin1String("live")) {
        const QString built = xtream_live_row_url(meta);
        if (!built.isEmpty())
            url = built;
    }
    if (url.typeId() != QMetaType::QString || url.toString().isEmpty()) {
        debug_print(QStringLiteral("context menu aborted: invalid url type=") + type_name(url));
        return nullptr;
    }
    const QString address = url.toString();
    debug_print(QStringLiteral("context menu favorite: url=") + textrules::quoted(address)
        + QStringLiteral(" type=str name=") + textrules::quoted(display_name) + QStringLiteral(" category=")
        + textrules::quoted(fav_category) + QStringLiteral(" logo=") + textrules::quoted(fav_logo));

    auto *menu = new QMenu(window_);
    if (lists_.is_favorite(address))
        connect(
            menu->addAction(QCoreApplication::translate("MainWindow", "Remove from Favorites")),
            &QAction::triggered, this, [this, address] { lists_.remove_from_favorites(address); });
    else
        connect(menu->addAction(QCoreApplication::translate("MainWindow", "Add to Favorites")),
            &QAction::triggered, this, [this, address, display_name, fav_category, fav_logo] {
                lists_.add_to_favorites(address, display_name, fav_category, fav_logo);
            });
    if (meta.value(QStringLiteral("kind")).toString() == QLatin1String("live"))
        connect(menu->addAction(QCoreApplication::translate("MainWindow", "TV Guide")),
            &QAction::triggered, this,
            [this, meta, display_name] { hooks_.open_guide(meta, display_name); });
    else if (!state_.xtream_mode)
        connect(menu->addAction(QCoreApplication::translate("MainWindow", "TV Guide")),
            &QAction::triggered, this,
            [this, meta, display_name] { hooks_.open_playlist_guide(meta, display_name); });
    menu->addSeparator();
    add_copy_url_action(menu, address, meta);
    add_copy_title_action(menu, display_name);
    return menu;
}

void RowMenu::show(const QPoint &position)
{
    QMenu *menu = build(position);
    if (!menu)
        return;
    menu->exec(list_->mapToGlobal(position));
    menu->deleteLater();
}

} // namespace channels
