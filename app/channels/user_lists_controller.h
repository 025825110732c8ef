#pragma once

// The lists the user keeps and how they change: favourites, watch later and
// the starred categories (playlist category names, Xtream category records),
// all stored in the settings document. The records and row texts are rules
// of user_lists.h; the views that show the lists listen to the signals.

#include "channels/user_lists.h"
#include "config_json.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace settings {
class ConfigStore;
}

namespace channels {

class UserListsController : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The first channel of the loaded playlist with this address.
        std::function<std::optional<Channel>(const QString &url)> find_channel;
        // The logo a favourite gets when nothing else gives one.
        std::function<QString()> default_icon_path;
        // The Xtream section starred categories fall into when the caller
        // names none (nullopt outside a section).
        std::function<std::optional<QString>()> current_xtream_kind;
        // True when the account of this server and user name is the one open.
        std::function<bool(const QString &server, const QString &username)> account_is_open;
        // Opens an account (as the window's Xtream browser does) for a
        // watch-later entry.
        std::function<void(const QString &name, const QString &username, const QString &password,
            const QString &server, bool show_root, bool save)>
            load_xtream_account;
        // The watch-later view is on show: opening its account keeps it.
        std::function<bool()> showing_watch_later;
    };

    // The lists and the starred names are the window's, shared with the
    // features that read them; the boxes sit above `window`, which owns the
    // controller.
    UserListsController(QWidget *window, settings::ConfigStore &store, UserLists &lists,
        QStringList &starred_categories, Hooks hooks);

    // Favourites.
    Json load_favorites() const;
    void save_favorites();
    bool is_favorite(const QString &url) const;
    void add_to_favorites(const QString &url, const std::optional<QString> &name = std::nullopt,
        const QString &category = QString(), const QString &logo = QString());
    void remove_from_favorites(const QString &url);

    // Watch later.
    Json stored_watch_later() const;
    void save_watch_later();
    void add_to_watch_later(Json entry);
    // Without a key: the entry the row menu last opened on.
    void remove_from_watch_later(const QString &key = QString());
    // False when the entry's account cannot be opened because its password is
    // not available (the user is told what is missing).
    bool ensure_xtream_account_for_entry(const Json &entry);
    // The password kept for an account's server and user name ("" when none).
    QString stored_account_password(const QString &server, const QString &username) const;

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
    QWidget *window_;
    settings::ConfigStore &store_;
    UserLists &lists_;
    QStringList &starred_;
    Hooks hooks_;
};

} // namespace channels
