// The light and dark themes and the application style sheet.

#include "small_widgets.h"
#include "theme.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace theme;

namespace {

QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void normalising_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dark") << "dark"
                              << "dark";
        QTest::newRow("light") << "light"
                               << "light";
        QTest::newRow("Dark") << "Dark"
                              << "light";
        QTest::newRow("blue") << "blue"
                              << "light";
        QTest::newRow("empty") << ""
                               << "light";
        QTest::newRow("null") << QString() << "light";
    }
    void normalising()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(normalize_theme(input), expected);
    }

    void palettes_and_components()
    {
        const ThemePalette dark = palette_for(QStringLiteral("dark"));
        QCOMPARE(dark,
            (ThemePalette {
                "#1e1f23", "#2b2d33", "#f2f4f8", "#c7c9cf", "#4da3ff", "#3a3c44", "#2f3340" }));
        QCOMPARE(palette_for(QStringLiteral("Dark")).bg, QStringLiteral("#f5f7fb"));
        QCOMPARE(_rgb_of(QStringLiteral("#2b7cff")), QStringLiteral("43, 124, 255"));
        QCOMPARE(_rgb_of(QStringLiteral("4da3ff")), QStringLiteral("77, 163, 255"));
        QCOMPARE(stop_rgb_for(QStringLiteral("dark")), QStringLiteral("255, 107, 107"));
        QCOMPARE(stop_rgb_for(QStringLiteral("light")), QStringLiteral("229, 72, 77"));
    }

    void style_sheet_content()
    {
        const QString dark = application_stylesheet(QStringLiteral("dark"));
        const QString progress = progress_bar_stylesheet(palette_for("dark"), "dark");
        QVERIFY(dark.endsWith(progress));
        QVERIFY(dark.startsWith(QStringLiteral("QWidget { background-color: #1e1f23; "
                                               "color: #f2f4f8; font-size: 14px; }")));
        QVERIFY(dark.contains(QStringLiteral("#reloadPlaylistButton[busy=\"true\"] { "
                                             "background: rgba(255, 107, 107, 0.16); "
                                             "border: 1px solid rgba(255, 107, 107, 0.32); }")));
        // Selection tints carry their alpha in Qt's #aarrggbb form.
        QVERIFY(dark.contains(QStringLiteral("QMenu::item:selected { background: #224da3ff;")));
        QVERIFY(dark.contains(QStringLiteral("#playlistNameLabel:hover { background: "
                                             "rgba(77, 163, 255, 0.15)")));
        // The disabled rule comes after the rules it overrides.
        QVERIFY(dark.indexOf(QStringLiteral("QMenu::item:disabled"))
            > dark.indexOf(QStringLiteral("QPushButton:hover")));

        // An empty palette falls back to the theme's own colours.
        const QString fallback = progress_bar_stylesheet(ThemePalette {}, QStringLiteral("dark"));
        QVERIFY(fallback.contains(QStringLiteral("background-color: #2f3340; "
                                                 "border: 1px solid #3a3c44;")));
        QVERIFY(fallback.contains(QStringLiteral("::chunk { background-color: #2b7cff;")));
    }

    void switching_restyles_open_widgets()
    {
        QWidget window;
        auto *label = new QLabel(QStringLiteral("Now playing"), &window);
        auto *button = new QPushButton(QStringLiteral("Reload"), &window);
        button->setObjectName(QStringLiteral("playlistNameLabel"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QSignalSpy applied(ThemeNotifier::instance(), &ThemeNotifier::themeApplied);
        ThemePalette palette;
        QVERIFY(apply_application_theme(QStringLiteral("light"), palette));
        QCOMPARE(palette, palette_for("light"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor("#1a1c1f"));

        QVERIFY(apply_application_theme(QStringLiteral("dark"), palette));
        QCOMPARE(palette, palette_for("dark"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor("#f2f4f8"));
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor("#f2f4f8"));
        QCOMPARE(qApp->styleSheet(), application_stylesheet("dark"));

        // Qt reports a sheet it cannot parse only as a warning while polishing.
        g_warnings.clear();
        QtMessageHandler previous = qInstallMessageHandler(collect);
        for (const char *name : { "light", "dark" }) {
            apply_application_theme(QString::fromLatin1(name), palette);
            window.grab();
        }
        qInstallMessageHandler(previous);
        QVERIFY2(g_warnings.filter(QStringLiteral("stylesheet")).isEmpty(),
            qPrintable(g_warnings.join(QLatin1Char('\n'))));

        // The same theme again is applied again.
        QVERIFY(apply_application_theme(QStringLiteral("dark"), palette));
        QCOMPARE(applied.count(), 5);
        QCOMPARE(applied.last().at(0).toString(), QStringLiteral("dark"));
    }

    // Under the application sheet a label is drawn as text on its parent's
    // ground, while the widgets the sheet frames keep their border.
    void labels_have_no_frame()
    {
        for (const char *name : { "light", "dark" }) {
            ThemePalette palette;
            QVERIFY(apply_application_theme(QString::fromLatin1(name), palette));
            QDialog dialog;
            dialog.resize(300, 200);
            auto *plain = new QLabel(QStringLiteral("Name:"), &dialog);
            auto *empty = new QLabel(&dialog);
            auto *age = new QLabel(QStringLiteral("Updated just now"), &dialog);
            age->setObjectName(QStringLiteral("playlistAgeLabel"));
            auto *field = new QLineEdit(&dialog);
            const QList<QWidget *> widgets { plain, empty, age, field };
            for (int i = 0; i < widgets.size(); ++i)
                widgets[i]->setGeometry(20, 20 + 40 * i, 200, 30);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QImage shot = dialog.grab().toImage();
            const QColor ground(palette.panel);
            QCOMPARE(shot.pixelColor(10, 10), ground);
            for (QLabel *label : { plain, empty, age }) {
                const QRect r = label->geometry();
                // The edges, where a frame would be drawn.
                for (const QPoint at :
                    { QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y()),
                        QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom()) })
                    QVERIFY2(shot.pixelColor(at) == ground,
                        qPrintable(QStringLiteral("%1 %2 at %3,%4")
                                       .arg(QLatin1String(name), label->text())
                                       .arg(at.x())
                                       .arg(at.y())));
            }
            const QRect f = field->geometry();
            QCOMPARE(shot.pixelColor(f.left(), f.center().y()), QColor(palette.border));
        }
    }

    // In the channel list the row with the keyboard focus, not selected,
    // looks like any other: no frame around its text as around an editor.
    void focused_row_has_no_edit_frame()
    {
        for (const char *name : { "light", "dark" }) {
            ThemePalette palette;
            QVERIFY(apply_application_theme(QString::fromLatin1(name), palette));
            QListWidget list;
            list.setItemDelegate(new EpgItemDelegate(&list));
            list.resize(300, 200);
            list.addItems({ QStringLiteral("News"), QStringLiteral("Sport") });
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            list.activateWindow();
            list.setFocus();
            list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
            QTRY_VERIFY(list.hasFocus());
            const QImage focused
                = list.viewport()->grab(list.visualItemRect(list.item(0))).toImage();
            const QImage plain = list.viewport()->grab(list.visualItemRect(list.item(1))).toImage();
            // Away from the words, the two rows are the same ground.
            for (int x : { 1, focused.width() - 2 })
                for (int y = 0; y < focused.height(); ++y)
                    QVERIFY2(focused.pixelColor(x, y) == plain.pixelColor(x, y),
                        qPrintable(
                            QStringLiteral("%1 at %2,%3").arg(QLatin1String(name)).arg(x).arg(y)));
        }
    }
};

QTEST_MAIN(TestTheme)
#include "test_theme.moc"
