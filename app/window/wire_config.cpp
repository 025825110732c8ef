// The settings store with the window: a restart another copy asks for
// restarts this one, and what another copy saved is read again into the
// lists, menus and positions the window's features keep. Restarting and
// starting another player need the store to write what is pending first.

#include "main_window.h"

#include "config_controller.h"
#include "config_store.h"
#include "network_controller.h"
#include "relauncher.h"

void MainWindow::_wire_config(const QString &config_dir)
{
    settings::ConfigController::Hooks hooks;
    hooks.restart = [this] { _relauncher->restart_application(); };
    hooks.reloaded = [this] { _on_config_reloaded(); };
    hooks.secrets_answered = [this] { _network->on_secrets_answered(); };
    _config = new settings::ConfigController(this, config_dir, std::move(hooks), this);
    _config_store = &_config->store();
    _relauncher = new settings::Relauncher(this, *_config_store, &settings::start_detached, this);
}
