/*
 * Reads a setting without rejecting any type: a stored number 5 comes back as the text "5".
 */
#include "stored_text.h"

#include "config_values.h"

namespace settings {

QString stored_text(const Json &obj, std::string_view key, const QString &def)
{
    const Json *v = find_value(obj, key);
    if (!v)
        return def;
    return v->is_string() ? to_qstring(v->get<std::string>()) : QString::fromStdString(v->dump());
}

} // namespace settings
