#pragma once

// Settings export and import as File › Config offers them: the export writes
// the document (a PIN kept in clear leaves hashed), the import replaces and
// saves it, then hands over to whoever re-reads the settings kept in memory.

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace settings {

class ConfigStore;

class TransferController : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // An import was saved: every setting kept in memory is read again.
        std::function<void()> apply_loaded_config;
    };

    // The boxes and file choosers sit above `window`; without a documents
    // folder they start in `config_dir`.
    TransferController(QWidget *window, ConfigStore &store, const QString &config_dir, Hooks hooks);

    // The "Config" submenu with Import and Export.
    void _add_config_menu(QMenu *parent);
    // Where both file choosers start: the documents folder.
    QString _config_transfer_dir() const;

public slots:
    void export_config();
    void import_config();

private:
    QWidget *window_;
    ConfigStore &store_;
    QString config_dir_;
    Hooks hooks_;
};

} // namespace settings
