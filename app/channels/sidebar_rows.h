#pragma once

// The layout of a channel-list row, shared by every view and every reader:
// the data roles, the navigation targets of rows that open another view, the
// fixed decorations of row texts, and the builders of the playlist views' rows.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <Qt>

class QListWidgetItem;

namespace channels {

// Qt::UserRole: a navigation target, a stream address or a watch-later entry.
inline constexpr int ROLE_DATA = Qt::UserRole;
// The raw name of a playable row, without decorations.
inline constexpr int ROLE_RAW_NAME = Qt::UserRole + 1;
// The row's metadata (a Channel, a search-hit record, an Xtream item record
// or a resume key).
inline constexpr int ROLE_META = Qt::UserRole + 2;
// The entry type of a recent row.
inline constexpr int ROLE_ENTRY_TYPE = Qt::UserRole + 3;

inline constexpr const char *STAR_PREFIX = "⭐ ";
inline constexpr const char *LOCK_PREFIX = "🔒 ";
inline constexpr const char *FOLDER_PREFIX = "📁 ";
inline constexpr const char *LAST_PLAYED_SUFFIX = " (Last played)";

// Navigation targets (the "type" key names the kind).
QVariantMap category_target(const QString &name);
QVariantMap pseudo_target(const QString &value); // "favorites", "recent", "watchlater"
QVariantMap xtream_root_target(const QString &kind);
QVariantMap xtream_cat_target(const QString &kind, const QVariant &id, const QString &name);
QVariantMap xtream_fav_category_target(const QString &kind, const QVariant &category_id,
                                       const QString &category_name);
// True when the value is a navigation target of one of the five kinds.
bool is_nav_target(const QVariant &data);

// The category names in the order the category list shows them: starred ones
// first, each group in the given sort order; starred names the playlist lacks
// are ignored.
QStringList category_list_order(const QStringList &categories, const QSet<QString> &starred,
                                const QString &sort_order);

// The three pseudo rows ("Favorite Streams", "Recent Streams", "Watch Later"),
// labels translated, tooltip = label, no icon.
QList<QListWidgetItem *> make_pseudo_rows();
// A category row: "⭐ " when starred, then "🔒 " when protected, then the name;
// the tooltip is the name or "{name} (Protected)".
QListWidgetItem *make_category_row(const QString &name, bool starred, bool is_protected);
// A text-only row (notes, placeholders, separators): no flags, no data.
QListWidgetItem *make_note_row(const QString &text);

} // namespace channels
