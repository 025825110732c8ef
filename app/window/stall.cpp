// The window's watchdog of its own event loop.

#include "main_window.h"

#include "small_widgets.h"

void MainWindow::_start_stall_watchdog()
{
    _stall_watchdog = new platform::StallWatchdog(this);
    _stall_watchdog->start();
}

QVariantMap MainWindow::stall_report() const
{
    return platform::stall_report(_stall_watchdog, _EPG_SIZEHINT_CALLS);
}

void MainWindow::reset_stall_report()
{
    if (_stall_watchdog)
        _stall_watchdog->reset();
}
