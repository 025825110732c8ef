#pragma once

// The playlist history as File › History offers it: the sources loaded most
// recently, newest first, stored in the settings document, and the menu
// entries that reopen them. The rules live in playlist_history.h.

#include "channels/playlist_history.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMenu;

namespace settings {
class ConfigStore;
}

namespace channels {

class HistoryMenu : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The File › History menu once the menu bar has made it (null before).
        std::function<QMenu *()> menu;
        // Opens a source the way the playlist loader does (file or address).
        std::function<void(const QString &source, const QString &name)> open_source;
    };

    // Reads the stored list.
    HistoryMenu(QObject *parent, settings::ConfigStore &store, Hooks hooks);

    // The list as the menu shows it; the settings reload and Cleanup replace it.
    PlaylistHistory &history() { return history_; }

    // The stored list (read before the menu exists, as the window starts).
    static PlaylistHistory load_history(const settings::ConfigStore &store);
    // Another copy saved: the stored history replaces the one in memory
    // when they differ, and the menu follows.
    void take_stored_history();
    // Adds or moves a source to the front, stores the list and refills the menu.
    void add_to_history(const QString &url, const std::optional<QString> &name = std::nullopt);
    void update_history_menu();
    // One entry per source ("(empty)" without any); each reopens its source.
    void fill_history_menu(QMenu *menu);

private:
    void save_history();
    void on_history_selected();

    settings::ConfigStore &store_;
    PlaylistHistory history_;
    Hooks hooks_;
};

} // namespace channels
