#pragma once

// The saved positions of on-demand titles while the program runs: the map
// as the settings hold it, the question before a title starts again, and the
// recording of the player's position reports (throttled saves, the rest at
// close). The rules themselves are the plain functions of resume_positions.h.

#include "resume_positions.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace settings {
class ConfigStore;
}

namespace resume {

class ResumeTracker : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The open Xtream account record; none while no account is open.
        std::function<std::optional<Json>()> account;
        // The key of the title playing; none or empty when it has none.
        std::function<std::optional<QString>()> playing_key;
        // A local file plays: its position is never kept.
        std::function<bool()> local_playback;
        // A resume seek is still to be asked once the stream plays.
        std::function<bool()> seek_pending;
    };

    // The resume question sits above `window`.
    ResumeTracker(QWidget *window, settings::ConfigStore &store, Hooks hooks);

    const Json &positions() const { return positions_; }

    // Reads the map from the settings; every key's save throttle starts afresh.
    void load();
    // Another copy saved: its map is taken, with the entries recorded here
    // and not saved yet laid over where they are newer.
    void take_stored_positions();

    std::optional<QString> account_key() const;
    std::optional<QString> key_for_movie(const QString &stream_id) const;
    std::optional<QString> key_for_episode(
        const QString &series_id, const QString &episode_id) const;

    // The position to start `resume_key` from: asks the user when the saved
    // entry offers one, else 0.
    double ask_resume(const QString &resume_key);

    // One position report of the main player.
    void record(double pos, double duration);
    // Hands a map changed since its last save to the settings (at close).
    void save_unsaved();
    void trim(std::size_t limit = RESUME_POSITIONS_LIMIT);

    // The resume seek was asked for `target` now / a new title starts.
    void seek_asked(double target);
    void forget_seek();

    // Wall-clock seconds since the epoch; tests set their own clock.
    std::function<double()> clock;
    double now() const;

private:
    // The positions the settings hold, as positions_read keeps them.
    Json stored_positions() const;

    QWidget *window_;
    settings::ConfigStore &store_;
    Hooks hooks_;
    Json positions_ = Json::object();
    // When each key was last handed to the settings store.
    QHash<QString, double> last_save_;
    // The map changed since its last save (written at close).
    bool unsaved_ = false;
    // The resume seek on its way (target, wall-clock time it was asked):
    // reports from before it landed would overwrite the saved position.
    std::optional<std::pair<double, double>> seek_target_;
};

} // namespace resume
