// The light and dark themes and the application style sheet, and how the
// real window's lists and dialogs look under them: pixels where the fault
// is a pixel, texts where it is a text.

#include "main_window.h"

#include "channels/channel_list_controller.h"
#include "config_json.h"
#include "mpv_widget.h"
#include "playlist_manager_dialog.h"
#include "preferences_dialog.h"
#include "prefs_controller.h"
#include "prompts.h"
#include "small_widgets.h"
#include "source_dialogs.h"
#include "source_rules.h"
#include "stream_info_dialog.h"
#include "temp_home.h"
#include "theme.h"
#include "theme_controller.h"
#include "when_modal.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>

#include <cmath>
#include <functional>
#include <memory>

using namespace theme;

namespace {

// A Qt message handler is a plain function and cannot capture anything, so the collected texts
// have to be global.
QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Messages of other types are dropped while this handler is installed.
    if (type == QtWarningMsg)
        g_warnings << message;
}

// Saved both as the playlist's own user agent and as the default one, so that the fields in two
// dialogs receive a text longer than they can show.
const char LONG_AGENT[] = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                          "Chrome/120.0 Safari/537.36";

// Modal dialogs of our own are shown, handed to `on_dialog`, then answered
// as rejected.
struct LookingPrompts : Prompts
{
    // May be empty; a dialog is then only shown and rejected.
    std::function<void(QDialog *)> on_dialog;
    // There is no nested `exec` loop: the callback runs to its end on the shown dialog, and the
    // caller then sees a cancelled dialog. If the window is never exposed the callback is skipped,
    // which `in_preferences` notices through its `seen` flag.
    int exec_dialog(QDialog *dialog) override
    {
        dialog->show();
        if (QTest::qWaitForWindowExposed(dialog) && on_dialog)
            on_dialog(dialog);
        return QDialog::Rejected;
    }
};

// Relative luminance contrast of two colours (WCAG).
double contrast(const QColor &a, const QColor &b)
{
    // Each channel is made linear before weighting. The weights add up to 1, so white gives 1 and
    // black gives 0.
    const auto lum = [](const QColor &c) {
        const auto ch = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const double x = lum(a), y = lum(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. Black and
    // white give 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// `p` is in the coordinates of `w`, and `in` has to be an ancestor of `w`, as `mapTo` requires.
// The result can index a grab of `in` directly.
QPoint at(QWidget *w, QWidget *in, QPoint p)
{
    return w->mapTo(in, p);
}

// Left edge of the first pixel in the row band that is not `ground`.
int first_ink(const QImage &image, const QRect &band, const QColor &ground)
{
    // Columns are the outer loop, so the first hit is the leftmost ink at any height. A band of
    // pure ground gives -1, which callers must rule out before comparing two results.
    for (int x = band.left(); x <= band.right(); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (image.pixelColor(x, y) != ground)
                return x;
    return -1;
}

} // namespace

// The slots share one main window, built in `initTestCase`, and run in the order they are
// declared. The application style sheet is global as well, so a test that depends on a theme sets
// it first and does not rely on what an earlier one left behind.
class TestTheme : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home;
    std::unique_ptr<MainWindow> window;
    // Installed by address for the whole run, so `cleanupTestCase` has to uninstall it before this
    // object goes away.
    LookingPrompts prompts;

    void use_theme(const QString &name)
    {
        // A failed check in a helper returns from the helper only; the calling test goes on but is
        // marked as failed.
        window->_theme->set_theme(name);
        QCOMPARE(window->_theme->name, name);
    }

    // Runs `fn` on Manage Playlists while it is open.
    void in_manager(std::function<void(dialogs::PlaylistManagerDialog *)> fn)
    {
        // The callback is registered before the manager opens and has to run before
        // `show_playlist_manager` returns, since it refers to locals of this function. The flag
        // turns a dialog that never appeared into a failure instead of a silent pass.
        bool seen = false;
        when_modal("Manage Playlists", [&](QDialog *d) {
            seen = true;
            fn(qobject_cast<dialogs::PlaylistManagerDialog *>(d));
        });
        window->_source_dialogs->show_playlist_manager();
        QVERIFY(seen);
    }

    // Runs `fn` on a form the manager opens with `open`.
    void in_form(const QString &title, std::function<void(dialogs::PlaylistManagerDialog *)> open,
        std::function<void(QDialog *)> fn)
    {
        in_manager([&](dialogs::PlaylistManagerDialog *m) {
            // Row 0 is "My TV", the one playlist that `initTestCase` saves. Editing works on the
            // current row, so it has to be set before `open` runs.
            m->playlist_list->setCurrentRow(0);
            // Separate from the flag in `in_manager`: that one proves that the manager opened,
            // this one that the form did.
            bool seen = false;
            when_modal(title, [&](QDialog *d) {
                seen = true;
                // Callers grab pixels and read geometry, so the form has to be on screen before
                // `fn` sees it.
                QVERIFY(QTest::qWaitForWindowExposed(d));
                fn(d);
            });
            open(m);
            QVERIFY(seen);
        });
    }

    void in_preferences(int tab, std::function<void(prefs::PreferencesDialog *)> fn)
    {
        bool seen = false;
        // Preferences arrives through the installed prompts, not through `when_modal`, so the
        // callback is hung on `prompts`. Dialogs of another class are passed over and leave `seen`
        // false.
        prompts.on_dialog = [&](QDialog *d) {
            auto *p = qobject_cast<prefs::PreferencesDialog *>(d);
            if (!p)
                return;
            seen = true;
            // The page is chosen before `fn` runs, so the widgets it measures or grabs are on the
            // visible page.
            p->tabs->setCurrentIndex(tab);
            fn(p);
        };
        window->_prefs->show_preferences();
        // The callback holds references to `seen`, `tab` and `fn`, so it must not outlive this
        // call.
        prompts.on_dialog = nullptr;
        QVERIFY(seen);
    }

private slots:
    void initTestCase()
    {
        // The order matters: the temporary home and its settings have to exist before the window
        // is built, because the checks further down expect the window's dialogs to be filled from
        // them. The prompts are installed before the window too, so they also catch a dialog
        // raised while it starts.
        home = std::make_unique<TempHome>();
        settings::Json doc = settings::Json::object();
        // The playlist's URL points at the loopback interface, so loading it does not depend on a
        // network.
        doc["savedPlaylists"]["My TV"]
            = { { "mode", "url" }, { "value", "http://127.0.0.1:9/a.m3u" },
                  { "userAgent", { { "enabled", true }, { "value", LONG_AGENT } } } };
        doc["defaultPlaylistUserAgent"] = LONG_AGENT;
        QVERIFY(home->write_settings(QByteArray::fromStdString(doc.dump())));
        Prompts::install(&prompts);
        window = std::make_unique<MainWindow>();
        window->resize(1000, 640);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase()
    {
        // Qt Test runs this slot even when `initTestCase` stopped early, and the window may then
        // not exist. The video widget is cleaned up while the window is still whole, and the
        // prompts stay installed until the window is gone.
        if (window)
            window->videoWidget->cleanup();
        window.reset();
        Prompts::install(nullptr);
    }

    // Qt Test finds this table by the `_data` suffix and runs `normalising` once per row. The
    // match is exact: "dark" stays dark, while "Dark", an unknown name, an empty and a null string
    // all become "light".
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
        // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
        // commas inside the braces.
        QCOMPARE(dark,
            (ThemePalette {
                "#1e1f23", "#2b2d33", "#f2f4f8", "#c7c9cf", "#4da3ff", "#3a3c44", "#2f3340" }));
        // `palette_for` normalises the name itself, so "Dark" with a capital gets the light
        // background.
        QCOMPARE(palette_for(QStringLiteral("Dark")).bg, QStringLiteral("#f5f7fb"));
        // Each pair of hex digits becomes one decimal number: 2b is 43, 7c is 124 and ff is 255.
        // The next line shows that the leading # may be left out.
        QCOMPARE(_rgb_of(QStringLiteral("#2b7cff")), QStringLiteral("43, 124, 255"));
        QCOMPARE(_rgb_of(QStringLiteral("4da3ff")), QStringLiteral("77, 163, 255"));
        // Bare numbers without `rgb()` around them, so that the sheet can put them inside
        // `rgba(...)` with an alpha of its own.
        QCOMPARE(stop_rgb_for(QStringLiteral("dark")), QStringLiteral("255, 107, 107"));
        QCOMPARE(stop_rgb_for(QStringLiteral("light")), QStringLiteral("229, 72, 77"));
    }

    void style_sheet_content()
    {
        const QString dark = application_stylesheet(QStringLiteral("dark"));
        const QString progress = progress_bar_stylesheet(palette_for("dark"), "dark");
        QVERIFY(dark.endsWith(progress));
        // The general `QWidget` rule has to stand first: between rules of equal weight the later
        // one wins, so the specific rules can override it.
        QVERIFY(dark.startsWith(QStringLiteral("QWidget { background-color: #1e1f23; "
                                               "color: #f2f4f8; font-size: 14px; }")));
        // The dark theme's stop colour appears at two strengths, 0.16 for the fill and 0.32 for
        // the border.
        QVERIFY(dark.contains(QStringLiteral("#reloadPlaylistButton[busy=\"true\"] { "
                                             "background: rgba(255, 107, 107, 0.16); "
                                             "border: 1px solid rgba(255, 107, 107, 0.32); }")));
        // Selection tints carry their alpha in Qt's #aarrggbb form.
        QVERIFY(dark.contains(QStringLiteral("QMenu::item:selected { background: #224da3ff;")));
        // The accent #4da3ff again, written as 77, 163, 255 with a decimal alpha. In the menu rule
        // above the alpha is the leading hex pair: 22 is 34 of 255, about 0.13.
        QVERIFY(dark.contains(QStringLiteral("#playlistNameLabel:hover { background: "
                                             "rgba(77, 163, 255, 0.15)")));
        // The disabled rule comes after the rules it overrides.
        QVERIFY(dark.indexOf(QStringLiteral("QMenu::item:disabled"))
            > dark.indexOf(QStringLiteral("QPushButton:hover")));

        // An empty palette falls back to the theme's own colours.
        const QString fallback = progress_bar_stylesheet(ThemePalette {}, QStringLiteral("dark"));
        // A default palette holds only empty strings. The two colours expected here are the last
        // two of the dark palette checked in `palettes_and_components`.
        QVERIFY(fallback.contains(QStringLiteral("background-color: #2f3340; "
                                                 "border: 1px solid #3a3c44;")));
        QVERIFY(fallback.contains(QStringLiteral("::chunk { background-color: #2b7cff;")));
    }

    // The sidebar's Sort button opens a menu beside combo boxes: in both
    // themes its arrow is a combo box's arrow, of the same size at the same
    // place from the right edge.
    void menu_buttons_and_combo_boxes_share_one_arrow()
    {
        for (const char *theme : { "light", "dark" }) {
            use_theme(theme);
            QPushButton *button = window->sortButton;
            QComboBox combo(window.get());
            combo.addItem(QStringLiteral("Sort"));
            // With equal sizes, both grabs are searched over the same area and the two boxes can
            // be compared directly.
            combo.setFixedSize(button->size());
            combo.show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            const QColor ground(window->_theme->palette.panel);
            // Where the drawing differs from the ground in the right-hand
            // quarter, inside the frame.
            const auto arrow = [&ground](QWidget *w) {
                const QImage shot = w->grab().toImage();
                QRect box;
                for (int y = 3; y < shot.height() - 3; ++y) {
                    for (int x = shot.width() * 3 / 4; x < shot.width() - 3; ++x) {
                        const QColor c = shot.pixelColor(x, y);
                        // Only a clear difference in lightness counts, so faint shading does not
                        // widen the box. Uniting one-pixel rectangles leaves the smallest
                        // rectangle around the arrow.
                        if (std::abs(c.lightness() - ground.lightness()) > 60)
                            box |= QRect(x, y, 1, 1);
                    }
                }
                // The left edge is given relative to the right edge of the widget: in a widget 100
                // px wide, an arrow starting at 85 gives -15.
                return QRect(box.left() - shot.width(), box.top(), box.width(), box.height());
            };
            const QRect of_button = arrow(button);
            const QRect of_combo = arrow(&combo);
            // Two empty boxes could compare equal as well, so the button's box must also be shown
            // to hold something.
            QVERIFY2(!of_button.isEmpty() && of_button == of_combo,
                qPrintable(QStringLiteral("%1: button %2,%3 %4x%5, combo %6,%7 %8x%9")
                               .arg(QLatin1String(theme))
                               .arg(of_button.x())
                               .arg(of_button.y())
                               .arg(of_button.width())
                               .arg(of_button.height())
                               .arg(of_combo.x())
                               .arg(of_combo.y())
                               .arg(of_combo.width())
                               .arg(of_combo.height())));
        }
        use_theme("light");
    }

    void switching_restyles_open_widgets()
    {
        // This local hides the member of the same name: the test needs a plain window that only
        // the application sheet styles.
        QWidget window;
        auto *label = new QLabel(QStringLiteral("Now playing"), &window);
        auto *button = new QPushButton(QStringLiteral("Reload"), &window);
        // A `#name` selector matches by object name whatever the class, so the sheet's rules for
        // this id are exercised on the button.
        button->setObjectName(QStringLiteral("playlistNameLabel"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Created before the first switch, so that the count at the end covers every application
        // in this test.
        QSignalSpy applied(ThemeNotifier::instance(), &ThemeNotifier::themeApplied);
        ThemePalette palette;
        QVERIFY(apply_application_theme(QStringLiteral("light"), palette));
        QCOMPARE(palette, palette_for("light"));
        // Read directly after the call, with no event loop turn between, so open widgets have to
        // be restyled by the time the function returns.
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
            // Grabbing makes the window paint itself, so its widgets are polished under the new
            // sheet while the handler is listening.
            window.grab();
        }
        // The old handler is put back before the check, because a failing check leaves the
        // function at once.
        qInstallMessageHandler(previous);
        // Only warnings that mention a style sheet fail the test, but the failure message lists
        // all that were collected.
        QVERIFY2(g_warnings.filter(QStringLiteral("stylesheet")).isEmpty(),
            qPrintable(g_warnings.join(QLatin1Char('\n'))));

        // The same theme again is applied again.
        QVERIFY(apply_application_theme(QStringLiteral("dark"), palette));
        // Light, dark, the two in the loop, and dark once more make five; a repeat that was
        // skipped would leave four.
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
            // With no text of its own, this label could differ from the ground only through a
            // frame or a background.
            auto *empty = new QLabel(&dialog);
            auto *age = new QLabel(QStringLiteral("Updated just now"), &dialog);
            age->setObjectName(QStringLiteral("playlistAgeLabel"));
            auto *field = new QLineEdit(&dialog);
            const QList<QWidget *> widgets { plain, empty, age, field };
            // The rows start at y = 20, 60, 100 and 140 and are 30 px high, so 10 px of bare
            // dialog separate neighbours, and the point (10, 10) sampled below lies outside all of
            // them.
            for (int i = 0; i < widgets.size(); ++i)
                widgets[i]->setGeometry(20, 20 + 40 * i, 200, 30);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QImage shot = dialog.grab().toImage();
            const QColor ground(palette.panel);
            QCOMPARE(shot.pixelColor(10, 10), ground);
            for (QLabel *label : { plain, empty, age }) {
                // `right()` and `bottom()` are the last pixels inside the rectangle: with x = 20
                // and a width of 200, `right()` is 219.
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
            // The counterpart to the label checks: the field's left edge has the border colour,
            // which proves that a frame would be visible in this grab.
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
            // The list does not own its delegate; the parent given here deletes it.
            list.setItemDelegate(new EpgItemDelegate(&list));
            list.resize(300, 200);
            list.addItems({ QStringLiteral("News"), QStringLiteral("Sport") });
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            list.activateWindow();
            list.setFocus();
            // `NoUpdate` makes row 0 current without selecting it. A selection would tint the row
            // and make it differ from row 1 for another reason.
            list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
            QTRY_VERIFY(list.hasFocus());
            const QImage focused
                = list.viewport()->grab(list.visualItemRect(list.item(0))).toImage();
            // Row 1 is neither current nor selected and serves as the reference. The columns
            // compared run the full height of the row, so a frame's top and bottom edges are
            // caught as well as its sides.
            const QImage plain = list.viewport()->grab(list.visualItemRect(list.item(1))).toImage();
            // Away from the words, the two rows are the same ground.
            for (int x : { 1, focused.width() - 2 })
                for (int y = 0; y < focused.height(); ++y)
                    QVERIFY2(focused.pixelColor(x, y) == plain.pixelColor(x, y),
                        qPrintable(
                            QStringLiteral("%1 at %2,%3").arg(QLatin1String(name)).arg(x).arg(y)));
        }
    }

    // The faults of the look, one row each, in both themes.
    void looks_data()
    {
        // Two themes times ten checks make twenty rows. `looks` compares the check's text
        // literally, so a new or renamed entry needs the same string in its branch there.
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("check");
        for (const char *t : { "light", "dark" })
            for (const char *c : { "selected row keeps its place", "no focus frame in a list row",
                     "no focus frame on a row with its menu open",
                     "check box on the dialog's ground", "account rows on the dialog's ground",
                     "radio button on the group's ground", "hint readable",
                     "disabled field looks disabled", "rule between account and server",
                     "scroll bars in the theme's colours" })
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(t, c))) << t << c;
    }
    void looks()
    {
        QFETCH(QString, theme);
        QFETCH(QString, check);
        use_theme(theme);
        // Read after the switch, so it holds the colours of the theme under test.
        const ThemePalette p = window->_theme->palette;

        if (check == "selected row keeps its place") {
            // Sidebar rows with a logo: the selected one draws it where the others do.
            QListWidget *list = window->sidebar;
            // The rows are put into the sidebar by hand, so the flag is set by hand too, to match
            // a list of channels instead of categories.
            window->_channel_list->state().showing_categories = false;
            list->clear();
            QPixmap logo(40, 24);
            logo.fill(Qt::red);
            for (const char *name : { "News 24", "World Report", "Sports One" })
                list->addItem(new QListWidgetItem(QIcon(logo), QString::fromLatin1(name)));
            list->setCurrentRow(1);
            const QImage shot = list->viewport()->grab().toImage();
            const auto ink = [&](int row) {
                const QRect r = list->visualItemRect(list->item(row));
                // Each row supplies its own ground, sampled near its right end, so the tint of the
                // selected row is not taken for ink.
                const QColor ground = shot.pixelColor(r.right() - 2, r.center().y());
                // Three pixels are trimmed at the left, top and bottom, so that the row's own edge
                // does not count as the start of the logo.
                return first_ink(shot, r.adjusted(3, 3, 0, -3), ground);
            };
            // Rules out -1: if no logo were drawn at all, the three results would agree with one
            // another.
            QVERIFY(ink(0) > 0);
            QCOMPARE(ink(1), ink(0));
            QCOMPARE(ink(2), ink(0));
            return;
        }
        if (check == "no focus frame in a list row") {
            in_manager([&](dialogs::PlaylistManagerDialog *m) {
                QListWidget *list = m->playlist_list;
                list->setCurrentRow(0);
                list->setFocus();
                QTRY_VERIFY(list->hasFocus());
                const QRect r = list->visualItemRect(list->item(0));
                const QImage focused = list->viewport()->grab(r).toImage();
                // Moving the focus leaves the selection alone, so focus is the one thing that
                // differs between the two grabs. The wait makes sure that it has really left the
                // list.
                m->add_button->setFocus();
                QTRY_VERIFY(!list->hasFocus());
                // The same row, selected, without the focus.
                QCOMPARE(list->viewport()->grab(r).toImage(), focused);
            });
            return;
        }
        if (check == "no focus frame on a row with its menu open") {
            show_channel_rows(*window,
                { { "News 24", "http://127.0.0.1:9/1.ts" },
                    { "Sports One", "http://127.0.0.1:9/2.ts" } });
            QListWidget *list = window->sidebar;
            window->activateWindow();
            list->setFocus();
            QTRY_VERIFY(list->hasFocus());
            const QRect r = list->visualItemRect(list->item(1));
            QImage during;
            // An open context menu holds up the `sendEvent` below, so nothing after that call
            // could look at the row in time. The timer fires inside the menu's own event loop and
            // polls until a popup is there.
            auto *timer = new QTimer;
            timer->setInterval(10);
            connect(timer, &QTimer::timeout, [&, timer] {
                QWidget *popup = QApplication::activePopupWidget();
                if (!popup)
                    return;
                // Stopped before the wait below, which processes events and would otherwise let
                // the timer enter this function again.
                timer->stop();
                timer->deleteLater();
                // Gives the row time to be repainted in the state it has while the menu is open.
                QTest::qWait(100);
                during = list->viewport()->grab(r).toImage();
                // Closing the popup ends the menu's loop and lets `sendEvent` return to the test.
                popup->close();
            });
            timer->start();
            // A right-click on the row: the press makes it current, the
            // context event opens its menu.
            QTest::mousePress(list->viewport(), Qt::RightButton, {}, r.center());
            QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, r.center());
            QContextMenuEvent event(
                QContextMenuEvent::Mouse, r.center(), list->viewport()->mapToGlobal(r.center()));
            QApplication::sendEvent(list->viewport(), &event);
            // A null image means that the timer never found a popup, so there would be nothing to
            // compare.
            QVERIFY(!during.isNull());
            // The same row, current and selected, with the focus elsewhere.
            QCOMPARE(list->currentRow(), 1);
            // The reference is grabbed last: the row is still current and selected, and only the
            // focus has gone to the search field.
            window->searchEdit->setFocus();
            QTRY_VERIFY(!list->hasFocus());
            QCOMPARE(during, list->viewport()->grab(r).toImage());
            return;
        }
        if (check == "check box on the dialog's ground"
            || check == "account rows on the dialog's ground") {
            const bool playlist = check.startsWith("check box");
            // The two checks share one body; this flag picks the form to open, the name of its
            // check box, and whether the password row is tested too.
            in_form(
                playlist ? "Edit Playlist" : "Xtream API Account",
                [&](dialogs::PlaylistManagerDialog *m) {
                    if (playlist)
                        m->edit_playlist();
                    else
                        m->add_xtream_account();
                },
                [&](QDialog *d) {
                    const QImage shot = d->grab().toImage();
                    // Sampled 4 px from the left edge at half height, in the dialog's margin. It
                    // is first checked against the theme's panel colour, so the later comparisons
                    // rest on a known ground.
                    const QColor ground = shot.pixelColor(4, d->height() / 2);
                    QCOMPARE(ground, QColor(p.panel));
                    QList<QPoint> points;
                    const QString box = playlist ? "epg_auto_checkbox" : "xtream_epg_auto_checkbox";
                    auto *check_box = d->findChild<QCheckBox *>(box);
                    QVERIFY(check_box);
                    // Past the check box's words, and below its row's field.
                    points << at(
                        check_box, d, QPoint(check_box->width() - 3, check_box->height() / 2));
                    auto *ua = d->findChild<QCheckBox *>("ua_check");
                    QVERIFY(ua);
                    // Two pixels below the check box and so outside it: this tests what is drawn
                    // behind the row, not the check box.
                    points << at(ua, d, QPoint(2, ua->height() + 2));
                    if (!playlist) {
                        auto *pass = d->findChild<QLineEdit *>("xtream_pass_input");
                        // Between the password field and its eye button.
                        points << at(pass, d, QPoint(pass->width() + 2, pass->height() / 2));
                    }
                    for (const QPoint &pt : points)
                        QVERIFY2(shot.pixelColor(pt) == ground,
                            qPrintable(QStringLiteral("%1,%2: %3")
                                           .arg(pt.x())
                                           .arg(pt.y())
                                           .arg(shot.pixelColor(pt).name())));
                });
            return;
        }
        if (check == "radio button on the group's ground") {
            in_preferences(0, [&](prefs::PreferencesDialog *d) {
                const QImage shot = d->grab().toImage();
                QRadioButton *radio = d->startup_playlist_radio;
                // The buttons have to be direct children of the group box: `geometry()` is
                // relative to the parent, and the ground below is sampled in the group at the
                // radio button's height.
                auto *group = qobject_cast<QGroupBox *>(radio->parentWidget());
                QVERIFY(group);
                // The group's own ground, left of the radio buttons.
                const QColor ground
                    = shot.pixelColor(at(group, d, QPoint(4, radio->geometry().center().y())));
                // Three pixels from the right end, past the words, where only the button's
                // background shows.
                const QPoint past = at(radio, d, QPoint(radio->width() - 3, radio->height() / 2));
                QCOMPARE(shot.pixelColor(past), ground);
            });
            return;
        }
        if (check == "hint readable") {
            in_preferences(1, [&](prefs::PreferencesDialog *d) {
                QLabel *hint = nullptr;
                // The label is found by the start of its text, so rewording the hint means
                // changing this string too.
                for (QLabel *l : d->findChildren<QLabel *>())
                    if (l->text().startsWith("Only applies while a channel is playing"))
                        hint = l;
                QVERIFY(hint);
                const QImage shot = d->grab().toImage();
                const QColor ground = shot.pixelColor(at(hint, d, QPoint(1, 1)));
                // The ink comes from the palette, not from the picture, because the edge pixels of
                // smoothed text are blends of ink and ground.
                const QColor ink = hint->palette().color(hint->foregroundRole());
                // 4.5 to 1 is the WCAG AA minimum for text of normal size.
                QVERIFY2(contrast(ink, ground) >= 4.5,
                    qPrintable(QStringLiteral("%1 on %2: %3")
                                   .arg(ink.name(), ground.name())
                                   .arg(contrast(ink, ground))));
            });
            return;
        }
        if (check == "disabled field looks disabled") {
            in_form(
                "Edit Playlist", [](dialogs::PlaylistManagerDialog *m) { m->edit_playlist(); },
                [&](QDialog *d) {
                    auto *off = d->findChild<QLineEdit *>("epg_url_input");
                    auto *on = d->findChild<QLineEdit *>("url_edit");
                    auto *auto_check = d->findChild<QCheckBox *>("epg_auto_checkbox");
                    // The test starts from a ticked box, the state in which the URL field is
                    // disabled; unticking it below enables the field.
                    QVERIFY(off && on && auto_check && auto_check->isChecked());
                    QVERIFY(!off->isEnabled());
                    const QImage shot = d->grab().toImage();
                    // Right of the text, where the field shows its ground.
                    const auto field = [&](QWidget *w) {
                        // Twelve pixels in from the right end, which keeps the sample clear of the
                        // field's border.
                        return shot.pixelColor(at(w, d, QPoint(w->width() - 12, w->height() / 2)));
                    };
                    QVERIFY(field(off) != field(on));
                    // Once enabled, the field must have the same ground as the other one. A second
                    // grab is needed because `shot` still shows the disabled state, while
                    // `field(on)` can go on using it since that field has not changed.
                    auto_check->setChecked(false);
                    QCOMPARE(d->grab().toImage().pixelColor(
                                 at(off, d, QPoint(off->width() - 12, off->height() / 2))),
                        field(on));
                });
            return;
        }
        if (check == "rule between account and server") {
            // The box is shown without `exec`, so the test goes on directly and needs no modal
            // callback. The account data holds only a user name.
            QMessageBox box(QMessageBox::Information, "Xtream API Account Info",
                dialogs::xtream_info_html(
                    settings::Json::parse(R"({"user_info":{"username":"demo"}})"), "demo",
                    "http://example.com"));
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QLabel *text = nullptr;
            // A message box has labels besides its text; the one wanted is the one that contains
            // the server's "URL:" line.
            for (QLabel *l : box.findChildren<QLabel *>())
                if (l->text().contains("URL:"))
                    text = l;
            QVERIFY(text);
            const QImage shot = text->grab().toImage();
            const QColor ground = shot.pixelColor(shot.width() - 1, 0);
            // A line across: most of one pixel row is ink, which no row of text is.
            int lines = 0;
            for (int y = 0; y < shot.height(); ++y) {
                int ink = 0;
                for (int x = 0; x < shot.width(); ++x)
                    ink += contrast(shot.pixelColor(x, y), ground) > 1.5;
                // More than three fifths of the width must be ink: in a label 300 px wide, more
                // than 180 pixels. Each pixel row is counted, so a thicker rule gives several
                // lines, and the check below asks for at least one.
                lines += ink > shot.width() * 3 / 5;
            }
            QVERIFY(lines >= 1);
            return;
        }
        if (check == "scroll bars in the theme's colours") {
            QString html;
            // Eighty paragraphs are far more than a window 300 px high can show, so the vertical
            // bar has to appear.
            for (int i = 0; i < 80; ++i)
                html += QStringLiteral("<p>Line %1 of the report</p>").arg(i);
            // The report window carries a sheet of its own, as it does in use.
            StreamInfoDialog report(
                QStringLiteral("QTextBrowser { background: %1; color: %2; border: 1px solid %3; }")
                    .arg(p.panel, p.text, p.border),
                [html] { return html; });
            report.resize(400, 300);
            report.show();
            QVERIFY(QTest::qWaitForWindowExposed(&report));
            QScrollBar *bar = report.browser->verticalScrollBar();
            QTRY_VERIFY(bar->isVisible());
            // On what it is drawn over: its own ground is see-through.
            const QImage shot = report.grab(QRect(bar->mapTo(&report, QPoint(0, 0)), bar->size()))
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
            // Nothing brighter than the theme's own colours (the bright
            // edge), and a handle that shows on its groove.
            const QColor brightest = theme::is_dark(theme) ? QColor(p.subtext) : QColor(Qt::white);
            bool handle = false;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    // In the light theme the limit is white. In the dark one it is the subtext
                    // colour #c7c9cf, whose lightness is (207 + 199) / 2 = 203, so a white edge at
                    // 255 is caught.
                    QVERIFY2(c.lightness() <= brightest.lightness(),
                        qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(x).arg(y)));
                    // The bottom left pixel stands for the groove, which holds while the handle is
                    // not at the end of the bar. One pixel that stands out from it is enough.
                    handle |= contrast(c, shot.pixelColor(0, shot.height() - 1)) > 1.5;
                }
            QVERIFY(handle);
            return;
        }
        // Reached only when a row's text matches none of the branches, so a misspelt check fails
        // instead of passing unseen.
        QFAIL("unknown check");
    }

    // Texts that must fit where they are shown.
    void texts_fit()
    {
        use_theme("light");
        // Filled from the settings, a field shows the start of its text.
        in_preferences(1, [&](prefs::PreferencesDialog *d) {
            QCOMPARE(d->user_agent_input->text(), QString::fromLatin1(LONG_AGENT));
            // `QLineEdit` scrolls to keep its cursor in view, and `setText` leaves the cursor at
            // the end. Position 0 therefore means that the start of a long text is showing.
            QCOMPARE(d->user_agent_input->cursorPosition(), 0);
            QCOMPARE(d->proxy_host_input->cursorPosition(), 0);
        });
        in_form(
            "Edit Playlist", [](dialogs::PlaylistManagerDialog *m) { m->edit_playlist(); },
            [&](QDialog *d) {
                for (const char *name : { "name_edit", "url_edit", "ua_input" }) {
                    auto *field = d->findChild<QLineEdit *>(name);
                    // An empty field has its cursor at 0 anyway, so the position says something
                    // only when there is text.
                    QVERIFY2(field && !field->text().isEmpty(), name);
                    QVERIFY2(field->cursorPosition() == 0, name);
                }
            });

        // A test result longer than the row wraps inside the dialog: a short
        // form ends in "…" and keeps its whole text in the tooltip, a proxy's
        // refusal is shown whole.
        in_preferences(4, [&](prefs::PreferencesDialog *d) {
            const prefs::ProxyTestOutcome outcomes[] = {
                prefs::proxy_test_failure(
                    "The connection was broken: CONNECT tunnel failed, response 403 from the "
                    "proxy at 127.0.0.1:3128",
                    QString()),
                prefs::proxy_test_failure("The proxy refused the tunnel: 502 Bad Gateway for url: "
                                          "https://api.example.net/ip?format=json&with=more",
                    QString(), false, false),
            };
            QVERIFY(outcomes[0].text.endsWith(QChar(0x2026)));
            // The second outcome must not be shortened: the text for the row and the full text are
            // the same.
            QCOMPARE(outcomes[1].text, outcomes[1].full);
            for (const prefs::ProxyTestOutcome &outcome : outcomes) {
                set_status_text(d->proxy_test_result, outcome.text, outcome.full);
                // Bold text runs wider and may need more lines, so the height is checked with this
                // style in place.
                d->proxy_test_result->setStyleSheet("font-weight: bold;");
                QLabel *label = d->proxy_test_result;
                QCOMPARE(label->toolTip(), outcome.full);
                // The layout catches up only after events have run, hence the retry. The label
                // must be at least as high as its wrapped text needs at its present width.
                QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
                QVERIFY(label->mapTo(d, QPoint(label->width(), 0)).x() <= d->width());
            }
        });

        // The file dialog the program opens shows whole columns side by side,
        // with no scroll bar across; its divider is of the dialog's colour,
        // not the main window's black.
        QTemporaryDir dir;
        QFile file(dir.filePath("settings-export.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four mebibytes give the size column a real value to fit. The file is closed before the
        // dialog opens, so its full size is already on disk.
        file.write(QByteArray(4 * 1024 * 1024, 'x'));
        file.close();
        // Set only at the very end of the callback. A check that fails in there leaves just the
        // callback, so this flag also shows whether all of it ran.
        bool checked = false;
        when_modal("Import Settings", [&](QDialog *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTreeView *view = dialog->findChild<QTreeView *>("treeView");
            QVERIFY(view && view->isVisible());
            // `QFileSystemModel` reads the directory in the background, so the single file appears
            // only after a while.
            QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) == 1);
            QHeaderView *header = view->header();
            // Column 0, the file name, is checked on its own further down; these are the three
            // columns to its right.
            for (int column = 1; column <= 3; ++column) {
                const QModelIndex cell = view->model()->index(0, column, view->rootIndex());
                // The text and the item's margins on both sides.
                QTRY_VERIFY2(header->sectionSize(column)
                        >= view->fontMetrics().horizontalAdvance(cell.data().toString()) + 6,
                    qPrintable(cell.data().toString()));
                QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(
                             view->model()->headerData(column, Qt::Horizontal).toString()),
                    qPrintable(QString::number(column)));
            }
            // `length()` is the sum of all the column widths, so all of them fit only if it is no
            // greater than the viewport's width.
            QTRY_VERIFY2(header->length() <= view->viewport()->width(),
                qPrintable(QStringLiteral("%1 > %2")
                               .arg(header->length())
                               .arg(view->viewport()->width())));
            QVERIFY(!view->horizontalScrollBar()->isVisible());
            QVERIFY(header->sectionSize(0)
                >= view->fontMetrics().horizontalAdvance(QStringLiteral("settings-export.json")));
            QSplitter *splitter = dialog->findChild<QSplitter *>("splitter");
            QVERIFY(splitter && splitter->count() == 2);
            const QImage shot = dialog->grab().toImage();
            const QWidget *left = splitter->widget(0);
            // `right()` is the last pixel of the left pane, so one more enters the handle and half
            // its width reaches the middle. With the pane ending at 199 and a handle 4 px wide,
            // the point is x = 202.
            const QPoint gap = splitter->mapTo(dialog,
                QPoint(left->geometry().right() + splitter->handleWidth() / 2 + 1,
                    splitter->height() / 2));
            QCOMPARE(shot.pixelColor(gap), QColor(window->_theme->palette.panel));
            checked = true;
        });
        // A base `Prompts` is used here instead of the installed one, so the program's own file
        // dialog code runs without the `exec_dialog` override above.
        Prompts defaults;
        defaults.get_open_file_name(
            window.get(), "Import Settings", dir.path(), "JSON Files (*.json);;All Files (*)");
        QVERIFY(checked);
    }
};

// Creates the `QApplication` and runs the slots. The moc output is included after it because a
// class with `Q_OBJECT` is defined in this source file.
QTEST_MAIN(TestTheme)
#include "test_theme.moc"
