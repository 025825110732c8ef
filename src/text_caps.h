#pragma once

// The longest texts taken from a server or a file for display, in code
// points. Every reader cuts what it keeps to these, so a name of millions of
// characters never reaches a list, a layout or the memory of a long run.
// Real catalogues and guides stay far inside them.

#include "text_rules.h"

#include <QString>

#include <string_view>

namespace textcaps {

// A category, channel, film, series or episode name, a guide title, a
// channel's display name, a season's label.
inline constexpr qsizetype NAME_MAX_CHARS = 500;
// A short fact of a detail page: cast, director, genre, release, rating,
// duration, air date, episode number, extension.
inline constexpr qsizetype DETAIL_MAX_CHARS = 2000;
// A plot or a guide description.
inline constexpr qsizetype DESCRIPTION_MAX_CHARS = 20000;
// The most of one text a list row lays out, whatever its model holds: the
// longest text a reader keeps (a guide description). Shaping takes time in
// proportion to the text, on the interface thread.
inline constexpr qsizetype ROW_TEXT_MAX_CHARS = DESCRIPTION_MAX_CHARS;
// A logo's, poster's or backdrop's address. A longer one is dropped, not
// cut: a cut address names another resource.
inline constexpr qsizetype ADDRESS_MAX_CHARS = 4096;

// The text cut to `max` code points.
inline QString capped(const QString &text, qsizetype max)
{
    return text.size() <= max ? text : textrules::cut_codepoints(text, max);
}

// UTF-8 bytes cut to `max` code points, at a sequence boundary.
inline std::string_view capped_utf8(std::string_view utf8, qsizetype max)
{
    return utf8.size() <= size_t(max) ? utf8
                                      : utf8.substr(0, textrules::utf8_prefix_bytes(utf8, max));
}

// The address when it fits ADDRESS_MAX_CHARS, else "".
inline QString address_or_empty(const QString &address)
{
    const bool fits = address.size() <= ADDRESS_MAX_CHARS
        || textrules::cut_codepoints(address, ADDRESS_MAX_CHARS).size() == address.size();
    return fits ? address : QString();
}
inline bool address_fits_utf8(std::string_view utf8)
{
    return capped_utf8(utf8, ADDRESS_MAX_CHARS).size() == utf8.size();
}

} // namespace textcaps
