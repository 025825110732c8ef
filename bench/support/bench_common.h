#pragma once

// Small pieces the benchmarks share: the median and percentiles of the timed
// rounds, and the X display that the benchmarks drawing through OpenGL need.

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

// Median of the values (mean of the two middle ones for an even count); -1
// when there are none.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The p-th percentile (0 < p <= 100) by nearest rank; -1 when there are none.
inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t rank = size_t(std::ceil(p / 100.0 * double(v.size())));
    return v[std::min(v.size() - 1, rank > 0 ? rank - 1 : 0)];
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when absent.
inline long status_kib(const char *field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

// One "FIGURE <name> <value> <unit>" line; two decimals below 10.
inline void figure(const char *name, double value, const char *unit)
{
    std::printf("FIGURE %s %.*f %s\n", name, value < 10 ? 2 : 0, value, unit);
    std::fflush(stdout);
}

// The line of a figure whose step failed or ended early, in place of its
// number: "FIGURE <name> ERROR <why>".
inline void figure_error(const char *name, const char *why)
{
    std::printf("FIGURE %s ERROR %s\n", name, why);
    std::fflush(stdout);
}

// Puts the process on an X display with software GL. Without a display the
// program runs itself again under xvfb-run and this returns only when that
// could not be started (false).
inline bool ensure_x_display(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::vector<char *> args { const_cast<char *>("xvfb-run"), const_cast<char *>("-a"),
            const_cast<char *>("-s"), const_cast<char *>("-screen 0 1280x720x24") };
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        std::perror("xvfb-run");
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    return true;
}

} // namespace bench
