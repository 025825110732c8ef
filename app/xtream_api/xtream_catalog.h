#pragma once

// The catalogue of an Xtream account as the browser lists it: the categories
// of a section and the items (live channels, films, series) of a category,
// read from player API answers; the rows' metadata; the search filter.
//
// Answers are read leniently: entries of the wrong shape are skipped, a
// number where a text is expected is used as its text. Plain functions; the
// item lists are built on a worker thread.

#include "xtream_api.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace xtream {

// Most categories or items one answer may list. A big server's largest
// section lists a few hundred thousand; a small gzip body can inflate to
// tens of millions of tiny entries, which would take gigabytes as rows.
inline constexpr qsizetype XTREAM_MAX_LIST_ENTRIES = 1000000;

// "live", "vod" or "series".
bool is_section_kind(const QString &kind);
// The player API action that lists a section's categories, or a category's
// items; "" for another kind.
QString categories_action(const QString &kind);
QString items_action(const QString &kind);

// A missing value in the answers' fallback chains: absent, null, false, the
// number 0 or the empty text.
bool is_missing(const Json *value);
// A scalar as text, as Python's str() writes it ("7", "7.5", "True"); "" for null.
QString value_text(const Json &value);
// value_text() cut to `max` code points; of a long text only the head is
// decoded. stripped_text() is the same of the text with white space stripped
// from both ends.
QString value_text(const Json &value, qsizetype max);
QString stripped_text(const Json &value, qsizetype max);
// A scalar as a Qt value, as received (a text stays text, a number a number).
QVariant scalar_variant(const Json &value);

// An answer that refuses the account ({"user_info": {"auth": 0}}) where a list
// was expected: throws XtreamError naming the refusal. Anything else passes.
void check_refusal(const Json &answer);

// Asks the panel whether it still takes the login of `account`: true only
// where it says no, with an answer check_refusal refuses or with 401
// Unauthorized. Any other answer, and a failure, tell nothing: false.
bool login_refused(const AccountConnection &account, const std::atomic<bool> *cancel = nullptr);

struct XtreamCategory
{
    QString id; // never empty
    QString name;
};
using CategoryList = QList<XtreamCategory>;

// The categories of a section answer in the server's order; not a list: none.
// Throws XtreamError past `max_entries` categories.
CategoryList parse_categories(const Json &answer, qsizetype max_entries = XTREAM_MAX_LIST_ENTRIES);

struct XtreamItem
{
    QString name;
    QString url; // live channels only
    QString logo;
    QString kind;
    QVariant stream_id; // the id for live channels and films; invalid for series
    QVariant id; // stream_id, else series_id, as received
    QString ext;
    // Live channels: the guide channel ids as received ("" when absent).
    QVariant epg_channel_id;
    QVariant tvg_id;
    // Films and series: the catalogue's rating ("rating_5based", else
    // "rating"), for a detail page whose answer has none; invalid when absent.
    QVariant rating;
    bool rating_5based = false; // which of the two it is
    // The name lower-cased, for the search.
    QString name_lower;
    // The metadata of the item's row once it was first made, shared by every
    // copy of the item: a redraw reuses it, and clearing rows frees none.
    std::shared_ptr<QVariant> row_meta = std::make_shared<QVariant>();

    // The per-kind payload: {stream_id, ext, epg_channel_id, tvg_id, tvg_name}
    // for live channels, {stream_id, ext} for films, {series_id} for series;
    // films and series add their rating under its own key when they have one.
    QVariantMap meta() const;
    QString id_text() const;
};
using ItemList = QList<XtreamItem>;

} // namespace xtream

// Texts and variants move in memory as they are: a long list grows without
// copying its items.
Q_DECLARE_TYPEINFO(xtream::XtreamItem, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(xtream::XtreamCategory, Q_RELOCATABLE_TYPE);

namespace xtream {

// What the live stream addresses of the items are built from.
struct StreamAddressing
{
    QString server;
    QString username;
    QString password;
    QString live_extension;
};

// The items of a category answer in the server's order; not a list: none.
// Throws XtreamError past `max_entries` items.
ItemList parse_items(const Json &answer, const QString &kind, const StreamAddressing &addressing,
    qsizetype max_entries = XTREAM_MAX_LIST_ENTRIES);
// The same read from the text of an answer from `url` as it streams by,
// without building the document. Throws XtreamError for text that is not
// JSON, for an answer that refuses the account, and past `max_entries` items.
ItemList read_items_answer(const QByteArray &body, const QString &url, const QString &kind,
    const StreamAddressing &addressing, qsizetype max_entries = XTREAM_MAX_LIST_ENTRIES);

// The search text as matched: trimmed and lower-cased.
QString search_needle(const QString &text);
// Items / categories whose lower-cased name contains the needle, in order.
ItemList filter_items(const ItemList &items, const QString &needle);
CategoryList filter_categories(const CategoryList &categories, const QString &needle);

// The name a category row shows ("Unnamed" when it has none).
QString category_display_name(const XtreamCategory &category);
// Starred categories first, then the others, each group in `order`.
CategoryList category_display_order(
    const CategoryList &categories, const QSet<QString> &starred, const QString &order);
// Items in the channel order `order` (stable; unknown orders keep the list).
ItemList sort_items(const ItemList &items, const QString &order);

// The metadata of an item's row: kind, meta (its id key set), id, logo,
// tvg_id, category, name, ext and the account copy.
QVariantMap item_row_meta(
    const XtreamItem &item, const std::optional<QString> &category, const QVariant &account);

} // namespace xtream
