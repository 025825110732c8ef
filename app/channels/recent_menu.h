#pragma once

// What the player played: the recent channels (in the window's user lists)
// and the last channel, both kept in the settings document, and View ›
// "Recent Streams", whose entries replay them. The rules live in
// recent_channels.h.

#include "channels/user_lists.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMenu;

namespace settings {
class ConfigStore;
}

namespace channels {

class ParentalGate;

class RecentMenu : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The View › "Recent Streams" menu once the menu bar has made it.
        std::function<QMenu *()> menu;
        // The row of the list on show that plays this address as a channel of
        // the loaded playlist; nullopt when none does.
        std::function<std::optional<int>(const QString &url)> list_row;
        // A user-list view is on show: its rows ask for the PIN themselves.
        std::function<bool()> showing_user_list;
        std::function<void(int row)> play_row;
        std::function<void(const QString &url, const QString &label, const QString &record_name)>
            play_source;
    };

    // `lists` holds the recent channels (shared with their view); `gate` knows
    // a channel's category and asks for the PIN.
    RecentMenu(QObject *parent, settings::ConfigStore &store, UserLists &lists, ParentalGate &gate,
        Hooks hooks);

    Json load_recent_channels() const;
    // Another copy saved: the stored list replaces the one in memory when
    // they differ (each entry keeps its guide context, which is never
    // stored) and the menu follows; says whether it changed.
    bool take_stored_recent_channels();
    void save_recent_channels();
    void add_recent_channel(const QString &name, const QString &url,
        const std::optional<QString> &resume_key = std::nullopt,
        const std::optional<QString> &entry_type = std::nullopt, const Json &epg_ctx = Json());
    void record_last_channel(const QString &name, const QString &url);
    void update_recent_menu();

signals:
    // The list in memory changed (a stream played, another copy saved).
    void recentChannelsChanged();

private:
    void on_recent_channel_selected();

    settings::ConfigStore &store_;
    UserLists &lists_;
    ParentalGate &gate_;
    Hooks hooks_;
};

} // namespace channels
