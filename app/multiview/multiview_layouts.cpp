/*
 * Holds a fixed table of grid layouts and answers questions about it: lookup by id, the tightest
 * fit for a number of streams, and pixel rectangles for a preview. The table is built on first use
 * and not changed afterwards, so the pointers the two lookups hand out stay valid while the
 * program runs and must not be deleted. The order list is derived from the same table, so the two
 * can't drift apart.
 */
#include "multiview_layouts.h"

#include <algorithm>

namespace multiview {

namespace {
MultiViewLayout uniform(const char *id, const char *name, int rows, int cols)
{
    MultiViewLayout l { QString::fromLatin1(id), QString::fromLatin1(name), rows, cols, {} };
    // Rows outside, columns inside, so a cell's index is r * cols + c: with 2 rows and 3 columns,
    // row 1, column 0 is index 3.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            l.cells.append({ r, c, 1, 1 });
    return l;
}
} // namespace

const QList<MultiViewLayout> &MULTIVIEW_LAYOUTS()
{
    static const QList<MultiViewLayout> table = [] {
        QList<MultiViewLayout> t;
        t.append(uniform("1x2_horizontal", "1+1 Horizontal", 1, 2));
        t.append(uniform("1x2_vertical", "1+1 Vertical", 2, 1));
        t.append(uniform("2x2", "2x2 Grid", 2, 2));
        t.append({ QStringLiteral("1+2_left"), QStringLiteral("1+2 Left"), 2, 2,
            { { 0, 0, 2, 1 }, { 0, 1, 1, 1 }, { 1, 1, 1, 1 } } });
        t.append({ QStringLiteral("1+2_top"), QStringLiteral("1+2 Top"), 2, 2,
            { { 0, 0, 1, 2 }, { 1, 0, 1, 1 }, { 1, 1, 1, 1 } } });
        t.append({ QStringLiteral("1+3"), QStringLiteral("1+3"), 3, 2,
            { { 0, 0, 3, 1 }, { 0, 1, 1, 1 }, { 1, 1, 1, 1 }, { 2, 1, 1, 1 } } });
        t.append(uniform("3x2", "3x2 Grid", 2, 3));
        t.append(uniform("3x3", "3x3 Grid", 3, 3));
        t.append(uniform("4x3", "4x3 Grid", 3, 4));
        return t;
    }();
    return table;
}

const QStringList &MULTIVIEW_LAYOUT_ORDER()
{
    static const QStringList order = [] {
        QStringList ids;
        for (const MultiViewLayout &l : MULTIVIEW_LAYOUTS())
            ids << l.id;
        return ids;
    }();
    return order;
}

const MultiViewLayout *find_layout(const QString &id)
{
    for (const MultiViewLayout &l : MULTIVIEW_LAYOUTS())
        if (l.id == id)
            return &l;
    return nullptr;
}

const MultiViewLayout *smallest_layout_for(int wanted)
{
    const MultiViewLayout *best = nullptr;
    for (const MultiViewLayout &l : MULTIVIEW_LAYOUTS()) {
        if (l.cells.size() < wanted)
            continue;
        // Strictly fewer keeps the earlier of two equals: 3 wanted gives 1+2_left, not 1+2_top,
        // and 5 gives 3x2 with its 6 cells.
        if (!best || l.cells.size() < best->cells.size())
            best = &l;
    }
    return best;
}

QList<ThumbRect> thumbnail_rects(const MultiViewLayout &layout, int width, int height)
{
    constexpr double margin = 8, spacing = 4;
    const double avail_w = width - 2 * margin, avail_h = height - 2 * margin;
    // Spacing lies only between tracks. For 2x2 at 100 by 80, avail_w is 84 and cw is (84 - 4) / 2
    // = 40, so the second column starts at x = 52.
    const double cw = (avail_w - (layout.grid_cols - 1) * spacing) / layout.grid_cols;
    const double ch = (avail_h - (layout.grid_rows - 1) * spacing) / layout.grid_rows;
    int largest = 0, smallest = 0;
    for (int i = 0; i < layout.cells.size(); ++i) {
        const int area = layout.cells[i].rowspan * layout.cells[i].colspan;
        largest = i == 0 ? area : std::max(largest, area);
        smallest = i == 0 ? area : std::min(smallest, area);
    }
    QList<ThumbRect> out;
    for (const MultiViewLayoutCell &c : layout.cells) {
        const double x = margin + c.col * (cw + spacing);
        const double y = margin + c.row * (ch + spacing);
        const double w = c.colspan * cw + (c.colspan - 1) * spacing;
        const double h = c.rowspan * ch + (c.rowspan - 1) * spacing;
        const int area = c.rowspan * c.colspan;
        // In a uniform layout largest equals smallest, so no cell is marked big.
        out.append({ int(x), int(y), int(w), int(h), largest > smallest && area == largest });
    }
    return out;
}

} // namespace multiview
