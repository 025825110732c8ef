// Names of the watermark that other features call on the window; each
// forwards to the overlay object once it exists.

#include "main_window.h"

#include "watermark/watermark_overlay.h"

bool MainWindow::_filter_watermark_event(QObject *obj, QEvent *event)
{
    return _watermark && _watermark->filter_event(obj, event);
}

void MainWindow::_layout_watermark_overlay()
{
    if (_watermark)
        _watermark->_layout_watermark_overlay();
}

void MainWindow::_update_watermark_hover_state(bool hovering)
{
    if (_watermark)
        _watermark->_update_watermark_hover_state(hovering);
}

void MainWindow::_set_watermark_clickable(bool enabled)
{
    if (_watermark)
        _watermark->_set_watermark_clickable(enabled);
}

void MainWindow::on_watermark_toggled(bool enabled)
{
    if (_watermark)
        _watermark->on_watermark_toggled(enabled);
}

void MainWindow::_select_random_watermark()
{
    if (_watermark && !_watermark->_watermark_entries.isEmpty())
        _watermark->_select_random_watermark();
}

void MainWindow::_pause_watermark_animation()
{
    if (_watermark)
        _watermark->_pause_watermark_animation();
}

void MainWindow::_resume_watermark_animation()
{
    if (_watermark)
        _watermark->_resume_watermark_animation();
}

void MainWindow::_restart_watermark_movie()
{
    if (_watermark)
        _watermark->_restart_watermark_movie();
}
