// A library that answers to the libmpv client API version and nothing else:
// binding it must fail on the version or on the functions it lacks.

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) unsigned long mpv_client_api_version(void)
{
    // "major.minor" from the environment, 2.0 by default.
    const char *text = std::getenv("TARKEL_FAKE_MPV_API");
    unsigned long major = 2, minor = 0;
    if (text) {
        char *end = nullptr;
        major = std::strtoul(text, &end, 10);
        minor = (end && *end == '.') ? std::strtoul(end + 1, nullptr, 10) : 0;
    }
    return (major << 16) | minor;
}
