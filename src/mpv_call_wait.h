#pragma once

// How long a synchronous libmpv call made on the interface thread may hold
// it. A core stuck for good (its audio output's start-up, say) would
// otherwise freeze the window on the first command, property write or read
// sent to it. Such a call first asks the core for a queued no-op's answer;
// when none comes within CORE_CALL_WAIT_MS, a command or property write is
// queued instead (it runs if the core comes back; a debug line says so) and a
// read or a command whose result is needed fails with MpvError code
// CORE_NO_ANSWER. While a player has left a question unanswered, its next
// calls wait only CORE_OVERDUE_WAIT_MS. Calls from other threads go to libmpv
// directly. The bound is long enough for a core that is only slow (a loaded
// machine, a stream opening over a slow link): a read refused there would
// give its caller no value where one would have come.

namespace mpvcall {

inline constexpr int CORE_CALL_WAIT_MS = 10000;
inline constexpr int CORE_OVERDUE_WAIT_MS = 100;
// Not one of libmpv's error codes.
inline constexpr int CORE_NO_ANSWER = -1000;

} // namespace mpvcall
