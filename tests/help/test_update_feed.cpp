// The signed-feed verifier over its edge cases, and the decision whether a
// verified feed announces a newer release (versions compared as whole numbers
// of any size, installer addresses held to the policy).

#include "feed_signing.h"
#include "update_check.h"
#include "website_updates.h"

#include <QtTest>

#include <algorithm>
#include <cctype>
#include <functional>

using manifest_verify::Json;
using manifest_verify::ManifestVerifier;

namespace {

// The three ways a call to the verifier can end: it returns, it rejects the block, or it reports
// that it cannot do the check at all.
enum class Outcome { Accepted, Signature, Unavailable };

// Reduces a call to one Outcome by the class of the exception it throws. The text is checked as
// well: both classes must carry "Unreadable response", and one that arrives with other words is
// reported as the opposite outcome, so a row that expects its class fails. Exceptions of other
// types are not caught here and end the test function.
Outcome outcome_of(const std::function<void()> &call)
{
    try {
        call();
        return Outcome::Accepted;
    } catch (const manifest_verify::SignatureError &e) {
        return QByteArray(e.what()) == "Unreadable response" ? Outcome::Signature
                                                             : Outcome::Unavailable;
    } catch (const manifest_verify::VerifierUnavailableError &e) {
        return QByteArray(e.what()) == "Unreadable response" ? Outcome::Unavailable
                                                             : Outcome::Signature;
    }
}

// Builds the payload text from valid claims with changes laid over them. A member of extra
// replaces the default of the same name or is added, and one holding the discarded marker removes
// it. For example, { "v", 2 } gives claims with v 2, while { "v", removed() } gives claims without
// a v.
std::string claims(const Json &extra = Json::object())
{
    Json c = { { "v", 1 }, { "issued_at", 1760000000 }, { "kind", "appcast" } };
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        // The discarded marker must be caught before the assignment below, since it stands for the
        // absence of a member and is not a value to be written into the payload.
        if (it.value().is_discarded())
            c.erase(it.key());
        else
            c[it.key()] = it.value();
    }
    return c.dump();
}

// Claims padded with a "pad" member to exactly `size` characters.
std::string claims_of_size(size_t size)
{
    // Measures the claims with no padding first, so the difference is the exact number of filler
    // characters. That base is 56 characters long, so a size of 16384 takes 16328 times "x". The
    // size asked for must not be below the base, because the unsigned subtraction would wrap
    // round.
    const std::string base = claims({ { "pad", "" } });
    return claims({ { "pad", std::string(size - base.size(), 'x') } });
}

// Puts a key id and a signature text together without signing anything, so a row can pair an id
// with a signature that is damaged or belongs to another text.
Json entry_with(const std::string &key_id, const std::string &signature)
{
    return { { "key_id", key_id }, { "signature", signature } };
}

// The marker claims() reads as "leave this member out". It is a separate value type from null, so
// a null claim could still be written as a real value.
Json removed()
{
    return Json(Json::value_t::discarded);
}

} // namespace

// Each test makes its own TestSigner, gives its key table to a ManifestVerifier and feeds that
// blocks signed on the spot. The first three slots test the verifier alone, version_tuple tests
// the comparison of versions, and the last ones run website_updates::newer_release, which joins
// both with an update policy. That function takes its log as a callback, so the tests collect the
// lines in a list and compare them.
class TestUpdateFeed : public QObject
{
    Q_OBJECT

private slots:
    void verifier_cases();
    void checks_before_crypto();
    void unusable_key_table();
    void version_tuple();
    void newer_release_data();
    void newer_release();
    void rejections_are_logged_by_class();
};

// Runs a table of signed blocks through verify_manifest and then checks two things a table of
// outcomes cannot show: the content of the returned claims, and where _open_signed differs from
// verify_manifest.
void TestUpdateFeed::verifier_cases()
{
    const TestSigner key;
    // Signs correctly, but its key is not in the verifier's table, so its entries stand for
    // signatures by an unknown key.
    const TestSigner stranger;
    const ManifestVerifier verifier(key.table());
    const std::string ok = claims();
    const std::string good_sig = key.sign(ok);
    // The cut is made on the raw bytes and the rest is encoded again. 63 bytes fill groups of
    // three exactly, so the text is well-formed base64 without padding and only the decoded length
    // is wrong.
    std::string sig_63;
    {
        const std::string raw = key.sign_raw(ok).substr(0, 63);
        sig_63
            = TestSigner::to_b64(reinterpret_cast<const unsigned char *>(raw.data()), raw.size());
    }
    // The same signature in the URL-safe alphabet, which has "-" and "_" where standard base64 has
    // "+" and "/". A signature may happen to hold neither character, and the row would then
    // present a good signature and fail, hence the forced one below.
    std::string url_safe = good_sig;
    std::replace(url_safe.begin(), url_safe.end(), '+', '-');
    std::replace(url_safe.begin(), url_safe.end(), '/', '_');
    if (url_safe == good_sig) // no such characters in this one: force one in
        url_safe[0] = '-';
    const std::string unpadded = good_sig.substr(0, good_sig.find('='));
    // A decoder that skips white space would read this as the good signature. The row expects a
    // rejection, so the verifier's decoding has to be strict about every character.
    const std::string with_break = good_sig.substr(0, 40) + "\n" + good_sig.substr(40);
    // Key ids are looked up by their exact spelling. The row that uses this id carries a good
    // signature, so only the changed case can make it fail.
    std::string upper_id = key.key_id();
    std::transform(upper_id.begin(), upper_id.end(), upper_id.begin(), ::toupper);

    // The longest payload verify_manifest accepts; the row after it has one character more and
    // must be rejected, although it is signed just as well.
    const std::string exact = claims_of_size(16384);
    const std::string accented = claims({ { "note", "caf\xc3\xa9" } });
    // The escape is put in after the dump, because dumping a string that holds a backslash would
    // double it. find() gives the opening quote of "caf" and the 4 skips that quote and three
    // letters, so the six ASCII characters land just before the closing quote. The payload then
    // stays pure ASCII but means the same text as the accented one.
    std::string escaped = claims({ { "note", "caf" } });
    escaped.insert(escaped.find("\"caf\"") + 4, "\\u00e9");

    // One row of the table. The kind comes last and has a default, so only the rows about the
    // expected kind name it; it is Json and not a string so that one of them can pass the number
    // 5.
    struct Case
    {
        const char *name;
        Json block;
        Outcome expected;
        Json kind = "appcast";
    };
    // Rows about a claim sign the altered payload itself, so the signature is good and the claim
    // alone decides. Rows about entries keep the good payload and vary the list. A bad entry does
    // not spoil the block: three bad ones before a good fourth are passed over, but a good one in
    // fifth place no longer counts. The claims are checked by type too, which is why 1.0 and true
    // fail where 1 passes, and issued_at must be a whole number above zero without any limit on
    // its age.
    const std::vector<Case> cases = {
        { "valid", signed_block(ok, { key.entry(ok) }), Outcome::Accepted },
        { "payload of 16384", signed_block(exact, { key.entry(exact) }), Outcome::Accepted },
        { "payload of 16385",
            signed_block(claims_of_size(16385), { key.entry(claims_of_size(16385)) }),
            Outcome::Signature },
        { "non-ASCII character", signed_block(accented, { key.entry(accented) }),
            Outcome::Signature },
        { "same character escaped", signed_block(escaped, { key.entry(escaped) }),
            Outcome::Accepted },
        { "not an object", Json::array({ ok }), Outcome::Signature },
        { "payload not a string", Json { { "payload", 5 }, { "signatures", { key.entry(ok) } } },
            Outcome::Signature },
        { "no payload", Json { { "signatures", { key.entry(ok) } } }, Outcome::Signature },
        { "signatures empty", signed_block(ok, {}), Outcome::Signature },
        { "signatures an object", Json { { "payload", ok }, { "signatures", key.entry(ok) } },
            Outcome::Signature },
        { "fifth entry only valid",
            signed_block(ok,
                { stranger.entry(ok), stranger.entry(ok), stranger.entry(ok), stranger.entry(ok),
                    key.entry(ok) }),
            Outcome::Signature },
        { "fourth entry valid",
            signed_block(ok,
                { entry_with(key.key_id(), key.sign("other")), Json("junk"),
                    entry_with(key.key_id(), sig_63), key.entry(ok) }),
            Outcome::Accepted },
        { "unknown key, then valid", signed_block(ok, { stranger.entry(ok), key.entry(ok) }),
            Outcome::Accepted },
        { "members not strings, then valid",
            signed_block(
                ok, { Json { { "key_id", 7 }, { "signature", good_sig } }, key.entry(ok) }),
            Outcome::Accepted },
        { "signature with a line break", signed_block(ok, { entry_with(key.key_id(), with_break) }),
            Outcome::Signature },
        { "url-safe signature", signed_block(ok, { entry_with(key.key_id(), url_safe) }),
            Outcome::Signature },
        { "unpadded signature", signed_block(ok, { entry_with(key.key_id(), unpadded) }),
            Outcome::Signature },
        { "63-byte signature", signed_block(ok, { entry_with(key.key_id(), sig_63) }),
            Outcome::Signature },
        { "bad entries passed over",
            signed_block(ok, { entry_with(key.key_id(), unpadded), key.entry(ok) }),
            Outcome::Accepted },
        { "upper-case key id", signed_block(ok, { entry_with(upper_id, good_sig) }),
            Outcome::Signature },
        { "signature of other text",
            signed_block(ok, { entry_with(key.key_id(), key.sign(ok + " ")) }),
            Outcome::Signature },
        { "payload not JSON", signed_block("{v:1", { key.entry("{v:1") }), Outcome::Signature },
        { "payload an array", signed_block("[1]", { key.entry("[1]") }), Outcome::Signature },
        { "v 2", signed_block(claims({ { "v", 2 } }), { key.entry(claims({ { "v", 2 } })) }),
            Outcome::Signature },
        { "v 1.0", signed_block(claims({ { "v", 1.0 } }), { key.entry(claims({ { "v", 1.0 } })) }),
            Outcome::Signature },
        { "v true",
            signed_block(claims({ { "v", true } }), { key.entry(claims({ { "v", true } })) }),
            Outcome::Signature },
        { "v missing",
            signed_block(
                claims({ { "v", removed() } }), { key.entry(claims({ { "v", removed() } })) }),
            Outcome::Signature },
        { "issued_at 0",
            signed_block(
                claims({ { "issued_at", 0 } }), { key.entry(claims({ { "issued_at", 0 } })) }),
            Outcome::Signature },
        { "issued_at negative",
            signed_block(
                claims({ { "issued_at", -5 } }), { key.entry(claims({ { "issued_at", -5 } })) }),
            Outcome::Signature },
        { "issued_at text",
            signed_block(
                claims({ { "issued_at", "1" } }), { key.entry(claims({ { "issued_at", "1" } })) }),
            Outcome::Signature },
        { "issued_at missing",
            signed_block(claims({ { "issued_at", removed() } }),
                { key.entry(claims({ { "issued_at", removed() } })) }),
            Outcome::Signature },
        { "issued_at long ago",
            signed_block(
                claims({ { "issued_at", 1 } }), { key.entry(claims({ { "issued_at", 1 } })) }),
            Outcome::Accepted },
        { "issued_at far ahead",
            signed_block(claims({ { "issued_at", 9000000000000000000LL } }),
                { key.entry(claims({ { "issued_at", 9000000000000000000LL } })) }),
            Outcome::Accepted },
        { "kind for another system", signed_block(ok, { key.entry(ok) }), Outcome::Signature,
            "appcast-windows" },
        { "kind missing",
            signed_block(claims({ { "kind", removed() } }),
                { key.entry(claims({ { "kind", removed() } })) }),
            Outcome::Signature },
        { "expected kind not a string", signed_block(ok, { key.entry(ok) }), Outcome::Signature,
            5 },
    };
    // QVERIFY2 leaves the function at the first mismatch, so its message names that one case and
    // later rows are not reached.
    for (const Case &c : cases) {
        const Outcome got = outcome_of([&] { verifier.verify_manifest(c.block, c.kind); });
        QVERIFY2(got == c.expected, c.name);
    }
    // The claims come back whole.
    const Json back
        = verifier.verify_manifest(signed_block(escaped, { key.entry(escaped) }), "appcast");
    QCOMPARE(back["note"].get<std::string>(), std::string("caf\xc3\xa9"));
    // _open_signed alone takes 2048 characters and any kind.
    const std::string big = claims_of_size(2049);
    // One character above the limit of 2048. The rows above passed 16384 through verify_manifest,
    // so the larger limit belongs to that call and is not the default of _open_signed.
    QVERIFY(outcome_of([&] { verifier._open_signed(signed_block(big, { key.entry(big) })); })
        == Outcome::Signature);
    // The kind is compared by verify_manifest and not here, so a caller of _open_signed has to
    // look at the kind itself.
    const std::string other_kind = claims({ { "kind", "other" } });
    QCOMPARE(verifier._open_signed(signed_block(other_kind, { key.entry(other_kind) }))["kind"],
        Json("other"));
}

// Fixes the order of the checks: a block of the wrong shape is a SignatureError whether or not the
// crypto library can be used, and the library is asked for only once a block is worth verifying.
void TestUpdateFeed::checks_before_crypto()
{
    const TestSigner key;
    int crypto_asked = 0;
    // The second argument is the verifier's question whether the crypto library is ready. This one
    // answers no and counts how often it is asked.
    const ManifestVerifier missing(key.table(), [&] {
        ++crypto_asked;
        return false;
    });
    const std::string ok = claims();
    // Malformed blocks fail on their shape without libsodium.
    QVERIFY(outcome_of([&] { missing.verify_manifest(signed_block(ok, {}), "appcast"); })
        == Outcome::Signature);
    const std::string big = claims_of_size(16385);
    QVERIFY(outcome_of([&] {
        missing.verify_manifest(signed_block(big, { key.entry(big) }), "appcast");
    }) == Outcome::Signature);
    // Still zero after an empty signature list and an oversized payload, so both were refused
    // before the question was put.
    QCOMPARE(crypto_asked, 0);
    // The same payload with a good entry gets past the shape checks, asks once, and ends as
    // Unavailable: without the library nothing is known about the signature, so it is not called a
    // bad one.
    QVERIFY(outcome_of([&] {
        missing.verify_manifest(signed_block(ok, { key.entry(ok) }), "appcast");
    }) == Outcome::Unavailable);
    QCOMPARE(crypto_asked, 1);
}

// A fault in the table itself is reported as Unavailable and not as a bad signature. It does so
// only when an entry leads to the faulty key, so the order of the entries in the block decides the
// result.
void TestUpdateFeed::unusable_key_table()
{
    const TestSigner key;
    const TestSigner other;
    const std::string ok = claims();
    // One byte short of the 32 a public key has. It is encoded properly, so the length is all that
    // is wrong with the table entry.
    const unsigned char short_key[31] = { 1 };
    manifest_verify::KeyTable table = key.table();
    table["00bad0000000short"] = TestSigner::to_b64(short_key, sizeof short_key);
    // The bytes make a usable key, but the id derived from them is not the id they are filed
    // under.
    table[other.key_id()] = key.public_b64(); // a key stored under another key's id
    const ManifestVerifier verifier(table);
    // The entry that names the short key stands first and stops the check, although a good entry
    // follows. This differs from a bad signature, which is passed over.
    const Json short_first
        = signed_block(ok, { entry_with("00bad0000000short", key.sign(ok)), key.entry(ok) });
    QVERIFY(outcome_of([&] { verifier.verify_manifest(short_first, "appcast"); })
        == Outcome::Unavailable);
    // The same two entries the other way round: the first good signature ends the search, so the
    // unusable key is not reached.
    const Json valid_first
        = signed_block(ok, { key.entry(ok), entry_with("00bad0000000short", key.sign(ok)) });
    QVERIFY(
        outcome_of([&] { verifier.verify_manifest(valid_first, "appcast"); }) == Outcome::Accepted);
    const Json wrong_id = signed_block(ok, { other.entry(ok), key.entry(ok) });
    QVERIFY(
        outcome_of([&] { verifier.verify_manifest(wrong_id, "appcast"); }) == Outcome::Unavailable);

    // The program's own table holds usable keys, each under its own id.
    for (const auto &[id, b64] : manifest_verify::_SIGNING_PUBLIC_KEYS()) {
        // The decoding has to fill exactly these 32 bytes; a shorter or longer key fails here
        // before its id is derived.
        unsigned char raw[32];
        QVERIFY(manifest_verify::decode_base64_exact(b64, raw, sizeof raw));
        // The length is given explicitly because a key may contain zero bytes, at which a string
        // built from the pointer alone would end.
        QCOMPARE(manifest_verify::_key_id_for(std::string(reinterpret_cast<char *>(raw), 32)), id);
    }
}

// The pieces are kept as digit strings without leading zeros, so their size has no limit. Blanks
// round the whole text are dropped, and a text with any piece that is not a plain number gives an
// empty tuple rather than the pieces that could be read.
void TestUpdateFeed::version_tuple()
{
    using website_updates::VersionTuple;
    auto v = [](const char *t) { return _version_tuple(QString::fromLatin1(t)); };
    QCOMPARE(v("1.31.1"), VersionTuple({ "1", "31", "1" }));
    QCOMPARE(v(" 1.2 "), VersionTuple({ "1", "2" }));
    QCOMPARE(v("01.031.2"), VersionTuple({ "1", "31", "2" }));
    for (const char *bad : { "", "1..2", "a.1", "1.2.", "1.2-beta", "-1.2" })
        QVERIFY2(v(bad).empty(), bad);
    // By number 10 is above 9, while a comparison of the texts would put "10" first. When one
    // version is the beginning of the other, the shorter one is the lower, so 1.2 comes before
    // 1.2.0.
    QVERIFY(v("1.31.10") > v("1.31.9"));
    QVERIFY(v("1.2") < v("1.2.0"));
    QVERIFY(v("") < v("0"));
    QVERIFY(v("123456789012345678901234567890.0") > v("123456789012345678901234567889.9"));
    // 18446744073709551615 is the largest unsigned 64-bit number. Held in such a type, the piece
    // on the left would wrap to 0 and compare as the older version.
    QVERIFY(v("0.0.18446744073709551616") > v("0.0.18446744073709551615"));
}

// Qt Test calls this first and then runs newer_release once for each row. The column names and
// types must match the QFETCH lines there.
void TestUpdateFeed::newer_release_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("found");

    // The file name in this address says 1.32.0 in rows that announce 1.31.2 or 2.0.0 and still
    // expect a find, so the name is not compared with the version.
    const QString exe = QStringLiteral("https://dl.test/download/Setup-1.32.0.exe");
    QTest::newRow("same version") << "1.31.1"
                                  << "1.31.1" << exe << ".exe" << false;
    QTest::newRow("patch newer") << "1.31.1"
                                 << "1.31.2" << exe << ".exe" << true;
    QTest::newRow("major newer") << "1.31.1"
                                 << "2.0.0" << exe << ".exe" << true;
    // Compared as text, "4" would be above "31" and an older release would be announced.
    QTest::newRow("4 below 31") << "1.31.1"
                                << "1.4.0" << exe << ".exe" << false;
    QTest::newRow("10 above 9") << "1.31.9"
                                << "1.31.10" << exe << ".exe" << true;
    QTest::newRow("leading zero") << "1.31.1"
                                  << "01.31.2" << exe << ".exe" << true;
    QTest::newRow("huge piece") << "1.31.1"
                                << "1.31.99999999999999999999999" << exe << ".exe" << true;
    // As a tuple 1.32 is above 1.31.1, so it is the missing third piece that rules it out.
    QTest::newRow("two pieces") << "1.31.1"
                                << "1.32" << exe << ".exe" << false;
    QTest::newRow("leading letter") << "1.31.1"
                                    << "v1.32.0" << exe << ".exe" << false;
    QTest::newRow("suffix") << "1.31.1"
                            << "1.32.0-beta" << exe << ".exe" << false;
    // _version_tuple drops blanks round a version, so newer_release needs a stricter check of its
    // own on the text from the feed.
    QTest::newRow("trailing blank") << "1.31.1"
                                    << "1.32.0 " << exe << ".exe" << false;
    // A pattern that ends in "$" also matches before a final line break, so this row makes sure
    // that the whole text is tested.
    QTest::newRow("trailing newline") << "1.31.1"
                                      << "1.32.0\n"
                                      << exe << ".exe" << false;
    QTest::newRow("msi under exe") << "1.31.1"
                                   << "1.32.0"
                                   << "https://dl.test/download/Setup-1.32.0.msi"
                                   << ".exe" << false;
    QTest::newRow("other host") << "1.31.1"
                                << "1.32.0"
                                << "https://evil.test/download/Setup-1.32.0.exe"
                                << ".exe" << false;
    // Host names ignore case, so this address leads to the same server, but the policy's prefix is
    // compared character by character.
    QTest::newRow("prefix case differs") << "1.31.1"
                                         << "1.32.0"
                                         << "https://DL.test/download/Setup-1.32.0.exe"
                                         << ".exe" << false;
    QTest::newRow("linux any ending") << "1.31.1"
                                      << "1.32.0"
                                      << "https://dl.test/download/tarkel.tar.zst"
                                      << "" << true;
}

// Signs a feed made from the row's version and address and gives it to newer_release with a policy
// that differs from row to row only in the suffix.
void TestUpdateFeed::newer_release()
{
    QFETCH(QString, running);
    QFETCH(QString, version);
    QFETCH(QString, url);
    QFETCH(QString, suffix);
    QFETCH(bool, found);
    const TestSigner key;
    const ManifestVerifier verifier(key.table());
    const dist::UpdatePolicy policy { QStringLiteral("https://dl.test/download/latest.json"),
        QStringLiteral("appcast"), QStringLiteral("https://dl.test/download/"), suffix,
        dist::RevertHint::NONE };
    const std::string payload = feed_payload(version.toStdString(), url.toStdString());
    QStringList log;
    const auto result
        = website_updates::newer_release(signed_block(payload, { key.entry(payload) }), policy,
            verifier, running, _version_tuple, [&](const QString &line) { log << line; });
    // A mismatch leaves the function here, so the result is dereferenced below only when it holds
    // a value.
    QCOMPARE(result.has_value(), found);
    if (found) {
        // The version comes back as the feed wrote it: the row with 01.31.2 expects the leading
        // zero to be kept, although the comparison ignores it.
        QCOMPARE(result->first, version);
        QCOMPARE(result->second, url);
        QCOMPARE(log,
            QStringList { QStringLiteral("[UPDATE] newer version ") + version
                + QStringLiteral(" available (running ") + running + ")" });
    } else {
        // A release that is not newer, or whose version or address is refused, leaves no line;
        // only a find or a failed verification is logged.
        QVERIFY(log.isEmpty());
    }
}

// Three feeds that fail verification must each leave one line naming the class of the error. The
// message would not tell them apart, since both classes carry the same text.
void TestUpdateFeed::rejections_are_logged_by_class()
{
    const TestSigner key;
    const dist::UpdatePolicy windows { QStringLiteral(
                                           "https://dl.test/download/latest-windows.json"),
        QStringLiteral("appcast-windows"), QStringLiteral("https://dl.test/download/"),
        QStringLiteral(".exe"), dist::RevertHint::NONE };
    QStringList log;
    const auto logger = [&](const QString &line) { log << line; };
    // The version is newer and the address fits the policy, so the kind, which is not the one the
    // policy asks for, is the only reason to refuse it.
    const std::string linux_feed = feed_payload("9.0.0", "https://dl.test/download/x.exe");
    QVERIFY(!website_updates::newer_release(signed_block(linux_feed, { key.entry(linux_feed) }),
        windows, ManifestVerifier(key.table()), "1.31.1", _version_tuple, logger));
    QVERIFY(!website_updates::newer_release(
        Json::object(), windows, ManifestVerifier(key.table()), "1.31.1", _version_tuple, logger));
    const std::string ok
        = feed_payload("9.0.0", "https://dl.test/download/x.exe", "appcast-windows");
    // The feed is good in every respect, but the verifier is told that the crypto library is
    // missing, which gives the third line its different class.
    QVERIFY(!website_updates::newer_release(signed_block(ok, { key.entry(ok) }), windows,
        ManifestVerifier(key.table(), [] { return false; }), "1.31.1", _version_tuple, logger));
    QCOMPARE(log,
        (QStringList { "[UPDATE] appcast rejected: SignatureError",
            "[UPDATE] appcast rejected: SignatureError",
            "[UPDATE] appcast rejected: VerifierUnavailableError" }));
    // Version or address of the wrong type: nothing, and nothing logged.
    log.clear();
    // The claims and the signature are in order, so verification succeeds and the feed fails only
    // afterwards, on a version that is a number and not a string.
    const std::string typed = nlohmann::ordered_json { { "v", 1 }, { "issued_at", 5 },
        { "kind", "appcast-windows" }, { "version", 2 },
        { "url", "x" } }.dump();
    QVERIFY(!website_updates::newer_release(signed_block(typed, { key.entry(typed) }), windows,
        ManifestVerifier(key.table()), "1.31.1", _version_tuple, logger));
    QVERIFY(log.isEmpty());
}

// Starts the tests with a QCoreApplication only, so they run without a display. The .moc file has
// to be included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUpdateFeed)
#include "test_update_feed.moc"
