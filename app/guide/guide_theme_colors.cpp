/*
 * Builds one of two fixed colour sets from a theme name, with no state kept between calls.
 */
#include "guide_theme_colors.h"

GuideThemeColors guide_theme_colors(const QString &theme)
{
    if (theme == QLatin1String("dark"))
        return {
            // The values fill GuideThemeColors by position, so their order must be that of its
            // fields. All 21 are strings, so a swapped pair would still compile and merely colour
            // the wrong part, and one left out at the end would leave its field empty.
            QStringLiteral("#1e1f23"),
            QStringLiteral("#3a3c44"),
            QStringLiteral("#2b2d33"),
            QStringLiteral("#3a3c44"),
            QStringLiteral("#f2f4f8"),
            QStringLiteral("#a0a4ab"),
            QStringLiteral("#2b2d33"),
            QStringLiteral("#f2f4f8"),
            QStringLiteral("#3a3c44"),
            QStringLiteral("#8a8e96"),
            QStringLiteral("#2b2d33"),
            QStringLiteral("#3a3c44"),
            QStringLiteral("#dc3545"),
            QStringLiteral("#ff4d5a"),
            QStringLiteral("#ffffff"),
            QStringLiteral("#3d5a80"),
            QStringLiteral("#5a7da8"),
            QStringLiteral("#ffffff"),
            QStringLiteral("#d0d4db"),
            QStringLiteral("rgba(77,163,255,0.2)"),
            QStringLiteral("rgba(77,163,255,0.4)"),
        };
    // The comparison above is case-sensitive, so "Dark" or an empty name ends up here. The order
    // is the same as in the dark set; the three close_ colours are equal in both.
    return {
        QStringLiteral("#f5f7fb"),
        QStringLiteral("#d9dce3"),
        QStringLiteral("#ffffff"),
        QStringLiteral("#d9dce3"),
        QStringLiteral("#1a1c1f"),
        QStringLiteral("#5a5d66"),
        QStringLiteral("#e8eaef"),
        QStringLiteral("#1a1c1f"),
        QStringLiteral("#d9dce3"),
        QStringLiteral("#6b6e75"),
        QStringLiteral("#ffffff"),
        QStringLiteral("#d9dce3"),
        QStringLiteral("#dc3545"),
        QStringLiteral("#ff4d5a"),
        QStringLiteral("#ffffff"),
        QStringLiteral("#cce5ff"),
        QStringLiteral("#99caff"),
        QStringLiteral("#1a1c1f"),
        QStringLiteral("#4a4d54"),
        QStringLiteral("rgba(43,124,255,0.2)"),
        QStringLiteral("rgba(43,124,255,0.4)"),
    };
}
