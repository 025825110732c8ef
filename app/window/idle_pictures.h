#pragma once

// The pictures shown while nothing plays step aside: the player is back from
// the small window, or the grid covers the video area.

#include "placeholder_video.h"

#include <QLabel>

inline void hide_idle_pictures(QLabel *still, PlaceholderVideoWidget *clip)
{
    if (still)
        still->hide();
    if (clip) {
        clip->stop();
        clip->hide();
    }
}
