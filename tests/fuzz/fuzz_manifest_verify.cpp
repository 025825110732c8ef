// The signed-block verifier and the update check behind it, on hostile input.
//
// Random bytes never carry a valid signature, so the input is used two ways,
// chosen by its first byte:
//   even: the whole block as received (envelope, signatures, payload);
//   odd:  the payload only, signed here with a fixed test key, so the claims
//         reader and the release check after it see arbitrary claims.
// Every rejection must be a ManifestError; anything else escapes and is a
// finding.

#include "manifest_verify.h"
#include "update_check.h"
#include "website_updates.h"

#include <sodium.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using manifest_verify::Json;

struct Signer
{
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    manifest_verify::KeyTable table;

    Signer()
    {
        if (sodium_init() < 0)
            std::abort();
        unsigned char seed[crypto_sign_SEEDBYTES] = { 7 };
        crypto_sign_seed_keypair(pk, sk, seed);
        const std::string id = manifest_verify::_key_id_for(
            std::string_view(reinterpret_cast<const char *>(pk), sizeof pk));
        table = { { id, b64(pk, sizeof pk) } };
    }

    static std::string b64(const unsigned char *bytes, size_t size)
    {
        std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(out.data(), out.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
        out.resize(out.size() - 1);
        return out;
    }

    Json block(const std::string &payload) const
    {
        unsigned char sig[crypto_sign_BYTES];
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char *>(payload.data()),
            payload.size(), sk);
        return { { "payload", payload },
            { "signatures",
                Json::array({ { { "key_id", table.begin()->first },
                    { "signature", b64(sig, sizeof sig) } } }) } };
    }
};

void check(const manifest_verify::ManifestVerifier &verifier, const Json &block)
{
    try {
        verifier.verify_manifest(block, Json("appcast"));
    } catch (const manifest_verify::ManifestError &) { }
    try {
        verifier._open_signed(block);
    } catch (const manifest_verify::ManifestError &) { }
    dist::UpdatePolicy policy;
    policy.appcast_kind = QStringLiteral("appcast");
    policy.url_prefix = QStringLiteral("https://tarkel.example/");
    website_updates::newer_release(
        block, policy, verifier, QStringLiteral("1.31.1"), _version_tuple, [](const QString &) {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Signer signer;
    static const manifest_verify::ManifestVerifier verifier(signer.table);
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        const Json block = Json::parse(text, nullptr, false);
        if (!block.is_discarded())
            check(verifier, block);
        unsigned char out[crypto_sign_BYTES];
        manifest_verify::decode_base64_exact(text, out, data[0] % 3 ? sizeof out : 32);
    } else {
        check(verifier, signer.block(text));
    }
    return 0;
}
