#pragma once

// The user removed a saved account. What the running program keeps of it
// besides its saved records goes too, so that nothing brings it back: the
// copy opened last (the next start would open it and save it again) and the
// last stream when it played through the account (the next start would
// replay it only to say the account is gone), the
// copies in watch-later entries and in the guide context of recent entries,
// the password that the stored stream addresses of its login carry in
// memory (masked, as the settings file holds them), and its entries in the
// credential store. The entries of the lists stay: played, they ask for an
// account as entries without one do.
//
// An address, or an entry of the credential store, that another saved account
// still needs is kept: two accounts of one server and user name each keep
// their own.

#include "config_json.h"

#include <QString>

#include <set>
#include <string>

namespace settings {

class ConfigStore;

// `removed` holds the account's records as they were saved, already gone
// from "xtreamAccounts"; `name` is the account's name. Returns the top-level
// keys changed, each written back through update_value.
std::set<std::string> forget_removed_account(
    ConfigStore &store, const QString &name, const Json &removed);

} // namespace settings
