#pragma once

// XMLTV guides made on demand for tests and benchmarks: channels x days x
// programmes per day, written as a stream (a path ending in ".gz" gets gzip).
//
// A plain guide is regular: every programme has a title, a description and a
// start and stop with the offset "+0000". A varied guide mixes what real
// guides hold: offsets other than zero, "Z", local times without an offset,
// zone names after a compact time, programmes without a stop, CDATA sections,
// character entities, comments, several display names, titles outside ASCII
// and sub-titles instead of titles. Everything is derived from the numbers of
// the channel, day and slot, so a test can work out what it expects.

#include <QDate>
#include <QString>

#include <cstdint>

namespace guidegen {

struct GuideSpec
{
    int channels = 3;
    int days = 2;
    int per_day = 24; // programmes of one channel per day, back to back
    QDate first_day; // UTC day of the first programme; default: yesterday
    int desc_chars = 40; // length of a description (at least the fixed part)
    int names_per_channel = 1; // display names of a channel
    bool extras = false; // category, episode number, icon and rating per programme
    bool varied = false;
};

struct GuideStats
{
    std::int64_t bytes = 0; // bytes of the document (before compression)
    std::int64_t programmes = 0; // programme elements written
    std::int64_t without_stop = 0; // of them, without a stop
};

// Writes the guide; false when the file cannot be written.
bool write_guide(const QString &path, const GuideSpec &spec, GuideStats *stats = nullptr);

// Names the generator uses, for tests to look things up by.
QString channel_id(int channel); // "ch<n>.example"
QString display_name(int channel, int which); // "Channel <n>" (which 0), "C<n> alt<which>"
QString programme_title(int channel, std::int64_t serial); // serial: day * per_day + slot
QString programme_desc(int channel, std::int64_t serial, int desc_chars);
// Seconds since the epoch of the start of slot `serial` of a guide spec.
double slot_start(const GuideSpec &spec, std::int64_t serial);
// In a varied guide: whether the programme has no stop (and is dropped).
bool varied_without_stop(int channel, std::int64_t serial);
// In a varied guide: whether it carries its title only as a sub-title.
bool varied_subtitle_only(int channel, std::int64_t serial);

} // namespace guidegen
