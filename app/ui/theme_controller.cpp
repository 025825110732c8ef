/*
 * The name is normalised before anything else, because the store hook, apply_palette() and the
 * shown hook all read that member; hooks left unset are skipped.
 */
#include "theme_controller.h"

namespace ui {

ThemeController::ThemeController(QObject *parent)
    : QObject(parent)
{ }

void ThemeController::set_theme(const QString &theme_name)
{
    name = theme::normalize_theme(theme_name);
    if (hooks_.store)
        hooks_.store(name);
    apply_palette();
    if (hooks_.shown)
        hooks_.shown(name);
}

void ThemeController::apply_palette()
{
    theme::apply_application_theme(name, palette);
    if (hooks_.restyle)
        hooks_.restyle(palette);
}

} // namespace ui
