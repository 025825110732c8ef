/*
 * Checks the textrules helpers, which strip, split, cut, quote, parse and format text, against
 * fixed expected results. A slot with a partner ending in _data runs once for each row of the
 * table that partner fills, fetching the columns by name; the other slots hold their cases inline.
 * The slots share no state, so the test runner can take them one by one. The expected values are
 * mostly Python's, with the language-dependent ones taken per locale, and many rows sit on an edge
 * where a plain Qt or C++ call would answer differently.
 */
#include "text_rules.h"

#include <QtTest>

#include <limits>

using namespace textrules;

class TestTextRules : public QObject
{
    Q_OBJECT
private slots:
    void strip_uses_unicode_whitespace()
    {
        // The ends hold a no-break space, an em space, a file separator, a tab and an ideographic
        // space. The blank between a and b stays, as stripping works from the ends inward.
        QCOMPARE(strip(QString::fromUtf8("\u00a0\u2003 a b\x1c\t\u3000")), QStringLiteral("a b"));
        // U+200B is not whitespace in Python.
        QCOMPARE(strip(QString::fromUtf8("\u200ba\u200b")), QString::fromUtf8("\u200ba\u200b"));
        // The second argument is a set of characters, not a prefix: "xxhixy" loses both leading x
        // and then the y and x at the end.
        QCOMPARE(strip_chars(QStringLiteral("xxhixy"), QStringLiteral("xy")), QStringLiteral("hi"));
    }

    void splitlines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // A carriage return followed by a line feed is one break, so this text has four lines and
        // not five with an empty one.
        QTest::newRow("crlf") << QStringLiteral("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        // A break at the very end closes its line and opens no empty one after it.
        QTest::newRow("trailing") << QStringLiteral("a\n") << QStringList{"a"};
        QTest::newRow("empty-lines") << QStringLiteral("\n\na") << QStringList{"", "", "a"};
        // The literals are split because a hex escape takes in all the hex digits after it:
        // "\x0bd" would be read as one character.
        QTest::newRow("unicode") << QString::fromUtf8("a\u2028b\u0085c\x0b" "d\x1e" "e")
                                 << QStringList{"a", "b", "c", "d", "e"};
        // Empty text has no lines at all, which differs from a list holding one empty line.
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void splitlines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // The slot has the same name as the function and would hide it, so the call names the
        // namespace.
        QCOMPARE(textrules::splitlines(text), lines);
    }

    void code_points()
    {
        // The emoji takes two UTF-16 units, so the string has size 4 but 3 code points. A cut at 2
        // has to keep both halves of the pair.
        const QString s = QString::fromUtf8("a\U0001F600b");
        QCOMPARE(codepoint_count(s), 3);
        QCOMPARE(cut_codepoints(s, 2), QString::fromUtf8("a\U0001F600"));
        QCOMPARE(cut_codepoints(s, 0), QString());
        // Of UTF-8 bytes only the head is read, and a sequence is never cut.
        const std::string utf8 = "a\xF0\x9F\x98\x80"
                                 "b\xE4\xB8\xAD";
        // One byte for the letter and four for the emoji make 5.
        QCOMPARE(utf8_prefix_bytes(utf8, 2), size_t(5));
        QCOMPARE(from_utf8_cut(utf8, 2), QString::fromUtf8("a\U0001F600"));
        // A limit beyond the four code points gives the whole text.
        QCOMPARE(from_utf8_cut(utf8, 9), QString::fromUtf8(utf8.c_str()));
        // An invalid byte is one code point, as it decodes to one U+FFFD.
        QCOMPARE(from_utf8_cut("\x80\x80z", 2), QString(2, QChar::ReplacementCharacter));
        QCOMPARE(from_utf8_cut("\xF0\x9F", 1), QString(QChar::ReplacementCharacter));
        // The three leading blanks go first, then three code points are taken, "ab" and a space,
        // and the space at the end of the cut is dropped too.
        QCOMPARE(from_utf8_stripped_cut(" \xC2\xA0 ab  c", 3), QStringLiteral("ab"));
        // U+FEFF is no whitespace here, so it stays and also shields the space after it from the
        // stripping.
        QCOMPARE(from_utf8_stripped_cut("\xEF\xBB\xBF x", 5), QChar(0xFEFF) + QStringLiteral(" x"));
        // U+FF5E sorts before U+1F600 by code point, after it by UTF-16 unit.
        QVERIFY(codepoint_less(QString::fromUtf8("\uff5e"), QString::fromUtf8("\U0001F600")));
    }

    void quoted_escapes_what_would_break_the_line()
    {
        QCOMPARE(quoted(QStringLiteral("News One")), QStringLiteral("'News One'"));
        // An empty name still shows as a pair of quotes.
        QCOMPARE(quoted(QString()), QStringLiteral("''"));
        // A name with a quote, a backslash or a line break stays one line that
        // reads back as the same text.
        QCOMPARE(quoted(QStringLiteral("it's a\\b\nc")), QStringLiteral("'it\\'s a\\\\b\\nc'"));
    }

    // The rows mark where the notation changes: 0.0001 is written out and 1e-05 is not,
    // 1234567890123456.0 is written out and 1e16 is not. A whole number keeps ".0", and an
    // exponent has a sign and at least two digits.
    void float_repr_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("10") << 10.0 << "10.0";
        QTest::newRow("50") << 50.0 << "50.0";
        QTest::newRow("0.1") << 0.1 << "0.1";
        QTest::newRow("small") << 1e-05 << "1e-05";
        QTest::newRow("0.0001") << 0.0001 << "0.0001";
        QTest::newRow("big") << 1e16 << "1e+16";
        QTest::newRow("below-big") << 1234567890123456.0 << "1234567890123456.0";
        QTest::newRow("neg") << -2.5 << "-2.5";
        QTest::newRow("third") << 1.0 / 3 << "0.3333333333333333";
        QTest::newRow("mant") << 1.5e300 << "1.5e+300";
        QTest::newRow("zero") << 0.0 << "0.0";
    }
    void float_repr()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(textrules::float_repr(value), text);
    }

    void fixed_rounds_binary_value()
    {
        // 1.125 is held exactly in binary, so this is a true tie, and it goes to the even digit 2.
        QCOMPARE(fixed(1.125, 2), QStringLiteral("1.12"));
        // The double nearest to 2.675 lies slightly below it, so there is no tie and the result is
        // 2.67.
        QCOMPARE(fixed(2.675, 2), QStringLiteral("2.67"));
        QCOMPARE(fixed(0.5, 0), QStringLiteral("0"));
        QCOMPARE(fixed(1.5, 0), QStringLiteral("2"));
    }

    void numbers()
    {
        // The result takes the sign of the divisor: -7 is 3 times -3 plus 2, where the C++
        // remainder would be -1.
        QCOMPARE(py_mod(-7, 3), 2LL);
        QCOMPARE(py_mod(7, -3), -2LL);
        QCOMPARE(parse_int(QStringLiteral(" 42 ")), std::optional<long long>(42));
        // An underscore may stand between digits, though not in front of them, as "_1" below
        // shows.
        QCOMPARE(parse_int(QStringLiteral("1_000")), std::optional<long long>(1000));
        QCOMPARE(parse_int(QString::fromUtf8("\u0663")), std::optional<long long>(3));
        QVERIFY(!parse_int(QStringLiteral("1.5")));
        QVERIFY(!parse_int(QStringLiteral("_1")));
        QVERIFY(!parse_int(QString()));
        QCOMPARE(parse_float(QStringLiteral(" 2.5 ")), std::optional<double>(2.5));
        QCOMPARE(parse_float(QStringLiteral("1e3")), std::optional<double>(1000.0));
        QVERIFY(std::isinf(*parse_float(QStringLiteral("-Infinity"))));
        QVERIFY(!parse_float(QStringLiteral("abc")));
    }

    // Every figure from 1000 on is grouped by threes with the language's
    // separator, the four-digit ones and the top group included.
    void group_digits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<long long>("figure");
        QTest::addColumn<QString>("text");
        const QString nbsp(QChar(0x00a0)), narrow(QChar(0x202f));
        const struct
        {
            const char *locale;
            QString sep;
        } languages[] = {
            { "C", "," },
            { "es_ES", "." },
            { "pl_PL", nbsp },
            { "pt_PT", nbsp },
            { "de_DE", "." },
            { "fr_FR", narrow },
            { "ru_RU", nbsp },
            { "zh_CN", "," },
        };
        for (const auto &l : languages) {
            const auto row = [&](long long figure, const QString &text) {
                QTest::addRow("%s %lld", l.locale, figure)
                    << QString::fromLatin1(l.locale) << figure << text;
            };
            row(999, "999");
            // Spanish, Polish and European Portuguese locale data leaves four-digit figures
            // ungrouped by default, so this row catches a plain locale conversion.
            row(1000, "1" + l.sep + "000");
            row(1024, "1" + l.sep + "024");
            row(12345, "12" + l.sep + "345");
            row(2000000, "2" + l.sep + "000" + l.sep + "000");
            row(-1000, "-1" + l.sep + "000");
        }
        // Arabic writes its own digits and separator.
        QTest::addRow("ar_SA 2000000")
            << QStringLiteral("ar_SA") << 2000000LL << QString::fromUtf8("٢٬٠٠٠٬٠٠٠");
        // The lowest value has no positive counterpart in its type, so code that negates it before
        // grouping would overflow.
        QTest::addRow("C lowest") << QStringLiteral("C") << std::numeric_limits<long long>::min()
                                  << QStringLiteral("-9,223,372,036,854,775,808");
    }

    void group_digits()
    {
        QFETCH(QString, locale);
        QFETCH(long long, figure);
        QFETCH(QString, text);
        QCOMPARE(textrules::group_digits(figure, QLocale(locale)), text);
    }

    // What the code sets between texts it puts together follows the
    // language: the colon after a label, the quotation marks around a name
    // or path, the list of names, and a figure's digits and decimal sign.
    void language_punctuation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("label"); // labelled("Size", "640x360")
        QTest::addColumn<QString>("quoted"); // quote_name("/tmp/a.json")
        QTest::addColumn<QString>("listed"); // quoted_names({ "A", "B", "C" })
        QTest::addColumn<QString>("figure"); // local_fixed(-1.7777, 2)
        // The locale name is also the row's name, so each locale can have one row here.
        const auto row = [](const char *locale, const char *label, const char *quoted,
                             const char *listed, const char *figure) {
            QTest::newRow(locale) << QString::fromLatin1(locale) << QString::fromUtf8(label)
                                  << QString::fromUtf8(quoted) << QString::fromUtf8(listed)
                                  << QString::fromUtf8(figure);
        };
        row("C", "Size: 640x360", "'/tmp/a.json'", "'A', 'B' and 'C'", "-1.78");
        row("en_GB", "Size: 640x360", "'/tmp/a.json'", "'A', 'B' and 'C'", "-1.78");
        row("fr_FR", "Size\u00a0: 640x360", "«\u00a0/tmp/a.json\u00a0»",
            "«\u00a0A\u00a0», «\u00a0B\u00a0» et «\u00a0C\u00a0»", "-1,78");
        row("de_DE", "Size: 640x360", "„/tmp/a.json“", "„A“, „B“ und „C“", "-1,78");
        row("pl_PL", "Size: 640x360", "„/tmp/a.json”", "„A”, „B” i „C”", "-1,78");
        row("nl_NL", "Size: 640x360", "‘/tmp/a.json’", "‘A’, ‘B’ en ‘C’", "-1,78");
        row("ru_RU", "Size: 640x360", "«/tmp/a.json»", "«A», «B» и «C»", "-1,78");
        row("pt_PT", "Size: 640x360", "«/tmp/a.json»", "«A», «B» e «C»", "-1,78");
        row("tr_TR", "Size: 640x360", "“/tmp/a.json”", "“A”, “B” ve “C”", "-1,78");
        row("zh_CN", "Size：640x360", "“/tmp/a.json”", "“A”、“B”和“C”", "-1.78");
        // Arabic writes its own digits and decimal sign.
        row("ar_SA", "Size: 640x360", "«/tmp/a.json»", "«A» و«B» و«C»", "؜-١٫٧٨");
    }

    void language_punctuation()
    {
        QFETCH(QString, locale);
        QFETCH(QString, label);
        QFETCH(QString, quoted);
        QFETCH(QString, listed);
        QFETCH(QString, figure);
        const QLocale l(locale);
        // The locale is passed in with each call, so the default locale of the process plays no
        // part.
        QCOMPARE(labelled("Size", "640x360", l), label);
        QCOMPARE(quote_name("/tmp/a.json", l), quoted);
        QCOMPARE(quoted_names({ "A", "B", "C" }, l), listed);
        QCOMPARE(local_fixed(-1.7777, 2, l), figure);
        // A label alone is ready for its value after it.
        QCOMPARE(labelled("Size", QString(), l) + "640x360", label);
    }

    void natural_order()
    {
        auto less = [](const char *a, const char *b) {
            return natural_key(QString::fromUtf8(a)) < natural_key(QString::fromUtf8(b));
        };
        // As plain text "ch10" would come first, because 1 sorts before 2.
        QVERIFY(less("ch2", "ch10"));
        // These figures are beyond a 64-bit integer, so a key that converted them to one would
        // overflow.
        QVERIFY(less("a99999999999999999999999", "a100000000000000000000000"));
        // Leading zeros do not count, and the two keys are equal, not merely close in order.
        QCOMPARE(natural_key(QStringLiteral("x01")), natural_key(QStringLiteral("x1")));
        // Arabic-Indic digits count by value.
        QVERIFY(less("c\u0662", "c10"));
    }
};

// The helpers need no window, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTextRules)
#include "test_text_rules.moc"
