#pragma once

// The channel list of the main window's left pane: its view state, shared
// with the features that fill the list or ask what it shows; the loaded
// playlist's views (categories, one category, all channels) with their
// chunked fill and the remembered scroll places; row clicks; the search box
// with its debounce and stepwise results; Back, the Sort menu and the search
// scope menu.

#include "channels/channel_list_state.h"
#include "channels/loaded_playlist.h"

#include <QIcon>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

class ChannelLogoQueue;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QWidget;

namespace settings {
class ConfigStore;
}

namespace channels {

class CategoryScrollMemory;
class ProtectionController;
class SearchPipeline;
class SidebarFill;
class UserListsController;

class ChannelListController : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The right pane shows the video, not a detail page.
        std::function<void()> show_video_page;
        // The Xtream browser's views, keeping the page on the right.
        std::function<void()> show_xtream_root;
        // A section's categories: as cached, or requested when none are.
        std::function<void(const QString &kind)> show_xtream_section;
        // A section's categories requested again (a new order applies).
        std::function<void(const QString &kind)> load_xtream_categories;
        // The open Xtream category's items drawn again in the new order.
        std::function<void()> redisplay_xtream_items;
        // One Xtream category's items, and the account's search.
        std::function<void(const QString &kind, const QString &id, const QString &name)>
            load_xtream_items;
        std::function<void(const QString &text)> show_xtream_search_results;
        // The film and series pages of a row.
        std::function<void(const QVariant &id, const QString &name, const QVariant &meta)>
            show_movie_detail;
        std::function<void(const QVariant &id, const QString &name, const QVariant &meta)>
            show_series_detail;

        // A stream started from a file gives way to the list.
        std::function<void()> leave_offline_playback;
        std::function<void(const QString &extra)> refresh_title;
        std::function<void()> refresh_visible_epg;
        // The window's shortcuts, taken before the list's type-ahead.
        std::function<bool(QKeyEvent *event)> handle_key;
        std::function<void(
            const QString &url, const QString &name, const std::optional<QVariantMap> &xt_meta)>
            play_channel;
        std::function<void(const QString &url, const QString &label, const QString &record_name,
            const std::optional<QString> &resume_key)>
            play_source;
    };

    // The widgets of the left pane it drives, and the neighbours it asks.
    struct Widgets
    {
        // Boxes sit above it.
        QWidget *window = nullptr;
        QListWidget *list = nullptr;
        QLineEdit *search = nullptr;
        QPushButton *scope_button = nullptr;
        QMenu *scope_menu = nullptr;
        QMenu *sort_menu = nullptr;
        QPushButton *back_button = nullptr;
        // Logos of the rows; none in some tests.
        ChannelLogoQueue *logos = nullptr;
        QIcon default_icon;
    };

    // Made with the window, so that the state is there before any feature
    // is; the widgets and neighbours are set once they exist.
    explicit ChannelListController(QObject *parent = nullptr);
    void set_hooks(Hooks hooks);
    // Fills the menus each time they open; Back goes one step up.
    void set_widgets(const Widgets &widgets, settings::ConfigStore &store);
    // The user-list views and the protection the rows ask; then reads the
    // starred categories and starts listening to the list and the box.
    void start(UserListsController &lists, ProtectionController &protection);

    ChannelListState &state() { return state_; }
    const ChannelListState &state() const { return state_; }
    LoadedPlaylist &playlist() { return playlist_; }
    const LoadedPlaylist &playlist() const { return playlist_; }
    SearchPipeline &search_pipeline() { return *search_pipeline_; }
    CategoryScrollMemory &scroll_memory() { return *category_scroll_; }

    // The first channel of the loaded playlist with this address.
    std::optional<Channel> find_channel_by_url(const QString &url) const;

    // The views of the loaded playlist.
    void show_categories();
    void show_channels_for(const QString &category);
    void show_all_channels_flat();
    // The rows and their pending fill go / the logo downloads of the rows go.
    void clear_sidebar();
    void clear_channel_icons();

    // The fill of the list's rows, for a view that adds its own.
    SidebarFill &sidebar_fill();
    // A scroll value applied once the running fill is complete.
    void queue_scroll_restore(int value);
    // The place remembered for "playlist" or "xtream", restored a little later.
    void restore_category_scroll(const QString &mode);
    void clear_category_scroll_suppress();
    void scroll_sidebar_to_top();

    void on_sidebar_clicked(QListWidgetItem *item);

    // The box's state for the view on show (see channels::set_search_state).
    void set_search_state(bool enabled, const std::optional<QString> &placeholder = std::nullopt,
        const std::optional<QString> &tooltip = QString(), bool clear_text = false);
    // The box's edits: debounced, then the search runs for the text.
    void on_search_text_changed(const QString &text);
    void show_search_results(const QString &text);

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
    void start_sidebar_fill(
        const QList<Channel> &list, std::optional<std::vector<qint32>> order = std::nullopt);
    void on_sidebar_scroll_changed(int value);
    void store_category_scroll(const QString &mode);
    QStringList protected_categories() const;

    ChannelListState state_;
    LoadedPlaylist playlist_;
    Hooks hooks_;
    Widgets widgets_;
    settings::ConfigStore *store_ = nullptr;
    UserListsController *lists_ = nullptr;
    ProtectionController *protection_ = nullptr;
    SidebarFill *sidebar_fill_ = nullptr;
    SearchPipeline *search_pipeline_ = nullptr;
    CategoryScrollMemory *category_scroll_ = nullptr;
};

} // namespace channels
