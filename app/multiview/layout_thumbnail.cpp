/*
 * Draws a multi-view layout as a small fixed-size picture and emits its id on a left press.
 * paintEvent takes the cell boxes from multiview::thumbnail_rects and numbers them, while the
 * enter and leave events flip is_hovered, from which _update_style picks the border and
 * background.
 */
#include "layout_thumbnail.h"

#include <QMouseEvent>
#include <QPainter>

LayoutThumbnailWidget::LayoutThumbnailWidget(
    const QString &id, const MultiViewLayout &config, QWidget *parent)
    : QFrame(parent)
    , layout_id(id)
    , layout_config(config)
{
    setFixedSize(100, 70);
    setCursor(Qt::PointingHandCursor);
    setFrameStyle(QFrame::Box);
    setLineWidth(2);
    setToolTip(config.name);
    _update_style();
}

void LayoutThumbnailWidget::_update_style()
{
    setStyleSheet(is_hovered
            ? QStringLiteral("LayoutThumbnailWidget { border: 2px solid #4CAF50; background: #2a2a2a; }")
            : QStringLiteral("LayoutThumbnailWidget { border: 2px solid #444; background: #1a1a1a; }"));
}

void LayoutThumbnailWidget::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so that the cells lie on top of the frame.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Computed from the current widget size on each paint, so nothing has to be kept in step with
    // it.
    const QList<multiview::ThumbRect> rects = multiview::thumbnail_rects(layout_config, width(), height());
    QFont font = painter.font();
    font.setPointSize(9);
    font.setBold(true);
    for (int i = 0; i < rects.size(); ++i) {
        const multiview::ThumbRect &r = rects[i];
        const QRect box(r.x, r.y, r.w, r.h);
        painter.setBrush(QColor(r.big ? QStringLiteral("#4a7c59") : QStringLiteral("#3a3a3a")));
        painter.setPen(QColor(QStringLiteral("#666")));
        painter.drawRoundedRect(box, 3, 3);
        // The pen also colours text, so it changes from the outline's grey to white before the
        // number is drawn.
        painter.setPen(QColor(QStringLiteral("#fff")));
        painter.setFont(font);
        // Indexes start at 0 and labels at 1, matching the cell numbers in the grid's own texts.
        painter.drawText(box, Qt::AlignCenter, QString::number(i + 1));
    }
}

void LayoutThumbnailWidget::enterEvent(QEnterEvent *event)
{
    is_hovered = true;
    _update_style();
    update();
    QFrame::enterEvent(event);
}

void LayoutThumbnailWidget::leaveEvent(QEvent *event)
{
    is_hovered = false;
    _update_style();
    update();
    QFrame::leaveEvent(event);
}

void LayoutThumbnailWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(layout_id);
}
