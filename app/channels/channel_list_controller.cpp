#include "channels/channel_list_controller.h"

#include <QLineEdit>

namespace channels {

ChannelListController::ChannelListController(QObject *parent)
    : QObject(parent)
{
}

void ChannelListController::set_hooks(Hooks hooks)
{
    hooks_ = std::move(hooks);
}

void ChannelListController::set_search_box(QLineEdit *search)
{
    search_ = search;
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
        search_->setText(*text);
        return true;
    }
    if (!state_.current_category)
        return false;
    state_.current_category.reset();
    state_.showing_categories = true;
    search_->setText(*text);
    return true;
}

void ChannelListController::back()
{
    search_->clear();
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
            search_->setText(place.search_text);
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

} // namespace channels
