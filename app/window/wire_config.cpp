// The settings store with the window: a restart another copy asks for
// restarts this one, and what another copy saved is read again into the
// lists, menus and positions the window's features keep. Restarting and
// starting another player need the store to write what is pending first.

#include "main_window.h"

#include "app_folders.h"
#include "config_controller.h"
#include "config_keys.h"
#include "config_store.h"
#include "fsutil.h"
#include "network_controller.h"
#include "relauncher.h"
#include "stored_text.h"
#include "theme_controller.h"

#include <algorithm>
#include <thread>

using settings::stored_text;

void MainWindow::_wire_config()
{
    const QString config_dir = get_config_dir();
    // Folders and files an earlier version left readable by others are
    // narrowed to their owner; the caches may hold many thousand files, so
    // the walk runs beside the start.
    std::thread([dir = config_dir] { platform::tighten_private_tree(dir); }).detach();
    // Loads the document, takes the stored restart stamp as seen and starts
    // watching the file.
    settings::ConfigController::Hooks hooks;
    hooks.restart = [this] { _relauncher->restart_application(); };
    hooks.reloaded = [this] { _on_config_reloaded(); };
    hooks.secrets_answered = [this] {
        _network->on_secrets_answered();
        // Stored stream addresses have their accounts' passwords back in the
        // document now: the lists the window plays from take them. Lists
        // the answers left as they were are not read again (a list of a
        // million favourites takes seconds).
        const std::set<std::string> &filled = _config_store->filled_keys();
        const bool lists_filled
            = std::any_of(filled.begin(), filled.end(), [](const std::string &key) {
                  return key != settings::keys::XTREAM_ACCOUNTS
                      && key != settings::keys::SAVED_PROXIES
                      && key != settings::keys::LAST_XTREAM_ACCOUNT;
              });
        if (_lists && _recent && lists_filled)
            _take_stored_user_lists();
    };
    _config = new settings::ConfigController(this, config_dir, std::move(hooks), this);
    _config_store = &_config->store();
    _relauncher = new settings::Relauncher(this, *_config_store, &settings::start_detached, this);
    // Taken as stored; the end of construction maps anything but "dark" to "light".
    _theme->name = stored_text(_config_store->config(), "theme", QStringLiteral("light"));
}

settings::Json &MainWindow::config()
{
    return _config_store->config();
}

const settings::Json &MainWindow::config() const
{
    return _config_store->config();
}
