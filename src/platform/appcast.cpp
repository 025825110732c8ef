/*
 * Joins a build-time origin with fixed paths into the program's web addresses, all at compile
 * time. The origin must be a quoted string literal without a trailing slash, because each path
 * starts with its own.
 */
#include "appcast.h"

#ifndef TARKEL_SITE_ORIGIN
#define TARKEL_SITE_ORIGIN "https://tarkel.example"
#endif

namespace platform::appcast {

const char SITE_URL[] = TARKEL_SITE_ORIGIN "/";
const char MANUAL_URL[] = TARKEL_SITE_ORIGIN "/player/manual";
const char PRIVACY_PAGE_URL[] = TARKEL_SITE_ORIGIN "/privacy";
const char CONTACT_PAGE_URL[] = TARKEL_SITE_ORIGIN "/contact";

const char DOWNLOAD_URL_PREFIX[] = TARKEL_SITE_ORIGIN "/download/";
const char LINUX_APPCAST_URL[] = TARKEL_SITE_ORIGIN "/download/latest.json";
const char WINDOWS_APPCAST_URL[] = TARKEL_SITE_ORIGIN "/download/latest-windows.json";
const char MACOS_APPCAST_URL[] = TARKEL_SITE_ORIGIN "/download/latest-macos.json";

} // namespace platform::appcast
