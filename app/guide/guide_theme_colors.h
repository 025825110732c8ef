#pragma once

// The fixed colour sets of guide-coloured panels (the guide panel over the
// video, the TV guide window, the About and licence dialogs), one for the dark
// theme and one for the light theme. Colours are style-sheet texts; the two
// "selected_" ones carry transparency, written as rgba() because style sheets
// and QColor read an eight-digit "#" colour with the alpha first.

#include <QString>

struct GuideThemeColors
{
    QString panel_bg;
    QString panel_border;
    QString list_bg;
    QString list_border;
    QString text;
    QString subtext;
    QString title_bg;
    QString title_text;
    QString title_border;
    QString status_text;
    QString logo_bg;
    QString logo_border;
    QString close_bg;
    QString close_hover;
    QString close_text;
    QString current_bg;
    QString current_border;
    QString current_text;
    QString current_subtext;
    QString selected_bg;
    QString selected_border;

    bool operator==(const GuideThemeColors &) const = default;
};

// The dark set for exactly "dark", the light set for anything else.
GuideThemeColors guide_theme_colors(const QString &theme);
