/*
 * Builds the keys that tie a saved position to a title, decides from a saved entry whether to
 * offer a resume, and records, filters, trims and merges the map of entries. The functions work on
 * a Json map that the caller passes in, and none of them writes it to disk: record_position only
 * tells the caller when a save is due. Stored numbers go through numeric_field, so a damaged entry
 * falls back to a default instead of throwing.
 */
#include "resume_positions.h"

#include "config_values.h"
#include "debug.h"
#include "text_caps.h"
#include "text_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace resume {

namespace {

// A numeric field of an entry; none when absent or not a number (booleans
// and texts are not positions).
std::optional<double> numeric_field(const Json &entry, const char *name)
{
    const Json *v = settings::find_value(entry, name);
    if (!v || !v->is_number())
        return std::nullopt;
    const double d = v->get<double>();
    // NaN compares false with everything, which would upset the sort in trim_positions and the
    // thresholds in decide_resume, so a value that is not finite counts as absent.
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

} // namespace

std::optional<QString> account_key(const std::optional<Json> &account)
{
    if (!account)
        return std::nullopt;
    const QString server = textrules::strip(settings::get_text(*account, "server"));
    const QString user = textrules::strip(settings::get_text(*account, "username"));
    if (server.isEmpty() || user.isEmpty())
        return std::nullopt;
    return server + QLatin1Char('|') + user;
}

std::optional<QString> movie_key(const std::optional<Json> &account, const QString &stream_id)
{
    const std::optional<QString> base = account_key(account);
    if (!base || stream_id.isEmpty())
        return std::nullopt;
    return *base + QStringLiteral("|movie|") + stream_id;
}

std::optional<QString> episode_key(
    const std::optional<Json> &account, const QString &series_id, const QString &episode_id)
{
    const std::optional<QString> base = account_key(account);
    if (!base || series_id.isEmpty() || episode_id.isEmpty())
        return std::nullopt;
    return *base + QStringLiteral("|series|") + series_id + QStringLiteral("|ep|") + episode_id;
}

QString ResumeDecision::debug_line(const QString &key) const
{
    const QString pos = textrules::float_repr(position);
    const QString dur = textrules::float_repr(duration);
    switch (kind) {
    case NoEntry:
        return QStringLiteral("No resume entry for key=") + key;
    case NoDuration:
        return QStringLiteral("Resume entry without a duration (live) -> start over (pos=") + pos
            + QLatin1Char(')');
    case NearEnd:
        return QStringLiteral("Resume entry near end -> start over (pos=") + pos
            + QStringLiteral(", dur=") + dur + QLatin1Char(')');
    case TooEarly:
        return QStringLiteral("Resume entry too small -> start over (pos=") + pos
            + QStringLiteral(", dur=") + dur + QLatin1Char(')');
    case Ask:
        break;
    }
    return QString();
}

ResumeDecision decide_resume(const Json &positions, const QString &key)
{
    ResumeDecision d;
    const Json *entry = settings::find_value(positions, settings::to_std(key));
    if (!entry || !entry->is_object() || entry->empty())
        return d;
    const std::optional<double> pos = numeric_field(*entry, "position");
    const std::optional<double> dur = numeric_field(*entry, "duration");
    const bool unreadable = (entry->contains("position") && !pos)
        || (entry->contains("duration") && !dur);
    // A field that is present but unreadable leaves the default NoEntry with zeros, while an
    // absent one is taken as 0 below.
    if (unreadable)
        return d;
    d.position = pos.value_or(0.0);
    d.duration = dur.value_or(0.0);
    // The order matters. With a duration of 100, position 80 is NearEnd, 79 is Ask and 2 is
    // TooEarly. The max keeps the limit from going negative: for a duration of 15 it is 0, so
    // position 0 is already NearEnd, and a title of 20 s or less never reaches Ask.
    if (d.duration <= 0)
        d.kind = ResumeDecision::NoDuration;
    else if (d.position >= std::max(0.0, d.duration - RESUME_NEAR_END_SECONDS))
        d.kind = ResumeDecision::NearEnd;
    else if (d.position < RESUME_MIN_POSITION_SECONDS)
        d.kind = ResumeDecision::TooEarly;
    else
        d.kind = ResumeDecision::Ask;
    return d;
}

Json positions_read(const Json &stored)
{
    if (!stored.is_object())
        return Json::object();
    // The byte count of a key is never below its character count, so the cheap size test settles
    // ordinary keys; only a longer one is cut to the limit, and a changed size shows that it had
    // too many characters.
    const auto too_long = [](const std::string &key) {
        return key.size() > size_t(RESUME_KEY_MAX_CHARS)
            && textcaps::capped_utf8(key, RESUME_KEY_MAX_CHARS).size() != key.size();
    };
    if (std::none_of(stored.items().begin(), stored.items().end(),
            [&](const auto &item) { return too_long(item.key()); }))
        return stored;
    Json kept = Json::object();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (!too_long(it.key())) {
            kept[it.key()] = it.value();
            continue;
        }
        platform::debug_print(
            QStringLiteral("[Resume] A saved position is not used: its key "
                           "has %1 bytes, more than the %2 characters a key may have")
                .arg(qulonglong(it.key().size()))
                .arg(RESUME_KEY_MAX_CHARS));
    }
    return kept;
}

RecordOutcome record_position(Json &positions, QHash<QString, double> &last_save,
    const QString &key, double pos, double duration, double now)
{
    RecordOutcome out;
    if (!positions.is_object())
        positions = Json::object();
    const std::string k = settings::to_std(key);
    const Json *prev = settings::find_value(positions, k);
    const Json previous = prev && prev->is_object() ? *prev : Json::object();
    const double prev_pos = numeric_field(previous, "position").value_or(0.0);
    // Without an earlier entry prev_pos is 0, so a first report at 0.4 s is dropped and one at 1.0
    // s is recorded. Moving back counts as much as moving forward.
    if (std::fabs(pos - prev_pos) < RESUME_MIN_MOVE_SECONDS)
        return out;
    Json entry = Json::object();
    entry["position"] = pos;
    // A reported duration of 0 keeps the one known before, so that it does not turn the entry into
    // a NoDuration case.
    entry["duration"] = duration != 0.0 ? duration : numeric_field(previous, "duration").value_or(0.0);
    entry["updated"] = now;
    positions[k] = std::move(entry); // an existing key keeps its place
    out.changed = true;
    // The stamp moves only when a save is asked for: after one at 100 s, a change at 104 s sets
    // changed alone and one at 105 s asks again. A key without a stamp counts from 0, so with
    // wall-clock time its first change is due at once.
    if (now - last_save.value(key, 0.0) >= RESUME_SAVE_INTERVAL_SECONDS) {
        last_save.insert(key, now);
        out.save = true;
    }
    return out;
}

void trim_positions(Json &positions, std::size_t limit)
{
    if (!positions.is_object()) {
        positions = Json::object();
        return;
    }
    if (positions.size() <= limit)
        return;
    struct Item
    {
        double updated;
        const std::string *key;
        const Json *value;
    };
    // The items point into positions, which must therefore stay unmodified until the newest ones
    // have been copied into kept.
    std::vector<Item> items;
    items.reserve(positions.size());
    for (auto it = positions.begin(); it != positions.end(); ++it) {
        const double updated
            = it.value().is_object() ? numeric_field(it.value(), "updated").value_or(0.0) : 0.0;
        items.push_back({ updated, &it.key(), &it.value() });
    }
    std::stable_sort(items.begin(), items.end(),
        [](const Item &a, const Item &b) { return a.updated > b.updated; });
    Json kept = Json::object();
    for (std::size_t i = 0; i < limit; ++i)
        kept[*items[i].key] = *items[i].value;
    positions = std::move(kept);
}

Json merged_positions(const Json &theirs, const Json &mine)
{
    Json out = theirs.is_object() ? theirs : Json::object();
    if (!mine.is_object())
        return out;
    const auto updated = [](const Json &entry) {
        return entry.is_object() ? numeric_field(entry, "updated").value_or(0.0) : 0.0;
    };
    for (auto it = mine.begin(); it != mine.end(); ++it) {
        const auto there = out.find(it.key());
        // Equal times keep their entry: at 50 against 50 theirs stays, at 51 mine replaces it. The
        // result can outgrow both inputs and is not trimmed here.
        if (there == out.end() || updated(it.value()) > updated(*there))
            out[it.key()] = it.value();
    }
    return out;
}

} // namespace resume
