#include "removed_account.h"

#include "account_copies.h"
#include "config_keys.h"
#include "config_secrets.h"
#include "config_store.h"
#include "config_stream_urls.h"
#include "config_values.h"

namespace settings {

std::set<std::string> forget_removed_account(
    ConfigStore &store, const QString &name, const Json &removed)
{
    if (!removed.is_array() || removed.empty())
        return {};
    const auto named = [&](const Json *record) {
        return record && record->is_object() && get_text(*record, "name") == name;
    };
    // Its entries in the credential store go with the save that drops them
    // from the file, unless another saved account reads them.
    return edit_account_copies(store, [&](Json &part, std::set<std::string> &changed) {
        if (named(find_value(part, keys::LAST_XTREAM_ACCOUNT))) {
            part[keys::LAST_XTREAM_ACCOUNT] = Json::object();
            changed.insert(keys::LAST_XTREAM_ACCOUNT);
            // The next start finds no last source, as a first start does.
            if (get_text(store.config(), keys::LAST_PLAYLIST_TYPE) == QLatin1String("xtream")) {
                part[keys::LAST_PLAYLIST_TYPE] = "playlist";
                changed.insert(keys::LAST_PLAYLIST_TYPE);
                // An address left from before the account was opened is no
                // last source either.
                part[keys::LAST_PLAYLIST_URL] = "";
                changed.insert(keys::LAST_PLAYLIST_URL);
            }
        }
        if (Json *list = part.contains(keys::WATCH_LATER) ? &part[keys::WATCH_LATER] : nullptr;
            list && list->is_array())
            for (Json &entry : *list)
                if (entry.is_object() && named(find_value(entry, "account"))) {
                    entry.erase("account");
                    changed.insert(keys::WATCH_LATER);
                }
        if (Json *list
            = part.contains(keys::RECENT_CHANNELS) ? &part[keys::RECENT_CHANNELS] : nullptr;
            list && list->is_array())
            for (Json &entry : *list)
                if (entry.is_object() && entry.contains("epg_ctx") && entry["epg_ctx"].is_object()
                    && named(find_value(entry["epg_ctx"], "account"))) {
                    entry["epg_ctx"]["account"] = nullptr;
                    changed.insert(keys::RECENT_CHANNELS);
                }

        // The addresses that carry the removed password, or that their entry
        // gives to this account, are masked unless an account still saved (or
        // a copy kept) carries that password too.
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
        // The start-up replay of the last stream would only say that the
        // account is gone: it names the account, or its address has just
        // lost the password it played with.
        if (const Json *last = find_value(part, keys::LAST_CHANNEL); last && last->is_object()
            && (get_text(*last, "account") == name || changed.count(keys::LAST_CHANNEL))) {
            part[keys::LAST_CHANNEL] = Json::object();
            changed.insert(keys::LAST_CHANNEL);
        }
    });
}

} // namespace settings
