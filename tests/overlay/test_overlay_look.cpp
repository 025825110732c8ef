// The look of the controls over the video: colour texts, tinted icons, radii,
// the toolbar's style sheet, the buffer bar's two looks, rounded masks and the
// toolbar's icon files with their stand-ins.

#include "overlay_look.h"

#include "app_folders.h"
#include "small_widgets.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace overlay;

class TestOverlayLook : public QObject
{
    Q_OBJECT

private slots:
    void colour_triples()
    {
        const std::array<int, 3> dark { 30, 31, 35 }, fallback { 34, 34, 34 };
        for (const char *text : { "#1e1f23", "#1E1F23", "1e1f23", "##1e1f23" })
            QCOMPARE(hex_to_rgb(QString::fromLatin1(text)), dark);
        for (const char *text : { "#fff", "", "#1e1g23", "#+1e1f2", "# 1e1f2" })
            QCOMPARE(hex_to_rgb(QString::fromLatin1(text)), fallback);
        QCOMPARE(hex_to_rgb(QVariant(42)), fallback);
        QCOMPARE(hex_to_rgb(QVariant()), fallback);
    }

    void tinting()
    {
        QCOMPARE(tint_icon(QIcon(), "#ff0000", QSize(16, 16)).isNull(), true);
        // One half-transparent pixel and one opaque one.
        QImage img(8, 8, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        img.setPixelColor(1, 1, QColor(0, 0, 255, 128));
        img.setPixelColor(2, 2, QColor(0, 255, 0, 255));
        const QIcon base(QPixmap::fromImage(img));
        const QPixmap before = base.pixmap(QSize(8, 8));
        const QIcon tinted = tint_icon(base, "#ff0000", QSize(8, 8));
        const QPixmap out = tinted.pixmap(QSize(8, 8));
        QCOMPARE(out.size(), before.size());
        QCOMPARE(out.devicePixelRatio(), before.devicePixelRatio());
        const QImage o = out.toImage();
        QCOMPARE(o.pixelColor(1, 1).alpha(), 128);
        QCOMPARE(o.pixelColor(1, 1).red(), 255);
        QCOMPARE(o.pixelColor(1, 1).blue(), 0);
        QCOMPARE(o.pixelColor(2, 2), QColor(255, 0, 0));
        QCOMPARE(o.pixelColor(5, 5).alpha(), 0);
        // An icon with no pixmap at the size is handed back as it is.
        QPixmap empty;
        QIcon none;
        none.addPixmap(empty);
        QVERIFY(tint_icon(none, "#ff0000", QSize(8, 8)).isNull());
    }

    void radii()
    {
        QCOMPARE(toolbar_radius(std::nullopt), 4);
        const std::pair<int, int> toolbar[]
            = { { 0, 4 }, { 39, 4 }, { 40, 5 }, { 47, 5 }, { 48, 6 }, { 200, 6 } };
        for (const auto &[h, r] : toolbar)
            QCOMPARE(toolbar_radius(h), r);
        const std::pair<int, int> bars[] = { { 0, 3 }, { 1, 3 }, { 23, 3 }, { 24, 4 }, { 48, 4 } };
        for (const auto &[h, r] : bars) {
            QCOMPARE(bar_radius(h), r);
            QCOMPARE(fill_radius(bar_radius(h)), r - 1 < 2 ? 2 : r - 1);
        }
        QCOMPARE(label_radius(26, std::nullopt), 4);
        QCOMPARE(label_radius(0, 26), 4);
        QCOMPARE(label_radius(0, std::nullopt), 4);
        QCOMPARE(label_radius(40, std::nullopt), 5);
        QCOMPARE(label_radius(48, std::nullopt), 6);
        QCOMPARE(label_radius(0, 48), 6);
    }

    void toolbar_sheet()
    {
        // An empty palette gives the dark look; the hover tint is the accent
        // at alpha 0x22 in Qt's #aarrggbb form.
        const QString dark = toolbar_stylesheet(ThemePalette {}, 5);
        QVERIFY(dark.contains("background: rgba(43, 45, 51, 0.92)"));
        QVERIFY(dark.contains("background: rgba(30, 31, 35, 0.9)"));
        QVERIFY(dark.contains("border-radius: 5px"));
        // Button bounds as the style sheet counts them (content only): 26 to 32 in all.
        QVERIFY(
            dark.contains("min-width: 18px; min-height: 18px; max-width: 24px; max-height: 24px"));
        QVERIFY(
            dark.contains("QPushButton:hover { background: #224da3ff; border-color: #4da3ff; }"));
        QVERIFY(dark.contains("QPushButton:pressed { background: #334da3ff; }"));
        const QString light = toolbar_stylesheet(theme::palette_for("light"), 5);
        QVERIFY(light.contains("rgba(255, 255, 255, 0.92)"));
        QVERIFY(light.contains("rgba(245, 247, 251, 0.9)"));
        QVERIFY(light.contains("#222b7cff"));
        ThemePalette odd = theme::palette_for("dark");
        odd.panel = "red";
        QVERIFY(toolbar_stylesheet(odd, 5).contains("rgba(34, 34, 34, 0.92)"));
    }

    void buffer_looks()
    {
        const ThemePalette light = theme::palette_for("light");
        QCOMPARE(buffer_look("Dark", light).bar_frame, light.border);
        QCOMPARE(buffer_look("dark", light).bar_frame, QStringLiteral("rgba(255,255,255,0.75)"));
        QCOMPARE(buffer_look("light", ThemePalette {}).bar_frame, QStringLiteral("#d9dce3"));
        ThemePalette other = light;
        other.border = "#3a3c44";
        QCOMPARE(buffer_look("light", other).bar_frame, QStringLiteral("#3a3c44"));
        QCOMPARE(buffer_look("dark", light).label_shadow, QColor(0, 0, 0, 220));
        QCOMPARE(bar_stylesheet(buffer_look("dark", light), 4),
            QStringLiteral("background: rgba(255,255,255,0.05);border: 2px solid "
                           "rgba(255,255,255,0.75);border-radius: 4px;"));
        QCOMPARE(label_stylesheet(buffer_look("light", light), 4),
            QStringLiteral("color: #0d1117;background: rgba(255,255,255,0.92);border: 1px solid "
                           "#d9dce3;border-radius: 4px;padding: 4px 8px;font-size: 13px;"
                           "font-weight: 600;"));
        QCOMPARE(buffer_look("dark", ThemePalette {}).label_frame, QStringLiteral("#3a3c44"));
    }

    void masks()
    {
        QWidget w;
        w.resize(100, 24);
        apply_rounded_mask(&w, 4);
        const QRegion mask = w.mask();
        QVERIFY(mask.contains(QPoint(50, 12)));
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(99, 23)));
        // An empty widget keeps its earlier mask.
        w.resize(0, 0);
        apply_rounded_mask(&w, 4);
        QCOMPARE(w.mask(), mask);
    }

    void icon_files_and_stand_ins()
    {
        // Our own files load, each once, in load order.
        QStringList log;
        auto icons = load_toolbar_icons(
            [](const QString &f) { return get_icon_path(f); }, qApp->style(), &log);
        QCOMPARE(icons.size(), 15);
        QVERIFY2(log.isEmpty(), qPrintable(log.join('\n')));
        QCOMPARE(icons.first().first, QStringLiteral("play"));
        QCOMPARE(icons.last().first, QStringLiteral("multiview"));

        // No files, or a file that is no picture: the standard icons, one line each.
        QTemporaryDir dir;
        QFile junk(dir.filePath("fa_play.svg"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an image");
        junk.close();
        log.clear();
        icons = load_toolbar_icons(
            [&dir](const QString &f) { return dir.filePath(f); }, qApp->style(), &log);
        QCOMPARE(log.size(), 15);
        QCOMPARE(
            log.first(), QStringLiteral("Icon 'fa_play.svg' missing or invalid, using fallback."));
        QCOMPARE(log.last(),
            QStringLiteral("Icon 'fa_multiview.svg' missing or invalid, using fallback."));
        for (const auto &[key, icon] : icons)
            QVERIFY2(!icon.isNull(), qPrintable(key));
    }
};

QTEST_MAIN(TestOverlayLook)
#include "test_overlay_look.moc"
