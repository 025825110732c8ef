/*
 * Opens a signed JSON envelope and hands back the claims inside it. verify_manifest goes through
 * _open_signed, which tests shape and size first, then asks whether the crypto library is ready,
 * then matches signatures against the key table, and parses the payload text last. The helpers do
 * the strict decoding, the key id hashing and the integer tests. The checks are const and read
 * just the key table and the readiness hook, so one check leaves no state for the next.
 */
#include "manifest_verify.h"

#include <sodium.h>

namespace manifest_verify {

namespace {

constexpr std::size_t PUBLIC_KEY_BYTES = crypto_sign_PUBLICKEYBYTES;
constexpr std::size_t SIGNATURE_BYTES = crypto_sign_BYTES;

bool is_ascii(const std::string &text)
{
    // Read as unsigned char: where plain char is signed, a byte such as 0xC3 would be negative and
    // slip under the 0x7f test.
    for (const unsigned char c : text) {
        if (c > 0x7f)
            return false;
    }
    return true;
}

// A JSON integer token (1.0 and true are not), positive when asked.
bool is_integer(const Json &value)
{
    return value.is_number_integer();
}

bool integer_equals(const Json &value, long long expected)
{
    if (!is_integer(value))
        return false;
    // Compared in the type the parser stored. Read as a signed number, 18446744073709551615 would
    // turn into -1 and equal an expected -1.
    if (value.is_number_unsigned())
        return expected >= 0 && value.get<unsigned long long>() == (unsigned long long)expected;
    return value.get<long long>() == expected;
}

bool integer_positive(const Json &value)
{
    if (!is_integer(value))
        return false;
    // The same split as in integer_equals: a value above the signed range would come out negative
    // and be taken for not positive.
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() > 0;
    return value.get<long long>() > 0;
}

} // namespace

const KeyTable &_SIGNING_PUBLIC_KEYS()
{
    // The project's release signing key. Its secret half is kept by the
    // maker, never in the repository.
    static const KeyTable keys = {
        { "f6656bcab6940069", "DTrzdKwz8rQV/IROa2cUQY1+s1K8asj2y+UQ0Y9aohY=" },
    };
    return keys;
}

std::string _key_id_for(std::string_view raw_public_key)
{
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char *>(raw_public_key.data()),
        raw_public_key.size());
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    // Sixteen digits stand for the first 8 of the digest's 32 bytes.
    return std::string(hex, 16);
}

bool decode_base64_exact(std::string_view text, unsigned char *out, std::size_t size)
{
    // One byte of room beyond `size`, so a longer text fails on its length
    // rather than on the buffer.
    std::string buffer(size + 1, '\0');
    std::size_t length = 0;
    // No characters to ignore and no end pointer: anything but canonical,
    // padded base64 filling the whole text is refused.
    if (sodium_base642bin(reinterpret_cast<unsigned char *>(buffer.data()), buffer.size(),
            text.data(), text.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL)
        != 0)
        return false;
    // Catches both directions: for a size of 32, a text of 31 bytes decodes without error, and one
    // of 33 still fits the spare byte.
    if (length != size)
        return false;
    // `out` is written only here, so a refused text leaves the caller's buffer as it was.
    std::copy(buffer.begin(), buffer.begin() + std::ptrdiff_t(size), out);
    return true;
}

ManifestVerifier::ManifestVerifier(KeyTable keys, std::function<bool()> crypto_ready)
    : keys_(std::move(keys))
    , crypto_ready_(std::move(crypto_ready))
{ }

Json ManifestVerifier::_open_signed(const Json &block, std::size_t max_payload_chars) const
{
    if (!block.is_object())
        throw SignatureError();
    const auto payload_it = block.find("payload");
    const auto signatures_it = block.find("signatures");
    if (payload_it == block.end() || !payload_it->is_string())
        throw SignatureError();
    const std::string &payload = payload_it->get_ref<const std::string &>();
    // ASCII only, so bytes and characters are one and the same.
    if (payload.size() > max_payload_chars || !is_ascii(payload))
        throw SignatureError();
    if (signatures_it == block.end() || !signatures_it->is_array() || signatures_it->empty())
        throw SignatureError();

    // sodium_init() returns 1 when the library was already initialised, so just a negative result
    // counts as failure.
    const bool ready = crypto_ready_ ? crypto_ready_() : sodium_init() >= 0;
    if (!ready)
        throw VerifierUnavailableError();

    const auto *message = reinterpret_cast<const unsigned char *>(payload.data());
    bool signed_ok = false;
    int examined = 0;
    for (const Json &entry : *signatures_it) {
        // Skipped entries count too: with four unknown key ids in front, a good signature in fifth
        // place is not looked at.
        if (examined++ >= _MAX_SIGNATURES)
            break;
        if (!entry.is_object())
            continue;
        const auto id_it = entry.find("key_id");
        const auto sig_it = entry.find("signature");
        if (id_it == entry.end() || sig_it == entry.end() || !id_it->is_string()
            || !sig_it->is_string())
            continue;
        const auto key_it = keys_.find(id_it->get_ref<const std::string &>());
        if (key_it == keys_.end())
            continue;
        // A known id whose key is unusable is our fault, not the block's.
        unsigned char public_key[PUBLIC_KEY_BYTES];
        if (!decode_base64_exact(key_it->second, public_key, PUBLIC_KEY_BYTES))
            throw VerifierUnavailableError();
        // The id is worked out again from the key itself, so a table entry filed under the wrong
        // id stops the check at once, even if a later signature would have matched.
        if (_key_id_for(
                std::string_view(reinterpret_cast<const char *>(public_key), PUBLIC_KEY_BYTES))
            != key_it->first)
            throw VerifierUnavailableError();
        unsigned char signature[SIGNATURE_BYTES];
        // A malformed signature costs just its own entry; the next one may still match.
        if (!decode_base64_exact(
                sig_it->get_ref<const std::string &>(), signature, SIGNATURE_BYTES))
            continue;
        if (crypto_sign_verify_detached(signature, message, payload.size(), public_key) == 0) {
            signed_ok = true;
            break;
        }
    }
    if (!signed_ok)
        throw SignatureError();

    Json claims;
    try {
        // Parses the very string whose bytes were verified. The parser's own exceptions are turned
        // into SignatureError, so callers have one type to handle for a bad block.
        claims = Json::parse(payload);
    } catch (const std::exception &) {
        throw SignatureError();
    }
    if (!claims.is_object())
        throw SignatureError();
    const auto v = claims.find("v");
    const auto issued = claims.find("issued_at");
    if (v == claims.end() || !integer_equals(*v, 1))
        throw SignatureError();
    if (issued == claims.end() || !integer_positive(*issued))
        throw SignatureError();
    return claims;
}

Json ManifestVerifier::verify_manifest(const Json &block, const Json &kind) const
{
    Json claims = _open_signed(block, _MAX_MANIFEST_CHARS);
    const auto claimed = claims.find("kind");
    // The string test on `kind` matters by itself: a null `kind` would otherwise equal a claim of
    // null.
    if (!kind.is_string() || claimed == claims.end() || *claimed != kind)
        throw SignatureError();
    return claims;
}

} // namespace manifest_verify
