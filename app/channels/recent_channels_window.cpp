// The main window's memory of what it played: the recent channels and the
// last channel, both kept in the settings document and written with the
// debounced save, and the "Recent Streams" submenu of View that replays them.

#include "main_window.h"

#include "channels/parental_gate.h"
#include "config_values.h"
#include "menus/menu_rules.h"
#include "recent_channels.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

settings::Json MainWindow::load_recent_channels() const
{
    return channels::load_recent_channels(_get_config_list(QStringLiteral("recentChannels")));
}

void MainWindow::save_recent_channels()
{
    _update_config_value(QStringLiteral("recentChannels"),
        channels::recent_channels_stored_form(_user_lists.recent_channels));
}

void MainWindow::add_recent_channel(const QString &name, const QString &url,
    const std::optional<QString> &resume_key, const std::optional<QString> &entry_type,
    const settings::Json &epg_ctx)
{
    if (url.isEmpty())
        return;
    // The entry keeps the channel's category, as the last channel does.
    const QString category = _parental_gate->category_of(url);
    _user_lists.recent_channels = channels::add_recent_entry(
        _user_lists.recent_channels, name, url, resume_key, entry_type, epg_ctx);
    if (!category.isEmpty())
        _user_lists.recent_channels[0]["category"] = settings::to_std(category);
    save_recent_channels();
    update_recent_menu();
}

void MainWindow::_record_last_channel(const QString &name, const QString &url)
{
    std::optional<settings::Json> record = channels::last_channel_record(name, url);
    if (!record)
        return;
    // The record keeps the channel's category: the start-up replay asks for
    // the PIN before any playlist is loaded (a replay keeps the category the
    // record had).
    const QString category = _parental_gate->category_of(url);
    if (!category.isEmpty())
        (*record)["category"] = settings::to_std(category);
    _update_config_value(QStringLiteral("lastChannel"), *record);
}

void MainWindow::update_recent_menu()
{
    if (!recentMenu)
        return;
    // A replay rebuilds this menu from inside the chosen entry's signal: the
    // old entries are released later, not under their handler.
    menus::clear_menu(recentMenu);
    if (_user_lists.recent_channels.empty()) {
        auto *empty = new QAction(tr("(no recent streams)"), recentMenu);
        empty->setEnabled(false);
        recentMenu->addAction(empty);
        return;
    }
    for (const channels::RecentMenuEntry &entry :
        channels::recent_menu_entries(_user_lists.recent_channels, tr("Last played"))) {
        auto *action = new QAction(entry.label, recentMenu);
        action->setData(channels::recent_action_data(entry));
        connect(action, &QAction::triggered, this, &MainWindow::on_recent_channel_selected);
        recentMenu->addAction(action);
    }
}

void MainWindow::on_recent_channel_selected()
{
    const auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const std::optional<channels::RecentMenuEntry> choice
        = channels::recent_choice_from_data(action->data());
    if (!choice)
        return;
    // A channel of the open list plays as that row, under the row's name.
    // The PIN is asked once: a row of a user-list view asks itself.
    if (sidebar && _find_channel_by_url(choice->url)) {
        for (int row = 0; row < sidebar->count(); ++row) {
            const QVariant data = sidebar->item(row)->data(Qt::UserRole);
            if (data.typeId() == QMetaType::QString && data.toString() == choice->url) {
                if (!(showing_favorites || showing_recent) && !_user_list_check(choice->url))
                    return;
                _play_channel_at_index(row);
                return;
            }
        }
    }
    if (!_user_list_check(choice->url))
        return;
    QString label = choice->name;
    if (!_user_lists.recent_channels.empty()
        && settings::get_text(_user_lists.recent_channels.front(), "url") == choice->url)
        label = tr("{name} (Last played)").replace(QStringLiteral("{name}"), choice->name);
    _play_single_source(choice->url, label, choice->name);
}
