#pragma once

// The maker's web addresses. The site's scheme and host are a build constant
// (CMake's TARKEL_SITE_ORIGIN); everything else follows from it.
//
// - the pages opened in the browser (never fetched): the site, the online
//   manual, the privacy and contact pages;
// - the download folder with one signed update feed per system, the kind each
//   feed must declare, and the endings an announced installer must have.

namespace platform::appcast {

extern const char SITE_URL[];
extern const char MANUAL_URL[]; // no query, no fragment
extern const char PRIVACY_PAGE_URL[];
extern const char CONTACT_PAGE_URL[];

extern const char DOWNLOAD_URL_PREFIX[]; // ends in "/download/"
extern const char LINUX_APPCAST_URL[];
inline constexpr char LINUX_APPCAST_KIND[] = "appcast";
extern const char WINDOWS_APPCAST_URL[];
inline constexpr char WINDOWS_APPCAST_KIND[] = "appcast-windows";
inline constexpr char WINDOWS_URL_SUFFIX[] = ".exe";
extern const char MACOS_APPCAST_URL[];
inline constexpr char MACOS_APPCAST_KIND[] = "appcast-macos";
inline constexpr char MACOS_URL_SUFFIX[] = ".dmg";

} // namespace platform::appcast
