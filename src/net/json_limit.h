#pragma once

// The bounds of every JSON document the program reads (server answers
// through decode_json, the settings file), and JSON read with them for
// readers that keep the parser's own error texts. Kept free of the HTTP
// client, so the settings reader takes the same bounds.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace net {

// Arrays and objects nested deeper than this make a document unreadable. No
// server's answer comes near it, and copying, comparing or writing a
// document recurses once per level: a few hundred kilobytes of brackets
// would overflow the stack.
inline constexpr int DECODE_MAX_DEPTH = 512;
// Values (scalars, arrays and objects) one document may hold. A big
// server's largest answer read whole holds a few million; a small gzip body
// can inflate to tens of millions of "{}", which would take gigabytes.
inline constexpr long long DECODE_MAX_VALUES = 10000000;

// Thrown for a document nested deeper than DECODE_MAX_DEPTH.
class JsonTooDeep : public std::runtime_error
{
public:
    JsonTooDeep();
};

// A JSON document from `text` as the library's parser reads it (its
// exceptions and texts unchanged), refused with JsonTooDeep past
// DECODE_MAX_DEPTH levels (copying, comparing or printing a document
// recurses once per level) and with JsonTooLarge past DECODE_MAX_VALUES.
nlohmann::ordered_json parse_json_limited(std::string_view text);

} // namespace net
