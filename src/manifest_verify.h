#pragma once

// The signed envelope of the documents the maker publishes (the update feed):
//
//   {"payload": "<JSON text of the claims>",
//    "signatures": [{"key_id": "<16 hex>", "signature": "<base64 Ed25519>"}, ...]}
//
// A block is accepted when one of its first four signatures is a valid Ed25519
// signature of the payload's bytes by a key the verifier knows; only then is
// the payload parsed, and its claims must hold "v" == 1, an integer
// "issued_at" > 0 and, for verify_manifest, the expected "kind". The envelope's
// shape and size are checked before any decoding or cryptographic work.
//
// Every rejection throws SignatureError (the block is not acceptable) or
// VerifierUnavailableError (the verifier cannot do its work), both with the
// text "Unreadable response". The keys are compiled in; tests pass their own
// table to the constructor.

#include <nlohmann/json.hpp>

#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace manifest_verify {

using Json = nlohmann::ordered_json;
// Key id -> strict standard base64 of a 32-byte Ed25519 public key.
using KeyTable = std::map<std::string, std::string>;

inline constexpr int _MAX_SIGNATURES = 4;
inline constexpr std::size_t _MAX_PAYLOAD_CHARS = 2048;
inline constexpr std::size_t _MAX_MANIFEST_CHARS = 16384;

// The maker's signing keys, each under its own key id.
const KeyTable &_SIGNING_PUBLIC_KEYS();

class ManifestError : public std::runtime_error
{
public:
    ManifestError()
        : std::runtime_error("Unreadable response")
    { }
    // "SignatureError" or "VerifierUnavailableError".
    virtual const char *class_name() const = 0;
};

class SignatureError : public ManifestError
{
public:
    const char *class_name() const override { return "SignatureError"; }
};

class VerifierUnavailableError : public ManifestError
{
public:
    const char *class_name() const override { return "VerifierUnavailableError"; }
};

// First 16 lower-case hex digits of the SHA-256 of the raw key bytes.
std::string _key_id_for(std::string_view raw_public_key);

// Strict standard base64 (padding required, nothing ignored, whole text
// consumed); false when `text` is not that or does not decode to exactly
// `size` bytes.
bool decode_base64_exact(std::string_view text, unsigned char *out, std::size_t size);

class ManifestVerifier
{
public:
    // `crypto_ready` tells whether libsodium is initialised (default:
    // sodium_init()); false makes a well-formed block VerifierUnavailableError.
    explicit ManifestVerifier(
        KeyTable keys = _SIGNING_PUBLIC_KEYS(), std::function<bool()> crypto_ready = {});

    // The claims of a signed feed whose payload has at most
    // _MAX_MANIFEST_CHARS characters and whose "kind" equals `kind` (which
    // must itself be a string).
    Json verify_manifest(const Json &block, const Json &kind) const;
    // The claims of any signed block, "kind" not checked.
    Json _open_signed(const Json &block, std::size_t max_payload_chars = _MAX_PAYLOAD_CHARS) const;

private:
    KeyTable keys_;
    std::function<bool()> crypto_ready_;
};

} // namespace manifest_verify
