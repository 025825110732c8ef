#pragma once

// The two rows through which a saved source chooses its own User-Agent and
// proxy ("Custom User-Agent", "Use proxy"), and the getter that reads them
// back as the source's "userAgent" and "proxy" records. The rows save and
// apply nothing: the dialog that holds them stores what the getter returns.

#include "config_json.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QWidget;

namespace network {

// Reads the rows at the moment it is called: {"userAgent": {enabled, value},
// "proxy": {enabled, name}}. Valid while the rows exist.
using UaProxyGetter = std::function<settings::Json()>;

// The container (no parent; the caller's form takes it) and its getter.
// `entry` pre-sets the rows; anything that is no record reads as empty.
// `proxy_names` are listed in code-point order after "Select saved proxy...".
std::pair<QWidget *, UaProxyGetter> build_ua_proxy_rows(
    const settings::Json &entry, const QString &default_user_agent, QStringList proxy_names);

} // namespace network
