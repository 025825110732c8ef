#pragma once

// Reading and writing the settings file's JSON text: the layout the file has
// always had (2-space indent, ASCII only with \u escapes, floats in their
// shortest round-trip form with a fraction part). NaN and Infinity are read
// as bare words but never written: a number that is not finite is written as
// null.

#include "json_limit.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// Where the value of each top-level member of an object's text lies, in the
// order parse_json keeps them (a key given twice: the last value, at the
// first key's place). The text is checked as parse_json checks it; a text
// that is no object throws JsonError too.
struct JsonMemberText
{
    std::string key;
    qsizetype begin = 0, end = 0; // the value's bytes
    long long values = 0; // the values it holds, itself included
};
std::vector<JsonMemberText> json_member_texts(const QByteArray &utf8);

// The document as the settings file holds it. Lines end with LF, or with
// CR LF when crlf is set. Throws JsonError for a text that is not UTF-8.
// `values` receives the number of values written.
QByteArray dump_json(const Json &doc, bool crlf = false, long long *values = nullptr);
// The size of dump_json's text, without making it.
qint64 dumped_size(const Json &doc, bool crlf = false);
// The same text handed to `sink` piece by piece as it is made, a held value's
// where it lies: a file of hundreds of MB is written without being one text in
// memory first. Throws what `sink` throws, and JsonError.
using JsonSink = std::function<void(std::string_view)>;
void dump_json(const Json &doc, bool crlf, const JsonSink &sink, long long *values = nullptr);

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

// How a top-level member of an object is written: `value` as it stands, or
// what it made in `scratch` from it. A list member's elements are given one
// by one (`element` set), so a list of millions is never copied whole.
using MemberForm = std::function<const Json &(
    const std::string &key, const Json &value, bool element, Json &scratch)>;

// A top-level member whose value is written as the text given, at `place`
// among the members written (a value a file holds, written back as it
// stands), or from the list `list` points at, which stays unchanged while it
// is written (a member of the document in memory, not copied).
struct VerbatimMember
{
    std::size_t place = 0;
    std::string key;
    QByteArrayView text;
    long long values = 0; // the values the text holds, for the writer's count
    const Json::array_t *list = nullptr;
};
// The object `doc` with the `verbatim` members (in the order of their
// places) put in among its own; handed to `sink` in pieces as dump_json's
// other form does. The elements of a verbatim member's `list` are written in
// the form `list_form` gives, when there is one.
QByteArray dump_json(
    const Json &doc, const std::vector<VerbatimMember> &verbatim, bool crlf = false);
void dump_json(const Json &doc, const std::vector<VerbatimMember> &verbatim, bool crlf,
    const JsonSink &sink, long long *values = nullptr, const MemberForm *list_form = nullptr);
// The size of that text and (into `values`) the values it holds, without
// making it.
qint64 dumped_size(const Json &doc, const std::vector<VerbatimMember> &verbatim, bool crlf,
    long long *values, const MemberForm *list_form = nullptr);

// The object `doc` with the `verbatim` lists put in among its own members,
// each member (and each element of a list) in the form `form` gives, handed
// to `sink` in pieces as dump_json's other forms do.
void dump_json(const Json &doc, const std::vector<VerbatimMember> &verbatim, const MemberForm &form,
    bool crlf, const JsonSink &sink, long long *values = nullptr);

// Sets a member of an object, in its place when the object has it, else
// last. The library's own growth copies every member (their names are
// constant, so they cannot be moved): a setting added beside a list of a
// million favourites would copy the list. Here the members are moved.
void set_member(Json &obj, const std::string &key, Json value);

} // namespace settings
