#pragma once

// WatermarkLabel: the clickable image over the video. It reports a left click
// with `clicked` while enabled; while disabled the press goes on to the widget
// below and the pointer stays an arrow.

#include <QLabel>

class WatermarkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WatermarkLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
};
