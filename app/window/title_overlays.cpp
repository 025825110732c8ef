// The window title and the loading overlay over the whole central area.

#include "main_window.h"

#include "app_constants.h"
#include "channels/channel_list_controller.h"

#include <QApplication>
#include <QLabel>
#include <QMovie>

void MainWindow::_refresh_window_title(const QString &extra)
{
    QString title = extra;
    if (title.isEmpty() && current_channel_name)
        title = *current_channel_name;
    if (title.isEmpty() && _channel_list->state().showing_detail && detailTitle)
        title = detailTitle->text();
    if (title.isEmpty())
        title = current_playlist_name;
    if (title.isEmpty())
        title = QString::fromUtf8(PLAYER_NAME);
    setWindowTitle(title);
}

void MainWindow::show_loading_overlay(const QString &message)
{
    if (!loadingOverlay)
        return;
    const QString text = message.isEmpty() ? tr("Loading...") : message;
    loadingLabel->setText(QStringLiteral("  ") + text + QStringLiteral("  "));
    _update_loading_overlay_geometry();
    loadingOverlay->show();
    loadingOverlay->raise();
    if (loadingMovie)
        loadingMovie->start();
    // The caller's long job runs on this thread next: paint the overlay first.
    QApplication::processEvents();
}

void MainWindow::hide_loading_overlay()
{
    if (!loadingOverlay)
        return;
    if (loadingMovie)
        loadingMovie->stop();
    loadingOverlay->hide();
}

void MainWindow::_update_loading_overlay_geometry()
{
    if (loadingOverlay && centralWidget())
        loadingOverlay->setGeometry(centralWidget()->geometry());
}
