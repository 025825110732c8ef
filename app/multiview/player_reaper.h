#pragma once

// Ending a libmpv player takes a noticeable moment (its core thread winds
// down); a grid of twelve ended on the interface thread would hold it for
// over a second. Cells hand their players here once the render surface is
// freed and the event thread stopped; each ends on a thread of its own.

#include "mpv_player.h"

#include <memory>

namespace multiview {

void end_player_later(std::unique_ptr<MpvPlayer> player);
// Waits for every player still ending (at shut-down).
void join_ending_players();

} // namespace multiview
