/*
 * Keeps the resume positions in memory between the settings store and the player. load() or
 * take_stored_positions() fills the map, ask_resume() reads it, and record() updates it from the
 * player's reports, either saving at once or setting `unsaved_` for save_unsaved() to finish.
 * seek_asked() makes record() ignore reports until the seek lands or runs out of time, so a
 * resumed title does not lose its saved position.
 */
#include "resume_tracker.h"

#include "config_store.h"
#include "config_values.h"
#include "debug.h"
#include "overlay_state.h"
#include "prompts.h"
#include "text_rules.h"

#include <QCoreApplication>
#include <QDateTime>

using platform::debug_print;

namespace resume {

namespace {

const std::string POSITIONS_KEY = "resumePositions";

} // namespace

ResumeTracker::ResumeTracker(QWidget *window, settings::ConfigStore &store, Hooks hooks)
    : QObject(window)
    , window_(window)
    , store_(store)
    , hooks_(std::move(hooks))
{ }

void ResumeTracker::load()
{
    // Replaces the map outright, so entries recorded but not yet saved are lost unless
    // save_unsaved() ran before.
    positions_ = stored_positions();
    last_save_.clear();
    unsaved_ = false;
}

void ResumeTracker::take_stored_positions()
{
    // Positions recorded here but not saved yet (the save is throttled) are
    // kept where they are newer than the other copy's.
    const Json stored = stored_positions();
    // With nothing unsaved the stored map wins whole, removals included. After a merge `unsaved_`
    // stays set, so the merged map is still written later.
    positions_ = unsaved_ ? merged_positions(stored, positions_) : stored;
}

Json ResumeTracker::stored_positions() const
{
    const Json *stored = settings::find_value(store_.config(), POSITIONS_KEY);
    return positions_read(stored ? *stored : Json());
}

std::optional<QString> ResumeTracker::account_key() const
{
    // The qualified name is needed: the member function hides the free function of the same name.
    return resume::account_key(hooks_.account());
}

std::optional<QString> ResumeTracker::key_for_movie(const QString &stream_id) const
{
    const std::optional<QString> key = movie_key(hooks_.account(), stream_id);
    if (key)
        debug_print(QStringLiteral("Resume key (movie): ") + *key);
    return key;
}

std::optional<QString> ResumeTracker::key_for_episode(
    const QString &series_id, const QString &episode_id) const
{
    const std::optional<QString> key = episode_key(hooks_.account(), series_id, episode_id);
    if (key)
        debug_print(QStringLiteral("Resume key (episode): ") + *key);
    return key;
}

double ResumeTracker::ask_resume(const QString &resume_key)
{
    const ResumeDecision d = decide_resume(positions_, resume_key);
    // A result of 0.0 means starting from the beginning, whether nothing was offered or the user
    // answered No.
    if (d.kind != ResumeDecision::Ask) {
        debug_print(d.debug_line(resume_key));
        return 0.0;
    }
    // The placeholders are filled in after translation, so a translation may put them in a
    // different order.
    const QString text
        = QCoreApplication::translate("MainWindow", "Resume from {position}? (Total {duration})")
              .replace(QStringLiteral("{position}"), overlay::format_timecode(d.position))
              .replace(QStringLiteral("{duration}"), overlay::format_timecode(d.duration));
    const QMessageBox::StandardButton answer = Prompts::current().question(window_,
        QCoreApplication::translate("MainWindow", "Resume Playback"), text,
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    const double result = answer == QMessageBox::Yes ? d.position : 0.0;
    debug_print(QStringLiteral("Resume prompt choice for key=") + resume_key + QStringLiteral(": ")
        + textrules::float_repr(result));
    return result;
}

void ResumeTracker::trim(std::size_t limit)
{
    trim_positions(positions_, limit);
}

double ResumeTracker::now() const
{
    return clock ? clock() : double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void ResumeTracker::seek_asked(double target)
{
    seek_target_ = std::make_pair(target, now());
}

void ResumeTracker::forget_seek()
{
    seek_target_.reset();
}

void ResumeTracker::record(double pos, double duration)
{
    if (hooks_.local_playback())
        return;
    const std::optional<QString> key = hooks_.playing_key();
    if (!key || key->isEmpty())
        return;
    const double at = now();
    // The first reports of a resumed title still tell the start of the
    // stream: they must not replace the position it resumes from. A seek
    // that has not landed after a while is given up on.
    if (hooks_.seek_pending())
        return;
    // With a target of 600, a report of 5 is dropped until RESUME_SEEK_LANDING_SECONDS have passed
    // since the request. A report within RESUME_MIN_MOVE_SECONDS of 600, or beyond it, counts as
    // landed. Either way the target is cleared and this report is recorded.
    if (seek_target_) {
        const auto [target, asked] = *seek_target_;
        if (pos < target - RESUME_MIN_MOVE_SECONDS && at - asked < RESUME_SEEK_LANDING_SECONDS)
            return;
        seek_target_.reset();
    }
    const RecordOutcome out = record_position(positions_, last_save_, *key, pos, duration, at);
    if (!out.changed)
        return;
    if (!out.save) {
        unsaved_ = true; // reaches the file with the next save, or at close
        return;
    }
    // Trimming first keeps the stored map within the limit, and shortens the one in memory as
    // well.
    trim();
    store_.update_value(POSITIONS_KEY, positions_);
    unsaved_ = false;
    debug_print(QStringLiteral("Saved resume pos key=") + *key + QStringLiteral(" pos=")
        + textrules::float_repr(pos) + QStringLiteral(" dur=") + textrules::float_repr(duration));
}

void ResumeTracker::save_unsaved()
{
    // A repeated call with no new change in between writes nothing.
    if (!unsaved_)
        return;
    unsaved_ = false;
    trim();
    store_.update_value(POSITIONS_KEY, positions_);
}

} // namespace resume
