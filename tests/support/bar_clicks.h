#pragma once

// A click on the buffer bar the way the pointer makes it: the pointer rests
// on the bar (inside the hover band, which keeps the bar shown) and the press
// goes to the window, which hands it to whatever lies on top at that point.
// A bar stacked under the picture never sees it.
//
// Header only: the tests that use it link the application.

#include "main_window.h"
#include "overlay_controller.h"

#include <QCursor>
#include <QTest>
#include <QWidget>

namespace barclicks {

// Clicks the bar at `ratio` of its width; false when the bar did not show.
inline bool click_buffer_bar(MainWindow &w, double ratio)
{
    QWidget *bar = w._overlay_ctl->widgets().bar;
    const auto point = [bar, ratio] {
        return bar->mapToGlobal(QPoint(int(bar->width() * ratio), bar->height() / 2));
    };
    QCursor::setPos(point());
    if (!QTest::qWaitFor([bar] { return bar->isVisible(); }, 10000))
        return false;
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.mapFromGlobal(point()));
    return true;
}

} // namespace barclicks
