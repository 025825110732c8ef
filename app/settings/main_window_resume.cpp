// Resume positions of on-demand titles: the keys, the question before a
// title starts again, and the recording of the player's position reports.
// The rules live in resume_positions.*; these members hold the map and
// hand it to the settings store.

#include "main_window.h"

#include "config_values.h"
#include "debug.h"
#include "prompts.h"
#include "resume_positions.h"
#include "text_rules.h"

#include <QDateTime>

using platform::debug_print;

void MainWindow::_load_resume_positions()
{
    resume_positions = _get_config_dict(QStringLiteral("resumePositions"));
    if (!resume_positions.is_object())
        resume_positions = settings::Json::object();
    _resume_last_save.clear();
    _resume_unsaved = false;
}

std::optional<QString> MainWindow::_resume_account_key() const
{
    return resume::account_key(xtream_account());
}

std::optional<QString> MainWindow::_resume_key_for_movie(const QString &stream_id) const
{
    const std::optional<QString> key = resume::movie_key(xtream_account(), stream_id);
    if (key)
        debug_print(QStringLiteral("Resume key (movie): ") + *key);
    return key;
}

std::optional<QString> MainWindow::_resume_key_for_episode(
    const QString &series_id, const QString &episode_id) const
{
    const std::optional<QString> key
        = resume::episode_key(xtream_account(), series_id, episode_id);
    if (key)
        debug_print(QStringLiteral("Resume key (episode): ") + *key);
    return key;
}

double MainWindow::_maybe_prompt_resume(const QString &resume_key)
{
    const resume::ResumeDecision d = resume::decide_resume(resume_positions, resume_key);
    if (d.kind != resume::ResumeDecision::Ask) {
        debug_print(d.debug_line(resume_key));
        return 0.0;
    }
    const QString text = tr("Resume from {position}? (Total {duration})")
                             .replace(QStringLiteral("{position}"), _format_timecode(d.position))
                             .replace(QStringLiteral("{duration}"), _format_timecode(d.duration));
    const QMessageBox::StandardButton answer = Prompts::current().question(this,
        tr("Resume Playback"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    const double result = answer == QMessageBox::Yes ? d.position : 0.0;
    debug_print(QStringLiteral("Resume prompt choice for key=") + resume_key + QStringLiteral(": ")
        + textrules::float_repr(result));
    return result;
}

void MainWindow::_trim_resume_positions(std::size_t limit)
{
    resume::trim_positions(resume_positions, limit);
}

double MainWindow::_resume_now() const
{
    return _resume_clock ? _resume_clock() : double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void MainWindow::_record_resume_position(double pos, double duration)
{
    if (direct_local_playback || !current_resume_key || current_resume_key->isEmpty())
        return;
    const double now = _resume_now();
    // The first reports of a resumed title still tell the start of the
    // stream: they must not replace the position it resumes from. A seek
    // that has not landed after a while is given up on.
    if (pending_seek_position)
        return;
    if (_resume_seek_target) {
        const auto [target, asked] = *_resume_seek_target;
        if (pos < target - resume::RESUME_MIN_MOVE_SECONDS
            && now - asked < resume::RESUME_SEEK_LANDING_SECONDS)
            return;
        _resume_seek_target.reset();
    }
    const resume::RecordOutcome out = resume::record_position(
        resume_positions, _resume_last_save, *current_resume_key, pos, duration, now);
    if (!out.changed)
        return;
    if (!out.save) {
        _resume_unsaved = true; // reaches the file with the next save, or at close
        return;
    }
    _trim_resume_positions();
    _update_config_value(QStringLiteral("resumePositions"), resume_positions);
    _resume_unsaved = false;
    debug_print(QStringLiteral("Saved resume pos key=") + *current_resume_key
        + QStringLiteral(" pos=") + textrules::float_repr(pos) + QStringLiteral(" dur=")
        + textrules::float_repr(duration));
}

void MainWindow::_save_unsaved_resume_positions()
{
    if (!_resume_unsaved)
        return;
    _resume_unsaved = false;
    _trim_resume_positions();
    _update_config_value(QStringLiteral("resumePositions"), resume_positions);
}
