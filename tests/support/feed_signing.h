/*
 * Produces signed feeds from a key pair drawn when a signer is constructed. The signer's table
 * goes to the verifier, while its entries, one for each signer that vouches for the payload, are
 * gathered by signed_block into the envelope. A signature covers the exact bytes of the payload
 * text, so the string that was signed must also be the one put in the block.
 */
#pragma once

// Signed feeds made at test time: Ed25519 key pairs from libsodium, their key
// ids, and blocks in the envelope the verifier reads.

#include "manifest_verify.h"

#include <sodium.h>

#include <string>
#include <vector>

struct TestSigner
{
    unsigned char public_key[crypto_sign_PUBLICKEYBYTES];
    unsigned char secret_key[crypto_sign_SECRETKEYBYTES];

    TestSigner()
    {
        // sodium_init returns 1 when the library is already set up, so a second signer passes; a
        // negative value is the failure.
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium unavailable");
        crypto_sign_keypair(public_key, secret_key);
    }

    std::string raw_public() const
    {
        return std::string(reinterpret_cast<const char *>(public_key), sizeof public_key);
    }
    std::string key_id() const { return manifest_verify::_key_id_for(raw_public()); }
    std::string public_b64() const { return to_b64(public_key, sizeof public_key); }
    // The verifier's table entry of this key.
    manifest_verify::KeyTable table() const { return { { key_id(), public_b64() } }; }

    std::string sign_raw(const std::string &payload) const
    {
        unsigned char sig[crypto_sign_BYTES];
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char *>(payload.data()),
            payload.size(), secret_key);
        return std::string(reinterpret_cast<const char *>(sig), sizeof sig);
    }
    std::string sign(const std::string &payload) const
    {
        const std::string raw = sign_raw(payload);
        return to_b64(reinterpret_cast<const unsigned char *>(raw.data()), raw.size());
    }
    nlohmann::ordered_json entry(const std::string &payload) const
    {
        return { { "key_id", key_id() }, { "signature", sign(payload) } };
    }

    static std::string to_b64(const unsigned char *bytes, size_t size)
    {
        // The length macro counts the terminating zero: a 32-byte key needs 44 characters plus
        // one, so the string starts at 45 and is cut back to 44.
        std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(out.data(), out.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
        out.resize(out.size() - 1); // the terminating zero
        return out;
    }
};

inline nlohmann::ordered_json signed_block(
    const std::string &payload, const std::vector<nlohmann::ordered_json> &entries)
{
    nlohmann::ordered_json sigs = nlohmann::ordered_json::array();
    for (const auto &e : entries)
        sigs.push_back(e);
    return { { "payload", payload }, { "signatures", sigs } };
}

// The claims of an update feed as payload text.
inline std::string feed_payload(
    const std::string &version, const std::string &url, const std::string &kind = "appcast")
{
    // ordered_json keeps the keys in the order written here, so equal arguments give equal text
    // and therefore the same bytes to sign.
    return nlohmann::ordered_json {
        { "v", 1 }, { "issued_at", 1760000000 }, { "kind", kind }, { "version", version },
        { "url", url }
    }.dump();
}
