#pragma once

// Reads of the player's state that a test polls while a stream starts, ends
// or is replaced: a property the player does not have at that moment reads
// as nothing, not as an exception out of the wait.
//
// Header only: the tests that use it link the player.

#include "mpv_widget.h"

#include <QString>
#include <QVariant>

namespace playerprops {

// The property, or an invalid value while the player has none.
inline QVariant prop(MPVWidget *w, const QString &name)
{
    try {
        return w->player->get_property(name);
    } catch (...) {
        return QVariant();
    }
}

// The position in seconds, or -1 while there is none.
inline double time_pos(MPVWidget *w)
{
    const QVariant v = prop(w, QStringLiteral("time-pos"));
    return v.isValid() ? v.toDouble() : -1.0;
}

} // namespace playerprops
