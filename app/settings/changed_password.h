#pragma once

// An edit gave a saved account another password. What the running program
// keeps of that account besides its saved record takes the new one at once:
// the copy opened last, the copies in watch-later and recent entries, and
// the stored stream addresses of its login that still carry the old password
// (an entry that names another account keeps its own). The settings file
// holds none of these in clear, so only what is in memory changes.
//
// A changed server or user name is a login of its own: the copies of the old
// one are left as they are.

#include "config_json.h"

#include <QString>

#include <optional>
#include <set>
#include <string>

namespace settings {

class ConfigStore;

// `before` and `after` are the account's record as saved before and after
// the edit. Returns the top-level keys changed, each written back through
// update_value.
std::set<std::string> take_changed_password(
    ConfigStore &store, const Json &before, const Json &after);

// A stream address held outside the settings (a multi-view cell's) that
// carries the old password of that login, with the new one; none for any
// other address or edit.
std::optional<QString> url_with_edited_password(
    const QString &url, const Json &before, const Json &after);

} // namespace settings
