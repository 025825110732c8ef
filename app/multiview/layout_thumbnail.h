#pragma once

// One layout of the multi-view chooser, drawn as its cells in miniature; a
// left press chooses it.

#include "multiview_layouts.h"

#include <QFrame>
#include <QString>

class LayoutThumbnailWidget : public QFrame
{
    Q_OBJECT

public:
    LayoutThumbnailWidget(
        const QString &layout_id, const MultiViewLayout &layout_config, QWidget *parent = nullptr);

    const QString layout_id;
    const MultiViewLayout layout_config;
    bool is_hovered = false;

signals:
    void clicked(const QString &layout_id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void _update_style();
};
