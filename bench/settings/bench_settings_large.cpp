// A settings file with a very large favourites list (stream addresses of two
// accounts, as added from a provider's channel list): the time of loading it
// and of one save after a small change, for each list length given on the
// command line (default 100000 and 2000000 entries).

#include "bench_common.h"
#include "config_json.h"
#include "config_keys.h"
#include "config_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using settings::ConfigStore;
using settings::Json;

namespace {

double ms_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Favourites as objects, or as bare addresses (the short form older
// versions and hand-made files use).
Json document_with_favorites(long n, bool bare, bool own_users)
{
    Json doc = Json::object();
    doc["theme"] = "dark";
    doc["volume"] = 65.0;
    doc["xtreamAccounts"] = Json::array({ { { "name", "Provider" },
        { "server", "http://iptv.example.com:8080" }, { "username", "user" },
        { "password", "secret" } } });
    Json favorites = Json::array();
    for (long i = 0; i < n; ++i) {
        const std::string id = std::to_string(i);
        const std::string user = own_users ? "user" + id : i % 2 ? "user" : "other";
        const std::string url = "http://iptv.example.com:8080/live/" + user + "/secret/" + id + ".ts";
        if (bare) {
            favorites.push_back(url);
            continue;
        }
        favorites.push_back({ { "url", url },
            { "name", "Favourite channel " + id }, { "category", "News" },
            { "logo", "https://logos.example.com/" + id + ".png" } });
    }
    doc["favorites"] = std::move(favorites);
    return doc;
}

// `clear`: the file holds the passwords in clear, as written by hand or by
// an older version; the save moves them to the credential store.
void run(long n, bool bare, bool clear, bool own_users)
{
    // The peak of this run alone: what an earlier, larger one held is given back first.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    QTemporaryDir dir;
    auto creds = std::make_shared<settings::MemoryCredentialStore>();
    ConfigStore::Options o;
    o.config_dir = dir.path();
    o.credentials = creds;
    bool prepared = false;
    if (clear) {
        QFile f(QDir(dir.path()).filePath(QLatin1String(settings::CONFIG_FILE_NAME)));
        prepared = f.open(QIODevice::WriteOnly)
            && f.write(settings::dump_json(document_with_favorites(n, bare, own_users))) >= 0;
    } else {
        // The first save files the passwords and masks the addresses.
        ConfigStore first(o);
        first.load();
        first.replace_config(document_with_favorites(n, bare, own_users));
        prepared = first.save(true);
    }
    ConfigStore store(o);
    auto t0 = std::chrono::steady_clock::now();
    store.load();
    const double load_ms = ms_since(t0);
    // A load that did not take in the list did not load what it is timed for.
    const auto favourites = store.config().find("favorites");
    const bool loaded = favourites != store.config().end() && favourites->is_array()
        && long(favourites->size()) == n;
    store.update_value("volume", 40.0);
    t0 = std::chrono::steady_clock::now();
    const bool written = store.save();
    const double save_ms = ms_since(t0);
    const double mb = double(QFileInfo(store.config_path()).size()) / (1024.0 * 1024.0);
    const std::string tag = n % 1000000 == 0 ? std::to_string(n / 1000000) + "m"
                                              : std::to_string(n / 1000) + "k";
    const std::string name = tag + (bare ? "_bare" : "") + (clear ? "_clear" : "") + (own_users ? "_users" : "")
        + "_favourites_ms";
    std::printf("%ld favourites, %.1f MB, written %d\n", n, mb, written ? 1 : 0);
    const char *why = !prepared ? "the settings file could not be written"
        : !loaded               ? "the load did not take in the list"
                                : nullptr;
    const bench::Value load = why ? bench::Value::failed(why) : bench::Value(load_ms);
    const bench::Value save = !load.ok() ? load
        : written                        ? bench::Value(save_ms)
                                         : bench::Value::failed("the save failed");
    bench::figure(("settings_load_" + name).c_str(), load, "ms");
    bench::figure(("settings_save_" + name).c_str(), save, "ms");
    bench::figure(("settings_peak_rss_" + tag + (bare ? "_bare" : "") + (clear ? "_clear" : "")
                      + (own_users ? "_users" : "") + "_MB")
                      .c_str(),
        save.ok() ? bench::Value(double(bench::status_kib("VmHWM")) / 1024.0) : save, "MB");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Arguments: list lengths, each optionally followed by "b" (bare
    // addresses), "c" (passwords in clear) and/or "u" (a user name of its own
    // for each, so each has its own password entry), as in "20000bc".
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            run(std::atol(a.c_str()), a.find('b') != std::string::npos, a.find('c') != std::string::npos,
                a.find('u') != std::string::npos);
        }
        return 0;
    }
    for (long n : { 100000L, 2000000L })
        run(n, false, false, false);
    run(2000000L, true, true, false);
    run(100000L, true, false, true);
    return 0;
}
