#pragma once

// JSON read with the bounds of decode_json (DECODE_MAX_DEPTH and
// DECODE_MAX_VALUES in http_client.h), for readers that keep the parser's
// own error texts.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace net {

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
