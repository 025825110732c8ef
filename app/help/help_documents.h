#pragma once

// The two reference documents of the Help menu, built anew on each call from
// fixed mark-up and texts translated one by one in the main window's
// translation context. Section numbers, mark-up and key texts (but for the few
// that are words) are never translated.

#include <QString>

namespace help {

// The user guide: a heading, a subtitle, thirteen numbered sections and a
// closing line.
QString help_guide_html();
// Six titled two-column tables of keys and what they do.
QString keyboard_shortcuts_html();

} // namespace help
