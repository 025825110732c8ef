// The theme's place in the window: the chosen theme is stored with the
// settings, and the window's widgets, the guide and the menus follow it.

#include "main_window.h"

#include "config_store.h"
#include "guide_display_controller.h"
#include "menu_bar.h"
#include "overlay_controller.h"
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
        _config_store->update_changed_value("theme", theme.toStdString());
    };
    hooks.restyle = [this](const ThemePalette &palette) {
        // The reload icon is drawn in the theme's text colour.
        if (_sources)
            _sources->header()->_apply_reload_button_theme(palette.text);
        _overlay_ctl->apply_toolbar_theme(_theme->palette);
        _overlay_ctl->apply_bar_theme(_theme->name, _theme->palette);
        _overlay_ctl->apply_label_theme(_theme->name, _theme->palette);
        // Visible now-playing cards take the new colours.
        _refresh_visible_epg();
    };
    hooks.shown = [this](const QString &theme) {
        if (_guide_display)
            _guide_display->apply_theme();
        // The pair is no exclusive group: both checks are set every time.
        if (_menu_bar && _menu_bar->light_mode_action)
            _menu_bar->light_mode_action->setChecked(theme == QLatin1String("light"));
        if (_menu_bar && _menu_bar->dark_mode_action)
            _menu_bar->dark_mode_action->setChecked(theme == QLatin1String("dark"));
        if (_tv_guide)
            _tv_guide->apply_theme();
    };
    controller->set_hooks(std::move(hooks));
    return controller;
}
