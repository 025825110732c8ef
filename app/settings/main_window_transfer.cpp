// Settings export and import from File › Config and the video menu, and the
// re-reading of every setting the window keeps in memory after an import.

#include "main_window.h"

#include "config_keys.h"
#include "config_transfer.h"
#include "config_values.h"
#include "mpv_widget.h"
#include "channels/parental_pin.h"
#include "paths.h"
#include "prompts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// A menu entry changed without running its handler.
void set_checked_silently(QAction *action, bool checked)
{
    if (!action)
        return;
    const QSignalBlocker block(action);
    action->setChecked(checked);
}

QString json_filter()
{
    return MainWindow::tr("JSON Files (*.json);;All Files (*)");
}

} // namespace

void MainWindow::_add_config_menu(QMenu *parent)
{
    QMenu *menu = parent->addMenu(tr("Config"));
    connect(menu->addAction(tr("Import Config")), &QAction::triggered, this,
        &MainWindow::import_config);
    connect(menu->addAction(tr("Export Config")), &QAction::triggered, this,
        &MainWindow::export_config);
}

QString MainWindow::_config_transfer_dir() const
{
    const QString documents = platform::get_documents_dir();
    if (documents.isEmpty())
        return config_dir;
    // A chooser given a folder that does not exist types its name into the
    // file name field; without a documents folder the home folder it is.
    return QFileInfo(documents).isDir() ? documents : platform::get_user_home();
}

void MainWindow::export_config()
{
    const QString path = Prompts::current().get_save_file_name(this, tr("Export Config"),
        QDir(_config_transfer_dir()).filePath(QStringLiteral("config.json")), json_filter());
    if (path.isEmpty())
        return;
    try {
        // A PIN an older version kept in clear leaves only in its protected form.
        const settings::PinProtector protect_pin = [](const QString &stored) {
            return channels::is_hashed_pin(stored) ? stored : channels::hash_pin(stored);
        };
        settings::write_export_file(path, config(), protect_pin);
        Prompts::current().information(
            this, tr("Export Config"), tr("Configuration exported to:") + QLatin1Char('\n') + path);
    } catch (const settings::TransferError &e) {
        Prompts::current().warning(this, tr("Export Failed"),
            tr("Could not export configuration:") + QLatin1Char('\n') + e.message);
    }
}

void MainWindow::import_config()
{
    const QString path = Prompts::current().get_open_file_name(
        this, tr("Import Config"), _config_transfer_dir(), json_filter());
    if (path.isEmpty())
        return;
    QString failure;
    try {
        settings::Json doc = settings::read_import_file(path);
        // From here on the imported document stays, saved, even when a later
        // step fails.
        settings::import_document(*_config_store, std::move(doc));
        _apply_loaded_config();
    } catch (const settings::TransferError &e) {
        failure = e.message;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        Prompts::current().warning(this, tr("Import Failed"),
            tr("Could not import configuration:") + QLatin1Char('\n') + failure);
        return;
    }
    Prompts::current().information(
        this, tr("Import Config"), tr("Configuration imported successfully."));
}

void MainWindow::_apply_loaded_config()
{
    history = load_history();
    update_history_menu();

    // The players take it when they next apply the saved volume.
    last_volume = _get_config_number(QStringLiteral("volume"), std::nullopt);

    _overlay.show_floating_toolbar = true;
    set_checked_silently(showFloatingToolbarAction, true);
    _update_floating_toolbar_visibility();

    low_latency_recording = _get_config_bool(QStringLiteral("lowLatencyRecording"), true);
    set_checked_silently(lowLatencyAction, low_latency_recording);
    set_checked_silently(bufferedRecordingAction, !low_latency_recording);

    record_enabled = _get_config_bool(QStringLiteral("recordEnabled"), false);
    set_checked_silently(recordAction, record_enabled);

    // Every item's save throttle starts afresh.
    _load_resume_positions();

    on_record_toggled(record_enabled);

    last_local_dir = _get_last_local_dir();

    watermark_enabled = _get_config_bool(QStringLiteral("watermarkEnabled"), true);
    set_checked_silently(watermarkAction, watermark_enabled);
    on_watermark_toggled(watermark_enabled);

    _user_lists.favorites = load_favorites();
    if (showing_favorites)
        show_favorites();

    set_theme(settings::get_text(config(), "theme", QStringLiteral("light")));

    const bool muted = _get_config_bool(QStringLiteral("muted"), false);
    if (videoWidget && videoWidget->player) {
        try {
            videoWidget->player->command({ QStringLiteral("set"), QStringLiteral("mute"),
                muted ? QStringLiteral("yes") : QStringLiteral("no") });
        } catch (const std::exception &) {
            // The button below still shows the setting; the player takes it
            // at its next start.
        }
    }
    _update_mute_button(muted);

    favorite_categories.clear();
    for (const settings::Json &name : _get_config_list(QStringLiteral("favoriteCategories")))
        if (name.is_string())
            favorite_categories << settings::to_qstring(name.get<std::string>());
    if (showing_categories)
        show_categories();

    _user_lists.recent_channels = load_recent_channels();
    update_recent_menu();

    _user_lists.watch_later = _get_watch_later();

    startup_action = settings::read_startup_action(config());

    _configure_epg_auto_reload(true);
}
