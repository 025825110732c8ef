// Choosing and applying the light or dark theme in the main window.

#include "main_window.h"

#include "playlist_header.h"
#include "theme.h"
#include "tv_guide_window.h"

#include <QAction>

void MainWindow::set_theme(const QString &theme_name)
{
    current_theme = theme::normalize_theme(theme_name);
    // Stored on every call, the one made while the window is built included.
    _update_config_value(QStringLiteral("theme"), current_theme.toStdString());
    apply_theme_palette();
    _apply_epg_theme();
    // The pair is no exclusive group: both checks are set every time.
    if (lightModeAction)
        lightModeAction->setChecked(current_theme == QLatin1String("light"));
    if (darkModeAction)
        darkModeAction->setChecked(current_theme == QLatin1String("dark"));
    if (_tv_guide_dialog && _tv_guide_dialog->isVisible())
        _tv_guide_dialog->_apply_theme();
}

void MainWindow::apply_theme_palette()
{
    theme::apply_application_theme(current_theme, _palette);
    // The reload icon is drawn in the theme's text colour.
    if (playlistHeader)
        playlistHeader->_apply_reload_button_theme(_palette.text);
    _apply_toolbar_theme();
    _apply_buffer_bar_theme();
    _apply_buffer_label_theme();
    // Visible now-playing cards take the new colours.
    _refresh_visible_epg();
}
