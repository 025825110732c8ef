/*
 * Lets a caller edit copies of five account-related settings, then writes back just the keys it
 * reports as changed.
 */
#include "account_copies.h"

#include "config_keys.h"
#include "config_store.h"
#include "config_values.h"

namespace settings {

std::set<std::string> edit_account_copies(
    ConfigStore &store, const std::function<void(Json &part, std::set<std::string> &changed)> &edit)
{
    Json part = Json::object();
    for (const char *key : { keys::LAST_XTREAM_ACCOUNT, keys::WATCH_LATER, keys::RECENT_CHANNELS,
             keys::LAST_CHANNEL, keys::FAVORITES })
        if (const Json *value = find_value(store.config(), key))
            part[key] = *value;
    std::set<std::string> changed;
    edit(part, changed);
    // Indexing creates a null member, so a changed key missing from the part is written as null.
    for (const std::string &key : changed)
        store.update_value(key, std::move(part[key]));
    return changed;
}

} // namespace settings
