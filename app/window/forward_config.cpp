// The settings reads and writes every feature still makes through the window.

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

settings::Json MainWindow::_get_config_dict(const QString &key) const
{
    return _config_store->get_map(key.toStdString());
}

settings::Json MainWindow::_get_config_list(const QString &key) const
{
    return _config_store->get_list(key.toStdString());
}

bool MainWindow::_get_config_bool(const QString &key, bool def) const
{
    return _config_store->get_bool(key.toStdString(), def);
}

std::optional<double> MainWindow::_get_config_number(
    const QString &key, std::optional<double> def) const
{
    return _config_store->get_number(key.toStdString(), def);
}

void MainWindow::_update_config_value(
    const QString &key, const settings::Json &value, bool immediate)
{
    _config_store->update_value(key.toStdString(), value, immediate);
}

void MainWindow::save_config()
{
    _config_store->save();
}

void MainWindow::_flush_config_now()
{
    _config_store->flush_now();
}
