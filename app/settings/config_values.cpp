/*
 * Turns loosely typed JSON settings into text, numbers, switches, lists and maps. A keyed reader
 * looks its value up through find_value(), then checks the type or hands it to a converter, so a
 * missing key and an unusable value mostly end in the same default. The functions share no state
 * and leave the JSON unchanged.
 */
#include "config_values.h"

#include "text_rules.h"

#include <cmath>

namespace settings {

// The pointer refers into obj, so it must not outlive obj or a change that removes the entry.
const Json *find_value(const Json &obj, std::string_view key)
{
    if (!obj.is_object())
        return nullptr;
    auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}

bool truth(const Json &v)
{
    switch (v.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return false;
    case Json::value_t::boolean:
        return v.get<bool>();
    case Json::value_t::number_integer:
        return v.get<std::int64_t>() != 0;
    case Json::value_t::number_unsigned:
        return v.get<std::uint64_t>() != 0;
    case Json::value_t::number_float:
        return v.get<double>() != 0.0; // NaN is true, as in Python
    case Json::value_t::string:
        return !v.get_ref<const std::string &>().empty();
    case Json::value_t::array:
    case Json::value_t::object:
    case Json::value_t::binary:
        return !v.empty();
    }
    return false;
}

bool bool_of(const Json &v)
{
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_string()) {
        const QString t = to_qstring(v.get_ref<const std::string &>()).toLower();
        return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes")
               || t == QLatin1String("on");
    }
    // Numbers land here, so 2 is on and 0 is off; NaN would count as on, which is why get_bool()
    // filters it out first.
    return truth(v);
}

bool is_non_finite(const Json &v)
{
    return v.is_number_float() && !std::isfinite(v.get<double>());
}

std::optional<double> number_of(const Json &v)
{
    std::optional<double> n;
    if (v.is_boolean())
        n = v.get<bool>() ? 1.0 : 0.0;
    else if (v.is_number())
        n = v.get<double>();
    else if (v.is_string())
        n = textrules::parse_float(to_qstring(v.get_ref<const std::string &>()));
    // NaN and the infinities ("nan", "1e400" in text too) are no setting's
    // value: the file cannot hold them as JSON, and no rule means them.
    if (n && !std::isfinite(*n))
        return std::nullopt;
    // Still empty for null, arrays and objects, which no branch above converts.
    return n;
}

QString get_text(const Json &obj, std::string_view key, const QString &def)
{
    const Json *v = find_value(obj, key);
    // Nothing is converted: a stored 5 gives def, while a stored "" is returned as it is.
    if (!v || !v->is_string())
        return def;
    return to_qstring(v->get_ref<const std::string &>());
}

std::optional<double> get_number(const Json &obj, std::string_view key, std::optional<double> def)
{
    const Json *v = find_value(obj, key);
    if (!v)
        return def;
    const std::optional<double> n = number_of(*v);
    return n ? n : def;
}

bool get_bool(const Json &obj, std::string_view key, bool def)
{
    const Json *v = find_value(obj, key);
    // Only a missing key or a non-finite number gives def; a stored null or the text "maybe" reads
    // as false even when def is true.
    return v && !is_non_finite(*v) ? bool_of(*v) : def;
}

Json get_list(const Json &obj, std::string_view key)
{
    const Json *v = find_value(obj, key);
    return (v && v->is_array()) ? *v : Json::array();
}

Json get_map(const Json &obj, std::string_view key)
{
    const Json *v = find_value(obj, key);
    return (v && v->is_object()) ? *v : Json::object();
}

QString to_qstring(const std::string &s)
{
    // Passing the size keeps text after an embedded NUL.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::string to_std(const QString &s)
{
    return s.toStdString();
}

} // namespace settings
