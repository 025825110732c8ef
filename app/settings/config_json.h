#pragma once

// Reading and writing the settings file's JSON text: the layout the file has
// always had (2-space indent, ASCII only with \u escapes, floats in their
// shortest round-trip form with a fraction part). NaN and Infinity are read
// as bare words but never written: a number that is not finite is written as
// null.

#include <nlohmann/json.hpp>

#include <QByteArray>

#include <optional>
#include <stdexcept>
#include <string>

namespace settings {

using Json = nlohmann::ordered_json;

// A text that is not valid UTF-8 or not JSON; what() says where.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Objects and arrays nested deeper than this make a text unreadable.
inline constexpr int JSON_MAX_DEPTH = 512;

// Parses UTF-8 JSON text (no byte-order mark). Accepts NaN, Infinity and
// -Infinity (which the readers of settings take as the wrong kind); duplicate
// keys keep the last value at the first key's place.
Json parse_json(const QByteArray &utf8);

// One top-level member of a text parse_json reads, without building the rest
// of the document: the text is checked all the same, and throws as
// parse_json does.
struct JsonMember
{
    bool is_object = false; // the text is a JSON object
    std::optional<Json> value; // the member's value; none when it has none
};
JsonMember parse_json_member(const QByteArray &utf8, const std::string &key);

// The document as the settings file holds it. Lines end with LF, or with
// CR LF when crlf is set. Throws JsonError for a text that is not UTF-8.
QByteArray dump_json(const Json &doc, bool crlf = false);

} // namespace settings
