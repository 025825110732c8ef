#include "overlay_look.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cctype>

namespace overlay {

namespace {

QString or_default(const QString &value, const char *fallback)
{
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

QString rgba(const std::array<int, 3> &rgb, const char *alpha)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(rgb[0])
        .arg(rgb[1])
        .arg(rgb[2])
        .arg(QLatin1String(alpha));
}

// The accent with an 8-bit alpha in front, the form Qt's style sheets read.
QString with_alpha(const QString &colour, const char *alpha_hex)
{
    QString hex = colour;
    while (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    return QStringLiteral("#%1%2").arg(QLatin1String(alpha_hex), hex);
}

// A button is 26 to 32 px on each side (32 as built). Style sheets count
// min-/max-width and -height without padding and border, so the bounds are
// written less the 3 px padding and 1 px border on both sides; written as the
// whole size they would grow every button to 34 px, past the toolbar's row.
constexpr int BUTTON_MIN = 26;
constexpr int BUTTON_MAX = 32;
constexpr int BUTTON_CHROME = 2 * 3 + 2 * 1;

// The mask last given by apply_rounded_mask, kept on the widget.
const char MASK_KEY[] = "_overlayMaskKey";

} // namespace

QList<QPair<QString, QIcon>> load_toolbar_icons(
    const std::function<QString(const QString &)> &path_of, const QStyle *style, QStringList *log)
{
    struct Spec
    {
        const char *key;
        const char *file;
        QStyle::StandardPixmap fallback;
    };
    static const Spec specs[] = {
        { "play", "fa_play.svg", QStyle::SP_MediaPlay },
        { "pause", "fa_pause.svg", QStyle::SP_MediaPause },
        { "stop", "fa_stop.svg", QStyle::SP_MediaStop },
        { "fullscreen", "fa_expand.svg", QStyle::SP_TitleBarMaxButton },
        { "folder", "fa_folder.svg", QStyle::SP_DirOpenIcon },
        { "audio", "fa_audio.svg", QStyle::SP_DialogOpenButton },
        { "subtitle", "fa_subtitle.svg", QStyle::SP_FileDialogContentsView },
        { "volume", "fa_volume.svg", QStyle::SP_MediaVolume },
        { "muted", "fa_muted.svg", QStyle::SP_MediaVolumeMuted },
        { "camera", "fa_camera.svg", QStyle::SP_DesktopIcon },
        { "info", "fa_info.svg", QStyle::SP_MessageBoxInformation },
        { "prev", "fa_prev.svg", QStyle::SP_ArrowBack },
        { "next", "fa_next.svg", QStyle::SP_ArrowForward },
        { "pip", "fa_pip.svg", QStyle::SP_TitleBarNormalButton },
        { "multiview", "fa_multiview.svg", QStyle::SP_TitleBarMaxButton },
    };
    QList<QPair<QString, QIcon>> out;
    for (const Spec &spec : specs) {
        const QString file = QString::fromLatin1(spec.file);
        const QString path = path_of ? path_of(file) : QString();
        QIcon icon;
        if (!path.isEmpty() && QFileInfo::exists(path))
            icon = QIcon(path);
        // A file that gives no picture counts as missing.
        if (icon.isNull() || icon.pixmap(QSize(16, 16)).isNull()) {
            if (log)
                *log << QStringLiteral("Icon '") + file
                        + QStringLiteral("' missing or invalid, using fallback.");
            icon = style ? style->standardIcon(spec.fallback) : QIcon();
        }
        out.append({ QString::fromLatin1(spec.key), icon });
    }
    return out;
}

std::array<int, 3> hex_to_rgb(const QVariant &color)
{
    const std::array<int, 3> fallback { 34, 34, 34 };
    if (color.typeId() != QMetaType::QString)
        return fallback;
    QString hex = color.toString();
    while (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    if (hex.size() != 6)
        return fallback;
    for (const QChar c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c.unicode() < 128 ? c.unicode() : 0)))
            return fallback;
    }
    return { hex.mid(0, 2).toInt(nullptr, 16), hex.mid(2, 2).toInt(nullptr, 16),
        hex.mid(4, 2).toInt(nullptr, 16) };
}

int toolbar_radius(std::optional<int> height)
{
    if (!height)
        return 4;
    const int h = std::max(1, *height);
    return std::max(4, std::min(h / 8, 6));
}

QString toolbar_stylesheet(const ThemePalette &p, int radius)
{
    const QString bg = or_default(p.bg, DEFAULT_BG);
    const QString panel = or_default(p.panel, DEFAULT_PANEL);
    const QString text = or_default(p.text, DEFAULT_TEXT);
    const QString border = or_default(p.border, DEFAULT_BORDER);
    const QString accent = or_default(p.accent, DEFAULT_ACCENT);
    const QString toolbar_bg = rgba(hex_to_rgb(panel), "0.92");
    const QString control_bg = rgba(hex_to_rgb(bg), "0.9");
    return QStringLiteral(
        "#floatingToolbar { background: %1; border: 1px solid %2; border-radius: %3px; }"
        "#floatingToolbar QPushButton { min-width: %9px; min-height: %9px; "
        "max-width: %10px; max-height: %10px; padding: 3px; border: 1px solid %2; "
        "border-radius: 8px; background: %4; color: %5; }"
        "#floatingToolbar QPushButton:hover { background: %6; border-color: %7; }"
        "#floatingToolbar QPushButton:pressed { background: %8; }"
        "#floatingToolbar QLabel { color: %5; font-weight: 600; }"
        "#floatingToolbar QSlider::groove:horizontal { height: 6px; border-radius: 3px; "
        "background: %2; }"
        "#floatingToolbar QSlider::sub-page:horizontal { background: %7; "
        "border-radius: 3px; }"
        "#floatingToolbar QSlider::add-page:horizontal { background: %4; "
        "border-radius: 3px; }"
        "#floatingToolbar QSlider::handle:horizontal { background: %5; "
        "border: 1px solid %2; width: 12px; height: 12px; margin: -4px 0; "
        "border-radius: 6px; }")
        .arg(toolbar_bg, border, QString::number(radius), control_bg, text,
            with_alpha(accent, "22"), accent, with_alpha(accent, "33"),
            QString::number(BUTTON_MIN - BUTTON_CHROME),
            QString::number(BUTTON_MAX - BUTTON_CHROME));
}

int bar_radius(int height)
{
    return std::max(1, std::max(3, std::min(height / 6, 4)));
}

int fill_radius(int radius)
{
    return std::max(2, radius - 1);
}

int label_radius(int height, std::optional<int> hint_height)
{
    int h = height;
    if (h <= 0)
        h = hint_height.value_or(18);
    return std::max(4, std::min(h / 8, 6));
}

BufferLook buffer_look(const QString &theme, const ThemePalette &palette)
{
    if (theme == QLatin1String("dark"))
        return { QStringLiteral("rgba(255,255,255,0.05)"), QStringLiteral("rgba(255,255,255,0.75)"),
            QStringLiteral("rgba(255,255,255,0.16)"), QStringLiteral("rgba(255,255,255,0.55)"),
            QStringLiteral("#f8f9fb"), QStringLiteral("rgba(0,0,0,0.55)"), QColor(0, 0, 0, 220),
            palette.border.isEmpty() ? QStringLiteral("#3a3c44") : palette.border };
    const QString border = palette.border.isEmpty() ? QStringLiteral("#d9dce3") : palette.border;
    return { QStringLiteral("rgba(0,0,0,0.05)"), border, QStringLiteral("rgba(0,0,0,0.08)"),
        QStringLiteral("rgba(255,255,255,0.85)"), QStringLiteral("#0d1117"),
        QStringLiteral("rgba(255,255,255,0.92)"), QColor(0, 0, 0, 120), border };
}

QString bar_stylesheet(const BufferLook &look, int radius)
{
    return QStringLiteral("background: ") + look.bar_background
        + QStringLiteral(";border: 2px solid ") + look.bar_frame
        + QStringLiteral(";border-radius: ") + QString::number(radius) + QStringLiteral("px;");
}

QString fill_stylesheet(const QString &colour, int radius)
{
    return QStringLiteral("background: ") + colour + QStringLiteral(";border-radius: ")
        + QString::number(radius) + QStringLiteral("px;");
}

QString label_stylesheet(const BufferLook &look, int radius)
{
    return QStringLiteral("color: ") + look.label_text + QStringLiteral(";background: ")
        + look.label_background + QStringLiteral(";border: 1px solid ") + look.label_frame
        + QStringLiteral(";border-radius: ") + QString::number(radius)
        + QStringLiteral("px;padding: 4px 8px;font-size: 13px;font-weight: 600;");
}

QRegion rounded_mask(const QSize &size, int radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size.width() - 1, size.height() - 1), radius, radius);
    return QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill);
}

void apply_rounded_mask(QWidget *widget, int radius)
{
    if (!widget)
        return;
    const QSize size = widget->size();
    if (size.isNull())
        return;
    // The layout runs on nearly every mouse move: an unchanged mask is not made again.
    const QVariant key = QVariant(QRect(QPoint(radius, 0), size));
    if (widget->property(MASK_KEY) == key)
        return;
    widget->setMask(rounded_mask(size, radius));
    widget->setProperty(MASK_KEY, key);
}

} // namespace overlay
