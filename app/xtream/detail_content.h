#pragma once

// What the film and series pages read from a title's answer: the fallback
// chains of their facts, the season order, an episode's facts, and the
// markup of an info block. Server values are escaped before they go into
// markup, so a name or plot carrying tags shows as text and can load
// nothing.

#include "config_json.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace xtream {

using settings::Json;

// Backdrops beyond this count are not fetched.
inline constexpr int SERIES_BACKDROP_LIMIT = 6;
// Largest thumbnail of a poster or backdrop.
inline constexpr int DETAIL_THUMB_SIZE = 120;

// A map as it is; a non-empty list's first element when that is a map;
// otherwise an empty map.
Json dict_from_payload(const Json &value);
// The id a page works with: the value's text, trimmed; "" for a missing,
// false, zero or empty id.
QString detail_id_text(const QVariant &id);
// True for an id that opens no page ("" or "false" in any letter case).
bool is_unusable_id(const QString &id_text);

QString html_escape(const QString &text);
// "<label> <value>", the value escaped.
QString detail_field(const QString &label, const QString &value);
// The info block: a heading, the non-empty lines as a list, the non-empty
// extras as paragraphs (heading and extras escaped; lines come from
// detail_field).
QString build_info_html(
    const QString &title, const QStringList &fields, const QStringList &extras = {});

// The facts both pages show ("" when every source is missing).
struct TitleFacts
{
    QString plot, cast, director, genre, release, rating;
    QString info_name; // the answer's own name of the title
};
struct MovieFacts : TitleFacts
{
    QString added;
    QString extension; // "mp4" when no source has one
    QString poster;
};
struct SeriesFacts : TitleFacts
{
    Json info = Json::object();
    Json episodes = Json::object();
    QStringList backdrops; // at most SERIES_BACKDROP_LIMIT, in the answer's order
};
MovieFacts movie_facts(const Json &answer, const Json &meta);
// The film's date added as the page shows it: panels send seconds since the
// epoch, shown as that local day in the interface language; any other value
// as it came.
QString added_text(const QString &added);
SeriesFacts series_facts(const Json &answer, const Json &meta);

// The season keys of an episodes map: numeric keys in numeric order first,
// then the others in code-point order; equal sort values keep the answer's
// order.
QStringList season_order(const Json &episodes);

struct EpisodeFacts
{
    QString id; // "" when the episode has none
    QString title; // "" when untitled
    QString episode_num;
    QString extension; // "mp4" when none
    QString duration; // as sent; "" for no line
    QString air_date;
};
EpisodeFacts episode_facts(const Json &episode);

} // namespace xtream
