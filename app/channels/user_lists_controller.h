#pragma once

// The lists the user keeps, how they change and how the channel list shows
// them: favourites, watch later and the starred categories (playlist
// category names, Xtream category records), all stored in the settings
// document, and the views of favourites, watch later and the recent
// channels. The records and row texts are rules of user_lists.h.

#include "channels/user_lists.h"
#include "config_json.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QListWidget;
class QListWidgetItem;
class QWidget;

namespace settings {
class ConfigStore;
}

namespace channels {

struct ChannelListState;
class SidebarFill;

class UserListsController : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The first channel of the loaded playlist with this address.
        std::function<std::optional<Channel>(const QString &url)> find_channel;
        // The Xtream section starred categories fall into when the caller
        // names none (nullopt outside a section).
        std::function<std::optional<QString>()> current_xtream_kind;
        // True when the account of this server, user name and password is the
        // one open.
        std::function<bool(const QString &server, const QString &username, const QString &password)>
            account_is_open;
        // Opens an account (as the window's Xtream browser does) for a
        // watch-later entry.
        std::function<void(const QString &name, const QString &username, const QString &password,
            const QString &server, bool show_root, bool save)>
            load_xtream_account;

        // What the views of the lists need from their neighbours.
        // A stream started from a file gives way to the list.
        std::function<void()> leave_offline_playback;
        // The right pane shows the video, not a detail page.
        std::function<void()> show_video_page;
        // The list's rows, its pending fill and its logo downloads go.
        std::function<void()> clear_list;
        // What adds a long view's rows in slices (the fill clear_list stops).
        std::function<SidebarFill &()> sidebar_fill;
        std::function<QString()> search_text;
        std::function<std::optional<QIcon>()> default_icon;
        std::function<void(const QString &logo, QListWidgetItem *row)> queue_icon;
        std::function<void()> start_icon_queue;
        std::function<void(const QString &extra)> refresh_title;
        std::function<void()> refresh_visible_epg;
        // The recent channels lost entries without an address.
        std::function<void()> save_recent_channels;
    };

    // The lists, the starred names and the view flags are the channel
    // list's state, shared with the features that read them; the views fill
    // `list`; the boxes sit above `window`, which owns the controller.
    UserListsController(QWidget *window, settings::ConfigStore &store, ChannelListState &state,
        QListWidget *list, Hooks hooks);

    // Reads favourites and watch later from the settings.
    void load();

    // The views of the lists in the channel list.
    void show_favorites();
    void show_watch_later();
    void show_recent_channels();
    // The recent channels changed while their view is on show: its rows are
    // written again in place (the view, where Back goes and what plays stay;
    // the list keeps its scroll place and the chosen stream's row).
    void refresh_recent_view();

    // Favourites.
    FavoriteList load_favorites() const;
    void save_favorites();
    bool is_favorite(const QString &url) const;
    void add_to_favorites(const QString &url, const std::optional<QString> &name = std::nullopt,
        const QString &category = QString(), const QString &logo = QString());
    void remove_from_favorites(const QString &url);

    // Watch later.
    Json stored_watch_later() const;
    // Another copy saved: favourites and watch later as stored, each view
    // redrawn when its list changed while it is on show.
    void take_stored_lists();
    void save_watch_later();
    void add_to_watch_later(Json entry);
    // Without a key: the entry the row menu last opened on.
    void remove_from_watch_later(const QString &key = QString());
    // False when the entry's account cannot be opened because its password is
    // not available (the user is told what is missing).
    bool ensure_xtream_account_for_entry(const Json &entry);
    // The password kept for an account: the one named `name` of that server
    // and user name, else any of them ("" when none).
    QString stored_account_password(
        const QString &server, const QString &username, const QString &name = QString()) const;

    // Starred categories.
    void star_category(const QString &category);
    void unstar_category(const QString &category);
    bool is_xtream_category_favorite(const QString &category_name) const;
    void star_xtream_category(const QString &category_name, const Json &category_id = Json(),
        const std::optional<QString> &kind = std::nullopt);
    void unstar_xtream_category(const QString &category_name);

signals:
    // The favourites were added to or taken from.
    void favoritesChanged();
    // An entry left watch later.
    void watchLaterRemoved();
    // A playlist category was starred or unstarred.
    void categoryStarsChanged();
    // An Xtream category was starred or unstarred.
    void xtreamStarsChanged();

private:
    // Remembers where the list was and empties it for one of the views.
    void open_view(bool favorites_view, bool recent_view, bool watch_later_view);
    // `shown` with the held entries of the stored list under `key` put back.
    Json with_stored_held(Json shown, const char *key) const;

    QWidget *window_;
    settings::ConfigStore &store_;
    ChannelListState &state_;
    UserLists &lists_;
    QStringList &starred_;
    void fill_recent_rows();

    QListWidget *list_;
    Hooks hooks_;
};

} // namespace channels
