/*
 * Keeps the pointer shape in step with the enabled state when the mouse enters or leaves and when
 * that state changes, and emits clicked() on the press, without waiting for the release.
 */
#include "watermark_label.h"

#include <QMouseEvent>

WatermarkLabel::WatermarkLabel(QWidget *parent)
    : QLabel(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setStyleSheet(QStringLiteral("background: transparent; border: none;"));
}

void WatermarkLabel::enterEvent(QEnterEvent *event)
{
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::enterEvent(event);
}

void WatermarkLabel::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}

void WatermarkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    if (!isEnabled()) {
        setCursor(Qt::ArrowCursor);
        event->ignore();
        return;
    }
    emit clicked();
    event->accept();
}

void WatermarkLabel::changeEvent(QEvent *event)
{
    // Covers a change while the pointer already rests on the label, when no enterEvent() follows
    // to set the shape.
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::changeEvent(event);
}
