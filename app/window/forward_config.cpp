// The settings document as the tests read it, and the list read the channel
// list still makes through the window.

#include "main_window.h"

#include "config_store.h"

settings::Json &MainWindow::config()
{
    return _config_store->config();
}

const settings::Json &MainWindow::config() const
{
    return _config_store->config();
}

settings::Json MainWindow::_get_config_list(const QString &key) const
{
    return _config_store->get_list(key.toStdString());
}
