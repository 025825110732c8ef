/*
 * Writes a programme guide as XML text straight into a buffered file, without building a document
 * in memory. write_guide walks the channels and their slots, derives each title, description and
 * time from the channel and serial numbers, and appends them to the Sink's buffer, which goes to
 * disk or through gzip as it fills. The public name, slot and variation functions are the same
 * ones the writer calls, so a test that calls them gets what was written. There is no random
 * choice anywhere.
 */
#include "guide_gen.h"

#include <QFile>

#include <zlib.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace guidegen {

namespace {

struct Civil
{
    int y, m, d, hh, mm, ss;
};

// Turns epoch seconds into UTC calendar fields by arithmetic alone, independent of the process's
// time zone. Years are counted from 1 March, which puts the leap day at the end of a year, and
// grouped into eras of 400 years, or 146097 days.
Civil civil_from_epoch(std::int64_t t)
{
    std::int64_t days = t / 86400;
    std::int64_t rem = t % 86400;
    // Division rounds towards zero, so instants before 1970 need a borrow: -1 gives day 0 and
    // remainder -1, corrected to day -1 and 86399, which is 23:59:59 on 31 December 1969.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Moves day 0 from 1 January 1970 to 1 March of year 0. Epoch day 0 becomes 719468: era 4, day
    // 135080 of the era, year 369 of the era.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = unsigned(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = std::int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. For epoch day 0 the day of the year is 306, so mp is 10, the
    // day is 1 and the month is January.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so they add one: 1969 becomes
    // 1970 for epoch day 0.
    return { int(y + (m <= 2)), int(m), int(d), int(rem / 3600), int(rem % 3600 / 60),
        int(rem % 60) };
}

std::string compact(const Civil &c)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", c.y, c.m, c.d, c.hh, c.mm, c.ss);
    return buf;
}

// Local fields of an instant, or nothing when reading them back as local
// time would not give the instant (the repeated hour of a clock change).
bool local_civil(std::int64_t t, Civil &out)
{
    const std::time_t tt = std::time_t(t);
    std::tm tm {};
    if (!localtime_r(&tt, &tm))
        return false;
    std::tm back = tm;
    // A negative tm_isdst makes mktime decide about summer time itself, as a reader of the bare
    // digits must. In a repeated hour it may pick the other instant, and the comparison then
    // rejects the time.
    back.tm_isdst = -1;
    if (std::int64_t(std::mktime(&back)) != t)
        return false;
    out = { tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec };
    return true;
}

std::string with_offset(std::int64_t t, int offset_minutes)
{
    // The clock is shifted by the offset and then labelled with it, so the instant stays the same:
    // epoch 0 with 120 minutes reads "19700101020000 +0200".
    const Civil c = civil_from_epoch(t + std::int64_t(offset_minutes) * 60);
    char off[8];
    // The sign is split off first so that hours and minutes divide as positive numbers: -210 gives
    // 3 and 30, written "-0330".
    const int a = offset_minutes < 0 ? -offset_minutes : offset_minutes;
    std::snprintf(off, sizeof off, "%c%02d%02d", offset_minutes < 0 ? '-' : '+', a / 60, a % 60);
    return compact(c) + " " + off;
}

// The varied guide's ways of writing one instant.
std::string varied_time(std::int64_t t, int channel, std::int64_t serial)
{
    Civil local {};
    // The form depends on the sum of channel and serial, so neighbouring programmes differ and the
    // start and stop of one programme ask for the same form. Local forms that would be ambiguous
    // break out of the switch and are written with the offset +0100 instead.
    switch ((channel + serial) % 6) {
    case 0:
        return with_offset(t, 120);
    case 1:
        return compact(civil_from_epoch(t)) + "Z";
    case 2:
        if (local_civil(t, local))
            return compact(local);
        break;
    case 3:
        if (local_civil(t, local))
            return compact(local) + " CET";
        break;
    case 4:
        if (local_civil(t, local)) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", local.y, local.m,
                local.d, local.hh, local.mm, local.ss);
            return buf;
        }
        break;
    default:
        return with_offset(t, -210);
    }
    return with_offset(t, 60);
}

void append_escaped(std::string &out, const std::string &text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
            break;
        }
    }
}

// Collects text in buf and passes it on in large pieces, to gzip or to a plain file depending on
// the path's ending. Writers append to buf directly and call maybe_flush between elements. An
// error is remembered in failed and reported by close, so single writes need no check.
class Sink
{
public:
    explicit Sink(const QString &path)
        : gzip_(path.endsWith(QLatin1String(".gz")))
    {
        const QByteArray name = QFile::encodeName(path);
        if (gzip_)
            gz_ = gzopen(name.constData(), "wb6");
        else
            file_ = std::fopen(name.constData(), "wb");
    }
    ~Sink() { close(); }
    bool ok() const { return gzip_ ? gz_ != nullptr : file_ != nullptr; }
    std::string buf;
    std::int64_t total = 0;
    bool failed = false;
    void flush()
    {
        if (buf.empty() || !ok())
            return;
        // Counted before compression, so the total is the size of the document and not of a gzip
        // file.
        total += std::int64_t(buf.size());
        if (gzip_)
            failed |= gzwrite(gz_, buf.data(), unsigned(buf.size())) != int(buf.size());
        else
            failed |= std::fwrite(buf.data(), 1, buf.size(), file_) != buf.size();
        buf.clear();
    }
    void maybe_flush()
    {
        if (buf.size() > (1 << 20))
            flush();
    }
    // Closing has to be checked as well, since buffered data may reach the disk no sooner than
    // here. The handles are cleared so that the destructor's second call does nothing.
    bool close()
    {
        flush();
        if (gz_)
            failed |= gzclose(gz_) != Z_OK;
        if (file_)
            failed |= std::fclose(file_) != 0;
        gz_ = nullptr;
        file_ = nullptr;
        return !failed;
    }

private:
    bool gzip_;
    gzFile gz_ = nullptr;
    FILE *file_ = nullptr;
};

void write_channel(Sink &out, const GuideSpec &spec, int c)
{
    out.buf += "  <channel id=\"";
    out.buf += channel_id(c).toStdString();
    out.buf += "\">\n";
    for (int n = 0; n < spec.names_per_channel; ++n) {
        out.buf += "    <display-name lang=\"en\">";
        append_escaped(out.buf, display_name(c, n).toStdString());
        out.buf += "</display-name>\n";
    }
    out.buf += "    <icon src=\"http://logos.example/ch" + std::to_string(c) + ".png\"/>\n";
    out.buf += "  </channel>\n";
}

std::string description(int c, std::int64_t serial, int chars)
{
    std::string d
        = "Description of show C" + std::to_string(c) + " #" + std::to_string(serial) + ".";
    static const std::string filler
        = " A story of people and places, told with care for viewers at home.";
    while (int(d.size()) < chars)
        d += filler;
    // The first full stop ends the fixed part, which is kept even if chars is smaller. For channel
    // 0, serial 0 that part has 26 characters, so a length of 40 adds the first 14 of the filler.
    d.resize(std::max<size_t>(size_t(chars), d.find('.') + 1));
    // A cut just after a word would leave a space at the end; dropping it can make the text
    // shorter than asked.
    while (d.back() == ' ')
        d.pop_back();
    return d;
}

} // namespace

QString channel_id(int channel)
{
    return QStringLiteral("ch%1.example").arg(channel);
}

QString display_name(int channel, int which)
{
    return which == 0 ? QStringLiteral("Channel %1").arg(channel)
                      : QStringLiteral("C%1 alt%2").arg(channel).arg(which);
}

// Adds an ampersand to some titles and characters outside ASCII to others, to exercise escaping
// and UTF-8. Serial 6 gets both, as 6 % 4 is 2 and 6 % 5 is 1.
QString programme_title(int channel, std::int64_t serial)
{
    QString t = QStringLiteral("Show C%1 #%2").arg(channel).arg(serial);
    if (serial % 4 == 2)
        t += QStringLiteral(" & Friends");
    if (serial % 5 == 1)
        t += QStringLiteral(" – Ünïcødé 東京 \U0001F3AC");
    return t;
}

QString programme_desc(int channel, std::int64_t serial, int chars)
{
    return QString::fromStdString(description(channel, serial, chars));
}

// Slots have a whole number of seconds: 24 per day gives 3600, so serial 25 starts 90000 seconds
// after the first midnight. per_day must be between 1 and 86400 for a slot to have any length.
// Without a valid first_day the day is taken from the current date at each call.
double slot_start(const GuideSpec &spec, std::int64_t serial)
{
    const QDate first
        = spec.first_day.isValid() ? spec.first_day : QDate::currentDate().addDays(-1);
    const std::int64_t t0 = QDate(1970, 1, 1).daysTo(first) * 86400;
    return double(t0 + serial * (86400 / spec.per_day));
}

bool varied_without_stop(int channel, std::int64_t serial)
{
    return (serial + channel) % 7 == 3;
}

bool varied_subtitle_only(int channel, std::int64_t serial)
{
    return (serial + channel) % 11 == 5;
}

bool write_guide(const QString &path, const GuideSpec &spec, GuideStats *stats)
{
    Sink out(path);
    if (!out.ok())
        return false;
    GuideStats st;
    // The same division as in slot_start, so a programme stops exactly when the next serial
    // starts.
    const int len = 86400 / spec.per_day;
    out.buf += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out.buf += "<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n";
    out.buf += "<tv generator-info-name=\"test-guide\">\n";
    // A varied guide lists odd channels after their programmes.
    for (int c = 0; c < spec.channels; ++c)
        if (!spec.varied || c % 2 == 0)
            write_channel(out, spec, c);
    const std::int64_t serials = std::int64_t(spec.days) * spec.per_day;
    for (int c = 0; c < spec.channels; ++c) {
        const std::string cid = channel_id(c).toStdString();
        for (std::int64_t s = 0; s < serials; ++s) {
            const std::int64_t start = std::int64_t(slot_start(spec, s));
            const std::int64_t stop = start + len;
            const std::string title = programme_title(c, s).toStdString();
            const std::string desc = description(c, s, spec.desc_chars);
            out.buf += "  <programme start=\"";
            out.buf += spec.varied ? varied_time(start, c, s) : with_offset(start, 0);
            out.buf += '"';
            if (spec.varied && varied_without_stop(c, s)) {
                ++st.without_stop;
            } else {
                out.buf += " stop=\"";
                out.buf += spec.varied ? varied_time(stop, c, s) : with_offset(stop, 0);
                out.buf += '"';
            }
            out.buf += " channel=\"" + cid + "\">\n";
            if (spec.varied && varied_subtitle_only(c, s)) {
                out.buf += "    <sub-title lang=\"en\">";
                append_escaped(out.buf, title);
                out.buf += "</sub-title>\n";
            } else if (spec.varied && s % 6 == 0 && title.size() > 4) {
                // A comment inside the text does not cut it.
                out.buf += "    <title lang=\"en\">";
                // Titles begin with "Show", so cutting after four bytes splits neither a UTF-8
                // character nor an entity.
                append_escaped(out.buf, title.substr(0, 4));
                out.buf += "<!-- cut -->";
                append_escaped(out.buf, title.substr(4));
                out.buf += "</title>\n";
            } else {
                out.buf += "    <title lang=\"en\">";
                append_escaped(out.buf, title);
                out.buf += "</title>\n";
            }
            if (spec.varied && s % 3 == 1) {
                // CDATA takes the text unescaped; the generated descriptions cannot contain the
                // "]]>" that would end it early.
                out.buf += "    <desc lang=\"en\"><![CDATA[" + desc + "]]></desc>\n";
            } else {
                out.buf += "    <desc lang=\"en\">";
                append_escaped(out.buf, desc);
                out.buf += "</desc>\n";
            }
            if (spec.extras) {
                out.buf += "    <category lang=\"en\">Series</category>\n"
                           "    <episode-num system=\"xmltv_ns\">0."
                    + std::to_string(s) + ".</episode-num>\n"
                    + "    <icon src=\"http://img.example/p/" + std::to_string(c) + "/"
                    + std::to_string(s) + ".jpg\"/>\n"
                    + "    <rating system=\"MPAA\"><value>PG</value></rating>\n";
            }
            out.buf += "  </programme>\n";
            ++st.programmes;
            out.maybe_flush();
        }
        if (spec.varied && c % 2 == 1)
            write_channel(out, spec, c);
    }
    out.buf += "</tv>\n";
    // The last part must be flushed before the total is read, or the bytes still in the buffer
    // would be missing from it.
    out.flush();
    st.bytes = out.total;
    if (!out.close())
        return false;
    // Reached after a successful close, so a failed write leaves the caller's stats untouched.
    if (stats)
        *stats = st;
    return true;
}

} // namespace guidegen
