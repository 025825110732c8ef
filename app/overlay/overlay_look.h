#pragma once

// The look of the controls over the video: the floating toolbar's style sheet
// and tinted icons, the buffer bar's and its labels' colours for the light and
// dark themes, the corner radii that follow each widget's height, and the
// rounded window masks through which the video shows at the corners.

#include "theme.h"

#include <QColor>
#include <QIcon>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QVariant>

#include <QList>
#include <QPair>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QStyle;
class QWidget;

namespace overlay {

// The toolbar's colours when the palette lacks them (the dark palette's own).
inline constexpr const char DEFAULT_BG[] = "#1e1f23";
inline constexpr const char DEFAULT_PANEL[] = "#2b2d33";
inline constexpr const char DEFAULT_TEXT[] = "#f2f4f8";
inline constexpr const char DEFAULT_BORDER[] = "#3a3c44";
inline constexpr const char DEFAULT_ACCENT[] = "#4da3ff";

// The toolbar's fifteen icon files, in the order they are loaded, each with
// its key and the style's standard icon that stands in for a missing file.
// Loaded through `path_of` (the icon folder's lookup); a file that is missing
// or gives no picture yields the standard icon and one line in `log`.
QList<QPair<QString, QIcon>> load_toolbar_icons(
    const std::function<QString(const QString &)> &path_of, const QStyle *style, QStringList *log);

// (red, green, blue) of "#rrggbb" with any number of leading '#'; (34, 34, 34)
// for any other text (three-digit forms included) and for a value that is no text.
std::array<int, 3> hex_to_rgb(const QVariant &color);

// Corner radius of the toolbar from its height (none: no toolbar).
int toolbar_radius(std::optional<int> height);
// The toolbar's own style sheet from the palette (missing colours from the
// defaults above). Hover and pressed tints are the accent with the alpha
// 0x22 and 0x33, written as Qt reads "#aarrggbb".
QString toolbar_stylesheet(const ThemePalette &palette, int radius);

// Buffer bar radii: the bar's from its height, the fills' from the bar's, a
// label's from its height (or its size hint's when it has none yet).
int bar_radius(int height);
int fill_radius(int bar_radius);
int label_radius(int height, std::optional<int> hint_height);

// The colours of the buffer bar, its fills and labels for a theme ("dark"
// exactly: the dark look; anything else: the light one).
struct BufferLook
{
    QString bar_background;
    QString bar_frame;
    QString progress_fill;
    QString cache_fill;
    QString label_text;
    QString label_background;
    QColor label_shadow;
    // The labels are chips framed in the theme's border colour; the
    // application sheet frames no label itself.
    QString label_frame;
};
BufferLook buffer_look(const QString &theme, const ThemePalette &palette);
QString bar_stylesheet(const BufferLook &look, int radius);
QString fill_stylesheet(const QString &colour, int radius);
QString label_stylesheet(const BufferLook &look, int radius);

// The widget's own rectangle less one pixel at the right and bottom, rounded
// with `radius`, as a region of whole pixels.
QRegion rounded_mask(const QSize &size, int radius);
// Gives the widget that mask; an empty widget keeps its earlier mask, and the
// mask is only made again when the size or the radius changed.
void apply_rounded_mask(QWidget *widget, int radius);

} // namespace overlay
