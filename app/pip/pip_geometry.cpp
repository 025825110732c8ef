#include "pip_geometry.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <cfenv>

namespace pip {

QString resize_edge(const QPoint &pos, const QSize &window_size)
{
    const int w = window_size.width(), h = window_size.height();
    const int x = pos.x(), y = pos.y();
    const bool left = x < EDGE_MARGIN, right = x > w - EDGE_MARGIN;
    const bool top = y < EDGE_MARGIN, bottom = y > h - EDGE_MARGIN;
    if (top && left)
        return QStringLiteral("top-left");
    if (top && right)
        return QStringLiteral("top-right");
    if (bottom && left)
        return QStringLiteral("bottom-left");
    if (bottom && right)
        return QStringLiteral("bottom-right");
    if (left)
        return QStringLiteral("left");
    if (right)
        return QStringLiteral("right");
    if (top)
        return QStringLiteral("top");
    if (bottom)
        return QStringLiteral("bottom");
    return {};
}

Qt::CursorShape edge_cursor(const QString &edge)
{
    if (edge == QLatin1String("left") || edge == QLatin1String("right"))
        return Qt::SizeHorCursor;
    if (edge == QLatin1String("top") || edge == QLatin1String("bottom"))
        return Qt::SizeVerCursor;
    if (edge == QLatin1String("top-right") || edge == QLatin1String("bottom-left"))
        return Qt::SizeBDiagCursor;
    if (edge == QLatin1String("top-left") || edge == QLatin1String("bottom-right"))
        return Qt::SizeFDiagCursor;
    return Qt::OpenHandCursor;
}

int round_half_even(double value)
{
    // nearbyint follows the rounding mode, which is to-nearest-even unless
    // someone changed it; make sure for this call.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return int(r);
}

QSize constrain_to_aspect(int width, int height, const QString &edge, double aspect)
{
    if (edge == QLatin1String("top") || edge == QLatin1String("bottom")) {
        height = std::max(MIN_HEIGHT, height);
        width = round_half_even(height * aspect);
    } else {
        width = std::max(MIN_WIDTH, width);
        height = round_half_even(width / aspect);
    }
    if (width < MIN_WIDTH) {
        width = MIN_WIDTH;
        height = round_half_even(width / aspect);
    }
    if (height < MIN_HEIGHT) {
        height = MIN_HEIGHT;
        width = round_half_even(height * aspect);
    }
    return { width, height };
}

QRect resize_step(const QRect &start, const QPoint &delta, const QString &edge, double aspect)
{
    int width = start.width(), height = start.height();
    if (edge.contains(QLatin1String("right")))
        width = start.width() + delta.x();
    if (edge.contains(QLatin1String("left")))
        width = start.width() - delta.x();
    if (edge.contains(QLatin1String("bottom")))
        height = start.height() + delta.y();
    if (edge.contains(QLatin1String("top")))
        height = start.height() - delta.y();
    const QSize size = constrain_to_aspect(width, height, edge, aspect);
    QRect r(start.topLeft(), size);
    if (edge.contains(QLatin1String("left")))
        r.moveLeft(start.x() + start.width() - size.width());
    if (edge.contains(QLatin1String("top")))
        r.moveTop(start.y() + start.height() - size.height());
    return r;
}

namespace {

// A number libmpv reported; texts and flags are passed over.
double number_or_zero(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double d = value.toDouble();
        return std::isfinite(d) ? d : 0.0;
    }
    default:
        return 0.0;
    }
}

} // namespace

double aspect_from_params(const QVariant &params)
{
    if (params.typeId() != QMetaType::QVariantMap)
        return DEFAULT_ASPECT;
    const QVariantMap map = params.toMap();
    const double aspect = number_or_zero(map.value(QStringLiteral("aspect")));
    if (aspect > MIN_ASPECT)
        return aspect;
    const auto w = qint64(number_or_zero(map.value(QStringLiteral("w"))));
    const auto h = qint64(number_or_zero(map.value(QStringLiteral("h"))));
    if (w > 0 && h > 0)
        return double(w) / double(h);
    return DEFAULT_ASPECT;
}

Qt::Edges qt_edges(const QString &edge)
{
    Qt::Edges edges;
    if (edge.contains(QLatin1String("left")))
        edges |= Qt::LeftEdge;
    if (edge.contains(QLatin1String("right")))
        edges |= Qt::RightEdge;
    if (edge.contains(QLatin1String("top")))
        edges |= Qt::TopEdge;
    if (edge.contains(QLatin1String("bottom")))
        edges |= Qt::BottomEdge;
    return edges;
}

} // namespace pip
