#include "player_reaper.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace multiview {

namespace {
// Threads run detached and count themselves out when they end, so nothing
// of an ended one stays behind; waiting for all is waiting for the count.
struct Reaper
{
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;

    bool join_all(int msecs)
    {
        std::unique_lock lock(mutex);
        return idle.wait_for(
            lock, std::chrono::milliseconds(msecs), [this] { return running == 0; });
    }
};

// Never destroyed: a job still running at exit (a core that does not let go)
// must find it, and the exit must not wait for that job.
Reaper &reaper()
{
    static Reaper *r = new Reaper;
    return *r;
}
} // namespace

void run_off_thread(std::function<void()> work)
{
    Reaper &r = reaper();
    {
        std::lock_guard lock(r.mutex);
        ++r.running;
    }
    std::thread([&r, work = std::move(work)]() mutable {
        try {
            work();
        } catch (...) { }
        // What the job holds (a player) goes before it counts itself out.
        work = nullptr;
        std::lock_guard lock(r.mutex);
        if (--r.running == 0)
            r.idle.notify_all();
    }).detach();
}

void end_player_later(std::unique_ptr<MpvPlayer> player)
{
    if (!player)
        return;
    std::shared_ptr<MpvPlayer> owned(std::move(player));
    run_off_thread([owned] {
        try {
            owned->command({ QStringLiteral("stop") });
        } catch (const std::exception &) { }
        try {
            owned->terminate();
        } catch (const std::exception &) { }
    });
}

bool join_ending_players(int msecs)
{
    return reaper().join_all(msecs);
}

} // namespace multiview
