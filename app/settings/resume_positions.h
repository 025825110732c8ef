#pragma once

// Where on-demand titles resume: the keys that name a title of an account,
// the map of saved positions (key -> {"position", "duration", "updated"}),
// the decision whether to offer a resume, the recording of position reports
// with its 1 s / 5 s thresholds, and the trimming to the newest 500 entries.
// Plain functions over the map; the window holds the map and saves it.

#include "config_json.h"
#include "config_names.h"

#include <QHash>
#include <QString>

#include <optional>

namespace resume {

using settings::Json;

inline constexpr std::size_t RESUME_POSITIONS_LIMIT = 500;
// The longest key read: a key is an account's server address and user name
// and a title's ids, and an address is kept to STORED_ADDRESS_MAX_CHARS.
inline constexpr qsizetype RESUME_KEY_MAX_CHARS = settings::STORED_ADDRESS_MAX_CHARS + 1000;
// Reports closer than this to the stored position change nothing.
inline constexpr double RESUME_MIN_MOVE_SECONDS = 1.0;
// At most one save request per key in this many seconds.
inline constexpr double RESUME_SAVE_INTERVAL_SECONDS = 5.0;
// A position this close to the end, or this early, starts over.
inline constexpr double RESUME_NEAR_END_SECONDS = 20.0;
inline constexpr double RESUME_MIN_POSITION_SECONDS = 3.0;
// Reports short of a resume seek's target are not recorded for this long.
inline constexpr double RESUME_SEEK_LANDING_SECONDS = 10.0;

// "server|username" of an account record, both trimmed; none when either is
// empty or there is no account. Two saved accounts of one server and user
// name (another password or name) share it, and so share their resume
// positions: the stored files hold keys of this form, so it stays.
std::optional<QString> account_key(const std::optional<Json> &account);
// "<account>|movie|<id>"; none without an account part or an id.
std::optional<QString> movie_key(const std::optional<Json> &account, const QString &stream_id);
// "<account>|series|<series id>|ep|<episode id>"; none likewise.
std::optional<QString> episode_key(
    const std::optional<Json> &account, const QString &series_id, const QString &episode_id);

// What the prompt rules make of a saved entry.
struct ResumeDecision
{
    enum Kind { NoEntry, NoDuration, NearEnd, TooEarly, Ask };
    Kind kind = NoEntry;
    double position = 0.0;
    double duration = 0.0;
    // The diagnostic line of the cases that start over.
    QString debug_line(const QString &key) const;
};
// An entry that is not a record, or whose position or duration is not a
// number, counts as missing.
ResumeDecision decide_resume(const Json &positions, const QString &key);

// The saved positions as read from the settings (not a record: none), but for
// the entries whose key is over RESUME_KEY_MAX_CHARS, each named in the debug
// output: no title has such a key, and every report would copy it.
Json positions_read(const Json &stored);

// One position report for `key` at wall-clock `now`.
struct RecordOutcome
{
    bool changed = false; // the entry was replaced in memory
    bool save = false; // a save of the whole map is due now
};
RecordOutcome record_position(Json &positions, QHash<QString, double> &last_save,
    const QString &key, double pos, double duration, double now);

// Keeps the `limit` entries updated last, newest first (stable among equal
// times); an entry without a numeric "updated" counts as updated at 0.
void trim_positions(Json &positions, std::size_t limit = RESUME_POSITIONS_LIMIT);

// The positions another copy saved (`theirs`) with this copy's entries that
// are newer than theirs, or that they lack, laid over: what this copy
// recorded and has not saved yet survives a reload of the file.
Json merged_positions(const Json &theirs, const Json &mine);

} // namespace resume
