#pragma once

// The light and dark themes: their colours, the one application-wide style sheet built
// from them, and the notice through which widgets that style themselves follow a change.
//
// ui::ThemeController keeps the theme in use and its palette and calls these functions.

#include <QObject>
#include <QString>

namespace theme {

inline constexpr const char LIGHT[] = "light";
inline constexpr const char DARK[] = "dark";
inline constexpr int RADIUS_PX = 8;
inline constexpr int PROGRESS_RADIUS_PX = 6;

// Dynamic properties the sheet reads, set to true on the widget before it is
// shown. A container that only lays out a row of controls in a form draws no
// ground of its own, so its controls sit on the dialog's; a hint under a
// field is small text in the theme's secondary colour.
inline constexpr const char FORM_ROW_PROPERTY[] = "formRow";
inline constexpr const char HINT_PROPERTY[] = "hint";

// The seven colours of the current theme, each "#rrggbb" in lower case. Empty until the
// first theme is applied; readers then use colours of their own.
struct ThemePalette
{
    QString bg;
    QString panel;
    QString text;
    QString subtext;
    QString accent;
    QString border;
    QString progress_track;

    bool empty() const { return bg.isEmpty(); }
    bool operator==(const ThemePalette &) const = default;
};

// "light" or "dark"; anything else (other spellings, empty, null) is "light".
QString normalize_theme(const QString &theme);
bool is_dark(const QString &theme);

// The palette column of a theme: dark only for exactly "dark".
ThemePalette palette_for(const QString &theme);
// The colour of a running refresh as "r, g, b".
QString stop_rgb_for(const QString &theme);
// "#2b7cff" -> "43, 124, 255"; leading '#' characters are optional.
QString _rgb_of(const QString &hex_colour);

// The colours of progress bars in the current theme (track, its 1 px border, the filled
// part); an empty palette falls back to the theme's colours.
struct ProgressBarColours
{
    QString track;
    QString border;
    QString chunk;
    bool operator==(const ProgressBarColours &) const = default;
};
ProgressBarColours progress_bar_colours(const ThemePalette &palette, const QString &theme);
// Progress bars in the current theme, in those colours.
QString progress_bar_stylesheet(const ThemePalette &palette, const QString &theme);
// The whole application style sheet, the progress bar rules last.
QString application_stylesheet(const QString &theme);

// Builds the palette and sets the application style sheet. Without a running application
// nothing changes and false is returned; otherwise `palette` is replaced and
// ThemeNotifier::themeApplied is emitted once the sheet is in place.
bool apply_application_theme(const QString &theme, ThemePalette &palette);

// Widgets that build style sheets of their own from the palette connect here to re-style
// when the theme changes.
class ThemeNotifier : public QObject
{
    Q_OBJECT
public:
    static ThemeNotifier *instance();

signals:
    void themeApplied(const QString &theme, const theme::ThemePalette &palette);

private:
    ThemeNotifier() = default;
};

} // namespace theme

using theme::ThemePalette;
