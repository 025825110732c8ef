/*
 * Stores the build's channel stamp, with a fallback when none is defined.
 */
#include "build_channel.h"

#ifndef TARKEL_BUILD_CHANNEL
#define TARKEL_BUILD_CHANNEL "unset"
#endif

namespace platform::_build_channel {

const char CHANNEL[] = TARKEL_BUILD_CHANNEL;

} // namespace platform::_build_channel
