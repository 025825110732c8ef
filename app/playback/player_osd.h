#pragma once

// Short messages on the player's picture (libmpv's own on-screen text).

#include <QString>

class MpvPlayer;

namespace playback {

// How long track, filter and recording messages stay.
constexpr int TRACK_OSD_MS = 2000;
// How long the brief ones stay ("No subtitle tracks", "Screenshot failed").
constexpr int SHORT_OSD_MS = 1500;

// Shows `text` for `ms` milliseconds; without a player, or when the player
// refuses, nothing happens: a message is never worth a failure.
void show_text(MpvPlayer *player, const QString &text, int ms);

} // namespace playback
