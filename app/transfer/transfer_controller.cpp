// Settings export and import from File › Config and the video menu.

#include "transfer_controller.h"

#include "channels/parental_pin.h"
#include "config_store.h"
#include "config_transfer.h"
#include "paths.h"
#include "prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

namespace {

QString json_filter()
{
    return QCoreApplication::translate("MainWindow", "JSON Files (*.json);;All Files (*)");
}

} // namespace

namespace settings {

TransferController::TransferController(
    QWidget *window, ConfigStore &store, const QString &config_dir, Hooks hooks)
    : QObject(window)
    , window_(window)
    , store_(store)
    , config_dir_(config_dir)
    , hooks_(std::move(hooks))
{ }

void TransferController::_add_config_menu(QMenu *parent)
{
    QMenu *menu = parent->addMenu(QCoreApplication::translate("MainWindow", "Config"));
    connect(menu->addAction(QCoreApplication::translate("MainWindow", "Import Config")),
        &QAction::triggered, this, &TransferController::import_config);
    connect(menu->addAction(QCoreApplication::translate("MainWindow", "Export Config")),
        &QAction::triggered, this, &TransferController::export_config);
}

QString TransferController::_config_transfer_dir() const
{
    const QString documents = platform::get_documents_dir();
    if (documents.isEmpty())
        return config_dir_;
    // A chooser given a folder that does not exist types its name into the
    // file name field; without a documents folder the home folder it is.
    return QFileInfo(documents).isDir() ? documents : platform::get_user_home();
}

void TransferController::export_config()
{
    const QString path = Prompts::current().get_save_file_name(window_,
        QCoreApplication::translate("MainWindow", "Export Config"),
        QDir(_config_transfer_dir()).filePath(QStringLiteral("config.json")), json_filter());
    if (path.isEmpty())
        return;
    // A PIN an older version kept in clear leaves only in its protected form.
    const PinProtector protect_pin = [](const QString &stored) {
        return channels::is_hashed_pin(stored) ? stored : channels::hash_pin(stored);
    };
    // Large settings are written on a worker: the box comes once it ended,
    // unless the window went meanwhile.
    export_settings(
        store_, path, protect_pin, [self = QPointer(this), path](const QString &failure) {
            if (!self)
                return;
            if (failure.isEmpty())
                Prompts::current().information(self->window_,
                    QCoreApplication::translate("MainWindow", "Export Config"),
                    QCoreApplication::translate("MainWindow", "Configuration exported to:")
                        + QLatin1Char('\n') + path);
            else
                Prompts::current().warning(self->window_,
                    QCoreApplication::translate("MainWindow", "Export Failed"),
                    QCoreApplication::translate("MainWindow", "Could not export configuration:")
                        + QLatin1Char('\n') + failure);
        });
}

void TransferController::import_config()
{
    const QString path = Prompts::current().get_open_file_name(window_,
        QCoreApplication::translate("MainWindow", "Import Config"), _config_transfer_dir(),
        json_filter());
    if (path.isEmpty())
        return;
    QString failure;
    try {
        Json doc = read_import_file(path, store_.max_file_bytes());
        // From here on the imported document stays, saved, even when a later
        // step fails.
        import_document(store_, std::move(doc));
        hooks_.apply_loaded_config();
    } catch (const TransferError &e) {
        failure = e.message;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        Prompts::current().warning(window_,
            QCoreApplication::translate("MainWindow", "Import Failed"),
            QCoreApplication::translate("MainWindow", "Could not import configuration:")
                + QLatin1Char('\n') + failure);
        return;
    }
    Prompts::current().information(window_,
        QCoreApplication::translate("MainWindow", "Import Config"),
        QCoreApplication::translate("MainWindow", "Configuration imported successfully."));
}

} // namespace settings
