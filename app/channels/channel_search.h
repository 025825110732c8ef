#pragma once

// The playlist search behind the search box: category names and channels
// matched by a lower-cased substring, and by the stream id in the address for
// a query of digits. Pure functions; the window renders the rows they build.

#include "channels/search_pipeline.h"
#include "m3u_parser.h"

#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace channels {

// Channel hits that become rows; the full count is still reported.
inline constexpr int SEARCH_RESULT_LIMIT = 500;
// Shortest query of digits that also searches stream ids.
inline constexpr int SEARCH_ID_MIN_DIGITS = 3;

// SearchScope values: what a search outside an open category looks at.
inline constexpr const char *SCOPE_ALL = "all";
inline constexpr const char *SCOPE_CATEGORIES = "categories";
inline constexpr const char *SCOPE_CHANNELS = "channels";

struct PlaylistSearchResult {
    QString query;              // stripped, as textrules::lower_key writes it
    bool inside_category = false;
    QStringList category_hits;  // in playlist order
    QList<qsizetype> channel_hits; // indices into the channels, at most SEARCH_RESULT_LIMIT
    qsizetype total_matches = 0;   // channel matches, counted past the limit
};

// Runs the search for a non-blank text (a blank one has nothing to find: the
// caller restores its view instead). Outside a category, channels of protected
// categories are neither listed nor counted.
PlaylistSearchResult search_playlist(const QList<Channel> &channels, const QStringList &categories,
                                     const QString &text, const QString &scope,
                                     const std::optional<QString> &current_category,
                                     const QSet<QString> &protected_categories);

// True when the query is also a stream id query.
bool is_stream_id_query(const QString &query);

// 1234567 -> "1,234,567" in English, the interface language's grouping otherwise
// ("1.234.567" in German).
QString group_digits(qsizetype n);
// "Showing the first 500 of 1,234 matches. Type more to narrow it down."
QString search_note_text(qsizetype shown, qsizetype total);

// The rows of a result: category hits, channel hits, then the note when the
// limit cut the list.
QList<PendingSidebarRow> make_search_rows(const PlaylistSearchResult &result,
                                          const QList<Channel> &channels,
                                          const QIcon &default_icon);

} // namespace channels
