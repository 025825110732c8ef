#pragma once

// The channel list's right-click menu and the copying of a row's stream
// address and title. The menu is built anew for the row under the pointer
// from the view state; every entry captures the values it needs when the
// menu is built, never the row, since the list may be refilled while the
// menu is open or by the entry itself.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

class QListWidget;
class QMenu;
class QPoint;
class QWidget;

namespace channels {

struct ChannelListState;
class ProtectionController;
class UserListsController;

class RowMenu : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // True while an Xtream account is open, whose addresses can be built.
        std::function<bool()> account_open;
        // The open account's address of a stream (throws when it cannot).
        std::function<QString(const QString &kind, const QString &id, const QString &extension)>
            build_xtream_url;
        // The address to copy for a stored one (its account's password put
        // back); none once the user was told it is not available.
        std::function<std::optional<QString>(const QString &url)> playable_url;
        // "TV Guide" of a live Xtream row and of a playlist row.
        std::function<void(const QVariantMap &row_meta, const QString &display_name)> open_guide;
        std::function<void(const QVariantMap &row_meta, const QString &display_name)>
            open_playlist_guide;
    };

    // The menus and boxes sit above `window`, which owns the object.
    RowMenu(QWidget *window, QListWidget *list, ChannelListState &state,
        ProtectionController &protection, UserListsController &lists, Hooks hooks);

    // The menu for the row at a viewport position of the list; null when
    // that row offers nothing. The caller owns it.
    QMenu *build(const QPoint &position);
    // Builds and runs the menu modally.
    void show(const QPoint &position);

    // Copying, shared with the detail pages.
    void copy_stream_url(const QString &url);
    void copy_stream_title(const QString &title);
    // Add the copy entries when there is something to copy; false otherwise.
    bool add_copy_url_action(QMenu *menu, const QVariant &url, const QVariant &extra = QVariant());
    bool add_copy_title_action(QMenu *menu, const QVariant &title);

private:
    // The address a row's "Copy Stream URL" copies: its own when it has a
    // scheme, else one built from the open account ("" when none).
    QString copyable_stream_url(const QVariant &url, const QVariant &extra) const;
    // The star and protection entries of a category row.
    void add_category_entries(QMenu *menu, const QString &name, bool starred,
        std::function<void()> star, std::function<void()> unstar);

    QWidget *window_;
    QListWidget *list_;
    ChannelListState &state_;
    ProtectionController &protection_;
    UserListsController &lists_;
    Hooks hooks_;
};

} // namespace channels
