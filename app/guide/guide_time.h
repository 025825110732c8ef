#pragma once

// Times of XMLTV guides.
//
// A guide time is read by four patterns, in order: "YYYYMMDDhhmmss +zzzz",
// the same without the blank, "YYYY-MM-DD hh:mm:ss" and "YYYY-MM-DD hh:mm"
// (fields of one or two digits as the C library's strptime takes them; the
// offset with or without a colon, or "Z"). A time without an offset is local
// time of this computer. When no pattern takes the whole text, the first 14
// characters after removing the blanks are read as "YYYYMMDDhhmmss" in local
// time: a zone name or any other tail after a compact time is ignored.
//
// A compact time of 12, 10 or 8 digits (seconds, then minutes and hours left
// out, as guides may write it) is read two digits a field before the
// patterns, which would split "…1230" into 12:03:00, and so is one before an
// ignored tail; when its fields do not fit two digits each, the patterns
// read it as before.

#include <QDate>
#include <QStringView>

#include <optional>

namespace guide {

// Seconds since the epoch of a guide time, or none when no reading applies.
std::optional<double> parse_guide_time(QStringView value);

// Local midnight `days_back` calendar days before `today`, in seconds since
// the epoch: the history cut-off of an indexing run.
double local_midnight_before(const QDate &today, int days_back);

// Seconds since the epoch of a local calendar time (daylight saving as the
// system resolves it).
double local_to_epoch(int year, int month, int day, int hour, int minute, int second);

namespace detail {
// The full rule without the fast path for the common compact form; kept
// apart so the two can be checked against each other.
std::optional<double> parse_guide_time_general(QStringView value);
} // namespace detail

} // namespace guide
