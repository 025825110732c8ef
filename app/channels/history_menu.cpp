/*
 * Keeps a playlist history held in memory, in the settings store and in a menu. add_to_history
 * puts the new list in history_, stores it through save_history and redraws; take_stored_history
 * goes the other way, from the store to memory and the menu. A redraw empties the menu and has
 * fill_history_menu build it again. Each entry carries its source as action data, which
 * on_history_selected turns back into the address and name for the open_source hook.
 */
#include "history_menu.h"

#include "config_store.h"
#include "menu_rules.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace channels {

HistoryMenu::HistoryMenu(QObject *parent, settings::ConfigStore &store, Hooks hooks)
    : QObject(parent)
    , store_(store)
    , history_(load_history(store))
    , hooks_(std::move(hooks))
{ }

PlaylistHistory HistoryMenu::load_history(const settings::ConfigStore &store)
{
    return _normalize_history_entries(store.get_list("playlistHistory"));
}

void HistoryMenu::take_stored_history()
{
    PlaylistHistory stored = load_history(store_);
    // Equal lists leave the menu untouched, so its entries are not rebuilt for nothing.
    if (stored == history_)
        return;
    history_ = std::move(stored);
    update_history_menu();
}

void HistoryMenu::save_history()
{
    // The deduplicated list goes back into history_ first, so memory and store hold the same
    // entries.
    history_ = dedupe_history(history_);
    store_.update_value("playlistHistory", history_to_json(history_));
}

void HistoryMenu::add_to_history(const QString &url, const std::optional<QString> &name)
{
    if (url.isEmpty())
        return;
    // Resolved before the old entry goes, so a reload without a name keeps
    // the name the entry had.
    const QString display_name
        = _resolve_playlist_name(url, name, store_.get_map("savedPlaylists"), history_);
    history_ = history_with(history_, url, display_name);
    save_history();
    update_history_menu();
}

void HistoryMenu::update_history_menu()
{
    // Without a hook or a menu only the drawing is skipped; history_ is already up to date for a
    // later fill.
    QMenu *menu = hooks_.menu ? hooks_.menu() : nullptr;
    if (!menu)
        return;
    // The entries belong to the menu; the ones replaced here go with the
    // rebuild, once the signal of the chosen one has been delivered.
    menus::clear_menu(menu);
    fill_history_menu(menu);
}

void HistoryMenu::fill_history_menu(QMenu *menu)
{
    if (history_.isEmpty()) {
        auto *empty = new QAction(QCoreApplication::translate("MainWindow", "(empty)"), menu);
        empty->setEnabled(false);
        menu->addAction(empty);
        return;
    }
    for (const PlaylistHistoryEntry &entry : std::as_const(history_)) {
        if (entry.url.isEmpty())
            continue;
        auto *action = new QAction(history_menu_label(entry), menu);
        action->setData(history_action_data(entry));
        connect(action, &QAction::triggered, this, &HistoryMenu::on_history_selected);
        menu->addAction(action);
    }
}

void HistoryMenu::on_history_selected()
{
    // sender() is set only while a signal is being delivered, so a direct call ends here.
    const auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const std::optional<PlaylistHistoryEntry> entry = history_entry_from_data(action->data());
    if (entry && hooks_.open_source)
        hooks_.open_source(entry->url, entry->name);
}

} // namespace channels
