#pragma once

// What the channel list shows now: the view on show, the open category, the
// Xtream level, the detail page, the orders and the user's lists. The channel
// list owns it; the features that fill the list or ask what it shows (Xtream,
// detail pages, playback, the guide) are given a reference to it.

#include "channels/user_lists.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace channels {

struct ChannelListState
{
    // The view on show: the categories, one category's channels, or one of
    // the user's lists (at most one of the three flags is set).
    bool showing_categories = true;
    std::optional<QString> current_category;
    bool showing_favorites = false;
    bool showing_recent = false;
    bool showing_watch_later = false;
    // The row of the channel that plays, in the list on show (-1: none);
    // next and previous channel step from it.
    int current_channel_index = -1;
    // The search a category was opened from; Back brings it back.
    std::optional<QString> search_before_category;
    // The playlist has no categories of its own: its channels show flat.
    bool only_default_category = false;
    QString category_sort_order;
    QString channel_sort_order;
    // "all", "categories" or "channels".
    QString search_scope;

    // Xtream browsing: the level is "root", "category_list" or "items"; the
    // kind is the section ("live", "vod", "series") while one is open.
    bool xtream_mode = false;
    QString xtream_level = QStringLiteral("root");
    std::optional<QString> xtream_current_kind;

    // A film or series page covers the video; a play from it arms the
    // return to the page, which becomes active once the play started.
    bool showing_detail = false;
    bool detail_return_armed = false;
    bool detail_return_active = false;

    // Favourites, watch later, the recent channels and the starred
    // playlist categories.
    UserLists user_lists;
    QStringList favorite_categories;
};

} // namespace channels
