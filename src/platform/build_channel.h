#pragma once

// The distribution stamp the build gives the program: "mac-website" or
// "mac-appstore" when a macOS build writes one (CMake's TARKEL_BUILD_CHANNEL),
// "unset" otherwise. Only the macOS channel decision reads it.

namespace platform::_build_channel {

extern const char CHANNEL[];

} // namespace platform::_build_channel
