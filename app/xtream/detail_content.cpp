/*
 * Turns loosely shaped server answers into plain facts and markup for the film and series pages.
 * Each answer is first reduced to maps, with an empty map for a wrong shape, so the later lookups
 * need no type checks. Each fact is then taken from the first usable source in a fixed order, the
 * title's own answer before the metadata passed in, and cut to a length limit. Facts hold
 * unescaped text; escaping happens in detail_field and build_info_html.
 */
#include "detail_content.h"

#include "config_values.h"
#include "json_variant.h"
#include "text_caps.h"
#include "text_rules.h"
#include "translations.h"
#include "xtream_catalog.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

namespace xtream {

namespace {

// A member of a map, or nullptr (also for a non-map).
const Json *member(const Json &map, const char *key)
{
    return settings::find_value(map, key);
}

using textcaps::ADDRESS_MAX_CHARS;
using textcaps::DESCRIPTION_MAX_CHARS;
using textcaps::DETAIL_MAX_CHARS;
using textcaps::NAME_MAX_CHARS;

// The first source that is not missing, as text cut to `max` code points;
// "" when all are.
QString first_text(std::initializer_list<const Json *> sources, qsizetype max)
{
    // The order of the list is the priority. is_missing comes first because an absent key arrives
    // as nullptr. A list or map is passed over like a missing value, so a plot sent as [] falls
    // through to the next source.
    for (const Json *v : sources)
        if (!is_missing(v) && !v->is_structured())
            return value_text(*v, max);
    return QString();
}

// The first address that is not missing; "" when all are or it is too long.
QString first_address(std::initializer_list<const Json *> sources)
{
    // One character more than the limit is kept so that an overlong address is still recognised as
    // too long; cut to the exact limit, it would pass as a valid but wrong address. The source is
    // chosen before this check, so an overlong first address does not fall back to the second.
    return textcaps::address_or_empty(first_text(sources, ADDRESS_MAX_CHARS + 1));
}

// A rating that is a plain decimal number ("3.8") with the interface
// language's decimal separator ("3,8"), its digits kept; anything else as it came.
QString local_rating(const QString &rating)
{
    // Both anchors matter: "4", "7.5/10" and "1.2.3" do not match and stay as they are. Joining
    // the captured digits, not formatting a number, keeps "3.80" as "3,80".
    static const QRegularExpression decimal(QStringLiteral("^(\\d+)\\.(\\d+)$"));
    const QRegularExpressionMatch m = decimal.match(rating);
    if (!m.hasMatch())
        return rating;
    return m.captured(1) + translations::interface_locale().decimalPoint() + m.captured(2);
}

// Unlike dict_from_payload, this does not unwrap a list: a list under the key gives an empty map.
Json map_member(const Json &map, const char *key)
{
    const Json *v = member(map, key);
    return v && v->is_object() ? *v : Json::object();
}

// Fills the facts films and series share. For the rating, both keys of info are tried before those
// of meta, and rating_5based comes before rating. info_name has no fallback to meta, so it stays
// empty unless the answer itself names the title.
void read_common(TitleFacts &f, const Json &info, const Json &meta)
{
    f.plot = first_text({ member(info, "plot"), member(meta, "plot") }, DESCRIPTION_MAX_CHARS);
    f.cast = first_text({ member(info, "cast"), member(meta, "cast") }, DETAIL_MAX_CHARS);
    f.director
        = first_text({ member(info, "director"), member(meta, "director") }, DETAIL_MAX_CHARS);
    f.genre = first_text({ member(info, "genre"), member(meta, "genre") }, DETAIL_MAX_CHARS);
    f.release = first_text({ member(info, "releaseDate"), member(info, "release_date"),
                               member(meta, "releaseDate"), member(meta, "release_date") },
        DETAIL_MAX_CHARS);
    f.rating = local_rating(first_text({ member(info, "rating_5based"), member(info, "rating"),
                                           member(meta, "rating_5based"), member(meta, "rating") },
        DETAIL_MAX_CHARS));
    f.info_name = first_text({ member(info, "name") }, NAME_MAX_CHARS);
}

} // namespace

Json dict_from_payload(const Json &value)
{
    if (value.is_object())
        return value;
    // The empty check must come before front(), which is undefined on an empty list.
    if (value.is_array() && !value.empty() && value.front().is_object())
        return value.front();
    return Json::object();
}

// The variant's type decides what counts as no id: false and a numeric 0 give "", while the string
// "0" is kept as text.
QString detail_id_text(const QVariant &id)
{
    if (!id.isValid() || id.isNull())
        return QString();
    switch (id.typeId()) {
    case QMetaType::Bool:
        return id.toBool() ? QStringLiteral("True") : QString();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        if (id.toDouble() == 0.0)
            return QString();
        return value_text(settings::from_variant(id));
    default:
        return textrules::strip(id.toString());
    }
}

// detail_id_text already turns a boolean false into ""; the comparison here catches the word sent
// as a string.
bool is_unusable_id(const QString &id_text)
{
    return id_text.isEmpty() || id_text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

QString html_escape(const QString &text)
{
    return text.toHtmlEscaped();
}

// The label goes into the markup unescaped, so it must not carry server text.
QString detail_field(const QString &label, const QString &value)
{
    return label + QLatin1Char(' ') + html_escape(value);
}

QString build_info_html(const QString &title, const QStringList &fields, const QStringList &extras)
{
    QString out = QStringLiteral("<div style='line-height:1.5;'><h3 style='margin:0 0 6px 0;'>")
        + html_escape(title) + QStringLiteral("</h3><ul style='margin:0 0 8px 18px; padding:0;'>");
    // The lines are inserted as they are, because detail_field has already escaped their values;
    // escaping again would show the entities as text. A line built any other way must be escaped
    // by its caller.
    for (const QString &f : fields)
        if (!f.isEmpty())
            out += QStringLiteral("<li>") + f + QStringLiteral("</li>");
    out += QStringLiteral("</ul>");
    for (const QString &e : extras)
        if (!e.isEmpty())
            out += QStringLiteral("<p>") + html_escape(e) + QStringLiteral("</p>");
    return out + QStringLiteral("</div>");
}

MovieFacts movie_facts(const Json &answer, const Json &meta_in)
{
    // These maps are copies held in locals. member() returns pointers into them, so they must
    // outlive the first_text calls below.
    const Json root = dict_from_payload(answer);
    const Json info = dict_from_payload(root.value("info", Json()));
    const Json data = dict_from_payload(root.value("movie_data", Json()));
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    MovieFacts f;
    read_common(f, info, meta);
    // Replaces the plot set by read_common, adding the metadata's description as a last source.
    f.plot = first_text({ member(info, "plot"), member(meta, "plot"), member(meta, "description") },
        DESCRIPTION_MAX_CHARS);
    f.added = first_text({ member(info, "added"), member(meta, "added") }, DETAIL_MAX_CHARS);
    f.extension
        = first_text({ member(info, "container_extension"), member(data, "container_extension"),
                         member(meta, "ext"), member(meta, "container_extension") },
            DETAIL_MAX_CHARS);
    if (f.extension.isEmpty())
        f.extension = QStringLiteral("mp4");
    f.poster = first_address({ member(info, "movie_image"), member(meta, "stream_icon") });
    return f;
}

QString added_text(const QString &added)
{
    // Nine digits at least: a year or a short count is no moment.
    constexpr int MIN_EPOCH_DIGITS = 9;
    const bool digits = added.size() >= MIN_EPOCH_DIGITS
        && std::all_of(added.begin(), added.end(),
            [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!digits)
        return added;
    // toLongLong gives 0 when the digits overflow, which would read as 1970; the ok test below
    // returns such text unchanged. "1700000000" becomes a day in November 2023, while "2023" was
    // already returned above for being too short.
    bool ok = false;
    const qint64 seconds = added.toLongLong(&ok);
    const QDateTime t = QDateTime::fromSecsSinceEpoch(seconds);
    if (!ok || !t.isValid() || t.date().year() > 9999)
        return added;
    return translations::long_date_text(t.date());
}

// The info and episodes maps are kept in the result beside the facts read from them. An answer
// that is no map, a list included, gives empty facts.
SeriesFacts series_facts(const Json &answer, const Json &meta_in)
{
    const Json root = answer.is_object() ? answer : Json::object();
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    SeriesFacts f;
    f.info = map_member(root, "info");
    f.episodes = map_member(root, "episodes");
    read_common(f, f.info, meta);
    if (const Json *b = member(f.info, "backdrop_path"); b && b->is_array()) {
        for (const Json &url : *b) {
            if (f.backdrops.size() >= SERIES_BACKDROP_LIMIT)
                break;
            // An unusable entry leaves an empty string, so the later backdrops keep their
            // positions. It also counts towards the limit.
            f.backdrops << (url.is_string()
                    ? textcaps::address_or_empty(value_text(url, ADDRESS_MAX_CHARS + 1))
                    : QString());
        }
    }
    return f;
}

// Builds a sort key for each season and returns the original key texts, which can be used to look
// the seasons up again. For example "10", "Specials", "2", "01" come out as "01", "2", "10",
// "Specials".
QStringList season_order(const Json &episodes)
{
    struct Key
    {
        bool numeric;
        QString digits; // without leading zeros, for a numeric key
        QString text;
    };
    std::vector<Key> keys;
    if (episodes.is_object())
        for (auto it = episodes.begin(); it != episodes.end(); ++it) {
            const QString text = settings::to_qstring(it.key());
            bool numeric = !text.isEmpty();
            for (const QChar c : text)
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    numeric = false;
            QString digits = text;
            // The last digit is never removed, so "00" compares as "0". "1" and "01" get equal
            // keys, and the stable sort leaves them in the order they were read.
            while (numeric && digits.size() > 1 && digits.front() == QLatin1Char('0'))
                digits.remove(0, 1);
            keys.push_back({ numeric, digits, text });
        }
    // Digit runs of any length compare by length, then digit by digit.
    std::stable_sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.numeric != b.numeric)
            return a.numeric;
        // With leading zeros gone, the shorter run is the smaller number: "2" comes before "10",
        // though plain text order says otherwise. Nothing is converted to an integer, so a long
        // key cannot overflow.
        if (a.numeric)
            return a.digits.size() != b.digits.size() ? a.digits.size() < b.digits.size()
                                                      : a.digits < b.digits;
        return textrules::codepoint_less(a.text, b.text);
    });
    QStringList out;
    for (const Key &k : keys)
        out << k.text;
    return out;
}

// A value that is no map gives an episode with empty facts and the extension "mp4", so the caller
// has to check the id before using it.
EpisodeFacts episode_facts(const Json &episode_in)
{
    const Json episode = episode_in.is_object() ? episode_in : Json::object();
    const Json info = map_member(episode, "info");
    EpisodeFacts f;
    // The id names the episode's stream: it is kept whole.
    f.id = textrules::strip(
        first_text({ member(episode, "id") }, std::numeric_limits<qsizetype>::max()));
    f.title = first_text({ member(episode, "title") }, NAME_MAX_CHARS);
    f.episode_num = first_text({ member(episode, "episode_num") }, DETAIL_MAX_CHARS);
    f.extension = first_text(
        { member(episode, "container_extension"), member(info, "container_extension") },
        DETAIL_MAX_CHARS);
    if (f.extension.isEmpty())
        f.extension = QStringLiteral("mp4");
    // duration_secs is used only when duration is missing, and its number is passed on without
    // being turned into hours and minutes.
    f.duration
        = first_text({ member(info, "duration"), member(info, "duration_secs") }, DETAIL_MAX_CHARS);
    f.air_date = first_text({ member(info, "air_date") }, DETAIL_MAX_CHARS);
    return f;
}

} // namespace xtream
