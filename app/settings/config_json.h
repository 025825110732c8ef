#pragma once

// Reading and writing the settings file's JSON text: the layout the file has
// always had (2-space indent, ASCII only with \u escapes, floats in their
// shortest round-trip form with a fraction part, NaN/Infinity as bare words).

#include "json_limit.h"

#include <nlohmann/json.hpp>

#include <QByteArray>

#include <optional>
#include <stdexcept>
#include <string>

namespace settings {

using Json = nlohmann::ordered_json;

// A text that is not valid UTF-8 or not JSON; what() says what and where, in
// the log's words. `line` and `column` count from 1, the column in
// characters.
class JsonError : public std::runtime_error
{
public:
    enum class Kind {
        NotText, // not UTF-8, or binary: a NUL byte
        ByteOrderMark,
        Syntax,
        TooDeep,
        TooManyValues,
        NotWritable, // dump_json: a text that is not UTF-8, a binary value
    };
    JsonError(Kind kind, const std::string &what, long long line = 0, long long column = 0)
        : std::runtime_error(what)
        , kind(kind)
        , line(line)
        , column(column)
    { }
    Kind kind;
    long long line;
    long long column;
};

// The bounds of every JSON document the program reads, the settings file and
// an import included: objects and arrays nested deeper than this, or more
// values (scalars, arrays and objects) in all, make a text unreadable.
inline constexpr int JSON_MAX_DEPTH = net::DECODE_MAX_DEPTH;
inline constexpr long long JSON_MAX_VALUES = net::DECODE_MAX_VALUES;
// The largest settings file read (the settings file and its backup, the
// language read at start, a file to import), and so the largest a save
// writes or an import takes in: what is read back at the next start fits.
// A million favourites take 100 to 200 MB, by the length of their names and
// addresses.
inline constexpr qint64 SETTINGS_MAX_BYTES = 256LL * 1024 * 1024;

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

// The document as the settings file holds it. Lines end with LF, or with
// CR LF when crlf is set. Throws JsonError for a text that is not UTF-8.
// `values` receives the number of values written.
QByteArray dump_json(const Json &doc, bool crlf = false, long long *values = nullptr);
// The size of dump_json's text, without making it.
qint64 dumped_size(const Json &doc, bool crlf = false);

} // namespace settings
