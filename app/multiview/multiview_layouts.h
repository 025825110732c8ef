#pragma once

// The nine grid layouts of multi-view. A cell's position in a layout's
// `cells` is its index everywhere: in the grid, in signals, in saved streams
// and in the cell menu.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct MultiViewLayoutCell
{
    int row = 0;
    int col = 0;
    int rowspan = 1;
    int colspan = 1;
};

struct MultiViewLayout
{
    QString id;
    QString name; // English; shown through the translation lookup
    int grid_rows = 1;
    int grid_cols = 1;
    QList<MultiViewLayoutCell> cells;
};

namespace multiview {

// The table in chooser order; a scan that picks by cell count takes the first
// of equal counts.
const QList<MultiViewLayout> &MULTIVIEW_LAYOUTS();
const QStringList &MULTIVIEW_LAYOUT_ORDER();
const MultiViewLayout *find_layout(const QString &id);
// The layout with the fewest cells that holds `wanted` streams (first in
// table order among equals); none above twelve.
const MultiViewLayout *smallest_layout_for(int wanted);

// A thumbnail's cell rectangles at the thumbnail's size, truncated to whole
// pixels, in cell order.
struct ThumbRect
{
    int x, y, w, h;
    bool big; // drawn in the highlight colour
};
QList<ThumbRect> thumbnail_rects(const MultiViewLayout &layout, int width, int height);

} // namespace multiview
