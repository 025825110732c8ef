#include "removed_account.h"

#include "config_keys.h"
#include "config_secrets.h"
#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"

#include <QSet>

namespace settings {

std::set<std::string> forget_removed_account(
    ConfigStore &store, const QString &name, const Json &removed)
{
    if (!removed.is_array() || removed.empty())
        return {};
    const auto named = [&](const Json *record) {
        return record && record->is_object() && get_text(*record, "name") == name;
    };

    // The keys that can hold a copy or an address, copied out of the
    // document, beside the accounts still saved.
    Json part = Json::object();
    for (const char *key : { keys::LAST_XTREAM_ACCOUNT, keys::WATCH_LATER, keys::RECENT_CHANNELS,
             keys::LAST_CHANNEL, keys::FAVORITES })
        if (const Json *value = find_value(store.config(), key))
            part[key] = *value;

    std::set<std::string> changed;
    if (named(find_value(part, keys::LAST_XTREAM_ACCOUNT))) {
        part[keys::LAST_XTREAM_ACCOUNT] = Json::object();
        changed.insert(keys::LAST_XTREAM_ACCOUNT);
    }
    if (Json *list = part.contains(keys::WATCH_LATER) ? &part[keys::WATCH_LATER] : nullptr;
        list && list->is_array())
        for (Json &entry : *list)
            if (entry.is_object() && named(find_value(entry, "account"))) {
                entry.erase("account");
                changed.insert(keys::WATCH_LATER);
            }
    if (Json *list = part.contains(keys::RECENT_CHANNELS) ? &part[keys::RECENT_CHANNELS] : nullptr;
        list && list->is_array())
        for (Json &entry : *list)
            if (entry.is_object() && entry.contains("epg_ctx") && entry["epg_ctx"].is_object()
                && named(find_value(entry["epg_ctx"], "account"))) {
                entry["epg_ctx"]["account"] = nullptr;
                changed.insert(keys::RECENT_CHANNELS);
            }

    // The addresses that carry the removed password, or that their entry
    // gives to this account, are masked unless an account still saved (or a
    // copy kept) carries that password too.
    Json rest = part;
    rest[keys::XTREAM_ACCOUNTS] = store.get_list(keys::XTREAM_ACCOUNTS);
    const StreamLogins gone = StreamLogins::of_accounts(removed);
    const StreamLogins kept(rest);
    for_each_stream_url(part, [&](const std::string &top, Json &url, const QString &account) {
        const QString text = to_qstring(url.get<std::string>());
        const auto parts = gone.split(text);
        if (!parts || parts->is_masked() || gone.records_of(*parts).empty()
            || (!gone.carrier(*parts) && account != name))
            return;
        if (const auto other = kept.split(text); other && kept.carrier(*other))
            return;
        url = to_std(parts->masked_url());
        changed.insert(top);
    });
    for (const std::string &key : changed)
        store.update_value(key, std::move(part[key]));

    // The store's entries of the removed records, but those another saved
    // account is filed under or reads (an earlier version's entry of the
    // same server and user name).
    QSet<QString> needed;
    Json &doc = store.config();
    for_each_secret_record(doc, [&](const std::string &top, Json &record, const QString &entry) {
        if (top == keys::PROXY_SETTINGS || top == keys::SAVED_PROXIES || entry.isEmpty())
            return;
        needed.insert(entry);
        for (const QString &older : account_record_older_secret_names(record))
            needed.insert(older);
    });
    for (const Json &record : removed) {
        QStringList entries = account_record_older_secret_names(record);
        entries.prepend(account_record_secret_name(record));
        for (const QString &entry : entries)
            if (!entry.isEmpty() && !needed.contains(entry))
                store.credentials()->remove(entry);
    }
    return changed;
}

} // namespace settings
