#pragma once

// Making and ending libmpv players takes a noticeable moment each (the core
// starts or winds down its threads); a grid of twelve handled on the
// interface thread would hold it for over a second. Cells make their players
// here, and hand them back to be ended once the render surface is freed and
// the event thread stopped; each job runs on a thread of its own.

#include "mpv_player.h"

#include <functional>
#include <memory>

namespace multiview {

// Runs `work` on a thread of its own; an exception it throws is dropped.
void run_off_thread(std::function<void()> work);
void end_player_later(std::unique_ptr<MpvPlayer> player);
// Waits up to `msecs` for every job still running, players still ending
// among them (at shut-down); false when some still run, which are left to
// the process exit.
bool join_ending_players(int msecs);
// The exit's wait for players still ending.
inline constexpr int EXIT_PLAYER_WAIT_MS = 2000;

} // namespace multiview
