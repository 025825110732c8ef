#pragma once

// The channel list of the main window's left pane: its view state, shared
// with the features that fill the list or ask what it shows, and Back.

#include "channels/channel_list_state.h"

#include <QObject>

#include <functional>

class QLineEdit;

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
    };

    // Made with the window, so that the state is there before any feature
    // is; the neighbours are set once they exist.
    explicit ChannelListController(QObject *parent = nullptr);
    void set_hooks(Hooks hooks);
    void set_search_box(QLineEdit *search);

    ChannelListState &state() { return state_; }
    const ChannelListState &state() const { return state_; }

    // Back: one step up from the view on show (a search a category was
    // opened from, the Xtream level above, the place a user list was opened
    // from, or the categories).
    void back();

private:
    bool restore_search_after_category_back();

    ChannelListState state_;
    Hooks hooks_;
    QLineEdit *search_ = nullptr;
};

} // namespace channels
