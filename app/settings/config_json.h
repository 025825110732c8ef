#pragma once

// Reading and writing the settings file's JSON text: the layout the file has
// always had (2-space indent, ASCII only with \u escapes, floats in their
// shortest round-trip form with a fraction part). NaN and Infinity are read
// as bare words but never written: a number that is not finite is written as
// null.

#include <nlohmann/json.hpp>

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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
// The same text handed to `sink` piece by piece as it is made, a held value's
// where it lies: a file of hundreds of MB is written without being one text in
// memory first. Throws what `sink` throws, and JsonError.
using JsonSink = std::function<void(std::string_view)>;
void dump_json(const Json &doc, bool crlf, const JsonSink &sink);

// A value of the settings file too long for the program to use
// (cap_stored_values) is held: in the document it is a binary value of this
// subtype, of no kind any reader takes (not a text, a number, a list or a
// record), standing for the value's JSON text, which is kept once for the
// run whatever copies of the document are made; dump_json writes that text
// back where the value stood. So the value stays in the file through every
// save, and nothing shows it, sends it or copies it into another setting.
inline constexpr std::uint8_t HELD_VALUE_SUBTYPE = 0x48;
// `value` held. Throws JsonError for a text that is not UTF-8.
Json held_value(const Json &value);
bool is_held(const Json &value);
// The JSON text of a held value as dump_json writes it at the top level;
// empty for any other value.
std::string_view held_text(const Json &value);

} // namespace settings
