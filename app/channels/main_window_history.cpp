// The main window's playlist history: reading and storing it, adding a loaded
// source, the "History" menu and reopening one of its entries. The rules live
// in channels/playlist_history; these members hold the state and the menu.

#include "main_window.h"

#include "channels/playlist_history.h"
#include "menus/menu_rules.h"

#include <QAction>
#include <QMenu>

channels::PlaylistHistory MainWindow::_normalize_history_entries(
    const settings::Json &raw_list) const
{
    return channels::_normalize_history_entries(raw_list);
}

QString MainWindow::_resolve_playlist_name(
    const QString &source, const std::optional<QString> &provided_name) const
{
    return channels::_resolve_playlist_name(
        source, provided_name, _get_config_dict(QStringLiteral("savedPlaylists")), history);
}

channels::PlaylistHistory MainWindow::load_history() const
{
    return _normalize_history_entries(_get_config_list(QStringLiteral("playlistHistory")));
}

void MainWindow::save_history()
{
    history = channels::dedupe_history(history);
    _update_config_value(QStringLiteral("playlistHistory"), channels::history_to_json(history));
}

void MainWindow::add_to_history(const QString &url, const std::optional<QString> &name)
{
    if (url.isEmpty())
        return;
    // Resolved before the old entry goes, so a reload without a name keeps
    // the name the entry had.
    const QString display_name = _resolve_playlist_name(url, name);
    history = channels::history_with(history, url, display_name);
    save_history();
    update_history_menu();
}

void MainWindow::update_history_menu()
{
    if (!historyMenu)
        return;
    // The entries belong to the menu; the ones replaced here go with the
    // rebuild, once the signal of the chosen one has been delivered.
    menus::clear_menu(historyMenu);

    if (history.isEmpty()) {
        auto *empty = new QAction(tr("(empty)"), historyMenu);
        empty->setEnabled(false);
        historyMenu->addAction(empty);
        return;
    }
    for (const channels::PlaylistHistoryEntry &entry : std::as_const(history)) {
        if (entry.url.isEmpty())
            continue;
        auto *action = new QAction(channels::history_menu_label(entry), historyMenu);
        action->setData(channels::history_action_data(entry));
        connect(action, &QAction::triggered, this, &MainWindow::on_history_selected);
        historyMenu->addAction(action);
    }
}

void MainWindow::on_history_selected()
{
    const auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const std::optional<channels::PlaylistHistoryEntry> entry
        = channels::history_entry_from_data(action->data());
    if (!entry)
        return;
    if (_is_local_file(entry->url))
        load_playlist_from_file(entry->url, entry->name);
    else
        load_playlist_from_url(entry->url, entry->name);
}
