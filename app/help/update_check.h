#pragma once

// What the update check takes from outside the window, gathered in one seam:
// the policy of the running copy, the verifier with its keys, the store-build
// answer and the delay after construction. Tests install their own, so a
// test window never reaches the real feed; an empty member stands for the
// program's own. Every test that links the application starts with a seam
// without feed (tests/support/app/no_update_feed.cpp).

#include "dist_channel.h"
#include "manifest_verify.h"
#include "website_updates.h"

#include <QString>

#include <functional>
#include <memory>

namespace help {

// From the end of the window's construction to the update check.
inline constexpr int UPDATE_CHECK_DELAY_MS = 3000;

struct UpdateCheckSeam
{
    std::function<dist::UpdatePolicy()> policy; // default: dist::update_policy()
    std::shared_ptr<const manifest_verify::ManifestVerifier> verifier; // default: built-in keys
    std::function<bool()> is_mac_appstore; // default: dist::is_mac_appstore()
    int delay_ms = UPDATE_CHECK_DELAY_MS;
};

void install_update_check_seam(const UpdateCheckSeam &seam);
const UpdateCheckSeam &update_check_seam();

dist::UpdatePolicy update_policy();
const manifest_verify::ManifestVerifier &verifier();
bool store_build();
int update_check_delay_ms();

} // namespace help

// The pieces of a version text as numbers: "1.31.1" -> (1, 31, 1). Blanks
// around the text and around each piece do not count; any piece that is not
// a run of decimal digits (an empty one included) gives the empty tuple.
website_updates::VersionTuple _version_tuple(const QString &v);
