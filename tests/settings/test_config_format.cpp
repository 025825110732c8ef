// The settings file's text form and the typed readers of its values.

#include "config_json.h"
#include "config_keys.h"
#include "config_names.h"
#include "constants.h"
#include "config_values.h"

#include <QtTest>

#include <cmath>

using settings::Json;

// Checks the settings text in both directions and then the readers of its values. Documents are
// built in place or parsed from literals, passed through dump_json and compared with the exact
// bytes expected, line ends included. The reader tests parse small documents with missing, odd or
// wrong-kind values and compare what get_bool, get_number, read_key and the others give. Slots
// whose name ends in _data fill a table, and Qt Test runs the slot of the same name once per row.
// Each slot builds its own documents, so none depends on another having run.
class TestConfigFormat : public QObject
{
    Q_OBJECT

private slots:
    void layout_matches_the_file_format()
    {
        // The keys are added out of alphabetical order on purpose: the expected text shows that
        // members are written in the order they were added, in the nested map too.
        Json doc = Json::object();
        doc["zeta"] = 1;
        // A whole float has to keep its ".0", or the next read would take it for an integer.
        doc["volume"] = 50.0;
        doc["stamp"] = 1733312345.123456;
        doc["tiny"] = 1e-05;
        doc["big"] = 1e16;
        doc["empty_list"] = Json::array();
        doc["empty_map"] = Json::object();
        doc["nested"] = {{"b", true}, {"a", nullptr}};
        doc["list"] = Json::array({1, "x/y"});
        const QByteArray expected = "{\n"
                                    "  \"zeta\": 1,\n"
                                    "  \"volume\": 50.0,\n"
                                    "  \"stamp\": 1733312345.123456,\n"
                                    "  \"tiny\": 1e-05,\n"
                                    "  \"big\": 1e+16,\n"
                                    "  \"empty_list\": [],\n"
                                    "  \"empty_map\": {},\n"
                                    "  \"nested\": {\n"
                                    "    \"b\": true,\n"
                                    "    \"a\": null\n"
                                    "  },\n"
                                    "  \"list\": [\n"
                                    "    1,\n"
                                    "    \"x/y\"\n"
                                    "  ]\n"
                                    "}";
        long long values = 0;
        QCOMPARE(settings::dump_json(doc, false, &values), expected);
        // The document counts 1, its members 9, the two values in "nested" 2 and the two in "list"
        // 2, which makes 14.
        QCOMPARE(values, 14LL); // every scalar, list and map, the document too
        QByteArray crlf = expected;
        // No string in the sample holds a line feed, so this replacement touches layout only. The
        // text has 17 lines and so grows by 16 bytes.
        crlf.replace("\n", "\r\n");
        QCOMPARE(settings::dump_json(doc, true), crlf);
        // Line ends are not part of what is parsed: a CRLF text written with the default comes out
        // with plain line feeds.
        QCOMPARE(settings::dump_json(settings::parse_json(crlf)), expected);
        // The size a save will write, without the text.
        QCOMPARE(settings::dumped_size(doc), qint64(expected.size()));
        QCOMPARE(settings::dumped_size(doc, true), qint64(crlf.size()));
        const Json escaped = { { "k", "Küche 😀 \"\n" } };
        QCOMPARE(settings::dumped_size(escaped), qint64(settings::dump_json(escaped).size()));
    }

    void strings_are_ascii_with_escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("latin") << QStringLiteral("Ümlaut café") << QByteArray("\"\\u00dcmlaut caf\\u00e9\"");
        // A character above U+FFFF is written as two surrogates. For U+1F600 the rest after
        // 0x10000 is 0xF600: its upper bits 0x3D give d83d, its lower ten bits 0x200 give de00.
        QTest::newRow("beyond BMP") << QStringLiteral("a😀") << QByteArray("\"a\\ud83d\\ude00\"");
        QTest::newRow("controls") << QStringLiteral("\b\f\n\r\t\x01\x7f")
                                  << QByteArray("\"\\b\\f\\n\\r\\t\\u0001\\u007f\"");
        // The quote and the backslash are escaped, the forward slash is left as it is.
        QTest::newRow("quote slash") << QStringLiteral("\"\\/") << QByteArray("\"\\\"\\\\/\"");
    }
    void strings_are_ascii_with_escapes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        const Json doc = {{"k", text.toStdString()}};
        const QByteArray out = settings::dump_json(doc);
        QVERIFY2(out.contains(written), out.constData());
        // Reading the text back proves that the escapes lose nothing, surrogate pairs included.
        QCOMPARE(QString::fromStdString(settings::parse_json(out)["k"].get<std::string>()), text);
    }

    void numbers_keep_their_kind()
    {
        const Json doc = settings::parse_json(
            R"({"i": 50, "f": 50.0, "neg": -0.5, "huge": 18446744073709551615, "nan": NaN,
                "inf": Infinity, "minf": -Infinity, "e": 2E3})");
        QVERIFY(doc["i"].is_number_integer());
        QVERIFY(doc["f"].is_number_float());
        // An exponent makes a number a float even when its value is whole, so 2E3 comes back out
        // as 2000.0 and not as 2000.
        QVERIFY(doc["e"].is_number_float());
        // This is 2^64 - 1, which fits neither a signed 64-bit integer nor, exactly, a double.
        // Only the unsigned kind can write the same digits again.
        QVERIFY(doc["huge"].is_number_unsigned());
        // NaN is not equal to itself, so it is tested by isnan and not by comparison.
        QVERIFY(std::isnan(doc["nan"].get<double>()));
        QCOMPARE(doc["minf"].get<double>(), -HUGE_VAL);
        // Read as bare words, never written: JSON has no such numbers.
        const QByteArray out = settings::dump_json(doc);
        // The comma belongs to the pieces: with it "50," cannot match a number that goes on as
        // "500" or "50.0". The last member has none after it.
        for (const char *piece : {"\"i\": 50,", "\"f\": 50.0,", "\"neg\": -0.5,",
                                  "\"huge\": 18446744073709551615,", "\"nan\": null,",
                                  "\"inf\": null,", "\"minf\": null,", "\"e\": 2000.0"})
            QVERIFY2(out.contains(piece), piece);
        // The library's own parser is strict and knows no NaN or Infinity, so it shows that other
        // JSON readers can take the text. On a bad text it throws instead of returning.
        QVERIFY(!nlohmann::json::parse(out.toStdString()).is_discarded());
    }

    // A held value is written back exactly where and as it stood, at any
    // depth and with either line end, and no reader takes it for anything.
    void held_values_are_written_as_they_stood()
    {
        // A brace list becomes an object only if each element is a pair that starts with a string.
        // "list" starts with a plain 1 and is therefore an array. The é and the line feed make
        // sure that held text goes through the same escaping.
        const Json original
            = {{"list", {1, {{"url", "http://a/\u00e9\n"}, {"meta", {{"a", {true, nullptr, 2.5}}}}},
                         "x"}},
               {"ua", "Mozilla"}, {"map", {{"k", Json::object()}}}};
        Json doc = original;
        // Three places are held: a map inside a list, a text at the top and an empty map one level
        // down. Between them they cover indentation at different depths and the one-line form of
        // an empty container.
        doc["list"][1] = settings::held_value(doc["list"][1]);
        doc["ua"] = settings::held_value(doc["ua"]);
        doc["map"]["k"] = settings::held_value(doc["map"]["k"]);
        for (bool crlf : {false, true})
            QCOMPARE(settings::dump_json(doc, crlf), settings::dump_json(original, crlf));
        // Holding a value that is already held gives the same value, so a second pass over a
        // document does not wrap it twice.
        QCOMPARE(settings::held_value(doc["ua"]), doc["ua"]);
        QCOMPARE(settings::get_text(doc, "ua", "def"), QStringLiteral("def"));
        QVERIFY(!settings::get_number(doc["list"], "1"));
        QCOMPARE(settings::get_map(doc["map"], "k"), Json::object());
        // A held value counts as the wrong kind, so the key falls back to its built-in default
        // instead of showing the stored text or the holder.
        QCOMPARE(settings::read_key(Json{{"defaultPlaylistUserAgent", doc["ua"]}},
                                    "defaultPlaylistUserAgent"),
                 Json(platform::DEFAULT_PLAYLIST_USER_AGENT));
        // Empty text is the answer for a value that is not held.
        QVERIFY(settings::held_text(original["ua"]).empty());

        // Handed on in pieces, the text is the same; a held text of MBs is
        // handed on as one piece of its own.
        Json large = doc;
        // The list is made long so that the text has to leave in several pieces, with one large
        // held entry near its start.
        large["many"] = Json::array();
        for (int i = 0; i < 100000; ++i)
            large["many"].push_back({{"url", "http://a/" + std::to_string(i)}});
        large["many"][7] = settings::held_value(Json({{"url", std::string(3 << 20, 'b')}}));
        std::string joined;
        size_t pieces = 0, longest = 0;
        // Each piece is a view, so its characters are copied into the joined text during the call
        // and the view is not kept.
        settings::dump_json(large, true, [&](std::string_view piece) {
            joined += piece;
            ++pieces;
            // The longest piece should be the held one: 3 << 20 is 3145728 letters, plus 2 blanks
            // of indent, 7 characters for the key with colon and blank, and 2 quotes, 3145739 in
            // all.
            longest = std::max(longest, piece.size());
        });
        QCOMPARE(QByteArray::fromStdString(joined), settings::dump_json(large, true));
        QVERIFY(pieces > 3);
        // Its whole line: the indent, "url": and the quoted text.
        QCOMPARE(longest, size_t(3 << 20) + 11);
    }

    // What a dialog or a list writes back keeps the held values it did not
    // show, unless something took their place.
    void held_values_survive_what_is_written_over_them()
    {
        const Json held = settings::held_value(Json("a very long text"));
        const Json old = {{"value", "http://p"}, {"epg_url", held}, {"name", held},
                          {"userAgent", {{"enabled", true}, {"value", held}}}};
        // This is how a form returns the fields: a held value it could not show comes back as
        // empty text, while "name" was filled in by the user.
        Json edited = {{"value", "http://q"}, {"epg_url", ""},
                       {"userAgent", {{"enabled", false}, {"value", ""}}}, {"name", "typed"}};
        settings::keep_held_fields(edited, old);
        QCOMPARE(edited, Json({{"value", "http://q"}, {"epg_url", held},
                               {"userAgent", {{"enabled", false}, {"value", held}}},
                               {"name", "typed"}}));

        const Json a = {{"url", "a"}}, b = {{"url", "b"}}, c = {{"url", "c"}};
        // Held entries stand at places 0, 3 and 5. The caller sees only a, b and c and returns a,
        // c, b.
        const Json stored = Json::array({held, a, b, held, c, held});
        // Shown: a, b, c; one removed and one added since.
        const Json written = settings::with_held_entries(Json::array({a, c, b}), stored);
        // The held entries are again at 0, 3 and 5, and the given ones fill places 1, 2 and 4 in
        // their new order.
        QCOMPARE(written, Json::array({held, a, c, held, b, held}));
        // Without held entries the list comes back as given.
        QCOMPARE(settings::with_held_entries(Json::array({a}), Json::array({a})),
                 Json::array({a}));
    }

    void bad_texts_are_rejected_data()
    {
        using K = settings::JsonError::Kind;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<K>("kind");
        QTest::addColumn<int>("line"); // where, the column in characters
        QTest::addColumn<int>("column");
        // Kind, line and column are checked together. Lines and columns count from 1, and a byte
        // order mark is reported at the very start.
        QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF{}") << K::ByteOrderMark << 1 << 1;
        // The bad byte follows seven characters, {"a": " with its blank, and so stands in column
        // 8.
        QTest::newRow("not utf-8") << QByteArray("{\"a\": \"\xff\"}") << K::NotText << 1 << 8;
        // The length is given because the data starts with a NUL; without it the array would end
        // there and be empty.
        QTest::newRow("binary") << QByteArray("\0PNG\r\n", 6) << K::NotText << 1 << 1;
        QTest::newRow("NUL after text") << QByteArray("{\"a\":\n 1\0}", 11) << K::NotText << 2 << 3;
        // A text that stops too early is reported one past its end: 11 characters, column 12.
        QTest::newRow("truncated") << QByteArray("{\"a\": [1, 2") << K::Syntax << 1 << 12;
        QTest::newRow("trailing comma") << QByteArray("{\"a\": 1,}") << K::Syntax << 1 << 9;
        QTest::newRow("extra data") << QByteArray("{} {}") << K::Syntax << 1 << 4;
        // The raw line feed itself is the error, so it is reported on the line it ends, not on the
        // next one.
        QTest::newRow("raw control") << QByteArray("{\"a\": \"x\ny\"}") << K::Syntax << 1 << 9;
        // A number may not go on after a leading 0, so the error is at the 1 behind it.
        QTest::newRow("leading zero") << QByteArray("[01]") << K::Syntax << 1 << 3;
        QTest::newRow("empty") << QByteArray("") << K::Syntax << 1 << 1;
        // Columns count characters, not bytes: the 2 is character 12 of its line but byte 13, as ß
        // takes two bytes. The letters c and e are written as \x63 and \x65 because a hex escape
        // would otherwise swallow them as further digits.
        QTest::newRow("lines, letters beyond ASCII")
            << QByteArray("{\n  \"K\xc3\xbc\x63he\": 1,\n  \"Stra\xc3\x9f\x65\" 2\n}") << K::Syntax
            << 3 << 12;
        // The last bracket is the first one past the cap. The lists are never closed, yet the
        // depth is what gets reported, not the missing end.
        QTest::newRow("nested past the cap") << QByteArray(settings::JSON_MAX_DEPTH + 1, '[')
                                             << K::TooDeep << 1 << settings::JSON_MAX_DEPTH + 1;
    }
    void bad_texts_are_rejected()
    {
        QFETCH(QByteArray, text);
        QFETCH(settings::JsonError::Kind, kind);
        QFETCH(int, line);
        QFETCH(int, column);
        try {
            // A text that is read without an exception fails the row on the next line, so the
            // checks below cannot be skipped unnoticed.
            settings::parse_json(text);
            QFAIL("read");
        } catch (const settings::JsonError &e) {
            QCOMPARE(e.kind, kind);
            QCOMPARE(e.line, line);
            QCOMPARE(e.column, column);
        }
    }

    void values_past_the_cap_make_a_text_unreadable()
    {
        // Values skipped by a reader that keeps one member count as well.
        // `values` in all: the document, its list, the list's zeros, "de".
        const auto text = [](long long values) {
            // There are values - 4 zeros with a comma and one without. For 10 values that is 7
            // zeros, plus the list, the document and "de". The count must be at least 4.
            return "{\"x\": [" + QByteArray("0,").repeated(qsizetype(values - 4))
                + "0], \"language\": \"de\"}";
        };
        const QByteArray at_cap = text(settings::JSON_MAX_VALUES);
        // Exactly at the cap the text is still read. The wanted member stands last, so the reader
        // has to pass the whole list first.
        QCOMPARE(*settings::parse_json_member(at_cap, "language").value, Json("de"));
        try {
            settings::parse_json_member(text(settings::JSON_MAX_VALUES + 1), "language");
            QFAIL("read past the cap");
        } catch (const settings::JsonError &e) {
            QCOMPARE(e.kind, settings::JsonError::Kind::TooManyValues);
        }
    }

    void duplicate_keys_keep_the_last_value_in_first_place_data()
    {
        QTest::addColumn<int>("others"); // keys between the two "a"
        QTest::newRow("few keys") << 1;
        QTest::newRow("many keys") << 40; // looked up by name, not one by one
    }
    void duplicate_keys_keep_the_last_value_in_first_place()
    {
        QFETCH(int, others);
        // The text ends up as "a": 1, the numbered keys, then "a": 2, "k0": [7] and "a": 3. Two
        // keys are thus repeated, one of them twice.
        QByteArray text = R"({"a": 1)";
        QByteArray expected = "{\n  \"a\": 3";
        for (int i = 0; i < others; ++i) {
            text += ", \"k" + QByteArray::number(i) + "\": " + QByteArray::number(i);
            expected += ",\n  \"k" + QByteArray::number(i) + "\": " + QByteArray::number(i);
        }
        text += R"(, "a": 2, "k0": [7], "a": 3})";
        // The quotes keep this to k0 itself, so k10 and the like are not touched. The list spreads
        // over three lines because dump_json lays it out anew.
        expected.replace("\"k0\": 0", "\"k0\": [\n    7\n  ]");
        QCOMPARE(settings::dump_json(settings::parse_json(text)), expected + "\n}");
        // The members' texts follow the same rule.
        const std::vector<settings::JsonMemberText> members = settings::json_member_texts(text);
        // One entry for "a" and one for each numbered key: 2 in the first row, 41 in the second.
        // Repeats add none.
        QCOMPARE(members.size(), std::size_t(others + 1));
        QCOMPARE(members.at(0).key, std::string("a"));
        // begin and end are offsets into the parsed text, with end just past the value. Entries
        // follow first appearance but point at the last value, so offsets need not rise: here the
        // 3 of the first entry lies behind the [7] of the second.
        QCOMPARE(text.mid(members.at(0).begin, members.at(0).end - members.at(0).begin), "3");
        QCOMPARE(text.mid(members.at(1).begin, members.at(1).end - members.at(1).begin), "[7]");
    }

    // Members written as a file holds them, at their places among the
    // document's own; a member set keeps its place or goes last.
    void members_written_as_given()
    {
        const QByteArray file = R"({"a": [1,2], "b": {"x":"y"}, "c": 3})";
        const std::vector<settings::JsonMemberText> at = settings::json_member_texts(file);
        QCOMPARE(at.size(), std::size_t(3));
        // The view points into file and copies nothing, so file has to stay alive and unchanged
        // while it is used.
        const auto text = [&](std::size_t k) {
            return QByteArrayView(file.constData() + at[k].begin, at[k].end - at[k].begin);
        };
        Json doc { { "b", 5 } };
        // The number is the member's place in the finished object: "a" goes to 0, the document's
        // own "b" falls to 1 and "c" goes to 2. The given text stays as [1,2] and is not laid out
        // anew.
        QCOMPARE(settings::dump_json(doc, { { 0, "a", text(0) }, { 2, "c", text(2) } }),
            QByteArray("{\n  \"a\": [1,2],\n  \"b\": 5,\n  \"c\": 3\n}"));
        QCOMPARE(settings::dump_json(Json::object(), { { 0, "b", text(1) } }, true),
            QByteArray("{\r\n  \"b\": {\"x\":\"y\"}\r\n}"));
        // Only an object has members, so a list at the top is an error and not an empty result. A
        // key without a value is an error as well.
        QVERIFY_THROWS_EXCEPTION(settings::JsonError, settings::json_member_texts("[1]"));
        QVERIFY_THROWS_EXCEPTION(settings::JsonError, settings::json_member_texts(R"({"a": })"));

        // "a" is new and goes behind "b"; setting "b" afterwards changes its value but not its
        // first place.
        settings::set_member(doc, "a", 1);
        settings::set_member(doc, "b", 2);
        QCOMPARE(settings::dump_json(doc), QByteArray("{\n  \"b\": 2,\n  \"a\": 1\n}"));
    }

    void switch_reader_data()
    {
        QTest::addColumn<QByteArray>("value"); // JSON text; empty: key missing
        QTest::addColumn<bool>("def");
        QTest::addColumn<bool>("expected");
        // In the rows with a readable value the default is the opposite of the expected result, so
        // the default cannot pass for a correct reading.
        QTest::newRow("YES") << QByteArray(R"("YES")") << false << true;
        QTest::newRow("TRUE") << QByteArray(R"("TRUE")") << false << true;
        QTest::newRow("on") << QByteArray(R"("on")") << false << true;
        // The text is not trimmed: with its leading blank it is no word for "on" and reads as off,
        // default or not.
        QTest::newRow("blank yes") << QByteArray(R"(" yes")") << true << false;
        QTest::newRow("text 0") << QByteArray(R"("0")") << true << false;
        QTest::newRow("text no") << QByteArray(R"("no")") << true << false;
        QTest::newRow("number 0") << QByteArray("0") << true << false;
        QTest::newRow("number 2") << QByteArray("2") << false << true;
        // A null that is present means off; only a missing key or a number that is not finite
        // gives the default.
        QTest::newRow("null beats default") << QByteArray("null") << true << false;
        QTest::newRow("empty list") << QByteArray("[]") << true << false;
        QTest::newRow("map") << QByteArray(R"({"a":1})") << false << true;
        QTest::newRow("missing") << QByteArray() << true << true;
        QTest::newRow("false") << QByteArray("false") << true << false;
        // Numbers that are not finite are of no kind a reader takes.
        QTest::newRow("NaN") << QByteArray("NaN") << true << true;
        QTest::newRow("NaN, default off") << QByteArray("NaN") << false << false;
        // 1e400 is too large for a double and becomes infinite when read, so it is treated like
        // Infinity.
        QTest::newRow("1e400") << QByteArray("1e400") << false << false;
        QTest::newRow("-Infinity") << QByteArray("-Infinity") << true << true;
    }
    void switch_reader()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, def);
        QFETCH(bool, expected);
        Json doc = Json::object();
        // An empty cell leaves the key out altogether, which is not the same as a null.
        if (!value.isEmpty())
            doc["k"] = settings::parse_json(value);
        QCOMPARE(settings::get_bool(doc, "k", def), expected);
    }

    void number_reader_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("def"); // NaN: no default
        QTest::addColumn<double>("expected"); // NaN: nothing
        // NaN marks "none" in both number columns, since a table column of doubles cannot hold an
        // absent value.
        const double none = std::nan("");
        // Unlike the switch reader, the number reader ignores blanks around a text.
        QTest::newRow("text") << QByteArray(R"(" 2.5 ")") << none << 2.5;
        QTest::newRow("true") << QByteArray("true") << none << 1.0;
        QTest::newRow("int") << QByteArray("7") << none << 7.0;
        QTest::newRow("bad text") << QByteArray(R"("abc")") << 3.0 << 3.0;
        QTest::newRow("list") << QByteArray("[1]") << 3.0 << 3.0;
        // Null gives the default here, while the switch reader takes it as off.
        QTest::newRow("null") << QByteArray("null") << 3.0 << 3.0;
        QTest::newRow("missing no default") << QByteArray() << none << none;
        QTest::newRow("missing") << QByteArray() << 4.0 << 4.0;
        QTest::newRow("NaN") << QByteArray("NaN") << 3.0 << 3.0;
        QTest::newRow("Infinity") << QByteArray("Infinity") << 3.0 << 3.0;
        QTest::newRow("1e400") << QByteArray("1e400") << 3.0 << 3.0;
        QTest::newRow("-1e400") << QByteArray("-1e400") << none << none;
        // Words and sizes that only a float parser accepts are refused in text too, so the reader
        // gives no NaN or infinity by that way.
        QTest::newRow("text nan") << QByteArray(R"(" nan ")") << 3.0 << 3.0;
        QTest::newRow("text 1e400") << QByteArray(R"("1e400")") << 3.0 << 3.0;
        QTest::newRow("text -inf") << QByteArray(R"("-inf")") << none << none;
        // The largest finite double still has to pass, which puts the limit exactly at the
        // overflow.
        QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << none
                                        << 1.7976931348623157e308;
    }
    void number_reader()
    {
        QFETCH(QByteArray, value);
        QFETCH(double, def);
        QFETCH(double, expected);
        Json doc = Json::object();
        if (!value.isEmpty())
            doc["k"] = settings::parse_json(value);
        // Turns the NaN marker back into "no default", so the reader itself is not handed a NaN.
        const auto got = settings::get_number(doc, "k", std::isnan(def) ? std::nullopt
                                                                       : std::optional<double>(def));
        // A missing result is tested by itself because NaN would be useless in a comparison.
        // Below, -999 stands for "nothing" and matches no row's expected value.
        if (std::isnan(expected))
            QVERIFY(!got);
        else
            QCOMPARE(got.value_or(-999), expected);
    }

    void containers_and_text_of_the_wrong_kind_read_as_defaults()
    {
        const Json doc = settings::parse_json(
            R"({"favorites": {"a": 1}, "savedPlaylists": [1], "theme": 5, "list": [1, 2]})");
        // A map where a list is wanted gives an empty list; its members are not taken over as
        // entries.
        QCOMPARE(settings::get_list(doc, "favorites"), Json::array());
        QCOMPARE(settings::get_map(doc, "savedPlaylists"), Json::object());
        QCOMPARE(settings::get_text(doc, "theme", "light"), QStringLiteral("light"));
        QCOMPARE(settings::get_list(doc, "list").size(), size_t(2));
        // Not an object at all: every reader gives its default.
        const Json arr = Json::array({1});
        QCOMPARE(settings::get_bool(arr, "k", true), true);
        QCOMPARE(settings::get_map(arr, "k"), Json::object());
    }

    void key_table_gives_every_default_on_an_empty_document()
    {
        // A key added to or removed from the table changes this count, and its default belongs in
        // the checks below.
        QCOMPARE(settings::config_keys().size(), size_t(40));
        const Json empty = Json::object();
        QCOMPARE(settings::read_key(empty, "theme"), Json("light"));
        QCOMPARE(settings::read_key(empty, "language"), Json("en"));
        QCOMPARE(settings::read_key(empty, "startupAction"), Json("lastPlaylist"));
        QCOMPARE(settings::read_key(empty, "watermarkEnabled"), Json(true));
        QCOMPARE(settings::read_key(empty, "showRecordIndicator"), Json(true));
        QCOMPARE(settings::read_key(empty, "recordEnabled"), Json(false));
        QCOMPARE(settings::read_key(empty, "lowLatencyRecording"), Json(true));
        QCOMPARE(settings::read_key(empty, "deinterlaceEnabled"), Json(true));
        QCOMPARE(settings::read_key(empty, "epgReloadPolicy"), Json("24h"));
        QCOMPARE(settings::read_key(empty, "playlistReloadPolicy"), Json("24h"));
        // 2097152 is 2 * 1024 * 1024.
        QCOMPARE(settings::read_key(empty, "backgroundRateBps"), Json(2097152));
        // The volume has no default: null tells the caller that nothing was stored.
        QCOMPARE(settings::read_key(empty, "volume"), Json());
        QCOMPARE(settings::read_key(empty, "savedPlaylists"), Json::object());
        QCOMPARE(settings::read_proxy_settings(empty), Json::object());
        QVERIFY(!settings::read_last_channel(empty));
    }

    void key_rules_for_odd_values()
    {
        const Json doc = settings::parse_json(R"({
            "theme": "blue", "startupAction": "lastStream", "xtreamLiveExtension": "",
            "favorites": {"x": 1}, "muted": "TRUE", "lastChannel": {}, "proxySettings": "x",
            "watchLater": "nope", "volume": "55", "savedPlaylists": [], "language": 3})");
        QCOMPARE(settings::read_theme(doc), QStringLiteral("light"));
        // "lastStream" is understood as another word for "lastChannel". It is not the fallback, as
        // the default on an empty document is "lastPlaylist".
        QCOMPARE(settings::read_startup_action(doc), QStringLiteral("lastChannel"));
        QCOMPARE(settings::read_xtream_live_extension(doc), QStringLiteral("ts"));
        QCOMPARE(settings::read_key(doc, "favorites"), Json::array());
        QCOMPARE(settings::read_key(doc, "muted"), Json(true));
        // Text that holds a number is accepted and comes back as a float.
        QCOMPARE(settings::read_key(doc, "volume"), Json(55.0));
        QCOMPARE(settings::read_key(doc, "savedPlaylists"), Json::object());
        QCOMPARE(settings::read_key(doc, "language"), Json("en"));
        // An empty map names no channel and reads the same as a missing one.
        QVERIFY(!settings::read_last_channel(doc));
        QCOMPARE(settings::read_proxy_settings(doc), Json::object());
        QCOMPARE(settings::read_direct_list(doc, "watchLater"), Json::array());
        // NaN or an infinity reads as the key's default, and so does it in
        // the document once the file is read; an import refuses it.
        Json odd = settings::parse_json(R"({"volume": NaN, "muted": Infinity,
            "watermarkEnabled": NaN, "defaultEpgOffset": -1e400, "backgroundRateBps": "inf",
            "restartRequest": NaN, "theme": "dark"})");
        // The defaults that the odd values must read as. The volume is checked apart because its
        // default is null.
        const Json as_read = {{"muted", false}, {"watermarkEnabled", true},
                              {"defaultEpgOffset", 0}, {"backgroundRateBps", 2097152},
                              {"restartRequest", 0}};
        for (auto it = as_read.begin(); it != as_read.end(); ++it)
            QCOMPARE(settings::read_key(odd, it.key()), it.value());
        QCOMPARE(settings::read_key(odd, "volume"), Json());
        QCOMPARE(QByteArray(settings::first_key_of_wrong_kind(odd)->name), QByteArray("volume"));
        // Writes the defaults into the document and returns true when it changed something. The
        // volume has no default and is removed. "inf" stays since it is text, not a number, and
        // only its reader turns it into the default.
        QVERIFY(settings::settle_non_finite_keys(odd));
        QCOMPARE(odd, Json({{"muted", false}, {"watermarkEnabled", true}, {"defaultEpgOffset", 0},
                            {"backgroundRateBps", "inf"}, {"restartRequest", 0},
                            {"theme", "dark"}}));
        // A second pass finds nothing to change and says so.
        QVERIFY(!settings::settle_non_finite_keys(odd));
        const Json dark = {{"theme", "dark"}, {"xtreamLiveExtension", "m3u8"}};
        QCOMPARE(settings::read_theme(dark), QStringLiteral("dark"));
        QCOMPARE(settings::read_xtream_live_extension(dark), QStringLiteral("m3u8"));
    }
};

// Supplies a main with a QCoreApplication and no GUI, so the tests run without a display. The moc
// file is included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestConfigFormat)
#include "test_config_format.moc"
