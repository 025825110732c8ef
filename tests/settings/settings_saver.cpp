// A running copy of the program as far as the settings file goes: it saves
// one new key after another, each at once, the way copies do when settings
// change quickly.
//   settings_saver <settings dir> <key prefix> <saves> [ballast bytes [lock wait ms]]
// A short lock wait makes copies give up on the lock and write anyway. The ballast (the key "ballast", written first unless already there) makes
// every save move that many bytes, so a kill is likely to land inside a
// write. Prints "ready" once loaded and "saved <n>" (keys written) at the end.

#include "config_store.h"
#include "debug.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    platform::init_debug();
    if (argc < 4)
        return 2;
    settings::ConfigStore::Options options;
    options.config_dir = QString::fromLocal8Bit(argv[1]);
    if (argc > 5)
        options.lock_wait_ms = std::stoi(argv[5]);
    const std::string prefix = argv[2];
    const int saves = std::stoi(argv[3]);
    const std::size_t ballast = argc > 4 ? std::stoul(argv[4]) : 0;
    settings::ConfigStore store(std::move(options));
    store.load();
    const std::string padding(ballast, 'b');
    if (ballast > 0 && store.config().value("ballast", "") != padding)
        store.update_value("ballast", padding, true);
    std::puts("ready");
    std::fflush(stdout);
    int n = 0;
    while (n < saves) {
        store.update_value(prefix + std::to_string(n), n, true);
        if (!store.dirty_keys().empty())
            return 1; // a failed save
        ++n;
    }
    std::printf("saved %d\n", n);
    return 0;
}
