#include "update_check.h"

#include "text_rules.h"

namespace help {

namespace {

UpdateCheckSeam &seam()
{
    static UpdateCheckSeam instance;
    return instance;
}

} // namespace

void install_update_check_seam(const UpdateCheckSeam &s)
{
    seam() = s;
}

const UpdateCheckSeam &update_check_seam()
{
    return seam();
}

dist::UpdatePolicy update_policy()
{
    return seam().policy ? seam().policy() : dist::update_policy();
}

const manifest_verify::ManifestVerifier &verifier()
{
    if (seam().verifier)
        return *seam().verifier;
    static const manifest_verify::ManifestVerifier built_in;
    return built_in;
}

bool store_build()
{
    return seam().is_mac_appstore ? seam().is_mac_appstore() : dist::is_mac_appstore();
}

int update_check_delay_ms()
{
    return seam().delay_ms;
}

} // namespace help

website_updates::VersionTuple _version_tuple(const QString &v)
{
    std::vector<std::string> pieces;
    for (const QString &raw : textrules::strip(v).split(QLatin1Char('.'))) {
        const QString piece = textrules::strip(raw);
        if (piece.isEmpty())
            return {};
        for (const QChar c : piece) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        }
        pieces.push_back(piece.toStdString());
    }
    return website_updates::VersionTuple(pieces);
}
