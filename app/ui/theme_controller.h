#pragma once

// The theme in use and its colours. Choosing a theme stores it, styles the
// application, then lets the widgets that style themselves from the palette
// follow, and last the places that show which theme is on.

#include "theme.h"

#include <QObject>
#include <QString>

#include <functional>

namespace ui {

class ThemeController : public QObject
{
public:
    struct Hooks
    {
        // Writes the chosen theme's name to the settings.
        std::function<void(const QString &theme)> store;
        // Widgets that take their colours from the new palette.
        std::function<void(const ThemePalette &palette)> restyle;
        // What shows the theme itself once everything took it.
        std::function<void(const QString &theme)> shown;
    };

    explicit ThemeController(QObject *parent = nullptr);

    void set_hooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // "light" or "dark" once a theme was set; before, the name as stored.
    QString name;
    // Empty until the first theme is applied.
    ThemePalette palette;

    // Normalizes, stores and applies the theme; stored on every call, the
    // one made while the window is built included.
    void set_theme(const QString &theme_name);
    // The application sheet and the palette for `name`, then the restyle.
    void apply_palette();

private:
    Hooks hooks_;
};

} // namespace ui
