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
#include <QSignalSpy>

#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <utility>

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

// Whether `doc` is big_document(): its 50,000 favourites and 500 positions.
bool holds_big_document(const Json &doc)
{
    if (!doc.is_object())
        return false;
    const auto favorites = doc.find("favorites");
    const auto resume = doc.find("resumePositions");
    return favorites != doc.end() && favorites->is_array() && favorites->size() == 50000
        && resume != doc.end() && resume->is_object() && resume->size() == 500;
}

// Whether the file at `path` reads as big_document().
bool file_holds_big_document(const QString &path)
{
    try {
        return holds_big_document(settings::read_import_file(path));
    } catch (const std::exception &) {
        return false;
    }
}

// A file's inode and change time; none when it is missing.
using FileStamp = std::optional<std::pair<ino_t, qint64>>;
FileStamp stamp_of(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return std::make_pair(st.st_ino, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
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
    std::vector<double> save_ms, import_ms, export_ms, apply_ms;
    bench::Rounds parse, replace;
    bool saved = true;
    prompts.open_answer = file;
    prompts.save_answer = home.filePath("export.json");
    for (int i = 0; i < ROUNDS; ++i) {
        w._lists->show_favorites();
        import_ms.push_back(ms_of([&] { w._transfer->import_config(); }));
        export_ms.push_back(ms_of([&] { w._transfer->export_config(); }));
        save_ms.push_back(ms_of([&] { saved = w._config_store->save(true) && saved; }));
        // The import's three steps one by one, each checked to have done its part.
        Json doc;
        const char *parse_error = nullptr;
        const double parse_took = ms_of([&] {
            try {
                doc = settings::read_import_file(file);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "the import file was not read: %s\n", e.what());
                parse_error = "the import file was not read";
            }
        });
        if (!parse_error && !holds_big_document(doc))
            parse_error = "the parsed document is not the one written";
        if (parse_error) {
            parse.fail(parse_error);
            replace.fail(parse_error);
            apply_ms.push_back(ms_of([&] { w._apply_loaded_config(); }));
            continue;
        }
        parse.add(parse_took);
        // The save writes through a temporary file: a written file is a new one.
        const FileStamp file_before = stamp_of(w._config_store->config_path());
        QSignalSpy save_failed(w._config_store, &settings::ConfigStore::saveFailedWarning);
        const double replace_took
            = ms_of([&] { settings::import_document(*w._config_store, std::move(doc)); });
        QCoreApplication::processEvents(); // a failed save's warning is queued
        if (!holds_big_document(w._config_store->config()))
            replace.fail("the store does not hold the imported document");
        else if (!save_failed.isEmpty() || stamp_of(w._config_store->config_path()) == file_before
            || !file_holds_big_document(w._config_store->config_path()))
            replace.fail("the import's save did not write the settings file");
        else
            replace.add(replace_took);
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
    bench::figure("settings_import_10mb_parse_ms", parse.median(), "ms");
    bench::figure("settings_import_10mb_replace_and_save_ms", replace.median(), "ms");
    bench::figure("settings_import_10mb_apply_ms", bench::median(apply_ms), "ms");
    Prompts::install(nullptr);
    return 0;
}
