// Settings import on hostile files: reading the file, taking it into the
// store (which saves it), the export of what was imported, and reading the
// saved settings file back.
//
// What an import accepted must export to a text the import reads again, and
// exporting that gives the same text; the store's save of it must be a
// settings file that reads as a JSON object.

#include "config_store.h"
#include "config_transfer.h"
#include "credential_store.h"
#include "fuzz_support.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <memory>

namespace {

using settings::Json;

struct World
{
    QTemporaryDir dir { scratch_template() };
    std::unique_ptr<settings::ConfigStore> store;

    World()
    {
        if (!dir.isValid())
            fail("no temporary folder");
        settings::ConfigStore::Options o;
        o.config_dir = dir.filePath(QStringLiteral("config"));
        QDir().mkpath(o.config_dir);
        o.credentials = std::make_shared<settings::MemoryCredentialStore>();
        o.debounce_ms = 600000;
        store = std::make_unique<settings::ConfigStore>(std::move(o));
        store->load();
    }
};

// As the real protector: a protected PIN stays as it is.
QString protect(const QString &pin)
{
    const QString mark = QStringLiteral("protected:");
    return pin.startsWith(mark) ? pin : mark + pin;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static World world;
    const QString path = world.dir.filePath(QStringLiteral("import.json"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the input");
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    Json doc;
    try {
        doc = settings::read_import_file(path);
    } catch (const settings::TransferError &) {
        return 0;
    }
    if (!doc.is_object())
        fail("an import accepted a document that is not an object");

    const QByteArray exported = settings::export_text(doc, protect);
    const QString again = world.dir.filePath(QStringLiteral("export.json"));
    {
        QFile f(again);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the export");
        f.write(exported);
    }
    Json reread;
    try {
        reread = settings::read_import_file(again);
    } catch (const settings::TransferError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        fail("an export is refused by the import");
    }
    if (settings::export_text(reread, protect) != exported) {
        std::fprintf(stderr, "%s\n---\n%s\n", exported.constData(),
            settings::export_text(reread, protect).constData());
        fail("exporting an imported export changed it");
    }

    settings::import_document(*world.store, std::move(doc));
    QCoreApplication::processEvents();
    world.store->save(true);
    const settings::FileRead saved = settings::read_config_file(world.store->config_path());
    if (saved.state != settings::FileState::Ok) {
        std::fprintf(stderr, "%s\n", qPrintable(saved.error));
        fail("the saved settings file does not read back");
    }
    return 0;
}
