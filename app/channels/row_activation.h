#pragma once

// What a single click on a channel-list row asks for, decided from a copy of
// the row and the view flags. The window's click handler carries the decision
// out; nothing here touches a widget after the copy is taken, so a modal PIN
// prompt or message box in between can rebuild the list safely.

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class QListWidgetItem;

namespace channels {

// Everything the click handler reads from a row, copied at once.
struct ClickedRow {
    QVariant data;       // Qt::UserRole
    QVariant raw_name;   // Qt::UserRole + 1
    QVariant meta;       // Qt::UserRole + 2
    QVariant entry_type; // Qt::UserRole + 3
    QString text;
    int index = -1;      // the row number in its list

    // The raw name, else the visible text.
    QString channel_name() const;
};
ClickedRow copy_row(const QListWidgetItem *item);

// The view flags the decision reads.
struct ClickView {
    bool showing_categories = false;
    bool showing_favorites = false;
    bool showing_recent = false;
    bool showing_watch_later = false;
    bool xtream_mode = false;
    QString search_text; // the box's text as typed
};

enum class ClickKind {
    Nothing,
    OpenCategory,            // playlist category: from the list or a search hit
    OpenXtreamCategoryFromSearch,
    LoadXtreamSection,       // "xtream-root"
    OpenXtreamFavCategory,   // starred Xtream category at the root
    OpenXtreamCategory,      // from the Xtream category list (stores the scroll first)
    OpenPseudo,              // favourites, recent or watch-later view
    OpenCategoryByText,      // a row of a category view without a target
    WatchLaterEntry,         // open its detail page, or warn and remove
    PlayXtreamLive,
    XtreamMovieDetail,
    XtreamSeriesDetail,
    XtreamCategoryFallthrough,
    ReplayRecent,
    PlayChannel,
};

struct ClickAction {
    ClickKind kind = ClickKind::Nothing;

    // Categories: the name to check for protection and open.
    QString category;
    // Search memory to set (OpenCategory, OpenXtreamCategoryFromSearch): the
    // typed text when it holds more than blanks, else none.
    std::optional<QString> search_before_category;
    bool clear_search = false;

    // Xtream: section kind, category id and name.
    QString xtream_kind;
    QString xtream_id;
    QString xtream_name;

    // Pseudo rows: "favorites", "recent" or "watchlater".
    QString pseudo;

    // Watch later: the entry, the id of its detail page ("" when missing; the
    // entry is then removed) and its type.
    QVariantMap entry;
    QString entry_id;
    QString entry_type;
    QString entry_key;

    // Playback.
    QString url;
    QString name;
    int row_index = -1;
    std::optional<QVariantMap> xt_meta; // the Xtream row meta passed to playback
    QVariantMap detail_meta;            // the item's server entry for detail pages
    std::optional<QString> resume_key;  // recent entries of on-demand types
    // Favourites and recent rows ask for the PIN when their address belongs to
    // a protected category of the loaded playlist.
    bool user_list_check = false;
};

ClickAction decide_click(const ClickedRow &row, const ClickView &view);

// The category a row of a category view names by its text: every "⭐ " and
// "🔒 " removed, blanks trimmed.
QString category_from_row_text(const QString &text);

// A value read as text the way the click handler reads ids and names: none
// and empty give "".
QString value_text(const QVariant &v);

// Python truthiness of a stored value: none, "", 0, false and empty
// containers are empty.
bool is_empty_value(const QVariant &v);

} // namespace channels
