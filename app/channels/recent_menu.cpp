#include "recent_menu.h"

#include "channels/parental_gate.h"
#include "channels/recent_channels.h"
#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"
#include "menu_rules.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace channels {

RecentMenu::RecentMenu(QObject *parent, settings::ConfigStore &store, UserLists &lists,
    ParentalGate &gate, Hooks hooks)
    : QObject(parent)
    , store_(store)
    , lists_(lists)
    , gate_(gate)
    , hooks_(std::move(hooks))
{ }

Json RecentMenu::load_recent_channels() const
{
    return channels::load_recent_channels(store_.get_list("recentChannels"));
}

bool RecentMenu::take_stored_recent_channels()
{
    Json recent = load_recent_channels();
    if (recent_channels_stored_form(recent) == recent_channels_stored_form(lists_.recent_channels))
        return false;
    for (Json &entry : recent)
        for (const Json &old : lists_.recent_channels)
            if (old.is_object() && old.contains("epg_ctx") && entry.is_object()
                && settings::get_text(old, "url") == settings::get_text(entry, "url")) {
                entry["epg_ctx"] = old["epg_ctx"];
                break;
            }
    lists_.recent_channels = std::move(recent);
    update_recent_menu();
    emit recentChannelsChanged();
    return true;
}

void RecentMenu::save_recent_channels()
{
    store_.update_value("recentChannels", recent_channels_stored_form(lists_.recent_channels));
}

void RecentMenu::add_recent_channel(const QString &name, const QString &url,
    const std::optional<QString> &resume_key, const std::optional<QString> &entry_type,
    const Json &epg_ctx)
{
    if (url.isEmpty())
        return;
    // The entry keeps the channel's category, as the last channel does.
    const QString category = gate_.category_of(url);
    lists_.recent_channels
        = add_recent_entry(lists_.recent_channels, name, url, resume_key, entry_type, epg_ctx);
    if (!category.isEmpty())
        lists_.recent_channels[0]["category"] = settings::to_std(category);
    // The file keeps the address without the password: the entry names the
    // account that gives it back.
    settings::record_stream_account(lists_.recent_channels[0], store_.config(), url);
    save_recent_channels();
    update_recent_menu();
    emit recentChannelsChanged();
}

void RecentMenu::record_last_channel(const QString &name, const QString &url)
{
    std::optional<Json> record = last_channel_record(name, url);
    if (!record)
        return;
    // The record keeps the channel's category: the start-up replay asks for
    // the PIN before any playlist is loaded (a replay keeps the category the
    // record had).
    const QString category = gate_.category_of(url);
    if (!category.isEmpty())
        (*record)["category"] = settings::to_std(category);
    settings::record_stream_account(*record, store_.config(), url);
    store_.update_value("lastChannel", *record);
}

void RecentMenu::update_recent_menu()
{
    QMenu *menu = hooks_.menu ? hooks_.menu() : nullptr;
    if (!menu)
        return;
    // A replay rebuilds this menu from inside the chosen entry's signal: the
    // old entries are released later, not under their handler.
    menus::clear_menu(menu);
    if (lists_.recent_channels.empty()) {
        auto *empty
            = new QAction(QCoreApplication::translate("MainWindow", "(no recent streams)"), menu);
        empty->setEnabled(false);
        menu->addAction(empty);
        return;
    }
    for (const RecentMenuEntry &entry : recent_menu_entries(
             lists_.recent_channels, QCoreApplication::translate("MainWindow", "Last played"))) {
        auto *action = new QAction(entry.label, menu);
        action->setData(recent_action_data(entry));
        connect(action, &QAction::triggered, this, &RecentMenu::on_recent_channel_selected);
        menu->addAction(action);
    }
}

void RecentMenu::on_recent_channel_selected()
{
    const auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const std::optional<RecentMenuEntry> choice = recent_choice_from_data(action->data());
    if (!choice)
        return;
    // A channel of the open list plays as that row, under the row's name.
    // The PIN is asked once: a row of a user-list view asks itself.
    if (const std::optional<int> row
        = hooks_.list_row ? hooks_.list_row(choice->url) : std::nullopt) {
        const bool user_list = hooks_.showing_user_list && hooks_.showing_user_list();
        if (!user_list && !gate_.allow_url(choice->url))
            return;
        if (hooks_.play_row)
            hooks_.play_row(*row);
        return;
    }
    if (!gate_.allow_url(choice->url))
        return;
    QString label = choice->name;
    if (!lists_.recent_channels.empty()
        && settings::get_text(lists_.recent_channels.front(), "url") == choice->url)
        label = QCoreApplication::translate("MainWindow", "{name} (Last played)")
                    .replace(QStringLiteral("{name}"), choice->name);
    if (hooks_.play_source)
        hooks_.play_source(choice->url, label, choice->name);
}

} // namespace channels
