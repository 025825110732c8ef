#pragma once

// What the running program keeps of a saved account besides its record: the
// copy opened last, the copies in watch-later and recent entries, and the
// stored stream addresses of its login (last channel, recent channels,
// favourites). A removal or a new password of the account changes them all
// through one walk over a copy of those keys.

#include "config_json.h"

#include <functional>
#include <set>
#include <string>

namespace settings {

class ConfigStore;

// Hands `edit` those keys copied out of the document, each one the document
// holds as a member of `part`; `edit` names in `changed` every key it
// changed (or set), and those are written back through update_value.
// Returns them.
std::set<std::string> edit_account_copies(ConfigStore &store,
    const std::function<void(Json &part, std::set<std::string> &changed)> &edit);

} // namespace settings
