#pragma once

// The picture-in-picture window's geometry rules as pure functions: which edge
// band a point is on, the size that keeps the video's ratio, one resize step
// from the geometry at the press, and the ratio from libmpv's "video-params".
// Rounding is half to even everywhere, so 200.5 gives 200 and 201.5 gives 202.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

#include <Qt>

namespace pip {

inline constexpr int MIN_WIDTH = 320;
inline constexpr int MIN_HEIGHT = 180;
inline constexpr int DEFAULT_WIDTH = 480;
inline constexpr int DEFAULT_HEIGHT = 270;
// Left and top bands are 8 px (pixels 0..7); right and bottom 7 px, since
// their test is "greater than size - 8".
inline constexpr int EDGE_MARGIN = 8;
inline constexpr double DEFAULT_ASPECT = 16.0 / 9.0;
// A reported ratio counts only above this.
inline constexpr double MIN_ASPECT = 0.1;

// "top-left", "top-right", "bottom-left", "bottom-right", "left", "right",
// "top", "bottom", or "" for none. Corners win over sides.
QString resize_edge(const QPoint &pos, const QSize &window_size);
Qt::CursorShape edge_cursor(const QString &edge);
// Python's round(): nearest, exactly halfway to the even neighbour.
int round_half_even(double value);
QSize constrain_to_aspect(int width, int height, const QString &edge, double aspect);
// The window geometry for a pointer moved by `delta` since the press that
// started a resize from `edge` on `start`.
QRect resize_step(const QRect &start, const QPoint &delta, const QString &edge, double aspect);
// The ratio from a "video-params" map: "aspect" when above 0.1, else w / h,
// else 16:9. Anything that is not a map gives 16:9.
double aspect_from_params(const QVariant &params);
// Qt's edge flags for the system's own resize (Wayland).
Qt::Edges qt_edges(const QString &edge);

} // namespace pip
