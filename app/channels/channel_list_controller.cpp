#include "channels/channel_list_controller.h"

#include "channels/channel_search.h"
#include "config_store.h"
#include "config_values.h"
#include "list_sort.h"
#include "text_rules.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace channels {

ChannelListController::ChannelListController(QObject *parent)
    : QObject(parent)
{
}

void ChannelListController::set_hooks(Hooks hooks)
{
    hooks_ = std::move(hooks);
}

void ChannelListController::set_widgets(const Widgets &widgets, settings::ConfigStore &store)
{
    widgets_ = widgets;
    store_ = &store;
    connect(widgets_.sort_menu, &QMenu::aboutToShow, this, &ChannelListController::build_sort_menu);
    connect(widgets_.scope_menu, &QMenu::aboutToShow, this,
        &ChannelListController::build_search_scope_menu);
}

bool ChannelListController::restore_search_after_category_back()
{
    const std::optional<QString> text = state_.search_before_category;
    state_.search_before_category.reset();
    if (!text || text->isEmpty())
        return false;
    if (state_.xtream_mode) {
        if (state_.xtream_level != QLatin1String("items") || !state_.xtream_current_kind
            || state_.xtream_current_kind->isEmpty())
            return false;
        hooks_.show_xtream_section(*state_.xtream_current_kind);
        widgets_.search->setText(*text);
        return true;
    }
    if (!state_.current_category)
        return false;
    state_.current_category.reset();
    state_.showing_categories = true;
    widgets_.search->setText(*text);
    return true;
}

void ChannelListController::back()
{
    widgets_.search->clear();
    if (state_.showing_detail)
        hooks_.show_video_page();
    if (state_.search_before_category && restore_search_after_category_back())
        return;
    if (state_.xtream_mode) {
        if (state_.xtream_level == QLatin1String("items"))
            hooks_.show_xtream_section(state_.xtream_current_kind.value_or(QString()));
        else
            hooks_.show_xtream_root();
        return;
    }
    UserLists &lists = state_.user_lists;
    const bool user_list
        = state_.showing_favorites || state_.showing_recent || state_.showing_watch_later;
    state_.showing_favorites = state_.showing_recent = state_.showing_watch_later = false;
    if (user_list && lists.previous_view_state) {
        const UserLists::PreviousViewState place = *lists.previous_view_state;
        lists.previous_view_state.reset();
        if (!place.search_text.isEmpty())
            widgets_.search->setText(place.search_text);
        else if (place.current_category && !place.current_category->isEmpty())
            hooks_.show_channels_for(*place.current_category);
        else if (state_.only_default_category)
            hooks_.show_all_channels_flat();
        else
            hooks_.show_categories();
        return;
    }
    if (state_.only_default_category)
        hooks_.show_all_channels_flat();
    else
        hooks_.show_categories();
}

// --- sorting -------------------------------------------------------------------

void ChannelListController::build_sort_menu()
{
    QMenu *menu = widgets_.sort_menu;
    menu->clear();
    const bool category_list = state_.xtream_mode
        ? (state_.xtream_level == QLatin1String("root")
              || state_.xtream_level == QLatin1String("category_list"))
        : (state_.showing_categories && !state_.current_category);
    const QString current = category_list ? state_.category_sort_order : state_.channel_sort_order;
    QAction *header = menu->addAction(category_list
            ? QCoreApplication::translate("MainWindow", "Sort Categories")
            : QCoreApplication::translate("MainWindow", "Sort Channels"));
    header->setEnabled(false);
    menu->addSeparator();
    for (const SortMenuEntry &entry : SORT_MENU_ENTRIES) {
        QAction *action = menu->addAction(QCoreApplication::translate("MainWindow", entry.label));
        action->setCheckable(true);
        const QString value = QString::fromLatin1(entry.value);
        action->setChecked(current == value);
        // Queued: the setter rebuilds this menu, which deletes the action that
        // is still delivering its signal.
        connect(
            action, &QAction::triggered, this,
            [this, value, category_list] {
                if (category_list)
                    set_category_sort(value);
                else
                    set_channel_sort(value);
            },
            Qt::QueuedConnection);
    }
}

void ChannelListController::set_category_sort(const QString &order)
{
    state_.category_sort_order = order;
    store_->update_value("categorySortOrder", settings::to_std(order));
    if (state_.xtream_mode) {
        if (state_.xtream_level == QLatin1String("category_list") && state_.xtream_current_kind)
            hooks_.load_xtream_categories(*state_.xtream_current_kind);
    } else if (state_.showing_categories && !state_.current_category) {
        hooks_.show_categories();
    }
    build_sort_menu();
}

void ChannelListController::set_channel_sort(const QString &order)
{
    state_.channel_sort_order = order;
    store_->update_value("channelSortOrder", settings::to_std(order));
    if (state_.current_category) {
        if (state_.xtream_mode)
            hooks_.redisplay_xtream_items();
        else
            hooks_.show_channels_for(*state_.current_category);
    }
    build_sort_menu();
}

// --- search scope ----------------------------------------------------------------

void ChannelListController::build_search_scope_menu()
{
    QMenu *menu = widgets_.scope_menu;
    menu->clear();
    const struct
    {
        const char *value;
        const char *label;
    } scopes[] = { { SCOPE_ALL, QT_TRANSLATE_NOOP("MainWindow", "All") },
        { SCOPE_CATEGORIES, QT_TRANSLATE_NOOP("MainWindow", "Categories") },
        { SCOPE_CHANNELS, QT_TRANSLATE_NOOP("MainWindow", "Channels") } };
    for (const auto &s : scopes) {
        const QString label = QCoreApplication::translate("MainWindow", s.label);
        QAction *action = menu->addAction(label);
        action->setCheckable(true);
        const QString value = QString::fromLatin1(s.value);
        action->setChecked(state_.search_scope == value);
        connect(action, &QAction::triggered, this,
            [this, value, label] { set_search_scope(value, label); });
    }
}

void ChannelListController::set_search_scope(const QString &scope, const QString &label)
{
    state_.search_scope = scope;
    widgets_.scope_button->setText(label);
    const QString text = widgets_.search->text();
    if (!textrules::strip(text).isEmpty())
        hooks_.search_again(text);
}

} // namespace channels
