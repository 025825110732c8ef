#pragma once

// A setting read as it was stored, for the values taken over unchecked at
// start (the theme, the list orders, the next start's replay).

#include "config_json.h"

#include <QString>

#include <string_view>

namespace settings {

// The value under key as stored: text unchanged, any other value as its JSON
// text; def only when the key is absent.
QString stored_text(const Json &obj, std::string_view key, const QString &def = {});

} // namespace settings
