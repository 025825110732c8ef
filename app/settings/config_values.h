#pragma once

// Typed readers of settings values. None of them throws: a missing key or a
// value of the wrong type gives the default. They work on any JSON object
// (the whole document or a record inside it); a non-object reads as empty.

#include "config_json.h"

#include <QString>

#include <optional>
#include <string_view>

namespace settings {

// The value under key, or nullptr when obj is no object or lacks the key.
const Json *find_value(const Json &obj, std::string_view key);

// Python truth of a JSON value: null, false, 0, "", [] and {} are false.
bool truth(const Json &v);
// A setting read as a switch: booleans as they are; text true only when it
// is "1", "true", "yes" or "on" in any letter case (not trimmed); anything
// else by its truth.
bool bool_of(const Json &v);
// A setting read as a number: numbers as doubles, booleans as 1.0/0.0, text
// parsed as a float with surrounding blanks; anything else, and anything that
// reads as NaN or an infinity, gives nothing.
std::optional<double> number_of(const Json &v);
// NaN or an infinity: of no kind any setting's reader takes (a switch, a
// number), so it reads as the default.
bool is_non_finite(const Json &v);

// The text under key, or def when the value is not text.
QString get_text(const Json &obj, std::string_view key, const QString &def = {});
// The number under key (number_of); def when missing or not convertible.
std::optional<double> get_number(const Json &obj, std::string_view key,
                                 std::optional<double> def = std::nullopt);
// The switch under key (bool_of); def when missing or not finite.
bool get_bool(const Json &obj, std::string_view key, bool def = false);
// A copy of the array under key, or an empty array.
Json get_list(const Json &obj, std::string_view key);
// A copy of the object under key, or an empty object.
Json get_map(const Json &obj, std::string_view key);

QString to_qstring(const std::string &s);
std::string to_std(const QString &s);

} // namespace settings
