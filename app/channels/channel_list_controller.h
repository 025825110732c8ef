#pragma once

// The channel list of the main window's left pane: its view state, shared
// with the features that fill the list or ask what it shows, Back, the Sort
// menu and the search scope menu.

#include "channels/channel_list_state.h"

#include <QObject>

#include <functional>

class QLineEdit;
class QMenu;
class QPushButton;

namespace settings {
class ConfigStore;
}

namespace channels {

class ChannelListController : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The right pane shows the video, not a detail page.
        std::function<void()> show_video_page;
        std::function<void()> show_categories;
        std::function<void(const QString &category)> show_channels_for;
        std::function<void()> show_all_channels_flat;
        // The Xtream browser's views, keeping the page on the right.
        std::function<void()> show_xtream_root;
        // A section's categories: as cached, or requested when none are.
        std::function<void(const QString &kind)> show_xtream_section;
        // A section's categories requested again (a new order applies).
        std::function<void(const QString &kind)> load_xtream_categories;
        // The open Xtream category's items drawn again in the new order.
        std::function<void()> redisplay_xtream_items;
        // The search runs again for the text in the box.
        std::function<void(const QString &text)> search_again;
    };

    // The widgets of the left pane it drives, and the store the orders go to.
    struct Widgets
    {
        QLineEdit *search = nullptr;
        QPushButton *scope_button = nullptr;
        QMenu *scope_menu = nullptr;
        QMenu *sort_menu = nullptr;
    };

    // Made with the window, so that the state is there before any feature
    // is; the neighbours are set once they exist.
    explicit ChannelListController(QObject *parent = nullptr);
    void set_hooks(Hooks hooks);
    // Fills the menus each time they open.
    void set_widgets(const Widgets &widgets, settings::ConfigStore &store);

    ChannelListState &state() { return state_; }
    const ChannelListState &state() const { return state_; }

    // Back: one step up from the view on show (a search a category was
    // opened from, the Xtream level above, the place a user list was opened
    // from, or the categories).
    void back();

    // The orders of category lists and of channel lists; the list on show
    // is drawn again in the new one.
    void set_category_sort(const QString &order);
    void set_channel_sort(const QString &order);
    void set_search_scope(const QString &scope, const QString &label);

private:
    bool restore_search_after_category_back();
    void build_sort_menu();
    void build_search_scope_menu();

    ChannelListState state_;
    Hooks hooks_;
    Widgets widgets_;
    settings::ConfigStore *store_ = nullptr;
};

} // namespace channels
