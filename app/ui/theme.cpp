#include "theme.h"

#include "paths.h"

#include <QApplication>
#include <QStringList>

namespace theme {

namespace {

const ThemePalette LIGHT_PALETTE { "#f5f7fb", "#ffffff", "#1a1c1f", "#5a5d66", "#2b7cff", "#d9dce3",
    "#dfe7f6" };
const ThemePalette DARK_PALETTE { "#1e1f23", "#2b2d33", "#f2f4f8", "#c7c9cf", "#4da3ff", "#3a3c44",
    "#2f3340" };
const char LIGHT_STOP_RGB[] = "229, 72, 77";
const char DARK_STOP_RGB[] = "255, 107, 107";

QString rgba(const QString &rgb, const char *alpha)
{
    return QStringLiteral("rgba(%1, %2)").arg(rgb, QLatin1String(alpha));
}

// The accent with an 8-bit alpha, as Qt style sheets read "#aarrggbb".
QString accent_alpha(const QString &accent, const char *alpha_hex)
{
    QString hex = accent;
    while (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    return QStringLiteral("#%1%2").arg(QLatin1String(alpha_hex), hex);
}

} // namespace

QString normalize_theme(const QString &theme)
{
    return theme == QLatin1String(DARK) ? QString::fromLatin1(DARK) : QString::fromLatin1(LIGHT);
}

bool is_dark(const QString &theme)
{
    return theme == QLatin1String(DARK);
}

ThemePalette palette_for(const QString &theme)
{
    return is_dark(theme) ? DARK_PALETTE : LIGHT_PALETTE;
}

QString stop_rgb_for(const QString &theme)
{
    return QString::fromLatin1(is_dark(theme) ? DARK_STOP_RGB : LIGHT_STOP_RGB);
}

QString _rgb_of(const QString &hex_colour)
{
    QString hex = hex_colour;
    while (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    QStringList parts;
    for (int i = 0; i < 6; i += 2)
        parts << QString::number(hex.mid(i, 2).toInt(nullptr, 16));
    return parts.join(QStringLiteral(", "));
}

ProgressBarColours progress_bar_colours(const ThemePalette &palette, const QString &theme)
{
    const bool dark = is_dark(theme);
    ProgressBarColours c;
    c.chunk = palette.accent.isEmpty() ? QStringLiteral("#2b7cff") : palette.accent;
    c.border = !palette.border.isEmpty() ? palette.border
        : dark                           ? QStringLiteral("#3a3c44")
                                         : QStringLiteral("#d9dce3");
    c.track = !palette.progress_track.isEmpty() ? palette.progress_track
        : dark                                  ? QStringLiteral("#2f3340")
                                                : QStringLiteral("#dfe7f6");
    return c;
}

QString progress_bar_stylesheet(const ThemePalette &palette, const QString &theme)
{
    const ProgressBarColours c = progress_bar_colours(palette, theme);
    return QStringLiteral("QProgressBar { background-color: %1; border: 1px solid %2; "
                          "border-radius: %3px; text-align: center; height: 10px; }\n"
                          "QProgressBar::chunk { background-color: %4; border-radius: %3px; }\n")
        .arg(c.track, c.border, QString::number(PROGRESS_RADIUS_PX), c.chunk);
}

QString application_stylesheet(const QString &theme)
{
    const ThemePalette p = palette_for(theme);
    const QString accent_rgb = _rgb_of(p.accent);
    const QString stop_rgb = stop_rgb_for(theme);
    const QString accent_soft = rgba(accent_rgb, "0.15");
    const QString accent_medium = rgba(accent_rgb, "0.30");
    const QString accent_ring = rgba(accent_rgb, "0.45");
    const QString stop_soft = rgba(stop_rgb, "0.16");
    const QString stop_ring = rgba(stop_rgb, "0.32");
    const QString stop_edge = rgba(stop_rgb, "0.60");
    const QString tint_22 = accent_alpha(p.accent, "22");
    const QString tint_33 = accent_alpha(p.accent, "33");
    const QString tint_66 = accent_alpha(p.accent, "66");
    const QString radius = QStringLiteral("%1px").arg(RADIUS_PX);
    const QString subtext_rgb = _rgb_of(p.subtext);
    const QString field_off = rgba(subtext_rgb, "0.14");
    const QString scroll_handle = rgba(subtext_rgb, "0.45");
    const QString scroll_handle_hover = rgba(subtext_rgb, "0.70");

    // Later rules win over earlier ones of equal specificity: keep the order.
    QString css;
    auto rule = [&css](const QString &selector, const QString &body) {
        css += selector + QStringLiteral(" { ") + body + QStringLiteral(" }\n");
    };
    const QString black_box
        = QStringLiteral("background-color: black; border: none; margin: 0; padding: 0;");
    const QString fullscreen_main = QStringLiteral("QMainWindow[fullscreenMode=\"true\"]");

    rule("QWidget",
        QStringLiteral("background-color: %1; color: %2; font-size: 14px;").arg(p.bg, p.text));
    rule("QMenuBar",
        QStringLiteral("background-color: %1; border: 1px solid %2;").arg(p.panel, p.border));
    rule("QMenuBar::item", "padding: 6px 12px; background: transparent;");
    rule("QMenuBar::item:selected",
        QStringLiteral("background: %1; border-radius: %2;").arg(tint_22, radius));
    rule("QMenu",
        QStringLiteral("background-color: %1; border: 1px solid %2;").arg(p.panel, p.border));
    rule("QMenu::item", "padding: 6px 14px; background: transparent;");
    rule("QMenu::item:selected",
        QStringLiteral("background: %1; border-radius: %2;").arg(tint_22, radius));
    rule("QPushButton, QLineEdit, QListWidget, QDialog, QComboBox, QTextBrowser, QFrame",
        QStringLiteral("background-color: %1; border: 1px solid %2; border-radius: %3;")
            .arg(p.panel, p.border, radius));
    rule(fullscreen_main, black_box);
    rule(QStringLiteral("#videoContainer, #videoPage, #rightContainer, #videoStack, ")
            + fullscreen_main,
        black_box);
    rule("QSplitter, QSplitter::handle", "background: black; border: none;");
    rule("QSplitter", QStringLiteral("border: none; background: %1; border-radius: 0;").arg(p.bg));
    // Black is the main window's divider beside the video; in a dialog (the
    // file dialog's) a divider is of the dialog's own colour.
    rule("QDialog QSplitter::handle", QStringLiteral("background: %1;").arg(p.panel));
    rule("QPushButton", "padding: 6px 12px;");
    rule("QPushButton:hover", QStringLiteral("border-color: %1;").arg(p.accent));
    // One drop-down arrow for every combo box and every button that opens a
    // menu (the sidebar's scope and sort buttons stand beside combo boxes):
    // the style draws the two differently, and under the sheet's frame the
    // combo box's arrow sits in a sunken box of its own.
    rule("QComboBox", "padding: 4px 8px;");
    rule("QComboBox::drop-down",
        "subcontrol-origin: padding; subcontrol-position: center right; width: 18px; "
        "border: none; background: transparent;");
    rule("QComboBox::down-arrow, QPushButton::menu-indicator",
        QStringLiteral("image: url(\"%1\"); width: 12px; height: 12px;")
            .arg(platform::get_icon_path(QStringLiteral("arrow_down_%1.svg")
                                             .arg(QLatin1String(is_dark(theme) ? DARK : LIGHT)))));
    rule("QPushButton::menu-indicator",
        "subcontrol-origin: padding; subcontrol-position: center right; right: 3px;");
    rule("QLineEdit", "padding: 6px 10px;");
    // A rule that draws nothing keeps an item with the style's own layout,
    // which leaves the padding out; the transparent border makes every row
    // laid out as the selected one is, so a selected row does not move.
    rule("QListWidget::item", "padding: 6px; border: 1px solid transparent;");
    rule("QListWidget::item:selected",
        QStringLiteral("background: %1; color: %2; border-radius: %3; border: 1px solid %4;")
            .arg(tint_33, p.text, radius, tint_66));
    // No row of a list is edited in place: the selection tells the current
    // row, a focus frame round its text would read as an editor's.
    rule("QAbstractItemView", "outline: 0;");
    // A field that counts is a field like the others.
    rule("QAbstractSpinBox", QStringLiteral("background-color: %1;").arg(p.panel));
    // A check box, a radio button and a row of them sit on the ground of what
    // holds them (a dialog, a group), not on a band of the window's colour.
    rule(QStringLiteral("QCheckBox, QRadioButton, *[%1=\"true\"]")
             .arg(QLatin1String(FORM_ROW_PROPERTY)),
        "background: transparent;");
    // The frame row above names QFrame, and a type selector matches its
    // subclasses too: a label would read as a field or a button. The rows
    // that name a label give it what it needs.
    rule("QLabel", QStringLiteral("color: %1; background: transparent; border: none;").arg(p.text));
    rule("#statusLabel",
        QStringLiteral("background: transparent; color: %1; padding: 4px 8px; "
                       "border-radius: %2;")
            .arg(p.accent, radius));
    rule("#playlistNameLabel",
        QStringLiteral("color: %1; font-weight: bold; background: %2; border: 1px solid %3; "
                       "padding: 5px 10px; text-align: left; border-radius: %4;")
            .arg(p.text, p.panel, p.border, radius));
    rule("#playlistNameLabel:hover",
        QStringLiteral("background: %1; border: 1px solid %2;").arg(accent_soft, accent_ring));
    rule("#playlistNameLabel:pressed",
        QStringLiteral("background: %1; border: 1px solid %2;").arg(accent_medium, accent_ring));
    rule("#playlistAgeLabel", QStringLiteral("color: %1;").arg(p.subtext));
    rule(QStringLiteral("QLabel[%1=\"true\"]").arg(QLatin1String(HINT_PROPERTY)),
        QStringLiteral("color: %1; font-size: 11px;").arg(p.subtext));
    rule("#reloadPlaylistButton",
        "background: transparent; border: 1px solid transparent; "
        "padding: 0px; border-radius: 14px;");
    rule("#reloadPlaylistButton:hover",
        QStringLiteral("background: %1; border: 1px solid %2;").arg(accent_soft, accent_ring));
    rule("#reloadPlaylistButton:pressed",
        QStringLiteral("background: %1; border: 1px solid %2;").arg(accent_medium, accent_ring));
    rule("#reloadPlaylistButton[busy=\"true\"]",
        QStringLiteral("background: %1; border: 1px solid %2;").arg(stop_soft, stop_ring));
    rule("#reloadPlaylistButton[busy=\"true\"]:hover",
        QStringLiteral("background: %1; border: 1px solid %2;").arg(stop_ring, stop_edge));
    // The system's standard button icons are drawn for a light ground and
    // vanish on the dark one; the words say it all in both themes.
    rule("QDialogButtonBox", "dialogbuttonbox-buttons-have-icons: 0;");
    rule("QMenu::item:disabled, QPushButton:disabled, QAction:disabled",
        QStringLiteral("color: %1; background: transparent;").arg(p.subtext));
    // A field that is off is greyed, in both themes: white like an editable
    // one, it takes clicks that go nowhere and typing that lands elsewhere.
    rule("QLineEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled",
        QStringLiteral("background-color: %1; color: %2;").arg(field_off, p.subtext));
    rule("QCheckBox:disabled, QRadioButton:disabled, QGroupBox:disabled",
        QStringLiteral("color: %1;").arg(p.subtext));
    // Fusion draws indicator frames from the window colour, which vanishes on
    // the dark background: the sheet draws them in the theme's own colours.
    const QString boxes = QStringLiteral("QCheckBox::indicator, QGroupBox::indicator");
    const QString all = boxes + QStringLiteral(", QRadioButton::indicator");
    rule(all,
        QStringLiteral("width: 14px; height: 14px; border: 1px solid %1; background-color: %2;")
            .arg(p.subtext, p.panel));
    rule(boxes, "border-radius: 3px;");
    rule("QRadioButton::indicator", "border-radius: 8px;");
    rule(QStringLiteral("QCheckBox::indicator:hover, QRadioButton::indicator:hover"),
        QStringLiteral("border-color: %1;").arg(p.accent));
    rule(QStringLiteral("QCheckBox::indicator:checked, QGroupBox::indicator:checked"),
        QStringLiteral("background-color: %1; border-color: %1; image: url(\"%2\");")
            .arg(p.accent, platform::get_icon_path(QStringLiteral("check.svg"))));
    const auto radio_dot = [](const QString &dot, const QString &ground) {
        return QStringLiteral("border-color: %1; background-color: qradialgradient(cx: 0.5, "
                              "cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 %1, "
                              "stop: 0.45 %1, stop: 0.55 %2, stop: 1 %2);")
            .arg(dot, ground);
    };
    rule("QRadioButton::indicator:checked", radio_dot(p.accent, p.panel));
    rule(QStringLiteral("QCheckBox::indicator:unchecked:disabled, "
                        "QRadioButton::indicator:unchecked:disabled"),
        QStringLiteral("border-color: %1; background-color: %2;").arg(p.border, p.bg));
    rule("QCheckBox::indicator:checked:disabled",
        QStringLiteral("background-color: %1; border-color: %1;").arg(p.subtext));
    rule("QRadioButton::indicator:checked:disabled", radio_dot(p.subtext, p.bg));

    // Fusion draws scroll bars from the system palette, with light edges that
    // glare on the dark ground: a plain handle in the theme's colours, on the
    // ground of what scrolls.
    rule("QScrollBar", "background: transparent; border: none; margin: 0;");
    rule("QScrollBar:vertical", "width: 12px;");
    rule("QScrollBar:horizontal", "height: 12px;");
    rule("QScrollBar::handle",
        QStringLiteral("background: %1; border: none; border-radius: 4px; margin: 2px;")
            .arg(scroll_handle));
    rule("QScrollBar::handle:vertical", "min-height: 28px;");
    rule("QScrollBar::handle:horizontal", "min-width: 28px;");
    rule("QScrollBar::handle:hover, QScrollBar::handle:pressed",
        QStringLiteral("background: %1;").arg(scroll_handle_hover));
    rule("QScrollBar::add-line, QScrollBar::sub-line",
        "width: 0; height: 0; border: none; background: none;");
    rule("QScrollBar::add-page, QScrollBar::sub-page", "background: none;");

    return css + progress_bar_stylesheet(p, theme);
}

bool apply_application_theme(const QString &theme, ThemePalette &palette)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return false;
    palette = palette_for(theme);
    // Setting a sheet polishes every widget again; the same sheet changes
    // nothing (an import re-applies the theme it already has).
    const QString sheet = application_stylesheet(theme);
    if (app->styleSheet() != sheet)
        app->setStyleSheet(sheet);
    emit ThemeNotifier::instance()->themeApplied(normalize_theme(theme), palette);
    return true;
}

ThemeNotifier *ThemeNotifier::instance()
{
    static ThemeNotifier *notifier = new ThemeNotifier;
    return notifier;
}

} // namespace theme
