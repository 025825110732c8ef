// Settings export and import: File › Config and the video menu's File open
// it; an import ends in the window re-reading what it keeps in memory.

#include "main_window.h"

#include "config_store.h"
#include "transfer_controller.h"

void MainWindow::_wire_transfer()
{
    settings::TransferController::Hooks hooks;
    hooks.apply_loaded_config = [this] { _apply_loaded_config(); };
    _transfer = new settings::TransferController(
        this, *_config_store, _config_store->config_dir(), hooks);
}
