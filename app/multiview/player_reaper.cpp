#include "player_reaper.h"

#include <mutex>
#include <thread>
#include <vector>

namespace multiview {

namespace {
struct Reaper
{
    std::mutex mutex;
    std::vector<std::thread> threads;

    void join_all()
    {
        std::vector<std::thread> ending;
        {
            std::lock_guard lock(mutex);
            ending.swap(threads);
        }
        for (std::thread &t : ending)
            if (t.joinable())
                t.join();
    }
    ~Reaper() { join_all(); }
};

Reaper &reaper()
{
    static Reaper r;
    return r;
}
} // namespace

void end_player_later(std::unique_ptr<MpvPlayer> player)
{
    if (!player)
        return;
    std::shared_ptr<MpvPlayer> owned(std::move(player));
    std::thread t([owned] {
        try {
            owned->command({ QStringLiteral("stop") });
        } catch (const std::exception &) { }
        try {
            owned->terminate();
        } catch (const std::exception &) { }
    });
    Reaper &r = reaper();
    std::lock_guard lock(r.mutex);
    r.threads.push_back(std::move(t));
}

void join_ending_players()
{
    reaper().join_all();
}

} // namespace multiview
