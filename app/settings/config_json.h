#pragma once

// Reading and writing the settings file's JSON text: the layout the file has
// always had (2-space indent, ASCII only with \u escapes, floats in their
// shortest round-trip form with a fraction part, NaN/Infinity as bare words).

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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
// -Infinity; duplicate keys keep the last value at the first key's place.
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

// Where the value of each top-level member of an object's text lies, in the
// order parse_json keeps them (a key given twice: the last value, at the
// first key's place). The text is checked as parse_json checks it; a text
// that is no object throws JsonError too.
struct JsonMemberText
{
    std::string key;
    qsizetype begin = 0, end = 0; // the value's bytes
};
std::vector<JsonMemberText> json_member_texts(const QByteArray &utf8);

// The document as the settings file holds it. Lines end with LF, or with
// CR LF when crlf is set. Throws JsonError for a text that is not UTF-8.
QByteArray dump_json(const Json &doc, bool crlf = false);

// A top-level member whose value is written as the text given, at `place`
// among the members written (a value a file holds, written back as it
// stands).
struct VerbatimMember
{
    std::size_t place = 0;
    std::string key;
    QByteArrayView text;
};
// The object `doc` with the `verbatim` members (in the order of their
// places) put in among its own.
QByteArray dump_json(
    const Json &doc, const std::vector<VerbatimMember> &verbatim, bool crlf = false);

// Sets a member of an object, in its place when the object has it, else
// last. The library's own growth copies every member (their names are
// constant, so they cannot be moved): a setting added beside a list of a
// million favourites would copy the list. Here the members are moved.
void set_member(Json &obj, const std::string &key, Json value);

} // namespace settings
