// Help, About, licences, manual links and the update check: the dialogs sit
// above the window and take the look of the current theme.

#include "main_window.h"

#include "guide_theme_colors.h"
#include "help_controller.h"
#include "info_dialogs.h"
#include "theme_controller.h"
#include "update_check.h"

void MainWindow::_wire_help()
{
    help::HelpController::Hooks hooks;
    hooks.theme_colors = [this] { return guide_theme_colors(_theme->name); };
    hooks.accent = [this] { return help::info_accent(_theme->palette, _theme->name); };
    _help = new help::HelpController(this, std::move(hooks));
    // Fixed for the run before any menu action or dialog can ask.
    _help->_store_build = help::store_build();
}
