// The window title and the two loading overlays (whole central area, video only).

#include "main_window.h"

#include "app_constants.h"

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QTimer>

void MainWindow::_refresh_window_title(const QString &extra)
{
    QString title = extra;
    if (title.isEmpty() && current_channel_name)
        title = *current_channel_name;
    if (title.isEmpty() && showing_detail && detailTitle)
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

void MainWindow::_show_video_loading_overlay(bool visible)
{
    if (!video_loading_overlay)
        return;
    _update_video_loading_geometry();
    if (visible) {
        if (video_loading_movie && video_loading_movie->state() == QMovie::NotRunning) {
            // The first frame at once, the animation only for a start that
            // takes longer: most channel switches end before it would run.
            video_loading_movie->jumpToFrame(0);
            if (!_video_loading_animation_timer) {
                _video_loading_animation_timer = new QTimer(this);
                _video_loading_animation_timer->setSingleShot(true);
                connect(_video_loading_animation_timer, &QTimer::timeout, this, [this] {
                    if (video_loading_movie && !video_loading_overlay->isHidden())
                        video_loading_movie->start();
                });
            }
            if (!_video_loading_animation_timer->isActive())
                _video_loading_animation_timer->start(VIDEO_LOADING_ANIMATION_DELAY_MS);
        }
        video_loading_overlay->show();
        video_loading_overlay->raise();
    } else {
        if (_video_loading_animation_timer)
            _video_loading_animation_timer->stop();
        if (video_loading_movie)
            video_loading_movie->stop();
        video_loading_overlay->hide();
    }
    _layout_watermark_overlay();
}

void MainWindow::_update_video_loading_geometry()
{
    if (video_loading_overlay && video_container)
        video_loading_overlay->setGeometry(video_container->rect());
}
