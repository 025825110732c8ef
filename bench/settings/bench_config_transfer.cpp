// Import and export of a 10 MB settings document (50,000 favourites, 500
// resume positions) in the real window with the favourites view open, beside
// one full save of the same document: the import parses, saves whole and
// re-applies; the export writes the file through a temporary one.

#include "channels/user_lists_controller.h"
#include "main_window.h"
#include "transfer_controller.h"

#include "bench_common.h"
#include "config_json.h"
#include "config_store.h"
#include "config_transfer.h"
#include "credential_store.h"
#include "recording_prompts.h"
#include "temp_home.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

using settings::Json;

namespace {

constexpr int ROUNDS = 5;

Json big_document()
{
    Json doc = { { "theme", "dark" }, { "volume", 60.0 } };
    Json favorites = Json::array();
    for (int i = 0; i < 50000; ++i)
        favorites.push_back({ { "url", "http://iptv1.example.com:8080/live/u/p/" + std::to_string(i) + ".ts" },
            { "name", "Favourite channel " + std::to_string(i) + " – Ü" },
            { "category", "News " + std::to_string(i % 40) },
            { "logo", "https://logos.example.com/" + std::to_string(i) + ".png" } });
    doc["favorites"] = favorites;
    Json resume = Json::object();
    for (int i = 0; i < 500; ++i)
        resume["http://iptv0.example.com:8080|user0|movie|" + std::to_string(1000 + i)]
            = { { "position", 1234.5 + i }, { "duration", 5400.25 }, { "updated", 1765000000.5 + i } };
    doc["resumePositions"] = resume;
    return doc;
}

double ms_of(const std::function<void()> &fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TempHome home;
    settings::install_credential_store(std::make_shared<settings::MemoryCredentialStore>());
    RecordingPrompts prompts;
    Prompts::install(&prompts);

    const QString file = home.filePath("big.json");
    const Json doc = big_document();
    const char *names[] = { "settings_save_10mb_ms", "settings_import_10mb_ms",
        "settings_export_10mb_ms", "settings_import_10mb_parse_ms",
        "settings_import_10mb_replace_and_save_ms", "settings_import_10mb_apply_ms" };
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(settings::dump_json(doc)) < 0) {
        for (const char *name : names)
            bench::figure_error(name, "the document could not be written");
        return 1;
    }
    out.close();
    std::printf("document: %.1f MB\n", double(QFileInfo(file).size()) / 1e6);

    MainWindow w;
    w.show();
    std::vector<double> save_ms, import_ms, export_ms, parse_ms, replace_ms, apply_ms;
    bool saved = true;
    prompts.open_answer = file;
    prompts.save_answer = home.filePath("export.json");
    for (int i = 0; i < ROUNDS; ++i) {
        w._lists->show_favorites();
        import_ms.push_back(ms_of([&] { w._transfer->import_config(); }));
        export_ms.push_back(ms_of([&] { w._transfer->export_config(); }));
        save_ms.push_back(ms_of([&] { saved = w._config_store->save(true) && saved; }));
        // The import's three steps one by one.
        Json doc;
        parse_ms.push_back(ms_of([&] { doc = settings::read_import_file(file); }));
        replace_ms.push_back(
            ms_of([&] { settings::import_document(*w._config_store, std::move(doc)); }));
        apply_ms.push_back(ms_of([&] { w._apply_loaded_config(); }));
    }
    // Each import and export tells of its success in a box.
    if (prompts.seen.filter("information|").size() != 2 * ROUNDS) {
        std::fprintf(stderr, "unexpected boxes: %s\n", qPrintable(prompts.seen.join('\n')));
        for (const char *name : names)
            bench::figure_error(name, "an import or export failed");
        return 1;
    }
    bench::figure("settings_save_10mb_ms",
        bench::Value(bench::median(save_ms)).unless_failed(saved, "a save failed"), "ms");
    bench::figure("settings_import_10mb_ms", bench::median(import_ms), "ms");
    bench::figure("settings_export_10mb_ms", bench::median(export_ms), "ms");
    bench::figure("settings_import_10mb_parse_ms", bench::median(parse_ms), "ms");
    bench::figure("settings_import_10mb_replace_and_save_ms", bench::median(replace_ms), "ms");
    bench::figure("settings_import_10mb_apply_ms", bench::median(apply_ms), "ms");
    Prompts::install(nullptr);
    return 0;
}
