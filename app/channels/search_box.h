#pragma once

// The search box's state per view, row tooltips and the labels of the three
// Xtream sections. Free functions so that views and tests call them alike.

#include <QString>

#include <optional>

class QLineEdit;
class QListWidgetItem;
class QWidget;

namespace channels {

// Enables or disables the box, sets the placeholder only when a non-empty one
// is given, sets (or removes) the tooltip, clears the text on request (the
// box's textChanged reaction runs as for any edit) and shows the scope button
// outside Xtream mode, whatever `enabled` says. scope_button may be null.
void set_search_state(QLineEdit *edit, QWidget *scope_button, bool xtream_mode, bool enabled,
                      const std::optional<QString> &placeholder = std::nullopt,
                      const std::optional<QString> &tooltip = QString(), bool clear_text = false);

// The stripped text as the row's tooltip; none or blank removes it.
void apply_item_tooltip(QListWidgetItem *item, const std::optional<QString> &text);

// "Search channels...", "Search movies...", "Search series..." or
// "Search streams..." for any other kind (translated).
QString xtream_search_placeholder(const std::optional<QString> &kind);

// "LIVE TV", "MOVIES", "SERIES" (translated); any other kind upper-cased as is;
// none gives "".
QString xtream_kind_label(const std::optional<QString> &kind);

} // namespace channels
