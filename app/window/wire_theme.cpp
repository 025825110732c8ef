// The theme's place in the window: the chosen theme is stored with the
// settings, and the window's widgets, the guide and the menus follow it.

#include "main_window.h"

#include "menu_bar.h"
#include "playlist_header.h"
#include "sources_controller.h"
#include "theme_controller.h"
#include "tv_guide_window.h"

#include <QAction>

ui::ThemeController *MainWindow::_make_theme()
{
    auto *controller = new ui::ThemeController(this);
    ui::ThemeController::Hooks hooks;
    hooks.store = [this](const QString &theme) {
        _config_store->update_value("theme", theme.toStdString());
    };
    hooks.restyle = [this](const ThemePalette &palette) {
        // The reload icon is drawn in the theme's text colour.
        if (_sources)
            _sources->header()->_apply_reload_button_theme(palette.text);
        _apply_toolbar_theme();
        _apply_buffer_bar_theme();
        _apply_buffer_label_theme();
        // Visible now-playing cards take the new colours.
        _refresh_visible_epg();
    };
    hooks.shown = [this](const QString &theme) {
        _apply_epg_theme();
        // The pair is no exclusive group: both checks are set every time.
        if (_menu_bar && _menu_bar->light_mode_action)
            _menu_bar->light_mode_action->setChecked(theme == QLatin1String("light"));
        if (_menu_bar && _menu_bar->dark_mode_action)
            _menu_bar->dark_mode_action->setChecked(theme == QLatin1String("dark"));
        if (_tv_guide_dialog && _tv_guide_dialog->isVisible())
            _tv_guide_dialog->_apply_theme();
    };
    controller->set_hooks(std::move(hooks));
    return controller;
}
